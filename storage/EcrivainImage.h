#pragma once
// The writer of a full save's image: each piece the save hands over is copied into one of two
// buffers and written to the new file (platform::ProgressiveReplacement::Write, which also asks
// the disk to start on it) on a thread of its own, while the save makes the next piece. The
// save waits only when both buffers are still on their way. The first failure stops the
// writing: the save learns it at its next piece or at the end, with the errno of the write.
// Without a thread to be had, each piece is written at once on the caller's.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {
class ProgressiveReplacement;
}

class TEcrivainImage {
public:
    explicit TEcrivainImage(platform::ProgressiveReplacement& AFichier) : FFichier(AFichier) {}
    // Waits for the piece being written (the new file stays open: its owner drops it).
    ~TEcrivainImage();
    TEcrivainImage(const TEcrivainImage&) = delete;
    TEcrivainImage& operator=(const TEcrivainImage&) = delete;

    // The bytes, copied, for the file at AOffset; false (nothing taken, errno set) once a piece
    // failed, or when no memory could be had for the copy (ENOMEM, which then fails the end).
    bool Confier(const uint8_t* AOctets, size_t ATaille, int64_t AOffset);
    // Waits until every piece handed over is written; false (errno set) when one failed.
    bool Terminer();

private:
    struct TMorceau {
        std::unique_ptr<uint8_t[]> Octets;
        size_t Capacite = 0;
        size_t Taille = 0;
        int64_t Position = 0;
    };
    void Ecrire();
    bool EcrireMorceau(const TMorceau& AMorceau);

    platform::ProgressiveReplacement& FFichier;
    std::mutex FVerrou;
    std::condition_variable FSignal;
    TMorceau FMorceaux[2]; // piece n goes through FMorceaux[n % 2]
    uint64_t FConfies = 0;
    uint64_t FEcrits = 0;
    bool FFin = false;
    int FErreur = 0; // the errno of the first failure; 0 while none
    std::thread FFil;
    bool FSansFil = false; // no thread could be had: pieces are written at once
};
