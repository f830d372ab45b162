#include "services/courses/SignalChangementTlx.h"

#include "data/xi/BaseXi.h"
#include "data/xi/TransactionBase.h"
#include "storage/NotificationChgt.h"

void SignalerChangementTlx(TBaseXi* ABase, uint8_t AGenre) {
    IBaseTrans* transactions = ABase->GestionnaireTransactions();
    if (transactions && transactions->EstEnSimulation()) return;
    if (ComPtr<INotificationChgt> notification = GetExtensionNotificationChgt())
        notification->SignalerChangement(AGenre);
}
