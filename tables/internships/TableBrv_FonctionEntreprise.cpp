#include "tables/internships/TableBrv_FonctionEntreprise.h"

TLX_CLASS_IMPL(TXiFonctionEntreprise_Base)
TLX_CLASS_IMPL(TXiFonctionEntreprise)

TXiFonctionEntreprise_Base::TXiFonctionEntreprise_Base() {
    IndexNom = DeclarerIndex(true, {u"Nom"});
}
