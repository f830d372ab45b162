#include "exchange/timetable/ChampImportGrilleTlx.h"

#include "engine/occupation/WinDispo.h"

TLX_CLASS_IMPL(TChampImportGrilleTlx)

String TChampImportGrilleTlx::GetNomJourCourt() const {
    return FBase ? NomJour(FBase, FNumeroJour, false) : String();
}

String TChampImportGrilleTlx::GetNomJourLong() const {
    return FBase ? NomJour(FBase, FNumeroJour, true) : String();
}
