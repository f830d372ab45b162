#include "server/transfers/FluxTransfert.h"
#include "foundation/rtl/Format.h"
#include "server/transfers/TransfertFlux.h"

#include <gtest/gtest.h>
#include <set>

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
