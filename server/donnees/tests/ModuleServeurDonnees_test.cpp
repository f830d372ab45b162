// The data server on a school base, over real sockets on 127.0.0.1: it starts only while a base
// is in service, UDP presence first then TCP; a logged-in client downloads the base in pieces
// over the transfer orders, or the blocks that changed since its copy; a base sent by an
// administrator replaces the one in service, and the same from a consulting client, through
// another connection's transfer or past the announced size changes nothing. The host record
// names the published file, and the server does not stop while clients are connected.

#include "server/core/tests/ServeurEssai.h"
#include "server/transfers/tests/BasePublieeEssai.h"

#include "data/persistence/tests/OctetsEssai.h"
#include "foundation/objects/tests/JournauxEssai.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "platform/tests/PlafondFichiers.h"
#include "server/core/ModeExclusif.h"
#include "server/donnees/ModuleServeurDonnees.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "server/taches/ExportAuto.h"
#include "server/taches/TacheCompactage.h"
#include "tables/common/ServicesCopiesUtilisateurs.h"
#include "server/taches/TachesAuto.h"
#include "server/transfers/CommandesTransfertFlux.h"
#include "storage/FluxNetBase.h"
#include "storage/UtilitairesSqueletteNetFichier.h"
#include "transport/CommunicationUdp.h"
#include "transport/ContexteDesactivation.h"
#include "transport/PreparationTrames.h"
#include "transport/FluxZlib.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <algorithm>
#include <random>
#include <string>

using namespace essai_serveur;
using namespace essaibasepubliee;

namespace {

// A peer that asks for presence over UDP and notes the messages answered.
class TPairUdpServeurDonnees {
public:
    explicit TPairUdpServeurDonnees(uint16_t APort) : FPort(APort) {
        FSocket.bind(QHostAddress::LocalHost, 0);
        QObject::connect(&FSocket, &QUdpSocket::readyRead, [this] {
            while (FSocket.hasPendingDatagrams()) {
                const QByteArray o = FSocket.receiveDatagram().data();
                const auto* p = reinterpret_cast<const uint8_t*>(o.constData());
                Recus.push_back(essaitcp::LirePaquetEssai(p + 6, size_t(o.size()) - 6).Id);
            }
        });
    }
    void DemanderPresence() {
        TBytes p{uint8_t(GP_Client), 3, 'T', 'L', 'X'};
        p.resize(12, 0);
        const TBytes trame = essaitcp::Trame(CM_DEMANDER_PRESENCE, p);
        FSocket.writeDatagram(reinterpret_cast<const char*>(trame.data()), qint64(trame.size()), QHostAddress::LocalHost,
                              FPort);
    }
    std::vector<uint32_t> Recus;

private:
    QUdpSocket FSocket;
    uint16_t FPort;
};

// The published base's copy services of users and of user groups, noting their
// synchronisations: "utilisateurs", or "groupes" with the users' flag.
class TCopiesServeurDonneesEssai : public TObjetInterfacable,
                                   public virtual IListeServicesInvocables,
                                   public virtual IServiceCopieGroupeUtilisateur,
                                   public virtual IServiceCopieUtilisateur {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IListeServicesInvocables, IServiceCopieGroupeUtilisateur, IServiceCopieUtilisateur)
public:
    TCopiesServeurDonneesEssai() : TObjetInterfacable(false) {}
    void GetService(const TGUID& AGuid, ComPtr<IInterface>& AService) override {
        if (AGuid == IServiceCopieGroupeUtilisateur::IID)
            AService = static_cast<IServiceCopieGroupeUtilisateur*>(this);
        else if (AGuid == IServiceCopieUtilisateur::IID)
            AService = static_cast<IServiceCopieUtilisateur*>(this);
        else
            AService = nullptr;
    }
    void ModifierNom(uint32_t, const String&) override {}
    void Supprimer(uint32_t) override {}
    void Synchroniser(bool AEtCopieUtilisateur) override { Noter(AEtCopieUtilisateur ? "groupes+utilisateurs" : "groupes"); }
    void ModifierIdentite(uint32_t, const String&, const String&) override {}
    void TransfererA(uint32_t, uint32_t) override {}
    void AffecterCopieGroupeParDefautANumero(uint32_t) override {}
    void Synchroniser() override { Noter("utilisateurs"); }
    std::vector<std::string> Appels;
    bool Lever = false;

private:
    void Noter(const char* AAppel) {
        Appels.push_back(AAppel);
        if (Lever) throw Exception(u"copie");
    }
};

// The message boxes that reach the bottom of the stack.
class TBoitesServeurDonneesEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IGestionMessageSimple)
public:
    TBoitesServeurDonneesEssai() : TObjetInterfacable(true) {}
    int32_t MessageSimple(bool, const String& AMessage, const String&, TypeGenreMessageSimple, TypeBoutonsMessageSimple,
                          TControl*, bool, bool) override {
        Messages.push_back(AMessage);
        return 1;
    }
    void MessageSimpleSansRetour(const String& AMessage, const String&, uint32_t, TypeGenreMessageSimple,
                                 TypeBoutonsMessageSimple, bool) override {
        Messages.push_back(AMessage);
    }
    bool GetIndicateur() override { return false; }
    std::vector<String> Messages;
};

class ServeurDonnees : public essaitcp::AvecQt {
protected:
    void SetUp() override {
        essaitcp::AvecQt::SetUp();
        using namespace essai_utilisateurs;
        TBaseXiUtilisateurs& base = FGestion.Base();
        Profil = AjouterProfil(base, u"Profil", u"0");
        Affecter(base, AjouterUtilisateur(base, u"marie", u"Marie", false, u"mdp-marie"),
                 AjouterGroupe(base, u"Modification", GA_Modif), Profil);
        Affecter(base, AjouterUtilisateur(base, u"paul", u"Paul", false, u"mdp-paul"),
                 AjouterGroupe(base, u"Consultation", GA_Consult), Profil);
        Affecter(base, AjouterUtilisateur(base, u"anne", u"Anne", false, u"mdp-anne"),
                 AjouterGroupe(base, u"Administration", GA_Admin), Profil);
        FContexte = new TGestionUtilisateurConnecte(FGestion.Gestion);
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, FContexte.get());
        FContexte->DefinirSuperUtilisateurLocal();

        Module = std::make_unique<TModuleTlxServeurDonnees>(nullptr, &Evenements);
        TVqServeurDonnees* s = Module->Serveur();
        TSingletonDictionnaireExtensions::AjouterExtension({IServeur::IID, IServeurDonnees::IID},
                                                           static_cast<IServeurDonnees*>(s));
        s->CommunicationTcp()->FAdresseLocal = u"127.0.0.1";
        s->CommunicationUdp()->FAdresseLocal = u"127.0.0.1";
        s->SetPortLocalTCP(u"0");
        s->SetPortLocalUDP(u"0");
        s->SetIdentProfilServeur(base.Profils()->IdentDeNumero(Profil));
        s->GestionnaireInterlocuteurs = new TGestionnaireInterlocuteurs;
        s->GestionnaireInterlocuteurs->Ajouter(
            {InterlocuteurServiceEssai},
            ComPtr<IInterlocuteur>(new TInterlocuteurDiffusionTCP(InterlocuteurServiceEssai, static_cast<ICommuniquantReseau*>(s), &Liste)).get());
    }
    void TearDown() override {
        Clients.clear();
        TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
        Module->Serveur()->GestionnaireInterlocuteurs = nullptr;
        Module.reset();
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
        FContexte = nullptr;
        essaitcp::AvecQt::TearDown();
    }
    // The base in service, then the listeners.
    void Demarrer() {
        Bases.Creer(Nom);
        Bases.Base()->Contact->SetIndicatifTelephonique(u"+31");
        Bases.Enregistrer();
        Bases.Squelette->ActualiserSquelette();
        Module->Serveur()->Activer();
        ASSERT_TRUE(Module->Serveur()->TcpActif());
    }
    // A base of ANombre log rows with 300 random letters each (so that it hardly compresses),
    // saved, its skeleton made, and the server started on it.
    void CreerBaseDeLignesAleatoires(uint32_t AGraine, uint32_t ANombre) {
        Bases.Creer(Nom);
        TXiInformationBase& journal = *Bases.Base()->Informations;
        TypeInformationBase ligne;
        journal.RemplirArticleDefaut(ligne);
        std::mt19937 aleas(AGraine);
        for (uint32_t i = 1; i <= ANombre; ++i) {
            ligne.Ident = i;
            String complement(300, u'a');
            for (char16_t& c : complement) c = char16_t(u'a' + aleas() % 26);
            ligne.ComplementInfo = complement;
            journal.CreerArticleSansControle(ligne);
        }
        journal.SetCompteurIdent(ANombre);
        Bases.Enregistrer();
        Bases.Squelette->ActualiserSquelette();
        Module->Serveur()->Activer();
    }

    TClientServeurEssai& Client(const String& ALogin, const String& AMotDePasse, TypeStatutConnection AStatut) {
        Clients.push_back(
            std::make_unique<TClientServeurEssai>(Module->Serveur()->CommunicationTcp()->GetPortNum()));
        EXPECT_NE(Clients.back()->SeConnecter(ALogin, AMotDePasse, AStatut), NonAutorise);
        return *Clients.back();
    }
    // A download over the transfer orders, in pieces of at most 1 MiB (or AMorceau).
    TBytes Telecharger(TClientServeurEssai& AClient, const TBytes& AEmpreintes, bool* AMinimal = nullptr,
                       int32_t AMorceau = TailleMaxMorceauFlux) {
        ComPtr<IInterlocuteur> i;
        CreerInterlocuteurClientUnique(InterlocuteurServiceEssai, &AClient.Point, GenreCommunicationTcp,
                                       AClient.Connexion, i);
        auto demande = std::make_unique<TInfosProductionFluxNetBase>();
        demande->Empreintes = AEmpreintes;
        TCommandeDemanderInfosFlux ouverture(i.get(), std::move(demande));
        EXPECT_TRUE(AClient.EnvoyerOrdre(ouverture));
        auto* produit = dynamic_cast<TInfosFluxNetBaseProduit*>(ouverture.InfosFluxProduit());
        if (AMinimal) *AMinimal = produit && produit->FluxMinimal;
        TMemoryStream compresse;
        for (int64_t position = 0; position < ouverture.Taille(); position += AMorceau) {
            TCommandeDemanderFlux morceau(i.get(), ouverture.IdentTransfert(), int32_t(position),
                                          int32_t(std::min<int64_t>(AMorceau, ouverture.Taille() - position)));
            EXPECT_TRUE(AClient.EnvoyerOrdre(morceau));
            compresse.WriteBuffer(morceau.Donnees().data(), int32_t(morceau.Donnees().size()));
        }
        TCommandeSignalerTransfertFluxTermine fin(i.get(), ouverture.IdentTransfert(), true);
        AClient.EnvoyerOrdre(fin);
        compresse.SetPosition(0);
        TZDecompressionStream inflation(&compresse, int64_t(1) << 30);
        TBytes clair;
        uint8_t tampon[64 * 1024];
        while (const int32_t n = inflation.Read(tampon, sizeof tampon)) clair.insert(clair.end(), tampon, tampon + n);
        return clair;
    }
    // An upload (raw) of the base file AFichier from APosition; false when an order failed.
    bool Envoyer(TClientServeurEssai& AClient, const TBytes& AFichier, int32_t APosition = 0,
                 TClientServeurEssai* AAutre = nullptr) {
        TMemoryStream envoi, contenu;
        contenu.WriteBuffer(AFichier.data(), int32_t(AFichier.size()));
        contenu.SetPosition(0);
        TBinaryFormatterWithSize(TEncoding::UTF8(), true, &envoi, false).WriteStream(&contenu);
        const TBytes octets = net_essai::Contenu(envoi);
        ComPtr<IInterlocuteur> i;
        CreerInterlocuteurClientUnique(InterlocuteurServiceEssai, &AClient.Point, GenreCommunicationTcp,
                                       AClient.Connexion, i);
        auto infos = std::make_unique<TInfosExploitationFluxNetBase>();
        infos->SansCompression = true;
        TCommandeEnvoyerInfosFlux ouverture(i.get(), std::move(infos), int64_t(octets.size()));
        if (!AClient.EnvoyerOrdre(ouverture)) return false;
        TClientServeurEssai& emetteur = AAutre ? *AAutre : AClient;
        ComPtr<IInterlocuteur> j;
        CreerInterlocuteurClientUnique(InterlocuteurServiceEssai, &emetteur.Point, GenreCommunicationTcp,
                                       emetteur.Connexion, j);
        TCommandeEnvoyerFlux morceau(j.get(), ouverture.IdentTransfert(), APosition, octets);
        TCommandeSignalerTransfertFluxTermine fin(j.get(), ouverture.IdentTransfert(), true);
        return emetteur.EnvoyerOrdre(morceau) && emetteur.EnvoyerOrdre(fin);
    }
    TBytes AutreBase(const String& APrefixe) {
        TCoupleBrvEssai autre;
        const String nom = Dossier.Nom("autre.tlx");
        autre.Creer(nom);
        autre.BaseXi->Contact->SetIndicatifTelephonique(APrefixe);
        autre.Enregistrer();
        autre.Net->Fermer(false);
        return OctetsFichier(nom);
    }

    TEnregistrementGestionEssai FGestion;
    ComPtr<TGestionUtilisateurConnecte> FContexte;
    TListeProxiesServicesInvocables Liste;
    std::vector<std::unique_ptr<TClientServeurEssai>> Clients;
    uint32_t Profil = 0;
    TGestionnaireInvocateursMultiples Evenements;
    TDossierBrvEssai Dossier;
    String Nom = Dossier.Nom("College.tlx");
    TBasesPublieesEssai Bases;
    std::unique_ptr<TModuleTlxServeurDonnees> Module;
};

// An order runs under its sender's login (read from the account row), an unknown sender's
// under none; each scope puts back the login of the identity before it.
TEST_F(ServeurDonnees, LaPorteeDUnOrdreDonneLeLoginDeSonAuteurPuisRendLePrecedent) {
    TXiUtilisateur& utilisateurs = *FGestion.Base().Utilisateurs();
    TypeUtilisateur marie, paul;
    ASSERT_TRUE(utilisateurs.LireUtilisateur(utilisateurs.ChercherParLoginTexte(u"marie"), marie));
    ASSERT_TRUE(utilisateurs.LireUtilisateur(utilisateurs.ChercherParLoginTexte(u"paul"), paul));
    const auto login = [&] {
        TypeLoginChiffre l;
        FContexte->GetLogin(l);
        return l;
    };
    const TypeLoginChiffre avant = login();
    {
        const TPorteeUtilisateurConnecte externe(6, 0, 0, AutoriseModif, 0, paul.Ident, 0);
        EXPECT_TRUE(login().MemeValeurQue(u"paul"));
        {
            const TPorteeUtilisateurConnecte portee(7, 0, 0, AutoriseModif, 0, marie.Ident, 0);
            EXPECT_TRUE(login().MemeValeurQue(u"marie"));
            {
                const TPorteeUtilisateurConnecte inconnu(8, 0, 0, AutoriseModif, 0, 0x7FFFFFF0, 0);
                EXPECT_TRUE(login().MemeValeurQue(TypeLoginChiffre()));
            }
            EXPECT_TRUE(login().MemeValeurQue(u"marie"));
        }
        EXPECT_TRUE(login().MemeValeurQue(u"paul"));
    }
    EXPECT_TRUE(login().MemeValeurQue(avant));
}

TEST_F(ServeurDonnees, DemarreSurUneBaseEnServicePresenceUdpPuisTcp) {
    Module->Serveur()->Activer();
    EXPECT_FALSE(Module->Serveur()->EstActif());

    Demarrer();
    EXPECT_TRUE(Module->InfosBasePubliee()->GetEnService());
    EXPECT_EQ(Module->BasePubliee(), Bases.Net());
    EXPECT_TRUE(Module->Serveur()->SurIdentificationPersonne) << "the base's teachers and staff identify";
    ASSERT_TRUE(Module->Serveur()->UdpActif());
    TPairUdpServeurDonnees pair(Module->Serveur()->CommunicationUdp()->GetPortNum());
    pair.DemanderPresence();
    ASSERT_TRUE(essaitcp::Attendre([&] { return !pair.Recus.empty(); }));
    EXPECT_NE(std::find(pair.Recus.begin(), pair.Recus.end(), uint32_t(CM_SIGNALER_PRESENCE)), pair.Recus.end());

    TypeEnvoiHostServeur hote{};
    Module->RemplirInfosHost(hote);
    EXPECT_EQ(hote.NomFichier.EnChaine(), u"College.tlx");
    Module->InfosBasePubliee()->SetNomFichier(u"C:\\Bases\\College.tlx");
    Module->RemplirInfosHost(hote);
    EXPECT_EQ(hote.NomFichier.EnChaine(), u"College.tlx");
}

TEST_F(ServeurDonnees, LesTachesSuiventLActiviteDuServeur) {
    TFabriqueTachesAutoTlx sauvees = TFabriqueTachesAutoTlx::Instance();
    TTacheSauvegarde* copie = nullptr;
    TFabriqueTachesAutoTlx::Instance() = {};
    TFabriqueTachesAutoTlx::Instance().Copie = [&](TBaseXi*, TNetBase*, TGestionnaireInvocateursMultiples* G, int32_t) {
        auto tache = std::make_unique<TTacheSauvegarde>(G, false);
        copie = tache.get();
        return tache;
    };
    Bases.Creer(Nom);
    TTachesAutoTlx* taches = TTachesAutoServeurTlx::Creer(&Evenements, Bases.Base(), Bases.Net(), nullptr);
    TFabriqueTachesAutoTlx::Instance() = sauvees;
    ASSERT_TRUE(copie);
    Module->Serveur()->Activer();
    ASSERT_TRUE(Module->Serveur()->TcpActif());
    EXPECT_TRUE(taches->GetTacheCompactage()->GetActive());
    EXPECT_FALSE(copie->GetActive());
    Module->Serveur()->Desactiver(nullptr, true);
    EXPECT_FALSE(taches->GetTacheCompactage()->GetActive());
    EXPECT_TRUE(copie->GetActive());
}

// A compressed download in several pieces of deflated bytes (each sent in stored blocks, since
// it does not compress again) arrives whole.
TEST_F(ServeurDonnees, UneBaseCompresseeEnPlusieursMorceauxArriveEntiere) {
    CreerBaseDeLignesAleatoires(3, 3000);
    TClientServeurEssai& client = Client(u"paul", u"mdp-paul", DemandeConsult);
    TMemoryStream attendu;
    EcrireFluxNetBase(Bases.Net(), {}, &attendu);
    ASSERT_GT(attendu.Size(), 1000000);
    EXPECT_EQ(Telecharger(client, {}, nullptr, 200 * 1024), net_essai::Contenu(attendu));
}

// Large pieces asked one after the other: each next one is built and enciphered ahead while the
// client reads the current one. Pieces asked in another order, or asked again, come as they are.
TEST_F(ServeurDonnees, LesMorceauxPrepares) {
    CreerBaseDeLignesAleatoires(5, 5000);
    TClientServeurEssai& client = Client(u"paul", u"mdp-paul", DemandeConsult);
    TMemoryStream attendu;
    EcrireFluxNetBase(Bases.Net(), {}, &attendu);
    const int32_t morceau = int32_t(TailleMinTramePreparee);
    EXPECT_EQ(Telecharger(client, {}, nullptr, morceau), net_essai::Contenu(attendu));
    const TPreparationTrames* preparation = Module->Serveur()->CommunicationTcp()->Preparation();
    ASSERT_NE(preparation, nullptr);
    EXPECT_GE(preparation->Servies(), 1u);

    ComPtr<IInterlocuteur> i;
    CreerInterlocuteurClientUnique(InterlocuteurServiceEssai, &client.Point, GenreCommunicationTcp, client.Connexion, i);
    TCommandeDemanderInfosFlux ouverture(i.get(), std::make_unique<TInfosProductionFluxNetBase>());
    ASSERT_TRUE(client.EnvoyerOrdre(ouverture));
    ASSERT_GT(ouverture.Taille(), 3 * int64_t(morceau));
    TMemoryStream flux;
    for (int64_t p = 0; p < ouverture.Taille(); p += morceau) {
        TCommandeDemanderFlux m(i.get(), ouverture.IdentTransfert(), int32_t(p),
                                int32_t(std::min<int64_t>(morceau, ouverture.Taille() - p)));
        ASSERT_TRUE(client.EnvoyerOrdre(m));
        flux.WriteBuffer(m.Donnees().data(), int32_t(m.Donnees().size()));
    }
    const TBytes tout = net_essai::Contenu(flux);
    const uint64_t servies = preparation->Servies();
    for (const int32_t rang : {2, 0, 0, 1, 1}) {
        TCommandeDemanderFlux m(i.get(), ouverture.IdentTransfert(), rang * morceau, morceau);
        ASSERT_TRUE(client.EnvoyerOrdre(m));
        EXPECT_EQ(m.Donnees(), TBytes(tout.begin() + rang * morceau, tout.begin() + (rang + 1) * morceau)) << rang;
    }
    // At most the piece that followed the one asked before was served prepared.
    EXPECT_LE(preparation->Servies(), servies + 1);
    // An empty piece comes empty, wherever it is asked.
    for (const int32_t position : {0, morceau, int32_t(ouverture.Taille()), int32_t(ouverture.Taille()) + 10}) {
        TCommandeDemanderFlux vide(i.get(), ouverture.IdentTransfert(), position, 0);
        ASSERT_TRUE(client.EnvoyerOrdre(vide)) << position;
        EXPECT_TRUE(vide.Donnees().empty()) << position;
    }
}

// Pieces asked in order: once a piece has left, the two that follow wait prepared, and each
// leaves as the reply to its own request. What was prepared lost meanwhile (any other large
// frame to the connection drops it) leaves no reply to another piece's request: the next one
// is built and sent as usual, then the two after it are prepared again.
TEST_F(ServeurDonnees, LesDeuxMorceauxSuivantsAttendentPrepares) {
    CreerBaseDeLignesAleatoires(6, 6000);
    TClientServeurEssai& client = Client(u"paul", u"mdp-paul", DemandeConsult);
    TCommunicationTcpServeur* tcp = Module->Serveur()->CommunicationTcp();
    std::vector<uint32_t> numeros;
    Module->Serveur()->GetTableClientConnecte()->TousLesNumeros(numeros);
    ASSERT_EQ(numeros.size(), 1u);
    const int32_t connexion = Module->Serveur()->GetTableClientConnecte()->Client(numeros[0]).IdentConnexion;
    ComPtr<IInterlocuteur> i;
    CreerInterlocuteurClientUnique(InterlocuteurServiceEssai, &client.Point, GenreCommunicationTcp, client.Connexion, i);
    auto demande = std::make_unique<TInfosProductionFluxNetBase>();
    demande->SansCompression = true;
    TCommandeDemanderInfosFlux ouverture(i.get(), std::move(demande));
    ASSERT_TRUE(client.EnvoyerOrdre(ouverture));
    const int32_t morceau = int32_t(TailleMinTramePreparee);
    const int64_t nombre = (ouverture.Taille() + morceau - 1) / morceau;
    ASSERT_GT(nombre, 6);
    TMemoryStream attendu;
    EcrireFluxNetBase(Bases.Net(), {}, &attendu);
    const TBytes tout = net_essai::Contenu(attendu);
    ASSERT_EQ(int64_t(tout.size()), ouverture.Taille());
    const auto demander = [&](int64_t ARang) {
        const int64_t position = ARang * morceau;
        TCommandeDemanderFlux m(i.get(), ouverture.IdentTransfert(), int32_t(position),
                                int32_t(std::min<int64_t>(morceau, ouverture.Taille() - position)));
        ASSERT_TRUE(client.EnvoyerOrdre(m));
        EXPECT_EQ(m.Donnees(), TBytes(tout.begin() + position, tout.begin() + position + int64_t(m.Donnees().size())))
            << ARang;
    };
    const auto deuxPreparees = [&] {
        return essaitcp::Attendre([&] { return tcp->Preparation() && tcp->Preparation()->Preparees(connexion) == 2; });
    };
    demander(0);
    ASSERT_TRUE(deuxPreparees());
    const uint64_t servies = tcp->Preparation()->Servies();
    demander(1);
    demander(2);
    EXPECT_EQ(tcp->Preparation()->Servies(), servies + 2);
    ASSERT_TRUE(deuxPreparees());
    tcp->OublierReponsePreparee(connexion);
    demander(3);
    EXPECT_EQ(tcp->Preparation()->Servies(), servies + 2);
    ASSERT_TRUE(deuxPreparees());
    demander(4);
    EXPECT_EQ(tcp->Preparation()->Servies(), servies + 3);
    for (int64_t rang = 5; rang < nombre; ++rang) demander(rang);
    TCommandeSignalerTransfertFluxTermine fin(i.get(), ouverture.IdentTransfert(), true);
    EXPECT_TRUE(client.EnvoyerOrdre(fin));
}

TEST_F(ServeurDonnees, UnClientConnecteTelechargeLaBaseOuSesSeulsChangements) {
    Demarrer();
    TClientServeurEssai& client = Client(u"paul", u"mdp-paul", DemandeConsult);
    TMemoryStream attendu;
    EcrireFluxNetBase(Bases.Net(), {}, &attendu);
    EXPECT_EQ(Telecharger(client, {}), net_essai::Contenu(attendu));

    // The client's copy, then a change on the server.
    const TBytes ancienne = OctetsFichier(Nom);
    auto* fluxAncien = new TMemoryStream;
    fluxAncien->WriteBuffer(ancienne.data(), int32_t(ancienne.size()));
    TNetFormatterBrv22 formateur(TEncoding::UTF8(), true, fluxAncien, true);
    ComPtr<IDecoupeurDonneesBrutes> decoupeur(new TDecoupeurDonneesBrutesStandard(64));
    auto squelette = ConstruireSquelette(&formateur, decoupeur.get());
    TBytes empreintes;
    TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*squelette, empreintes);
    Bases.Base()->Contact->SetIndicatifTelephonique(u"+32");
    Bases.Enregistrer();
    Bases.Squelette->ActualiserSquelette();

    bool minimal = false;
    const TBytes flux = Telecharger(client, empreintes, &minimal);
    ASSERT_TRUE(minimal);
    TBytes reconstitue;
    TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(flux, fluxAncien, reconstitue, *squelette);
    EXPECT_EQ(reconstitue, OctetsFichier(Nom));
}

TEST_F(ServeurDonnees, UnEnvoiEnModeExclusifRemplaceLaBaseLesAutresNeChangentRien) {
    Demarrer();
    const TBytes nouvelle = AutreBase(u"+99");
    TClientServeurEssai& consultant = Client(u"paul", u"mdp-paul", DemandeConsult);
    TClientServeurEssai& modificateur = Client(u"marie", u"mdp-marie", DemandeModif);
    const TBytes fichier = OctetsFichier(Nom);

    // Modification rights without exclusive mode, a consulting client, another connection's
    // transfer, a piece past the announced size: refused, nothing changed.
    EXPECT_FALSE(Envoyer(modificateur, nouvelle));
    TDemanderModeExclusif demande(nullptr, 1);
    ASSERT_TRUE(modificateur.EnvoyerOrdre(demande));
    ASSERT_TRUE(demande.Accepte);
    EXPECT_FALSE(Envoyer(consultant, nouvelle));
    EXPECT_FALSE(Envoyer(modificateur, nouvelle, 0, &consultant));
    EXPECT_FALSE(Envoyer(modificateur, nouvelle, 1));
    EXPECT_EQ(Bases.Base()->Contact->IndicatifTelephonique(), u"+31");
    EXPECT_EQ(OctetsFichier(Nom), fichier);

    EXPECT_TRUE(Envoyer(modificateur, nouvelle));
    EXPECT_EQ(Bases.Base()->Contact->IndicatifTelephonique(), u"+99");
    EXPECT_TRUE(dynamic_cast<TGestionEtatModeExclusif*>(ExtensionDe<IConsultationEtatModeExclusif>().get())
                    ->GetMaintenirVerrou());
    // An administrator replaces it without exclusive mode once released.
    TLibererModeExclusif liberation(nullptr, false, 1);
    ASSERT_TRUE(modificateur.EnvoyerOrdre(liberation));
    TClientServeurEssai& administrateur = Client(u"anne", u"mdp-anne", DemandeModif);
    EXPECT_TRUE(Envoyer(administrateur, AutreBase(u"+98")));
    EXPECT_EQ(Bases.Base()->Contact->IndicatifTelephonique(), u"+98");
    // Written to the file and the skeleton rebuilt: a new client gets the new base.
    TMemoryStream attendu;
    EcrireFluxNetBase(Bases.Net(), {}, &attendu);
    EXPECT_EQ(Telecharger(consultant, {}), net_essai::Contenu(attendu));
}

// An upload of a stream the client holds whole: the next two pieces are built and enciphered
// ahead while the server handles the current one, and the server receives exactly the bytes sent
// (the base read intact becomes the file as sent). Pieces sent out of order leave what was
// prepared unused, and arrive as they are; pieces in order after them are prepared again.
TEST_F(ServeurDonnees, UnEnvoiAuxMorceauxPreparesArriveTelQuel) {
    CreerBaseDeLignesAleatoires(7, 7200);
    const TBytes fichier = OctetsFichier(Nom);
    TMemoryStream envoi, contenu;
    contenu.WriteBuffer(fichier.data(), int32_t(fichier.size()));
    contenu.SetPosition(0);
    TBinaryFormatterWithSize(TEncoding::UTF8(), true, &envoi, false).WriteStream(&contenu);
    const TBytes octets = net_essai::Contenu(envoi);
    // Three pieces, the last one large enough to be prepared.
    ASSERT_GT(octets.size(), size_t(2 * TailleMaxMorceauFlux + TailleMinTramePreparee));
    ASSERT_LT(octets.size(), size_t(3 * TailleMaxMorceauFlux));

    TClientServeurEssai& administrateur = Client(u"anne", u"mdp-anne", DemandeModif);
    ComPtr<IInterlocuteur> i;
    CreerInterlocuteurClientUnique(InterlocuteurServiceEssai, &administrateur.Point, GenreCommunicationTcp,
                                   administrateur.Connexion, i);
    struct TCas {
        std::vector<size_t> Morceaux; // in the order sent
        uint64_t Servies;             // frames prepared that left
    };
    for (const TCas& c : {TCas{{0, 1, 2}, 2}, TCas{{0, 2, 1}, 0}, TCas{{0, 1, 0, 1, 2}, 3}}) {
        SCOPED_TRACE(c.Servies);
        Bases.Base()->Contact->SetIndicatifTelephonique(u"+32");
        Bases.Enregistrer();
        ASSERT_NE(OctetsFichier(Nom), fichier);
        auto infos = std::make_unique<TInfosExploitationFluxNetBase>();
        infos->SansCompression = true;
        TCommandeEnvoyerInfosFlux ouverture(i.get(), std::move(infos), int64_t(octets.size()));
        ASSERT_TRUE(administrateur.EnvoyerOrdre(ouverture));
        const TPreparationTrames* preparation = administrateur.Point.CommunicationTcp()->Preparation();
        const uint64_t serviesAvant = preparation ? preparation->Servies() : 0;
        for (const size_t n : c.Morceaux) {
            TCommandeEnvoyerFlux morceau(i.get(), ouverture.IdentTransfert(), octets.data(), int64_t(octets.size()),
                                         int32_t(n * TailleMaxMorceauFlux));
            ASSERT_TRUE(administrateur.EnvoyerOrdre(morceau));
            // After the first piece, the two that follow it wait enciphered.
            if (n == 0) {
                preparation = administrateur.Point.CommunicationTcp()->Preparation();
                ASSERT_NE(preparation, nullptr);
                EXPECT_EQ(preparation->Preparees(administrateur.Connexion), 2u);
            }
        }
        preparation = administrateur.Point.CommunicationTcp()->Preparation();
        ASSERT_NE(preparation, nullptr);
        EXPECT_EQ(preparation->Servies() - serviesAvant, c.Servies);
        TCommandeSignalerTransfertFluxTermine fin(i.get(), ouverture.IdentTransfert(), true);
        ASSERT_TRUE(administrateur.EnvoyerOrdre(fin));
        EXPECT_EQ(Bases.Base()->Contact->IndicatifTelephonique(), u"+31");
        EXPECT_EQ(OctetsFichier(Nom), fichier);
    }
}

// The bases' lock counters and processing subscribers listen on the application's events.
TEST_F(ServeurDonnees, LeModeExclusifSAnnonceAuxEvenementsDeLApplication) {
    struct Ecoute {
        std::vector<std::pair<bool, uint8_t>> Changements;
        void Sur(bool AValeur, uint8_t AGenre, int32_t, uint8_t, bool, int32_t) {
            Changements.emplace_back(AValeur, AGenre);
        }
    } ecoute;
    Demarrer();
    Evenements.Creer<TEvenementChangementModeExclusif>().Ajouter(Methode<&Ecoute::Sur>(&ecoute));
    TClientServeurEssai& modificateur = Client(u"marie", u"mdp-marie", DemandeModif);
    TDemanderModeExclusif demande(nullptr, 1);
    ASSERT_TRUE(modificateur.EnvoyerOrdre(demande));
    ASSERT_TRUE(demande.Accepte);
    TLibererModeExclusif liberation(nullptr, false, 1);
    ASSERT_TRUE(modificateur.EnvoyerOrdre(liberation));
    Evenements.Creer<TEvenementChangementModeExclusif>().Enlever(Methode<&Ecoute::Sur>(&ecoute));
    // The connection's change, then the server's as a whole.
    const std::vector<std::pair<bool, uint8_t>> attendus{
        {true, GCME_Connexion}, {true, GCME_Serveur}, {false, GCME_Connexion}, {false, GCME_Serveur}};
    EXPECT_EQ(ecoute.Changements, attendus);
}

TEST_F(ServeurDonnees, LesCopiesDUtilisateursSuiventLaBaseDesUtilisateurs) {
    Demarrer();
    TCopiesServeurDonneesEssai copies;
    Bases.Net()->SetListeServicesPropre(&copies);
    TVqServeurDonnees* s = Module->Serveur();
    s->OnChangementUtilisateur(GM_Modification, 1);
    s->OnChangementGroupeUtilisateurs(GM_Creation, 2);
    copies.Lever = true;
    EXPECT_NO_THROW(s->OnChangementAffectationUtilisateur(GM_Suppression, 3));
    EXPECT_EQ(copies.Appels, (std::vector<std::string>{"utilisateurs", "groupes", "utilisateurs"}));
    // While a connection holds exclusive mode, nothing.
    TClientServeurEssai& modificateur = Client(u"marie", u"mdp-marie", DemandeModif);
    TDemanderModeExclusif demande(nullptr, 1);
    ASSERT_TRUE(modificateur.EnvoyerOrdre(demande));
    s->OnChangementUtilisateur(GM_Modification, 1);
    EXPECT_EQ(copies.Appels.size(), 3u);
    Bases.Net()->SetListeServicesPropre(nullptr);
}

TEST_F(ServeurDonnees, LesMessagesDesExportsVontAuJournalPendantLEcoute) {
    Bases.Creer(Nom);
    ComPtr<TBoitesServeurDonneesEssai> boites(new TBoitesServeurDonneesEssai);
    ComPtr<IPileGestionMessageSimple> pile(new TPileGestionMessageSimple(boites.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    TTacheExportAutoVarentaServeur tache(Bases.Base(), nullptr, true, false);
    TExportAutoVarentaServeur exportation(&tache);
    exportation.ExporterVersRepertoire(1, u"/nulle/part");
    EXPECT_EQ(boites->Messages.size(), 1u);
    Module->Serveur()->Activer();
    ASSERT_TRUE(Module->Serveur()->TcpActif());
    exportation.ExporterVersRepertoire(1, u"/nulle/part");
    exportation.ExporterVersHebergement(1, u"");
    EXPECT_EQ(boites->Messages.size(), 1u);
    // The handler is taken off after each export.
    MessageSimple(true, u"après", u"", GMS_Information, {}, nullptr, false, false);
    EXPECT_EQ(boites->Messages.size(), 2u);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
}

// The full save of the base as the server stops, on a disk that cannot take it (files capped
// below the base's size): the server stops all the same, the base file stays whole as it was
// (every committed change is in its journal), and the journal says the save failed.
TEST_F(ServeurDonnees, UnEnregistrementALArretQuiEchoueEstJournaliseEtLArretSeFait) {
    Demarrer();
    TJournauxEnregistresEssai journaux;
    const TBytes avant = OctetsFichier(Nom);
    {
        const TPlafondFichiers plafond(rlim_t(avant.size() / 2));
        EXPECT_NO_THROW(Module->Serveur()->Desactiver(nullptr, true));
    }
    EXPECT_FALSE(Module->Serveur()->EstActif());
    EXPECT_TRUE(OctetsFichier(Nom) == avant);
    EXPECT_TRUE(std::any_of(journaux.Lignes.begin(), journaux.Lignes.end(), [](const String& l) {
        return l.starts_with(u"Application|Anomalie|Enregistrement de la base impossible|");
    })) << journaux.Lignes.size() << " lines";
}

TEST_F(ServeurDonnees, NeSArretePasAvecDesClientsConnectes) {
    Demarrer();
    Client(u"paul", u"mdp-paul", DemandeConsult);
    TContexteDesactivation verifier(TypeModeDeconnexionApplicatif(0), {}, true);
    EXPECT_THROW(Module->Serveur()->Desactiver(&verifier, false), EErreurArretMiseEnServiceClientsConnectes);
    EXPECT_TRUE(Module->Serveur()->TcpActif());
    Module->Serveur()->Desactiver(nullptr, true);
    EXPECT_FALSE(Module->Serveur()->EstActif());
}

} // namespace
