#include "transport/CommunicationIp.h"
#include "transport/FluxZlib.h"

#include "foundation/serialisation/tests/Octets.h"

#include <gtest/gtest.h>

namespace {

TBytes OctetsFluxZlib(size_t ATaille) {
    TBytes octets(ATaille);
    for (size_t i = 0; i < ATaille; ++i) octets[i] = uint8_t(((i * 7) % 251) ^ (i >> 9));
    return octets;
}

// Written in uneven pieces, the stream is one zlib stream that zlib's own inflate reads back;
// read in uneven pieces, it gives the bytes back and gives back to its source what follows it.
TEST(FluxZlib, BothWaysInUnevenPieces) {
    const TBytes octets = OctetsFluxZlib(300001);
    TMemoryStream compresse;
    compresse.WriteBuffer("AB", 2); // the destination's own bytes stay before
    {
        TZCompressionStream compression(&compresse);
        for (size_t position = 0, morceau = 1; position < octets.size(); morceau = morceau * 3 + 1) {
            const size_t n = std::min(morceau, octets.size() - position);
            compression.WriteBuffer(octets.data() + position, int32_t(n));
            position += n;
        }
        EXPECT_EQ(compression.Size(), int64_t(octets.size()));
        EXPECT_EQ(compression.Position(), int64_t(octets.size()));
        EXPECT_THROW(compression.SetPosition(0), EStreamError);
        uint8_t octet;
        EXPECT_THROW(compression.Read(&octet, 1), EStreamError);
        compression.Terminer();
        EXPECT_THROW(compression.WriteBuffer("x", 1), EStreamError);
    }
    TBytes parZlib;
    DecompresserZlib(static_cast<const uint8_t*>(compresse.Memory()) + 2, size_t(compresse.Size() - 2), 1 << 20, parZlib);
    EXPECT_EQ(parZlib, octets);

    compresse.WriteBuffer("suite", 5);
    compresse.SetPosition(2);
    TZDecompressionStream decompression(&compresse, int64_t(octets.size()));
    TBytes relu;
    uint8_t tampon[7001];
    for (int32_t n; (n = decompression.Read(tampon, sizeof tampon)) > 0;) relu.insert(relu.end(), tampon, tampon + n);
    EXPECT_EQ(relu, octets);
    EXPECT_EQ(decompression.Read(tampon, 1), 0);
    char suite[5];
    compresse.ReadBuffer(suite, 5);
    EXPECT_EQ(std::string(suite, 5), "suite");
}

TEST(FluxZlib, AnEmptyStreamAndTheBoundOfTheInflatedSize) {
    TMemoryStream compresse;
    TZCompressionStream(&compresse).Terminer();
    compresse.SetPosition(0);
    uint8_t tampon[16];
    EXPECT_EQ(TZDecompressionStream(&compresse, 0).Read(tampon, sizeof tampon), 0);

    Remplir(compresse, {});
    {
        TZCompressionStream compression(&compresse); // its end is written when it goes
        compression.WriteBuffer(OctetsFluxZlib(17).data(), 17);
    }
    compresse.SetPosition(0);
    TZDecompressionStream juste(&compresse, 17);
    EXPECT_EQ(juste.Read(tampon, sizeof tampon), 16);
    EXPECT_EQ(juste.Read(tampon, sizeof tampon), 1);
    compresse.SetPosition(0);
    TZDecompressionStream trop(&compresse, 16);
    try {
        trop.Read(tampon, sizeof tampon);
        trop.Read(tampon, sizeof tampon);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Flux décompressé trop volumineux (plus de 16 octets)");
    }
}

} // namespace
