#pragma once
// The file layer's access to a base of tables: its transaction manager, its list of service
// proxies, and base transactions over every table. A base transaction opens one level on every
// table and on the transactional singletons; it ends them all together, by commit or rollback,
// in the base's table order. Each table stays its own unit of rollback: only these operations
// tie the tables together.
//
// A begin on a table only counts until its first change, so a table takes the begin of a base
// transaction at its first change in it (TXi::PrendreDebutsBase) and is listed in the record
// then: a begin costs nothing per table, and a commit or a rollback ends the changed tables
// alone (an untouched table has nothing to undo: its articles, and so the window of its current
// article, are as they were; a window edited without being written keeps its edits). Records
// are ended innermost first as a rule; ending an outer one first makes every table take every
// begin, after which it ends them as counts, as before.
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

// One base transaction while it is open; it stays where it is until ended (the base lists it).
struct TypeTransactionBaseXi {
    TypeTransactionBaseXi() = default;
    // Dropped while open: abandoned, so that its base no longer lists it.
    ~TypeTransactionBaseXi();
    TypeTransactionBaseXi(const TypeTransactionBaseXi&) = delete;
    TypeTransactionBaseXi& operator=(const TypeTransactionBaseXi&) = delete;

    // The tables that took its begin, in the order of their first change.
    std::vector<TypeTransactionXi> Tables;
    TCollectionSingletonsTransactionnels* Singletons = nullptr;
    // Nil once ended, abandoned, or its base destroyed.
    TBaseXi* Base = nullptr;

    bool EstVide() const { return Tables.empty() && !Singletons && !Base; }
};

class TSetupBaseXi : public TClasseNonInstanciable {
    TLX_CLASS(TSetupBaseXi, TClasseNonInstanciable)
public:
    // Nil when the file layer detaches itself.
    static void SetGestionnaireTransactions(TBaseXi* ABase, IBaseTrans* AGestionnaire);
    // Calls the base's SetListeServices when the list differs from the current one.
    static void SetListeServices(TBaseXi* ABase, IListeServicesInvocables* AListe);

    static void DebuterTransactionTables(TBaseXi* ABase, TypeTransactionBaseXi& ATransaction);
    // Each ends the begin of every table that took it, in the base's order, then the
    // singletons', and empties the record.
    static void ValiderTransactionTables(TypeTransactionBaseXi& ATransaction);
    static void AnnulerTransactionTables(TypeTransactionBaseXi& ATransaction);
    // Empties the record without ending anything (once the transaction has been ended); the
    // begins the tables took stay theirs.
    static void AbandonnerTransactionTables(TypeTransactionBaseXi& ATransaction);
    // The base's destruction: its open records forget it.
    static void OublierBase(TBaseXi* ABase);

private:
    // Takes the record off its base's open transactions; the tables listed in it no longer
    // count its begin as taken.
    static void Retirer(TypeTransactionBaseXi& ATransaction);
};
