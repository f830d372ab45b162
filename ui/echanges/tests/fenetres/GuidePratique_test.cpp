// The practical guide and the online manual: the guide named in the machine's registry opened
// by the desktop; a guide not found offers the manual, whose address is the redirection page
// with the product, the language and the version; a refusal or a "no" opens nothing.

#include "ui/echanges/GuidePratique.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/product/Version.h"
#include "foundation/registry/Registre.h"

#include <QUrl>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class TInformationEssai : public TObjetInterfacable, public virtual IInformationApplication {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IInformationApplication)
public:
    TInformationEssai() : TObjetInterfacable(false) {}
    TypeInfoBaseTypeApplication GetGenreProgramme() override { return {}; }
    TypeVersion GetVersion() override { return TypeVersion{22, 0, 1, 11, 7}; }
    String GetNomProduitCourt() override { return Produit; }
    String GetNomProduitLong() override { return Produit; }
    String GetTitre() override { return Produit; }
    String GetTexteVersion(int32_t, uint32_t) override { return {}; }
    String TexteVersion(const TypeVersion&, int32_t, uint32_t) override { return {}; }
    String TexteVersionProduit(const TypeVersion&, int32_t, TypeInfoBaseTypeApplication, TypeProduitVeltrane,
                               uint32_t) override {
        return {};
    }
    int32_t VersionMajeureVoisine(TypeProduitVeltrane, int32_t, int32_t) override { return 0; }
    String GetNomApplication() override { return Produit; }
    String GetSousRepertoire() override { return {}; }
    String GetAnnee() override { return u"2026"; }
    String GetCodeLangue() override { return u"fr"; }
    TypeProduitVeltrane GetProduit() override { return {}; }
    bool GetDrapeau() override { return false; }
    void GetRepertoire(int32_t, int32_t, String& AChemin, bool) override { AChemin.clear(); }
    String Produit = u"TLX";
};

std::vector<String> g_questions;
bool g_oui = false;
int32_t Repondre(const String& AMessage, const String&, TypeGenreMessageSimple) {
    g_questions.push_back(AMessage);
    return g_oui ? cReponseMessageSimpleOui : cReponseMessageSimpleOui + 1;
}

class GuidePratique : public ::testing::Test {
protected:
    void SetUp() override {
        Dossier = fs::temp_directory_path() / ("tlx-guide-" + std::to_string(getpid()));
        fs::remove_all(Dossier);
        fs::create_directories(Dossier / "doc");
        DefinirDossierRegistre(FromUtf8((Dossier / "registre").string()));
        DossierAvant = guide_pratique::DossierDocumentation;
        guide_pratique::DossierDocumentation = FromUtf8((Dossier / "doc").string());
        OuvreurAvant = guide_pratique::OuvrirAvecLeShell;
        guide_pratique::OuvrirAvecLeShell = [this](const QUrl& AAdresse) {
            Ouverts.push_back(AAdresse.toString(QUrl::FullyEncoded).toStdString());
            return Accepter;
        };
        g_questions.clear();
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        guide_pratique::OuvrirAvecLeShell = OuvreurAvant;
        guide_pratique::DossierDocumentation = DossierAvant;
        DefinirDossierRegistre(String());
        fs::remove_all(Dossier);
    }

    fs::path Dossier;
    String DossierAvant;
    std::function<bool(const QUrl&)> OuvreurAvant;
    std::vector<std::string> Ouverts;
    bool Accepter = true;
    TInformationEssai Information;
    ComPtr<IGestionMessageSimple> Reponses{new TGestionMessageSimpleCallback(Repondre, false, nullptr)};
    ComPtr<TPileGestionMessageSimple> Pile{new TPileGestionMessageSimple(Reponses.get())};
};

TEST_F(GuidePratique, TheGuideIsTheRegisteredFileOrTheOneOfTheDocumentationFolder) {
    String chemin;
    EXPECT_FALSE(CheminGuidePratique(Information, chemin));
    const fs::path defaut = Dossier / "doc" / "TLX Documentation 2026" / "Le Guide Pratique TLX 2026.pdf";
    EXPECT_EQ(chemin, FromUtf8(defaut.string()));
    fs::create_directories(defaut.parent_path());
    std::ofstream(defaut) << "%PDF";
    EXPECT_TRUE(CheminGuidePratique(Information, chemin));

    const fs::path enregistre = Dossier / "guide.pdf";
    std::ofstream(enregistre) << "%PDF";
    TRegistre registre;
    registre.EcrireClef(u"Software\\Veltrane\\TLX Documentation 2026\\fr", u"GuidePratique", FromUtf8(enregistre.string()));
    ASSERT_FALSE(registre.WasError());
    EXPECT_TRUE(CheminGuidePratique(Information, chemin));
    EXPECT_EQ(chemin, FromUtf8(enregistre.string()));
    EXPECT_TRUE(OuvrirGuidePratique(Information, nullptr));
    EXPECT_TRUE(g_questions.empty());
    EXPECT_EQ(Ouverts, std::vector<std::string>{QUrl::fromLocalFile(QString::fromStdString(enregistre.string()))
                                                    .toString(QUrl::FullyEncoded)
                                                    .toStdString()});
}

TEST_F(GuidePratique, AMissingGuideOffersTheOnlineManual) {
    const String question = u"Le Guide pratique de TLX n'a pas été trouvé sur votre poste.\r\nSouhaitez-vous l'installer ?";
    g_oui = false;
    EXPECT_FALSE(OuvrirGuidePratique(Information, nullptr));
    EXPECT_EQ(g_questions, std::vector<String>{question});
    EXPECT_TRUE(Ouverts.empty());

    g_oui = true;
    EXPECT_TRUE(OuvrirGuidePratique(Information, nullptr));
    EXPECT_EQ(Ouverts, std::vector<std::string>{"https://documentation.veltrane.fr/redirect.php?produit=TLX&lg=fr&"
                                                "page=Exe-Manuel&version=22.0.1.11"});
    // The desktop refusing: nothing opened.
    Accepter = false;
    EXPECT_FALSE(OuvrirManuelEnLigne(nullptr, Information));
}

// A product name cannot add parameters to the address.
TEST_F(GuidePratique, TheManualsParametersAreEncoded) {
    Information.Produit = u"TLX&page=x é";
    EXPECT_EQ(AdresseManuelEnLigne(Information), u"https://documentation.veltrane.fr/redirect.php?produit=TLX%26page%3Dx%20%C3%A9"
                                                 u"&lg=fr&page=Exe-Manuel&version=22.0.1.11");
}

} // namespace
