// The course helpers: week kinds, minimal durations, failure reasons, counts, the anomaly word,
// the splitting of courses where their resources change and the compaction of children, the
// last two against plain models on drawn bases.

#include "engine/resources/Cours.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/ServicesPlacementEssai.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>

namespace {

class CoursAides : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        CreerCompteursVerrouillagesEssai(B);
        FServices.FractionnerSurLesTables = true;
    }

    uint32_t CoursPlace(TypeParenteCours AParente = CoursSimple, uint32_t APere = 0, uint32_t APlace = 0,
                        uint32_t ADuree = 1) {
        const uint32_t n = UnCours(AParente, APere, APlace, ADuree);
        ModifierCours(n, [](TypeCours& c) { c.Etat = Pose; });
        return n;
    }
    TypeCours Lire(uint32_t ACours) {
        TypeCours c;
        B->XiCours()->LireArticle(ACours, c);
        return c;
    }
    uint16_t Indicateurs(uint32_t ACours) { return TCours::IndicateursCoursNumero(ACours); }
    // The school year's weeks (the fixture's year does not fill weeks 1 to 52).
    TypeDomaine Annee() { return B->ParametresAnnee()->DomaineAnnee() * CMasqueDomaine; }

    TServicesPlacementEssai FServices;
};

TEST_F(CoursAides, WeekKindOfUnplacedChildrenFollowsTheFather) {
    struct TCas {
        const char* Nom;
        TypeGenrePeriode Pere, Fils;
        TypeEtatCours Etat;
        TypeGenrePeriode Attendue;
    };
    for (const TCas& c : {TCas{"A under AB keeps A", SemaineAB, SemaineA, EnEchec, SemaineA},
                          TCas{"A under A reads Q", SemaineA, SemaineA, EnEchec, SemaineQ},
                          TCas{"B under A to place reads Q", SemaineA, SemaineB, APoser, SemaineQ},
                          TCas{"placed A under A keeps A", SemaineA, SemaineA, Pose, SemaineA},
                          TCas{"imposed B under B keeps B", SemaineB, SemaineB, Impose, SemaineB},
                          TCas{"AB under A keeps AB", SemaineA, SemaineAB, EnEchec, SemaineAB}}) {
        SCOPED_TRACE(c.Nom);
        const uint32_t pere = UnCours(CoursPere);
        ModifierCours(pere, [&](TypeCours& p) { p.Periode = c.Pere; });
        const uint32_t fils = UnCours(CoursFils, pere);
        ModifierCours(fils, [&](TypeCours& f) {
            f.Periode = c.Fils;
            f.Etat = c.Etat;
        });
        EXPECT_EQ(TCours::GetPeriode(fils), c.Attendue);
    }
    const uint32_t simple = UnCours();
    ModifierCours(simple, [](TypeCours& c) { c.Periode = SemaineB; });
    EXPECT_EQ(TCours::GetPeriode(simple), SemaineB);
    EXPECT_ANY_THROW(TCours::GetPeriode(9999));
}

TEST_F(CoursAides, MinimalDurationAndChildren) {
    const uint32_t seul = UnCours();
    const uint32_t pere = UnCours(CoursPere, 0, 0, 6);
    UnCours(CoursFils, pere, 0, 2);
    UnCours(CoursFils, pere, 3, 1);
    // A child of another status does not count.
    ModifierCours(UnCours(CoursFils, pere, 4, 2), [](TypeCours& c) { c.StatutCours = EnseignementRemplacement; });
    EXPECT_EQ(TCours::DureeMinimale(seul), 1u);
    EXPECT_EQ(TCours::DureeMinimale(pere), 4u);
    EXPECT_FALSE(TCours::ExisteAuMoinsUnFils(seul));
    EXPECT_TRUE(TCours::ExisteAuMoinsUnFils(pere));
}

TEST_F(CoursAides, FailureReasonAndIdentLookup) {
    const uint32_t place = CoursPlace();
    const uint32_t echec = UnCours();
    ModifierCours(echec, [](TypeCours& c) { c.RaisonEchec = PasDePlace; });
    const uint32_t aPoser = UnCours();
    ModifierCours(aPoser, [](TypeCours& c) {
        c.Etat = APoser;
        c.RaisonEchec = PasDePlace;
    });
    EXPECT_EQ(TCours::NouvelleRaisonEchec(place), PasEnEchec);
    EXPECT_EQ(TCours::NouvelleRaisonEchec(echec), PasDePlace);
    EXPECT_EQ(TCours::NouvelleRaisonEchec(aPoser), PasEnEchec);
    EXPECT_EQ(TCours::NouvelleRaisonEchec(9999), PasEnEchec);

    uint32_t numero = 7;
    TypeCours c;
    EXPECT_TRUE(TCours::TryGetByIdent(Lire(echec).Ident, numero, c));
    EXPECT_EQ(numero, echec);
    EXPECT_FALSE(TCours::TryGetByIdent(987654, numero, c));
    EXPECT_EQ(numero, 0u);
    EXPECT_EQ(c.Duree, 0u);
}

TEST_F(CoursAides, CountsByStatusStateAndFlags) {
    const uint32_t pere = CoursPlace(CoursPere);
    CoursPlace(CoursFils, pere);
    CoursPlace(CoursFils, pere);
    CoursPlace();
    const uint32_t extrait = UnCours();
    ModifierCours(extrait, [](TypeCours& c) { c.EstExtrait = true; });
    ModifierCours(UnCours(), [](TypeCours& c) { c.StatutCours = EnseignementRemplacement; });
    EXPECT_EQ(TCours::NombreCoursNormauxNonFils(), 3);
    EXPECT_EQ(TCours::NombreCoursParStatut(EnseignementNormal), 5);
    EXPECT_EQ(TCours::NombreCoursParStatut(EnseignementRemplacement), 1);
    EXPECT_EQ(TCours::NombreCoursParStatut(ConseilDeClasse), 0);
    const bool dans = Lire(pere).DansDomaine;
    EXPECT_EQ(TCours::NombreCoursSelonCriteres(EnseignementNormal, Pose, dans, false), 2);
    EXPECT_EQ(TCours::NombreCoursSelonCriteres(EnseignementNormal, EnEchec, Lire(extrait).DansDomaine, true), 1);
    EXPECT_EQ(TCours::NombreCoursSelonCriteres(EnseignementNormal, Pose, dans, true), 0);
}

TEST_F(CoursAides, AnomalyWord) {
    const uint32_t p1 = Prof(), p2 = Prof(), c1 = UneClasse(), c2 = UneClasse();
    const uint32_t groupe = UnGroupe();
    Composante(groupe, Classe, c1);
    Composante(groupe, Classe, c2);
    struct TCas {
        const char* Nom;
        std::function<uint32_t()> Faire;
        uint16_t Attendu;
    };
    const TCas cas[] = {
        {"one teacher, one class", [&] {
             const uint32_t n = CoursPlace();
             Lien(n, Professeur, p1);
             Lien(n, Classe, c1);
             return n;
         },
         0},
        {"two teachers, no class", [&] {
             const uint32_t n = CoursPlace();
             Lien(n, Professeur, p1);
             Lien(n, Professeur, p2);
             return n;
         },
         icPlusieursProfesseurs | icSansClasse},
        {"two teachers in co-teaching", [&] {
             const uint32_t n = CoursPlace();
             ModifierCours(n, [](TypeCours& c) { c.CoEnseignement = true; });
             Lien(n, Professeur, p1);
             Lien(n, Professeur, p2);
             Lien(n, Classe, c1);
             return n;
         },
         icCoEnseignement},
        {"unplaced, no resource", [&] { return UnCours(); }, icNonPlace | icSansClasse | icSansProfesseur},
        {"unplaced, marks only", [&] {
             const uint32_t n = UnCours();
             ModifierCours(n, [](TypeCours& c) { c.StatusExportationVarenta = SVA_ExporterSeulementNotation; });
             Lien(n, Professeur, p1);
             Lien(n, Classe, c1);
             return n;
         },
         icNonPlaceNotationSeule},
        {"two classes without their group", [&] {
             const uint32_t n = CoursPlace();
             Lien(n, Professeur, p1);
             Lien(n, Classe, c1);
             Lien(n, Classe, c2);
             return n;
         },
         icSansGroupeUnique},
        {"two classes within their group", [&] {
             const uint32_t n = CoursPlace();
             Lien(n, Professeur, p1);
             Lien(n, Classe, c1);
             Lien(n, Classe, c2);
             Lien(n, Groupe, groupe);
             return n;
         },
         0},
        {"father whose child lacks its class", [&] {
             const uint32_t n = CoursPlace(CoursPere);
             Lien(n, Professeur, p1);
             Lien(n, Classe, c1);
             const uint32_t f1 = CoursPlace(CoursFils, n), f2 = CoursPlace(CoursFils, n);
             Lien(f1, Classe, c1);
             Lien(f2, Professeur, p1);
             return n;
         },
         icCoursPere | icRessourceAbsenteDeFils},
        {"substitution course", [&] {
             const uint32_t n = UnCours();
             ModifierCours(n, [](TypeCours& c) { c.StatutCours = EnseignementRemplacement; });
             return n;
         },
         0},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Indicateurs(c.Faire()), c.Attendu);
    }
}

TEST_F(CoursAides, AnomalyWordPerCalendarPeriod) {
    // Two halves of the year in one calendar: a teacher on the first half only, a class over
    // the whole year.
    const uint32_t calendrier = Calendrier(1);
    const uint32_t alternance = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    CalendrierEssai::Lien(alternance, Periode(u"S1", 1, 20), calendrier);
    CalendrierEssai::Lien(alternance, Periode(u"S2", 21, 52), calendrier);
    const uint32_t p1 = Prof(), p2 = Prof(), classe = UneClasse();
    const uint32_t seul = CoursPlace(), deux = CoursPlace();
    for (uint32_t n : {seul, deux}) {
        ModifierCours(n, [&](TypeCours& c) { c.NumeroCalendrier = calendrier; });
        Lien(n, Classe, classe);
        Lien(n, Professeur, p1, Semaines(1, 20));
    }
    Lien(deux, Professeur, p2, Semaines(1, 20));
    EXPECT_EQ(Indicateurs(seul), icSansProfesseurParfois);
    EXPECT_EQ(Indicateurs(deux), icProfesseurSeulParfois | icSansProfesseurParfois);
}

TEST_F(CoursAides, DeleteGoesThroughTheCourseService) {
    const uint32_t libre = UnCours(), verrouille = UnCours(), refuse = UnCours();
    ModifierCours(verrouille, [](TypeCours& c) { c.Etat = Impose; });
    FServices.RefuserSuppression.insert(refuse);
    Lien(libre, Professeur, Prof());
    for (uint32_t n : {libre, verrouille, refuse}) {
        B->XiCours()->Courant().Acceder(n);
        EXPECT_EQ(TCours::SupprimerCoursCourant(), n != refuse) << n;
    }
    EXPECT_FALSE(B->XiCours()->Existe(libre));
    EXPECT_FALSE(B->XiCours()->Existe(verrouille));
    EXPECT_TRUE(B->XiCours()->Existe(refuse));
    // A raising service is a refusal.
    G_ServicesPlacement = nullptr;
    B->XiCours()->Courant().Acceder(refuse);
    EXPECT_FALSE(TCours::SupprimerCoursCourant());
    G_ServicesPlacement = &FServices;
}

TEST_F(CoursAides, DeployChildrenOfExtractedFathers) {
    const uint32_t extrait = UnCours(CoursPere), cache = UnCours(CoursPere);
    ModifierCours(extrait, [](TypeCours& c) { c.EstExtrait = true; });
    const uint32_t f1 = UnCours(CoursFils, extrait), f2 = UnCours(CoursFils, cache);
    ModifierCours(f2, [](TypeCours& c) { c.EstExtrait = true; });
    TCours::DeployerFils(true);
    EXPECT_TRUE(Lire(f1).EstExtrait);
    EXPECT_FALSE(Lire(f2).EstExtrait);
    TypeEnsembleCardinal idents;
    idents.Add(Lire(extrait).Ident);
    idents.Add(123456);
    TCours::DeployerFilsDesExceptions(idents, false);
    EXPECT_FALSE(Lire(f1).EstExtrait);
}

// ---- splitting where the resources change ----

TEST_F(CoursAides, TeacherOnTheSecondHalfSplitsOnceAtItsFirstWeek) {
    const TypeDomaine annee = Annee();
    const uint32_t milieu = annee.PremiereSemaine() + uint32_t(annee.NombreSemaines()) / 2;
    const uint32_t cours = CoursPlace();
    const uint32_t prof = Prof(), classe = UneClasse();
    Lien(cours, Classe, classe);
    Lien(cours, Professeur, prof, Semaines(milieu, 52));
    std::vector<uint32_t> echecs;
    const uint32_t liste[] = {cours, 9999};
    TCours::FractionnerCoursSelonRessources(liste, false, echecs);
    EXPECT_TRUE(echecs.empty());
    ASSERT_EQ(FServices.Fractionnes.size(), 1u);
    const uint32_t cree = FServices.Fractionnes[0].Cree;
    EXPECT_EQ(Lire(cours).DomainePotentiel * CMasqueDomaine, Semaines(milieu, 52));
    EXPECT_EQ(Lire(cree).DomainePotentiel * CMasqueDomaine, Semaines(1, milieu - 1));
    EXPECT_EQ(B->XiRelationCoursRessource()->ChercherRelation(cree, Professeur, prof), 0u);
    EXPECT_NE(B->XiRelationCoursRessource()->ChercherRelation(cree, Classe, classe), 0u);
    EXPECT_EQ(FServices.VerrousAnnulations, 0);
    EXPECT_EQ(FServices.MaxVerrousAnnulations, 1);
    EXPECT_EQ(TServicesPlacementEssai::Compactage(B), 0);
}

TEST_F(CoursAides, SplittingRoomsOnlyWhenAsked) {
    const TypeDomaine annee = Annee();
    const uint32_t milieu = annee.PremiereSemaine() + 5;
    const uint32_t cours = CoursPlace();
    Lien(cours, Salle, UneSalle(), Semaines(1, milieu));
    std::vector<uint32_t> echecs;
    const uint32_t liste[] = {cours};
    TCours::FractionnerCoursSelonRessources(liste, false, echecs);
    EXPECT_TRUE(FServices.Fractionnes.empty());
    TCours::FractionnerCoursSelonRessources(liste, true, echecs);
    EXPECT_EQ(FServices.Fractionnes.size(), 1u);
}

TEST_F(CoursAides, RefusedSplitListsTheCourseAndReleasesTheHolds) {
    const TypeDomaine annee = Annee();
    const uint32_t cours = CoursPlace();
    Lien(cours, Professeur, Prof(), Semaines(annee.PremiereSemaine() + 3, 52));
    FServices.RefuserFractionnement.insert(cours);
    std::vector<uint32_t> echecs;
    const uint32_t liste[] = {cours};
    TCours::FractionnerCoursSelonRessources(liste, false, echecs);
    EXPECT_EQ(echecs, std::vector<uint32_t>{cours});
    EXPECT_EQ(FServices.VerrousAnnulations, 0);
    EXPECT_EQ(TServicesPlacementEssai::Compactage(B), 0);
    // An exception from the split releases them too.
    FServices.RefuserFractionnement.clear();
    G_ServicesPlacement = nullptr;
    EXPECT_ANY_THROW(TCours::FractionnerCoursSelonRessources(liste, false, echecs));
    G_ServicesPlacement = &FServices;
}

// Random courses whose links follow runs of weeks: after the split, each piece has each of its
// resources over all of its school weeks or none, and the pieces' weeks share none and add up to
// the original's.
TEST_F(CoursAides, SplitPiecesKeepTheSameResourcesOverTheirWeeks) {
    const TypeDomaine annee = Annee();
    std::mt19937 aleas(1234);
    auto tirer = [&](uint32_t AMax) { return uint32_t(aleas() % AMax); };
    auto runs = [&] {
        TypeDomaine d;
        const uint32_t nombre = 1 + tirer(3);
        for (uint32_t i = 0; i < nombre; ++i) {
            const uint32_t debut = 1 + tirer(52);
            d.AjouterIntervalle(debut, std::min<uint32_t>(52, debut + tirer(20)));
        }
        return d;
    };
    std::vector<uint32_t> profs, classes;
    for (int i = 0; i < 4; ++i) profs.push_back(Prof()), classes.push_back(UneClasse());
    std::map<uint32_t, TypeDomaine> originaux;
    std::vector<uint32_t> liste;
    for (int i = 0; i < 40; ++i) {
        const uint32_t n = CoursPlace();
        const TypeDomaine potentiel = tirer(3) == 0 ? runs() : CDomainePlein;
        ModifierCours(n, [&](TypeCours& c) { c.DomainePotentiel = c.DomaineCours = potentiel; });
        originaux[n] = potentiel * CMasqueDomaine;
        for (int l = 0, nb = 1 + int(tirer(4)); l < nb; ++l)
            Lien(n, l % 2 ? Classe : Professeur, (l % 2 ? classes : profs)[tirer(4)],
                 tirer(2) ? CDomainePlein : runs());
        liste.push_back(n);
    }
    std::vector<uint32_t> echecs;
    TCours::FractionnerCoursSelonRessources(liste, false, echecs);
    EXPECT_TRUE(echecs.empty());
    EXPECT_FALSE(FServices.Fractionnes.empty());

    std::map<uint32_t, std::vector<uint32_t>> morceaux;
    for (uint32_t n : liste) morceaux[n].push_back(n);
    for (const auto& f : FServices.Fractionnes)
        for (auto& [origine, pieces] : morceaux)
            if (std::find(pieces.begin(), pieces.end(), f.Cours) != pieces.end()) pieces.push_back(f.Cree);
    for (const auto& [origine, pieces] : morceaux) {
        SCOPED_TRACE(testing::Message() << "course " << origine);
        TypeDomaine somme;
        int32_t semaines = 0;
        for (uint32_t piece : pieces) {
            const TypeDomaine d = Lire(piece).DomainePotentiel * CMasqueDomaine;
            semaines += d.NombreSemaines();
            somme.AjouterDomaine(d);
            const TypeDomaine scolaire = d * annee;
            for (uint32_t lien : B->XiRelationCoursRessource()->NumerosRelationsDuCours(piece)) {
                TypeRelationCoursRessource r;
                B->XiRelationCoursRessource()->LireArticle(lien, r);
                TypeDomaine semainesRessource;
                for (uint32_t autre : B->XiRelationCoursRessource()->NumerosRelationsDuCoursEtDeLaRessource(
                         piece, r.GenreRessource, r.NumeroRessource))
                    semainesRessource.AjouterDomaine(B->XiRelationCoursRessource()->GetArticleExistant(autre)->Contenu().DomaineRelation);
                const TypeDomaine vues = semainesRessource * scolaire;
                EXPECT_TRUE(vues.EstVide() || vues == scolaire)
                    << "piece " << piece << " resource " << r.NumeroRessource;
            }
        }
        EXPECT_EQ(somme, originaux[origine]);
        EXPECT_EQ(semaines, originaux[origine].NombreSemaines());
    }
}

// ---- compaction of children ----

TEST_F(CoursAides, CompactionShortensAndDeletesOverlappingChildren) {
    const uint32_t prof = Prof();
    const uint32_t pere = CoursPlace(CoursPere, 0, 0, 4);
    Lien(pere, Professeur, prof);
    struct TFils {
        uint32_t Place, Duree;
        TypeGenrePeriode Periode;
        uint32_t Numero = 0;
    };
    TFils fils[] = {{0, 2, SemaineAB}, {1, 2, SemaineAB}, {0, 2, SemaineAB}, {3, 1, SemaineA}, {3, 1, SemaineB},
                    {3, 1, SemaineA}};
    for (TFils& f : fils) {
        f.Numero = UnCours(CoursFils, pere, f.Place, f.Duree);
        ModifierCours(f.Numero, [&](TypeCours& c) { c.Periode = f.Periode; });
        Lien(f.Numero, Professeur, prof);
    }
    // Another teacher's child is left as it stands.
    const uint32_t autre = UnCours(CoursFils, pere, 0, 2);
    Lien(autre, Professeur, Prof());
    const uint32_t liste[] = {pere, 9999};
    TCours::CompacterCoursFils(liste);

    EXPECT_EQ(Lire(fils[0].Numero).Place, 0u);
    EXPECT_EQ(Lire(fils[0].Numero).Duree, 2u);
    EXPECT_EQ(Lire(fils[1].Numero).Place, 2u) << "shortened to the free place after the first";
    EXPECT_EQ(Lire(fils[1].Numero).Duree, 1u);
    EXPECT_FALSE(B->XiCours()->Existe(fils[2].Numero)) << "no free place left";
    EXPECT_TRUE(B->XiCours()->Existe(fils[3].Numero));
    EXPECT_TRUE(B->XiCours()->Existe(fils[4].Numero)) << "B weeks are free of the A child";
    EXPECT_FALSE(B->XiCours()->Existe(fils[5].Numero));
    EXPECT_EQ(Lire(autre).Duree, 2u);
    EXPECT_EQ(TServicesPlacementEssai::Compactage(B), 0);
    EXPECT_EQ(FServices.MaxVerrouillage, 1);
}

// Random families: afterwards no two children of one teacher share a place in a week kind they
// both hold, and every child stays within its former span.
TEST_F(CoursAides, CompactedChildrenOfATeacherNeverOverlap) {
    std::mt19937 aleas(99);
    auto tirer = [&](uint32_t AMax) { return uint32_t(aleas() % AMax); };
    std::vector<uint32_t> profs;
    for (int i = 0; i < 3; ++i) profs.push_back(Prof());
    const TypeGenrePeriode genres[] = {SemaineA, SemaineB, SemaineAB};
    std::vector<uint32_t> peres;
    std::map<uint32_t, TypeCours> avant;
    for (int i = 0; i < 30; ++i) {
        const uint32_t duree = 2 + tirer(5);
        const uint32_t pere = CoursPlace(CoursPere, 0, 0, duree);
        for (uint32_t p : profs) Lien(pere, Professeur, p);
        for (int k = 0, nb = 1 + int(tirer(6)); k < nb; ++k) {
            const uint32_t place = tirer(duree);
            const uint32_t f = UnCours(CoursFils, pere, place, 1 + tirer(duree - place));
            ModifierCours(f, [&](TypeCours& c) { c.Periode = genres[tirer(3)]; });
            for (uint32_t p : profs)
                if (tirer(2)) Lien(f, Professeur, p);
            avant[f] = Lire(f);
        }
        peres.push_back(pere);
    }
    TCours::CompacterCoursFils(peres);
    auto semaines = [](TypeGenrePeriode G) { return G == SemaineAB ? 3 : G == SemaineB ? 2 : 1; };
    for (uint32_t pere : peres)
        for (uint32_t p : profs) {
            std::vector<TypeCours> restes;
            for (uint32_t f : B->XiCours()->NumerosCoursFils(pere))
                if (B->XiRelationCoursRessource()->ChercherRelation(f, Professeur, p)) restes.push_back(Lire(f));
            for (size_t a = 0; a < restes.size(); ++a)
                for (size_t b = a + 1; b < restes.size(); ++b) {
                    const TypeCours &x = restes[a], &y = restes[b];
                    const bool places = x.Place < y.Place + y.Duree && y.Place < x.Place + x.Duree;
                    EXPECT_FALSE(places && (semaines(x.Periode) & semaines(y.Periode)))
                        << "father " << pere << " teacher " << p;
                }
        }
    int supprimes = 0;
    for (const auto& [f, c] : avant) {
        if (!B->XiCours()->Existe(f)) {
            ++supprimes;
            continue;
        }
        const TypeCours apres = Lire(f);
        EXPECT_GE(apres.Place, c.Place);
        EXPECT_LE(apres.Place + apres.Duree, c.Place + c.Duree);
        EXPECT_GE(apres.Duree, 1u);
    }
    EXPECT_GT(supprimes, 0);
}

} // namespace
