// The column settings: the default rows of a few lists, the attribute changes (forced tab,
// rights-based hiding through the set operations), the fixed adjustments, the two rules that
// follow the base's settings, and the widths for each screen size.

#include "engine/display/WinColon.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Site.h"
#include "engine/tests/BaseMoteurEssai.h"

#include <gtest/gtest.h>

namespace essai_win_colon {

class Colonnes : public ::testing::Test {
protected:
    void SetUp() override { CreerInfosColonnesParDefaut(true); }
    void TearDown() override {
        OngletCourant = GO_Aucun;
        ContexteColonnesForce = GO_Aucun;
        LibererInfosColonnes();
    }
    static TypeInfosColonne Ligne(TypeGenreOnglet AOnglet, TypeEnumereListe AListe, const String& ANom) {
        EXPECT_TRUE(ChercherColonne(AOnglet, AListe, ANom)) << ToUtf8(ANom);
        return InfosColonnes()->Contenu;
    }
    static TypeAttributsColonne Attributs(TypeGenreOnglet AOnglet, TypeEnumereListe AListe, const String& ANom) {
        return Ligne(AOnglet, AListe, ANom).Attributs;
    }
};

const TypeAttributsColonne Tous = CTousAttributsColonne;

TEST_F(Colonnes, DefaultRowsOfAFewLists) {
    EXPECT_EQ(InfosColonnes()->NombreArticles(), 7758);
    struct Cas {
        TypeGenreOnglet Onglet;
        TypeEnumereListe Liste;
        const char16_t* Nom;
        bool Existe;
        TypeGenreFichierTlx Genre;
        uint32_t Rang;
    };
    const Cas cas[] = {
        {GO_Aucun, ListeAffichageCours, u"ColCoursEtat", true, FichierCFG, 7},
        {GO_Conseil, ListeAffichageCoursNP, u"ColCoursEtat", true, FichierCFG, 7},
        {GO_Service, ListeImpressionCours, u"ColCoursEtat", true, FichierIMP, 19},
        {GO_Service, ListeImpressionCours, u"ColCoursStatusExportVarenta", true, FichierIMP, 0},
        {GO_Service, ListeImpressionCours, u"ColCoursGAEV", true, FichierIMP, 16},
        {GO_GEP, ListeSelectionEleve, u"ColEleveCivilite", true, FichierCFG, 54},
        {GO_GEP, ListeImpressionElevesDeClasse, u"ColEleveNom", true, FichierIMP, 1},
        {GO_Rencontre, ListeImpressionService, u"ColServiceClasseHEff", true, FichierIMP, 10},
        {GO_Rencontre, ListeImpressionService, u"ColServiceMatiereHEff", true, FichierIMP, 7},
        {GO_Courrier, ListeImpressionConseilParResponsable, u"ColConseilSalle", true, FichierIMP, 11},
        {GO_TlxAnnuel, ListeAffichageResponsableConseil, u"ColParticipantDateNaissance", true, FichierCFG, 14},
        {GO_Quotidien, ListeAffichageSemaineCours, u"ColSemaineCoursMemo", true, FichierCFG, 14},
        {GO_Quotidien, ListeImpressionAbsenceStatistique, u"Reel", true, FichierIMP, 10},
        {GO_Quotidien, ListeAffichageRecapRemplacement, u"ColRecapTotalPond", true, FichierCFG, 16},
        // Only in the daily tab.
        {GO_TlxAnnuel, ListeAffichageSemaineCours, u"ColSemaineCoursMemo", false, FichierCFG, 0},
        {GO_Aucun, ListeImpressionGrilleAbsence, u"Memo", false, FichierCFG, 0},
        {GO_Conseil, ListeImpressionAbsenceStatistique, u"Reel", false, FichierCFG, 0},
        {GO_PreRentree, ListeAffichageRecapRemplacement, u"ColRecapTotalPond", false, FichierCFG, 0},
        // Lists without default rows.
        {GO_Aucun, ListeAffichageConseil, u"ColConseilSalle", false, FichierCFG, 0},
        {GO_Aucun, ListeAffichageRencontre, u"ColCoursEtat", false, FichierCFG, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Nom));
        ASSERT_EQ(ChercherColonne(k.Onglet, k.Liste, k.Nom), k.Existe);
        if (!k.Existe) continue;
        const TypeInfosColonne& r = InfosColonnes()->Contenu;
        EXPECT_EQ(r.GenreFichier, k.Genre);
        EXPECT_EQ(r.Rang, k.Rang);
        EXPECT_EQ(r.Attributs, Tous);
        EXPECT_TRUE(r.LibelleCourt.empty() && r.LibelleLong.empty() && r.NomImageSkinnee.empty());
    }
    // The name is found whatever its case; the exact lookups of the families are exact.
    EXPECT_TRUE(ChercherColonne(GO_Aucun, ListeAffichageProf, u"colprofnom"));
    EXPECT_EQ(NumeroColonneCours(u"ColCoursGAEV"), 29u);
    EXPECT_EQ(NumeroColonneCours(u"ColCoursBidon"), 0u);
    EXPECT_EQ(NumeroColonneCours(u""), 0u);
    EXPECT_EQ(NumeroColonneCours(u"ColProfNom"), 0u);
    EXPECT_EQ(NumeroColonneCours(u"colcoursgaev"), 0u);
    EXPECT_EQ(NumeroColonneProf(u"ColProfMatieresEnseignables"), 66u);
    // A second row of the same key is refused.
    TypeInfosColonne double_ = Ligne(GO_Aucun, ListeAffichageProf, u"ColProfNom");
    double_.NomColonne = u"COLPROFNOM";
    EXPECT_THROW(InfosColonnes()->CreerArticle(double_), EExceptionCreationImpossible);
}

TEST_F(Colonnes, WidthsForEachScreenSize) {
    using T = TypeTableauTailleColonne;
    struct Cas {
        TypeGenreOnglet Onglet;
        TypeEnumereListe Liste;
        const char16_t* Nom;
        T Taille;
    };
    const Cas cas[] = {
        {GO_Aucun, ListeAffichageCours, u"ColCoursBidon", {0, 0, 0, 0, 0, 0, 0, 0, 0, 60}},
        {GO_Aucun, ListeAffichageCours, u"ColCoursJourHeure", {60, 80, 95, 103, 103, 103, 103, 0, 0, 270}},
        {GO_Aucun, ListeImpressionCours, u"ColCoursDuree", {38, 43, 43, 43, 43, 43, 43, 0, 0, 80}},
        {GO_Aucun, ListeAffichageCoursNP, u"ColCoursRepartition", {25, 30, 35, 39, 43, 47, 51, 0, 0, 80}},
        {GO_TlxAnnuel, ListeAffichageProf, u"ColProfNom", {95, 105, 105, 115, 130, 140, 150, 0, 0, 300}},
        {GO_Aucun, ListeAffichageMatiere, u"ColMatiereBidon", {0, 0, 0, 0, 0, 0, 0, 0, 0, 100}},
        {GO_Aucun, ListeImpressionMatiere, u"ColMatiereLibelle", {115, 190, 190, 250, 250, 250, 300, 0, 0, 750}},
        {GO_Aucun, ListeAffichageMatiereGEP, u"ColMatiereSeparateurGEP", {1, 1, 1, 1, 1, 1, 1, 0, 0, 100}},
        {GO_Aucun, ListeAffichageMEF, u"ColMEFBidon", {0, 0, 0, 0, 0, 0, 0, 0, 0, 16}},
        {GO_Quotidien, ListeImpressionListeAbsence, u"Memo", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {GO_Quotidien, ListeImpressionAbsenceStatistique, u"Taux", {0, 0, 0, 0, 0, 0, 0, 0, 0, 200}},
        {GO_Quotidien, ListeAffichageRecapRemplacement, u"ColRecapNomRemp", {30, 50, 60, 73, 90, 105, 150, 0, 0, 0}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Nom));
        EXPECT_EQ(Ligne(k.Onglet, k.Liste, k.Nom).Taille, k.Taille);
    }
    EXPECT_EQ(Ligne(GO_Quotidien, ListeAffichageRecapRemplacement, u"ColRecapLettre").Taille[TailleColImp], 80);
    EXPECT_EQ(Ligne(GO_Quotidien, ListeAffichageRecapRemplacement, u"ColRecapTotal").Taille[TailleColImp], 0);
    // Every default row: the second other size and the export are 0, the screen widths never shrink.
    TXiInfosColonne* t = InfosColonnes();
    for (uint32_t n = 1; n <= uint32_t(t->NombreArticles()); ++n) {
        const T& w = t->Article(n).Taille;
        ASSERT_EQ(w[TailleColAutre2], 0) << n;
        ASSERT_EQ(w[TailleColExp], 0) << n;
        for (int s = TailleCol640X480; s < TailleColAutre1; ++s) ASSERT_LE(w[size_t(s)], w[size_t(s) + 1]) << n;
    }
}

TEST_F(Colonnes, AttributesChangeInTheTabInForceAndHideByRights) {
    // All four already held: setting changes nothing; clearing keeps the others.
    OngletCourant = GO_Service;
    ModifierAttributColonne(ListeAffichageCours, u"ColCoursSite", true, {ColVisible});
    EXPECT_EQ(Attributs(GO_Service, ListeAffichageCours, u"ColCoursSite"), Tous);
    ModifierAttributColonne(ListeAffichageCours, u"ColCoursSite", false, {ColVisible});
    EXPECT_EQ(Attributs(GO_Service, ListeAffichageCours, u"ColCoursSite"),
              (TypeAttributsColonne{ColAutorise, ColEditable, ColSupprimable}));
    // A forced tab wins over the current one; a missing column changes nothing.
    ContexteColonnesForce = GO_Conseil;
    ModifierAttributColonne(ListeAffichageCours, u"ColCoursDuree", false, {ColEditable});
    ModifierAttributColonne(ListeAffichageCours, u"PasUneColonne", false, {ColEditable});
    ContexteColonnesForce = GO_Aucun;
    EXPECT_FALSE(Attributs(GO_Conseil, ListeAffichageCours, u"ColCoursDuree").Contains(ColEditable));
    EXPECT_EQ(Attributs(GO_Service, ListeAffichageCours, u"ColCoursDuree"), Tous);

    // Hiding by rights: the teacher columns under one right lose ColAutorise in lists 4 and 5.
    TypeColonnesProf sousDroit45;
    for (uint8_t c = 0; c < ColonnesProf().size(); ++c)
        if (DroitDeColonneProf(c) == 45) sousDroit45.Include(c);
    ModifierAttributsColonnesProf({ListeAffichageProf, ListeImpressionProf}, sousDroit45, false, {ColAutorise});
    for (TypeEnumereListe l : {ListeAffichageProf, ListeImpressionProf}) {
        EXPECT_FALSE(Attributs(GO_Service, l, u"ColProfTrouGlobal").Contains(ColAutorise));
        EXPECT_FALSE(Attributs(GO_Service, l, u"ColProfCritere2AvOptim").Contains(ColAutorise));
        EXPECT_EQ(Attributs(GO_Service, l, u"ColProfNom"), Tous);
    }
    EXPECT_EQ(Attributs(GO_Aucun, ListeAffichageProf, u"ColProfTrouGlobal"), Tous) << "other tabs untouched";
    ModifierAttributsColonnesClasse({ListeAffichageClasse}, {uint8_t(34)}, false, {ColAutorise});
    EXPECT_FALSE(Attributs(GO_Service, ListeAffichageClasse, u"ColClasseCouleur").Contains(ColAutorise));
    ModifierAttributsColonnesGroupe({ListeAffichageGroupe}, {uint8_t(9)}, false, {ColVisible});
    EXPECT_FALSE(Attributs(GO_Service, ListeAffichageGroupe, u"ColGroupeContrat").Contains(ColVisible));

    struct Droit {
        uint32_t Colonne, Prof, Classe;
    };
    for (const Droit& d : {Droit{0, 38, 74}, Droit{5, 44, 77}, Droit{9, 46, 76}, Droit{10, 5, 76}, Droit{11, 42, 77},
                           Droit{12, 45, 77}, Droit{15, 45, 76}, Droit{29, 40, 74}, Droit{34, 44, 74}, Droit{37, 41, 74},
                           Droit{50, 33, 74}, Droit{58, 27, 74}, Droit{63, 78, 74}, Droit{64, 79, 74},
                           Droit{65, 80, 74}, Droit{66, 5, 74}}) {
        SCOPED_TRACE(d.Colonne);
        EXPECT_EQ(DroitDeColonneProf(d.Colonne), d.Prof);
        EXPECT_EQ(DroitDeColonneClasse(d.Colonne), d.Classe);
    }
}

TEST_F(Colonnes, FixedAdjustmentsPerTab) {
    AjusterColonnesParOnglet();
    EXPECT_EQ(ContexteColonnesForce, GO_Aucun);
    EXPECT_EQ(Attributs(GO_Quotidien, ListeImpressionListeAbsence, u"HeuresAdmistratives"),
              (TypeAttributsColonne{ColAutorise, ColEditable, ColSupprimable}));
    EXPECT_EQ(Attributs(GO_Quotidien, ListeImpressionListeAbsence, u"Matiere"),
              (TypeAttributsColonne{ColEditable, ColSupprimable}));
    EXPECT_EQ(Attributs(GO_Quotidien, ListeImpressionGrilleAbsence, u"Matiere"), Tous);
    EXPECT_EQ(Attributs(GO_Quotidien, ListeImpressionClasseListeAbsence, u"ColAbsenceBidon"), Tous);
    for (TypeEnumereListe l : {ListeAffichageMatiere, ListeImpressionMatiere}) {
        EXPECT_FALSE(Attributs(GO_TlxAnnuel, l, u"ColMatiereDiscipline").Contains(ColAutorise));
        EXPECT_EQ(Attributs(GO_Service, l, u"ColMatiereDiscipline"), Tous);
    }
    EXPECT_EQ(Attributs(GO_Conseil, ListeImpressionConseilParEleve, u"ColConseilSession"),
              (TypeAttributsColonne{ColAutorise, ColEditable, ColSupprimable}));
    EXPECT_EQ(Attributs(GO_Conseil, ListeImpressionConseilParProfesseur, u"ColConseilSession"), Tous);
}

class ColonnesBase : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        CreerInfosColonnesParDefaut(true);
    }
    void TearDown() override {
        LibererInfosColonnes();
        BaseMoteurEssai::TearDown();
    }
    static bool Montree(TypeGenreOnglet AOnglet, TypeEnumereListe AListe, const String& ANom) {
        EXPECT_TRUE(ChercherColonne(AOnglet, AListe, ANom));
        const TypeAttributsColonne a = InfosColonnes()->Contenu.Attributs;
        EXPECT_EQ(a.Contains(ColAutorise), a.Contains(ColVisible));
        return a.Contains(ColAutorise);
    }
};

TEST_F(ColonnesBase, SiteAndInterClassColumnsFollowTheBase) {
    B->ParametresSite()->SetGenreActivation(Aucune);
    ASSERT_FALSE(SitesMultiples());
    MettreAJourColonnesSite();
    for (int o = GO_PreRentree; o <= GO_Courrier; ++o) {
        SCOPED_TRACE(o);
        for (TypeEnumereListe l : {ListeAffichageCours, ListeImpressionCours, ListeAffichageCoursNP})
            EXPECT_FALSE(Montree(TypeGenreOnglet(o), l, u"ColCoursSite"));
        for (TypeEnumereListe l : {ListeAffichageSalle, ListeImpressionSalle})
            EXPECT_FALSE(Montree(TypeGenreOnglet(o), l, u"ColSalleSite"));
    }
    EXPECT_TRUE(Montree(GO_Aucun, ListeAffichageCours, u"ColCoursSite")) << "tab 0 stays";
    B->ParametresSite()->SetGenreActivation(ToutMoment);
    MettreAJourColonnesSite();
    EXPECT_TRUE(Montree(GO_Courrier, ListeImpressionSalle, u"ColSalleSite"));

    B->ParametresGrille()->SetInterClasseActive(2, true);
    MettreAJourColonneInterclasse();
    EXPECT_TRUE(Montree(GO_Service, ListeAffichageCoursNP, u"ColCoursInterclasse"));
    B->ParametresGrille()->SetInterClasseActive(2, false);
    MettreAJourColonneInterclasse();
    EXPECT_FALSE(Montree(GO_Service, ListeAffichageCours, u"ColCoursInterclasse"));
    EXPECT_TRUE(Montree(GO_Service, ListeImpressionCours, u"ColCoursInterclasse")) << "only lists 0 and 50";
}

TEST(ColonnesSansBase, NoBaseClearsTheInterClassColumn) {
    CreerInfosColonnesParDefaut(true);
    MettreAJourColonneInterclasse();
    for (int o = GO_PreRentree; o <= GO_Courrier; ++o)
        for (TypeEnumereListe l : {ListeAffichageCours, ListeAffichageCoursNP}) {
            ASSERT_TRUE(ChercherColonne(TypeGenreOnglet(o), l, u"ColCoursInterclasse"));
            EXPECT_FALSE(InfosColonnes()->Contenu.Attributs.Contains(ColAutorise));
        }
    ASSERT_TRUE(ChercherColonne(GO_Aucun, ListeAffichageCours, u"ColCoursInterclasse"));
    EXPECT_TRUE(InfosColonnes()->Contenu.Attributs.Contains(ColAutorise));
    LibererInfosColonnes();
}

} // namespace
