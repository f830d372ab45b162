// The stored lists of pupils' records: the boarding regimes of a new base in exact bytes, the
// default exit regime and contract, the older layouts and the first versions.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_ListesEleves.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

TEST(NetTablesListesEleves, ANewBaseHoldsTheRegimesInExactBytesAndTheDefaultRows) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("regimes.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        a.Enregistrer();
        Octets contenu;
        contenu.U32(3).I32(3);
        const struct {
            const char* Libelle;
            uint8_t Repas;
            uint8_t Internat;
        } regimes[] = {{"DEMI-PENSIONNAIRE", 0x01, 0}, {"EXTERNE", 0x00, 0}, {"INTERNE", 0x03, 1}};
        uint32_t ident = 1;
        for (const auto& r : regimes)
            contenu.U32(0x69547241).U32(ident++).Chaine("").Chaine(r.Libelle).U8(r.Repas).U8(r.Internat).Chaine("");
        EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(nom)).Element(u"REGIMEELEVE"),
                  TBytes(Octets()
                             .Chaine("DATA")
                             .Chaine("REGIMEELEVE")
                             .Chaine("TNetRegimeEleve")
                             .I32(int32_t(contenu.B.size()))
                             .Bloc(contenu)));
        TXiRegimeSortie& sorties = *a.BaseXi->XiRegimeSortie();
        ASSERT_NE(sorties.NumeroRegimeSortieParDefaut(), 0u);
        EXPECT_EQ(sorties.GetArticleExistant(sorties.NumeroRegimeSortieParDefaut())->Contenu().Code, u"");
        TXiContrat& contrats = *a.BaseXi->XiContrat();
        ASSERT_NE(contrats.NumeroContratParDefaut(), 0u);
        EXPECT_EQ(contrats.GetArticleExistant(contrats.NumeroContratParDefaut())->Contenu().Code, u"");
    }
    // Read back: the default rows found again; emptied and only looking, nothing is made.
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
    EXPECT_EQ(b.BaseXi->XiRegimeEleve()->NombreArticles(), 3u);
    EXPECT_NE(b.BaseXi->XiContrat()->NumeroContratParDefaut(), 0u);
    EXPECT_NE(b.BaseXi->XiRegimeSortie()->NumeroRegimeSortieParDefaut(), 0u);
    b.BaseXi->XiRegimeEleve()->Vider();
    b.BaseXi->XiRegimeSortie()->Vider();
    b.BaseXi->XiContrat()->Vider();
    b.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(b.BaseXi->XiRegimeSortie()->NombreArticles(), 0u);
    EXPECT_EQ(b.BaseXi->XiRegimeSortie()->NumeroRegimeSortieParDefaut(), 0u);
    EXPECT_EQ(b.BaseXi->XiContrat()->NombreArticles(), 0u);
    EXPECT_EQ(b.BaseXi->XiContrat()->NumeroContratParDefaut(), 0u);
}

TEST(NetTablesListesEleves, FactoriesPickTheLayoutAndFirstVersion) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Regime;
        const TClassInfo* Sortie;
        const TClassInfo* Statut;
        bool Mutuelle;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, &TNetRegimeTlxAvant1600::ClassInfo, &TNetRegimeSortieBrvAvant2000::ClassInfo,
         &TNetStatutEleveBrvAvant20_0_0::ClassInfo, false},
        {PVQ_TLX, {17, 0, 0, 0}, &TNetRegimeEleve::ClassInfo, &TNetRegimeSortieBrvAvant2000::ClassInfo,
         &TNetStatutEleveBrvAvant20_0_0::ClassInfo, false},
        {PVQ_VARENTA, {9, 0, 0, 0}, &TNetRegimeEleveVRTAvant12_0_0::ClassInfo, nullptr, nullptr, false},
        {PVQ_VARENTA, {11, 0, 0, 0}, &TNetRegimeEleveVRTAvant12_0_0::ClassInfo, nullptr,
         &TNetStatutEleveBrvAvant20_0_0::ClassInfo, false},
        {PVQ_BRIVEL, {21, 0, 0, 0}, &TNetRegimeEleve::ClassInfo, &TNetRegimeSortie::ClassInfo,
         &TNetStatutEleve::ClassInfo, false},
        {PVQ_BRIVEL, {22, 0, 0, 0}, &TNetRegimeEleve::ClassInfo, &TNetRegimeSortie::ClassInfo,
         &TNetStatutEleve::ClassInfo, true},
    };
    TCoupleBrvEssai c;
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        VersionEssai(c, k.Produit, k.Version);
        auto classe = [&](const char16_t* ANom) {
            TNetXi* net = c.Net->GetNetTableParNom(ANom);
            return net ? net->ClassType() : nullptr;
        };
        EXPECT_EQ(classe(u"REGIMEELEVE"), k.Regime);
        EXPECT_EQ(classe(u"REGIMESORTIE"), k.Sortie);
        EXPECT_EQ(classe(u"CONTRAT") != nullptr, k.Sortie != nullptr);
        EXPECT_EQ(classe(u"STATUTELEVE"), k.Statut);
        EXPECT_EQ(classe(u"MUTUELLE") != nullptr, k.Mutuelle);
        EXPECT_EQ(classe(u"RAISONNONCOTISATIONMUTUELLE") != nullptr, k.Mutuelle);
    }
}

// Regimes of this product before 16: the meals follow from the long label, case ignored,
// nothing trimmed.
TEST(NetTablesListesEleves, OlderRegimesGetTheirMealsFromTheirLabel) {
    struct Cas {
        const char* Libelle;
        TypeRepasEleve Repas;
        bool Internat;
    };
    const Cas cas[] = {{"interne", TypeRepasEleve{RepasMidi, RepasSoir}, true},
                       {"Demi-Pensionnaire", TypeRepasEleve{RepasMidi}, false},
                       {"INTERNE ", TypeRepasEleve{}, false},
                       {"EXTERNE", TypeRepasEleve{}, false}};
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    std::vector<TBytes> articles;
    uint32_t ident = 10;
    for (const Cas& k : cas) {
        Octets o;
        o.U32(ident++);
        ChaineCourte(o, 40, k.Libelle);
        ChaineCourte(o, 10, "C");
        ChaineCourte(o, 2, "2");
        articles.push_back(o);
    }
    EXPECT_EQ(Arbre(LireSection(c, u"REGIMEELEVE", Section(articles, false)).get()), u"nil");
    TXiRegimeEleve& regimes = *c.BaseXi->XiRegimeEleve();
    ident = 10;
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const TypeRegimeEleve& r = regimes.GetArticleExistant(regimes.NumeroDeIdent(ident++))->Contenu();
        EXPECT_TRUE(r.GenreRegime == k.Repas);
        EXPECT_EQ(r.Internat, k.Internat);
        EXPECT_EQ(r.LibelleCourt, u"C");
        EXPECT_EQ(r.CodeSconet, u"2");
    }
}

TEST(NetTablesListesEleves, BrokenSectionsFailTheRead) {
    Octets regime;
    regime.U32(1);
    ChaineCourte(regime, 40, "X");
    ChaineCourte(regime, 10, "");
    ChaineCourte(regime, 2, "");
    Octets actuel;
    actuel.U32(1).Chaine("").Chaine("X").U8(0).U8(0).Chaine("");
    Octets geant;
    geant.U32(1).I32(0x7FFFFFF0).Texte("X");
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"older cut short", PVQ_TLX, {15, 0, 0, 0}, Section({TBytes(regime.B.begin(), regime.B.end() - 3)}, false)},
        {"older count beyond", PVQ_TLX, {15, 0, 0, 0}, Section({regime}, false, 0x7FFFFFFF)},
        {"current cut short", PVQ_BRIVEL, {22, 0, 0, 0}, Section({TBytes(actuel.B.begin(), actuel.B.end() - 2)}, true)},
        {"string beyond the bytes", PVQ_BRIVEL, {22, 0, 0, 0}, Section({geant}, true)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, u"REGIMEELEVE", k.Contenu), EExceptionNet);
    }
}

} // namespace
