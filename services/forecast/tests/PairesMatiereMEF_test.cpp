// The pairs of a top subject-MEF link and its daughters: both links pointed at the top link when
// a pair is made, the daughter a top link again when it goes, through the links' own service.

#include "services/forecast/tests/LiensMatiereMEFEssai.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class PairesMatiereMEF : public ::testing::Test {
protected:
    void SetUp() override {
        Paires = B.Service<IServiceRelationRelationsMatiereMEF>();
        const uint32_t maths = B.Matiere(u"MATHS"), mef = B.MEF(u"5GEN", 50);
        Mere = B.MatiereMEF(maths, mef, 3, 0, 0);
        Fille = B.MatiereMEF(B.Matiere(u"ALG"), mef, 1, 0, 0);
        AutreFille = B.MatiereMEF(B.Matiere(u"GEO"), mef, 1, 0, 0);
    }
    uint32_t MereDe(uint32_t ALien) const {
        return B.Base()->XiRelationMatiereMEF()->GetArticleExistant(ALien)->Contenu().NumeroRelationMere;
    }

    TBaseLiensMatiereMEFEssai B;
    ComPtr<IServiceRelationRelationsMatiereMEF> Paires;
    uint32_t Mere = 0, Fille = 0, AutreFille = 0;
};

} // namespace

TEST_F(PairesMatiereMEF, APairPointsTheDaughterAtItsMotherAndItsDeletionMakesItATopLinkAgain) {
    uint32_t p1 = 0, p2 = 0;
    Paires->Creer(Mere, Fille, p1);
    Paires->Creer(Mere, AutreFille, p2);
    EXPECT_EQ(MereDe(Mere), Mere);
    EXPECT_EQ(MereDe(Fille), Mere);
    EXPECT_EQ(MereDe(AutreFille), Mere);
    TXiRelationRelationsMatiereMEF* t = B.Base()->XiRelationRelationsMatiereMEF();
    EXPECT_EQ(t->NumerosRelationsDeLaMere(Mere).size(), 2u);

    Paires->Supprimer(p1);
    EXPECT_FALSE(t->Existe(p1));
    EXPECT_EQ(MereDe(Fille), Fille) << "a top link of its own";
    EXPECT_EQ(MereDe(AutreFille), Mere);

    EXPECT_ANY_THROW(Paires->Supprimer(0));
    EXPECT_ANY_THROW(Paires->Supprimer(p1)) << "already gone";
    Paires->SupprimerTableau(std::vector<uint32_t>{p2}, OOT_AnnulerSiErreur);
    EXPECT_EQ(MereDe(AutreFille), AutreFille);
    EXPECT_EQ(t->NombreArticles(), 0u);
}

TEST_F(PairesMatiereMEF, APairOfAnUnknownLinkIsRefusedWithNothingMade) {
    uint32_t n = 0;
    EXPECT_ANY_THROW(Paires->Creer(Mere, 999999, n));
    EXPECT_EQ(B.Base()->XiRelationRelationsMatiereMEF()->NombreArticles(), 0u);
    EXPECT_EQ(MereDe(Mere), Mere);
}
