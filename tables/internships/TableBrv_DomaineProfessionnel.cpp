#include "tables/internships/TableBrv_DomaineProfessionnel.h"

TLX_CLASS_IMPL(TXiDomaineProfessionnel)

TXiDomaineProfessionnel::TXiDomaineProfessionnel() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
}
