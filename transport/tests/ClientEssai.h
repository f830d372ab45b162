#pragma once
// What the TCP tests share: the process's Qt application, a loop that handles events until a
// condition holds (with a generous deadline that only a broken test reaches), and a client
// of the protocol over a plain QTcpSocket that sends frames and reads back the packets the
// server sends it (deciphering them once it has a session key).

#include "host/ApplicationQt.h"
#include "transport/ChiffreurClientServeur.h"
#include "transport/CommunicationIp.h"
#include "transport/orders/tests/OctetsOrdres.h"
#include "transport/tests/Octets.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpSocket>

#include <chrono>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace essaitcp {

// The echo message of the TCP tests.
inline constexpr uint32_t CM_ECHO = 0x50001;

template <class T>
TBytes Octets(const T& AValeur) {
    const auto* p = reinterpret_cast<const uint8_t*>(&AValeur);
    return TBytes(p, p + sizeof(T));
}

// Handles the loop's events until the condition holds; false after the deadline.
inline bool Attendre(const std::function<bool()>& ACondition, int ASecondes = 20) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(ASecondes);
    while (!ACondition()) {
        if (std::chrono::steady_clock::now() > fin) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
        // As the program's loop does: objects let go are deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
// Handles what is pending now, and what that brings, a few passes.
inline void Traiter(int APasses = 5) {
    for (int i = 0; i < APasses; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

inline TBytes Paquet(uint32_t AId, int32_t AIdent, uint8_t AGenre, const TBytes& AParametre) {
    return TBytes{1, 0} + Octets(AId) + Octets(AIdent) + TBytes{AGenre} + Octets(uint32_t(AParametre.size())) +
           AParametre;
}
inline TBytes TrameClaire(const TBytes& APaquet) {
    TBytes z;
    CompresserZlib(APaquet.data(), APaquet.size(), z);
    return TBytes{1, 1} + Octets(int32_t(z.size())) + z;
}
inline TBytes Trame(uint32_t AId, const TBytes& AParametre = {}, int32_t AIdent = 0, uint8_t AGenre = GE_Unique) {
    return TrameClaire(Paquet(AId, AIdent, AGenre, AParametre));
}

// The payload of an order message (0x70003).
inline TBytes MessageOrdre(const String& ANom, const TBytes& AOrdre, int32_t AAutorisations = 5,
                           int32_t AInterlocuteur = 8, uint8_t AVersion = 1, int32_t ALongueur = -1) {
    const TypeChaineCourte128 nom = ANom;
    return TBytes{AVersion, 0} + Octets(TypeInfosEchange{0, GE_Unique}) + Octets(nom) + Octets(AAutorisations) +
           Octets(AInterlocuteur) + Octets(ALongueur < 0 ? uint32_t(AOrdre.size()) : uint32_t(ALongueur)) + AOrdre;
}

struct TPaquetEssai {
    uint32_t Id;
    int32_t Ident;
    uint8_t Genre;
    TBytes Parametre;
    uint8_t Format; // of the frame it came in
};

// The packet of a plain frame's body.
inline TPaquetEssai LirePaquetEssai(const uint8_t* ACorps, size_t ATaille) {
    TBytes p;
    DecompresserZlib(ACorps, ATaille, TailleMaxTrame, p);
    TPaquetEssai r;
    std::memcpy(&r.Id, &p[2], 4);
    std::memcpy(&r.Ident, &p[6], 4);
    r.Genre = p[10];
    uint32_t n;
    std::memcpy(&n, &p[11], 4);
    r.Parametre.assign(p.begin() + 15, p.begin() + 15 + n);
    r.Format = 1;
    return r;
}

class TClientEssai {
public:
    // From ALocale (another loopback address, 127.0.0.2...) when given.
    explicit TClientEssai(uint16_t APort, const char* ALocale = nullptr) : FSocket(std::make_unique<QTcpSocket>()) {
        QObject::connect(FSocket.get(), &QIODevice::readyRead, [this] { Lire(); });
        QObject::connect(FSocket.get(), &QAbstractSocket::disconnected, [this] { Ferme = true; });
        if (ALocale) FSocket->bind(QHostAddress(QString::fromLatin1(ALocale)));
        FSocket->connectToHost(QHostAddress::LocalHost, APort);
    }
    bool Connecte() const { return FSocket->state() == QAbstractSocket::ConnectedState; }
    void Envoyer(const TBytes& AOctets) {
        FSocket->write(reinterpret_cast<const char*>(AOctets.data()), qint64(AOctets.size()));
    }
    // A frame enciphered with the session key.
    void EnvoyerChiffre(const TBytes& ATrameClaire) {
        TypeInfoFluxDonnees emission;
        emission.Format = 2;
        emission.Cle = Cle;
        TBytes t;
        TCommunicationIp::ChiffrerTrame(ATrameClaire.data(), uint32_t(ATrameClaire.size()), emission, t);
        Envoyer(t);
    }
    // Stops reading: the system's buffers fill up behind.
    void ArreterLecture() {
        FLecture = false;
        FSocket->setReadBufferSize(1);
    }
    void ReprendreLecture() {
        FLecture = true;
        FSocket->setReadBufferSize(0);
        Lire();
    }
    bool Attendre(size_t ANombre, int ASecondes = 20) {
        return essaitcp::Attendre([&] { return Recus.size() >= ANombre; }, ASecondes);
    }

    std::vector<TPaquetEssai> Recus;
    String Cle; // the session key, once enciphered frames are expected
    bool Ferme = false;
    TBytes Tampon;

private:
    void Lire() {
        if (!FLecture) return;
        const QByteArray octets = FSocket->readAll();
        Tampon.insert(Tampon.end(), octets.begin(), octets.end());
        while (Tampon.size() >= 6) {
            int32_t taille;
            std::memcpy(&taille, &Tampon[2], 4);
            if (Tampon.size() < 6 + size_t(taille)) break;
            const uint8_t format = Tampon[1];
            TBytes corps(Tampon.begin() + 6, Tampon.begin() + 6 + taille);
            Tampon.erase(Tampon.begin(), Tampon.begin() + 6 + taille);
            if (format == 2) {
                TChiffreurClientServeur d(Cle);
                TBytes clair(size_t(TChiffreurClientServeur::TailleApresDechiffrement(corps.data(), taille)));
                ASSERT_TRUE(d.TryDechiffrer(corps.data(), taille, clair.data(), int32_t(clair.size())));
                corps.assign(clair.begin() + 6, clair.end());
            }
            TPaquetEssai r = LirePaquetEssai(corps.data(), corps.size());
            r.Format = format;
            Recus.push_back(std::move(r));
        }
    }

    std::unique_ptr<QTcpSocket> FSocket;
    bool FLecture = true;
};

// The process's Qt application for each test, and enough file descriptors for many sockets.
class AvecQt : public ::testing::Test {
protected:
    void SetUp() override {
        rlimit r;
        if (getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur < 4096 && r.rlim_max > r.rlim_cur) {
            r.rlim_cur = std::min<rlim_t>(r.rlim_max, 4096);
            setrlimit(RLIMIT_NOFILE, &r);
        }
        // Window tests run in the Qt application their program made; the server's loop is its own.
        if (!QCoreApplication::instance()) FQt = std::make_unique<TApplicationQt>(argc, argv);
    }
    void TearDown() override {
        Traiter();
        FQt.reset();
    }

    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<TApplicationQt> FQt;
};

} // namespace essaitcp
