#include "engine/violations/ViolationsForcees.h"

#include "foundation/rtl/Exceptions.h"

uint32_t TXiViolationForcee::Creer(const TypeViolationForcee& AArticle) {
    const uint32_t numero = uint32_t(FArticles.size() + 1);
    if (!FParIdentite.emplace(AArticle.FIdentite, numero).second)
        throw EListError(u"Violation forcée en double");
    FArticles.push_back(AArticle);
    FParRessource.emplace(std::pair{AArticle.FIdentite.FGenreRessource, AArticle.FIdentite.FNumeroRessource},
                          numero);
    FNumeroCourant = numero;
    return numero;
}

const TypeViolationForcee& TXiViolationForcee::Lire(uint32_t ANumero) const {
    if (!Existe(ANumero)) throw EListError(u"Article inexistant");
    return FArticles[ANumero - 1];
}

void TXiViolationForcee::Vider() {
    FArticles.clear();
    FParIdentite.clear();
    FParRessource.clear();
    FNumeroCourant = 0;
}

uint32_t TXiViolationForcee::ChercherIdentite(const TypeIdentiteViolation& AIdentite) {
    const auto it = FParIdentite.find(AIdentite);
    FNumeroCourant = it == FParIdentite.end() ? 0 : it->second;
    return FNumeroCourant;
}

std::vector<uint32_t> TXiViolationForcee::NumerosDeRessource(TypeGenreRessource AGenre,
                                                             uint32_t ANumero) const {
    std::vector<uint32_t> numeros;
    auto [debut, fin] = FParRessource.equal_range({AGenre, ANumero});
    for (auto it = debut; it != fin; ++it) numeros.push_back(it->second);
    return numeros;
}

bool TXiViolationForcee::Acceder(uint32_t ANumero) {
    FNumeroCourant = Existe(ANumero) ? ANumero : 0;
    return FNumeroCourant != 0;
}
