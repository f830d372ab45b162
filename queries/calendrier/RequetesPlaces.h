#pragma once
// Places of the timetable grid. A place is a slot of the grid, numbered three ways:
//
//     slot of the day       0 .. P-1                       (P = PlacesParJour)
//     place of a course     rank of working day * P + slot  (working days only)
//     place of the year     (date - first day of week 1) * P + slot, every day counted
//                           = (week - 1) * 7P + grid day * P + slot
//
// TRequetesPlaces converts between them, between places and dates or times, and tells whether
// a place or a date is usable: in the school year, on a working day, not a holiday, not in a
// free half-day. Holidays cover whole instants, both ends included.

#include "data/settings/TypesGrille.h"
#include "foundation/calendar/Domaine.h"
#include "queries/frame/CadreRequetes.h"

class TParametresAnnee;
class TParametresGrille;
class TParametresLibelle;
class TXiJourFerie;

class TRequetesPlaces : public TRequetesXi {
    TLX_CLASS(TRequetesPlaces, TRequetesXi)
public:
    TRequetesPlaces(TXiJourFerie* AJoursFeries, TParametresGrille* AGrille, TParametresAnnee* AAnnee,
                    TParametresLibelle* ALibelles)
        : FJoursFeries(AJoursFeries), FGrille(AGrille), FAnnee(AAnnee), FLibelles(ALibelles) {}

    // Conversions (n: place of the year, c: place of a course, w: week).
    int32_t PremierePlaceDuJour(TDateTime ADate) const;
    TDateTime DateDeLaPlace(int32_t N) const;
    uint32_t JourGrilleDeLaPlace(int32_t N) const;
    uint32_t JourGrilleDeLaDate(TDateTime ADate) const;
    // The number of working days when the course place is past the last one.
    uint32_t JourGrilleDeLaPlaceCours(uint32_t C) const;
    uint32_t PlaceSemaineSurSeptJours(uint32_t C) const;
    // PlacesParSemaine and false for a place on a closed day.
    uint32_t PlaceSemaineSurJoursOuvres(uint32_t APlace, bool& AEstOuvre) const;
    int32_t PlaceAnneeDeLaPlaceCours(uint32_t C, uint32_t W) const;
    void SemaineEtPlaceDeLaPlaceAnnee(int32_t N, uint32_t& ASemaine, uint32_t& APlace) const;
    uint32_t PlaceCoursDeLaPlaceAnnee(int32_t N, uint32_t& ASemaine, bool& AEstOuvre) const;
    TDateTime DateDeLaPlaceCours(uint32_t C, uint32_t W) const;
    // The first and last places of [X, Y] on a working day, as weeks and course places; true
    // when both fell on a working day.
    bool BornesOuvreesDePlaces(int32_t X, int32_t Y, uint32_t& ASemaineDebut, uint32_t& APlaceDebut,
                               uint32_t& ASemaineFin, uint32_t& APlaceFin) const;
    // The same bounds, answered only when both fall on a working day within weeks 1 to 52.
    bool SemainesEtPlacesDeIntervalle(int32_t X, int32_t Y, uint32_t& ASemaineDebut, uint32_t& APlaceDebut,
                                      uint32_t& ASemaineFin, uint32_t& APlaceFin) const;
    bool EstPlaceAnneeApresMidi(int32_t N) const;
    bool EstPlaceApresMidi(uint32_t C) const;

    // Tests. AAvecFeries: holidays are not usable.
    bool EstDateOuvree(bool AAvecFeries, TDateTime ADate) const;
    bool EstDemiJourneeOuvree(TypeDemiJournee ADemiJournee, bool AAvecFeries, TDateTime ADate) const;
    bool EstPlaceOuvree(int32_t N, bool AAvecFeries) const;
    bool EstPlaceDemiJourneeLibre(int32_t N) const;
    bool EstPlaceDisponible(int32_t N) const;
    bool EstPlaceOuvreeEnDemiJourneeLibre(int32_t N) const;

    // Searches; the place found may not be usable when the search reached the year's end.
    int32_t PlaceSuivanteOuvree(int32_t N, bool AAvecDemiJournees, bool AAvecFeries) const;
    int32_t PlacePrecedenteOuvree(int32_t N, bool AAvecDemiJournees, bool AAvecFeries) const;
    int32_t PlaceOuvreeAPartirDe(int32_t N, bool AAvecFeries) const;
    int32_t PlaceOuvreeJusqua(int32_t N, bool AAvecFeries) const;
    int32_t PlaceDisponibleAPartirDe(int32_t N) const;
    int32_t PlaceDisponibleJusqua(int32_t N) const;

    // Times.
    // The slot of the day of a time: 0 before the first label, P - 1 from the last end label;
    // -1 when it falls in no slot.
    int32_t PlaceDuJourDeLHeure(TDateTime AHeure) const;
    int32_t PlaceDeLaDateHeure(TDateTime ADateHeure) const;
    TDateTime DateHeurePlace(int32_t N, bool AFin) const;
    // The date moved by ANombre usable days, brought into the year.
    TDateTime AvancerJoursDeCours(int32_t ANombre, TDateTime ADate) const;
    TDateTime ReculerJoursDeCours(int32_t ANombre, TDateTime ADate) const;
    // The weeks of the domain in which the course place falls outside the year or on a holiday.
    TypeDomaine SemainesFerieesDeLaPlace(uint32_t C, const TypeDomaine& ADomaine) const;

private:
    uint32_t P() const;
    uint32_t P7() const { return 7 * P(); }
    // The label of a slot as whole minutes of the day (midnight when the slot has none).
    int32_t MinutesLibelle(int32_t APosition, uint32_t ASlot) const;

    TXiJourFerie* FJoursFeries;
    TParametresGrille* FGrille;
    TParametresAnnee* FAnnee;
    TParametresLibelle* FLibelles;
};
