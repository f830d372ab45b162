#include "tables/internships/TableBrv_DomaineProfessionnel.h"

TLX_CLASS_IMPL(TXiDomaineProfessionnel_Base)
TLX_CLASS_IMPL(TXiDomaineProfessionnel)

TXiDomaineProfessionnel_Base::TXiDomaineProfessionnel_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
}
