// Class councils and their unavailabilities on a base without the server: the free half-days a
// new council is unavailable on, what a new council and its course hold, the copy into another
// session, the session's move of dates and its cut at a change of year, the deletion, and the
// merge and split of unavailability ranges.

#include "services/councils/tests/ConseilsEssai.h"

#include <gtest/gtest.h>

namespace {

using TPlagesConseil = TBaseConseilsEssai::TPlages;

class ServicesConseils : public ::testing::Test {
protected:
    TBaseConseilsEssai B;
};

// Grid places 0-3 are the morning, 4 the lunch break, 5-9 the afternoon.
TEST_F(ServicesConseils, ANewCouncilIsUnavailableOnTheFreeHalfDaysOfItsWindow) {
    struct Cas {
        const char* Libelle;
        uint32_t Debut, Duree;
        bool MatinLibre, ApresMidiLibre;
        TPlagesConseil Attendu;
    };
    // One week from Monday: Wednesday is working day 2.
    const Cas cas[] = {
        {"a window across noon, free afternoon: the afternoon then the lunch gap",
         2,
         6,
         false,
         true,
         {{15, 17}, {14, 14}}},
        {"a window in the afternoon only: the whole day", 5, 4, false, true, {{8, 11}}},
        {"a window in the morning only, free morning: the whole day", 0, 4, true, false, {{8, 11}}},
        {"a window across noon, free morning: the morning then the lunch gap",
         2,
         6,
         true,
         false,
         {{12, 13}, {14, 14}}},
        {"a window in the morning, free afternoon: nothing", 0, 4, false, true, {}},
        {"no free half-day: nothing", 2, 6, false, false, {}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        TypeDemiJoursLibres libres{};
        libres[Matin][2] = k.MatinLibre;
        libres[ApresMidi][2] = k.ApresMidiLibre;
        B.Base()->ParametresGrille()->ChargerJoursLibres(libres);
        TypeSessionConseil s{};
        s.DateDebut = EncodeDate(2025, 11, 3);
        s.DateFin = EncodeDate(2025, 11, 9);
        s.PlaceRelativeATlx = k.Debut;
        s.PlacesParSequence = 1;
        s.DureeParJour = k.Duree;
        EXPECT_EQ(B.Conseils->PlagesIndisponiblesParDefaut(s), k.Attendu);
    }
}

TEST_F(ServicesConseils, NewCouncilsTakeTheirClassesColourAnUnplacedCourseAndTheirParticipants) {
    const uint32_t session = B.NouvelleSession(u"T1");
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    const uint32_t a = B.NouvelleClasse(u"6A", TColor(0x0000FF), prof);
    const uint32_t b = B.NouvelleClasse(u"6B", TColor(0x00FF00));
    const uint32_t classes[] = {a, b};
    TCardinalDynArray crees;
    EXPECT_EQ(B.Conseils->NouveauxParClasseTableau(session, classes, {}, 0, false, false, crees,
                                                   OOT_AnnulerSiErreur),
              nullptr);
    ASSERT_EQ(crees.size(), 2u);
    EXPECT_EQ(B.Conseil(crees[0]).CouleurConseil, TColor(0x0000FF));
    EXPECT_EQ(B.Conseil(crees[1]).CouleurConseil, TColor(0x00FF00));
    using P = std::vector<std::tuple<TypeGenreRessource, uint32_t, bool>>;
    EXPECT_EQ(B.Participants(crees[0]), (P{{Professeur, prof, true}, {Classe, a, true}}))
        << "head teacher mandatory";
    EXPECT_EQ(B.Participants(crees[1]), (P{{Classe, b, true}}));
    const TypeCours k = B.CoursDuConseil(crees[0]);
    EXPECT_EQ(k.StatutCours, ConseilDeClasse);
    EXPECT_EQ(k.Etat, APoser);
    EXPECT_EQ(k.Place, 0xFFFFu);
    EXPECT_EQ(k.Duree, 2u) << "the session's default duration";
    EXPECT_TRUE(k.DomaineCours.EstVide());
    EXPECT_EQ(k.DomainePotentiel.Bits(), 0x001F'FFFF'FFFF'FFFEull) << "weeks 1 to 52";
    EXPECT_EQ(B.Indisponibilites(crees[0]), (TPlagesConseil{{14, 14}, {15, 17}, {44, 44}, {45, 47}}))
        << "both Wednesdays' afternoons and lunch gaps";

    uint32_t ensemble = 0;
    B.Conseils->NouveauAvecClasses(session, classes, {}, 0, false, false, ensemble);
    EXPECT_EQ(B.Conseil(ensemble).CouleurConseil, TColor(0x99FFFF)) << "classes of different colours";
    EXPECT_EQ(B.Participants(ensemble).size(), 3u);
}

// A class that fails takes back its own council and course; the others stay, and the summary
// names the failed class under the councils' own text.
TEST_F(ServicesConseils, CouncilsMadeClassByClassLeaveNothingOfAFailedClass) {
    TBaseXiBrv* b = B.Base();
    const uint32_t session = B.NouvelleSession(u"T1");
    const uint32_t absente = 9999;
    const uint32_t classes[] = {B.NouvelleClasse(u"6A", TColor(0x0000FF)), absente,
                                B.NouvelleClasse(u"6B", TColor(0x00FF00))};
    const size_t coursAvant = b->XiCours()->NombreArticles();
    TCardinalDynArray crees;
    ComPtr<IResultat> r = B.Conseils->NouveauxParClasseTableau(session, classes, {}, 0, false, false, crees,
                                                               OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    String texte;
    r->GetLibelle(texte);
    EXPECT_EQ(ToUtf8(texte), "Problème de construction de conseil pour classe");
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(crees.size(), 2u);
    EXPECT_EQ(b->XiConseilDeClasse()->NombreArticles(), 2u) << "no council of the failed class";
    EXPECT_EQ(b->XiCours()->NombreArticles(), coursAvant + 2) << "nor its course";
    for (uint32_t c : crees) EXPECT_EQ(B.Participants(c).size(), 1u);

    EXPECT_ANY_THROW(B.Conseils->NouveauxParClasseTableau(session, classes, {}, 0, false, false, crees,
                                                          OOT_AnnulerSiErreur));
    EXPECT_EQ(b->XiConseilDeClasse()->NombreArticles(), 2u) << "all or nothing: none of the three";
    EXPECT_EQ(b->XiCours()->NombreArticles(), coursAvant + 2);
}

TEST_F(ServicesConseils, ACopyIntoAnotherSessionRescalesItsDurationAndUnplacesWhatCannotStay) {
    struct Cas {
        const char* Libelle;
        uint32_t PlacesSource, PlacesCible, DureeParJourCible, Duree;
        bool Ferie;
        uint32_t DureeAttendue;
        bool PlaceAttendu;
    };
    const Cas cas[] = {
        {"4 places at 2 per sequence into 1 per sequence", 2, 1, 6, 4, false, 2, true},
        {"a duration rounded to 0 takes the target's default", 2, 1, 6, 1, false, 2, true},
        {"a duration beyond the target's day is cut to it", 1, 2, 6, 4, false, 6, true},
        {"a place on a public holiday of the target is dropped", 1, 1, 6, 2, true, 2, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const uint32_t source = B.NouvelleSession(u"S " + FromUtf8(k.Libelle), k.PlacesSource);
        const uint32_t cible = B.NouvelleSession(u"C " + FromUtf8(k.Libelle), k.PlacesCible,
                                                 k.DureeParJourCible, EncodeDate(2026, 3, 2));
        const uint32_t classe = B.NouvelleClasse(u"K " + FromUtf8(k.Libelle), TColor(0x123456));
        uint32_t conseil = 0;
        B.Conseils->NouveauAvecClasses(source, std::span<const uint32_t>(&classe, 1), {}, 0, false, false,
                                       conseil);
        B.PlacerConseil(conseil, 6, Pose, k.Duree); // the second day, Tuesday
        if (k.Ferie) {
            TypeJourFerie f{};
            B.Base()->XiJourFerie()->RemplirArticleDefaut(f);
            f.DateDebut = f.DateFin = EncodeDate(2026, 3, 3);
            f.Libelle = u"Férié";
            B.Base()->XiJourFerie()->CreerArticle(f);
        }
        uint32_t copie = 0;
        B.Conseils->DupliquerDansSession(conseil, cible, false, true, copie);
        const TypeCours c = B.CoursDuConseil(copie);
        EXPECT_EQ(c.Duree, k.DureeAttendue);
        EXPECT_EQ(c.Etat == Pose, k.PlaceAttendu);
        EXPECT_EQ(c.Place, k.PlaceAttendu ? 6u : 0xFFFFu);
        EXPECT_EQ(B.Conseil(copie).CouleurConseil, TColor(0x123456));
        EXPECT_EQ(B.Indisponibilites(copie), B.Indisponibilites(conseil));
        EXPECT_EQ(B.Participants(copie), B.Participants(conseil));
    }
}

TEST_F(ServicesConseils, ACopyFromASessionWithoutGranularityFailsAndWritesNothing) {
    const uint32_t source = B.NouvelleSession(u"Source");
    const uint32_t cible = B.NouvelleSession(u"Cible");
    const uint32_t classe = B.NouvelleClasse(u"6A", TColor(0));
    uint32_t conseil = 0;
    B.Conseils->NouveauAvecClasses(source, std::span<const uint32_t>(&classe, 1), {}, 0, false, false,
                                   conseil);
    TypeSessionConseil s{};
    B.Base()->XiSessionConseil()->LireArticle(source, s);
    s.PlacesParSequence = 0;
    B.Base()->XiSessionConseil()->ModifierArticle(source, s);
    const uint32_t cours = B.Base()->XiCours()->NombreArticles();
    uint32_t copie = 0;
    EXPECT_THROW(B.Conseils->DupliquerDansSession(conseil, cible, false, true, copie), Exception);
    EXPECT_EQ(B.Base()->XiConseilDeClasse()->NombreArticles(), 1u);
    EXPECT_EQ(B.Base()->XiCours()->NombreArticles(), cours);
}

// The session moves two working days later, then one that starts three days earlier.
TEST_F(ServicesConseils, ASessionsMoveOfDatesKeepsCouncilsOnTheirDaysOrUnplacesThem) {
    const uint32_t session = B.NouvelleSession(u"T1");
    const uint32_t classe = B.NouvelleClasse(u"6A", TColor(0));
    uint32_t pose = 0, impose = 0;
    B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&classe, 1), {}, 0, false, false, pose);
    B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&classe, 1), {}, 0, false, false,
                                   impose);
    B.PlacerConseil(pose, 20);          // Thursday of the first week
    B.PlacerConseil(impose, 1, Impose); // Monday, before the new start
    B.Conseils->TraiterSurModificationPlageDates(pose, EncodeDate(2025, 11, 5), EncodeDate(2025, 11, 18), 2,
                                                 2);
    EXPECT_EQ(B.CoursDuConseil(pose).Place, 8u);
    EXPECT_EQ(B.Indisponibilites(pose), (TPlagesConseil{{2, 2}, {3, 5}, {32, 32}, {33, 35}}))
        << "the first Wednesday kept, shifted; the dropped days' ranges gone";
    B.Conseils->TraiterSurModificationPlageDates(impose, EncodeDate(2025, 11, 5), EncodeDate(2025, 11, 18), 2,
                                                 2);
    EXPECT_EQ(B.CoursDuConseil(impose).Etat, APoser) << "a kept council whose day left the session";
    EXPECT_EQ(B.CoursDuConseil(impose).Place, 0xFFFFu);

    B.PlacerConseil(impose, 56, Impose); // the last places of the second Friday
    B.Conseils->TraiterSurModificationPlageDates(impose, EncodeDate(2025, 10, 29), EncodeDate(2025, 11, 11),
                                                 -3, -3);
    EXPECT_EQ(B.CoursDuConseil(impose).Etat, APoser) << "never past the session's places";
}

TEST_F(ServicesConseils, AChangeOfYearCutsUnavailabilitiesToTheSessionsPlaces) {
    const uint32_t session = B.NouvelleSession(u"T1");
    const uint32_t classe = B.NouvelleClasse(u"6A", TColor(0));
    B.Base()->ParametresGrille()->ChargerJoursLibres(TypeDemiJoursLibres{});
    uint32_t conseil = 0;
    B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&classe, 1), {}, 0, false, false,
                                   conseil);
    for (auto [d, f] : TPlagesConseil{{12, 15}, {8, 11}}) {
        uint32_t cree = 0;
        ComPtr<IServiceIndisponibiliteConseil> s;
        GetServiceIndisponibiliteConseil(B.Liste.get(), s);
        s->Creer(conseil, d, f, cree);
    }
    B.PlacerConseil(conseil, 9);
    B.Conseils->TraiterSurChangementAnneeScolaire(conseil, false, 10);
    EXPECT_EQ(B.Indisponibilites(conseil), (TPlagesConseil{{8, 9}}));
    EXPECT_EQ(B.CoursDuConseil(conseil).Etat, APoser) << "a council running past the places";
}

TEST_F(ServicesConseils, ACouncilIsDeletedWithItsCourseAndUnavailabilities) {
    const uint32_t session = B.NouvelleSession(u"T1");
    const uint32_t classe = B.NouvelleClasse(u"6A", TColor(0));
    uint32_t conseil = 0;
    B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&classe, 1), {}, 0, false, false,
                                   conseil);
    const uint32_t cours = B.Conseil(conseil).NumeroCours;
    B.Conseils->Supprimer(conseil);
    EXPECT_EQ(B.Base()->XiConseilDeClasse()->NombreArticles(), 0u);
    TypeCours k;
    EXPECT_FALSE(B.Base()->XiCours()->TryLireArticle(cours, k));
    EXPECT_EQ(B.Base()->XiIndisponibiliteConseil()->NombreArticles(), 0u);
    EXPECT_EQ(B.Base()->XiRelationCoursRessource()->NumerosRelationsDuCours(cours).size(), 0u);
}

TEST_F(ServicesConseils, DelegatesAreSummonedOnceAndSummonsesFollowTheirCouncil) {
    const uint32_t session = B.NouvelleSession(u"T1");
    const uint32_t cible = B.NouvelleSession(u"T2", 1, 6, EncodeDate(2026, 3, 2));
    const uint32_t classe = B.NouvelleClasse(u"6A", TColor(0));
    const uint32_t delegue = B.EleveDe(classe, u"Delegue", true);
    B.EleveDe(classe, u"Autre", false);
    uint32_t conseil = 0;
    B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&classe, 1), {}, 0, false, false,
                                   conseil);
    TXiConvocationConseil* t = B.Base()->XiConvocationConseil();
    ASSERT_EQ(t->ConvocationsDuConseil(conseil).size(), 1u);
    EXPECT_NE(t->NumeroDeConvocation(GCC_Eleve, delegue, conseil), 0u);
    B.Conseils->AjouterClasses(conseil, std::span<const uint32_t>(&classe, 1), {}, 0, false, false);
    EXPECT_EQ(t->ConvocationsDuConseil(conseil).size(), 1u) << "an already summoned delegate";

    ComPtr<IServiceConvocationConseil> convocations;
    GetServiceConvocationConseil(B.Liste.get(), convocations);
    const uint32_t president = B.NouveauPersonnel(u"Principal");
    uint32_t cree = 0;
    convocations->Creer(conseil, GCC_President, president, cree);
    TypeConvocationConseil c{};
    t->LireArticle(cree, c);
    EXPECT_TRUE(c.EstObligatoire) << "a president is mandatory";
    EXPECT_THROW(convocations->Creer(conseil, GCC_AutrePersonnel, president, cree), Exception)
        << "the president as other staff";
    EXPECT_EQ(t->ConvocationsDuConseil(conseil).size(), 2u);

    uint32_t copie = 0;
    B.Conseils->DupliquerDansSession(conseil, cible, false, false, copie);
    EXPECT_EQ(t->ConvocationsDuConseil(copie).size(), 2u);
    B.Conseils->Supprimer(conseil);
    EXPECT_EQ(t->NombreArticles(), 2u) << "the copy's summonses stay";
}

TEST_F(ServicesConseils, UnavailabilityRangesAreSplitAndMerged) {
    const uint32_t session = B.NouvelleSession(u"T1");
    B.Base()->ParametresGrille()->ChargerJoursLibres(TypeDemiJoursLibres{});
    const uint32_t classe = B.NouvelleClasse(u"6A", TColor(0));
    ComPtr<IServiceIndisponibiliteConseil> s;
    GetServiceIndisponibiliteConseil(B.Liste.get(), s);
    struct Cas {
        const char* Libelle;
        TPlagesConseil Avant;
        bool Ajout;
        uint32_t Debut, Fin;
        TPlagesConseil Apres;
    };
    const Cas cas[] = {
        {"removed inside", {{10, 20}}, false, 12, 15, {{10, 11}, {16, 20}}},
        {"removed over", {{10, 20}}, false, 5, 30, {}},
        {"removed beside", {{10, 20}}, false, 21, 25, {{10, 20}}},
        {"removed across two", {{10, 20}, {30, 40}}, false, 15, 35, {{10, 14}, {36, 40}}},
        {"added next to", {{10, 20}}, true, 21, 25, {{10, 25}}},
        {"added inside", {{10, 20}}, true, 12, 15, {{10, 20}}},
        {"added over two", {{10, 20}, {30, 40}}, true, 5, 50, {{5, 50}}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        uint32_t conseil = 0;
        B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&classe, 1), {}, 0, false, false,
                                       conseil);
        for (auto [d, f] : k.Avant) {
            uint32_t cree = 0;
            s->Creer(conseil, d, f, cree);
        }
        if (k.Ajout)
            s->AjouterAuConseil(conseil, k.Debut, k.Fin);
        else
            s->EnleverAuConseil(conseil, k.Debut, k.Fin);
        TPlagesConseil apres = B.Indisponibilites(conseil);
        std::sort(apres.begin(), apres.end());
        EXPECT_EQ(apres, k.Apres);
    }
}

} // namespace

namespace {

// Two councils of one session, both at place 6: the teacher of the second sits in both.
TEST_F(ServicesConseils, TeachersAndStaffAreMadeMandatoryUnlessTheirCouncilCollides) {
    const uint32_t session = B.NouvelleSession(u"T1");
    const uint32_t principal = B.NouveauProfesseur(u"Martin"), prof = B.NouveauProfesseur(u"Durand");
    const uint32_t a = B.NouvelleClasse(u"6A", TColor(0), principal), c = B.NouvelleClasse(u"6C", TColor(0));
    uint32_t conseil = 0, autre = 0;
    B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&a, 1), {}, 0, false, false, conseil);
    B.Conseils->NouveauAvecClasses(session, std::span<const uint32_t>(&c, 1), {}, 0, false, false, autre);
    const uint32_t conseils[] = {conseil};
    TCardinalDynArray deposes;
    auto obligatoire = [&](uint32_t AConseil, uint32_t AProf) {
        for (const auto& [genre, ressource, oblig] : B.Participants(AConseil))
            if (genre == Professeur && ressource == AProf) return oblig;
        return false;
    };
    TypeDiagnosticsConseil contraintes;
    contraintes.Include(DConseil);

    // Not attached: added only when asked, then mandatory.
    EXPECT_EQ(B.Conseils->RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau(conseils, prof, false,
                                                                                        contraintes, deposes,
                                                                                        OOT_AnnulerSiErreur),
              nullptr);
    EXPECT_EQ(B.Participants(conseil).size(), 2u);
    B.Conseils->RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau(conseils, prof, true, contraintes,
                                                                             deposes, OOT_AnnulerSiErreur);
    EXPECT_TRUE(obligatoire(conseil, prof));
    EXPECT_TRUE(deposes.empty());

    // Not mandatory any more, the head teacher apart.
    const uint32_t profs[] = {principal, prof};
    B.Conseils->SetObligatoireTableauProfsDansTableau(profs, conseils, false, contraintes, false, deposes,
                                                      OOT_AnnulerSiErreur);
    EXPECT_TRUE(obligatoire(conseil, principal));
    EXPECT_FALSE(obligatoire(conseil, prof));

    // Placed together with another council of his: a collision asked about.
    B.Conseils->RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau(std::vector<uint32_t>{autre}, prof,
                                                                             true, {}, deposes, OOT_AnnulerSiErreur);
    B.PlacerConseil(conseil, 6);
    B.PlacerConseil(autre, 6);
    const uint32_t seul[] = {prof};
    B.Conseils->SetObligatoireTableauProfsDansTableau(seul, conseils, true, contraintes, false, deposes,
                                                      OOT_AnnulerSiErreur);
    EXPECT_FALSE(obligatoire(conseil, prof)) << "left as it was";
    EXPECT_EQ(B.CoursDuConseil(conseil).Etat, Pose);
    B.Conseils->SetObligatoireTableauProfsDansTableau(seul, conseils, true, {}, false, deposes, OOT_AnnulerSiErreur);
    EXPECT_TRUE(obligatoire(conseil, prof)) << "the collision not asked about";
    B.Conseils->SetObligatoireTableauProfsDansTableau(seul, conseils, false, {}, false, deposes, OOT_AnnulerSiErreur);
    B.Conseils->SetObligatoireTableauProfsDansTableau(seul, conseils, true, contraintes, true, deposes,
                                                      OOT_AnnulerSiErreur);
    EXPECT_TRUE(obligatoire(conseil, prof));
    EXPECT_EQ(B.CoursDuConseil(conseil).Etat, APoser);
    EXPECT_EQ(deposes, (TCardinalDynArray{conseil}));

    // Staff: the summoned other staff changes, one not summoned is left without a failure, a
    // president stays mandatory.
    const uint32_t personnel = B.NouveauPersonnel(u"Leroy"), absent = B.NouveauPersonnel(u"Petit"),
                   president = B.NouveauPersonnel(u"Roux");
    TypePersonnel p;
    B.Base()->XiPersonnel()->LireArticle(president, p);
    p.PresidentConseil = true;
    B.Base()->XiPersonnel()->ModifierArticle(president, p);
    ComPtr<IServiceConvocationConseil> convocations = B.TBasePersonnesEssai::Service<IServiceConvocationConseil>();
    uint32_t convocation = 0, presidence = 0;
    convocations->Creer(conseil, GCC_AutrePersonnel, personnel, convocation);
    convocations->Creer(conseil, GCC_President, president, presidence);
    auto estObligatoire = [&](uint32_t AConvocation) {
        return B.Base()->XiConvocationConseil()->GetArticleExistant(AConvocation)->Contenu().EstObligatoire;
    };
    const uint32_t personnels[] = {personnel, absent, president};
    for (bool valeur : {true, false}) {
        SCOPED_TRACE(valeur ? "mandatory" : "not mandatory");
        EXPECT_EQ(B.Conseils->SetObligatoireTableauPersonnelsDansTableau(personnels, conseils, valeur, contraintes,
                                                                         false, deposes, OOT_AnnulerSiErreur),
                  nullptr);
        EXPECT_EQ(estObligatoire(convocation), valeur);
        EXPECT_TRUE(estObligatoire(presidence));
        EXPECT_EQ(B.Base()->XiConvocationConseil()->ConvocationsDuConseil(conseil).size(), 2u);
    }
}

} // namespace
