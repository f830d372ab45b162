#include "merge/ParametresFusion.h"

#include <gtest/gtest.h>

namespace {

String Libelle(IResultat* AResultat) {
    String l;
    AResultat->GetLibelle(l);
    return l;
}

std::vector<String> Enfants(IResultat* AResultat) {
    IResultats enfants;
    AResultat->GetResultats(enfants);
    std::vector<String> r;
    for (auto& e : enfants) r.push_back(Libelle(e.get()));
    return r;
}

} // namespace

TEST(ParametresFusion, LesErreursSeRangentSousUneSeuleErreurDansLOrdre) {
    TNetParametresFusion p(MF_Fusion, nullptr);
    EXPECT_EQ(p.ModeEnCours(), MF_TestConformite);
    EXPECT_EQ(p.IBaseSrc(), -1);
    p.AddErreur(nullptr);
    EXPECT_EQ(p.Erreur(), nullptr);
    p.AddErreur(ComPtr<IErreur>(new TErreur(u"un")).get());
    p.AddErreur(ComPtr<IErreur>(new TErreurFusionArticle(u"Article non fusionné", 4, nullptr)).get());
    ASSERT_TRUE(p.Erreur());
    EXPECT_EQ(Libelle(p.Erreur()), u"Erreur pendant la fusion");
    EXPECT_EQ(Enfants(p.Erreur()), (std::vector<String>{u"un", u"Article non fusionné"}));
}

TEST(ParametresFusion, LaRemiseDesErreurs) {
    TNetParametresFusion p(MF_Fusion, nullptr);
    // Nothing collected: the result is left as it is, nil or not.
    ComPtr<IErreur> nul;
    p.RetrieveErreurAndClear(nul);
    EXPECT_EQ(nul, nullptr);
    ComPtr<IErreur> existant(new TErreur(u"avant"));
    p.RetrieveErreurAndClear(existant);
    EXPECT_TRUE(Enfants(existant.get()).empty());

    // Into nil: the parent itself; into an error: nested under it. Then nothing is left.
    p.AddErreur(ComPtr<IErreur>(new TErreur(u"a")).get());
    p.RetrieveErreurAndClear(nul);
    ASSERT_TRUE(nul);
    EXPECT_EQ(Libelle(nul.get()), u"Erreur pendant la fusion");
    EXPECT_EQ(p.Erreur(), nullptr);
    p.AddErreur(ComPtr<IErreur>(new TErreur(u"b")).get());
    p.RetrieveErreurAndClear(existant);
    EXPECT_EQ(Enfants(existant.get()), (std::vector<String>{u"Erreur pendant la fusion"}));
    EXPECT_EQ(p.Erreur(), nullptr);
}
