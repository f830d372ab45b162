#pragma once
// Operations on week domains: splitting, filling, widening and the text forms, and those that
// need the first date of the school year (domains made from dates or week texts, and the
// phrases that describe a domain in dates, "du lundi 3 au vendredi 7 septembre").

#include "foundation/calendar/Domaine.h"

// Words of the date phrases (translatable).
inline constexpr const char16_t* RS_DomaineDu = u"du";
inline constexpr const char16_t* RS_DomaineLe = u"le";
inline constexpr const char16_t* RS_DomaineAu = u"au";
inline constexpr const char16_t* RS_DomaineEntreLe = u"entre le";
inline constexpr const char16_t* RS_DomaineEtLe = u"et le";
inline constexpr const char16_t* RS_Semaine = u"semaine";

class TMethodesDomaine {
public:
    TMethodesDomaine() = delete;

    // Whether the domain is one unbroken run of weeks (an empty domain is not).
    static bool EstContinu(const TypeDomaine& ADomaine);
    // All weeks from the first to the last week of the domain.
    static void RendreContinu(TypeDomaine& ADomaine);
    static void SupprimerLesSemaines(uint32_t ADebut, uint32_t AFin, TypeDomaine& ADomaine);
    static void InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque);
    // For a week of the domain, its rank among the domain's weeks (from 1); for another week,
    // how many weeks of 1..ASemaine are outside the domain.
    static uint32_t RangSemaine(uint32_t ASemaine, const TypeDomaine& ADomaine);
    // Compares the unmasked values as signed 64-bit integers.
    static bool PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2);
    static TypeDomaine PremieresSemaines(const TypeDomaine& ADomaine, uint32_t ANombreSemaines);
    // Widens every run by the given numbers of weeks, within 1..52; True when that changes it.
    static bool Etendre(uint32_t ANombreSemainesAvant, uint32_t ANombreSemainesApres,
                        const TypeDomaine& ADomaine, TypeDomaine& ADomaineEtendu);
    // A sequence of single weeks one fortnight apart at the start of the domain, ADebut..AFin.
    static void EstEnQuinzaine(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin,
                               bool& AEstEnQuinzaine);
    // Fills the gaps of every fortnightly sequence: [3,5,7,10..12] becomes [3..7,10..12].
    static void RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine);
    // Week i is set when character i (1..52) is not "0"; a text of fewer than 52 characters
    // gives the empty domain.
    static TypeDomaine CreerDepuisString(StringView AValeur);
    // 52 characters "1" or "0".
    static String ToStringWithoutBracket(const TypeDomaine& AValeur);
    static int64_t DomaineEnInt64(const TypeDomaine& ADomaine);
    static TypeDomaine Int64EnDomaine(int64_t AValeur);
    // Month rank m <-> bit m - 1.
    static uint32_t TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine);
    static TypeDomaineMensuel CardinalToTypeDomaineMensuel(uint32_t AValeur);
    // The bracketed run text of the members 1..ANombre of a set.
    static String TraceDebug(const TSet<uint8_t>& AEnsemble, int32_t ANombre);

    // With dates. APremiereDate is the first day of school week 1.

    // The school week w of ADate: w <= 0 empty; w <= 52: weeks 1..w (1..w - 1 when the date is
    // not included) with AOnRemplit, else {w}; w > 52: full with AOnRemplit, else empty.
    static TypeDomaine CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit,
                                       bool ADateComprise);
    // Every week between the weeks of the two dates (in either order); empty when either is
    // outside 1..52.
    static TypeDomaine CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate);
    // The weeks of month rank AMois (1-13); empty for other ranks.
    static TypeDomaine SemainesDuMois(int32_t AMois, TDateTime APremiereDate);
    // The bracketed run text, numbers in calendar weeks with ACalendaire.
    static String ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire, TDateTime APremiereDate);
    // Reads such a text back; a malformed text gives the empty domain.
    static TypeDomaine CreerDepuisStrDomaine(StringView AValeur, bool ACalendaire, TDateTime APremiereDate);
    // "semaine 3" or "semaine 3 - 7".
    static String ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                      bool AAvecSemainesCalendaires);

    // Date phrases. AFormatDate reads: an optional keyword ("le" here; "duau", "au", "entrele",
    // "tiret" in ToStrDate), then counts of "j" (weekday name), "d" (day), "m" (month) and "y"
    // (year, or "fyy": the year only when the two dates' years differ). The day offsets
    // AIndJourSemDeb and AIndJourSemFin count from the first day of a week. An empty domain
    // gives "?".
    static String ToStrDatePremiereSemaine(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                           TDateTime ADateMin, int32_t AIndJourSemDeb,
                                           StringView AFormatDate);
    static String ToStrDate(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                            TDateTime ADateMin, TDateTime ADateMax, int32_t AIndJourSemDeb,
                            int32_t AIndJourSemFin, StringView AFormatDate);
    // One ToStrDate phrase per run of the domain, joined by " ASeparateur " (by " " without one).
    static String ToStrDatesAvecSeparateur(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                           TDateTime ADateMin, TDateTime ADateMax, int32_t AIndJourSemDeb,
                                           int32_t AIndJourSemFin, StringView AFormatDate,
                                           StringView ASeparateur);
    static String ToStrDates(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                             TDateTime ADateMin, TDateTime ADateMax, int32_t AIndJourSemDeb,
                             int32_t AIndJourSemFin, StringView AFormatDate);
};
