#include "exchange/nationalbuild/EtapesStructureGEP.h"

#include "declarations/classes/ServiceRelationClasseMEF.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/courses/ServicesContraintesMatieres.h"
#include "declarations/mirrors/ServiceRelationMatiereMatiereGEP.h"
#include "declarations/mirrors/ServiceRelationProfesseurProfesseurGEP.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "declarations/subjects/ServicesMatieresMEF.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "exchange/nationalbuild/CorrespondancesGEP.h"
#include "exchange/nationalbuild/EtapeEnTransaction.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "exchange/nationalbuild/TablesTemporairesProf.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ServicesBase.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace etapes_structure_gep {

// The labels the teachers of the structure import in progress give their disciplines.
std::set<String> DisciplinesDesProfesseursImportes() {
    std::set<String> libelles;
    if (TXiInfosProfTemp* infos = XiInfosProfTemp())
        for (TParcoursIndex<TypeInfosProfTemp> p = infos->GetEnumerator(); p.Suivant();)
            if (!p.Article().NomDisciplineGEP.empty()) libelles.insert(p.Article().NomDisciplineGEP);
    return libelles;
}

bool DisciplineUtilisee(TBaseXiBrv* ABase, uint32_t ADisciplineGEP, const TypeDisciplineGEP& ADiscipline,
                        const std::set<String>& AImportees) {
    if (!ABase->XiProfesseurGEP()->NumerosParDiscipline(ADisciplineGEP).empty()) return true;
    for (const uint32_t discipline : ABase->XiDiscipline()->NumerosParDisciplineGEP(ADisciplineGEP))
        if (ABase->XiDiscipline()->EstReference(discipline, ABase->XiMatiere())) return true;
    return AImportees.count(ADiscipline.Libelle) != 0 || AImportees.count(ADiscipline.Nom) != 0;
}

// The predefined civility of the national files' sex code (none for 0).
uint32_t CiviliteDeSexe(TBaseXiBrv* ABase, uint32_t ASexe) {
    if (ASexe == 0) return 0;
    const TypeOrigineCreationCivilite origine = ASexe == 1   ? OCC_Pre_Monsieur
                                                : ASexe == 2 ? OCC_Pre_Madame
                                                             : OCC_Pre_Mademoiselle;
    return ChercherParOrigine(ABase->XiCivilite()->IndexOrigine, origine);
}

// The teacher made from the record through the service's complete creation.
uint32_t CreerProfesseur(IServiceProfesseur& AService, const TypeProfesseur& P) {
    uint32_t n = 0;
    TypeTableauTentativeConnexionCompte tentatives{};
    std::memcpy(tentatives.data(), P.TentativeConnexionCompteAvecEchec,
                sizeof P.TentativeConnexionCompteAvecEchec);
    AService.CreerAvecInfosCompletAvecAuthEtContraintesDef(
        P.Nom, P.Prenom, P.AbreviationNom, P.Infos, P.NombreDOccurences, P.NumeroCivilite, P.NumeroDiscipline,
        P.NumeroIndividu, P.NumeroStatut, P.QuotiteAnnuelle, P.QuotiteService, P.QuotiteServiceRendu,
        P.MaxHeuresServices, P.RemplacantPotentiel, P.NombreHeuresP1, P.DemiJourneesAbsence, P.DateNaissance,
        P.NumeroVilleNaissance, P.Diplome, P.Commentaire, P.NumeroInsee, P.DateEntreeEchelon,
        P.NoteInspection, P.NumeroInspecteur, P.NumeroMatierePref, P.NumeroAutorisation, P.NumeroCoordonnees,
        P.NomJeuneFille, P.NumeroGrade, P.EchelonGrade, P.NumeroModaliteAffectation, P.NumeroModaliteService,
        P.NumeroFonctionProf, P.NumeroNatureSupport, P.NumeroDisciplineRecrut, P.Support, P.DateGrade,
        P.DateAffectation, P.DateInspection, P.NumeroGeneration, P.NUMEN, P.ParametresInternet,
        P.ConsultationCDTAutorisee, P.CodeProfesseur, P.DateDerniereTentativeAuthentification, tentatives,
        P.DestinataireInfosGenerales, P.DestinataireInfosParent, n);
    return n;
}

// The teacher of the mirror teacher: found by name, or made (a homonym under a digit); 0 when
// every creation was refused. ACree tells whether it was made.
uint32_t TrouverOuCreerProfesseur(TBaseXiBrv* ABase, IServiceProfesseur& AService, TypeProfesseur AProfesseur,
                                  bool& ACree) {
    constexpr size_t LongueurNom = 30;
    ACree = false;
    const bool coupe = AProfesseur.Nom.size() >= LongueurNom;
    if (coupe) AProfesseur.Nom.resize(LongueurNom);
    const uint32_t trouve =
        ABase->XiProfesseur()->ChercherParNomEtPrenom(AProfesseur.Nom, AProfesseur.Prenom);
    if (trouve == 0) {
        try {
            ACree = true;
            return CreerProfesseur(AService, AProfesseur);
        } catch (const Exception&) {
            ACree = false;
            return 0;
        }
    }
    const String& individu = ABase->XiProfesseur()->GetArticleExistant(trouve)->Contenu().NumeroIndividu;
    if (AProfesseur.NumeroIndividu.empty() || AProfesseur.NumeroIndividu == individu) return trouve;
    // Homonyms: the same name with a digit, the first one a creation accepts.
    const String nom = AProfesseur.Nom;
    for (char16_t chiffre = u'1'; chiffre <= u'9'; ++chiffre) {
        AProfesseur.Nom =
            coupe ? nom.substr(0, LongueurNom - 2) + chiffre + nom.substr(LongueurNom - 1) : nom + chiffre;
        try {
            ACree = true;
            return CreerProfesseur(AService, AProfesseur);
        } catch (const Exception&) {
            ACree = false;
        }
    }
    return 0;
}

// Whether the subject-MEF relations of that mirror MEF are the run's to touch: always outside a
// pupil run, else only for the MEF it made.
bool MEFGEPATraiter(uint32_t AMEFGEP) {
    const TRecuperationGEP& recuperation = RecuperationGEP();
    return (recuperation.Mode * MasqueTravailEleves).Empty() || recuperation.NouveauxMEFGEP.count(AMEFGEP) != 0;
}

bool Entre(TypeDuree ADuree, TypeDuree AMin, TypeDuree AMax) { return !(ADuree < AMin) && !(AMax < ADuree); }

// The teaching duration the mirror services give the relation's classes, in the order of its MEF's
// classes; none when no service names them.
std::optional<TypeDuree> DureeEnseigneeDesServices(TBaseXiBrv* ABase, const TypeRelationMatiereMEF& ARelation,
                                                   uint32_t AMatiereGEP) {
    std::vector<uint32_t> numeros;
    ABase->XiServiceGEP()->NumerosParMatiere(AMatiereGEP, numeros);
    std::vector<const TypeServiceGEP*> services;
    for (const uint32_t n : numeros) {
        const TypeServiceGEP& s = ABase->XiServiceGEP()->GetArticleExistant(n)->Contenu();
        if (s.ModaliteDElection == ARelation.ModaliteDElection && s.DureeEnseignee != 0) services.push_back(&s);
    }
    std::optional<TypeDuree> retenue;
    const bool bornee = !(ARelation.DureeMinimum == ARelation.DureeMaximum);
    const TypeDuree attendue = ARelation.DureeMinimum + ARelation.DureeDedoublee;
    for (const uint32_t lien : ABase->XiRelationClasseMEF()->LiensDeMEF(ARelation.NumeroMEF)) {
        TypeClasse classe;
        if (!ABase->XiClasse()->TryLireArticle(
                ABase->XiRelationClasseMEF()->GetArticleExistant(lien)->Contenu().NumeroClasse, classe) ||
            classe.NumeroDivisionGEP == 0)
            continue;
        const uint32_t division = classe.NumeroDivisionGEP;
        const std::vector<uint32_t> groupes = ABase->XiRelationGroupeDivisionGEP()->GroupesDeDivision(division);
        for (const TypeServiceGEP* s : services) {
            const bool sert = ServiceGEPEstGroupe(*s)
                                  ? std::find(groupes.begin(), groupes.end(), s->NumeroGroupe) != groupes.end()
                                  : s->NumeroGroupe == division;
            if (!sert) continue;
            const TypeDuree candidate = DureeDepuisGEP(ABase, s->DureeEnseignementGroupe);
            if (!retenue || candidate == attendue ||
                (bornee && Entre(candidate, ARelation.DureeMinimum, ARelation.DureeMaximum) &&
                 !Entre(*retenue, ARelation.DureeMinimum, ARelation.DureeMaximum)))
                retenue = candidate;
        }
    }
    return retenue;
}

// The base discipline the national files name by its code or its label; 0 when none.
uint32_t DisciplineNommee(TBaseXiBrv* ABase, const String& ANom) {
    if (ANom.empty()) return 0;
    if (const uint32_t d = ABase->XiDiscipline()->ChercherParNom(ANom)) return d;
    for (TParcoursIndex<TypeDiscipline> p = ABase->XiDiscipline()->GetEnumerator(); p.Suivant();)
        if (AnsiSameText(p.Article().Libelle, ANom)) return p.Numero();
    return 0;
}

// What the structure file said of the teacher beyond the mirror (its temporary row, when it has
// one): address and first telephone, then its career details, grade and recruitment discipline.
// Only what the row gives is written: a teacher found in the base keeps what the files leave blank.
void AppliquerInfosProf(TBaseXiBrv* ABase, IServiceProfesseur& AService, uint32_t AProfesseur,
                        uint32_t AProfesseurGEP, const TypeProfesseurGEP& AMiroir) {
    if (!XiInfosProfTemp()) return;
    TypeInfosProfTemp infos{};
    infos.NumeroProfGEP = AProfesseurGEP;
    if (ChercherInfosProf(infos) == 0) return;
    const auto copier = [](auto& ACible, const auto& AValeur, bool ADonnee) {
        if (!ADonnee || ACible == AValeur) return false;
        ACible = AValeur;
        return true;
    };
    TypeCoordonnees c;
    ABase->XiProfesseur()->GetCoordonnees(AProfesseur, c);
    bool adresse = copier(c.Adresse1, infos.Adresse1, !infos.Adresse1.empty());
    adresse |= copier(c.Adresse2, infos.Adresse2, !infos.Adresse2.empty());
    adresse |= copier(c.CodePostal, infos.CodePostal, !infos.CodePostal.empty());
    adresse |= copier(c.NumeroVille, infos.Numeroville, infos.Numeroville != 0);
    adresse |= copier(c.TelephoneFixe, infos.Tel1, !infos.Tel1.empty());
    if (adresse) AService.ModifierCoordonnees(AProfesseur, c);
    TypeProfesseur p;
    ABase->XiProfesseur()->LireArticle(AProfesseur, p);
    const auto date = [&](TDateTime& ACible, double AValeur) { return copier(ACible, TDateTime(AValeur), AValeur != 0); };
    bool change = copier(p.NomJeuneFille, infos.NomJeuneFille, !infos.NomJeuneFille.empty() && infos.NomJeuneFille != AMiroir.Nom);
    change |= copier(p.Support, infos.Support, infos.Support != Principal);
    change |= copier(p.NumeroNatureSupport, infos.NumeroNatureSupport, infos.NumeroNatureSupport != 0);
    change |= copier(p.EchelonGrade, infos.NumeroEchelon, infos.NumeroEchelon != 0);
    change |= copier(p.NumeroModaliteAffectation, infos.NumeroModaliteAffectation, infos.NumeroModaliteAffectation != 0);
    change |= copier(p.NumeroModaliteService, infos.NumeroModaliteService, infos.NumeroModaliteService != 0);
    change |= copier(p.NumeroFonctionProf, infos.NumeroFonction, infos.NumeroFonction != 0);
    change |= copier(p.QuotiteService, infos.Apport, !(infos.Apport == TypeDuree()));
    change |= date(p.DateGrade, infos.DateGrade);
    change |= date(p.DateInspection, infos.DateInspection);
    change |= date(p.DateAffectation, infos.DateAffectation);
    change |= date(p.DateNaissance, infos.DateNaissance);
    TypeGradeProfTemp grade{};
    grade.Code = infos.CodeGrade;
    if (infos.CodeGrade != 0 && ChercherGradeProf(grade) != 0) {
        const uint32_t g = ABase->XiGrade()->ChercherParLibelle(grade.Libelle);
        change |= copier(p.NumeroGrade, g, g != 0);
    }
    if (const uint32_t recrutement = DisciplineNommee(ABase, infos.NomDisciplineGEP)) {
        change |= copier(p.NumeroDisciplineRecrut, recrutement, true);
        change |= copier(p.NumeroDiscipline, recrutement, p.NumeroDiscipline == 0);
    }
    if (change) AService.ModifierSurModele(AProfesseur, p, false);
}

} // namespace etapes_structure_gep

TypeDuree DureeDepuisGEP(TBaseXiBrv* ABase, uint32_t AValeur) {
    const long double place = std::round(static_cast<long double>(ABase->ParametresGrille()->DureePlace().FValeur) * 1440);
    const long double minutes = std::trunc(static_cast<long double>(AValeur) * place / 2);
    return TypeDuree(static_cast<double>(minutes) / 1440);
}

uint32_t ConstruireDisciplinesGEP(TBaseXiBrv* ABase) {
    namespace e = etapes_structure_gep;
    ABase->CreerArticlesInitiaux(ClassOf<TXiDisciplineGEP>(), false);
    ComPtr<IServiceDiscipline> service = ServiceDeListe<IServiceDiscipline>(ABase->ListeServices());
    if (!service) return 0;
    const std::set<String> importees = e::DisciplinesDesProfesseursImportes();
    uint32_t creees = 0;
    for (TParcoursIndex<TypeDisciplineGEP> p = ABase->XiDisciplineGEP()->GetEnumerator(); p.Suivant();) {
        const TypeDisciplineGEP miroir = p.Article();
        if (!e::DisciplineUtilisee(ABase, p.Numero(), miroir, importees)) continue;
        try {
            TypeDiscipline discipline;
            ABase->XiDiscipline()->RemplirArticleDefaut(discipline);
            discipline.Nom = miroir.Nom;
            discipline.Libelle = miroir.Libelle;
            discipline.NumeroDisciplineGEP = p.Numero();
            uint32_t numero = 0;
            service->CreerSurModele(discipline, numero);
            ++creees;
        } catch (const Exception&) {
            // A discipline of that code exists already: it stays as it is.
        }
    }
    return creees;
}

uint32_t ConstruireMatieresGEP(TBaseXiBrv* ABase) {
    constexpr TColor CouleurMatiereExtraite = 12632256; // grey
    IListeServicesInvocables* liste = ABase->ListeServices();
    ComPtr<IServiceMatiere> matieres = ServiceDeListe<IServiceMatiere>(liste);
    ComPtr<IServiceRelationMatiereMatiereGEP> liens =
        ServiceDeListe<IServiceRelationMatiereMatiereGEP>(liste);
    ComPtr<IServiceMatiereGEP> miroirs = ServiceDeListe<IServiceMatiereGEP>(liste);
    if (!matieres || !liens || !miroirs) return 0;
    TXiRelationMatiereMatiereGEP* relations = ABase->XiRelationMatiereMatiereGEP();
    uint32_t creees = 0;
    for (const uint32_t numeroMiroir :
         ABase->XiMatiereGEP()->NumerosParEtablissement(GetEtablissementATraiter())) {
        const TypeMatiereGEP miroir = ABase->XiMatiereGEP()->GetArticleExistant(numeroMiroir)->Contenu();
        const String libelle = miroir.Libelle.empty() ? miroir.LibelleLong : miroir.Libelle;
        // The subject found or made, linked to the mirror and the mirror marked: one step.
        EtapeEnTransaction(ABase, [&] {
            try {
                uint32_t matiere = ABase->XiMatiere()->ChercherParLibelleEtCode(libelle, miroir.Code);
                if (matiere == 0) {
                    TypeMatiere modele;
                    ABase->XiMatiere()->RemplirArticleDefaut(modele);
                    modele.Code = miroir.Code;
                    modele.Libelle = libelle;
                    modele.CouleurMatiere = CouleurMatiereExtraite;
                    modele.EstExtraite = true;
                    std::vector<uint32_t> services;
                    ABase->XiServiceGEP()->NumerosParMatiere(numeroMiroir, services);
                    if (!services.empty()) {
                        const uint32_t disciplineGEP = ABase->XiServiceGEP()
                                                           ->GetArticleExistant(services.front())
                                                           ->Contenu()
                                                           .NumeroDiscipline;
                        if (disciplineGEP != 0)
                            modele.NumeroDiscipline =
                                ABase->XiDiscipline()->ChercherParDisciplineGEP(disciplineGEP);
                    }
                    matieres->CreerSurModele(modele, true, matiere);
                    ++creees;
                }
                if (relations->LienMatiereMatiereGEP(matiere, numeroMiroir) == 0) {
                    if (const uint32_t ancien =
                            relations->LienMatiereDEtablissement(matiere, miroir.NumeroEtablissementBase))
                        liens->Supprimer(ancien);
                    uint32_t lien = 0;
                    liens->Creer(matiere, numeroMiroir, miroir.Code, miroir.Matricule, lien);
                }
                miroirs->ModifierTraite(numeroMiroir, true);
            } catch (const Exception&) {
            }
        });
    }
    CorrespondancesMatieres(ABase);
    return creees;
}

void TransfererModalitesGEP(TBaseXiBrv* ABase) {
    if (ComPtr<IServiceModaliteGEP> service = ServiceDeListe<IServiceModaliteGEP>(ABase->ListeServices()))
        service->TransfererVersTlx();
}

uint32_t ConstruireMEFGEP(TBaseXiBrv* ABase) {
    ComPtr<IServiceMEF> service = ServiceDeListe<IServiceMEF>(ABase->ListeServices());
    if (!service) return 0;
    TRecuperationGEP& recuperation = RecuperationGEP();
    const bool travailEleves = !(recuperation.Mode * MasqueTravailEleves).Empty();
    uint32_t crees = 0;
    for (TParcoursIndex<TypeMEFGEP> p = ABase->XiMEFGEP()->GetEnumerator(); p.Suivant();) {
        const TypeMEFGEP miroir = p.Article();
        if (ABase->XiMEF()->ChercherParCodes(miroir.Code, miroir.Code2) != 0) continue;
        try {
            TypeMEF mef;
            ABase->XiMEF()->RemplirArticleDefaut(mef);
            mef.Matricule = miroir.Matricule;
            mef.Code = miroir.Code;
            mef.Code2 = miroir.Code2;
            mef.Libelle = miroir.Libelle;
            mef.LibelleLong = miroir.LibelleLong;
            mef.EffectifMEF = miroir.Effectif;
            mef.NumeroMEFGEP = p.Numero();
            mef.NumeroNiveau = ABase->XiNiveau()->NiveauPredefiniDepuisLibelle(miroir.LibelleLong);
            uint32_t numero = 0;
            service->CreerSurModele(mef, numero);
            ++crees;
            if (travailEleves) recuperation.NouveauxMEFGEP.insert(p.Numero());
        } catch (const Exception&) {
        }
    }
    return crees;
}

uint32_t ConstruireClassesGEP(TBaseXiBrv* ABase) {
    ComPtr<IServiceClasse> classes = ServiceDeListe<IServiceClasse>(ABase->ListeServices());
    ComPtr<IServiceDivisionGEP> divisions = ServiceDeListe<IServiceDivisionGEP>(ABase->ListeServices());
    if (!classes || !divisions) return 0;
    ComPtr<IServiceContrainteMatiereClasse> contraintesMatieres =
        ServiceDeListe<IServiceContrainteMatiereClasse>(ABase->ListeServices());
    TRecuperationGEP& recuperation = RecuperationGEP();
    const uint32_t selectionne = GetEtablissementATraiter();
    const uint32_t calendrier = ABase->XiCalendrier()->CalendrierDeRang(1);
    std::vector<uint32_t> traitees;
    uint32_t creees = 0;
    for (TParcoursIndex<TypeDivisionGEP> p = ABase->XiDivisionGEP()->GetEnumerator(); p.Suivant();) {
        const TypeDivisionGEP division = p.Article();
        const uint32_t numeroDivision = p.Numero();
        if (division.Partie ||
            !recuperation.EtablissementATraiter(ABase, division.NumeroEtablissementBase, selectionne))
            continue;
        const String nom = TrimLeft(division.Nom);
        const uint32_t principal =
            division.NumeroProfPrincipal == 0
                ? 0
                : ABase->XiRelationProfesseurProfesseurGEP()->ProfesseurDeProfesseurGEP(
                      division.NumeroProfPrincipal);
        uint32_t classe = 0;
        // The class made, marked and given its subject constraints: one step.
        EtapeEnTransaction(ABase, [&] {
            try {
                TypeClasse modele;
                ABase->XiClasse()->RemplirArticleDefaut(modele);
                TypeContraintesClasse contraintes;
                ABase->XiContraintesClasse()->RemplirArticleDefaut(contraintes);
                classes->CreerInfosCompletAvecContraintes(nom, String(), division.Effectif, calendrier,
                                                          ABase->XiNiveau()->NiveauPredefiniDepuisLibelle(nom),
                                                          principal, 0, numeroDivision, division.Nom,
                                                          division.NumeroEtablissementBase, modele.Couleur,
                                                          contraintes, modele.GenreNotation, classe);
                ++creees;
                TypeClasse creee;
                ABase->XiClasse()->LireArticle(classe, creee);
                creee.EstExtrait = true;
                ABase->XiClasse()->ModifierArticle(classe, creee);
                if (contraintesMatieres) contraintesMatieres->InitialiserDeLaClasse(classe);
            } catch (const Exception&) {
                // A class of that name: it takes the division.
                classe = ABase->XiClasse()->ChercherParNom(nom);
                if (classe != 0) try {
                        classes->ModifierEtablissement(classe, division.NumeroEtablissementBase);
                        classes->ModifierDivisionGEP(classe, numeroDivision, true);
                    } catch (const Exception&) {
                    }
            }
        });
        if (classe != 0) recuperation.CorrespondanceDivisionClasse[numeroDivision] = classe;
        traitees.push_back(numeroDivision);
    }
    if (!traitees.empty()) divisions->ModifierTraiteTableau(traitees, true, OOT_ContinuerSiErreur);
    return creees;
}

uint32_t ConstruireRelationsClasseMEFGEP(TBaseXiBrv* ABase) {
    ComPtr<IServiceRelationClasseMEF> service =
        ServiceDeListe<IServiceRelationClasseMEF>(ABase->ListeServices());
    if (!service) return 0;
    std::map<uint32_t, uint32_t> classeDeDivision;
    for (TParcoursIndex<TypeClasse> p = ABase->XiClasse()->GetEnumerator(); p.Suivant();)
        if (p.Article().NumeroDivisionGEP != 0)
            classeDeDivision.emplace(p.Article().NumeroDivisionGEP, p.Numero());
    const TRecuperationGEP& recuperation = RecuperationGEP();
    const uint32_t selectionne = GetEtablissementATraiter();
    uint32_t creees = 0;
    // The classes' MEF links, one commit as an array of links.
    EtapeEnTransaction(ABase, [&] {
        for (TParcoursIndex<TypeRelationDivisionMEFGEP> p =
                 ABase->XiRelationDivisionMEFGEP()->GetEnumerator();
             p.Suivant();) {
            const TypeRelationDivisionMEFGEP relation = p.Article();
            TypeDivisionGEP division;
            if (!ABase->XiDivisionGEP()->TryLireArticle(relation.NumeroDivision, division) ||
                !recuperation.EtablissementATraiter(ABase, division.NumeroEtablissementBase, selectionne))
                continue;
            const auto classe = classeDeDivision.find(relation.NumeroDivision);
            const uint32_t mef = ABase->XiMEF()->ChercherParMEFGEP(relation.NumeroMEF);
            if (classe == classeDeDivision.end() || mef == 0) continue;
            try {
                uint32_t numero = 0;
                service->Creer(classe->second, mef, numero);
                ++creees;
            } catch (const Exception&) {
            }
        }
    });
    return creees;
}

uint32_t ConstruireProfesseursGEP(TBaseXiBrv* ABase) {
    namespace e = etapes_structure_gep;
    IListeServicesInvocables* liste = ABase->ListeServices();
    ComPtr<IServiceProfesseur> professeurs = ServiceDeListe<IServiceProfesseur>(liste);
    ComPtr<IServiceRelationProfesseurProfesseurGEP> liens =
        ServiceDeListe<IServiceRelationProfesseurProfesseurGEP>(liste);
    ComPtr<IServiceProfesseurGEP> miroirs = ServiceDeListe<IServiceProfesseurGEP>(liste);
    if (!professeurs || !liens || !miroirs) return 0;
    ComPtr<IServiceRelationProfAHE> heures = ServiceDeListe<IServiceRelationProfAHE>(liste);
    ComPtr<IServiceRelationProfNiveau> niveaux = ServiceDeListe<IServiceRelationProfNiveau>(liste);
    const TRecuperationGEP& recuperation = RecuperationGEP();
    const uint32_t selectionne = GetEtablissementATraiter();
    std::vector<uint32_t> traites;
    uint32_t crees = 0;
    for (TParcoursIndex<TypeProfesseurGEP> p = ABase->XiProfesseurGEP()->GetEnumerator(); p.Suivant();) {
        const TypeProfesseurGEP miroir = p.Article();
        const uint32_t numeroMiroir = p.Numero();
        if (!recuperation.EtablissementATraiter(ABase, miroir.NumeroEtablissementBase, selectionne)) continue;
        TypeProfesseur modele;
        ABase->XiProfesseur()->RemplirArticleDefaut(modele);
        modele.Nom = miroir.Nom;
        modele.Prenom = miroir.Prenom;
        modele.AbreviationNom = miroir.Abreviation;
        modele.NumeroIndividu = miroir.NumeroIndividu;
        modele.NumeroDiscipline =
            miroir.NumeroDiscipline == 0
                ? 0
                : ABase->XiDiscipline()->ChercherParDisciplineGEP(miroir.NumeroDiscipline);
        modele.NumeroCivilite = e::CiviliteDeSexe(ABase, miroir.Sexe);
        // The teacher found or made, linked to the mirror, marked, given his hours and levels:
        // one step.
        uint32_t professeur = 0;
        EtapeEnTransaction(ABase, [&] {
            bool cree = false;
            professeur = e::TrouverOuCreerProfesseur(ABase, *professeurs, modele, cree);
            if (professeur == 0) return;
            if (cree) ++crees;
            try {
                uint32_t lien = 0;
                if (ABase->XiRelationProfesseurProfesseurGEP()->ProfesseurDeProfesseurGEP(numeroMiroir) !=
                    professeur)
                    liens->Creer(professeur, numeroMiroir, miroir.NumeroIndividu, lien);
                TypeProfesseur extrait;
                ABase->XiProfesseur()->LireArticle(professeur, extrait);
                extrait.EstExtrait = true;
                ABase->XiProfesseur()->ModifierArticle(professeur, extrait);
                if (heures) {
                    TypeRelProfAHETemp cle{};
                    cle.NumeroProfGEP = numeroMiroir;
                    for (const uint32_t h : ArticlesRelProfAHE(cle)) {
                        const TypeRelProfAHETemp& r = XiRelProfAHETemp()->GetArticleExistant(h)->Contenu();
                        uint32_t numero = 0;
                        heures->Creer(professeur, r.NumeroAHE, r.Duree, numero);
                    }
                }
                e::AppliquerInfosProf(ABase, *professeurs, professeur, numeroMiroir, miroir);
                if (cree && niveaux) niveaux->CreerDefautDuProfesseur(professeur);
            } catch (const Exception&) {
            }
        });
        if (professeur == 0) continue;
        traites.push_back(numeroMiroir);
    }
    if (!traites.empty()) miroirs->ModifierTraiteTableau(traites, true, OOT_ContinuerSiErreur);
    return crees;
}

uint32_t ConstruireRelationsMatiereMEFGEP(TBaseXiBrv* ABase) {
    namespace e = etapes_structure_gep;
    ComPtr<IServiceRelationMatiereMEF> service =
        ServiceDeListe<IServiceRelationMatiereMEF>(ABase->ListeServices());
    if (!service) return 0;
    const uint32_t etablissement = GetEtablissementATraiter();
    std::vector<uint32_t> relations;
    for (TParcoursIndex<TypeRelationMatiereMEFGEP> p = ABase->XiRelationMatiereMEFGEP()->GetEnumerator();
         p.Suivant();)
        relations.push_back(p.Numero());
    uint32_t creees = 0;
    for (const uint32_t numeroMiroir : relations) {
        const TypeRelationMatiereMEFGEP miroir =
            ABase->XiRelationMatiereMEFGEP()->GetArticleExistant(numeroMiroir)->Contenu();
        TypeMatiereGEP matiereGEP;
        if (!ABase->XiMatiereGEP()->TryLireArticle(miroir.NumeroMatiereGEP, matiereGEP) ||
            matiereGEP.NumeroEtablissementBase != etablissement || !e::MEFGEPATraiter(miroir.NumeroMEFGEP))
            continue;
        const uint32_t mef = ABase->XiMEF()->ChercherParMEFGEP(miroir.NumeroMEFGEP);
        const uint32_t matiere = ABase->XiRelationMatiereMatiereGEP()->MatiereDeMatiereGEP(miroir.NumeroMatiereGEP);
        if (mef == 0 || matiere == 0) continue;
        const TypeDuree duree = DureeDepuisGEP(ABase, miroir.DureeService);
        const TypeDuree minimum = DureeDepuisGEP(ABase, miroir.DureeMinimum);
        const TypeDuree maximum = DureeDepuisGEP(ABase, miroir.DureeMaximum);
        const TypeDuree dedoublee = DureeDepuisGEP(ABase, miroir.DureeDedoublee);
        // The relation made, given its durations and its forecast structure: one step.
        EtapeEnTransaction(ABase, [&] {
            try {
                uint32_t numero = 0;
                service->Creer(0, matiere, mef, true, etablissement, numero);
                TypeRelationMatiereMEF r =
                    ABase->XiRelationMatiereMEF()->GetArticleExistant(numero)->Contenu();
                if (!(duree == 0.0)) {
                    r.DureeMaximum = r.DureeMinimum = duree;
                    r.DureeClasseEtablissement = duree - dedoublee;
                } else {
                    r.DureeMaximum = maximum;
                    r.DureeMinimum = r.DureeClasseEtablissement = minimum < maximum ? minimum : maximum;
                }
                r.DureeDedoublee = r.DureeDedoubleeEtablissement = dedoublee;
                r.ModaliteDElection = miroir.ModaliteDElection;
                service->ModifierSurModele(numero, r);
                service->CreerStructurePRVEtServicesPrevisionnels(numero);
                ++creees;
            } catch (const Exception&) {
            }
        });
    }
    return creees;
}

uint32_t AjusterDureesRelationsMatiereMEFGEP(TBaseXiBrv* ABase) {
    namespace e = etapes_structure_gep;
    ComPtr<IServiceRelationMatiereMEF> service =
        ServiceDeListe<IServiceRelationMatiereMEF>(ABase->ListeServices());
    if (!service) return 0;
    const uint32_t etablissement = GetEtablissementATraiter();
    std::vector<uint32_t> relations;
    for (TParcoursIndex<TypeRelationMatiereMEF> p = ABase->XiRelationMatiereMEF()->GetEnumerator(); p.Suivant();)
        relations.push_back(p.Numero());
    uint32_t ajustees = 0;
    for (const uint32_t numero : relations) {
        TypeRelationMatiereMEF r;
        TypeMEF mef;
        if (!ABase->XiRelationMatiereMEF()->TryLireArticle(numero, r) ||
            !ABase->XiMEF()->TryLireArticle(r.NumeroMEF, mef) || mef.NumeroMEFGEP == 0 ||
            !e::MEFGEPATraiter(mef.NumeroMEFGEP))
            continue;
        const uint32_t matiereGEP =
            ABase->XiRelationMatiereMatiereGEP()->MatiereGEPDEtablissement(r.NumeroMatiere, etablissement);
        if (matiereGEP == 0) continue;
        const std::optional<TypeDuree> t = e::DureeEnseigneeDesServices(ABase, r, matiereGEP);
        if (!t) continue;
        TypeDuree classe = r.DureeClasseEtablissement, dedoublee = r.DureeDedoubleeEtablissement;
        if (*t == classe + dedoublee) continue;
        if (TypeDuree(0) < dedoublee && classe == 0.0)
            dedoublee = *t;
        else if (classe + dedoublee < *t)
            classe = *t - dedoublee;
        else if (!(*t < classe))
            dedoublee = *t - classe;
        else {
            dedoublee = TypeDuree(0);
            classe = *t;
        }
        try {
            if (!(classe == r.DureeClasseEtablissement)) service->ModifierDureeClasseEtablissement(numero, classe);
            if (!(dedoublee == r.DureeDedoubleeEtablissement))
                service->ModifierDureeDedoubleeEtablissement(numero, dedoublee);
            ++ajustees;
        } catch (const Exception&) {
        }
    }
    return ajustees;
}
