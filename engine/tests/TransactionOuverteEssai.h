#pragma once
// Makes a base report an open transaction for as long as the guard lives, without opening
// any level on its tables: for tests of code that behaves differently inside a transaction.
// The base's former transaction manager is put back when the guard goes.

#include "data/xi/BaseXi.h"
#include "data/xi/SetupBaseXi.h"
#include "data/xi/TransactionBase.h"

class TTransactionOuverteEssai : public TObjetInterfacable,
                                 public virtual IBaseTrans,
                                 public virtual ITransactionNetBase {
    TLX_CLASS(TTransactionOuverteEssai, TObjetInterfacable)
    TLX_INTERFACES(IBaseTrans, ITransactionNetBase, ITransactionBase)
public:
    explicit TTransactionOuverteEssai(TBaseXi* ABase)
        : TObjetInterfacable(false), FBase(ABase), FAncien(ABase->GestionnaireTransactions()) {
        TSetupBaseXi::SetGestionnaireTransactions(FBase, this);
    }
    ~TTransactionOuverteEssai() override { TSetupBaseXi::SetGestionnaireTransactions(FBase, FAncien.get()); }

    // IBaseTrans: this one transaction is always the current one.
    void CreerTransaction(bool, ComPtr<ITransactionBase>& ATransaction) override { ATransaction = this; }
    void GetTransactionCourante(ComPtr<ITransactionNetBase>& ATransaction) override { ATransaction = this; }
    void SetTransactionCourante(ITransactionBase*) override {}
    bool EstEnSimulation() override { return false; }
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() override { return nullptr; }

    // ITransactionNetBase: nothing to commit or roll back.
    int32_t GetNiveau() override { return 0; }
    void Annuler() override {}
    void Valider() override {}
    void CreerTransaction(ComPtr<ITransactionBase>& ATransaction) override { ATransaction = this; }
    void AjouterInfosSupplementaires(std::span<TInfosTransactionSupplementaire* const>) override {}
    TInfosTransactionSupplementaire* GetInfosSupplementaire(StringView) override { return nullptr; }
    void GetParent(ComPtr<ITransactionBase>& AParent) override { AParent = nullptr; }
    bool EstSimulation() override { return false; }
    void AjouterCommandes(std::span<const TypeCommandeSerialisee>) override {}

private:
    TBaseXi* FBase;
    ComPtr<IBaseTrans> FAncien;
};
inline TLX_CLASS_IMPL(TTransactionOuverteEssai)
