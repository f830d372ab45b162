// The wiring of a loaded base: what the published base and another base get, and the services
// of the registry created on a base's list once it is read, in their order.

#include "declarations/NotifieurCSCache.h"
#include "declarations/courses/ServiceSubstitutDirect.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/foundations/BrvCachesCalcul.h"
#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/core/ServiceGestionProxies.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "server/donnees/NetBaseServeur.h"
#include "server/taches/TachesAuto.h"
#include "server/taches/tests/TachesEssai.h"
#include "server/transfers/GestionnairesFlux.h"
#include "storage/CompactageNetBase.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "transport/base/GestionDonneesAnnexesBaseXi.h"
#include "transport/invocation/InvocateursMultiplesCS.h"
#include "transport/invocation/ListeProxiesServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// The running program: version 22 of this product.
class TVersionApplicationInstanciateur : public TObjetInterfacable, public virtual IVersionApplication {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IVersionApplication)
public:
    TVersionApplicationInstanciateur() : TObjetInterfacable(false) {}
    void GetVersion(TypeVersion& AVersion) override { AVersion = TypeVersion({22, 0, 1, 11}, u"TLX"); }
};

class InstanciateurBaseServeur : public essaitaches::TachesEssai {
protected:
    void SetUp() override {
        TachesEssai::SetUp();
        TSingletonDictionnaireExtensions::AjouterExtension(IVersionApplication::IID, &Version);
        Instanciateur = std::make_unique<TInstanciateurBaseServeur>(&Evenements, nullptr, nullptr);
        Liste = new TListeNetBases(Instanciateur.get());
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Liste.get());
        for (const auto& s : TRegistreServicesBase::Services()) Sauves.push_back(s);
        for (const auto& s : Sauves) TRegistreServicesBase::Retirer(s.Nom);
        auto noter = [this](const char16_t* ANom) {
            return [this, ANom](TListeProxiesServicesInvocables*, TNetBase* ANet, TBaseXi*) {
                Crees.push_back(Format(u"%s %d", String(ANom), ANet->NumeroBase()));
            };
        };
        TRegistreServicesBase::Declarer(2, u"TServiceDeux", noter(u"deux"));
        TRegistreServicesBase::Declarer(1, u"TServiceUn", noter(u"un"));
        TRegistreServicesBase::Declarer(3, u"TServiceGestionProxies", noter(u"publiee"), true);
    }
    void TearDown() override {
        for (int32_t n : {0, 1})
            if (TNetBase* net = Liste->GetNetBase(n)) net->Fermer(false);
        Liste->Vider();
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IVersionApplication::IID);
        Liste = nullptr;
        for (const char16_t* nom : {u"TServiceDeux", u"TServiceUn", u"TServiceGestionProxies"})
            TRegistreServicesBase::Retirer(nom);
        for (const auto& s : Sauves) TRegistreServicesBase::Declarer(s.Rang, s.Nom, s.Creer, s.BasePublieeSeulement);
        TachesEssai::TearDown();
    }
    TNetBase* Ouvrir(int32_t ANumero) {
        TNetBase* net = Liste->CreerBase(ANumero, nullptr);
        const String nom = Dossier.Nom("base" + std::to_string(ANumero) + ".tlx");
        net->InitialiserBaseVide({}, false);
        net->CreerFichier(nom, {2}, nullptr);
        return net;
    }

    TVersionApplicationInstanciateur Version;
    TGestionnaireInvocateursMultiples Evenements;
    std::unique_ptr<TInstanciateurBaseServeur> Instanciateur;
    ComPtr<TListeNetBases> Liste;
    std::vector<TRegistreServicesBase::TypeServiceDeclare> Sauves;
    std::vector<String> Crees;
    TDossierBrvEssai Dossier;
};

// A name declared again replaces its first declaration at the new rank, however many
// declarations there are; a name withdrawn can be declared again; withdrawing an unknown name,
// or one already withdrawn, changes nothing.
TEST_F(InstanciateurBaseServeur, UnNomDeclareDeNouveauRemplaceLePremier) {
    const auto noms = [] {
        std::vector<std::pair<int32_t, String>> v;
        for (const auto& s : TRegistreServicesBase::Services()) v.emplace_back(s.Rang, s.Nom);
        return v;
    };
    const auto rien = [](TListeProxiesServicesInvocables*, TNetBase*, TBaseXi*) {};
    for (int32_t i = 0; i < 300; ++i) TRegistreServicesBase::Declarer(100 + i, Format(u"TServiceNumero%d", i), rien);
    TRegistreServicesBase::Declarer(0, u"TServiceDeux", rien);
    TRegistreServicesBase::Declarer(1000, u"TServiceNumero7", rien);
    TRegistreServicesBase::Retirer(u"TServiceInconnu");
    TRegistreServicesBase::Retirer(u"TServiceNumero8");
    TRegistreServicesBase::Retirer(u"TServiceNumero8");
    TRegistreServicesBase::Retirer(u"TServiceNumero9");
    TRegistreServicesBase::Declarer(50, u"TServiceNumero9", rien);
    const auto v = noms();
    ASSERT_EQ(v.size(), 3u + 300u - 1u);
    EXPECT_EQ(v.front(), std::make_pair(int32_t(0), String(u"TServiceDeux")));
    EXPECT_EQ(v[1], std::make_pair(int32_t(1), String(u"TServiceUn")));
    EXPECT_EQ(v[3], std::make_pair(int32_t(50), String(u"TServiceNumero9")));
    EXPECT_EQ(v.back(), std::make_pair(int32_t(1000), String(u"TServiceNumero7")));
    for (const char16_t* nom : {u"TServiceDeux", u"TServiceNumero7", u"TServiceNumero9"})
        EXPECT_EQ(std::count_if(v.begin(), v.end(), [&](const auto& AService) { return AService.second == nom; }), 1)
            << ToUtf8(nom);
    EXPECT_EQ(std::count_if(v.begin(), v.end(), [](const auto& AService) { return AService.second == u"TServiceNumero8"; }),
              0);
    for (int32_t i = 0; i < 300; ++i) TRegistreServicesBase::Retirer(Format(u"TServiceNumero%d", i));
    EXPECT_EQ(noms().size(), 3u);
    TRegistreServicesBase::Declarer(2, u"TServiceDeux", rien);
}

// The published base, a base whose file is being created and a save-as's working copy open their
// file in mode 3 (read-write, exclusive); another base reads it in mode 1.
TEST_F(InstanciateurBaseServeur, TheOpeningModeFollowsTheBaseAndItsState) {
    struct TCas {
        int32_t Numero;
        int32_t Etat;
        uint8_t Mode;
    } cas[] = {{0, -1, 3}, {1, -1, 1}, {1, etats_netbase::CreationFichier, 3}, {1, etats_netbase::CopieTravail, 3},
               {1, etats_netbase::Ecriture, 1}};
    for (const TCas& c : cas) {
        TNetBase* net = Liste->CreerBase(c.Numero, nullptr);
        if (c.Etat >= 0) net->InclureEtat(c.Etat);
        TModesOuvertureFichier modes;
        Instanciateur->GetModesOuverture(net, modes);
        EXPECT_EQ(modes, TModesOuvertureFichier{c.Mode}) << c.Numero << " " << c.Etat;
        Liste->SupprimerBase(c.Numero);
    }
}

TEST_F(InstanciateurBaseServeur, LaBasePublieeEtUneAutre) {
    TNetBase* publiee = Ouvrir(0);
    ASSERT_TRUE(publiee->EstChargee());
    EXPECT_TRUE(dynamic_cast<TWinNetBaseClientServeur*>(publiee));
    EXPECT_TRUE(dynamic_cast<TBaseXiTlx*>(publiee->BaseXi()));
    EXPECT_TRUE(GestionSqueletteDe(publiee));
    EXPECT_TRUE(dynamic_cast<TCompactageNetBase*>(publiee->Compactage()));
    TTachesAutoTlx* taches = GetTachesAutoTlx(publiee->BaseXi());
    ASSERT_TRUE(taches);
    // The server's backup, archive and working copy, programmed once the base was read.
    EXPECT_TRUE(taches->GetTacheSauvegarde());
    EXPECT_TRUE(taches->GetTacheArchivage());
    ASSERT_TRUE(taches->GetTacheCopie());
    EXPECT_TRUE(taches->GetTacheCopie()->GetActive());
    auto* abonne = publiee->BaseXi()->GetCompagnon<TAbonneurTraitement>();
    ASSERT_TRUE(abonne);
    EXPECT_EQ(abonne->Role(), cRoleServeur);
    ASSERT_TRUE(publiee->ListeServicesPropre());

    TNetBase* autre = Ouvrir(1);
    EXPECT_FALSE(GetTachesAutoTlx(autre->BaseXi()));
    EXPECT_TRUE(dynamic_cast<TCompactageNetBase*>(autre->Compactage()));
    EXPECT_EQ(autre->BaseXi()->GetCompagnon<TAbonneurTraitement>()->Role(), cRoleInactif);
    // The registry's order, at each opening; the published base's own services only on it.
    EXPECT_EQ(Crees, (std::vector<String>{u"un 0", u"deux 0", u"publiee 0", u"un 1", u"deux 1"}));
}

// What the base holds that its file does not: a change made while its changes reach no journal
// (the network server stopped, or a holder of exclusive mode alone on it) marks it modified, which
// offers "Enregistrer" and makes putting it in service write it first; neither a change that is
// journaled nor one in simulation does; a whole write of the base clears the mark and holds the
// change.
TEST_F(InstanciateurBaseServeur, AChangeThatReachesNoJournalMarksTheBaseModifiedUntilItIsWritten) {
    TNetBase* net = Ouvrir(0);
    auto* base = dynamic_cast<TBaseXiBrv*>(net->BaseXi());
    ASSERT_TRUE(base);
    ASSERT_TRUE(net->ControleurModifications());
    const auto creer = [&](const char16_t* ALibelle, bool ASimulation) {
        ComPtr<ITransactionBase> t;
        base->DebuterTransaction(ASimulation, t);
        TypeMatiere m{};
        base->XiMatiere()->InitialiserArticle(&m);
        m.Code = ALibelle;
        m.Libelle = ALibelle;
        base->XiMatiere()->CreerArticle(m);
        if (ASimulation) t->Annuler();
        else t->Valider();
    };
    net->SetCommandesActives(true);
    creer(u"JOURNAL", false);
    EXPECT_FALSE(NetBaseModifiee(0)) << "journaled";
    net->SetCommandesActives(false);
    creer(u"SIMULE", true);
    EXPECT_FALSE(NetBaseModifiee(0)) << "a simulation";
    creer(u"HORS", false);
    EXPECT_TRUE(NetBaseModifiee(0)) << "only the base in memory holds it";
    ComPtr<IResultat> resultat;
    net->Enregistrer(nullptr, resultat);
    EXPECT_FALSE(resultat && resultat->EstErreur());
    EXPECT_FALSE(NetBaseModifiee(0));
    // The file, read back as a restart reads it.
    const String copie = Dossier.Nom("copie.tlx");
    std::filesystem::copy_file(ToUtf8(net->NomFichier()), ToUtf8(copie));
    TNetBase* relue = Liste->CreerBase(1, nullptr);
    ComPtr<IResultat> lecture;
    relue->LireBase(copie, {2}, nullptr, lecture);
    auto* lues = dynamic_cast<TBaseXiBrv*>(relue->BaseXi())->XiMatiere();
    std::vector<String> libelles;
    for (uint32_t n : *lues)
        if (const String& l = lues->GetArticleExistant(n)->Contenu().Libelle; !l.empty()) libelles.push_back(l);
    std::sort(libelles.begin(), libelles.end());
    EXPECT_EQ(libelles, (std::vector<String>{u"HORS", u"JOURNAL"}));
}

// The same for a setting: one changed while the base tracks no command (its server stopped) or
// its journal is off goes to no journal, so the base is marked modified and its next whole
// write keeps it; one journaled leaves the base unmarked.
TEST_F(InstanciateurBaseServeur, ASettingChangedOutsideTheJournalMarksTheBaseModified) {
    TNetBase* net = Ouvrir(0);
    auto* base = dynamic_cast<TBaseXiBrv*>(net->BaseXi());
    ASSERT_TRUE(base);
    const auto changer = [&](const String& ALibelle) {
        ComPtr<ITransactionBase> t;
        base->DebuterTransaction(false, t);
        base->ParametresLibelle()->SetLibelleSemaineA(ALibelle);
        t->Valider();
    };
    struct Cas {
        const char* Libelle;
        bool Commandes, Journal, Modifiee;
    };
    const Cas cas[] = {
        {"journaled", true, true, false},
        {"no command tracked", false, true, true},
        {"journal off", true, false, true},
    };
    int n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        net->SetCommandesActives(c.Commandes);
        net->SetJournalActif(c.Journal);
        changer(Format(u"Semaine %d", ++n));
        EXPECT_EQ(NetBaseModifiee(0), c.Modifiee);
        ComPtr<IResultat> resultat;
        net->Enregistrer(nullptr, resultat);
        EXPECT_FALSE(NetBaseModifiee(0));
    }
    net->SetCommandesActives(false);
    net->SetJournalActif(true);
    changer(u"Semaine gardée");
    ASSERT_TRUE(NetBaseModifiee(0));
    ComPtr<IResultat> resultat;
    net->Enregistrer(nullptr, resultat);
    EXPECT_FALSE(resultat && resultat->EstErreur());
    const String copie = Dossier.Nom("copie.tlx");
    std::filesystem::copy_file(ToUtf8(net->NomFichier()), ToUtf8(copie));
    TNetBase* relue = Liste->CreerBase(1, nullptr);
    ComPtr<IResultat> lecture;
    relue->LireBase(copie, {2}, nullptr, lecture);
    EXPECT_EQ(dynamic_cast<TBaseXiBrv*>(relue->BaseXi())->ParametresLibelle()->LibelleSemaineA(), u"Semaine gardée");
}

// Each base gets its two lock counters, which follow the application's exclusive mode; a rolled
// back transaction of the base puts their holds and the weeks awaiting an update back.
TEST_F(InstanciateurBaseServeur, LesCompteursDeVerrouillageSuiventLesTransactions) {
    TNetBase* publiee = Ouvrir(0);
    TCompteursVerrouillagesBrivel* compteurs = GetCompteursVerrouillages(publiee->BaseXi());
    ASSERT_TRUE(compteurs);
    for (TGestionCompteurVerrouillage* c : {compteurs->FPourCompactageCours.get(), compteurs->FPourMajAnnulations.get()}) {
        auto* serveur = dynamic_cast<TGestionCompteurVerrouillageServeur*>(c);
        ASSERT_TRUE(serveur);
        EXPECT_EQ(serveur->FGestionnaireEvenements, &Evenements);
    }
    EXPECT_TRUE(GetCompteursVerrouillages(Ouvrir(1)->BaseXi()));

    compteurs->FPourCompactageCours->IncCompteur(1, 0);
    ComPtr<ITransactionBase> t;
    publiee->BaseXi()->DebuterTransaction(false, t);
    ASSERT_TRUE(t);
    compteurs->FPourCompactageCours->IncCompteur(2, 0);
    compteurs->FPourMajAnnulations->IncCompteur(1, 0);
    TypeDomaine semaines;
    semaines.AjouterSemaine(6);
    compteurs->AjouterDomaineMajAnnulations(semaines);
    t->Annuler();
    EXPECT_EQ(compteurs->FPourCompactageCours->FCompteur, 1);
    EXPECT_FALSE(compteurs->FPourMajAnnulations->EstVerrouille());
    EXPECT_TRUE(compteurs->GetDomaineMajAnnulations().EstVide());
}

std::vector<String> g_EtapesCaches;

// The published base's calculation objects are built once it is read and freed when it closes;
// another base, opened in the inactive role, leaves them alone.
TEST_F(InstanciateurBaseServeur, LesCachesDeCalculSuiventLaBasePubliee) {
    g_EtapesCaches.clear();
    SetObservateurCachesCalcul([](const char16_t* AEtape) { g_EtapesCaches.emplace_back(AEtape); });
    auto contient = [](const char16_t* AEtape) {
        return std::find(g_EtapesCaches.begin(), g_EtapesCaches.end(), AEtape) != g_EtapesCaches.end();
    };
    TNetBase* publiee = Ouvrir(0);
    EXPECT_TRUE(GetCachesCalcul(dynamic_cast<TBaseXiBrv*>(publiee->BaseXi())));
    EXPECT_TRUE(G_JeuDeContraintesCours && G_JeuDeContraintesSubstituts && G_DiagnosticsCours);
    // A new base computes its evaluation parameters only, then invalidates.
    EXPECT_TRUE(contient(u"CalculerParametresEvaluation"));
    EXPECT_FALSE(contient(u"MajFrequencesSemainesFeriees") || contient(u"ApresChargementBase"));
    EXPECT_EQ(g_EtapesCaches.back(), u"RecalculerEffectifs");

    g_EtapesCaches.clear();
    TNetBase* autre = Ouvrir(1);
    EXPECT_TRUE(GetCachesCalcul(dynamic_cast<TBaseXiBrv*>(autre->BaseXi())));
    autre->Fermer(false);
    EXPECT_TRUE(g_EtapesCaches.empty());

    publiee->Fermer(false);
    EXPECT_EQ(g_EtapesCaches.back(), u"LibererPoidsCours");
    EXPECT_FALSE(G_JeuDeContraintesCours || G_JeuDeContraintesSubstituts || G_DiagnosticsCours);
    SetObservateurCachesCalcul(nullptr);
}

// Keeps the commands a committed transaction hands to the clients.
class TNotifiantEssai : public TObjetInterfacable, public virtual INotifiantCommandes {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(INotifiantCommandes)
public:
    TNotifiantEssai() : TObjetInterfacable(false) {}
    void NotifierCommandes(std::span<const TypeCommandeSerialisee> ACommandes) override {
        Commandes.insert(Commandes.end(), ACommandes.begin(), ACommandes.end());
    }
    std::vector<TypeCommandeSerialisee> Commandes;
};

// A cache notification fired on the server tells the published base's calculation caches and
// goes to the clients through its notification proxy; another base's caches, inactive, and its
// clients hear nothing.
TEST_F(InstanciateurBaseServeur, LesNotificationsDeCacheVontAuxCachesEtAuxClients) {
    g_EtapesCaches.clear();
    SetObservateurCachesCalcul([](const char16_t* AEtape) { g_EtapesCaches.emplace_back(AEtape); });
    TNotifiantEssai notifiant;
    struct TCas {
        int32_t Numero;
        size_t Proxies, Commandes;
    };
    // The published base has two notification proxies: the caches' and the substitutes'.
    for (const TCas& c : {TCas{0, 2, 1}, TCas{1, 0, 0}}) {
        SCOPED_TRACE(c.Numero);
        TNetBase* net = Ouvrir(c.Numero);
        auto* cs = dynamic_cast<TGestionnaireInvocateursMultiplesCS*>(net->BaseXi()->GestionnaireInvocateursMultiplesCS());
        ASSERT_TRUE(cs);
        // Clients of types 0x2 and 0x8 fetch the proxies, those of the other types do not.
        for (int32_t types : {2, 8, 5})
            EXPECT_EQ(cs->TableauProxies(types).size(), types == 5 ? 0u : c.Proxies);
        dynamic_cast<TNetBaseTrans*>(net)->SetNotifiant(&notifiant);
        notifiant.Commandes.clear();
        g_EtapesCaches.clear();
        NotifierApresChamboulementBase(net->BaseXi());
        if (c.Numero == 0) {
            ASSERT_FALSE(g_EtapesCaches.empty());
            EXPECT_EQ(g_EtapesCaches.front(), u"ViderCacheOccupation");
        } else {
            EXPECT_TRUE(g_EtapesCaches.empty());
        }
        ASSERT_EQ(notifiant.Commandes.size(), c.Commandes);
        if (c.Commandes) {
            EXPECT_TRUE(notifiant.Commandes[0].Actions.Contains(ACS_DiffusionClient));
        }
        // A substitute giving way goes to the clients the same way.
        notifiant.Commandes.clear();
        InvocateurDe<INotifieurCSSubstitut>(*cs)->AvantSuppressionSubstitutPar(0, 0);
        EXPECT_EQ(notifiant.Commandes.size(), c.Commandes);
        dynamic_cast<TNetBaseTrans*>(net)->SetNotifiant(nullptr);
    }
    SetObservateurCachesCalcul(nullptr);
}

// The registry's own declaration: the published base's list carries IServiceGestionProxies
// (over the base's client-server manager) and the annex data of the base; another base's does not.
TEST_F(InstanciateurBaseServeur, OnlyThePublishedBaseIsFetchedThroughIServiceGestionProxies) {
    TRegistreServicesBase::Retirer(u"TServiceGestionProxies");
    for (const auto& s : Sauves)
        if (s.Nom == u"TServiceGestionProxies") TRegistreServicesBase::Declarer(s.Rang, s.Nom, s.Creer, true);
    TNetBase* publiee = Ouvrir(0);
    TNetBase* autre = Ouvrir(1);
    auto* liste = dynamic_cast<TListeProxiesServicesInvocables*>(publiee->ListeServicesPropre());
    ASSERT_TRUE(liste);
    EXPECT_TRUE(liste->ProxyRecense(IServiceGestionProxies::IID));
    auto* annexes = dynamic_cast<TGestionDonneesAnnexesBaseXi*>(liste->GestionDonneesAnnexes());
    ASSERT_TRUE(annexes);
    EXPECT_EQ(annexes->BaseXi(), publiee->BaseXi());
    auto* listeAutre = dynamic_cast<TListeProxiesServicesInvocables*>(autre->ListeServicesPropre());
    ASSERT_TRUE(listeAutre);
    EXPECT_FALSE(listeAutre->ProxyRecense(IServiceGestionProxies::IID));
}

} // namespace
