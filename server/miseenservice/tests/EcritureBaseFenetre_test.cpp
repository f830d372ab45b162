// The save of the base in service that the administration window asks for, on a disk that cannot
// take it: the window is told, and neither the base file nor the former state kept beside it is
// left cut short.

#include "foundation/files/NomsFichiers.h"
#include "host/ModuleFenetres.h"
#include "platform/tests/PlafondFichiers.h"
#include "server/miseenservice/AdministrationFenetre.h"
#include "server/miseenservice/AdministrationServeur.h"
#include "server/miseenservice/tests/ServeurFichiersEssai.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace essai_fichiers_serveur;
namespace fs = std::filesystem;

std::string LireEcritureFenetre(const fs::path& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

class EcritureBaseFenetre : public ServeurFichiersEssai {
protected:
    void SetUp() override {
        ServeurFichiersEssai::SetUp();
        Module.OuvrirFenetrePrincipale = [](IAdministrationServeur*) { return 0; };
        Module.ActualiserFenetrePrincipale = [] {};
        Module.FermerFenetrePrincipale = [] {};
        ASSERT_TRUE(OuvrirAdministrationFenetre(&Module));
    }
    void TearDown() override {
        FermerAdministrationFenetre();
        ServeurFichiersEssai::TearDown();
    }
    TlxModuleFenetres Module{};
};

} // namespace

// The former state of the file is kept as ".bak" before each save; a save that cannot be
// written (files capped below the base's size) is reported, and both files stay as they were.
TEST_F(EcritureBaseFenetre, ASaveThatCannotBeWrittenLeavesTheBaseAndItsFormerStateWhole) {
    const fs::path base(CheminSysteme(FichierBase));
    const fs::path bak = fs::path(base).replace_extension(".bak");
    ASSERT_TRUE(AdministrationFenetreOuverte()->EcrireBase().Reussie);
    ASSERT_TRUE(fs::exists(bak));
    const std::string avant = LireEcritureFenetre(base);
    const std::string etat = LireEcritureFenetre(bak);
    TypeEcritureBase ecriture;
    {
        const TPlafondFichiers plafond(rlim_t(avant.size() / 2));
        ecriture = AdministrationFenetreOuverte()->EcrireBase();
    }
    EXPECT_FALSE(ecriture.Reussie);
    EXPECT_FALSE(ecriture.Message.empty());
    EXPECT_TRUE(LireEcritureFenetre(base) == avant);
    EXPECT_TRUE(LireEcritureFenetre(bak) == etat) << LireEcritureFenetre(bak).size() << " bytes";
}
