#include "tables/internships/TableBrv_AvisOrientation.h"

TLX_CLASS_IMPL(TXiAvisOrientation)

TXiAvisOrientation::TXiAvisOrientation() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
}
