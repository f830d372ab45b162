#include "storage/NotificationChgt.h"

#include "foundation/objects/DictionnaireExtensions.h"

TLX_CLASS_IMPL(TNotificationChgtTlx)

TNotificationChgtTlx::TNotificationChgtTlx() : TObjetInterfacable(true) {
    FEnAttente.Init(false);
}

void TNotificationChgtTlx::SignalerChangement(uint8_t AGenre) {
    for (uint32_t consommateur : {0u, 1u})
        if (!FEnAttente.Contains(consommateur, AGenre)) FEnAttente.AddTo(consommateur, AGenre);
}

bool TNotificationChgtTlx::ChangementEnAttente(uint8_t AGenre, uint8_t AConsommateur) {
    return FEnAttente.Contains(AConsommateur & 0x7F, AGenre);
}

bool TNotificationChgtTlx::ChangementEnAttenteQuelconque(uint8_t AGenre) {
    return ChangementEnAttente(AGenre, 0) || ChangementEnAttente(AGenre, 1);
}

void TNotificationChgtTlx::AcquitterChangements(uint8_t AConsommateur) {
    FEnAttente.DelKey(AConsommateur & 0x7F);
}

ComPtr<INotificationChgt> GetExtensionNotificationChgt() {
    return ExtensionDe<INotificationChgt>();
}
