#pragma once
// The settings of the school year ("ANNEE"): its first and last dates, the weeks counted, the
// fortnights (weeks A and B) with their colours, the end dates of the official marking
// periods, the marking dates and the year's text. From the dates and the grid's first day of
// the week it derives the weeks of the year:
//
//     PremiereDate  Mon 2 Sep 2024 ............................. DerniereDate Fri 4 Jul 2025
//     week 1 starts DateDebutPremiereSemaine (the grid's first day of the week on or before
//     PremiereDate); week n starts 7 (n - 1) days later; the last week ends
//     DateFinDerniereSemaine; the year covers weeks 1 to n (at most 52: a longer span is cut).

#include "data/settings/ParametresBrv.h"
#include "data/valuetypes/IntervalDateTime.h"
#include "data/valuetypes/PlaceEtDuree.h"

class TParametresGrille;

enum TypePeriodeNotationOfficielle : uint8_t {
    PremierTrimestre,
    SecondTrimestre,
    TroisiemeTrimestre,
    PremierSemestre,
    SecondSemestre,
    PeriodeContinue
};
TLX_ENUM(TypePeriodeNotationOfficielle, PremierTrimestre, SecondTrimestre, TroisiemeTrimestre, PremierSemestre,
         SecondSemestre, PeriodeContinue)

using TypeCouleursFrequences = TTableauIndexe<TypeFrequencePlace, int32_t>;
using TypeDatesFinPeriodesNotation = TTableauIndexe<TypePeriodeNotationOfficielle, TDateTime>;

class TParametresAnnee : public TParametresBrv {
    TLX_CLASS(TParametresAnnee, TParametresBrv)
public:
    enum : uint32_t {
        opNombreSemaines = 1,
        opDomaineFrequence = 2,
        opCouleurFrequence = 3,
        opFrequencesActives = 4,
        opPremiereEtDerniereDate = 5,
        opDateNotationDebut = 9,
        opDateNotationFin = 10,
        opAnneeScolaire = 11,
        opDateFinPeriodeNotationOfficielle = 12
    };
    static constexpr const char16_t* cEtiquette = u"ANNEE";

    struct TValeurs {
        TypeDomainesFrequences DomainesFrequences{};
        TypeCouleursFrequences CouleursFrequences{};
        bool FrequencesActives = false;
        TDateTime PremiereDate;
        TDateTime DerniereDate;
        int32_t NombreSemaines = 0;
        TypeDatesFinPeriodesNotation DatesFinPeriodesNotation{};
        TDateTime DateNotationDebut;
        TDateTime DateNotationFin;
        String AnneeScolaire;
        // Derived.
        TypeDomaine DomaineAnnee;
        TDateTime DateDebutPremiereSemaine;
        TDateTime DateFinDerniereSemaine;

        friend bool operator==(const TValeurs&, const TValeurs&) = default;
    };

    explicit TParametresAnnee(TParametresGrille* AGrille) : FGrille(AGrille) {}

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    const TValeurs& Valeurs() const { return F; }

    // The proposed dates (moved to the grid's first day of the week unless they come from the
    // holiday file), the country's number of weeks, the default fortnights and colours, the
    // marking dates and the year's text.
    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    const TypeDomainesFrequences& DomainesFrequences() const { return F.DomainesFrequences; }
    int32_t CouleurFrequence(TypeFrequencePlace AFrequence) const { return F.CouleursFrequences[AFrequence]; }
    bool FrequencesActives() const { return F.FrequencesActives; }
    TDateTime PremiereDate() const { return F.PremiereDate; }
    TDateTime DerniereDate() const { return F.DerniereDate; }
    int32_t NombreSemaines() const { return F.NombreSemaines; }
    TDateTime DateNotationDebut() const { return F.DateNotationDebut; }
    TDateTime DateNotationFin() const { return F.DateNotationFin; }
    const String& AnneeScolaire() const { return F.AnneeScolaire; }
    const TypeDomaine& DomaineAnnee() const { return F.DomaineAnnee; }
    TDateTime DateDebutPremiereSemaine() const { return F.DateDebutPremiereSemaine; }
    TDateTime DateFinDerniereSemaine() const { return F.DateFinDerniereSemaine; }
    TDateTime GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle APeriode) const;

    // Publishing setters.
    void SetNombreSemaines(int32_t AValeur);
    // Compared on weeks 1 to 52.
    void SetDomaineFrequence(TypeFrequencePlace AFrequence, const TypeDomaine& ADomaine);
    void SetCouleurFrequence(TypeFrequencePlace AFrequence, int32_t ACouleur);
    void SetFrequencesActives(bool AValeur);
    // Changes (and recomputes the weeks) when a date differs or when AForcer.
    void SetPremiereEtDerniereDate(bool AForcer, TDateTime ADerniereDate, TDateTime APremiereDate);
    void SetDateNotationDebut(TDateTime ADate);
    void SetDateNotationFin(TDateTime ADate);
    void SetAnneeScolaire(const String& AValeur);
    void SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode, TDateTime ADate);

    // Loading setter: the three fortnights, the three colours, the active flag.
    void ChargerFrequences(const TypeDomainesFrequences& ADomaines, const TypeCouleursFrequences& ACouleurs,
                           bool AActives);
    void InitialiserDatesFinPeriodesNotation();

    // Weeks and dates.
    // The week of today, today brought into the year.
    int32_t SemaineCourante() const;
    // 0 before the first week, the last week after it; AEstDansAnnee for a date of the year.
    int32_t NumeroSemaineDeDate(TDateTime ADate, bool& AEstDansAnnee) const;
    uint16_t AnneeDeDebut() const;
    // False for no date (0).
    bool EstAvantAnneeScolaire(bool AInclusive, TDateTime ADate) const;
    // The first day of a week; 0 for week 0.
    TDateTime DateDeSemaine(int32_t ANumero) const;
    // Short date texts of the first and last (working) days of a week within the year; empty
    // for week 0.
    void DatesSemaineEnChaine(int32_t ANumero, String& ADebut, String& AFin) const;
    // APrefixe + "<shown number> (<first> - <last>)".
    void LibelleSemaine(int32_t ANumero, const String& ANumeroAffiche, const String& APrefixe,
                        String& ALibelle) const;
    // The first and last dates of the weeks of a domain within the year; the last date twice
    // for an empty domain.
    void DatesDuDomaine(const TypeDomaine& ADomaine, TDateTime& APremiere, TDateTime& ADerniere) const;
    // One interval per run of consecutive weeks, merged; empty for an empty domain.
    TIntervalDatetimeDynArray IntervallesDuDomaine(const TypeDomaine& ADomaine) const;
    TypeDomaine DomaineDepuisDates(TDateTime ADebut, TDateTime AFin) const;
    // 1 in week A, 2 in week B, else 0 (weeks above 55 too).
    int32_t FrequenceDeSemaine(uint32_t ASemaine) const;
    // The date brought into the year; 0 stands for today.
    TDateTime DateDansAnnee(TDateTime ADate) const;
    bool EstDansAnnee(TDateTime ADate) const;

    // Fortnights.
    static uint32_t AutreQuinzaine(uint32_t AFrequence) { return AFrequence == 1 ? 2 : 1; }
    static int32_t FrequenceDeSemaine(const TypeDomainesFrequences& ADomaines, uint32_t ASemaine);
    // H: weeks 1 to 52 not excluded; they go to QZ1 and QZ2 in turn, starting with QZ1.
    static void FrequencesParDefaut(const TypeDomaine& ASemainesExclues, TypeDomainesFrequences& ADomaines);
    // The week goes to AFrequence (QZ1 or QZ2) and H, out of the other fortnight, unless it
    // is a fixed week; with APropager the weeks after it alternate again.
    static void AffecterFrequenceSemaine(TypeDomainesFrequences& ADomaines, uint32_t ASemaine,
                                         TypeFrequencePlace AFrequence, const TypeDomaine& ASemainesFixes,
                                         bool APropager);
    static void AlternerFrequencesDepuis(TypeDomainesFrequences& ADomaines, uint32_t ASemaine, uint32_t ADerniere,
                                         const TypeDomaine& ASemainesFixes);

private:
    void RecalculerSemaines();
    int32_t NumeroSemaine(TDateTime ADate) const;

    TParametresGrille* FGrille;
    TValeurs F;
};
