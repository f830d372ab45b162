#include "foundation/memory/AllocateurRawObjects.h"
#include "foundation/rtl/Exceptions.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct TCompteurs {
    int constructions = 0, destructions = 0, avantDestruction = 0;
};
TCompteurs g_compteurs;

// A class with fields that need finalisation and a destruction step of its own.
class TArticleTest : public TObject {
public:
    TArticleTest() { ++g_compteurs.constructions; }
    ~TArticleTest() override { ++g_compteurs.destructions; }
    void BeforeDestruction() override { ++g_compteurs.avantDestruction; }

    int32_t Numero = 0;
    String Nom;
};

// Plain data: nothing to destroy.
struct TEnregistrement {
    int32_t A;
    double B;
};

struct TConstructionRatee {
    TConstructionRatee() { throw EAbort(u"ratée"); }
};

class AllocateurRawObjects : public testing::Test {
protected:
    void SetUp() override { g_compteurs = {}; }
};

TEST_F(AllocateurRawObjects, ObjetsConstruitsDansLesBlocs) {
    TAllocateurRawObjects a(ClasseObjetsBruts<TArticleTest>, false, 4);
    EXPECT_TRUE(a.CleanupNecessaire());
    EXPECT_EQ(a.Classe(), ClassOf<TObject>()); // TArticleTest declares no descriptor of its own
    // The owner slot follows the instance.
    EXPECT_EQ(a.TailleBloc(), int32_t((sizeof(TArticleTest) + 7) / 8 * 8 + sizeof(void*)));

    TArticleTest* o = a.AllouerObjet<TArticleTest>();
    EXPECT_EQ(g_compteurs.constructions, 1);
    o->Numero = 42;
    o->Nom = u"une chaîne assez longue pour être allouée sur le tas";
    a.DetruireObjet(o);
    EXPECT_EQ(g_compteurs.destructions, 1);
    EXPECT_EQ(g_compteurs.avantDestruction, 0); // fields finalised only, no destruction step
    EXPECT_EQ(a.NbElemsAlloues(), 0);

    TArticleTest* p = a.AllouerObjet<TArticleTest>();
    EXPECT_EQ(static_cast<void*>(p), static_cast<void*>(o)); // the element is reused...
    EXPECT_EQ(p->Numero, 0);                                 // ...and the object starts cleared
    EXPECT_TRUE(p->Nom.empty());
}

TEST_F(AllocateurRawObjects, DestructeurNecessaire) {
    TAllocateurRawObjects a(ClasseObjetsBruts<TArticleTest>, true, 4);
    auto* o = a.AllouerObjet<TArticleTest>();
    a.DetruireObjet(o);
    a.DetruireObjet(nullptr);
    EXPECT_EQ(g_compteurs.avantDestruction, 1);
    EXPECT_EQ(g_compteurs.destructions, 1);
    EXPECT_EQ(a.NbElemsAlloues(), 0);
}

TEST_F(AllocateurRawObjects, DetruireTousLesObjetsVivants) {
    TAllocateurRawObjects a(ClasseObjetsBruts<TArticleTest>, false, 4);
    std::vector<TArticleTest*> objets;
    for (int i = 0; i < 6; ++i) { // a full block of 4 and 2 of a block of 7
        objets.push_back(a.AllouerObjet<TArticleTest>());
        objets.back()->Nom.assign(40, char16_t(u'a' + i));
    }
    a.DetruireObjet(objets[1]);
    a.DetruireObjet(objets[5]);
    a.DetruireTousLesObjets();
    EXPECT_EQ(g_compteurs.destructions, 6); // each object once, never-used elements untouched
    EXPECT_EQ(a.NbElemsAlloues(), 0);
    a.DetruireTousLesObjets();
    EXPECT_EQ(g_compteurs.destructions, 6);
}

TEST_F(AllocateurRawObjects, ClearEtDestructionDeLAllocateur) {
    {
        TAllocateurRawObjects a(ClasseObjetsBruts<TArticleTest>, true, 2);
        for (int i = 0; i < 5; ++i) a.AllouerObjet<TArticleTest>();
        a.Clear();
        EXPECT_EQ(g_compteurs.destructions, 5);
        EXPECT_EQ(a.NbElemsAlloues(), 0);
        for (int i = 0; i < 3; ++i) a.AllouerObjet<TArticleTest>()->Nom = String(40, u'x');
    }
    EXPECT_EQ(g_compteurs.destructions, 8);
    EXPECT_EQ(g_compteurs.constructions, 8);
}

TEST_F(AllocateurRawObjects, DonneesSimplesSansCaseProprietaire) {
    TAllocateurRawObjects a(ClasseObjetsBruts<TEnregistrement>, false, 3);
    EXPECT_FALSE(a.CleanupNecessaire());
    EXPECT_EQ(a.Classe(), nullptr);
    EXPECT_EQ(a.TailleBloc(), int32_t(sizeof(TEnregistrement)));
    auto* e = a.AllouerObjet<TEnregistrement>();
    e->A = 7;
    e->B = 2.5;
    a.DetruireObjet(e);
    auto* f = a.AllouerObjet<TEnregistrement>();
    EXPECT_EQ(f, e);
    EXPECT_EQ(f->A, 0);
    EXPECT_EQ(f->B, 0.0);
}

TEST_F(AllocateurRawObjects, ErreursDeClasseEtDeConstruction) {
    TAllocateurRawObjects a(ClasseObjetsBruts<TEnregistrement>, false, 3);
    EXPECT_THROW(a.AllouerObjet<TArticleTest>(), EInvalidCast);
    EXPECT_EQ(g_compteurs.constructions, 0);

    TAllocateurRawObjects b(ClasseObjetsBruts<TConstructionRatee>, true, 3);
    EXPECT_THROW(b.AllouerObjet(), EAbort);
    EXPECT_EQ(b.NbElemsAlloues(), 0); // the element went back
}

} // namespace
