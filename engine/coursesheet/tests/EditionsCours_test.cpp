// The course sheet over a small school in service: three courses make a sheet with their common
// duration and week kind, the rubric counts and the resources unavailable per place; removing
// courses brings the empty sheet back; the group check; the expansion by families; the pair of
// sheets put in force and back.

#include "engine/coursesheet/EditionsCours.h"

#include "engine/display/InterfaceursFiches.h"
#include "engine/display/SelectionAffichageEnListe.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_SessionConseil.h"

#include <gtest/gtest.h>

namespace essai_editions_cours {

class FicheCours : public BaseMoteurEssai {
protected:
    void TearDown() override {
        InterfaceurPrincipal().Vider();
        LibererSelectionsSansFenetre();
        BaseMoteurEssai::TearDown();
    }
    uint32_t Extrait(uint32_t ACours) {
        ModifierCours(ACours, [](TypeCours& c) {
            c.EstExtrait = true;
            c.DansDomaine = true;
        });
        return ACours;
    }
    static int32_t Compte(const TInfosEditionCours& AFiche, TypeGenreRubrique AGenre, uint32_t ANumero,
                          uint32_t AInfo = 0) {
        TRubrique* r = AFiche.ListeRubriques()->ChercherRubrique(AGenre, ANumero, AInfo);
        return r ? r->NombreCoursAssocies : -1;
    }
};

TEST_F(FicheCours, ThreeCoursesShowTheirCommonValuesRubricsAndUnavailablePlaces) {
    const uint32_t maths = UneMatiere(), t1 = Prof(), t2 = Prof(), k = UneClasse(), salle = UneSalle();
    const uint32_t c1 = Extrait(UnCours(CoursSimple, 0, 0, 2, maths));
    const uint32_t c2 = Extrait(UnCours(CoursSimple, 0, 0, 1, maths));
    const uint32_t c3 = Extrait(UnCours(CoursSimple, 0, 0, 3, maths));
    ModifierCours(c1, [](TypeCours& c) { c.Periode = SemaineA; });
    ModifierCours(c3, [](TypeCours& c) { c.Periode = SemaineA; });
    for (uint32_t c : {c1, c2}) Lien(c, Professeur, t1);
    Lien(c3, Professeur, t2);
    for (uint32_t c : {c1, c2, c3}) Lien(c, Classe, k);
    Lien(c2, Salle, salle);
    // t1 is unavailable at places 3 and 4 of Monday, t2 at place 3; the class at 12 (Tuesday).
    Dispo(GA_Professeur, t1, GD_IndisponibiliteDure, 3, 4);
    Dispo(GA_Professeur, t2, GD_IndisponibiliteDure, 3, 3);
    Dispo(GA_Classe, k, GD_IndisponibiliteDure, 12, 12);
    const uint32_t nonExtrait = UnCours(CoursSimple, 0, 0, 1, maths);

    TEditionsCours editions;
    // A sheet that counts the unavailable resources whatever its number of courses.
    editions.SetModeFiche(1);
    const uint32_t liste[] = {c1, c2, c3, nonExtrait};
    editions.RemplirFichePrincipale(liste);
    const TInfosEditionCours& f = *editions.FichePrincipale();
    EXPECT_EQ(f.Cours.GetItems(), (std::vector<uint32_t>{c1, c2, c3})) << "an unextracted course stays out";
    EXPECT_EQ(f.DureeDesCours, 6u);
    EXPECT_EQ(f.PeriodeDesCours, SemaineAB) << "one course every week";
    EXPECT_FALSE(f.bCoursAvecMajIndispoDsFiche);
    EXPECT_EQ(GetSelectionCours()->NumerosSelection(), (std::vector<uint32_t>{c1, c2, c3}));
    EXPECT_EQ(Compte(f, RubMatiere, maths), 3);
    EXPECT_EQ(Compte(f, RubProfesseur, t1), 2);
    EXPECT_EQ(Compte(f, RubProfesseur, t2), 1);
    EXPECT_EQ(Compte(f, RubClasse, k), 3);
    EXPECT_EQ(Compte(f, RubSalle, salle), 1);
    EXPECT_EQ(f.GetNombreRubriquesDuGenre(RubGroupe), 1) << "the empty rubric of each kind";
    EXPECT_EQ(f.Get_NumeroPremiereMatiere(), maths);
    EXPECT_EQ(f.Get_TRubriquePremiereRessource()->NumeroRessource, std::min(t1, t2));
    for (size_t semaine = 0; semaine < 2; ++semaine) {
        SCOPED_TRACE(semaine);
        const TypeTlxSemaine& indispo = f.NbRessourcesIndispo[semaine];
        EXPECT_EQ(indispo[3], 2);
        EXPECT_EQ(indispo[4], 1);
        EXPECT_EQ(indispo[12], 1);
        EXPECT_EQ(indispo[5], 0);
    }

    // Removing courses: the kind follows what is left, then the empty sheet comes back.
    TInfosEditionCours& g = *editions.FichePrincipale();
    ASSERT_TRUE(g.SupprimerCoursDeLaFiche(c2, false, CDomainePlein));
    EXPECT_EQ(g.PeriodeDesCours, SemaineA);
    EXPECT_EQ(g.DureeDesCours, 5u);
    EXPECT_EQ(Compte(g, RubProfesseur, t1), 1);
    EXPECT_EQ(Compte(g, RubSalle, salle), -1);
    EXPECT_FALSE(g.SupprimerCoursDeLaFiche(c2, false, CDomainePlein)) << "not in the sheet";
    g.AjouterCoursDansLaFiche(c1, false, CDomainePlein);
    EXPECT_EQ(g.DureeDesCours, 5u) << "a course twice changes nothing";
    g.SupprimerCoursDeLaFiche(c3, false, CDomainePlein);
    EXPECT_TRUE(g.bCoursAvecMajIndispoDsFiche);
    g.SupprimerCoursDeLaFiche(c1, false, CDomainePlein);
    EXPECT_EQ(g.PeriodeDesCours, SemaineAB);
    EXPECT_EQ(g.DureeDesCours, B->ParametresGrille()->PlacesParSequence());
    EXPECT_TRUE(g.DomaineFiche.EstVide());
}

TEST_F(FicheCours, OneCourseCountsItsResourcesOverThePeriodsOfItsCalendar) {
    // The course follows the first period of its calendar; its teacher is unavailable at place 3
    // every week and at place 5 only in the second period.
    const uint32_t cal = Calendrier(1);
    const uint32_t vide = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    Lien(vide, Periode(u"P1", 1, 20), cal);
    Lien(vide, Periode(u"P2", 21, 52), cal);
    const uint32_t t = Prof(), c = UnCours();
    TypeDomaine premiere;
    premiere.AjouterIntervalle(1, 20);
    ModifierCours(c, [&](TypeCours& r) {
        r.NumeroCalendrier = cal;
        r.DomainePotentiel = r.DomaineCours = premiere;
    });
    Lien(c, Professeur, t, premiere);
    Dispo(GA_Professeur, t, GD_IndisponibiliteDure, 3, 3);
    TypeDomaine seconde;
    seconde.AjouterIntervalle(30, 35);
    Dispo(GA_Professeur, t, GD_IndisponibiliteDure, 5, 5, seconde);
    B->XiCours()->GestionCourant()->Acceder(c);

    TInfosEditionCours f;
    f.AjouterCoursDansLaFiche(c, true, CDomainePlein);
    ASSERT_TRUE(f.bCoursAvecMajIndispoDsFiche);
    for (size_t semaine = 0; semaine < 2; ++semaine) {
        SCOPED_TRACE(semaine);
        EXPECT_EQ(f.NbRessourcesIndispo[semaine][3], 1);
        EXPECT_EQ(f.NbRessourcesIndispo[semaine][5], 0) << "outside the course's calendar periods";
    }
}

TEST_F(FicheCours, UnderACouncilPlanningOnlyTheHinderingCoursesThatHoldTheirPlacesAreShown) {
    TypeSessionConseil s;
    B->XiSessionConseil()->InitialiserArticle(&s);
    const uint32_t session = Inserer(B->XiSessionConseil(), s);
    const uint32_t obligatoire = UnCours(), cedant = UnCours(), annule = UnCours(), libre = UnCours();
    for (auto [cours, priorite] : {std::pair{obligatoire, pcgObligatoire}, std::pair{cedant, pcgNonObligatoire},
                                   std::pair{annule, pcgAnnule}}) {
        TypeCoursGenantSession g{};
        g.NumeroSession = session;
        g.NumeroCours = cours;
        g.Priorite = priorite;
        Inserer(B->XiCoursGenantSession(), g);
    }
    InterfaceurPrincipal().Enregistrer(ClassOf<TInterfaceurAffPlanningConseil>(), cCleAffPlanningConseil);
    GetSelectionSessionConseil()->Ajouter(session);

    TEditionsCours editions;
    const uint32_t liste[] = {obligatoire, cedant, annule, libre};
    editions.RemplirFichePrincipale(liste);
    EXPECT_EQ(editions.FichePrincipale()->Cours.GetItems(), (std::vector<uint32_t>{obligatoire, libre}));
}

TEST_F(FicheCours, AWholeGroupHoldsOnlyWhileNoClassIsOutsideIt) {
    const uint32_t k1 = UneClasse(), k2 = UneClasse(), autre = UneClasse(), g = UnGroupe();
    Composante(g, Classe, k1);
    Composante(g, Classe, k2);
    const uint32_t c1 = UnCours(), c2 = UnCours();
    Lien(c1, Groupe, g);
    Lien(c1, Classe, k1);
    Lien(c2, Classe, k2);
    TInfosEditionCours f;
    f.AjouterCoursDansLaFiche(c1, false, CDomainePlein);
    f.AjouterCoursDansLaFiche(c2, false, CDomainePlein);
    f.MAJDisponibilitesRessourcesDansLaFiche();
    EXPECT_TRUE(f.GroupeComplet);
    f.RemplirRessourcesAssociees();
    EXPECT_EQ(f.Get_TRubriqueDeLaRessourceNumeroDuGenre(Groupe, g)->RessourcesAssociees,
              (std::vector<uint64_t>{CleRessourceAssociee(Classe, k1), CleRessourceAssociee(Classe, k2)}));
    EXPECT_EQ(f.Get_TRubriqueDeLaRessourceNumeroDuGenre(Classe, k2)->RessourcesAssociees,
              std::vector<uint64_t>{CleRessourceAssociee(Groupe, g)});
    const uint32_t c3 = UnCours();
    Lien(c3, Classe, autre);
    f.AjouterCoursDansLaFiche(c3, false, CDomainePlein);
    f.MAJDisponibilitesRessourcesDansLaFiche();
    EXPECT_FALSE(f.GroupeComplet);
}

TEST_F(FicheCours, FamiliesExpandAndThePairOfSheetsComesBack) {
    const uint32_t pere = UnCours(CoursPere);
    const uint32_t f1 = UnCours(CoursFils, pere), f2 = UnCours(CoursFils, pere);
    TypeEnsembleCardinal s;
    s.Add({f1, f2, 999});
    EXPECT_TRUE(EtendreSelectionParFamilles(s, nullptr));
    EXPECT_EQ(s.GetItems(), (std::vector<uint32_t>{pere, f1, f2})) << "all brothers bring their father; 999 goes";
    s.Assign({pere, f1});
    EXPECT_TRUE(EtendreSelectionParFamilles(s, nullptr));
    EXPECT_EQ(s.GetItems(), std::vector<uint32_t>{pere}) << "a father without unfolding takes its children out";
    TypeEnsembleCardinal exceptions;
    TypeCours p;
    B->XiCours()->LireArticle(pere, p);
    exceptions.Add(p.Ident);
    EXPECT_TRUE(EtendreSelectionParFamilles(s, &exceptions));
    EXPECT_EQ(s.GetItems(), (std::vector<uint32_t>{pere, f1, f2})) << "an exception inverts the unfolding";

    // Without a registration there is nothing to put back; once registered, a fresh pair.
    TEditionsCours seules;
    EXPECT_EQ(seules.Ouvrir(), nullptr);
    ComPtr<IEditionsCours> processus = GetEditionsCours();
    ASSERT_TRUE(processus);
    EXPECT_EQ(GetEditionsCours().get(), processus.get());
    std::unique_ptr<TInterfaceurDeFiche> avant = processus->Ouvrir();
    ASSERT_NE(avant, nullptr);
    ComPtr<IEditionsCours> nouvelles = GetEditionsCours();
    EXPECT_NE(nouvelles.get(), processus.get());
    EXPECT_EQ(nouvelles->ModeFiche(), 0);
    nouvelles->Fermer(std::move(avant));
    EXPECT_EQ(GetEditionsCours().get(), processus.get());
}

} // namespace
