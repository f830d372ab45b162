#pragma once
// Plain objects that follow the base transactions with the tables' lazy scheme: a begin only
// counts; the first change after it keeps a copy of the object (the backup); a rollback copies
// the backup's fields back, a commit drops it or hands it to the enclosing level.
//
//     object --FBackup--> newest backup --FBackup--> older backup ...
//
// Begins made in a row without a change share one backup: the extra ones are counted in the
// backup and consumed by later ends before the backup itself goes.

#include "foundation/rtl/Object.h"

#include <cstdint>
#include <map>
#include <memory>

class TObjetTransactionnel : public TObject {
    TLX_CLASS(TObjetTransactionnel, TObject)
public:
    TObjetTransactionnel() = default;
    // The backups go with the object.
    ~TObjetTransactionnel() override;
    TObjetTransactionnel(const TObjetTransactionnel&) = delete;
    TObjetTransactionnel& operator=(const TObjetTransactionnel&) = delete;

    // Puts the object back to its initial state; nothing here.
    virtual void Initialiser() {}
    void InitTransaction() { ++FNbDemandesTransactions; }
    void Commit();
    void Rollback();
    // A begin is pending or a backup exists.
    bool EnTransaction() const { return FNbDemandesTransactions > 0 || FBackup; }
    // Pending begins plus backups along the chain, with their merged begins.
    int32_t NiveauTransaction() const;

protected:
    // Called by the object before it changes one of its fields.
    void AvantModification();
    // A new object of the same class holding a copy of the fields that the classes below this
    // one declare; Restaurer copies them back.
    virtual std::unique_ptr<TObjetTransactionnel> Dupliquer() const = 0;
    virtual void Restaurer(const TObjetTransactionnel& ASauvegarde) = 0;
    // A rollback with no begin pending and no backup; nothing here.
    virtual void RollbackSansSauvegarde() {}

private:
    int32_t FNbDemandesTransactions = 0;
    std::unique_ptr<TObjetTransactionnel> FBackup;
};

// The transactional singletons of a base: one object per class, owned.
class TCollectionSingletonsTransactionnels : public TObject {
    TLX_CLASS(TCollectionSingletonsTransactionnels, TObject)
public:
    // The object of that class, created with its default constructor on first request.
    TObjetTransactionnel* Singleton(TClass AClasse);
    template <class T>
    T& Singleton() {
        return static_cast<T&>(*Singleton(ClassOf<T>()));
    }
    int32_t Nombre() const { return int32_t(FSingletons.size()); }

    void Initialiser();
    void InitTransaction();
    void Commit();
    void Rollback();

private:
    std::map<TClass, std::unique_ptr<TObjetTransactionnel>> FSingletons;
};
