#include "storage/EcrivainImage.h"

#include "platform/ProgressiveReplacement.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>

TEcrivainImage::~TEcrivainImage() {
    {
        std::lock_guard<std::mutex> verrou(FVerrou);
        FFin = true;
    }
    FSignal.notify_all();
    if (FFil.joinable()) FFil.join();
}

bool TEcrivainImage::EcrireMorceau(const TMorceau& AMorceau) {
    if (FFichier.Write(AMorceau.Octets.get(), AMorceau.Taille, AMorceau.Position)) return true;
    if (errno == 0) errno = EIO;
    return false;
}

bool TEcrivainImage::Confier(const uint8_t* AOctets, size_t ATaille, int64_t AOffset) {
    std::unique_lock<std::mutex> verrou(FVerrou);
    FSignal.wait(verrou, [this] { return FErreur != 0 || FConfies - FEcrits < 2; });
    if (FErreur != 0) {
        errno = FErreur;
        return false;
    }
    TMorceau& morceau = FMorceaux[FConfies % 2];
    // The buffer is the caller's alone until it is counted as handed over.
    verrou.unlock();
    if (morceau.Capacite < ATaille) {
        morceau.Octets.reset();
        morceau.Capacite = 0;
        try {
            morceau.Octets = std::make_unique_for_overwrite<uint8_t[]>(ATaille);
        } catch (const std::bad_alloc&) {
            verrou.lock();
            FErreur = ENOMEM;
            errno = ENOMEM;
            return false;
        }
        morceau.Capacite = ATaille;
    }
    if (ATaille) std::memcpy(morceau.Octets.get(), AOctets, ATaille);
    morceau.Taille = ATaille;
    morceau.Position = AOffset;
    if (!FFil.joinable() && !FSansFil) {
        try {
            FFil = std::thread([this] { Ecrire(); });
        } catch (const std::system_error&) {
            FSansFil = true;
        }
    }
    if (FSansFil) {
        const bool ok = EcrireMorceau(morceau);
        verrou.lock();
        if (!ok) FErreur = errno;
        ++FConfies;
        ++FEcrits;
        return ok;
    }
    verrou.lock();
    ++FConfies;
    verrou.unlock();
    FSignal.notify_all();
    return true;
}

void TEcrivainImage::Ecrire() {
    std::unique_lock<std::mutex> verrou(FVerrou);
    for (;;) {
        FSignal.wait(verrou, [this] { return FFin || FEcrits < FConfies; });
        if (FEcrits == FConfies) return; // the end, nothing left
        const TMorceau& morceau = FMorceaux[FEcrits % 2];
        const bool echec = FErreur != 0;
        verrou.unlock();
        // After a failure the pieces still handed over are let go unwritten.
        const bool ok = echec || EcrireMorceau(morceau);
        const int erreur = ok ? 0 : errno;
        verrou.lock();
        if (!ok && FErreur == 0) FErreur = erreur;
        ++FEcrits;
        FSignal.notify_all();
    }
}

bool TEcrivainImage::Terminer() {
    std::unique_lock<std::mutex> verrou(FVerrou);
    FSignal.wait(verrou, [this] { return FEcrits == FConfies; });
    if (FErreur == 0) return true;
    errno = FErreur;
    return false;
}
