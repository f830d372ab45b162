#include "tables/schoollife/TableBrv_ActeurDossier.h"

TLX_CLASS_IMPL(TXiActeurDossier_Base)
TLX_CLASS_IMPL(TXiActeurDossier)

TXiActeurDossier_Base::TXiActeurDossier_Base() {
    IndexNom = DeclarerIndex(true, {u"Nom"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}
