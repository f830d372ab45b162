#include "data/valuetypes/Duree.h"
#include "data/valuetypes/FormateursDuree.h"
#include "data/valuetypes/OutilDuree.h"
#include "data/persistence/SerialiseurParametre.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/FormatSettings.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace {

TypeDuree Minutes(double AMinutes) {
    return TypeDuree(AMinutes / 1440);
}

String Message(const TResultatChaineEnDuree& AErreur) {
    String message;
    if (AErreur) AErreur->GetLibelle(message);
    return message;
}

TEST(Duree, ArithmeticAndSpecialValues) {
    const TypeDuree heure(1.0 / 24);
    EXPECT_EQ(double(heure + heure), 2.0 / 24);
    EXPECT_EQ(double(-heure), -1.0 / 24);
    EXPECT_EQ(double(heure * 3.0), 3.0 / 24);
    EXPECT_EQ(double(2.0 * heure), 2.0 / 24);
    EXPECT_DOUBLE_EQ(heure / TypeDuree(1.0 / 48), 2.0);
    EXPECT_EQ(double(2.0 / TypeDuree(4.0)), 0.5);
    EXPECT_EQ(45000.0 + TypeDuree(0.5), 45000.5); // a date moved by half a day
    EXPECT_EQ(Div(Minutes(90), heure), 1);
    EXPECT_EQ(Div(Minutes(90), TypeDuree(0)), 2147483647);
    TypeDuree d = heure;
    d.Inc(heure);
    d.Dec(TypeDuree(1.0 / 48));
    EXPECT_DOUBLE_EQ(double(d), 1.5 / 24);

    EXPECT_EQ(std::bit_cast<uint64_t>(double(TypeDuree::Nan())), 0xFFF8000000000000ull);
    EXPECT_TRUE(TypeDuree::Nan().EstNAN());
    EXPECT_TRUE(TypeDuree::PlusInfini().EstInfinie());
    EXPECT_TRUE(TypeDuree::MoinsInfini().EstInfinie());
    EXPECT_FALSE(heure.EstInfinie() || heure.EstNAN());
}

TEST(Duree, ComparisonsUseTheRelativeTolerance) {
    const TypeDuree a(1.0), presque(1.0 + 1E-13), loin(1.0 + 1E-9);
    EXPECT_TRUE(a == presque);
    EXPECT_TRUE(a == 1.0 + 1E-13 && 1.0 + 1E-13 == a);
    EXPECT_TRUE(a < loin && loin > a && a <= presque && a >= presque && a <= loin);
    EXPECT_TRUE(0.5 < a && 2.0 > a);
    EXPECT_EQ(a.ComparerAvec(loin), -1);
    EXPECT_EQ(loin.ComparerAvec(1.0), 1);
    // Tiny values: an absolute floor of 1E-12.
    EXPECT_TRUE(TypeDuree(0) == TypeDuree(5E-13));
    // Identical infinities differ under the operators but not in the containers' order.
    EXPECT_FALSE(TypeDuree::PlusInfini() == TypeDuree::PlusInfini());
    EXPECT_EQ(TComparerDuree::ComparerDurees(TypeDuree::PlusInfini(), TypeDuree::PlusInfini()), 0);
    EXPECT_EQ(TComparerDuree::ComparerDurees(TypeDuree(1), TypeDuree(2)), -1);
    int32_t c = 5;
    EXPECT_FALSE(DureesDifferentes(presque, a, c));
    EXPECT_EQ(c, 0);
    EXPECT_TRUE(DureesDifferentes(TypeDuree(3), a, c));
    EXPECT_EQ(c, 1);
}

TEST(Duree, IndexesAndFormattersSeeItsTypeInformation) {
    // The comparer declared for the type compares with the tolerance.
    const TComparateur_ comparer = TComparerDuree::GetComparateur(&TComparerDuree::ClassInfo);
    const TypeDuree a(2.0), b(2.0 + 1E-14), c(3.0);
    EXPECT_EQ(comparer(&a, &b), 0);
    EXPECT_EQ(comparer(&a, &c), -1);
    // Stored rows write it as the eight bytes of its real: 1.5 is 00 00 00 00 00 00 F8 3F.
    TMemoryStream flux;
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    const TypeDuree d(1.5);
    TSerialiseurParametreRecord(TypeInfo<TypeDuree>(), TOperationsValeur::De<TypeDuree>()).Ecrire(&d, &f);
    ASSERT_EQ(flux.Size(), 8);
    const auto* octets = static_cast<const uint8_t*>(flux.Memory());
    EXPECT_EQ(TBytes(octets, octets + 8), (TBytes{0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
}

TEST(Duree, RoundingAndConversions) {
    EXPECT_EQ(DureeFoisEntierArrondi(Minutes(89.5), 1440), 90); // halves go up
    EXPECT_EQ(DureeFoisEntierArrondi(Minutes(-2.5), 1440), -2);
    EXPECT_EQ(DureeFoisEntierArrondi(TypeDuree(1E9), 1440), 2147483647); // clamped
    EXPECT_DOUBLE_EQ(DureeFoisEntier(TypeDuree(0.5), 24), 12.0);
    EXPECT_DOUBLE_EQ(double(DureeDepuisEntierSurEntier(90, 1440)), 90.0 / 1440);
    EXPECT_DOUBLE_EQ(double(DureeDepuisReelSurEntier(1.5, 24)), 1.5 / 24);
}

TEST(Duree, WholeMinutesShowAsTheNearestHundredthAndReadBack) {
    EXPECT_EQ(DureeEnCentiemesDHeure(Minutes(1)), 2);
    EXPECT_EQ(DureeEnCentiemesDHeure(Minutes(2)), 3);
    EXPECT_EQ(DureeEnCentiemesDHeure(Minutes(3)), 5);
    EXPECT_EQ(DureeEnCentiemesDHeure(Minutes(61)), 102);
    // Every whole number of minutes over two days, both signs.
    for (int32_t m = -2880; m <= 2880; ++m) {
        const int32_t centiemes = DureeEnCentiemesDHeure(Minutes(m));
        EXPECT_EQ(std::abs(centiemes - m * 100 / 60.0) <= 0.5 + 1E-9, true) << m;
        EXPECT_EQ(DureeFoisEntierArrondi(CentiemesDHeureEnDuree(centiemes), 1440), m) << m;
        const TypeDuree aller = DureeVersEchelleCentiemes(Minutes(m));
        EXPECT_NEAR(double(EchelleCentiemesVersDuree(aller)), double(Minutes(m)), 1E-12) << m;
    }
    // 0.01 hour read in hundredths: 48 seconds.
    EXPECT_NEAR(double(CentiemesDHeureEnDuree(1)) * 86400, 48, 1E-6);
    // Outside the 32-bit range, and no duration: unchanged.
    EXPECT_EQ(double(DureeVersEchelleCentiemes(TypeDuree(400000))), 400000);
    EXPECT_TRUE(DureeVersEchelleCentiemes(TypeDuree::Nan()).EstNAN());
    EXPECT_EQ(double(EchelleCentiemesVersDuree(TypeDuree(-300000))), -300000);
}

// The tool's hours-and-minutes formatter: hours unit "h", no minutes unit.
class FormateurHeuresMinutes : public ::testing::Test {
protected:
    TFormateurDureeEnHeuresEtMinutes FFormateur{u"h", u"", String(1, FormatSettings().ThousandSeparator)};
};

TEST_F(FormateurHeuresMinutes, Writes) {
    EXPECT_EQ(FFormateur.DureeEnChaine(Minutes(725)), u"12h05");
    EXPECT_EQ(FFormateur.DureeEnChaine(Minutes(1)), u"0h01");
    EXPECT_EQ(FFormateur.DureeEnChaine(Minutes(89.5)), u"1h30");
    EXPECT_EQ(FFormateur.DureeEnChaine(Minutes(-0.4)), u"- 0h00");
    EXPECT_EQ(FFormateur.DureeEnChaine(Minutes(-150)), u"- 2h30");
    EXPECT_EQ(FFormateur.DureeEnChaine(Minutes(1234 * 60)), u"1\u00A0234h00");
    EXPECT_EQ(FFormateur.DureeEnChaine(TypeDuree::Nan()), u"");
    EXPECT_EQ(FFormateur.DureeEnChaine(TypeDuree::PlusInfini()), u"");
}

TEST_F(FormateurHeuresMinutes, ReadsOrRefusesWithTheMessages) {
    const String debut = u"Impossible de convertir en durée la chaîne ";
    struct TCas {
        const char16_t* Texte;
        double Minutes;          // when read
        const char16_t* Detail;  // when refused: what follows the first sentence
    };
    const TCas cas[] = {
        {u"2h", 120, nullptr},
        {u"45", 45, nullptr},
        {u"2h45", 165, nullptr},
        {u" ( -2h45 ) ", -165, nullptr},
        {u"--2h", 120, nullptr},
        {u"+2h", 120, nullptr},
        {u"2H45", 165, nullptr},
        {u"1\u00A0000h", 60000, nullptr},
        {u"2h60", 0, u" Nombre de minutes incorrect \"60\"."},
        {u"45 2h", 0, u""}, // minutes, then hours
        {u"2hh30", 0, u" Séparateur horaire inconnu \"hh\" au lieu de \"h\"."},
        {u"2x30", 0, u""},
        {u"", 0, u""},
        {u"2h) 3", 0, u" Caractère inattendu \")\" après \"2h\"."},
        {u"1\u00A0000", 0, u" Caractère inattendu \"\u00A0\" après \"1\"."},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        TypeDuree d;
        TResultatChaineEnDuree erreur = FFormateur.TryChaineEnDuree(c.Texte, d);
        if (!c.Detail) {
            ASSERT_FALSE(erreur) << ToUtf8(Message(erreur));
            EXPECT_NEAR(double(d) * 1440, c.Minutes, 1E-9);
        } else {
            ASSERT_TRUE(erreur);
            EXPECT_TRUE(d.EstNAN());
            EXPECT_EQ(Message(erreur), debut + u"\"" + c.Texte + u"\"." + c.Detail);
        }
    }
}

TEST_F(FormateurHeuresMinutes, ChaineEnDureeRaisesAndDefGivesTheDefault) {
    EXPECT_NEAR(double(FFormateur.ChaineEnDuree(u"1h")), 1.0 / 24, 1E-15);
    EXPECT_THROW(FFormateur.ChaineEnDuree(u"x"), Exception);
    EXPECT_EQ(double(FFormateur.ChaineEnDureeDef(u"x", TypeDuree(7))), 7);
}

TEST(FormateursDuree, MinutesUnitAndSeconds) {
    TFormateurDureeEnHeuresEtMinutes hm(u"h", u"mn", u" ");
    TypeDuree d;
    EXPECT_EQ(Message(hm.TryChaineEnDuree(u"2m", d)),
              u"Impossible de convertir en durée la chaîne \"2m\". Unité inconnue \"m\", les unités connues sont "
              u"\"h\" et \"mn\".");
    EXPECT_EQ(Message(hm.TryChaineEnDuree(u"2hmn", d)),
              u"Impossible de convertir en durée la chaîne \"2hmn\". Unité inconnue \"hmn\", les unités connues "
              u"sont \"h\" et \"mn\".");
    EXPECT_FALSE(hm.TryChaineEnDuree(u"2h 30mn", d));
    EXPECT_NEAR(double(d) * 1440, 150, 1E-9);
    EXPECT_EQ(hm.DureeEnChaine(Minutes(150)), u"2h30mn");

    TFormateurDureeEnHeuresEtMinutesEtSecondes hms(u"h", u"mn", u"s", u" ");
    EXPECT_EQ(hms.DureeEnChaine(TypeDuree(3723.0 / 86400)), u"1h 02mn 03s");
    EXPECT_FALSE(hms.TryChaineEnDuree(u"1h2mn3s", d));
    EXPECT_NEAR(double(d) * 86400, 3723, 1E-6);
    EXPECT_FALSE(hms.TryChaineEnDuree(u"45", d)); // a bare number is seconds here
    EXPECT_NEAR(double(d) * 86400, 45, 1E-6);
    EXPECT_EQ(Message(hms.TryChaineEnDuree(u"70s", d)),
              u"Impossible de convertir en durée la chaîne \"70s\". Nombre de secondes incorrect \"70\".");
    EXPECT_EQ(Message(hms.TryChaineEnDuree(u"3s2mn", d)), u"Impossible de convertir en durée la chaîne \"3s2mn\".");
    EXPECT_EQ(Message(hms.TryChaineEnDuree(u"2hs", d)),
              u"Impossible de convertir en durée la chaîne \"2hs\". Unité inconnue \"hs\", les unités connues sont "
              u"\"h\", \"mn\" et \"s\".");
    EXPECT_EQ(Message(hms.TryChaineEnDuree(u"2z", d)), u"Impossible de convertir en durée la chaîne \"2z\".");
}

TEST(FormateursDuree, HundredthsAndDebugging) {
    TFormateurDureeEnHeuresEtCentiemes centiemes;
    TypeDuree d;
    EXPECT_EQ(centiemes.DureeEnChaine(Minutes(1)), u"0,02");
    EXPECT_EQ(centiemes.DureeEnChaine(Minutes(61)), u"1,02");
    ASSERT_FALSE(centiemes.TryChaineEnDuree(u"1,02", d));
    EXPECT_EQ(DureeFoisEntierArrondi(d, 1440), 61);
    EXPECT_NEAR(double(d) * 1440, 61, 1E-9);
    ASSERT_FALSE(centiemes.TryChaineEnDuree(u"1,03", d));
    EXPECT_NEAR(double(d) * 1440, 62, 1E-9);
    ASSERT_FALSE(centiemes.TryChaineEnDuree(u"0,02", d));
    EXPECT_NEAR(double(d) * 1440, 1, 1E-9);
    EXPECT_TRUE(centiemes.TryChaineEnDuree(u"1.5", d));
    EXPECT_TRUE(d.EstNAN());

    TFormateurDureeEnHeuresEtCentiemesMinimise minimise;
    EXPECT_EQ(minimise.DureeEnChaine(Minutes(90)), u"1,5");
    EXPECT_EQ(minimise.DureeEnChaine(Minutes(120)), u"2");
    EXPECT_EQ(minimise.DureeEnChaine(Minutes(3)), u"0,05");
    EXPECT_EQ(minimise.DureeEnChaine(TypeDuree::Nan()), u"");

    TFormateurDureePourDebogage debogage;
    EXPECT_EQ(debogage.DureeEnChaine(TypeDuree(1.5)), u"1.5 soit 1 jour 12 heures");
    EXPECT_EQ(debogage.DureeEnChaine(TypeDuree(-0.25)), u"-0.25 soit-  6 heures");
    EXPECT_EQ(debogage.DureeEnChaine(TypeDuree(0)), u"0");
    EXPECT_EQ(debogage.DureeEnChaine(TypeDuree::Nan()), u"NAN");
    EXPECT_EQ(debogage.DureeEnChaine(TypeDuree::MoinsInfini()), u"- infini");
    ASSERT_FALSE(debogage.TryChaineEnDuree(u"+ infini", d));
    EXPECT_TRUE(d.EstInfinie() && double(d) > 0);
    ASSERT_FALSE(debogage.TryChaineEnDuree(u"1.5 soit 1 jour 12 heures", d));
    EXPECT_EQ(double(d), 1.5);
    EXPECT_TRUE(debogage.TryChaineEnDuree(u"1,5", d));
    EXPECT_TRUE(d.EstNAN());
}

class OutilDuree : public ::testing::Test {
protected:
    void SetUp() override {
        TOutilDuree::Installer();
        FOutil = ExtensionDe<IOutilDuree>();
        ASSERT_TRUE(FOutil);
    }
    void TearDown() override {
        FOutil->SetModeAffichage(0);
        FOutil = nullptr;
        TSingletonDictionnaireExtensions::SupprimerExtension(IOutilDuree::IID);
    }
    ComPtr<IOutilDuree> FOutil;
};

TEST_F(OutilDuree, CountsUnitsWithItsOptions) {
    const TypeDuree heure(1.0 / 24);
    struct TCas {
        double Minutes;
        uint8_t Options;
        int32_t Attendu;
    };
    const TCas cas[] = {{120, 0, 2}, {120, 2, 2}, {120, 9, 2}, {90, 2, 2}, {90, 1, 1}, {90, 3, 1},
                        {90, 0, 1},  {20, 9, 1},  {20, 1, 0},  {20, 2, 1}, {0, 9, 0},  {-20, 8, -1}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Minutes << " min, options " << int(c.Options));
        EXPECT_EQ(FOutil->NombreDeFois(Minutes(c.Minutes), heure, c.Options), c.Attendu);
    }
    TypeDuree arrondie;
    FOutil->ArrondirAuMultiple(Minutes(90), heure, arrondie, 2);
    EXPECT_NEAR(double(arrondie), 2.0 / 24, 1E-15);
    EXPECT_EQ(FOutil->NombreDUnites(3, Minutes(20), 0, heure), 1);
    EXPECT_EQ(FOutil->DiviserDuree(Minutes(90), TypeDuree(0)), 2147483647);
    EXPECT_EQ(FOutil->DiviserDuree(Minutes(150), heure), 2);
    EXPECT_EQ(FOutil->DureeEnValeur(Minutes(90), 60), 90);
    EXPECT_NEAR(double(FOutil->DureeDepuisValeur(60, 90)), 1.5 / 24, 1E-15);
    EXPECT_NEAR(double(FOutil->MultiplierDuree(heure, 1.5)), 1.5 / 24, 1E-15);
}

TEST_F(OutilDuree, TextsFollowTheDisplayMode) {
    EXPECT_EQ(FOutil->DureeEnChaine(Minutes(90)), u"1h30");
    EXPECT_EQ(FOutil->MinutesEnChaine(90), u"1h30");
    EXPECT_EQ(FOutil->ValeurEnChaine(60, 45), u"0h45");
    EXPECT_EQ(FOutil->DureeFoisReelEnChaine(Minutes(30), 3), u"1h30");
    EXPECT_EQ(FOutil->ChaineEnMinutes(u"1h30"), 90);
    EXPECT_EQ(FOutil->ChaineEnMinutes(u"1h75"), 0); // refused: 0
    EXPECT_EQ(FOutil->DureeEnChaineHeuresMinutesSecondes(TypeDuree(3723.0 / 86400)), u"1h 02mn 03s");
    EXPECT_EQ(FOutil->DureeEnChaineHeuresCentiemesMinimise(Minutes(90)), u"1,5");
    EXPECT_EQ(FOutil->DureeEnChaineDebogage(TypeDuree(1.5)), u"1.5 soit 1 jour 12 heures");
    FOutil->SetModeAffichage(1);
    EXPECT_EQ(FOutil->MinutesEnChaine(90), u"1,50");
    EXPECT_EQ(FOutil->MinutesEnChaineHeuresMinutes(90), u"1h30");
    EXPECT_EQ(FOutil->ChaineEnMinutes(u"1,03"), 62);
    TypeDuree d;
    EXPECT_TRUE(FOutil->TryChaineEnDuree(u"1h30", d));
    EXPECT_FALSE(FOutil->TryChaineHeuresMinutesEnDuree(u"1h30", d));
    EXPECT_FALSE(FOutil->TryChaineHeuresCentiemesEnDuree(u"1,5", d));
    EXPECT_EQ(FOutil->DureeEnChaineHeuresCentiemes(Minutes(90)), u"1,50");
}

} // namespace
