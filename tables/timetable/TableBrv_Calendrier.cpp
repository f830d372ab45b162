#include "tables/timetable/TableBrv_Calendrier.h"

TLX_CLASS_IMPL(TXiCalendrier_Base)
TLX_CLASS_IMPL(TXiCalendrier)

TXiCalendrier_Base::TXiCalendrier_Base() {
    IndexModeleLibelle = DeclarerIndex(false, {u"ModeleCalendrier", u"Libelle"});
    IndexRang = DeclarerIndex(true, {u"Rang"});
}

uint32_t TXiCalendrier::PremierCalendrier() {
    return CalendrierDeRang(1);
}

uint32_t TXiCalendrier::AutreCalendrier(uint32_t ACalendrier) {
    const int32_t nombre = IndexRang->NombreDansIndex();
    for (int32_t rang = 1; rang <= nombre; ++rang) {
        const uint32_t numero = IndexRang->NumeroDeRang(rang);
        if (numero != ACalendrier) return numero;
    }
    return 0;
}

uint32_t TXiCalendrier::GetRang(uint32_t ACalendrier) const {
    TArticle<TypeCalendrier>* calendrier = GetArticle(ACalendrier, 0);
    return calendrier ? calendrier->Contenu().Rang : 0;
}

String TXiCalendrier::GetLibelleCalendrier(uint32_t ACalendrier) const {
    TArticle<TypeCalendrier>* calendrier = GetArticle(ACalendrier, 0);
    return calendrier ? calendrier->Contenu().Libelle : String();
}

uint32_t TXiCalendrier::CalendrierDeRang(uint32_t APosition) {
    if (APosition == 0 || APosition > uint32_t(IndexRang->NombreDansIndex())) return 0;
    return IndexRang->NumeroDeRang(int32_t(APosition));
}

uint32_t TXiCalendrier::CalendrierDuModele(TypeModeleCalendrier AModele) {
    TypeCalendrier cle{};
    cle.ModeleCalendrier = AModele;
    int32_t premierRang = 0;
    if (IndexModeleLibelle->CompterEgaux(cle, 1, premierRang) != 1) return 0;
    return IndexModeleLibelle->NumeroDeRang(premierRang);
}
