#pragma once
// The corrector of a polymorphic person reference (GenreIndividu + NumeroIndividu): resetting
// the number alone would leave a kind without a person, so both are reset (no person, the
// administration's kind) through the table's checked modification. Each table gives its own
// success and failure texts; the answer ends with the table's suffix.

#include "data/verification/CorrecteurArticle.h"

class TCorrecteurValeurIndividu : public TCorrecteurArticle {
    TLX_CLASS(TCorrecteurValeurIndividu, TCorrecteurArticle)
public:
    explicit TCorrecteurValeurIndividu(String ATexteReussite = u"Modification article effectuée",
                                       String ATexteEchec = u"Modification article impossible")
        : TCorrecteurArticle(u"NumeroIndividu"), FTexteReussite(std::move(ATexteReussite)),
          FTexteEchec(std::move(ATexteEchec)) {}
    // False as well when the table has no GenreIndividu beside its NumeroIndividu.
    bool Preparer(TBaseXi* ABaseXi, TXiClientServeur_* AXi) override;
    void Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) override;

private:
    String FTexteReussite, FTexteEchec;
    TChampXi FInfoGenre;
};
