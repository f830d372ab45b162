// The array forms of the school base's services: one child result per failed element; the
// rule collects every exception, the other form lets those without a result leave at once.

#include "data/xi/Xi.h"
#include "services/ServiceBrivel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TTableauEssaiBrivel {
    std::vector<uint32_t> Traites;
    ComPtr<IResultat> Executer(TypeOptionOperationTableau AOption, TypeCollecteTableau ACollecte) {
        const uint32_t numeros[] = {1, 2, 3};
        return TServiceBrivel::ExecuterTableau(nullptr, true, numeros, AOption, ACollecte, [this](uint32_t ANumero) {
            if (ANumero == 2) throw EExceptionArticleInexistant(u"Article inexistant");
            Traites.push_back(ANumero);
        });
    }
};

} // namespace

TEST(ServiceBrivelTableau, EveryExceptionIsCollectedByTheRule) {
    TTableauEssaiBrivel t;
    ComPtr<IResultat> r = t.Executer(OOT_ContinuerSiErreur, CT_ToutesExceptions);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreResultats(), 1);
    EXPECT_EQ(t.Traites, (std::vector<uint32_t>{1, 3}));

    TTableauEssaiBrivel annule;
    EXPECT_THROW(annule.Executer(OOT_AnnulerSiErreur, CT_ToutesExceptions), EResultat);
    EXPECT_EQ(annule.Traites, (std::vector<uint32_t>{1}));
}

TEST(ServiceBrivelTableau, AnExceptionWithoutResultLeavesTheOtherFormAtOnce) {
    for (TypeOptionOperationTableau option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
        TTableauEssaiBrivel t;
        EXPECT_THROW(t.Executer(option, CT_ResultatsSeulement), EExceptionArticleInexistant);
        EXPECT_EQ(t.Traites, (std::vector<uint32_t>{1}));
    }
}

TEST(ServiceBrivelTableau, AnEmptyArrayAnswersAResultOnlyWhenAskedForOne) {
    for (TypeOptionOperationTableau option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur})
        EXPECT_FALSE(TServiceBrivel::ExecuterTableau(nullptr, true, {}, option, CT_ToutesExceptions, [](uint32_t) {}));
    ComPtr<IResultat> r = TServiceBrivel::ExecuterTableau(nullptr, true, {}, OOT_ContinuerSiErreurRetourSucces,
                                                          CT_ToutesExceptions, [](uint32_t) {});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreResultats(), 0);
}
