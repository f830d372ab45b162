// The rendering choice tree: the items offered, the tree deployed in the rendering's order, and
// the user's clicks (QTest, offscreen) reaching the rendering.

#include "ui/impression/ImpChoixRendu.h"

#include "ui/controls/VqSkinTreeControl.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace choix_rendu_essai {

using R = TRenduCoursBRV;

QStringList Liste(std::initializer_list<const char*> ATextes) {
    QStringList l;
    for (const char* t : ATextes) l << QString::fromUtf8(t);
    return l;
}

struct TArbre {
    TArbre() {
        // The top items are dragged, or moved by the arrows.
        Arbre.SetAvecGlisserDeplacer(true);
        Arbre.resize(320, 700);
        Arbre.show();
        QApplication::processEvents();
    }
    // A click on the node's box, as the user gives it.
    void Cliquer(int32_t AItem) {
        TVqSkinDataNoeud* n = Arbre.Modele().GetNoeud(AItem);
        ASSERT_NE(n, nullptr) << AItem;
        const QRect r = Arbre.RectNoeud(n);
        ASSERT_FALSE(r.isEmpty()) << AItem;
        const int x = 1 + Arbre.Indent() * (n->Niveau() - 1) + (Arbre.AvecChoixReduction() ? 11 : 0) + 6;
        ASSERT_EQ(Arbre.ZoneEn(x, r.center().y()), TVqSkinTreeControl::TZone::Case);
        QTest::mouseClick(Arbre.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, r.center().y()));
    }
    // The top items' labels in the order shown.
    QStringList Haut() const {
        QStringList l;
        for (const TVqSkinDataNoeud* n : const_cast<TVqSkinTreeControl&>(Arbre).Modele().Racines())
            l << QString::fromStdU16String(n->Texte);
        return l;
    }
    TVqSkinTreeControl Arbre;
    TImpChoixRendu Choix{&Arbre};
};

TEST(ImpChoixRendu, ItemsOfferedOnceInTheirOrder) {
    TArbre a;
    TImpChoixRendu& c = a.Choix;
    c.AjouterListe({impContenuMatiere, impContenuClasseGroupePartie, impContenuGroupePartie, impContenuSalle,
                    impContenuMemo, impContenuDesiderata});
    // The memo is offered by its own adder only; "Groupe/Partie" finds the classes item offered.
    EXPECT_EQ(c.LabelsTree(), (Liste({"Matière", "Code", "Libellé", "Classe/Groupe/Partie",
                                           "Nom complet des parties", "Salle", "Desiderata"})));
    EXPECT_EQ(c.FAffUniquementNomPartie, -1);
    EXPECT_EQ(c.FAffMemo, -1);
    EXPECT_EQ(c.FAffSalle, 5);
    c.AjouterContenuMatiere();
    c.AjouterMemo();
    c.AjouterMemo();
    EXPECT_EQ(c.Count(), 8);
    EXPECT_EQ(c.FAffMemo, 7);
    // The council's teachers after the plain ones: nothing more.
    c.AjouterContenuProfesseur();
    const int32_t n = c.Count();
    c.AjouterContenuConseilProf();
    EXPECT_EQ(c.Count(), n);
    EXPECT_EQ(c.FAffConseilProfPrincSeul, -1);
    c.Reinitialiser();
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(c.FAffMatiere, -1);
    EXPECT_EQ(c.FAffProf, -1);
    c.AjouterContenuConseilProf();
    EXPECT_EQ(c.LabelsTree(), (Liste({"Professeur", "Abréviation", "Civilité", "Nom", "Prénom",
                                           "Uniquement l'initiale", "Uniquement le principal (PP)",
                                           "Indiquer la présence obligatoire (O)"})));
    // A number that is no offered item changes nothing.
    R rendu;
    c.InitialiseUneInfoDansRendu(99, false, rendu);
    c.InitialiseUneInfoDansRendu(-1, false, rendu);
    EXPECT_TRUE(rendu.Matiere.Actif);
}

// A new rendering deployed: its ticks, its order; clicks and the arrows reach the rendering.
TEST(ImpChoixRendu, ClicksReachTheRendering) {
    // The rendering outlives the trees that share its order.
    R rendu;
    TArbre a;
    TImpChoixRendu& c = a.Choix;
    c.AjouterListe({impContenuMatiere, impContenuProf, impContenuClasseGroupePartie, impContenuSalle, impContenuSite});
    c.DeployerTree(rendu);
    c.InitialiserTreeSelonRendu(rendu);
    QApplication::processEvents();
    EXPECT_EQ(a.Haut(), (Liste({"Matière", "Professeur", "Classe/Groupe/Partie", "Salle", "Site"})));
    struct TCoche {
        int32_t Item;
        bool Coche;
    };
    for (const TCoche& t : std::vector<TCoche>{{c.FAffMatiere, true}, {c.FAffMatiereLibelle, true},
                                               {c.FAffMatiereCode, false}, {c.FAffProf, true}, {c.FAffProfNom, true},
                                               {c.FAffProfAbrev, false}, {c.FAffClasseGroupePartie, true},
                                               {c.FAffSalle, true}, {c.FAffSite, false}})
        EXPECT_EQ(a.Arbre.GetCoche(t.Item), t.Coche) << c.LabelsTree()[t.Item].toStdString();

    // The subject unticked: its ticked "Libellé" is disabled, so it leaves the rendering, unless
    // every tick is taken.
    a.Cliquer(c.FAffMatiere);
    EXPECT_FALSE(a.Arbre.GetCoche(c.FAffMatiere));
    EXPECT_FALSE(a.Arbre.GetValide(c.FAffMatiereLibelle));
    c.InitialiserRenduSelonTree(rendu);
    EXPECT_FALSE(rendu.Matiere.Actif);
    EXPECT_FALSE(rendu.RenduMatiere.Contains(R::impAffLibelle));
    c.InitialiserRenduSelonTreeCheck(rendu);
    EXPECT_TRUE(rendu.RenduMatiere.Contains(R::impAffLibelle));

    // "Abréviation" chosen: "Civilité" and "Prénom" hang under "Nom", so they leave too.
    a.Cliquer(c.FAffProfPrenom);
    a.Cliquer(c.FAffProfInitialePrenom);
    a.Cliquer(c.FAffProfCivilite);
    c.InitialiserRenduSelonTree(rendu);
    EXPECT_EQ(rendu.RenduProf, (R::TypeRenduProf{R::impAffProfNom, R::impAffProfPrenom, R::impAffProfQueInitiale,
                                                 R::impAffProfCivilite}));
    a.Cliquer(c.FAffProfAbrev);
    EXPECT_FALSE(a.Arbre.GetCoche(c.FAffProfNom));
    EXPECT_FALSE(a.Arbre.GetValide(c.FAffProfPrenom));
    a.Cliquer(c.FAffSite);
    a.Cliquer(c.FAffSalle);
    c.InitialiserRenduSelonTree(rendu);
    EXPECT_EQ(rendu.RenduProf, R::TypeRenduProf{R::impAffProfAbrev});
    EXPECT_TRUE(rendu.Site.Actif);
    EXPECT_FALSE(rendu.Salle.Actif);

    // The arrows move a top item: the rendering's order follows at once.
    a.Arbre.Selectionner(a.Arbre.Modele().GetNoeud(c.FAffSite));
    QTest::mouseClick(a.Arbre.BoutonMonter(), Qt::LeftButton);
    EXPECT_EQ(a.Haut(), (Liste({"Matière", "Professeur", "Classe/Groupe/Partie", "Site", "Salle"})));
    EXPECT_LT(rendu.OrdreContenu.GetOrdre(impContenuSite), rendu.OrdreContenu.GetOrdre(impContenuSalle));

    // Deployed again from that rendering: the same ticks and the new order.
    TArbre b;
    b.Choix.AjouterListe({impContenuMatiere, impContenuProf, impContenuClasseGroupePartie, impContenuSalle, impContenuSite});
    b.Choix.DeployerTree(rendu);
    b.Choix.InitialiserTreeSelonRendu(rendu);
    EXPECT_EQ(b.Haut(), a.Haut());
    for (int32_t i = 0; i < c.Count(); ++i)
        EXPECT_EQ(b.Arbre.GetCoche(i) && b.Arbre.GetValide(i), a.Arbre.GetCoche(i) && a.Arbre.GetValide(i))
            << c.LabelsTree()[i].toStdString();
}

// Without the abbreviation the teacher's wording hangs under the teacher item itself; a council's
// people and its class and room.
TEST(ImpChoixRendu, TeachersWithoutAbbreviationAndCouncils) {
    R rendu;
    TArbre a;
    TImpChoixRendu& c = a.Choix;
    c.AjouterContenuProfesseurSansAbreviation();
    c.AjouterContenuConseilPresident();
    c.AjouterContenuConseilClasse();
    c.AjouterContenuConseilSalle();
    c.AjouterContenuConseilEleve();
    rendu.Effacer();
    rendu.Professeur.Activer(true);
    rendu.MettreRenduProf(R::impAffProfCivilite, true);
    rendu.President.Activer(true);
    rendu.MettreRenduPresident(R::impAffPersPrenom, true);
    rendu.Salle.Activer(true);
    c.DeployerTree(rendu);
    c.InitialiserTreeSelonRendu(rendu);
    QApplication::processEvents();
    EXPECT_EQ(a.Arbre.Modele().GetNoeud(c.FAffProfCivilite)->Pere(), a.Arbre.Modele().GetNoeud(c.FAffProf));
    EXPECT_EQ(a.Arbre.Modele().GetNoeud(c.FAffConseilPresidentQueInitiale)->Pere(),
              a.Arbre.Modele().GetNoeud(c.FAffConseilPresidentPrenom));
    EXPECT_TRUE(a.Arbre.GetCoche(c.FAffProfCivilite));
    EXPECT_FALSE(a.Arbre.GetCoche(c.FAffClasse));
    EXPECT_TRUE(a.Arbre.GetCoche(c.FAffCRSalle));
    a.Cliquer(c.FAffConseilPresidentQueInitiale);
    a.Cliquer(c.FAffClasse);
    a.Cliquer(c.FAffEleve);
    a.Cliquer(c.FAffElevePrenom);
    R lu;
    lu.Effacer();
    c.InitialiserRenduSelonTree(lu);
    EXPECT_TRUE(lu.Professeur.Actif);
    // The name, not offered, keeps its wording.
    EXPECT_EQ(lu.RenduProf, (R::TypeRenduProf{R::impAffProfNom, R::impAffProfCivilite}));
    EXPECT_EQ(lu.RenduPresident, (R::TypeRenduPers{R::impAffPersPrenom, R::impAffPersQueInitiale}));
    EXPECT_TRUE(lu.ClasseGroupePartie.Actif);
    EXPECT_TRUE(lu.Salle.Actif);
    EXPECT_TRUE(lu.Eleve.Actif);
    EXPECT_EQ(lu.RenduEleve, R::TypeRenduPers{R::impAffPersPrenom});
}

} // namespace choix_rendu_essai
