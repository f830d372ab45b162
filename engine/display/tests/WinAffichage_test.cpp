// The default list display and the queries on the current display, with and without a display
// engine.

#include "engine/display/WinAffichage.h"

#include "engine/display/tests/MoteurAffichageEssai.h"

#include <gtest/gtest.h>

namespace essai_win_affichage {

class ListeEssai : public TAffichageListeParDefaut {};

TEST(WinAffichage, TheDefaultListDoesNothingAndEmptiesWhatItFills) {
    IAffichageListeTlx* d = AffichageListeParDefautUnique();
    TypeListeCardinal l;
    for (auto remplir : {&IAffichageListeTlx::RemplirTableauAffiches, &IAffichageListeTlx::RemplirTableauTous,
                         &IAffichageListeTlx::RemplirTableauSelectionnes}) {
        l.Append({1, 2});
        EXPECT_EQ((d->*remplir)(l), 0);
        EXPECT_EQ(l.Count(), 0);
    }
    TRect r{1, 2, 30, 40};
    d->RetaillerAffichage(nullptr, r);
    EXPECT_EQ(r.Right, 0);
    EXPECT_EQ(r.Bottom, 40);
    TTlxOptions o{AvecMultiSelec, AvecCreation, AvecSuppression, AvecModification, AvecToggle};
    d->GetTlxOptionsDeListeAutorisees({}, o);
    EXPECT_EQ(o, (TTlxOptions{AvecMultiSelec, AvecToggle}));
    uint32_t a = 5, b = 5, c = 5;
    d->StatistiquesListe(a, b, c);
    EXPECT_EQ(a + b + c, 0u);
    EXPECT_FALSE(d->ToutEstExtrait());
}

TEST(WinAffichage, TheListOfAKindIsTheCurrentDisplaysOnlyWhenItIsOfThatKind) {
    EXPECT_EQ(GenreAffichageCourant(), gaAucun) << "no display engine";
    EXPECT_EQ(AffichageListeDuGenre(gaClasse).get(), AffichageListeParDefautUnique());

    TMoteurAffichageEssai moteur;
    EXPECT_EQ(GenreAffichageCourant(), gaAucun) << "nothing shown";
    EXPECT_EQ(AffichageListeDuGenre(gaAucun).get(), AffichageListeParDefautUnique());

    ComPtr<IAffichageListeTlx> liste(new ListeEssai);
    moteur.Affiche = true;
    moteur.Genre = gaClasse;
    moteur.Objet = liste;
    EXPECT_EQ(GenreAffichageCourant(), gaClasse);
    EXPECT_TRUE(AffichageCourantEstRessource());
    EXPECT_EQ(AffichageListeDuGenre(gaClasse).get(), liste.get());
    EXPECT_EQ(AffichageListeDuGenre(gaAucun).get(), liste.get()) << "kind 0: whatever the current kind";
    EXPECT_EQ(AffichageListeDuGenre(gaProfesseur).get(), AffichageListeParDefautUnique());

    moteur.Genre = gaCours;
    EXPECT_FALSE(AffichageCourantEstRessource());
    moteur.Objet = ComPtr<IInterface>(new TObjetInterfacable(true));
    EXPECT_EQ(AffichageListeDuGenre(gaCours).get(), AffichageListeParDefautUnique()) << "no list interface";
    moteur.Leve = true;
    EXPECT_EQ(AffichageListeDuGenre(gaCours).get(), AffichageListeParDefautUnique()) << "an exception while asking";
}

TEST(WinAffichage, ResourceKindsSizesAndTheBoxNotShown) {
    EXPECT_EQ(GenreAffichageDuGenreRessource(Professeur), gaProfesseur);
    EXPECT_EQ(GenreAffichageDuGenreRessource(Groupe), gaGroupe);
    EXPECT_EQ(GenreAffichageDuGenreRessource(PartieDivision), gaClasse);
    EXPECT_EQ(GenreAffichageDuGenreRessource(Salle), gaSalle);
    EXPECT_EQ(GenreAffichageDuGenreRessource(TypeGenreRessource(9)), gaAucun);
    EXPECT_EQ(HauteurLigneListeParDefaut(), 16);
    EXPECT_EQ(UniteTailleListe(), 8);

    bool etat = true;
    EXPECT_EQ(DemanderAvecCaseACocher(u"Sûr ?", u"Ne plus demander", false, etat), 1);
    EXPECT_TRUE(etat);
    InstallerDemandeAvecCaseACocher([](const String&, const String&, bool& AEtat) {
        AEtat = false;
        return 7;
    });
    EXPECT_EQ(DemanderAvecCaseACocher(u"Sûr ?", u"Ne plus demander", false, etat), 1) << "not shown";
    EXPECT_EQ(DemanderAvecCaseACocher(u"Sûr ?", u"Ne plus demander", true, etat), 7);
    EXPECT_FALSE(etat);
    InstallerDemandeAvecCaseACocher(nullptr);
}

} // namespace
