#include "data/xi/SetupBaseXi.h"

#include "data/xi/ObjetTransactionnel.h"
#include "data/xi/TransactionBase.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/collections/ReserveParFil.h"

#include <algorithm>
#include <utility>

TLX_CLASS_IMPL(TSetupBaseXi)

namespace {
// The table lists of the records ended on this thread, emptied with their room kept: every base
// transaction that changes a table lists it, and its list would otherwise be made and freed at
// each commit. Lists grown past CapaciteListeTablesGardee are not kept.
using TReserveListesTablesBase = TReserveParFil<std::vector<TypeTransactionXi>, 16>;
constexpr size_t CapaciteListeTablesGardee = 256;
} // namespace

TypeTransactionBaseXi::~TypeTransactionBaseXi() {
    if (Base) TSetupBaseXi::AbandonnerTransactionTables(*this);
}

void TSetupBaseXi::SetGestionnaireTransactions(TBaseXi* ABase, IBaseTrans* AGestionnaire) {
    ABase->FGestionnaireTransactions = AGestionnaire;
}

void TSetupBaseXi::SetListeServices(TBaseXi* ABase, IListeServicesInvocables* AListe) {
    if (ABase->ListeServices() != AListe) ABase->SetListeServices(AListe);
}

void TSetupBaseXi::DebuterTransactionTables(TBaseXi* ABase, TypeTransactionBaseXi& ATransaction) {
    if (ATransaction.Base) AbandonnerTransactionTables(ATransaction);
    ATransaction.Tables.clear();
    if (ATransaction.Tables.capacity() == 0) TReserveListesTablesBase::Prendre(ATransaction.Tables);
    ATransaction.Base = ABase;
    TypeTransactionsBaseXi& ouvertes = *ABase->FTransactionsTables;
    ouvertes.Ouvertes.push_back(&ATransaction);
    ouvertes.Profondeur = uint32_t(ouvertes.Ouvertes.size());
    ATransaction.Singletons = ABase->FSingletons.get();
    ATransaction.Singletons->InitTransaction();
}

void TSetupBaseXi::Retirer(TypeTransactionBaseXi& ATransaction) {
    TBaseXi* base = std::exchange(ATransaction.Base, nullptr);
    if (!base) return;
    TypeTransactionsBaseXi& ouvertes = *base->FTransactionsTables;
    auto it = std::find(ouvertes.Ouvertes.rbegin(), ouvertes.Ouvertes.rend(), &ATransaction);
    if (it == ouvertes.Ouvertes.rend()) return;
    if (it != ouvertes.Ouvertes.rbegin()) {
        // An outer record ended before an inner one: every table takes every begin, so that each
        // record lists every table and the begins are ended as plain counts.
        for (auto& possedee : base->FTables) {
            TXi* table = possedee.get();
            if (table->FTransactionsBase == &ouvertes && table->FDebutsBase != ouvertes.Profondeur)
                table->PrendreDebutsBase();
        }
    }
    ouvertes.Ouvertes.erase(std::next(it).base());
    ouvertes.Profondeur = uint32_t(ouvertes.Ouvertes.size());
    for (TXi* table : ATransaction.Tables) --table->FDebutsBase;
    // In the base's table order, as the tables are ended.
    std::sort(ATransaction.Tables.begin(), ATransaction.Tables.end(),
              [](const TXi* A, const TXi* B) { return A->FRangBase < B->FRangBase; });
}

void TSetupBaseXi::ValiderTransactionTables(TypeTransactionBaseXi& ATransaction) {
    Retirer(ATransaction);
    for (TXi* table : ATransaction.Tables) table->ValiderTransaction();
    if (ATransaction.Singletons) ATransaction.Singletons->Commit();
    AbandonnerTransactionTables(ATransaction);
}

void TSetupBaseXi::AnnulerTransactionTables(TypeTransactionBaseXi& ATransaction) {
    // The tables that changed in it, in the base's order: a table that never took the begin has
    // nothing to undo, its current article's window included (its article is as it was).
    Retirer(ATransaction);
    for (TXi* table : ATransaction.Tables) table->AnnulerTransaction();
    if (ATransaction.Singletons) ATransaction.Singletons->Rollback();
    AbandonnerTransactionTables(ATransaction);
}

void TSetupBaseXi::AbandonnerTransactionTables(TypeTransactionBaseXi& ATransaction) {
    Retirer(ATransaction);
    ATransaction.Tables.clear();
    if (ATransaction.Tables.capacity() > 0 && ATransaction.Tables.capacity() <= CapaciteListeTablesGardee)
        TReserveListesTablesBase::Rendre(ATransaction.Tables);
    ATransaction.Singletons = nullptr;
}

void TSetupBaseXi::OublierBase(TBaseXi* ABase) {
    TypeTransactionsBaseXi& ouvertes = *ABase->FTransactionsTables;
    for (TypeTransactionBaseXi* transaction : ouvertes.Ouvertes) transaction->Base = nullptr;
    ouvertes.Ouvertes.clear();
    ouvertes.Profondeur = 0;
}
