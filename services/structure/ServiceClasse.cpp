#include "services/structure/ServiceClasse.h"
#include "declarations/subjects/ServicesMatieres.h"

#include "services/structure/ChangementsNiveauGenreNotationClasse.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/assessment/ServicesEvaluation.h"
#include "declarations/assessment/ServicesHistoriques.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/classes/ServiceRelationClasseMEF.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/courses/ServicesContraintesMatieres.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/courses/ServicesPlanification.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/studentlife/ServicePublication.h"
#include "declarations/studentlife/ServicesSessionsRencontre.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "queries/competences/RequetesCompetence.h"
#include "queries/conseils/RequetesConseils.h"
#include "queries/eleves/RequetesClasse.h"
#include "declarations/assessment/ServicesAppreciations.h"
#include "declarations/lessonbook/ServicesInternet.h"
#include "declarations/assessment/ServicesCoefficients.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/internships/ServicesStagesEleves.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/courses/ServiceRessourceCoursDirect.h"
#include "services/letters/ServiceCorrespondance.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/internships/TableBrv_RelationSessionDeStageRessource.h"
#include "tables/marks/TableBrv_Appreciation.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationClasseMatiere.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/remaining/TableBrv_Correspondance.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_HorsEquipePedagogiqueRestreinte.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"
#include "tables/timetable/TableBrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableBrv_Publication.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"
#include "tables/timetable/TableBrv_RelationClasseSimulation.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_Violation.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"
#include "tables/web/TableBrv_InternetRelationEvenementPublic.h"

#include <algorithm>
#include <set>

TLX_CLASS_IMPL(TServiceClasse)

namespace {

std::vector<uint32_t> NumerosDeLaTableClasse(TXiClientServeur_* ATable) {
    std::vector<uint32_t> numeros;
    ATable->NumerosParIdent(numeros);
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}

} // namespace

void TServiceClasse::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    auto parametres = ParametresArticlesParNom(
        IServiceClasse::Declaration(),
        {{u"ANumeroCree", b->XiClasse()},
         {u"ANumeroClasse", b->XiClasse()},
         {u"ATableauClasses", b->XiClasse()},
         {u"ANumeroCalendrierPreferentiel", b->XiCalendrier()},
         {u"ANumeroNiveau", b->XiNiveau()},
         {u"ANumeroProfPrincipal", b->XiProfesseur()},
         {u"ANumeroProfPrincipal2", b->XiProfesseur()},
         {u"ANumeroDivisionGEP", b->XiDivisionGEP()},
         {u"ANumeroEtablissementBase", b->XiEtablissementBase()},
         {u"ANumeroExamenScolaire", b->XiExamenScolaire()},
         {u"ANumeroFiliere", b->XiFiliere()},
         {u"ANumeroMaquetteReleve", b->XiMaquetteReleve()}},
        {{u"AContraintesClasse", b->XiContraintesClasse()}});
    EnregistrerService(IServiceClasse::Declaration(), 10, parametres);
}

TXiClasse* TServiceClasse::Table() const { return Base()->XiClasse(); }

TypeClasse TServiceClasse::Lire(uint32_t ANumeroClasse) const {
    TypeClasse c;
    if (!Table()->TryLireArticle(ANumeroClasse, c)) LeverArticleInexistant(Table());
    return c;
}

ComPtr<IResultat> TServiceClasse::Tableau(std::span<const uint32_t> AClasses, TypeOptionOperationTableau AOption,
                                          const std::function<void(uint32_t)>& AOperation, bool AComptees,
                                          bool ASuppression) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Table(), ASuppression, AClasses, AOption, CT_ToutesExceptions, AOperation, AComptees);
    });
    return r;
}

// ---------------------------------------------------------------------------------------------
// Creation

uint32_t TServiceClasse::NiveauDepuisNom(const String& ANom) {
    TXiNiveau* niveaux = Base()->XiNiveau();
    if (uint32_t predefini = niveaux->NiveauPredefiniDepuisLibelle(ANom)) return predefini;
    if (ANom.empty()) return 0;
    // The first character whole: a character outside the basic plane is two UTF-16 units, and
    // half of it would be no text at all.
    const bool paire =
        ANom.size() > 1 && ANom[0] >= 0xD800 && ANom[0] <= 0xDBFF && ANom[1] >= 0xDC00 && ANom[1] <= 0xDFFF;
    const String initiale = ANom.substr(0, paire ? 2 : 1);
    if (uint32_t existant = niveaux->ChercherParLibelle(initiale)) return existant;
    // In upper case whatever the letter: "école" gives "É", not "é".
    const String majuscule = AnsiUpperCase(initiale);
    if (uint32_t existant = niveaux->ChercherParLibelle(majuscule)) return existant;
    ComPtr<IServiceNiveau> service;
    GetServiceDeListe(GetListeProxiesServices(), service);
    uint32_t cree = 0;
    service->Creer(majuscule, cree);
    return cree;
}

TDateTime TServiceClasse::DatePublierBrevetParDefaut(TypeGenreNotation AGenre) const {
    return ::DatePublierBrevetParDefaut(*Base()->ParametresAnnee(), AGenre);
}

void TServiceClasse::ReprendreHistorique(const String& ANom, uint32_t ANumeroClasse) {
    TBaseXiBrv* b = Base();
    const uint32_t passee = b->XiClasseHistorique()->ChercherParNomAvecTolerance(ANom, true);
    if (passee == 0) return;
    const auto entrees = b->XiHistorique()->NumerosHistoriquesDeLaClasse(passee, CH_ClasseHistorique);
    AppelerSiReferencants<IServiceHistorique>(*this, entrees, [&](auto* s) {
        for (uint32_t e : entrees) s->ModifierNumeroClasse(e, CH_Classe, ANumeroClasse);
    });
    ComPtr<IServiceClasseHistorique> historiques;
    GetServiceDeListe(GetListeProxiesServices(), historiques);
    historiques->Supprimer(passee);
}

uint32_t TServiceClasse::CreerClasse(TypeClasse& AClasse, bool ACreationClasseParDefaut) {
    TBaseXiBrv* b = Base();
    uint32_t numero = 0;
    EnTransaction([&] {
        if (AClasse.NumeroNiveau == 0) AClasse.NumeroNiveau = NiveauDepuisNom(AClasse.Nom);
        if (double(AClasse.DatePublierBrevet) == 0) AClasse.DatePublierBrevet = DatePublierBrevetParDefaut(AClasse.GenreNotation);
        numero = Table()->CreerArticle(AClasse);
        if (!ACreationClasseParDefaut) {
            // The reserved class is the model: its availability and its subject constraints,
            // asked of their owners only when it has some.
            const uint32_t modele = Table()->NumeroClasseVide();
            const auto dispos = ReferencantsDeLaPersonne(Table(), modele, b->XiDisponibilite());
            AppelerSiReferencants<IServiceDisponibilite>(*this, dispos, [&](auto* s) {
                s->CopierArticle(GA_Classe, modele, numero, OOT_ContinuerSiErreur);
            });
            const auto contraintes = ReferencantsDeLaPersonne(Table(), modele, b->XiContrainteMatiereClasse());
            AppelerSiReferencants<IServiceContrainteMatiereClasse>(*this, contraintes,
                                                                   [&](auto* s) { s->InitialiserDeLaClasse(numero); });
        }
        ReprendreHistorique(AClasse.Nom, numero);
        {
            ComPtr<IServiceRelationPeriodeNotationClasse> periodes;
            GetServiceDeListe(GetListeProxiesServices(), periodes);
            uint32_t lien = 0;
            periodes->Creer(0, numero, lien);
            for (uint32_t p : NumerosDeLaTableClasse(b->XiPeriodeNotation())) periodes->Creer(p, numero, lien);
        }
        // The competence pillars its level is assessed on, each with its stage.
        std::vector<std::pair<uint32_t, uint32_t>> piliers;
        for (uint32_t r : b->RequetesCompetence()->RelationsPalierPilierDuNiveau(AClasse.NumeroNiveau)) {
            TypeRelationPalierPilierDeCompetence lien{};
            if (!b->XiRelationPalierPilierDeCompetence()->TryLireArticle(r, lien)) continue;
            if (b->XiRelationClassePilierDeCompetence()->ChercherRelation(numero, lien.NumeroPilierDeCompetence,
                                                                          lien.NumeroPalier) == 0 &&
                std::find(piliers.begin(), piliers.end(), std::pair{lien.NumeroPilierDeCompetence, lien.NumeroPalier}) ==
                    piliers.end())
                piliers.emplace_back(lien.NumeroPilierDeCompetence, lien.NumeroPalier);
        }
        if (!piliers.empty()) {
            ComPtr<IServiceRelationClassePilierDeCompetence> liensPiliers;
            GetServiceDeListe(GetListeProxiesServices(), liensPiliers);
            for (const auto& [pilier, palier] : piliers) {
                uint32_t cree = 0;
                liensPiliers->Creer(numero, pilier, palier, cree);
            }
        }
        const auto personnels = NumerosDeLaTableClasse(b->XiPersonnel());
        AppelerSiReferencants<IServiceRelationPersonnelRessource>(*this, personnels, [&](auto* s) {
            uint32_t lien = 0;
            for (uint32_t p : personnels) s->Creer(p, Classe, numero, lien);
        });
    });
    return numero;
}

void TServiceClasse::Creer(const String& ANom, bool ACreationClasseParDefaut, uint32_t& ANumeroCree) {
    EnTransaction([&] {
        TypeClasse c{};
        Table()->RemplirArticleDefaut(c);
        c.Nom = ANom;
        TypeContraintesClasse contraintes{};
        Base()->XiContraintesClasse()->RemplirArticleDefaut(contraintes);
        c.NumeroContraintes = Base()->XiContraintesClasse()->CreerArticle(contraintes);
        ANumeroCree = CreerClasse(c, ACreationClasseParDefaut);
    });
}

void TServiceClasse::CreerInfosCompletAvecContraintes(
    const String& ANom, const String& AInfos, uint32_t AEffectif, uint32_t ANumeroCalendrierPreferentiel,
    uint32_t ANumeroNiveau, uint32_t ANumeroProfPrincipal, uint32_t ANumeroProfPrincipal2, uint32_t ANumeroDivisionGEP,
    const String& ANomDivisionGEP, uint32_t ANumeroEtablissementBase, TColor ACouleur,
    TypeContraintesClasse& AContraintesClasse, TypeGenreNotation AGenreNotation, uint32_t& ANumeroCree) {
    EnTransaction([&] {
        TypeClasse c{};
        Table()->RemplirArticleDefaut(c);
        c.Nom = ANom;
        c.Infos = AInfos;
        c.Effectif = AEffectif;
        c.NumeroCalendrierPreferentiel = ANumeroCalendrierPreferentiel;
        c.NumeroNiveau = ANumeroNiveau;
        c.NumeroProfPrincipal = ANumeroProfPrincipal;
        c.NumeroProfPrincipal2 = ANumeroProfPrincipal2;
        c.NumeroDivisionGEP = ANumeroDivisionGEP;
        c.NomDivisionGEP = ANomDivisionGEP;
        c.NumeroEtablissementBase = ANumeroEtablissementBase;
        c.Couleur = ACouleur;
        c.GenreNotation = AGenreNotation;
        TypeContraintesClasse contraintes = AContraintesClasse;
        c.NumeroContraintes = Base()->XiContraintesClasse()->CreerArticle(contraintes);
        ANumeroCree = CreerClasse(c, false);
    });
}

void TServiceClasse::ModifierNom(uint32_t ANumeroClasse, const String& ANom) {
    EnTransaction([&] {
        VerifierModificationAutorisee(Table(), ANumeroClasse);
        TypeClasse c = Lire(ANumeroClasse);
        c.Nom = ANom;
        ReprendreHistorique(ANom, ANumeroClasse);
        Table()->ModifierArticle(ANumeroClasse, c);
    });
}

// ---------------------------------------------------------------------------------------------
// Plain setters

void TServiceClasse::ModifierChamp(uint32_t ANumeroClasse, const std::function<void(TypeClasse&)>& AChangement) {
    VerifierModificationAutorisee(Table(), ANumeroClasse);
    TypeClasse c = Lire(ANumeroClasse);
    AChangement(c);
    Table()->ModifierArticle(ANumeroClasse, c);
}

#define CLASSE_TABLEAU_COMPTE(Nom, TypeValeur, Comptees)                                                      \
    ComPtr<IResultat> TServiceClasse::Nom##Tableau(std::span<const uint32_t> ATableauClasses, TypeValeur v,     \
                                                   TypeOptionOperationTableau AOption) {                      \
        return Tableau(ATableauClasses, AOption, [&](uint32_t n) { Nom(n, v); }, Comptees);                    \
    }
#define CLASSE_TABLEAU(Nom, TypeValeur) CLASSE_TABLEAU_COMPTE(Nom, TypeValeur, false)
#define CLASSE_CHAMP(Nom, TypeValeur, Champ)                                                                   \
    void TServiceClasse::Nom(uint32_t ANumeroClasse, TypeValeur v) {                                           \
        ModifierChamp(ANumeroClasse, [&](TypeClasse& c) { c.Champ = v; });                                     \
    }

CLASSE_CHAMP(ModifierInfos, const String&, Infos)
CLASSE_CHAMP(ModifierEffectif, uint32_t, Effectif)
CLASSE_CHAMP(ModifierNomDivisionGEP, const String&, NomDivisionGEP)
CLASSE_CHAMP(ModifierCouleur, TColor, Couleur)
CLASSE_CHAMP(ModifierAttributBulletinPersonnalise, bool, BulletinPersonnalise)
CLASSE_CHAMP(ModifierAttributRelevePersonnalise, bool, RelevePersonnalise)
CLASSE_CHAMP(ModifierPublierBrevet, bool, PublierBrevet)
CLASSE_CHAMP(ModifierDatePublierBrevet, const TDateTime&, DatePublierBrevet)
CLASSE_CHAMP(ModifierPublierCompetence, bool, PublierCompetence)
CLASSE_CHAMP(ModifierMaquetteReleve, uint32_t, NumeroMaquetteReleve)
CLASSE_CHAMP(ModifierSuffixePourGroupe, const String&, SuffixePourGroupe)
CLASSE_TABLEAU(ModifierInfos, const String&)
CLASSE_TABLEAU(ModifierEffectif, uint32_t)
CLASSE_TABLEAU(ModifierCouleur, TColor)
CLASSE_TABLEAU_COMPTE(ModifierAttributRelevePersonnalise, bool, true)
CLASSE_TABLEAU_COMPTE(ModifierPublierBrevet, bool, true)
CLASSE_TABLEAU_COMPTE(ModifierDatePublierBrevet, const TDateTime&, true)

void TServiceClasse::ModifierCalendrierPreferentiel(uint32_t ANumeroClasse, uint32_t ANumeroCalendrierPreferentiel) {
    VerifierReferenceOuZero(Base()->XiCalendrier(), ANumeroCalendrierPreferentiel);
    ModifierChamp(ANumeroClasse, [&](TypeClasse& c) { c.NumeroCalendrierPreferentiel = ANumeroCalendrierPreferentiel; });
}
CLASSE_TABLEAU(ModifierCalendrierPreferentiel, uint32_t)

void TServiceClasse::ModifierEtablissement(uint32_t ANumeroClasse, uint32_t ANumeroEtablissementBase) {
    VerifierReferenceObligatoire(Base()->XiEtablissementBase(), ANumeroEtablissementBase);
    TypeClasse c = Lire(ANumeroClasse);
    c.NumeroEtablissementBase = ANumeroEtablissementBase;
    Table()->ModifierArticle(ANumeroClasse, c);
}
CLASSE_TABLEAU(ModifierEtablissement, uint32_t)

void TServiceClasse::ModifierExamenScolaire(uint32_t ANumeroClasse, uint32_t ANumeroExamenScolaire) {
    EnTransaction([&] {
        VerifierReferenceOuZero(Base()->XiExamenScolaire(), ANumeroExamenScolaire);
        ModifierChamp(ANumeroClasse, [&](TypeClasse& c) { c.NumeroExamenScolaire = ANumeroExamenScolaire; });
    });
}
CLASSE_TABLEAU_COMPTE(ModifierExamenScolaire, uint32_t, true)

void TServiceClasse::ModifierFiliere(uint32_t ANumeroClasse, uint32_t ANumeroFiliere) {
    VerifierReferenceOuZero(Base()->XiFiliere(), ANumeroFiliere);
    ModifierChamp(ANumeroClasse, [&](TypeClasse& c) { c.NumeroFiliere = ANumeroFiliere; });
}
CLASSE_TABLEAU_COMPTE(ModifierFiliere, uint32_t, true)

// The second principal teacher stays empty while the first is.
void TServiceClasse::ModifierProfPrincipal(uint32_t ANumeroClasse, uint32_t ANumeroProfPrincipal) {
    VerifierReferenceOuZero(Base()->XiProfesseur(), ANumeroProfPrincipal);
    ModifierChamp(ANumeroClasse, [&](TypeClasse& c) {
        c.NumeroProfPrincipal = ANumeroProfPrincipal;
        if (ANumeroProfPrincipal == 0 || ANumeroProfPrincipal == c.NumeroProfPrincipal2) {
            c.NumeroProfPrincipal = c.NumeroProfPrincipal2;
            c.NumeroProfPrincipal2 = 0;
        }
    });
}
CLASSE_TABLEAU(ModifierProfPrincipal, uint32_t)

void TServiceClasse::ModifierProfPrincipal2(uint32_t ANumeroClasse, uint32_t ANumeroProfPrincipal2) {
    VerifierReferenceOuZero(Base()->XiProfesseur(), ANumeroProfPrincipal2);
    ModifierChamp(ANumeroClasse, [&](TypeClasse& c) {
        if (c.NumeroProfPrincipal != 0) c.NumeroProfPrincipal2 = ANumeroProfPrincipal2;
        else c.NumeroProfPrincipal = ANumeroProfPrincipal2;
    });
}
CLASSE_TABLEAU(ModifierProfPrincipal2, uint32_t)

void TServiceClasse::AffecterProfsPrincipaux(uint32_t ANumeroClasse, uint32_t ANumeroProfPrincipal,
                                             uint32_t ANumeroProfPrincipal2) {
    VerifierModificationAutorisee(Table(), ANumeroClasse);
    Lire(ANumeroClasse);
    VerifierReferenceOuZero(Base()->XiProfesseur(), ANumeroProfPrincipal);
    VerifierReferenceOuZero(Base()->XiProfesseur(), ANumeroProfPrincipal2);
    if (ANumeroProfPrincipal2 != 0 && ANumeroProfPrincipal == 0) std::swap(ANumeroProfPrincipal, ANumeroProfPrincipal2);
    ModifierProfPrincipal(ANumeroClasse, ANumeroProfPrincipal);
    ModifierProfPrincipal2(ANumeroClasse, ANumeroProfPrincipal2);
}

void TServiceClasse::ModifierDivisionGEP(uint32_t ANumeroClasse, uint32_t ANumeroDivisionGEP, bool AUpdateNomDivisionGEP) {
    VerifierModificationAutorisee(Table(), ANumeroClasse);
    TypeClasse c = Lire(ANumeroClasse);
    VerifierReferenceOuZero(Base()->XiDivisionGEP(), ANumeroDivisionGEP);
    EnTransaction([&] {
        c.NumeroDivisionGEP = ANumeroDivisionGEP;
        if (ANumeroDivisionGEP != 0) {
            TypeDivisionGEP d;
            Base()->XiDivisionGEP()->LireArticle(ANumeroDivisionGEP, d);
            if (AUpdateNomDivisionGEP) c.NomDivisionGEP = d.Nom;
            if (c.Effectif == 0) c.Effectif = d.Effectif;
            if (d.NumeroEtablissementBase != 0) c.NumeroEtablissementBase = d.NumeroEtablissementBase;
        } else if (AUpdateNomDivisionGEP) {
            c.NomDivisionGEP.clear();
        }
        Table()->ModifierArticle(ANumeroClasse, c);
        ComPtr<IServiceGroupe> groupes;
        GetServiceDeListe(GetListeProxiesServices(), groupes);
        groupes->MettreAJourContratDeClasse(ANumeroClasse);
    });
}

// 1.0 asks for each date's default, 2.0 for the default of the empty dates only; never stored.
void TServiceClasse::ModifierDatesSaisieOrientations(uint32_t ANumeroClasse, const TypeSetDateSaisieOrientation& AEnsembleDates,
                                                     const TDateTime& ADate) {
    ModifierChamp(ANumeroClasse, [&](TypeClasse& c) {
        for (TypeDateSaisieOrientation g : AEnsembleDates) {
            TDateTime& date = c.DatesSaisieOrientations[g];
            if (double(ADate) == 1.0)
                date = Base()->RequetesClasse()->DateSaisieOrientationParDefaut(ANumeroClasse, g);
            else if (double(ADate) == 2.0) {
                if (double(date) == 0) date = Base()->RequetesClasse()->DateSaisieOrientationParDefaut(ANumeroClasse, g);
            } else
                date = ADate;
        }
    });
}

ComPtr<IResultat> TServiceClasse::ModifierDatesSaisieOrientationsTableau(std::span<const uint32_t> ATableauClasses,
                                                                         const TypeSetDateSaisieOrientation& AEnsembleDates,
                                                                         const TDateTime& ADate,
                                                                         TypeOptionOperationTableau AOption) {
    return Tableau(
        ATableauClasses, AOption, [&](uint32_t n) { ModifierDatesSaisieOrientations(n, AEnsembleDates, ADate); }, true);
}

void TServiceClasse::ModifierPublierSaisieOrientations(uint32_t ANumeroClasse,
                                                       const TypeSetPublierSaisieOrientation& AEnsemblePublier, bool APublier) {
    ModifierChamp(ANumeroClasse, [&](TypeClasse& c) {
        for (TypePublierSaisieOrientation p : AEnsemblePublier) c.PublierSaisieOrientations[p] = APublier;
    });
}

ComPtr<IResultat> TServiceClasse::ModifierPublierSaisieOrientationsTableau(
    std::span<const uint32_t> ATableauClasses, const TypeSetPublierSaisieOrientation& AEnsemblePublier, bool APublier,
    TypeOptionOperationTableau AOption) {
    return Tableau(
        ATableauClasses, AOption, [&](uint32_t n) { ModifierPublierSaisieOrientations(n, AEnsemblePublier, APublier); },
        true);
}

// The level and grading-kind changes carry through to the class's groups, history and marks in
// the operation's transaction: a refused step undoes the class's own field too.
void TServiceClasse::ModifierNiveau(uint32_t ANumeroClasse, uint32_t ANumeroNiveau, bool AAvecRepercutionSurGroupe) {
    EnTransaction([&] {
        TChangementsNiveauGenreNotationClasse(*this, Base()).ModifierNiveau(ANumeroClasse, ANumeroNiveau,
                                                                             AAvecRepercutionSurGroupe);
    });
}
ComPtr<IResultat> TServiceClasse::ModifierNiveauTableau(std::span<const uint32_t> ATableauClasses, uint32_t ANumeroNiveau,
                                                        bool AAvecRepercutionSurGroupe, TypeOptionOperationTableau AOption) {
    return Tableau(
        ATableauClasses, AOption, [&](uint32_t n) { ModifierNiveau(n, ANumeroNiveau, AAvecRepercutionSurGroupe); }, true);
}
void TServiceClasse::ModifierGenreNotation(uint32_t ANumeroClasse, TypeGenreNotation AGenre) {
    EnTransaction([&] {
        VerifierModificationAutorisee(Table(), ANumeroClasse);
        TChangementsNiveauGenreNotationClasse(*this, Base()).ModifierGenreNotation(ANumeroClasse, AGenre);
    });
}
CLASSE_TABLEAU_COMPTE(ModifierGenreNotation, TypeGenreNotation, true)

// ---------------------------------------------------------------------------------------------
// Timetable constraints

void TServiceClasse::ModifierContrainte(uint32_t ANumeroClasse, bool AVerifier,
                                        const std::function<void(TypeContraintesClasse&)>& AChangement) {
    if (AVerifier) VerifierModificationAutorisee(Table(), ANumeroClasse);
    const TypeClasse c = Lire(ANumeroClasse);
    EnTransaction([&] {
        TXiContraintesClasse* contraintes = Base()->XiContraintesClasse();
        if (!contraintes->Existe(c.NumeroContraintes)) LeverModificationImpossible(contraintes);
        if (AVerifier) VerifierModificationAutorisee(contraintes, c.NumeroContraintes);
        TypeContraintesClasse k;
        contraintes->LireArticle(c.NumeroContraintes, k);
        AChangement(k);
        contraintes->ModifierArticle(c.NumeroContraintes, k);
    });
}

#define CLASSE_CONTRAINTE(Nom, TypeValeur, Corps)                                                              \
    void TServiceClasse::Nom(uint32_t ANumeroClasse, TypeValeur v) {                                           \
        const auto& grille = Base()->ParametresGrille()->Valeurs();                                            \
        (void)grille;                                                                                          \
        ModifierContrainte(ANumeroClasse, true, [&](TypeContraintesClasse& k) { Corps; });                     \
    }                                                                                                          \
    CLASSE_TABLEAU(Nom, TypeValeur)

CLASSE_CONTRAINTE(ModifierTravailEnDemiJournee, bool, k.TravailEnDemiJournee = v)
CLASSE_CONTRAINTE(ModifierMaxHeuresParJour, uint32_t, {
    k.MaxHeuresParJour = v;
    if (v != 0) {
        k.MaxHeuresMatin = std::min(k.MaxHeuresMatin, v);
        k.MaxHeuresApresMidi = std::min(k.MaxHeuresApresMidi, v);
    }
})
CLASSE_CONTRAINTE(ModifierMaxHeuresMatin, uint32_t,
                  k.MaxHeuresMatin = k.MaxHeuresParJour != 0 ? std::min(v, k.MaxHeuresParJour) : v)
CLASSE_CONTRAINTE(ModifierMaxHeuresApresMidi, uint32_t,
                  k.MaxHeuresApresMidi = k.MaxHeuresParJour != 0 ? std::min(v, k.MaxHeuresParJour) : v)
CLASSE_CONTRAINTE(ModifierMaxMatinsTravailles, uint32_t, k.MaxMatinsTravailles = v)
CLASSE_CONTRAINTE(ModifierMaxApresMidisTravailles, uint32_t, k.MaxApresMidisTravailles = v)
CLASSE_CONTRAINTE(ModifierJoursEcourtesMatin, uint32_t, k.JoursEcourtesAuPlusTotGarantis = std::min(v, grille.JoursParSemaine))
CLASSE_CONTRAINTE(ModifierJoursEcourtesApresMidi, uint32_t,
                  k.JoursEcourtesAuPlusTardGarantis = std::min(v, grille.JoursParSemaine))
CLASSE_CONTRAINTE(ModifierHeuresEcourteesMatin, uint32_t,
                  k.NombreHeuresEcourteesAuPlusTot = v >= grille.PlacesParJour && grille.PlacesParJour > 0 ? grille.PlacesParJour - 1 : v)
CLASSE_CONTRAINTE(ModifierHeuresEcourteesApresMidi, uint32_t,
                  k.NombreHeuresEcourteesAuPlusTard = v >= grille.PlacesParJour && grille.PlacesParJour > 0 ? grille.PlacesParJour - 1 : v)
CLASSE_CONTRAINTE(ModifierJoursConcernesDemiPension, const TypeJoursSemaine&, k.JoursConcernesDemiPension = v)

void TServiceClasse::AjouterOuRetirerJoursDansJoursConcernesDemiPension(uint32_t ANumeroClasse,
                                                                        const TypeJoursSemaine& AJoursConcernes, bool AAjout) {
    ModifierContrainte(ANumeroClasse, false, [&](TypeContraintesClasse& k) {
        k.JoursConcernesDemiPension =
            AAjout ? k.JoursConcernesDemiPension + AJoursConcernes : k.JoursConcernesDemiPension - AJoursConcernes;
    });
}

ComPtr<IResultat> TServiceClasse::AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(
    std::span<const uint32_t> ATableauClasses, const TypeJoursSemaine& AJoursConcernes, bool AAjout,
    TypeOptionOperationTableau AOption) {
    return Tableau(
        ATableauClasses, AOption,
        [&](uint32_t n) { AjouterOuRetirerJoursDansJoursConcernesDemiPension(n, AJoursConcernes, AAjout); }, false);
}

void TServiceClasse::AffecterContraintesInitiales(uint32_t ANumeroClasse) {
    EnTransaction([&] {
        TypeClasse c = Lire(ANumeroClasse);
        TypeContraintesClasse k{};
        Base()->XiContraintesClasse()->RemplirArticleDefaut(k);
        c.NumeroContraintes = Base()->XiContraintesClasse()->CreerArticle(k);
        Table()->ModifierArticle(ANumeroClasse, c);
    });
}

// Each field back to its default over the classes still standing, one sub-result per field as a
// child of the result; a class that fails one field is not submitted to the next.
ComPtr<IResultat> TServiceClasse::ReInitialiserContraintesTableau(std::span<const uint32_t> ATableauClasses,
                                                                  TypeOptionOperationTableau AOption) {
    TypeContraintesClasse d{};
    Base()->XiContraintesClasse()->RemplirArticleDefaut(d);
    constexpr TypeOptionOperationTableau option = OOT_ContinuerSiErreurRetourSucces;
    const TEtapeTableau etapes[] = {
        [&](auto t) { return ModifierTravailEnDemiJourneeTableau(t, d.TravailEnDemiJournee, option); },
        [&](auto t) { return ModifierMaxHeuresParJourTableau(t, d.MaxHeuresParJour, option); },
        [&](auto t) { return ModifierMaxHeuresMatinTableau(t, d.MaxHeuresMatin, option); },
        [&](auto t) { return ModifierMaxHeuresApresMidiTableau(t, d.MaxHeuresApresMidi, option); },
        [&](auto t) { return ModifierMaxMatinsTravaillesTableau(t, d.MaxMatinsTravailles, option); },
        [&](auto t) { return ModifierMaxApresMidisTravaillesTableau(t, d.MaxApresMidisTravailles, option); },
        [&](auto t) { return ModifierJoursEcourtesMatinTableau(t, d.JoursEcourtesAuPlusTotGarantis, option); },
        [&](auto t) { return ModifierHeuresEcourteesMatinTableau(t, d.NombreHeuresEcourteesAuPlusTot, option); },
        [&](auto t) { return ModifierJoursEcourtesApresMidiTableau(t, d.JoursEcourtesAuPlusTardGarantis, option); },
        [&](auto t) { return ModifierHeuresEcourteesApresMidiTableau(t, d.NombreHeuresEcourteesAuPlusTard, option); },
    };
    return ExecuterEtapesTableau(Table(), ATableauClasses, etapes, AOption);
}

// ---------------------------------------------------------------------------------------------
// Deletion

void TServiceClasse::SupprimerDependants(uint32_t ANumeroClasse, const TypeClasse& AClasse) {
    TBaseXiBrv* b = Base();
    auto de = [&](TXiClientServeur_* ATable, const char16_t* AChamp = nullptr) {
        return ReferencantsDeLaPersonne(Table(), ANumeroClasse, ATable, AChamp);
    };
    constexpr TypeOptionOperationTableau annuler = OOT_AnnulerSiErreur;
    auto supprimerTableau = [&]<class I>(std::type_identity<I>, TXiClientServeur_* ATable) {
        const auto liste = de(ATable);
        AppelerSiReferencants<I>(*this, liste, [&](I* s) { s->SupprimerTableau(liste, annuler); });
    };
    const bool parEleve = b->ParametresConfiguration()->Valeurs().GestionParEleves;

    supprimerTableau(std::type_identity<IServiceRelationFamille>{}, b->XiRelationFamille());
    supprimerTableau(std::type_identity<IServiceRelationClasseMEF>{}, b->XiRelationClasseMEF());
    supprimerTableau(std::type_identity<IServiceInternetRelationActualitePublic>{}, b->XiInternetRelationActualitePublic());
    supprimerTableau(std::type_identity<IServiceInternetRelationEvenementPublic>{}, b->XiInternetRelationEvenementPublic());
    // Coefficient sets and general coefficients one by one, each through its own deletion.
    auto unParUn = [&]<class I>(std::type_identity<I>, TXiClientServeur_* ATable) {
        const auto liste = de(ATable);
        AppelerSiReferencants<I>(*this, liste, [&](I* s) {
            for (uint32_t n : liste) s->Supprimer(n);
        });
    };
    unParUn(std::type_identity<IServiceJeuCoefficient>{}, b->XiJeuCoefficient());
    unParUn(std::type_identity<IServiceCoefficientGeneral>{}, b->XiCoefficientGeneral());
    {
        const auto simulations = de(b->XiRelationClasseSimulation());
        AppelerSiReferencants<IServiceRelationClasseSimulation>(*this, simulations, [&](auto* s) {
            for (uint32_t l : simulations) s->Supprimer(l);
        });
    }
    supprimerTableau(std::type_identity<IServiceService>{}, b->XiService());
    {
        const auto liens = de(b->XiRelationPeriodeNotationClasse());
        AppelerSiReferencants<IServiceRelationPeriodeNotationClasse>(*this, liens, [&](auto* s) {
            for (uint32_t l : liens) s->Supprimer(l);
        });
    }
    supprimerTableau(std::type_identity<IServiceRelationSessionDeStageRessource>{},
                     b->XiRelationSessionDeStageRessource());
    supprimerTableau(std::type_identity<IServiceRelationClassePilierDeCompetence>{},
                     b->XiRelationClassePilierDeCompetence());
    {
        // A failing evaluation does not stop the deletion.
        const auto evaluations = de(b->XiEvaluation());
        AppelerSiReferencants<IServiceEvaluation>(
            *this, evaluations, [&](auto* s) { s->SupprimerTableau(evaluations, OOT_ContinuerSiErreur); });
    }
    TServiceCorrespondance::SupprimerCorrespondancesDeLaRessource(*this, b->XiCorrespondance(), ClasseTlx,
                                                                  Table()->IdentDeNumero(ANumeroClasse), annuler);
    // A class the history names lives on as a past class of its name and level. A past class
    // already holding the name (a history brought in after the class was made) takes the entries:
    // the name is unique among past classes, and a second one would refuse the deletion.
    if (!b->XiHistorique()->NumerosHistoriquesDeLaClasse(ANumeroClasse, CH_Classe).empty()) {
        uint32_t passee = b->XiClasseHistorique()->ChercherParNom(AClasse.Nom);
        if (passee == 0) {
            const uint32_t niveau = AClasse.NumeroNiveau != 0 ? AClasse.NumeroNiveau : NiveauDepuisNom(AClasse.Nom);
            ComPtr<IServiceClasseHistorique> historiques;
            GetServiceDeListe(GetListeProxiesServices(), historiques);
            historiques->Creer(AClasse.Nom, niveau, passee);
        }
        ComPtr<IServiceHistorique> historique;
        GetServiceDeListe(GetListeProxiesServices(), historique);
        for (uint32_t e : b->XiHistorique()->NumerosHistoriquesDeLaClasse(ANumeroClasse, CH_Classe))
            historique->ModifierNumeroClasse(e, CH_ClasseHistorique, passee);
    }
    {
        const auto liste = de(b->XiContrainteMatiereClasse());
        AppelerSiReferencants<IServiceContrainteMatiereClasse>(*this, liste,
                                                               [&](auto* s) { s->SupprimerTableau(liste, false, annuler); });
    }
    supprimerTableau(std::type_identity<IServiceDisponibilite>{}, b->XiDisponibilite());
    {
        const auto partitions = de(b->XiPartition());
        AppelerSiReferencants<IServicePartition>(*this, partitions,
                                                 [&](auto* s) { s->SupprimerTableau(partitions, parEleve, annuler); });
        const auto parties = de(b->XiPartieDeClasse());
        AppelerSiReferencants<IServicePartieDeClasse>(*this, parties,
                                                      [&](auto* s) { s->SupprimerTableau(parties, parEleve, annuler); });
    }
    supprimerTableau(std::type_identity<IServiceRelationAssouplissementMatiereRessource>{},
                     b->XiRelationAssouplissementMatiereRessource());
    supprimerTableau(std::type_identity<IServiceRelationClasseMatiere>{}, b->XiRelationClasseMatiere());
    supprimerTableau(std::type_identity<IServiceRelationGroupeComposante>{}, b->XiRelationGroupeComposante());
    supprimerTableau(std::type_identity<IServiceRelationClasseMEF>{}, b->XiRelationClasseMEF());
    {
        // Every pupil leaves the class over each span he belongs to it, marks deleted.
        TXiRelationRessourceEleve* appartenances = b->XiRelationRessourceEleve();
        const auto lignes = appartenances->NumerosRelationsDeLaRessource(ANumeroClasse, Classe);
        AppelerSiReferencants<IServiceGestionRessourcesDeleve>(*this, lignes, [&](auto* s) {
            std::vector<TypeRelationRessourceEleve> spans;
            for (uint32_t l : lignes) {
                TypeRelationRessourceEleve r;
                appartenances->LireArticle(l, r);
                spans.push_back(r);
            }
            for (const auto& r : spans) {
                TIntervalDatetimeDynArray ajoutees;
                s->AffecterLEleveALaClasseEntreLesDates(r.NumeroEleve, 0, r.DateDebut, r.DateFin, false, true, true, ajoutees);
            }
        });
    }
    {
        // A council names its classes through its course, not by a field of its own. The councils
        // of the class alone go with it; one shared with other classes goes on without it, its
        // other classes keeping their council. Either way no council course keeps the class, whose
        // removal from its courses below would be refused on a council's.
        std::vector<uint32_t> seuls, partages;
        for (uint32_t c : b->RequetesConseils()->ConseilsDeLaClasse(ANumeroClasse).GetItems()) {
            TypeEnsembleCardinal classes = b->RequetesConseils()->ClassesDuConseil(c);
            classes.Remove(ANumeroClasse);
            (classes.Count() == 0 ? seuls : partages).push_back(c);
        }
        AppelerSiReferencants<IServiceConseilDeClasse>(*this, seuls,
                                                       [&](auto* s) { s->SupprimerTableau(seuls, annuler); });
        AppelerSiReferencants<IServiceConseilDeClasse>(*this, partages, [&](auto* s) {
            for (uint32_t c : partages) s->EnleverRessourceDuGenre(c, ANumeroClasse, Classe);
        });
    }
    supprimerTableau(std::type_identity<IServiceRelationClasseSessionRencontre>{}, b->XiRelationClasseSessionRencontre());
    {
        const auto violations = de(b->XiViolation());
        AppelerSiReferencants<IServiceViolation>(*this, violations, [&](auto* s) {
            for (uint32_t v : violations) s->Supprimer(v);
        });
    }
    supprimerTableau(std::type_identity<IServicePublication>{}, b->XiPublication());
    supprimerTableau(std::type_identity<IServicePrioriteRessourceGroupeDeSalles>{}, b->XiPrioriteRessourceGroupeDeSalles());
    supprimerTableau(std::type_identity<IServiceAbsenceRessource>{}, b->XiAbsenceRessource());
    supprimerTableau(std::type_identity<IServiceRelationPersonnelRessource>{}, b->XiRelationPersonnelRessource());
    supprimerTableau(std::type_identity<IServicePrefsOptim>{}, b->XiPrefsOptim());
    // The class takes part in no week of its courses; a refusal ends the deletion.
    TServiceRessourceCoursDirect::RetirerRessourceDeSesCours(b, Classe, ANumeroClasse);
    supprimerTableau(std::type_identity<IServiceModificationRessource>{}, b->XiModificationRessource());
    supprimerTableau(std::type_identity<IServiceAppreciation>{}, b->XiAppreciation());
    supprimerTableau(std::type_identity<IServiceHorsEquipePedagogiqueRestreinte>{},
                     b->XiHorsEquipePedagogiqueRestreinte());
}

void TServiceClasse::Supprimer(uint32_t ANumeroClasse) {
    EnTransaction([&] {
        VerifierSuppressionAutorisee(Table(), ANumeroClasse);
        const TypeClasse c = Lire(ANumeroClasse);
        SupprimerDependants(ANumeroClasse, c);
        Table()->Supprimer(ANumeroClasse);
        if (Base()->XiContraintesClasse()->Existe(c.NumeroContraintes))
            Base()->XiContraintesClasse()->Supprimer(c.NumeroContraintes);
    });
}

ComPtr<IResultat> TServiceClasse::SupprimerTableau(std::span<const uint32_t> ATableauClasses,
                                                   TypeOptionOperationTableau AOption) {
    return Tableau(ATableauClasses, AOption, [&](uint32_t n) { Supprimer(n); }, true, true);
}

ComPtr<IResultat> TServiceClasse::SupprimerToutes(TypeOptionOperationTableau AOption) {
    return SupprimerTableau(NumerosDeLaTableClasse(Table()), AOption);
}

#undef CLASSE_CONTRAINTE
#undef CLASSE_CHAMP
#undef CLASSE_TABLEAU
