#include "exchange/timetable/ChampExportNatureSupportTlx.h"

#include "engine/client/AppelsServices.h"
#include "tables/timetable/TableBrv_NatureSupport.h"

TLX_CLASS_IMPL(TChampExportNatureSupportTlx)

void TChampExportNatureSupportTlx::SetValeur(uint32_t ANumero) {
    FVal.clear();
    TXiNatureSupport* table = ANumero ? TableBaseCourante<TXiNatureSupport>() : nullptr;
    TypeNatureSupport article{};
    if (table && table->TryLireArticle(ANumero, article)) FVal = article.Libelle;
}
