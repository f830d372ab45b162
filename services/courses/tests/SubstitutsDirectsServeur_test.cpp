// The direct substitute service behind the data server, called by logged-in clients: a
// substitute made at a place replaces its normal course and cancels or shortens what is in its
// way, each call one commit the other clients receive and the journal replays; the room-making
// cancellations are lifted once nothing conflicts; a cancellation for an absence makes the
// automatic substitutes and its lifting takes them away; whichever operation makes a substitute,
// each of its links keeps the subject it names; refusals come back decoded with the base
// unchanged and no temporary course left.
//
// The substitute service of the server's own code and the substitution links' service are the
// real ones (SubstitutDirectEssai.h).

#include "services/courses/tests/SubstitutsServeurEssai.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "queries/calendrier/RequetesPlaces.h"

#include <functional>
#include <gtest/gtest.h>

using namespace essai_serveur;

TEST(DecouperAutourAbsence, TheCourseIntervalCutAroundTheAbsence) {
    using TParties = std::vector<std::pair<uint32_t, uint32_t>>;
    struct TCas {
        uint32_t Debut, Longueur;
        TParties Attendu;
    } cas[] = {
        {11, 2, {{10, 1}, {13, 1}}}, // inside: before and after
        {8, 13, {}},                 // covers the course
        {14, 3, {}},                 // starts where the course ends
        {5, 5, {}},                  // ends where the course starts
        {10, 2, {{12, 2}}},          // from the course's start
        {12, 5, {{10, 2}}},          // up to past its end
    };
    for (const TCas& c : cas)
        EXPECT_EQ(DecouperAutourAbsence(10, 4, c.Debut, c.Longueur), c.Attendu) << c.Debut << "+" << c.Longueur;
}

TEST_F(SubstitutsDirectsServeur, ASubstituteAtAPlaceReplacesItsCourseAndCancelsTheCourseInTheWay) {
    const uint32_t normal = CoursDuProf(Dupont, 0);
    const uint32_t genant = CoursDuProf(Dupont, 3);
    const uint32_t autreProf = CoursDuProf(Martin, 3);
    Connecter();

    uint32_t cree = 0;
    Client->CreerSubstitutPlace(normal, Semaine(5), Semaine(5), 3, 1, true, cree, false, false);
    AttendreCommits(1);
    ASSERT_NE(cree, 0u);
    const TypeCours s = B.Cours(cree);
    EXPECT_EQ(s.StatutCours, EnseignementRemplacement);
    EXPECT_EQ(s.Place, 3u);
    EXPECT_EQ(s.Etat, Pose);
    EXPECT_EQ(s.DomaineCours, Semaine(5));
    EXPECT_EQ(B.Base()->XiRelationCoursSubstitut()->DomaineDeLaRelationSubstitut(normal, cree), Semaine(5));
    EXPECT_EQ(B.Base()->XiRelationCoursRessource()
                  ->NumerosRessourcesDuCoursParGenreSurDomaine(cree, Professeur, Semaine(5))
                  .Items(),
              std::vector<uint32_t>{Dupont});
    EXPECT_EQ(Annule(genant, cacPourFairePlace), Semaine(5)) << "cancelled on exactly the week in the way";
    EXPECT_TRUE(Annule(autreProf, cacPourFairePlace).EstVide()) << "another teacher is not in the way";
    EXPECT_TRUE(Annule(normal, cacPourFairePlace).EstVide()) << "the replaced course is not in its own way";

    // At the normal course's own place: the course replaced is hidden, not cancelled.
    Client->CreerSubstitutPlace(normal, Semaine(7), Semaine(7), 0, 1, false, cree, false, false);
    AttendreCommits(1);
    EXPECT_TRUE(Annule(normal, cacPourFairePlace).EstVide());
    EXPECT_EQ(B.Cours(normal).DomaineCours, CDomainePlein) << "its hidden weeks are put back";
    EXPECT_EQ(Substituts(normal).size(), 2u);
    EXPECT_TRUE(B.SansCoursTemporaire());

    // A restart replays both substitutes and the cancellation.
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    TXiCours* cours = relue->BaseXi->XiCours();
    const uint32_t genantRelu = cours->NumeroDeIdent(Ident(genant));
    EXPECT_EQ(relue->BaseXi->XiAnnulationCours()->DomaineAnnulationDuCoursEtDeLaCause(genantRelu, cacPourFairePlace, 0),
              Semaine(5));
    EXPECT_EQ(relue->BaseXi->XiRelationCoursSubstitut()->NumerosCoursSubstitutsDuCours(cours->NumeroDeIdent(Ident(normal)))
                  .size(),
              2u);
}

TEST_F(SubstitutsDirectsServeur, ASubstituteInTheWayLosesTheWeeksThenGivesWayWithTheClientsTold) {
    const uint32_t normal = CoursDuProf(Dupont, 0);
    TypeDomaine deux = Semaine(5) + Semaine(6);
    const uint32_t ancien = CoursDuProf(Dupont, 3, 1, EnseignementRemplacement, deux);
    Connecter();

    uint32_t premier = 0, cree = 0;
    Client->CreerSubstitutPlace(normal, Semaine(5), Semaine(5), 3, 1, true, premier, false, false);
    AttendreCommits(1);
    EXPECT_EQ(B.Cours(ancien).DomaineCours, Semaine(6)) << "it keeps the week not in the way";
    EXPECT_TRUE(Notifieur.Recus.empty());

    Client->CreerSubstitutPlace(normal, Semaine(6), Semaine(6), 3, 1, true, cree, false, false);
    AttendreCommits(1);
    EXPECT_FALSE(B.Base()->XiCours()->Existe(ancien)) << "no week left: deleted";
    // Then the first substitute, identical on week 5, is merged into the new one.
    EXPECT_EQ(Notifieur.Recus, (std::vector<std::pair<uint32_t, uint32_t>>{{ancien, cree}, {premier, cree}}))
        << "told before, naming the substitute that takes its place";
    EXPECT_EQ(B.Cours(cree).DomaineCours, Semaine(5) + Semaine(6));
    EXPECT_EQ(B.Base()->XiRelationCoursSubstitut()->DomaineDeLaRelationSubstitut(normal, cree), Semaine(5) + Semaine(6));
}

TEST_F(SubstitutsDirectsServeur, RoomIsMadeForOneResourceAloneThroughATemporaryCourse) {
    const uint32_t genant = CoursDuProf(Dupont, 3);
    const uint32_t ailleurs = CoursDuProf(Martin, 3);
    Connecter();
    const size_t avant = NombreCours();
    Client->FairePlaceRessource(Professeur, Dupont, Semaine(5) + Semaine(9), 3, 1, 0, true);
    AttendreCommits(1);
    EXPECT_EQ(Annule(genant, cacPourFairePlace), Semaine(5) + Semaine(9));
    EXPECT_TRUE(Annule(ailleurs, cacPourFairePlace).EstVide());
    EXPECT_EQ(NombreCours(), avant) << "the temporary course is gone";
    EXPECT_TRUE(B.SansCoursTemporaire());
}

TEST_F(SubstitutsDirectsServeur, RoomMakingCancellationsAreLiftedOnceNothingConflicts) {
    const uint32_t normal = CoursDuProf(Dupont, 0);
    const uint32_t genant = CoursDuProf(Dupont, 3);
    Connecter();
    uint32_t cree = 0;
    Client->CreerSubstitutPlace(normal, Semaine(5) + Semaine(7), Semaine(5) + Semaine(7), 3, 1, true, cree, false,
                                false);
    AttendreCommits(1);
    ASSERT_EQ(Annule(genant, cacPourFairePlace), Semaine(5) + Semaine(7));

    // Held: the update waits for the last release, then runs once over the weeks given meanwhile.
    Client->VerrouillerMajAnnulationsPourFairePlace();
    EXPECT_EQ(Client->EnleverDomaineSubstitut(cree, Semaine(5), 0, false), Semaine(5));
    EXPECT_EQ(Annule(genant, cacPourFairePlace), Semaine(5) + Semaine(7)) << "held";
    Client->DeverrouillerMajAnnulationsPourFairePlace();
    AttendreCommits(2);
    EXPECT_EQ(Annule(genant, cacPourFairePlace), Semaine(7)) << "week 5 given back, week 7 still in the way";

    // The substitute gone, its last week is given back; a cancellation of a course that no longer
    // exists goes.
    Client->EnleverDomaineSubstitut(cree, Semaine(7), 0, false);
    AttendreCommits(1);
    EXPECT_FALSE(B.Base()->XiCours()->Existe(cree));
    EXPECT_TRUE(Annule(genant, cacPourFairePlace).EstVide());
}

TEST_F(SubstitutsDirectsServeur, RefusalsComeBackDecodedWithTheBaseUnchanged) {
    const uint32_t normal = CoursDuProf(Dupont, 0);
    const uint32_t genant = CoursDuProf(Dupont, 3);
    const uint32_t conseil = CoursDuProf(Martin, 5, 1, ConseilDeClasse);
    B.NouvelleSalle(u"S1", 5001);
    ASSERT_EQ(B.Base()->XiCours()->NumeroDeIdent(5001), 0u);
    Connecter();
    const size_t avant = NombreCours();

    // Without forcing, a course in the way refuses with the obstacles and the course.
    try {
        uint32_t cree = 0;
        Client->CreerSubstitutPlace(normal, Semaine(5), Semaine(5), 3, 1, false, cree, false, false);
        ADD_FAILURE() << "refused";
    } catch (const EErreurPoseSubstitutFairePlace& e) {
        EXPECT_EQ(e.CoursGenants, std::vector<uint32_t>{genant});
        EXPECT_TRUE(e.ConditionsBloquantes.Contains(rasGenantsSimples));
        EXPECT_EQ(e.Emplacement.Place, 3u);
        EXPECT_EQ(e.Emplacement.Domaine, Semaine(5));
    }
    struct TCas {
        const char* Nom;
        std::function<void()> Appel;
        const char16_t* Message;
    } cas[] = {
        {"a course running past its day",
         [&] { Client->FairePlaceSubstitut(normal, Semaine(5), ParJour - 1, 3, false, 0, {}, false); },
         u"Le cours dépasse de la grille"},
        {"a class council", [&] {
             TypeDomaine annule;
             TCardinalDynArray crees;
             Client->AnnulerCours(conseil, Semaine(5), cacManuelle, 0, {}, annule, crees);
         }, u"Statut cours non supporté"},
        {"lifting a room-making cancellation",
         [&] { Client->DesannulerCours(normal, Semaine(5), cacPourFairePlace, 0, true); },
         u"Annulations pour faire place non forçables à désannuler"},
        {"weeks taken off a normal course", [&] { Client->EnleverDomaineSubstitut(normal, Semaine(5), 0, false); },
         u"Seulement accepté sur substitut"},
        {"a cause beyond its range", [&] {
             TypeDomaine annule;
             TCardinalDynArray crees;
             Brut->AnnulerCours(Ident(normal), Semaine(5), TypeCauseAnnulationCours(40), 0, {}, annule, crees);
         }, nullptr},
        {"an unknown course", [&] { Brut->EnleverDomaineSubstitut(999999, Semaine(5), 0, false); }, nullptr},
        {"a room's ident for a course", [&] { Brut->EnleverDomaineSubstitut(5001, Semaine(5), 0, false); }, nullptr},
    };
    for (const TCas& c : cas) {
        const TRefusSubstitutDecode r = RefusSubstitutDecode(c.Appel);
        EXPECT_FALSE(r.Classe.empty()) << c.Nom;
        if (c.Message) {
            EXPECT_EQ(r.Message, String(c.Message)) << c.Nom;
        }
    }
    // A reader, and a user without the course right.
    EXPECT_FALSE(RefusSubstitutDecode([&] {
                     uint32_t cree = 0;
                     Distant<IServiceSubstitutDirect>(*Lecteur)->CreerSubstitutPlace(normal, Semaine(5), Semaine(5), 3,
                                                                                   1, true, cree, false, false);
                 }).Classe.empty());
    EXPECT_FALSE(RefusSubstitutDecode([&] {
                     uint32_t cree = 0;
                     Distant<IServiceSubstitutDirect>(*SansDroit)->CreerSubstitutPlace(normal, Semaine(5), Semaine(5),
                                                                                     3, 1, true, cree, false, false);
                 }).Classe.empty());
    AucunCommit();
    EXPECT_EQ(NombreCours(), avant) << "no substitute and no temporary course left";
    EXPECT_TRUE(Annule(genant, cacPourFairePlace).EstVide());
    EXPECT_TRUE(B.SansCoursTemporaire());
}

TEST_F(SubstitutsDirectsServeur, CreationsAtAPlaceRefusedOrMadeAsTheirCaseSays) {
    const uint32_t normal = CoursDuProf(Dupont, 0, 1, EnseignementNormal, TBaseCoursEssai::Semaines(1, 20));
    const uint32_t pere = CoursDuProf(Martin, 4);
    TypeCours p = B.Cours(pere);
    p.Parente = CoursPere;
    B.Base()->XiCours()->ModifierArticle(pere, p);
    TypeParametresVerrouSemaines verrou;
    verrou.FDomaineVerrouillage = Semaine(3);
    B.Base()->ParametresConfiguration()->SetVerrouSemaines(verrou);
    Connecter();
    const size_t avant = NombreCours();
    const uint32_t parSemaine = B.Base()->ParametresGrille()->PlacesParSemaine();
    const String impossible = u"Erreur Substituts : Création de substitut impossible";
    struct TCas {
        const char* Nom;
        uint32_t Cours, Place, Duree;
        TypeDomaine Annule, Substitue;
        String Message;
    } cas[] = {
        {"no duration", normal, 2, 0, Semaine(5), Semaine(5), impossible},
        {"off the grid", normal, parSemaine, 1, Semaine(5), Semaine(5), impossible},
        {"no week held", normal, 2, 1, Semaine(5), {}, impossible},
        {"a father course", pere, 2, 1, Semaine(5), Semaine(5), impossible},
        {"replaced beyond its weeks", normal, 2, 1, Semaine(30), Semaine(30),
         u"Erreur Substituts : substitué sur domaine dépassant le domaine normal"},
    };
    for (const TCas& c : cas) {
        uint32_t cree = 0;
        EXPECT_EQ(RefusSubstitutDecode([&] {
                      Client->CreerSubstitutPlace(c.Cours, c.Annule, c.Substitue, c.Place, c.Duree, true, cree, false,
                                                  false);
                  }).Message,
                  c.Message)
            << c.Nom;
    }
    // A model placed on a locked week, or replacing its course on locked weeks only.
    TypeModeleSubstitutTmp modele;
    modele.StatutCours = EnseignementRemplacement;
    modele.Duree = 1;
    modele.Domaine = Semaine(3);
    const TypeCours lu = B.Cours(normal);
    modele.NumeroSite = lu.NumeroSite;
    modele.NumeroMatiere = lu.NumeroMatiere;
    modele.NumeroPonderation = lu.NumeroPonderation;
    TypeRecModelesRCRTmp liens;
    liens.ModelesProfesseur.push_back({Martin, Semaine(3)});
    uint32_t ref = normal;
    EXPECT_EQ(RefusSubstitutDecode([&] { Client->PoserModeleSubstitutTmp(modele, liens, {}, ref, 7, Semaine(5), false, false); })
                  .Message,
              String(u"Un substitut ne peut être placé sur une semaine verrouillée"));
    EXPECT_EQ(RefusSubstitutDecode([&] { Client->PoserModeleSubstitutTmp(modele, liens, {}, ref, 7, Semaine(3), false, false); })
                  .Message,
              String(u"Un substitut non exceptionnel doit avoir un domaine de remplacement non vide"));
    AucunCommit();
    EXPECT_EQ(NombreCours(), avant);

    // A study hall asked of a course without pupils is an ordinary replacement keeping its teacher;
    // a substitute of that substitute replaces the same normal course.
    uint32_t premier = 0, second = 0;
    Client->CreerSubstitutPlace(normal, Semaine(5), Semaine(5), 2, 1, false, premier, true, false);
    AttendreCommits(1);
    EXPECT_EQ(B.Cours(premier).StatutCours, EnseignementRemplacement);
    EXPECT_EQ(B.Base()->XiRelationCoursRessource()->NumerosRessourcesDuCoursParGenreSurDomaine(premier, Professeur,
                                                                                             Semaine(5)).Count(),
              1);
    Client->CreerSubstitutPlace(premier, Semaine(5), Semaine(5), 6, 1, false, second, false, false);
    AttendreCommits(1);
    EXPECT_EQ(B.Base()->XiRelationCoursSubstitut()->CoursNormalDuSubstitut(second), normal);
    // A model placed at a place, on an unlocked week, replacing the course there.
    modele.Domaine = Semaine(8);
    liens.ModelesProfesseur = {{Martin, Semaine(8)}};
    ref = normal;
    const uint32_t pose = Client->PoserModeleSubstitutTmp(modele, liens, {}, ref, 7, Semaine(8), false, false);
    AttendreCommits(1);
    ASSERT_NE(pose, 0u);
    EXPECT_EQ(B.Cours(pose).Place, 7u);
    EXPECT_EQ(B.Base()->XiRelationCoursSubstitut()->DomaineDeLaRelationSubstitut(normal, pose), Semaine(8));
    EXPECT_EQ(NombreCours(), avant + 3) << "three substitutes and no temporary course left";
}

// The resources in the way are taken out of the substitute: the other course's class and part,
// and with them the group holding that class, that class's part and the group holding that part;
// a class not tied to them stays.
TEST_F(SubstitutsDirectsServeur, ASubstituteLeavesOutTheResourcesInTheWayWithTheirClassesGroupsAndParts) {
    TBaseXiBrv* b = B.Base();
    TypeClasse k{};
    b->XiClasse()->RemplirArticleDefaut(k);
    k.Nom = u"4A";
    k.Ident = b->XiClasse()->ProchainIdent();
    const uint32_t classe = b->XiClasse()->CreerArticleSansControle(k);
    k.Nom = u"4B";
    k.Ident = b->XiClasse()->ProchainIdent();
    const uint32_t autreClasse = b->XiClasse()->CreerArticleSansControle(k);
    TypePartieDeClasse p{};
    b->XiPartieDeClasse()->RemplirArticleDefaut(p);
    p.Nom = u"4A1";
    p.NumeroClasse = classe;
    p.Ident = b->XiPartieDeClasse()->ProchainIdent();
    const uint32_t partie = b->XiPartieDeClasse()->CreerArticleSansControle(p);
    k.Nom = u"4C";
    k.Ident = b->XiClasse()->ProchainIdent();
    p.Nom = u"4C1";
    p.NumeroClasse = b->XiClasse()->CreerArticleSansControle(k);
    p.Ident = b->XiPartieDeClasse()->ProchainIdent();
    const uint32_t partieGenante = b->XiPartieDeClasse()->CreerArticleSansControle(p);
    TypeGroupe g{};
    b->XiGroupe()->RemplirArticleDefaut(g);
    g.NomTlx = g.NomVarenta = u"Latin 4A";
    g.Ident = b->XiGroupe()->ProchainIdent();
    const uint32_t groupe = b->XiGroupe()->CreerArticleSansControle(g);
    TypeRelationGroupeComposante composante{};
    b->XiRelationGroupeComposante()->RemplirArticleDefaut(composante);
    composante.NumeroGroupe = groupe;
    composante.NumeroComposante = classe;
    composante.GenreComposante = Classe;
    composante.Ident = b->XiRelationGroupeComposante()->ProchainIdent();
    b->XiRelationGroupeComposante()->CreerArticleSansControle(composante);
    g.NomTlx = g.NomVarenta = u"Grec 4C1";
    g.Ident = b->XiGroupe()->ProchainIdent();
    const uint32_t groupePartie = b->XiGroupe()->CreerArticleSansControle(g);
    composante.NumeroGroupe = groupePartie;
    composante.NumeroComposante = partieGenante;
    composante.GenreComposante = PartieDivision;
    composante.Ident = b->XiRelationGroupeComposante()->ProchainIdent();
    ASSERT_NE(b->XiRelationGroupeComposante()->CreerArticleSansControle(composante), 0u);

    const uint32_t normal = CoursDuProf(Dupont, 0);
    B.Lier(normal, groupe, Groupe, CDomainePlein);
    B.Lier(normal, groupePartie, Groupe, CDomainePlein);
    B.Lier(normal, partie, PartieDivision, CDomainePlein);
    B.Lier(normal, autreClasse, Classe, CDomainePlein);
    const uint32_t genant = CoursDuProf(Martin, 3);
    B.Lier(genant, classe, Classe, CDomainePlein);
    B.Lier(genant, partieGenante, PartieDivision, CDomainePlein);
    Connecter();

    uint32_t cree = 0;
    Client->CreerSubstitutPlace(normal, Semaine(5), Semaine(5), 3, 1, false, cree, false, true);
    AttendreCommits(1);
    ASSERT_NE(cree, 0u);
    const TypeTableauDeRessources r =
        b->XiRelationCoursRessource()->RessourcesDuCoursParGenre(cree, Semaine(5));
    EXPECT_EQ(r[Professeur].Items(), std::vector<uint32_t>{Dupont});
    EXPECT_EQ(r[Classe].Items(), std::vector<uint32_t>{autreClasse});
    EXPECT_EQ(r[Groupe].Count(), 0) << "the groups hold the class and the part in the way";
    EXPECT_EQ(r[PartieDivision].Count(), 0) << "the part belongs to the class in the way";
    EXPECT_TRUE(Annule(genant, cacPourFairePlace).EstVide()) << "nothing left in the way to cancel";
    EXPECT_TRUE(B.SansCoursTemporaire());
    AucunCommit();
}

TEST_F(SubstitutsDirectsServeur, AnAbsenceCancelsWithAutomaticSubstitutesThenItsLiftingTakesThemAway) {
    // A course from place 10 to 13; its teacher absent on week 5 from place 11 to 12.
    const uint32_t cours = CoursDuProf(Dupont, 10, 4);
    TBaseXiBrv* b = B.Base();
    TypeAbsenceRessource a{};
    b->XiAbsenceRessource()->RemplirArticleDefaut(a);
    a.PlaceDebut = uint32_t(b->RequetesPlaces()->PlaceAnneeDeLaPlaceCours(11, 5));
    a.PlaceFin = uint32_t(b->RequetesPlaces()->PlaceAnneeDeLaPlaceCours(12, 5));
    a.GenreRessource = Professeur;
    a.NumeroRessource = Dupont;
    a.Ident = b->XiAbsenceRessource()->ProchainIdent();
    const uint32_t absence = b->XiAbsenceRessource()->CreerArticleSansControle(a);
    Connecter();

    TypeDomaine annule;
    TCardinalDynArray crees;
    Client->AnnulerCours(cours, Semaine(5) + Semaine(6), cacAbsence, absence,
                         TypeOptionsAnnulationCours{cCreerSubstitutsAutomatiquesSiAbsence}, annule, crees);
    AttendreCommits(1);
    EXPECT_EQ(annule, Semaine(5) + Semaine(6));
    EXPECT_EQ(Annule(cours, cacAbsence, absence), Semaine(5) + Semaine(6));
    ASSERT_EQ(crees.size(), 2u) << "the parts before and after the absence, on its week only";
    std::vector<std::pair<uint32_t, uint32_t>> parties;
    for (uint32_t s : crees) {
        const TypeCours c = B.Cours(s);
        parties.emplace_back(c.Place, c.Duree);
        EXPECT_EQ(c.DomaineCours, Semaine(5));
    }
    EXPECT_EQ(parties, (std::vector<std::pair<uint32_t, uint32_t>>{{10, 1}, {13, 1}}));

    // Already cancelled for the absence: nothing more.
    Client->AnnulerCours(cours, Semaine(5), cacAbsence, absence,
                         TypeOptionsAnnulationCours{cCreerSubstitutsAutomatiquesSiAbsence}, annule, crees);
    EXPECT_TRUE(annule.EstVide());
    EXPECT_TRUE(crees.empty());

    // Its teacher is still absent: the cancellation is lifted all the same, and the answer says that
    // room could not be made for the course.
    EXPECT_FALSE(Client->DesannulerCours(cours, Semaine(5) + Semaine(6), cacAbsence, absence, true));
    essaitcp::Traiter(50);
    EXPECT_TRUE(Annule(cours, cacAbsence, absence).EstVide());
    for (uint32_t s : crees) EXPECT_FALSE(b->XiCours()->Existe(s));
    EXPECT_TRUE(Substituts(cours).empty()) << "the automatic substitutes are gone";
    EXPECT_TRUE(B.SansCoursTemporaire());
}

// Lifting an absence takes away the substitutes that the cancellation would make, not one that
// differs from them by the subject its teacher gives.
TEST_F(SubstitutsDirectsServeur, LiftingAnAbsenceLeavesASubstituteWhoseTeacherGivesAnotherSubject) {
    const uint32_t cours = CoursDuProf(Dupont, 10, 4);
    TBaseXiBrv* b = B.Base();
    TypeAbsenceRessource a{};
    b->XiAbsenceRessource()->RemplirArticleDefaut(a);
    a.PlaceDebut = uint32_t(b->RequetesPlaces()->PlaceAnneeDeLaPlaceCours(11, 5));
    a.PlaceFin = uint32_t(b->RequetesPlaces()->PlaceAnneeDeLaPlaceCours(12, 5));
    a.GenreRessource = Professeur;
    a.NumeroRessource = Dupont;
    a.Ident = b->XiAbsenceRessource()->ProchainIdent();
    const uint32_t absence = b->XiAbsenceRessource()->CreerArticleSansControle(a);
    TypeMatiere m{};
    b->XiMatiere()->RemplirArticleDefaut(m);
    m.Code = m.Libelle = u"LATIN";
    m.Ident = b->XiMatiere()->ProchainIdent();
    const uint32_t latin = b->XiMatiere()->CreerArticle(m);
    Connecter();
    TypeDomaine annule;
    TCardinalDynArray crees;
    Client->AnnulerCours(cours, Semaine(5), cacAbsence, absence,
                         TypeOptionsAnnulationCours{cCreerSubstitutsAutomatiquesSiAbsence}, annule, crees);
    AttendreCommits(1);
    ASSERT_EQ(crees.size(), 2u);
    // The part before the absence: its teacher now gives Latin in it.
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    const uint32_t lien = liens->NumerosRelationsDuCoursEtDeLaRessource(crees[0], Professeur, Dupont).at(0);
    TypeRelationCoursRessource r = B.Lien(lien);
    r.NumeroMatiere = latin;
    liens->ModifierArticle(lien, r);

    Client->DesannulerCours(cours, Semaine(5), cacAbsence, absence, true);
    essaitcp::Traiter(50);
    ASSERT_TRUE(b->XiCours()->Existe(crees[0])) << "not one the cancellation makes";
    EXPECT_EQ(B.Cours(crees[0]).DomaineCours, Semaine(5));
    EXPECT_FALSE(b->XiCours()->Existe(crees[1]));
}

TEST_F(SubstitutsDirectsServeur, AListCancelsItsNormalCoursesAndShortensItsSubstitutesPastAMissingOne) {
    const uint32_t normal = CoursDuProf(Dupont, 0);
    const uint32_t substitut = CoursDuProf(Martin, 2, 1, EnseignementRemplacement, Semaine(5) + Semaine(6));
    Connecter();
    const uint32_t liste[] = {normal, 0, substitut};
    ComPtr<IResultat> r = Client->AnnulerOuSupprimer(liste, Semaine(5), cacManuelle, 0, OOT_ContinuerSiErreur);
    AttendreCommits(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(Supports<IResultatOperationTableau>(r)->NombreErreurs(), 1) << "the missing course alone";
    EXPECT_EQ(Annule(normal, cacManuelle), Semaine(5));
    EXPECT_EQ(B.Cours(substitut).DomaineCours, Semaine(6)) << "a substitute loses the week instead";

    r = Client->DesannulerListeCours(std::vector<uint32_t>{normal, substitut}, Semaine(5), cacManuelle, 0,
                                     OOT_ContinuerSiErreur);
    AttendreCommits(1);
    EXPECT_TRUE(Annule(normal, cacManuelle).EstVide());

    // Cancelling a substitute takes its weeks off instead: its last one gone, it is deleted.
    TypeDomaine annule;
    TCardinalDynArray crees;
    Client->AnnulerCours(substitut, Semaine(6), cacManuelle, 0, {}, annule, crees);
    AttendreCommits(1);
    EXPECT_TRUE(annule.EstVide());
    EXPECT_FALSE(B.Base()->XiCours()->Existe(substitut));
    EXPECT_EQ(Notifieur.Recus, (std::vector<std::pair<uint32_t, uint32_t>>{{substitut, 0}}));
}

TEST_F(SubstitutsDirectsServeur, AReplacingResourceLinkedToOneOfTheCourseIsRefusedButARoomOfSeveralPlacesIsNot) {
    // A course of Dupont for a part of class 6A; another of Martin in the rooms M (two places)
    // and R.
    TBaseXiBrv* b = B.Base();
    const uint32_t classe = NouvelleClasse(u"6A");
    const uint32_t partie = NouvellePartie(classe, u"6A-1");
    const uint32_t parClasse = CoursDuProf(Dupont, 0);
    B.Lier(parClasse, partie, PartieDivision, CDomainePlein);
    const uint32_t grande = B.NouvelleSalle(u"M", 7001);
    TypeSalle m = b->XiSalle()->GetArticleExistant(grande)->Contenu();
    m.NombreDOccurences = 2;
    b->XiSalle()->ModifierArticleSansControle(grande, m);
    const uint32_t petite = B.NouvelleSalle(u"R", 7002);
    const uint32_t enSalles = CoursDuProf(Martin, 2);
    B.Lier(enSalles, grande, Salle, CDomainePlein);
    B.Lier(enSalles, petite, Salle, CDomainePlein);
    Connecter();

    // The whole class while one of its parts is there.
    EXPECT_EQ(RefusSubstitutDecode([&] {
                  Client->ModifierRessourceSubstitut(parClasse, Classe, 0, classe, false, 0, Semaine(5), Semaine(5), 0,
                                                     0, false, {});
              }).Message,
              String(u"Ressource déjà dans le cours"));
    AucunCommit();

    // R given up for M, which holds two courses at once.
    const uint32_t s = Client->ModifierRessourceSubstitut(enSalles, Salle, petite, grande, false, 0, Semaine(5),
                                                          Semaine(5), 0, 0, false, {});
    AttendreCommits(1);
    ASSERT_NE(s, 0u);
    const TypeTableauDeRessources r = b->XiRelationCoursRessource()->RessourcesDuCoursParGenre(s, Semaine(5));
    EXPECT_EQ(r[Salle].Items(), std::vector<uint32_t>{grande});
}

TEST_F(SubstitutsDirectsServeur, PupilsMovedIntoASubstituteOfAnotherCourse) {
    const uint32_t classe = NouvelleClasse(u"6A");
    const uint32_t source = CoursDuProf(Dupont, 0);
    B.Lier(source, classe, Classe, CDomainePlein);
    const uint32_t cible = CoursDuProf(Martin, 5);
    Connecter();
    const size_t avant = NombreCours();
    // The target itself is in the way of the new course: refused unless forced.
    EXPECT_EQ(RefusSubstitutDecode([&] {
                  Client->TransfererElevesVersCours(source, cible, Semaine(5), Semaine(5), false, 0, false);
              }).Classe,
              String(u"EErreurPoseSubstitutFairePlace"));
    const uint32_t s = Client->TransfererElevesVersCours(source, cible, Semaine(5), Semaine(5), false, 0, true);
    AttendreCommits(1);
    ASSERT_NE(s, 0u);
    const TypeCours c = B.Cours(s);
    EXPECT_EQ(c.Place, 5u) << "at the target's place";
    EXPECT_EQ(c.DomaineCours, Semaine(5));
    const TypeTableauDeRessources r = B.Base()->XiRelationCoursRessource()->RessourcesDuCoursParGenre(s, Semaine(5));
    EXPECT_EQ(r[Professeur].Items(), std::vector<uint32_t>{Martin});
    EXPECT_EQ(r[Classe].Items(), std::vector<uint32_t>{classe});
    EXPECT_EQ(B.Base()->XiRelationCoursSubstitut()->DomaineDeLaRelationSubstitut(source, s), Semaine(5))
        << "the source is the course replaced";
    EXPECT_EQ(Annule(cible, cacPourFairePlace), Semaine(5)) << "the target gives way on that week";
    EXPECT_EQ(NombreCours(), avant + 1) << "no temporary course left";
}

TEST_F(SubstitutsDirectsServeur, ATeacherReplacedOnSomeWeeksAndContiguousReplacementsMerged) {
    const uint32_t normal = CoursDuProf(Dupont, 0, 2);
    const uint32_t deux = CoursDuProf(Dupont, 4);
    B.Lier(deux, Martin, Professeur, CDomainePlein);
    Connecter();
    EXPECT_EQ(RefusSubstitutDecode([&] {
                  Client->ModifierRessourceSubstitut(deux, Professeur, Dupont, Martin, false, 0, Semaine(5), Semaine(5),
                                                     4, 0, false, {});
              }).Message,
              String(u"Ressource déjà dans le cours"));
    AucunCommit();

    // The first place of the course with Martin, then the second: one substitute over both.
    const uint32_t premier = Client->ModifierRessourceSubstitut(normal, Professeur, Dupont, Martin, false, 0, Semaine(5),
                                                                Semaine(5), 0, 1, false, {});
    AttendreCommits(1);
    ASSERT_NE(premier, 0u);
    TypeTableauDeRessources r = B.Base()->XiRelationCoursRessource()->RessourcesDuCoursParGenre(premier, Semaine(5));
    EXPECT_EQ(r[Professeur].Items(), std::vector<uint32_t>{Martin});
    EXPECT_EQ(B.Base()->XiRelationCoursSubstitut()->DomaineDeLaRelationSubstitut(normal, premier), Semaine(5));
    const uint32_t identPremier = Ident(premier);
    const uint32_t fusion = Client->ModifierRessourceSubstitut(normal, Professeur, Dupont, Martin, false, 0, Semaine(5),
                                                               Semaine(5), 1, 1, false, {});
    AttendreCommits(1);
    ASSERT_NE(fusion, 0u);
    const TypeCours f = B.Cours(fusion);
    EXPECT_EQ(f.Place, 0u);
    EXPECT_EQ(f.Duree, 2u) << "the two contiguous replacements are one";
    EXPECT_EQ(B.Base()->XiCours()->NumeroDeIdent(identPremier), 0u) << "the first gave way to the merged one";
    EXPECT_EQ(Substituts(normal), std::vector<uint32_t>{fusion});
    EXPECT_TRUE(Annule(normal, cacPourFairePlace).EstVide());
}

TEST_F(SubstitutsDirectsServeur, TwoCoursesSwapPlacesOnAWeek) {
    const uint32_t source = CoursDuProf(Dupont, 0);
    const uint32_t cible = CoursDuProf(Martin, 3);
    Connecter();
    const size_t avant = NombreCours();
    uint32_t remplacantSource = 0, remplacantCible = 0;
    Client->PermuterSubstituts(source, cible, false, false, Semaine(5), remplacantSource, remplacantCible);
    AttendreCommits(1);
    ASSERT_NE(remplacantSource, 0u);
    ASSERT_NE(remplacantCible, 0u);
    EXPECT_EQ(B.Cours(remplacantSource).Place, 3u);
    EXPECT_EQ(B.Cours(remplacantCible).Place, 0u);
    EXPECT_EQ(B.Base()->XiRelationCoursSubstitut()->DomaineDeLaRelationSubstitut(source, remplacantSource), Semaine(5));
    EXPECT_EQ(B.Base()->XiRelationCoursSubstitut()->DomaineDeLaRelationSubstitut(cible, remplacantCible), Semaine(5));
    EXPECT_EQ(NombreCours(), avant + 2) << "no temporary course left";
}

TEST_F(SubstitutsDirectsServeur, AResourceReplacedInAZoneThenTheReplacementCancelledOrKeptAsAsked) {
    const uint32_t cours = CoursDuProf(Dupont, 0, 2);
    Connecter();
    const TypePlaceEtDuree zone = InitPlaceEtDuree(0, 2, SemaineAB, Semaine(5));
    const uint32_t r = Client->RemplacerRessource(cours, Professeur, Dupont, GARPAucune, Martin, 0, Semaine(5), zone,
                                                  cRemplacerSansForcer);
    AttendreCommits(1);
    ASSERT_NE(r, 0u);
    EXPECT_EQ(B.Base()->XiRelationCoursRessource()->RessourcesDuCoursParGenre(r, Semaine(5))[Professeur].Items(),
              std::vector<uint32_t>{Martin});
    // Asked cancelled: the replacement made on week 6 takes in the one of week 5 (identical), then
    // loses the zone's weeks; the survivor holds week 5 alone.
    const TypePlaceEtDuree zone6 = InitPlaceEtDuree(0, 2, SemaineAB, Semaine(6));
    const uint32_t annule = Client->RemplacerRessource(cours, Professeur, Dupont, GARPAnnulerCours, Martin, 0,
                                                       Semaine(6), zone6, cRemplacerSansForcer);
    AttendreCommits(1);
    ASSERT_NE(annule, 0u);
    EXPECT_FALSE(B.Base()->XiCours()->Existe(r));
    EXPECT_EQ(B.Cours(annule).DomaineCours, Semaine(5));
    EXPECT_EQ(Substituts(cours), std::vector<uint32_t>{annule});
}

TEST_F(SubstitutsDirectsServeur, AGroupOfCoursesMovedTogetherOrNotAtAll) {
    const uint32_t premier = CoursDuProf(Dupont, 0);
    const uint32_t second = CoursDuProf(Dupont, 1);
    // On week 7 only: in the way of the second course moved two places.
    const uint32_t bloquant = CoursDuProf(Dupont, 3, 1, EnseignementNormal, Semaine(7));
    Connecter();
    const size_t avant = NombreCours();
    const uint32_t deux[] = {premier, second};
    // One place later: the second moves first, into the place the first leaves.
    const TCardinalDynArray r = Client->DeplacerCoursSolidairement(deux, {}, Semaine(5), Semaine(5), 1, false, false);
    AttendreCommits(1);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(B.Cours(r[0]).Place, 2u);
    EXPECT_EQ(B.Cours(r[1]).Place, 1u);

    // A delta before the start of the week, and a move onto another course of the teacher:
    // refused, nothing changed.
    EXPECT_EQ(RefusSubstitutDecode([&] {
                  Client->DeplacerCoursSolidairement(deux, {}, Semaine(6), Semaine(6), -1, false, false);
              }).Message,
              String(u"TAPISubstitut.DeplacerCoursSolidairement avec ADeltaPlace non applicable à tous les cours"));
    const uint32_t seul[] = {second};
    try {
        Client->DeplacerCoursSolidairement(seul, {}, Semaine(7), Semaine(7), 2, false, false);
        ADD_FAILURE() << "refused";
    } catch (const EErreurDeplacerSolidairementPoseSubstituts& e) {
        EXPECT_EQ(e.CoursGenants, std::vector<uint32_t>{bloquant});
        EXPECT_TRUE(e.ConditionsBloquantes.Contains(rasGenantsSimples));
    }
    AucunCommit();
    EXPECT_EQ(NombreCours(), avant + 2);
}

TEST_F(SubstitutsDirectsServeur, EverySubstituteKeepsTheSubjectItsTeacherLinkNames) {
    // Each case over its own French course at its own place, whose teacher gives maths in it beside
    // a colleague; a third teacher holds the next place and stands in where a case replaces one.
    TBaseXiBrv* b = B.Base();
    const auto matiere = [&](const char16_t* ACode) {
        TypeMatiere m{};
        b->XiMatiere()->RemplirArticleDefaut(m);
        m.Code = ACode;
        m.Libelle = ACode;
        m.Ident = b->XiMatiere()->ProchainIdent();
        return b->XiMatiere()->CreerArticle(m);
    };
    const uint32_t francais = matiere(u"FRA"), maths = matiere(u"MATHS");
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    struct TCoursPartage {
        uint32_t Numero, Place, Prof, Collegue, Remplacant, Voisin;
    };
    const auto coursPartage = [&](uint32_t APlace) {
        const String n = IntToStr(int64_t(APlace));
        TCoursPartage c{0,
                        APlace,
                        B.NouveauProfesseur(u"Prof" + n),
                        B.NouveauProfesseur(u"Collegue" + n),
                        B.NouveauProfesseur(u"Remplacant" + n),
                        0};
        c.Numero = CoursDuProf(c.Prof, APlace);
        TypeCours lu = B.Cours(c.Numero);
        lu.NumeroMatiere = francais;
        b->XiCours()->ModifierArticle(c.Numero, lu);
        const uint32_t l = liens->NumerosRelationsDuCoursEtDeLaRessource(c.Numero, Professeur, c.Prof).at(0);
        TypeRelationCoursRessource r = B.Lien(l);
        r.NumeroMatiere = maths;
        liens->ModifierArticle(l, r);
        B.Lier(c.Numero, c.Collegue, Professeur, CDomainePlein);
        c.Voisin = CoursDuProf(c.Remplacant, APlace + 1);
        return c;
    };
    const TypeDomaine w = Semaine(5);
    struct TCas {
        const char* Cas;
        bool ProfRemplace; // the subject then goes with the teacher who stands in
        std::function<uint32_t(const TCoursPartage&)> Creer;
    };
    const TCas cas[] = {
        {"moved unchanged", false,
         [&](const TCoursPartage& c) {
             return Client->ModifierRessourceSubstitut(c.Numero, Groupe, 0, 0, false, 0, w, w, c.Place + 1, 0,
                                                       true, {});
         }},
        {"its colleague replaced", false,
         [&](const TCoursPartage& c) {
             return Client->ModifierRessourceSubstitut(c.Numero, Professeur, c.Collegue, c.Remplacant, false,
                                                       0, w, w, c.Place, 0, true, {});
         }},
        {"the teacher replaced", true,
         [&](const TCoursPartage& c) {
             return Client->ModifierRessourceSubstitut(c.Numero, Professeur, c.Prof, c.Remplacant, false, 0,
                                                       w, w, c.Place, 0, true, {});
         }},
        {"its colleague replaced for an absence", false,
         [&](const TCoursPartage& c) {
             return Client->RemplacerRessource(c.Numero, Professeur, c.Collegue, GARPAucune, c.Remplacant, 0,
                                               w, InitPlaceEtDuree(c.Place, 1, SemaineAB, w),
                                               cRemplacerForcerSansTrouer);
         }},
        {"made at a place", false,
         [&](const TCoursPartage& c) {
             uint32_t cree = 0;
             Client->CreerSubstitutPlace(c.Numero, w, w, c.Place + 1, 1, true, cree, false, false);
             return cree;
         }},
        {"moved with a group of courses", false,
         [&](const TCoursPartage& c) {
             const uint32_t groupe[] = {c.Numero};
             const TCardinalDynArray r = Client->DeplacerCoursSolidairement(groupe, {}, w, w, 1, false, true);
             return r.empty() ? 0u : r[0];
         }},
        {"swapped with its neighbour", false,
         [&](const TCoursPartage& c) {
             uint32_t source = 0, cible = 0;
             Client->PermuterSubstituts(c.Numero, c.Voisin, false, false, w, source, cible);
             return source;
         }},
        {"taking in the pupils of its neighbour", false,
         [&](const TCoursPartage& c) {
             return Client->TransfererElevesVersCours(c.Voisin, c.Numero, w, w, false, 0, true);
         }},
    };
    std::vector<TCoursPartage> cours;
    for (size_t i = 0; i < std::size(cas); ++i) cours.push_back(coursPartage(uint32_t(2 * i)));
    Connecter();

    const auto matiereDuLien = [](TXiRelationCoursRessource* ALiens, uint32_t ASubstitut, uint32_t AProf) {
        const std::vector<uint32_t> l =
            ALiens->NumerosRelationsDuCoursEtDeLaRessource(ASubstitut, Professeur, AProf);
        TypeRelationCoursRessource r{};
        return l.empty() ? 0u : (ALiens->LireArticle(l[0], r), r.NumeroMatiere);
    };
    struct TSubstitutFait {
        const char* Cas;
        uint32_t Ident;
    };
    std::vector<TSubstitutFait> substituts;
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].Cas);
        const TCoursPartage& c = cours[i];
        const uint32_t s = cas[i].Creer(c);
        AttendreCommits(1);
        ASSERT_NE(s, 0u);
        EXPECT_EQ(B.Cours(s).NumeroMatiere, francais);
        const uint32_t prof = cas[i].ProfRemplace ? c.Remplacant : c.Prof;
        EXPECT_EQ(matiereDuLien(liens, s, prof), maths);
        EXPECT_EQ(matiereDuLien(liens, c.Numero, c.Prof), maths) << "the model keeps its own";
        substituts.push_back({cas[i].Cas, Ident(s)});
    }
    EXPECT_TRUE(B.SansCoursTemporaire());

    // The journal replays the subjects: one teacher link of each substitute gives maths.
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    const uint32_t mathsRelues = r->XiMatiere()->NumeroDeIdent(b->XiMatiere()->IdentDeNumero(maths));
    for (const TSubstitutFait& f : substituts) {
        size_t enMaths = 0;
        TXiRelationCoursRessource* relus = r->XiRelationCoursRessource();
        for (uint32_t l :
             relus->NumerosRelationsDuCoursParGenre(r->XiCours()->NumeroDeIdent(f.Ident), Professeur)) {
            TypeRelationCoursRessource lien;
            relus->LireArticle(l, lien);
            enMaths += lien.NumeroMatiere == mathsRelues;
        }
        EXPECT_EQ(enMaths, 1u) << f.Cas;
    }
}
