#pragma once
// The base of tables: the in-memory form of one school base. It owns its parameter blocks,
// its tables, the genre association that by-genre referencings use, its query objects and a
// publisher of table and parameter events, and keeps the registries that the rest of the
// system hangs on a base (initial-article managers, companions, the services it reaches).
//
// The schema (which blocks, tables and queries, in which order) lives in derived classes,
// which override the creation steps; TBaseXi fixes their order:
//
//     CreerParametres -> CreerTables -> DeclarerAssociationsGenres
//       -> every table gets the genre association, then DeclarerReferencements, in table order
//       -> CreerRequetes -> CreerRequetesVisu
//
// A C++ constructor cannot reach the overrides: a base is made with TBaseXi::Creer<T>(...),
// which constructs it and runs the steps.

#include "foundation/objects/ObjetInterfacable.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class TAssocParGenreValeurEtTable;
class TCollectionSingletonsTransactionnels;
class TParametresBase;
class TPublisherBaseXi;
class TXiClientServeur_;
struct TypeTransactionsBaseXi;
struct IBaseTrans;
struct ITransactionBase;

// The managers of a table's initial articles: with ARechercheSeule they only find the
// table's predefined articles; otherwise they create what is missing, and CreerSiVide, given
// the article count from before, creates what a new table starts with.
struct IGestionnaireArticlesInitiaux : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{33E56BCF-ECEB-4121-A218-BF88F4489639}");
    virtual void Preparer(bool ARechercheSeule) = 0;
    virtual void Creer(bool ARechercheSeule) = 0;
    virtual void CreerSiVide(uint32_t ANombreAvant) = 0;
};

// Does nothing; per-table managers override what they need.
class TGestionnaireArticlesInitiaux : public TObjetInterfacable,
                                      public virtual IGestionnaireArticlesInitiaux {
    TLX_CLASS(TGestionnaireArticlesInitiaux, TObjetInterfacable)
    TLX_INTERFACES(IGestionnaireArticlesInitiaux)
public:
    TGestionnaireArticlesInitiaux() : TObjetInterfacable(true) {}

    void Preparer(bool) override {}
    void Creer(bool) override {}
    void CreerSiVide(uint32_t) override {}
};

// The base of every query object of a base (read-side helpers over its tables); the base owns
// them.
class TRequetesXi : public TObjetInterfacable {
    TLX_CLASS(TRequetesXi, TObjetInterfacable)
public:
    TRequetesXi() : TObjetInterfacable(false) {}
};

// What the base asks of the list of service proxies it is bound to: the service registered for
// an interface GUID (the proxy's service object, or the proxy itself when it has none), nil when
// none. The transport layer's list of service proxies implements it.
struct IListeServicesInvocables : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{B7E3C2A9-5D14-4F86-9A0B-3C6E1F24D8A7}");
    virtual void GetService(const TGUID& AGuidService, ComPtr<IInterface>& AService) = 0;
};

// The interface I of the service registered for it in AListe; nil when there is no list, no
// such service, or the service lacks the interface.
template <class I>
ComPtr<I> ServiceDeListe(IListeServicesInvocables* AListe) {
    if (!AListe) return nullptr;
    ComPtr<IInterface> service;
    AListe->GetService(I::IID, service);
    return Supports<I>(service);
}

class TBaseXi : public TObject {
    TLX_CLASS(TBaseXi, TObject)
public:
    template <class T, class... A>
    static std::unique_ptr<T> Creer(A&&... AArgs) {
        std::unique_ptr<T> base(new T(std::forward<A>(AArgs)...));
        base->CreerSchema();
        return base;
    }

    // The multicast invoker manager of client-server listeners belongs to the transport layer,
    // which gives its class here; each base then creates one and owns it. Nil: bases have none.
    static inline TClass ClasseGestionnaireInvocateursMultiplesCS = nullptr;

    explicit TBaseXi(int32_t ANumeroBase);
    ~TBaseXi() override;
    TBaseXi(const TBaseXi&) = delete;
    TBaseXi& operator=(const TBaseXi&) = delete;

    // The creation steps after the constructor, in their order (once).
    void CreerSchema();

    virtual void CreerParametres() {}
    virtual void CreerTables() = 0;
    virtual void DeclarerAssociationsGenres() {}
    virtual void CreerRequetes() {}
    virtual void CreerRequetesVisu() {}
    // Keeps the list (not owned).
    virtual void SetListeServices(IListeServicesInvocables* AListe) { FListeServices = AListe; }
    // The table classes whose unreferenced articles SupprimerArticlesOrphelins removes.
    virtual void ClassesTablesOrphelines(std::vector<TClass>& AClasses) { AClasses.clear(); }
    // Once the base has been emptied; a derived base puts its blocks back to their defaults.
    virtual void ApresVidage() {}
    // Once the file layer has read the base.
    virtual void ApresLecture() {}
    // Deletes the unreferenced articles of the orphan tables; a failing deletion is skipped.
    virtual void SupprimerArticlesOrphelins();

    // Registration, from the creation steps. The base owns what it is given.
    void AjouterParametres(TParametresBase* AParametres);
    // A second table of the same class replaces the first under the class; both stay listed.
    void AjouterTable(TXiClientServeur_* ATable);
    void AjouterRequetes(TRequetesXi* ARequetes);

    int32_t NombreTables() const { return int32_t(FTables.size()); }
    // 0-based, in registration order.
    TXiClientServeur_* GetTableFromIndex(int32_t AIndex) const { return FTables.at(size_t(AIndex)).get(); }
    int32_t NombreParametresBase() const { return int32_t(FParametres.size()); }
    TParametresBase* GetParametresBaseFromIndex(int32_t AIndex) const {
        return FParametres.at(size_t(AIndex)).get();
    }
    int32_t NombreRequetes() const { return int32_t(FRequetes.size()); }
    // 0-based, in registration order.
    TRequetesXi* GetRequetesFromIndex(int32_t AIndex) const { return FRequetes.at(size_t(AIndex)).get(); }
    // The table registered under exactly that class; nil when none.
    TXiClientServeur_* GetTableFromType(TClass AClasse) const;
    // The first table registered whose class has that name; nil when none.
    TXiClientServeur_* GetTableDeNomClasse(std::u16string_view ANomClasse) const;
    // That one, else the first table of the list of that class or a derived one (kept for the
    // next asks); nil when none.
    TXiClientServeur_* GetTableDeClasse(TClass AClasse);
    template <class T>
    T* GetTableDeClasse() {
        return dynamic_cast<T*>(GetTableDeClasse(ClassOf<T>()));
    }

    // The interface AIID of the service registered for it in the bound list, with a reference
    // added; *AService stays nil when there is none.
    void GetService(const TGUID& AIID, void** AService) const;
    template <class I>
    ComPtr<I> GetService() const {
        ComPtr<I> service;
        GetService(I::IID, service.OutVoid());
        return service;
    }
    IListeServicesInvocables* ListeServices() const { return FListeServices; }

    // Objects of the rest of the system attached to the base, by class; with APossede the base
    // frees them. A second object for a class replaces the first in the look-up.
    void AjouterCompagnon(TClass AClasse, TObject* ACompagnon, bool APossede);
    // Nil when none.
    TObject* GetCompagnon(TClass AClasse) const;
    template <class T>
    T* GetCompagnon() const {
        return dynamic_cast<T*>(GetCompagnon(ClassOf<T>()));
    }

    // Registers (or replaces) the initial-article manager of a table class.
    void DeclarerGestionnaireArticlesInitiaux(TClass AClasseTable,
                                              IGestionnaireArticlesInitiaux* AGestionnaire);
    // For a class with a manager and a table of exactly that class: Preparer, Creer and, unless
    // ARechercheSeule, CreerSiVide with the count from before; for nil, every table in table
    // order. Never raises: a failing manager leaves its table as it was at the failure.
    void CreerArticlesInitiaux(TClass AClasseTable, bool ARechercheSeule);

    // Asks the transaction manager (required) for a base transaction; the caller ends it.
    void DebuterTransaction(bool ASimulation, ComPtr<ITransactionBase>& ATransaction);
    // A base transaction is open; False without a manager.
    bool EnTransaction() const;
    IBaseTrans* GestionnaireTransactions() const { return FGestionnaireTransactions.get(); }

    // DeclarerValeursInterdites on every table, in order.
    void DeclarerValeursInterditesTables();
    // Vider on every table, then Initialiser on every transactional singleton.
    void ViderTables();

    int32_t NumeroBase() const { return FNumeroBase; }
    TPublisherBaseXi* Publisher() const { return FPublisher.get(); }
    TAssocParGenreValeurEtTable* AssocGenre() const { return FAssocGenre.get(); }
    TCollectionSingletonsTransactionnels* Singletons() const { return FSingletons.get(); }
    TObject* GestionnaireInvocateursMultiplesCS() const { return FGestionnaireInvocateursCS.get(); }

private:
    IListeServicesInvocables* FListeServices = nullptr;
    std::unique_ptr<TCollectionSingletonsTransactionnels> FSingletons;
    std::map<TClass, TObject*> FCompagnons;
    std::vector<std::unique_ptr<TObject>> FCompagnonsPossedes;
    std::map<TClass, ComPtr<IGestionnaireArticlesInitiaux>> FGestionnairesArticlesInitiaux;
    std::map<TClass, TXiClientServeur_*> FTablesParClasse;
    std::map<TClass, TXiClientServeur_*> FTablesParClasseAncetre;
    // By their class's name (its static text), the first one of each: the schema's lists name
    // hundreds of tables by class.
    std::unordered_map<std::u16string_view, TXiClientServeur_*> FTablesParNomClasse;
    // The tables GetTableDeClasse found last, one slot per class by its address: the stored
    // tables' conversions ask it for the table of every reference of every change journaled.
    // Emptied when a table joins.
    struct TTableTrouvee {
        TClass Classe = nullptr;
        TXiClientServeur_* Table = nullptr;
    };
    std::array<TTableTrouvee, 64> FTablesTrouvees{};
    int32_t FNumeroBase;
    ComPtr<IBaseTrans> FGestionnaireTransactions;
    std::vector<std::unique_ptr<TParametresBase>> FParametres;
    std::vector<std::unique_ptr<TXiClientServeur_>> FTables;
    // The base transactions open over the tables (SetupBaseXi.h).
    std::unique_ptr<TypeTransactionsBaseXi> FTransactionsTables;
    std::vector<std::unique_ptr<TRequetesXi>> FRequetes;
    std::unique_ptr<TAssocParGenreValeurEtTable> FAssocGenre;
    std::unique_ptr<TPublisherBaseXi> FPublisher;
    std::unique_ptr<TObject> FGestionnaireInvocateursCS;
    bool FSchemaCree = false;

    friend class TSetupBaseXi;
};
