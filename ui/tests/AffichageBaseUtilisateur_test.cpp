// The user-base rows: level, name, style and colours by kind, the selected cells and the
// reminder of another level; the named colour sets the rows and the defaults use.

#include "ui/utilisateurs/AffichageBaseUtilisateur.h"

#include <gtest/gtest.h>

namespace {

using T = TypeEnumTableDeBaseUtilisateur;

TypeAffichageBaseUtilisateur Rang(T ATable, uint32_t ANumero = 5, uint32_t AAffichage = 3, uint32_t AGroupe = 3) {
    TypeAffichageBaseUtilisateur r;
    r.Article.NumeroArticle = ANumero;
    r.Article.TableBaseUtilisateur = ATable;
    r.Article.NomProfilServeur = u"Profil";
    r.Article.NomUtilisateur = u"Dupont";
    r.Article.NomGroupeUtilisateurs = u"Direction";
    r.NumeroAffichage = AAffichage;
    r.NumeroGroupe = AGroupe;
    return r;
}

} // namespace

TEST(JeuxCouleursNommes, LesCinqDefautsSontLesBonsJeux) {
    const struct {
        TypeJeuCouleursPredefini Jeu;
        const char16_t* Nom;
        TColor Light, Sombre;
    } cas[] = {
        {JeuCouleursGris, u"Souris", 0xF2F2F2, 0x4D4D4D},       {JeuCouleursOlive, u"Olive", 0xE5FFFE, 0x0A6663},
        {JeuCouleursCaramel, u"Caramel", 0xF2F9FF, 0x004C99},   {JeuCouleursMenthe, u"Menthe", 0xF5FFF2, 0x327322},
        {JeuCouleursViolette, u"Violette", 0xFFF2FA, 0x80265D}, {JeuCouleursAzur, u"Azur", 0xFFF2E6, 0xD46300},
    };
    for (const auto& k : cas) {
        const TJeuxCouleurs& jeu = JeuCouleurs(k.Jeu);
        EXPECT_EQ(jeu.Nom, k.Nom);
        EXPECT_EQ(jeu.CouleurLight, k.Light) << int(k.Jeu);
        EXPECT_EQ(jeu.CouleurSombre, k.Sombre) << int(k.Jeu);
    }
}

TEST(AffichageBaseUtilisateur, NiveauNomStyleEtGroupeParGenre) {
    const struct {
        T Table;
        int32_t Niveau;
        TFontStyles Style;
        const char16_t* Nom;
        bool Groupe;
    } cas[] = {
        {T::tbuGroupeUtilisateurs, 1, {fsBold}, u"Direction", true},
        {T::tbuUtilisateur, 2, {fsItalic}, u"Dupont", false},
        {T::tbuProfilServeur, 2147483647, {}, u"Profil", false},
        {T::tbuAffectationUtilisateur, 2147483647, {}, u"", false},
    };
    for (const auto& k : cas) {
        const TypeAffichageBaseUtilisateur r = Rang(k.Table);
        EXPECT_EQ(r.Niveau(false), k.Niveau) << int(k.Table);
        EXPECT_EQ(r.Style(true), k.Style) << int(k.Table);
        EXPECT_EQ(r.GetNom(), k.Nom) << int(k.Table);
        EXPECT_EQ(r.EstGroupe(), k.Groupe) << int(k.Table);
    }
    // No article: out of the tree unless the real level is asked; not in the table: no name.
    EXPECT_EQ(Rang(T::tbuGroupeUtilisateurs, 0).Niveau(false), 2147483647);
    EXPECT_EQ(Rang(T::tbuGroupeUtilisateurs, 0).Niveau(true), 1);
    EXPECT_EQ(Rang(T::tbuUtilisateur, 5, 0).GetNom(), u"");
    EXPECT_FALSE(Rang(T::tbuGroupeUtilisateurs, 5, 0).EstGroupe());
    EXPECT_FALSE(Rang(T::tbuGroupeUtilisateurs, 5, 3, 0).EstGroupe());

    TypeAffichageBaseUtilisateur r = Rang(T::tbuUtilisateur);
    r.EstVisible = r.EstDeploye = true;
    r.Initialiser();
    EXPECT_FALSE(r.EstVisible || r.EstDeploye || r.EstEnCreation);
    EXPECT_EQ(r.NumeroAffichage, 0u);
    EXPECT_EQ(r.Article.TableBaseUtilisateur, T::tbuProfilServeur);
    EXPECT_TRUE(r.Article.NomUtilisateur.empty());
}

TEST(AffichageBaseUtilisateur, CouleursSelonLaListe) {
    const TJeuxCouleurs& menthe = JeuCouleurs(JeuCouleursMenthe);
    const TJeuxCouleurs& gris = JeuCouleurs(JeuCouleursGris);
    TCouleursListeBaseUtilisateur skinnee{0x112233, 0x445566, true, &menthe};
    TCouleursListeBaseUtilisateur sansSkin{0, 0, true, nullptr};
    TCouleursListeBaseUtilisateur horsListe{0, 0, false, nullptr};

    const TypeAffichageBaseUtilisateur groupe = Rang(T::tbuGroupeUtilisateurs);
    const TypeAffichageBaseUtilisateur utilisateur = Rang(T::tbuUtilisateur);
    const TypeAffichageBaseUtilisateur profil = Rang(T::tbuProfilServeur);
    EXPECT_EQ(groupe.CouleurdeFond(skinnee, {}, false), menthe.CouleurFoncee);
    EXPECT_EQ(utilisateur.CouleurdeFond(skinnee, {}, false), menthe.CouleurLight);
    EXPECT_EQ(profil.CouleurdeFond(skinnee, {}, false), menthe.CouleurLegere);
    EXPECT_EQ(groupe.CouleurDePolice(skinnee, {}, false), 0x000000u);
    EXPECT_EQ(profil.CouleurDePolice(skinnee, {}, false), 0xFFFFFFu);
    // Selected: the canvas's colours whatever the kind.
    EXPECT_EQ(groupe.CouleurdeFond(skinnee, {gdSelected}, true), 0x112233u);
    EXPECT_EQ(profil.CouleurDePolice(skinnee, {gdSelected, gdFixed}, false), 0x445566u);
    // Reminder of another level.
    EXPECT_EQ(groupe.CouleurdeFond(skinnee, {}, true), menthe.CouleurLegere);
    EXPECT_EQ(groupe.CouleurdeFond(sansSkin, {}, true), 0x808080u);
    EXPECT_EQ(groupe.CouleurdeFond(horsListe, {}, true), 0xFFFFFFu);
    EXPECT_EQ(utilisateur.CouleurDePolice(skinnee, {}, true), menthe.CouleurMoyen1);
    EXPECT_EQ(utilisateur.CouleurDePolice(horsListe, {}, true), gris.CouleurMoyen1);
    // A list without skin data draws in the default set rather than in nothing.
    EXPECT_EQ(groupe.CouleurdeFond(sansSkin, {}, false), gris.CouleurFoncee);
}
