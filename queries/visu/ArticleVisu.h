#pragma once
// How display queries read an article: a number without an article (0, deleted, never made) is
// read as nothing, never as an error.

#include "data/xi/XiTypes.h"
#include "foundation/rtl/String.h"

namespace visu_detail {

template <class T>
bool LireArticleVisu(const TXiClientServeur<T>* ATable, uint32_t ANumero, T& AArticle) {
    return ANumero != 0 && ATable->TryLireArticle(ANumero, AArticle);
}

// The field of the article, or the empty text when there is no such article.
template <class T, class Champ>
String ChampVisu(const TXiClientServeur<T>* ATable, uint32_t ANumero, Champ AChamp) {
    T article{};
    return LireArticleVisu(ATable, ANumero, article) ? String(article.*AChamp) : String();
}

} // namespace visu_detail
