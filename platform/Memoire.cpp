#include "platform/Memoire.h"

#include "platform/Processus.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <link.h>
#include <malloc.h>
#include <mutex>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

// Under the address sanitizer the heap is the sanitizer's own: nothing of the C library's to tune.
#if defined(__SANITIZE_ADDRESS__)
#define TLX_TAS_DU_SYSTEME 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TLX_TAS_DU_SYSTEME 0
#endif
#endif
#ifndef TLX_TAS_DU_SYSTEME
#define TLX_TAS_DU_SYSTEME 1
#endif

namespace platform {

namespace {

constexpr size_t kGrandePage = size_t(2) << 20;
constexpr size_t kCroissanceMin = size_t(32) << 20;
// The C library's own margin of a heap growth (M_TOP_PAD), given back after a prepared one.
constexpr int kMargeTasDefaut = 128 * 1024;
// Blocks under the mapping threshold (16 MiB, ReglerTasServeur): they come from the heap.
constexpr size_t kBlocCroissance = size_t(8) << 20;

std::atomic<bool> g_croissancePreparee{false};

[[maybe_unused]] bool GrandesPagesReglees() {
    const char* reglages = std::getenv("GLIBC_TUNABLES");
    return reglages && std::strstr(reglages, "glibc.malloc.hugetlb");
}

// The thread that faults the prepared top of the heap in ahead of its use, so that the pages are
// zeroed on another processor while the rows are read; stopped before the heap is trimmed, and
// at the process's end. Where the system is slow to hand out memory (a virtual machine whose
// host took back the pages its guest left free: 2 MiB in 4 ms instead of 0.12), one thread falls
// behind the read, and it calls helpers, which bring the pages in some three times faster. Where
// the pages come at once, helpers would only take the process's mappings from the read.
struct TRemplissageTas {
    std::mutex Verrou;
    std::thread Fil;
    std::atomic<bool> Arret{false};
    // The next large page to fault in, from the start, whichever thread takes it.
    std::atomic<uintptr_t> PieceSuivante{0};
    ~TRemplissageTas() { Arreter(); }
    void Arreter() {
        const std::lock_guard<std::mutex> verrou(Verrou);
        Arret = true;
        if (Fil.joinable()) Fil.join();
    }
};
TRemplissageTas g_remplissage;

void ArreterRemplissage() {
    g_remplissage.Arreter();
}

// The processors this process may run on less the machine's runnable threads (the callers' own
// among them): below zero, threads wait for a processor. A thread faulting pages in ahead only
// helps on a processor nobody else wants; on a busy machine it takes one from the read it was to
// serve, or from the threads receiving the next base.
[[maybe_unused]] int ProcesseursLibres() {
    const int utilisables = int(ProcesseursUtilisables());
    std::ifstream stat("/proc/stat");
    std::string ligne;
    while (std::getline(stat, ligne))
        if (ligne.rfind("procs_running ", 0) == 0) return utilisables - std::stoi(ligne.substr(14));
    return 0;
}

// Faults in the large pages of [ADebut, AFin) that are left, a piece at a time in address order
// whichever thread takes it, so that the faulted-in pages stay one run ahead of the heap's use;
// only page tables are made: the bytes, which the heap may hand out meanwhile, are not written.
// A piece holds the process's mappings while it is filled, and a thread being started waits
// behind it to map its stack: one large page at a time keeps that wait short. A thread ends once
// threads of the machine wait for a processor (asked every 32 MiB), the others going on. With
// AAidesPossibles, the first two pieces in a row that take long call that many helpers at most
// (as many as the machine has idle processors), which end before this thread does.
[[maybe_unused]] void RemplirPieces(uintptr_t ADebut, uintptr_t AFin, int AAidesPossibles) {
    constexpr int kPiecesEntreQuestions = 16;
    // A piece faulted in more slowly than the read uses the heap (some 4 GB/s).
    constexpr auto kPieceLente = std::chrono::microseconds(500);
    const uintptr_t pieces = (AFin - ADebut + kGrandePage - 1) / kGrandePage;
    std::vector<std::thread> aides;
    int lentesDeSuite = 0;
    for (int faites = 1; !g_remplissage.Arret; ++faites) {
        if (faites % kPiecesEntreQuestions == 0 && ProcesseursLibres() < 0) break;
        const uintptr_t piece = g_remplissage.PieceSuivante.fetch_add(1);
        if (piece >= pieces) break;
        const uintptr_t p = ADebut + piece * kGrandePage;
        const auto debut = std::chrono::steady_clock::now();
        if (madvise(reinterpret_cast<void*>(p), std::min(kGrandePage, AFin - p), MADV_POPULATE_WRITE) != 0) break;
        // Two in a row: one alone may be a wait for a processor or for the mappings.
        lentesDeSuite = std::chrono::steady_clock::now() - debut > kPieceLente ? lentesDeSuite + 1 : 0;
        if (AAidesPossibles > 0 && lentesDeSuite == 2) {
            const int nombre = std::min(AAidesPossibles, ProcesseursLibres());
            AAidesPossibles = 0;
            try {
                for (int i = 0; i < nombre; ++i) aides.emplace_back(RemplirPieces, ADebut, AFin, 0);
            } catch (const std::system_error&) {
                // Fewer helpers, or none.
            }
        }
    }
    for (std::thread& aide : aides) aide.join();
}

[[maybe_unused]] void DemarrerRemplissage(uintptr_t ADebut, uintptr_t AFin) {
    // Beyond three helpers, the threads mostly wait for each other in the system's allocator.
    constexpr int kAidesMax = 3;
    ArreterRemplissage();
    if (ProcesseursLibres() <= 0) return; // the pages are faulted in as the heap hands them out
    const std::lock_guard<std::mutex> verrou(g_remplissage.Verrou);
    g_remplissage.Arret = false;
    g_remplissage.PieceSuivante = 0;
    try {
        g_remplissage.Fil = std::thread(RemplirPieces, ADebut, AFin, kAidesMax);
    } catch (const std::system_error&) {
        // No thread: the pages are faulted in as the heap hands them out.
    }
}

} // namespace

void PreparerCroissanceTas(size_t AOctets) {
#if defined(__GLIBC__) && TLX_TAS_DU_SYSTEME
    if (AOctets > size_t(INT_MAX) / 2 || GrandesPagesReglees()) return;
    // What the heap holds free already (the rows of a base emptied before it is read again)
    // serves first: only what it lacks is grown and faulted in. Pages faulted in ahead and
    // left unused cost their zeroing, a thread contending for the process's mappings while the
    // rows are read, and their return to the system after.
    const size_t libre = mallinfo2().fordblks;
    if (libre >= AOctets || AOctets - libre < kCroissanceMin) return;
    AOctets -= libre;
    const size_t marge = (AOctets + kGrandePage - 1) / kGrandePage * kGrandePage;
    const auto haut = [] { return reinterpret_cast<uintptr_t>(sbrk(0)); };
    // The heap's free top before: it lies just under the break.
    const uintptr_t finAvant = haut();
    const size_t libreAvant = mallinfo2().keepcost;
    mallopt(M_TOP_PAD, int(marge));
    g_croissancePreparee = true;
    // Blocks taken until the heap grows once, by the margin; freed, they join its free top.
    std::vector<void*> blocs;
    blocs.reserve(64);
    while (haut() == finAvant && blocs.size() < 64) {
        void* bloc = malloc(kBlocCroissance);
        if (!bloc) break;
        blocs.push_back(bloc);
    }
    for (void* bloc : blocs) free(bloc);
    const uintptr_t fin = haut() & ~uintptr_t(kGrandePage - 1);
    const uintptr_t debut = (finAvant - std::min<uintptr_t>(libreAvant, finAvant) + 4095) & ~uintptr_t(4095);
    if (fin > debut) {
        madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_HUGEPAGE);
        DemarrerRemplissage(debut, fin);
    }
#else
    (void)AOctets;
#endif
}

void RendreMemoireLibre() {
#ifdef __GLIBC__
    if (g_croissancePreparee.exchange(false)) {
        ArreterRemplissage();
        mallopt(M_TOP_PAD, kMargeTasDefaut);
    }
    malloc_trim(0);
#endif
}

void* PrendrePages(size_t ATaille) {
    if (ATaille == 0) return nullptr;
    void* adresse = ::mmap(nullptr, ATaille, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return adresse == MAP_FAILED ? nullptr : adresse;
}

void RendrePages(void* AAdresse, size_t ATaille) {
    if (AAdresse) ::munmap(AAdresse, ATaille);
}

std::pair<uintptr_t, uintptr_t> PlageCodeProgramme() {
    std::pair<uintptr_t, uintptr_t> plage{0, 0};
    dl_iterate_phdr(
        [](dl_phdr_info* AInfo, size_t, void* APlage) {
            // The first object listed is the program itself.
            auto& resultat = *static_cast<std::pair<uintptr_t, uintptr_t>*>(APlage);
            const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
            for (int i = 0; i < AInfo->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = AInfo->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
                const uintptr_t debut = (AInfo->dlpi_addr + segment.p_vaddr + page - 1) & ~(page - 1);
                const uintptr_t fin = (AInfo->dlpi_addr + segment.p_vaddr + segment.p_memsz) & ~(page - 1);
                if (fin > debut && fin - debut > resultat.second - resultat.first) resultat = {debut, fin};
            }
            return 1;
        },
        &plage);
    return plage;
}

int64_t KibMappages(uintptr_t ADebut, uintptr_t AFin, const char* AChamp) {
    std::ifstream smaps("/proc/self/smaps");
    if (!smaps) return -1;
    const size_t longueur = std::strlen(AChamp);
    int64_t total = 0;
    std::string ligne;
    bool dedans = false;
    while (std::getline(smaps, ligne)) {
        unsigned long debut = 0, fin = 0;
        char tiret = 0;
        if (std::sscanf(ligne.c_str(), "%lx%c%lx", &debut, &tiret, &fin) == 3 && tiret == '-')
            dedans = debut < AFin && fin > ADebut;
        else if (dedans && ligne.compare(0, longueur, AChamp) == 0)
            total += std::strtoll(ligne.c_str() + longueur, nullptr, 10);
    }
    return total;
}

size_t RelacherCodeProgramme() {
    const auto [debut, fin] = PlageCodeProgramme();
    // A page of the process's own copy there (written to) would be lost: nothing is let go.
    if (fin <= debut || KibMappages(debut, fin, "Anonymous:") != 0) return 0;
    // Clean pages of a private file mapping: letting go only unmaps them.
    if (::madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_DONTNEED) != 0) return 0;
    return fin - debut;
}

uint64_t MemoireResidente() {
    std::ifstream statut("/proc/self/status");
    std::string ligne;
    while (std::getline(statut, ligne))
        if (ligne.rfind("VmRSS:", 0) == 0) return std::stoull(ligne.substr(6)) * 1024;
    return 0;
}

uint64_t AjusterLimiteFichiersOuverts(uint64_t ASouhaite) {
    rlimit limite{};
    if (getrlimit(RLIMIT_NOFILE, &limite) != 0) return 0;
    if (limite.rlim_cur != RLIM_INFINITY && limite.rlim_cur < ASouhaite) {
        rlimit nouvelle = limite;
        nouvelle.rlim_cur = limite.rlim_max == RLIM_INFINITY || limite.rlim_max > ASouhaite ? ASouhaite : limite.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &nouvelle) == 0) limite = nouvelle;
    }
    return limite.rlim_cur == RLIM_INFINITY ? UINT64_MAX : uint64_t(limite.rlim_cur);
}

bool TVueFichier::Ouvrir(int AHandle, size_t AFenetre) {
    Fermer();
    struct stat etat {};
    if (AHandle < 0 || ::fstat(AHandle, &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_size <= 0) return false;
    const size_t taille = size_t(etat.st_size);
    // Every page is mapped at once (the read goes through the whole file anyway), or a window.
    void* adresse =
        ::mmap(nullptr, taille, PROT_READ, MAP_PRIVATE | (AFenetre == 0 ? MAP_POPULATE : 0), AHandle, 0);
    if (adresse == MAP_FAILED) return false;
    FAdresse = adresse;
    FTaille = taille;
    FFenetre = AFenetre;
    FRelache = FMappe = 0;
    if (FFenetre == 0)
        FMappe = taille;
    else
        Avancer(0);
    return true;
}

bool TVueFichier::OuvrirSauf(int AHandle, std::span<const std::pair<size_t, size_t>> AExclus) {
    if (AExclus.empty()) return Ouvrir(AHandle);
    Fermer();
    struct stat etat {};
    if (AHandle < 0 || ::fstat(AHandle, &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_size <= 0) return false;
    const size_t taille = size_t(etat.st_size);
    void* adresse = ::mmap(nullptr, taille, PROT_READ, MAP_PRIVATE, AHandle, 0);
    if (adresse == MAP_FAILED) return false;
    FAdresse = adresse;
    FTaille = taille;
    FFenetre = 0;
    FRelache = 0;
    FMappe = taille;
#ifdef MADV_POPULATE_READ
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    auto* octets = static_cast<uint8_t*>(FAdresse);
    std::vector<std::pair<size_t, size_t>> exclus(AExclus.begin(), AExclus.end());
    std::sort(exclus.begin(), exclus.end());
    // The pages wholly inside a run are left out; those it shares with what is read are not.
    size_t debut = 0;
    const auto peupler = [&](size_t AFin) {
        const size_t fin = std::min(AFin, taille);
        if (fin > debut) ::madvise(octets + debut, fin - debut, MADV_POPULATE_READ);
    };
    for (const auto& [de, a] : exclus) {
        const size_t premiere = (de + page - 1) / page * page, derniere = std::min(a, taille) / page * page;
        if (derniere <= premiere) continue;
        peupler(premiere);
        debut = std::max(debut, derniere);
    }
    peupler(taille);
#endif
    return true;
}

void TVueFichier::Fermer() {
    if (FAdresse) ::munmap(FAdresse, FTaille);
    FAdresse = nullptr;
    FTaille = 0;
    FRelache = FMappe = FFenetre = 0;
}

void TVueFichier::Avancer(size_t APosition) {
    if (!FAdresse) return;
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    auto* octets = static_cast<uint8_t*>(FAdresse);
    const size_t relache = std::min(APosition, FTaille) / page * page;
    if (relache > FRelache && ::madvise(octets + FRelache, relache - FRelache, MADV_DONTNEED) == 0) FRelache = relache;
#ifdef MADV_POPULATE_READ
    // Mapped a window at a time: page by page, the read would fault at every few pages.
    const size_t mappe = std::min(FTaille, (std::max(APosition, FRelache) + FFenetre + page - 1) / page * page);
    if (mappe > FMappe) {
        const size_t debut = std::max(FMappe, FRelache);
        if (mappe > debut) ::madvise(octets + debut, mappe - debut, MADV_POPULATE_READ);
        FMappe = mappe;
    }
#endif
}

} // namespace platform
