#include "server/transfers/CompressionParMorceaux.h"

#include "server/transfers/tests/TransfertFluxEssai.h"

#include <gtest/gtest.h>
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
