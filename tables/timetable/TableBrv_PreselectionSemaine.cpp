#include "tables/timetable/TableBrv_PreselectionSemaine.h"

TLX_CLASS_IMPL(TXiPreselectionSemaine_Base)
TLX_CLASS_IMPL(TXiPreselectionSemaine)

TXiPreselectionSemaine_Base::TXiPreselectionSemaine_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
}
