#include "tables/schoollife/TableBrv_LieuDossier.h"

TLX_CLASS_IMPL(TXiLieuDossier_Base)
TLX_CLASS_IMPL(TXiLieuDossier)

TXiLieuDossier_Base::TXiLieuDossier_Base() {
    IndexGenreNom = DeclarerIndex(true, {u"GenreLieu", u"Nom"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}
