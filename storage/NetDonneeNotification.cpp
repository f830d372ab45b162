#include "storage/NetDonneeNotification.h"

#include "data/persistence/CommandeNotification.h"
#include "foundation/serialisation/Erreur.h"

TLX_CLASS_IMPL(TNetDonneeNotification)

void TNetDonneeNotification::TraiterCommande(TCommandeModification* ACommande, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* notification = dynamic_cast<TCommandeNotification*>(ACommande);
    if (!notification) {
        AResultat = ComPtr<IResultat>(new TErreur(rtl_messages::SInvalidCast));
        return;
    }
    if (FInvocateur) FInvocateur(notification->Guid(), notification->Valeur(), notification->Octets());
}
