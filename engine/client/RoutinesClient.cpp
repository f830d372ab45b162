#include "engine/client/RoutinesClient.h"

#include "engine/client/AppelsServices.h"
#include "declarations/courses/ServiceCoursGenantSession.h"
#include "declarations/courses/ServicesContraintesMatieres.h"
#include "declarations/studentlife/ServicePublication.h"
#include "declarations/subjects/ServicesMatieresMEF.h"
#include "declarations/classes/ServicesGroupes.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"

#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <vector>

bool ModifierAssouplissementMatiere(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre, uint32_t ARessource,
                                    uint32_t AMatiere, bool AAssoupli) {
    auto* relaxations = TableBaseCourante<TXiRelationAssouplissementMatiereRessource>();
    if (!relaxations) return false;
    const uint32_t existante = relaxations->ChercherRelaxation(ADiagnostic, AGenre, ARessource, AMatiere);
    if ((existante != 0) == AAssoupli) return true;
    using I = IServiceRelationAssouplissementMatiereRessource;
    if (AAssoupli) return CreerParService(&I::Creer, ADiagnostic, ARessource, AGenre, AMatiere) != 0;
    return AppelerService(&I::Supprimer, existante);
}

bool CreerCoursGenantsSessionCourante() {
    return AppelerService(&IServiceCoursGenantSession::CreerPourSession, NumeroCourantTable<TXiSessionConseil>());
}

bool CreerCoursGenantsToutesSessions() {
    auto* sessions = TableBaseCourante<TXiSessionConseil>();
    if (!sessions) return false;
    std::vector<uint32_t> ordre;
    sessions->IndexLibelle->NumerosDansOrdre(ordre);
    bool reussi = true;
    for (uint32_t s : ordre) reussi = AppelerService(&IServiceCoursGenantSession::CreerPourSession, s) && reussi;
    return reussi;
}

namespace {

uint32_t LienCoursGenant(uint32_t ASession, uint32_t ACours) {
    auto* liens = TableBaseCourante<TXiCoursGenantSession>();
    return liens ? liens->NumeroDeLien(ASession, ACours) : 0;
}

} // namespace

bool ChercherOuCreerCoursGenantSession(uint32_t ASession, uint32_t ACours) {
    if (const uint32_t lien = LienCoursGenant(ASession, ACours)) return RendreCourant<TXiCoursGenantSession>(lien);
    uint32_t cree = 0;
    return CreerEtRendreCourant<TXiCoursGenantSession>(cree, &IServiceCoursGenantSession::Creer, ASession, ACours,
                                                       pcgObligatoire);
}

bool ModifierPrioriteCoursGenantSession(uint32_t ASession, uint32_t ACours, TypePrioriteCoursGenant APriorite) {
    uint32_t lien = LienCoursGenant(ASession, ACours);
    if (!lien) lien = CreerParService(&IServiceCoursGenantSession::Creer, ASession, ACours, pcgObligatoire);
    return lien && AppelerService(&IServiceCoursGenantSession::ModifierPriorite, lien, APriorite);
}

bool ChercherCoursGenantSession(uint32_t ASession, TypePrioriteCoursGenant APriorite, uint32_t ACours) {
    auto* liens = TableBaseCourante<TXiCoursGenantSession>();
    if (!liens) return false;
    TypeCoursGenantSession cle{};
    cle.NumeroSession = ASession;
    cle.Priorite = APriorite;
    cle.NumeroCours = ACours;
    const uint32_t lien = liens->IndexSessionPrioriteCours->Chercher(cle);
    return lien && liens->GestionCourant()->Acceder(lien);
}

int32_t ChercherOuCreerCoursGenantSessionAvecPriorite(uint32_t ASession, TypePrioriteCoursGenant APriorite,
                                                      uint32_t ACours) {
    if (ChercherCoursGenantSession(ASession, APriorite, ACours)) return 1;
    if (LienCoursGenant(ASession, ACours)) return 0;
    uint32_t cree = 0;
    return CreerEtRendreCourant<TXiCoursGenantSession>(cree, &IServiceCoursGenantSession::Creer, ASession, ACours,
                                                       APriorite)
               ? 1
               : -1;
}

bool PublierElement(TypeGenreRessourceEx AGenre, uint32_t AElement, uint8_t AGenres, TDateTime ADate,
                    const TypeDomaine& ADomaine, uint32_t ACalendrier) {
    auto* publications = TableBaseCourante<TXiPublication>();
    if (!publications) return false;
    bool reussi = true;
    std::vector<uint32_t> existantes;
    for (uint8_t bit = 0; bit < 8; ++bit) {
        if (!(AGenres >> bit & 1)) continue;
        TypePublication cle{};
        cle.GenrePublication = TypeGenrePublication(bit);
        cle.GenreRessourceEx = AGenre;
        cle.NumeroRessource = AElement;
        cle.NumeroCalendrier = ACalendrier;
        if (const uint32_t p = publications->IndexGenreRessourceCalendrier->Chercher(cle))
            existantes.push_back(p);
        else
            reussi = CreerParService(&IServicePublication::Creer, AGenre, AElement, TypeGenrePublication(bit), ADate,
                                     ADomaine, ACalendrier) != 0 &&
                     reussi;
    }
    return AppelerServiceTableau(&IServicePublication::ModifierDatesTableau, existantes, ADate, ADomaine) && reussi;
}

bool CreerStructuresPrevisionnellesDesRelationsMatiereMEF() {
    TBaseXiBrv* base = BaseCouranteClient();
    if (!base) return false;
    const TypeGenresDureePrev durees{gdpClasse, gdpDedoublee, gdpReduite};
    std::vector<uint32_t> mefs;
    base->XiMEF()->TousLesNumeros(mefs);
    bool reussi = true;
    for (uint32_t mef : mefs) {
        if (base->XiMEF()->GetArticleExistant(mef)->Contenu().NumeroNiveau == 0) continue;
        for (uint32_t relation : base->XiRelationMatiereMEF()->NumerosRelationsMatiereDuMEF(mef)) {
            if (base->XiRelationMatiereMEF()->GetArticleExistant(relation)->Contenu().Desactivee) continue;
            reussi = AppelerService(&IServiceRelationMatiereMEF::CreerSiNecessaireStructurePRVPourDureesDuGenre,
                                    relation, durees) &&
                     reussi;
        }
    }
    return reussi;
}

bool CreerRelationsProfMatiereDepuisServicesGEP(uint32_t AProfesseur) {
    TBaseXiBrv* base = BaseCouranteClient();
    if (!base || !base->XiProfesseur()->Existe(AProfesseur) || !base->XiProfesseur()->EstProfesseurNonReserve(AProfesseur))
        return false;
    bool reussi = true;
    for (uint32_t professeurGEP : base->XiRelationProfesseurProfesseurGEP()->NumerosProfesseursGEPDeProfesseur(AProfesseur)) {
        TypeServiceGEP cle{};
        cle.NumeroProfesseur = professeurGEP;
        std::vector<uint32_t> services;
        base->XiServiceGEP()->IndexProfesseur->NumerosCorrespondants(&cle, 1, services);
        for (uint32_t service : services) {
            const uint32_t matiereGEP = base->XiServiceGEP()->GetArticleExistant(service)->Contenu().NumeroMatiere;
            const std::vector<uint32_t> liens = base->XiRelationMatiereMatiereGEP()->LiensDeMatiereImportee(matiereGEP);
            if (liens.empty()) continue;
            const uint32_t matiere =
                base->XiRelationMatiereMatiereGEP()->GetArticleExistant(liens.front())->Contenu().NumeroMatiere;
            if (!base->XiMatiere()->Existe(matiere) ||
                base->XiRelationProfMatiere()->RelationPourMatiereEtProf(AProfesseur, matiere) != 0)
                continue;
            reussi = CreerParService(&IServiceRelationProfMatiere::Creer, AProfesseur, matiere, false) != 0 && reussi;
        }
    }
    return reussi;
}

bool RetirerDesPartiesLesElevesHorsGroupeGEP(uint32_t AGroupe) {
    TBaseXiBrv* base = BaseCouranteClient();
    TypeGroupe groupe;
    if (!base || !base->XiGroupe()->TryLireArticle(AGroupe, groupe)) return false;
    if (groupe.NumeroGroupeGEP == 0) return true;
    const TDateTime debut = base->ParametresAnnee()->PremiereDate(), fin = base->ParametresAnnee()->DerniereDate();
    bool reussi = true;
    for (uint32_t partie : base->XiRelationGroupeComposante()->NumerosComposantesDuGroupeDeGenre(PartieDivision, AGroupe)) {
        for (uint32_t eleve : base->XiRelationRessourceEleve()->NumerosElevesDeLaRessource(partie, PartieDivision, debut, fin)) {
            TypeEleve e;
            if (!base->XiEleve()->TryLireArticle(eleve, e) || e.NumeroEleveGEP == 0) continue;
            if (base->XiRelationGroupeEleveGEP()->ChercherParEleveEtGroupe(e.NumeroEleveGEP, groupe.NumeroGroupeGEP))
                continue;
            reussi = AppelerService(&IServiceGestionRessourcesDeleve::EnleverLEleveDeLaPartieEntreLesDates, eleve,
                                    partie, debut, fin, false, false) &&
                     reussi;
        }
    }
    return reussi;
}

namespace {

// The subject has a link with the modality for one of the class's study codes or, with
// ANationale, a national link with the modality between the subject's national subject of the
// class's establishment and one of the study codes of the class's national division.
bool MatiereLieeAuxMEFDeLaClasse(TBaseXiBrv* ABase, uint32_t AMatiere, uint32_t AClasse,
                                 TypeModaliteDElection AModalite, bool ANationale) {
    TypeClasse classe;
    if (!ABase->XiClasse()->TryLireArticle(AClasse, classe)) return false;
    TXiRelationMatiereMEF* liens = ABase->XiRelationMatiereMEF();
    const std::vector<uint32_t> liensMatiere = liens->NumerosRelationsMatiereDeLaMatiere(AMatiere);
    for (uint32_t lienClasse : ABase->XiRelationClasseMEF()->LiensDeClasseMEF(AClasse)) {
        const uint32_t mef = ABase->XiRelationClasseMEF()->GetArticleExistant(lienClasse)->Contenu().NumeroMEF;
        for (uint32_t l : liensMatiere) {
            const TypeRelationMatiereMEF& r = liens->GetArticleExistant(l)->Contenu();
            if (r.NumeroMEF == mef && r.ModaliteDElection == AModalite) return true;
        }
    }
    if (!ANationale || classe.NumeroDivisionGEP == 0) return false;
    const uint32_t matiereGEP =
        ABase->XiRelationMatiereMatiereGEP()->MatiereGEPDEtablissement(AMatiere, classe.NumeroEtablissementBase);
    if (matiereGEP == 0) return false;
    for (uint32_t mefGEP : ABase->XiRelationDivisionMEFGEP()->MEFsDeDivision(classe.NumeroDivisionGEP))
        if (ABase->XiRelationMatiereMEFGEP()->RelationPourMatiereMEFEtModalite(matiereGEP, mefGEP, AModalite) != 0)
            return true;
    return false;
}

// The course's classes (those of its parts included) and its subjects (its own and its links',
// the empty subject left out), each once.
void ClassesEtMatieresDuCours(TBaseXiBrv* ABase, uint32_t ACours, const TypeCours& ARecord,
                              std::vector<uint32_t>& AClasses, std::vector<uint32_t>& AMatieres) {
    auto ajouter = [](std::vector<uint32_t>& AListe, uint32_t ANumero) {
        if (ANumero != 0 && std::find(AListe.begin(), AListe.end(), ANumero) == AListe.end())
            AListe.push_back(ANumero);
    };
    const uint32_t vide = ABase->XiMatiere()->NumeroMatiereVide();
    if (ARecord.NumeroMatiere != vide) ajouter(AMatieres, ARecord.NumeroMatiere);
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    for (uint32_t n : liens->NumerosRelationsDuCours(ACours)) {
        const TypeRelationCoursRessource& l = liens->GetArticleExistant(n)->Contenu();
        if (l.NumeroMatiere != vide) ajouter(AMatieres, l.NumeroMatiere);
        if (l.GenreRessource == Classe) ajouter(AClasses, l.NumeroRessource);
        if (l.GenreRessource == PartieDivision) {
            TypePartieDeClasse partie;
            if (ABase->XiPartieDeClasse()->TryLireArticle(l.NumeroRessource, partie))
                ajouter(AClasses, partie.NumeroClasse);
        }
    }
}

bool CoursAMatiereNonCouverte(TBaseXiBrv* ABase, uint32_t ACours, bool AToutesModalites, bool ANationale) {
    TypeCours cours;
    if (!ABase->XiCours()->TryLireArticle(ACours, cours) || cours.StatutCours != EnseignementNormal) return false;
    if (cours.Parente == CoursPere || cours.ModeRepartition == TypeModeRepartition::Personnalise) {
        for (uint32_t fils : ABase->XiCours()->NumerosCoursFils(ACours))
            if (fils != ACours && CoursAMatiereNonCouverte(ABase, fils, AToutesModalites, ANationale)) return true;
        return false;
    }
    std::vector<uint32_t> classes, matieres;
    ClassesEtMatieresDuCours(ABase, ACours, cours, classes, matieres);
    if (classes.empty()) return false;
    std::vector<TypeModaliteDElection> modalites;
    if (AToutesModalites)
        modalites = {SansModalite, Sans, Obligatoire, Facultative, Normale, Extra};
    else
        modalites = {cours.ModaliteDElection};
    for (uint32_t matiere : matieres) {
        bool couverte = false;
        for (TypeModaliteDElection m : modalites)
            for (uint32_t classe : classes)
                couverte = couverte || MatiereLieeAuxMEFDeLaClasse(ABase, matiere, classe, m, ANationale);
        if (!couverte) return true;
    }
    return false;
}

} // namespace

bool CoursAUneMatiereSansRelationMEF(uint32_t ACours, bool AToutesModalites, bool ANationale) {
    return CoursAUneMatiereSansRelationMEF(BaseCouranteClient(), ACours, AToutesModalites, ANationale);
}

bool CoursAUneMatiereSansRelationMEF(TBaseXiBrv* ABase, uint32_t ACours, bool AToutesModalites, bool ANationale) {
    return ABase && CoursAMatiereNonCouverte(ABase, ACours, AToutesModalites, ANationale);
}

TypeEnsembleCardinal TRelationStructureMatiereMEF::EnsembleRelationsDeRelationMatiereMEFNumero(uint32_t ANumero) {
    TypeEnsembleCardinal relations;
    if (auto* table = TableBaseCourante<TXiRelationStructureMatiereMEF>())
        for (uint32_t r : table->NumerosRelationsDeLaRelationMatiereMEF(ANumero)) relations.Add(r);
    return relations;
}
