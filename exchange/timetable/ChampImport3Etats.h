#pragma once
// A yes / no / unknown value read from a word of its list (case aside); a word outside the list
// reads as unknown and is no error.

#include "exchange/framework/ChampsImportExport.h"
#include "tables/people/TableBrv_Eleve.h"

#include <utility>
#include <vector>

class TChampImport3Etats : public TChampImport {
    TLX_CLASS(TChampImport3Etats, TChampImport)
public:
    TChampImport3Etats(const String& ANom, bool AObligatoire);
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
    String StrValeur() override { return {}; }
    void InitialiserValeur() override { FVal = TE_Inconnu; }
    bool ValeurEstRenseignee() override { return FVal != TE_Inconnu; }

    Type3Etats FVal = TE_Inconnu;
    std::vector<std::pair<String, Type3Etats>> FListeValeurs;
};
