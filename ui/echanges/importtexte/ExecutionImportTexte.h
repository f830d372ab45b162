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
    bool SourceVide = false;  // the source gave no column: nothing imported
    int32_t LignesImportees = 0;
    int32_t LignesLues = 0;   // the lines the detailed report read
    bool UneErreur = false;   // a value of the report was corrected, ignored or refused
    String Erreur;            // the message of the exception that stopped the run, empty when it ran
    std::shared_ptr<TRapportDetaille> Rapport; // the run's detailed report
};

// "Import impossible: fichier vide ou contenu inexploitable", titled "Import des données".
inline constexpr const char16_t* SImportSourceVide = u"Import impossible: fichier vide ou contenu inexploitable";
inline constexpr const char16_t* STitreImportDonnees = u"Import des données";
// The user preference holding the import format the window starts with.
inline constexpr const char16_t* SPreferenceFormatImport = u"Format Import";

TResultatImportTexte ExecuterImportTexte(TViewImportSimulation* AVue, TViewImportBaseTlx* ACatalogue,
                                         TCorrespondanceImport* ACorrespondance, const String& ATexteClipboard);

// Whether the source gives at least one column: an empty file, or one whose content is no text of
// columns, gives none, and importing it is refused ("Import impossible: fichier vide ou contenu
// inexploitable"), which the window tells as soon as the file is opened.
bool SourceExploitable(TViewImportSimulation* AVue, TViewImportBaseTlx* ACatalogue, const String& ATexteClipboard);

// The planning kind: the grid's cells (each day's sequences in grid order) given the source's
// columns from the third on, one each, as when every day is switched on; nothing when the kind
// is another or a grid cell is mapped already. True when the mapping changed.
bool MapperGrillePlanning(TViewImportBaseTlx* ACatalogue, TCorrespondanceImport* ACorrespondance);

// The current kind's import prepared with the preview's options, before a preview.
void PreparerImportTexte(TViewImportSimulation* AVue, TViewImportBaseTlx* ACatalogue);
