#include "platform/Processus.h"
#include "server/transfers/CompressionParMorceaux.h"
#include "server/transfers/tests/TransfertFluxEssai.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>
#include <zlib.h>

using namespace essaitransfert;

namespace {

TBytes Compresser(const TBytes& ASource, unsigned AFils, TLectureSourceCompression ALire = {}) {
    if (!ALire)
        ALire = [&](int64_t APosition, uint8_t* ACible, int32_t ATaille) {
            std::memcpy(ACible, ASource.data() + APosition, size_t(ATaille));
        };
    TMemoryStream flux;
    CompresserParMorceaux(int64_t(ASource.size()), ALire, &flux, AFils);
    return Contenu(flux);
}

} // namespace

// The stream's frame, byte for byte: the zlib header of level 1, the pieces, the empty last
// block and the Adler-32 of the whole, big-endian; any inflater gives the source back.
TEST(CompressionParMorceaux, OneZlibStreamOfPiecesEachEndingOnAFullFlush) {
    EXPECT_EQ(Compresser({}, 1), (TBytes{0x78, 0x01, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}));

    const size_t morceau = size_t(TailleMorceauCompression);
    for (const size_t taille : {size_t(1), morceau - 1, morceau, 3 * morceau + 12345}) {
        SCOPED_TRACE(taille);
        const TBytes source = ContenuEssai(taille);
        const uLong adler = adler32(adler32(0, nullptr, 0), source.data(), uInt(source.size()));
        for (const unsigned fils : {1u, 3u}) {
            const TBytes z = Compresser(source, fils);
            ASSERT_GT(z.size(), 8u);
            EXPECT_EQ(TBytes(z.begin(), z.begin() + 2), (TBytes{0x78, 0x01}));
            const TBytes fin = {0x03, 0x00, uint8_t(adler >> 24), uint8_t(adler >> 16), uint8_t(adler >> 8), uint8_t(adler)};
            EXPECT_EQ(TBytes(z.end() - 6, z.end()), fin);
            EXPECT_EQ(DecompresserEssai(z), source);
            // zlib's own one-call inflater, which checks the Adler-32, reads it too.
            TBytes clair(taille);
            uLongf n = uLongf(clair.size());
            EXPECT_EQ(uncompress(clair.data(), &n, z.data(), uLong(z.size())), Z_OK);
            EXPECT_EQ(clair, source);
        }
    }
}

// A failed read, on whatever thread, comes out of the compression once every thread stopped;
// so does the abandon asked between pieces.
TEST(CompressionParMorceaux, AReadFailureOrAnAbandonStopsItWithItsError) {
    const TBytes source = ContenuEssai(size_t(5 * TailleMorceauCompression));
    const auto lecture = [&](int64_t APosition, uint8_t* ACible, int32_t ATaille) {
        if (APosition == 3 * TailleMorceauCompression) throw EReadError(u"lecture impossible");
        std::memcpy(ACible, source.data() + APosition, size_t(ATaille));
    };
    TMemoryStream flux;
    EXPECT_EQ(ErreurDe([&] { CompresserParMorceaux(int64_t(source.size()), lecture, &flux, 3); }), u"lecture impossible");

    std::atomic<bool> annule{true};
    EXPECT_THROW(CompresserParMorceaux(
                     int64_t(source.size()),
                     [&](int64_t APosition, uint8_t* ACible, int32_t ATaille) {
                         std::memcpy(ACible, source.data() + APosition, size_t(ATaille));
                     },
                     &flux, 3, &annule),
                 EAbort);
}

// The threads of an opening by the processors the process may use: never all of them (the
// loop's thread keeps one), four at most, and one even on a single processor. The helpers run
// below the thread that started them, that thread as it was.
TEST(CompressionParMorceaux, AFewThreadsBelowTheServiceNeverEveryProcessor) {
    const std::pair<unsigned, unsigned> cas[] = {{1, 1}, {2, 1}, {3, 2},  {4, 3},
                                                 {5, 4}, {8, 4}, {15, 4}, {64, 4}};
    for (const auto& [processeurs, fils] : cas)
        EXPECT_EQ(FilsCompressionPour(processeurs), fils) << processeurs;

    const int avant = platform::PrioriteThread();
    const std::thread::id appelant = std::this_thread::get_id();
    const TBytes source = ContenuEssai(size_t(6 * TailleMorceauCompression));
    std::mutex verrou;
    std::condition_variable aide;
    std::set<int> priorites;
    bool aideVue = false;
    const auto lecture = [&](int64_t APosition, uint8_t* ACible, int32_t ATaille) {
        std::unique_lock<std::mutex> garde(verrou);
        priorites.insert(platform::PrioriteThread() - avant);
        if (std::this_thread::get_id() != appelant) aideVue = true;
        aide.notify_all();
        // The first piece waits for a helper to have read one, whoever took it: a busy machine
        // would otherwise leave every piece to the caller.
        if (APosition == 0) aide.wait(garde, [&] { return aideVue; });
        garde.unlock();
        std::memcpy(ACible, source.data() + APosition, size_t(ATaille));
    };
    TMemoryStream flux;
    CompresserParMorceaux(int64_t(source.size()), lecture, &flux, 3);
    EXPECT_EQ(DecompresserEssai(Contenu(flux)), source);
    EXPECT_EQ(platform::PrioriteThread(), avant);
    // The caller's thread deflates too when the next piece to write is not ready: it reads at
    // its own priority, the helpers always below.
    const int ecart = std::min(avant + platform::EcartPrioriteArrierePlan, 19) - avant;
    EXPECT_TRUE(priorites.contains(ecart));
    priorites.erase(0);
    priorites.erase(ecart);
    EXPECT_TRUE(priorites.empty());
}
