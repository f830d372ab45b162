#include "server/transfers/FluxTransfert.h"
#include "foundation/rtl/Format.h"
#include "server/transfers/TransfertFlux.h"

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <unistd.h>

namespace {

constexpr int64_t kSeuilFluxEssai = 256 * 1024;

TBytes MotifFluxEssai(size_t ATaille, uint8_t AGraine) {
    TBytes octets(ATaille);
    for (size_t i = 0; i < ATaille; ++i) octets[i] = uint8_t(i * 31 + AGraine);
    return octets;
}

TBytes LireToutFluxEssai(TStream& AFlux) {
    TBytes octets(size_t(AFlux.Size()));
    AFlux.SetPosition(0);
    // Small reads, as a reader of fields does: they go through the file's window.
    for (size_t fait = 0; fait < octets.size();) {
        const int32_t n = AFlux.Read(octets.data() + fait, int32_t(std::min<size_t>(7, octets.size() - fait)));
        if (n <= 0) break;
        fait += size_t(n);
    }
    return octets;
}

TEST(FluxTransfert, MemoryDoublesUpToTheThresholdThenTheBytesMoveToAFile) {
    TBudgetTransferts budget(int64_t(1) << 30);
    TFluxTransfert flux(&budget, kSeuilFluxEssai);
    const TBytes contenu = MotifFluxEssai(size_t(kSeuilFluxEssai) + 5000, 3);
    std::set<int64_t> capacites;
    size_t fait = 0;
    // Pieces of 1,000 bytes: the memory is taken a few times, not once per piece.
    for (; fait + 1000 <= size_t(kSeuilFluxEssai); fait += 1000) {
        flux.WriteBuffer(contenu.data() + fait, 1000);
        capacites.insert(flux.Memoire());
    }
    EXPECT_LE(capacites.size(), 4u);
    EXPECT_FALSE(flux.EnFichier());
    EXPECT_EQ(budget.Total(), flux.Memoire());
    flux.WriteBuffer(contenu.data() + fait, int32_t(contenu.size() - fait));
    EXPECT_TRUE(flux.EnFichier());
    EXPECT_EQ(flux.Memoire(), 0);
    EXPECT_EQ(budget.Total(), int64_t(contenu.size()));
    EXPECT_EQ(LireToutFluxEssai(flux), contenu);

    // Written again, the bytes hold nothing more; truncated, they hold less.
    flux.SetPosition(100);
    flux.WriteBuffer(contenu.data() + 100, 1000);
    EXPECT_EQ(budget.Total(), int64_t(contenu.size()));
    flux.SetSize(10);
    EXPECT_EQ(budget.Total(), 10);
    EXPECT_EQ(LireToutFluxEssai(flux), TBytes(contenu.begin(), contenu.begin() + 10));
}

TEST(FluxTransfert, APieceFarAheadHoldsThePieceNotTheGap) {
    TBudgetTransferts budget(1000);
    {
        TFluxTransfert flux(&budget, kSeuilFluxEssai);
        const int64_t loin = (int64_t(1) << 30) - 1;
        flux.SetPosition(loin);
        flux.WriteBuffer("Z", 1);
        EXPECT_EQ(flux.Size(), loin + 1);
        EXPECT_EQ(flux.Memoire(), 0);
        EXPECT_EQ(budget.Total(), 1);
        // The gap reads as zeros.
        uint8_t octets[4] = {9, 9, 9, 9};
        flux.SetPosition(loin - 3);
        EXPECT_EQ(flux.Read(octets, 4), 4);
        EXPECT_EQ(TBytes(octets, octets + 4), (TBytes{0, 0, 0, 'Z'}));
    }
    EXPECT_EQ(budget.Total(), 0);
}

TEST(FluxTransfert, AWriteThatWouldSpendTheBudgetChangesNothing) {
    TBudgetTransferts budget(300 * 1024);
    TFluxTransfert autre(&budget, kSeuilFluxEssai);
    autre.WriteBuffer(MotifFluxEssai(200 * 1024, 1).data(), 200 * 1024);
    TFluxTransfert flux(&budget, kSeuilFluxEssai);
    flux.WriteBuffer("abc", 3);
    const int64_t avant = budget.Total();
    const TBytes trop = MotifFluxEssai(100 * 1024, 2);
    // Into the file it would move to, and by growing its memory.
    for (int64_t position : {int64_t(1) << 20, int64_t(3)}) {
        SCOPED_TRACE(position);
        flux.SetPosition(position);
        try {
            flux.Write(trop.data(), int32_t(trop.size()));
            ADD_FAILURE() << "accepted";
        } catch (const EExceptionLimiteTransfertFlux& e) {
            EXPECT_EQ(e.Message(), Format(u"Transferts de flux trop volumineux : le serveur en tient déjà %d octets (au "
                                          u"plus %d)",
                                          avant, budget.Cap()));
        }
        EXPECT_TRUE(flux.LimiteAtteinte());
        EXPECT_EQ(budget.Total(), avant);
        EXPECT_FALSE(flux.EnFichier());
        EXPECT_EQ(LireToutFluxEssai(flux), (TBytes{'a', 'b', 'c'}));
    }
    flux.Vider();
    EXPECT_EQ(budget.Total(), 200 * 1024);
}

// A write whose bytes another thread makes: refused while the stream is in memory; once in its
// file, counted as a write (a refusal of the budget changes nothing) and its bytes, put at the
// position through the descriptor answered, read and lent as the stream's own.
TEST(FluxTransfert, AWriteMadeElsewhereIsCountedHereOnceTheStreamIsInItsFile) {
    TBudgetTransferts budget(int64_t(kSeuilFluxEssai) + 300 * 1024);
    TFluxTransfert flux(&budget, kSeuilFluxEssai);
    flux.WriteBuffer("abc", 3);
    EXPECT_EQ(flux.ReserverEcritureDeleguee(10), -1);
    EXPECT_EQ(flux.Size(), 3);
    const TBytes debut = MotifFluxEssai(size_t(kSeuilFluxEssai) + 1000, 5);
    const int64_t n = int64_t(debut.size());
    flux.SetPosition(0);
    flux.WriteBuffer(debut.data(), int32_t(debut.size()));
    ASSERT_TRUE(flux.EnFichier());
    const TBytes suite = MotifFluxEssai(100 * 1024, 9);
    const int64_t avant = budget.Total();
    const int fichier = flux.ReserverEcritureDeleguee(int32_t(suite.size()));
    ASSERT_GE(fichier, 0);
    EXPECT_EQ(flux.Size(), n + int64_t(suite.size()));
    EXPECT_EQ(flux.Position(), flux.Size());
    EXPECT_EQ(budget.Total(), avant + int64_t(suite.size()));
    ASSERT_EQ(pwrite(fichier, suite.data(), suite.size(), off_t(n)), ssize_t(suite.size()));
    // Past what the budget allows: nothing counted, nothing grown.
    EXPECT_THROW(flux.ReserverEcritureDeleguee(300 * 1024), EExceptionLimiteTransfertFlux);
    EXPECT_EQ(flux.Size(), n + int64_t(suite.size()));
    EXPECT_EQ(budget.Total(), avant + int64_t(suite.size()));
    TBytes attendu = debut;
    attendu.insert(attendu.end(), suite.begin(), suite.end());
    EXPECT_EQ(LireToutFluxEssai(flux), attendu);
    std::shared_ptr<void> garde;
    const void* prete = flux.PreterOctets(0, flux.Size(), garde);
    ASSERT_NE(prete, nullptr);
    EXPECT_EQ(std::memcmp(prete, attendu.data(), attendu.size()), 0);
}

// Put in its file while empty, a stream takes writes made elsewhere from its first byte; one that
// holds bytes stays as it is.
TEST(FluxTransfert, AnEmptyStreamPutInItsFileTakesWritesMadeElsewhereFromItsFirstByte) {
    TBudgetTransferts budget(int64_t(1) << 20);
    TFluxTransfert flux(&budget, kSeuilFluxEssai);
    flux.PasserEnFichier();
    ASSERT_TRUE(flux.EnFichier());
    const TBytes piece = MotifFluxEssai(1000, 3);
    const int fichier = flux.ReserverEcritureDeleguee(int32_t(piece.size()));
    ASSERT_GE(fichier, 0);
    ASSERT_EQ(pwrite(fichier, piece.data(), piece.size(), 0), ssize_t(piece.size()));
    EXPECT_EQ(budget.Total(), int64_t(piece.size()));
    EXPECT_EQ(LireToutFluxEssai(flux), piece);

    TFluxTransfert plein(&budget, kSeuilFluxEssai);
    plein.WriteBuffer("abc", 3);
    plein.PasserEnFichier();
    EXPECT_FALSE(plein.EnFichier());
    EXPECT_EQ(plein.ReserverEcritureDeleguee(10), -1);
}

} // namespace

// The bytes are lent in place, from memory or from the temporary file mapped, gaps as zeros;
// a run past the size is not lent; a later write does not change what the guard keeps.
TEST(FluxTransfert, ItsBytesAreLentInPlaceFromMemoryOrItsFile) {
    TBudgetTransferts budget(int64_t(1) << 30);
    for (const bool enFichier : {false, true}) {
        SCOPED_TRACE(enFichier ? "file" : "memory");
        TFluxTransfert flux(&budget, kSeuilFluxEssai);
        const TBytes debut = MotifFluxEssai(1000, 5);
        flux.WriteBuffer(debut.data(), int32_t(debut.size()));
        const int64_t loin = enFichier ? kSeuilFluxEssai + 4096 : 3000;
        flux.SetPosition(loin);
        flux.WriteBuffer("AB", 2);
        ASSERT_EQ(flux.EnFichier(), enFichier);

        std::shared_ptr<void> garde;
        const auto* octets = static_cast<const uint8_t*>(flux.PreterOctets(990, loin + 2 - 990, garde));
        ASSERT_NE(octets, nullptr);
        EXPECT_EQ(garde != nullptr, enFichier);
        EXPECT_EQ(TBytes(octets, octets + 10), TBytes(debut.begin() + 990, debut.end()));
        EXPECT_EQ(octets[10], 0);
        EXPECT_EQ(octets[loin - 990 - 1], 0);
        EXPECT_EQ(octets[loin - 990], 'A');
        EXPECT_EQ(octets[loin - 990 + 1], 'B');

        std::shared_ptr<void> autre;
        EXPECT_EQ(flux.PreterOctets(loin, 3, autre), nullptr);
        EXPECT_EQ(flux.PreterOctets(-1, 2, autre), nullptr);
        EXPECT_EQ(autre, nullptr);
    }
}

namespace {

// A file of the test's own, its descriptor and path; gone at the end.
struct TFichierPreteEssai {
    explicit TFichierPreteEssai(const TBytes& AOctets) {
        Chemin = (std::filesystem::temp_directory_path() / ("tlx-emprunt-" + std::to_string(getpid()))).string();
        EcrireTout(Chemin, AOctets);
        Fd = open(Chemin.c_str(), O_RDWR | O_CLOEXEC);
    }
    ~TFichierPreteEssai() {
        if (Fd >= 0) close(Fd);
        unlink(Chemin.c_str());
    }
    static void EcrireTout(const std::string& AChemin, const TBytes& AOctets) {
        std::ofstream(AChemin, std::ios::binary).write(reinterpret_cast<const char*>(AOctets.data()),
                                                      std::streamsize(AOctets.size()));
    }
    std::string Chemin;
    int Fd = -1;
};

} // namespace

// A run of a file taken by reference after the stream's own bytes (in memory or in its file):
// read across the boundary, counted in the budget, kept through the lender's descriptor being
// closed and a new file renamed over its name; a write copies it in first.
TEST(FluxTransfert, ARunOfAFileIsReadFromItsOwnDescriptor) {
    const TBytes fichier = MotifFluxEssai(300 * 1024, 9);
    constexpr int64_t kDebutRun = 100, kTailleRun = 200 * 1024;
    const TBytes run(fichier.begin() + kDebutRun, fichier.begin() + kDebutRun + kTailleRun);
    for (const size_t propres : {size_t(5), size_t(kSeuilFluxEssai) + 100}) {
        SCOPED_TRACE(propres);
        TFichierPreteEssai source(fichier);
        ASSERT_GE(source.Fd, 0);
        TBudgetTransferts budget(int64_t(1) << 30);
        const TBytes debut = MotifFluxEssai(propres, 4);
        TBytes attendu = debut;
        attendu.insert(attendu.end(), run.begin(), run.end());
        {
            TFluxTransfert flux(&budget, kSeuilFluxEssai);
            flux.WriteBuffer(debut.data(), int32_t(debut.size()));
            ASSERT_TRUE(flux.EmprunterFichier(source.Fd, kDebutRun, kTailleRun));
            EXPECT_FALSE(flux.EmprunterFichier(source.Fd, 0, 10)); // one run at most
            EXPECT_EQ(flux.Size(), int64_t(attendu.size()));
            EXPECT_EQ(flux.Position(), flux.Size());
            EXPECT_EQ(budget.Total(), int64_t(attendu.size()));

            // What a save does to the base file: a new file renamed over its name.
            const std::string nouveau = source.Chemin + ".nouveau";
            TFichierPreteEssai::EcrireTout(nouveau, MotifFluxEssai(fichier.size(), 77));
            ASSERT_EQ(rename(nouveau.c_str(), source.Chemin.c_str()), 0);
            close(source.Fd);
            source.Fd = -1;
            EXPECT_EQ(LireToutFluxEssai(flux), attendu);
            TBytes entier(attendu.size());
            flux.SetPosition(0);
            ASSERT_EQ(flux.Read(entier.data(), int32_t(entier.size())), int32_t(entier.size()));
            EXPECT_EQ(entier, attendu);
            std::shared_ptr<void> garde;
            EXPECT_EQ(flux.PreterOctets(int64_t(propres) - 1, 2, garde), nullptr);

            flux.SetPosition(int64_t(propres) + 10);
            flux.WriteBuffer("XY", 2);
            EXPECT_FALSE(flux.Emprunte());
            attendu[propres + 10] = 'X';
            attendu[propres + 11] = 'Y';
            EXPECT_EQ(LireToutFluxEssai(flux), attendu);
            EXPECT_EQ(budget.Total(), std::max<int64_t>(int64_t(attendu.size()), flux.Memoire()));
        }
        EXPECT_EQ(budget.Total(), 0);
    }
}

// Only at the stream's end, and within the budget: a refusal changes nothing.
TEST(FluxTransfert, ARunIsTakenOnlyAtTheEndAndWithinTheBudget) {
    TFichierPreteEssai source(MotifFluxEssai(4096, 1));
    ASSERT_GE(source.Fd, 0);
    TBudgetTransferts budget(70 * 1024);
    TFluxTransfert flux(&budget, kSeuilFluxEssai);
    flux.WriteBuffer("abc", 3);
    flux.SetPosition(1);
    EXPECT_FALSE(flux.EmprunterFichier(source.Fd, 0, 4096));
    flux.SetPosition(3);
    const int64_t avant = budget.Total();
    EXPECT_THROW(flux.EmprunterFichier(source.Fd, 0, 70 * 1024), EExceptionLimiteTransfertFlux);
    EXPECT_TRUE(flux.LimiteAtteinte());
    EXPECT_FALSE(flux.Emprunte());
    EXPECT_EQ(flux.Size(), 3);
    EXPECT_EQ(budget.Total(), avant);
    EXPECT_FALSE(flux.EmprunterFichier(-1, 0, 10));
}

// Read where asked without moving (as several threads do at once): across the stream's own
// bytes, in memory or in its file, and a run of a file; zeros past the end.
TEST(FluxTransfert, ItsBytesAreReadInPlaceWithoutMoving) {
    const TBytes fichier = MotifFluxEssai(64 * 1024, 5);
    TFichierPreteEssai source(fichier);
    ASSERT_GE(source.Fd, 0);
    for (const size_t propres : {size_t(5), size_t(kSeuilFluxEssai) + 100}) {
        SCOPED_TRACE(propres);
        TBudgetTransferts budget(int64_t(1) << 30);
        TFluxTransfert flux(&budget, kSeuilFluxEssai);
        TBytes attendu = MotifFluxEssai(propres, 8);
        flux.WriteBuffer(attendu.data(), int32_t(attendu.size()));
        ASSERT_TRUE(flux.EmprunterFichier(source.Fd, 10, 1000));
        attendu.insert(attendu.end(), fichier.begin() + 10, fichier.begin() + 1010);
        const int64_t position = flux.Position();
        for (const auto& [debut, taille] : {std::pair<size_t, size_t>{0, attendu.size()}, {propres - 3, 10}, {propres + 7, 20}}) {
            TBytes lus(taille, 0xEE);
            flux.LireA(int64_t(debut), lus.data(), int32_t(taille));
            EXPECT_EQ(lus, TBytes(attendu.begin() + ptrdiff_t(debut), attendu.begin() + ptrdiff_t(debut + taille)));
        }
        TBytes fin(10, 0xEE);
        flux.LireA(int64_t(attendu.size()) - 4, fin.data(), 10);
        TBytes finAttendue(attendu.end() - 4, attendu.end());
        finAttendue.resize(10, 0);
        EXPECT_EQ(fin, finAttendue);
        EXPECT_EQ(flux.Position(), position);
    }
}

// A stream filled apart (by another thread, out of any budget) is taken over whole by one of the
// budget, in memory or in its file; a refusal of the budget changes neither.
TEST(FluxTransfert, AStreamFilledApartIsTakenOverWithinTheBudget) {
    for (const size_t taille : {size_t(1000), size_t(kSeuilFluxEssai) + 100}) {
        SCOPED_TRACE(taille);
        const TBytes contenu = MotifFluxEssai(taille, 6);
        TFluxTransfert apart(nullptr, kSeuilFluxEssai);
        apart.WriteBuffer(contenu.data(), int32_t(contenu.size()));
        TBudgetTransferts petit(int64_t(taille) / 2);
        TFluxTransfert refuse(&petit, kSeuilFluxEssai);
        EXPECT_THROW(refuse.Reprendre(apart), EExceptionLimiteTransfertFlux);
        EXPECT_EQ(refuse.Size(), 0);
        EXPECT_EQ(petit.Total(), 0);
        EXPECT_EQ(apart.Size(), int64_t(taille));

        TBudgetTransferts budget(int64_t(1) << 30);
        {
            TFluxTransfert flux(&budget, kSeuilFluxEssai);
            flux.Reprendre(apart);
            EXPECT_EQ(apart.Size(), 0);
            EXPECT_EQ(flux.EnFichier(), taille > size_t(kSeuilFluxEssai));
            EXPECT_EQ(LireToutFluxEssai(flux), contenu);
            EXPECT_EQ(budget.Total(), flux.Detenu());
            EXPECT_GE(budget.Total(), int64_t(taille));
        }
        EXPECT_EQ(budget.Total(), 0);
    }
}
