#include "verification/rules/IndividuDeMessage.h"

#include "data/valuetypes/EnumerationsMessages.h"
#include "data/xi/XiClientServeur.h"

TLX_CLASS_IMPL(TIndividuDeMessage)

bool TIndividuDeMessage::Existe(const TBaseXi* ABaseXi, int32_t AGenre, uint32_t ANumero) {
    if (ANumero == 0 || AGenre < int32_t(GIM_Professeur) || AGenre > int32_t(GIM_RespEntreprise)) return false;
    const TXiClientServeur_* table = ABaseXi->AssocGenre()->TableDuGenre(TypeInfo<TypeGenreIndividuMessage>(), AGenre);
    return !table || table->Existe(ANumero);
}
