#pragma once
// The file layer's access to a base of tables: its transaction manager, its list of service
// proxies, and base transactions over every table. A base transaction opens one level on every
// table, in the base's table order, and on the transactional singletons; it ends them all
// together, by commit or rollback, in the same order. Each table stays its own unit of
// rollback: only these operations tie the tables together.
//
//     TypeTransactionBaseXi t;
//     TSetupBaseXi::DebuterTransactionTables(base, t);
//     ... changes in any tables ...
//     TSetupBaseXi::ValiderTransactionTables(t);      // or AnnulerTransactionTables(t)

#include "data/xi/BaseXi.h"

#include <vector>

class TXi;

// A table's transaction handle: the table a begin was made on.
using TypeTransactionXi = TXi*;

struct TypeTransactionBaseXi {
    std::vector<TypeTransactionXi> Tables;
    TCollectionSingletonsTransactionnels* Singletons = nullptr;

    bool EstVide() const { return Tables.empty() && !Singletons; }
};

class TSetupBaseXi : public TClasseNonInstanciable {
    TLX_CLASS(TSetupBaseXi, TClasseNonInstanciable)
public:
    // Nil when the file layer detaches itself.
    static void SetGestionnaireTransactions(TBaseXi* ABase, IBaseTrans* AGestionnaire);
    // Calls the base's SetListeServices when the list differs from the current one.
    static void SetListeServices(TBaseXi* ABase, IListeServicesInvocables* AListe);

    static void DebuterTransactionTables(TBaseXi* ABase, TypeTransactionBaseXi& ATransaction);
    // Each ends every table's begin, in order, then the singletons', and empties the record.
    static void ValiderTransactionTables(TypeTransactionBaseXi& ATransaction);
    static void AnnulerTransactionTables(TypeTransactionBaseXi& ATransaction);
    // Empties the record without ending anything (once the transaction has been ended).
    static void AbandonnerTransactionTables(TypeTransactionBaseXi& ATransaction);
};
