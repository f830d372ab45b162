// The courses' groups generated before an export, in a school base served by the data server: a
// course of two classes receives the group made of exactly those classes through the course
// service while the tables are written inside a simulation transaction; once it is cancelled the
// base, its journal and a logged-in client have seen nothing.

#include "exchange/exports/EnsembleTablesVarenta.h"
#include "exchange/exports/GenerationGroupesCours.h"
#include "exchange/exports/tests/GenerationGroupesEssai.h"

using GenerationGroupesCours = essai_generation_groupes::TGenerationGroupesEssai;

TEST_F(GenerationGroupesCours, TheExportedCourseHasItsGroupAndTheServedBaseSeesNothing) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    size_t vues = 0;
    essai_serveur::TClientServeurEssai& temoin = Temoin(vues);
    const uintmax_t taille = TailleBase();
    ASSERT_EQ(NombreGroupes(), 0u);

    ComPtr<ITransactionBase> simulation;
    B.Base()->DebuterTransaction(true, simulation);
    ComPtr<ICollectionFluxImportExport> collection;
    ConstruireTablesVarenta(false, 0, TSEP_Aucun, collection, nullptr, EncodeDate(2025, 1, 15));
    // Inside the run the course holds the group over its weeks.
    EXPECT_EQ(NombreGroupes(), 1u);
    simulation->Annuler();
    ASSERT_TRUE(collection);

    const std::string liens = Lire(*collection, u"TLX_RELATIONCOURS.DBF");
    const std::string lienGroupe = "|RESSOURCE=" + std::to_string(Ident(B.Base()->XiGroupe(), G)) +
                                   "|GENRE=Groupe|COURS=" + std::to_string(Ident(B.Base()->XiCours(), Cours)) + "|";
    EXPECT_NE(liens.find(lienGroupe), std::string::npos) << liens;
    // The group's head count is the engine's: the sum of its two classes; the group is named as the
    // staff-and-services export would send it.
    const std::string groupes = Lire(*collection, u"TLX_GROUPE.DBF");
    EXPECT_NE(groupes.find("|NOM=2A2B|NOMSTS=2A2B|EFFECTIF=58|"), std::string::npos) << groupes;

    EXPECT_EQ(NombreGroupes(), 0u);
    EXPECT_EQ(TailleBase(), taille);
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(temoin), vues);
}

// A course already served by its group, and a course of one class that no group is made of, keep
// what they have.
TEST_F(GenerationGroupesCours, ACourseWithoutAMatchingGroupKeepsItsResources) {
    TBaseXiBrv* b = B.Base();
    const uint32_t seule[] = {A};
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 40);
    const uint32_t cours2A = ServiceBaseCourante<IServiceCours>()->CreerCoursSimple(
        SemaineAB, semaines.FSemaines, 2, b->XiMatiere()->TousLesNumeros().front(), seule, ::Classe, 0, false, 0);
    ASSERT_NE(cours2A, 0u);
    ComPtr<ITransactionBase> simulation;
    b->DebuterTransaction(true, simulation);
    GenererGroupesDesCours(false, true, 0);
    EXPECT_EQ(NombreGroupes(), 1u);
    EXPECT_EQ(b->XiRelationCoursRessource()->NombreRessourcesDuCoursParGenreSurDomaine(cours2A, Groupe, CDomainePlein),
              0u);
    // Run again, the course served by its one group is left as it is.
    GenererGroupesDesCours(false, true, 0);
    EXPECT_EQ(NombreGroupes(), 1u);
    simulation->Annuler();
    EXPECT_EQ(NombreGroupes(), 0u);
}

// A substitution course of both classes receives the group, through the substitute service
// (which may carry it on a substitute of its own), only when substitutions are asked for.
TEST_F(GenerationGroupesCours, ASubstitutionCourseReceivesItsGroupOnlyWhenAskedFor) {
    TBaseXiBrv* b = B.Base();
    const uint32_t classes[] = {A, Bb};
    const uint32_t substitut = CreerCours(classes, ::Classe);
    Changer(substitut, [](TypeCours& c) {
        c.StatutCours = EnseignementRemplacement;
        c.Etat = Pose;
        c.Place = 0;
    });
    // The group's links held by substitution courses.
    const auto groupesDesSubstitutions = [&] {
        uint32_t n = 0;
        for (uint32_t c : b->XiCours()->NumerosCoursDuStatut(EnseignementRemplacement)) n += NombreGroupes(c);
        return n;
    };
    ComPtr<ITransactionBase> simulation;
    b->DebuterTransaction(true, simulation);
    GenererGroupesDesCours(false, false, 0);
    EXPECT_EQ(groupesDesSubstitutions(), 0u);
    EXPECT_EQ(NombreGroupes(), 1u);
    GenererGroupesDesCours(false, true, 0);
    EXPECT_EQ(groupesDesSubstitutions(), 1u);
    EXPECT_EQ(NombreGroupes(), 1u);
    simulation->Annuler();
    EXPECT_EQ(groupesDesSubstitutions(), 0u);
    EXPECT_EQ(b->XiCours()->NumerosCoursDuStatut(EnseignementRemplacement), std::vector<uint32_t>{substitut});
}

// Only the sessions in the weeks worked on and not in co-teaching receive their group.
TEST_F(GenerationGroupesCours, TheSessionsInTheirWeeksReceiveTheirGroup) {
    struct TCas {
        const char* Nom;
        bool DansDomaine;
        bool CoEnseignement;
        uint32_t Groupes;
    };
    const TCas cas[] = {
        {"a session in its weeks", true, false, 1},
        {"a session outside the weeks", false, false, 0},
        {"a session in co-teaching", true, true, 0},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        uint32_t fils = 0;
        PereEtFils(fils);
        RelationDirecte(fils, ::Classe, A);
        RelationDirecte(fils, ::Classe, Bb);
        Changer(fils, [&](TypeCours& k) {
            k.DansDomaine = c.DansDomaine;
            k.CoEnseignement = c.CoEnseignement;
        });
        ComPtr<ITransactionBase> simulation;
        B.Base()->DebuterTransaction(true, simulation);
        GenererGroupesDesCoursFils(0);
        EXPECT_EQ(NombreGroupes(fils), c.Groupes);
        EXPECT_EQ(NombreGroupes(), 0u) << "a course that is not a session is not touched";
        simulation->Annuler();
        EXPECT_EQ(NombreGroupes(fils), 0u);
    }
}
