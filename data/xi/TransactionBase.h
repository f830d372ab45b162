#pragma once
// Base transactions as the base of tables sees them. A base transaction opens one level on
// every table of a base, collects the modification commands of the changes made meanwhile,
// and commits or rolls back everything together. The file layer's transactional net base
// opens them and is the base's transaction manager (IBaseTrans); the tables' side of the work
// is TSetupBaseXi's (SetupBaseXi.h).

#include "data/xi/TransactionXi.h"
#include "foundation/rtl/Interface.h"
#include "foundation/rtl/Set.h"

#include <span>

class TGestionnaireInvocateursMultiples;

enum TypeActionCommandeSerialisee : uint8_t { ACS_EcritureDansFichier, ACS_DiffusionClient };
TLX_ENUM(TypeActionCommandeSerialisee, ACS_EcritureDansFichier, ACS_DiffusionClient)
using TypeActionsCommandeSerialisee = TSet<TypeActionCommandeSerialisee>;

// One serialised modification command: a complete CMD section, appended to the base file's
// journal and/or broadcast to the clients as its actions say.
struct TypeCommandeSerialisee {
    TBytes Flux;
    TypeActionsCommandeSerialisee Actions;
};

struct ITransactionBase : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{74971933-46B2-426F-8A67-2ADF27A9B759}");
    // 0 for an outermost transaction.
    virtual int32_t GetNiveau() = 0;
    virtual void Annuler() = 0;
    virtual void Valider() = 0;
    // A new transaction nested under the base's current one.
    virtual void CreerTransaction(ComPtr<ITransactionBase>& ATransaction) = 0;
    // The transaction owns what it is given and calls Commit or Rollback on each at its end.
    virtual void AjouterInfosSupplementaires(std::span<TInfosTransactionSupplementaire* const> AInfos) = 0;
    // The first one of that name (exact comparison); nil when none.
    virtual TInfosTransactionSupplementaire* GetInfosSupplementaire(StringView ANom) = 0;
    virtual void GetParent(ComPtr<ITransactionBase>& AParent) = 0;
    virtual bool EstSimulation() = 0;
};

struct ITransactionNetBase : virtual ITransactionBase {
    static constexpr TGUID IID = TGUID::Parse("{4EFC033F-B288-4A2A-9452-AB8150493605}");
    virtual void AjouterCommandes(std::span<const TypeCommandeSerialisee> ACommandes) = 0;
};

// The transaction manager of a base of tables.
struct IBaseTrans : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}");
    virtual void CreerTransaction(bool ASimulation, ComPtr<ITransactionBase>& ATransaction) = 0;
    // Nil while no base transaction is open.
    virtual void GetTransactionCourante(ComPtr<ITransactionNetBase>& ATransaction) = 0;
    virtual void SetTransactionCourante(ITransactionBase* ATransaction) = 0;
    virtual bool EstEnSimulation() = 0;
    virtual TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() = 0;
};
