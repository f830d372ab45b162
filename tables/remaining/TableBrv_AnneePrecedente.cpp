#include "tables/remaining/TableBrv_AnneePrecedente.h"

TLX_CLASS_IMPL(TXiAnneePrecedente_Base)
TLX_CLASS_IMPL(TXiAnneePrecedente)

TXiAnneePrecedente_Base::TXiAnneePrecedente_Base() { IndexLibelle = DeclarerIndex(true, {u"Libelle"}); }
