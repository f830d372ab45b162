#pragma once
// The kinds of placement diagnostics of the solver, and the set of them (nine bytes).

#include "foundation/rtl/Set.h"

#include <cstdint>

enum TypeDiagnostic : uint8_t {
    DiagAucun,
    DiagVoeuCours,
    DiagVoeuRessource,
    DiagRepartitionQuinzaine,
    DiagMaximumHoraireRessourceJourneeAB,
    DiagMaximumHoraireRessourceMatinAB,
    DiagMaximumHoraireRessourceSoirAB,
    DiagMaximumHoraireRessourceMatinOuSoirAB,
    DiagMaximumHoraireRessourceJourneeQ,
    DiagMaximumHoraireRessourceMatinQ,
    DiagMaximumHoraireRessourceSoirQ,
    DiagMaximumHoraireRessourceMatinOuSoirQ,
    DiagPlageHoraireGarantie,
    DiagDemiJourneeTravaillee,
    DiagSuccessionMatiere,
    DiagMatieresIncompatiblesJournee,
    DiagMatieresIncompatiblesMatin,
    DiagMatieresIncompatiblesSoir,
    DiagMatieresIncompatiblesMatinOuSoir,
    DiagMatieresIncompatiblesDeuxJours,
    DiagRecreation,
    DiagMaximumHoraireMatiereJourneeAB,
    DiagMaximumHoraireMatiereMatinAB,
    DiagMaximumHoraireMatiereSoirAB,
    DiagMaximumHoraireMatiereMatinOuSoirAB,
    DiagMaximumHoraireMatiereJourneeQ,
    DiagMaximumHoraireMatiereMatinQ,
    DiagMaximumHoraireMatiereSoirQ,
    DiagMaximumHoraireMatiereMatinOuSoirQ,
    DiagIndisponibiliteSoupleClasse,
    DiagIndisponibiliteSoupleProf,
    DiagIndisponibiliteSoupleSalle,
    DiagIndisponibiliteSoupleCours,
    DiagPoidsPedagogiquesJournee,
    DiagPoidsPedagogiquesMatin,
    DiagPoidsPedagogiquesSoir,
    DiagPoidsPedagogiquesMatinOuSoir,
    DiagSitesIncompatiblesHeureTransition,
    DiagSitesIncompatiblesDureeTrajet,
    DiagSitesIncompatiblesNbTransitions,
    DiagDemiPensionPasDeService,
    DiagDemiPensionMaximaDepasses,
    DiagIndisponibiliteCours,
    DiagChoixSemaineCours,
    DiagIndisponibiliteDureRessource,
    DiagPicOccupation,
    DiagOccupeCoursPrioritaire,
    DiagOccupe,
    DiagOrdreHebdo,
    DiagOccupeVerrouilleDure,
    DiagProblemeSurSalle,
    DiagPeriodeCloturee,
    DiagIndisponibiliteEtablissement,
    DiagHorsGrille,
    DiagJoursEcourtesGarantis,
    DiagAbsenceRessource,
    DiagRemplacementHorsTrou,
    DiagRemplacementHorsJourneePresence,
    DiagRemplacementHorsDemiJourneePresence,
    DiagRemplacementHorsPriorite1,
    DiagRemplacementHorsPriorite2,
    DiagJourFerie,
    DiagPresenceConseil,
    DiagEnchainementImposeJournee,
    DiagEnchainementImposeDemiJournee,
    DiagChangementSemaineGAEV
};
TLX_ENUM(TypeDiagnostic, DiagAucun, DiagVoeuCours, DiagVoeuRessource, DiagRepartitionQuinzaine,
         DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB, DiagMaximumHoraireRessourceSoirAB,
         DiagMaximumHoraireRessourceMatinOuSoirAB, DiagMaximumHoraireRessourceJourneeQ,
         DiagMaximumHoraireRessourceMatinQ, DiagMaximumHoraireRessourceSoirQ, DiagMaximumHoraireRessourceMatinOuSoirQ,
         DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee, DiagSuccessionMatiere, DiagMatieresIncompatiblesJournee,
         DiagMatieresIncompatiblesMatin, DiagMatieresIncompatiblesSoir, DiagMatieresIncompatiblesMatinOuSoir,
         DiagMatieresIncompatiblesDeuxJours, DiagRecreation, DiagMaximumHoraireMatiereJourneeAB,
         DiagMaximumHoraireMatiereMatinAB, DiagMaximumHoraireMatiereSoirAB, DiagMaximumHoraireMatiereMatinOuSoirAB,
         DiagMaximumHoraireMatiereJourneeQ, DiagMaximumHoraireMatiereMatinQ, DiagMaximumHoraireMatiereSoirQ,
         DiagMaximumHoraireMatiereMatinOuSoirQ, DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
         DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteSoupleCours, DiagPoidsPedagogiquesJournee,
         DiagPoidsPedagogiquesMatin, DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatinOuSoir,
         DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
         DiagSitesIncompatiblesNbTransitions, DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses,
         DiagIndisponibiliteCours, DiagChoixSemaineCours, DiagIndisponibiliteDureRessource, DiagPicOccupation,
         DiagOccupeCoursPrioritaire, DiagOccupe, DiagOrdreHebdo, DiagOccupeVerrouilleDure, DiagProblemeSurSalle,
         DiagPeriodeCloturee, DiagIndisponibiliteEtablissement, DiagHorsGrille, DiagJoursEcourtesGarantis,
         DiagAbsenceRessource, DiagRemplacementHorsTrou, DiagRemplacementHorsJourneePresence,
         DiagRemplacementHorsDemiJourneePresence, DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2,
         DiagJourFerie, DiagPresenceConseil, DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee,
         DiagChangementSemaineGAEV)
using TypeDiagnostics = TSet<TypeDiagnostic>;
static_assert(sizeof(TypeDiagnostics) == 9);

// The diagnostics not to apply travel as an Int64 of five members: bit 0 the class's soft
// unavailabilities, bit 1 the teacher's, bit 2 the room's, bit 3 the course's, bit 4 the
// breaks; every other member is dropped.
class TMethodesDiagnosticsANePasAppliquer {
public:
    TMethodesDiagnosticsANePasAppliquer() = delete;
    static int64_t EnsembleEnInt64(const TypeDiagnostics& AEnsemble);
    // The low five bits.
    static TypeDiagnostics Int64EnEnsemble(int64_t AValeur);
    // No bit above bit 4.
    static bool CheckValue(int64_t AValeur) { return (AValeur & ~int64_t(0x1F)) == 0; }
};
