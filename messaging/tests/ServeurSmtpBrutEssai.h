#pragma once
// A scripted SMTP server on the loopback, for what a real server does not do on demand: it cuts
// its replies where a test wants them, or says nothing.

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace essai_smtp {

// A server that follows a script: for each step, it reads one command line (when the step
// names one; a mail's data up to its line "." when the step says so, noted "<data>") and writes
// its reply in the pieces given, each after its pause. A step with a reading pause takes the
// data slowly, 16384 bytes after each pause, through a small receive buffer: a slow uplink.
// After a step that closes, the server reads nothing more and closes the connection.
class TServeurBrut {
public:
    struct TEtape {
        bool LireCommande = true;
        std::vector<std::pair<std::string, int>> Morceaux; // text, pause in ms before it
        bool LireDonnees = false;
        int PauseLectureMs = 0;
        bool Fermer = false;
    };
    explicit TServeurBrut(std::vector<TEtape> AEtapes, bool AAccepter = true) : FEtapes(std::move(AEtapes)) {
        FEcoute = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t t = sizeof a;
        getsockname(FEcoute, reinterpret_cast<sockaddr*>(&a), &t);
        Port = ntohs(a.sin_port);
        for (const TEtape& etape : FEtapes)
            if (etape.PauseLectureMs > 0) {
                const int taille = 16384;
                setsockopt(FEcoute, SOL_SOCKET, SO_RCVBUF, &taille, sizeof taille);
            }
        listen(FEcoute, 4);
        if (AAccepter) FFil = std::thread([this] { Servir(); });
    }
    ~TServeurBrut() {
        shutdown(FEcoute, SHUT_RDWR);
        if (FFil.joinable()) FFil.join();
        close(FEcoute);
    }
    std::vector<std::string> Commandes() {
        if (FFil.joinable()) FFil.join();
        return FCommandes;
    }
    // The bytes of each mail's data read, its last line break included, the line "." not.
    std::vector<size_t> TaillesDonnees() {
        if (FFil.joinable()) FFil.join();
        return FTailleDonnees;
    }
    uint16_t Port = 0;

private:
    void Servir() {
        const int c = accept(FEcoute, nullptr, nullptr);
        if (c < 0) return;
        std::string tampon;
        for (const TEtape& etape : FEtapes) {
            if (etape.LireDonnees) {
                size_t fin;
                // Only the bytes that came are looked at again: a mail of megabytes is read once.
                size_t depuis = 0;
                while ((fin = tampon.find("\r\n.\r\n", depuis)) == std::string::npos) {
                    depuis = tampon.size() < 4 ? 0 : tampon.size() - 4;
                    if (etape.PauseLectureMs > 0)
                        std::this_thread::sleep_for(std::chrono::milliseconds(etape.PauseLectureMs));
                    char b[16384];
                    const ssize_t n = recv(c, b, etape.PauseLectureMs > 0 ? sizeof b : 4096, 0);
                    if (n <= 0) {
                        close(c);
                        return;
                    }
                    tampon.append(b, size_t(n));
                }
                FTailleDonnees.push_back(fin + 2);
                FCommandes.push_back("<data>");
                tampon.erase(0, fin + 5);
            } else if (etape.LireCommande) {
                size_t fin;
                while ((fin = tampon.find("\r\n")) == std::string::npos) {
                    char b[1024];
                    const ssize_t n = recv(c, b, sizeof b, 0);
                    if (n <= 0) {
                        close(c);
                        return;
                    }
                    tampon.append(b, size_t(n));
                }
                FCommandes.push_back(tampon.substr(0, fin));
                tampon.erase(0, fin + 2);
            }
            for (const auto& [texte, pause] : etape.Morceaux) {
                std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                send(c, texte.data(), texte.size(), MSG_NOSIGNAL);
            }
            if (etape.Fermer) {
                close(c);
                return;
            }
        }
        // Whatever else comes is read until the client closes.
        char b[1024];
        while (recv(c, b, sizeof b, 0) > 0) {
        }
        close(c);
    }

    std::vector<TEtape> FEtapes;
    int FEcoute = -1;
    std::thread FFil;
    std::vector<std::string> FCommandes;
    std::vector<size_t> FTailleDonnees;
};

} // namespace essai_smtp
