// The colour sets and the colour conversions, with the library's units and rounding (results
// of an independent single-precision computation of the same steps).

#include "foundation/graphics/UtilitairesCouleur.h"
#include "foundation/graphics/VqConstantes.h"

#include "ui/tests/UiEssai.h"

#include <gtest/gtest.h>

namespace {

struct TypeCasCouleur {
    int R, G, B;
    double H, S, L, Sv, V; // HSL, then HSV's saturation and value (same hue)
};

const TypeCasCouleur CasCouleurs[] = {
    {255, 0, 0, 0, 100, 50, 100, 100},      // pure hues
    {0, 255, 0, 120, 100, 50, 100, 100},    {0, 0, 255, 240, 100, 50, 100, 100},
    {255, 255, 0, 60, 100, 50, 100, 100},   {128, 128, 128, 0, 0, 50, 0, 50}, // grey: 50.196 -> 50
    {255, 255, 255, 0, 0, 100, 0, 100},     {0, 0, 0, 0, 0, 0, 0, 0},
    {201, 204, 102, 62, 50, 60, 50, 80},    // Olive's CouleurMoyen1
    {254, 255, 229, 62, 100, 95, 10, 100},  // Olive's CouleurLight
    {32, 115, 211, 212, 74, 48, 85, 83},    // Azur's CouleurFoncee
    {204, 0, 102, 330, 100, 40, 100, 80},   // Bonbon's CouleurSombre (red is tested first)
};

} // namespace

TEST(UtilitairesCouleur, ColourReferencesAndPixelRecordsMapByteForByte) {
    const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(Rvb(1, 2, 3));
    EXPECT_EQ(c.Rouge, 1);
    EXPECT_EQ(c.Vert, 2);
    EXPECT_EQ(c.Bleu, 3);
    EXPECT_EQ(c.Reserved, 0);
    EXPECT_EQ(TUtilitairesCouleur::SetRGB(c), 0x030201);
    TypeCouleurRGB reserve = c;
    reserve.Reserved = 200;
    EXPECT_TRUE(TUtilitairesCouleur::CouleursIdentique(c, reserve));
    EXPECT_EQ(TUtilitairesCouleur::SetRGB(reserve), 0x030201);
    EXPECT_TRUE(TUtilitairesCouleur::EstUnNiveauDeGris(Rvb(7, 7, 7)));
    EXPECT_FALSE(TUtilitairesCouleur::EstUnNiveauDeGris(Rvb(7, 7, 8)));
}

TEST(UtilitairesCouleur, ConversionsToHslAndHsvRoundToWholeUnits) {
    for (const TypeCasCouleur& cas : CasCouleurs) {
        SCOPED_TRACE(testing::Message() << cas.R << "," << cas.G << "," << cas.B);
        double h, s, l, hv, sv, v;
        TUtilitairesCouleur::RGBtoHSL(Rvb(cas.R, cas.G, cas.B), h, s, l);
        TUtilitairesCouleur::RGBtoHSV(Rvb(cas.R, cas.G, cas.B), hv, sv, v);
        EXPECT_EQ(h, cas.H);
        EXPECT_EQ(s, cas.S);
        EXPECT_EQ(l, cas.L);
        EXPECT_EQ(hv, cas.H);
        EXPECT_EQ(sv, cas.Sv);
        EXPECT_EQ(v, cas.V);
    }
}

TEST(UtilitairesCouleur, ConversionsBackToRgb) {
    const struct {
        double A, B, C;
        bool Hsl;
        int R, G, Bl;
    } cas[] = {
        {0, 100, 50, true, 255, 0, 0},     {0, 0, 50, true, 128, 128, 128}, // 127.5 goes to the even 128
        {62, 50, 60, true, 201, 204, 102}, {212, 74, 48, true, 32, 116, 213}, {330, 100, 40, true, 204, 0, 102},
        {200, 30, 70, true, 156, 186, 201}, {62, 50, 80, false, 201, 204, 102}, {212, 85, 83, false, 32, 116, 212},
        {200, 30, 70, false, 125, 161, 178},
        {360, 100, 100, false, 255, 0, 255}, // sector 6 takes the last branch: magenta, not red
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << (c.Hsl ? "HSL " : "HSV ") << c.A << "," << c.B << "," << c.C);
        const TColor rgb = c.Hsl ? TUtilitairesCouleur::HSLtoRGB(c.A, c.B, c.C) : TUtilitairesCouleur::HSVtoRGB(c.A, c.B, c.C);
        EXPECT_EQ(rgb, Rvb(c.R, c.G, c.Bl));
    }
}

// Every shade of the 21 sets comes back within the rounding of whole percents.
TEST(UtilitairesCouleur, EveryShadeOfTheSetsSurvivesARoundTrip) {
    for (const TJeuxCouleurs& jeu : JeuxCouleursPredefinis())
        for (TypeEnumFlagCouleurs f : {fcLight, fcLegere, fcClaire, fcMoyen1, fcMoyen2, fcFoncee, fcSombre}) {
            const TColor c = jeu.GetCouleur(f);
            double a, b, d;
            TUtilitairesCouleur::RGBtoHSL(c, a, b, d);
            const TypeCouleurRGB hsl = TUtilitairesCouleur::GetRGB(TUtilitairesCouleur::HSLtoRGB(a, b, d));
            TUtilitairesCouleur::RGBtoHSV(c, a, b, d);
            const TypeCouleurRGB hsv = TUtilitairesCouleur::GetRGB(TUtilitairesCouleur::HSVtoRGB(a, b, d));
            const TypeCouleurRGB o = TUtilitairesCouleur::GetRGB(c);
            for (const TypeCouleurRGB& r : {hsl, hsv}) {
                EXPECT_NEAR(r.Rouge, o.Rouge, 4) << jeu.Nom.size() << " " << int(f);
                EXPECT_NEAR(r.Vert, o.Vert, 4);
                EXPECT_NEAR(r.Bleu, o.Bleu, 4);
            }
        }
}

TEST(UtilitairesCouleur, DominantColourIsTheFirstToReachTheLargestCount) {
    TypeCouleurRGB pixels[4] = {{255, 255, 255, 0}, {0, 0, 0, 0}, {255, 255, 255, 0}, {0, 0, 0, 0}};
    EXPECT_EQ(TUtilitairesCouleur::CouleurDominante({pixels, 2, 2}), 0xFFFFFF) << "white met first";
    EXPECT_EQ(TUtilitairesCouleur::CouleurDominante({pixels, 0, 0}), 0) << "empty picture";
}

TEST(JeuxCouleurs, TwentyOneSetsWithTheirRoles) {
    const auto& jeux = JeuxCouleursPredefinis();
    EXPECT_EQ(jeux[0].Nom, u"Souris");
    EXPECT_EQ(jeux[7].Nom, u"Givré");
    EXPECT_EQ(jeux[20].Nom, u"Azur");
    EXPECT_EQ(JeuCouleurs(JeuCouleursDefaut).CouleurMoyen1, Rvb(179, 179, 179)) << "the default border colour";
    EXPECT_EQ(JeuCouleurs(JeuCouleursReference).Nom, u"Olive");
    const TJeuxCouleurs& azur = jeux[20];
    EXPECT_EQ(azur.GetCouleur(fcSombre), azur.CouleurSombre);
    EXPECT_EQ(azur.CouleurSombre, Rvb(0, 99, 212));
    EXPECT_EQ(azur.GetCouleur(fcLight), azur.CouleurLight);
    EXPECT_EQ(azur.GetCouleur(TypeEnumFlagCouleurs(9)), azur.CouleurLight) << "outside the flags";
    EXPECT_TRUE(TJeuxCouleurs{}.EstVide());
    EXPECT_FALSE(azur.EstVide());
}
