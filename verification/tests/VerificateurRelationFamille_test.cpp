// Family relations keep the family of their sub-family: one that disagrees is deleted, as is one
// whose sub-family is missing; the agreeing relation beside them stays.

#include "verification/tables/VerificateurRelationFamille.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/classes/ServicesClasses.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_SousFamille.h"

#include <gtest/gtest.h>

namespace verificateur_relation_famille_test {

template <class T, class X>
uint32_t EcrireSansControle(X* ATable, T ARecord) {
    ARecord.Ident = ATable->ProchainIdent();
    const uint32_t n = ATable->CreerArticleSansControle(ARecord);
    EXPECT_NE(n, 0u);
    return n;
}


TEST(VerificateurRelationFamille, ARelationDisagreeingWithItsSubFamilyIsDeleted) {
    TBaseServicesEssai B;
    const auto famille = [&](const String& ANom) {
        TypeFamille f{};
        B.Base()->XiFamille()->RemplirArticleDefaut(f);
        f.Nom = ANom;
        return EcrireSansControle(B.Base()->XiFamille(), f);
    };
    const uint32_t sciences = famille(u"Sciences"), lettres = famille(u"Lettres");
    TypeSousFamille sf{};
    B.Base()->XiSousFamille()->RemplirArticleDefaut(sf);
    sf.Nom = u"Physique";
    sf.NumeroFamille = sciences;
    const uint32_t physique = EcrireSansControle(B.Base()->XiSousFamille(), sf);
    TXiRelationFamille* t = B.Base()->XiRelationFamille();
    int classes = 0;
    // A relation of a class of its own.
    const auto relation = [&](uint32_t AFamille, uint32_t ASousFamille) {
        uint32_t classe = 0;
        B.Service<IServiceClasse>()->Creer(u"6" + IntToStr(++classes), false, classe);
        return EcrireSansControle(t, TypeRelationFamille{0, classe, AFamille, ASousFamille, FAM_Classe});
    };
    const uint32_t sain = relation(sciences, physique);
    EXPECT_EQ(B.Verifier<TVerificateurRelationFamille>(t, false), u"");

    const uint32_t autre = relation(lettres, physique);
    const uint32_t sansSousFamille = relation(sciences, 999);
    B.Couple.Enregistrer(); // the rows written past the checks are in the file before the repair
    const std::string octets = B.OctetsFichier();
    const String rapport = B.Verifier<TVerificateurRelationFamille>(t, false);
    EXPECT_NE(rapport.find(u"Incohérence numeroFamille pour la Relation Famille numéro " + IntToStr(int32_t(autre))),
              String::npos)
        << ToUtf8(rapport);
    EXPECT_NE(rapport.find(u"Article numéro " + IntToStr(int32_t(sansSousFamille)) + u" : Erreur de référencement"),
              String::npos)
        << ToUtf8(rapport);
    EXPECT_EQ(B.OctetsFichier(), octets) << "a check writes nothing";

    B.Verifier<TVerificateurRelationFamille>(t, true);
    EXPECT_TRUE(t->Existe(sain));
    EXPECT_FALSE(t->Existe(autre));
    EXPECT_FALSE(t->Existe(sansSousFamille));
    EXPECT_EQ(B.Verifier<TVerificateurRelationFamille>(t, false), u"");
    auto relue = B.Relire();
    EXPECT_FALSE(relue->BaseXi->XiRelationFamille()->Existe(autre)) << "replayed from the journal";
    EXPECT_TRUE(relue->BaseXi->XiRelationFamille()->Existe(sain));
}

} // namespace verificateur_relation_famille_test
