#pragma once
// The national pupil import without a window: a list of files (XML exports or zip archives of
// one) in, the report out. The files are recognised and checked as the choice window checks a
// selection, read, transferred into the base's mirror of the national data, and the pupils,
// classes, groups and guardians built from it; the messages the windows would show come back in
// the report. This header names neither the import kernel nor the base tables, so that either
// side may call it.
//
//     TOptionsImportSconet options;
//     options.Fichiers = {u"/.../ElevesSansAdresses.xml", u"/.../ResponsablesAvecAdresses.zip"};
//     const TRapportImportSconet r = ImporterSconet(base, options);
//     if (r.Reussi) ... r.RapportEleves ...

#include "foundation/rtl/String.h"

#include <cstdint>
#include <utility>
#include <vector>

class TBaseXiBrv;

struct TOptionsImportSconet {
    std::vector<String> Fichiers;
    uint8_t Mode = 0; // 0 import, 1 codification
    // The form's options (import mode).
    bool ImporterEleves = true;
    bool MettreAJourEleves = true;
    bool SupprimerVides = false; // e-mails and telephones the files leave empty are cleared
    bool IgnorerSortis = false;
    bool AvecGroupes = false;
    bool AvecTraces = false;
};

struct TRapportImportSconet {
    bool Abandon = false;
    // The import reached its end without error ("Le traitement a réussi.").
    bool Reussi = false;
    // The message boxes, (text, title), in order.
    std::vector<std::pair<String, String>> Messages;
    // The journal's lines (with AvecTraces).
    std::vector<String> Journal;
    // The pupil run's report.
    String RapportEleves;
    // The pupils set aside and those whose transfer failed ("Nom Prenom").
    int32_t ElevesEcartes = 0;
    std::vector<String> ElevesEnErreur;
    std::vector<uint32_t> EtablissementsTraites;
};

TRapportImportSconet ImporterSconet(TBaseXiBrv* ABase, const TOptionsImportSconet& AOptions);
