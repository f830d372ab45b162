#include "services/progressions/OrdresFreres.h"

#include "declarations/ErreursLienParties.h"
#include "services/ServiceBrivel.h"

void TOrdresFreres::VerifierOrdre(int32_t AOrdre) {
    if (AOrdre < 1) throw EOrdrePlusPetitQueUn(String());
}

void TOrdresFreres::Renumeroter(std::vector<uint32_t> AFreres, uint32_t AElement, int32_t AOrdre,
                                const std::function<int32_t(uint32_t)>& AOrdreDe,
                                const std::function<void(uint32_t, int32_t)>& AEcrire) {
    AFreres.erase(std::remove(AFreres.begin(), AFreres.end(), AElement), AFreres.end());
    VerifierOrdre(AOrdre);
    if (size_t(AOrdre) > AFreres.size() + 1) TServiceBrivel::LeverValeurHorsLimites(AOrdre);
    AFreres.insert(AFreres.begin() + (AOrdre - 1), AElement);
    for (size_t k = 0; k < AFreres.size(); ++k)
        if (AOrdreDe(AFreres[k]) != int32_t(k + 1)) AEcrire(AFreres[k], int32_t(k + 1));
}
