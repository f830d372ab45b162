#pragma once
// A mobile-phone export cell: the trimmed number, or its international form ("+33612345678":
// blanks, dots and dashes removed, the trunk zero dropped, the country code in front; a number
// stored as "+33..." kept as it is). The international form stays empty without a number or a
// country code.

#include "data/valuetypes/UtilitaireDate.h"
#include "exchange/framework/ChampsStandards.h"

class TChampExportPortable : public TChampExportString {
    TLX_CLASS(TChampExportPortable, TChampExportString)
public:
    using TChampExportString::TChampExportString;
    void SetValeur(const TypeTelephonePortable& ATelephone, bool AAvecIndicatif);
};
