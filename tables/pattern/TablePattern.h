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

// The row of a predefined origin as the initial articles find or make it: by origin, else
// the row whose key in AIndexCle (all of the index's fields) is the model's, which then takes
// the origin, else the model created with the origin. Only looking (ARechercheSeule), nothing
// is changed or created. Without AIndexCle, by origin only. 0 when none.
template <class T, class E>
uint32_t TrouverOuCreerParOrigine(TXiClientServeur<T>& ATable, TIndexComparaison<T>* AIndexOrigine,
                                  TIndexComparaison<T>* AIndexCle, const T& AModele, E AOrigine,
                                  bool ARechercheSeule) {
    uint32_t numero = ChercherParOrigine(AIndexOrigine, AOrigine);
    if (numero != 0) return numero;
    if (AIndexCle) numero = AIndexCle->Chercher(AModele);
    if (ARechercheSeule) return numero;
    T ligne = AModele;
    if (numero != 0) ATable.LireArticle(numero, ligne);
    ligne.OrigineCreation = AOrigine;
    if (numero != 0)
        ATable.ModifierArticle(numero, ligne);
    else
        numero = ATable.CreerArticle(ligne);
    return numero;
}

// The articles whose field AChamp is AValeur, in the order of AIndex, an index whose first
// field it is.
template <class T, class V>
std::vector<uint32_t> NumerosParChamp(TIndexComparaison<T>* AIndex, V T::*AChamp, const V& AValeur) {
    T cle{};
    cle.*AChamp = AValeur;
    return AIndex->NumerosCorrespondants(cle, 1);
}
