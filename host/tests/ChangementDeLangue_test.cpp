#include "foundation/crypto/Empreintes.h"
#include "foundation/rtl/Streams.h"
#include "foundation/text/ChainesRessources.h"
#include "host/ChangementDeLangue.h"
#include "host/tests/ServeurEssai.h"
#include "platform/Modules.h"
#include "platform/tests/ImagePe.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using testpe::Res;

class TPersonnalisation : public TObjetInterfacable, public virtual IPersonnalisationTraductions {
    TLX_CLASS(TPersonnalisation, TObjetInterfacable)
    TLX_INTERFACES(IPersonnalisationTraductions)
public:
    TPersonnalisation() : TObjetInterfacable(true) {}
    void PersonnaliserTraduction(String& ATraduction) override { ATraduction += u"!"; }
};
TLX_CLASS_IMPL(TPersonnalisation)

TEST(TableTraductions, NamesAreUniqueWhateverTheirCaseAndPairsFollowTheirEntries) {
    TTableTraductions table;
    EXPECT_TRUE(table.CreerTraduction(u"Unite_RS_Élève", 0, 0, u"premier"));
    EXPECT_FALSE(table.CreerTraduction(u"UNITE_rs_élève", 7, 0, u"second"));
    EXPECT_EQ(table.NombreArticles(), 1);
    TTraduction* t = table.ChercherTraduction(u"unite_RS_ÉLÈVE");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Cle, u"Unite_RS_Élève");
    EXPECT_EQ(t->Valeur, u"premier");
    EXPECT_EQ(table.ChercherTraduction(7, 0), nullptr); // the refused one left no pair

    table.ModifierTraduction(t, 65535, 3);
    EXPECT_EQ(table.ChercherTraduction(65535, 3), t);
    table.ModifierTraduction(t, 65534, 3);
    EXPECT_EQ(table.ChercherTraduction(65535, 3), nullptr);
    EXPECT_EQ(table.ChercherTraduction(65534, 3), t);
    table.ModifierTraduction(t, 0, 0);
    EXPECT_EQ(table.ChercherTraduction(65534, 3), nullptr);
    EXPECT_EQ(table.ChercherTraduction(0, 0), nullptr);

    ComPtr<IPersonnalisationTraductions> p(new TPersonnalisation());
    table.PersonnaliserTraductions(p.get());
    EXPECT_EQ(t->Valeur, u"premier!");
}

TEST(AnalyseDrc, DefinitionsLinkTranslationsOrAddTheUntranslatedTexts) {
    const String listing = u"#define U_RS_Traduit 65535\r\n"
                           u"#define U_RS_Echappe 65534\r\n"
                           u"#define U_RS_Vide 65533\r\n"
                           u"#define U_RS_Large 65532\r\n"
                           u"STRINGTABLE\r\nBEGIN\r\n"
                           u"\tU_RS_Traduit,\t\"original\"\r\n"
                           u"\tU_RS_Echappe,\t\"l'\\x00e9l\\x00e8ve \\\"X\\\"\\r\\nC:\\\\d\\n\\q\"\r\n"
                           u"\tU_RS_Vide,\t\"\"\r\n"
                           u"\tU_RS_Large,\tL\"\\x20ac\"\r\n"
                           u"END\r\n";
    TTableTraductions table;
    table.CreerTraduction(u"u_rs_traduit", 0, 0, u"traduit");
    TDictionnaireTraductions::AnalyserDrc(table, listing, 5);
    EXPECT_EQ(table.NombreArticles(), 3);
    EXPECT_EQ(table.ChercherTraduction(65535, 5)->Valeur, u"traduit");
    EXPECT_EQ(table.ChercherTraduction(65534, 5)->Valeur, u"l'élève \"X\"\r\nC:\\d\r\nq");
    EXPECT_EQ(table.ChercherTraduction(65534, 5)->Cle, u"U_RS_Echappe");
    EXPECT_EQ(table.ChercherTraduction(65533, 5), nullptr); // an empty text makes no entry
    EXPECT_EQ(table.ChercherTraduction(65532, 5)->Valeur, u"€");

    try {
        TDictionnaireTraductions::AnalyserDrc(table, listing, 5);
        FAIL() << "a listing read twice";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Chaîne de ressource dupliquée U_RS_Traduit");
    }
    TTableTraductions autre;
    EXPECT_THROW(TDictionnaireTraductions::AnalyserDrc(autre, u"#define U_RS_A 6553x\r\n", 0), EConvertError);
    TDictionnaireTraductions::AnalyserDrc(autre, u"#define U_RS_SansTexte 65535\r\n", 0);
    EXPECT_EQ(autre.NombreArticles(), 0);
}

TEST(AnalyseDrc, TheProgramListingGivesBackEveryResourceString) {
    TChaineRessource a(u"Essai_RS_Listing", u"L'élève \"X\"\r\nC:\\dossier\t€");
    TTableTraductions table;
    TDictionnaireTraductions::AnalyserDrc(table, FromUtf8(ListingDrcProgramme()), 0);
    ASSERT_NE(table.ChercherTraduction(a.Identifiant(), 0), nullptr);
    EXPECT_EQ(table.ChercherTraduction(a.Identifiant(), 0)->Valeur, a.Texte());
    EXPECT_EQ(table.ChercherTraduction(u"essai_rs_listing")->IdRessource, a.Identifiant());
}

// A language module's "CHAINES" text.
std::string Chaines(const std::string& AEntrees) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CHAINES>\n" + AEntrees + "</CHAINES>\n";
}

constexpr platform::ModuleHandle ModuleEssai = 0x7F000001;

TEST(ChargerChaines, EntriesAreReadByTextSearchAndDecoded) {
    const std::string chaines =
        Chaines("<chaine cle=\"U_RS_A&amp;B\">L&apos;&#233;l&#xE8;ve\ndeux &lt;lignes&gt;</chaine>\n"
                "<chaine cle=\"u_rs_a&amp;b\">doublon</chaine>\n"
                "<chaine cle=\"U_RS_Vide\"></chaine>\n"
                "<chaine cle=\"U_RS_Coupee\">sans fin");
    platform::RegisterResource(ModuleEssai, u"RCDATA", u"CHAINES", chaines.data(), chaines.size());
    TTableTraductions table;
    TDictionnaireTraductions::ChargerChaines(ModuleEssai, table);
    platform::UnregisterModuleResources(ModuleEssai);
    EXPECT_EQ(table.NombreArticles(), 2);
    EXPECT_EQ(table.ChercherTraduction(u"U_RS_A&B")->Valeur, u"L'élève\r\ndeux <lignes>");
    EXPECT_EQ(table.ChercherTraduction(u"U_RS_Vide")->Valeur, u"");

    TTableTraductions vide;
    TDictionnaireTraductions::ChargerChaines(ModuleEssai, vide);
    EXPECT_EQ(vide.NombreArticles(), 0);
}

// A folder of its own, removed at the end.
class AvecDossier : public essaihttp::AvecApplication {
protected:
    void SetUp() override {
        AvecApplication::SetUp();
        char modele[] = "/tmp/tlx_langueXXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier = modele;
        dossier += '/';
    }
    void TearDown() override {
        if (platform::ResourceModule(0) != 0) {
            platform::FreeDataModule(platform::ResourceModule(0));
            platform::SetResourceModule(0, 0);
        }
        std::filesystem::remove_all(dossier);
        AvecApplication::TearDown();
    }
    void Ecrire(const std::string& ANom, const std::string& AContenu) {
        std::ofstream(dossier + ANom, std::ios::binary) << AContenu;
    }
    std::string Lire(const std::string& ANom) {
        std::ifstream f(dossier + ANom, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // A language module file holding these translations and the locale's.
    void EcrireModule(const std::string& ANom, const std::string& AEntrees) {
        const auto image = testpe::ImagePe({{Res::Id(10), Res::Nom(u"CHAINES"), Chaines(AEntrees)}});
        Ecrire(ANom, std::string(image.begin(), image.end()));
    }
    String Dossier() const { return FromUtf8(dossier); }

    std::string dossier;
};

using ConfigLng = AvecDossier;

TEST_F(ConfigLng, TheFirstMatchingLineInFileOrderGivesTheModule) {
    Ecrire("Eng.dll", "x");
    Ecrire("Fra.dll", "x");
    Ecrire("Config.lng", "Defaut=Eng.dll\r\nfr-FR=Fra.dll\r\nfr=Fra.dll\r\nMenuChangementDeLangue=Visible");
    TChangementDeLangue c(Dossier());
    EXPECT_EQ(c.NomModulePourLaLocale(1036, true), Dossier() + u"Eng.dll");
    EXPECT_EQ(c.NomModulePourLaLocale(0, true), Dossier() + u"Eng.dll");
    EXPECT_TRUE(c.MenuChangementDeLangueAutorise());
    EXPECT_EQ(c.CheminMiseAJour(), u"");
}

TEST_F(ConfigLng, MissingModulesAreSkippedUnlessAnUpdatePathIsGiven) {
    Ecrire("Fra.dll", "x");
    Ecrire("Config.lng",
           "CheminMiseAJour=http://ignore/\r\nsansegal\r\nfr-FR=Absent.dll\r\n=Vide.dll\r\nfr=Fra.dll\r\n"
           "MenuChangementDeLangue=Cache");
    TChangementDeLangue c(Dossier());
    EXPECT_EQ(c.CheminMiseAJour(), u""); // not recognised on the first line
    EXPECT_FALSE(c.MenuChangementDeLangueAutorise());
    EXPECT_EQ(c.NomModulePourLaLocale(1036, true), Dossier() + u"Fra.dll");
    EXPECT_EQ(c.NomModulePourLaLocale(1036, false), Dossier() + u"Absent.dll");
    // Locale 0 matches only Defaut or an empty key.
    EXPECT_EQ(c.NomModulePourLaLocale(0, false), Dossier() + u"Vide.dll");
    try {
        c.NomModulePourLaLocale(0x0409, true);
        FAIL() << "no module for English";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Fichier Config.lng incorrect");
    }

    TChangementDeLangue avecMiseAJour(Dossier());
    Ecrire("Config.lng", "fr-FR=Absent.dll\r\nCheminMiseAJour=http://maj.example/langues/\r\n");
    EXPECT_EQ(avecMiseAJour.NomModulePourLaLocale(1036, true), Dossier() + u"Absent.dll");
    EXPECT_EQ(avecMiseAJour.CheminMiseAJour(), u"http://maj.example/langues/");

    TChangementDeLangue sansFichier(Dossier() + u"absent/");
    EXPECT_EQ(sansFichier.NomModulePourLaLocale(1036, true), u"");
}

// Records the two phases; may veto.
class TNotifiable : public TObjetInterfacable, public virtual INotifiableChangementDeLangue {
    TLX_CLASS(TNotifiable, TObjetInterfacable)
    TLX_INTERFACES(INotifiableChangementDeLangue)
public:
    explicit TNotifiable(bool AAccepte) : TObjetInterfacable(true), Accepte(AAccepte) {}
    bool PreparerChangementDeLangue(platform::ModuleHandle) override {
        Journal += "P";
        return Accepte;
    }
    void AppliquerChangementDeLangue(platform::ModuleHandle AModule) override {
        Journal += "A";
        Module = AModule;
    }
    bool Accepte;
    std::string Journal;
    platform::ModuleHandle Module = 0;
};
TLX_CLASS_IMPL(TNotifiable)

using ChargementModule = AvecDossier;

TEST_F(ChargementModule, TheNotifiablesPrepareThenApplyTheModuleAttachedToTheProgram) {
    EcrireModule("Eng.dll", "<chaine cle=\"Essai_RS_Module\">in English</chaine>"
                            "<chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">1033</chaine>");
    Ecrire("Vide.dll", [] {
        const auto image = testpe::ImagePe({{Res::Id(10), Res::Nom(u"AUTRE"), "x"}});
        return std::string(image.begin(), image.end());
    }());
    TChaineRessource chaine(u"Essai_RS_Module", u"en français");
    const std::string drc = ListingDrcProgramme();
    Ecrire("Programme.drc", drc);

    ComPtr<TDictionnaireTraductions> dictionnaire(new TDictionnaireTraductions(Dossier() + u"Programme.drc"));
    EXPECT_EQ(dictionnaire->TraductionParIdRessource(chaine.Identifiant(), 0), u"en français");
    EXPECT_FALSE(dictionnaire->ModuleDeTraductionCharge());
    ComPtr<TNotifiable> premier(new TNotifiable(true)), veto(new TNotifiable(false));

    TChangementDeLangue c(Dossier());
    c.ListeNotifiables() = {dictionnaire.get(), premier.get(), veto.get()};
    EXPECT_FALSE(c.ChargerModuleDeRessources(Dossier() + u"Eng.dll", nullptr));
    EXPECT_EQ(premier->Journal, "P");
    EXPECT_EQ(veto->Journal, "P");
    EXPECT_EQ(platform::ResourceModule(0), 0u);
    EXPECT_EQ(dictionnaire->TraductionParIdRessource(chaine.Identifiant(), 0), u"en français");

    // A module without translations changes nothing; nor does a file that is no module.
    c.ListeNotifiables().pop_back();
    EXPECT_FALSE(c.ChargerModuleDeRessources(Dossier() + u"Vide.dll", nullptr));
    EXPECT_FALSE(c.ChargerModuleDeRessources(Dossier() + u"Programme.drc", nullptr));
    EXPECT_EQ(premier->Journal, "P"); // the dictionary, first in the list, vetoed the empty module
    EXPECT_EQ(platform::ResourceModule(0), 0u);

    EXPECT_TRUE(c.ChargerModuleDeRessources(Dossier() + u"Eng.dll", nullptr));
    EXPECT_EQ(premier->Journal, "PPA");
    EXPECT_NE(platform::ResourceModule(0), 0u);
    EXPECT_EQ(premier->Module, platform::ResourceModule(0));
    EXPECT_EQ(dictionnaire->TraductionParIdRessource(chaine.Identifiant(), 0), u"in English");
    EXPECT_EQ(dictionnaire->TraductionParCle(u"essai_rs_module"), u"in English");
    EXPECT_TRUE(dictionnaire->ModuleDeTraductionCharge());
}

// Serves a language module and its ".md5" under /langues/, counting the downloads.
struct TDepotModules {
    std::string Module;
    // What the download gives instead of the module, when set.
    std::string Endommage;
    // What follows the checksum in its file.
    std::string FinMd5;
    std::atomic<int> Telechargements{0};
    essaihttp::TServeurEssai Serveur{
        [this](const essaihttp::TRequeteRecue& r) -> QByteArray {
            if (r.Ligne.startsWith("GET /langues/Eng.dll.md5 ")) {
                TMemoryStream flux;
                flux.Write(Module.data(), int32_t(Module.size()));
                flux.SetPosition(0);
                TypeEmpreinteMD5 empreinte;
                Md5DeFlux(flux, empreinte);
                // Either case matches.
                return essaihttp::Reponse(
                    "200 OK", QByteArray::fromStdString(ToUtf8(LowerCase(DigestEnHexa(empreinte))) + FinMd5));
            }
            if (r.Ligne.startsWith("GET /langues/Eng.dll ")) {
                ++Telechargements;
                return essaihttp::Reponse("200 OK",
                                          QByteArray::fromStdString(Endommage.empty() ? Module : Endommage));
            }
            return essaihttp::Reponse("404 Not Found", "");
        },
        false};
};

// Eng.dll in the folder, translating Essai_RS_Maj "ancien"; the depot's module "mis à jour";
// "Config.lng" giving the depot as update path.
class MiseAJour : public AvecDossier {
protected:
    void SetUp() override {
        AvecDossier::SetUp();
        depot = std::make_unique<TDepotModules>();
        const auto image = testpe::ImagePe(
            {{Res::Id(10), Res::Nom(u"CHAINES"), Chaines("<chaine cle=\"Essai_RS_Maj\">mis à jour</chaine>")}});
        depot->Module.assign(image.begin(), image.end());
        EcrireModule("Eng.dll", "<chaine cle=\"Essai_RS_Maj\">ancien</chaine>");
        Ecrire("Config.lng", "Defaut=Eng.dll\r\nCheminMiseAJour=http://127.0.0.1:" +
                                 std::to_string(depot->Serveur.Port()) + "/langues/\r\n");
    }
    void TearDown() override {
        depot.reset();
        AvecDossier::TearDown();
    }

    std::unique_ptr<TDepotModules> depot;
    TChaineRessource chaine{u"Essai_RS_Maj", u"original"};
};

TEST_F(MiseAJour, AnOutdatedModuleIsDownloadedFirstAndAFailedUpdateKeepsTheFile) {
    TDepotModules& depot = *this->depot;
    depot.FinMd5 = "\r\n";
    ComPtr<TDictionnaireTraductions> dictionnaire(new TDictionnaireTraductions(String()));
    TChangementDeLangue c(Dossier());
    c.ListeNotifiables() = {dictionnaire.get()};
    EXPECT_EQ(c.NomModulePourLaLocale(0, true), Dossier() + u"Eng.dll");
    EXPECT_TRUE(c.ChargerModuleDeRessources(Dossier() + u"Eng.dll", nullptr));
    EXPECT_EQ(depot.Telechargements, 1);
    EXPECT_EQ(Lire("Eng.dll"), depot.Module);
    EXPECT_EQ(dictionnaire->TraductionParCle(u"Essai_RS_Maj"), u"mis à jour");

    // Up to date, whatever ends the checksum's line: only the checksum is fetched.
    EXPECT_TRUE(c.ChargerModuleDeRessources(Dossier() + u"Eng.dll", nullptr));
    EXPECT_EQ(depot.Telechargements, 1);

    // An update that fails leaves the module file as it was, and it is loaded.
    Ecrire("Config.lng", "Defaut=Eng.dll\r\nCheminMiseAJour=http://127.0.0.1:1/langues/\r\n");
    TChangementDeLangue horsLigne(Dossier());
    horsLigne.ListeNotifiables() = {dictionnaire.get()};
    EXPECT_TRUE(horsLigne.ChargerModuleDeRessources(Dossier() + u"Eng.dll", nullptr));
    EXPECT_EQ(Lire("Eng.dll"), depot.Module);
}

TEST_F(MiseAJour, ADownloadThatDoesNotMatchItsChecksumLeavesTheModuleInPlace) {
    TDepotModules& depot = *this->depot;
    const std::string enPlace = Lire("Eng.dll");
    ComPtr<TDictionnaireTraductions> dictionnaire(new TDictionnaireTraductions(String()));
    TChangementDeLangue c(Dossier());
    c.ListeNotifiables() = {dictionnaire.get()};

    const std::string endommages[] = {depot.Module.substr(0, depot.Module.size() / 2),
                                      "<html>Service indisponible</html>"};
    for (const std::string& endommage : endommages) {
        depot.Endommage = endommage;
        EXPECT_TRUE(c.ChargerModuleDeRessources(Dossier() + u"Eng.dll", nullptr));
        EXPECT_EQ(Lire("Eng.dll"), enPlace);
        EXPECT_EQ(dictionnaire->TraductionParCle(u"Essai_RS_Maj"), u"ancien");
    }
    EXPECT_EQ(depot.Telechargements, 2);
    int fichiersDuModule = 0; // no temporary file left beside it
    for (const auto& e : std::filesystem::directory_iterator(dossier))
        fichiersDuModule += e.path().filename().string().find("Eng.dll") != std::string::npos;
    EXPECT_EQ(fichiersDuModule, 1);
}

} // namespace
