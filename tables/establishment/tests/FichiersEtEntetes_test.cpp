#include "data/settings/FluxSerialisable.h"
#include "foundation/crypto/Empreintes.h"
#include "foundation/files/File.h"
#include "foundation/files/Path.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableCP_FichierExterne.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

namespace {

// A configuration with two kinds under a main folder derived from the base's path.
class TConfigurationEssai : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
    TLX_CLASS(TConfigurationEssai, TObjetInterfacable)
    TLX_INTERFACES(IConfigurationFichierExterne)
public:
    TConfigurationEssai() : TObjetInterfacable(true) {}
    void Initialiser(const String& AChemin) override {
        FPrincipal = AChemin + u".fichiers";
        for (uint32_t genre : {1u, 2u}) {
            auto infos = std::make_unique<TInfosGenreFichierExterne>();
            infos->Genre = genre;
            infos->RepertoireRacinePrincipal = FPrincipal;
            infos->SousRepertoireGenre = genre == 1 ? u"Photos" : u"Documents";
            FGenres.push_back(std::move(infos));
        }
    }
    String GetRepertoirePrincipal() override { return FPrincipal; }
    TInfosGenreFichierExterne* GetInfosGenre(uint32_t AGenre) override {
        for (auto& g : FGenres)
            if (g->Genre == AGenre) return g.get();
        return nullptr;
    }
    void GetGenres(std::vector<TInfosGenreFichierExterne*>& AGenres) override {
        AGenres.clear();
        for (auto& g : FGenres) AGenres.push_back(g.get());
    }

private:
    String FPrincipal;
    std::vector<std::unique_ptr<TInfosGenreFichierExterne>> FGenres;
};

class TInstanciateurEssai : public TInstanciateurConfigurationFichierExterne {
    TLX_CLASS(TInstanciateurEssai, TInstanciateurConfigurationFichierExterne)
public:
    TInstanciateurEssai() : TInstanciateurConfigurationFichierExterne(nullptr) {}
    void CreerConfiguration(ComPtr<IConfigurationFichierExterne>& AConfiguration) override {
        AConfiguration = new TConfigurationEssai;
        ++Creations;
    }
    int32_t Creations = 0;
};

} // namespace

TLX_CLASS_IMPL(TConfigurationEssai)
TLX_CLASS_IMPL(TInstanciateurEssai)

namespace {

String Md5(const std::string& AContenu) {
    TypeEmpreinteMD5 empreinte;
    Md5DeTampon(AContenu.data(), AContenu.size(), empreinte);
    return DigestEnHexa(empreinte);
}

class FichiersExternes : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = TPath::Make(TPath::CheminTemporaire(), u"base_essai_" + IntToStr(::getpid()));
        FInstanciateur = new TInstanciateurEssai;
        FTable.SetInstanciateurConfiguration(FInstanciateur.get());
        FTable.InitialiserConfiguration(FBase);
        std::filesystem::create_directories(ToUtf8(FTable.GetRepertoireRacine(1) + u"/eleves"));
    }
    void TearDown() override { std::filesystem::remove_all(ToUtf8(FBase + u".fichiers")); }

    uint32_t Fichier(uint32_t AGenre, const String& AChemin, const std::string& AContenu, bool AEcrire = true) {
        if (AEcrire) {
            String chemin = AChemin;
            for (char16_t& c : chemin)
                if (c == u'\\') c = u'/';
            std::ofstream(ToUtf8(TPath::Make(FTable.GetRepertoireRacine(AGenre), chemin)), std::ios::binary)
                << AContenu;
        }
        TypeFichierExterne f{};
        f.Genre = AGenre;
        f.CheminRelatif = AChemin;
        f.Taille = int64_t(AContenu.size());
        f.Checksum = Md5(AContenu);
        return FTable.CreerArticle(f);
    }
    uint8_t CodeDe(uint32_t ANumero) {
        try {
            delete FTable.ChargerContenu(ANumero);
        } catch (const EResultat& e) {
            ComPtr<IResultat> resultat;
            const_cast<EResultat&>(e).GetResultat(resultat);
            return ObjetDe<TResultatFichierExterne>(resultat.get())->Code();
        }
        return 0;
    }

    String FBase;
    ComPtr<TInstanciateurEssai> FInstanciateur;
    TXiFichierExterne FTable;
};

TEST_F(FichiersExternes, PathsAndKinds) {
    EXPECT_EQ(FInstanciateur->Creations, 1);
    EXPECT_EQ(FTable.RepertoirePrincipal(), FBase + u".fichiers");
    EXPECT_EQ(FTable.GetRepertoireRacine(1), FBase + u".fichiers/Photos");
    EXPECT_EQ(FTable.SousRepertoireGenre(2), u"Documents");
    EXPECT_EQ(FTable.GetRepertoireRacine(9), u"");
    EXPECT_EQ(FTable.GenresFichiersExternes().size(), 2u);
    const uint32_t n = Fichier(1, u"eleves\\dupont.jpg", "jpeg");
    EXPECT_EQ(FTable.NomFichier(n), u"dupont.jpg");
    EXPECT_EQ(FTable.NomFichier(40), u"");
    EXPECT_EQ(FTable.CheminComplet(n), FBase + u".fichiers/Photos/eleves/dupont.jpg");
    EXPECT_EQ(FTable.CheminRelatifPrincipal(n, true), u"Photos/eleves\\dupont.jpg");
    EXPECT_EQ(FTable.CheminRelatifPrincipal(n, false), u"eleves\\dupont.jpg");
    EXPECT_EQ(TXiFichierExterne::CheminRelatifDepuisComplet(u"C:\\Base\\Photos\\a.jpg", u"C:\\Base"), u"Photos\\a.jpg");
    EXPECT_EQ(TXiFichierExterne::CheminRelatifDepuisComplet(u"C:\\Base\\Photos\\a.jpg", u"C:\\Base\\"),
              u"Photos\\a.jpg");
    // One path once per kind, ignoring case; the same path under another kind is accepted.
    EXPECT_TRUE(FTable.ExisteFichier(1, u"ELEVES\\Dupont.jpg"));
    EXPECT_THROW(Fichier(1, u"Eleves\\DUPONT.JPG", "x", false), EExceptionCreationImpossible);
    Fichier(2, u"eleves\\dupont.jpg", "x", false);
    Fichier(1, u"a.jpg", "x", false);
    EXPECT_EQ(FTable.NumerosDuGenre(1), (std::vector<uint32_t>{3, 1}));
    EXPECT_TRUE(FTable.NumerosDuGenre(3).empty());
    // A new configuration is made for a new path.
    FTable.InitialiserConfiguration(FBase);
    EXPECT_EQ(FInstanciateur->Creations, 2);
    // Without a provider there is no configuration.
    TXiFichierExterne seule;
    EXPECT_FALSE(seule.GetConfiguration());
    EXPECT_EQ(seule.GetRepertoireRacine(1), u"");
    seule.InitialiserConfiguration(FBase);
}

TEST_F(FichiersExternes, LoadingAndCheckingContents) {
    const uint32_t bon = Fichier(1, u"eleves\\a.txt", "contenu");
    std::unique_ptr<TFluxSerialisable> flux(FTable.ChargerContenu(bon));
    EXPECT_EQ(flux->Size(), 7);
    EXPECT_EQ(flux->Position(), 0);
    bool existe = false;
    EXPECT_TRUE(FTable.VerifierFichier(bon, existe));
    EXPECT_TRUE(existe);

    // The content changed, the size did not.
    const uint32_t change = Fichier(1, u"eleves\\b.txt", "contenu");
    std::ofstream(ToUtf8(FTable.CheminComplet(change)), std::ios::binary) << "CONTENU";
    EXPECT_EQ(CodeDe(change), CodeFichierExterneDesynchronise);
    EXPECT_TRUE(FTable.VerifierFichier(change, existe));
    EXPECT_FALSE(existe);

    EXPECT_EQ(CodeDe(40), CodeFichierExterneArticleInexistant);
    const uint32_t absent = Fichier(1, u"eleves\\absent.txt", "x", false);
    EXPECT_EQ(CodeDe(absent), CodeFichierExterneErreurCopieFlux);
    EXPECT_TRUE(FTable.VerifierFichier(absent, existe));
    EXPECT_FALSE(existe);
    EXPECT_FALSE(FTable.VerifierFichier(40, existe));

    // A path that leaves its root designates no file.
    std::ofstream(ToUtf8(FBase + u".fichiers/secret.txt"), std::ios::binary) << "secret";
    const uint32_t sortie = Fichier(1, u"..\\secret.txt", "secret", false);
    EXPECT_EQ(FTable.CheminComplet(sortie), u"");
    EXPECT_EQ(CodeDe(sortie), CodeFichierExterneErreurCopieFlux);
    const uint32_t absolu = Fichier(1, u"/etc/hostname", "x", false);
    EXPECT_EQ(FTable.CheminComplet(absolu), u"");
}

TEST(Entetes, DefaultsAndThePrincipalHeader) {
    TXiEntete table;
    TypeEnteteCP entete;
    table.InitialiserArticle(&entete);
    EXPECT_TRUE(entete.AfficherLeLogo && entete.AfficherLeTexte && entete.AffichageCadre && entete.AffichageADroite);
    EXPECT_EQ(entete.TailleR, 84u);
    EXPECT_EQ(entete.TailleB, 84u);
    EXPECT_EQ(entete.Height[1], 9);
    EXPECT_EQ(entete.Height[4], 8);
    EXPECT_EQ(entete.Style[3], 1);
    EXPECT_TRUE(entete.AutorisationTexte[4]);
    EXPECT_EQ(table.GetArticle(0, 2)->Contenu().TailleR, 0u); // the blank article stays all zero

    EXPECT_EQ(table.TrouverOuCreerEntetePrincipal(true), 0u);
    const uint32_t principal = table.TrouverOuCreerEntetePrincipal(false);
    ASSERT_NE(principal, 0u);
    EXPECT_EQ(table.GetArticleExistant(principal)->Contenu().Libelle, u"Principal");
    EXPECT_EQ(table.TrouverOuCreerEntetePrincipal(false), principal);
    EXPECT_EQ(table.NombreArticles(), 1u);
    EXPECT_FALSE(table.EstSupprimable(principal));
    TypeEnteteCP autre;
    table.InitialiserArticle(&autre);
    autre.Libelle = u"Secondaire";
    const uint32_t n = table.CreerArticle(autre);
    EXPECT_TRUE(table.EstSupprimable(n));
    // A second principal header is refused; a second name too, ignoring case.
    autre.OrigineCreation = OCE_Pre_Principal;
    autre.Libelle = u"Autre";
    EXPECT_THROW(table.CreerArticle(autre), EExceptionCreationImpossible);
    autre.OrigineCreation = OCE_Utilisateur;
    autre.Libelle = u"SECONDAIRE";
    EXPECT_THROW(table.CreerArticle(autre), EExceptionCreationImpossible);
    table.Vider();
    EXPECT_EQ(table.NumeroEntetePrincipal(), 0u);
    EXPECT_EQ(table.NombreArticles(), 0u);
}

} // namespace
