// The occupation table: rows made on first access and recomputed only when marked, inside a
// transaction marked again (with the table's rollback record, by the rollback only), the
// teacher's service figures, cursors put back, and a model check of durations and weekly placed
// places against a recomputation on random small schools.

#include "engine/occupation/WinTauxOccupation.h"

#include "data/xi/SetupBaseXi.h"
#include "engine/constraints/Utilitaire_MAJRessource.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/CompteurAllocationsEssai.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "engine/tests/TransactionOuverteEssai.h"
#include "queries/cours/RequetesCours.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Ponderation.h"

#include <iterator>
#include <random>
#include <set>
#include <utility>

namespace {

class TableOccupation : public BaseMoteurEssai {
public:
    TLX_ECOLE_ALEATOIRE_HELPERS

protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        CreerTableOccupations();
    }
    void TearDown() override {
        LibererTableOccupations();
        BaseMoteurEssai::TearDown();
    }
    uint32_t CoursDe(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADuree) {
        const uint32_t c = UnCours(CoursSimple, 0, 0, ADuree);
        Lien(c, AGenre, ARessource);
        return c;
    }
    TypeDuree Places(uint32_t N) const { return B->ParametresGrille()->DureeDeNPlaces(N); }
    uint32_t AHE(TypeGenreAHE AGenre, uint32_t AProf, double AHeures) {
        TypeAHE a;
        B->XiAHE()->InitialiserArticle(&a);
        a.Code = a.Libelle = u"A" + IntToStr(++FCompteur);
        a.Genre = AGenre;
        const uint32_t n = Inserer(B->XiAHE(), a);
        TypeRelationProfAHE r{};
        r.NumeroAHE = n;
        r.NumeroProfesseur = AProf;
        r.DureeAHE = TypeDuree(AHeures / 24);
        return Inserer(B->XiRelationProfAHE(), r);
    }
};

} // namespace

TEST_F(TableOccupation, ARowIsCountedOnFirstAccessThenOnlyWhenMarked) {
    const uint32_t p = Prof();
    CoursDe(Professeur, p, 3);
    EXPECT_EQ(OccupationDeRessource(Professeur, p), Places(3));
    EXPECT_FALSE(RessourceAMettreAJour(Professeur, p)) << "the mark goes with the recount";

    const uint32_t c = CoursDe(Professeur, p, 2);
    EXPECT_EQ(OccupationDeRessource(Professeur, p), Places(3)) << "not marked: the row as counted";
    EXPECT_FALSE(RessourceAJourSiExiste(Professeur, p));
    MarquerRessourcesDuCours(B, c);
    EXPECT_TRUE(RessourceAJourSiExiste(Professeur, p));
    EXPECT_EQ(OccupationDeRessource(Professeur, p), Places(5));

    // A row made again after the table is made again.
    CoursDe(Professeur, p, 1);
    CreerTableOccupations();
    EXPECT_EQ(TableOccupations()->NombreArticles(), 0);
    EXPECT_EQ(OccupationDeRessource(Professeur, p), Places(6));
}

TEST_F(TableOccupation, InsideATransactionTheRecountedResourceStaysMarked) {
    const uint32_t p = Prof();
    CoursDe(Professeur, p, 3);
    TTransactionOuverteEssai transaction(B);
    EXPECT_EQ(OccupationDeRessource(Professeur, p), Places(3));
    EXPECT_TRUE(RessourceAMettreAJour(Professeur, p)) << "a rollback could bring back what was counted";
    CoursDe(Professeur, p, 2);
    EXPECT_EQ(OccupationDeRessource(Professeur, p), Places(5)) << "counted again at every read";
}

// With the table's rollback record in the transaction, a recount keeps its fresh row; the
// rollback marks the resource again (its row counted what was rolled back), the commit does not.
TEST_F(TableOccupation, ARecountInsideATransactionIsMarkedAgainOnlyByItsRollback) {
    for (const bool annuler : {true, false}) {
        SCOPED_TRACE(annuler ? "rolled back" : "committed");
        const uint32_t p = Prof();
        CoursDe(Professeur, p, 3);
        ASSERT_EQ(OccupationDeRessource(Professeur, p), Places(3));
        TTransactionOuverteEssai transaction(B);
        TInfosTransactionSupplementaire* infos = new TInfosRollbackOccupations;
        transaction.AjouterInfosSupplementaires({&infos, 1});
        TypeTransactionBaseXi tables;
        TSetupBaseXi::DebuterTransactionTables(B, tables);
        MarquerRessourcesDuCours(B, CoursDe(Professeur, p, 2));
        EXPECT_EQ(OccupationDeRessource(Professeur, p), Places(5));
        EXPECT_FALSE(RessourceAMettreAJour(Professeur, p)) << "the fresh row is kept";
        EXPECT_FALSE(MettreAJourRessourceSiNecessaire(Professeur, p)) << "not counted again";
        if (annuler) {
            TSetupBaseXi::AnnulerTransactionTables(tables);
            transaction.Annuler();
            EXPECT_TRUE(RessourceAMettreAJour(Professeur, p));
            EXPECT_EQ(OccupationDeRessource(Professeur, p), Places(3));
        } else {
            TSetupBaseXi::ValiderTransactionTables(tables);
            transaction.Valider();
            EXPECT_FALSE(RessourceAMettreAJour(Professeur, p));
            EXPECT_FALSE(MettreAJourRessourceSiNecessaire(Professeur, p)) << "not counted again";
            EXPECT_EQ(OccupationDeRessource(Professeur, p), Places(5));
        }
    }
}

// A recount that fails leaves the resource awaiting it: the next read counts it.
TEST_F(TableOccupation, AFailedRecountKeepsTheResourceMarked) {
    const uint32_t p = Prof();
    const uint32_t c = CoursDe(Professeur, p, 3);
    // An absence, so that the recount allocates (the teacher's half-days are collected).
    TypeAbsenceRessource a{};
    a.GenreRessource = Professeur;
    a.NumeroRessource = p;
    a.PlaceDebut = 140;
    a.PlaceFin = 149;
    Inserer(B->XiAbsenceRessource(), a);
    ASSERT_EQ(OccupationDeRessource(Professeur, p), Places(3));
    CoursDe(Professeur, p, 2);
    MarquerRessourcesDuCours(B, c);
    auto recompter = [&] {
        TRefusAllocationsEssai refus;
        MettreAJourRessourceSiNecessaire(Professeur, p);
    };
    EXPECT_THROW(recompter(), std::bad_alloc);
    EXPECT_TRUE(RessourceAMettreAJour(Professeur, p));
    EXPECT_EQ(OccupationDeRessource(Professeur, p), Places(5));
    EXPECT_FALSE(RessourceAMettreAJour(Professeur, p));
}

TEST_F(TableOccupation, MissingResourcesAndNumberZero) {
    EXPECT_FALSE(AccederOccupation(Professeur, 999));
    ASSERT_NE(TableOccupations(), nullptr);
    const TypeOccupationRessource* ligne = TableOccupations()->Lire(Professeur, 999);
    ASSERT_NE(ligne, nullptr) << "an empty row";
    EXPECT_EQ(ligne->Occupation, TypeDuree());
    EXPECT_EQ(OccupationDeRessource(Salle, 999), TypeDuree());
    EXPECT_FALSE(MettreAJourRessourceSiNecessaire(Professeur, 0));
    EXPECT_FALSE(RessourceAJourSiExiste(Classe, 999));
    EXPECT_EQ(OccupationPondereeProfesseur(999), TypeDuree());
    EXPECT_EQ(BilanServiceProfesseur(999), TypeDuree());
    EXPECT_EQ(DemiJourneesAbsenceProfesseur(999), 0u);
}

// The rows are found by kind and number, numbers of resource tables and far larger ones alike:
// one row per key, in the order made, the same number of two kinds two rows.
TEST(TableOccupationCles, OneRowPerKindAndNumberWhateverTheNumber) {
    TXiOccupationRessource table;
    const struct {
        TypeGenreRessource Genre;
        uint32_t Numero;
    } cles[] = {{Salle, 3},      {Professeur, 3}, {Salle, 0},
                {Classe, 65535}, {Classe, 65536}, {PartieDivision, 4000000000u},
                {Groupe, 70000}, {Groupe, 69999}};
    for (const auto& c : cles) {
        EXPECT_FALSE(table.Chercher(c.Genre, c.Numero));
        EXPECT_EQ(table.Lire(c.Genre, c.Numero), nullptr);
    }
    uint32_t article = 0;
    for (const auto& c : cles) {
        table.Creer(c.Genre, c.Numero);
        EXPECT_EQ(table.NumeroArticleCourant(), ++article);
    }
    EXPECT_EQ(table.NombreArticles(), int32_t(std::size(cles)));
    article = 0;
    for (const auto& c : cles) {
        ++article;
        table.Creer(c.Genre, c.Numero); // found, not made again
        EXPECT_EQ(table.NumeroArticleCourant(), article);
        ASSERT_TRUE(table.Chercher(c.Genre, c.Numero));
        EXPECT_EQ(table.Courant().GenreRessource, c.Genre);
        EXPECT_EQ(table.Courant().NumeroRessource, c.Numero);
        const TypeOccupationRessource* ligne = table.Lire(c.Genre, c.Numero);
        ASSERT_NE(ligne, nullptr);
        EXPECT_EQ(ligne->NumeroRessource, c.Numero);
    }
    EXPECT_EQ(table.NombreArticles(), int32_t(std::size(cles)));
    // Keys next to the made ones are none; a failed search leaves the cursor.
    for (const auto& [g, n] : {std::pair{Salle, 4u},
                               {Classe, 65534u},
                               {Classe, 65537u},
                               {Groupe, 70001u},
                               {PartieDivision, 3999999999u},
                               {Professeur, 0u}}) {
        EXPECT_FALSE(table.Chercher(g, n)) << int(g) << " " << n;
        EXPECT_EQ(table.NumeroArticleCourant(), article);
    }
}

TEST_F(TableOccupation, CursorsArePutBack) {
    const uint32_t p = Prof(), q = Prof();
    CoursDe(Professeur, p, 3);
    AccederOccupation(Professeur, q);
    TXiOccupationRessource* table = TableOccupations();
    const uint32_t ligneQ = table->NumeroArticleCourant();
    ASSERT_TRUE(B->XiProfesseur()->GestionCourant()->Acceder(q));
    EXPECT_EQ(OccupationDeRessource(Professeur, p), Places(3));
    EXPECT_EQ(table->NumeroArticleCourant(), ligneQ);
    EXPECT_EQ(B->XiProfesseur()->GestionCourant()->NumeroArticleCourant(), q);
    // Access leaves the resource's row current.
    EXPECT_FALSE(AccederOccupation(Professeur, p));
    EXPECT_EQ(table->Courant().NumeroRessource, p);
}

TEST_F(TableOccupation, ATeacherOfTwoOccurrencesCountsHisOwnCourses) {
    const uint32_t p = Prof(2), salle = UneSalle();
    CoursDe(Professeur, p, 3);
    CoursDe(Professeur, p, 2);
    CoursDe(Salle, salle, 7);
    ASSERT_TRUE(B->XiSalle()->GestionCourant()->Acceder(salle));
    EXPECT_EQ(OccupationDeRessource(Professeur, p), Places(5)) << "not the current room's courses";
}

TEST_F(TableOccupation, ATeachersServiceFigures) {
    const uint32_t p = Prof();
    const uint32_t standard = B->XiPonderation()->TrouverOuCreerPonderation({1, 1}, false);
    const uint32_t double_ = B->XiPonderation()->TrouverOuCreerPonderation({2, 1}, false);
    const uint32_t c = CoursDe(Professeur, p, 3), d = UnCours(CoursSimple, 0, 0, 2);
    ModifierCours(c, [&](TypeCours& x) { x.NumeroPonderation = standard; });
    ModifierCours(d, [&](TypeCours& x) { x.NumeroPonderation = standard; });
    const uint32_t lien = Lien(d, Professeur, p);
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->LireArticle(lien, r);
    r.NumeroPonderation = double_; // the teacher's own weighting of the link
    B->XiRelationCoursRessource()->ModifierArticleSansControle(lien, r);
    AHE(Etablissement, p, 2);
    AHE(Etablissement, p, 1);
    AHE(Academie, p, 4);
    AHE(Academie, Prof(), 8);
    TypeDemiPension dp;
    dp.FDebutDemiPension = 4;
    dp.FFinDemiPension = 6;
    B->ParametresGrille()->ChargerDemiPension(dp);
    auto absence = [&](uint32_t ADebut, uint32_t AFin) {
        TypeAbsenceRessource a{};
        a.GenreRessource = Professeur;
        a.NumeroRessource = p;
        a.PlaceDebut = ADebut;
        a.PlaceFin = AFin;
        Inserer(B->XiAbsenceRessource(), a);
    };
    absence(140, 149); // Monday of week 3, the whole day
    absence(150, 152); // Tuesday morning
    TypeProfesseur x;
    B->XiProfesseur()->LireArticle(p, x);
    x.QuotiteService = TypeDuree(18.0 / 24);
    x.QuotiteServiceRendu = TypeDuree(1.0 / 24);
    B->XiProfesseur()->ModifierArticleSansControle(p, x);

    EXPECT_EQ(OccupationDeRessource(Professeur, p), Places(5));
    const TypeDuree ponderee = Places(3) + Places(4);
    EXPECT_EQ(OccupationPondereeProfesseur(p), ponderee);
    EXPECT_EQ(AHEProfesseur(p), TypeDuree(3.0 / 24));
    EXPECT_EQ(DechargeProfesseur(p), TypeDuree(4.0 / 24));
    EXPECT_EQ(DemiJourneesAbsenceProfesseur(p), 3u);
    EXPECT_EQ(BilanServiceProfesseur(p), ponderee + TypeDuree((1.0 - 18 + 3 + 4) / 24));
    B->XiProfesseur()->LireArticle(p, x);
    EXPECT_EQ(x.OccupationPonderee, ponderee) << "written to the teacher's row";
    EXPECT_EQ(x.AHE, TypeDuree(3.0 / 24));
}

TEST_F(TableOccupation, PlacedPlacesPerWeekForClassesAndParts) {
    const uint32_t k = UneClasse(), partie = Partie(k), p = Prof();
    auto place = [&](TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADuree, TypeEtatCours AEtat,
                     const TypeDomaine& ASemaines) {
        const uint32_t c = CoursDe(AGenre, ARessource, ADuree);
        ModifierCours(c, [&](TypeCours& x) {
            x.Etat = AEtat;
            x.DomaineCours = ASemaines;
        });
        return c;
    };
    place(Classe, k, 2, Pose, Semaines(1, 3));
    place(Classe, k, 3, Impose, Semaines(3, 4));
    place(Classe, k, 5, APoser, Semaines(1, 52));
    place(PartieDivision, partie, 4, Pose, SemainesEssai({2}));
    place(Professeur, p, 4, Pose, Semaines(1, 52));
    const uint32_t pere = UnCours(CoursPere, 0, 0, 3);
    ModifierCours(pere, [](TypeCours& x) { x.Etat = Pose; });
    Lien(pere, Classe, k);

    // Rows are read once all are made: making a row may move the others.
    AccederOccupation(Classe, k);
    AccederOccupation(PartieDivision, partie);
    AccederOccupation(Professeur, p);
    const TypeOccupationRessource* classe = TableOccupations()->Lire(Classe, k);
    const TypeOccupationRessource* laPartie = TableOccupations()->Lire(PartieDivision, partie);
    const TypeOccupationRessource* prof = TableOccupations()->Lire(Professeur, p);
    ASSERT_TRUE(classe && laPartie && prof);
    const std::array<uint32_t, 52> attendue{2, 2, 5, 3};
    EXPECT_EQ(classe->DureePlacee, attendue);
    std::array<uint32_t, 52> attenduePartie{};
    attenduePartie[1] = 4;
    EXPECT_EQ(laPartie->DureePlacee, attenduePartie);
    EXPECT_EQ(prof->DureePlacee, (std::array<uint32_t, 52>{})) << "classes and parts only";
}

namespace {

// Straightforward code: every link of the table, the rooms of a room group found by a scan of
// the room relations.
struct ModeleOccupation {
    TBaseXiBrv* B;

    std::vector<std::pair<TypeGenreRessource, uint32_t>> Mesurees(TypeGenreRessource AGenre, uint32_t ANumero) const {
        std::vector<std::pair<TypeGenreRessource, uint32_t>> r{{AGenre, ANumero}};
        if (AGenre != Salle || B->XiSalle()->GetNombreDOccurences(ANumero) < 2) return r;
        auto membres = [&](uint32_t AGroupe) {
            std::vector<uint32_t> m;
            for (uint32_t n : *B->XiRelationSalles()) {
                TypeRelationSalles x;
                B->XiRelationSalles()->LireArticle(n, x);
                if (x.NumeroGroupe == AGroupe) m.push_back(x.NumeroSalle);
            }
            return m;
        };
        for (uint32_t s : membres(ANumero)) {
            r.emplace_back(Salle, s);
            if (B->XiSalle()->GetNombreDOccurences(s) >= 2)
                for (uint32_t t : membres(s))
                    if (B->XiSalle()->GetNombreDOccurences(t) < 2) r.emplace_back(Salle, t);
        }
        return r;
    }

    // The courses of a resource: normal teaching, not a father, some link with weeks.
    std::set<uint32_t> Cours(TypeGenreRessource AGenre, uint32_t ANumero) const {
        std::set<uint32_t> c;
        for (uint32_t n : *B->XiRelationCoursRessource()) {
            TypeRelationCoursRessource l;
            B->XiRelationCoursRessource()->LireArticle(n, l);
            if (l.GenreRessource != AGenre || l.NumeroRessource != ANumero || l.DomaineRelation.EstVide()) continue;
            TypeCours x;
            if (!B->XiCours()->TryLireArticle(l.NumeroCours, x)) continue;
            if (x.StatutCours == EnseignementNormal && x.Parente != CoursPere) c.insert(l.NumeroCours);
        }
        return c;
    }

    void Calculer(TypeGenreRessource AGenre, uint32_t ANumero, double& AOccupation,
                  std::array<uint32_t, 52>& APlacee) const {
        AOccupation = 0;
        APlacee = {};
        for (const auto& [g, n] : Mesurees(AGenre, ANumero))
            for (uint32_t c : Cours(g, n)) {
                AOccupation += double(B->RequetesCoursDeRessource()->DureeDeLaRessourceDansLeCours(
                    c, g, -1, CDomainePlein, CDomainePlein, B->RequetesCours()->DureeDuCours(c), n));
                TypeCours x;
                B->XiCours()->LireArticle(c, x);
                if ((g == Classe || g == PartieDivision) && (x.Etat == Impose || x.Etat == Pose))
                    for (uint32_t w = 1; w <= 52; ++w)
                        if (x.DomaineCours.Contient(w)) APlacee[w - 1] += x.Duree;
            }
    }
};

} // namespace

TEST_F(TableOccupation, RowsMatchARecountOnRandomSchools) {
    for (uint32_t graine = 1; graine <= 8; ++graine) {
        SCOPED_TRACE(testing::Message() << "seed " << graine);
        SetUp();
        std::mt19937 alea(graine);
        TypeTailleEcoleAleatoire taille;
        taille.Cours = 20 + int32_t(graine * 7 % 41);
        taille.EtatsVaries = true;
        taille.Remplacements = true;
        const TEcoleAleatoire ecole = GenererEcoleAleatoire(*this, alea, taille);
        const ModeleOccupation modele{B};
        for (const auto& [genre, numero] : ecole.Ressources()) {
            SCOPED_TRACE(testing::Message() << int(genre) << " " << numero);
            double occupation;
            std::array<uint32_t, 52> placee;
            modele.Calculer(genre, numero, occupation, placee);
            EXPECT_NEAR(double(OccupationDeRessource(genre, numero)), occupation, 1e-9);
            const TypeOccupationRessource* ligne = TableOccupations()->Lire(genre, numero);
            ASSERT_NE(ligne, nullptr);
            EXPECT_EQ(ligne->DureePlacee, placee);
        }
        TearDown();
    }
    SetUp(); // for the fixture's own TearDown
}
