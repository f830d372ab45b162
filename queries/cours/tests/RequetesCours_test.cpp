// Course queries: effective weeks, counts and durations, families, co-teaching, permutation and
// alignment on calendars.

#include "data/settings/ParametresBrv_Grille.h"
#include "queries/calendrier/tests/CalendrierEssai.h"
#include "queries/cours/RequetesCours.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

namespace {

class RequetesCours : public CalendrierEssai {
protected:
    TRequetesCours* R() const { return B->RequetesCours(); }

    uint32_t Cours(TypeParenteCours AParente = CoursSimple, uint32_t APere = 0,
                   const TypeDomaine& ADomaine = CDomainePlein) {
        TypeCours c;
        B->XiCours()->InitialiserArticle(&c);
        c.Parente = AParente;
        c.DomainePotentiel = c.DomaineCours = ADomaine;
        c.Duree = 2;
        c.Periode = SemaineAB;
        const uint32_t n = Inserer(B->XiCours(), c);
        B->XiCours()->LireArticle(n, c);
        c.NumeroCoursPere = AParente == CoursFils ? APere : n;
        B->XiCours()->ModifierArticleSansControle(n, c);
        return n;
    }
    void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AModif) {
        TypeCours c;
        B->XiCours()->LireArticle(ACours, c);
        AModif(c);
        B->XiCours()->ModifierArticleSansControle(ACours, c);
    }
    uint32_t LienRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                           const TypeDomaine& ADomaine = CDomainePlein) {
        TypeRelationCoursRessource r;
        B->XiRelationCoursRessource()->InitialiserArticle(&r);
        r.NumeroCours = ACours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = ADomaine;
        return Inserer(B->XiRelationCoursRessource(), r);
    }
    uint32_t Partie(uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGeneration) {
        TypePartieDeClasse p{};
        p.Nom = u"P" + IntToStr(++FCompteur);
        p.NumeroClasse = AClasse;
        p.GenerationAutomatique = AGeneration;
        return Inserer(B->XiPartieDeClasse(), p);
    }
    uint32_t UneClasse(uint32_t AEtablissement = 0) {
        TypeClasse c;
        B->XiClasse()->InitialiserArticle(&c);
        c.Nom = u"C" + IntToStr(++FCompteur);
        c.NumeroEtablissementBase = AEtablissement;
        return Inserer(B->XiClasse(), c);
    }
    int FCompteur = 0;
};

TEST_F(RequetesCours, WeeksAndCounts) {
    // Seven weeks with school, in week A: four lessons.
    const uint32_t c = Cours(CoursSimple, 0, Semaines(1, 7));
    Modifier(c, [](TypeCours& X) {
        X.Periode = SemaineA;
        X.Etat = APoser;
    });
    TypeCours r;
    B->XiCours()->LireArticle(c, r);
    EXPECT_EQ(R()->NombreSemainesPotentiellesDuCours(r, CDomainePlein), 4);
    // Placed: its weeks are counted as they are.
    r.Etat = Pose;
    EXPECT_EQ(R()->NombreSemainesDuCours(r, CDomainePlein), 7);

    // A cancelled course: its potential weeks within D, whatever the closed weeks and calendar.
    const uint32_t cal = Calendrier(1);
    const uint32_t vide = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    Lien(vide, Periode(u"T1", 1, 20, true), cal);
    Lien(vide, Periode(u"T2", 21, 52), cal);
    Domaines()->CalculerDomainesClotures();
    Modifier(c, [&](TypeCours& X) {
        X.NumeroCalendrier = cal;
        X.StatutCours = EnseignementAnnule;
    });
    EXPECT_EQ(R()->DomaineEffectifDuCours(c, Semaines(3, 30), false, true), Semaines(3, 7));
    // Normal teaching: closed weeks removed, then widened to the calendar's periods.
    Modifier(c, [&](TypeCours& X) {
        X.StatutCours = EnseignementNormal;
        X.DomainePotentiel = Semaines(15, 25);
    });
    EXPECT_EQ(R()->DomaineEffectifDuCours(c, CDomainePlein, false, false), CDomainePlein); // T1 and T2
    EXPECT_EQ(R()->DomaineEffectifDuCours(c, CDomainePlein, false, true), Semaines(21, 52));
    EXPECT_TRUE(R()->DomaineEffectifDuCours(9999, CDomainePlein, false, true).EstVide());
}

TEST_F(RequetesCours, WeeklyDurations) {
    const uint32_t c = Cours(CoursSimple, 0, Semaines(1, 10));
    TypeAlternance a;
    B->XiAlternance()->InitialiserArticle(&a);
    a.Code = u"Z";
    a.Numerateur = 0;
    const uint32_t zero = Inserer(B->XiAlternance(), a);
    Modifier(c, [&](TypeCours& X) { X.NumeroAlternance = zero; });
    const TypeDuree heure = DureeDepuisEntierSurEntier(60, 1440);
    // Numerator 0: the week counts, 10 weeks of a weekly course over 5 of them, D2 of 20.
    EXPECT_EQ(R()->DureeHebdomadaireDuCours(c, heure, -1, Semaines(1, 5), Semaines(1, 20)),
              heure * (10.0 / 10 * 5 / 20));
    // D2 without a week with school: zero.
    EXPECT_EQ(R()->DureeHebdomadaireDuCours(c, heure, -1, CDomainePlein, Semaines(45, 52)), TypeDuree());
    EXPECT_EQ(R()->DureeHebdomadaireDuCours(9999, heure, -1, CDomainePlein, CDomainePlein), TypeDuree());
    // A course's duration is its places' (two here); none for a number that is no course.
    EXPECT_EQ(R()->DureeDuCours(c), B->ParametresGrille()->DureeDeNPlaces(2));
    EXPECT_GT(R()->DureeDuCours(c), TypeDuree());
    EXPECT_EQ(R()->DureeDuCours(9999), TypeDuree());
    EXPECT_EQ(R()->DureeDuCours(0), TypeDuree());
    // A father sums its children's, each of its own duration in places.
    const uint32_t pere = Cours(CoursPere);
    const uint32_t fils = Cours(CoursFils, pere, CDomainePlein);
    Cours(CoursFils, pere, CDomainePlein);
    const TypeDuree enfant =
        R()->DureeHebdomadaireDuCours(fils, R()->DureeDuCours(fils), -1, CDomainePlein, CDomainePlein);
    EXPECT_EQ(R()->DureeHebdomadaireTotaleDuCours(pere, CDomainePlein), enfant * 2.0);
    EXPECT_THROW(R()->DureeHebdomadaireTotaleDuCours(9999, CDomainePlein), EExceptionArticleInexistant);
}

TEST_F(RequetesCours, DatesOfAPlacedCourse) {
    const uint32_t c = Cours();
    EXPECT_EQ(double(R()->DateDuCours(c, 1, false, false)), 0.0); // not placed
    Modifier(c, [](TypeCours& X) {
        X.Etat = Pose;
        X.Place = 23; // Wednesday slot 3, two places
    });
    EXPECT_EQ(double(R()->DateDuCours(c, 2, false, false)), double(EncodeDate(2025, 9, 10)));
    EXPECT_EQ(double(R()->DateDuCours(c, 2, true, false)), double(EncodeDate(2025, 9, 10)));
}

TEST_F(RequetesCours, ClassesAndEstablishments) {
    const uint32_t c = Cours();
    const uint32_t k1 = UneClasse(7), k2 = UneClasse(8);
    LienRessource(c, Classe, k1, Semaines(1, 5));
    LienRessource(c, PartieDivision, Partie(k2, GAPDedoublement), Semaines(6, 10));
    EXPECT_EQ(R()->ClassesDuCours(c, Semaines({2})).Count(), 1);
    EXPECT_EQ(R()->ClassesDuCours(c, CDomainePlein).Count(), 2);
    EXPECT_TRUE(R()->CoursConcerneClasse(c, 8));
    EXPECT_FALSE(R()->CoursConcerneClasse(c, 9));
    EXPECT_FALSE(R()->CoursAvecPartieHorsDedoublement(c, CDomainePlein)); // no children
}

// The father's resources that no child covers, groups aside.
TEST_F(RequetesCours, FatherWithItsOwnResources) {
    const uint32_t k = UneClasse();
    const uint32_t pere = Cours(CoursPere);
    const uint32_t f1 = Cours(CoursFils, pere), f2 = Cours(CoursFils, pere);
    LienRessource(pere, Groupe, 5);
    LienRessource(pere, Professeur, 100);
    LienRessource(pere, Classe, k);
    LienRessource(f1, Professeur, 100);
    LienRessource(f2, PartieDivision, Partie(k, GAPMatiere));
    EXPECT_FALSE(R()->CoursPereAvecRessourcesPropres(pere)); // only the group is its own
    EXPECT_TRUE(R()->CoursAvecPartieHorsDedoublement(pere, CDomainePlein));
    LienRessource(pere, Salle, B->XiSalle()->NumeroSalleVide());
    EXPECT_TRUE(R()->CoursPereAvecRessourcesPropres(pere));
    EXPECT_FALSE(R()->CoursPereAvecRessourcesPropres(f1));
    TypeCours rp;
    B->XiCours()->LireArticle(pere, rp);
    EXPECT_TRUE(R()->CoursAvecRessourcesPropresOuClos(rp, false));
}

TEST_F(RequetesCours, CoTeachingAndPermutation) {
    const uint32_t simple = Cours();
    EXPECT_EQ(R()->RaisonCoursNonPermutable(simple, CDomainePlein), 1);
    EXPECT_EQ(R()->EmpechementsCoEnseignement(simple, CDomainePlein),
              TRequetesCours::ecoMoinsDeDeuxProfesseurs);
    LienRessource(simple, Professeur, 100);
    const uint32_t lien = LienRessource(simple, Professeur, 101);
    EXPECT_TRUE(R()->CoEnseignementPossible(simple, CDomainePlein));
    // A teacher over part of the weeks, and a link with its own subject.
    TypeRelationCoursRessource l;
    B->XiRelationCoursRessource()->LireArticle(lien, l);
    l.DomaineRelation = Semaines(1, 10);
    l.NumeroMatiere = 77;
    B->XiRelationCoursRessource()->ModifierArticleSansControle(lien, l);
    EXPECT_EQ(R()->EmpechementsCoEnseignement(simple, CDomainePlein),
              TRequetesCours::ecoDomainesPartiels | TRequetesCours::ecoRelationProfesseurParticuliere);

    struct Cas {
        const char* Nom;
        std::function<void(uint32_t APere, uint32_t AFils1, uint32_t AFils2)> Preparer;
        TypeDomaine D;
        int32_t Raison;
    } cas[] = {
        {"permutable", [](uint32_t, uint32_t, uint32_t) {}, CDomainePlein, 0},
        {"a child without teacher", [&](uint32_t, uint32_t, uint32_t) {}, CDomainePlein, 2},
        {"a child of another length",
         [&](uint32_t, uint32_t f, uint32_t) { Modifier(f, [](TypeCours& X) { X.Duree = 3; }); },
         CDomainePlein, 3},
        {"a father in either fortnight needs week A children",
         [&](uint32_t p, uint32_t, uint32_t) { Modifier(p, [](TypeCours& X) { X.Periode = SemaineQ; }); },
         CDomainePlein, 3},
        {"partial weeks", [](uint32_t, uint32_t, uint32_t) {}, Semaines(1, 20), 4},
    };
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].Nom);
        const uint32_t pere = Cours(CoursPere);
        const uint32_t f1 = Cours(CoursFils, pere), f2 = Cours(CoursFils, pere);
        LienRessource(pere, Professeur, 100);
        LienRessource(pere, Professeur, 101);
        LienRessource(f1, Professeur, 100);
        if (i != 1) LienRessource(f2, Professeur, 101);
        cas[i].Preparer(pere, f1, f2);
        EXPECT_EQ(R()->RaisonCoursNonPermutable(pere, cas[i].D), cas[i].Raison);
    }
}

TEST_F(RequetesCours, AlignmentOnCalendars) {
    const uint32_t c = Cours();
    EXPECT_TRUE(R()->CoursAlignesSurCalendrier(c, 0));
    const uint32_t lien = LienRessource(c, Professeur, 100, Semaines(1, 10));
    EXPECT_FALSE(R()->CoursAlignesSurCalendrier(c, 0)); // a link over part of the year
    const uint32_t cal = Calendrier(1);
    const uint32_t vide = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    Lien(vide, Periode(u"S1", 1, 10), cal);
    Lien(vide, Periode(u"S2", 11, 52), cal);
    EXPECT_TRUE(R()->CoursAlignesSurCalendrier(c, cal));
    TypeRelationCoursRessource l;
    B->XiRelationCoursRessource()->LireArticle(lien, l);
    l.DomaineRelation = Semaines(1, 5);
    B->XiRelationCoursRessource()->ModifierArticleSansControle(lien, l);
    EXPECT_FALSE(R()->CoursAlignesSurCalendrier(c, cal));
    Modifier(c, [](TypeCours& X) { X.StatutCours = EnseignementPermanence; });
    EXPECT_TRUE(R()->CoursAlignesSurCalendrier(c, cal));
}

TEST_F(RequetesCours, FortnightsAndCancellations) {
    B->ParametresAnnee()->SetDomaineFrequence(QZ1, Semaines({1, 3}));
    B->ParametresAnnee()->SetDomaineFrequence(QZ2, Semaines({2, 4}));
    const uint32_t cal = Calendrier(1);
    const uint32_t vide = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    Lien(vide, Periode(u"Q1", 1, 1), cal);
    Lien(vide, Periode(u"Q13", 3, 3), cal);
    const uint32_t pere = Cours(CoursPere);
    Modifier(pere, [&](TypeCours& X) { X.NumeroCalendrier = cal; });
    const uint32_t fils = Cours(CoursFils, pere);
    Modifier(fils, [](TypeCours& X) { X.Periode = SemaineB; });
    // The periods of one fortnight are all in week A: a week B child leaves them uncovered.
    EXPECT_EQ(R()->DomaineQuinzaineNonCouverte(fils, CDomainePlein), Semaines({1, 3}));
    Modifier(fils, [](TypeCours& X) { X.Periode = SemaineA; });
    EXPECT_TRUE(R()->DomaineQuinzaineNonCouverte(fils, CDomainePlein).EstVide());

    TypeAnnulationCours a;
    B->XiAnnulationCours()->InitialiserArticle(&a);
    a.NumeroCours = pere;
    a.GenreCauseAnnulation = cacVarenta;
    a.DomaineAnnulation = Semaines(1, 5);
    Inserer(B->XiAnnulationCours(), a);
    EXPECT_EQ(R()->DomaineCoursNonAnnule(pere), Semaines(6, 52));
    Modifier(pere, [](TypeCours& X) { X.StatutCours = EnseignementAnnule; });
    EXPECT_EQ(R()->DomaineCoursNonAnnule(pere), CDomainePlein);
}

// A weekly father requires the fortnights its children chose; any other course requires none.
TEST_F(RequetesCours, WeeksAFathersChildrenChose) {
    B->ParametresAnnee()->SetDomaineFrequence(QZ1, Semaines({1, 3}));
    B->ParametresAnnee()->SetDomaineFrequence(QZ2, Semaines({2, 4}));
    const uint32_t pere = Cours(CoursPere);
    const uint32_t premier = Cours(CoursFils, pere), second = Cours(CoursFils, pere);
    auto choix = [&](uint32_t ACours) {
        TypeCours c;
        B->XiCours()->LireArticle(ACours, c);
        return R()->DomaineChoixSemainesCoursPere(c, ACours);
    };
    Modifier(premier, [](TypeCours& X) { X.ChoixSemaine = {S1}; });
    Modifier(second, [](TypeCours& X) { X.ChoixSemaine = {}; });
    EXPECT_EQ(choix(pere), Semaines({1, 3}));
    Modifier(second, [](TypeCours& X) { X.ChoixSemaine = {S2}; });
    EXPECT_EQ(choix(pere), Semaines({1, 2, 3, 4}));
    EXPECT_TRUE(choix(premier).EstVide()) << "a child";
    Modifier(pere, [](TypeCours& X) { X.Periode = SemaineQ; });
    EXPECT_TRUE(choix(pere).EstVide()) << "a fortnightly father";
}

TEST_F(RequetesCours, SitesAndOverflow) {
    const uint32_t c = Cours(CoursSimple, 0, Semaines(1, 10));
    LienRessource(c, Salle, B->XiSalle()->NumeroSalleVide());
    const uint32_t site = B->XiSalle()->GetNumeroSite(B->XiSalle()->NumeroSalleVide());
    EXPECT_EQ(R()->SitesDuCours(c, CDomainePlein, false).Count(), 1);
    EXPECT_EQ(R()->PremierSiteDuCours(c, CDomainePlein), site);
    EXPECT_TRUE(R()->SitesDuCours(c, Semaines(20, 30), false).Count() == 0);
    TypeCours r;
    B->XiCours()->LireArticle(c, r);
    EXPECT_TRUE(R()->CoursDebordeDuDomaine(r, Semaines(1, 5)));
    EXPECT_FALSE(R()->CoursDebordeDuDomaine(r, Semaines(1, 10)));
    r.DomainePotentiel = Semaines(40, 48); // past week 44 there is no school
    EXPECT_FALSE(R()->CoursDebordeDuDomaine(r, Semaines(40, 44)));
}

} // namespace
