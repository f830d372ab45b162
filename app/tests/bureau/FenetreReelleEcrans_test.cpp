// The administration window of the real executable on the screens and settings a school's
// machines have: a short screen, a scale factor that leaves the program fewer pixels than it draws
// at its smallest, a machine without the fonts the program asks for. Controls are found by their names in the window's own tree (ArbreFenetres.h), the input goes
// through the X server.

#include "app/tests/bureau/FenetreReelleEssai.h"

#include <map>

namespace {

// A screen of a school's machine: its size, and the program's scale factor on it.
struct TEcranEcole {
    const char* Nom;
    const char* Taille;
    double Echelle = 1;
};

bool DansEcrans(const TControleEcran& AControle, int AX, int AY, int ALargeur, int AHauteur, int AMarge = 0) {
    return AControle.X >= AX - AMarge && AControle.Y >= AY - AMarge &&
           AControle.X + AControle.Largeur <= AX + ALargeur + AMarge &&
           AControle.Y + AControle.Hauteur <= AY + AHauteur + AMarge;
}
bool DansEcrans(const TControleEcran& AControle, const TControleEcran& AContenant, int AMarge = 0) {
    return DansEcrans(AControle, AContenant.X, AContenant.Y, AContenant.Largeur, AContenant.Hauteur, AMarge);
}

std::string DecrireEcrans(const TControleEcran& AControle) {
    return AControle.Classe + "#" + AControle.Nom +
           (AControle.Texte.empty() ? "" : " \"" + AControle.Texte.substr(0, 40) + "\"") + " (" +
           std::to_string(AControle.X) + "," + std::to_string(AControle.Y) + " " + std::to_string(AControle.Largeur) +
           " x " + std::to_string(AControle.Hauteur) + ")";
}

// The visible controls below AControle cut by the edge of the one that holds them; what a
// scroll area holds may lie past its view, since it scrolls into it.
void CoupesEcrans(const TControleEcran& AControle, int AMarge, std::vector<std::string>& ACoupes) {
    for (const TControleEcran& e : AControle.Enfants) {
        if (!e.Visible || e.Largeur <= 0 || e.Hauteur <= 0) continue;
        if (AControle.Nom != "qt_scrollarea_viewport" && !DansEcrans(e, AControle, AMarge))
            ACoupes.push_back(DecrireEcrans(e) + " hors de " + DecrireEcrans(AControle));
        else
            CoupesEcrans(e, AMarge, ACoupes);
    }
}

class FenetreReelleEcrans : public FenetreReelle, public testing::WithParamInterface<TEcranEcole> {
protected:
    FenetreReelleEcrans() : FenetreReelle(GetParam().Taille) {
        Echelle = GetParam().Echelle;
        if (Echelle != 1) EnvironnementEnPlus.push_back("QT_SCALE_FACTOR=" + std::to_string(Echelle));
    }
    // The program's pixels rounded to the screen's: a pixel either way under a scale factor.
    int Marge() const { return Echelle == 1 ? 0 : 1; }
};

std::string NomEcran(const testing::TestParamInfo<TEcranEcole>& AInfo) { return AInfo.param.Nom; }

} // namespace

// On a screen shorter than the window at its smallest (a 720-line laptop's, or a scale factor
// of 1.5 on 1024 lines), the window stays on the screen and every page shows whole inside it:
// the page area gives up the height the screen lacks and the page scrolls in its sheet.
TEST_P(FenetreReelleEcrans, EveryPageIsWholeOnAScreenShorterThanTheWindow) {
    for (const char* onglet : {"ADMIN", "PARAMSECU", "PARAMCONNEX", "SERVEURACTIF"}) {
        SCOPED_TRACE(onglet);
        ASSERT_TRUE(Onglet(onglet));
        Ecran.AttendreRepos();
        Garder(onglet);
        const TArbreFenetres arbre = Arbre();
        const TControleEcran* fenetre = arbre.Fenetre("FormServeurPrincipal");
        ASSERT_TRUE(fenetre);
        EXPECT_TRUE(DansEcrans(*fenetre, 0, 0, Ecran.Largeur(), Ecran.Hauteur(), Marge())) << DecrireEcrans(*fenetre);
        std::vector<std::string> coupes;
        CoupesEcrans(*fenetre, Marge(), coupes);
        EXPECT_TRUE(coupes.empty()) << coupes.size() << " coupés, le premier : " << coupes.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Ecoles, FenetreReelleEcrans,
                         testing::Values(TEcranEcole{"Court", "1280x720"}, TEcranEcole{"Agrandi", "1280x1024", 1.5}),
                         NomEcran);

namespace {

// The sizes a person reads the captions in: the title block's buttons and the menu bar's items.
std::map<std::string, std::pair<int, int>> TaillesLegendes(const TArbreFenetres& AArbre) {
    std::map<std::string, std::pair<int, int>> tailles;
    const TControleEcran* f = AArbre.Fenetre("FormServeurPrincipal");
    if (!f) return tailles;
    std::vector<const TControleEcran*> controles;
    f->Tous(
        [](const TControleEcran& c) {
            return c.Classe == "TVqbsSkinButton" || (c.Genre == "action" && !c.Menu.empty());
        },
        controles);
    for (const TControleEcran* c : controles) tailles[c->Nom] = {c->Largeur, c->Hauteur};
    return tailles;
}

// The program started again on another screen.
class FenetreReelleEcranChange : public FenetreReelle {};

} // namespace

// On a screen shorter than the window at its smallest, the window keeps the size of its buttons
// and menu items, whose captions the skin draws at its own size: a window scaled down to the
// screen cut them ("Nouvelle bas", "ichier").
TEST_F(FenetreReelleEcranChange, OnAShorterScreenTheButtonsAndMenusKeepTheirSize) {
    const auto avant = TaillesLegendes(Arbre());
    ASSERT_TRUE(avant.contains("btnActivation") && avant.contains("FileMenu"));
    RelancerSurEcran("1280x720");
    Garder("court");
    EXPECT_EQ(TaillesLegendes(Arbre()), avant);
}

// For the gallery: the main window on a 720-line screen, each page. Run by scripts/screenshots
// --xvfb with the other real-window pictures.
TEST_F(FenetreReelleEcranChange, DISABLED_GalerieEcranCourt) {
    RelancerSurEcran("1280x720");
    for (const char* onglet : {"ADMIN", "PARAMSECU", "PARAMCONNEX", "SERVEURACTIF"}) {
        ASSERT_TRUE(Onglet(onglet));
        GarderGalerie(std::string("reelle-ecran-court-") + onglet);
    }
}

namespace {

// A machine without the fonts that stand in for the skin's Arial with its metrics: the window
// draws in the wider one fontconfig falls back on.
class FenetreReelleSansPolice : public FenetreReelle {
protected:
    FenetreReelleSansPolice() {
        fs::create_directories(FDossier);
        std::ofstream(FDossier / "fonts.conf")
            << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
               "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
               "  <cachedir>" << (FDossier / "cache").string() << "</cachedir>\n"
               "  <selectfont><rejectfont><glob>*Liberation*</glob><glob>*Arimo*</glob><glob>*Nimbus*</glob></rejectfont></selectfont>\n"
               "</fontconfig>\n";
        EnvironnementEnPlus.push_back("FONTCONFIG_FILE=" + (FDossier / "fonts.conf").string());
    }
    ~FenetreReelleSansPolice() override { fs::remove_all(FDossier); }

private:
    const fs::path FDossier = fs::temp_directory_path() / ("tlx-polices-" + std::to_string(getpid()));
};

} // namespace

// In the wider font, the automatic iCal export's options keep every caption inside its box: the
// empty calendars' check box wraps its caption rather than run past the box's edge.
TEST_F(FenetreReelleSansPolice, TheICalExportsOptionsStayInTheirBoxesInAWiderFont) {
    ASSERT_TRUE(Ouvrir({"FicheExportIcalAuto", {"FileMenu", "CmdExporterAutoICAL"}}));
    Ecran.AttendreRepos();
    Garder("ical");
    const TArbreFenetres arbre = Arbre();
    const TControleEcran* fenetre = arbre.Fenetre("FicheExportIcalAuto");
    ASSERT_TRUE(fenetre);
    const TControleEcran* caseVide = arbre.Controle("CBIgnorerCalendrierVide", "FicheExportIcalAuto");
    ASSERT_TRUE(caseVide);
    EXPECT_EQ(caseVide->Texte, "Ne pas générer de fichier au format iCal si l'emploi du temps est vide");
    std::vector<std::string> coupes;
    CoupesEcrans(*fenetre, 0, coupes);
    EXPECT_TRUE(coupes.empty()) << coupes.size() << " coupés, le premier : " << coupes.front();
}
