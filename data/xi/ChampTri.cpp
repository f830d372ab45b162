#include "data/xi/ChampTri.h"

#include "foundation/collections/MergeSort.h"

#include <algorithm>
#include <cstring>
#include <utility>

TLX_CLASS_IMPL(TChampTri)
TLX_CLASS_IMPL(TChampTriAvecParente)
TLX_CLASS_IMPL(TCalculChampBool)

namespace {
// A temporary record of the table, given back whatever happens.
class TTampon {
public:
    explicit TTampon(TXi* ATable) : FTable(ATable) {}
    ~TTampon() {
        if (FRecord) FTable->RendreTampon(FRecord, true);
    }
    TTampon(const TTampon&) = delete;
    TTampon& operator=(const TTampon&) = delete;

    void* Record() {
        if (!FRecord) FRecord = FTable->ObtenirTampon(true);
        return FRecord;
    }

private:
    TXi* FTable;
    void* FRecord = nullptr;
};
} // namespace

// TChampTri ----------------------------------------------------------------------------------

TChampTri::TChampTri(TXi* ATable, const TChampXi& AChamp, TComparateurContenuSimple_ AComparateur)
    : TObjetInterfacable(true), FXi(ATable), FChamp(AChamp), FComparateur(std::move(AComparateur)) {}

int32_t TChampTri::Ordre(uint32_t ANumero) const {
    int32_t v;
    std::memcpy(&v, static_cast<const char*>(FXi->RecordDe(ANumero)) + FChamp.Position, sizeof v);
    return v;
}

int32_t TChampTri::Comparer(uint32_t A, uint32_t B) {
    return FComparateur(FXi->RecordDe(A), FXi->RecordDe(B));
}

bool TChampTri::CacheAJour() const {
    if (FCacheDernierTri.size() != FXi->NombreArticles()) return false;
    return std::all_of(FCacheDernierTri.begin(), FCacheDernierTri.end(),
                       [this](uint32_t n) { return FXi->Existe(n); });
}

void TChampTri::Update() {
    if (FXi->NombreArticles() <= 1) return;
    if (!CacheAJour()) FXi->TousLesNumeros(FCacheDernierTri);
    auto avant = [this](uint32_t A, uint32_t B) {
        const int32_t c = Comparer(A, B);
        return c != 0 ? c : A < B ? -1 : A > B ? 1 : 0;
    };
    bool enOrdre = true;
    for (size_t i = 1; i < FCacheDernierTri.size() && enOrdre; ++i) {
        const uint32_t a = FCacheDernierTri[i - 1], b = FCacheDernierTri[i];
        enOrdre = Ordre(a) < Ordre(b) && avant(a, b) < 0;
    }
    if (enOrdre) return;
    TMergeSort<uint32_t>::Sort(FCacheDernierTri, avant);
    TTampon tampon(FXi);
    for (size_t i = 0; i < FCacheDernierTri.size(); ++i) {
        const uint32_t n = FCacheDernierTri[i];
        void* record = tampon.Record();
        FXi->CopierRecord(FXi->RecordDe(n), record);
        const int32_t ordre = int32_t(i + 1);
        std::memcpy(static_cast<char*>(record) + FChamp.Position, &ordre, sizeof ordre);
        FXi->Remplacer(n, record);
    }
}

// TChampTriAvecParente -----------------------------------------------------------------------

TChampTriAvecParente::TChampTriAvecParente(TXi* ATable, const TChampXi& AChamp, const TChampXi& AChampParent,
                                           TComparateurContenuSimple_ AComparateur)
    : TChampTri(ATable, AChamp, nullptr), FComparateurSimple(std::move(AComparateur)),
      FOffsetParent(AChampParent.Position) {}

uint32_t TChampTriAvecParente::Parent(uint32_t ANumero) const {
    if (!FXi->Existe(ANumero)) return 0;
    uint32_t p;
    std::memcpy(&p, static_cast<const char*>(FXi->RecordDe(ANumero)) + FOffsetParent, sizeof p);
    return p;
}

void TChampTriAvecParente::Ancetres(uint32_t ANumero, std::vector<uint32_t>& AChaine) const {
    AChaine.assign(1, ANumero);
    // Stops at a top row, or at a row that is its own parent; a chain longer than the table
    // goes round a cycle of parents, which would otherwise never end.
    for (uint32_t p = Parent(ANumero);
         p != 0 && p != AChaine.back() && AChaine.size() <= FXi->NombreArticles(); p = Parent(p))
        AChaine.push_back(p);
}

int32_t TChampTriAvecParente::ComparerFreres(uint32_t A, uint32_t B) {
    const int32_t c = FComparateurSimple(FXi->RecordDe(A), FXi->RecordDe(B));
    return c != 0 ? c : A < B ? -1 : A > B ? 1 : 0;
}

int32_t TChampTriAvecParente::Comparer(uint32_t A, uint32_t B) {
    if (Parent(A) == Parent(B)) return FComparateurSimple(FXi->RecordDe(A), FXi->RecordDe(B));
    Ancetres(A, FCacheParents1);
    if (std::find(FCacheParents1.begin(), FCacheParents1.end(), B) != FCacheParents1.end()) return 1;
    Ancetres(B, FCacheParents2);
    if (std::find(FCacheParents2.begin(), FCacheParents2.end(), A) != FCacheParents2.end()) return -1;
    auto a = FCacheParents1.rbegin(), b = FCacheParents2.rbegin();
    for (; a != FCacheParents1.rend() && b != FCacheParents2.rend(); ++a, ++b)
        if (*a != *b) return ComparerFreres(*a, *b);
    return 0;
}

void TChampTriAvecParente::Update() {
    TChampTri::Update();
    FCacheParents1.clear();
    FCacheParents2.clear();
}

// TCalculChampBool ---------------------------------------------------------------------------

TCalculChampBool::TCalculChampBool(TXi* ATable, const TChampXi& AChampBool, TCalculBool ACalcul)
    : TObjetInterfacable(true), FXi(ATable), FChampBool(AChampBool), FCalcul(std::move(ACalcul)) {}

void TCalculChampBool::Update() {
    try {
        for (uint32_t n : *FXi) {
            const void* record = FXi->RecordDe(n);
            const bool valeur = FCalcul(record);
            const bool stocke = *(static_cast<const uint8_t*>(record) + FChampBool.Position) != 0;
            if (valeur == stocke) continue;
            if (!FBuffer) FBuffer = FXi->ObtenirTampon(true);
            FXi->CopierRecord(record, FBuffer);
            *(static_cast<uint8_t*>(FBuffer) + FChampBool.Position) = valeur;
            FXi->Remplacer(n, FBuffer);
        }
    } catch (...) {
        FXi->RendreTampon(std::exchange(FBuffer, nullptr), true);
        throw;
    }
    if (FBuffer) FXi->RendreTampon(std::exchange(FBuffer, nullptr), true);
}

// Creation -----------------------------------------------------------------------------------

void CreerChampTri(TXi* ATable, const TChampXi& AChamp, TComparateurContenuSimple_ AComparateur,
                   ComPtr<IChampTri>& AChampTri) {
    AChampTri = new TChampTri(ATable, AChamp, std::move(AComparateur));
}

void CreerChampTriAvecParente(TXi* ATable, const TChampXi& AChamp, const TChampXi& AChampParent,
                              TComparateurContenuSimple_ AComparateur, ComPtr<IChampTri>& AChampTri) {
    AChampTri = new TChampTriAvecParente(ATable, AChamp, AChampParent, std::move(AComparateur));
}

void CreerCalculChampBool(TXi* ATable, const TChampXi& AChampBool, TCalculBool ACalcul,
                          ComPtr<IMajChampBool>& ACalculBool) {
    ACalculBool = new TCalculChampBool(ATable, AChampBool, std::move(ACalcul));
}
