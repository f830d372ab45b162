// The stored exam series: the twenty predefined series, the series of the marks product's
// older bases recognised by their texts, the layouts per product and broken sections.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_ExamenScolaire.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

// A new base holds the twenty predefined series, protected; a series of the user reads back;
// a base only looking makes none.
TEST(NetTablesExamens, TheTwentySeriesArePredefinedAndRoundTrip) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("examens.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TXiExamenScolaire& examens = *a.BaseXi->XiExamenScolaire();
        EXPECT_EQ(examens.NombreArticles(), 20u);
        EXPECT_EQ(examens.ExamensProteges().Count(), 20);
        const uint32_t hda = examens.ExamenSCDPROHistoireDesArts();
        ASSERT_NE(hda, 0u);
        EXPECT_FALSE(examens.EstModifiable(hda));
        TypeExamenScolaire perso{0, OCES_Utilisateur, u"CAP", u"cap", u"Certificat", u""};
        examens.CreerArticle(perso);
        a.Enregistrer();
    }
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
    TXiExamenScolaire& examens = *b.BaseXi->XiExamenScolaire();
    EXPECT_EQ(examens.NombreArticles(), 21u);
    EXPECT_EQ(examens.ExamensProteges().Count(), 20);
    examens.Vider();
    b.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(examens.NombreArticles(), 0u);
}

TEST(NetTablesExamens, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Classe; // "-": not stored
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, "-"},
        {PVQ_TLX, {16, 0, 0, 0}, "TNetExamenScolaireBRVAvant20_0_0"},
        {PVQ_TLX, {19, 0, 0, 0}, "TNetExamenScolaireBRVAvant20_0_0"},
        {PVQ_VARENTA, {8, 0, 0, 0}, "TNetExamenScolaireVRTAvant12_0_0"},
        {PVQ_VARENTA, {15, 0, 0, 0}, "TNetExamenScolaireBRVAvant20_0_0"},
        {PVQ_BRIVEL, {19, 0, 0, 0}, "-"},
        {PVQ_BRIVEL, {20, 0, 0, 0}, "TNetExamenScolaire"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, u"EXAMENSCOLAIRE"), k.Classe);
    }
}

Octets ExamenVRT11(uint32_t AIdent, std::string_view AAbreviation, std::string_view ALibelleLong) {
    Octets o;
    o.U32(AIdent);
    ChaineCourte(o, 20, AAbreviation);
    ChaineCourte(o, 50, "court");
    ChaineCourte(o, 80, ALibelleLong);
    ChaineCourte(o, 50, "");
    return o;
}

// Series of the marks product before 12 have no origin: found among the predefined ones by
// abbreviation and long label, trimmed and ignoring case.
TEST(NetTablesExamens, OlderSeriesAreRecognisedByTheirTexts) {
    struct Cas {
        const char* Abreviation;
        const char* LibelleLong;
        TypeOrigineCreationExamenScolaire Origine;
    };
    const Cas cas[] = {
        {"sc-lv2 ", "coll\xC3\xA8ge, option LV2, option facultative Grec", OCES_Pre_BrevetSCLV2_GREC},
        {"SPA", "  professionnelle, option agricole", OCES_Pre_BrevetSPA},
        {"SP", "professionnelle LV1 sans option", OCES_Pre_BrevetSP_LV1},
        {"SC-LV2", "collège", OCES_Utilisateur},
        {"CAP", "professionnelle, option agricole", OCES_Utilisateur},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(TNetExamenScolaireVRTAvant12_0_0::OrigineDepuisTextes(FromUtf8(k.Abreviation), FromUtf8(k.LibelleLong)),
                  k.Origine)
            << k.Abreviation << " / " << k.LibelleLong;

    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    // The long label of 80 characters with an accent: short strings hold UTF-16.
    Octets o;
    o.U32(3);
    ChaineCourte(o, 20, "sc-lv2 ");
    ChaineCourte(o, 50, "court");
    const std::u16string long16 = u"collège, option LV2, option facultative Grec";
    o.U16(uint16_t(long16.size()));
    for (size_t i = 0; i < 80; ++i) o.U16(i < long16.size() ? uint16_t(long16[i]) : 0);
    ChaineCourte(o, 50, "");
    EXPECT_EQ(Arbre(LireSection(c, u"EXAMENSCOLAIRE", Section({o, ExamenVRT11(4, "CAP", "Certificat")}, true)).get()),
              u"nil");
    TXiExamenScolaire& examens = *c.BaseXi->XiExamenScolaire();
    EXPECT_EQ(examens.GetArticleExistant(examens.NumeroDeIdent(3))->Contenu().OrigineCreation, OCES_Pre_BrevetSCLV2_GREC);
    EXPECT_EQ(examens.GetArticleExistant(examens.NumeroDeIdent(4))->Contenu().OrigineCreation, OCES_Utilisateur);
}

TEST(NetTablesExamens, BrokenSeriesSectionsFailTheRead) {
    const Octets vrt = ExamenVRT11(1, "CAP", "Certificat");
    Octets courant;
    courant.U32(1).U8(0).Chaine("CAP").I32(0x7FFFFFF0).Texte("c");
    Octets negatif;
    negatif.U32(1).U8(0).I32(-2);
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"series cut short before 12", PVQ_VARENTA, {11, 0, 0, 0}, Section({TBytes(vrt.B.begin(), vrt.B.end() - 3)}, true)},
        {"series counted beyond before 20", PVQ_TLX, {18, 0, 0, 0}, Section({}, true, 0x7FFFFFFF)},
        {"label beyond the bytes", PVQ_BRIVEL, {22, 0, 0, 0}, Section({courant}, true)},
        {"negative label length", PVQ_BRIVEL, {22, 0, 0, 0}, Section({negatif}, true)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, u"EXAMENSCOLAIRE", k.Contenu), EExceptionNet);
    }
}

} // namespace
