#include "foundation/product/Version.h"

#include <algorithm>

TypeVersion::TypeVersion(const TypeVersion& AVersion, int32_t ANombreNumeros)
    : Numeros(AVersion.Numeros), NomApplication(AVersion.NomApplication) {
    Numeros.resize(size_t(std::max(ANombreNumeros, 0)), 0);
}

String TypeVersion::EnChaine(StringView ASeparateur, int32_t ACommencerA) const {
    String resultat;
    for (size_t i = size_t(std::max(ACommencerA, 0)); i < Numeros.size(); ++i) {
        if (!resultat.empty()) resultat += ASeparateur;
        resultat += IntToStr(Numeros[i]);
    }
    return resultat;
}

int TypeVersion::ComparerNumeros(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B) {
    auto c = std::lexicographical_compare_three_way(A.begin(), A.end(), B.begin(), B.end());
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}
