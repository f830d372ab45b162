// Sites, rooms and journeys carried from a source base into the destination: sites and rooms
// matched by name, the main sites matched whatever their names, journeys rounded to the
// destination's places; nothing added by a second run.

#include "data/settings/ParametresBrv_Grille.h"
#include "merge/tests/FusionsRessourcesEssai.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"
#include "tables/timetable/TableBrv_TrajetSite.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace essai_fusion_site {

class FusionSite : public ::testing::Test {
protected:
    FusionSite() {
        // Places of 30 minutes in the destination.
        TParametresGrille* grille = Destination.Base()->Grille;
        grille->ChargerDureeSequence(DureeDepuisEntierSurEntier(60, 1440));
        grille->ChargerDecoupage(grille->SequencesParJour(), 2);
    }
    static uint32_t Site(TBaseBrvFusionEssai& B, const String& ANom) {
        TypeSite s{0, OCS_Utilisateur, ANom, 0};
        return B.Base()->XiSite()->CreerArticle(s);
    }
    static uint32_t Salle(TBaseBrvFusionEssai& B, const String& ANom, uint32_t ASite) {
        TXiSalle* salles = B.Base()->XiSalle();
        TypeSalle s{};
        salles->RemplirArticleDefaut(s);
        s.Nom = ANom;
        s.NumeroSite = ASite;
        return salles->CreerArticle(s);
    }
    static uint32_t Trajet(TBaseBrvFusionEssai& B, uint32_t AA, uint32_t AB, int32_t AMinutes) {
        TypeTrajetSite t{0, AA, AB, DureeDepuisEntierSurEntier(AMinutes, 1440)};
        return B.Base()->XiTrajetSite()->CreerArticle(t);
    }
    static TypeSite SitePrincipal(TBaseBrvFusionEssai& B) {
        return B.Lire<TypeSite>(B.Base()->XiSite(), B.Base()->XiSite()->NumeroSitePrincipal());
    }
    ComPtr<IErreur> Fusionner(TypeModeFusion AMode = MF_Fusion) {
        return FusionnerBasesEssai(Source, Destination, AMode,
                                   [](TFusionBases& f) { AjouterFusionsRessourcesEssai(f); });
    }

    // A base's sites, rooms (with their site) and journeys (in minutes), by names.
    static std::set<std::string> Lignes(TBaseXiBrv* B) {
        auto site = [&](uint32_t n) {
            TypeSite s{};
            B->XiSite()->LireArticle(n, s);
            return ToUtf8(s.Nom);
        };
        std::set<std::string> lignes;
        for (uint32_t n : *B->XiSite()) lignes.insert("site " + site(n));
        for (uint32_t n : *B->XiSalle()) {
            TypeSalle s{};
            B->XiSalle()->LireArticle(n, s);
            lignes.insert("salle " + ToUtf8(s.Nom) + " " + site(s.NumeroSite));
        }
        for (uint32_t n : *B->XiTrajetSite()) {
            TypeTrajetSite t{};
            B->XiTrajetSite()->LireArticle(n, t);
            lignes.insert("trajet " + site(t.NumeroSiteA) + " " + site(t.NumeroSiteB) + " " +
                          std::to_string(DureeFoisEntierArrondi(t.DureeTrajet, 1440)));
        }
        return lignes;
    }

    TBaseBrvFusionEssai Source;
    TBaseBrvFusionEssai Destination;
};

// The destination holds a site and a room of its own first, so that no source number is its
// destination number.
TEST_F(FusionSite, LaDestinationRecoitSitesSallesEtTrajetsArrondisAuxPlacesPuisRienDePlus) {
    ASSERT_EQ(Destination.Base()->Grille->DureePlaceEnMinutes(), 30);
    Salle(Destination, u"Z99", Site(Destination, u"Annexe"));
    const std::set<std::string> avant = Lignes(Destination.Base());
    const uint32_t principal = Source.Base()->XiSite()->NumeroSitePrincipal();
    const uint32_t nord = Site(Source, u"Nord");
    const uint32_t sud = Site(Source, u"Sud");
    Salle(Source, u"B12", nord);
    Salle(Source, u"A01", principal);
    // A room on no site, written past the table's checks.
    TypeSalle sansSite{};
    Source.Base()->XiSalle()->RemplirArticleDefaut(sansSite);
    sansSite.Nom = u"Hors site";
    sansSite.NumeroSite = 0;
    sansSite.Ident = Source.Base()->XiSalle()->ProchainIdent();
    ASSERT_NE(Source.Base()->XiSalle()->CreerArticleSansControle(sansSite), 0u);
    struct Cas {
        uint32_t A, B;
        int32_t Minutes;
        const char* Attendu;
    };
    const Cas cas[] = {
        {nord, principal, 50, "trajet Nord Principal 30"}, // rounded down
        {principal, nord, 10, "trajet Principal Nord 30"}, // at least one place
        {nord, sud, 0, "trajet Nord Sud 0"},               // no journey time stays none
        {sud, nord, 60, "trajet Sud Nord 60"},             // whole places unchanged
    };
    for (const Cas& c : cas) Trajet(Source, c.A, c.B, c.Minutes);

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    const std::set<std::string> lignes = Lignes(Destination.Base());
    for (const Cas& c : cas) EXPECT_TRUE(lignes.count(c.Attendu)) << c.Attendu;
    for (const char* l : {"site Principal", "site Nord", "site Sud", "salle B12 Nord", "salle A01 Principal"})
        EXPECT_TRUE(lignes.count(l)) << l;
    for (const std::string& l : lignes)
        EXPECT_EQ(l.find("Hors site"), std::string::npos) << "a room on no site";
    for (const std::string& l : avant) EXPECT_TRUE(lignes.count(l)) << l;
    EXPECT_EQ(lignes.size(), avant.size() + 8) << "two sites, two rooms and four journeys added";

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    EXPECT_EQ(Lignes(Destination.Base()), lignes) << "merged again: nothing added";
}

TEST_F(FusionSite, LeSitePrincipalDeLaSourceRejointCeluiDeLaDestinationQuelQueSoitSonNom) {
    struct Cas {
        TypeModeFusion Mode;
        const char16_t* NomAttendu;
        TColor CouleurAttendue;
    };
    const Cas cas[] = {
        {MF_Fusion, u"Campus central", TXiSite::CouleurSitePrincipal}, // the destination's record is kept
        {MF_Conversion, u"Principal", 255},                            // the source's record comes over it
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(GetEnumName(c.Mode)));
        TBaseBrvFusionEssai source, destination;
        TypeSite s = SitePrincipal(source);
        s.Couleur = 255;
        source.Base()->XiSite()->ModifierArticle(source.Base()->XiSite()->NumeroSitePrincipal(), s);
        Salle(source, u"A01", source.Base()->XiSite()->NumeroSitePrincipal());
        TXiSite* sites = destination.Base()->XiSite();
        const uint32_t principal = sites->NumeroSitePrincipal();
        TypeSite d = SitePrincipal(destination);
        d.Nom = u"Campus central";
        sites->ModifierArticle(principal, d);

        EXPECT_EQ(
            TexteFusionEssai(FusionnerBasesEssai(source, destination, c.Mode,
                                                 [](TFusionBases& f) { AjouterFusionsRessourcesEssai(f); })),
            "");
        EXPECT_EQ(sites->NombreArticles(), 1u);
        const TypeSite apres = SitePrincipal(destination);
        EXPECT_EQ(sites->NumeroSitePrincipal(), principal);
        EXPECT_EQ(apres.Ident, d.Ident);
        EXPECT_EQ(apres.Nom, c.NomAttendu);
        EXPECT_EQ(apres.Couleur, c.CouleurAttendue);
        EXPECT_EQ(apres.OrigineCreation, OCS_Pre_Principal);
        const uint32_t salle = destination.Base()->XiSalle()->ChercherParNom(u"A01");
        ASSERT_NE(salle, 0u);
        EXPECT_EQ(destination.Base()->XiSalle()->GetNumeroSite(salle), principal);
    }
}

} // namespace essai_fusion_site
