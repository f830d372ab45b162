#pragma once
// The rules of a school base's table verifiers derive from one of these four, by what their
// correction does:
//
//   TVerificationArticleBrv                                    reports only
//   TVerificationArticleBrvCorrectionSuppression               deletes the article
//   TVerificationArticleBrvCorrectionModificationAvecNumero    changes a copy of the record
//                                                              (CorrigerArticleNumero) and asks for a
//                                                              re-test; deletes when the hook declines
//                                                              or on a second correction
//   TVerificationArticleBrvCorrectionModification              the same, the hook always accepts
//
// A deletion asks the other rules of the table to leave the article alone (the stop request).

#include "data/verification/VerificationUnitaire.h"
#include "data/xi/XiClientServeur.h"

class TBaseXiBrv;

class TVerificationArticleBrv : public TVerificationArticle {
    TLX_CLASS(TVerificationArticleBrv, TVerificationArticle)
public:
    TBaseXiBrv* BaseXiBrv() const;

protected:
    // The article's record, the blank one when it is no article.
    template <class T>
    T Article(uint32_t ANumeroArticle) const {
        T record{};
        FXiObj->TryLireArticle(ANumeroArticle, &record);
        return record;
    }
    // A record of another table, the blank one when it is no article.
    template <class T>
    static T ArticleDe(const TXi* ATable, uint32_t ANumeroArticle) {
        T record{};
        ATable->TryLireArticle(ANumeroArticle, &record);
        return record;
    }
};

class TVerificationArticleBrvCorrectionSuppression : public TVerificationArticleBrv {
    TLX_CLASS(TVerificationArticleBrvCorrectionSuppression, TVerificationArticleBrv)
public:
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                  ComPtr<IErreur>& AResultat) override;
};

class TVerificationArticleBrvCorrectionModificationAvecNumero : public TVerificationArticleBrv {
    TLX_CLASS(TVerificationArticleBrvCorrectionModificationAvecNumero, TVerificationArticleBrv)
public:
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                  ComPtr<IErreur>& AResultat) override;
    // Changes ARecord, a copy of the article's record; False deletes the article instead.
    virtual bool CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) = 0;
};

class TVerificationArticleBrvCorrectionModification : public TVerificationArticleBrvCorrectionModificationAvecNumero {
    TLX_CLASS(TVerificationArticleBrvCorrectionModification, TVerificationArticleBrvCorrectionModificationAvecNumero)
public:
    bool CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) final;
    virtual void CorrigerArticle(void* ARecord) = 0;
};
