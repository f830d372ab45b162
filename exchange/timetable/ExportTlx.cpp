#include "exchange/timetable/ExportTlx.h"

#include "data/persistence/ListeNetBases.h"
#include "engine/client/AppelsServices.h"

TLX_CLASS_IMPL(TExportTlx)

void TExportTlx::DeclarerChamps() {
    FNetBase = GetNetBaseCourante();
    FXiBase = BaseCouranteClient();
    FSurExportAutomatique = false;
}
