#include "exchange/timetable/ChampImportDisciplineTlx.h"

TLX_CLASS_IMPL(TChampImportDisciplineTlx)

TChampImportDisciplineTlx::TChampImportDisciplineTlx(const String& ANom, bool AObligatoire)
    : TChampImportMulti(ANom, AObligatoire) {
    InitSousChamps(u' ', {u"Code", u"Libellé"}, {8, 15});
}

void TChampImportDisciplineTlx::InitialiserValeur() {
    TChampImportMulti::InitialiserValeur();
    FCode.clear();
    FLib.clear();
}

void TChampImportDisciplineTlx::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat,
                                        bool AAutoCorrection) {
    TChampImportMulti::SetFrom(AVal, AFormat, AAutoCorrection);
    FCode = GetValeur(0);
    FLib = GetValeur(1);
}
