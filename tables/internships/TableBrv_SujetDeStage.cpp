#include "tables/internships/TableBrv_SujetDeStage.h"

TLX_CLASS_IMPL(TXiSujetDeStage)

TXiSujetDeStage::TXiSujetDeStage() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
}
