#include "tables/schoollife/TableBrv_ControleDemiPension.h"

TLX_CLASS_IMPL(TXiControleDemiPension_Base)
TLX_CLASS_IMPL(TXiControleDemiPension)

TXiControleDemiPension_Base::TXiControleDemiPension_Base() {
    IndexDate = DeclarerIndex(true, {u"Date"});
}

uint32_t TXiControleDemiPension::ControleDuJour(TDateTime ADate) {
    TypeControleDemiPension cle{};
    cle.Date = ADate;
    return IndexDate->Chercher(cle);
}

bool TXiControleDemiPension::EstRepasVerrouille(TypeGenreRepasEleve ARepas, TDateTime ADate) {
    const uint32_t numero = ControleDuJour(ADate);
    return numero != 0 && GetArticleExistant(numero)->Contenu().Verrouille[ARepas];
}

bool TXiControleDemiPension::ControleAvecEffectifs(TypeGenreRepasEleve ARepas, TDateTime ADate, uint32_t& ANumero) {
    ANumero = ControleDuJour(ADate);
    if (ANumero == 0) return false;
    const TypeControleDemiPension& controle = GetArticleExistant(ANumero)->Contenu();
    return controle.NombreRepasAPreparer[ARepas] != 0 || controle.NombreInscrits[ARepas] != 0;
}
