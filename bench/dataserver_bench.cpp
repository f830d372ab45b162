// Downloading the base in service from the data server over loopback, as a client does: log in
// (challenge, enciphered framing, granted status), open the transfer, ask for the stream in
// pieces of 1 MiB and close it; raw and zlib-compressed. Beside it, in the same run, a bare Qt
// TCP transfer of the same number of bytes (a server writes them, a client reads them), the
// floor the transfer orders are measured against. Throughput in bytes per second.
//
// The base is the storage tests' base of articles filled with random names to about
// TLX_BENCH_BASE_MO megabytes (100 by default).

#include "server/core/tests/ServeurEssai.h"
#include "storage/tests/BaseEssai.h"

#include "data/persistence/ListeNetBases.h"
#include "server/donnees/ModuleServeurDonnees.h"
#include "server/transfers/CommandesTransfertFlux.h"
#include "server/transfers/InfosFluxServeur.h"
#include "transport/FluxZlib.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

TLX_CLASS_IMPL(TXiArticlesEssai)
TLX_CLASS_IMPL(TNetXiArticlesEssai)
TLX_CLASS_IMPL(TBaseXiEssai)
TLX_CLASS_IMPL(TPersonnalisationEssai)
TLX_CLASS_IMPL(TNetBaseEssai)
TLX_CLASS_IMPL(essai_serveur::TServiceEssaiServeur)
TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
TLX_CLASS_IMPL(TServiceUtilisateurEssai)

using namespace essai_serveur;

namespace {

// The open bases: the base of articles at number 0.
class TBasesBanc : public TObjetInterfacable, public virtual IInstanciateurBase {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IInstanciateurBase)
public:
    TBasesBanc() : TObjetInterfacable(false) {
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Liste.get());
    }
    ~TBasesBanc() override {
        if (TNetBase* net = Liste->GetNetBase(0)) net->Fermer(false);
        Liste->Vider();
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    }
    void CreerCouple(int32_t ANumeroBase, TBaseXi*& ABaseXi, TypeCoupleBaseXiNetBase& ACouple) override {
        auto* base = TBaseXi::Creer<TBaseXiEssai>(ANumeroBase).release();
        ABaseXi = base;
        ACouple.BaseXi = base;
        ACouple.NetBase =
            TNetBase::Creer<TNetBaseEssai>(ANumeroBase, &Invocateurs, &Perso, TypeModesNetBase{}, base).release();
    }
    int32_t GetValeur() override { return 0; }

    // A new file of about AMegaOctets MB of articles with random names, saved whole.
    void Creer(const String& ANom, int64_t AMegaOctets) {
        TNetBase* net = Liste->CreerBase(0, nullptr);
        net->CreerFichier(ANom, {2}, nullptr);
        net->SetJournalActif(true);
        net->SetCommandesActives(true);
        auto* base = static_cast<TBaseXiEssai*>(Liste->GetBaseXi(0));
        std::mt19937 aleas(7);
        String nom(1000, u'a');
        ComPtr<ITransactionBase> t;
        base->DebuterTransaction(false, t);
        for (int64_t i = 0; i < AMegaOctets * 1000; ++i) {
            for (char16_t& c : nom) c = char16_t(u'a' + aleas() % 26);
            base->Articles->Ajouter(nom, int32_t(i));
        }
        t->Valider();
        ComPtr<IResultat> resultat;
        net->Enregistrer(nullptr, resultat);
    }

    TGestionnaireInvocateursMultiples Invocateurs;
    TPersonnalisationEssai Perso;
    ComPtr<TListeNetBases> Liste{new TListeNetBases(this)};
};

// The application, the user base, the base in service, the data server and one client logged
// in to consult.
struct TBancServeurDonnees {
    TBancServeurDonnees() : Application(Argc, Argv) {
        using namespace essai_utilisateurs;
        TBaseXiUtilisateurs& base = Gestion.Base();
        const uint32_t profil = AjouterProfil(base, u"Profil", u"0");
        const uint32_t consult = AjouterGroupe(base, u"Consultation", GA_Consult);
        const uint32_t lecteur = AjouterUtilisateur(base, u"paul", u"Paul", false, u"mdp-paul");
        Affecter(base, lecteur, consult, profil);
        Contexte = new TGestionUtilisateurConnecte(Gestion.Gestion);
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, Contexte.get());
        Contexte->DefinirSuperUtilisateurLocal();

        const char* mo = std::getenv("TLX_BENCH_BASE_MO");
        Dossier = std::filesystem::temp_directory_path() / "tlx-bench-dataserver";
        std::filesystem::create_directories(Dossier);
        Bases.Creer(FromUtf8((Dossier / "Banc.tlx").string()), mo ? std::atoll(mo) : 100);

        Module = std::make_unique<TModuleTlxServeurDonnees>(nullptr, &Evenements);
        TVqServeurDonnees* s = Module->Serveur();
        TSingletonDictionnaireExtensions::AjouterExtension({IServeur::IID, IServeurDonnees::IID},
                                                           static_cast<IServeurDonnees*>(s));
        s->SetUtiliserUdp(false);
        s->CommunicationTcp()->FAdresseLocal = u"127.0.0.1";
        s->SetPortLocalTCP(u"0");
        s->SetIdentProfilServeur(base.Profils()->IdentDeNumero(profil));
        s->GestionnaireInterlocuteurs = new TGestionnaireInterlocuteurs;
        s->GestionnaireInterlocuteurs->Ajouter(
            {InterlocuteurServiceEssai},
            ComPtr<IInterlocuteur>(new TInterlocuteurDiffusionTCP(InterlocuteurServiceEssai, static_cast<ICommuniquantReseau*>(s), &Liste)).get());
        s->Activer();
        Client = std::make_unique<TClientServeurEssai>(s->CommunicationTcp()->GetPortNum());
        if (Client->SeConnecter(u"paul", u"mdp-paul", DemandeConsult) == NonAutorise)
            throw Exception(u"connexion refusée");
    }
    ~TBancServeurDonnees() {
        Client.reset();
        TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
        Module.reset();
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
        std::error_code e;
        std::filesystem::remove_all(Dossier, e);
    }

    // One download; the bytes received (compressed when asked).
    int64_t Telecharger(bool ASansCompression) {
        ComPtr<IInterlocuteur> i;
        CreerInterlocuteurClientUnique(InterlocuteurServiceEssai, &Client->Point, GenreCommunicationTcp,
                                       Client->Connexion, i);
        auto demande = std::make_unique<TInfosProductionFluxNetBase>();
        demande->SansCompression = ASansCompression;
        TCommandeDemanderInfosFlux ouverture(i.get(), std::move(demande));
        if (!Client->EnvoyerOrdre(ouverture)) throw Exception(u"ouverture refusée");
        int64_t recus = 0;
        for (int64_t position = 0; position < ouverture.Taille(); position += TailleMaxMorceauFlux) {
            TCommandeDemanderFlux morceau(i.get(), ouverture.IdentTransfert(), int32_t(position),
                                          int32_t(std::min<int64_t>(TailleMaxMorceauFlux, ouverture.Taille() - position)));
            if (!Client->EnvoyerOrdre(morceau)) throw Exception(u"morceau refusé");
            recus += int64_t(morceau.Donnees().size());
        }
        TCommandeSignalerTransfertFluxTermine fin(i.get(), ouverture.IdentTransfert(), true);
        Client->EnvoyerOrdre(fin);
        return recus;
    }

    int Argc = 1;
    char Nom[8] = "bench";
    char* Argv[2] = {Nom, nullptr};
    TApplicationQt Application;
    TEnregistrementGestionEssai Gestion;
    ComPtr<TGestionUtilisateurConnecte> Contexte;
    std::filesystem::path Dossier;
    TBasesBanc Bases;
    TGestionnaireInvocateursMultiples Evenements;
    TListeProxiesServicesInvocables Liste;
    std::unique_ptr<TModuleTlxServeurDonnees> Module;
    std::unique_ptr<TClientServeurEssai> Client;
};

TBancServeurDonnees& Banc() {
    static TBancServeurDonnees banc;
    return banc;
}

int64_t g_tailleBrute = 0;

void BM_TelechargementBase(benchmark::State& AEtat) {
    const bool brut = AEtat.range(0) != 0;
    int64_t octets = 0;
    for (auto _ : AEtat) octets += Banc().Telecharger(brut);
    if (brut) g_tailleBrute = octets / int64_t(AEtat.iterations());
    AEtat.SetBytesProcessed(octets);
    AEtat.SetLabel(brut ? "brut" : "zlib (octets compressés)");
}
BENCHMARK(BM_TelechargementBase)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The same number of bytes as the raw download, from a bare Qt server to a bare Qt client.
void BM_TcpNu(benchmark::State& AEtat) {
    Banc();
    const int64_t taille = g_tailleBrute > 0 ? g_tailleBrute : Banc().Telecharger(true);
    const QByteArray bloc(1 << 20, 'x');
    QTcpServer serveur;
    serveur.listen(QHostAddress::LocalHost, 0);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, serveur.serverPort());
    while (!serveur.hasPendingConnections()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QTcpSocket* emetteur = serveur.nextPendingConnection();
    while (client.state() != QAbstractSocket::ConnectedState)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    for (auto _ : AEtat) {
        int64_t envoyes = 0, recus = 0;
        while (recus < taille) {
            while (envoyes < taille && emetteur->bytesToWrite() < (4 << 20)) {
                const qint64 n = std::min<int64_t>(bloc.size(), taille - envoyes);
                emetteur->write(bloc.constData(), n);
                envoyes += n;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            recus += client.readAll().size();
        }
    }
    AEtat.SetBytesProcessed(taille * int64_t(AEtat.iterations()));
}
BENCHMARK(BM_TcpNu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
