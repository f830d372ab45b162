#include "data/xi/ObjetTransactionnel.h"

#include "foundation/rtl/Exceptions.h"

TLX_CLASS_IMPL(TObjetTransactionnel)
TLX_CLASS_IMPL(TCollectionSingletonsTransactionnels)

TObjetTransactionnel::~TObjetTransactionnel() {
    // Unchained one by one: a long chain does not recurse.
    while (FBackup) FBackup = std::move(FBackup->FBackup);
}

void TObjetTransactionnel::AvantModification() {
    if (FNbDemandesTransactions == 0) return;
    std::unique_ptr<TObjetTransactionnel> backup = Dupliquer();
    backup->FNbDemandesTransactions = FNbDemandesTransactions - 1;
    backup->FBackup = std::move(FBackup);
    FBackup = std::move(backup);
    FNbDemandesTransactions = 0;
}

void TObjetTransactionnel::Commit() {
    if (FNbDemandesTransactions > 0) {
        --FNbDemandesTransactions;
    } else if (FBackup && FBackup->FNbDemandesTransactions > 0) {
        --FBackup->FNbDemandesTransactions;
    } else if (FBackup) {
        // The enclosing level's own backup, when it has one, is older: this one goes.
        FBackup = std::move(FBackup->FBackup);
    }
}

void TObjetTransactionnel::Rollback() {
    if (FNbDemandesTransactions > 0) {
        --FNbDemandesTransactions;
    } else if (FBackup) {
        std::unique_ptr<TObjetTransactionnel> backup = std::move(FBackup);
        Restaurer(*backup);
        FNbDemandesTransactions = backup->FNbDemandesTransactions;
        FBackup = std::move(backup->FBackup);
    } else {
        RollbackSansSauvegarde();
    }
}

int32_t TObjetTransactionnel::NiveauTransaction() const {
    int32_t niveau = FNbDemandesTransactions;
    for (const TObjetTransactionnel* b = FBackup.get(); b; b = b->FBackup.get())
        niveau += 1 + b->FNbDemandesTransactions;
    return niveau;
}

// TCollectionSingletonsTransactionnels -------------------------------------------------------

TObjetTransactionnel* TCollectionSingletonsTransactionnels::Singleton(TClass AClasse) {
    auto& objet = FSingletons[AClasse];
    if (!objet) {
        TObject* cree = AClasse->Create();
        auto* singleton = dynamic_cast<TObjetTransactionnel*>(cree);
        if (!singleton) {
            delete cree;
            FSingletons.erase(AClasse);
            throw EInvalidCast(rtl_messages::SInvalidCast);
        }
        objet.reset(singleton);
    }
    return objet.get();
}

void TCollectionSingletonsTransactionnels::Initialiser() {
    for (auto& [classe, objet] : FSingletons) objet->Initialiser();
}

void TCollectionSingletonsTransactionnels::InitTransaction() {
    for (auto& [classe, objet] : FSingletons) objet->InitTransaction();
}

void TCollectionSingletonsTransactionnels::Commit() {
    for (auto& [classe, objet] : FSingletons) objet->Commit();
}

void TCollectionSingletonsTransactionnels::Rollback() {
    for (auto& [classe, objet] : FSingletons) objet->Rollback();
}
