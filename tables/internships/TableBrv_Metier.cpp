#include "tables/internships/TableBrv_Metier.h"

TLX_CLASS_IMPL(TXiMetier)

TXiMetier::TXiMetier() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
}
