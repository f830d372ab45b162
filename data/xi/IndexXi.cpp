#include "data/xi/IndexXi.h"

#include <algorithm>

TLX_CLASS_IMPL(TIndexXi)
TLX_CLASS_IMPL(TIndexCreation_)

namespace {
// Up to this many free numbers a linear scan beats the binary search.
constexpr int32_t SeuilRechercheLineaire = 7;

// How many free numbers lie below ANumero.
int32_t NbLibresAvant(const TEnsemble_Transactionnel& ALibres, uint32_t ANumero) {
    int32_t lo = 0, hi = ALibres.Count();
    while (lo < hi) {
        const int32_t m = (lo + hi) / 2;
        if (ALibres.GetVal(m) < ANumero)
            lo = m + 1;
        else
            hi = m;
    }
    return lo;
}
} // namespace

TIndexXi::TIndexXi(TXi* ATable, TFonctionComparaisonXi AFonction, void* ADonnee, TObject* AObjetPossede)
    : THookXi(ATable), FObjetPossede(AObjetPossede), FFonction(AFonction), FDonnee(ADonnee) {}

TIndexXi::~TIndexXi() = default;

String TIndexXi::ToString() const {
    const String objet = TexteObjetPossede();
    return objet.empty() ? ClassName() : ClassName() + u" " + objet;
}

// TIndexCreation_ ---------------------------------------------------------------------------

uint32_t TIndexCreation_::NumeroDeRang(int32_t ARang) {
    if (ARang <= 0 || uint32_t(ARang) > FTable->NombreArticles()) return 0;
    const TEnsemble_Transactionnel& libres = FTable->NumerosLibres();
    const int32_t nb = libres.Count();
    const uint32_t r = uint32_t(ARang);
    if (nb == 0) return r;
    if (r >= libres.GetVal(nb - 1)) return r + uint32_t(nb);
    if (nb <= SeuilRechercheLineaire) {
        uint32_t n = r;
        for (int32_t i = 0; i < nb && libres.GetVal(i) <= n; ++i) ++n;
        return n;
    }
    // F[i] - i grows with i: the free numbers that precede the result are those for which
    // F[i] - i <= r.
    int32_t lo = 0, hi = nb;
    while (lo < hi) {
        const int32_t m = (lo + hi) / 2;
        if (libres.GetVal(m) - uint32_t(m) <= r)
            lo = m + 1;
        else
            hi = m;
    }
    return r + uint32_t(lo);
}

int32_t TIndexCreation_::RangDeNumero(uint32_t ANumero) {
    if (!FTable->Existe(ANumero)) return 0;
    return int32_t(ANumero) - NbLibresAvant(FTable->NumerosLibres(), ANumero);
}

void TIndexCreation_::SuivantDansIndex(int32_t& ARang, uint32_t& ANumero) {
    ++ARang;
    ANumero = NumeroDeRang(ARang);
}

void TIndexCreation_::NumerosDansOrdre(std::vector<uint32_t>& ANumeros) {
    FTable->TousLesNumeros(ANumeros);
}

int32_t TIndexCreation_::NombreDansIndex() {
    return int32_t(FTable->NombreArticles());
}
