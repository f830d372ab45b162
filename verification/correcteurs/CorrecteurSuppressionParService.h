#pragma once
// A corrector that deletes the article through its table's service I (its Supprimer), for rows
// that other rows name (follow-ups, links): the service takes those with it, where the table
// alone refuses to delete a referenced article. Answers as the plain deletion does. AArguments
// follow the number, for services whose Supprimer takes more.

#include "data/verification/CorrecteurArticle.h"
#include "foundation/rtl/Format.h"
#include "verification/rules/FournisseurVerification.h"

template <class I, auto... AArguments>
class TCorrecteurSuppressionParService : public TCorrecteurArticle {
public:
    using TCorrecteurArticle::TCorrecteurArticle;
    void Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) override {
        try {
            TFournisseurVerification::Service<I>(FBaseXi)->Supprimer(ANumeroArticle, AArguments...);
            AResultat = new TErreur(u"Suppression article effectuée");
        } catch (const Exception& e) {
            AResultat = new TErreur(Format(u"Suppression article impossible (%s)", e.Message()));
        }
    }
};

#define TLX_CORRECTEUR_SUPPRESSION_PAR_SERVICE(Nom, ...)                                                     \
    class Nom : public TCorrecteurSuppressionParService<__VA_ARGS__> {                                       \
        TLX_CLASS(Nom, TCorrecteurArticle)                                                                   \
    public:                                                                                                  \
        using TCorrecteurSuppressionParService::TCorrecteurSuppressionParService;                            \
    };
