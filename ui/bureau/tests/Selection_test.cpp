// The resource selection: its in-memory table of lines and headers, the groupings it offers from
// the base's families, and the window itself in the class mode over a base served by a server in
// the test's process (grouped not at all or by a family's rubrics, typed search, validate, cancel,
// closed by another window) and in the caller's mode; the arrows moving the current line, and the
// logged user's right that choosing asks.

#include "host/Patience.h"
#include "ui/bureau/AffichageOptionsTri.h"
#include "ui/bureau/TableSelection.h"
#include "ui/bureau/tests/BureauEssai.h"
#include "ui/bureau/tests/PiloteBureau.h"
#include "users/DroitDeTlx.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_bureau;

TypeSelection Ligne(uint32_t ANumero, int32_t ATri) {
    TypeSelection l;
    l.EstExtrait = true;
    l.GenrePointeur = Classe;
    l.NumeroPointeur = ANumero;
    l.ValeurTriRessource = ATri;
    return l;
}

TFournisseurCategories Categories(std::map<uint32_t, std::vector<String>> ANoms) {
    return [ANoms](const TypeSelection& L) {
        TCategoriesRessource c;
        if (auto n = ANoms.find(L.NumeroPointeur); n != ANoms.end()) c.Noms = n->second;
        return c;
    };
}

// The shown rows: a header's name in brackets, a line's number.
std::vector<std::string> Rangs(TXiSelection& T) {
    std::vector<std::string> rangs;
    for (int32_t r = 1; r <= T.NombreLignesAffichees(); ++r) {
        const TypeSelection& l = T.LigneAuRang(r);
        rangs.push_back(l.InfosCategorie.EstCategorie ? "[" + ToUtf8(l.NomCategorieAffichage()) + "]"
                                                      : std::to_string(l.NumeroPointeur));
    }
    return rangs;
}

} // namespace

TEST(TableSelection, LinesUnderCategoriesStartHiddenBehindOneHeaderEach) {
    TXiSelection t;
    const auto categories = Categories({{1, {u"B"}}, {2, {u"B"}}, {3, {u"A", u"B"}}});
    EXPECT_TRUE(t.AjouterLigne(Ligne(4, 400), {}, categories)) << "no category: shown at level 0";
    for (uint32_t n : {1u, 2u, 3u}) EXPECT_TRUE(t.AjouterLigne(Ligne(n, int32_t(100 * n)), {}, categories));
    EXPECT_FALSE(t.AjouterLigne(Ligne(2, 200), {}, categories)) << "the same line again adds nothing";
    EXPECT_EQ(t.NombreArticles(), 7u) << "two headers, four lines under them, one line without";
    EXPECT_EQ(Rangs(t), (std::vector<std::string>{"4", "[A]", "[B]"}));
    EXPECT_EQ(t.LigneAuRang(1).NomCategorieAffichage(), u"");
    EXPECT_EQ(t.LigneAuRang(1).InfosCategorie.Niveau, 0u);

    ASSERT_TRUE(t.AccederALigne(3));
    t.Contenu().InfosCategorie.EstDeployee = true;
    const TypeSelection b = t.Contenu();
    t.EcrireCourant();
    t.DeployerCategorie(true, b);
    EXPECT_EQ(Rangs(t), (std::vector<std::string>{"4", "[A]", "[B]", "1", "2", "3"}));
    EXPECT_EQ(t.LigneAuRang(4).InfosCategorie.Niveau, 1u);
    EXPECT_EQ(t.LigneAuRang(4).NomCategorieAffichage(), u"") << "a line has no name at its own level";

    // Refilled as the window does, the expanded header comes back expanded.
    const auto deployees = t.CategoriesDeployees();
    ASSERT_EQ(deployees.size(), 1u);
    TXiSelection refaite;
    for (uint32_t n : {4u, 1u, 2u, 3u}) refaite.AjouterLigne(Ligne(n, int32_t(100 * n)), {}, categories);
    refaite.RedeployerCategories(deployees);
    EXPECT_EQ(Rangs(refaite), Rangs(t));

    t.DeployerCategorie(false, b);
    EXPECT_EQ(Rangs(t), (std::vector<std::string>{"4", "[A]", "[B]"}));
    EXPECT_TRUE(t.AccederALigne(7)) << "a hidden line has its rank too";
    EXPECT_FALSE(t.AccederALigne(8)) << "past the lines";
}

TEST(TableSelection, ExtraLevelsNestUnderTheCategoryAndFoldTogether) {
    TXiSelection t;
    const auto categories = Categories({{1, {u"A"}}});
    t.AjouterLigne(Ligne(1, 100), {{u"X", false}}, categories);
    EXPECT_EQ(Rangs(t), (std::vector<std::string>{"[A]"}));
    ASSERT_TRUE(t.AccederALigne(1));
    const TypeSelection a = t.Contenu();
    t.DeployerCategorie(true, a);
    EXPECT_EQ(Rangs(t), (std::vector<std::string>{"[A]", "[X]"})) << "only the next level";
    ASSERT_TRUE(t.AccederALigne(2));
    const TypeSelection x = t.Contenu();
    t.DeployerCategorie(true, x);
    EXPECT_EQ(Rangs(t), (std::vector<std::string>{"[A]", "[X]", "1"}));
    t.DeployerCategorie(false, a);
    EXPECT_EQ(Rangs(t), (std::vector<std::string>{"[A]"})) << "folding hides every level below";
}

class SelectionBureau : public TBureauEssai {
protected:
    void SetUp() override {
        TBureauEssai::SetUp();
        C3B = Classe(u"3B");
        C3A = Classe(u"3A");
        C4A = Classe(u"4A");
        C5 = Classe(u"5 Bleu");
        Niveaux = Famille(u"Niveaux", FAM_Classe);
        Famille(u"Salles spécialisées", FAM_Salle);
        const uint32_t troisiemes = Rubrique(u"Troisièmes", Niveaux);
        const uint32_t quatriemes = Rubrique(u"Quatrièmes", Niveaux);
        const uint32_t europeennes = Rubrique(u"Européennes", Niveaux);
        Ranger(troisiemes, C3A);
        Ranger(troisiemes, C3B);
        Ranger(quatriemes, C4A);
        Ranger(europeennes, C3A);
    }
    void TearDown() override {
        LibererSelectionEssai();
        TBureauEssai::TearDown();
    }
    uint32_t C3A = 0, C3B = 0, C4A = 0, C5 = 0, Niveaux = 0;
};

TEST_F(SelectionBureau, TheGroupingsComeFromTheFamiliesOfTheKind) {
    TAffichageOptionsTri options(Base());
    options.RemplirMenuOptionsTri({toptDefaut, toptFamille}, FAM_Professeur);
    EXPECT_EQ(options.Libelles(), std::vector<String>{u"Sans cumul"}) << "no family of teachers";
    options.RemplirMenuOptionsTri({toptDefaut, toptNom, toptFamille}, FAM_Classe);
    EXPECT_EQ(options.Libelles(), (std::vector<String>{u"Sans cumul", u"Nom (initiale)", u"Niveaux"}));

    struct Cas {
        const char* Quoi;
        String Nom;
        uint32_t Classe;
        int32_t Option;
        std::vector<String> Noms;
        int32_t Speciale;
    };
    const std::vector<Cas> cas = {
        {"no grouping", u"3A", C3A, 0, {}, 0},
        {"an accented initial in capitals", u"éco", C3A, 1, {u"É"}, 0},
        {"an empty text has no initial", u"", C3A, 1, {}, 0},
        {"two rubrics", u"3A", C3A, 2, {u"Troisièmes", u"Européennes"}, 0},
        {"in no rubric", u"5 Bleu", C5, 2, {u"Sans rubrique"}, 1},
        {"beyond the menu", u"3A", C3A, 3, {}, 0},
    };
    for (const Cas& c : cas) {
        int32_t speciale = -1;
        EXPECT_EQ(options.GetNomsCategorieDeClassement(c.Nom, c.Classe, FAM_Classe, c.Option, speciale), c.Noms)
            << c.Quoi;
        EXPECT_EQ(speciale, c.Speciale) << c.Quoi;
    }
}

TEST_F(SelectionBureau, TheClassesAreGroupedByARubricAndPickedByTypingTheirName) {
    TFinSelection fin = SelectionnerClasseEssai(Base(), [&](TPiloteSelection& P) {
        EXPECT_EQ(P.MenuTri(), (std::vector<std::string>{"Sans cumul", "Niveaux"}));
        EXPECT_EQ(P.TriAffiche(), "Sans cumul");
        EXPECT_FALSE(P.ValiderActif()) << "matching with nothing selected";
        P.ChoisirTri("Niveaux");
        EXPECT_EQ(P.Lignes(), (std::vector<std::string>{"▸ Européennes", "▸ Quatrièmes", "▸ Troisièmes",
                                                        "▸ Sans rubrique"}))
            << "the headers only, the classes of no rubric last";
        P.Cliquer(3);
        EXPECT_EQ(P.Lignes(), (std::vector<std::string>{"▸ Européennes", "▸ Quatrièmes", "▾ Troisièmes", "3A", "3B",
                                                        "▸ Sans rubrique"}));
        P.Cliquer(3);
        EXPECT_EQ(P.Lignes().size(), 4u) << "folded again";
        P.ChoisirTri("Sans cumul");
        EXPECT_EQ(P.Lignes(), (std::vector<std::string>{"3A", "3B", "4A", "5 Bleu"}));
        P.Taper("4");
        EXPECT_EQ(P.LigneSelectionnee(), 3);
        EXPECT_TRUE(P.ValiderActif());
        P.Valider();
    });
    EXPECT_EQ(fin.Resultat, 1);
    EXPECT_EQ(fin.Classe, C4A);
    EXPECT_EQ(fin.LignesAuDebut, (std::vector<std::string>{"3A", "3B", "4A", "5 Bleu"}));

    // The next use shows nothing of the first: no line selected, the headers folded.
    fin = SelectionnerClasseEssai(Base(), [&](TPiloteSelection& P) {
        EXPECT_EQ(P.LigneSelectionnee(), 0);
        EXPECT_FALSE(P.ValiderActif());
        P.ChoisirTri("Niveaux");
        P.Cliquer(2);
        EXPECT_EQ(P.Lignes().size(), 5u);
        P.Annuler();
    });
    EXPECT_EQ(fin.Resultat, 2);
    fin = SelectionnerClasseEssai(Base(), [&](TPiloteSelection& P) {
        EXPECT_EQ(P.TriAffiche(), "Niveaux") << "the grouping chosen stays for the run";
        EXPECT_EQ(P.Lignes().size(), 4u) << "folded";
        P.ChoisirTri("Sans cumul");
        P.Taper("zz");
        EXPECT_EQ(P.LigneSelectionnee(), 4) << "past the last name: the last line";
    });
    EXPECT_EQ(fin.Resultat, 2) << "left open: cancelled";
}

TEST_F(SelectionBureau, CreatingNeedsNoLineAndTheBoxLeavesOutTheClassesHeld) {
    TFinSelection fin = SelectionnerClasseEssai(
        Base(),
        [&](TPiloteSelection& P) {
            P.CocherSansCorrespondance(true);
            EXPECT_EQ(P.Lignes(), (std::vector<std::string>{"3A", "3B", "5 Bleu"}));
            P.CocherSansCorrespondance(false);
            EXPECT_EQ(P.Lignes().size(), 4u) << "every class but the reserved one";
            P.ChoisirCreer();
            EXPECT_TRUE(P.ValiderActif());
            P.ChoisirCorrespondance();
            EXPECT_FALSE(P.ValiderActif());
            P.ChoisirCreer();
            P.Valider();
        },
        [&](uint32_t AClasse) { return AClasse == C4A; });
    EXPECT_EQ(fin.Resultat, 1);
    EXPECT_EQ(fin.Classe, 0u);
}

TEST_F(SelectionBureau, AnotherWindowCancelsButTheGhostDoesNot) {
    TFinSelection fin = SelectionnerClasseEssai(Base(), [&](TPiloteSelection& P) {
        P.Selectionner(1);
        P.ActiverAutreFenetre("TFantome");
        EXPECT_TRUE(P.Visible());
        P.ActiverAutreFenetre();
        EXPECT_FALSE(P.Visible());
    });
    EXPECT_EQ(fin.Resultat, 2);
}

TEST_F(SelectionBureau, TheCallersLinesAreListedAndOneIsChosen) {
    const TFinSelection fin = SelectionnerLigneAppelantEssai({"COLLEGE", "LYCEE", "LYCEE AGRICOLE"}, [](TPiloteSelection& P) {
        EXPECT_EQ(P.Lignes(), (std::vector<std::string>{"COLLEGE", "LYCEE", "LYCEE AGRICOLE"}));
        EXPECT_FALSE(P.ValiderActif());
        EXPECT_EQ(P.CoupesApresRedimensionnement(100, 100), std::vector<std::string>{})
            << "a window manager's resize cuts nothing";
        P.Selectionner(2);
        P.Valider();
    });
    EXPECT_EQ(fin.Resultat, 1);
    EXPECT_EQ(fin.Classe, 2u);
}

TEST_F(SelectionBureau, TheArrowsMoveTheCurrentLineAndStopAtEitherEnd) {
    TFinSelection fin = SelectionnerLigneAppelantEssai({"COLLEGE", "LYCEE", "LYCEE AGRICOLE"}, [](TPiloteSelection& P) {
        P.Selectionner(1);
        P.Fleche(false);
        EXPECT_EQ(P.LigneSelectionnee(), 1) << "above the first line";
        P.Fleche();
        P.Fleche();
        EXPECT_EQ(P.LigneSelectionnee(), 3);
        P.Fleche();
        EXPECT_EQ(P.LigneSelectionnee(), 3) << "below the last line";
        EXPECT_TRUE(P.ValiderActif());
        P.Fleche(false);
        P.Valider();
    });
    EXPECT_EQ(fin.Resultat, 1);
    EXPECT_EQ(fin.Classe, 2u);

    fin = SelectionnerClasseEssai(Base(), [&](TPiloteSelection& P) {
        P.Selectionner(1);
        P.Fleche();
        EXPECT_EQ(P.LigneSelectionnee(), 2);
        EXPECT_EQ(P.LigneCourante(), C3B) << "the table follows the list";
        P.Fleche();
        P.Fleche();
        P.Fleche();
        EXPECT_EQ(P.LigneSelectionnee(), 4);
        EXPECT_EQ(P.LigneCourante(), C5);
        EXPECT_TRUE(P.ValiderActif()) << "a line stays selected at the end";
        P.Fleche(false);
        EXPECT_EQ(P.LigneCourante(), C4A);
        P.Valider();
    });
    EXPECT_EQ(fin.Resultat, 1);
    EXPECT_EQ(fin.Classe, C4A);
}

TEST_F(SelectionBureau, WithoutTheRightAskedNothingCanBeChosen) {
    InstallerDroitDeTlx();
    const auto droits = [](bool ATous) {
        TypeDroitsFonctionnelsTlx d{};
        if (ATous)
            for (int32_t n = 1; n <= 255; ++n) {
                d.FDFElementaires.Include(uint8_t(n));
                d.FDFTransversaux.Include(uint8_t(n));
            }
        TypeLoginChiffre login;
        login.DeChaine(u"anne");
        GetDroitDeTlx()->Initialiser(ATous ? AutoriseModif : NonAutorise, d, login, nullptr, 0, {}, 0, 0);
    };
    const std::vector<std::string> lignes = {"COLLEGE", "LYCEE"};
    const auto sansChoix = [](TPiloteSelection& P) {
        P.Selectionner(2);
        EXPECT_FALSE(P.ValiderActif());
        P.Fleche(false);
        EXPECT_FALSE(P.ValiderActif());
        P.DoubleCliquer(1);
        EXPECT_TRUE(P.Visible()) << "a double click validates nothing";
    };
    droits(false);
    EXPECT_EQ(SelectionnerLigneAppelantEssai(lignes, sansChoix, {0, 25}).Resultat, 2) << "an option not held";
    EXPECT_EQ(SelectionnerClasseEssai(Base(), sansChoix, {}, {0, 25}).Resultat, 2);
    EXPECT_EQ(SelectionnerLigneAppelantEssai(lignes, [](TPiloteSelection& P) { P.DoubleCliquer(2); }, {0, 0}).Resultat, 1)
        << "(0, 0) is always granted";
    droits(true);
    EXPECT_EQ(SelectionnerLigneAppelantEssai(lignes, sansChoix, {3, 1}).Resultat, 2) << "no right of an unknown category";
    const TFinSelection fin = SelectionnerLigneAppelantEssai(lignes, [](TPiloteSelection& P) { P.DoubleCliquer(2); }, {0, 25});
    EXPECT_EQ(fin.Resultat, 1) << "the option held: a double click validates";
    EXPECT_EQ(fin.Classe, 2u);
    droits(false);
}

// Filling the classes, at the preparation and at each refill, runs under the wait window.
static std::vector<String> g_patiences;
static void NoterPatience(const String& AMessage, const TProcedureAvecPatience& AProcedure) {
    g_patiences.push_back(AMessage);
    AProcedure();
}

TEST_F(SelectionBureau, TheClassesAreFilledUnderTheWaitWindow) {
    g_patiences.clear();
    InstallerProcedurePatience(NoterPatience);
    TFinSelection fin = SelectionnerClasseEssai(Base(), [&](TPiloteSelection& P) {
        EXPECT_EQ(g_patiences, std::vector<String>{u"Sélection en cours."});
        P.CocherSansCorrespondance(true);
        EXPECT_EQ(g_patiences.size(), 2u);
        EXPECT_TRUE(P.Visible()) << "the wait window does not close the selection";
        EXPECT_EQ(P.Lignes().size(), 4u);
    });
    InstallerProcedurePatience(nullptr);
    EXPECT_EQ(fin.Resultat, 2);
}
