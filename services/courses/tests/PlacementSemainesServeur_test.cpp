// The engine's placements on part of a course's weeks, driven by a logged-in client through the
// real course services (no stand-in): the course is split by the course service first, the
// piece on the asked weeks is placed, the other keeps its weeks, and the pieces merge back
// only once nothing holds them apart. Each call is one commit the second client receives.

#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "services/courses/tests/ParcoursCoursEssai.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace essai_serveur;

class PlacementSemainesServeur : public essai_parcours::TParcoursCoursServeurEssai {
protected:
    void SetUp() override {
        TParcoursCoursServeurEssai::SetUp();
        Auteur = &NouveauClient();
        TClientServeurEssai& autre = NouveauClient();
        ASSERT_EQ(Auteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        Autre = &autre;
        CoursDirect = Distant<IServiceCoursDirect>(*Auteur);
        Placement = Distant<IServicePlacementCoursDirect>(*Auteur);
        // The weeks of the school year, which the pieces of a split share out.
        Annee = Semaines(1, uint32_t(B.Base()->ParametresAnnee()->NombreSemaines()));
        ASSERT_TRUE(Annee.Contient(27) && !Annee.Contient(52));
        essaitcp::Traiter(50);
    }
    // The proxies go before the connections they call through.
    void TearDown() override {
        CoursDirect = nullptr;
        Placement = nullptr;
        TParcoursCoursServeurEssai::TearDown();
    }
    // A simple course of two places with the teacher, off the grid (on the halves' calendar).
    uint32_t NouveauCours() {
        TCardinalDynArray crees;
        const uint32_t profs[] = {B.Prof};
        UnCommit("created", [&] {
            crees = CoursDirect->CreerCoursSimples(1, SemaineAB, CDomainePlein.FSemaines, 2, B.Matiere, profs,
                                                   Professeur, 0, false, 0);
        });
        return crees.empty() ? 0 : crees[0];
    }
    void Placer(uint32_t ACours, uint32_t APlace, const TypeDomaine& ASemaines) {
        TCardinalDynArray cousins;
        UnCommit("placed", [&] {
            EXPECT_TRUE(
                Placement->Placer(ACours, APlace, SemaineAB, 0, ASemaines, CDomaineVide, {}, cousins).Empty());
        });
    }
    // The pieces of the course's identifier and calendar (its children aside), by number.
    std::map<uint32_t, TypeCours> Pieces(uint32_t ACours) const {
        TXiCours* t = B.Base()->XiCours();
        const TypeCours c = B.Cours(ACours);
        std::map<uint32_t, TypeCours> r;
        for (uint32_t n : t->TousLesNumeros()) {
            const TypeCours p = B.Cours(n);
            if (p.IdentifiantCours != c.IdentifiantCours || p.NumeroCalendrier != c.NumeroCalendrier ||
                p.Parente == CoursFils)
                continue;
            r[n] = p;
        }
        return r;
    }
    // The teacher's weeks on the piece, within the school year.
    TypeDomaine SemainesDuProf(uint32_t ACours) const {
        TypeDomaine d;
        for (uint32_t l : B.Base()->XiRelationCoursRessource()->NumerosRelationsDuCours(ACours))
            if (B.Lien(l).NumeroRessource == B.Prof) d = d + B.Lien(l).DomaineRelation;
        return d * Annee;
    }
    static TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) { return TBaseCoursEssai::Semaines(ADebut, AFin); }
    int32_t Compactage() const { return Compteurs->FPourCompactageCours->FCompteur; }

    TClientServeurEssai* Auteur = nullptr;
    ComPtr<IServiceCoursDirect> CoursDirect;
    ComPtr<IServicePlacementCoursDirect> Placement;
    TypeDomaine Annee;
};

} // namespace

// The weeks asked widen to the calendar's half that holds them; the course's other half goes
// to a copy, which keeps the course's state and place there.
TEST_F(PlacementSemainesServeur, APlacementOnSomeWeeksSplitsTheCourseAndPlacesThePieceOfThoseWeeks) {
    const uint32_t horsGrille = B.Base()->ParametresGrille()->PlacesParSemaine();
    const TypeDomaine premiers = Semaines(1, 26) * Annee, derniers = Semaines(27, 52) * Annee;
    struct Cas {
        const char* Libelle;
        uint32_t PlaceAvant; // the course placed there on every week first; horsGrille: not placed
        uint32_t Place;
        TypeDomaine Semaines;
        // Expected (place, placed) of the pieces holding the first half and the second half.
        uint32_t PlacePremiers;
        bool PremiersPoses;
        uint32_t PlaceDerniers;
        bool DerniersPoses;
    };
    const Cas cas[] = {
        {"an unplaced course placed on two weeks", horsGrille, 20, Semaines(3, 4), 20, true, horsGrille, false},
        {"a placed course moved on two weeks of the second half", 50, 60, Semaines(30, 31), 50, true, 60, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t cours = NouveauCours();
        ASSERT_NE(cours, 0u);
        if (c.PlaceAvant != horsGrille) Placer(cours, c.PlaceAvant, CDomainePlein);
        Placer(cours, c.Place, c.Semaines);
        EXPECT_EQ(Compactage(), 0) << "the holds all given back";
        const std::map<uint32_t, TypeCours> pieces = Pieces(cours);
        ASSERT_EQ(pieces.size(), 2u) << "split, and not merged back";
        const auto piece = [&](uint32_t ASemaine) {
            for (const auto& [n, p] : pieces)
                if (p.DomainePotentiel.Contient(ASemaine)) return p;
            return TypeCours{};
        };
        const TypeCours a = piece(1), b = piece(27);
        EXPECT_EQ(a.DomainePotentiel * Annee, premiers);
        EXPECT_EQ(b.DomainePotentiel * Annee, derniers);
        EXPECT_EQ(a.Etat == Pose, c.PremiersPoses);
        EXPECT_EQ(b.Etat == Pose, c.DerniersPoses);
        if (c.PremiersPoses) {
            EXPECT_EQ(a.Place, c.PlacePremiers);
        }
        if (c.DerniersPoses) {
            EXPECT_EQ(b.Place, c.PlaceDerniers);
        }
        for (const auto& [n, p] : pieces)
            EXPECT_EQ(SemainesDuProf(n), p.DomainePotentiel * Annee) << "the teacher's link follows piece " << n;
    }
}

// Placed where it already is, on part of its weeks: the split's pieces share place and state,
// nothing holds them apart once the placement ends, and they merge back into one course.
TEST_F(PlacementSemainesServeur, PiecesOfTheSamePlaceMergeBackOnceThePlacementEnds) {
    const uint32_t cours = NouveauCours();
    ASSERT_NE(cours, 0u);
    Placer(cours, 20, CDomainePlein);
    Placer(cours, 20, Semaines(3, 4));
    EXPECT_EQ(Compactage(), 0);
    const std::map<uint32_t, TypeCours> pieces = Pieces(cours);
    ASSERT_EQ(pieces.size(), 1u);
    const TypeCours& c = pieces.begin()->second;
    EXPECT_EQ(c.Etat, Pose);
    EXPECT_EQ(c.Place, 20u);
    EXPECT_EQ(c.DomaineCours * Annee, Annee);
    EXPECT_EQ(SemainesDuProf(pieces.begin()->first), Annee);
}

// A placed father whose children are off the grid, the first on the first half's weeks only, the
// second on the second half's only, split on the first half: each piece has a child without
// weeks, so the split takes both pieces off the grid, where (same place, same state, disjoint
// weeks) the second unplacing would merge them straight back. The split holds them apart: the
// two pieces stay, and the created piece comes back.
TEST_F(PlacementSemainesServeur, AFatherSplitWithBothPiecesUnplacedStaysSplit) {
    TXiCours* t = B.Base()->XiCours();
    const uint32_t pere = NouveauCours();
    ASSERT_NE(pere, 0u);
    uint32_t fils1 = 0, fils2 = 0;
    UnCommit("first child", [&] { fils1 = CoursDirect->CreerFils(pere, SemaineAB, 0, 1, 0, 0, 0); });
    UnCommit("second child", [&] { fils2 = CoursDirect->CreerFils(pere, SemaineAB, 1, 1, 0, 0, 0); });
    Placer(pere, 40, CDomainePlein);
    ASSERT_EQ(B.Cours(pere).Etat, Pose);
    const auto semainesDuFils = [&](uint32_t AFils, const TypeDomaine& ASemaines) {
        TypeCours f;
        t->LireArticle(AFils, f);
        f.DomaineCours = ASemaines;
        f.Etat = APoser;
        t->ModifierArticleSansControle(AFils, f);
    };
    semainesDuFils(fils1, Semaines(1, 26));
    semainesDuFils(fils2, Semaines(27, 52));

    uint32_t cree = 0;
    UnCommit("split", [&] { EXPECT_TRUE(CoursDirect->Fractionner(pere, Semaines(1, 26).FSemaines, cree).Empty()); });
    EXPECT_EQ(Compactage(), 0);
    ASSERT_NE(cree, 0u);
    ASSERT_TRUE(t->Existe(cree)) << "the copy merged straight back into the father";
    EXPECT_EQ(Pieces(pere).size(), 2u);
    EXPECT_EQ(B.Cours(pere).DomainePotentiel * Annee, Semaines(1, 26) * Annee);
    EXPECT_EQ(B.Cours(cree).DomainePotentiel * Annee, Semaines(27, 52) * Annee);
    EXPECT_NE(B.Cours(pere).Etat, Pose);
    EXPECT_NE(B.Cours(cree).Etat, Pose);
}

// The same split with the children placed, each on its half: the pieces come off the grid, and
// none of their children stays marked placed, neither the one left without weeks nor the other;
// placed back, the pieces merge again.
TEST_F(PlacementSemainesServeur, AFatherSplitOffTheGridLeavesNoChildPlaced) {
    TXiCours* t = B.Base()->XiCours();
    const uint32_t pere = NouveauCours();
    ASSERT_NE(pere, 0u);
    uint32_t fils1 = 0, fils2 = 0;
    UnCommit("first child", [&] { fils1 = CoursDirect->CreerFils(pere, SemaineAB, 0, 1, 0, 0, 0); });
    UnCommit("second child", [&] { fils2 = CoursDirect->CreerFils(pere, SemaineAB, 1, 1, 0, 0, 0); });
    Placer(pere, 40, CDomainePlein);
    ASSERT_EQ(B.Cours(pere).Etat, Pose);
    const auto semainesDuFils = [&](uint32_t AFils, const TypeDomaine& ASemaines) {
        TypeCours f;
        t->LireArticle(AFils, f);
        f.DomaineCours = ASemaines;
        t->ModifierArticleSansControle(AFils, f);
    };
    semainesDuFils(fils1, Semaines(1, 26));
    semainesDuFils(fils2, Semaines(27, 52));
    ASSERT_EQ(B.Cours(fils1).Etat, Pose);

    uint32_t cree = 0;
    UnCommit("split", [&] { EXPECT_TRUE(CoursDirect->Fractionner(pere, Semaines(1, 26).FSemaines, cree).Empty()); });
    ASSERT_NE(cree, 0u);
    ASSERT_TRUE(t->Existe(cree));
    for (uint32_t piece : {pere, cree}) {
        SCOPED_TRACE(piece == pere ? "the father" : "the copy");
        EXPECT_NE(B.Cours(piece).Etat, Pose);
        for (uint32_t f : t->NumerosCoursFils(piece))
            EXPECT_NE(B.Cours(f).Etat, Pose) << "child " << f << " on " << ToUtf8(B.Cours(f).DomaineCours.ToString());
    }
    // Placed back on every week, the pieces merge again.
    Placer(pere, 40, CDomainePlein);
    if (t->Existe(cree)) Placer(cree, 40, CDomainePlein);
    EXPECT_EQ(Compactage(), 0);
    const uint32_t reste = t->Existe(pere) ? pere : cree;
    ASSERT_TRUE(t->Existe(reste));
    EXPECT_EQ(Pieces(reste).size(), 1u) << "merged again";
    EXPECT_EQ(B.Cours(reste).Etat, Pose);
}

// A teacher replaced on part of a father's weeks: the father is split so that those weeks form a
// course of their own, which takes the new teacher; the other piece keeps the old one.
TEST_F(PlacementSemainesServeur, AResourceChangeOnPartOfAFathersWeeksSplitsItFirst) {
    TXiCours* t = B.Base()->XiCours();
    const uint32_t pere = NouveauCours();
    ASSERT_NE(pere, 0u);
    UnCommit("a child", [&] { CoursDirect->CreerFils(pere, SemaineAB, 0, 1, 0, 0, 0); });
    Placer(pere, 40, CDomainePlein);
    const uint32_t nouveau = B.NouveauProfesseur(u"Durand");
    const std::vector<uint32_t> avant = t->TousLesNumeros();
    const uint32_t liste[] = {pere};
    UnCommit("the teacher replaced on the first half", [&] {
        EXPECT_TRUE(Distant<IServiceRessourceCoursDirect>(*Auteur)
                        ->ModifierRessources(liste, Professeur, {B.Prof}, {nouveau}, Semaines(1, 26).FSemaines, {})
                        .empty());
    });
    EXPECT_EQ(Compactage(), 0);
    const std::map<uint32_t, TypeCours> pieces = Pieces(pere);
    ASSERT_EQ(pieces.size(), 2u);
    const auto profsDe = [&](uint32_t ACours) {
        std::map<uint32_t, TypeDomaine> r;
        for (uint32_t l : B.Base()->XiRelationCoursRessource()->NumerosRelationsDuCours(ACours))
            if (B.Lien(l).GenreRessource == Professeur) r[B.Lien(l).NumeroRessource] = B.Lien(l).DomaineRelation * Annee;
        return r;
    };
    for (const auto& [n, p] : pieces) {
        const bool premiers = p.DomainePotentiel.Contient(1);
        SCOPED_TRACE(premiers ? "the first half" : "the second half");
        EXPECT_EQ(p.DomainePotentiel * Annee, (premiers ? Semaines(1, 26) : Semaines(27, 52)) * Annee);
        EXPECT_EQ(p.Etat, Pose);
        EXPECT_EQ(p.Place, 40u);
        const std::map<uint32_t, TypeDomaine> attendu = {{premiers ? nouveau : B.Prof, p.DomainePotentiel * Annee}};
        EXPECT_EQ(profsDe(n), attendu);
    }
}

// With holiday weeks allowed, weeks on which a fortnightly course has no school week of its own
// fortnight need no course of their own: a co-taught course changing resources on them is not
// split first.
TEST_F(PlacementSemainesServeur, AFortnightlyCourseIsNotSplitForTheOtherFortnightsWeeks) {
    TBaseXiBrv* b = B.Base();
    TypeDomaine impaires, paires;
    for (uint32_t s = 1; s <= 52; ++s) (s % 2 ? impaires : paires).AjouterSemaine(s);
    b->ParametresAnnee()->SetDomaineFrequence(H, CDomainePlein);
    b->ParametresAnnee()->SetDomaineFrequence(QZ1, impaires);
    b->ParametresAnnee()->SetDomaineFrequence(QZ2, paires);
    const uint32_t semaines = B.NouveauCalendrier(u"Semaines", {{1, 1}, {2, 2}, {3, 52}});
    const uint32_t second = B.NouveauProfesseur(u"Second"), nouveau = B.NouveauProfesseur(u"Nouveau");
    essaitcp::Traiter(50); // the rows written here reach the other client first
    struct Cas {
        const char* Libelle;
        TypeGenrePeriode Periode;
        TypeOptionsModifRessource Options;
        size_t Pieces;
    };
    const Cas cas[] = {
        {"a course of weeks A, on a week B, holiday weeks allowed", SemaineA, {cAutoriserAjoutFeriePur}, 1},
        {"the same without the option", SemaineA, {}, 2},
        {"a course of every week, holiday weeks allowed", SemaineAB, {cAutoriserAjoutFeriePur}, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t cours = NouveauCours();
        ASSERT_NE(cours, 0u);
        TypeCours k = B.Cours(cours);
        k.NumeroCalendrier = semaines;
        k.Periode = c.Periode;
        k.CoEnseignement = true;
        b->XiCours()->ModifierArticle(cours, k);
        B.Lier(cours, second, Professeur, CDomainePlein);
        essaitcp::Traiter(50);
        const uint32_t liste[] = {cours};
        UnCommit("the teacher replaced on week 2", [&] {
            const TypeRefusMultiple refus = Distant<IServiceRessourceCoursDirect>(*Auteur)->ModifierRessources(
                liste, Professeur, {B.Prof}, {nouveau}, Semaines(2, 2).FSemaines, c.Options);
            EXPECT_TRUE(refus.empty()) << refus.size();
        });
        EXPECT_EQ(Pieces(cours).size(), c.Pieces);
        EXPECT_EQ(Compactage(), 0);
    }
}

// Seeded runs: placements, moves and unplacings of random courses, on every week or on two weeks
// of the year, sent by the client. After each step the pieces of each course still hold each
// week of the year exactly once, each piece's teacher link lies on its weeks, no teacher is
// placed twice at a place, and every compaction hold is given back.

namespace {

class PlacementSemainesAleatoire : public PlacementSemainesServeur, public ::testing::WithParamInterface<uint32_t> {
protected:
    // What breaks the invariants, empty when they hold.
    std::string Ecart() const {
        TXiCours* t = B.Base()->XiCours();
        std::map<uint32_t, TypeDomaine> semainesParCours;
        std::vector<uint32_t> places;
        for (uint32_t n : t->TousLesNumeros()) {
            const TypeCours c = B.Cours(n);
            const TypeDomaine d = c.DomainePotentiel * Annee;
            TypeDomaine& deja = semainesParCours[c.IdentifiantCours];
            if (!(deja * d).EstVide()) return "course " + std::to_string(n) + ": a week held twice";
            deja = deja + d;
            if (SemainesDuProf(n) != d) return "course " + std::to_string(n) + ": the teacher's link";
            if (c.Etat == Pose || c.Etat == Impose) places.push_back(n);
        }
        for (const auto& [ident, d] : semainesParCours)
            if (d != Annee) return "identifier " + std::to_string(ident) + ": weeks lost";
        for (size_t i = 0; i < places.size(); ++i)
            for (size_t j = i + 1; j < places.size(); ++j) {
                const TypeCours a = B.Cours(places[i]), b = B.Cours(places[j]);
                if ((a.DomaineCours * b.DomaineCours * Annee).EstVide()) continue;
                if (a.Place < b.Place + b.Duree && b.Place < a.Place + a.Duree)
                    return "courses " + std::to_string(places[i]) + " and " + std::to_string(places[j]) +
                           ": the teacher placed twice";
            }
        return {};
    }
};

} // namespace

TEST_P(PlacementSemainesAleatoire, PiecesKeepTheYearsWeeksAndTheTeacherIsNeverPlacedTwice) {
    std::mt19937 alea(GetParam());
    TXiCours* t = B.Base()->XiCours();
    const uint32_t places = B.Base()->ParametresGrille()->PlacesParSemaine();
    for (int i = 0; i < 4; ++i) ASSERT_NE(NouveauCours(), 0u);
    uint32_t derniere = 1;
    while (Annee.Contient(derniere + 1)) ++derniere;
    ASSERT_GT(derniere, 2u);
    int32_t fractionnes = 0;
    for (int pas = 0; pas < 30; ++pas) {
        const std::vector<uint32_t> tous = t->TousLesNumeros();
        const uint32_t c = tous[alea() % tous.size()];
        TypeDomaine semaines = CDomainePlein;
        if (alea() % 2) {
            const uint32_t s = 1 + alea() % (derniere - 1);
            semaines = Semaines(s, s + 1);
        }
        const uint32_t operation = alea() % 3;
        const size_t avant = tous.size();
        std::string etape = "step " + std::to_string(pas) + " course " + std::to_string(c);
        const String refus = MessageDuRefus([&] {
            if (operation == 2) {
                etape += " unplaced on " + ToUtf8(semaines.ToString());
                const uint32_t liste[] = {c};
                EXPECT_TRUE(Placement->Deposer(liste, semaines, CDomaineVide, {}).empty());
            } else {
                const uint32_t place = alea() % (places - B.Cours(c).Duree);
                etape += " placed at " + std::to_string(place) + " on " + ToUtf8(semaines.ToString());
                TCardinalDynArray cousins;
                Placement->Placer(c, place, SemaineAB, 0, semaines, CDomaineVide, {}, cousins);
            }
        });
        SCOPED_TRACE(etape);
        EXPECT_TRUE(refus.empty()) << ToUtf8(refus);
        essaitcp::Traiter(5);
        if (t->TousLesNumeros().size() > avant) ++fractionnes;
        EXPECT_EQ(Compactage(), 0);
        EXPECT_FALSE(B.Base()->EnTransaction());
        EXPECT_EQ(Ecart(), "");
        if (HasFailure()) break;
    }
    EXPECT_GT(fractionnes, 0) << "the runs do split courses";
}

INSTANTIATE_TEST_SUITE_P(Graines, PlacementSemainesAleatoire, ::testing::Range(1u, 7u));
