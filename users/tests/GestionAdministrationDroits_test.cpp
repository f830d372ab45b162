#include "users/GestionAdministrationDroits.h"

#include <gtest/gtest.h>

namespace {

// A groups frame over a stored 80-byte form.
struct TPiloteEssai : IPiloteDroitsGroupe {
    TypeGenreAutorisation Niveau = GA_Modif;
    TBytes Stocke;
    bool LectureSeule = false;
    bool Refuser = false;
    int Applications = 0;
    TypeGenreAutorisation GetAutorisations() override { return Niveau; }
    String GetNomGroupe() override { return u"Vie scolaire"; }
    TBytes GetDroitsTlx() override { return Stocke; }
    bool AppliquerDroitsTlx(const TBytes& ADroitsTlx) override {
        ++Applications;
        if (Refuser) return false;
        Stocke = ADroitsTlx;
        return true;
    }
    bool EstEnLectureSeule() override { return LectureSeule; }
};

} // namespace

TEST(GestionAdministrationDroits, CategoriesSelonLeGenreDuGroupe) {
    TGestionAdministrationDroits g;
    const struct {
        TypeGenreAutorisation Niveau;
        const char16_t* Nom;
        bool Prof;
        int32_t Nombre;
        TypeCategoriesAutorisations Premiere;
    } cas[] = {
        {GA_Admin, u"Direction", false, 14, LCA_Matieres},
        {GA_Modif, u"Vie scolaire", false, 14, LCA_Matieres},
        {GA_Modif, u"Profs", true, 9, LCA_ProfesseursDeProf},
        {GA_Consult, u"Lecteurs", false, 12, LCA_Matieres_Consult},
        {GA_Consult, u"Profs", true, 9, LCA_ProfesseursDeProf},
        {GA_ModifRestreinte, u"Restreint", false, 0, LCA_Matieres},
        {GA_Admin, u"", false, 0, LCA_Matieres},
    };
    for (const auto& k : cas) {
        g.Init(k.Niveau, k.Nom, k.Prof);
        ASSERT_EQ(g.ListeCategories().FCount, k.Nombre) << int(k.Niveau) << " " << k.Prof;
        if (k.Nombre) { EXPECT_EQ(g.ListeCategories().GetValVerifiee(0), k.Premiere); }
    }
    g.Init(GA_Consult, u"Lecteurs", false);
    EXPECT_TRUE(g.GroupeEstDejaEnCours(GA_Consult, u"Lecteurs"));
    EXPECT_FALSE(g.GroupeEstDejaEnCours(GA_Consult, u"Autres"));
    EXPECT_EQ(TGestionAdministrationDroits::LibelleCategorie(LCA_Generalites_Consult), u"Impression");

    // No class for the value: no category, nothing written.
    String libelle = u"x";
    bool avecGlobal = true, valGlobal = true;
    TypeDroitsFonctionnelsTlx r;
    g.InitialiserLesDroits(TypeCategoriesAutorisations(255), r, r, libelle, avecGlobal, valGlobal);
    EXPECT_TRUE(libelle.empty());
    EXPECT_FALSE(avecGlobal || valGlobal);
    EXPECT_FALSE(g.MettreAJourDroitsFonctionnels(u"ZCreer", true, r));
}

TEST(GestionAdministrationDroits, UnChangementEstEcritAussitotParLePilote) {
    TPiloteEssai pilote;
    TypeDroitsFonctionnelsTlx stocke;
    stocke.VersFormatMemoire(GA_Modif, pilote.Stocke);
    const TBytes avant = pilote.Stocke;
    TypeDroitsFonctionnelsTlx edites;
    edites.DepuisFormatMemoire(GA_Modif, pilote.Stocke);

    TGestionAdministrationDroits g;
    g.Init(GA_Modif, u"Vie scolaire", false);
    String libelle;
    bool avecGlobal = false, valGlobal = false;
    TypeDroitsFonctionnelsTlx defauts;
    defauts.RemplirParDefaut(GA_Modif);
    g.InitialiserLesDroits(LCA_Salles, defauts, edites, libelle, avecGlobal, valGlobal);
    EXPECT_EQ(libelle, u"Gestion des salles");
    EXPECT_FALSE(avecGlobal);

    // One box ticked: exactly the bytes of T 80 (byte 32 + 10, bit 0) change in the stored form.
    ASSERT_TRUE(g.SurChangementDroit(pilote, u"RechercherSalle", true, edites));
    ASSERT_EQ(pilote.Stocke.size(), 80u);
    TBytes attendu = avant;
    attendu[32 + 10] |= 0x01;
    EXPECT_EQ(pilote.Stocke, attendu);
    TypeValeurDroit v;
    EXPECT_TRUE(g.GetValeurDroit(u"RechercherSalle", v) && ValeurDroitEnBooleen(v));
    // Ticking it again stores nothing new.
    EXPECT_TRUE(g.SurChangementDroit(pilote, u"RechercherSalle", true, edites));
    EXPECT_EQ(pilote.Applications, 1);

    // Read-only, or refused by the pilot: the rights read back as stored.
    pilote.LectureSeule = true;
    EXPECT_FALSE(g.SurChangementDroit(pilote, u"ZCreer", true, edites));
    pilote.LectureSeule = false;
    pilote.Refuser = true;
    EXPECT_FALSE(g.SurChangementDroit(pilote, u"ZCreer", true, edites));
    EXPECT_EQ(pilote.Applications, 2);
    EXPECT_EQ(pilote.Stocke, attendu);
    EXPECT_FALSE(edites.FDFElementaires.Contains(72)) << "the edited rights are the stored ones again";
    EXPECT_TRUE(g.GetValeurDroit(u"ZCreer", v));
    EXPECT_FALSE(ValeurDroitEnBooleen(v));
}
