// The base-operation log: a successful base creation starts it afresh, a failed one does not.

#include "services/documents/tests/DocumentsEssai.h"

#include <gtest/gtest.h>

namespace {

class ServiceInformationBase : public ::testing::Test {
protected:
    uint32_t Creer(TypeInfoBaseOperation AOperation, bool AEnErreur = false) {
        uint32_t n = 0;
        if (AEnErreur)
            B.Journal->CreerEnErreur(AOperation, n);
        else
            B.Journal->Creer(AOperation, n);
        return n;
    }
    TXiInformationBase* Table() const { return B.Couple.BaseXi->Informations; }

    TBaseDocumentsEssai B;
};

} // namespace

TEST_F(ServiceInformationBase, ASuccessfulBaseCreationStartsTheLogAfresh) {
    B.Journal->SupprimerToutes(OOT_AnnulerSiErreur);
    for (int i = 0; i < 10; ++i) Creer(IBO_ImportSCO);
    ASSERT_EQ(Table()->NombreArticles(), 10u);
    Creer(IBO_CreationTLX, true);
    EXPECT_EQ(Table()->NombreArticles(), 11u);
    const uint32_t n = Creer(IBO_CreationTLX);
    EXPECT_EQ(Table()->NombreArticles(), 1u);
    TypeInformationBase info;
    Table()->LireArticle(n, info);
    EXPECT_EQ(info.Operation, IBO_CreationTLX);
    EXPECT_EQ(info.ResultatOperation, IBR_Ok);
}

TEST_F(ServiceInformationBase, OnlyTheCreatingOperationsEmptyTheLog) {
    for (int ordinal = 0; ordinal <= 47; ++ordinal) {
        const bool creation = ordinal == 1 || ordinal == 2 || ordinal == 22 || ordinal == 29 || ordinal == 38 ||
                              ordinal == 43 || ordinal == 46;
        EXPECT_EQ(TServiceInformationBase::EstOperationCreationBase(TypeInfoBaseOperation(ordinal)), creation) << ordinal;
    }
}

TEST_F(ServiceInformationBase, NotReallyOnTheModelTakesTheDateAndApplicationOfNow) {
    B.Journal->SupprimerToutes(OOT_AnnulerSiErreur);
    TypeInformationBase modele;
    Table()->RemplirArticleDefaut(modele);
    modele.Operation = IBO_CreationTLX;
    modele.ResultatOperation = IBR_Echec;
    modele.Date = 1.0;
    modele.ComplementInfo = u"détail";
    uint32_t n = 0;
    B.Journal->CreerSurModele(modele, false, n);
    TypeInformationBase info;
    Table()->LireArticle(n, info);
    EXPECT_NE(info.Date, 1.0);
    EXPECT_EQ(info.ComplementInfo, u"détail");
    EXPECT_EQ(info.ResultatOperation, IBR_Echec);
}

TEST_F(ServiceInformationBase, AnArrayDeletionCollectsEachFailedElement) {
    B.Journal->SupprimerToutes(OOT_AnnulerSiErreur);
    const uint32_t a = Creer(IBO_ImportSCO), c = Creer(IBO_ImportSCO);
    const std::vector<uint32_t> numeros{a, 999, c};
    ComPtr<IResultat> r = B.Journal->SupprimerTableau(numeros, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreResultats(), 1);
    EXPECT_EQ(Table()->NombreArticles(), 0u);
    EXPECT_FALSE(B.Journal->SupprimerTableau({}, OOT_ContinuerSiErreur));
    EXPECT_TRUE(B.Journal->SupprimerTableau({}, OOT_ContinuerSiErreurRetourSucces));
}
