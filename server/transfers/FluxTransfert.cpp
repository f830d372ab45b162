#include "server/transfers/FluxTransfert.h"

#include "foundation/files/Path.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "platform/ProgressiveReplacement.h"
#include "server/transfers/TransfertFlux.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

TLX_CLASS_IMPL(TFluxTransfert)

namespace {

// The first memory a stream takes, and the window through which small reads of the file go.
constexpr int64_t kMemoireInitialeTransfert = 64 * 1024;
constexpr size_t kFenetreFichierTransfert = 64 * 1024;

// A file of this process only: unnamed where the system allows it, else named at random and
// unlinked at once. Created 0600; never a link followed.
int CreerFichierTransfert(const String& ADossier) {
    std::string dossier = ToUtf8(ADossier.empty() ? TPath::CheminTemporaire() : ADossier);
    while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
    int fd = open(dossier.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOENT)) {
        std::string modele = dossier + "/tlx-transfert-XXXXXX";
        fd = mkostemp(modele.data(), O_CLOEXEC);
        if (fd >= 0) unlink(modele.c_str());
    }
    if (fd < 0)
        throw EWriteError(Format(u"Fichier temporaire de transfert impossible dans %s (%s)", FromUtf8(dossier),
                                 SysErrorMessage(errno)));
    return fd;
}

// From this size on, the file is closed on a thread of its own: the system gives back its
// pages as its last descriptor closes, a tenth of a millisecond per MiB on a quiet machine and
// several times that on a busy one (a compressed base of 9.5 MB took 2 to 4 ms), and the order
// that ends a transfer is answered without that wait, the other clients' calls behind it too.
constexpr int64_t kTailleFermetureDifferee = 4 << 20;

void FermerFichierTransfert(int AFichier, int64_t ATaille) {
    if (ATaille >= kTailleFermetureDifferee) {
        try {
            std::thread([AFichier] { close(AFichier); }).detach();
            return;
        } catch (const std::system_error&) {
            // No thread to be had: closed here.
        }
    }
    close(AFichier);
}

// ACount bytes of a file lent to a stream, from ASource; past the file's end, zeros (the lender
// keeps the run as it was, but a stream never hands out bytes it does not have).
void LireFichierEmprunte(int AFichier, uint8_t* ACible, int32_t ACount, int64_t ASource) {
    size_t lus = 0;
    while (lus < size_t(ACount)) {
        const ssize_t r = pread(AFichier, ACible + lus, size_t(ACount) - lus, off_t(ASource + int64_t(lus)));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) throw EReadError(Format(u"Lecture du fichier prêté au transfert (%s)", SysErrorMessage(errno)));
        if (r == 0) break;
        lus += size_t(r);
    }
    std::memset(ACible + lus, 0, size_t(ACount) - lus);
}

} // namespace

void TBudgetTransferts::Reserver(int64_t ADelta) {
    if (ADelta > FCap - FTotal) Refuser();
    FTotal += ADelta;
}

void TBudgetTransferts::Refuser() const {
    throw EExceptionLimiteTransfertFlux(
        Format(u"Transferts de flux trop volumineux : le serveur en tient déjà %d octets (au plus %d)", FTotal, FCap));
}

TFluxTransfert::TFluxTransfert(TBudgetTransferts* ABudget, int64_t ASeuilMemoire, const String& ADossier)
    : FBudget(ABudget), FSeuilMemoire(std::max<int64_t>(ASeuilMemoire, 0)), FDossier(ADossier) {}

TFluxTransfert::~TFluxTransfert() {
    if (FFichier >= 0) FermerFichierTransfert(FFichier, FinPropre());
    FermerEmprunt();
    if (FBudget) FBudget->Liberer(FDetenu);
}

void TFluxTransfert::Vider() {
    if (FFichier >= 0) FermerFichierTransfert(FFichier, FinPropre());
    FermerEmprunt();
    FFichier = -1;
    std::vector<uint8_t>().swap(FMemoire);
    std::vector<uint8_t>().swap(FFenetre);
    FTaille = FPosition = FEcrits = 0;
    Recompter();
}

void TFluxTransfert::LireA(int64_t APosition, void* ABuffer, int32_t ACount) const {
    if (ACount <= 0) return;
    auto* cible = static_cast<uint8_t*>(ABuffer);
    int32_t fait = 0;
    const int64_t finPropre = FinPropre();
    if (APosition >= 0 && APosition < finPropre) {
        const int32_t n = int32_t(std::min<int64_t>(ACount, finPropre - APosition));
        if (FFichier < 0)
            std::memcpy(cible, FMemoire.data() + APosition, size_t(n));
        else
            LireFichierEmprunte(FFichier, cible, n, APosition);
        fait = n;
    }
    const int64_t position = APosition + fait;
    if (fait < ACount && FFichierEmprunte >= 0 && position >= FDebutEmprunt && position < FTaille) {
        const int32_t n = int32_t(std::min<int64_t>(ACount - fait, FTaille - position));
        LireEmprunt(cible + fait, n, position);
        fait += n;
    }
    std::memset(cible + fait, 0, size_t(ACount - fait));
}

void TFluxTransfert::Reprendre(TFluxTransfert& AAutre) {
    if (&AAutre == this || AAutre.FBudget || AAutre.FFichierEmprunte >= 0) return;
    Vider();
    Reserver(AAutre.FDetenu);
    FMemoire = std::move(AAutre.FMemoire);
    FFichier = std::exchange(AAutre.FFichier, -1);
    FTaille = AAutre.FTaille;
    FEcrits = AAutre.FEcrits;
    FPosition = 0;
    AAutre.Vider();
    Recompter();
}

const void* TFluxTransfert::PreterOctets(int64_t APosition, int64_t ATaille, std::shared_ptr<void>& AGarde) {
    if (APosition < 0 || ATaille < 0 || ATaille > FinPropre() - APosition) return nullptr;
    if (FFichier < 0) return FMemoire.data() + APosition;
    // The file is as long as the stream (writes extend it, SetSize truncates it), its holes
    // zeros; mapped whole, read-only.
    auto vue = std::make_shared<platform::TVueFichier>();
    if (!vue->Ouvrir(FFichier) || int64_t(vue->Taille()) < APosition + ATaille) return nullptr;
    const void* octets = static_cast<const uint8_t*>(vue->Adresse()) + APosition;
    AGarde = std::move(vue);
    return octets;
}

int64_t TFluxTransfert::Seek(int64_t AOffset, TSeekOrigin AOrigin) {
    switch (AOrigin) {
    case soBeginning: FPosition = AOffset; break;
    case soCurrent: FPosition += AOffset; break;
    case soEnd: FPosition = FTaille + AOffset; break;
    }
    return FPosition;
}

int32_t TFluxTransfert::Read(void* ABuffer, int32_t ACount) {
    if (FPosition < 0 || ACount <= 0 || FPosition >= FTaille) return 0;
    const int32_t n = int32_t(std::min<int64_t>(ACount, FTaille - FPosition));
    auto* cible = static_cast<uint8_t*>(ABuffer);
    const int64_t finPropre = FinPropre();
    const int32_t propres = FPosition < finPropre ? int32_t(std::min<int64_t>(n, finPropre - FPosition)) : 0;
    if (propres > 0) LirePropres(cible, propres);
    if (propres < n) LireEmprunt(cible + propres, n - propres, FPosition + propres);
    FPosition += n;
    return n;
}

void TFluxTransfert::LirePropres(uint8_t* ACible, int32_t ACount) {
    const int32_t n = ACount;
    uint8_t* cible = ACible;
    if (FFichier < 0) {
        std::memcpy(cible, FMemoire.data() + FPosition, size_t(n));
    } else if (FPosition >= FDebutFenetre && FPosition + n <= FDebutFenetre + int64_t(FFenetre.size())) {
        std::memcpy(cible, FFenetre.data() + (FPosition - FDebutFenetre), size_t(n));
    } else {
        // A large read goes straight to the caller; a small one refills the window first.
        const bool direct = size_t(n) >= kFenetreFichierTransfert;
        uint8_t* tampon = cible;
        size_t voulu = size_t(n);
        if (!direct) {
            voulu = size_t(std::min<int64_t>(int64_t(kFenetreFichierTransfert), FinPropre() - FPosition));
            FFenetre.resize(voulu);
            tampon = FFenetre.data();
        }
        size_t lus = 0;
        while (lus < voulu) {
            const ssize_t r = pread(FFichier, tampon + lus, voulu - lus, off_t(FPosition + int64_t(lus)));
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) {
                FFenetre.clear();
                throw EReadError(Format(u"Lecture du fichier temporaire de transfert (%s)", SysErrorMessage(errno)));
            }
            if (r == 0) break;
            lus += size_t(r);
        }
        // Past the file's end (never written) reads as zeros.
        std::memset(tampon + lus, 0, voulu - lus);
        if (!direct) {
            FDebutFenetre = FPosition;
            std::memcpy(cible, FFenetre.data(), size_t(n));
        }
    }
}

void TFluxTransfert::LireEmprunt(uint8_t* ACible, int32_t ACount, int64_t APosition) const {
    LireFichierEmprunte(FFichierEmprunte, ACible, ACount, FPositionEmprunt + (APosition - FDebutEmprunt));
}

bool TFluxTransfert::EmprunterFichier(int AFichier, int64_t APosition, int64_t ATaille) {
    if (FFichierEmprunte >= 0 || AFichier < 0 || APosition < 0 || ATaille <= 0 || FPosition != FTaille ||
        FTaille > INT64_MAX - ATaille)
        return false;
    // A read-only descriptor of its own: closing it touches neither the lender's descriptor nor
    // the locks held through it.
    const std::string chemin = "/proc/self/fd/" + std::to_string(AFichier);
    int fd = open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fd = fcntl(AFichier, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return false;
    try {
        Reserver(std::max(std::min(FEcrits, FTaille) + ATaille, Memoire()));
    } catch (...) {
        close(fd);
        throw;
    }
    FFichierEmprunte = fd;
    FDebutEmprunt = FTaille;
    FPositionEmprunt = APosition;
    FEcrits += ATaille;
    FTaille += ATaille;
    FPosition = FTaille;
    Recompter();
    return true;
}

void TFluxTransfert::FermerEmprunt() {
    if (FFichierEmprunte >= 0) close(FFichierEmprunte);
    FFichierEmprunte = -1;
}

void TFluxTransfert::CopierEmprunt() {
    if (FFichierEmprunte < 0) return;
    const int fd = FFichierEmprunte;
    const int64_t debut = FDebutEmprunt, taille = FTaille - FDebutEmprunt, source = FPositionEmprunt;
    const int64_t position = FPosition;
    struct TFermeture {
        int Fichier;
        ~TFermeture() { close(Fichier); }
    } fermeture{fd};
    // The stream as it was before the run, the run then written in as its own bytes; what the
    // budget counted for the run stays reserved meanwhile (Write recounts).
    FFichierEmprunte = -1;
    FTaille = debut;
    FEcrits -= taille;
    FPosition = debut;
    std::vector<uint8_t> tampon(size_t(std::min<int64_t>(taille, 1 << 20)));
    for (int64_t fait = 0; fait < taille;) {
        const int32_t n = int32_t(std::min<int64_t>(int64_t(tampon.size()), taille - fait));
        try {
            LireFichierEmprunte(fd, tampon.data(), n, source + fait);
        } catch (...) {
            Recompter();
            throw;
        }
        WriteBuffer(tampon.data(), n);
        fait += n;
    }
    FPosition = position;
}

void TFluxTransfert::Reserver(int64_t ADetenu) {
    if (ADetenu <= FDetenu) return;
    if (FBudget) {
        try {
            FBudget->Reserver(ADetenu - FDetenu);
        } catch (const Exception&) {
            FLimiteAtteinte = true;
            throw;
        }
    }
    FDetenu = ADetenu;
}

void TFluxTransfert::Recompter() {
    const int64_t detenu = std::max(std::min(FEcrits, FTaille), Memoire());
    if (FBudget) FBudget->Liberer(FDetenu - detenu);
    FDetenu = detenu;
}

void TFluxTransfert::EcrireFichier(const void* ABuffer, int32_t ACount, int64_t APosition) {
    if (ACount > 0 && !platform::WriteAllAt(FFichier, ABuffer, size_t(ACount), APosition))
        throw EWriteError(Format(u"Ecriture du fichier temporaire de transfert (%s)", SysErrorMessage(errno)));
    FFenetre.clear();
}

void TFluxTransfert::Basculer() {
    const int fichier = CreerFichierTransfert(FDossier);
    FFichier = fichier;
    try {
        for (int64_t fait = 0; fait < FTaille;) {
            const int32_t n = int32_t(std::min<int64_t>(FTaille - fait, 1 << 20));
            EcrireFichier(FMemoire.data() + fait, n, fait);
            fait += n;
        }
        if (ftruncate(FFichier, off_t(FTaille)) != 0) throw EWriteError(SysErrorMessage(errno));
    } catch (...) {
        close(fichier);
        FFichier = -1;
        throw;
    }
    std::vector<uint8_t>().swap(FMemoire);
}

int32_t TFluxTransfert::Write(const void* ABuffer, int32_t ACount) {
    if (FPosition < 0 || ACount <= 0 || FPosition > INT64_MAX - ACount) return 0;
    CopierEmprunt();
    const int64_t fin = FPosition + ACount;
    const bool fichier = FFichier >= 0 || fin > FSeuilMemoire;
    // Doubling, within the threshold: inflating or receiving in small pieces copies each byte
    // a few times, not once per piece.
    int64_t capacite = 0;
    if (!fichier)
        capacite = fin <= Memoire() ? Memoire() : std::min(FSeuilMemoire, std::max({fin, 2 * Memoire(), kMemoireInitialeTransfert}));
    Reserver(std::max(std::min(FEcrits + ACount, std::max(FTaille, fin)), capacite));
    try {
        if (fichier) {
            if (FFichier < 0) Basculer();
            EcrireFichier(ABuffer, ACount, FPosition);
        } else {
            if (uint64_t(capacite) > FMemoire.capacity()) FMemoire.reserve(size_t(capacite));
            if (uint64_t(fin) > FMemoire.size()) FMemoire.resize(size_t(fin));
            std::memcpy(FMemoire.data() + FPosition, ABuffer, size_t(ACount));
        }
    } catch (...) {
        Recompter();
        throw;
    }
    FEcrits += ACount;
    FPosition = fin;
    FTaille = std::max(FTaille, fin);
    Recompter();
    return ACount;
}

int TFluxTransfert::ReserverEcritureDeleguee(int32_t ACount) {
    if (FFichier < 0 || FFichierEmprunte >= 0 || FPosition < 0 || ACount <= 0 ||
        FPosition > INT64_MAX - ACount)
        return -1;
    const int64_t fin = FPosition + ACount;
    Reserver(std::min(FEcrits + ACount, std::max(FTaille, fin)));
    FFenetre.clear();
    FEcrits += ACount;
    FPosition = fin;
    FTaille = std::max(FTaille, fin);
    Recompter();
    return FFichier;
}

void TFluxTransfert::PasserEnFichier() {
    if (FFichier >= 0 || FFichierEmprunte >= 0 || FTaille != 0) return;
    Basculer();
}

void TFluxTransfert::SetSize(int64_t ASize) {
    if (ASize < 0) return;
    CopierEmprunt();
    const bool fichier = FFichier >= 0 || ASize > FSeuilMemoire;
    const int64_t capacite = fichier ? 0 : std::max(Memoire(), ASize);
    Reserver(std::max(std::min(FEcrits, ASize), capacite));
    try {
        if (fichier) {
            if (FFichier < 0) Basculer();
            if (ftruncate(FFichier, off_t(ASize)) != 0)
                throw EWriteError(Format(u"Ecriture du fichier temporaire de transfert (%s)", SysErrorMessage(errno)));
            FFenetre.clear();
        } else {
            FMemoire.reserve(size_t(capacite));
            FMemoire.resize(size_t(ASize));
        }
    } catch (...) {
        Recompter();
        throw;
    }
    FTaille = ASize;
    if (FPosition > ASize) FPosition = ASize;
    Recompter();
}
