#include "tables/timetable/TableBrv_NatureSupport.h"

TLX_CLASS_IMPL(TXiNatureSupport_Base)
TLX_CLASS_IMPL(TXiNatureSupport)

TXiNatureSupport_Base::TXiNatureSupport_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

bool TXiNatureSupport::EstPredefinie(uint32_t ANumero) const {
    const TArticle<TypeNatureSupport>* article = GetArticle(ANumero, 0);
    return article && EstOrigineNatureSupportPredefinie(article->Contenu().OrigineCreation);
}

String TXiNatureSupport::GetLibelle(uint32_t ANumero) const {
    const TArticle<TypeNatureSupport>* article = GetArticle(ANumero, 0);
    return article ? article->Contenu().Libelle : String();
}
