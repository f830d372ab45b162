#include "platform/Memoire.h"
#include "platform/Processus.h"
#include "platform/tests/CodeResident.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <malloc.h>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kTasDuSysteme = false; // the sanitizer's allocator keeps what is freed
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kTasDuSysteme = false;
#else
constexpr bool kTasDuSysteme = true;
#endif
#else
constexpr bool kTasDuSysteme = true;
#endif

// Filled blocks of 64 KiB (from the heap, not mapped apart), then freed: the resident memory
// they leave behind.
uint64_t ResteApresBlocsLiberes(int ANombre) {
    const uint64_t avant = platform::MemoireResidente();
    {
        std::vector<std::unique_ptr<char[]>> blocs;
        for (int i = 0; i < ANombre; ++i) {
            blocs.emplace_back(new char[size_t(64) << 10]);
            std::memset(blocs.back().get(), 1, size_t(64) << 10);
        }
    }
    const uint64_t apres = platform::MemoireResidente();
    return apres > avant ? apres - avant : 0;
}

// Whether a part of the heap is marked for huge pages (its flags in /proc/self/smaps).
bool TasEnGrandesPages() {
    std::ifstream f("/proc/self/smaps");
    std::string ligne;
    bool tas = false;
    while (std::getline(f, ligne)) {
        if (ligne.find(" [heap]") != std::string::npos) tas = true;
        else if (ligne.rfind("VmFlags:", 0) == 0) {
            if (tas && (ligne + " ").find(" hg ") != std::string::npos) return true;
            tas = false;
        }
    }
    return false;
}

// A prepared growth is on huge pages; its pages faulted in ahead and left unused go back to the
// system with the margin's end; memory freed at the heap's top afterwards goes back as it did before (the
// margin keeps nothing).
TEST(Memoire, AHeapGrowthPreparedHoldsNothingOnceEnded) {
    if (!kTasDuSysteme) GTEST_SKIP() << "not the C library's heap";
    platform::ReglerTasServeur(); // the server's heap: the growth comes from it
    platform::RendreMemoireLibre();
    const uint64_t depart = platform::MemoireResidente();
    platform::PreparerCroissanceTas(size_t(256) << 20);
    EXPECT_TRUE(TasEnGrandesPages());
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    platform::RendreMemoireLibre();
    EXPECT_LT(platform::MemoireResidente(), depart + (uint64_t(32) << 20));
    EXPECT_LT(ResteApresBlocsLiberes(3072), uint64_t(128) << 20); // at most the 64 MiB the heap keeps
}

// The heap's free memory (a base's rows freed before it is read again) serves a prepared growth
// first: the heap is not grown, nor its pages faulted in, for what it holds already.
TEST(Memoire, AHeapGrowthIsServedFirstByTheHeapsFreeMemory) {
    if (!kTasDuSysteme) GTEST_SKIP() << "not the C library's heap";
    platform::ReglerTasServeur();
    platform::RendreMemoireLibre();
    // 128 MiB of blocks, each followed by a small one that stays: freed, they stay in the heap.
    std::vector<std::unique_ptr<char[]>> blocs, gardes;
    for (int i = 0; i < 2048; ++i) {
        blocs.emplace_back(new char[size_t(64) << 10]);
        gardes.emplace_back(new char[2048]);
    }
    blocs.clear();
    ASSERT_GE(mallinfo2().fordblks, size_t(96) << 20);
    const void* fin = sbrk(0);
    platform::PreparerCroissanceTas(size_t(64) << 20);
    EXPECT_EQ(sbrk(0), fin);
    platform::RendreMemoireLibre();
}

// The resident bytes of the process's mapping that starts at AAdresse (/proc/self/smaps).
uint64_t ResidentMapping(const void* AAdresse) {
    std::ifstream f("/proc/self/smaps");
    std::string ligne;
    bool la = false;
    while (std::getline(f, ligne)) {
        const size_t tiret = ligne.find('-');
        if (tiret != std::string::npos && tiret < 17 && ligne.find(' ') > tiret) {
            la = std::stoull(ligne.substr(0, tiret), nullptr, 16) == reinterpret_cast<uintptr_t>(AAdresse);
        } else if (la && ligne.rfind("Rss:", 0) == 0) {
            return std::stoull(ligne.substr(4)) * 1024;
        }
    }
    return 0;
}

// A file of ATaille bytes of a pattern (AFacteur) that pages do not repeat, already unlinked: its
// descriptor, -1 when it cannot be made, and its bytes.
int FichierMotif(size_t ATaille, unsigned AFacteur, std::vector<uint8_t>& AOctets) {
    char nom[] = "/tmp/vue-essai-XXXXXX";
    const int fd = mkstemp(nom);
    if (fd < 0) return -1;
    unlink(nom);
    AOctets.resize(ATaille);
    for (size_t i = 0; i < ATaille; ++i) AOctets[i] = uint8_t(i * AFacteur + i / 4096);
    if (write(fd, AOctets.data(), ATaille) != ssize_t(ATaille)) {
        close(fd);
        return -1;
    }
    return fd;
}

// A view mapped a window at a time holds about that window as a read goes through it in order,
// not the whole file, and gives the file's bytes wherever it is read, again behind the read too.
TEST(Memoire, AViewByWindowHoldsAboutItsWindowAndReadsTheFileEverywhere) {
    constexpr size_t kTaille = size_t(24) << 20, kFenetre = size_t(2) << 20;
    std::vector<uint8_t> octets;
    const int fd = FichierMotif(kTaille, 7, octets);
    ASSERT_GE(fd, 0);
    platform::TVueFichier vue;
    ASSERT_TRUE(vue.Ouvrir(fd, kFenetre));
    ASSERT_EQ(vue.Taille(), kTaille);
    const auto* lu = static_cast<const uint8_t*>(vue.Adresse());
    uint64_t plusHaut = 0;
    for (size_t p = 0; p < kTaille; p += kFenetre / 2) {
        vue.Avancer(p);
        ASSERT_EQ(std::memcmp(lu + p, octets.data() + p, std::min(kFenetre / 2, kTaille - p)), 0) << p;
        plusHaut = std::max(plusHaut, ResidentMapping(vue.Adresse()));
    }
    EXPECT_LE(plusHaut, 3 * kFenetre);
    EXPECT_EQ(std::memcmp(lu, octets.data(), kTaille), 0); // behind the read, read again from the file
    // Mapped whole without a window.
    platform::TVueFichier entiere;
    ASSERT_TRUE(entiere.Ouvrir(fd));
    EXPECT_GE(ResidentMapping(entiere.Adresse()), kTaille);
    close(fd);
}

// A view told of runs it will not be read through does not bring their pages in ahead (how much of
// the file a mapping then holds depends on the size of the system's cached pages), and gives the
// file's bytes everywhere, in those runs and on their edges too.
TEST(Memoire, AViewLeavingRunsOutStillReadsThem) {
    constexpr size_t kTaille = size_t(8) << 20, kMio = size_t(1) << 20;
    std::vector<uint8_t> octets;
    const int fd = FichierMotif(kTaille, 13, octets);
    ASSERT_GE(fd, 0);
    const std::pair<size_t, size_t> exclus[] = {{5 * kMio + 9, 7 * kMio + 1}, {kMio + 100, 4 * kMio + 50}};
    platform::TVueFichier vue;
    ASSERT_TRUE(vue.OuvrirSauf(fd, exclus));
    ASSERT_EQ(vue.Taille(), kTaille);
    EXPECT_EQ(std::memcmp(vue.Adresse(), octets.data(), kTaille), 0);
    close(fd);
}

} // namespace

TEST(Memoire, TheProgramsCodeLetGoRunsOnAndAPageOfItsOwnKeepsItResident) {
    const long avant = ResidentCodeProgrammeKib();
    ASSERT_GT(avant, 0);
    EXPECT_GT(platform::RelacherCodeProgramme(), size_t(0));
    // What runs comes back from the file: this test goes on, the sort's code among it.
    const long apres = ResidentCodeProgrammeKib();
    std::vector<int> valeurs{3, 1, 2};
    std::sort(valeurs.begin(), valeurs.end());
    EXPECT_EQ(valeurs, (std::vector<int>{1, 2, 3}));
    // Each page run since came back with the 64 KiB the kernel maps around it: less, not nothing.
    EXPECT_LT(apres, avant) << "before " << avant << " KiB, after " << apres << " KiB";

    // A page of the code written to (as a debugger's breakpoint is) is the process's own copy:
    // letting go would lose it, so nothing is let go.
    const long page = sysconf(_SC_PAGESIZE);
    // Its first whole page: a page the code shares with the data before it is never let go.
    auto* code = reinterpret_cast<unsigned char*>(platform::PlageCodeProgramme().first);
    ASSERT_NE(code, nullptr);
    if (mprotect(code, size_t(page), PROT_READ | PROT_WRITE | PROT_EXEC) != 0) GTEST_SKIP() << "code not writable here";
    const unsigned char octet = code[0];
    *static_cast<volatile unsigned char*>(code) = octet;
    mprotect(code, size_t(page), PROT_READ | PROT_EXEC);
    EXPECT_EQ(platform::RelacherCodeProgramme(), size_t(0));
    EXPECT_EQ(code[0], octet);
}
