// The planning view's resource table and bounds, hindering priorities, GAEV resources, the
// teachers' subject poles, the meetings of a course with a council session and council conflicts.

#include "engine/resources/WinPlanning.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <gtest/gtest.h>

namespace {

class Planning : public BaseMoteurEssai {};

TEST_F(Planning, ResourceTableAndDayBounds) {
    CreerTableRessourcePlanning();
    TypeRessourcePlanning r{Classe, 4, 1, PartieDivision, 9, 2};
    EXPECT_NE(XiRessourcePlanning()->CreerArticleSansControle(r), 0u);
    r.RangRessourceFille = 3; // the same mother and daughter
    EXPECT_EQ(XiRessourcePlanning()->CreerArticleSansControle(r), 0u);
    LibererTableRessourcePlanning();
    EXPECT_EQ(XiRessourcePlanning(), nullptr);

    InitialiserBornesPlanning();
    InitialiserBornesPlanning2();
    EXPECT_EQ(BornesPlanning().NombreJours, 5); // Monday to Friday
    EXPECT_EQ(BornesPlanning().DernierJour, 4);
    EXPECT_EQ(BornesPlanning().Valeur5, 7);
    EXPECT_EQ(BornesPlanning2().DernierJour, 4);
    Grille({false, false, false, false, false, false, false});
    InitialiserBornesPlanning2();
    EXPECT_EQ(BornesPlanning2().NombreJours, 6); // no working day: six
}

TEST_F(Planning, PrioritiesGaevAndPoles) {
    TypeSessionConseil s;
    B->XiSessionConseil()->InitialiserArticle(&s);
    s.Libelle = u"S";
    const uint32_t session = Inserer(B->XiSessionConseil(), s);
    const uint32_t cours = UnCours(), autre = UnCours();
    TypeCoursGenantSession g{};
    g.NumeroSession = session;
    g.NumeroCours = cours;
    g.Priorite = pcgNonObligatoire;
    Inserer(B->XiCoursGenantSession(), g);
    EXPECT_EQ(PrioriteCoursGenant(session, cours), pcgNonObligatoire);
    EXPECT_EQ(PrioriteCoursGenant(session, autre), pcgAnnule);

    const uint32_t classe = UneClasse();
    const uint32_t gaev = UnePartition(classe), fixe = UnePartition(classe);
    TypePartition p = B->XiPartition()->GetArticleExistant(gaev)->Contenu();
    p.Gaev = true;
    B->XiPartition()->ModifierArticleSansControle(gaev, p);
    struct TCas {
        const char* Nom;
        TypeGenreRessource Genre;
        uint32_t Numero;
        bool Gaev, Inconnu;
    };
    for (const TCas& c : {TCas{"part of a GAEV partition", PartieDivision, Partie(classe, gaev), true, false},
                          TCas{"part of another partition", PartieDivision, Partie(classe, fixe), false, false},
                          TCas{"class", Classe, classe, false, false},
                          TCas{"plain group", Groupe, UnGroupe(), false, false},
                          TCas{"room", Salle, UneSalle(), false, true}}) {
        SCOPED_TRACE(c.Nom);
        bool inconnu = !c.Inconnu;
        EXPECT_EQ(EstRessourceGaev(c.Genre, c.Numero, inconnu), c.Gaev);
        EXPECT_EQ(inconnu, c.Inconnu);
    }

    const uint32_t prof = Prof(), autreProf = Prof();
    TypeRelationProfPoleDisciplinaire lien{};
    lien.NumeroProf = prof;
    lien.NumeroPole = 3;
    Inserer(B->XiRelationProfPoleDisciplinaire(), lien);
    lien.NumeroProf = autreProf;
    const uint32_t courant = Inserer(B->XiRelationProfPoleDisciplinaire(), lien);
    B->XiRelationProfPoleDisciplinaire()->Courant().Acceder(courant);
    EXPECT_TRUE(ExisteRelationProfPoleDisciplinaire(prof, 3));
    EXPECT_FALSE(ExisteRelationProfPoleDisciplinaire(prof, 4));
    EXPECT_EQ(B->XiRelationProfPoleDisciplinaire()->Courant().NumeroArticleCourant(), courant);
}

TEST_F(Planning, GaevCompatibilityOfANewResource) {
    const uint32_t classe = UneClasse();
    const uint32_t gaev = UnePartition(classe), autreGaev = UnePartition(classe);
    for (uint32_t partition : {gaev, autreGaev}) {
        TypePartition p = B->XiPartition()->GetArticleExistant(partition)->Contenu();
        p.Gaev = true;
        B->XiPartition()->ModifierArticleSansControle(partition, p);
    }
    const uint32_t p1 = Partie(classe, gaev), p2 = Partie(classe, gaev), p3 = Partie(classe, autreGaev);
    const uint32_t simple = UnGroupe(), avecP2 = UnGroupe();
    Composante(avecP2, PartieDivision, p2);
    const TypeGenreRessourceEtNumero rubriques[] = {{PartieDivision, p1}, {Professeur, Prof()}};
    const TypeGenreRessourceEtNumero aucun{};
    struct TCas {
        const char* Nom;
        TypeGenreRessource Genre;
        uint32_t Numero;
        TypeGenreRessourceEtNumero Remplace;
        bool Accepte;
    };
    for (const TCas& c : {TCas{"a group without GAEV", Groupe, simple, aucun, false},
                          TCas{"another part of the same partition", PartieDivision, p2, aucun, false},
                          TCas{"a part of another GAEV partition", PartieDivision, p3, aucun, true},
                          TCas{"a group holding a part of the partition", Groupe, avecP2, aucun, false},
                          TCas{"a teacher", Professeur, Prof(), aucun, true},
                          TCas{"a group without GAEV replacing the part", Groupe, simple, {PartieDivision, p1}, true}}) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(VerifierCompatibiliteGaev(rubriques, c.Genre, c.Numero, c.Remplace), c.Accepte);
    }
    // No class-side resource yet: anything goes.
    EXPECT_TRUE(VerifierCompatibiliteGaev({}, Groupe, simple, aucun));
}

// Wednesday 3 to Tuesday 16 September, ten session places a day on the timetable's own.
class PlanningSession : public Planning {
protected:
    void SetUp() override {
        Planning::SetUp();
        TypeSessionConseil s;
        B->XiSessionConseil()->InitialiserArticle(&s);
        s.Libelle = u"S";
        s.DateDebut = EncodeDate(2025, 9, 3);
        s.DateFin = EncodeDate(2025, 9, 16);
        s.PlaceRelativeATlx = 0;
        s.PlacesParSequence = 1;
        s.DureeParJour = 10;
        s.PlacesDansSession = 80;
        Session = Inserer(B->XiSessionConseil(), s);
    }
    uint32_t Placer(uint32_t ACours, TypeEtatCours AEtat = Pose) {
        ModifierCours(ACours, [&](TypeCours& c) { c.Etat = AEtat; });
        return ACours;
    }
    // A placed course recorded as in the way of the session.
    uint32_t Genant(uint32_t APlace, uint32_t ADuree = 1) {
        const uint32_t cours = Placer(UnCours(CoursSimple, 0, APlace, ADuree));
        TypeCoursGenantSession g{};
        g.NumeroSession = Session;
        g.NumeroCours = cours;
        g.Priorite = pcgObligatoire;
        Inserer(B->XiCoursGenantSession(), g);
        return cours;
    }
    uint32_t Conseil(uint32_t APlace, uint32_t ADuree, TypeEtatCours AEtat = Pose) {
        const uint32_t cours = Placer(UnCours(CoursSimple, 0, APlace, ADuree), AEtat);
        ModifierCours(cours, [](TypeCours& c) { c.StatutCours = ConseilDeClasse; });
        TypeConseilDeClasse c{};
        c.NumeroSession = Session;
        c.NumeroCours = cours;
        return Inserer(B->XiConseilDeClasse(), c);
    }
    uint32_t CoursDuConseil(uint32_t AConseil) {
        return B->XiConseilDeClasse()->GetArticleExistant(AConseil)->Contenu().NumeroCours;
    }
    std::vector<uint32_t> Occurrences(uint32_t ACours, uint8_t AMasque = 0) {
        B->XiSessionConseil()->Courant().Acceder(Session);
        B->XiCours()->Courant().Acceder(ACours);
        std::vector<uint32_t> places;
        ParcourirOccurrencesDansSession(
            [](TBaseXiBrv*, const TypeOccurrenceSession& AOccurrence) {
                static_cast<std::vector<uint32_t>*>(AOccurrence.Data)->push_back(AOccurrence.Place);
                return false;
            },
            &places, AMasque);
        return places;
    }
    uint32_t Session = 0;
};

TEST_F(PlanningSession, MeetingsOfTheCurrentCourseWithTheCurrentSession) {
    // Monday place 2: first met on the following Monday, the session's fourth day.
    const uint32_t lundi = Genant(2);
    EXPECT_EQ(Occurrences(lundi), (std::vector<uint32_t>{32, 82}));
    // Outside the session's weeks, not placed, or not in the way of the session: none.
    const uint32_t horsSemaines = Genant(2);
    ModifierCours(horsSemaines, [](TypeCours& c) { c.DomaineCours = Semaines(10, 20); });
    EXPECT_TRUE(Occurrences(horsSemaines).empty());
    EXPECT_TRUE(Occurrences(Placer(Genant(2), APoser)).empty());
    EXPECT_TRUE(Occurrences(Placer(UnCours(CoursSimple, 0, 2, 1))).empty());
    // A council of the session: its own place.
    EXPECT_EQ(Occurrences(CoursDuConseil(Conseil(14, 2))), (std::vector<uint32_t>{14}));
}

TEST_F(PlanningSession, CancelledWeeksOfTheMaskGiveNoMeeting) {
    const uint32_t lundi = Genant(2);
    TypeAnnulationCours a{};
    a.NumeroCours = lundi;
    a.GenreCauseAnnulation = cacManuelle;
    a.DomaineAnnulation = B->ParametresAnnee()->DomaineDepuisDates(EncodeDate(2025, 9, 8), EncodeDate(2025, 9, 8));
    Inserer(B->XiAnnulationCours(), a);
    struct TCas {
        const char* Nom;
        uint8_t Masque;
        std::vector<uint32_t> Attendu;
    };
    const TCas cas[] = {
        {"no mask", 0, {32, 82}},
        {"the manual cause", uint8_t(1u << cacManuelle), {82}},
        {"other causes only", uint8_t(1u << cacAbsence | 1u << cacTemporaire), {32, 82}},
        {"every cause", 0xFF, {82}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Occurrences(lundi, c.Masque), c.Attendu);
    }
}

TEST_F(PlanningSession, CouncilInConflictForTheCurrentResource) {
    // The council on Monday 8 (session day 4), places 32 and 33.
    const uint32_t conseil = Conseil(32, 2);
    const uint32_t prof = Prof();
    Lien(CoursDuConseil(conseil), Professeur, prof);
    B->XiProfesseur()->Courant().Acceder(prof);
    B->XiConseilDeClasse()->Courant().Acceder(conseil);
    const uint32_t coursCourant = UnCours();
    B->XiCours()->Courant().Acceder(coursCourant);
    auto enConflit = [&](uint8_t AOptions) {
        const bool r = ConseilEnConflit(Professeur, AOptions);
        EXPECT_EQ(B->XiConseilDeClasse()->Courant().NumeroArticleCourant(), conseil);
        EXPECT_EQ(B->XiCours()->Courant().NumeroArticleCourant(), coursCourant);
        return r;
    };
    EXPECT_FALSE(enConflit(0xFF));

    // Another council of the teacher: only when it overlaps and councils are asked.
    Lien(CoursDuConseil(Conseil(34, 1)), Professeur, prof); // just after
    EXPECT_FALSE(enConflit(OptionsConflitConseils));
    Lien(CoursDuConseil(Conseil(33, 3)), Professeur, prof);
    EXPECT_TRUE(enConflit(OptionsConflitConseils));
    EXPECT_FALSE(enConflit(OptionsConflitEnseignement));
}

TEST_F(PlanningSession, CouncilInConflictWithTeachingCourses) {
    const uint32_t conseil = Conseil(32, 2);
    const uint32_t prof = Prof();
    Lien(CoursDuConseil(conseil), Professeur, prof);
    B->XiProfesseur()->Courant().Acceder(prof);
    B->XiConseilDeClasse()->Courant().Acceder(conseil);
    struct TCas {
        const char* Nom;
        uint32_t Place;
        TypeStatutCours Statut;
        TypeParenteCours Parente;
        bool EnTravers; // recorded as in the way of the session
        uint8_t Options;
        bool Attendu;
    };
    const TCas cas[] = {
        {"Monday place 3, meeting the council's second place", 3, EnseignementNormal, CoursSimple, true, OptionsConflitEnseignement, true},
        {"Monday place 4, after the council", 4, EnseignementNormal, CoursSimple, true, OptionsConflitEnseignement, false},
        {"not in the way of the session", 3, EnseignementNormal, CoursSimple, false, OptionsConflitEnseignement, false},
        {"a father course", 3, EnseignementNormal, CoursPere, true, OptionsConflitEnseignement, false},
        {"councils asked only", 3, EnseignementNormal, CoursSimple, true, OptionsConflitConseils, false},
        {"a cancelled course, its status asked", 3, EnseignementAnnule, CoursSimple, true, 1u << EnseignementAnnule, true},
        {"a cancelled course, normal ones asked", 3, EnseignementAnnule, CoursSimple, true, 1u << EnseignementNormal, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t cours = Genant(c.Place);
        ModifierCours(cours, [&](TypeCours& k) {
            k.StatutCours = c.Statut;
            k.Parente = c.Parente;
        });
        if (!c.EnTravers)
            B->XiCoursGenantSession()->Retirer(B->XiCoursGenantSession()->NumeroDeLien(Session, cours));
        const uint32_t lien = Lien(cours, Professeur, prof);
        EXPECT_EQ(ConseilEnConflit(Professeur, c.Options), c.Attendu);
        B->XiRelationCoursRessource()->Retirer(lien);
    }
    // A council that is not placed meets nothing.
    ModifierCours(CoursDuConseil(conseil), [](TypeCours& k) { k.Etat = APoser; });
    Lien(Genant(3), Professeur, prof);
    EXPECT_FALSE(ConseilEnConflit(Professeur, 0xFF));
}

} // namespace
