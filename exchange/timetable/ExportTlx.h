#pragma once
// The parent of every timetable export: bound to the open base (its file and its school base,
// taken when the fields are declared).

#include "exchange/framework/ImportExport.h"

class TBaseXiBrv;
class TNetBase;

class TExportTlx : public TExport {
    TLX_CLASS(TExportTlx, TExport)
public:
    // The open base, and not an automatic export; each descendant calls it first.
    void DeclarerChamps() override;
    // The reference names of the fields behind a column of the display.
    virtual std::vector<String> GetNomRefChampsParNomColonneAffichage(const String& ANomColonne) = 0;

    bool SurExportAutomatique() const { return FSurExportAutomatique; }
    void SetSurExportAutomatique(bool AValeur) { FSurExportAutomatique = AValeur; }

protected:
    TNetBase* FNetBase = nullptr;
    TBaseXiBrv* FXiBase = nullptr;
    bool FSurExportAutomatique = false;
};
