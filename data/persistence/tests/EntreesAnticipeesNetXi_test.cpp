// The entries of a block decoded before its read, as the bytes of its image come: the read that
// takes them inserts what the article-by-article read would, reports and raises the same, and
// leaves the stream and the count of text bytes where it would; entries decoded from other bytes
// are not taken, and a decoding stopped halfway leaves the rest to the read.

#include "data/persistence/EntreesAnticipeesNetXi.h"
#include "data/persistence/tests/NetEssai.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/serialisation/BinaryFormatter.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace net_essai;

class EntreesAnticipeesNetXi : public ::testing::Test {
protected:
    struct TLu {
        String Rapport = u"nil";
        std::vector<std::tuple<uint32_t, uint32_t, String, int32_t, bool>> Lignes;
        int64_t Position = 0;
        uint64_t OctetsTextes = 0;
        uint64_t Inserees = 0; // the entries decoded before the read that it inserted
        bool operator==(const TLu& A) const {
            return Rapport == A.Rapport && Lignes == A.Lignes && Position == A.Position && OctetsTextes == A.OctetsTextes;
        }
    };
    // How the entries are decoded before the block is read from AOctets: not at all; as the bytes
    // come in cuts of 1,000, all before the read; on a thread beside the read, one lot waiting at
    // most; stopped once a lot is decoded; from a copy of the bytes elsewhere.
    enum class TMode { Aucune, AvantLecture, PendantLecture, Arretee, Ailleurs };

    TLu Lire(const TBytes& AOctets, uint32_t ANombre, TMode AMode) {
        const uint32_t seuil = TNetXi::SeuilLectureEnAvance;
        TNetXi::SeuilLectureEnAvance = AMode == TMode::Aucune ? 0 : 1;
        struct TRetablir {
            uint32_t Seuil;
            ~TRetablir() { TNetXi::SeuilLectureEnAvance = Seuil; }
        } retablir{seuil};
        auto table = std::make_unique<TXiPupilles>();
        TNetXiPupillesEnPlace net(&Base, TypeVersion{1, 0}, nullptr, u"ELEVES", table.get(), nullptr);
        TPointerStream vide;
        TBinaryFormatter modele(TEncoding::UTF8(), true, &vide, false);
        std::unique_ptr<TEntreesAnticipeesNetXi> entrees = TEntreesAnticipeesNetXi::Preparer(net, modele);
        EXPECT_NE(entrees, nullptr);
        const TBytes copie = AOctets;
        const uint8_t* image = AMode == TMode::Ailleurs ? copie.data() : AOctets.data();
        const int64_t taille = int64_t(AOctets.size());
        int64_t disponibles = 0;
        const TEntreesAnticipeesNetXi::TAttente parCoupes = [&](int64_t APosition) {
            if (AMode == TMode::Arretee && disponibles > 0 &&
                TEntreesAnticipeesNetXi::EntreesDecodees - FDecodeesAvant >= TNetXi::ArticlesParLotEnAvance)
                entrees->Arreter();
            disponibles = std::min(taille, std::max(APosition, disponibles + 1000));
            return disponibles;
        };
        const TEntreesAnticipeesNetXi::TAttente toutes = [&](int64_t) { return taille; };
        FDecodeesAvant = TEntreesAnticipeesNetXi::EntreesDecodees;
        std::thread fil;
        if (AMode == TMode::PendantLecture) {
            fil = std::thread([&] { entrees->Decoder(image, 8, taille, ANombre, toutes, 1); });
            // Its first lot decoded: the read finds the decoding begun.
            while (TEntreesAnticipeesNetXi::EntreesDecodees == FDecodeesAvant) std::this_thread::yield();
        } else if (AMode != TMode::Aucune)
            entrees->Decoder(image, 8, taille, ANombre, parCoupes, size_t(1) << 30);
        TPointerStream flux(AOctets.data(), taille);
        TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
        TLu lu;
        const uint64_t inserees = TEntreesAnticipeesNetXi::EntreesPrises;
        {
            const TOffreEntreesAnticipees offre(&Base, image, {entrees.get()});
            try {
                net.Deserialiser(&f, &TFSComplet::ClassInfo);
            } catch (const EResultat& e) {
                lu.Rapport = e.ClassName() + u": " + ArbreException(e);
            } catch (const Exception& e) {
                lu.Rapport = e.ClassName() + u": " + e.Message();
            }
        }
        if (fil.joinable()) {
            entrees->Arreter();
            fil.join();
        }
        lu.Inserees = TEntreesAnticipeesNetXi::EntreesPrises - inserees;
        for (uint32_t n : *table) {
            const TypePupille& p = table->Lire(n);
            lu.Lignes.emplace_back(n, p.Ident, p.Nom, p.Age, p.Actif);
        }
        lu.Position = flux.Position();
        lu.OctetsTextes = f.OctetsTextesLus();
        return lu;
    }

    TNetBaseEssai Base;
    uint64_t FDecodeesAvant = 0;
};

TEST_F(EntreesAnticipeesNetXi, AreInsertedAsTheArticleByArticleReadWouldReadThem) {
    constexpr uint32_t L = TNetXi::ArticlesParLotEnAvance;
    const std::string longue(300, 'l');
    struct TCas {
        const char* Nom;
        uint32_t N;
        // Entries replaced: "lea" a name of other characters than ASCII, "longue" one past a
        // piece's cut, "double" P0's name (refused by the unique index), "zero" ident 0, "noecrit"
        // not written; "canari" a bad canary, "long" a text longer than the block, "coupe" the
        // block cut in a text, which stop the read.
        std::vector<std::pair<uint32_t, std::string_view>> Changes;
    };
    const TCas cas[] = {
        {"plain", 3 * L + L / 3, {{17, "longue"}, {L + 5, "lea"}}},
        {"reports at lot edges",
         2 * L + L / 2,
         {{L - 1, "double"}, {L, "noecrit"}, {2 * L - 1, "zero"}, {2 * L, "double"}, {2 * L + L / 2 - 1, "noecrit"}}},
        {"bad canary in the second lot", 3 * L, {{L + 7, "canari"}}},
        {"text past the end of the block", 3 * L, {{2 * L + 9, "long"}}},
        {"block cut in a text in its last entry", 2 * L + 10, {{2 * L + 9, "coupe"}}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Octets octets;
        octets.U32(0).I32(int32_t(c.N));
        for (uint32_t i = 0; i < c.N; ++i) {
            std::string_view genre;
            for (const auto& [rang, g] : c.Changes)
                if (rang == i) genre = g;
            const std::string nom = genre == "double" ? "P0" : "P" + std::to_string(i);
            if (genre == "noecrit") {
                octets.U32(TNetXi::CanariNonEcrit);
            } else if (genre == "canari") {
                octets.U32(0x12345678);
            } else if (genre == "long") {
                octets.U32(TNetXi::CanariArticle).U32(i + 1).I32(0x7FFFFFF0).Texte("P");
            } else if (genre == "coupe") {
                octets.U32(TNetXi::CanariArticle).U32(i + 1).I32(40).Texte("court");
            } else {
                const std::string texte = genre == "lea" ? "L\xC3\xA9" "a" : genre == "longue" ? longue : nom;
                octets.U32(TNetXi::CanariArticle).U32(genre == "zero" ? 0 : i + 1).Chaine(texte).I32(int32_t(i % 90));
                octets.U8(i % 3 != 0);
            }
        }
        if (c.Changes.empty() || c.Changes.back().second != "coupe") octets.U32(0xCAFE); // what follows the block
        const TLu seul = Lire(octets, c.N, TMode::Aucune);
        EXPECT_EQ(seul.Inserees, 0u);
        EXPECT_GT(seul.Lignes.size(), size_t(L));
        for (const TMode mode : {TMode::AvantLecture, TMode::PendantLecture, TMode::Arretee, TMode::Ailleurs}) {
            SCOPED_TRACE(int(mode));
            const TLu lu = Lire(octets, c.N, mode);
            EXPECT_EQ(lu.Rapport, seul.Rapport);
            EXPECT_EQ(lu.Lignes, seul.Lignes);
            EXPECT_EQ(lu.Position, seul.Position);
            EXPECT_EQ(lu.OctetsTextes, seul.OctetsTextes);
            if (mode == TMode::Ailleurs) {
                EXPECT_EQ(lu.Inserees, 0u);
            } else {
                EXPECT_GT(lu.Inserees, 0u);
                if (mode == TMode::Arretee) {
                    EXPECT_LT(lu.Inserees, c.N);
                }
            }
        }
    }
}

} // namespace
