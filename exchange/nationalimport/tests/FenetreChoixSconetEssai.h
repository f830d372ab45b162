#pragma once
// A stand-in of the file choice window, for the tests of either side: while it lives it is the
// window the import opens, and does what a user does there: opens the folder, selects every
// export it lists, ticks the options given and presses the build button. Defined on the import
// side (FenetreChoixSconetEssai_test.cpp); this header names neither side.
//
//     TFenetreChoixSconetEssai fenetre(dossier, options);
//     const TRapportImportSconet r = ImporterSconet(base, {});   // the files come from the folder

#include "exchange/nationalimport/ImportSconetTlx.h"

#include <memory>

class TFenetreChoixSconetEssai {
public:
    // AOptions: the boxes to tick (its files are not read).
    TFenetreChoixSconetEssai(const String& ADossier, const TOptionsImportSconet& AOptions);
    ~TFenetreChoixSconetEssai();
    TFenetreChoixSconetEssai(const TFenetreChoixSconetEssai&) = delete;
    TFenetreChoixSconetEssai& operator=(const TFenetreChoixSconetEssai&) = delete;

    // Times the import opened it.
    int32_t Ouvertures() const;
    // The names of the files it selected, in the folder's order.
    std::vector<String> Selectionnes() const;

    struct TImpl;

private:
    std::unique_ptr<TImpl> F;
};
