#pragma once
// The reset of the settings of a base (a new base, or a base being emptied): every block
// back to its defaults in a fixed order, since the year, solver and label blocks read the grid
// while they initialise and the site block takes the places per day of the new grid. Blocks
// that a base does not have are left null.

#include "data/settings/ParametresBrv.h"

class TParametresGrille;
class TParametresSite;

struct TypeBlocsParametres {
    TParametresBase* AbsenceEleve = nullptr;
    TParametresGrille* Grille = nullptr;
    TParametresBase* Annee = nullptr;
    TParametresBase* Brevet = nullptr;
    TParametresBase* Calculateur = nullptr;
    TParametresBase* Configuration = nullptr;
    TParametresBase* Contact = nullptr;
    TParametresBase* DEP = nullptr;
    TParametresBase* ExportNotanet = nullptr;
    TParametresBase* GEP = nullptr;
    TParametresBase* Identite = nullptr;
    TParametresBase* Impression = nullptr;
    TParametresBase* Libelle = nullptr;
    TParametresBase* Monoposte = nullptr;
    TParametresBase* Notation = nullptr;
    TParametresBase* Previsionnel = nullptr;
    TParametresBase* Kelvora = nullptr;
    TParametresBase* Propriete = nullptr;
    TParametresBase* Ressources = nullptr;
    TParametresSite* Site = nullptr;
    TParametresBase* Statistiques = nullptr;
    TParametresBase* TachesAuto = nullptr;
};

// With the grid of a new base of the distribution country by default.
void ReinitialiserParametres(const TypeBlocsParametres& ABlocs);
void ReinitialiserParametres(const TypeBlocsParametres& ABlocs, const TypeParametresGrilleNouvelleBase& AGrille);
