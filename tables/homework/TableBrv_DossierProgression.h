#pragma once
// The folders of a progression, each with its rank; only folders of rank above 0 are listed
// as ranked folders.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiProgression;

struct TypeDossierProgression {
    uint32_t Ident;
    uint32_t NumeroProgression;
    String Titre;
    int32_t Ordre;
};
TLX_RECORD(TypeDossierProgression, Ident, NumeroProgression, Titre, Ordre)

class TXiDossierProgression_Base : public TXiClientServeur<TypeDossierProgression> {
    TLX_CLASS(TXiDossierProgression_Base, TXiClientServeur<TypeDossierProgression>)
public:
    explicit TXiDossierProgression_Base(TXiProgression* AProgressions);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeDossierProgression>* IndexProgressionOrdre;

protected:
    TXiProgression* FProgressions;
};

class TXiDossierProgression : public TXiDossierProgression_Base {
    TLX_CLASS(TXiDossierProgression, TXiDossierProgression_Base)
public:
    using TXiDossierProgression_Base::TXiDossierProgression_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiDossierProgression(FProgressions); }

    // By rank.
    std::vector<uint32_t> DossiersDeLaProgression(uint32_t AProgression) {
        return NumerosParChamp(IndexProgressionOrdre, &TypeDossierProgression::NumeroProgression,
                               AProgression);
    }
    // 0 for a missing folder.
    int32_t OrdreDuDossier(uint32_t ADossier) const { return GetArticle(ADossier, 2)->Contenu().Ordre; }
    // The greatest rank of the progression's folders; 0 when it has none.
    int32_t DernierOrdreDesDossiers(uint32_t AProgression);
    // The folders of rank above 0, by rank.
    std::vector<uint32_t> DossiersNumerotes(uint32_t AProgression);
    // The ranked folders whose rank is not lower than AOrdre.
    std::vector<uint32_t> DossiersNumerotesDepuisOrdre(uint32_t AProgression, int32_t AOrdre);
};
