#pragma once
// The row type and the small tables that the engine's tests share.

#include "data/xi/XiTypes.h"

#include <compare>

struct TypeEssai {
    uint32_t Ident;
    String Nom;
    int32_t Cle;
    bool Actif;
};
TLX_RECORD(TypeEssai, Ident, Nom, Cle, Actif)

inline TypeEssai Essai(String ANom, int32_t ACle = 0, bool AActif = true) {
    return TypeEssai{0, std::move(ANom), ACle, AActif};
}

inline int32_t Signe(std::strong_ordering o) {
    return o < 0 ? -1 : o > 0 ? 1 : 0;
}
inline const TypeEssai& Rec(const void* p) {
    return *static_cast<const TypeEssai*>(p);
}
// Keys: Nom; Cle; Cle then Nom.
inline int32_t ComparerNom(void*, const void* A, const void* B, int32_t) {
    return Signe(Rec(A).Nom <=> Rec(B).Nom);
}
inline int32_t ComparerCle(void*, const void* A, const void* B, int32_t) {
    return Signe(Rec(A).Cle <=> Rec(B).Cle);
}
inline int32_t ComparerCleNom(void*, const void* A, const void* B, int32_t N) {
    if (const int32_t c = Signe(Rec(A).Cle <=> Rec(B).Cle); c != 0 || N == 1) return c;
    return Signe(Rec(A).Nom <=> Rec(B).Nom);
}

using TIndexEssai = TIndexComparaison<TypeEssai>;

inline TIndexEssai* IndexSur(TXi* ATable, TFonctionComparaisonXi AFonction, bool AUnique) {
    return new TIndexEssai(ATable, nullptr, DeclIndex(AUnique), AFonction, nullptr, {});
}
// Indexes the records whose Actif is True (or False with AInverse).
inline TIndexEssai* IndexFiltreActif(TXi* ATable, TFonctionComparaisonXi AFonction, bool AUnique,
                                     bool AInverse) {
    const TypeModeIndexation m = AUnique ? modeUnique : modeNonUnique;
    auto* filtre = AInverse ? new TFiltreChampBool(offsetof(TypeEssai, Actif), m, modeNonIndexe)
                            : new TFiltreChampBool(offsetof(TypeEssai, Actif), modeNonIndexe, m);
    return new TIndexEssai(ATable, filtre, filtre->Filtre(), AFonction, nullptr, {});
}

// An index's record numbers in its order.
inline std::vector<uint32_t> Ordre(TIndexXi* AIndex) {
    std::vector<uint32_t> n;
    AIndex->NumerosDansOrdre(n);
    return n;
}

// A table with a current article.
class TXiEssai : public TXiCourant {
public:
    TXiEssai() : TXiCourant(ClasseArticle<TypeEssai>()) { InstallerGestionCourant(); }
    TGestionCourant_* CreerGestionCourant() override { return new TGestionCourant<TypeEssai>(this); }

    TGestionCourant<TypeEssai>& G() { return *static_cast<TGestionCourant<TypeEssai>*>(GestionCourant()); }
    uint32_t Ins(const TypeEssai& R) { return Inserer(&R); }
    bool Rempl(uint32_t N, const TypeEssai& R) { return Remplacer(N, &R); }
    const TypeEssai& Lire(uint32_t N) const { return Rec(RecordDe(N)); }
    // Behind the hooks' back, to corrupt an index on purpose.
    void ModifierSansHooks(uint32_t N, const TypeEssai& R) {
        *static_cast<TypeEssai*>(Enregistrement(GetArticle(N, 1))) = R;
    }
};
