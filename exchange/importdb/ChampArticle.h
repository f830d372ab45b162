#pragma once
// The article column of a table: one stored article object per external index, made on
// first access (transient, Genre 1, in a transient table) and kept until the column is next
// compacted, which frees every object it made. A copy of the column never shares objects.

#include "exchange/importdb/Article.h"
#include "exchange/importdb/ChampObject.h"

#include <vector>

class TChampArticle : public TChampObject, public virtual IAutoriseCreationTArticle {
    TLX_CLASS(TChampArticle, TChampObject)
    TLX_INTERFACES(IAutoriseCreationTArticle)
public:
    TChampArticle(const String& ANom, TCustomTable* ATable,
                  TGestionnaireIndicesExternes* AGestionnaireIndices, bool ALibererValeurs);
    ~TChampArticle() override;

    // The article object of a live index, made on first access; null otherwise.
    TObject* GetValeur(int32_t AIndice) override;
    // The object already made for a live index, without making one.
    TArticle_* ArticleExistant(int32_t AIndice);
    void Assign(TCustomChamp* AChamp) override;
    // Compacts the column, forgets every object and frees those it made.
    void Compacter() override;

private:
    std::vector<TArticle_*> FArticlesCrees;
};
