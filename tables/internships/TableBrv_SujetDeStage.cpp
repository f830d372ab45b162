#include "tables/internships/TableBrv_SujetDeStage.h"

TLX_CLASS_IMPL(TXiSujetDeStage_Base)
TLX_CLASS_IMPL(TXiSujetDeStage)

TXiSujetDeStage_Base::TXiSujetDeStage_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
}
