#include "engine/constraints/WinDefContraintesCours.h"

#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/ContraintesCalendrier.h"
#include "engine/constraints/ContraintesCumulDemiJournee.h"
#include "engine/constraints/ContraintesDemiJournees.h"
#include "engine/constraints/ContraintesDemiPension.h"
#include "engine/constraints/ContraintesDisponibilites.h"
#include "engine/constraints/ContraintesInitialisation.h"
#include "engine/constraints/ContraintesJoursEcourtes.h"
#include "engine/constraints/ContraintesMatieres.h"
#include "engine/constraints/ContraintesNonSimultaneite.h"
#include "engine/constraints/ContraintesRemplacement.h"
#include "engine/constraints/ContraintesRepartition.h"
#include "engine/constraints/ContraintesSite.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/foundations/BaseMoteur.h"

#include <array>
#include <vector>

namespace {

const TypeDiagnostics CDemiJournees =
    TypeDiagnostics::Range(DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinOuSoirQ) +
    TypeDiagnostics::Range(DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours) +
    TypeDiagnostics::Range(DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ) +
    TypeDiagnostics::Range(DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatinOuSoir) +
    TypeDiagnostics{DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses};

// The maker of the classes whose constructor takes the entry's diagnostics and no more.
template <class T>
TContrainte* Creer(const TypeEntreeCatalogueContraintes& AEntree, bool) {
    return new T(AEntree.Diagnostics, AEntree.DiagnosticPourViolation, nullptr);
}

const TypeDiagnostics COccupation{DiagOccupe, DiagOccupeVerrouilleDure};

// Weeks counted alone, or each with its twin.
template <bool ACumulerSemainesJumelles>
TContrainte* CreerMaxHeureRessource(const TypeEntreeCatalogueContraintes& AEntree, bool) {
    return new TContrainteMaxHeureRessource(AEntree.Diagnostics, AEntree.DiagnosticPourViolation,
                                            ACumulerSemainesJumelles, nullptr);
}

// The entries in the order of the levels' lists.
const std::array<TypeEntreeCatalogueContraintes, 28> CCatalogue{{
    {0, u"TContrainteInitialisationInfosDJ", CDemiJournees, DiagAucun, Creer<TContrainteInitialisationInfosDJ>},
    {0, u"TContrainteInitialisationInfosDP", CDemiJournees, DiagAucun,
     [](const TypeEntreeCatalogueContraintes& AEntree, bool APourSubstituts) -> TContrainte* {
         return new TContrainteInitialisationInfosDP(AEntree.Diagnostics, APourSubstituts,
                                                     AEntree.DiagnosticPourViolation, nullptr);
     }},

    {1, u"TContraintePeriodesClotureesCours", {DiagChoixSemaineCours, DiagPeriodeCloturee}, DiagAucun,
     Creer<TContraintePeriodesClotureesCours>},
    {1, u"TContrainteIndisponibilitesEtVoeuxCours",
     {DiagVoeuCours, DiagIndisponibiliteSoupleCours, DiagIndisponibiliteCours, DiagChoixSemaineCours}, DiagAucun,
     Creer<TContrainteIndisponibilitesEtVoeuxCours>},
    {1, u"TContrainteJoursFeries", {DiagJourFerie}, DiagAucun, Creer<TContrainteJoursFeries>},

    {2, u"TContrainteIndisponibilitesEtVoeuxRessource",
     {DiagVoeuRessource, DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
      DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteDureRessource, DiagIndisponibiliteEtablissement},
     DiagAucun,
     [](const TypeEntreeCatalogueContraintes& AEntree, bool APourSubstituts) -> TContrainte* {
         return new TContrainteIndisponibilitesEtVoeuxRessource(AEntree.Diagnostics, APourSubstituts,
                                                                AEntree.DiagnosticPourViolation, nullptr);
     }},
    {2, u"TContrainteRecreation", {DiagRecreation}, DiagAucun, Creer<TContrainteRecreation>},
    {2, u"TContrainteRegroupementCoursDePartie", {DiagAucun}, DiagAucun, Creer<TContrainteRegroupementCoursDePartie>},
    {2, u"TContrainteRepartitionSemaine", {DiagAucun}, DiagAucun, Creer<TContrainteRepartitionSemaine>},
    {2, u"TContrainteAbsenceRessource", {DiagAbsenceRessource}, DiagAucun, Creer<TContrainteAbsenceRessource>},
    {2, u"TContrainteChangementSemaineGAEV", {DiagChangementSemaineGAEV}, DiagAucun,
     Creer<TContrainteChangementSemaineGAEV>},
    {2, u"TContrainteConseilDeClasse", {DiagPresenceConseil}, DiagAucun, Creer<TContrainteConseilDeClasse>},
    {2, u"TContraintePrioriteRemplacementProf", {DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2},
     DiagAucun, Creer<TContraintePrioriteRemplacementProf>},

    {3, u"TContrainteNonSimultaneiteRessource", COccupation, DiagAucun, Creer<TContrainteNonSimultaneiteRessource>},
    {3, u"TContrainteNonSimultaneiteGroupeDeSalles", COccupation + TypeDiagnostics{DiagPicOccupation},
     DiagPicOccupation, Creer<TContrainteNonSimultaneiteGroupeDeSalles>},
    {3, u"TContrainteRepartitionQuinzaineMemeMatiere", {DiagRepartitionQuinzaine}, DiagAucun,
     Creer<TContrainteRepartitionQuinzaineMemeMatiere>},
    {3, u"TContrainteDeDemiPension", CDemiJournees, DiagDemiPensionPasDeService, Creer<TContrainteDeDemiPension>},
    {3, u"TContraintePlagesHorairesGaranties", {DiagPlageHoraireGarantie}, DiagPlageHoraireGarantie, Creer<TContraintePlagesHorairesGaranties>},
    {3, u"TContrainteJoursEcourtesGarantis", {DiagJoursEcourtesGarantis}, DiagJoursEcourtesGarantis,
     Creer<TContrainteJoursEcourtesGarantis>},
    {3, u"TContrainteMaxDemiJourneesTravaillees", {DiagDemiJourneeTravaillee}, DiagDemiJourneeTravaillee, Creer<TContrainteMaxDemiJourneesTravaillees>},
    {3, u"TContrainteSite",
     {DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet, DiagSitesIncompatiblesNbTransitions},
     DiagSitesIncompatiblesHeureTransition, Creer<TContrainteSite>},
    // Weeks counted alone, then with their twin weeks.
    {3, u"TContrainteMaxHeureRessource",
     {DiagMaximumHoraireRessourceJourneeQ, DiagMaximumHoraireRessourceMatinQ, DiagMaximumHoraireRessourceSoirQ,
      DiagMaximumHoraireRessourceMatinOuSoirQ},
     DiagMaximumHoraireRessourceJourneeAB, CreerMaxHeureRessource<false>},
    {3, u"TContrainteMaxHeureRessource",
     {DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB, DiagMaximumHoraireRessourceSoirAB,
      DiagMaximumHoraireRessourceMatinOuSoirAB},
     DiagMaximumHoraireRessourceJourneeAB, CreerMaxHeureRessource<true>},
    {3, u"TContraintesMatieres",
     TypeDiagnostics{DiagSuccessionMatiere, DiagOrdreHebdo, DiagEnchainementImposeJournee,
                     DiagEnchainementImposeDemiJournee} +
         TypeDiagnostics::Range(DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours) +
         TypeDiagnostics::Range(DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ),
     DiagAucun, Creer<TContraintesMatieres>},
    {3, u"TContraintePoidsPedagogiques",
     TypeDiagnostics::Range(DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatinOuSoir),
     DiagPoidsPedagogiquesJournee, Creer<TContraintePoidsPedagogiques>},
    {3, u"TContrainteRemplacementDansTrou", {DiagRemplacementHorsTrou}, DiagAucun, Creer<TContrainteRemplacementDansTrou>},
    {3, u"TContrainteRemplacementOuDejaPresent",
     {DiagRemplacementHorsJourneePresence, DiagRemplacementHorsDemiJourneePresence}, DiagAucun, Creer<TContrainteRemplacementOuDejaPresent>},

    // The room groups above an evaluated room.
    {4, u"TContrainteNonSimultaneiteGroupeDeSalles", COccupation + TypeDiagnostics{DiagPicOccupation},
     DiagPicOccupation, Creer<TContrainteNonSimultaneiteGroupeDeSalles>},
}};

} // namespace

std::span<const TypeEntreeCatalogueContraintes> CatalogueContraintesCours() {
    return CCatalogue;
}

const TypeDiagnostics& DiagnosticsDemiJournees() {
    return CDemiJournees;
}

void CreerJeuDeContraintesCours(std::unique_ptr<TJeuDeContraintesCours>& AJeu, const TypeInfoGrilleCalcul& AInfoGrille,
                                bool APourSubstituts) {
    AJeu.reset();
    auto jeu = std::make_unique<TJeuDeContraintesCours>(
        std::make_unique<TContexteContraintesCours>(BaseXiMoteur(), AInfoGrille),
        TJeuDeContraintesCours::DiagnosticsAEliminerParDefaut(APourSubstituts), APourSubstituts);
    // A level's constraints are held here until the set takes them, so that a failure to make
    // one frees those made before it.
    std::vector<std::unique_ptr<TContrainte>> faites;
    std::vector<TContrainte*> niveau;
    for (int32_t n = 0; n < TJeuDeContraintes::NombreNiveaux; ++n) {
        faites.clear();
        for (const TypeEntreeCatalogueContraintes& entree : CCatalogue)
            if (entree.Niveau == n) faites.emplace_back(entree.Creer ? entree.Creer(entree, APourSubstituts) : nullptr);
        niveau.clear();
        for (std::unique_ptr<TContrainte>& c : faites) niveau.push_back(c.release());
        jeu->AjouterContraintes(n, niveau);
    }
    AJeu = std::move(jeu);
}
