#include "storage/SqueletteNetFichier.h"

#include "foundation/crypto/Empreintes.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Streams.h"

#include <gtest/gtest.h>

namespace {

// A section of two runs of blocks (the second cut short), hashed on several threads: each
// block has the digest of its own bytes, in order, and the stream is back where it was.
TEST(SqueletteNetFichier, EveryBlockHasTheDigestOfItsBytesWhateverTheThreadThatHashedIt) {
    constexpr int64_t tailleBloc = 4096;
    const int64_t debut = 3, taille = (int64_t(8) << 20) + 5000;
    TBytes octets(size_t(debut + taille + 7));
    for (size_t i = 0; i < octets.size(); ++i) octets[i] = uint8_t(i * 2654435761u >> 13);
    TPointerStream flux(octets.data(), int64_t(octets.size()));
    flux.SetPosition(11);
    ComPtr<IDecoupeurDonneesBrutes> decoupeur(new TDecoupeurDonneesBrutesStandard(tailleBloc));
    std::vector<TypeInfosDonneesBrute> blocs;
    decoupeur->DecouperDonnees(GES_NetDonnee, &flux, debut, taille, blocs);
    EXPECT_EQ(flux.Position(), 11);
    ASSERT_EQ(blocs.size(), size_t((taille + tailleBloc - 1) / tailleBloc));
    for (size_t i = 0; i < blocs.size(); ++i) {
        const TypeInfosDonneesBrute& b = blocs[i];
        ASSERT_EQ(b.Ordre, int32_t(i));
        ASSERT_EQ(b.Debut, int64_t(i) * tailleBloc);
        ASSERT_EQ(b.Taille, std::min(tailleBloc, taille - b.Debut));
        TypeEmpreinteSha256 attendue;
        Sha256DeTampon(octets.data() + debut + b.Debut, size_t(b.Taille), attendue);
        ASSERT_EQ(b.Empreinte, TBytes(attendue.begin(), attendue.end())) << i;
    }

    // Bytes missing at the end: the reader's error, the position kept, no blocks.
    TPointerStream courte(octets.data(), debut + taille - 1);
    EXPECT_THROW(decoupeur->DecouperDonnees(GES_NetDonnee, &courte, debut, taille, blocs), EReadError);
    EXPECT_EQ(courte.Position(), 0);
    EXPECT_TRUE(blocs.empty());
}

} // namespace
