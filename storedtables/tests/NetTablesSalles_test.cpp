// The stored rooms and sites: layouts chosen by product and version, the older layouts read
// back, and the reserved rows every base holds.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_Salle.h"
#include "storedtables/tables/NetTableBrv_Site.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

TXiSite& SitesEssai(TCoupleBrvEssai& C) {
    return *C.BaseXi->XiSite();
}
TXiSalle& SallesEssai(TCoupleBrvEssai& C) {
    return *C.BaseXi->XiSalle();
}

TEST(NetTablesSalles, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Site; // nil: not stored
        const TClassInfo* Salle;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 9, 9, 9}, &TNetSiteTlxAvant1600::ClassInfo, &TNetSalleTlxAvant1600::ClassInfo},
        {PVQ_TLX, {16, 0, 0, 0}, &TNetSiteBrvAvant20_0_0::ClassInfo, &TNetSalleTlxAvant2200::ClassInfo},
        {PVQ_TLX, {21, 9, 0, 0}, &TNetSite::ClassInfo, &TNetSalleTlxAvant2200::ClassInfo},
        {PVQ_TLX, {22, 0, 0, 0}, &TNetSite::ClassInfo, &TNetSalle::ClassInfo},
        {PVQ_BRIVEL, {19, 9, 0, 0}, nullptr, nullptr},
        {PVQ_BRIVEL, {21, 0, 0, 0}, &TNetSite::ClassInfo, &TNetSalleTlxAvant2200::ClassInfo},
        {PVQ_VARENTA, {11, 0, 0, 0}, nullptr, nullptr},
        {PVQ_VARENTA, {15, 0, 0, 0}, &TNetSiteBrvAvant20_0_0::ClassInfo, &TNetSalleTlxAvant2200::ClassInfo},
        {PVQ_OUTIL, {1, 0, 0, 0}, &TNetSiteBrvAvant20_0_0::ClassInfo, &TNetSalleTlxAvant2200::ClassInfo},
    };
    TCoupleBrvEssai c;
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        VersionEssai(c, k.Produit, k.Version);
        TNetXi* site = c.Net->GetNetTableParNom(u"SITE");
        TNetXi* salle = c.Net->GetNetTableParNom(u"SALLE");
        EXPECT_EQ(site ? site->ClassType() : nullptr, k.Site);
        EXPECT_EQ(salle ? salle->ClassType() : nullptr, k.Salle);
    }
}

// Sites and rooms of a base of this product before 16: no canaries, short strings, the
// default site as the origin, the manager's e-mail kept.
TEST(NetTablesSalles, OlderSitesAndRoomsOfThisProductAreRead) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    auto site = [](uint32_t AIdent, std::string_view ANom, int32_t ACouleur, bool ADefaut,
                   int32_t ALongueur = -1) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 30, ANom, ALongueur).I32(ACouleur).U8(ADefaut);
        return TBytes(o);
    };
    EXPECT_EQ(Arbre(LireSection(c, u"SITE",
                                Section({site(4, "Nord", 0x123, true), site(7, "Sud", 0x456, false)}, false))
                        .get()),
              u"nil");
    const TypeSite nord = SitesEssai(c).GetArticleExistant(SitesEssai(c).NumeroDeIdent(4))->Contenu();
    const TypeSite sud = SitesEssai(c).GetArticleExistant(SitesEssai(c).NumeroDeIdent(7))->Contenu();
    EXPECT_EQ(nord.Nom, u"Nord");
    EXPECT_EQ(nord.OrigineCreation, OCS_Pre_Principal);
    EXPECT_EQ(nord.Couleur, 0x123);
    EXPECT_EQ(sud.OrigineCreation, OCS_Utilisateur);

    Octets salle;
    salle.U32(3);
    ChaineCourte(salle, 15, "B12").U32(2).U32(30).U32(7).U32(55);
    ChaineCourte(salle, 40, "Vidéoprojecteur");
    ChaineCourte(salle, 60, "gestion@lycee.nl");
    EXPECT_EQ(Arbre(LireSection(c, u"SALLE", Section({salle}, false)).get()), u"nil");
    const TypeSalle lue = SallesEssai(c).GetArticleExistant(SallesEssai(c).NumeroDeIdent(3))->Contenu();
    EXPECT_EQ(lue.Nom, u"B12");
    EXPECT_EQ(lue.NombreDOccurences, 2);
    EXPECT_EQ(lue.Capacite, 30u);
    EXPECT_EQ(SitesEssai(c).IdentDeNumero(lue.NumeroSite), 7u);
    EXPECT_EQ(lue.EmailResponsable, u"gestion@lycee.nl");
    EXPECT_FALSE(lue.EstExtraite);
}

// Rooms of 21.x bases hold the manager's e-mail; it is read, and the room of the national
// import dropped.
TEST(NetTablesSalles, RoomsBefore22KeepTheManagersEmail) {
    for (TypeProduitVeltrane produit : {PVQ_TLX, PVQ_BRIVEL}) {
        TCoupleBrvEssai c;
        VersionEssai(c, produit, {21, 5, 0, 0});
        Octets site;
        site.U32(1).U8(OCS_Pre_Principal).Chaine("Principal").I32(0xC0C0C0);
        LireSection(c, u"SITE", Section({site}, true));
        Octets salle;
        salle.U32(9)
            .Chaine("Labo")
            .U32(1)
            .U32(24)
            .U32(1)
            .U32(77)
            .Chaine("Paillasses")
            .Chaine("chef@lycee.nl");
        EXPECT_EQ(Arbre(LireSection(c, u"SALLE", Section({salle}, true)).get()), u"nil");
        const TypeSalle lue = SallesEssai(c).GetArticleExistant(SallesEssai(c).NumeroDeIdent(9))->Contenu();
        EXPECT_EQ(lue.Infos, u"Paillasses");
        EXPECT_EQ(lue.EmailResponsable, u"chef@lycee.nl");
        EXPECT_EQ(lue.NumeroSite, SitesEssai(c).NumeroDeIdent(1));
    }
}

// What goes wrong in one article is that article's error; the others are read.
TEST(NetTablesSalles, ArticleErrorsAreReportedAndReadingGoesOn) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    auto site = [](uint32_t AIdent, std::string_view ANom, int32_t ALongueur) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 30, ANom, ALongueur).I32(0).U8(0);
        return TBytes(o);
    };
    // A length word above the capacity: cut to it, reported, the next article read.
    const std::string trente(30, 'x');
    EXPECT_EQ(
        Arbre(LireSection(c, u"SITE", Section({site(1, trente, 40), site(2, "Est", -1)}, false)).get()),
        u"LireDonnee SITE : Erreur chargement{LireArticle SITE : Erreur de convertion{Une chaîne courte de "
        u"taille 40 ne peut être traitée en tant que TypeChaineCourte30}}");
    EXPECT_EQ(SitesEssai(c).GetArticleExistant(SitesEssai(c).NumeroDeIdent(1))->Contenu().Nom,
              String(30, u'x'));
    EXPECT_NE(SitesEssai(c).NumeroDeIdent(2), 0u);

    // A room whose site is no site: read without site, with the error.
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    Octets salle;
    salle.U32(5).Chaine("C1").U32(1).U32(0).U32(99).Chaine("").Chaine("");
    EXPECT_EQ(
        Arbre(LireSection(c, u"SALLE", Section({salle}, true)).get()),
        u"LireDonnee SALLE : Erreur chargement{LireArticle SALLE : Erreur de convertion{Erreur conversion "
        u"déserialisation TXiSalle{Article inexistant TXiSite - IDENT = 99}}}");
    EXPECT_EQ(SallesEssai(c).GetArticleExistant(SallesEssai(c).NumeroDeIdent(5))->Contenu().NumeroSite, 0u);
}

// Records cut short, counts beyond the articles, string lengths beyond the bytes: the read
// fails, without reading or allocating past the section.
TEST(NetTablesSalles, BrokenSectionsFailTheRead) {
    Octets salle15;
    salle15.U32(3);
    ChaineCourte(salle15, 15, "B12").U32(1).U32(30).U32(7).U32(0);
    ChaineCourte(salle15, 40, "");
    ChaineCourte(salle15, 60, "");
    Octets salle22;
    salle22.U32(9).Chaine("Labo").U32(1).U32(24).U32(1).Chaine("").Chaine("");
    Octets chaineGeante;
    chaineGeante.U32(9).I32(0x7FFFFFF0).Texte("Labo");
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Contenu;
    };
    const TBytes tronquee15(salle15.B.begin(), salle15.B.end() - 7);
    const TBytes tronquee22(salle22.B.begin(), salle22.B.end() - 1);
    const Cas cas[] = {
        {"record cut short, no canaries", PVQ_TLX, {15, 0, 0, 0}, Section({tronquee15}, false)},
        {"record cut short", PVQ_BRIVEL, {22, 0, 0, 0}, Section({tronquee22}, true)},
        {"count beyond the articles", PVQ_BRIVEL, {22, 0, 0, 0}, Section({salle22}, true, 1000000)},
        {"count beyond, no canaries", PVQ_TLX, {15, 0, 0, 0}, Section({salle15}, false, 0x7FFFFFFF)},
        {"string length beyond the bytes", PVQ_BRIVEL, {22, 0, 0, 0}, Section({chaineGeante}, true)},
        {"header cut short", PVQ_BRIVEL, {22, 0, 0, 0}, TBytes{1, 0, 0}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, u"SALLE", k.Contenu), EExceptionNet);
    }
}

// Every new base has its principal site and its empty room; a base read while only looking
// finds them and makes nothing.
TEST(NetTablesSalles, ANewBaseHoldsThePrincipalSiteAndTheEmptyRoom) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("salles.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        ASSERT_EQ(SitesEssai(a).NombreArticles(), 1u);
        ASSERT_EQ(SallesEssai(a).NombreArticles(), 1u);
        const TypeSite principal =
            SitesEssai(a).GetArticleExistant(SitesEssai(a).NumeroSitePrincipal())->Contenu();
        EXPECT_EQ(principal.Nom, u"Principal");
        EXPECT_EQ(principal.Couleur, 0xC0C0C0);
        EXPECT_EQ(principal.OrigineCreation, OCS_Pre_Principal);
        const TypeSalle vide = SallesEssai(a).GetArticleExistant(SallesEssai(a).NumeroSalleVide())->Contenu();
        EXPECT_EQ(vide.Nom, u"");
        EXPECT_EQ(vide.NumeroSite, SitesEssai(a).NumeroSitePrincipal());
    }
    TCoupleBrvEssai b;
    b.Lire(nom);
    SitesEssai(b).Vider();
    SallesEssai(b).Vider();
    b.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(SitesEssai(b).NombreArticles(), 0u);
    EXPECT_EQ(SallesEssai(b).NumeroSalleVide(), 0u);
}

} // namespace
