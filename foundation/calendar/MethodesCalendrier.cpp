#include "foundation/calendar/MethodesCalendrier.h"

#include "foundation/calendar/SemaineIso.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/FormatSettings.h"

#include <algorithm>
#include <cmath>

namespace {

// The day of a date: its whole part.
int64_t Jour(TDateTime ADate) {
    return int64_t(std::trunc(ADate));
}

int64_t DivisionParDefaut(int64_t ANombre, int64_t ADiviseur) {
    const int64_t quotient = ANombre / ADiviseur;
    return quotient * ADiviseur > ANombre ? quotient - 1 : quotient;
}

// How many days from the day of ADate to the day of weekday AJourSemaine within -3..3.
int32_t EcartVersJourLePlusProche(int32_t AJourSemaine, TDateTime ADate) {
    int32_t ecart = ((AJourSemaine - DayOfWeek(double(Jour(ADate)))) % 7 + 7) % 7;
    return ecart > 3 ? ecart - 7 : ecart;
}

struct TMoisAnnee {
    int32_t Annee;
    int32_t Mois;
};

TMoisAnnee MoisDeRang(TDateTime APremiereDate, int32_t ARang) {
    int annee, mois, jour;
    DecodeDate(APremiereDate, annee, mois, jour);
    const int64_t rangAbsolu = int64_t(mois - 1) + (ARang - 1);
    const int64_t annees = DivisionParDefaut(rangAbsolu, 12);
    return {int32_t(annee + annees), int32_t(rangAbsolu - 12 * annees) + 1};
}

int32_t QuantiemeDe(TDateTime ADate) {
    int annee, mois, jour;
    DecodeDate(ADate, annee, mois, jour);
    return jour;
}

const String& NomMois(int32_t AMois, bool AvecMoisLong) {
    const TFormatSettings& settings = FormatSettings();
    return (AvecMoisLong ? settings.LongMonthNames : settings.ShortMonthNames)[size_t(AMois - 1)];
}

} // namespace

int32_t TMethodesCalendrier::NombreJours(int32_t AAnnee, int32_t AMois) {
    return DaysInAMonth(AAnnee, AMois);
}

int32_t TMethodesCalendrier::NumeroSemaine(TDateTime ADate, TDateTime APremiereDate, bool ACalendaire) {
    if (ACalendaire) return SemaineIso(ADate);
    return int32_t(DivisionParDefaut(Jour(ADate) - Jour(APremiereDate), 7) + 1);
}

void TMethodesCalendrier::DateEnSemaineEtJour(TDateTime ADate, TDateTime APremiereDate, int32_t& ASemaine,
                                              int32_t& AJour) {
    const int64_t jours = Jour(ADate) - Jour(APremiereDate);
    const int64_t semaines = DivisionParDefaut(jours, 7);
    ASemaine = int32_t(semaines + 1);
    AJour = int32_t(jours - 7 * semaines);
}

TDateTime TMethodesCalendrier::Date(int32_t ANumeroSemaine, int32_t AJourSemaine, TDateTime APremiereDate) {
    const int32_t jourPremiereDate = DayOfWeek(APremiereDate);
    int32_t ecart = AJourSemaine - jourPremiereDate;
    if (AJourSemaine < jourPremiereDate) ecart += 7;
    return IncDay(APremiereDate, 7 * (ANumeroSemaine - 1) + ecart);
}

TDateTime TMethodesCalendrier::ChaineEnDate(StringView AChaine) {
    TDateTime date;
    return TryStrToDate(AChaine, date) ? date : TDateTime(-1);
}

TDateTime TMethodesCalendrier::LundiLePlusProche(TDateTime ADate) {
    return PremierJourSemaineLePlusProche(2, ADate);
}

TDateTime TMethodesCalendrier::PremierJourSemaineLePlusProche(int32_t APremierJourSemaine, TDateTime ADate) {
    return double(Jour(ADate) + EcartVersJourLePlusProche(APremierJourSemaine, ADate));
}

TDateTime TMethodesCalendrier::DernierJourSemaineLePlusProche(int32_t APremierJourSemaine, TDateTime ADate) {
    const int32_t dernierJour = APremierJourSemaine == 1 ? 7 : APremierJourSemaine - 1;
    return double(Jour(ADate) + EcartVersJourLePlusProche(dernierJour, ADate));
}

TDateTime TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(TDateTime ADate) {
    int annee, mois, jour;
    DecodeDate(ADate, annee, mois, jour);
    const TDateTime premierSeptembre = EncodeDate(mois >= 8 ? annee : annee - 1, 9, 1);
    // Tuesday and Wednesday go back to Monday, Thursday to Sunday forward.
    constexpr int32_t EcartVersLundi[] = {0, -1, -2, 4, 3, 2, 1}; // by ISO weekday, Monday first
    return premierSeptembre + EcartVersLundi[DayOfTheWeek(premierSeptembre) - 1];
}

String TMethodesCalendrier::StrAnneeScolaire(TDateTime ADate) {
    int annee, mois, jour;
    DecodeDate(ADate, annee, mois, jour);
    return Format(u"%d-%d", annee, annee + 1);
}

String TMethodesCalendrier::NumeroSemaineEnChaine(int32_t ANumeroSemaine, TDateTime APremiereDate,
                                                  bool ACalendaire) {
    if (!ACalendaire) return IntToStr(ANumeroSemaine);
    return IntToStr(SemaineIso(IncDay(APremiereDate, 7 * (ANumeroSemaine - 1))));
}

String TMethodesCalendrier::PlusXSemainesEnChaine(TDateTime ADate, int32_t ANombreSemaines) {
    return DateToStr(IncDay(ADate, 7 * ANombreSemaines));
}

int32_t TMethodesCalendrier::NumeroDuMoisDeRang(TDateTime APremiereDate, int32_t ARangMois) {
    return MoisDeRang(APremiereDate, ARangMois).Mois;
}

TDateTime TMethodesCalendrier::PremierJourDuMois(TDateTime APremiereDate, int32_t ARangMois,
                                                 bool AChercherLundi) {
    const TMoisAnnee mois = MoisDeRang(APremiereDate, ARangMois);
    const TDateTime premier = EncodeDate(mois.Annee, mois.Mois, 1);
    return AChercherLundi ? TDateTime(premier - (DayOfTheWeek(premier) - 1)) : premier;
}

void TMethodesCalendrier::AnalyserMois(int32_t AMoisRelatif, TDateTime APremiereDate, int32_t& AAnnee,
                                       int32_t& AMois, int32_t& APremierJour, int32_t& ADernierJour) {
    AnalyserMois(AMoisRelatif, APremiereDate, AAnnee, AMois);
    APremierJour = AMoisRelatif == 1 ? QuantiemeDe(APremiereDate) : 1;
    ADernierJour = AMoisRelatif == 13 ? QuantiemeDe(APremiereDate) - 1 : DaysInAMonth(AAnnee, AMois);
}

void TMethodesCalendrier::AnalyserMois(int32_t AMoisRelatif, TDateTime APremiereDate, int32_t& AAnnee,
                                       int32_t& AMois) {
    const TMoisAnnee mois = MoisDeRang(APremiereDate, AMoisRelatif);
    AAnnee = mois.Annee;
    AMois = mois.Mois;
}

int32_t TMethodesCalendrier::GetNumeroMoisAbsolu(int32_t AMoisRelatif, TDateTime APremiereDate) {
    return MoisDeRang(APremiereDate, AMoisRelatif).Mois;
}

void TMethodesCalendrier::CalculerSemainesDuMoisNumero(int32_t AMois, TDateTime APremiereDate,
                                                       int32_t& ADebut, int32_t& AFin,
                                                       bool ACorrigerHorsAnnee) {
    const TMoisAnnee mois = MoisDeRang(APremiereDate, AMois);
    const int64_t premiereDate = Jour(APremiereDate);
    const int64_t premier = Jour(EncodeDate(mois.Annee, mois.Mois, 1));
    const int64_t dernier = premier + DaysInAMonth(mois.Annee, mois.Mois) - 1;
    // Truncating division: the days just before the first date still count in week 1.
    ADebut = std::max<int32_t>(int32_t((premier - premiereDate) / 7 + 1), 1);
    AFin = int32_t((dernier - premiereDate) / 7 + 1);
    if (ACorrigerHorsAnnee) AFin = std::min(AFin, 52);
}

void TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(int32_t ANumeroSemaine,
                                                                    TDateTime APremiereDate, int32_t& ADebut,
                                                                    int32_t& AFin, int32_t& AMois,
                                                                    int32_t& ANumeroMois) {
    const double debutSemaine = double(Jour(APremiereDate) + 7 * int64_t(ANumeroSemaine - 1));
    int anneeDebut, moisDebut, jourDebut, anneeFin, moisFin, jourFin;
    DecodeDate(debutSemaine, anneeDebut, moisDebut, jourDebut);
    DecodeDate(debutSemaine + 6, anneeFin, moisFin, jourFin);
    // The week belongs to the month that holds 4 or more of its days.
    const bool moisDeLaFin = (moisDebut != moisFin || anneeDebut != anneeFin) && jourFin >= 4;
    const int annee = moisDeLaFin ? anneeFin : anneeDebut;
    const int mois = moisDeLaFin ? moisFin : moisDebut;

    // A first week with fewer than 4 days of the month belongs to the previous month.
    const int jourDuPremier = DayOfWeek(EncodeDate(annee, mois, 1));
    const int32_t decalageDebut = jourDuPremier == 6 || jourDuPremier == 7 || jourDuPremier == 1 ? 1 : 0;

    int anneeRef, moisRef, jourRef;
    DecodeDate(APremiereDate, anneeRef, moisRef, jourRef);
    int32_t m = mois;
    if (annee != anneeRef || (ANumeroSemaine == 52 && mois == moisRef)) m += 12;

    // A last week with fewer than 4 days of the month belongs to the next month.
    const TDateTime dernierJour = EncodeDate(anneeRef + m / 12, m % 12 + 1, 1) - 1;
    const int jourDuDernier = DayOfWeek(dernierJour);
    const int32_t decalageFin = jourDuDernier >= 2 && jourDuDernier <= 4 ? -1 : 0;

    const int32_t rang = m + 1 - moisRef;
    CalculerSemainesDuMoisNumero(rang, APremiereDate, ADebut, AFin, false);
    if (rang > 1) ADebut += decalageDebut;
    if (rang <= 12) AFin += decalageFin;
    AFin = std::min(AFin, 52);
    AMois = (m - 1) % 12 + 1;
    ANumeroMois = rang;
}

String TMethodesCalendrier::StrNumeroMoisEnFrancais(int32_t ANumeroDuMois, bool AvecMoisLong,
                                                    bool APremiereLettreMajuscule) {
    if (ANumeroDuMois < 1 || ANumeroDuMois > 12) return String();
    String nom = NomMois(ANumeroDuMois, AvecMoisLong);
    if (APremiereLettreMajuscule && !nom.empty())
        nom = AnsiUpperCase(StringView(nom).substr(0, 1)) + nom.substr(1);
    return nom;
}

void TMethodesCalendrier::ConvertirLeMoisEnFrancais(String& AChaineDate, bool AvecMoisLong,
                                                    bool APremiereLettreMajuscule) {
    const size_t espace = AChaineDate.find(u' ');
    if (espace == String::npos || espace + 2 >= AChaineDate.size()) return;
    const char16_t dizaine = AChaineDate[espace + 1], unite = AChaineDate[espace + 2];
    if (dizaine < u'0' || dizaine > u'9' || unite < u'0' || unite > u'9') return;
    const String nom = StrNumeroMoisEnFrancais((dizaine - u'0') * 10 + (unite - u'0'), AvecMoisLong,
                                               APremiereLettreMajuscule);
    if (!nom.empty()) AChaineDate.replace(espace + 1, 2, nom);
}

String TMethodesCalendrier::JourSemaineToStr(int32_t AJour, bool NomLong) {
    if (AJour < 1 || AJour > 7) return String();
    const TFormatSettings& settings = FormatSettings();
    return (NomLong ? settings.LongDayNames : settings.ShortDayNames)[size_t(AJour - 1)];
}
