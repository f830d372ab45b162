// The permutable courses: the answer of the lookup with and without a table in the course
// constraint set, an overlapping record, the table's numbers, window and hint references; and
// the violation corrector as the application's extension.

#include "engine/constraints/CoursPermutables.h"
#include "engine/tests/JeuMoteurEssai.h"
#include "engine/violations/CorrecteurViolation.h"

#include <gtest/gtest.h>

namespace {

class TDiagsPourHintsEssai : public TObjetInterfacable, public virtual IDiagsPourHintsPermutable {
public:
    explicit TDiagsPourHintsEssai(int& AVivants) : TObjetInterfacable(true), FVivants(AVivants) { ++FVivants; }
    ~TDiagsPourHintsEssai() override { --FVivants; }
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IDiagsPourHintsPermutable>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }

private:
    int& FVivants;
};

TypeCoursPermutable Permutable(uint32_t ANumeroCible, bool ASuperpose, TypeDiagnostics AOrigine, TypeDiagnostics ACible) {
    TypeCoursPermutable p;
    p.NumeroCible = ANumeroCible;
    p.DiagnoOrigine = AOrigine;
    p.DiagnoCible = ACible;
    p.Superpose = ASuperpose;
    return p;
}

class CoursPermutables : public JeuMoteurEssai {
protected:
    void SetUp() override {
        JeuMoteurEssai::SetUp();
        CreerJeuDeContraintesCours(G_JeuDeContraintesCours, Info, false);
    }
    void TearDown() override {
        if (G_JeuDeContraintesCours) G_JeuDeContraintesCours->SetCoursPermutables(nullptr);
        JeuMoteurEssai::TearDown();
    }
    TXiCoursPermutable Table;
};

TEST_F(CoursPermutables, WithoutATableNoCourseIsPermutable) {
    const TypeDiagnostics marque{DiagMaximumHoraireRessourceJourneeAB};
    Table.Creer(Permutable(7, false, {}, {}));
    for (bool avecJeu : {true, false}) {
        SCOPED_TRACE(avecJeu);
        if (!avecJeu) G_JeuDeContraintesCours.reset();
        for (uint32_t cours : {0u, 1u, 7u, UINT32_MAX}) {
            TypeDiagnostics origine = marque, cible = marque;
            EXPECT_FALSE(ChercherCoursPermutable(cours, origine, cible));
            EXPECT_EQ(origine, marque);
            EXPECT_EQ(cible, marque);
            EXPECT_FALSE(EstCoursPermutable(cours));
        }
    }
}

TEST_F(CoursPermutables, TheRecordOfTheCourseAnswersAndHandsOutItsDiagnostics) {
    const TypeDiagnostics a{DiagMaximumHoraireRessourceJourneeAB}, b{DiagRecreation}, marque{DiagIndisponibiliteSoupleProf};
    Table.Creer(Permutable(4, false, a, b));
    Table.Creer(Permutable(9, true, b, a)); // the two courses would overlap
    Table.Creer(Permutable(4, true, b, b)); // a later record of the same course is not read
    G_JeuDeContraintesCours->SetCoursPermutables(&Table);
    struct Cas {
        uint32_t Cours;
        bool Reponse;
        TypeDiagnostics Origine, Cible;
    };
    const Cas cas[] = {
        {4, true, a, b},
        {9, false, b, a}, // overlapping: not permutable, the diagnostics still handed out
        {5, false, marque, marque},
        {0, false, marque, marque},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Cours);
        TypeDiagnostics origine = marque, cible = marque;
        EXPECT_EQ(ChercherCoursPermutable(c.Cours, origine, cible), c.Reponse);
        EXPECT_EQ(origine, c.Origine);
        EXPECT_EQ(cible, c.Cible);
        EXPECT_EQ(EstCoursPermutable(c.Cours), c.Reponse);
    }
}

// A teacher's course to place beside two placed ones of two places: the one the table names
// permutable leaves the course its own start place over its places (the course could take its
// place by exchanging them), the one that would overlap instead forbids as any cousin; outside
// an evaluation with permutations both forbid every overlapping start.
TEST_F(CoursPermutables, APermutableCousinLeavesTheCourseItsOwnStartOnly) {
    const uint32_t prof = Prof();
    auto pose = [&](uint32_t APlace) {
        const uint32_t c = UnCours(CoursSimple, 0, APlace, 2);
        ModifierCours(c, [](TypeCours& x) { x.Etat = Pose; });
        Lien(c, Professeur, prof);
        return c;
    };
    const uint32_t permutable = pose(4), superpose = pose(12);
    const uint32_t cours = UnCours(CoursSimple, 0, 0, 2);
    Lien(cours, Professeur, prof);
    Table.Creer(Permutable(permutable, false, {}, {}));
    Table.Creer(Permutable(superpose, true, {}, {}));
    G_JeuDeContraintesCours->SetCoursPermutables(&Table);
    const TypeDomaine semaines = SemainesEssai({1, 2});
    auto interdites = [&](TypeModeEvaluationCours AMode) {
        G_JeuDeContraintesCours->AppliquerContraintesCoursNumero(cours, semaines, AMode, true, {}, *Grille);
        std::vector<uint32_t> r;
        for (uint32_t p = 0; p < 20; ++p)
            if (!Grille->Possible(semaines, p)) r.push_back(p);
        return r;
    };
    EXPECT_EQ(interdites(meEvaluerCoursPermutations), (std::vector<uint32_t>{3, 5, 9, 11, 12, 13, 19}));
    EXPECT_TRUE(Diags(3).Contains(DiagOccupe));
    EXPECT_EQ(interdites(meEvaluerCoursPlacesPossibles), (std::vector<uint32_t>{3, 4, 5, 9, 11, 12, 13, 19}));
}

TEST(TableCoursPermutables, NumbersWindowAndHintReferences) {
    int vivants = 0;
    {
        TXiCoursPermutable t;
        TypeCoursPermutable p = Permutable(3, false, {}, {});
        p.IDiagsPourHintsCible = ComPtr<IDiagsPourHintsPermutable>(new TDiagsPourHintsEssai(vivants));
        p.IDiagsPourHintsOrigine = ComPtr<IDiagsPourHintsPermutable>(new TDiagsPourHintsEssai(vivants));
        const uint32_t n1 = t.Creer(p);
        p = Permutable(3, true, {}, {});
        const uint32_t n2 = t.Creer(p);
        EXPECT_EQ(n1, 1u);
        EXPECT_EQ(n2, 2u);
        EXPECT_EQ(t.NumeroArticleCourant(), n2);
        // The table and its window hold the first record's references.
        EXPECT_EQ(vivants, 2);
        EXPECT_EQ(t.ChercherParCible(3), n1);
        EXPECT_EQ(t.Courant.IDiagsPourHintsCible, t.Lire(n1).IDiagsPourHintsCible);
        EXPECT_EQ(t.ChercherParCible(8), 0u);
        EXPECT_EQ(t.NumeroArticleCourant(), n1);

        t.Supprimer(n1);
        EXPECT_FALSE(t.Existe(n1));
        EXPECT_EQ(t.NumeroArticleCourant(), 0u);
        EXPECT_EQ(vivants, 0);
        EXPECT_THROW(t.Lire(n1), EListError);
        EXPECT_EQ(t.ChercherParCible(3), n2);
        // A deleted number is not given again.
        EXPECT_EQ(t.Creer(Permutable(5, false, {}, {})), 3u);
        EXPECT_EQ(t.NombreArticles(), 2u);
        t.Supprimer(n1); // already gone: nothing
        EXPECT_EQ(t.NombreArticles(), 2u);

        p = Permutable(6, false, {}, {});
        p.IDiagsPourHintsCible = ComPtr<IDiagsPourHintsPermutable>(new TDiagsPourHintsEssai(vivants));
        t.Creer(p);
        p = TypeCoursPermutable{};
        EXPECT_EQ(vivants, 1);
        t.Vider();
        EXPECT_EQ(vivants, 0);
        EXPECT_EQ(t.NombreArticles(), 0u);
        EXPECT_EQ(t.ChercherParCible(6), 0u);
    }
    EXPECT_EQ(vivants, 0);
}

class TCorrecteurEssai : public TObjetInterfacable, public virtual ICorrecteurViolation {
public:
    TCorrecteurEssai() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<ICorrecteurViolation>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void DesactiverGestionViolations() override { ++Appels; }
    int Appels = 0;
};

TEST(CorrecteurViolation, TheRegisteredCorrectorOrNone) {
    EXPECT_FALSE(GetCorrecteurViolation());
    TCorrecteurEssai correcteur;
    TSingletonDictionnaireExtensions::AjouterExtension(ICorrecteurViolation::IID, &correcteur);
    ComPtr<ICorrecteurViolation> trouve = GetCorrecteurViolation();
    ASSERT_TRUE(trouve);
    trouve->DesactiverGestionViolations();
    EXPECT_EQ(correcteur.Appels, 1);
    trouve = nullptr;
    TSingletonDictionnaireExtensions::SupprimerExtension(ICorrecteurViolation::IID);
    EXPECT_FALSE(GetCorrecteurViolation());
}

} // namespace
