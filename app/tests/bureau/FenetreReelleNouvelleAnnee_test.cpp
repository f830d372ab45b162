// The new school year built from the former year's base in the administration window of the
// real executable, on a real X server: the former base chosen in the open dialog, the new year's
// window validated, the new base saved under the name proposed after the new year. The base the
// window opened journals every commit into its file: the former year's file must come out of it
// as it went in, and the new base be served with the new year.

#include "app/tests/bureau/FenetreReelleEssai.h"
#include "tables/remaining/TableBrv_InformationBase.h"

#include <fstream>
#include <iterator>

namespace {

std::string OctetsNouvelleAnnee(const fs::path& AFichier) {
    std::ifstream flux(AFichier, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(flux), {});
}

} // namespace

TEST_F(FenetreReelle, ANewYearBuiltFromTheFormerBaseLeavesTheFormerFileAsItWas) {
    ASSERT_TRUE(Activer(false));
    const fs::path ancienne = DossierDonnees() / "BaseServeur.tlx";
    const std::string anneePrecedente = OctetsNouvelleAnnee(ancienne);
    ASSERT_FALSE(anneePrecedente.empty());

    ASSERT_TRUE(Menu({"FileMenu", "NouvelleBase", "CmdNouvelleBaseApartirduneanciennebase"}));
    ASSERT_TRUE(AttendreFenetre("Ouvrir une base")) << "the former base is chosen first";
    ASSERT_TRUE(Saisir("fileNameEdit", ancienne.string(), "Ouvrir une base"));
    Touches({"Return"});
    ASSERT_TRUE(AttendreFenetre("FicheChangementAnneeScolaire"));
    Garder("1-nouvelle-annee");
    ASSERT_TRUE(Cliquer("BtnValider", "FicheChangementAnneeScolaire"));
    ASSERT_TRUE(AttendreFermeture("FicheChangementAnneeScolaire"));
    ASSERT_TRUE(AttendreFenetre("Enregistrer la base")) << "the new year's base is saved under a new name";
    const fs::path nouvelle = Dossier / "Annee-suivante.tlx";
    ASSERT_TRUE(Saisir("fileNameEdit", nouvelle.string(), "Enregistrer la base"));
    Touches({"Return"});
    ASSERT_TRUE(AttendreQue([&] { return fs::exists(nouvelle) && !Arbre().Fenetre("Enregistrer la base"); }));
    Garder("2-enregistree");

    EXPECT_TRUE(OctetsNouvelleAnnee(ancienne) == anneePrecedente) << "the new year went into the former year's file";
    for (const fs::path& f : FichiersSous(ancienne.parent_path()))
        EXPECT_NE(f.extension(), ".precedente") << f << " left beside the former year's file";

    // The new base is the one served: a client finds in it the new year's change.
    const std::unique_ptr<TCoupleBrvEssai> prise = BasePriseEnService();
    ASSERT_TRUE(prise);
    bool changement = false;
    TXiInformationBase* journal = prise->BaseXi->XiInformationBase();
    for (uint32_t i : journal->TousLesNumeros())
        changement |= journal->GetArticleExistant(i)->Contenu().Operation == IBO_CreationDepuisAncienneBase;
    EXPECT_TRUE(changement) << "the base served is the new year's";
}

// For the gallery: the new year's window over the former base, as the real executable shows it.
TEST_F(FenetreReelle, DISABLED_GalerieNouvelleAnnee) {
    ASSERT_TRUE(Activer(false));
    ASSERT_TRUE(Menu({"FileMenu", "NouvelleBase", "CmdNouvelleBaseApartirduneanciennebase"}));
    ASSERT_TRUE(AttendreFenetre("Ouvrir une base"));
    ASSERT_TRUE(Saisir("fileNameEdit", (DossierDonnees() / "BaseServeur.tlx").string(), "Ouvrir une base"));
    Touches({"Return"});
    ASSERT_TRUE(AttendreFenetre("FicheChangementAnneeScolaire"));
    GarderGalerie("reelle-nouvelle-annee", "FicheChangementAnneeScolaire");
    ASSERT_TRUE(Cliquer("BtnAnnuler", "FicheChangementAnneeScolaire"));
    EXPECT_TRUE(AttendreFermeture("FicheChangementAnneeScolaire"));
}
