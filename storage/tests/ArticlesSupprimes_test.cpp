// The list of deleted articles for the teacher-side product: its exact bytes, a round trip
// through the net base's tables, a table read twice, and the reads that must stop.

#include "data/persistence/CommandeModificationArticle.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "storage/NetDonneeNotification.h"
#include "storage/NetParametresBrv_ArticlesSupprimesKelvora.h"
#include "storage/tests/BaseEssai.h"

#include <gtest/gtest.h>

namespace {

struct OctetsListe {
    TBytes B;
    OctetsListe& U8(uint8_t V) {
        B.push_back(V);
        return *this;
    }
    OctetsListe& U32(uint32_t V) {
        for (int i = 0; i < 4; ++i) B.push_back(uint8_t(V >> (8 * i)));
        return *this;
    }
    OctetsListe& Chaine(std::string_view T) {
        U32(uint32_t(T.size()));
        B.insert(B.end(), T.begin(), T.end());
        return *this;
    }
    // An article of the test table in complete form.
    OctetsListe& Article(uint32_t AIdent, std::string_view ANom, int32_t AValeur) {
        return U8(0)
            .U32(AIdent)
            .U32(uint32_t(sizeof(TypeArticleEssai)))
            .U32(AIdent)
            .Chaine(ANom)
            .U32(uint32_t(AValeur));
    }
};

TBytes Ecrire(TNetArticlesSupprimes& AListe) {
    TMemoryStream flux;
    {
        TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
        AListe.Serialiser(&f, &TFSComplet::ClassInfo);
    }
    const auto* p = static_cast<const uint8_t*>(flux.Memory());
    return TBytes(p, p + flux.Size());
}

void Lire(TNetArticlesSupprimes& AListe, const TBytes& AOctets) {
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
    flux.SetPosition(0);
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    AListe.Deserialiser(&f, &TFSComplet::ClassInfo);
}

class ArticlesSupprimes : public ::testing::Test {
protected:
    void SetUp() override {
        Couple.Creer(Dossier.Nom("Lycee.tlx"));
        A = Couple.AjouterValide(u"Anne", 3);
        B = Couple.AjouterValide(u"Bruno", -1);
    }
    TNetXi* Table() { return Couple.Net->GetNetTableParNom(u"ARTICLES"); }
    uint32_t Ident(uint32_t ANumero) { return Couple.BaseXi->Articles->Lire(ANumero).Ident; }

    TDossierEssai Dossier;
    TPersonnalisationEssai Perso;
    TCoupleEssai Couple{&Perso};
    uint32_t A = 0, B = 0;
};

} // namespace

TEST_F(ArticlesSupprimes, AnEmptyListIsOneZero) {
    TNetArticlesSupprimes liste(Couple.Net.get(), false);
    EXPECT_EQ(Ecrire(liste), OctetsListe().U32(0).B);
}

TEST_F(ArticlesSupprimes, TheArticlesTravelWithTheirIdentsAndRecords) {
    TNetArticlesSupprimes liste(Couple.Net.get(), false);
    liste.Ajouter(Table(), A);
    liste.Ajouter(Table(), B);
    const TBytes octets = Ecrire(liste);
    EXPECT_EQ(octets, OctetsListe()
                          .U32(1)
                          .Chaine("ARTICLES")
                          .U32(2)
                          .Article(Ident(A), "Anne", 3)
                          .Article(Ident(B), "Bruno", -1)
                          .B);

    TNetArticlesSupprimes relue(Couple.Net.get(), false);
    Lire(relue, octets);
    ASSERT_EQ(relue.Tables().size(), 1u);
    const TListeArticlesASupprimer& articles = relue.Tables().at(u"ARTICLES");
    ASSERT_EQ(articles.size(), 2u);
    EXPECT_EQ(articles[0]->Ident(), Ident(A));
    EXPECT_EQ(articles[1]->Ident(), Ident(B));
    EXPECT_EQ(Ecrire(relue), octets);
}

TEST_F(ArticlesSupprimes, ATableReadTwiceKeepsItsSecondList) {
    const TBytes octets = OctetsListe()
                              .U32(2)
                              .Chaine("ARTICLES")
                              .U32(1)
                              .Article(7, "premiere", 1)
                              .Chaine("ARTICLES")
                              .U32(1)
                              .Article(8, "seconde", 2)
                              .B;
    TNetArticlesSupprimes liste(Couple.Net.get(), false);
    Lire(liste, octets);
    ASSERT_EQ(liste.Tables().at(u"ARTICLES").size(), 1u);
    EXPECT_EQ(liste.Tables().at(u"ARTICLES")[0]->Ident(), 8u);
}

TEST_F(ArticlesSupprimes, ReadsThatMustStop) {
    const TBytes premiere = OctetsListe().Chaine("ARTICLES").U32(1).Article(7, "gardee", 1).B;
    struct Cas {
        const char* Libelle;
        TBytes Suite;
        size_t TablesGardees;
    };
    const Cas cas[] = {
        {"a name that is no table", OctetsListe().Chaine("INCONNUE").U32(0).B, 1},
        {"more articles than bytes", OctetsListe().Chaine("ARTICLES").U32(100000000).B, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TBytes octets = OctetsListe().U32(2).B;
        octets.insert(octets.end(), premiere.begin(), premiere.end());
        octets.insert(octets.end(), c.Suite.begin(), c.Suite.end());
        TNetArticlesSupprimes liste(Couple.Net.get(), false);
        EXPECT_THROW(Lire(liste, octets), EReadError);
        EXPECT_EQ(liste.Tables().size(), c.TablesGardees);
    }
    // A datum that is not a table of articles: the cast fails, the tables before kept.
    Couple.Net->AjouterNetDonnee(new TNetDonneeNotification(Couple.Net.get()));
    {
        TBytes octets = OctetsListe().U32(2).B;
        octets.insert(octets.end(), premiere.begin(), premiere.end());
        const TBytes notifications = OctetsListe().Chaine("NOTIFICATIONS").U32(0).B;
        octets.insert(octets.end(), notifications.begin(), notifications.end());
        TNetArticlesSupprimes liste(Couple.Net.get(), false);
        EXPECT_THROW(Lire(liste, octets), EInvalidCast);
        EXPECT_EQ(liste.Tables().size(), 1u);
    }
    // More tables than bytes; a count that is not positive reads nothing.
    TNetArticlesSupprimes liste(Couple.Net.get(), false);
    EXPECT_THROW(Lire(liste, OctetsListe().U32(1000000).B), EReadError);
    Lire(liste, OctetsListe().U32(uint32_t(-5)).B);
    EXPECT_TRUE(liste.Tables().empty());
    // Without a net base, neither given nor in the context, no name is a table.
    TNetArticlesSupprimes sansBase;
    EXPECT_THROW(Lire(sansBase, OctetsListe().U32(1).Chaine("ARTICLES").U32(0).B), EReadError);
}
