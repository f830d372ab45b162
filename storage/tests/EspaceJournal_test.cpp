#include "storage/EspaceJournal.h"

#include <gtest/gtest.h>

#include "foundation/rtl/Streams.h"

#include <vector>

using namespace espace_journal;

namespace {

std::vector<uint8_t> Espace(int64_t APosition, size_t ATaille) {
    std::vector<uint8_t> octets(ATaille);
    RemplirEspace(octets.data(), APosition, ATaille);
    return octets;
}

// A stream of ATete bytes of 3 (a journal's bytes: no byte of the space is below 0x80), the
// complement to the sector's end, then ASecteurs sectors of the space.
void Fichier(TMemoryStream& AFlux, size_t ATete, size_t ASecteurs) {
    std::vector<uint8_t> octets(ATete, 3);
    octets.resize(ATete + TailleFinSecteur(int64_t(ATete)));
    RemplirFinSecteur(octets.data() + ATete, int64_t(ATete));
    const std::vector<uint8_t> espace = Espace(int64_t(octets.size()), ASecteurs * TailleSecteur);
    octets.insert(octets.end(), espace.begin(), espace.end());
    AFlux.Write(octets.data(), int32_t(octets.size()));
    AFlux.SetPosition(1);
}

} // namespace

TEST(EspaceJournal, SesOctetsSontTiresDeLeurPlaceDansLeFichier) {
    EXPECT_EQ(Espace(0, 8), (std::vector<uint8_t>{0xaf, 0xcd, 0x9d, 0xfb, 0xb9, 0xa8, 0xa0, 0xe2}));
    EXPECT_EQ(Espace(4096, 8), (std::vector<uint8_t>{0xa3, 0xba, 0x83, 0xa8, 0x9f, 0xc7, 0xfc, 0x83}));
    // A piece from the middle is the same bytes as the whole's.
    const std::vector<uint8_t> entier = Espace(0, 1024);
    EXPECT_EQ(Espace(509, 7), std::vector<uint8_t>(entier.begin() + 509, entier.begin() + 516));
    // After an append's end, the complement up to the sector's end; nothing at a sector's start.
    uint8_t fin[TailleSecteur] = {};
    ASSERT_EQ(RemplirFinSecteur(fin, 4605), 3u);
    EXPECT_EQ(std::vector<uint8_t>(fin, fin + 3), (std::vector<uint8_t>{0xf3, 0xdc, 0xab}));
    EXPECT_EQ(RemplirFinSecteur(fin, 4608), 0u);
    EXPECT_EQ(TailleFinSecteur(1), 511u);
    // Whatever word of the sector it starts in, the complement of the space's own bytes.
    for (const int64_t position : {int64_t(1), int64_t(8), int64_t(4099), int64_t(5113), int64_t(1023)}) {
        SCOPED_TRACE(position);
        const size_t taille = RemplirFinSecteur(fin, position);
        std::vector<uint8_t> attendu = Espace(position, taille);
        for (uint8_t& o : attendu) o ^= 0x7F;
        EXPECT_EQ(std::vector<uint8_t>(fin, fin + taille), attendu);
    }
}

TEST(EspaceJournal, LaFinDeLEspaceEstTrouveeEtUnSecteurNonEcritReconnu) {
    struct Cas {
        size_t Tete, Secteurs;
    };
    for (const Cas cas : {Cas{700, 3}, Cas{1024, 2}, Cas{700, 0}, Cas{1536, 0}}) {
        SCOPED_TRACE(testing::Message() << cas.Tete << " " << cas.Secteurs);
        TMemoryStream flux;
        Fichier(flux, cas.Tete, cas.Secteurs);
        EXPECT_EQ(DebutEspaceFinal(&flux, int64_t(cas.Tete)), int64_t(cas.Tete));
        EXPECT_EQ(DebutEspaceFinal(&flux, 0), int64_t(cas.Tete));
        EXPECT_EQ(flux.Position(), 1);
        // Past the journal's end, the whole sectors of the space only.
        EXPECT_FALSE(ContientSecteurEspace(&flux, 0, int64_t(cas.Tete)));
        EXPECT_EQ(ContientSecteurEspace(&flux, int64_t(cas.Tete), flux.Size()), cas.Secteurs > 0);
        EXPECT_EQ(flux.Position(), 1);
    }
    // A byte changed in the complement or in a sector: the space begins after it.
    TMemoryStream flux;
    Fichier(flux, 700, 2);
    uint8_t change = 0x11;
    flux.SetPosition(800);
    flux.Write(&change, 1);
    EXPECT_EQ(DebutEspaceFinal(&flux, 700), 801);
    flux.SetPosition(1100);
    flux.Write(&change, 1);
    EXPECT_EQ(DebutEspaceFinal(&flux, 700), 1536);
    EXPECT_TRUE(ContientSecteurEspace(&flux, 700, 1537));
    EXPECT_FALSE(ContientSecteurEspace(&flux, 700, 1536));
    // No space ends a stream whose size is not whole sectors.
    TMemoryStream court;
    Fichier(court, 700, 1);
    court.SetSize(court.Size() - 1);
    EXPECT_EQ(DebutEspaceFinal(&court, 700), court.Size());
}
