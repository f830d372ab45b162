#include "tables/schoollife/TableBrv_ActeMedical.h"

TLX_CLASS_IMPL(TXiActeMedical_Base)
TLX_CLASS_IMPL(TXiActeMedical)

TXiActeMedical_Base::TXiActeMedical_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
}
