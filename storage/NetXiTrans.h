#pragma once
// The net table of the tables of shared bases: every creation, modification and deletion made
// through it becomes an article command (TCommandeModificationArticle) given to the net base's
// current transaction; replaying a command (journal, broadcast) applies it to the table. Each
// change is published to the table's subscribers before and after it.

#include "data/persistence/NetXi.h"

class TNetBaseTrans;

// The kinds of table notifications published by the base of tables' publisher.
enum TypeOperationTable : uint8_t {
    cNotifGenerique,
    cNotifAvantCreation,
    cNotifApresCreation,
    cNotifAvantModification,
    cNotifApresModification,
    cNotifAvantSuppression,
    cNotifApresSuppression
};

class TNetXiTrans : public TNetXi {
    TLX_CLASS(TNetXiTrans, TNetXi)
public:
    using TNetXi::TNetXi;

    // A command whose block is this table, with its ident, kind and stored record. A
    // modification or deletion of an ident that no longer exists does nothing; a failure is the
    // result, not raised. Replayed while a transaction of the base is open, with the developer
    // option netbase.boitechecktransactionclient, it first shows an error through the
    // simple-message handler.
    void TraiterCommande(TCommandeModification* ACommande, ComPtr<IResultat>& AResultat) override;
    void EnregistrerModification(int32_t AGenre, uint32_t ANumero) override;
    // Kind 0 creation, 1 modification, 2 deletion: the command is produced when the base tracks
    // commands, may produce them now and keeps its journal.
    virtual void ProduireCommandeArticle(int32_t AGenre, uint32_t ANumero);

    void AvantOperation(int32_t AGenre, uint32_t ANumero, const void* ARecord) override;
    void ApresOperation(int32_t AGenre, uint32_t ANumero) override;

private:
    // The owning net base as a TNetBaseTrans, null when it is none: kept once found, since the
    // owner never changes, rather than cast at every change of a row.
    TNetBaseTrans* BaseTrans();

    TNetBaseTrans* FBaseTrans = nullptr;
};
