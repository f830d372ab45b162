// The stored classes of past years and forecast classes: the empty forecast class, a round trip
// by ident, the older layouts and broken sections.

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/DictionnaireConvertisseurs.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/tables/NetTableBrv_Classe.h"
#include "storedtables/tables/NetTableBrv_ClassePrev.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/BasesPrevisionnelEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/references/TableBrv_Niveau.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

// A new base holds its empty forecast class; classes of both tables read back with their level
// by ident; a base only looking makes no empty forecast class.
TEST(NetTablesClassesPrev, ClassesRoundTripAndTheEmptyForecastClassIsMadeOnce) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("classes.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    ASSERT_EQ(A.XiClassePrev()->NombreArticles(), 1u);
    EXPECT_NE(A.XiClassePrev()->NumeroClassePrevVide(), 0u);
    previsionnel_essai::RemplirClassesPrevEssai(A);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    const uint32_t secondeB = ChercherParOrigine(B.XiNiveau()->IndexOrigine, OCN_Pre_2ND);
    EXPECT_EQ(B.XiClassePrev()->NombreArticles(), 2u);
    const uint32_t prevB = B.XiClassePrev()->NumeroClassePrevDeNom(u"2nde A");
    ASSERT_NE(prevB, 0u);
    EXPECT_EQ(B.XiClassePrev()->GetArticleExistant(prevB)->Contenu().NumeroNiveau, secondeB);
    EXPECT_NE(B.XiClassePrev()->NumeroClassePrevVide(), 0u);
    ASSERT_EQ(B.XiClasseHistorique()->NombreArticles(), 1u);
    const TypeClasseHistorique lue =
        B.XiClasseHistorique()->GetArticleExistant(*B.XiClasseHistorique()->begin())->Contenu();
    EXPECT_EQ(lue.Nom, u"2nde Z");
    EXPECT_EQ(lue.NumeroNiveau, secondeB);
    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    for (const char16_t* table : {u"CLASSEHISTORIQUE", u"CLASSEPREV"})
        EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);

    B.XiClassePrev()->Vider();
    B.CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(B.XiClassePrev()->NombreArticles(), 0u);
    EXPECT_EQ(B.XiClassePrev()->NumeroClassePrevVide(), 0u);
}

TEST(NetTablesClassesPrev, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Historique; // "-": not stored
        const char* Prev;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, "-", "TNetClassePrevTlxAvant1600"},
        {PVQ_TLX, {16, 0, 0, 0}, "TNetClasseHistoriqueTlxAvant20_0_0", "TNetClassePrev"},
        {PVQ_TLX, {20, 0, 0, 0}, "TNetClasseHistorique", "TNetClassePrev"},
        {PVQ_VARENTA, {11, 0, 0, 0}, "-", "-"},
        {PVQ_VARENTA, {12, 0, 0, 0}, "TNetClasseHistorique", "TNetClassePrev"},
        {PVQ_BRIVEL, {19, 0, 0, 0}, "-", "-"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        auto classe = [&](const char16_t* ANom) {
            TNetXi* net = c.Net->GetNetTableParNom(ANom);
            return net ? ToUtf8(net->ClassName()) : std::string("-");
        };
        EXPECT_EQ(classe(u"CLASSEHISTORIQUE"), k.Historique);
        EXPECT_EQ(classe(u"CLASSEPREV"), k.Prev);
    }
}

TEST(NetTablesClassesPrev, OlderForecastClassesReadTheirShortName) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    Octets classe;
    classe.U32(6);
    ChaineCourte(classe, 16, "1ere S");
    classe.U32(0);
    EXPECT_EQ(Arbre(LireSection(c, u"CLASSEPREV", Section({classe}, false)).get()), u"nil");
    TXiClassePrev& classes = *c.BaseXi->XiClassePrev();
    const TypeClassePrev lue = classes.GetArticleExistant(classes.NumeroDeIdent(6))->Contenu();
    EXPECT_EQ(lue.Nom, u"1ere S");
    EXPECT_EQ(lue.NumeroNiveau, 0u);
}

// An empty section of past classes of this product 16 to 19 reads; an article of it fails the
// read, as do records cut short and counts beyond the bytes.
TEST(NetTablesClassesPrev, BrokenOrRefusedSectionsFailTheRead) {
    {
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, {18, 0, 0, 0});
        EXPECT_EQ(Arbre(LireSection(c, u"CLASSEHISTORIQUE", Section({}, true)).get()), u"nil");
    }
    Octets historique18;
    historique18.U32(1).Chaine("2nde Z");
    Octets classe15;
    classe15.U32(6);
    ChaineCourte(classe15, 16, "1ere S");
    classe15.U32(0);
    Octets prev22;
    prev22.U32(1).I32(0x7FFFFFF0).Texte("2nde");
    struct Cas {
        const char* Nom;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"a past class of 18", {18, 0, 0, 0}, u"CLASSEHISTORIQUE", Section({historique18}, true)},
        {"forecast class cut short before 16", {15, 0, 0, 0}, u"CLASSEPREV",
         Section({TBytes(classe15.B.begin(), classe15.B.end() - 1)}, false)},
        {"forecast classes counted beyond before 16", {15, 0, 0, 0}, u"CLASSEPREV", Section({classe15}, false, 1000000)},
        {"name beyond the bytes", {22, 0, 0, 0}, u"CLASSEPREV", Section({prev22}, true)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, k.Contenu), EExceptionNet);
    }
}

// The marks product's bases before 12 mixed the classes of past years with the current ones: a
// past one becomes a row of the past classes with its name and level, and the separator gives
// its new ident, flagged, to the readers of later tables.
TEST(NetTablesClassesPrev, PastClassesOfOlderMarksBasesBecomePastClassRows) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.CreerArticlesInitiaux(nullptr, false);
    const uint32_t seconde = ChercherParOrigine(B.XiNiveau()->IndexOrigine, OCN_Pre_2ND);
    ASSERT_NE(seconde, 0u);
    TypeNetClasseVRTAvant12_0_0 courante{}, passee{};
    courante.Ident = 1;
    courante.Nom = u"2nde A";
    courante.IdentNiveau = B.XiNiveau()->IdentDeNumero(seconde);
    passee = courante;
    passee.Ident = 2;
    passee.Nom = u"2nde Z";
    passee.Historique = true;
    const bool canaris = TNetXiCommunProduits::AvecCanaris(PVQ_VARENTA, {11, 0, 0, 0});
    LireSection(c, u"CLASSE",
                Section({stockes_essai::OctetsEnregistrement(courante), stockes_essai::OctetsEnregistrement(passee)},
                        canaris));
    EXPECT_NE(B.XiClasse()->NumeroDeIdent(1), 0u);
    EXPECT_EQ(B.XiClasse()->NumeroDeIdent(2), 0u);
    ASSERT_EQ(B.XiClasseHistorique()->NombreArticles(), 1u);
    const uint32_t numero = *B.XiClasseHistorique()->begin();
    const TypeClasseHistorique ligne = B.XiClasseHistorique()->GetArticleExistant(numero)->Contenu();
    EXPECT_EQ(ligne.Nom, u"2nde Z");
    EXPECT_EQ(ligne.NumeroNiveau, seconde);
    auto* separateur = dynamic_cast<TConvertisseurClasseHistorique*>(
        c.Net->DictionnaireConvertisseurs()->Get(convertisseurs_historique::SSeparationClasse));
    ASSERT_NE(separateur, nullptr);
    EXPECT_EQ(separateur->TranslaterAvecIndicateur(2).Nouveau, B.XiClasseHistorique()->IdentDeNumero(numero));
    EXPECT_TRUE(separateur->TranslaterAvecIndicateur(2).Indicateur);
    EXPECT_EQ(separateur->TranslaterAvecIndicateur(1).Nouveau, 1u);
    EXPECT_FALSE(separateur->TranslaterAvecIndicateur(1).Indicateur);
    EXPECT_EQ(separateur->Niveau(2), seconde);
}

} // namespace
