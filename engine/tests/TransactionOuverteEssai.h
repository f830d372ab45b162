#pragma once
// Makes a base report an open transaction for as long as the guard lives, without opening
// any level on its tables: for tests of code that behaves differently inside a transaction.
// The base's former transaction manager is put back when the guard goes. The records given to
// the transaction are kept, and rolled back by Annuler or committed by Valider, which let them go.

#include "data/xi/BaseXi.h"
#include "data/xi/SetupBaseXi.h"
#include "data/xi/TransactionBase.h"

#include <memory>
#include <vector>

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

    // ITransactionNetBase: no table to commit or roll back, only the records.
    int32_t GetNiveau() override { return 0; }
    void Annuler() override {
        for (auto& info : FInfos) info->Rollback(false);
        FInfos.clear();
    }
    void Valider() override {
        for (auto& info : FInfos) info->Commit();
        FInfos.clear();
    }
    void CreerTransaction(ComPtr<ITransactionBase>& ATransaction) override { ATransaction = this; }
    void AjouterInfosSupplementaires(std::span<TInfosTransactionSupplementaire* const> AInfos) override {
        for (TInfosTransactionSupplementaire* info : AInfos) FInfos.emplace_back(info);
    }
    TInfosTransactionSupplementaire* GetInfosSupplementaire(StringView ANom) override {
        for (auto& info : FInfos)
            if (info->FNom == ANom) return info.get();
        return nullptr;
    }
    void GetParent(ComPtr<ITransactionBase>& AParent) override { AParent = nullptr; }
    bool EstSimulation() override { return false; }
    void AjouterCommandes(std::span<const TypeCommandeSerialisee>) override {}

private:
    TBaseXi* FBase;
    ComPtr<IBaseTrans> FAncien;
    std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> FInfos;
};
inline TLX_CLASS_IMPL(TTransactionOuverteEssai)
