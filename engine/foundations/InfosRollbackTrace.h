#pragma once
// A companion of a transaction level that writes its start, its rollback or its commit to the
// calculation trace, each line carrying the object's address so that the lines of one
// transaction pair up. The server's transaction start attaches it when the developer switch
// and the trace of the current course are on.

#include "data/xi/TransactionXi.h"

class TInfosRollbackTrace : public TInfosTransactionSupplementaire {
    TLX_CLASS(TInfosRollbackTrace, TInfosTransactionSupplementaire)
public:
    // "<Début transaction> %p".
    TInfosRollbackTrace();
    // "<Commit transaction> %p" unless a rollback was written.
    ~TInfosRollbackTrace() override;
    // "<ROLLBACK simulation> %p" or "<ROLLBACK transaction> %p".
    void Rollback(bool AEtaitSimulation) override;

    bool FRollbackDone = false;
};
