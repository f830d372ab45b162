// The stored sub-families: each layout read with its family by ident, the current one written
// back byte for byte, a missing family reported, the layouts per product and broken sections.
// Families are referenced by ident: the reading base holds the family beforehand.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_SousFamille.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/references/TableBrv_Famille.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

// A couple read as a base of that product and version, holding one family: its ident.
uint32_t FamilleSousFamillesEssai(TCoupleBrvEssai& C, TypeProduitVeltrane AProduit, const TypeVersion& AVersion) {
    VersionEssai(C, AProduit, AVersion);
    TypeFamille famille{0, u"Options", {}};
    return C.BaseXi->XiFamille()->IdentDeNumero(C.BaseXi->XiFamille()->CreerArticle(famille));
}

TEST(NetTablesSousFamilles, EachLayoutReadsItsNameAndFamily) {
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        int Layout; // 0 current, 1 this product's short name of 30, 2 the marks product's of 16
    };
    const Cas cas[] = {
        {"current", PVQ_BRIVEL, {22, 0, 0, 0}, 0},
        {"this product before 20", PVQ_TLX, {19, 0, 0, 0}, 1},
        {"the marks product at 9", PVQ_VARENTA, {9, 0, 0, 0}, 2},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        const uint32_t famille = FamilleSousFamillesEssai(c, k.Produit, k.Version);
        Octets o;
        o.U32(6);
        if (k.Layout == 0) o.Chaine("Latin").U32(famille);
        if (k.Layout == 1) ChaineCourte(o, 30, "Latin").U32(famille);
        if (k.Layout == 2) ChaineCourte(o.U32(famille), 16, "Latin");
        EXPECT_EQ(Arbre(LireSection(c, u"SOUSFAMILLE", Section({o}, true)).get()), u"nil");
        TXiSousFamille& sousFamilles = *c.BaseXi->XiSousFamille();
        const uint32_t numero = sousFamilles.NumeroDeIdent(6);
        const TypeSousFamille lue = sousFamilles.GetArticleExistant(numero)->Contenu();
        EXPECT_EQ(lue.Nom, u"Latin");
        EXPECT_EQ(lue.NumeroFamille, c.BaseXi->XiFamille()->NumeroDeIdent(famille));
        if (k.Layout == 0) {
            auto& net = CoucheDe<TNetSousFamille>(*c.Net->GetNetTableParNom(u"SOUSFAMILLE"));
            TypeNetSousFamille stocke;
            ComPtr<IResultat> erreur;
            net.ArticleVersStocke(lue, stocke, 1, numero, erreur);
            EXPECT_EQ(erreur, nullptr);
            EXPECT_EQ(stockes_essai::OctetsEnregistrement(stocke), TBytes(o));
        }
    }
}

TEST(NetTablesSousFamilles, AMissingFamilyIsReportedAndTheSubFamilyKept) {
    TCoupleBrvEssai c;
    const uint32_t famille = FamilleSousFamillesEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    Octets sans;
    sans.U32(6).Chaine("Grec").U32(0);
    Octets inconnue;
    inconnue.U32(7).Chaine("Russe").U32(famille + 9);
    EXPECT_NE(LireSection(c, u"SOUSFAMILLE", Section({sans, inconnue}, true)), nullptr);
    TXiSousFamille& sousFamilles = *c.BaseXi->XiSousFamille();
    ASSERT_EQ(sousFamilles.NombreArticles(), 2u);
    for (uint32_t ident : {6u, 7u})
        EXPECT_EQ(sousFamilles.GetArticleExistant(sousFamilles.NumeroDeIdent(ident))->Contenu().NumeroFamille, 0u)
            << ident;
}

TEST(NetTablesSousFamilles, FactoriesPickTheLayoutAndBrokenSectionsFail) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Classe;
    };
    const Cas cas[] = {
        {PVQ_VARENTA, {8, 9, 0, 0}, "-"},
        {PVQ_VARENTA, {9, 0, 0, 0}, "TNetSousFamilleVRTAvantBrivel"},
        {PVQ_VARENTA, {20, 0, 0, 0}, "TNetSousFamille"},
        {PVQ_TLX, {15, 0, 0, 0}, "TNetSousFamilleTlxAvantBrivel"},
        {PVQ_TLX, {20, 0, 0, 0}, "TNetSousFamille"},
        {PVQ_BRIVEL, {19, 0, 0, 0}, "-"},
        {PVQ_BRIVEL, {20, 0, 0, 0}, "TNetSousFamille"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, u"SOUSFAMILLE"), k.Classe);
    }
    Octets vrt;
    vrt.U32(6).U32(1);
    ChaineCourte(vrt, 16, "Latin");
    Octets courante;
    courante.U32(6).I32(0x7FFFFFF0).Texte("Latin").U32(1);
    struct Rupture {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Contenu;
    };
    const Rupture ruptures[] = {
        {"older sub-family cut short", PVQ_VARENTA, {9, 0, 0, 0}, Section({TBytes(vrt.B.begin(), vrt.B.end() - 3)}, true)},
        {"older sub-families counted beyond", PVQ_VARENTA, {9, 0, 0, 0}, Section({vrt}, true, 5000000)},
        {"name beyond the bytes", PVQ_BRIVEL, {22, 0, 0, 0}, Section({courante}, true)},
        {"negative count", PVQ_BRIVEL, {22, 0, 0, 0}, stockes_essai::SectionCompteEssai(-1, {})},
    };
    for (const Rupture& k : ruptures) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, u"SOUSFAMILLE", k.Contenu), EExceptionNet);
    }
}

} // namespace
