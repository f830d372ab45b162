#pragma once
// One logical step of a build (a teacher, a class, a course with its link to the national
// service) made in one transaction of the base: the service calls it makes nest in it and reach
// the journal and the clients as one commit. A call refused inside rolls its own level back as
// ever; an exception leaving the step takes the step back.

#include "data/xi/TransactionBase.h"
#include "queries/schema/BaseXiBrv.h"

template <class F>
void EtapeEnTransaction(TBaseXiBrv* ABase, F&& AEtape) {
    ComPtr<ITransactionBase> transaction;
    if (ABase) ABase->DebuterTransaction(false, transaction);
    if (!transaction) {
        AEtape();
        return;
    }
    try {
        AEtape();
    } catch (...) {
        transaction->Annuler();
        throw;
    }
    transaction->Valider();
}
