// The stored weightings: the layout's first stored version per product, the standard and
// initial weightings of a new base in exact bytes, a round trip through a base file.

#include "storedtables/tables/NetTableBrv_Ponderation.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

TXiPonderation& PonderationsEssai(TCoupleBrvEssai& C) {
    return *C.BaseXi->XiPonderation();
}

TEST(NetTablesPonderations, StoredFromTheFirstVersionOfEachProduct) {
    const struct {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        bool Stockee;
    } cas[] = {
        {PVQ_BRIVEL, {19, 9, 0, 0}, false}, {PVQ_BRIVEL, {20, 0, 0, 0}, true},
        {PVQ_VARENTA, {11, 9, 0, 0}, false}, {PVQ_VARENTA, {12, 0, 0, 0}, true},
        {PVQ_TLX, {15, 0, 0, 0}, true},      {PVQ_CSTEST, {1, 0, 0, 0}, true},
    };
    TCoupleBrvEssai c;
    for (const auto& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        VersionEssai(c, k.Produit, k.Version);
        TNetXi* net = c.Net->GetNetTableParNom(u"PONDERATION");
        EXPECT_EQ(net ? net->ClassType() : nullptr, k.Stockee ? &TNetPonderation::ClassInfo : nullptr);
    }
}

// The standard weighting first, then the initial ones in their order: numerator and
// denominator as doubles, not taken from the national import.
TEST(NetTablesPonderations, TheWeightingsOfANewBaseHaveTheirExactBytes) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("ponderations.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    const double valeurs[][2] = {{1, 1}, {1.25, 1}, {0.75, 1}, {1.5, 1}, {1.75, 1}, {2, 1}, {0.5, 1}};
    Octets contenu;
    contenu.U32(7).I32(7);
    uint32_t ident = 0;
    for (const auto& v : valeurs) contenu.U32(0x69547241).U32(++ident).F64(v[0]).F64(v[1]).U8(0);
    const TBytes attendu = Octets()
                               .Chaine("DATA")
                               .Chaine("PONDERATION")
                               .Chaine("TNetPonderation")
                               .I32(int32_t(contenu.B.size()))
                               .Bloc(contenu);
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(nom)).Element(u"PONDERATION"), attendu);
    TXiPonderation& p = PonderationsEssai(a);
    EXPECT_EQ(p.IdentDeNumero(p.NumeroPonderationStandard()), 1u);
    for (uint32_t i = 2; i <= 7; ++i) EXPECT_TRUE(p.EstPonderationInitiale(p.NumeroDeIdent(i))) << i;
    EXPECT_FALSE(p.EstPonderationInitiale(p.NumeroPonderationStandard()));
}

// A weighting of the user's and one of the national import come back with their values; the
// base read registers the stored standard and initial weightings without making any, and a
// base without them, only looked at, stays empty.
TEST(NetTablesPonderations, WeightingsRoundTripAndReadingOnlyFindsTheReservedOnes) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("aller-retour.tlx");
    uint32_t identSTS = 0;
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TypePonderation sts{0, 9, 8, true};
        PonderationsEssai(a).Creer(&sts);
        identSTS = sts.Ident;
        TypePonderation tiers{0, 1, 3, false};
        PonderationsEssai(a).Creer(&tiers);
        a.Enregistrer();
    }
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
    TXiPonderation& p = PonderationsEssai(b);
    ASSERT_EQ(p.NombreArticles(), 9u);
    const TypePonderation lue = p.GetArticleExistant(p.NumeroDeIdent(identSTS))->Contenu();
    EXPECT_EQ(lue.Numerateur, 9.0);
    EXPECT_EQ(lue.Denominateur, 8.0);
    EXPECT_TRUE(lue.DepuisSTSWEB);
    EXPECT_NE(p.TrouverOuCreerPonderation({1, 3}, true), 0u);
    EXPECT_EQ(p.NumeroPonderationStandard(), p.TrouverOuCreerPonderation({1, 1}, true));
    EXPECT_TRUE(p.EstPonderationInitiale(p.TrouverOuCreerPonderation({0.5, 1}, true)));
    EXPECT_FALSE(p.EstPonderationInitiale(p.NumeroDeIdent(identSTS)));

    p.Vider();
    b.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(p.NombreArticles(), 0u);
    EXPECT_EQ(p.NumeroPonderationStandard(), 0u);
}

} // namespace
