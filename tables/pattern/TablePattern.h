#pragma once
// The pattern every table of a school base follows, over the typed table layer of the engine
// (data/xi/XiTypes.h):
//
//     struct TypeCivilite { uint32_t Ident; TypeOrigineCreationCivilite OrigineCreation; String Libelle; };
//     TLX_RECORD(TypeCivilite, Ident, OrigineCreation, Libelle)
//
//     class TXiCivilite_Base : public TXiClientServeur<TypeCivilite> {     // constructor: the
//         ...  IndexLibelle = DeclarerIndex(true, {u"Libelle"});            // tables it receives,
//              IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});    // its indexes; its
//         void DeclarerReferencements() override;                          // references
//     };
//     class TXiCivilite : public TXiCivilite_Base {                       // predicates, default
//         TypeModeIndexation FiltreIndex(const TypeCivilite& R) override   // values, own state
//             { return ModeIndexOrigineCreation(R.OrigineCreation); }
//     };
//
// The names of the pattern and those of the engine:
//   ValeursParDefaut        RemplirArticleDefaut (clears, then the table's defaults)
//   ModeIndexFiltre         FiltreIndex
//   GenreIndexIdent         the constructor's AModeIndexIdent (ModeIndexIdent)
//   ModificationAutorisee   EstModifiable,  SuppressionAutorisee  EstSupprimable
//   ChercherPremier         TIndexComparaison<T>::ChercherPremier (also Chercher)
// CreerArticle, ModifierArticle, CreerArticleSansControle, ModifierArticleSansControle,
// LireArticle, TryLireArticle, GetArticle, TryGetArticle, GetArticleExistant, GetEnumerator,
// DeclarerIndex, DeclarerIndexFiltre are the per-type members; deletion is Supprimer.
//
// What is instantiated per row type stays in those one-line members; the machinery (indexes,
// references, transactions, messages) is the engine's non-template code.

#include "data/xi/XiTypes.h"

#include <cstdint>

// The mode of a row in the filtered index on OrigineCreation of a reference list with
// predefined rows: each predefined origin designates at most one row; rows made by users
// (the first value) are not indexed.
constexpr TypeModeIndexation ModeIndexOrigineCreation(uint32_t AOrigine) {
    return AOrigine == 0 ? modeNonIndexe : modeUnique;
}

// The row of a predefined origin, found in the filtered index on OrigineCreation; 0 when
// none.
template <class T, class E>
uint32_t ChercherParOrigine(TIndexComparaison<T>* AIndexOrigine, E AOrigine) {
    T cle{};
    cle.OrigineCreation = AOrigine;
    return AIndexOrigine->ChercherPremier(cle, 1);
}
