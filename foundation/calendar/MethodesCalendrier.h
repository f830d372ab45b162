#pragma once
// The school calendar: conversions between dates, school weeks, calendar (ISO 8601) weeks and
// the months of the school year.
//
// The school year starts on its first date, the first day of school week 1; school week N
// starts 7 x (N - 1) days later. The day of a date is its whole part. Weekday numbers are
// those of DayOfWeek: 1 = Sunday ... 7 = Saturday. Month ranks count the months of the school
// year: rank 1 is the month of the first date, rank 13 that month one year later.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"

#include <cstdint>

class TMethodesCalendrier {
public:
    TMethodesCalendrier() = delete;

    static int32_t NombreJours(int32_t AAnnee, int32_t AMois);
    // The ISO week of ADate with ACalendaire, else its school week (0 for the 7 days before
    // the first date, -1 for the 7 before those...).
    static int32_t NumeroSemaine(TDateTime ADate, TDateTime APremiereDate, bool ACalendaire);
    // School week of ADate and its day in that week (0 = the weekday of the first date).
    static void DateEnSemaineEtJour(TDateTime ADate, TDateTime APremiereDate, int32_t& ASemaine,
                                    int32_t& AJour);
    // The first day of weekday AJourSemaine on or after the start of school week
    // ANumeroSemaine, with the time of day of APremiereDate.
    static TDateTime Date(int32_t ANumeroSemaine, int32_t AJourSemaine, TDateTime APremiereDate);
    // The date read with the regional settings; -1 when the text is not a date.
    static TDateTime ChaineEnDate(StringView AChaine);
    // The Monday within 3 days of ADate.
    static TDateTime LundiLePlusProche(TDateTime ADate);
    // The day of weekday APremierJourSemaine within 3 days of ADate.
    static TDateTime PremierJourSemaineLePlusProche(int32_t APremierJourSemaine, TDateTime ADate);
    // The day of the weekday before APremierJourSemaine within 3 days of ADate.
    static TDateTime DernierJourSemaineLePlusProche(int32_t APremierJourSemaine, TDateTime ADate);
    // The Monday near 1 September that starts the school year holding ADate.
    static TDateTime PremierJourAnneeScolaireParDefaut(TDateTime ADate);
    // "2012-2013" for a date of 2012.
    static String StrAnneeScolaire(TDateTime ADate);
    // The school week number, or with ACalendaire the ISO week of its first day.
    static String NumeroSemaineEnChaine(int32_t ANumeroSemaine, TDateTime APremiereDate, bool ACalendaire);
    // The short date text of ADate + ANombreSemaines weeks.
    static String PlusXSemainesEnChaine(TDateTime ADate, int32_t ANombreSemaines);

    // The calendar month (1-12) of a month rank.
    static int32_t NumeroDuMoisDeRang(TDateTime APremiereDate, int32_t ARangMois);
    // The 1st of the month of that rank, or with AChercherLundi the Monday on or before it.
    static TDateTime PremierJourDuMois(TDateTime APremiereDate, int32_t ARangMois, bool AChercherLundi);
    // Year and month of a month rank, and its first and last day of the month within the
    // school year (rank 1 starts on the first date's day, rank 13 ends the day before it).
    static void AnalyserMois(int32_t AMoisRelatif, TDateTime APremiereDate, int32_t& AAnnee, int32_t& AMois,
                             int32_t& APremierJour, int32_t& ADernierJour);
    static void AnalyserMois(int32_t AMoisRelatif, TDateTime APremiereDate, int32_t& AAnnee, int32_t& AMois);
    static int32_t GetNumeroMoisAbsolu(int32_t AMoisRelatif, TDateTime APremiereDate);
    // The school weeks of the days of month rank AMois (ADebut at least 1; AFin at most 52 when
    // ACorrigerHorsAnnee).
    static void CalculerSemainesDuMoisNumero(int32_t AMois, TDateTime APremiereDate, int32_t& ADebut,
                                             int32_t& AFin, bool ACorrigerHorsAnnee);
    // The month that school week ANumeroSemaine belongs to (the one holding 4 or more of its
    // days), that month's calendar number and rank, and its weeks counted the same way.
    static void CalculerSemainesEtMoisPourLaSemaineNumero(int32_t ANumeroSemaine, TDateTime APremiereDate,
                                                          int32_t& ADebut, int32_t& AFin, int32_t& AMois,
                                                          int32_t& ANumeroMois);

    // Names of the regional settings; empty for a number out of range.
    static String StrNumeroMoisEnFrancais(int32_t ANumeroDuMois, bool AvecMoisLong,
                                          bool APremiereLettreMajuscule);
    // In a date text whose month follows the first space as two digits, puts the month's name
    // in place of those digits.
    static void ConvertirLeMoisEnFrancais(String& AChaineDate, bool AvecMoisLong,
                                          bool APremiereLettreMajuscule);
    static String JourSemaineToStr(int32_t AJour, bool NomLong);
};
