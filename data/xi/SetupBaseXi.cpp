#include "data/xi/SetupBaseXi.h"

#include "data/xi/ObjetTransactionnel.h"
#include "data/xi/TransactionBase.h"
#include "data/xi/XiClientServeur.h"

TLX_CLASS_IMPL(TSetupBaseXi)

void TSetupBaseXi::SetGestionnaireTransactions(TBaseXi* ABase, IBaseTrans* AGestionnaire) {
    ABase->FGestionnaireTransactions = AGestionnaire;
}

void TSetupBaseXi::SetListeServices(TBaseXi* ABase, IListeServicesInvocables* AListe) {
    if (ABase->ListeServices() != AListe) ABase->SetListeServices(AListe);
}

void TSetupBaseXi::DebuterTransactionTables(TBaseXi* ABase, TypeTransactionBaseXi& ATransaction) {
    ATransaction.Tables.clear();
    ATransaction.Tables.reserve(ABase->FTables.size());
    for (auto& table : ABase->FTables) ATransaction.Tables.push_back(table->OuvrirTransaction());
    ATransaction.Singletons = ABase->FSingletons.get();
    ATransaction.Singletons->InitTransaction();
}

void TSetupBaseXi::ValiderTransactionTables(TypeTransactionBaseXi& ATransaction) {
    for (TXi* table : ATransaction.Tables) table->ValiderTransaction();
    if (ATransaction.Singletons) ATransaction.Singletons->Commit();
    AbandonnerTransactionTables(ATransaction);
}

void TSetupBaseXi::AnnulerTransactionTables(TypeTransactionBaseXi& ATransaction) {
    for (TXi* table : ATransaction.Tables) table->AnnulerTransaction();
    if (ATransaction.Singletons) ATransaction.Singletons->Rollback();
    AbandonnerTransactionTables(ATransaction);
}

void TSetupBaseXi::AbandonnerTransactionTables(TypeTransactionBaseXi& ATransaction) {
    ATransaction.Tables.clear();
    ATransaction.Singletons = nullptr;
}
