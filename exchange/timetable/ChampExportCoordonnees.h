#pragma once
// The coordinates of a person exported as sub-fields named after their reference followed by
// the suffix ("ADRESSE1", "CODEPOSTAL", "VILLE", "PORTABLE", "EMAIL"...), the value being the
// number of a coordinates article.

#include "exchange/framework/ChampsStandards.h"
#include "exchange/timetable/ChampImportCoordonnees.h"

class TChampExportCoordonnees : public TChampExportInteger {
    TLX_CLASS(TChampExportCoordonnees, TChampExportInteger)
public:
    TChampExportCoordonnees(const String& ANom, const TSetChampsCoordonnees& AChamps, const String& ASuffixe);
    // Every sub-field reset, then filled from the article when it exists.
    void SetValeur(uint32_t ANumero);
    // The sub-field of that reference name (the suffix added); nil when the field has none.
    TChampExport* SousChamp(const String& ANomRef);

    String FSuffixe;
};
