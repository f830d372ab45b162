#pragma once
// Week domains derived from the school year, the grid, the calendars and the holidays
// (TRequetesDomaines), and the alternation that matches the weeks of a course
// (TRequetesAlternance).
//
// The weeks without school are those of the year whose every working day is outside the
// year's dates or on a holiday; weeks past the last week of the year count as without school.
// They are cached until InvaliderDomaineAnnee, which the code that changes the year's settings
// or the holidays calls.

#include "data/valuetypes/PlaceEtDuree.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "queries/frame/CadreRequetes.h"

#include <vector>

class TParametresAnnee;
class TParametresConfiguration;
class TParametresGrille;
class TXiAlternance;
class TXiCalendrier;
class TXiCours;
class TXiJourFerie;
class TXiPeriodeCalendrier;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
struct TypeCours;

class TRequetesDomaines : public TRequetesXi {
    TLX_CLASS(TRequetesDomaines, TRequetesXi)
public:
    TRequetesDomaines(TXiCalendrier* ACalendriers, TXiPeriodeCalendrier* APeriodes,
                      TXiRelationAlternancePeriodeCalendrierCalendrier* ARelations,
                      TXiJourFerie* AJoursFeries, TParametresAnnee* AAnnee, TParametresGrille* AGrille,
                      TParametresConfiguration* AConfiguration)
        : FCalendriers(ACalendriers), FPeriodes(APeriodes), FRelations(ARelations),
          FJoursFeries(AJoursFeries), FAnnee(AAnnee), FGrille(AGrille), FConfiguration(AConfiguration) {}

    // The weeks without school (cached).
    TypeDomaine DomaineAnneeScolaire();
    // Whether the cache was computed; it is not any more.
    bool InvaliderDomaineAnnee() { return FSemainesSansCours.Invalider(); }
    // AAncien: the cached value (empty when not computed); the cache is computed again.
    void RecalculerDomaineAnnee(TypeDomaine& AAncien, TypeDomaine& ANouveau);
    // The weeks without school for those dates, from the grid's working days and the holidays.
    void CalculerSemainesSansCours(TypeDomaine& ADomaine, TDateTime APremiereDate,
                                   TDateTime ADebutPremiereSemaine, TDateTime ADerniereDate,
                                   TDateTime AFinDerniereSemaine);
    // The weeks of the domain that are not weeks without school.
    int32_t NombreSemainesAvecCours(const TypeDomaine& ADomaine);

    // The domain widened to the whole periods it meets (ACalendrier 0: every period).
    TypeDomaine DomainePeriodesCalendrier(const TypeDomaine& ADomaine, uint32_t ACalendrier);
    // The same less the closed weeks (those of the last CalculerDomainesClotures) when asked.
    TypeDomaine DomainePeriodesHorsClotures(uint32_t ACalendrier, const TypeDomaine& ADomaine,
                                            bool AAvecClotures);
    // The weeks of the closed periods of each calendar by rank, and their union (entry 0).
    void CalculerDomainesClotures();
    // The same, called by the display of calendar periods.
    void CalculerDomainesCloturesVisu() { CalculerDomainesClotures(); }
    // Entry ARang of the closed weeks (0: the union); empty for a rank without calendar.
    TypeDomaine DomaineClotures(uint32_t ARang) const;
    // Every entry, for a caller that sets them aside and puts them back.
    const std::vector<TypeDomaine>& DomainesClotures() const { return FDomainesClotures; }
    void SetDomainesClotures(std::vector<TypeDomaine> ADomaines) { FDomainesClotures = std::move(ADomaines); }

    // The two fortnights moved by AN weeks (towards earlier weeks when positive) over the weeks
    // with school.
    void DecalerQuinzaines(int32_t AN, const TypeDomaine& ASansCours, const TypeDomaine& AH,
                           const TypeDomaine& AQ1, const TypeDomaine& AQ2, const TypeDomaine& AR1,
                           const TypeDomaine& AR2, TypeDomaine& ANouvelleQ1, TypeDomaine& ANouvelleQ2);

    bool EstPeriodeDUneQuinzaine(uint32_t APeriode);
    bool PeriodesDeQuinzaine(TypeEnsembleCardinal& APeriodes, uint32_t ACalendrier);
    TypeDomaine DomainePeriodesDeQuinzaine(uint32_t ACalendrier);
    bool EstPeriodeSansCours(uint32_t APeriode);
    bool PeriodesSansCours(TypeEnsembleCardinal& APeriodes, uint32_t ACalendrier);

    TParametresAnnee* Annee() const { return FAnnee; }
    TParametresGrille* Grille() const { return FGrille; }

private:
    // Periods of the calendar (every period for 0), ascending.
    TypeEnsembleCardinal PeriodesCandidates(uint32_t ACalendrier);
    TypeDomaine DomaineDeLaPeriode(uint32_t APeriode) const;

    TXiCalendrier* FCalendriers;
    TXiPeriodeCalendrier* FPeriodes;
    TXiRelationAlternancePeriodeCalendrierCalendrier* FRelations;
    TXiJourFerie* FJoursFeries;
    TParametresAnnee* FAnnee;
    TParametresGrille* FGrille;
    TParametresConfiguration* FConfiguration;
    TCacheRequete<TypeDomaine> FSemainesSansCours;
    // Entry 0 the union, entry i the calendar of rank i; as many entries as calendars, so that
    // a base with more than two calendars keeps each one's closed weeks apart.
    std::vector<TypeDomaine> FDomainesClotures = std::vector<TypeDomaine>(3);
};

class TRequetesAlternance : public TRequetesXi {
    TLX_CLASS(TRequetesAlternance, TRequetesXi)
public:
    TRequetesAlternance(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiCours* ACours,
                        TXiRelationAlternancePeriodeCalendrierCalendrier* ARelations)
        : FAlternances(AAlternances), FCalendriers(ACalendriers), FCours(ACours), FRelations(ARelations) {}

    // AlternanceDuDomaine of the course with its potential weeks.
    uint32_t AlternanceDuCours(const TypeCours& ACours);
    // The alternation of those weeks whose fortnights best fit the course's, linked to its
    // calendar; the empty alternation when none.
    uint32_t AlternanceDuDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine);
    // The numerator of the weekly alternation of the domain in the calendar; 0 when none.
    uint32_t NumerateurDuDomaine(const TypeDomaine& ADomaine, uint32_t ACalendrier);

private:
    bool EstLieeAuCalendrier(uint32_t AAlternance, uint32_t ACalendrier);

    TXiAlternance* FAlternances;
    TXiCalendrier* FCalendriers;
    TXiCours* FCours;
    TXiRelationAlternancePeriodeCalendrierCalendrier* FRelations;
};
