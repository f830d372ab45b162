#pragma once
// The text import run from its window: the whole source read with the window's mapping into the
// current kind's import, with its detailed report, then the import in the base's information
// log. Apart from the window: the imports' headers and the controls' do not meet.

#include "foundation/rtl/String.h"

#include <cstdint>
#include <memory>

class TCorrespondanceImport;
class TRapportDetaille;
class TViewImportBaseTlx;
class TViewImportSimulation;

struct TResultatImportTexte {
    bool Lance = false;       // the import ran (a source and an import were there)
    int32_t LignesImportees = 0;
    int32_t LignesLues = 0;   // the lines the detailed report read
    String Erreur;            // what stopped it, empty when it ran
    std::shared_ptr<TRapportDetaille> Rapport; // the run's detailed report
};

TResultatImportTexte ExecuterImportTexte(TViewImportSimulation* AVue, TViewImportBaseTlx* ACatalogue,
                                         TCorrespondanceImport* ACorrespondance, const String& ATexteClipboard);

// The planning kind: the grid's cells (each day's sequences in grid order) given the source's
// columns from the third on, one each, as when every day is switched on; nothing when the kind
// is another or a grid cell is mapped already. True when the mapping changed.
bool MapperGrillePlanning(TViewImportBaseTlx* ACatalogue, TCorrespondanceImport* ACorrespondance);

// The current kind's import prepared with the preview's options, before a preview.
void PreparerImportTexte(TViewImportSimulation* AVue, TViewImportBaseTlx* ACatalogue);
