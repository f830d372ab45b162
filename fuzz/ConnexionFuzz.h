#pragma once
// What the targets of a connection share: the TCP server (TCommunicationTcpServeur) with one
// connection accepted on a socket that stands in for the network. The socket hands the bytes
// of the input to the server's receive path (LectureSocket: the byte queue, the framing
// engine, inflating, deciphering, the check of the sender, the message table and the
// server's exchanges) in pieces, and takes whatever the server answers. Nothing reaches a
// network.
//
// The first byte of an input sets up the connection:
//
//   bits 0-1  the peer: a client not logged in, a logged-in client, a logged-in relay, a server
//   bit 2     the connection enciphers (format 2, both ways, under kCleConnexionFuzz)
//   bit 3     orders are authorised (else refused, and answered as the server does)
//   bit 4     a blacklist with the settings of level 3 watches the connection
//   bits 5-7  the size of the pieces the socket hands over: all at once, 1, 7, 64, 300, 1024,
//             4096, 16384 bytes
//
// As the server's own socket, the stand-in tells exactly what waits only after a read that
// filled what it was given; after a short one it announces a read's worth without asking.
// What the connection's receive queue holds must stay within twice the bytes it queues and
// one read's room: more stops the run.
//
// Authorised orders are read and run as the server core would (stand-in): the order is
// re-created in request form, run, and its reply form sent back when its sender waits.
//
// The header defines the classes' descriptors: one target's source includes it.

#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Erreur.h"
#include "fuzz/CibleFuzz.h"
#include "fuzz/QtFuzz.h"
#include "transport/BlackListageClientServeur.h"
#include "transport/BufferDynamique.h"
#include "transport/CommunicationTcpServeur.h"
#include "transport/ParametreSecuriteClientServeur.h"
#include "transport/SocketTcp.h"
#include "transport/orders/ModesSerialisation.h"
#include "transport/orders/OrdreDeclencherException.h"
#include "transport/orders/OrdreReseau.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstdlib>
#include <memory>

inline constexpr const char16_t* kCleConnexionFuzz = u"0123456789abcdefghijABCDEFGHIJ0123456789abcdefghijABCDEFGHIJ";
inline constexpr size_t kPiecesConnexionFuzz[] = {0, 1, 7, 64, 300, 1024, 4096, 16384};

struct TConfigConnexionFuzz {
    TypeGenreProcess Genre = GP_Client;
    bool Logue = false;
    bool Chiffree = false;
    bool OrdresAutorises = false;
    bool AvecBlacklist = false;
    size_t Piece = 0; // 0: all at once

    static TConfigConnexionFuzz DeOctet(uint8_t AOctet) {
        TConfigConnexionFuzz c;
        switch (AOctet & 3) {
        case 0: break;
        case 1: c.Logue = true; break;
        case 2: c.Genre = GP_Relais; break;
        default: c.Genre = GP_Serveur; break;
        }
        c.Logue = (AOctet & 3) != 0;
        c.Chiffree = AOctet & 4;
        c.OrdresAutorises = AOctet & 8;
        c.AvecBlacklist = AOctet & 16;
        c.Piece = kPiecesConnexionFuzz[AOctet >> 5];
        return c;
    }
    uint8_t EnOctet() const {
        const uint8_t peer = !Logue ? 0 : Genre == GP_Relais ? 2 : Genre == GP_Serveur ? 3 : 1;
        const auto* piece = std::find(std::begin(kPiecesConnexionFuzz), std::end(kPiecesConnexionFuzz), Piece);
        const uint8_t rang = uint8_t(piece - std::begin(kPiecesConnexionFuzz));
        return uint8_t(peer | (Chiffree ? 4 : 0) | (OrdresAutorises ? 8 : 0) | (AvecBlacklist ? 16 : 0) | (rang << 5));
    }
};

// The connection's socket: the input in pieces; whatever is sent is taken and dropped.
class TSocketConnexionFuzz : public TSocketTcp {
public:
    TSocketConnexionFuzz(const uint8_t* AOctets, size_t ATaille, size_t APiece)
        : FOctets(AOctets), FTaille(ATaille), FPiece(APiece ? APiece : ATaille) {
        FAdresse.sin_family = AF_INET;
        FAdresse.sin_addr.s_addr = inet_addr("10.0.0.7");
        FAdresse.sin_port = htons(49152);
    }

    bool Connecte() const override { return !FFerme; }
    sockaddr_in AdresseDistante() const override { return FAdresse; }
    int64_t OctetsEnAttenteEmission() const override { return 0; }
    void Fermer() override { FFerme = true; }
    void FermerApresEnvoi() override { FFerme = true; }
    void Connecter(const String&, uint16_t) override {}
    int64_t OctetsEnAttente() override {
        return FDernierPlein ? int64_t(std::min(FPiece, FTaille - FLus)) : LectureSansTaille;
    }
    int64_t Recevoir(void* ATampon, int64_t ATaille) override {
        const size_t n = std::min({size_t(std::max<int64_t>(ATaille, 0)), FPiece, FTaille - FLus});
        if (n) std::memcpy(ATampon, FOctets + FLus, n);
        FLus += n;
        FDernierPlein = n > 0 && int64_t(n) == ATaille;
        return int64_t(n);
    }

    // What a read without a size query announces.
    static constexpr int64_t LectureSansTaille = 16 * 1024;
    int64_t Envoyer(const void*, int64_t ATaille) override { return ATaille; }

    size_t Lus() const { return FLus; }
    bool Reste() const { return FLus < FTaille; }

private:
    const uint8_t* FOctets;
    size_t FTaille;
    size_t FPiece;
    size_t FLus = 0;
    bool FDernierPlein = false;
    bool FFerme = false;
    sockaddr_in FAdresse{};
};

// An order as clients send them, and a command that expects no reply.
class TOrdreConnexionFuzz : public TRequeteReseau {
    TLX_CLASS(TOrdreConnexionFuzz, TRequeteReseau)
    TLX_PROPRIETES_PUBLIEES((1, Numero, uint32_t), (2, Libelle, String), (3, Actif, bool), (4, Rapport, IResultat))
public:
    using TRequeteReseau::TRequeteReseau;
    void Traiter(ComPtr<IResultat>& AResultat) override {
        AResultat = GetActif() ? new TErreur(Format(u"%d %s", GetNumero(), GetLibelle())) : nullptr;
    }
};

class TCommandeConnexionFuzz : public TCommandeReseau {
    TLX_CLASS(TCommandeConnexionFuzz, TCommandeReseau)
    TLX_PROPRIETES_PUBLIEES((1, Texte, String))
public:
    using TCommandeReseau::TCommandeReseau;
    void Traiter(ComPtr<IResultat>& AResultat) override { AResultat = nullptr; }
};

TLX_CLASS_IMPL(TOrdreConnexionFuzz)
TLX_CLASS_IMPL(TCommandeConnexionFuzz)

// Declared in the registry, so that a peer's bytes can re-create them.
struct TDeclarationsConnexionFuzz {
    TDeclarationsConnexionFuzz() {
        TOrdreConnexionFuzz::ClassInfo.DeclarerMetaInfoClasse();
        TCommandeConnexionFuzz::ClassInfo.DeclarerMetaInfoClasse();
    }
};
inline const TDeclarationsConnexionFuzz g_declarationsConnexionFuzz;

// The server, active without listening; its frames go to the sockets of its rows.
class TServeurConnexionFuzz : public TCommunicationTcpServeur {
public:
    TServeurConnexionFuzz(TClassBlackListageClientServeur* ABlackList, bool AOrdresAutorises)
        : TCommunicationTcpServeur(ABlackList), FOrdresAutorises(AOrdresAutorises) {
        FActif = true;
        FNomApplication = TypeNomApplication::DepuisChaine(u"TLX");
        SetTableClientConnecte(std::make_unique<TXiClientConnecte>());
        SurTraitementOrdreReseauAutorise = Methode<&TServeurConnexionFuzz::Autoriser>(this);
        ExecuterOrdreReseau = Methode<&TServeurConnexionFuzz::Executer>(this);
        OnReceptionReponseOrdre = Methode<&TServeurConnexionFuzz::RecevoirReponse>(this);
    }

    // The row of the socket's connection set up as the configuration says; false when the
    // server refused the socket.
    bool Accepter(TSocketConnexionFuzz& ASocket, const TConfigConnexionFuzz& AConfig) {
        ConnexionSocket(&ASocket);
        uint32_t numero;
        TypeClientIP client;
        if (!TrouverClientConnecteDeSocket(&ASocket, numero, client)) return false;
        client.GenreClient = AConfig.Genre;
        client.Statut = AConfig.Logue ? AutoriseModif : NonAutorise;
        if (AConfig.Chiffree)
            for (int32_t sens : {SensEmission, SensReception}) {
                client.InfosFluxDonnees[sens].Format = 2;
                client.InfosFluxDonnees[sens].Cle = String(kCleConnexionFuzz);
            }
        ModifierClientConnecteAvecNotifications(numero, client);
        return true;
    }

private:
    bool Autoriser(int32_t, const String&, int32_t, int32_t) { return FOrdresAutorises; }

    // The server core's part: the order read, run, and answered when its sender waits.
    void Executer(const sockaddr_in&, const TypeInfosEchange& AInfos, const String& ANom, int32_t, int32_t,
                  TBytes& AOrdre) {
        bool avecReponse = true;
        TMemoryStream reponse;
        try {
            TPointerStream flux(AOrdre.data(), int64_t(AOrdre.size()));
            std::unique_ptr<TObject> objet(
                TBinaryFormatter(nullptr, true, &flux, false).ReadObject(&TFSModeRequete::ClassInfo));
            auto* ordre = dynamic_cast<TOrdreReseau*>(objet.get());
            if (!ordre) return;
            avecReponse = ordre->AvecReponse();
            ComPtr<IResultat> resultat;
            ordre->ExecuterLocalement(resultat);
            if (avecReponse) TBinaryFormatter(nullptr, true, &reponse, false).WriteObject(ordre, &TFSModeReponse::ClassInfo);
        } catch (const Exception& e) {
            if (!avecReponse) return;
            reponse.SetSize(0);
            TOrdreDeclencherException exception(e, nullptr);
            TBinaryFormatter(nullptr, true, &reponse, false).WriteObject(&exception, &TFSModeReponse::ClassInfo);
        }
        if (avecReponse)
            RepondreOrdreReseau(AInfos, TypeChaineCourte128(ANom), reponse.Memory(), uint32_t(reponse.Size()));
    }

    void RecevoirReponse(const TypeInfosEchange&, const String&, const uint8_t* AOctets, uint32_t ATaille) {
        try {
            TPointerStream flux(AOctets, ATaille);
            std::unique_ptr<TObject> objet(
                TBinaryFormatter(nullptr, true, &flux, false).ReadObject(&TFSModeReponse::ClassInfo));
        } catch (const Exception&) {
        }
    }

    bool FOrdresAutorises;
};

// Hands the stream of one connection to the server, piece by piece, as its socket delivers
// it; a connection the server closes is lost as the loop would report it.
inline void RecevoirConnexionFuzz(const TConfigConnexionFuzz& AConfig, const uint8_t* AOctets, size_t ATaille) {
    ApplicationQtFuzz();
    std::unique_ptr<TClassBlackListageClientServeur> blacklist;
    ComPtr<TParametreSecuriteClientServeur> securite;
    if (AConfig.AvecBlacklist) {
        blacklist = std::make_unique<TClassBlackListageClientServeur>();
        securite = ComPtr<TParametreSecuriteClientServeur>(new TParametreSecuriteClientServeur(nullptr, false));
        securite->DefinirObjets(blacklist.get(), nullptr);
    }
    TSocketConnexionFuzz socket(AOctets, ATaille, AConfig.Piece);
    TServeurConnexionFuzz serveur(blacklist.get(), AConfig.OrdresAutorises);
    if (!serveur.Accepter(socket, AConfig)) return;
    while (socket.Reste() && socket.Connecte()) {
        const size_t avant = socket.Lus();
        serveur.LectureSocket(&socket);
        uint32_t numero;
        TypeClientIP client;
        if (serveur.TrouverClientConnecteDeSocket(&socket, numero, client))
            if (const TBufferDynamique* queue = client.BuffersCommunication[SensReception];
                queue && queue->Allocation() > 2 * size_t(queue->Size()) + size_t(TSocketConnexionFuzz::LectureSansTaille) + 1024)
                std::abort();
        if (socket.Lus() == avant) break; // the blacklist refused to read
    }
    if (!socket.Connecte()) serveur.DeconnexionSocket(&socket);
}

// Writes the frames of what a peer sends: each message as the engine frames it (format 1).
class TEcrivainConnexionFuzz : public TServeurConnexionFuzz {
public:
    TEcrivainConnexionFuzz() : TServeurConnexionFuzz(nullptr, false) {}
    void EnvoyerTrame(const TypeInfosEchange&, const uint8_t* ATrame, uint32_t ATaille) override {
        Trames.emplace_back(ATrame, ATrame + ATaille);
    }
    std::vector<TBytes> Trames;
};

// The sequences of messages a peer sends, each with the connection it is sent on.
struct TSequenceConnexionFuzz {
    std::string Nom;
    TConfigConnexionFuzz Config;
    std::vector<TBytes> Trames; // format 1
};

inline TBytes EcrireObjetConnexionFuzz(TObject* AObjet, TypeClasseFormatSerialisation AFormat) {
    TMemoryStream flux;
    TBinaryFormatter(nullptr, true, &flux, false).WriteObject(AObjet, AFormat);
    return Contenu(flux);
}

// The host record a peer of this genre sends, zeroed first so that its padding is the same on each run.
inline TypeEnvoiHostClient HoteConnexionFuzz(TypeGenreProcess AGenre, std::string_view AHost) {
    TypeEnvoiHostClient hote;
    std::memset(static_cast<void*>(&hote), 0, sizeof hote);
    hote.GenreProcess = AGenre;
    hote.GenreProduit = PVQ_TLX;
    hote.Host = TypeChaineCourte31Ansi::DepuisChaineAnsi(AHost);
    hote.Version = TypeNetVersion(TypeVersion({22, 0, 1, 11}, u"TLX"));
    return hote;
}

inline std::vector<TSequenceConnexionFuzz> SequencesConnexionFuzz() {
    ApplicationQtFuzz();
    std::vector<TSequenceConnexionFuzz> sequences;
    const TypeInfosEchange client = TCommunicationTcpServeur::AuClient(1);
    auto ajouter = [&](const std::string& ANom, TConfigConnexionFuzz AConfig, auto&& AEcrire) {
        TEcrivainConnexionFuzz e;
        AEcrire(e);
        sequences.push_back({ANom, AConfig, std::move(e.Trames)});
    };
    TConfigConnexionFuzz nouveau, logue, relais, serveur;
    logue.Logue = true;
    logue.OrdresAutorises = true;
    relais.Genre = GP_Relais;
    relais.Logue = true;
    serveur.Genre = GP_Serveur;
    serveur.Logue = true;

    // The host exchange, in each form of the client's record.
    ajouter("hote", nouveau, [&](TEcrivainConnexionFuzz& e) {
        e.EnvoyerOrdreNul(1);
        e.DemanderHost(client);
        TypeEnvoiHostClient hote = HoteConnexionFuzz(GP_Client, "poste-12");
        e.EnvoyerHostClient(client, &hote);
        // The oldest clients: 305 bytes without the product, 53 bytes without the name.
        uint8_t ancien[305] = {};
        ancien[0] = GP_Client;
        std::memcpy(ancien + 1, &hote.Host, sizeof hote.Host);
        std::memcpy(ancien + 33, &hote.Version, sizeof hote.Version);
        e.EnvoyerOrdreRecord(client, CM_ENVOYER_HOST, ancien, sizeof ancien);
        uint8_t court[53] = {};
        court[0] = GP_Client;
        std::memcpy(court + 1, &hote.Host, sizeof hote.Host);
        const uint32_t numeros[4] = {22, 0, 1, 11};
        std::memcpy(court + 37, numeros, sizeof numeros);
        e.EnvoyerOrdreRecord(client, CM_ENVOYER_HOST, court, sizeof court);
        e.EnvoyerHostServeur(client);
    });
    ajouter("serveur", serveur, [&](TEcrivainConnexionFuzz& e) {
        TypeEnvoiHostClient hote = HoteConnexionFuzz(GP_Serveur, "serveur-2");
        e.EnvoyerHostClient(client, &hote);
        TypeEtatTraitementLong etat;
        etat.Active = true;
        etat.InfosDemandeur = String(u"Sauvegarde");
        e.EnvoyerOrdreRecord(client, CM_ENVOYER_TRAITEMENT_LONG, &etat, sizeof etat);
        etat.Active = false;
        e.EnvoyerOrdreRecord(client, CM_ENVOYER_TRAITEMENT_LONG, &etat, sizeof etat);
    });
    // Orders, a command, a reply, then the end of the connection.
    auto ordres = [&](TEcrivainConnexionFuzz& e) {
        TOrdreConnexionFuzz ordre(false);
        ordre.SetNumero(7);
        ordre.SetLibelle(u"Salle B12 é");
        ordre.SetActif(true);
        ordre.SetAvecReponse(true);
        TBytes octets = EcrireObjetConnexionFuzz(&ordre, &TFSModeRequete::ClassInfo);
        e.EnvoyerOrdreReseau(client, TypeChaineCourte128(ordre.ClassName()), 0, 3, octets);
        TCommandeConnexionFuzz commande(false);
        commande.SetTexte(u"rafraîchir");
        octets = EcrireObjetConnexionFuzz(&commande, &TFSModeRequete::ClassInfo);
        e.EnvoyerOrdreReseau(client, TypeChaineCourte128(commande.ClassName()), 1, 3, octets);
        ordre.SetResultatTraiter(ComPtr<IResultat>(new TErreur(u"7 Salle B12 é")));
        const TBytes reponse = EcrireObjetConnexionFuzz(&ordre, &TFSModeReponse::ClassInfo);
        e.RepondreOrdreReseau(client, TypeChaineCourte128(ordre.ClassName()), reponse.data(), uint32_t(reponse.size()));
        e.EnvoyerOrdreNul(1);
        e.SignalerArretImminent(client, MDA_Silencieux, 0);
    };
    ajouter("ordres", logue, ordres);
    TConfigConnexionFuzz refuses = logue;
    refuses.OrdresAutorises = false;
    refuses.Piece = 7;
    ajouter("ordres-refuses", refuses, ordres);
    TConfigConnexionFuzz chiffree = logue;
    chiffree.Chiffree = true;
    chiffree.AvecBlacklist = true;
    chiffree.Piece = 300;
    ajouter("ordres-chiffres", chiffree, ordres);
    // A relay brings a connection of its own, then speaks for it.
    ajouter("relais", relais, [&](TEcrivainConnexionFuzz& e) {
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = inet_addr("192.168.1.20");
        e.DemanderIdentConnexion(1, 9, adresse);
        e.EnvoyerOrdreRecord(TCommunicationTcpServeur::AuClient(2), CM_DEMANDER_HOST, nullptr, 0);
        TypeEtatTraitementLong etat;
        etat.Active = true;
        e.EnvoyerOrdreRecord(TCommunicationTcpServeur::AuClient(2), CM_ENVOYER_TRAITEMENT_LONG, &etat, sizeof etat);
        const int32_t seul = 11;
        e.EnvoyerOrdreRecord(client, CM_DEMANDER_IDENT_CONNEXION, &seul, sizeof seul);
    });
    return sequences;
}

// The packets of a sequence after its configuration byte: the frames the engine writes, inflated.
inline TBytes PaquetsConnexionFuzz(const TSequenceConnexionFuzz& ASequence) {
    TBytes paquets{ASequence.Config.EnOctet()};
    for (const TBytes& trame : ASequence.Trames) {
        TBytes paquet;
        DecompresserZlib(trame.data() + TailleEnteteTrame, trame.size() - TailleEnteteTrame, TailleMaxTrame, paquet);
        paquets.insert(paquets.end(), paquet.begin(), paquet.end());
    }
    return paquets;
}

// Frames packets so that the fuzzer reaches their content: a sequence of packets (version, 0,
// message identifier, TypeInfosEchange, payload length L, then L bytes; the last packet ends
// with the input), each compressed into a frame and, on a connection that enciphers,
// enciphered under its key.
inline TBytes TramesPaquetsConnexionFuzz(const uint8_t* AData, size_t ATaille, bool AChiffree) {
    TBytes flux;
    for (size_t p = 0; p < ATaille;) {
        size_t n = ATaille - p;
        if (n >= TailleEntetePaquet) {
            uint32_t longueur;
            std::memcpy(&longueur, AData + p + 11, 4);
            n = std::min<size_t>(n, TailleEntetePaquet + size_t(longueur));
        }
        TBytes z;
        CompresserZlib(AData + p, n, z);
        TBytes trame{1, 1};
        const uint32_t taille = uint32_t(z.size());
        trame.insert(trame.end(), reinterpret_cast<const uint8_t*>(&taille), reinterpret_cast<const uint8_t*>(&taille) + 4);
        trame.insert(trame.end(), z.begin(), z.end());
        if (AChiffree) {
            TypeInfoFluxDonnees emission;
            emission.Format = 2;
            emission.Cle = String(kCleConnexionFuzz);
            TBytes chiffree;
            TCommunicationIp::ChiffrerTrame(trame.data(), uint32_t(trame.size()), emission, chiffree);
            trame = std::move(chiffree);
        }
        flux.insert(flux.end(), trame.begin(), trame.end());
        p += n;
    }
    return flux;
}
