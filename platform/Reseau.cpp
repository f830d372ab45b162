#include "platform/Reseau.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <limits.h>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <sstream>
#include <unistd.h>

namespace platform {

std::string NomHoteLocal() {
    // Every log-in's host record names the machine: the name is asked of the system again only
    // once a few seconds have passed, so that a renamed host still shows soon.
    // Never destroyed: a call made while the program ends still finds it.
    struct TConnu {
        std::mutex Verrou;
        std::string Nom;
        std::chrono::steady_clock::time_point Lu;
    };
    static TConnu* const connu = new TConnu;
    const auto maintenant = std::chrono::steady_clock::now();
    std::lock_guard<std::mutex> garde(connu->Verrou);
    if (connu->Nom.empty() || maintenant - connu->Lu > std::chrono::seconds(5)) {
        char nom[257] = {};
        connu->Nom = gethostname(nom, sizeof nom - 1) == 0 ? nom : "";
        connu->Lu = maintenant;
    }
    return connu->Nom;
}

std::vector<std::string> AdressesLocales() {
    std::vector<std::string> adresses;
    const std::string hote = NomHoteLocal();
    addrinfo indications{};
    indications.ai_family = AF_INET;
    indications.ai_socktype = SOCK_STREAM;
    addrinfo* liste = nullptr;
    if (hote.empty() || getaddrinfo(hote.c_str(), nullptr, &indications, &liste) != 0) return adresses;
    for (addrinfo* a = liste; a; a = a->ai_next) {
        char texte[INET_ADDRSTRLEN];
        const auto* ip = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (inet_ntop(AF_INET, &ip->sin_addr, texte, sizeof texte)) adresses.emplace_back(texte);
    }
    freeaddrinfo(liste);
    return adresses;
}

bool PortDeService(const std::string& ANom, const std::string& AProtocole, uint16_t& APort) {
    servent resultat;
    servent* trouve = nullptr;
    char tampon[1024];
    if (getservbyname_r(ANom.c_str(), AProtocole.c_str(), &resultat, tampon, sizeof tampon, &trouve) != 0 ||
        !trouve)
        return false;
    APort = ntohs(uint16_t(trouve->s_port));
    return true;
}

namespace {

// The inodes of the sockets of a /proc/net table whose local port is APort, in table order.
std::vector<unsigned long> InodesSurPort(const char* ATable, uint16_t APort) {
    std::vector<unsigned long> inodes;
    std::ifstream table(ATable);
    std::string ligne;
    std::getline(table, ligne); // the heading
    while (std::getline(table, ligne)) {
        // "sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout inode"
        std::istringstream champs(ligne);
        std::string sl, local, distant, etat, files, minuteur, retransmis;
        unsigned long uid = 0, delai = 0, inode = 0;
        if (!(champs >> sl >> local >> distant >> etat >> files >> minuteur >> retransmis >> uid >> delai >> inode))
            continue;
        const size_t deuxPoints = local.find(':');
        if (deuxPoints == std::string::npos) continue;
        if (std::stoul(local.substr(deuxPoints + 1), nullptr, 16) == APort && inode != 0) inodes.push_back(inode);
    }
    return inodes;
}

// The process holding the socket of that inode; 0 when none is found.
pid_t ProcessusDuSocket(unsigned long AInode) {
    const std::string cible = "socket:[" + std::to_string(AInode) + "]";
    DIR* proc = opendir("/proc");
    if (!proc) return 0;
    pid_t trouve = 0;
    while (dirent* e = readdir(proc)) {
        char* fin = nullptr;
        const long pid = std::strtol(e->d_name, &fin, 10);
        if (*fin != '\0' || pid <= 0) continue;
        const std::string dossier = "/proc/" + std::string(e->d_name) + "/fd";
        DIR* fds = opendir(dossier.c_str());
        if (!fds) continue;
        while (dirent* f = readdir(fds)) {
            char lien[PATH_MAX];
            const std::string chemin = dossier + "/" + f->d_name;
            const ssize_t n = readlink(chemin.c_str(), lien, sizeof lien - 1);
            if (n > 0 && std::string(lien, size_t(n)) == cible) {
                trouve = pid_t(pid);
                break;
            }
        }
        closedir(fds);
        if (trouve) break;
    }
    closedir(proc);
    return trouve;
}

std::string NomProcessus(pid_t APid) {
    char lien[PATH_MAX];
    const std::string exe = "/proc/" + std::to_string(APid) + "/exe";
    const ssize_t n = readlink(exe.c_str(), lien, sizeof lien - 1);
    if (n > 0) {
        const std::string chemin(lien, size_t(n));
        return chemin.substr(chemin.find_last_of('/') + 1);
    }
    std::string nom;
    std::getline(std::ifstream("/proc/" + std::to_string(APid) + "/comm"), nom);
    return nom;
}

bool Proprietaire(const char* ATable, uint16_t APort, std::string& AModule) {
    try {
        for (unsigned long inode : InodesSurPort(ATable, APort))
            if (const pid_t pid = ProcessusDuSocket(inode); pid != 0) {
                AModule = NomProcessus(pid);
                if (!AModule.empty()) return true;
            }
    } catch (...) {
        // An unreadable table answers "not found", as any other failure.
    }
    return false;
}

} // namespace

bool ProprietairePortTcp(uint16_t APort, std::string& AModule) {
    return Proprietaire("/proc/net/tcp", APort, AModule);
}

bool ProprietairePortUdp(uint16_t APort, std::string& AModule) {
    return Proprietaire("/proc/net/udp", APort, AModule);
}

} // namespace platform
