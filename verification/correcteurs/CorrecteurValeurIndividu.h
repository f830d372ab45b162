#pragma once
// A broken reference to a person of the staff (GenreIndividu, NumeroIndividu): the number
// alone cannot be reset, it would leave a kind without a person, so the article is made the
// administration's (tGI_Administratif, 0) and written back through the table's modification.

#include "data/verification/CorrecteurArticle.h"

class TCorrecteurValeurIndividu : public TCorrecteurArticle {
    TLX_CLASS(TCorrecteurValeurIndividu, TCorrecteurArticle)
public:
    // The texts answer a done or failed modification; the table and article follow them.
    TCorrecteurValeurIndividu(String AEffectuee, String AImpossible)
        : TCorrecteurArticle(u"NumeroIndividu"), FEffectuee(std::move(AEffectuee)),
          FImpossible(std::move(AImpossible)) {}
    bool Preparer(TBaseXi* ABaseXi, TXiClientServeur_* AXi) override;
    // Format("%s (Table %s ArticleNumero %d)", [text, table's class, n]); never raises.
    void Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) override;

private:
    String FEffectuee;
    String FImpossible;
    TChampXi FGenre;
};
