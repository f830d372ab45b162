#include "server/donnees/OrdreNotificationChangementTlx.h"

#include "storage/NotificationChgt.h"

TLX_CLASS_IMPL(TOrdreNotificationChangementTlx)

namespace {

struct TDeclarationOrdreNotificationChangementTlx {
    TDeclarationOrdreNotificationChangementTlx() { TOrdreNotificationChangementTlx::ClassInfo.DeclarerMetaInfoClasse(); }
} g_declarationOrdreNotificationChangementTlx;

} // namespace

void TOrdreNotificationChangementTlx::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    ComPtr<INotificationChgt> suivi = GetExtensionNotificationChgt();
    if (!suivi) return;
    const bool drapeaux[] = {GetChangementCours(), GetChangementAbsences(), GetChangementGaev(),
                             GetChangementRessources()};
    for (uint8_t genre = MEAVA_TLX; genre <= MEAVA_RESS; ++genre)
        if (drapeaux[genre]) suivi->SignalerChangement(genre);
}
