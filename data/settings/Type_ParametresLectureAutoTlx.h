#pragma once
// The automatic reading of timetable data into the base.

#include "data/settings/ParametresBrv.h"

#include <array>

enum TypeFrequenceDActivation : uint8_t { FA_Aucune, FA_Jour, FA_NHeure, FA_Permanente };
TLX_ENUM(TypeFrequenceDActivation, FA_Aucune, FA_Jour, FA_NHeure, FA_Permanente)
enum TypeImportAutomatique : uint8_t { TI_TLX, TI_STV };
TLX_ENUM(TypeImportAutomatique, TI_TLX, TI_STV)

enum TypeMessageAlerteImportAutoTlx : uint8_t {
    MessageIA_NbrProf,
    MessageIA_AnneePrecedente,
    MessageIA_PremierLundi,
    MessageIA_JoursOuvres,
    MessageIA_Correspondance,
    MessageIA_LibellesHeure,
    MessageIA_ParametresGrille,
    MessageIA_DemiJournee,
    MessageIA_PasDeDBF,
    MessageIA_PasDeCours,
    MessageIA_ChgtClasse,
    MessageIA_PbCahierDeTextes,
    MessageIA_Autre2,
    MessageIA_PremierJourSemaine
};
TLX_ENUM(TypeMessageAlerteImportAutoTlx, MessageIA_NbrProf, MessageIA_AnneePrecedente, MessageIA_PremierLundi,
         MessageIA_JoursOuvres, MessageIA_Correspondance, MessageIA_LibellesHeure, MessageIA_ParametresGrille,
         MessageIA_DemiJournee, MessageIA_PasDeDBF, MessageIA_PasDeCours, MessageIA_ChgtClasse,
         MessageIA_PbCahierDeTextes, MessageIA_Autre2, MessageIA_PremierJourSemaine)
using TypeEnsembleMessagesDAlerte = TSet<TypeMessageAlerteImportAutoTlx>;
static_assert(sizeof(TypeEnsembleMessagesDAlerte) == 2);
// The two bytes in the low bytes of a Cardinal.
using TMethodesEnsembleMessagesDAlerteImportAutoTlx = TMethodesSetOf<TypeEnsembleMessagesDAlerte>;

inline constexpr size_t NombreDatesGenerationTlx = 8;

struct TypeParametresLectureAutoTlx {
    TypeFrequenceDActivation FrequenceDActivation = FA_Aucune;
    TDateTime HeureImport;
    uint32_t IntervalleDImport = 0;
    String RepertoireDeLecture;
    std::array<TDateTime, NombreDatesGenerationTlx> DateGenerationTlx{};
    TypeEnsembleMessagesDAlerte MessagesDAlerte;
    TDateTime DateTimeProchainImportAutoTlx;
    TypeImportAutomatique ImportAutomatiqueDe = TI_TLX;
    bool IgnorerGAEV = false;
    friend bool operator==(const TypeParametresLectureAutoTlx&, const TypeParametresLectureAutoTlx&) = default;
};
