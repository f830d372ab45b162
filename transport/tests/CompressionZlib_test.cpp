#include "transport/CommunicationIp.h"
#include "transport/CompressionZlib.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>
#include <zlib.h>

namespace {

TBytes OctetsAuHasard(size_t ATaille) {
    std::mt19937 aleas(11);
    TBytes t(ATaille);
    for (uint8_t& o : t) o = uint8_t(aleas());
    return t;
}

// Rows of a table: numbers and short texts in UTF-16, as a base's bytes are.
TBytes OctetsDeBase(size_t ATaille) {
    std::mt19937 aleas(5);
    TBytes t;
    while (t.size() < ATaille) {
        const uint32_t n = uint32_t(t.size());
        t.insert(t.end(), reinterpret_cast<const uint8_t*>(&n), reinterpret_cast<const uint8_t*>(&n) + 4);
        for (int i = 0; i < 12; ++i) {
            t.push_back(uint8_t('a' + aleas() % 26));
            t.push_back(0);
        }
    }
    t.resize(ATaille);
    return t;
}

// What zlib's own inflate reads from the stream.
TBytes InflateParZlib(const TBytes& AFlux, size_t ATaille) {
    TBytes sortie(ATaille + 1);
    uLongf n = uLongf(sortie.size());
    EXPECT_EQ(uncompress(sortie.data(), &n, AFlux.data(), uLong(AFlux.size())), Z_OK);
    sortie.resize(n);
    return sortie;
}

// Bytes that compress are deflated; bytes that do not (already deflated, random) go in stored
// blocks, which cost a few bytes per 64 KiB. Both are zlib streams that zlib reads back.
TEST(CompressionZlib, IncompressibleBytesAreStoredAndEveryStreamInflates) {
    const TBytes base = OctetsDeBase(300000);
    TBytes deflate;
    CompresserZlibA(base.data(), base.size(), NiveauCompressionTrames, deflate);
    EXPECT_LT(deflate.size(), base.size() / 2);
    EXPECT_EQ(InflateParZlib(deflate, base.size()), base);
    EXPECT_FALSE(OctetsIncompressibles(base.data(), base.size()));

    // The deflated stream itself, as the pieces of a compressed download carry it.
    ASSERT_TRUE(OctetsIncompressibles(deflate.data(), deflate.size()));
    TBytes stocke;
    CompresserZlibA(deflate.data(), deflate.size(), NiveauCompressionTrames, stocke, 6);
    EXPECT_EQ(stocke.size(), 6 + 2 + deflate.size() + 5 * ((deflate.size() + 65534) / 65535) + 4);
    EXPECT_EQ(stocke[6 + 2] & 0x06, 0) << "the first block is a stored one";
    EXPECT_EQ(InflateParZlib(TBytes(stocke.begin() + 6, stocke.end()), deflate.size()), deflate);

    const TBytes hasard = OctetsAuHasard(70000);
    TBytes z;
    CompresserZlib(hasard.data(), hasard.size(), z);
    EXPECT_EQ(InflateParZlib(z, hasard.size()), hasard);
    EXPECT_LE(z.size(), hasard.size() + 16);
    // Small blocks are not sampled; under 1 KiB they are stored, above they are deflated.
    EXPECT_FALSE(OctetsIncompressibles(hasard.data(), 65535));
    const TBytes petit = OctetsDeBase(1000), moyen = OctetsDeBase(4000);
    CompresserZlib(petit.data(), petit.size(), z);
    EXPECT_EQ(z.size(), 2 + 5 + petit.size() + 4);
    EXPECT_EQ(InflateParZlib(z, petit.size()), petit);
    CompresserZlib(moyen.data(), moyen.size(), z);
    EXPECT_LT(z.size(), moyen.size() * 3 / 4);
    EXPECT_EQ(InflateParZlib(z, moyen.size()), moyen);
}

// A stream that inflates to exactly the bound is taken; one byte more is refused, and so are
// damaged and truncated streams; zlib's own streams at any level read.
TEST(CompressionZlib, InflatingKeepsTheBoundAndRefusesDamage) {
    const TBytes base = OctetsDeBase(200000);
    for (int niveau : {1, 9}) {
        TBytes z(compressBound(uLong(base.size())));
        uLongf n = uLongf(z.size());
        ASSERT_EQ(compress2(z.data(), &n, base.data(), uLong(base.size()), niveau), Z_OK);
        z.resize(n);
        TBytes sortie;
        DecompresserZlib(z.data(), z.size(), uint32_t(base.size()), sortie);
        EXPECT_EQ(sortie, base);
        try {
            DecompresserZlib(z.data(), z.size(), uint32_t(base.size() - 1), sortie);
            ADD_FAILURE() << "no bound";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"Paquet décompressé trop grand (plus de 199999 octets)");
        }
        for (size_t coupe : {size_t(2), z.size() / 2, z.size() - 1}) {
            try {
                DecompresserZlib(z.data(), coupe, uint32_t(base.size()), sortie);
                ADD_FAILURE() << "truncated at " << coupe;
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), u"Erreur de décompression zlib (-3)");
            }
        }
    }
}

} // namespace

namespace {

// Stored blocks written from the parts where they lie are byte for byte the level-0 stream of
// the parts joined: at the empty stream, at a block's edge and across parts of any size.
TEST(CompressionZlib, StoredStreamOfPartsIsTheLevelZeroStreamOfTheirJoin) {
    const TBytes octets = OctetsAuHasard(200000);
    const std::vector<std::vector<size_t>> decoupes = {
        {}, {0}, {1}, {65535}, {65536}, {0, 65535, 0, 1}, {14, 262, 1048}, {100000, 100000}, {7, 65528, 65535, 3}};
    for (const auto& tailles : decoupes) {
        SCOPED_TRACE(::testing::PrintToString(tailles));
        std::vector<TPieceZlib> parties;
        size_t total = 0;
        for (size_t t : tailles) {
            parties.push_back({octets.data() + total, t});
            total += t;
        }
        TBytes attendu, obtenu(3, 0xEE);
        CompresserZlibA(octets.data(), total, 0, attendu, 3);
        CompresserZlibStocke(parties.data(), parties.size(), obtenu, 3);
        EXPECT_EQ(TBytes(obtenu.begin() + 3, obtenu.end()), TBytes(attendu.begin() + 3, attendu.end()));
        EXPECT_EQ(TBytes(obtenu.begin(), obtenu.begin() + 3), TBytes(3, 0xEE)); // what came before is kept
    }
}

} // namespace
