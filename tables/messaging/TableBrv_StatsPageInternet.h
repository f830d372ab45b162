#pragma once
// The daily visit counters of the pages (tabs) of the web spaces: one row per page, space and
// day, with the accesses, the displays and the time spent on the page that day.

#include "data/valuetypes/GenreEspace.h"
#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"

#include <vector>

struct TypeStatsPageInternet {
    uint32_t Ident;
    TypeGenreOngletInternet Onglet;
    TypeGenreEspace Espace;
    TDate Date;
    uint32_t NombreDAcces;
    uint32_t NombreDeVisualisation;
    TDateTime TempsSurPage;
};
TLX_RECORD(TypeStatsPageInternet, Ident, Onglet, Espace, Date, NombreDAcces, NombreDeVisualisation,
           TempsSurPage)

class TXiStatsPageInternet_Base : public TXiClientServeur<TypeStatsPageInternet> {
    TLX_CLASS(TXiStatsPageInternet_Base, TXiClientServeur<TypeStatsPageInternet>)
public:
    TXiStatsPageInternet_Base();

    TIndexComparaison<TypeStatsPageInternet>* IndexOngletEspaceDate; // unique
    TIndexComparaison<TypeStatsPageInternet>* IndexEspaceDate;
};

class TXiStatsPageInternet : public TXiStatsPageInternet_Base {
    TLX_CLASS(TXiStatsPageInternet, TXiStatsPageInternet_Base)
public:
    // The row of that page, space and day; 0 when none.
    uint32_t StatsDePage(TypeGenreOngletInternet AOnglet, TypeGenreEspace AEspace, TDate ADate);
    // The rows of that space, by day.
    std::vector<uint32_t> NumerosStatsDeLEspace(TypeGenreEspace AEspace);
};
