#pragma once
// Opinions (of the head of the establishment for the national exam, of a class council on an
// orientation wish) and wishes for a parents' meeting.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeOrigineCreationAvisChefDEtablissement : uint8_t {
    OCACDE_NonRempli,
    OCACDE_TresFavorable,
    OCACDE_Favorable,
    OCACDE_DoitFaireSesPreuves,
    OCACDE_CasSoumisAuJury,
    OCACDE_Defavorable
};
TLX_ENUM(TypeOrigineCreationAvisChefDEtablissement, OCACDE_NonRempli, OCACDE_TresFavorable, OCACDE_Favorable,
         OCACDE_DoitFaireSesPreuves, OCACDE_CasSoumisAuJury, OCACDE_Defavorable)

enum TypeAvisOrientation : uint8_t { AVO_Aucun, AVO_Favorable, AVO_Reserve, AVO_Defavorable, AVO_TresFavorable };
TLX_ENUM(TypeAvisOrientation, AVO_Aucun, AVO_Favorable, AVO_Reserve, AVO_Defavorable, AVO_TresFavorable)

enum TypeVoeuRencontre : uint8_t { Facultatif, Souhaite, Indispensable, PasRencontre };
TLX_ENUM(TypeVoeuRencontre, Facultatif, Souhaite, Indispensable, PasRencontre)

// The urgency class of a meeting, 0 the most urgent, 7 for the pairs of no table row.
int32_t PrioriteRencontre(TypeVoeuRencontre AVoeuProfesseur, TypeVoeuRencontre AVoeuEleve);
