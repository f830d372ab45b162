#include "tables/pattern/NumerosReserves.h"

#include <utility>

TLX_CLASS_IMPL(THookNumerosReserves)

THookNumerosReserves::THookNumerosReserves(TXi* ATable, std::vector<uint32_t*> AChamps)
    : THookXi(ATable), FChamps(std::move(AChamps)) {}

THookXi* THookNumerosReserves::DebutNiveau() {
    auto* sauvegarde = new THookNumerosReserves(FTable, {});
    for (const uint32_t* champ : FChamps) sauvegarde->FValeurs.push_back(*champ);
    return sauvegarde;
}

void THookNumerosReserves::AnnulerNiveau(THookXi* ASauvegarde) {
    const auto* sauvegarde = static_cast<const THookNumerosReserves*>(ASauvegarde);
    for (size_t i = 0; i < FChamps.size() && i < sauvegarde->FValeurs.size(); ++i)
        *FChamps[i] = sauvegarde->FValeurs[i];
}

void SuivreNumerosReserves(TXi* ATable, std::initializer_list<uint32_t*> AChamps) {
    ATable->AjouterHook(new THookNumerosReserves(ATable, std::vector<uint32_t*>(AChamps)));
}

void SuivreNumerosReserves(TXi* ATable, std::span<uint32_t> AChamps) {
    std::vector<uint32_t*> champs;
    for (uint32_t& champ : AChamps) champs.push_back(&champ);
    ATable->AjouterHook(new THookNumerosReserves(ATable, std::move(champs)));
}
