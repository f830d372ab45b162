// The re-open menus over the server's list of recent bases: the bases shown whose file exists,
// a missing one hidden in its place, the separator, "Paramétrage..." and its dialog; a click
// reopens the base through the caller.

#include "data/persistence/tests/OctetsEssai.h"
#include "server/application/GestionDernieresBasesOuvertes.h"
#include "ui/bureau/tests/BureauEssai.h"
#include "ui/bureau/tests/PiloteBureau.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace essai_bureau;
namespace fs = std::filesystem;

class DernieresBasesBureau : public TBureauEssai {
protected:
    void SetUp() override {
        TBureauEssai::SetUp();
        Liste = ComPtr<TGestionDernieresBasesOuvertes>(new TGestionDernieresBasesOuvertes(nullptr, 5));
        for (int i = 5; i >= 1; --i) {
            Chemins[size_t(i - 1)] = B.Dossier.Chemin + "/base" + std::to_string(i) + ".tlx";
            Liste->AjouterOuRetirer(FromUtf8(Chemins[size_t(i - 1)]), true);
        }
        TCoupleBrvEssai base;
        base.Creer(FromUtf8(Chemins[0]));
        base.Enregistrer();
        for (size_t i = 1; i < 5; ++i) std::ofstream(Chemins[i]) << "x";
    }
    ComPtr<TGestionDernieresBasesOuvertes> Liste;
    std::array<std::string, 5> Chemins;
};

// The items without their dates.
std::vector<std::string> SansDates(std::vector<std::string> AItems) {
    for (std::string& item : AItems)
        if (const size_t p = item.find(": "); p != std::string::npos) {
            const size_t debut = item.find(' ');
            item = item.substr(0, debut + 1) + item.substr(p + 2);
        }
    return AItems;
}

} // namespace

TEST_F(DernieresBasesBureau, TheBasesShownWhoseFileExistsAndAClickReopensOne) {
    Liste->SetNbMaxBasesVisibles(3);
    fs::remove(Chemins[1]);
    std::string ouverte;
    bool lue = false;
    const std::vector<std::string> items = MenuDernieresBasesEssai(Liste.get(), [&](const std::string& ABase) {
        ouverte = ABase;
        TCoupleBrvEssai base;
        lue = net_essai::Arbre(base.Lire(FromUtf8(ABase)).get()) == u"nil";
    }, 0);
    EXPECT_EQ(SansDates(items), (std::vector<std::string>{"0 " + Chemins[0], "(1 " + Chemins[1] + ")", "2 " + Chemins[2],
                                                          "-", "Paramétrage..."}));
    EXPECT_EQ(ouverte, Chemins[0]);
    EXPECT_TRUE(lue) << "the base reopened";

    for (const std::string& c : Chemins) fs::remove(c);
    EXPECT_EQ(SansDates(MenuDernieresBasesEssai(Liste.get(), {})),
              (std::vector<std::string>{"(0 " + Chemins[0] + ")", "(1 " + Chemins[1] + ")", "(2 " + Chemins[2] + ")",
                                        "(-)", "Paramétrage..."}))
        << "no file left: the settings alone";
}

TEST_F(DernieresBasesBureau, TheDialogChangesTheNumberShown) {
    Liste->SetNbMaxBasesVisibles(3);
    TFinNombreBases fin = ParametrerNombreBasesEssai(Liste.get(), 3);
    EXPECT_EQ(fin.Lignes, (std::vector<std::string>{"1", "2", "3", "4", "5"})) << "up to the number remembered";
    EXPECT_FALSE(fin.ValiderAuDebut);
    EXPECT_FALSE(fin.ValiderApresChoix) << "the number in force";
    EXPECT_EQ(fin.Coupes, std::vector<std::string>{}) << "a window manager's resize cuts nothing";
    fin = ParametrerNombreBasesEssai(Liste.get(), 5);
    EXPECT_TRUE(fin.ValiderApresChoix);
    EXPECT_EQ(Liste->GetNbMaxBasesVisibles(), 5);
    EXPECT_EQ(MenuDernieresBasesEssai(Liste.get(), {}).size(), 7u);
}
