#include "data/xi/XiCourant.h"

#include "data/xi/IndexComparaison.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/TexteCompact.h"

#include <cstring>

TLX_CLASS_IMPL(TGestionCourant_)
TLX_CLASS_IMPL(TXiCourant)

thread_local int32_t XiDerniereErreur = 0;

uint32_t IdentiteArgument(uint32_t AValeur) {
    return AValeur;
}

namespace {
// Whether two values of a type hold the same content: bytes, except that texts and arrays
// compare by content (a C++ string's bytes are its storage, not its text).
bool ContenusIdentiques(const TTypeInfo* AType, size_t ATaille, const void* A, const void* B) {
    if (!AType) return std::memcmp(A, B, ATaille) == 0;
    const auto* a = static_cast<const char*>(A);
    const auto* b = static_cast<const char*>(B);
    if (AType->Kind == tkTexteCompact)
        return *reinterpret_cast<const TTexteCompact*>(a) == *reinterpret_cast<const TTexteCompact*>(b);
    switch (AType->Kind) {
    case tkUString:
        return *reinterpret_cast<const String*>(a) == *reinterpret_cast<const String*>(b);
    case tkRecord:
        for (size_t i = 0; i < AType->NbChamps; ++i) {
            const TChampInfo& c = AType->Champs[i];
            const size_t taille = c.Type ? c.Type->Size : 0;
            if (!ContenusIdentiques(c.Type, taille, a + c.Offset, b + c.Offset)) return false;
        }
        return true;
    case tkArray:
        for (size_t i = 0; i < AType->ElCount; ++i)
            if (!ContenusIdentiques(AType->ElType, AType->ElSize, a + i * AType->ElSize,
                                    b + i * AType->ElSize))
                return false;
        return true;
    case tkDynArray: {
        const size_t n = AType->Length(A);
        if (n != AType->Length(B)) return false;
        for (size_t i = 0; i < n; ++i)
            if (!ContenusIdentiques(AType->ElType, AType->ElSize, AType->Element(const_cast<void*>(A), i),
                                    AType->Element(const_cast<void*>(B), i)))
                return false;
        return true;
    }
    default:
        return std::memcmp(A, B, AType->Size) == 0;
    }
}
} // namespace

// TypePile -----------------------------------------------------------------------------------

void TypePile::Add(uint32_t AValeur) {
    if (size_t(FNombre) >= FValeurs.size())
        FValeurs.resize(FValeurs.empty() ? 10 : FValeurs.size() + FValeurs.size() / 2 + 1);
    FValeurs[size_t(FNombre++)] = AValeur;
}

uint32_t TypePile::Remove() {
    return FValeurs[size_t(--FNombre)];
}

// TGestionCourant_ ---------------------------------------------------------------------------

void TGestionCourant_::Charger(uint32_t ANumero) {
    FNumeroArticleCourant = ANumero;
    int32_t resultat;
    if (FXi->Existe(ANumero)) {
        const void* record = FXi->RecordDe(ANumero);
        resultat = FIndexCourant && FIndexCourant->ComparerCles(FPointeurFenetre, record) != 0 ? 2 : 1;
        FXi->CopierRecord(record, FPointeurFenetre);
    } else {
        FNumeroArticleCourant = 0;
        resultat = 0;
        FXi->EffacerRecord(FPointeurFenetre, true);
    }
    FXi->SetDernierResultat(resultat);
    XiDerniereErreur = resultat;
}

bool TGestionCourant_::Acceder(uint32_t ANumeroArticle) {
    FIndexCourant = nullptr;
    Charger(ANumeroArticle);
    return FNumeroArticleCourant != 0;
}

bool TGestionCourant_::AccederParRang(TIndexXi* AIndex, int32_t ARang) {
    FIndexCourant = AIndex;
    Charger(AIndex->NumeroDeRang(ARang));
    return FNumeroArticleCourant != 0;
}

bool TGestionCourant_::Avancer(TIndexXi* AIndex) {
    return AccederParRang(AIndex, AIndex->RangDeNumero(FNumeroArticleCourant) + 1);
}

bool TGestionCourant_::Reculer(TIndexXi* AIndex) {
    const int32_t rang = AIndex->RangDeNumero(FNumeroArticleCourant);
    return AccederParRang(AIndex, rang == 0 ? int32_t(FXi->NombreArticles()) : rang - 1);
}

int32_t TGestionCourant_::Chercher(TIndexComparaison_* AIndex) {
    bool trouve;
    const int32_t rang = AIndex->ChercherRang(FPointeurFenetre, 0, trouve);
    AccederParRang(AIndex, rang);
    return rang;
}

uint32_t TGestionCourant_::CreerEtAcceder() {
    const uint32_t numero = FXi->Inserer(FPointeurFenetre);
    if (numero != 0) Acceder(numero);
    return numero;
}

bool TGestionCourant_::Restaurer() {
    if (FPileSauvegarde.FNombre == 0) return false;
    return Acceder(FPileSauvegarde.Remove());
}

bool TGestionCourant_::AnnulerModifications() {
    return Acceder(FNumeroArticleCourant);
}

bool TGestionCourant_::NonModifie() const {
    if (!OptionsLibrairies.xi.verifximodifie || FNumeroArticleCourant == 0) return true;
    if (!FXi->Existe(FNumeroArticleCourant)) return false;
    const TypeInfosArticleXi& infos = FXi->InfosArticle();
    const void* stocke = FXi->RecordDe(FNumeroArticleCourant);
    if (!infos.AvecFinalisation) return std::memcmp(FPointeurFenetre, stocke, infos.TailleRecord) == 0;
    return ContenusIdentiques(infos.TypeInfo, infos.TailleRecord, FPointeurFenetre, stocke);
}

// TXiCourant ---------------------------------------------------------------------------------

TXiCourant::~TXiCourant() {
    delete FGestionCourant;
}

TGestionCourant_* TXiCourant::CreerGestionCourant() {
    return nullptr;
}

uint32_t TXiCourant::Inserer(const void* ARecord) {
    const uint32_t numero = TXi::Inserer(ARecord);
    if (FGestionCourant) {
        FGestionCourant->OublierIndex();
        Signaler();
    }
    return numero;
}

uint32_t TXiCourant::InsererLotDeplace(void* const* ARecords, uint32_t ANombre, uint32_t& APremier) {
    const uint32_t inseres = TXi::InsererLotDeplace(ARecords, ANombre, APremier);
    if (inseres > 0 && FGestionCourant) {
        FGestionCourant->OublierIndex();
        Signaler();
    }
    return inseres;
}

bool TXiCourant::Remplacer(uint32_t ANumero, const void* ARecord) {
    const bool fait = TXi::Remplacer(ANumero, ARecord);
    if (FGestionCourant) {
        void* fenetre = FGestionCourant->Fenetre();
        if (fait && ANumero == FGestionCourant->NumeroArticleCourant() && ARecord != fenetre)
            CopierRecord(ARecord, fenetre);
        FGestionCourant->OublierIndex();
        Signaler();
    }
    return fait;
}

bool TXiCourant::Retirer(uint32_t ANumero) {
    const bool fait = TXi::Retirer(ANumero);
    if (FGestionCourant) {
        if (fait && ANumero == FGestionCourant->NumeroArticleCourant()) {
            EffacerRecord(FGestionCourant->Fenetre(), true);
            FGestionCourant->OublierNumero();
        }
        Signaler();
    }
    return fait;
}

void TXiCourant::AnnulerTransaction() {
    TXi::AnnulerTransaction();
    if (FGestionCourant) {
        FGestionCourant->OublierIndex();
        FGestionCourant->Charger(FGestionCourant->NumeroArticleCourant());
        Signaler();
    }
}

void TXiCourant::Vider() {
    TXi::Vider();
    if (FGestionCourant) {
        FGestionCourant->Charger(0);
        Signaler();
    }
}
