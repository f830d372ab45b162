#include "tables/internships/TableBrv_FonctionEntreprise.h"

TLX_CLASS_IMPL(TXiFonctionEntreprise)

TXiFonctionEntreprise::TXiFonctionEntreprise() {
    IndexNom = DeclarerIndex(true, {u"Nom"});
}
