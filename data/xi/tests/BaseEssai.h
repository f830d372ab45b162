#pragma once
// A small base of tables that the base-level tests share: classes and rooms (both named
// tables), addresses that chain to each other, and pupils that reference a class and an
// address; a parameter block; and a transaction manager that opens base transactions the way
// the file layer does. The class descriptors are defined in BaseXi_test.cpp.

#include "data/xi/BaseXi.h"
#include "data/xi/ObjetTransactionnel.h"
#include "data/xi/ParametresBase.h"
#include "data/xi/Publisher.h"
#include "data/xi/SetupBaseXi.h"
#include "data/xi/TransactionBase.h"
#include "data/xi/XiTypes.h"

struct TypeNomEssai {
    uint32_t Ident;
    String Nom;
};
TLX_RECORD(TypeNomEssai, Ident, Nom)

struct TypeAdresseEssai {
    uint32_t Ident;
    String Rue;
    uint32_t NumeroSuivante; // another address, optional
};
TLX_RECORD(TypeAdresseEssai, Ident, Rue, NumeroSuivante)

struct TypeEleveEssai {
    uint32_t Ident;
    String Nom;
    uint32_t NumeroClasse;  // required
    uint32_t NumeroAdresse; // optional
};
TLX_RECORD(TypeEleveEssai, Ident, Nom, NumeroClasse, NumeroAdresse)

class TBaseEssai;

// Tables note in the base's journal when they declare their referencings.
class TXiNomEssai : public TXiClientServeur<TypeNomEssai> {
    TLX_CLASS(TXiNomEssai, TXiClientServeur<TypeNomEssai>)
public:
    explicit TXiNomEssai(TBaseEssai* ABase = nullptr) : FBase(ABase) {
        IndexNom = DeclarerIndex(true, {u"Nom"});
    }
    void DeclarerReferencements() override;

    TIndexComparaison<TypeNomEssai>* IndexNom;

protected:
    TBaseEssai* FBase;
};

class TXiClasseEssai : public TXiNomEssai {
    TLX_CLASS(TXiClasseEssai, TXiNomEssai)
public:
    using TXiNomEssai::TXiNomEssai;
};

class TXiSalleEssai : public TXiNomEssai {
    TLX_CLASS(TXiSalleEssai, TXiNomEssai)
public:
    using TXiNomEssai::TXiNomEssai;
};

class TXiAdresseEssai : public TXiClientServeur<TypeAdresseEssai> {
    TLX_CLASS(TXiAdresseEssai, TXiClientServeur<TypeAdresseEssai>)
public:
    explicit TXiAdresseEssai(TBaseEssai* ABase = nullptr) : FBase(ABase) {}
    void DeclarerReferencements() override;

private:
    TBaseEssai* FBase;
};

class TXiEleveEssai : public TXiClientServeur<TypeEleveEssai> {
    TLX_CLASS(TXiEleveEssai, TXiClientServeur<TypeEleveEssai>)
public:
    explicit TXiEleveEssai(TBaseEssai* ABase = nullptr) : FBase(ABase) {
        IndexNom = DeclarerIndex(false, {u"Nom"});
    }
    void DeclarerReferencements() override;

    TIndexComparaison<TypeEleveEssai>* IndexNom;

private:
    TBaseEssai* FBase;
};

class TParametresEssai : public TParametresBase {
    TLX_CLASS(TParametresEssai, TParametresBase)
public:
    void InitialiserValeurs() override { Valeur = 0; }
    void AppliquerModification(uint32_t, TDictionnaireParametres&) override {}

    int32_t Valeur = 0;
};

// A transactional singleton holding one number.
class TCompteurEssai : public TObjetTransactionnel {
    TLX_CLASS(TCompteurEssai, TObjetTransactionnel)
public:
    void Initialiser() override { FValeur = 0; }
    void SetValeur(int32_t AValeur) {
        AvantModification();
        FValeur = AValeur;
    }
    int32_t Valeur() const { return FValeur; }

protected:
    std::unique_ptr<TObjetTransactionnel> Dupliquer() const override {
        auto copie = std::make_unique<TCompteurEssai>();
        copie->FValeur = FValeur;
        return copie;
    }
    void Restaurer(const TObjetTransactionnel& ASauvegarde) override {
        FValeur = static_cast<const TCompteurEssai&>(ASauvegarde).FValeur;
    }

private:
    int32_t FValeur = 0;
};

class TBaseEssai : public TBaseXi {
    TLX_CLASS(TBaseEssai, TBaseXi)
public:
    explicit TBaseEssai(int32_t ANumeroBase = 0) : TBaseXi(ANumeroBase) {}

    void CreerParametres() override {
        Etapes.push_back(u"CreerParametres");
        Parametres = new TParametresEssai;
        AjouterParametres(Parametres);
    }
    void CreerTables() override {
        Etapes.push_back(u"CreerTables");
        AjouterTable(Classes = new TXiClasseEssai(this));
        AjouterTable(Salles = new TXiSalleEssai(this));
        AjouterTable(Adresses = new TXiAdresseEssai(this));
        AjouterTable(Eleves = new TXiEleveEssai(this));
    }
    void DeclarerAssociationsGenres() override { Etapes.push_back(u"DeclarerAssociationsGenres"); }
    void CreerRequetes() override {
        Etapes.push_back(u"CreerRequetes");
        AjouterRequetes(new TRequetesXi);
    }
    void CreerRequetesVisu() override { Etapes.push_back(u"CreerRequetesVisu"); }
    void ClassesTablesOrphelines(std::vector<TClass>& AClasses) override {
        AClasses = {ClassOf<TXiAdresseEssai>()};
    }

    std::vector<String> Etapes;
    TParametresEssai* Parametres = nullptr;
    TXiClasseEssai* Classes = nullptr;
    TXiSalleEssai* Salles = nullptr;
    TXiAdresseEssai* Adresses = nullptr;
    TXiEleveEssai* Eleves = nullptr;
};

inline void TXiNomEssai::DeclarerReferencements() {
    if (FBase) FBase->Etapes.push_back(ClassName() + (AssocGenre() ? u" avec genres" : u" sans genres"));
}

inline void TXiAdresseEssai::DeclarerReferencements() {
    if (FBase) FBase->Etapes.push_back(ClassName());
    DeclarerReferencement(u"NumeroSuivante", this, true);
}

inline void TXiEleveEssai::DeclarerReferencements() {
    if (FBase) FBase->Etapes.push_back(ClassName());
    DeclarerReferencement(u"NumeroClasse", FBase->Classes, false);
    DeclarerReferencement(u"NumeroAdresse", FBase->Adresses, true);
}

class TGestionnaireTransactionsEssai;

// A base transaction as the file layer makes one: it opens a level on every table of the base
// when created and becomes the manager's current transaction; its end gives the current
// transaction back to its parent.
class TTransactionEssai : public TObjetInterfacable, public virtual ITransactionNetBase {
    TLX_CLASS(TTransactionEssai, TObjetInterfacable)
    TLX_INTERFACES(ITransactionNetBase, ITransactionBase)
public:
    TTransactionEssai(TGestionnaireTransactionsEssai* AGestionnaire, TBaseXi* ABase, bool ASimulation);

    int32_t GetNiveau() override { return FNiveau; }
    void Annuler() override;
    void Valider() override;
    void CreerTransaction(ComPtr<ITransactionBase>& ATransaction) override;
    void AjouterInfosSupplementaires(std::span<TInfosTransactionSupplementaire* const>) override {}
    TInfosTransactionSupplementaire* GetInfosSupplementaire(StringView) override { return nullptr; }
    void GetParent(ComPtr<ITransactionBase>& AParent) override { AParent = FParent; }
    bool EstSimulation() override { return FSimulation; }
    void AjouterCommandes(std::span<const TypeCommandeSerialisee>) override {}

private:
    void Terminer();

    TGestionnaireTransactionsEssai* FGestionnaire;
    TBaseXi* FBase;
    ComPtr<ITransactionNetBase> FParent;
    TypeTransactionBaseXi FTables;
    int32_t FNiveau = 0;
    bool FSimulation;
};

class TGestionnaireTransactionsEssai : public TObjetInterfacable, public virtual IBaseTrans {
    TLX_CLASS(TGestionnaireTransactionsEssai, TObjetInterfacable)
    TLX_INTERFACES(IBaseTrans)
public:
    explicit TGestionnaireTransactionsEssai(TBaseXi* ABase) : TObjetInterfacable(false), FBase(ABase) {}

    void CreerTransaction(bool ASimulation, ComPtr<ITransactionBase>& ATransaction) override {
        ATransaction = new TTransactionEssai(this, FBase, ASimulation);
    }
    void GetTransactionCourante(ComPtr<ITransactionNetBase>& ATransaction) override {
        ATransaction = FCourante;
    }
    void SetTransactionCourante(ITransactionBase* ATransaction) override {
        FCourante = Supports<ITransactionNetBase>(ATransaction);
    }
    bool EstEnSimulation() override { return FCourante && FCourante->EstSimulation(); }
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() override { return nullptr; }

private:
    TBaseXi* FBase;
    ComPtr<ITransactionNetBase> FCourante;
};

inline TTransactionEssai::TTransactionEssai(TGestionnaireTransactionsEssai* AGestionnaire, TBaseXi* ABase,
                                            bool ASimulation)
    : TObjetInterfacable(true), FGestionnaire(AGestionnaire), FBase(ABase), FSimulation(ASimulation) {
    TGardeConstruction garde(this);
    FGestionnaire->GetTransactionCourante(FParent);
    if (FParent) FNiveau = FParent->GetNiveau() + 1;
    FGestionnaire->SetTransactionCourante(this);
    TSetupBaseXi::DebuterTransactionTables(FBase, FTables);
}

inline void TTransactionEssai::Annuler() {
    TSetupBaseXi::AnnulerTransactionTables(FTables);
    Terminer();
}

inline void TTransactionEssai::Valider() {
    TSetupBaseXi::ValiderTransactionTables(FTables);
    Terminer();
}

inline void TTransactionEssai::Terminer() {
    FGestionnaire->SetTransactionCourante(FParent.get());
}

inline void TTransactionEssai::CreerTransaction(ComPtr<ITransactionBase>& ATransaction) {
    FGestionnaire->CreerTransaction(false, ATransaction);
}
