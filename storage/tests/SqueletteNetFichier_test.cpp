#include "storage/SqueletteNetFichier.h"

#include "foundation/crypto/Empreintes.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Streams.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// A stream whose class is not a memory stream's: its bytes are read, a run of blocks at a time.
class TFluxCopieSqueletteEssai : public TPointerStream {
public:
    using TPointerStream::TPointerStream;
};

// A section of many runs of blocks (the last block cut short), hashed on several threads where
// its bytes lie (a memory stream, a mapped file) or from copies: each block has the digest of its
// own bytes, in order, and the stream is back where it was.
TEST(SqueletteNetFichier, EveryBlockHasTheDigestOfItsBytesWhereverTheyAreHashed) {
    constexpr int64_t tailleBloc = 4096;
    const int64_t debut = 3, taille = (int64_t(8) << 20) + 5000;
    TBytes octets(size_t(debut + taille + 7));
    for (size_t i = 0; i < octets.size(); ++i) octets[i] = uint8_t(i * 2654435761u >> 13);
    const std::string nom = ::testing::TempDir() + "squelette-" + std::to_string(getpid()) + ".bin";
    {
        FILE* f = std::fopen(nom.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(octets.data(), 1, octets.size(), f), octets.size());
        std::fclose(f);
    }
    const int fd = open(nom.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    TPointerStream memoire(octets.data(), int64_t(octets.size()));
    TFluxCopieSqueletteEssai copie(octets.data(), int64_t(octets.size()));
    THandleStream fichier(fd);
    ComPtr<IDecoupeurDonneesBrutes> decoupeur(new TDecoupeurDonneesBrutesStandard(tailleBloc));
    for (TStream* flux : {static_cast<TStream*>(&memoire), static_cast<TStream*>(&copie), static_cast<TStream*>(&fichier)}) {
        SCOPED_TRACE(flux == &memoire ? "memory" : flux == &copie ? "copied" : "file");
        flux->SetPosition(11);
        std::vector<TypeInfosDonneesBrute> blocs;
        decoupeur->DecouperDonnees(GES_NetDonnee, flux, debut, taille, blocs);
        EXPECT_EQ(flux->Position(), 11);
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
    }
    close(fd);
    std::remove(nom.c_str());

    // Bytes missing at the end: the reader's error, the position kept, no blocks.
    TPointerStream courte(octets.data(), debut + taille - 1);
    std::vector<TypeInfosDonneesBrute> blocs;
    EXPECT_THROW(decoupeur->DecouperDonnees(GES_NetDonnee, &courte, debut, taille, blocs), EReadError);
    EXPECT_EQ(courte.Position(), 0);
    EXPECT_TRUE(blocs.empty());
}

} // namespace
