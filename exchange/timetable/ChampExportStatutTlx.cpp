#include "exchange/timetable/ChampExportStatutTlx.h"

#include "engine/client/AppelsServices.h"
#include "tables/people/TableBrv_Statut.h"

TLX_CLASS_IMPL(TChampExportStatutTlx)

void TChampExportStatutTlx::SetValeur(uint32_t ANumero) {
    FVal.clear();
    TXiStatut* table = ANumero ? TableBaseCourante<TXiStatut>() : nullptr;
    TypeStatut article{};
    if (table && table->TryLireArticle(ANumero, article)) FVal = article.Libelle;
}
