#include "data/xi/BaseXi.h"
#include "data/xi/MajGlobalesTablesXi.h"
#include "data/xi/tests/BaseEssai.h"

#include <algorithm>
#include <gtest/gtest.h>

TLX_CLASS_IMPL(TXiNomEssai)
TLX_CLASS_IMPL(TXiClasseEssai)
TLX_CLASS_IMPL(TXiSalleEssai)
TLX_CLASS_IMPL(TXiAdresseEssai)
TLX_CLASS_IMPL(TXiEleveEssai)
TLX_CLASS_IMPL(TParametresEssai)
TLX_CLASS_IMPL(TCompteurEssai)
TLX_CLASS_IMPL(TBaseEssai)
TLX_CLASS_IMPL(TTransactionEssai)
TLX_CLASS_IMPL(TGestionnaireTransactionsEssai)

namespace {

using Numeros = std::vector<uint32_t>;
using Chemin = std::vector<String>;

uint32_t Classe(TBaseEssai& B, const char16_t* ANom) {
    TypeNomEssai r{0, ANom};
    return B.Classes->CreerArticle(r);
}
uint32_t Adresse(TBaseEssai& B, const char16_t* ARue, uint32_t ASuivante = 0) {
    TypeAdresseEssai r{0, ARue, ASuivante};
    return B.Adresses->CreerArticle(r);
}
uint32_t Eleve(TBaseEssai& B, const char16_t* ANom, uint32_t AClasse, uint32_t AAdresse = 0) {
    TypeEleveEssai r{0, ANom, AClasse, AAdresse};
    return B.Eleves->CreerArticle(r);
}

TEST(BaseXi, SchemaIsBuiltInItsOrder) {
    auto base = TBaseXi::Creer<TBaseEssai>(3);
    EXPECT_EQ(base->NumeroBase(), 3);
    EXPECT_EQ(base->Etapes, (std::vector<String>{u"CreerParametres", u"CreerTables",
                                                 u"DeclarerAssociationsGenres", u"TXiClasseEssai avec genres",
                                                 u"TXiSalleEssai avec genres", u"TXiAdresseEssai",
                                                 u"TXiEleveEssai", u"CreerRequetes", u"CreerRequetesVisu"}));
    EXPECT_EQ(base->NombreRequetes(), 1);
    ASSERT_EQ(base->NombreParametresBase(), 1);
    EXPECT_EQ(base->GetParametresBaseFromIndex(0)->Publisher(), base->Publisher());
    EXPECT_EQ(base->Publisher()->Base(), base.get());
    base->CreerSchema();
    EXPECT_EQ(base->NombreTables(), 4);
}

TEST(BaseXi, TablesAreFoundByTheirClassOrAnAncestor) {
    auto base = TBaseXi::Creer<TBaseEssai>();
    EXPECT_EQ(base->GetTableFromIndex(0), base->Classes);
    EXPECT_EQ(base->GetTableFromIndex(3), base->Eleves);
    EXPECT_EQ(base->GetTableFromType(ClassOf<TXiSalleEssai>()), base->Salles);
    EXPECT_EQ(base->GetTableFromType(ClassOf<TXiNomEssai>()), nullptr);
    // An ancestor: the first table of the list that derives from it, then the same from the cache.
    EXPECT_EQ(base->GetTableDeClasse(ClassOf<TXiNomEssai>()), base->Classes);
    EXPECT_EQ(base->GetTableDeClasse(ClassOf<TXiNomEssai>()), base->Classes);
    EXPECT_EQ(base->GetTableDeClasse<TXiSalleEssai>(), base->Salles);
    EXPECT_EQ(base->GetTableDeClasse(ClassOf<TXiClientServeur_>()), base->Classes);
    EXPECT_EQ(base->GetTableDeClasse(ClassOf<TBaseXi>()), nullptr);
    // By its class's name: that class only.
    EXPECT_EQ(base->GetTableDeNomClasse(ClassOf<TXiSalleEssai>()->Name), base->Salles);
    EXPECT_EQ(base->GetTableDeNomClasse(ClassOf<TXiNomEssai>()->Name), nullptr);
    EXPECT_EQ(base->GetTableDeNomClasse(u"TXiSalle"), nullptr);
}

class TBaseDoublon : public TBaseXi {
public:
    TBaseDoublon() : TBaseXi(0) {}
    void CreerTables() override {
        AjouterTable(Premiere = new TXiClasseEssai);
        AjouterTable(Seconde = new TXiClasseEssai);
    }
    TXiClasseEssai* Premiere;
    TXiClasseEssai* Seconde;
};

TEST(BaseXi, SecondTableOfAClassReplacesTheFirstUnderTheClassOnly) {
    auto base = TBaseXi::Creer<TBaseDoublon>();
    EXPECT_EQ(base->GetTableFromType(ClassOf<TXiClasseEssai>()), base->Seconde);
    EXPECT_EQ(base->GetTableDeNomClasse(u"TXiClasseEssai"), base->Premiere); // by name, the first
    EXPECT_EQ(base->GetTableFromIndex(0), base->Premiere);
    EXPECT_EQ(base->GetTableFromIndex(1), base->Seconde);
}

// A look-up answered before a table joins does not hide it once it has: a class found through
// an ancestor's table is found under its own, one that had none finds it.
TEST(BaseXi, ATableThatJoinsLaterIsFoundForItsClass) {
    auto base = TBaseXi::Creer<TBaseDoublon>();
    EXPECT_EQ(base->GetTableDeClasse(ClassOf<TXiNomEssai>()), base->Premiere);
    EXPECT_EQ(base->GetTableDeClasse(ClassOf<TXiSalleEssai>()), nullptr);
    auto* salles = new TXiSalleEssai;
    base->AjouterTable(salles);
    EXPECT_EQ(base->GetTableDeClasse(ClassOf<TXiSalleEssai>()), salles);
    EXPECT_EQ(base->GetTableDeNomClasse(ClassOf<TXiSalleEssai>()->Name), salles);
    EXPECT_EQ(base->GetTableDeClasse(ClassOf<TXiNomEssai>()), base->Premiere);
    auto* noms = new TXiNomEssai;
    base->AjouterTable(noms);
    EXPECT_EQ(base->GetTableDeClasse(ClassOf<TXiNomEssai>()), noms);
    EXPECT_EQ(base->GetTableDeClasse(ClassOf<TXiClasseEssai>()), base->Seconde);
}

// Writes each call into a journal, with the table's article count at the time.
class TGestionnaireJournal : public TGestionnaireArticlesInitiaux {
public:
    TGestionnaireJournal(std::vector<String>& AJournal, TXiNomEssai* ATable, bool AEchec = false)
        : FJournal(AJournal), FTable(ATable), FEchec(AEchec) {}
    void Preparer(bool ARechercheSeule) override { Noter(u"Preparer", ARechercheSeule); }
    void Creer(bool ARechercheSeule) override {
        Noter(u"Creer", ARechercheSeule);
        if (FEchec) throw Exception(u"échec");
        if (!ARechercheSeule) {
            TypeNomEssai r{0, u"Initial" + IntToStr(FTable->NombreArticles())};
            FTable->CreerArticle(r);
        }
    }
    void CreerSiVide(uint32_t ANombreAvant) override {
        FJournal.push_back(FTable->ClassName() + u".CreerSiVide " + UIntToStr(ANombreAvant));
    }

private:
    void Noter(const char16_t* AOperation, bool AFlag) {
        FJournal.push_back(FTable->ClassName() + u"." + AOperation + (AFlag ? u" seule" : u"") + u" " +
                           UIntToStr(FTable->NombreArticles()));
    }
    std::vector<String>& FJournal;
    TXiNomEssai* FTable;
    bool FEchec;
};

TEST(BaseXi, InitialArticlesRunEachManagerInTableOrder) {
    auto base = TBaseXi::Creer<TBaseEssai>();
    std::vector<String> journal;
    Classe(*base, u"6A");
    base->DeclarerGestionnaireArticlesInitiaux(ClassOf<TXiSalleEssai>(),
                                               new TGestionnaireJournal(journal, base->Salles));
    base->DeclarerGestionnaireArticlesInitiaux(ClassOf<TXiClasseEssai>(),
                                               new TGestionnaireJournal(journal, base->Classes));
    // No table of exactly that class: never called.
    base->DeclarerGestionnaireArticlesInitiaux(ClassOf<TXiNomEssai>(),
                                               new TGestionnaireJournal(journal, base->Classes));
    base->CreerArticlesInitiaux(nullptr, false);
    EXPECT_EQ(journal, (std::vector<String>{u"TXiClasseEssai.Preparer 1", u"TXiClasseEssai.Creer 1",
                                            u"TXiClasseEssai.CreerSiVide 1", u"TXiSalleEssai.Preparer 0",
                                            u"TXiSalleEssai.Creer 0", u"TXiSalleEssai.CreerSiVide 0"}));
    journal.clear();
    base->CreerArticlesInitiaux(ClassOf<TXiClasseEssai>(), true);
    EXPECT_EQ(journal,
              (std::vector<String>{u"TXiClasseEssai.Preparer seule 2", u"TXiClasseEssai.Creer seule 2"}));
}

TEST(BaseXi, FailingManagerIsIgnoredAndTheOthersRun) {
    auto base = TBaseXi::Creer<TBaseEssai>();
    std::vector<String> journal;
    base->DeclarerGestionnaireArticlesInitiaux(ClassOf<TXiClasseEssai>(),
                                               new TGestionnaireJournal(journal, base->Classes, true));
    base->DeclarerGestionnaireArticlesInitiaux(ClassOf<TXiSalleEssai>(),
                                               new TGestionnaireJournal(journal, base->Salles));
    EXPECT_NO_THROW(base->CreerArticlesInitiaux(nullptr, false));
    EXPECT_EQ(journal, (std::vector<String>{u"TXiClasseEssai.Preparer 0", u"TXiClasseEssai.Creer 0",
                                            u"TXiSalleEssai.Preparer 0", u"TXiSalleEssai.Creer 0",
                                            u"TXiSalleEssai.CreerSiVide 0"}));
    // A later declaration replaces the manager.
    journal.clear();
    base->DeclarerGestionnaireArticlesInitiaux(ClassOf<TXiClasseEssai>(),
                                               new TGestionnaireJournal(journal, base->Classes));
    base->CreerArticlesInitiaux(ClassOf<TXiClasseEssai>(), false);
    EXPECT_EQ(journal.back(), u"TXiClasseEssai.CreerSiVide 0");
}

// Refuses to delete one article, as a file layer that fails to journal.
class TPersistanceRefus : public TObjetInterfacable, public virtual IPersistanceXi {
    TLX_CLASS(TPersistanceRefus, TObjetInterfacable)
    TLX_INTERFACES(IPersistanceXi)
public:
    TPersistanceRefus(TXi* ATable, uint32_t ARefuse)
        : TObjetInterfacable(false), FTable(ATable), FRefuse(ARefuse) {}
    uint32_t Creer(void* ARecord) override { return FTable->Inserer(ARecord); }
    bool Modifier(uint32_t ANumero, void* ARecord) override { return FTable->Remplacer(ANumero, ARecord); }
    bool Supprimer(uint32_t ANumero) override {
        if (ANumero == FRefuse) throw Exception(u"refusé");
        return FTable->Retirer(ANumero);
    }
    String GetNom() override { return u"Adresses"; }

private:
    TXi* FTable;
    uint32_t FRefuse;
};
TLX_CLASS_IMPL(TPersistanceRefus)

TEST(BaseXi, OrphanArticlesAreDeletedFromTheListReadOnce) {
    auto base = TBaseXi::Creer<TBaseEssai>();
    const uint32_t a1 = Adresse(*base, u"habitée");
    const uint32_t a2 = Adresse(*base, u"se suit elle-même");
    TypeAdresseEssai boucle{base->Adresses->IdentDeNumero(a2), u"se suit elle-même", a2};
    base->Adresses->ModifierArticle(a2, boucle);
    const uint32_t a3 = Adresse(*base, u"suivie par a4");
    const uint32_t a4 = Adresse(*base, u"précède a3", a3);
    const uint32_t a5 = Adresse(*base, u"refusée");
    const uint32_t a6 = Adresse(*base, u"seule");
    Eleve(*base, u"Léa", Classe(*base, u"6A"), a1);
    TPersistanceRefus refus(base->Adresses, a5);
    base->Adresses->SetGestionnaireOperations(&refus);
    base->SupprimerArticlesOrphelins();
    base->Adresses->SetGestionnaireOperations(nullptr);
    // a3 was still referenced when its turn came; a5's deletion failed; the walk went on to a6.
    EXPECT_EQ(base->Adresses->TousLesNumeros(), (Numeros{a1, a3, a5}));
    (void)a4;
    (void)a6;
}

class TObjetTemoin : public TObject {
public:
    explicit TObjetTemoin(bool& ADetruit) : FDetruit(ADetruit) {}
    ~TObjetTemoin() override { FDetruit = true; }

private:
    bool& FDetruit;
};

TEST(BaseXi, CompanionsAreFoundByClassAndOwnedOnesFreedWithTheBase) {
    bool possedeDetruit = false, empruntDetruit = false;
    TObjetTemoin emprunt(empruntDetruit);
    auto* possede = new TObjetTemoin(possedeDetruit);
    {
        auto base = TBaseXi::Creer<TBaseEssai>();
        base->AjouterCompagnon(ClassOf<TXiSalleEssai>(), possede, true);
        base->AjouterCompagnon(ClassOf<TXiClasseEssai>(), &emprunt, false);
        EXPECT_EQ(base->GetCompagnon(ClassOf<TXiSalleEssai>()), possede);
        EXPECT_EQ(base->GetCompagnon(ClassOf<TXiClasseEssai>()), &emprunt);
        EXPECT_EQ(base->GetCompagnon(ClassOf<TXiEleveEssai>()), nullptr);
    }
    EXPECT_TRUE(possedeDetruit);
    EXPECT_FALSE(empruntDetruit);
}

struct IServiceEssai : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{0A6E4C2B-7D31-4E58-9F12-6B8D3A5C7E90}");
    virtual int32_t Valeur() = 0;
};
struct IAutreServiceEssai : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{1B7F5D3C-8E42-4F69-A023-7C9E4B6D8FA1}");
};

class TServiceEssai : public TObjetInterfacable, public virtual IServiceEssai {
    TLX_CLASS(TServiceEssai, TObjetInterfacable)
    TLX_INTERFACES(IServiceEssai)
public:
    TServiceEssai() : TObjetInterfacable(true) {}
    int32_t Valeur() override { return 42; }
};
TLX_CLASS_IMPL(TServiceEssai)

// Registers the one service under both GUIDs: only the interface it answers is given back.
class TListeServicesEssai : public TObjetInterfacable, public virtual IListeServicesInvocables {
    TLX_CLASS(TListeServicesEssai, TObjetInterfacable)
    TLX_INTERFACES(IListeServicesInvocables)
public:
    TListeServicesEssai() : TObjetInterfacable(false), FService(new TServiceEssai) {}
    void GetService(const TGUID& AGuidService, ComPtr<IInterface>& AService) override {
        AService = nullptr;
        if (AGuidService == IServiceEssai::IID || AGuidService == IAutreServiceEssai::IID)
            AService = FService;
    }

private:
    ComPtr<IInterface> FService;
};
TLX_CLASS_IMPL(TListeServicesEssai)

class TBaseServices : public TBaseEssai {
public:
    void SetListeServices(IListeServicesInvocables* AListe) override {
        ++Changements;
        TBaseEssai::SetListeServices(AListe);
    }
    int32_t Changements = 0;
};

TEST(BaseXi, ServicesComeFromTheBoundList) {
    auto base = TBaseXi::Creer<TBaseServices>();
    EXPECT_FALSE(base->GetService<IServiceEssai>());
    TListeServicesEssai liste;
    TSetupBaseXi::SetListeServices(base.get(), &liste);
    TSetupBaseXi::SetListeServices(base.get(), &liste);
    EXPECT_EQ(base->Changements, 1);
    ComPtr<IServiceEssai> service = base->GetService<IServiceEssai>();
    ASSERT_TRUE(service);
    EXPECT_EQ(service->Valeur(), 42);
    EXPECT_FALSE(base->GetService<IAutreServiceEssai>());
    EXPECT_FALSE(base->GetService<IGestionnaireArticlesInitiaux>());
    TSetupBaseXi::SetListeServices(base.get(), nullptr);
    EXPECT_EQ(base->Changements, 2);
}

class TInvocateursCSEssai : public TObject {
    TLX_CLASS(TInvocateursCSEssai, TObject)
};
TLX_CLASS_IMPL(TInvocateursCSEssai)

TEST(BaseXi, EachBaseOwnsAMulticastManagerOfTheRegisteredClass) {
    EXPECT_EQ(TBaseXi::Creer<TBaseEssai>()->GestionnaireInvocateursMultiplesCS(), nullptr);
    TBaseXi::ClasseGestionnaireInvocateursMultiplesCS = ClassOf<TInvocateursCSEssai>();
    auto base = TBaseXi::Creer<TBaseEssai>();
    TBaseXi::ClasseGestionnaireInvocateursMultiplesCS = nullptr;
    EXPECT_TRUE(Is<TInvocateursCSEssai>(base->GestionnaireInvocateursMultiplesCS()));
}

TEST(BaseXi, EmptyingEmptiesEveryTableAndResetsTheSingletons) {
    auto base = TBaseXi::Creer<TBaseEssai>();
    Eleve(*base, u"Léa", Classe(*base, u"6A"), Adresse(*base, u"rue"));
    base->Singletons()->Singleton<TCompteurEssai>().SetValeur(5);
    base->ViderTables();
    for (int32_t i = 0; i < base->NombreTables(); ++i)
        EXPECT_EQ(base->GetTableFromIndex(i)->NombreArticles(), 0u);
    EXPECT_EQ(base->Singletons()->Singleton<TCompteurEssai>().Valeur(), 0);
    // The next articles start again from 1.
    EXPECT_EQ(Classe(*base, u"5B"), 1u);
}

// Globals ------------------------------------------------------------------------------------

TBaseEssai* BaseDeux = nullptr;
TBaseEssai* BaseZero = nullptr;
TBaseXi* Bases[4] = {};
TXiEleveEssai* Eleves[4] = {};

class TMajGlobalesEssai : public TMajGlobalesTablesXi {
public:
    void DeclarerGlobales() override {
        DeclarerGlobale(2, BaseDeux);
        DeclarerGlobale(0, BaseZero);
        DeclarerTableauParBase(Bases);
        DeclarerTableauTableParBase(Eleves);
    }
};

TEST(BaseXi, GlobalsFollowTheBaseOfTheirNumber) {
    auto base = TBaseXi::Creer<TBaseEssai>(2);
    TBaseEssai autre(0);
    BaseZero = &autre;
    ComPtr<IMajGlobalesTablesXi> maj = TMajGlobalesTablesXi::Creer<TMajGlobalesEssai>();
    maj->MettreAJour(2, base.get());
    EXPECT_EQ(BaseDeux, base.get());
    EXPECT_EQ(Bases[2], base.get());
    EXPECT_EQ(Eleves[2], base->Eleves);
    EXPECT_EQ(BaseZero, &autre);
    maj->MettreAJour(2, nullptr);
    EXPECT_EQ(BaseDeux, nullptr);
    EXPECT_EQ(Bases[2], nullptr);
    EXPECT_EQ(Eleves[2], nullptr);
    EXPECT_EQ(BaseZero, &autre);
    // A number beyond the arrays designates none of their elements.
    EXPECT_NO_THROW(maj->MettreAJour(9, base.get()));
    EXPECT_EQ(std::count(std::begin(Bases), std::end(Bases), nullptr), 4);
    BaseZero = nullptr;
}

// The base's publisher ------------------------------------------------------------------------

struct TAbonneBaseXi {
    std::vector<Chemin> Recus;
    static void Recevoir(void* AObjet, TPublisher*, std::span<const String> AEvenement, void*) {
        static_cast<TAbonneBaseXi*>(AObjet)->Recus.emplace_back(AEvenement.begin(), AEvenement.end());
    }
    TypeCallbackNotification Handler() { return {&Recevoir, this}; }
};

TEST(PublisherBaseXi, TableEventsGoOutOnlyForSubscribedTables) {
    auto base = TBaseXi::Creer<TBaseEssai>();
    TPublisherBaseXi& p = *base->Publisher();
    TAbonneBaseXi tout, classes;
    p.AbonnerATout(tout.Handler());
    // Nobody counted for the rooms: even the handler of every event hears nothing of them.
    p.NotifierTable(base->Salles, opApresCreation, nullptr, 1);
    EXPECT_TRUE(tout.Recus.empty());
    EXPECT_TRUE(p.AbonnerTable(base->Classes, opApresCreation, 0, classes.Handler()));
    EXPECT_FALSE(p.AbonnerTable(base->Classes, opApresCreation, 0, classes.Handler()));
    EXPECT_EQ(p.NombreAbonnements(base->Classes), 1);
    p.NotifierTable(base->Classes, opApresCreation, nullptr, 7);
    p.NotifierTable(base->Salles, opApresCreation, nullptr, 1);
    EXPECT_EQ(classes.Recus, (std::vector<Chemin>{{u"7"}}));
    EXPECT_EQ(tout.Recus, (std::vector<Chemin>{{u"XICS", u"TXiClasseEssai", u"ApresCreation", u"7"}}));
    // Every table.
    TAbonneBaseXi toutesTables;
    p.AbonnerTable(nullptr, 0, 0, toutesTables.Handler());
    p.NotifierTable(base->Salles, opApresSuppression, nullptr);
    EXPECT_EQ(toutesTables.Recus, (std::vector<Chemin>{{u"TXiSalleEssai", u"ApresSuppression"}}));
    String objet;
    int32_t op;
    uint32_t article;
    TPublisherStd::NetXiOpEtArticle(toutesTables.Recus[0], objet, op, article);
    EXPECT_EQ(objet, u"TXiSalleEssai");
    EXPECT_EQ(op, opApresSuppression);
    EXPECT_EQ(article, 0u);
    EXPECT_TRUE(p.DesabonnerTable(base->Classes, opApresCreation, 0, classes.Handler()));
    EXPECT_FALSE(p.DesabonnerTable(base->Classes, opApresCreation, 0, classes.Handler()));
    EXPECT_EQ(p.NombreAbonnements(base->Classes), 0);
    EXPECT_EQ(TPublisherBaseXi::EvenementTable(nullptr, 0, 0), (Chemin{u"XICS"}));
    EXPECT_EQ(TPublisherBaseXi::EvenementTable(base->Eleves, 0, 3),
              (Chemin{u"XICS", u"TXiEleveEssai", u"NotifGenerique", u"3"}));
}

TEST(PublisherBaseXi, NothingIsPublishedWhileABaseTransactionIsOpen) {
    auto base = TBaseXi::Creer<TBaseEssai>();
    TGestionnaireTransactionsEssai gestionnaire(base.get());
    TPublisherBaseXi& p = *base->Publisher();
    TAbonneBaseXi tables, api, parametres, mono;
    p.AbonnerTable(nullptr, 0, 0, tables.Handler());
    p.Abonner(Chemin{u"API"}, api.Handler());
    p.Abonner(Chemin{u"MONO"}, mono.Handler());
    p.GestionAbonnementParametreBase(true, base->Parametres, 0, {}, parametres.Handler());

    EXPECT_FALSE(base->EnTransaction()); // no manager yet
    TSetupBaseXi::SetGestionnaireTransactions(base.get(), &gestionnaire);
    ComPtr<ITransactionBase> t;
    base->DebuterTransaction(false, t);
    ASSERT_TRUE(t);
    EXPECT_TRUE(base->EnTransaction());
    p.NotifierTable(base->Classes, opApresCreation, nullptr, 1);
    p.NotifierApi(u"Cours", opApresCreation, nullptr, 1);
    p.BloquerApi();
    EXPECT_FALSE(p.GetBlocageApi());
    // Parameter events are not held back.
    p.NotifierParametreBase(base->Parametres, opApresModification, nullptr, u"Valeur");
    EXPECT_TRUE(tables.Recus.empty());
    EXPECT_TRUE(api.Recus.empty());
    EXPECT_TRUE(mono.Recus.empty());
    EXPECT_EQ(parametres.Recus, (std::vector<Chemin>{{u"ApresModification", u"Valeur"}}));
    t->Valider();
    EXPECT_FALSE(base->EnTransaction());
    // Held back means dropped: only what is published after the end is delivered.
    p.NotifierTable(base->Classes, opApresCreation, nullptr, 2);
    EXPECT_EQ(tables.Recus, (std::vector<Chemin>{{u"TXiClasseEssai", u"ApresCreation", u"2"}}));
    TSetupBaseXi::SetGestionnaireTransactions(base.get(), nullptr);
}

TEST(PublisherBaseXi, BaseEventsAreSwitchedOffAndOnTogether) {
    auto base = TBaseXi::Creer<TBaseEssai>();
    TPublisherBaseXi& p = *base->Publisher();
    TAbonneBaseXi tout;
    p.AbonnerATout(tout.Handler());
    p.AbonnerTable(nullptr, 0, 0, tout.Handler()); // counts every table; the root delivers
    auto publier = [&] {
        tout.Recus.clear();
        p.NotifierTable(base->Classes, opApresCreation, nullptr, 1);
        p.NotifierApi(u"Cours", opApresCreation, nullptr, 1);
        p.NotifierParametreBase(base->Parametres, opApresModification, nullptr);
        const String autre[] = {u"APPLICATION"};
        p.Notifier(autre, nullptr);
        return tout.Recus.size();
    };
    EXPECT_EQ(publier(), 5u); // the table event reaches both subscriptions
    p.InhiberEvenementsBase();
    EXPECT_EQ(publier(), 1u);
    EXPECT_EQ(tout.Recus[0], (Chemin{u"APPLICATION"}));
    p.DesinhiberEvenementsBase();
    EXPECT_EQ(publier(), 5u);
}

TEST(PublisherBaseXi, ParameterSubscriptionsReceiveWhatFollowsTheirNode) {
    auto base = TBaseXi::Creer<TBaseEssai>();
    TPublisherBaseXi& p = *base->Publisher();
    TAbonneBaseXi bloc, operation;
    EXPECT_TRUE(p.GestionAbonnementParametreBase(true, base->Parametres, 0, {}, bloc.Handler()));
    EXPECT_TRUE(p.GestionAbonnementParametreBase(true, base->Parametres, opApresModification, {},
                                                 operation.Handler()));
    p.NotifierParametreBase(base->Parametres, opApresModification, nullptr, u"Valeur");
    EXPECT_EQ(operation.Recus, (std::vector<Chemin>{{u"Valeur"}}));
    ASSERT_EQ(bloc.Recus, (std::vector<Chemin>{{u"ApresModification", u"Valeur"}}));
    int32_t op;
    String nom;
    TPublisherStd::OpEtParametre(bloc.Recus[0], op, nom);
    EXPECT_EQ(op, opApresModification);
    EXPECT_EQ(nom, u"Valeur");
    // Without an operation the parameter's name is not part of the event.
    EXPECT_EQ(TPublisherParametresBase::EvenementParametreBase(base->Parametres, 0, u"Valeur"),
              (Chemin{u"PARAMBASE", u"TParametresEssai"}));
    EXPECT_TRUE(p.GestionAbonnementParametreBase(false, base->Parametres, 0, {}, bloc.Handler()));
}

} // namespace
