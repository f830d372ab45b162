// The test client's base orders over real connections: refused unless switched on and sent by
// the test client logged in as the super user; then an empty base made twice, the second time
// from the cache, its stream and its verification.

#include "server/donnees/OrdresBaseClientTest.h"

#include "foundation/files/File.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "server/donnees/ParametrageCreationBase.h"
#include "server/miseenservice/tests/ServeurFichiersEssai.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace essai_fichiers_serveur;

class OrdresBaseClientTest : public ServeurFichiersEssai {
protected:
    void SetUp() override {
        ServeurFichiersEssai::SetUp();
        ViderCacheBaseVide();
    }
    void TearDown() override {
        ViderCacheBaseVide();
        ServeurFichiersEssai::TearDown();
    }
    void Activer(bool AActif) { Parametres.Definir(SSectionOrdresClientTest, u"Actif", AActif ? u"true" : u"false"); }
    static bool CreerBaseVide(TClientServeurEssai& AClient, uint32_t ANumero, bool ACache) {
        TOrdreCreerBaseVide ordre(ANumero, ACache, std::make_unique<TParametrageCreationBaseTlx>(false));
        return AClient.EnvoyerOrdre(ordre);
    }
    String FichierTests() const { return Donnees.Nom("BaseVideTests.tlx"); }
};

TEST_F(OrdresBaseClientTest, RefusedUnlessSwitchedOnForTheTestClientsSuperUser) {
    struct Cas {
        const char* Nom;
        bool Actif;
        const char16_t* Login;
        const char16_t* MotDePasse;
        TypeProduitVeltrane Produit;
        uint32_t Base;
    } cas[] = {
        {"switched off", false, u"SPR", u"secret", PVQ_CSTEST, 1},
        {"an ordinary log-in", true, u"marie", u"mdp-marie", PVQ_CSTEST, 1},
        {"an administrator", true, u"anne", u"mdp-anne", PVQ_CSTEST, 1},
        {"another product", true, u"SPR", u"secret", PVQ_TLX, 1},
        {"the base in service", true, u"SPR", u"secret", PVQ_CSTEST, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Activer(c.Actif);
        TClientServeurEssai& client = Connecte(c.Login, c.MotDePasse, c.Produit);
        EXPECT_FALSE(CreerBaseVide(client, c.Base, true));
        TOrdreGetStreamBase flux(c.Base, 0);
        EXPECT_FALSE(client.EnvoyerOrdre(flux));
        TOrdreVerifierBase verification(c.Base);
        EXPECT_FALSE(client.EnvoyerOrdre(verification));
    }
    EXPECT_FALSE(TFile::Exists(FichierTests()));
    EXPECT_FALSE(Bases->GetNetBase(1));
    EXPECT_EQ(BaseEnService()->NomFichier(), FichierBase);
}

TEST_F(OrdresBaseClientTest, AnEmptyBaseTwiceTheSecondFromTheCache) {
    Activer(true);
    TClientServeurEssai& client = Connecte(u"SPR", u"secret", PVQ_CSTEST);
    ASSERT_TRUE(CreerBaseVide(client, 1, true));
    ASSERT_TRUE(Bases->GetNetBase(1));
    EXPECT_TRUE(Bases->GetNetBase(1)->EstChargee());
    EXPECT_EQ(Bases->GetNetBase(1)->NomFichier(), FichierTests());
    const String premier = Bases->GetNetBase(1)->GetIdentifiantBase();

    // From the cache: the same base again (a base made anew would have a new identifier).
    ASSERT_TRUE(CreerBaseVide(client, 1, true));
    EXPECT_TRUE(Bases->GetNetBase(1)->EstChargee());
    EXPECT_EQ(Bases->GetNetBase(1)->GetIdentifiantBase(), premier);
    ASSERT_TRUE(CreerBaseVide(client, 1, false));
    EXPECT_NE(Bases->GetNetBase(1)->GetIdentifiantBase(), premier);
    EXPECT_EQ(BaseEnService()->NomFichier(), FichierBase) << "the base in service is untouched";

    // Its stream: the file name, then (mode 0) the file as it is on disk.
    TOrdreGetStreamBase flux(1, 0);
    ASSERT_TRUE(client.EnvoyerOrdre(flux));
    TMemoryStream recu;
    recu.WriteBuffer(flux.Flux.data(), int32_t(flux.Flux.size()));
    recu.SetPosition(0);
    TBinaryFormatter formateur(TEncoding::UTF8(), true, &recu, false);
    String nom;
    int32_t taille = 0;
    formateur.ReadString(nom);
    formateur.ReadLongInt(taille);
    EXPECT_EQ(nom, FichierTests());
    EXPECT_EQ(int64_t(taille), TFile::GetSize(FichierTests()));
    // Mode 2: the name only.
    TOrdreGetStreamBase nomSeul(1, 2);
    ASSERT_TRUE(client.EnvoyerOrdre(nomSeul));
    EXPECT_EQ(nomSeul.Flux.size(), 4 + ToUtf8(FichierTests()).size());

    TOrdreVerifierBase verification(1u);
    verification.Rapport = u"rien";
    ASSERT_TRUE(client.EnvoyerOrdre(verification));
    EXPECT_EQ(verification.Rapport, u"") << "no verifier, nothing found";
}

TEST(ParametrageCreationBase, ThirtyTwoBytesThatReadBack) {
    TParametrageCreationBaseTlx parametres(false);
    parametres.Parametres.SequencesParJour = 9;
    parametres.Parametres.PlacesParSequence = 2;
    TMemoryStream flux;
    {
        TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false);
        parametres.Serialiser(&formateur, nullptr);
    }
    ASSERT_EQ(flux.Size(), 32);
    const auto* o = static_cast<const uint8_t*>(flux.Memory());
    const uint8_t attendu[24] = {1, 1, 1, 1, 1, 1, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(o, o + 24), std::vector<uint8_t>(attendu, attendu + 24));
    double duree;
    std::memcpy(&duree, o + 24, 8);
    EXPECT_DOUBLE_EQ(duree, 1.0 / 24);
    flux.SetPosition(0);
    TParametrageCreationBaseTlx relu(false);
    relu.Parametres = {};
    TBinaryFormatter lecteur(TEncoding::UTF8(), true, &flux, false);
    relu.Deserialiser(&lecteur, nullptr);
    EXPECT_EQ(relu.Parametres.SequencesParJour, 9u);
    EXPECT_EQ(relu.Parametres.PlacesParSequence, 2u);
    EXPECT_EQ(relu.Parametres.JoursOuvres, parametres.Parametres.JoursOuvres);
}

} // namespace
