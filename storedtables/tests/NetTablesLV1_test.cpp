// The stored first languages: a round trip through a file, the short labels of bases before
// 20, the layouts per product and broken sections.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_LV1.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

TEST(NetTablesLV1, LanguagesRoundTripThroughAFile) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("langues.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TXiLV1& langues = *a.BaseXi->XiLV1();
    TypeLV1 latin{0, u"Latin"};
    langues.Supprimer(langues.CreerArticle(latin));
    TypeLV1 neerlandais{0, u"Néerlandais"};
    const uint32_t ident = langues.IdentDeNumero(langues.CreerArticle(neerlandais));
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TXiLV1& lues = *b.BaseXi->XiLV1();
    ASSERT_EQ(lues.NombreArticles(), 1u);
    EXPECT_EQ(lues.GetArticleExistant(lues.NumeroDeIdent(ident))->Contenu().Libelle, u"Néerlandais");
    b.Enregistrer();
    const TBytes element = TSqueletteEssai(premier).Element(u"LV1");
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(copie)).Element(u"LV1"), element);
    // Its one record: ident, then the label counted.
    const TBytes enregistrement = Octets().U32(ident).Chaine("N\xC3\xA9" "erlandais");
    EXPECT_TRUE(std::search(element.begin(), element.end(), enregistrement.begin(), enregistrement.end()) !=
                element.end());
}

TEST(NetTablesLV1, OlderShortLabelsAndTheLayoutsPerProduct) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Classe;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 9, 0, 0}, "-"},
        {PVQ_TLX, {16, 0, 0, 0}, "TNetLV1BrvAvant2000"},
        {PVQ_VARENTA, {5, 0, 0, 0}, "TNetLV1BrvAvant2000"},
        {PVQ_VARENTA, {20, 0, 0, 0}, "TNetLV1"},
        {PVQ_BRIVEL, {19, 0, 0, 0}, "-"},
        {PVQ_BRIVEL, {20, 0, 0, 0}, "TNetLV1"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, u"LV1"), k.Classe);
    }
    Octets ancienne;
    ancienne.U32(8);
    ChaineCourte(ancienne, 12, "Allemand");
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {17, 0, 0, 0});
    EXPECT_EQ(Arbre(LireSection(c, u"LV1", Section({ancienne}, true)).get()), u"nil");
    EXPECT_EQ(c.BaseXi->XiLV1()->GetArticleExistant(c.BaseXi->XiLV1()->NumeroDeIdent(8))->Contenu().Libelle,
              u"Allemand");
    struct Rupture {
        const char* Nom;
        TypeVersion Version;
        TBytes Contenu;
    };
    const Rupture ruptures[] = {
        {"older label cut short", {17, 0, 0, 0}, Section({TBytes(ancienne.B.begin(), ancienne.B.end() - 1)}, true)},
        {"older languages counted beyond", {17, 0, 0, 0}, Section({ancienne}, true, 0x7FFFFFFF)},
        {"label beyond the bytes", {22, 0, 0, 0}, Section({Octets().U32(8).I32(1000).Texte("Al")}, true)},
        {"negative count", {22, 0, 0, 0}, stockes_essai::SectionCompteEssai(-1, {})},
    };
    for (const Rupture& k : ruptures) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai d;
        VersionEssai(d, PVQ_TLX, k.Version);
        EXPECT_THROW(LireSection(d, u"LV1", k.Contenu), EExceptionNet);
    }
}

} // namespace
