#include "exchange/timetable/ChampExportFonctionTlx.h"

#include "engine/client/AppelsServices.h"
#include "tables/people/TableBrv_FonctionProf.h"

TLX_CLASS_IMPL(TChampExportFonctionTlx)

void TChampExportFonctionTlx::SetValeur(uint32_t ANumero) {
    FVal.clear();
    TXiFonctionProf* table = ANumero ? TableBaseCourante<TXiFonctionProf>() : nullptr;
    TypeFonctionProf article{};
    if (table && table->TryLireArticle(ANumero, article)) FVal = article.Libelle;
}
