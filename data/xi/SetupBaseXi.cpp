#include "data/xi/SetupBaseXi.h"

#include "data/xi/ObjetTransactionnel.h"
#include "data/xi/TransactionBase.h"
#include "data/xi/XiClientServeur.h"

#include <algorithm>
#include <utility>

TLX_CLASS_IMPL(TSetupBaseXi)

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
    ATransaction.Base = ABase;
    ATransaction.NombreTables = ABase->FTables.size();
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
    TBaseXi* base = ATransaction.Base;
    Retirer(ATransaction);
    if (base) {
        // Every table the base had at the start, in order: a table that did not take the begin
        // takes and ends it at once, so that its rollback reactions run as for the others.
        auto prise = ATransaction.Tables.begin();
        const size_t nombre = std::min(ATransaction.NombreTables, base->FTables.size());
        for (size_t i = 0; i < nombre; ++i) {
            TXi* table = base->FTables[i].get();
            if (prise != ATransaction.Tables.end() && *prise == table)
                ++prise;
            else
                ++table->FNbDebutsEnAttente;
            table->AnnulerTransaction();
        }
        // Tables listed but added after the start (none in practice) are ended too.
        for (; prise != ATransaction.Tables.end(); ++prise) (*prise)->AnnulerTransaction();
    } else {
        for (TXi* table : ATransaction.Tables) table->AnnulerTransaction();
    }
    if (ATransaction.Singletons) ATransaction.Singletons->Rollback();
    AbandonnerTransactionTables(ATransaction);
}

void TSetupBaseXi::AbandonnerTransactionTables(TypeTransactionBaseXi& ATransaction) {
    Retirer(ATransaction);
    ATransaction.Tables.clear();
    ATransaction.Singletons = nullptr;
    ATransaction.NombreTables = 0;
}

void TSetupBaseXi::OublierBase(TBaseXi* ABase) {
    TypeTransactionsBaseXi& ouvertes = *ABase->FTransactionsTables;
    for (TypeTransactionBaseXi* transaction : ouvertes.Ouvertes) transaction->Base = nullptr;
    ouvertes.Ouvertes.clear();
    ouvertes.Profondeur = 0;
}
