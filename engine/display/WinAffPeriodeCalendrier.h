#pragma once
// The display rows of the periods of a calendar, for the lists and exports that show them (the
// periods offered by a merge, or exported): one row per period, or per run of consecutive weeks
// of a period, with its label, abbreviation, weeks, alternation, week count and sort value; an
// in-memory table never stored, filled from the calendar periods of the current base; and the
// texts of the first and last dates of a row.
//
// The modes of a filling: 0 a row per run with the alternation, week count and sort value; 1 a
// row per run with only the weeks, colour and closed flag; 2 a row per run with the label; 3 the
// same, the runs numbered " (1)", " (2)" ... when a period has several; 4 one row per period.
// A period over every week of the year is never shown.
//
// Key 1 (label, compared without case in the user's locale, then weeks) is unique; keys 2 (sort
// value), 3 (weeks) and 4 (abbreviation, then weeks) order walks. Week sets compare week by week
// from week 1: at the first week held by one only, that one comes first. Main thread only.

#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"
#include "foundation/text/TypesAffichage.h"

#include <cstdint>
#include <memory>
#include <vector>

struct TypeAffichagePeriodeCalendrier {
    String LibellePeriode;
    String Abreviation;
    TypeDomaine DomainePeriode;
    uint32_t NumeroAlternance = 0;
    uint32_t NombreSemaines = 0;
    uint32_t ValeurTri = 0; // first week of the row x 100 + NombreSemaines
    TColor Couleur = 0;
    uint32_t Identifiant = 0; // the calendar period
    bool EstCloturee = false;
};

class TXiAffichagePeriodeCalendrier {
public:
    // Adds the row and makes it current; 0 (nothing added) when key 1 holds it.
    uint32_t CreerArticle(const TypeAffichagePeriodeCalendrier& ARecord);
    const TypeAffichagePeriodeCalendrier& Article(uint32_t ANumero) const { return FArticles.at(ANumero - 1); }
    int32_t NombreArticles() const { return int32_t(FArticles.size()); }
    uint32_t NumeroCourant() const { return FCourant; }
    bool Acceder(uint32_t ANumero);
    // The rows in the order of key 1 to 4.
    std::vector<uint32_t> NumerosDansOrdre(int32_t ACle) const;
    // The window record is reset before each row is read from a period.
    void ReinitialiserFenetre() { Contenu = TypeAffichagePeriodeCalendrier(); }

    TypeAffichagePeriodeCalendrier Contenu;

private:
    std::vector<TypeAffichagePeriodeCalendrier> FArticles;
    uint32_t FCourant = 0;
};

// -1, 0 or 1: week by week from week 1, the set holding the first week held by one only first.
int32_t ComparerDomainesAffichage(const TypeDomaine& A, const TypeDomaine& B);

// Calendar rank 1 or 2: the table recreated and filled from the periods of that calendar, nil
// when no row came of them; any other rank leaves the table as it is.
void RemplirAffichagePeriodesCalendrier(uint32_t ARangCalendrier, std::unique_ptr<TXiAffichagePeriodeCalendrier>& ATable,
                                        int32_t AMode);
void AjouterLignesPeriodeCalendrier(uint32_t APeriode, TXiAffichagePeriodeCalendrier& ATable, int32_t AMode,
                                    uint32_t ACalendrier);
void RecreerAffichagePeriodeCalendrier(std::unique_ptr<TXiAffichagePeriodeCalendrier>& ATable);

// The date of the first (last) day of the weeks, AJour days after the first day ADebutSemaine1 of
// week 1 (plus 6 for the last), kept within ABorne, as "d mmmm yy"; empty for no week.
String TexteDateDebutDomaine(const TypeDomaine& ADomaine, int32_t AJour, TDateTime ABorne, TDateTime ADebutSemaine1);
String TexteDateFinDomaine(const TypeDomaine& ADomaine, int32_t AJour, TDateTime ABorne, TDateTime ADebutSemaine1);
// The same on the weeks of the table's current row.
String TexteDateDebutLigne(const TXiAffichagePeriodeCalendrier& ATable, int32_t AJour, TDateTime ABorne,
                           TDateTime ADebutSemaine1);
String TexteDateFinLigne(const TXiAffichagePeriodeCalendrier& ATable, int32_t AJour, TDateTime ABorne,
                         TDateTime ADebutSemaine1);
