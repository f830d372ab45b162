// The class-council sheet: its lines, and who is busy, unavailable or mandatory elsewhere at
// the place of a council.

#include "engine/councils/FicheConseil.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_IndisponibiliteConseil.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class FicheConseil : public BaseMoteurEssai {
protected:
    // Two session days of ten places.
    uint32_t Session(uint32_t ANbMax = 0) {
        TypeSessionConseil s;
        B->XiSessionConseil()->InitialiserArticle(&s);
        s.Libelle = u"S" + IntToStr(++FCompteurConseils);
        s.DureeParJour = 10;
        s.JoursDansSession = 2;
        s.PlacesDansSession = 20;
        s.NbMaxConseils = ANbMax;
        // Monday and Tuesday of the first week, on the timetable's own places.
        s.DateDebut = EncodeDate(2025, 9, 1);
        s.DateFin = EncodeDate(2025, 9, 2);
        s.PlaceRelativeATlx = 0;
        s.PlacesParSequence = 1;
        return Inserer(B->XiSessionConseil(), s);
    }
    uint32_t Conseil(uint32_t ASession, uint32_t APlace, uint32_t ADuree, TypeEtatCours AEtat = Pose) {
        const uint32_t cours = UnCours(CoursSimple, 0, APlace, ADuree);
        ModifierCours(cours, [&](TypeCours& c) {
            c.StatutCours = ConseilDeClasse;
            c.Etat = AEtat;
        });
        TypeConseilDeClasse c{};
        c.NumeroSession = ASession;
        c.NumeroCours = cours;
        return Inserer(B->XiConseilDeClasse(), c);
    }
    uint32_t CoursDe(uint32_t AConseil) { return B->XiConseilDeClasse()->GetArticleExistant(AConseil)->Contenu().NumeroCours; }
    void Ressource(uint32_t AConseil, TypeGenreRessource AGenre, uint32_t ANumero, bool AObligatoire) {
        const uint32_t lien = Lien(CoursDe(AConseil), AGenre, ANumero);
        TypeRelationCoursRessource r = B->XiRelationCoursRessource()->GetArticleExistant(lien)->Contenu();
        r.RessourceObligatoire = AObligatoire;
        B->XiRelationCoursRessource()->ModifierArticleSansControle(lien, r);
    }
    uint32_t Personnel() {
        TypePersonnel p;
        B->XiPersonnel()->InitialiserArticle(&p);
        p.Nom = u"N" + IntToStr(++FCompteurConseils);
        return Inserer(B->XiPersonnel(), p);
    }
    void Convoquer(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t APersonne, bool AObligatoire) {
        TypeConvocationConseil v{};
        v.NumeroConseil = AConseil;
        v.GenreConvoque = AGenre;
        v.NumeroConvoque = APersonne;
        v.EstObligatoire = AObligatoire;
        Inserer(B->XiConvocationConseil(), v);
    }
    void Indisponible(uint32_t ASession, TypeParticipantConseil AGenre, uint32_t APersonne, uint32_t ADe, uint32_t AA) {
        TypeIndisponibiliteParticipantConseil i{};
        i.NumeroSession = ASession;
        i.GenreParticipant = AGenre;
        i.NumeroParticipant = APersonne;
        i.PlaceDebut = ADe;
        i.PlaceFin = AA;
        Inserer(B->XiIndisponibiliteParticipantConseil(), i);
    }
    int32_t FCompteurConseils = 0;
};

TEST_F(FicheConseil, ATeacherBusyInAnotherCouncil) {
    struct TCas {
        const char* Nom;
        TypeEtatCours EtatAutre;
        uint32_t PlaceAutre;
        bool ObligatoireAutre;
        uint8_t Attendu;
    };
    const TCas cas[] = {
        {"mandatory in an imposed council overlapping", Impose, 4, true, DiagOccupeConseilImpose | DiagObligatoireEnConflit},
        {"in a placed council overlapping", Pose, 3, false, DiagOccupeAutreConseil},
        {"in a council after the span", Impose, 5, true, 0},
        {"in a council not placed", APoser, 3, true, 0},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t s = Session();
        const uint32_t conseil = Conseil(s, 3, 2), autre = Conseil(s, c.PlaceAutre, 2, c.EtatAutre);
        const uint32_t prof = Prof();
        Ressource(conseil, Professeur, prof, false);
        Ressource(autre, Professeur, prof, c.ObligatoireAutre);
        EXPECT_EQ(DiagnosticRessourceConseil(Professeur, prof, 0xFF, conseil, false), c.Attendu);
        // The mask keeps only the bits asked for.
        EXPECT_EQ(DiagnosticRessourceConseil(Professeur, prof, DiagObligatoireEnConflit, conseil, false),
                  c.Attendu & DiagObligatoireEnConflit);
    }
}

TEST_F(FicheConseil, AResourceAddedForTheQuestionIsTakenOffAgain) {
    const uint32_t s = Session();
    const uint32_t conseil = Conseil(s, 3, 2), autre = Conseil(s, 3, 1, Impose);
    const uint32_t salle = UneSalle();
    Ressource(autre, Salle, salle, true);
    const size_t liens = B->XiRelationCoursRessource()->NombreArticles();
    EXPECT_EQ(DiagnosticRessourceConseil(Salle, salle, 0xFF, conseil, true),
              DiagOccupeConseilImpose | DiagObligatoireEnConflit);
    EXPECT_EQ(B->XiRelationCoursRessource()->NombreArticles(), liens);
    EXPECT_EQ(DiagnosticRessourceConseil(Salle, salle, 0xFF, Conseil(s, 3, 2, APoser), true), 0); // not placed
    EXPECT_EQ(DiagnosticRessourceConseil(Salle, salle, 0xFF, 9999, true), 0);
}

TEST_F(FicheConseil, PersonsConvenedUnavailableOrBusy) {
    const uint32_t s = Session();
    const uint32_t conseil = Conseil(s, 3, 2), autre = Conseil(s, 4, 1);
    const uint32_t president = Personnel(), autrePersonnel = Personnel(), absent = Personnel();
    Convoquer(conseil, GCC_President, president, true);
    Convoquer(conseil, GCC_AutrePersonnel, autrePersonnel, false);
    // Convened as staff to the other council, mandatory there.
    Convoquer(autre, GCC_AutrePersonnel, president, true);
    // Unavailable on the last place of the span only.
    Indisponible(s, PC_Personnel, autrePersonnel, 4, 4);
    EXPECT_EQ(DiagnosticParticipantConseil(PC_Professeur, president, 0xFF, conseil),
              DiagOccupeAutreConseil | DiagObligatoireEnConflit);
    EXPECT_EQ(DiagnosticParticipantConseil(PC_Personnel, autrePersonnel, 0xFF, conseil), DiagIndisponible);
    // Not convened: no line, and no failure.
    EXPECT_EQ(DiagnosticParticipantConseil(PC_Personnel, absent, 0xFF, conseil), 0);
    // The president's line is not the staff line of the same person.
    EXPECT_EQ(DiagnosticParticipantConseil(PC_Personnel, president, 0xFF, conseil), 0);
}

TEST_F(FicheConseil, PriorityCoursesHoldTheirPlaces) {
    struct TCas {
        const char* Nom;
        TypePrioriteCoursGenant Priorite;
        uint32_t PlaceCours;
        uint8_t Attendu;
        std::optional<TypeCauseAnnulationCours> Annulation = {};
    };
    for (const TCas& c : {TCas{"mandatory priority", pcgObligatoire, 4, DiagCoursPrioritaire},
                          TCas{"not mandatory", pcgNonObligatoire, 4, 0},
                          TCas{"mandatory, outside the span", pcgObligatoire, 6, 0},
                          TCas{"mandatory, cancelled on its weeks", pcgObligatoire, 4, 0, cacManuelle},
                          TCas{"mandatory, cancelled for an absence", pcgObligatoire, 4, 0, cacAbsence}}) {
        SCOPED_TRACE(c.Nom);
        const uint32_t s = Session();
        const uint32_t conseil = Conseil(s, 3, 2);
        const uint32_t prof = Prof();
        Ressource(conseil, Professeur, prof, false);
        const uint32_t cours = UnCours(CoursSimple, 0, c.PlaceCours, 1);
        Lien(cours, Professeur, prof);
        TypeCoursGenantSession g{};
        g.NumeroSession = s;
        g.NumeroCours = cours;
        g.Priorite = c.Priorite;
        Inserer(B->XiCoursGenantSession(), g);
        if (c.Annulation) {
            TypeAnnulationCours a{};
            a.NumeroCours = cours;
            a.GenreCauseAnnulation = *c.Annulation;
            a.DomaineAnnulation = CDomainePlein;
            Inserer(B->XiAnnulationCours(), a);
        }
        EXPECT_EQ(DiagnosticRessourceConseil(Professeur, prof, 0xFF, conseil, false), c.Attendu);
    }
}

TEST_F(FicheConseil, CapOfCouncilsAtOnce) {
    for (uint32_t autres : {1u, 2u}) {
        SCOPED_TRACE(autres);
        const uint32_t s = Session(2);
        const uint32_t conseil = Conseil(s, 3, 2);
        for (uint32_t i = 0; i < autres; ++i) Conseil(s, 4, 2);
        Conseil(s, 8, 1); // elsewhere
        TypeFicheConseil fiche;
        PreparerFicheConseil(B, fiche, conseil);
        EXPECT_EQ(fiche.DepassementNbMaxConseils, autres == 2);
    }
}

TEST_F(FicheConseil, LinesAndTheirFirstLines) {
    const uint32_t s = Session();
    const uint32_t un = Conseil(s, 3, 2), deux = Conseil(s, 12, 2);
    const uint32_t prof = Prof(), commun = Prof(), salle = UneSalle();
    Ressource(un, Professeur, prof, true);
    Ressource(un, Professeur, commun, false);
    Ressource(deux, Professeur, commun, false);
    Ressource(deux, Salle, salle, false);
    TypeFicheConseil fiche;
    PreparerFicheConseil(B, fiche, un);
    ASSERT_NE(fiche.Rubrique(RubProfesseurConseil, prof), nullptr);
    EXPECT_EQ(fiche.Rubrique(RubProfesseurConseil, prof)->NombreConseilsObligatoires, 1);
    EXPECT_EQ(fiche.NombreRubriquesDuGenre[RubProfesseurConseil], 3);
    EXPECT_EQ(fiche.LignePremiereRubrique[RubClasseConseil], 6); // headings 1-3, two teachers
    EXPECT_EQ(fiche.DureeDesCours, 2u);
    // The shared teacher is busy on the second day, where the second council is.
    EXPECT_EQ(fiche.Rubrique(RubProfesseurConseil, commun)->DiagnosticRubrique[12], DiagPersonneOccupee);
    EXPECT_EQ(fiche.Rubrique(RubProfesseurConseil, prof)->DiagnosticRubrique[12], 0);
    EXPECT_EQ(fiche.NombreProfsOccupes[12], 1);
    EXPECT_EQ(fiche.NombreProfsOccupesBloquant[12], 0);
    EXPECT_EQ(fiche.NombreProfsOccupes[3], 0);

    AjouterConseil(B, fiche, deux, true);
    EXPECT_EQ(fiche.Rubrique(RubProfesseurConseil, commun)->NombreConseilsAssocies, 2);
    EXPECT_EQ(fiche.LignePremiereRubrique[RubSalleConseil], 10);
    EXPECT_EQ(fiche.NombreRubriques, 11);
    // Taking the first council off deletes its own teacher's line and moves the later kinds up.
    RetirerConseil(B, fiche, un, true);
    EXPECT_EQ(fiche.Rubrique(RubProfesseurConseil, prof), nullptr);
    EXPECT_NE(fiche.Rubrique(RubProfesseurConseil, commun), nullptr);
    EXPECT_EQ(fiche.LignePremiereRubrique[RubClasseConseil], 5);
    EXPECT_EQ(fiche.LignePremiereRubrique[RubSalleConseil], 9);
    EXPECT_EQ(fiche.NombreRubriques, 10);
    EXPECT_EQ(fiche.DureeDesCours, 2u);
    RetirerConseil(B, fiche, deux, true);
    EXPECT_EQ(fiche.DureeDesCours, 0u);
    EXPECT_EQ(fiche.NombreRubriques, NombreGenresRubriqueConseil);
}

TEST_F(FicheConseil, SelectedDurationCountsTheExtractedCouncils) {
    const uint32_t s = Session();
    const uint32_t extrait = Conseil(s, 3, 2), autreExtrait = Conseil(s, 12, 3), horsSelection = Conseil(s, 6, 1);
    for (uint32_t c : {extrait, autreExtrait}) {
        TypeConseilDeClasse conseil = B->XiConseilDeClasse()->GetArticleExistant(c)->Contenu();
        conseil.EstExtrait = true;
        B->XiConseilDeClasse()->ModifierArticleSansControle(c, conseil);
    }
    TypeFicheConseil fiche;
    PreparerFicheConseil(B, fiche, extrait);
    EXPECT_EQ(fiche.DureeSelection, 2);
    AjouterConseil(B, fiche, horsSelection, false);
    AjouterConseil(B, fiche, autreExtrait, false);
    AjouterConseil(B, fiche, autreExtrait, false); // already there: counted once
    EXPECT_EQ(fiche.DureeDesCours, 6u);
    EXPECT_EQ(fiche.DureeSelection, 5);
    RetirerConseil(B, fiche, extrait, false);
    EXPECT_EQ(fiche.DureeSelection, 3);
    RetirerConseil(B, fiche, autreExtrait, false);
    EXPECT_EQ(fiche.DureeSelection, 0);
    EXPECT_EQ(fiche.DureeDesCours, 1u);
}

TEST_F(FicheConseil, ARoomTakesNoPersonsUnavailability) {
    const uint32_t s = Session();
    const uint32_t conseil = Conseil(s, 3, 2);
    const uint32_t salle = UneSalle(), prof = Prof();
    Ressource(conseil, Salle, salle, false);
    Ressource(conseil, Professeur, prof, false);
    // Spans of persons bearing the room's number, of every kind.
    for (TypeParticipantConseil genre : {PC_Professeur, PC_Eleve, PC_Responsable, PC_Personnel})
        Indisponible(s, genre, salle, 3, 4);
    Indisponible(s, PC_Professeur, prof, 3, 3);
    EXPECT_EQ(DiagnosticRessourceConseil(Salle, salle, 0xFF, conseil, false), 0);
    EXPECT_EQ(DiagnosticRessourceConseil(Professeur, prof, 0xFF, conseil, false), DiagIndisponible);
}

TEST_F(FicheConseil, CouncilsOfTheCurrentResourceInTheCurrentSession) {
    const uint32_t s = Session(), autreSession = Session();
    const uint32_t prof = Prof();
    const uint32_t un = Conseil(s, 1, 1), deux = Conseil(s, 5, 1), ailleurs = Conseil(autreSession, 1, 1);
    for (uint32_t c : {un, deux, ailleurs}) Ressource(c, Professeur, prof, false);
    Lien(UnCours(), Professeur, prof); // an ordinary course is not walked
    B->XiProfesseur()->Courant().Acceder(prof);
    B->XiSessionConseil()->Courant().Acceder(s);
    std::vector<uint32_t> vus;
    EXPECT_FALSE(ParcourirConseilsDeLaRessource(
        Professeur,
        [](TBaseXiBrv* ABase, void* AData) {
            static_cast<std::vector<uint32_t>*>(AData)->push_back(
                ABase->XiConseilDeClasse()->Courant().NumeroArticleCourant());
            return false;
        },
        &vus));
    std::sort(vus.begin(), vus.end());
    EXPECT_EQ(vus, (std::vector<uint32_t>{un, deux}));
    int32_t appels = 0;
    EXPECT_TRUE(ParcourirConseilsDeLaRessource(
        Professeur, [](TBaseXiBrv*, void* AData) { return ++*static_cast<int32_t*>(AData) == 1; }, &appels));
    EXPECT_EQ(appels, 1);
}

TEST_F(FicheConseil, CellsOfCouncilUnavailabilities) {
    const uint32_t s = Session();
    const uint32_t un = Conseil(s, 3, 2), deux = Conseil(s, 12, 2);
    auto indispo = [&](uint32_t AConseil, uint32_t ADe, uint32_t AA) {
        TypeIndisponibiliteConseil i{};
        i.NumeroConseil = AConseil;
        i.PlaceDebut = ADe;
        i.PlaceFin = AA;
        Inserer(B->XiIndisponibiliteConseil(), i);
    };
    indispo(un, 0, 5);
    indispo(deux, 4, 7);
    TypeFicheConseil fiche;
    PreparerFicheConseil(B, fiche, un);
    EXPECT_EQ(fiche.Impossibilites[0], CelluleUnConseilIndisponible | CelluleTousConseilsIndisponibles);
    EXPECT_EQ(fiche.Impossibilites[6], 0u);
    AjouterConseil(B, fiche, deux, true);
    const uint32_t un30 = CelluleUnConseilIndisponible, tous = CelluleTousConseilsIndisponibles;
    EXPECT_EQ(fiche.Impossibilites[0] & (un30 | tous), un30); // the second council is available there
    EXPECT_EQ(fiche.Impossibilites[4] & (un30 | tous), un30 | tous); // both unavailable
    EXPECT_EQ(fiche.Impossibilites[6] & (un30 | tous), un30); // the second one only
    EXPECT_EQ(fiche.Impossibilites[9] & (un30 | tous), 0u);
}

} // namespace
