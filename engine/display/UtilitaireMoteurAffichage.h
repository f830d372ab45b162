#pragma once
// The window side's glue between the timetable data and the display engine: reloading the
// display shown, telling it that the school year changed, and changing the weeks the displays
// show (the display domain), which invalidates the statistics and refreshes every open view under
// a wait window. Also the reference weeks of the resource-absence views, the duration of one
// place of a council session, and the application's listeners (bases made current or closed,
// periods chosen). Without a window (no display engine) the refreshes do nothing and the weeks
// and listeners are kept all the same. Main thread only.

#include "data/valuetypes/Duree.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <functional>

class TBaseXi;

class TUtilitaireMoteurAffichage {
public:
    TUtilitaireMoteurAffichage() = delete;
    // Empty when nothing is shown or there is no display engine.
    static String ValeurAffichageCourant();
    static void RechargerAffichageCourant();
    static void NotifierChangementAnneeScolaire();
};

// The weeks the displays show (all weeks: 1 to 52) and the calendar period they come from.
TypeDomaine DomaineAffichage();
uint32_t PeriodeCouranteAffichage();
// The weeks shown and their period, as the window's choice of period sets them.
void DefinirDomaineAffichage(const TypeDomaine& ADomaine, uint32_t APeriode);
// Back to all weeks and period 0 (tests start as a process does).
void ReinitialiserDomaineAffichage();

void MettreAJourAffichageSurChangementDomaineAffichage();
// APeriode 0: the current period; 0xFFFFFFFF: no period told.
inline constexpr uint32_t cAucunePeriode = 0xFFFFFFFFu;
void ChangerDomaineAffichage(bool AMettreAJour, uint32_t APeriode);

// The reference weeks of the resource-absence views: week 1 after a reset.
TypeDomaine SemainesReference();
void ReinitialiserSemainesReference();
void ModifierSemainesReference(const TypeDomaine& ADomaine, bool AAjuster);

// The grid's sequence duration over PlacesParSequence of the current council session; zero
// without a base, a current session or places.
TypeDuree DureePlaceSession();

// The application's listeners. Event 1: a base becomes current; event 2: a base is closed.
enum : int32_t { cEvenementBaseCourante = 1, cEvenementBaseFermee = 2 };
using TEcouteurBase = std::function<void(TBaseXi* ABase, int32_t AEvenement)>;
using TEcouteurPeriode = std::function<void(uint32_t APeriode)>;
class TEcouteursApplication {
public:
    // The handle gives the listener back to Retirer; 0 is never one.
    uint32_t AjouterEcouteurBase(TEcouteurBase AEcouteur);
    uint32_t AjouterEcouteurPeriode(TEcouteurPeriode AEcouteur);
    void Retirer(uint32_t AHandle);
    void NotifierEvenementBase(TBaseXi* ABase, int32_t AEvenement);
    size_t NombreEcouteursPeriode() const;
    void NotifierPeriode(uint32_t APeriode);

private:
    struct TEcouteur {
        uint32_t Handle;
        TEcouteurBase Base;
        TEcouteurPeriode Periode;
    };
    std::vector<TEcouteur> FEcouteurs;
    uint32_t FProchain = 0;
};
TEcouteursApplication& GetEcouteursApplication();
