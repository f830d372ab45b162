#include "data/valuetypes/ChainesNoms.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "data/valuetypes/Temps.h"
#include "data/valuetypes/UtilitaireDate.h"
#include "foundation/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Temps, MinutesAndHundredths) {
    EXPECT_EQ(TCustomTime::MinuteToCentihour(1), 2);
    EXPECT_EQ(TCustomTime::MinuteToCentihour(2), 3);
    EXPECT_EQ(TCustomTime::MinuteToCentihour(-1), -2);
    EXPECT_EQ(TCustomTime::CentihourToMinute(2), 1);
    EXPECT_EQ(TCustomTime::CentihourToMinute(3), 2);
    for (int32_t m = -600; m <= 600; ++m)
        EXPECT_EQ(TCustomTime::CentihourToMinute(TCustomTime::MinuteToCentihour(m)), m);
    EXPECT_DOUBLE_EQ(TCustomTime::MinuteToHour(90), 1.5);
}

TEST(Temps, TimesOfDay) {
    EXPECT_EQ(double(TCustomTime::MinutesEnDateTime(1440)), 1.0);
    EXPECT_EQ(double(TCustomTime::EncoderHeures(24, 30)), 1.0);
    EXPECT_DOUBLE_EQ(double(TCustomTime::EncoderHeures(8, 30)), 8.5 / 24);
    EXPECT_THROW(TCustomTime::EncoderHeures(8, 60), EConvertError);
    EXPECT_EQ(TCustomTime::DateTimeEnMinutes(45000 + 8.5 / 24 + 20.0 / 86400), 510);
    EXPECT_EQ(TCustomTime::SeparateurHeureEtranger(), u'.');
}

TEST(Temps, TextsOfTimes) {
    EXPECT_EQ(TCustomTime::MinuteToString(125), u"2h05");
    EXPECT_EQ(TCustomTime::MinuteToString(-5), u"-0h05");
    EXPECT_EQ(TCustomTime::CentihourToString(150, false), u"1,50");
    EXPECT_EQ(TCustomTime::CentihourToString(150, true), u"1,5");
    EXPECT_EQ(TCustomTime::CentihourToString(100, true), u"1");
    EXPECT_EQ(TCustomTime::CentihourToString(105, true), u"1,05");
    EXPECT_EQ(TCustomTime::CentihourToString(5, true), u"0,05");
    EXPECT_EQ(TCustomTime::CentihourToString(0, true), u"0");
    EXPECT_EQ(TCustomTime::HeureEnChaine(-1, false, true, u""), u"-0h01");
    EXPECT_EQ(TCustomTime::HeureEnChaine(150, false, true, u":"), u"1:30");
    EXPECT_EQ(TCustomTime::HeureEnChaine(150, true, false, u""), u"150");
    EXPECT_EQ(TCustomTime::DureeEnChaineSelonFormat(90, false, true), u"1,50");
    EXPECT_EQ(TCustomTime::DureeEnChaineSelonFormat(150, true, false), u"1h30");
}

TEST(Temps, ReadingTimes) {
    EXPECT_EQ(TCustomTime::StringToMinute(u"-1h30"), -90);
    EXPECT_EQ(TCustomTime::StringToMinute(u"90"), 90);
    EXPECT_EQ(TCustomTime::StringToMinute(u"h30"), 30);
    EXPECT_EQ(TCustomTime::StringToMinute(u"1.30"), 90);
    EXPECT_EQ(TCustomTime::StringToMinute(u"1h75"), 135);
    EXPECT_THROW(TCustomTime::StringToMinute(u"2h"), EConvertError);
    try {
        TCustomTime::StringToMinute(u"xh30");
        ADD_FAILURE() << "an hour part that is no integer raises";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"''x'' n'est pas une valeur entière valide");
    }
    EXPECT_EQ(TCustomTime::StringToCentihour(u"1,5"), 105);
    EXPECT_EQ(TCustomTime::StringToCentihour(u"1,50"), 150);
    EXPECT_EQ(TCustomTime::StringToCentihour(u"75"), 75);
}

TEST(Temps, GridPositions) {
    TypeDomaine semaines, autres;
    semaines.AjouterIntervalle(1, 10);
    autres = semaines;
    autres.FEmpty = 1; // outside weeks 1 to 52
    EXPECT_EQ(InitPlaceEtDuree(4, 2, SemaineA, semaines), InitPlaceEtDuree(4, 2, SemaineA, autres));
    EXPECT_TRUE(InitPlaceEtDuree(4, 2, SemaineA, semaines) < InitPlaceEtDuree(4, 1, SemaineB, semaines));
    EXPECT_TRUE(InitPlaceEtDuree(3, 9, SemaineQ, semaines) < InitPlaceEtDuree(4, 1, SemaineA, semaines));
    TypePlaceEtDuree p = InitPlaceEtDuree(4, 2, SemaineA, semaines);
    p.Vider();
    EXPECT_EQ(p, InitPlaceEtDuree(0, 0, SemaineAB, TypeDomaine()));
    EXPECT_EQ(GenrePeriodeEnFrequencePlace(SemaineB), QZ2);
    EXPECT_EQ(GenrePeriodeEnFrequencePlace(SemaineQ), H);
    EXPECT_EQ(FrequencePlaceEnGenrePeriode(QZ1), SemaineA);
    EXPECT_EQ(FrequencePlaceEnGenrePeriode(H), SemaineAB);
}

TEST(Temps, DatesPhonesAndNames) {
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, true), u"dd/mm/yy");
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, false), u"dd mmm");
    EXPECT_EQ(double(TUtilitaireDate::DateTimeExecution(45000)), 45000);
    EXPECT_FALSE(std::isinf(double(TUtilitaireDate::DateTimeExecution(INFINITY))));
    EXPECT_EQ(TUtilitaireTelephone::StrTelephoneToNumeroTelephone(u" 01.23/45-67 89 "), u"0123456789");
    EXPECT_FALSE(ChainesDifferentes(u" Élève", u"eleve "));
    EXPECT_TRUE(ChainesDifferentes(u"Élève", u"Eleves"));
    EXPECT_EQ(NomAvecSuffixeNumerique(u"Groupe_12", 10, 3, 2), u"Groupe_03");
    EXPECT_EQ(NomAvecSuffixeNumerique(u"Groupe_12", 10, 12, 1), u"Groupe_12_");
    EXPECT_EQ(NomAvecSuffixeNumerique(u"Gr", 4, 1, 4), u"Gr_E");
    EXPECT_EQ(NomAvecSuffixeNumerique(u"Anglais", 10, 7, 2), u"Anglais_07");
}

} // namespace
