#include "platform/DisplayServers.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace platform {

namespace {

using Horloge = std::chrono::steady_clock;

// The parts of an X display name ("[protocol/][host]:display[.screen]") the probe uses; none
// for a name it cannot read (a DECnet "host::0" among them).
struct TNomAffichageX {
    bool Local = true;
    std::string Hote;
    std::string Numero; // the display number's digits, as the authority file names it
};

std::optional<TNomAffichageX> LireNomAffichageX(const std::string& ANom) {
    const size_t deuxPoints = ANom.rfind(':');
    if (deuxPoints == std::string::npos) return std::nullopt;
    std::string hote = ANom.substr(0, deuxPoints), protocole;
    if (const size_t barre = hote.find('/'); barre != std::string::npos) {
        protocole = hote.substr(0, barre);
        hote = hote.substr(barre + 1);
    }
    if (!hote.empty() && hote.back() == ':') return std::nullopt;
    if (hote.size() >= 2 && hote.front() == '[' && hote.back() == ']') hote = hote.substr(1, hote.size() - 2);
    const std::string reste = ANom.substr(deuxPoints + 1);
    const std::string numero = reste.substr(0, reste.find('.'));
    if (numero.empty() || numero.size() > 5 || numero.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    TNomAffichageX nom;
    nom.Local = protocole == "unix" || (protocole.empty() && (hote.empty() || hote == "unix"));
    nom.Hote = hote;
    nom.Numero = numero;
    return nom;
}

// The milliseconds left before AFin, at least 0.
int Reste(Horloge::time_point AFin) {
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(AFin - Horloge::now()).count();
    return reste > 0 ? int(reste) : 0;
}

bool Attendre(int ADescripteur, short AEvenement, Horloge::time_point AFin) {
    pollfd attente{ADescripteur, AEvenement, 0};
    for (;;) {
        const int n = poll(&attente, 1, Reste(AFin));
        if (n > 0) return true;
        if (n == 0 || errno != EINTR) return false;
    }
}

// A connection made within the time: the socket is non-blocking, so that a listener whose queue
// is full (or a host that drops the request) holds the probe no longer than the time.
int Connecter(int AFamille, const sockaddr* AAdresse, socklen_t ATaille, Horloge::time_point AFin) {
    const int s = socket(AFamille, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0) return -1;
    int reponse = connect(s, AAdresse, ATaille);
    // A local listener whose queue is full answers "again" at once: asked again until the time.
    while (reponse != 0 && errno == EAGAIN && AFamille == AF_UNIX && Reste(AFin) > 0) {
        poll(nullptr, 0, std::min(Reste(AFin), 20));
        reponse = connect(s, AAdresse, ATaille);
    }
    if (reponse == 0) return s;
    int erreur = errno;
    if (erreur == EINPROGRESS) {
        socklen_t taille = sizeof erreur;
        if (Attendre(s, POLLOUT, AFin) && getsockopt(s, SOL_SOCKET, SO_ERROR, &erreur, &taille) == 0 && erreur == 0)
            return s;
    }
    close(s);
    return -1;
}

// The local server's socket: the abstract one first, then the one in /tmp/.X11-unix, as the X
// client library tries them.
int ConnecterLocal(const std::string& ANumero, Horloge::time_point AFin) {
    const std::string chemin = "/tmp/.X11-unix/X" + ANumero;
    for (const bool abstrait : {true, false}) {
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        const size_t debut = abstrait ? 1 : 0;
        std::memcpy(adresse.sun_path + debut, chemin.c_str(), chemin.size() + 1 - debut);
        const socklen_t taille = socklen_t(offsetof(sockaddr_un, sun_path) + debut + chemin.size() + (abstrait ? 0 : 1));
        if (const int s = Connecter(AF_UNIX, reinterpret_cast<const sockaddr*>(&adresse), taille, AFin); s >= 0)
            return s;
    }
    return -1;
}

int ConnecterTcp(const std::string& AHote, const std::string& ANumero, Horloge::time_point AFin) {
    addrinfo indications{};
    indications.ai_socktype = SOCK_STREAM;
    addrinfo* adresses = nullptr;
    const std::string port = std::to_string(6000 + std::atoi(ANumero.c_str()));
    if (getaddrinfo(AHote.c_str(), port.c_str(), &indications, &adresses) != 0) return -1;
    int s = -1;
    for (addrinfo* a = adresses; a && s < 0 && Reste(AFin) > 0; a = a->ai_next)
        s = Connecter(a->ai_family, a->ai_addr, a->ai_addrlen, AFin);
    freeaddrinfo(adresses);
    return s;
}

// What the authority file says for the connection (its family and address as the X client
// library gives them): the cookie of MIT-MAGIC-COOKIE-1, the one method the probe offers; empty
// when there is none (the server then judges by its own rules).
struct TAutorisation {
    std::string Nom, Donnees;
};

constexpr uint16_t cFamilleInternet = 0, cFamilleInternet6 = 6, cFamilleLocale = 256, cFamilleJoker = 65535;

TAutorisation Autorisation(int ASocket, const std::string& ANumero) {
    sockaddr_storage pair{};
    socklen_t taille = sizeof pair;
    uint16_t famille = cFamilleLocale;
    std::string adresse;
    if (getpeername(ASocket, reinterpret_cast<sockaddr*>(&pair), &taille) == 0) {
        if (pair.ss_family == AF_INET) {
            const auto& v4 = reinterpret_cast<const sockaddr_in&>(pair).sin_addr;
            if (ntohl(v4.s_addr) != INADDR_LOOPBACK) {
                famille = cFamilleInternet;
                adresse.assign(reinterpret_cast<const char*>(&v4), 4);
            }
        } else if (pair.ss_family == AF_INET6) {
            const auto& v6 = reinterpret_cast<const sockaddr_in6&>(pair).sin6_addr;
            if (IN6_IS_ADDR_V4MAPPED(&v6)) {
                if (std::memcmp(v6.s6_addr + 12, "\x7f\0\0\1", 4) != 0) {
                    famille = cFamilleInternet;
                    adresse.assign(reinterpret_cast<const char*>(v6.s6_addr + 12), 4);
                }
            } else if (!IN6_IS_ADDR_LOOPBACK(&v6)) {
                famille = cFamilleInternet6;
                adresse.assign(reinterpret_cast<const char*>(v6.s6_addr), 16);
            }
        }
    }
    if (famille == cFamilleLocale) {
        char hote[256] = {};
        if (gethostname(hote, sizeof hote - 1) != 0) return {};
        adresse = hote;
    }
    std::string fichier;
    if (const char* xauthority = std::getenv("XAUTHORITY"); xauthority && *xauthority)
        fichier = xauthority;
    else if (const char* maison = std::getenv("HOME"); maison && *maison)
        fichier = std::string(maison) + "/.Xauthority";
    if (fichier.empty()) return {};
    // A user's file of a few entries: anything larger is not read.
    std::ifstream flux(fichier, std::ios::binary);
    std::vector<char> octets;
    if (flux) octets.assign(std::istreambuf_iterator<char>(flux), {});
    if (octets.size() > (1u << 20)) return {};
    // Entries: a family (2 bytes, big-endian), then address, display number, method name and
    // data, each a 2-byte length and its bytes.
    size_t p = 0;
    const auto mot = [&](uint16_t& AValeur) {
        if (octets.size() - p < 2) return false;
        AValeur = uint16_t(uint8_t(octets[p]) << 8 | uint8_t(octets[p + 1]));
        p += 2;
        return true;
    };
    const auto champ = [&](std::string& AValeur) {
        uint16_t longueur = 0;
        if (!mot(longueur) || octets.size() - p < longueur) return false;
        AValeur.assign(octets.data() + p, longueur);
        p += longueur;
        return true;
    };
    while (p < octets.size()) {
        uint16_t familleEntree = 0;
        TAutorisation entree;
        std::string adresseEntree, numeroEntree;
        if (!mot(familleEntree) || !champ(adresseEntree) || !champ(numeroEntree) || !champ(entree.Nom) ||
            !champ(entree.Donnees))
            break;
        const bool hote = familleEntree == cFamilleJoker || (familleEntree == famille && adresseEntree == adresse);
        if (hote && (numeroEntree.empty() || numeroEntree == ANumero) && entree.Nom == "MIT-MAGIC-COOKIE-1")
            return entree;
    }
    return {};
}

bool Ecrire(int ASocket, const std::string& AOctets, Horloge::time_point AFin) {
    for (size_t ecrits = 0; ecrits < AOctets.size();) {
        const ssize_t n = send(ASocket, AOctets.data() + ecrits, AOctets.size() - ecrits, MSG_NOSIGNAL);
        if (n > 0) {
            ecrits += size_t(n);
        } else if (n < 0 && errno == EINTR) {
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && Attendre(ASocket, POLLOUT, AFin)) {
        } else {
            return false;
        }
    }
    return true;
}

std::string Remplir(std::string ATexte) {
    ATexte.resize((ATexte.size() + 3) / 4 * 4, '\0');
    return ATexte;
}

} // namespace

bool XDisplayAnswers(const std::string& AName, int ADelaiMs) {
    const std::optional<TNomAffichageX> nom = LireNomAffichageX(AName);
    if (!nom) return false;
    const Horloge::time_point fin = Horloge::now() + std::chrono::milliseconds(ADelaiMs);
    const int s = nom->Local ? ConnecterLocal(nom->Numero, fin) : ConnecterTcp(nom->Hote, nom->Numero, fin);
    if (s < 0) return false;
    // The set-up request: byte order (little-endian), protocol 11.0, the method's name and
    // data lengths, then both, each padded to four bytes.
    const TAutorisation autorisation = Autorisation(s, nom->Numero);
    std::string requete = {'l', 0, 11, 0, 0, 0};
    for (const size_t longueur : {autorisation.Nom.size(), autorisation.Donnees.size()}) {
        requete += char(longueur & 0xFF);
        requete += char(longueur >> 8);
    }
    requete += std::string(2, '\0');
    requete += Remplir(autorisation.Nom) + Remplir(autorisation.Donnees);
    // The reply's first 8 bytes: its status (0 refused, 1 accepted, 2 more authentication asked),
    // the reason's length, the protocol's version, what follows in 4-byte units. Only they are
    // read: what follows, however long it says it is, is no part of the answer.
    uint8_t entete[8];
    size_t lus = 0;
    if (Ecrire(s, requete, fin))
        while (lus < sizeof entete && Attendre(s, POLLIN, fin)) {
            const ssize_t n = recv(s, entete + lus, sizeof entete - lus, 0);
            if (n > 0) lus += size_t(n);
            else if (n == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) break;
        }
    close(s);
    return lus == sizeof entete && entete[0] == 1 && entete[2] == 11 && entete[3] == 0;
}

bool WaylandDisplayAnswers(const std::string& AName, const std::string& ARuntimeFolder) {
    if (AName.empty() || (AName[0] != '/' && ARuntimeFolder.empty())) return false;
    const std::string chemin = AName[0] == '/' ? AName : ARuntimeFolder + "/" + AName;
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (chemin.size() >= sizeof adresse.sun_path) return false;
    std::memcpy(adresse.sun_path, chemin.c_str(), chemin.size() + 1);
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    const bool repond = connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    close(s);
    return repond;
}

} // namespace platform
