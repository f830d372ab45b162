#pragma once
// The timetable of one calendar period as the school-management software imports it: one text
// file in the ANSI code page, lines ended by CR LF, fields separated by one tab, no quoting.
// Sections, in order, each opened by its header line:
//
//     PROFESSEUR<TAB>n     Ident, civility code (4 Mr, 3 Miss, 2 Mrs, 1 Mr and Mrs, x other),
//                          name in upper case, first name
//     CLASSE<TAB>n         Ident, name
//     GROUPE<TAB>n         Ident, timetable name
//     PARTIE<TAB>n         Ident, name
//     MATIERE<TAB>n        Ident, label
//     ETABLISSEMENT        UAI, name (the principal establishment, when found)
//     SEMAINE              UAI, week 1..52, "A" or "B"; then UAI, 53, "A"   } only when the
//     CONGES<TAB>n         UAI, first day, last day ("yyyymmdd")           } UAI is known
//     COURS<TAB>n          class, week letter, day, start "hhmm", end "hhmm", teacher, group,
//                          part, subject, room name, kind letter ("G", "C", "P")
//
// Rows of the first five sections are the ones an exported course of the period names, in
// the table's sorted order. A course is exported when it is in the period (its in-domain flag),
// normal teaching, not a parent course, and imposed or placed. A course of several classes or
// parts is given the group they make first, as for the other exports. The flags and the groups
// are set inside a simulation transaction that is cancelled at the end: the base is not changed.
// The run shows a wait window that names each step.

#include "exchange/exports/DiagnosticCoursVarenta.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <set>
#include <vector>

class TBaseXiBrv;

class TFichierExportTXT {
public:
    explicit TFichierExportTXT(TBaseXiBrv* ABase) : FBase(ABase) {}

    // Takes the file name; the file itself is left as it is until the whole text is known. A
    // name that cannot lead to a file (empty, a folder, a missing folder) shows "Nom de fichier
    // incorrect." and answers False: the run goes no further.
    bool AffecterFichier(const String& ANomFichier);
    // Appends the line and CR LF to the text being made, in the ANSI code page; a field holding
    // a character that code page cannot hold (a Romanian, Turkish or Polish letter, Greek, an
    // emoji) is written with "?" and kept among the losses.
    void AjouterLigne(const String& ALigne);
    // Builds the whole text for that calendar period (0: the whole year) and puts it in place
    // of the file in one step, private to its owner and never through a link: a failure shows
    // "Ecriture du fichier impossible." once, keeps the previous file and answers False. A file
    // written with losses says so once, with their count and the first of them.
    bool GenererFichier(uint32_t APeriodeCalendrier);
    const std::vector<String>& Pertes() const { return FPertes; }
    size_t NombrePertes() const { return FNombrePertes; }

private:
    std::vector<String> GenererLignes(uint32_t APeriodeCalendrier);

    TBaseXiBrv* FBase;
    String FFichier;
    String FNomFichier; // stays empty
    TBytes FContenu;
    std::vector<String> FPertes;
    std::set<String> FValeursPerdues;
    size_t FNombrePertes = 0;
};

// What the driver calls: the file for that period; False when it could not be written.
bool ExporterCharlemagne(TBaseXiBrv* ABase, const String& ANomFichier, uint32_t APeriodeCalendrier);

// The normal-teaching courses that are not children (AEtablissement, when not 0: only those that
// concern that base establishment) which must not be exported as they stand, in table order;
// AAvecNonPlacesService and ADiagnostics as for CoursNonExportablesVarenta.
std::vector<uint32_t> ListerCoursAExporter(TBaseXiBrv* ABase, bool AAvecNonPlacesService, uint32_t AEtablissement,
                                           TDiagnosticsCoursVarenta* ADiagnostics = nullptr);
