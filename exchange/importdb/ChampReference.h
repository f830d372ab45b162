#pragma once
// Reference fields: a column of article references with the rules of referential integrity
// (target class, whether null is allowed, the deletion rule) and, when asked for, an index by
// reference value (TIndexReferences) through which the referencing articles of an article are
// found without a scan. A field registers with the referential as a referencing field of its
// target class while it lives.

#include "exchange/importdb/ArrayOfReferenceArticle.h"
#include "exchange/importdb/Article.h"
#include "exchange/importdb/ChampClasse.h"

#include <memory>

class TIndexReferences;
struct TListeArticles;

class TChampReference
    : public _CHAMP_CLASS_<TypeReferenceArticle, TMethodesReferenceArticle, TArrayOfReferenceArticle> {
    TLX_CLASS(TChampReference, _CHAMP_CLASS_)
public:
    TChampReference(const String& ANom, TCustomTable* ATable,
                    TGestionnaireIndicesExternes* AGestionnaireIndices, TClasseArticle AClasse,
                    bool ANilAutorise, TypeRegleSuppressionReference ARegleSuppression, bool AAvecIndex);
    ~TChampReference() override;

    bool EstReference() override { return true; }
    // Withdraws the article from the field's index, stores, indexes again.
    void SetValeur(int32_t AIndice, TypeReferenceArticle AValeur) override;
    // False for a null value when null is not allowed (the article then stays out of the index).
    bool Indexer(int32_t AIndice) override;
    void Desindexer(int32_t AIndice, bool ASuppression) override;
    void GetReference(int32_t AIndice, TypeReferenceArticle& AReference) override;
    void Vider() override;

    // SetValeur, then SurModification, as for a value copied in.
    void EcrireValeur(int32_t AIndice, const TypeReferenceArticle& AValeur) {
        SetValeur(AIndice, AValeur);
        Notifier();
    }
    // The reference (AIndiceArticle, ATable); null when ATable is null or the index is
    // IndiceArticleNul.
    void AffecterReference(int32_t AIndiceArticle, TCustomTable* ATable, int32_t AIndice);
    // The article object's own index and table; null for none.
    void AffecterArticle(TArticle_* AArticle, int32_t AIndice);
    // Whether a value is acceptable for the field's rules.
    bool EstValide(const TypeReferenceArticle& AReference) const;
    // Every value equal to AReference becomes null; True when one did.
    bool RemplacerParNul(const TypeReferenceArticle& AReference);
    // The articles of the field's table whose value is AReference and that the filter accepts
    // (all for none), as (external index, table).
    void ChercherReferencants(const TypeReferenceArticle& AReference, ICustomFiltreArticle* AFiltre,
                              TListeArticles& AListe);

    TIndexReferences* Index() const { return FIndex.get(); }

    const TClasseArticle ClasseCible;
    const bool NilAutorise;
    const TypeRegleSuppressionReference RegleSuppression;

private:
    bool TableDuNoyau() const;

    std::unique_ptr<TIndexReferences> FIndex;
};
