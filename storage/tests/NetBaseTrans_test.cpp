#include "storage/tests/BaseEssai.h"

#include <gtest/gtest.h>

#include "data/persistence/CommandeModificationArticle.h"
#include "data/persistence/CommandeNotification.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/LectureEcritureCommandesModifications.h"
#include "foundation/objects/ConversionObjet.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/SynchronisationDifferee.h"
#include "foundation/product/OptionsLibrairies.h"
#include "platform/ProgressiveReplacement.h"
#include "storage/NetDonneeNotification.h"
#include "storage/tests/TailleJournalEssai.h"

#include <fstream>
#include <iterator>

namespace {

size_t TailleFichier(const String& ANom) {
    return size_t(TailleJournal(ToUtf8(ANom)));
}

// A base file whose disk fails on demand: the next N writes, or the next N syncs.
class TFichierDefaillant : public TFichierNetBase {
public:
    using TFichierNetBase::TFichierNetBase;
    int EcrituresEnEchec = 0;
    // Writes of more bytes fail as on a full disk, half of them written.
    size_t EcritureMaximale = SIZE_MAX;
    int SynchronisationsEnEchec = 0;
    int Synchronisations = 0;
    int Lancements = 0;

protected:
    bool EcrireDisque(int AHandle, const uint8_t* AOctets, size_t ATaille, int64_t APosition) override {
        if (EcrituresEnEchec > 0 || ATaille > EcritureMaximale) {
            const bool plein = EcrituresEnEchec == 0;
            if (!plein) --EcrituresEnEchec;
            // Half the bytes reach the file before the failure.
            TFichierNetBase::EcrireDisque(AHandle, AOctets, ATaille / 2, APosition);
            errno = plein ? ENOSPC : EIO;
            return false;
        }
        return TFichierNetBase::EcrireDisque(AHandle, AOctets, ATaille, APosition);
    }
    bool SynchroniserDisque(int AHandle) override {
        ++Synchronisations;
        if (SynchronisationsEnEchec > 0) {
            --SynchronisationsEnEchec;
            errno = EIO;
            return false;
        }
        return TFichierNetBase::SynchroniserDisque(AHandle);
    }
    void CommencerEcritureDisque(int AHandle, int64_t ADebut, int64_t AFin) override {
        ++Lancements;
        TFichierNetBase::CommencerEcritureDisque(AHandle, ADebut, AFin);
    }
};

class TNotifiantEssai : public TObjetInterfacable, public virtual INotifiantCommandes {
public:
    TNotifiantEssai() : TObjetInterfacable(false) {}
    void NotifierCommandes(std::span<const TypeCommandeSerialisee> ACommandes) override {
        for (const auto& c : ACommandes) Envois.push_back(c.Flux);
    }
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        if (IID == INotifiantCommandes::IID) {
            *Obj = static_cast<INotifiantCommandes*>(this);
            return true;
        }
        return TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    std::vector<TBytes> Envois;
};

class NetBaseTrans : public ::testing::Test {
protected:
    void SetUp() override {
        Perso.FabriqueFichier = [this](TNetBase* ABase) {
            Fichier = new TFichierDefaillant(ABase, nullptr, u".tlx");
            return Fichier;
        };
        Couple = std::make_unique<TCoupleEssai>(&Perso);
        Couple->Creer(Nom);
        Couple->Net->SetNotifiant(&Notifiant);
    }
    std::vector<String> Relire() {
        Couple.reset();
        TCoupleEssai relue(&Perso);
        relue.Lire(Nom);
        return relue.BaseXi->Articles->Noms();
    }
    ComPtr<ITransactionBase> Debuter(bool ASimulation = false) {
        ComPtr<ITransactionBase> t;
        Couple->BaseXi->DebuterTransaction(ASimulation, t);
        return t;
    }
    TXiArticlesEssai* Articles() { return Couple->BaseXi->Articles; }
    ComPtr<ITransactionNetBase> Courante() {
        ComPtr<ITransactionNetBase> t;
        Couple->Net->GetTransactionCourante(t);
        return t;
    }

    TDossierEssai Dossier;
    TPersonnalisationEssai Perso;
    TNotifiantEssai Notifiant;
    TFichierDefaillant* Fichier = nullptr;
    String Nom = Dossier.Nom("base.tlx");
    std::unique_ptr<TCoupleEssai> Couple;
};

} // namespace

TEST_F(NetBaseTrans, LesCommandesImbriqueesSontEcritesAuCommitExterieurDansLeurOrdre) {
    const size_t taille = TailleFichier(Nom);
    ComPtr<ITransactionBase> exterieure = Debuter();
    Articles()->Ajouter(u"A", 1);
    ComPtr<ITransactionBase> interieure = Debuter();
    EXPECT_EQ(interieure->GetNiveau(), 1);
    Articles()->Ajouter(u"B", 2);
    interieure->Valider();
    Articles()->Ajouter(u"C", 3);
    ComPtr<ITransactionBase> annulee = Debuter();
    Articles()->Ajouter(u"D", 4);
    annulee->Annuler();
    EXPECT_EQ(TailleFichier(Nom), taille);
    EXPECT_TRUE(Notifiant.Envois.empty());
    exterieure->Valider();
    EXPECT_EQ(Courante(), nullptr);
    EXPECT_EQ(Notifiant.Envois.size(), 3u);
    EXPECT_EQ(Articles()->Noms(), (std::vector<String>{u"A", u"B", u"C"}));
    exterieure = interieure = annulee = nullptr; // they hold the base, which Relire frees
    EXPECT_EQ(Relire(), (std::vector<String>{u"A", u"B", u"C"}));
}

TEST_F(NetBaseTrans, UnNiveauInterieurValideDansUnExterieurVideLuiPasseSesCommandes) {
    // A service's own level inside the call's empty one: its commands go up whole, then to disk.
    ComPtr<ITransactionBase> exterieure = Debuter();
    ComPtr<ITransactionBase> interieure = Debuter();
    Articles()->Ajouter(u"A", 1);
    Articles()->Ajouter(u"B", 2);
    interieure->Valider();
    auto* net = dynamic_cast<TNetTransaction*>(exterieure.get());
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->Commandes().size(), 2u);
    EXPECT_TRUE(dynamic_cast<TNetTransaction*>(interieure.get())->Commandes().empty());
    exterieure->Valider();
    EXPECT_EQ(Notifiant.Envois.size(), 2u);
    exterieure = interieure = nullptr;
    EXPECT_EQ(Relire(), (std::vector<String>{u"A", u"B"}));
}

TEST_F(NetBaseTrans, UneTransactionSansChangementNEcritRien) {
    const size_t taille = TailleFichier(Nom);
    const int syncs = Fichier->Synchronisations;
    Debuter()->Valider();
    EXPECT_EQ(TailleFichier(Nom), taille);
    EXPECT_EQ(Fichier->Synchronisations, syncs);
    EXPECT_EQ(Courante(), nullptr);
}

// The settings block found by a transaction is kept for the next ones: one registered later
// must still be found, by every transaction that follows, nested ones included.
TEST_F(NetBaseTrans, LeBlocDesParametresEnregistreApresUneTransactionEstPrisParLesSuivantes) {
    const auto avecRetourArriere = [](ITransactionBase* ATransaction) {
        return ATransaction->GetInfosSupplementaire(TInfosRollbackParametresBase::cNom) != nullptr;
    };
    ComPtr<ITransactionBase> avant = Debuter();
    EXPECT_FALSE(avecRetourArriere(avant.get()));
    avant->Annuler();
    Couple->Net->AjouterNetDonnee(new TNetDonneeParametresBase(Couple->Net.get()));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ComPtr<ITransactionBase> exterieure = Debuter();
        ComPtr<ITransactionBase> interieure = Debuter();
        EXPECT_TRUE(avecRetourArriere(exterieure.get()));
        EXPECT_TRUE(avecRetourArriere(interieure.get()));
        interieure->Annuler();
        exterieure->Annuler();
    }
}

// A record declared for a level is made at its first request by name, once, and from then on
// takes the level's end as a record added at its start: the levels that never ask make none.
TEST_F(NetBaseTrans, UnEnregistrementDeclareEstFaitALaPremiereDemandeEtSuitLaFinDuNiveau) {
    struct TJournalEssai {
        int Faits = 0, Validations = 0, Annulations = 0;
    };
    class TInfosEssai : public TInfosTransactionSupplementaire {
    public:
        explicit TInfosEssai(TJournalEssai* AJournal) : TInfosTransactionSupplementaire(u"ESSAI"), FJournal(AJournal) {
            ++FJournal->Faits;
        }
        void Rollback(bool) override { ++FJournal->Annulations; }
        void Commit() override { ++FJournal->Validations; }
        TJournalEssai* FJournal;
    };
    const auto fabrique = [](void* AJournal) -> TInfosTransactionSupplementaire* {
        return new TInfosEssai(static_cast<TJournalEssai*>(AJournal));
    };
    for (const bool valider : {true, false}) {
        SCOPED_TRACE(valider);
        TJournalEssai journal;
        ComPtr<ITransactionBase> t = Debuter();
        auto* niveau = ConversionObjet<TTransactionBaseMemoire>(ObjetDe(t.get()));
        ASSERT_NE(niveau, nullptr);
        niveau->DeclarerInfosAuBesoin(u"ESSAI", fabrique, &journal);
        EXPECT_EQ(niveau->GetInfosSupplementaire(u"AUTRE"), nullptr);
        EXPECT_EQ(journal.Faits, 0);
        TInfosTransactionSupplementaire* infos = niveau->GetInfosSupplementaire(u"ESSAI");
        ASSERT_NE(infos, nullptr);
        EXPECT_EQ(niveau->GetInfosSupplementaire(u"ESSAI"), infos);
        EXPECT_EQ(journal.Faits, 1);
        if (valider)
            t->Valider();
        else
            t->Annuler();
        EXPECT_EQ(journal.Validations, valider ? 1 : 0);
        EXPECT_EQ(journal.Annulations, valider ? 0 : 1);
    }
    // Never asked: never made, and the level ends alike.
    TJournalEssai journal;
    ComPtr<ITransactionBase> t = Debuter();
    ConversionObjet<TTransactionBaseMemoire>(ObjetDe(t.get()))->DeclarerInfosAuBesoin(u"ESSAI", fabrique, &journal);
    t->Annuler();
    EXPECT_EQ(journal.Faits, 0);
}

TEST_F(NetBaseTrans, ValiderAvecUneTransactionInterieureOuverteAnnuleToutEtEchoue) {
    ComPtr<ITransactionBase> exterieure = Debuter();
    Articles()->Ajouter(u"A", 1);
    ComPtr<ITransactionBase> interieure = Debuter();
    Articles()->Ajouter(u"B", 2);
    try {
        exterieure->Valider();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"GestionOubliFinTransaction");
    }
    EXPECT_EQ(Courante(), nullptr);
    EXPECT_TRUE(Articles()->Noms().empty());
    // Already ended: fails again without touching anything.
    EXPECT_THROW(interieure->Annuler(), Exception);
    exterieure = interieure = nullptr; // they hold the base, which Relire frees
    EXPECT_TRUE(Relire().empty());
}

TEST_F(NetBaseTrans, UneSimulationNeProduitAucuneCommande) {
    const size_t taille = TailleFichier(Nom);
    ComPtr<ITransactionBase> t = Debuter(true);
    EXPECT_TRUE(Couple->Net->EstEnSimulation());
    Articles()->Ajouter(u"A", 1);
    t->Valider();
    EXPECT_EQ(TailleFichier(Nom), taille);
    EXPECT_TRUE(Notifiant.Envois.empty());
}

TEST_F(NetBaseTrans, SansJournalActifRienNEstEcritNiEnvoye) {
    Couple->Net->SetJournalActif(false);
    const size_t taille = TailleFichier(Nom);
    Couple->AjouterValide(u"A", 1);
    EXPECT_EQ(TailleFichier(Nom), taille);
    EXPECT_TRUE(Notifiant.Envois.empty());
}

TEST_F(NetBaseTrans, UnEchecPonctuelDEcritureOuDeSynchronisationEstRattrapeParLaReouverture) {
    Fichier->EcrituresEnEchec = 1;
    Couple->AjouterValide(u"A", 1);
    Fichier->SynchronisationsEnEchec = 1;
    Couple->AjouterValide(u"B", 2);
    // Each command broadcast once, and in the journal once: the half-written bytes were cut.
    EXPECT_EQ(Notifiant.Envois.size(), 2u);
    EXPECT_EQ(Relire(), (std::vector<String>{u"A", u"B"}));
}

TEST_F(NetBaseTrans, UnDisqueQuiRefuseToujoursArreteLeServeurSansAcquitter) {
    Couple->AjouterValide(u"A", 1);
    Fichier->SynchronisationsEnEchec = 1000;
    ComPtr<ITransactionBase> t = Debuter();
    Articles()->Ajouter(u"B", 2);
    EXPECT_THROW(t->Valider(), EExceptionArretServeurNecessaire);
    EXPECT_EQ(Courante(), nullptr);
    EXPECT_EQ(Notifiant.Envois.size(), 1u);
    // The change stays in memory; it was never acknowledged.
    EXPECT_EQ(Articles()->Noms(), (std::vector<String>{u"A", u"B"}));
}

// The space a commit draws ahead of the journal is not needed: a disk too full for it still
// takes the commands, and the file holds no half-written space.
TEST_F(NetBaseTrans, UnDisqueTropPleinPourLEspaceDuJournalPrendEncoreLesCommandes) {
    Fichier->EcritureMaximale = 64 * 1024;
    Couple->AjouterValide(u"A", 1);
    Couple->AjouterValide(u"B", 2);
    EXPECT_EQ(std::filesystem::file_size(ToUtf8(Nom)), TailleFichier(Nom));
    EXPECT_EQ(Notifiant.Envois.size(), 2u);
    EXPECT_EQ(Relire(), (std::vector<String>{u"A", u"B"}));
}

// Appends write where the last one ended without asking the file; bytes left past that end by
// a failed append (written whole, never synced) must still go before a shorter one follows.
TEST_F(NetBaseTrans, UnAjoutPlusCourtApresUnEchecNeLaissePasDeResteDansLeJournal) {
    Couple->AjouterValide(u"A", 1);
    Fichier->SynchronisationsEnEchec = 3; // the commit, the reopening and the retry
    EXPECT_THROW(Couple->AjouterValide(String(400, u'B'), 2), EExceptionArretServeurNecessaire);
    const size_t apresEchec = TailleFichier(Nom);
    Couple->AjouterValide(u"C", 3);
    Couple->AjouterValide(u"D", 4);
    EXPECT_LT(TailleFichier(Nom), apresEchec);
    EXPECT_EQ(Relire(), (std::vector<String>{u"A", u"C", u"D"}));
}

// While the thread allows it, a commit starts its write and leaves the wait for it to whoever
// sends next; the broadcast has its commands already (it leaves only after that wait). The next
// commit appends behind it without waiting: one sync covers both.
TEST_F(NetBaseTrans, DansUnePorteeLesCommitsSontAjoutesSansAttendreEtUneSynchronisationLesCouvre) {
    const int avant = Fichier->Synchronisations;
    {
        TPorteeSynchronisationDifferee portee;
        const size_t taille = TailleFichier(Nom);
        Couple->AjouterValide(u"A", 1);
        EXPECT_GT(TailleFichier(Nom), taille);
        EXPECT_EQ(Fichier->Lancements, 1);
        EXPECT_EQ(Fichier->Synchronisations, avant);
        EXPECT_EQ(Notifiant.Envois.size(), 1u);
        // Its write was started by the first: the sync to come writes it too.
        Couple->AjouterValide(u"B", 2);
        EXPECT_EQ(Fichier->Lancements, 1);
        EXPECT_EQ(Fichier->Synchronisations, avant);
        EXPECT_EQ(Notifiant.Envois.size(), 2u);
        SolderSynchronisation();
        EXPECT_EQ(Fichier->Synchronisations, avant + 1);
        EXPECT_FALSE(SynchronisationDue());
    }
    // Without a scope, the wait is at once.
    Couple->AjouterValide(u"C", 3);
    EXPECT_EQ(Fichier->Synchronisations, avant + 2);
    EXPECT_EQ(Fichier->Lancements, 1);
    EXPECT_EQ(Relire(), (std::vector<String>{u"A", u"B", u"C"}));
}

// The owed wait fails as a commit's does: one reopening and every owed commit written again,
// once; a disk that refuses still stops the server, from the settling. A commit whose own write
// fails while others are owed writes them again before itself: the reopening cut them off.
TEST_F(NetBaseTrans, UneAttenteDueQuiEchoueEstRattrapeeOuArreteLeServeurAuSolde) {
    {
        TPorteeSynchronisationDifferee portee;
        Couple->AjouterValide(u"A", 1);
        Couple->AjouterValide(u"B", 2);
        Fichier->SynchronisationsEnEchec = 1;
        SolderSynchronisation();
        Couple->AjouterValide(u"C", 3);
        Fichier->EcrituresEnEchec = 1;
        // The reopening cut C off the file: it is written again before D, both synced now.
        Couple->AjouterValide(u"D", 4);
        Couple->AjouterValide(u"E", 5);
        Fichier->SynchronisationsEnEchec = 1000;
        EXPECT_THROW(SolderSynchronisation(), EExceptionArretServeurNecessaire);
        Fichier->SynchronisationsEnEchec = 0;
    }
    EXPECT_EQ(Notifiant.Envois.size(), 5u);
    // E's bytes reached the file but were never acknowledged; each command is there once.
    EXPECT_EQ(Relire(), (std::vector<String>{u"A", u"B", u"C", u"D", u"E"}));
}

// A file closed (or lent, or its base gone) while a wait is owed is waited for first.
TEST_F(NetBaseTrans, UnFichierFermeAvantLeSoldeAttendLeDisqueDAbord) {
    TPorteeSynchronisationDifferee portee;
    Couple->AjouterValide(u"A", 1);
    const int avant = Fichier->Synchronisations;
    Fichier->FermerFichier();
    EXPECT_EQ(Fichier->Synchronisations, avant + 1);
    EXPECT_NO_THROW(SolderSynchronisation());
    // The base destroyed with a wait owed settles it first.
    Fichier->Reouvrir(true);
    Couple->AjouterValide(u"B", 2);
    EXPECT_EQ(Relire(), (std::vector<String>{u"A", u"B"}));
    EXPECT_TRUE(SynchronisationDifferable());
}

TEST_F(NetBaseTrans, UneNotificationEstDiffuseeSansEtreJournalisee) {
    auto* notifications = new TNetDonneeNotification(Couple->Net.get());
    Couple->Net->AjouterNetDonnee(notifications);
    const size_t taille = TailleFichier(Nom);
    ComPtr<ITransactionBase> t = Debuter();
    TCommandeNotification commande(notifications, TBytes{}, 7, TGUID::Parse("{5F6D5B7A-1ABB-449E-8317-69ADDCC5DD77}"));
    Couple->Net->AjouterCommande(&commande, false);
    t->Valider();
    EXPECT_EQ(TailleFichier(Nom), taille);
    ASSERT_EQ(Notifiant.Envois.size(), 1u);
    // Replayed on a client: the invoker receives the call.
    TGUID guid{};
    int32_t methode = 0;
    notifications->SetInvocateur([&](const TGUID& AGuid, int32_t AMethode, const TBytes&) {
        guid = AGuid;
        methode = AMethode;
    });
    Couple->Net->LectureEcritureCommandes()->LireCommandes(Notifiant.Envois[0]);
    EXPECT_EQ(methode, 7);
    EXPECT_EQ(guid, TGUID::Parse("{5F6D5B7A-1ABB-449E-8317-69ADDCC5DD77}"));
}

namespace {

// A list of services that holds none: what matters is which list the base of tables is bound to.
class TListeServicesNetBaseTransEssai : public TObjetInterfacable, public virtual IListeServicesInvocables {
    TLX_INTERFACES(IListeServicesInvocables)
public:
    using inherited = TObjetInterfacable;
    TListeServicesNetBaseTransEssai() : TObjetInterfacable(false) {}
    void GetService(const TGUID&, ComPtr<IInterface>& AService) override { AService = nullptr; }
};

// Counts the messages shown and keeps the last one.
class TMessagesNetBaseTransEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
    TLX_INTERFACES(IGestionMessageSimple)
public:
    using inherited = TObjetInterfacable;
    TMessagesNetBaseTransEssai() : TObjetInterfacable(true) {}
    int32_t MessageSimple(bool, const String& AMessage, const String& ATitre, TypeGenreMessageSimple AGenre,
                          TypeBoutonsMessageSimple, TControl*, bool, bool) override {
        Messages.push_back(AMessage);
        Titre = ATitre;
        Genre = AGenre;
        return cReponseMessageSimpleOui;
    }
    void MessageSimpleSansRetour(const String&, const String&, uint32_t, TypeGenreMessageSimple,
                                 TypeBoutonsMessageSimple, bool) override {}
    bool GetIndicateur() override { return false; }
    std::vector<String> Messages;
    String Titre = u"?";
    TypeGenreMessageSimple Genre = GMS_Information;
};

} // namespace

// A base of tables bound to another list than its net base's own (a client's copy reaching the
// server's services) only simulates: nothing is journalled or sent. The developer option says so
// through the simple-message handler.
TEST_F(NetBaseTrans, UneCopieClienteNOuvreQueDesSimulations) {
    TListeServicesNetBaseTransEssai propre, distante;
    ComPtr<TMessagesNetBaseTransEssai> messages(new TMessagesNetBaseTransEssai);
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       ComPtr<IInterface>(new TPileGestionMessageSimple(messages.get())).get());
    const bool option = OptionsLibrairies.netbase.boitechecktransactionclient;
    Couple->Net->SetListeServicesPropre(&propre);
    ComPtr<ITransactionBase> reelle = Debuter();
    EXPECT_FALSE(reelle->EstSimulation()); // bound to its own list: the server's base
    reelle->Annuler();

    Couple->Net->SetListeServicesRemplacement(&distante);
    const size_t taille = TailleFichier(Nom);
    ComPtr<ITransactionBase> t = Debuter();
    EXPECT_TRUE(t->EstSimulation());
    Articles()->Ajouter(u"A", 1);
    t->Valider();
    EXPECT_EQ(TailleFichier(Nom), taille);
    EXPECT_TRUE(Notifiant.Envois.empty());
    EXPECT_TRUE(messages->Messages.empty());

    OptionsLibrairies.netbase.boitechecktransactionclient = true;
    Debuter()->Annuler();
    Debuter(true)->Annuler(); // asked as a simulation: nothing to say
    EXPECT_EQ(messages->Messages, std::vector<String>{u"Il faut toujours créer des transactions en simulation côté client"});
    EXPECT_EQ(messages->Titre, u"");
    EXPECT_EQ(messages->Genre, GMS_Erreur);
    // While clients are simulated the base is bound to its own list again.
    Couple->Net->DebuterSimulation();
    reelle = Debuter();
    EXPECT_FALSE(reelle->EstSimulation());
    reelle->Annuler();
    Couple->Net->TerminerSimulation();

    OptionsLibrairies.netbase.boitechecktransactionclient = option;
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    Couple->Net->SetListeServicesRemplacement(nullptr);
    Couple->Net->SetListeServicesPropre(nullptr);
}

// A command replayed while a transaction of the base is open means the loop let a broadcast in
// during a change: the developer option says so, and the command is applied all the same.
TEST_F(NetBaseTrans, UnRejeuSousTransactionLeSignaleEtSApplique) {
    ComPtr<TMessagesNetBaseTransEssai> messages(new TMessagesNetBaseTransEssai);
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       ComPtr<IInterface>(new TPileGestionMessageSimple(messages.get())).get());
    const bool option = OptionsLibrairies.netbase.boitechecktransactionclient;
    OptionsLibrairies.netbase.boitechecktransactionclient = true;
    const uint32_t a = Couple->AjouterValide(u"A", 1);
    const uint32_t b = Couple->AjouterValide(u"B", 2);
    auto* table = dynamic_cast<TNetXiTrans*>(Couple->Net->GetNetTableParNom(u"ARTICLES"));
    ASSERT_TRUE(table);
    const auto supprimer = [&](uint32_t ANumero) {
        TCommandeModificationArticle commande(table, ANumero, 2);
        ComPtr<IResultat> resultat;
        table->TraiterCommande(&commande, resultat);
        EXPECT_FALSE(resultat);
    };
    supprimer(a);
    EXPECT_TRUE(messages->Messages.empty()) << "no transaction open";
    ComPtr<ITransactionBase> t = Debuter();
    supprimer(b);
    t->Valider();
    EXPECT_EQ(messages->Messages,
              std::vector<String>{u"un traitement sous transaction sur le client ne doit pas laisser passer les messages Windows"});
    EXPECT_EQ(messages->Titre, u"");
    EXPECT_EQ(messages->Genre, GMS_Erreur);
    EXPECT_TRUE(Articles()->Noms().empty());
    OptionsLibrairies.netbase.boitechecktransactionclient = option;
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
}

// The base of tables outlives its net base; it holds no reference to a net base that is gone (a
// reference held would also keep the net base's memory for ever).
TEST(NetBaseTransSeule, UneBaseDeTablesNeGardePasSaNetBaseDetruite) {
    TPersonnalisationEssai perso;
    TGestionnaireInvocateursMultiples invocateurs;
    auto baseXi = TBaseXi::Creer<TBaseXiEssai>();
    auto net = TNetBase::Creer<TNetBaseEssai>(0, &invocateurs, &perso, TypeModesNetBase{}, baseXi.get());
    EXPECT_EQ(baseXi->GestionnaireTransactions(), static_cast<IBaseTrans*>(net.get()));
    EXPECT_EQ(net->CompteurReferences(), 1);
    net.reset();
    EXPECT_EQ(baseXi->GestionnaireTransactions(), nullptr);
}

// A received base being written to its new file beside the base while commits go on: the
// reopening that makes up for a commit's failed write takes that file for one a dead process
// left no more, and the received base's save can still put it in place.
TEST_F(NetBaseTrans, LaReouvertureApresUnEchecLaisseLeNouveauFichierDUneBaseEnCoursDeReception) {
    Couple->AjouterValide(u"A", 1);
    std::unique_ptr<platform::ProgressiveReplacement> recue = Fichier->OuvrirImageProgressive();
    ASSERT_NE(recue, nullptr);
    Fichier->EcrituresEnEchec = 1;
    Couple->AjouterValide(u"B", 2);
    EXPECT_EQ(Notifiant.Envois.size(), 2u);
    // The received image, here the base as it stands, put in place.
    std::ifstream f(ToUtf8(Nom), std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(f)), {});
    ASSERT_TRUE(recue->Write(octets.data(), octets.size(), 0));
    EXPECT_TRUE(recue->Commit());
    EXPECT_EQ(Relire(), (std::vector<String>{u"A", u"B"}));
}
