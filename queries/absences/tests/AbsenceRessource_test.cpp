// Absences of resources: courses they touch, half-days and weeks, contiguity, accompanying
// teachers; and the weeks cancellations really cancel.

#include "data/settings/OptionsBrivel.h"
#include "queries/absences/RequetesAbsenceRessource.h"
#include "queries/cours/RequetesAnnulationsCours.h"
#include "queries/eleves/tests/VieScolaireEssai.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"

#include <algorithm>
#include <random>

namespace {

class AbsencesRessources : public VieScolaireEssai {
protected:
    void SetUp() override {
        VieScolaireEssai::SetUp();
        TypeDomaine a, b;
        for (uint32_t w = 1; w <= 44; ++w) (w % 2 ? a : b).AjouterSemaine(w);
        B->ParametresAnnee()->SetDomaineFrequence(QZ1, a);
        B->ParametresAnnee()->SetDomaineFrequence(QZ2, b);
        FMaladie = Motif(Personnel);
        FSortie = Motif(Accompagnateur);
    }
    TRequetesAbsenceRessource* R() const { return B->RequetesAbsenceRessource(); }
    TRequetesAnnulationsCours* A() const { return B->RequetesAnnulationsCours(); }

    uint32_t Motif(TypeStatutMotif AStatutProf) {
        TypeMotifAbsenceRessource m;
        B->XiMotifAbsenceRessource()->InitialiserArticle(&m);
        m.Libelle = u"M" + IntToStr(++FCompteur);
        m.StatutMotif[Professeur] = AStatutProf;
        return Inserer(B->XiMotifAbsenceRessource(), m);
    }
    uint32_t Absence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin,
                     uint32_t AMotif = 0) {
        TypeAbsenceRessource a{};
        a.GenreRessource = AGenre;
        a.NumeroRessource = ARessource;
        a.PlaceDebut = ADebut;
        a.PlaceFin = AFin;
        a.NumeroMotif = AMotif ? AMotif : FMaladie;
        return Inserer(B->XiAbsenceRessource(), a);
    }
    uint32_t Accompagne(uint32_t AAbsence, uint32_t AProf) {
        TypeRelationAbsenceRessourceProf r{};
        r.NumeroAbsenceRessource = AAbsence;
        r.NumeroProf = AProf;
        return Inserer(B->XiRelationAbsenceRessourceProf(), r);
    }
    static TypePlaceEtDuree Position(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine,
                                     TypeGenrePeriode APeriode = SemaineAB) {
        TypePlaceEtDuree c;
        c.Place = APlace;
        c.Duree = ADuree;
        c.Domaine = ADomaine;
        c.Periode = APeriode;
        return c;
    }
    uint32_t FMaladie = 0, FSortie = 0;
    uint32_t FProf = 100;
};

TEST_F(AbsencesRessources, CoursesTouchedWeekByWeek) {
    struct Cas {
        const char* Nom;
        bool Partie;               // the course names a class part (else a teacher)
        bool AbsenceDeLaClasse;    // the part's class is absent (else the linked resource)
        TypeGenrePeriode Periode;  // of the course position
        uint32_t Debut, Fin;       // of the absence: places of the year
        TypeDomaine DomaineLien;
        TypeDomaine Attendu;       // weeks the absence meets the course
    } cas[] = {
        {"class absent, the link names its part", true, true, SemaineAB, PlaceAnnee(3, 0, 0), PlaceAnnee(3, 0, 9),
         CDomainePlein, Semaines(3, 3)},
        {"the part itself absent", true, false, SemaineAB, PlaceAnnee(3, 0, 0), PlaceAnnee(4, 0, 9), CDomainePlein,
         Semaines(3, 4)},
        {"week A course, absence in a week B", false, false, SemaineA, PlaceAnnee(4, 0, 0), PlaceAnnee(4, 4, 9),
         CDomainePlein, {}},
        {"week A course, absence over weeks A and B", false, false, SemaineA, PlaceAnnee(4, 0, 0),
         PlaceAnnee(5, 4, 9), CDomainePlein, Semaines(5, 5)},
        {"absence ends the place before", false, false, SemaineAB, PlaceAnnee(3, 0, 0), PlaceAnnee(3, 0, 1),
         CDomainePlein, {}},
        {"absence starts on the last place", false, false, SemaineAB, PlaceAnnee(3, 0, 3), PlaceAnnee(3, 0, 3),
         CDomainePlein, Semaines(3, 3)},
        {"absence starts the place after", false, false, SemaineAB, PlaceAnnee(3, 0, 4), PlaceAnnee(3, 2, 4),
         CDomainePlein, {}},
        {"the link leaves that week out", false, false, SemaineAB, PlaceAnnee(3, 0, 0), PlaceAnnee(3, 0, 9),
         Semaines(1, 2), {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t classe = UneClasse(), partie = Partie(classe), prof = ++FProf;
        // Monday, slots 2 and 3, weeks 1 to 10.
        const uint32_t cours = UnCours(PlaceCours(0, 2), 2, Semaines(1, 10));
        LienRessource(cours, c.Partie ? PartieDivision : Professeur, c.Partie ? partie : prof, c.DomaineLien);
        const uint32_t absence = c.Partie ? Absence(c.AbsenceDeLaClasse ? Classe : PartieDivision,
                                                    c.AbsenceDeLaClasse ? classe : partie, c.Debut, c.Fin)
                                          : Absence(Professeur, prof, c.Debut, c.Fin);
        const TypePlaceEtDuree position = Position(PlaceCours(0, 2), 2, Semaines(1, 10), c.Periode);
        TypeAssociationAbsenceDomaine semaines;
        EXPECT_EQ(R()->CoursToucheParAbsences(cours, position, &semaines), !c.Attendu.EstVide());
        EXPECT_EQ(R()->CoursToucheParAbsences(cours, position), !c.Attendu.EstVide());
        EXPECT_EQ(semaines[absence], c.Attendu);
    }
    EXPECT_THROW(R()->CoursToucheParAbsences(9999, Position(0, 1, CDomainePlein)), Exception);
}

TEST_F(AbsencesRessources, FatherCourseTriesItsChildrenOnTheirFortnights) {
    const uint32_t pere = UnCours(PlaceCours(1, 0), 2, Semaines(1, 10));
    TypeCours p;
    B->XiCours()->LireArticle(pere, p);
    p.Parente = CoursPere;
    B->XiCours()->ModifierArticleSansControle(pere, p);
    const uint32_t prof = ++FProf;
    const auto fils = [&](uint32_t ADecalage, TypeGenrePeriode APeriode) {
        const uint32_t f = UnCours(ADecalage, 1, Semaines(1, 10));
        TypeCours c;
        B->XiCours()->LireArticle(f, c);
        c.Parente = CoursFils;
        c.NumeroCoursPere = pere;
        c.Periode = APeriode;
        B->XiCours()->ModifierArticleSansControle(f, c);
        LienRessource(f, Professeur, prof);
        return f;
    };
    fils(1, SemaineA); // Tuesday slot 1 on weeks A (odd)
    // The teacher absent on Tuesday slot 1 of week 4 (B), then of week 5 (A).
    Absence(Professeur, prof, PlaceAnnee(4, 1, 1), PlaceAnnee(4, 1, 1));
    EXPECT_FALSE(R()->CoursToucheParAbsences(pere, Position(PlaceCours(1, 0), 2, Semaines(1, 10))));
    const uint32_t enA = Absence(Professeur, prof, PlaceAnnee(5, 1, 1), PlaceAnnee(5, 1, 1));
    TypeAssociationAbsenceDomaine semaines;
    EXPECT_TRUE(R()->CoursToucheParAbsences(pere, Position(PlaceCours(1, 0), 2, Semaines(1, 10)), &semaines));
    EXPECT_EQ(semaines.size(), 1u);
    EXPECT_EQ(semaines[enA], Semaines(5, 5));
    // A position on weeks B only skips a week-A child.
    EXPECT_FALSE(R()->CoursToucheParAbsences(pere, Position(PlaceCours(1, 0), 2, Semaines(1, 10), SemaineB)));
    // A child starting after the position's end is not tried.
    EXPECT_FALSE(R()->CoursToucheParAbsences(pere, Position(PlaceCours(1, 0), 1, Semaines(1, 10))));
}

// The weeks a course is affected, cancellation by cancellation and absence by absence, against
// the plain union of the cancelled weeks and of the weeks an absence overlaps the course.
TEST_F(AbsencesRessources, AffectedWeeksMatchAPlainModel) {
    std::mt19937 alea(127);
    const auto tirer = [&](uint32_t ADe, uint32_t AA) {
        return std::uniform_int_distribution<uint32_t>(ADe, AA)(alea);
    };
    for (int essai = 0; essai < 40; ++essai) {
        SCOPED_TRACE(essai);
        const uint32_t classe = UneClasse(), partie = Partie(classe), prof = ++FProf;
        const uint32_t jour = tirer(0, 4), slot = tirer(0, 8), duree = tirer(1, 10 - slot);
        const TypeDomaine domaine = Semaines(tirer(1, 6), tirer(6, 12));
        const uint32_t cours = UnCours(PlaceCours(jour, slot), duree, domaine);
        LienRessource(cours, PartieDivision, partie);
        LienRessource(cours, Professeur, prof);

        struct Plage {
            uint32_t Numero, Debut, Fin;
        };
        std::vector<Plage> absences;
        const std::pair<TypeGenreRessource, uint32_t> ressources[] = {
            {Classe, classe}, {PartieDivision, partie}, {Professeur, prof}, {Professeur, prof + 1000}};
        for (int i = tirer(0, 5); i > 0; --i) {
            const auto [genre, numero] = ressources[tirer(0, 3)];
            const uint32_t debut = PlaceAnnee(tirer(1, 12), tirer(0, 6), tirer(0, 9));
            const uint32_t fin = debut + tirer(0, 25);
            // Distinct reasons keep the table's unique key whatever the places drawn.
            const uint32_t n = Absence(genre, numero, debut, fin, Motif(Personnel));
            if (numero != prof + 1000) absences.push_back({n, debut, fin});
        }
        TypeDomaine attendu, annulees;
        for (const Plage& a : absences)
            for (uint32_t w = 1; w <= 12; ++w) {
                const uint32_t q1 = PlaceAnnee(w, jour, slot), q2 = q1 + duree - 1;
                if (domaine.Contient(w) && a.Debut <= q2 && q1 <= a.Fin) attendu.AjouterSemaine(w);
            }
        std::vector<uint32_t> causes; // one cancellation per course and cause
        for (uint32_t i = tirer(0, 3); i > 0; --i) {
            const TypeDomaine d = Semaines(tirer(1, 10), tirer(10, 14));
            const Plage a = absences.empty() ? Plage{} : absences[tirer(0, uint32_t(absences.size()) - 1)];
            const bool parAbsence = a.Numero != 0 && tirer(0, 1) &&
                                    std::find(causes.begin(), causes.end(), a.Numero) == causes.end();
            if (parAbsence) causes.push_back(a.Numero);
            const uint32_t n = Annulation(cours, parAbsence ? cacAbsence : cacManuelle, parAbsence ? a.Numero : i, d);
            ASSERT_NE(n, 0u);
            TypeDomaine effectif = d * domaine;
            if (parAbsence) effectif = effectif * Semaines(a.Debut / (7 * P) + 1, a.Fin / (7 * P) + 1);
            EXPECT_EQ(A()->DomaineEffectifAnnulation(n), effectif);
            annulees.AjouterDomaine(A()->DomaineEffectifAnnulation(n));
            attendu.AjouterDomaine(effectif);
        }
        TypeAssociationAbsenceDomaine semaines;
        R()->CoursToucheParAbsences(cours, Position(PlaceCours(jour, slot), duree, domaine), &semaines);
        TypeDomaine obtenu = annulees;
        for (const auto& [absence, d] : semaines) obtenu.AjouterDomaine(d);
        EXPECT_EQ(obtenu, attendu);
    }
}

TEST_F(AbsencesRessources, CancellationCausedByAnAbsenceKeepsItsWeeks) {
    const uint32_t cours = UnCours(PlaceCours(0, 0), 1, Semaines(1, 8));
    const uint32_t absence = Absence(Professeur, ++FProf, PlaceAnnee(3, 2, 0), PlaceAnnee(4, 1, 9));
    EXPECT_EQ(R()->DomaineDeLAbsence(absence), Semaines(3, 4));
    EXPECT_EQ(A()->DomaineEffectifAnnulation(Annulation(cours, cacAbsence, absence, Semaines(1, 10))), Semaines(3, 4));
    EXPECT_EQ(A()->DomaineEffectifAnnulation(Annulation(cours, cacManuelle, 0, Semaines(1, 10))), Semaines(1, 8));
    EXPECT_THROW(A()->DomaineEffectifAnnulation(9999), Exception);
    EXPECT_TRUE(R()->DomaineDeLAbsence(9999).EstVide());
}

TEST_F(AbsencesRessources, CourseDeprivedOfItsResourcesByAnAbsence) {
    const uint32_t classe = UneClasse(), partie = Partie(classe), autreClasse = UneClasse();
    const uint32_t p1 = ++FProf, p2 = ++FProf;
    const uint32_t deuxProfs = UnCours(PlaceCours(0, 0), 1), unProf = UnCours(PlaceCours(0, 1), 1);
    const uint32_t dePartie = UnCours(PlaceCours(0, 2), 1), deuxClasses = UnCours(PlaceCours(0, 3), 1);
    LienRessource(deuxProfs, Professeur, p1);
    LienRessource(deuxProfs, Professeur, p2);
    LienRessource(unProf, Professeur, p1);
    LienRessource(dePartie, PartieDivision, partie);
    LienRessource(deuxClasses, Classe, classe);
    LienRessource(deuxClasses, Classe, autreClasse);
    const uint32_t absP1 = Absence(Professeur, p1, 0, 9), absClasse = Absence(Classe, classe, 0, 9);
    struct Cas {
        const char* Nom;
        uint32_t Cours, Absence;
        bool Attendu;
    } cas[] = {
        {"keeps one of its two teachers", deuxProfs, absP1, false},
        {"loses its only teacher", unProf, absP1, true},
        {"a class part of the absent class", dePartie, absClasse, true},
        {"keeps another class", deuxClasses, absClasse, false},
        {"no resource of the absent kind", dePartie, absP1, false},
        {"missing absence", unProf, 9999, false},
        {"missing course", 9999, absP1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(A()->CoursPriveDeRessourcesParAbsence(c.Cours, c.Absence, Semaines(1, 10)), c.Attendu);
    }
}

TEST_F(AbsencesRessources, ContiguousAbsences) {
    const uint32_t prof = ++FProf, autreMotif = Motif(Personnel);
    // Friday of week 3 to its last place; the next absences start after.
    const uint32_t ref = Absence(Professeur, prof, PlaceAnnee(3, 2, 0), PlaceAnnee(3, 4, 9));
    TypeAbsenceRessource r;
    B->XiAbsenceRessource()->LireArticle(ref, r);
    struct Cas {
        const char* Nom;
        uint32_t Debut, Motif;
        bool Attendu;
    } cas[] = {
        {"over the weekend", PlaceAnnee(4, 0, 0), 0, true},
        {"Monday not from its first place", PlaceAnnee(4, 0, 1), 0, false},
        {"a working day between", PlaceAnnee(4, 1, 0), 0, false},
        {"another reason", PlaceAnnee(4, 0, 0), autreMotif, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t n = Absence(Professeur, prof, c.Debut, c.Debut + 5, c.Motif);
        EXPECT_EQ(R()->AbsencesRessourceContigues(n, r, ref), c.Attendu);
    }
    const uint32_t milieu = Absence(Professeur, prof, PlaceAnnee(2, 0, 0), PlaceAnnee(2, 0, 4));
    B->XiAbsenceRessource()->LireArticle(milieu, r);
    EXPECT_TRUE(R()->AbsencesRessourceContigues(Absence(Professeur, prof, PlaceAnnee(2, 0, 5), PlaceAnnee(2, 0, 6)),
                                                r, milieu));
    EXPECT_FALSE(R()->AbsencesRessourceContigues(9999, r, milieu));

    // Pupil-side absences follow each other only with the same accompanying teachers.
    const uint32_t classe = UneClasse(), t1 = ++FProf, t2 = ++FProf;
    const uint32_t c1 = Absence(Classe, classe, PlaceAnnee(6, 4, 0), PlaceAnnee(6, 4, 9), FSortie);
    const uint32_t c2 = Absence(Classe, classe, PlaceAnnee(7, 0, 0), PlaceAnnee(7, 0, 9), FSortie);
    Absence(Professeur, t1, PlaceAnnee(6, 4, 0), PlaceAnnee(7, 0, 9), FSortie);
    Absence(Professeur, t2, PlaceAnnee(7, 0, 0), PlaceAnnee(7, 0, 9), FSortie);
    Accompagne(c1, t1);
    Accompagne(c2, t1);
    B->XiAbsenceRessource()->LireArticle(c1, r);
    EXPECT_TRUE(R()->AbsencesRessourceContigues(c2, r, c1));
    Accompagne(c2, t2);
    EXPECT_FALSE(R()->AbsencesRessourceContigues(c2, r, c1));
}

TEST_F(AbsencesRessources, AccompanyingTeachers) {
    const uint32_t classe = UneClasse(), autreClasse = UneClasse();
    const uint32_t guide = ++FProf, seul = ++FProf, malade = ++FProf, sansLien = ++FProf;
    const uint32_t sortie = Absence(Classe, classe, PlaceAnnee(5, 1, 2), PlaceAnnee(5, 1, 6), FSortie);
    const uint32_t autreSortie = Absence(Classe, autreClasse, PlaceAnnee(5, 1, 3), PlaceAnnee(5, 1, 4), FSortie);
    const uint32_t aGuide = Absence(Professeur, guide, PlaceAnnee(5, 1, 0), PlaceAnnee(5, 1, 9), FSortie);
    const uint32_t aSeul = Absence(Professeur, seul, PlaceAnnee(5, 1, 2), PlaceAnnee(5, 1, 6), FSortie);
    const uint32_t aMalade = Absence(Professeur, malade, PlaceAnnee(5, 1, 0), PlaceAnnee(5, 1, 9));
    const uint32_t aSansLien = Absence(Professeur, sansLien, PlaceAnnee(5, 1, 0), PlaceAnnee(5, 1, 9), FSortie);
    Accompagne(sortie, guide);
    Accompagne(sortie, seul);
    const uint32_t lienMalade = Accompagne(sortie, malade);
    Accompagne(autreSortie, guide);

    EXPECT_TRUE(R()->EstAbsenceAccompagnateur(aGuide, sortie, true));
    EXPECT_FALSE(R()->EstAbsenceAccompagnateur(aMalade, sortie, true)) << "reason not accompanying";
    EXPECT_FALSE(R()->EstAbsenceAccompagnateur(aSansLien, sortie, true));
    EXPECT_TRUE(R()->EstAbsenceAccompagnateur(aSansLien, sortie, false));
    EXPECT_FALSE(R()->EstAbsenceAccompagnateur(sortie, aGuide, false)) << "the roles swapped";

    EXPECT_FALSE(R()->AccompagneUniquement(aGuide, sortie, true)) << "also accompanies the other class";
    EXPECT_TRUE(R()->AccompagneUniquement(aSeul, sortie, true));
    EXPECT_EQ(R()->ProfsAccompagnateurs(sortie).GetItems(), (std::vector<uint32_t>{guide, seul}));
    EXPECT_TRUE(R()->ProfAccompagneAbsence(guide, autreSortie, true));
    EXPECT_FALSE(R()->ProfAccompagneAbsence(malade, sortie, true));
    EXPECT_EQ(R()->AbsencesAccompagnateursHorsProfs(sortie, std::vector<uint32_t>{}),
              (std::vector<uint32_t>{aSeul}));
    EXPECT_TRUE(R()->AbsencesAccompagnateursHorsProfs(sortie, std::vector<uint32_t>{seul}).empty());
    EXPECT_EQ(R()->LiensProfAbsencesNonAccompagnees(PlaceAnnee(5, 1, 0), PlaceAnnee(5, 1, 9), malade),
              (std::vector<uint32_t>{lienMalade}));
    EXPECT_TRUE(R()->LiensProfAbsencesNonAccompagnees(PlaceAnnee(5, 2, 0), PlaceAnnee(5, 2, 9), malade).empty());
    EXPECT_TRUE(R()->LiensProfAbsencesNonAccompagnees(PlaceAnnee(5, 1, 0), PlaceAnnee(5, 1, 9), guide).empty());

    EXPECT_EQ(R()->StatutMotifDeLAbsence(aGuide), Accompagnateur);
    EXPECT_EQ(R()->StatutMotifDeLAbsence(sortie), SMAucun);
    EXPECT_EQ(R()->StatutMotifDeLAbsence(9999), SMAucun);
}

TEST_F(AbsencesRessources, HalfDaysOfAnAbsence) {
    B->ParametresGrille()->SetDemiPensionDebutFin(4, 6); // lunch break on slots 4 and 5
    Ferie(Jour(2, 2), Jour(2, 2));                      // Wednesday of week 2
    const uint32_t lundi = 7, mercredi = 9;
    struct Cas {
        const char* Nom;
        uint32_t Debut, Fin;
        std::vector<uint32_t> Matins, ApresMidis;
    } cas[] = {
        {"morning only", PlaceAnnee(2, 0, 0), PlaceAnnee(2, 0, 3), {lundi}, {}},
        {"from the lunch break", PlaceAnnee(2, 0, 4), PlaceAnnee(2, 0, 4), {}, {lundi}},
        {"lunch break after a morning", PlaceAnnee(2, 0, 3), PlaceAnnee(2, 0, 5), {lundi}, {}},
        {"afternoon", PlaceAnnee(2, 0, 6), PlaceAnnee(2, 0, 9), {}, {lundi}},
        {"over a holiday", PlaceAnnee(2, 1, 8), PlaceAnnee(2, 3, 1), {lundi + 3}, {lundi + 1}},
        {"over a weekend", PlaceAnnee(2, 4, 9), PlaceAnnee(3, 0, 0), {14}, {11}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeEnsembleCardinal matins, apresMidis;
        R()->DemiJourneesDeLAbsence(Absence(Professeur, ++FProf, c.Debut, c.Fin), matins, apresMidis);
        EXPECT_EQ(matins.GetItems(), c.Matins);
        EXPECT_EQ(apresMidis.GetItems(), c.ApresMidis);
    }
    const uint32_t prof = ++FProf;
    Absence(Professeur, prof, PlaceAnnee(2, 0, 0), PlaceAnnee(2, 0, 1));
    Absence(Professeur, prof, PlaceAnnee(2, 3, 7), PlaceAnnee(2, 3, 8));
    TypeEnsembleCardinal matins{}, apresMidis{};
    matins.Add(mercredi);
    R()->DemiJourneesAbsenceDuProfesseur(prof, matins, apresMidis);
    EXPECT_EQ(matins.GetItems(), (std::vector<uint32_t>{lundi}));
    EXPECT_EQ(apresMidis.GetItems(), (std::vector<uint32_t>{lundi + 3}));
}

TEST_F(AbsencesRessources, AbsencesOfAResourceAndItsLinkedOnes) {
    const uint32_t classe = UneClasse(), partie = Partie(classe);
    const uint32_t motif2 = Motif(Personnel);
    const uint32_t c1 = Absence(Classe, classe, PlaceAnnee(3, 0, 0), PlaceAnnee(3, 0, 9), motif2);
    const uint32_t c2 = Absence(Classe, classe, PlaceAnnee(4, 0, 0), PlaceAnnee(4, 0, 9));
    const uint32_t p1 = Absence(PartieDivision, partie, PlaceAnnee(2, 0, 0), PlaceAnnee(2, 0, 9));
    using V = std::vector<uint32_t>;
    EXPECT_EQ(R()->AbsencesDeLaRessource(Classe, classe, 1, 0), (V{c1, c2}));
    EXPECT_EQ(R()->AbsencesDeLaRessource(Classe, classe, 0, 0), (V{c2, c1}));
    EXPECT_EQ(R()->AbsencesDeLaRessource(PartieDivision, partie, 1, 0), (V{p1}));
    EXPECT_EQ(R()->AbsencesDeLaRessource(PartieDivision, partie, 1, 1), (V{c1, c2, p1}));
    EXPECT_EQ(R()->AbsencesDeLaRessource(Classe, classe, 1, 2), (V{c1, c2, p1}));
    // Numbers, not idents: a row whose ident is not its number.
    TypeAbsenceRessource autre{900, PlaceAnnee(5, 0, 0), PlaceAnnee(5, 0, 9), FMaladie, Classe, classe, {}};
    const uint32_t c3 = B->XiAbsenceRessource()->CreerArticleSansControle(autre);
    ASSERT_NE(c3, 900u);
    EXPECT_EQ(R()->AbsencesDeLaRessource(Classe, classe, 1, 0), (V{c1, c2, c3}));
    EXPECT_TRUE(R()->RessourceAbsenteSurPlages(PartieDivision, partie, PlaceAnnee(3, 0, 2), PlaceAnnee(3, 0, 5), true));
    EXPECT_FALSE(R()->RessourceAbsenteSurPlages(PartieDivision, partie, PlaceAnnee(3, 0, 2), PlaceAnnee(3, 0, 5), false));
    EXPECT_FALSE(R()->RessourceAbsenteSurPlages(Classe, classe, PlaceAnnee(3, 0, 2), PlaceAnnee(4, 0, 5), false));
    TypeTableauDeRessources liees;
    R()->RessourcesDeLAbsence(c1, liees);
    EXPECT_TRUE(liees[Classe].Contains(classe));
    EXPECT_TRUE(liees[PartieDivision].Contains(partie));
}

TEST_F(AbsencesRessources, OpenPlacesAndBoundsOfAnAbsence) {
    Ferie(Jour(3, 0), Jour(3, 0)); // Monday of week 3
    TypeOptionsBrivel& options = OptionsBrivel();
    const bool avant = options.PasDAbsencesSurSemainesFeriees;
    options.PasDAbsencesSurSemainesFeriees = true;
    EXPECT_EQ(R()->PremierePlaceOuverteDepuis(PlaceCours(0, 3), 3), int32_t(PlaceAnnee(3, 1, 0)));
    EXPECT_EQ(R()->DernierePlaceOuverteAvant(PlaceCours(0, 3), 3), int32_t(PlaceAnnee(2, 4, 9)));
    options.PasDAbsencesSurSemainesFeriees = false;
    EXPECT_EQ(R()->PremierePlaceOuverteDepuis(PlaceCours(0, 3), 3), int32_t(PlaceAnnee(3, 0, 3)));
    options.PasDAbsencesSurSemainesFeriees = avant;

    // Saturday of week 5 to Sunday of week 6: the open bounds are Monday and Friday of week 6.
    const uint32_t a = Absence(Professeur, ++FProf, PlaceAnnee(5, 5, 0), PlaceAnnee(6, 6, 9));
    uint32_t placeDebut, semaineDebut, placeFin, semaineFin;
    ASSERT_TRUE(R()->BornesDeLAbsence(a, placeDebut, semaineDebut, placeFin, semaineFin));
    EXPECT_EQ(std::make_pair(placeDebut, semaineDebut), std::make_pair(PlaceCours(0, 0), 6u));
    EXPECT_EQ(std::make_pair(placeFin, semaineFin), std::make_pair(PlaceCours(4, 9), 6u));
    const uint32_t weekend = Absence(Professeur, ++FProf, PlaceAnnee(5, 5, 0), PlaceAnnee(5, 6, 9));
    EXPECT_FALSE(R()->BornesDeLAbsence(weekend, placeDebut, semaineDebut, placeFin, semaineFin));
    EXPECT_FALSE(R()->BornesDeLAbsence(9999, placeDebut, semaineDebut, placeFin, semaineFin));
}

} // namespace
