#pragma once
// The settings of the timetable grid ("GRL"): the worked days, the first day of the week,
// the sequences of a day and the places of a sequence, the lunch break with its services,
// the breaks between classes, the free half-days. Everything in the timetable is counted in
// places; a place of the week is working-day rank x places per day + place in the day. The
// block keeps the derived sizes and converts between dates, days and places (the three day
// numberings are described in TypesGrille.h).
//
// Numbers that address a cell (service 0..3, week 1..52, grid day and rank 0..6, break 1..2,
// half-day) are checked: a change that addresses no cell changes nothing.
//
// A day holds at most PlacesParJourMax sequences, places per sequence and places (a minute
// each): the grid's window offers 2 to 24 sequences of 1, 2, 4 or 6 places, and the tables of
// the timetable are sized by them. Anything more raises ERangeError, the grid unchanged,
// whichever way it comes (a change, also one replayed from the journal; a stored block, whose
// reader loads both numbers at once; a new base's grid).

#include "data/settings/ParametresBrv.h"
#include "foundation/rtl/DateTime.h"

class TParametresGrille : public TParametresBrv {
    TLX_CLASS(TParametresGrille, TParametresBrv)
public:
    // The operations of the published changes.
    enum : uint32_t {
        opPlacesParSequence = 0,
        opSequencesParJour = 1,
        opDureeSequence = 2,
        opPremierJourSemaine = 4,
        opDemiPensionServiceRemplissage = 9,
        opDemiPensionServiceActif = 10,
        opMettreDemiPensionServicesInactifFrom = 11,
        opDemiPensionServiceEffectif = 12,
        opDemiPensionServiceDebutFin = 13,
        opDemiPensionDebutFin = 14,
        opDemiPensionActivations = 15,
        opJourneeContinue = 16,
        opJoursConcernesDemiPension = 17,
        opInterClasseActive = 18,
        opInterClassePlace = 19,
        opJoursLibres = 20,
        opAvecHeuresPleinesApresMidi = 21,
        opGrilleImposeeparTlx = 22,
        opJoursOuvres = 23,
        opPlaceDemiJourneeAbsence = 24
    };
    static constexpr const char16_t* cEtiquette = u"GRL";

    struct TValeurs {
        uint32_t PlacesParSequence = 0;
        uint32_t SequencesParJour = 0;
        TypeDuree DureeSequence;
        uint32_t PremierJourSemaine = 0;
        TypeJoursOuvres JoursOuvres{};
        TypeDemiPension DemiPension;
        bool JourneeContinue = false;
        std::array<bool, 7> JoursConcernesDemiPension{};
        TypeInterClasse InterClasse;
        TypeDemiJoursLibres JoursLibres{};
        bool AvecHeuresPleinesApresMidi = false;
        bool GrilleImposeeparTlx = false;
        uint32_t PlaceDemiJourneeAbsence = 0;
        // Derived.
        uint32_t JoursParSemaine = 0;
        uint32_t PlacesParJour = 0;
        uint32_t PlacesParJourMoins1 = 0;
        TypeDuree DureePlace;
        uint32_t JoursParSemaineMoins1 = 0;
        uint32_t PlacesParSemaine = 0;
        uint32_t PlacesParSemaineMoins1 = 0;
        uint32_t BitsetsParSemaineMoins1 = 0;
        uint32_t BitsetsParSemaine = 0;
        int32_t DureeSequenceEnMinutes = 0;
        int32_t DureePlaceEnMinutes = 0;
        uint32_t PlacesParSemaineComplete = 0;

        friend bool operator==(const TValeurs&, const TValeurs&) = default;
    };

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    const TValeurs& Valeurs() const { return F; }

    // The grid of a new base for the distribution country.
    void InitialiserValeurs() override;
    static constexpr uint32_t PlacesParJourMax = 24 * 60;
    // Raises ERangeError when either number or their product exceeds PlacesParJourMax.
    static void VerifierPlacesParJour(uint32_t ASequencesParJour, uint32_t APlacesParSequence);

    // Records nothing, publishes nothing.
    void InitialiserDepuisGrilleNouvelleBase(const TypeParametresGrilleNouvelleBase& AGrille);
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    // Settings and derived sizes.
    uint32_t PlacesParSequence() const { return F.PlacesParSequence; }
    uint32_t SequencesParJour() const { return F.SequencesParJour; }
    TypeDuree DureeSequence() const { return F.DureeSequence; }
    uint32_t PremierJourSemaine() const { return F.PremierJourSemaine; }
    const TypeJoursOuvres& JoursOuvres() const { return F.JoursOuvres; }
    const TypeDemiPension& DemiPension() const { return F.DemiPension; }
    bool JourneeContinue() const { return F.JourneeContinue; }
    bool JoursConcernesDemiPension(uint32_t ARang) const { return ARang < 7 && F.JoursConcernesDemiPension[ARang]; }
    const TypeInterClasse& InterClasse() const { return F.InterClasse; }
    const TypeDemiJoursLibres& JoursLibres() const { return F.JoursLibres; }
    bool AvecHeuresPleinesApresMidi() const { return F.AvecHeuresPleinesApresMidi; }
    bool GrilleImposeeparTlx() const { return F.GrilleImposeeparTlx; }
    uint32_t PlaceDemiJourneeAbsence() const { return F.PlaceDemiJourneeAbsence; }
    uint32_t JoursParSemaine() const { return F.JoursParSemaine; }
    uint32_t JoursParSemaineMoins1() const { return F.JoursParSemaineMoins1; }
    uint32_t PlacesParJour() const { return F.PlacesParJour; }
    uint32_t PlacesParJourMoins1() const { return F.PlacesParJourMoins1; }
    uint32_t PlacesParSemaine() const { return F.PlacesParSemaine; }
    uint32_t PlacesParSemaineMoins1() const { return F.PlacesParSemaineMoins1; }
    uint32_t BitsetsParSemaine() const { return F.BitsetsParSemaine; }
    uint32_t BitsetsParSemaineMoins1() const { return F.BitsetsParSemaineMoins1; }
    TypeDuree DureePlace() const { return F.DureePlace; }
    int32_t DureeSequenceEnMinutes() const { return F.DureeSequenceEnMinutes; }
    int32_t DureePlaceEnMinutes() const { return F.DureePlaceEnMinutes; }
    uint32_t PlacesParSemaineComplete() const { return F.PlacesParSemaineComplete; }
    void GetInfoGrilleCalcul(TypeInfoGrilleCalcul& AInfo) const;

    // Publishing setters.
    void SetPlacesParSequence(uint32_t AValeur);
    void SetSequencesParJour(uint32_t AValeur);
    void SetDureeSequence(TypeDuree ADuree);
    void SetPremierJourSemaine(uint32_t AValeur);
    void SetDemiPensionServiceRemplissage(uint32_t AService, uint32_t ASemaine, uint32_t AJour, uint32_t AValeur);
    // One publication per changed cell.
    void SetDemiPensionServiceRemplissageTout(uint32_t AService, const TypeRemplissage& ARemplissage);
    void SetDemiPensionServiceActif(uint32_t AService, bool AValeur);
    // Services AService to 3 become inactive.
    void MettreDemiPensionServicesInactifFrom(uint32_t AService);
    void SetDemiPensionServiceEffectif(uint32_t AService, uint32_t AValeur);
    void SetDemiPensionServiceDebutFin(uint32_t AService, uint32_t ADebut, uint32_t AFin);
    void SetDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin);
    void SetDemiPensionActivations(bool AActivation, bool AActivationRepartition);
    // A change discards the whole lunch-break setting, services included.
    void SetJourneeContinue(bool AValeur);
    void SetJoursConcernesDemiPension(uint32_t AJour, bool AValeur);
    void SetInterClasseActive(uint32_t AInterClasse, bool AValeur);
    void SetInterClassePlace(uint32_t AInterClasse, uint8_t AValeur);
    void SetJoursLibres(TypeDemiJournee ADemiJour, uint32_t AJour, bool AValeur);
    void SetAvecHeuresPleinesApresMidi(bool AValeur);
    void SetGrilleImposeeparTlx(bool AValeur);
    // Publishes the changed days; recomputes in every case.
    void SetJoursOuvres(const TypeJoursOuvres& AJoursOuvres);
    void SetPlaceDemiJourneeAbsence(uint32_t AValeur);

    // Loading setters: nothing backed up or published.
    void ChargerDemiPension(const TypeDemiPension& ADemiPension) { F.DemiPension = ADemiPension; }
    void ChargerJoursConcernesDemiPension(const std::array<bool, 7>& AJours) { F.JoursConcernesDemiPension = AJours; }
    void ChargerInterClasse(const TypeInterClasse& AInterClasse) { F.InterClasse = AInterClasse; }
    void ChargerJoursLibres(const TypeDemiJoursLibres& AJoursLibres) { F.JoursLibres = AJoursLibres; }
    void ChargerSequencesParJour(uint32_t AValeur);
    void ChargerPlacesParSequence(uint32_t AValeur);
    // Both at once, the sizes computed once from the pair.
    void ChargerDecoupage(uint32_t ASequencesParJour, uint32_t APlacesParSequence);
    void ChargerDureeSequence(TypeDuree ADuree);
    void ChargerJoursOuvres(const TypeJoursOuvres& AJoursOuvres);
    void ChargerPremierJourSemaine(uint32_t AValeur) { F.PremierJourSemaine = AValeur; }

    // Days and dates.
    bool EstJourOuvre(TDateTime ADate) const;
    // ANombre times: a day forward, then on to a working day (the date itself when no day
    // is worked).
    TDateTime AjouterJoursOuvres(int32_t ANombre, TDateTime ADate) const;
    // The date, or the nearest earlier one, on the first day of the week.
    TDateTime DebutDeSemaine(TDateTime ADate) const;
    // The date, or the nearest later one, on the day before the first day of the week.
    TDateTime FinDeSemaine(TDateTime ADate) const;
    // The highest worked grid day; -1 when none is.
    int32_t DernierJourOuvre() const;
    uint32_t JourSemaineEnJourGrille(uint32_t AJour) const;
    uint32_t JourGrilleEnJourSemaine(uint32_t AJour) const;
    uint32_t JourGrilleDeDate(TDateTime ADate) const;
    uint32_t RangJourOuvreDeDate(TDateTime ADate) const;
    // Worked grid days among grid days 0 to N - 1.
    uint32_t NombreJoursOuvresParmi(uint32_t N) const;
    // The grid day of a working-day rank; the rank itself when there are not that many.
    uint32_t JourGrilleDuRangOuvre(uint32_t ARang) const;
    // A day counted from Monday = 0, as a grid day.
    uint32_t JourLundiEnJourGrille(uint32_t AJour) const;
    // Working days from ADebut to AFin, both included.
    int32_t NombreJoursOuvresEntre(TDateTime ADebut, TDateTime AFin) const;

    // Places.
    // The afternoon starting at PlaceDemiJourneeAbsence.
    bool EstPlaceDansDemiJourneeLibreAbsence(uint32_t APlace) const;
    // The half-days bounded by the lunch break; a place inside it only when the whole day
    // is free.
    bool EstPlaceDansDemiJourneeLibre(uint32_t APlace) const;
    TypeDuree DureeDeNPlaces(uint32_t N) const { return F.DureePlace * double(N); }
    uint32_t NombrePlacesDansDuree(TypeDuree ADuree) const;
    // The working-day ranks whose lunch break is managed.
    TypeJoursSemaine GetJoursConcernesDemiPension() const;

    // The fields of a service of a lunch break (the service number masked to seven bits;
    // zero values for a number beyond the four services).
    static uint32_t DebutServiceDemiPension(const TypeDemiPension& ADemiPension, uint32_t AService);
    static uint32_t FinServiceDemiPension(const TypeDemiPension& ADemiPension, uint32_t AService);
    static uint32_t EffectifServiceDemiPension(const TypeDemiPension& ADemiPension, uint32_t AService);
    static TypeRemplissage RemplissageServiceDemiPension(const TypeDemiPension& ADemiPension, uint32_t AService);
    static bool ServiceDemiPensionActif(const TypeDemiPension& ADemiPension, uint32_t AService);
    static TypeServiceDemiPension ServiceDemiPension(const TypeDemiPension& ADemiPension, uint32_t AService);
    bool InterClasseActive(uint32_t AInterClasse) const;
    uint8_t InterClassePlace(uint32_t AInterClasse) const;

private:
    void Recalculer();
    void InitialiserDemiPension(bool AAutoriserJourneeContinue);
    // The service of a number, null beyond the four.
    TypeServiceDemiPension* Service(uint32_t AService);

    TValeurs F;
};
