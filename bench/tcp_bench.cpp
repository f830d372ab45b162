// The TCP server on loopback, in the process's Qt loop as the server runs it:
//   - the round trip of a small order (0x70003 in, its 0x70004 reply out) through the server,
//     beside a bare Qt echo server that sends the same request bytes back, in the same run;
//   - sending one 1 KiB message to 500 connected clients: the frame is compressed once and
//     handed to every connection (the call's own CPU time), and the same until every client
//     has it; plain, then enciphered per recipient.
// The clients send bytes made beforehand and only count the bytes of the answers.

#include "bench/ApplicationBanc.h"
#include "transport/CommunicationTcpServeur.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <vector>

namespace {

void TraiterJusqua(const std::function<bool()>& ACondition) {
    while (!ACondition()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

template <class T>
void Ajouter(TBytes& AOctets, const T& AValeur) {
    const size_t n = AOctets.size();
    AOctets.resize(n + sizeof(T));
    std::memcpy(AOctets.data() + n, &AValeur, sizeof(T));
}

TBytes Trame(uint32_t AId, const TBytes& AParametre) {
    TBytes paquet = {1, 0};
    Ajouter(paquet, AId);
    Ajouter(paquet, TypeInfosEchange{0, GE_Unique});
    Ajouter(paquet, uint32_t(AParametre.size()));
    const size_t n = paquet.size();
    paquet.resize(n + AParametre.size());
    if (!AParametre.empty()) std::memcpy(&paquet[n], AParametre.data(), AParametre.size());
    TBytes z;
    CompresserZlib(paquet.data(), paquet.size(), z);
    TBytes trame(6 + z.size());
    trame[0] = trame[1] = 1;
    const int32_t taille = int32_t(z.size());
    std::memcpy(&trame[2], &taille, 4);
    std::memcpy(&trame[6], z.data(), z.size());
    return trame;
}

// A client that counts whole frames received.
class TClient {
public:
    explicit TClient(uint16_t APort, bool ATrames = true) : FTrames(ATrames) {
        QObject::connect(&FSocket, &QIODevice::readyRead, [this] { Lire(); });
        FSocket.connectToHost(QHostAddress::LocalHost, APort);
        FSocket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }
    bool Connecte() const { return FSocket.state() == QAbstractSocket::ConnectedState; }
    void Envoyer(const TBytes& AOctets) { FSocket.write(reinterpret_cast<const char*>(AOctets.data()), qint64(AOctets.size())); }
    int64_t Recus = 0; // frames, or bytes for a bare echo

private:
    void Lire() {
        const QByteArray octets = FSocket.readAll();
        if (!FTrames) {
            Recus += octets.size();
            return;
        }
        FTampon.insert(FTampon.end(), octets.begin(), octets.end());
        size_t debut = 0;
        while (FTampon.size() - debut >= 6) {
            int32_t taille;
            std::memcpy(&taille, &FTampon[debut + 2], 4);
            if (FTampon.size() - debut < 6 + size_t(taille)) break;
            debut += 6 + size_t(taille);
            ++Recus;
        }
        FTampon.erase(FTampon.begin(), FTampon.begin() + std::ptrdiff_t(debut));
    }
    QTcpSocket FSocket;
    bool FTrames;
    TBytes FTampon;
};

// The server with every order admitted, each answered with its own bytes.
class TServeur {
public:
    TServeur() : FServeur(std::make_unique<TCommunicationTcpServeur>(nullptr)) {
        FServeur->FAdresseLocal = u"127.0.0.1";
        FServeur->SurTraitementOrdreReseauAutorise = Methode<&TServeur::Autoriser>(this);
        FServeur->ExecuterOrdreReseau = Methode<&TServeur::Executer>(this);
        FServeur->Activer();
    }
    bool Autoriser(int32_t, const String&, int32_t, int32_t) { return true; }
    void Executer(const sockaddr_in&, const TypeInfosEchange& AInfos, const String& ANom, int32_t, int32_t, TBytes& AOrdre) {
        FServeur->RepondreOrdreReseau(AInfos, ANom, AOrdre.data(), uint32_t(AOrdre.size()));
    }
    std::unique_ptr<TCommunicationTcpServeur> FServeur;
};

TBytes MessageOrdre() {
    // A small order in request form: its class identity and a few properties' bytes.
    TBytes ordre(40, 0x2A);
    TBytes m = {1, 0};
    Ajouter(m, TypeInfosEchange{0, GE_Unique});
    Ajouter(m, TypeChaineCourte128(u"TRequeteEssai"));
    Ajouter(m, int32_t(0));
    Ajouter(m, int32_t(1));
    Ajouter(m, uint32_t(ordre.size()));
    const size_t n = m.size();
    m.resize(n + ordre.size());
    std::memcpy(&m[n], ordre.data(), ordre.size());
    return Trame(CM_ENVOYER_OrdreReseau, m);
}

void AllerRetourOrdre(benchmark::State& AEtat) {
    ApplicationBanc();
    TServeur serveur;
    TClient client(serveur.FServeur->GetPortNum());
    TraiterJusqua([&] { return client.Connecte() && serveur.FServeur->TableClientConnecte()->NombreArticles() == 1; });
    const TBytes requete = MessageOrdre();
    for (auto _ : AEtat) {
        const int64_t attendu = client.Recus + 1;
        client.Envoyer(requete);
        TraiterJusqua([&] { return client.Recus == attendu; });
    }
    AEtat.counters["octets_requete"] = double(requete.size());
}
BENCHMARK(AllerRetourOrdre)->UseRealTime();

// The same request bytes, sent back as they are by a bare Qt echo.
class TEcho : public QTcpServer {
protected:
    void incomingConnection(qintptr ADescripteur) override {
        auto* s = new QTcpSocket(this);
        s->setSocketDescriptor(ADescripteur);
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(s, &QIODevice::readyRead, [s] { s->write(s->readAll()); });
    }
};

void AllerRetourEchoNu(benchmark::State& AEtat) {
    ApplicationBanc();
    TEcho echo;
    echo.listen(QHostAddress::LocalHost, 0);
    TClient client(echo.serverPort(), false);
    TraiterJusqua([&] { return client.Connecte(); });
    const TBytes requete = MessageOrdre();
    for (auto _ : AEtat) {
        const int64_t attendu = client.Recus + int64_t(requete.size());
        client.Envoyer(requete);
        TraiterJusqua([&] { return client.Recus == attendu; });
    }
}
BENCHMARK(AllerRetourEchoNu)->UseRealTime();

// 500 connected clients; range(0): 1 enciphered per recipient.
struct TDiffusion {
    TDiffusion(bool AChiffre) {
        rlimit r;
        if (getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur < 4096) {
            r.rlim_cur = std::min<rlim_t>(r.rlim_max, 4096);
            setrlimit(RLIMIT_NOFILE, &r);
        }
        for (int i = 0; i < 500; ++i) Clients.push_back(std::make_unique<TClient>(Serveur.FServeur->GetPortNum()));
        TraiterJusqua([&] { return Serveur.FServeur->TableClientConnecte()->NombreArticles() == 500; });
        if (AChiffre) {
            TXiClientConnecte& table = *Serveur.FServeur->TableClientConnecte();
            for (uint32_t n : table) {
                TypeClientIP c = table.Client(n);
                c.InfosFluxDonnees[SensEmission].Format = 2;
                c.InfosFluxDonnees[SensEmission].Cle = u"0123456789abcdefghijABCDEFGHIJ0123456789abcdefghijABCDEFGHIJ";
                table.Remplacer(n, &c);
            }
        }
        Message.resize(1024);
        std::mt19937 alea(3);
        for (auto& o : Message) o = uint8_t(alea() % 16); // text-like: it compresses somewhat
    }
    // One message to every connected client.
    void Envoyer() {
        Serveur.FServeur->EnvoyerOrdreRecord(TCommunicationTcpServeur::ATousLesClientsConnectes(), 0x50001,
                                             Message.data(), uint32_t(Message.size()));
    }
    int64_t Total() const {
        int64_t t = 0;
        for (const auto& c : Clients) t += c->Recus;
        return t;
    }
    TServeur Serveur;
    std::vector<std::unique_ptr<TClient>> Clients;
    TBytes Message;
};

void Diffusion500Appel(benchmark::State& AEtat) {
    ApplicationBanc();
    TDiffusion d(AEtat.range(0) != 0);
    for (auto _ : AEtat) {
        const int64_t attendu = d.Total() + 500;
        d.Envoyer();
        AEtat.PauseTiming();
        TraiterJusqua([&] { return d.Total() == attendu; });
        AEtat.ResumeTiming();
    }
}
BENCHMARK(Diffusion500Appel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void Diffusion500JusquauxClients(benchmark::State& AEtat) {
    ApplicationBanc();
    TDiffusion d(AEtat.range(0) != 0);
    for (auto _ : AEtat) {
        const int64_t attendu = d.Total() + 500;
        d.Envoyer();
        TraiterJusqua([&] { return d.Total() == attendu; });
    }
}
BENCHMARK(Diffusion500JusquauxClients)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
