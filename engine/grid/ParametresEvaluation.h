#pragma once
// The weeks an evaluation runs on. Two weeks that belong to exactly the same calendar periods
// see the same courses, so the engine evaluates one representative week per class of such
// weeks instead of all 52; a class holding weeks of both fortnights has two representatives,
// the first week of each fortnight, twins of each other. Per calendar, the representative
// weeks of periods that lie in one fortnight only are kept too (fortnights without twins).
//
// Two weeks alike must see the same courses: besides the periods, the week sets that the base's
// normal courses, course-resource links and availability rows hold part the weeks as periods do
// (a set within one fortnight that is all that fortnight's weeks over a run stands for the run,
// so that it keeps the twins). A base whose courses keep to whole periods has the periods'
// classes; a course over weeks that no period bounds has weeks of its own to be evaluated on.
//
// Computed once per calculation (CalculerParametresEvaluation) for the loaded base; engine-wide
// values, main thread only. Until the first computation there is no representative week. A
// change that brings week sets of new kinds (a course, link or availability over other weeks)
// calls for a new computation, as a change of periods does.
//
// The unit also holds sets of places of a day and the zones of a day that the resource
// occupation uses.

#include "data/valuetypes/PlaceEtDuree.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/Set.h"
#include "foundation/rtl/String.h"

#include <array>
#include <vector>

class TBaseXiBrv;

// The representative weeks.
extern TypeDomaine G_DomaineSemainesRepresentatives;

// One calendar's weeks of periods that lie in one fortnight only.
struct TypeQuinzainesSansJumelles {
    uint32_t NumeroCalendrier = 0;
    TypeDomaine DomaineQuinzainesSansJumelles;
};

// The records by calendar, kept in calendar order (one key: the calendar, unsigned); an
// in-memory table never stored.
class TXiQuinzainesSansJumelles {
public:
    // The calendar's record, nil when none.
    const TypeQuinzainesSansJumelles* Chercher(uint32_t ANumeroCalendrier) const;
    // Unites the weeks with the calendar's record, made when missing.
    void Ajouter(uint32_t ANumeroCalendrier, const TypeDomaine& ADomaine);
    void Vider() { FArticles.clear(); }
    size_t NombreArticles() const { return FArticles.size(); }

private:
    std::vector<TypeQuinzainesSansJumelles> FArticles;
};

// No representative week, no twin, no fortnight without twins: the state at start-up.
void ReinitialiserParametresEvaluation();
// Computes the representative weeks, the twins and the fortnights without twins of the loaded
// base, then refills the base's occupation cache for the representative weeks.
void CalculerParametresEvaluation();
// The same for a given base.
void CalculerParametresEvaluation(TBaseXiBrv& ABase);
// The calendar's fortnights without twins; False (and an empty set) when it has no record.
bool QuinzainesSansJumellesDuCalendrier(uint32_t ANumeroCalendrier, TypeDomaine& ADomaine);
// The representative weeks of the weeks: for each week, the one that stands for it (that of its
// class and fortnight); none before the first computation.
TypeDomaine SemainesRepresentantes(const TypeDomaine& ADomaine);
// The course's effective weeks within the weeks (the flag passed on for both options of the
// course queries), limited to the representative weeks.
TypeDomaine DomaineEvaluationCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AFlag);
// The twin of a week: itself when it has none, 0 when not computed (or no week 1 to 52).
// Inline: the scorer asks it for every evaluated week of each resource.
extern std::array<uint32_t, 52> g_semainesJumelles;
inline uint32_t SemaineJumelle(uint32_t ASemaine) {
    return ASemaine >= 1 && ASemaine <= 52 ? g_semainesJumelles[ASemaine - 1] : 0;
}

// The weeks of a week kind in the loaded base (or the base of a number, or a given base; none
// without a base): A the first fortnight, B the second, AB every week, Q none.
TypeDomaine DomaineDuGenrePeriode(TypeGenrePeriode AGenre);
TypeDomaine DomaineDuGenrePeriode(TypeGenrePeriode AGenre, int32_t ANumeroBase);
TypeDomaine DomaineDuGenrePeriode(TypeGenrePeriode AGenre, TBaseXiBrv* ABase);
// "Q1", "Q2", "H", "Q".
String LibelleGenrePeriode(TypeGenrePeriode AGenre);

// The three zones of a day.
enum TypeZoneJournee : uint8_t { ZMatin, ZDemiPension, ZApresMidi };

// A set of places of a day, 0 to 255.
using TypeEnsemblePlacesJour = TSet<uint8_t, 0, 255>;
void UnirPlaces(TypeEnsemblePlacesJour& A, const TypeEnsemblePlacesJour& B);
void EnleverPlaces(TypeEnsemblePlacesJour& A, const TypeEnsemblePlacesJour& B);
// A place above 255 is ignored.
void AjouterPlace(TypeEnsemblePlacesJour& A, uint32_t APlace);
int32_t CompterPlaces(const TypeEnsemblePlacesJour& A);
// The smallest and largest member; -1 and -1 for an empty set.
void BornesPlaces(const TypeEnsemblePlacesJour& A, int32_t& AMin, int32_t& AMax);
