#pragma once
// What the tests of the application layer share: a private folder per test, the variables
// that place the program's folders pointed into it, and an application information whose
// version the test chooses.

#include "foundation/objects/DictionnaireExtensions.h"
#include "server/application/InformationApplication.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace essaiapplication {

namespace fs = std::filesystem;

// Sets variables for the life of the object and puts the former values back.
class TEnvironnement {
public:
    void Definir(const char* ANom, const std::optional<std::string>& AValeur) {
        const char* avant = std::getenv(ANom);
        FAnciennes.emplace_back(ANom, avant ? std::optional<std::string>(avant) : std::nullopt);
        if (AValeur)
            setenv(ANom, AValeur->c_str(), 1);
        else
            unsetenv(ANom);
    }
    ~TEnvironnement() {
        for (auto i = FAnciennes.rbegin(); i != FAnciennes.rend(); ++i) {
            if (i->second)
                setenv(i->first.c_str(), i->second->c_str(), 1);
            else
                unsetenv(i->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> FAnciennes;
};

// The version that the next application information made takes.
inline TypeVersion g_versionEssai({22, 0, 1, 11}, u"TLX");

class TInformationApplicationEssai : public TInformationApplicationCustomBrv {
public:
    using TInformationApplicationCustomBrv::TInformationApplicationCustomBrv;
    void GetVersionProduit(TypeVersion& AVersion, String& AAnnee, String& ANomApplication) override {
        AVersion = g_versionEssai;
        AAnnee = TexteAnnee(PVQ_TLX, AVersion.VersionMajeure());
        ANomApplication = u"TLX";
    }
};

inline ComPtr<IInformationApplication> EnregistrerInformation(const TypeVersion& AVersion) {
    g_versionEssai = AVersion;
    ComPtr<IInformationApplication> i =
        TInformationApplication::Creer<TInformationApplicationEssai>(u"SERVEUR", true, IBTA_Serveur, PVQ_TLX);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, i.get());
    return i;
}

// A folder of the test, with the data, configuration and temporary folders inside it.
class DossierEssai : public ::testing::Test {
protected:
    void SetUp() override {
        dossier =
            fs::temp_directory_path() / ("tlx-application-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        env.Definir("STATE_DIRECTORY", std::nullopt);
        env.Definir("CONFIGURATION_DIRECTORY", std::nullopt);
        env.Definir("XDG_DATA_HOME", (dossier / "donnees").string());
        env.Definir("XDG_CONFIG_HOME", (dossier / "config").string());
        env.Definir("TMPDIR", (dossier / "tmp").string());
        fs::create_directories(dossier / "tmp");
        TSingletonDictionnaireExtensions::ViderExtensions();
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::ViderExtensions();
        fs::remove_all(dossier);
    }

    // The configuration folder of the product's server.
    fs::path Configuration() const { return dossier / "config" / "Veltrane" / "TLX" / "SERVEUR"; }
    static String Chemin(const fs::path& p) { return FromUtf8(p.string()); }
    static std::string Contenu(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Ecrire(const fs::path& p, const std::string& AContenu) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << AContenu;
    }
    static unsigned Mode(const fs::path& p) {
        struct stat st {};
        lstat(p.c_str(), &st);
        return st.st_mode & 07777;
    }

    fs::path dossier;
    TEnvironnement env;
};

} // namespace essaiapplication
