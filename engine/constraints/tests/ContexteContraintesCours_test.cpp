// The course context of an evaluation: which places and days are evaluated, and the gênant
// places of cousins: the starts of the course under evaluation that overlap a cousin, fortnights
// within a weekly father, and the records shared by the children of another father.

#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/tests/EcoleEssai.h"
#include "tables/common/TableauDomaine.h"

#include <map>
#include <memory>
#include <random>
#include <tuple>

namespace {

class ContexteCours : public EcoleEssai {
protected:
    void SetUp() override {
        EcoleEssai::SetUp();
        TypeInfoGrilleCalcul info;
        info.PlacesParJour = 10;
        info.PlacesParSemaine = 50;
        C = std::make_unique<TContexteContraintesCours>(B, info);
        P = Prof();
    }
    void Evaluer(uint32_t ACours, TypeParenteCours AParente = CoursSimple, uint32_t APere = 0,
                 TypeGenrePeriode AFrequence = SemaineAB) {
        TypeCours c;
        B->XiCours()->LireArticle(ACours, c);
        C->CoursAEvaluer.Numero = ACours;
        C->CoursAEvaluer.Duree = c.Duree;
        C->CoursAEvaluerPlus.Parente = AParente;
        C->CoursAEvaluerPlus.NumeroPere = APere;
        C->CoursAEvaluerPlus.Frequence = AFrequence;
    }
    uint32_t Cousin(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode, const TypeDomaine& ADomaine,
                    TypeParenteCours AParente = CoursSimple, uint32_t APere = 0) {
        const uint32_t n = UnCours(AParente, APere, APlace, ADuree);
        ModifierCours(n, [&](TypeCours& c) {
            c.Periode = APeriode;
            c.DomaineCours = ADomaine;
        });
        Lien(n, Professeur, P);
        return n;
    }
    // Makes the cousin and its teacher link current, then finds or builds its record.
    std::vector<uint64_t> Genants(uint32_t ACousin) {
        B->XiCours()->Courant().Acceder(ACousin);
        B->XiRelationCoursRessource()->Courant().Acceder(
            B->XiRelationCoursRessource()->ChercherRelation(ACousin, Professeur, P));
        if (!C->AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants())
            C->RechercherPlacesGenantesPourRelationCoursCousinCourantEtCoursNumero(
                C->NumeroCousinCle(B->XiCours()->Courant().Contenu, ACousin), false);
        EXPECT_EQ(B->XiCours()->GestionCourant()->NumeroArticleCourant(), ACousin);
        std::vector<uint64_t> g;
        for (uint32_t p = 0; p < C->Genants()->Count(); ++p) g.push_back(C->Genants()->GetDomaine(p).Semaines());
        return g;
    }
    static std::vector<uint64_t> Places(std::initializer_list<uint32_t> APlaces, const TypeDomaine& ADomaine) {
        std::vector<uint64_t> g(10, 0);
        for (uint32_t p : APlaces) g[p] = ADomaine.Semaines();
        return g;
    }

    std::unique_ptr<TContexteContraintesCours> C;
    uint32_t P = 0;
};

TEST_F(ContexteCours, OnlyTheSinglePlaceAndItsDayAreEvaluatedWithTheOption) {
    C->CoursAEvaluer.PlaceUnique = 23;
    C->CoursAEvaluerPlus.JourUnique = 2;
    struct TCas {
        bool PlaceUnique;
        uint32_t Place;
        bool Place_, Jour;
    } cas[] = {{false, 5, true, true}, {true, 23, true, true}, {true, 25, false, true}, {true, 5, false, false}};
    for (const TCas& x : cas) {
        C->OptionsEvaluation = x.PlaceUnique ? TypeOptionsEvaluation{oeAvecPlaceUnique} : TypeOptionsEvaluation{};
        EXPECT_EQ(C->PlaceEstAEvaluer(x.Place), x.Place_) << x.Place;
        EXPECT_EQ(C->JourDeLaPlaceEstAEvaluer(x.Place), x.Jour) << x.Place;
        EXPECT_EQ(C->JourEstAEvaluer(x.Place / 10), x.Jour) << x.Place;
    }
}

TEST_F(ContexteCours, ACousinBlocksTheStartsThatWouldOverlapIt) {
    const uint32_t e = UnCours(CoursSimple, 0, 0, 3);
    Evaluer(e);
    const TypeDomaine d1 = Semaines(1, 10), d2 = Semaines(20, 30);
    const uint32_t debut = Cousin(0, 1, SemaineAB, d1), milieu = Cousin(15, 2, SemaineAB, d2);
    C->OuvrirPlacesOuCousinGenant();
    EXPECT_EQ(Genants(debut), Places({0}, d1)); // no negative start
    EXPECT_EQ(Genants(milieu), Places({3, 4, 5, 6}, d2));
    EXPECT_EQ(Genants(debut), Places({0}, d1)); // found again, not rebuilt
    C->FermerPlacesOuCousinGenant();
    EXPECT_FALSE(C->GerePlacesOuCousinGenant());
    EXPECT_EQ(C->Genants(), nullptr);
}

TEST_F(ContexteCours, AChildOfOneFortnightInAWeeklyFatherIsNeverBlockedByTheOther) {
    const uint32_t pere = UnCours(CoursPere, 0, 0, 2);
    const uint32_t fa = Cousin(0, 1, SemaineA, CDomainePlein, CoursFils, pere);
    const uint32_t fb = Cousin(1, 1, SemaineB, CDomainePlein, CoursFils, pere);
    (void)fa, (void)fb;
    Evaluer(pere, CoursPere, pere, SemaineAB);
    const TypeDomaine db = Semaines(2, 2), dab = Semaines(4, 4);
    const uint32_t coursB = Cousin(1, 1, SemaineB, db), coursAB = Cousin(1, 1, SemaineAB, dab);
    C->OuvrirPlacesOuCousinGenant();
    // The B child (at offset 1) meets it starting at 0; the A child (offset 0) would at 1.
    EXPECT_EQ(Genants(coursB), Places({0}, db));
    EXPECT_EQ(Genants(coursAB), Places({0, 1}, dab));
}

TEST_F(ContexteCours, ChildrenOfAnotherFatherShareOneRecordAndCoursesWithoutFatherNever) {
    // Placed on day 2: its children's true places are 20 and 21.
    const uint32_t autre = UnCours(CoursPere, 0, 20, 2);
    ModifierCours(autre, [](TypeCours& c) { c.Etat = Pose; });
    const uint32_t g1 = Cousin(0, 1, SemaineAB, Semaines(1, 1), CoursFils, autre);
    const uint32_t g2 = Cousin(1, 1, SemaineAB, Semaines(2, 2), CoursFils, autre);
    // Neither a child of the father without the teacher nor another father's child with him
    // belongs to the record (both would show at place 2).
    const uint32_t sansProf = UnCours(CoursFils, autre, 2, 1);
    ModifierCours(sansProf, [](TypeCours& c) { c.DomaineCours = Semaines(3, 3); });
    Lien(sansProf, Professeur, Prof());
    const uint32_t autrePere = UnCours(CoursPere, 0, 20, 3);
    ModifierCours(autrePere, [](TypeCours& c) { c.Etat = Pose; });
    Cousin(2, 1, SemaineAB, Semaines(4, 4), CoursFils, autrePere);
    const uint32_t e = UnCours(CoursSimple, 0, 0, 1);
    Evaluer(e);
    C->OuvrirPlacesOuCousinGenant();
    const std::vector<uint64_t> g = Genants(g1);
    EXPECT_EQ(g[0], Semaines(1, 1).Semaines());
    EXPECT_EQ(g[1], Semaines(2, 2).Semaines());
    EXPECT_EQ(g[2], 0u);
    EXPECT_EQ(Genants(g2), g); // the same record, computed on the father

    // Under evaluation, a child of a third father: cousins without father keep their own keys.
    const uint32_t pere = UnCours(CoursPere, 0, 0, 2);
    const uint32_t fils = UnCours(CoursFils, pere, 0, 1);
    Evaluer(fils, CoursFils, pere);
    const uint32_t s1 = Cousin(0, 1, SemaineAB, Semaines(5, 5)), s2 = Cousin(3, 1, SemaineAB, Semaines(6, 6));
    C->OuvrirPlacesOuCousinGenant();
    EXPECT_EQ(Genants(s1), Places({0}, Semaines(5, 5)));
    EXPECT_EQ(Genants(s2), Places({3}, Semaines(6, 6)));
    EXPECT_EQ(Genants(s1), Places({0}, Semaines(5, 5)));
}

// A record noted without its places gets, when first read, the places the search makes: for a
// cousin, a father's child met through its father, and a missing course; a second reading
// finds the same places.
TEST_F(ContexteCours, ANotedRecordIsMadeWhenFirstReadAsTheSearchMakesIt) {
    const uint32_t autre = UnCours(CoursPere, 0, 20, 2);
    ModifierCours(autre, [](TypeCours& c) { c.Etat = Pose; });
    Cousin(0, 1, SemaineAB, Semaines(1, 1), CoursFils, autre);
    Cousin(1, 1, SemaineAB, Semaines(2, 2), CoursFils, autre);
    const uint32_t simple = Cousin(4, 2, SemaineAB, Semaines(3, 9));
    const uint32_t e = UnCours(CoursSimple, 0, 0, 2);
    Evaluer(e);
    auto lire = [&] {
        std::vector<uint64_t> g;
        for (uint32_t p = 0; C->Genants() && p < C->Genants()->Count(); ++p)
            g.push_back(C->Genants()->GetDomaine(p).Semaines());
        return g;
    };
    for (const uint32_t cle : {simple, autre, 9999u}) {
        SCOPED_TRACE(cle);
        C->OuvrirPlacesOuCousinGenant();
        C->RechercherPlacesGenantes(cle, Professeur, P);
        const std::vector<uint64_t> attendu = lire();
        C->FermerPlacesOuCousinGenant();
        C->OuvrirPlacesOuCousinGenant();
        C->NoterPlacesGenantes(cle, Professeur, P);
        EXPECT_EQ(lire(), attendu);
        EXPECT_EQ(lire(), attendu);
        if (cle != 9999u) {
            EXPECT_NE(attendu, std::vector<uint64_t>(10, 0)); // places there are
        }
        C->FermerPlacesOuCousinGenant();
    }
}

// With records noted on demand, a search that finds none makes the key current all the same:
// the record is stored, without its places, only when the current record is read, and it gets
// the places a noted record gets; a search before that reading drops it.
TEST_F(ContexteCours, ARecordNotedOnDemandIsStoredWhenReadAndMadeAsANotedOne) {
    const uint32_t simple = Cousin(4, 2, SemaineAB, Semaines(3, 9)), autre = Cousin(7, 1, SemaineAB, Semaines(2, 2));
    const uint32_t e = UnCours(CoursSimple, 0, 0, 2);
    Evaluer(e);
    C->OuvrirPlacesOuCousinGenant();
    TypeCours c;
    B->XiCours()->LireArticle(simple, c);
    EXPECT_FALSE(C->AccederPlacesGenantes(simple, c, Professeur, P));
    C->NoterPlacesGenantesALaDemande();
    ASSERT_TRUE(C->AccederPlacesGenantes(simple, c, Professeur, P));
    TypeCours a;
    B->XiCours()->LireArticle(autre, a);
    ASSERT_TRUE(C->AccederPlacesGenantes(autre, a, Professeur, P)); // the first one never read
    ASSERT_TRUE(C->AccederPlacesGenantes(simple, c, Professeur, P));
    ASSERT_NE(C->Genants(), nullptr);
    std::vector<uint64_t> g;
    for (uint32_t p = 0; p < C->Genants()->Count(); ++p) g.push_back(C->Genants()->GetDomaine(p).Semaines());
    EXPECT_EQ(g, Places({3, 4, 5}, Semaines(3, 9)));
    ASSERT_TRUE(C->AccederPlacesGenantes(simple, c, Professeur, P)); // found, not stored again
    EXPECT_EQ(C->Genants()->GetDomaine(4).Semaines(), Semaines(3, 9).Semaines());
    C->FermerPlacesOuCousinGenant();
    // A table opened again notes nothing on demand.
    C->OuvrirPlacesOuCousinGenant();
    EXPECT_FALSE(C->AccederPlacesGenantes(simple, c, Professeur, P));
    EXPECT_EQ(C->Genants(), nullptr);
}

TEST_F(ContexteCours, ACopySharesTheTableAndTheHalfDayCounters) {
    TypeDJEmpietees a{1, 2, 3, 4, 5, 6, 7, 8, 9}, b{10, 10, 10, 10, 10, 10, 10, 10, 10};
    AjouterDJEmpietees(a, b);
    EXPECT_EQ(a, (TypeDJEmpietees{11, 12, 13, 14, 15, 16, 17, 18, 19}));
    C->OuvrirPlacesOuCousinGenant();
    C->InfosDP[IndiceInfoJour(6, 52)].ServicesLibres = 5;
    C->InfoDJAEcrire(0, 1).DJEmpietees.push_back(a);
    TContexteContraintesCours copie(B, C->InfoBase);
    copie.Copier(*C);
    EXPECT_TRUE(copie.GerePlacesOuCousinGenant());
    EXPECT_EQ(copie.InfosDP[IndiceInfoJour(6, 52)].ServicesLibres, 5u);
    ASSERT_EQ(copie.InfosDJ()[0].DJEmpietees.size(), 1u);
    copie.ViderInfosDJ();
    copie.ViderInfosDP();
    EXPECT_TRUE(copie.InfosDJ()[0].DJEmpietees.empty());
    EXPECT_EQ(copie.InfosDP[IndiceInfoJour(6, 52)].ServicesLibres, 0u);
}

// Emptying clears the entries written since it last ran and those only: every day and week,
// on either side of the words of written marks, comes back empty, and an entry written after
// is emptied by the next call.
TEST_F(ContexteCours, EmptyingTheHalfDaysClearsEveryEntryWritten) {
    const std::pair<uint32_t, uint32_t> ecrites[] = {{0, 1}, {1, 12}, {1, 13}, {2, 25}, {3, 52}, {6, 52}};
    auto ecrire = [&](uint32_t AJour, uint32_t ASemaine) {
        C->InfosDJAvant[IndiceInfoJour(AJour, ASemaine)] = {AJour + 1, ASemaine};
        TypeInfoDJ& i = C->InfoDJAEcrire(AJour, ASemaine);
        i.DJApres.push_back({1, 2});
        i.DJEmpietees.push_back({});
    };
    for (const auto& [jour, semaine] : ecrites) ecrire(jour, semaine);
    // Written twice between two emptyings.
    ecrire(1, 12);
    C->ViderInfosDJ();
    for (uint32_t i = 0; i < CNombreInfosJourSemaine; ++i) {
        const TypeInfoDJ& info = C->InfosDJ()[i];
        EXPECT_EQ(C->InfosDJAvant[i], TypeLimitesDemiJournees{}) << i;
        EXPECT_TRUE(info.DJApres.empty() && info.DJEmpietees.empty()) << i;
    }
    ecrire(5, 40);
    C->ViderInfosDJ();
    EXPECT_EQ(C->InfosDJAvant[IndiceInfoJour(5, 40)], TypeLimitesDemiJournees{});
    EXPECT_TRUE(C->InfosDJ()[IndiceInfoJour(5, 40)].DJApres.empty());
}

// Records found by their whole key: keys that differ in one part only (large cousin and resource
// numbers included, added out of order) never answer one another's record, and of two records
// under one key the first added is the one found.
TEST(TableGenantsCousins, ARecordIsFoundByItsWholeKeyOnly) {
    struct Cle {
        uint32_t Cousin;
        TypeGenreRessource Genre;
        uint32_t Ressource;
    } const cles[] = {{7, Salle, 3},
                      {7, Professeur, 3},
                      {7, Salle, 2},
                      {0xFFFFFFFFu, Professeur, 1},
                      {0x01000000u, Salle, 0xFFFFFFFFu},
                      {6, Salle, 0xFFFFFFFFu},
                      {0, Professeur, 0},
                      {0x01000000u, Classe, 0},
                      {7, Salle, 3}}; // the first key again
    TXiPlacesOuCousinGenant table;
    auto ajouter = [&](const Cle& c, uint32_t AMarque) {
        TypePlacesOuCousinGenant r;
        r.NumeroCousin = c.Cousin;
        r.GenreRessource = c.Genre;
        r.NumeroRessource = c.Ressource;
        r.Genants = std::make_unique<TTableauDomaine>(AMarque); // tells the records apart
        return table.Ajouter(std::move(r));
    };
    for (uint32_t i = 0; i < std::size(cles); ++i) EXPECT_EQ(ajouter(cles[i], i + 1), i + 1);
    for (uint32_t i = 0; i + 1 < std::size(cles); ++i) {
        const Cle& c = cles[i];
        SCOPED_TRACE(testing::Message() << "key " << i);
        ASSERT_TRUE(table.Chercher(c.Cousin, c.Genre, c.Ressource));
        EXPECT_EQ(table.Courant()->Genants->Count(), i + 1);
    }
    for (const Cle& c : {Cle{7, Classe, 3}, Cle{0xFFFFFFFFu, Professeur, 0}, Cle{0x01000000u, Salle, 0},
                         Cle{1, Professeur, 0}, Cle{0, Salle, 0}}) {
        EXPECT_FALSE(table.Chercher(c.Cousin, c.Genre, c.Ressource));
        EXPECT_EQ(table.Courant(), nullptr);
    }
    // Emptied, nothing is found; numbers start again from 1.
    table.Vider();
    EXPECT_FALSE(table.Chercher(7, Salle, 3));
    EXPECT_EQ(ajouter(cles[2], 4), 1u);
    EXPECT_TRUE(table.Chercher(7, Salle, 2));
    EXPECT_FALSE(table.Chercher(7, Salle, 3));

    // Many keys, repeated ones among them, searched again and again, then emptied and filled
    // anew: the first record of each key, against a map.
    std::mt19937 alea(5);
    for (int tour = 0; tour < 3; ++tour) {
        table.Vider();
        std::map<std::tuple<uint32_t, int, uint32_t>, uint32_t> premiers;
        const uint32_t nombre = tour == 1 ? 40 : 700;
        for (uint32_t i = 1; i <= nombre; ++i) {
            const Cle c{uint32_t(alea() % 300), alea() % 2 ? Salle : Classe, uint32_t(alea() % 4)};
            EXPECT_EQ(ajouter(c, i), i);
            premiers.try_emplace({c.Cousin, int(c.Genre), c.Ressource}, i);
            if (i % 7 == 0) {
                const Cle d{uint32_t(alea() % 300), alea() % 2 ? Salle : Classe, uint32_t(alea() % 4)};
                const auto p = premiers.find({d.Cousin, int(d.Genre), d.Ressource});
                ASSERT_EQ(table.Chercher(d.Cousin, d.Genre, d.Ressource), p != premiers.end());
                if (p != premiers.end()) {
                    ASSERT_EQ(table.Courant()->Genants->Count(), p->second);
                }
            }
        }
        for (int fois = 0; fois < 2; ++fois)
            for (const auto& [cle, numero] : premiers) {
                ASSERT_TRUE(table.Chercher(std::get<0>(cle), TypeGenreRessource(std::get<1>(cle)), std::get<2>(cle)));
                ASSERT_EQ(table.Courant()->Genants->Count(), numero);
            }
    }
}

} // namespace
