#pragma once
// What every table routine of an export to the marks product reads: the open base and the
// run's settings, and the writing of one table's fields and records. A routine only reads the
// base; what it writes goes to its table.

#include "exchange/exports/ExportTable.h"
#include "exchange/exports/TablesVarenta.h"
#include "data/valuetypes/Duree.h"
#include "data/valuetypes/GenreRessource.h"
#include "foundation/calendar/Domaine.h"
#include "data/xi/XiTypes.h"
#include "foundation/rtl/DateTime.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

class TBaseXiBrv;
struct TypeCoordonnees;

struct TContexteTablesVarenta {
    TBaseXiBrv* Base = nullptr;
    // One establishment of a base that holds several: the tables keep its records only.
    bool PlusieursEtablissements = false;
    uint32_t EtablissementATraiter = 0; // a base-establishment article
    TDateTime DateExport{};
    // Civilities, insurance and social-security numbers go out only with the personal data.
    bool DonneesPersonnelles = true;
    TypeMinutesGrilleVarenta Grille;
    // Why each course is not (or not wholly) exported, by course number; null when not given.
    const std::map<uint32_t, TypeInfosComplementairesVarenta>* InfosComplementaires = nullptr;
    // Each prepared group's name for the staff-and-services export, by group number; null or
    // missing: the group has none.
    const std::map<uint32_t, String>* NomsGroupesSTS = nullptr;

    // True when a record attached to that base establishment is exported.
    bool GardeEtablissement(uint32_t AEtablissementBase) const {
        return !PlusieursEtablissements || AEtablissementBase == EtablissementATraiter;
    }
};

// The persistent identifier of the article ANumero of ATable: 0 for no article or a number
// that designates none.
inline double IdentVarenta(const TXiClientServeur_* ATable, uint32_t ANumero) {
    return ATable && ANumero ? double(ATable->IdentDeNumero(ANumero)) : 0.0;
}

// The contact details of a person; blank when the number designates none.
TypeCoordonnees CoordonneesVarenta(const TBaseXiBrv& ABase, uint32_t ANumero);

// A Boolean in a numeric field: 0 or 1.
inline double Bool01Varenta(bool AValeur) { return AValeur ? 1.0 : 0.0; }

// A duration in minutes: round(duration × 1440).
inline double MinutesVarenta(TypeDuree ADuree) { return std::round(double(ADuree) * 1440.0); }

// Declares the fields of one table, then writes its records. Strings go in the DOS code page
// unless the field is declared otherwise.
class TEcritureTableVarenta {
public:
    explicit TEcritureTableVarenta(IExportTable& ATable) : FTable(ATable) {}

    IChampExportNum* Num(const String& ANom, int32_t ALargeur, const String& ADescription, int32_t ADecimales = 0);
    IChampExportChaine* Chaine(const String& ANom, int32_t ALargeur, const String& ADescription);
    IChampExportDate* Date(const String& ANom, int32_t ALargeur, const String& ADescription);
    IChampExportBool* Bool(const String& ANom, int32_t ALargeur, const String& ADescription);
    // ADRESSE1 to ADRESSE4, 32 wide, "Adresse ligne n " followed by ADe ("de l'élève").
    std::array<IChampExportChaine*, 4> Adresses(const String& ADe);
    // The four lines of AAdresse into those fields.
    static void SetAdresses(const std::array<IChampExportChaine*, 4>& AChamps, const TypeCoordonnees& AAdresse);

    // One record: ARemplir sets the fields it fills.
    template <class F>
    void Enregistrement(F&& ARemplir) {
        FTable.NouvelEnregistrement();
        ARemplir();
        FTable.EcrireEnregistrement();
    }

private:
    IExportTable& FTable;
    std::vector<ComPtr<IInterface>> FChamps;
};

// The 52 fields of a set of weeks, APrefixe followed by the week number 1 to 52: 1 when the week
// belongs to the set, else 0.
class TChampsSemainesVarenta {
public:
    TChampsSemainesVarenta(TEcritureTableVarenta& ATable, const String& APrefixe, int32_t ALargeur,
                           const String& ADescription);
    void SetDomaine(const TypeDomaine& ADomaine) const;

private:
    std::array<IChampExportNum*, 52> FChamps{};
};

// "Professeur", "Groupe", "Classe", "PartieDivision", "Salle"; empty for another value.
String TexteGenreRessourceVarenta(TypeGenreRessource AGenre);

// A text in the DOS code page (dBase) as the tables write their strings.
inline void SetTexteVarenta(IChampExportChaine* AChamp, const String& AValeur) { AChamp->SetValeur(AValeur, true); }

// Calls AFaire on every article of ATable in ascending number (the table's own order).
template <class T, class F>
void PourChaqueArticleVarenta(const TXiClientServeur<T>& ATable, F&& AFaire) {
    auto parcours = ATable.GetEnumerator();
    while (parcours.Suivant()) AFaire(parcours.Numero(), parcours.Article());
}
