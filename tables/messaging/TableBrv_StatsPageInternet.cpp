#include "tables/messaging/TableBrv_StatsPageInternet.h"

TLX_CLASS_IMPL(TXiStatsPageInternet_Base)
TLX_CLASS_IMPL(TXiStatsPageInternet)

TXiStatsPageInternet_Base::TXiStatsPageInternet_Base() {
    IndexOngletEspaceDate = DeclarerIndex(true, {u"Onglet", u"Espace", u"Date"});
    IndexEspaceDate = DeclarerIndex(false, {u"Espace", u"Date"});
}

uint32_t TXiStatsPageInternet::StatsDePage(TypeGenreOngletInternet AOnglet, TypeGenreEspace AEspace,
                                           TDate ADate) {
    TypeStatsPageInternet cle{};
    cle.Onglet = AOnglet;
    cle.Espace = AEspace;
    cle.Date = ADate;
    return IndexOngletEspaceDate->Chercher(cle, 3);
}

std::vector<uint32_t> TXiStatsPageInternet::NumerosStatsDeLEspace(TypeGenreEspace AEspace) {
    return NumerosParChamp(IndexEspaceDate, &TypeStatsPageInternet::Espace, AEspace);
}
