#include "data/xi/ChampTri.h"
#include "data/xi/XiTypes.h"

#include <algorithm>
#include <gtest/gtest.h>

struct TypeLigne {
    uint32_t Ident;
    String Nom;
    int32_t Ordre;
    uint32_t Parent;
    bool Long;
};
TLX_RECORD(TypeLigne, Ident, Nom, Ordre, Parent, Long)

namespace {

const TypeLigne& Ligne(const void* p) {
    return *static_cast<const TypeLigne*>(p);
}
int32_t ParNom(const void* A, const void* B) {
    const String &a = Ligne(A).Nom, &b = Ligne(B).Nom;
    return a < b ? -1 : b < a ? 1 : 0;
}

class TCompteRemplacements : public THookXi {
public:
    using THookXi::THookXi;
    void ApresRemplacement(uint32_t) override { ++Nombre; }
    THookXi* DebutNiveau() override { return nullptr; }
    void AnnulerNiveau(THookXi*) override {}
    void ValiderNiveau(THookXi*) override {}
    int Nombre = 0;
};

class ChampTri : public ::testing::Test {
protected:
    ChampTri() { t.AjouterHook(compte); }
    uint32_t Ajouter(const char16_t* ANom, uint32_t AParent = 0) {
        TypeLigne r{0, ANom, 0, AParent, false};
        return t.Inserer(&r);
    }
    std::vector<int32_t> Ordres() {
        std::vector<int32_t> o;
        for (uint32_t n : t) o.push_back(Ligne(t.RecordDe(n)).Ordre);
        return o;
    }
    TChampXi Champ(const char16_t* ANom) { return FournisseurChampsXi().Champ(TypeInfo<TypeLigne>(), ANom); }

    TXi t{ClasseArticle<TypeLigne>()};
    TCompteRemplacements* compte = new TCompteRemplacements(&t);
};

TEST_F(ChampTri, OrderFieldFollowsTheComparisonAndIsWrittenOnlyWhenWrong) {
    Ajouter(u"c");
    Ajouter(u"a");
    Ajouter(u"b");
    Ajouter(u"a");
    ComPtr<IChampTri> tri;
    CreerChampTri(&t, Champ(u"Ordre"), &ParNom, tri);
    tri->Update();
    // Equal records: the lower number first.
    EXPECT_EQ(Ordres(), (std::vector<int32_t>{4, 1, 3, 2}));
    compte->Nombre = 0;
    tri->Update();
    EXPECT_EQ(compte->Nombre, 0);
    Ajouter(u"0");
    tri->Update();
    EXPECT_EQ(Ordres(), (std::vector<int32_t>{5, 2, 4, 3, 1}));
    EXPECT_EQ(compte->Nombre, 5);
}

TEST_F(ChampTri, ChildRowsSortAfterTheirParentAndBeforeItsNextSibling) {
    const uint32_t b = Ajouter(u"b");
    const uint32_t a = Ajouter(u"a");
    const uint32_t ba = Ajouter(u"z", b); // child of b, named after every top row
    const uint32_t aa = Ajouter(u"y", a);
    const uint32_t aaa = Ajouter(u"0", aa);
    ComPtr<IChampTri> tri;
    CreerChampTriAvecParente(&t, Champ(u"Ordre"), Champ(u"Parent"), &ParNom, tri);
    tri->Update();
    auto ordre = [&](uint32_t n) { return Ligne(t.RecordDe(n)).Ordre; };
    EXPECT_EQ(ordre(a), 1);
    EXPECT_EQ(ordre(aa), 2);
    EXPECT_EQ(ordre(aaa), 3);
    EXPECT_EQ(ordre(b), 4);
    EXPECT_EQ(ordre(ba), 5);
}

TEST_F(ChampTri, ParentCycleEndsTheAncestorChain) {
    const uint32_t a = Ajouter(u"a");
    const uint32_t b = Ajouter(u"b", a);
    Ajouter(u"c");
    TypeLigne r = Ligne(t.RecordDe(a));
    r.Parent = b; // a and b are each other's parent
    t.Remplacer(a, &r);
    ComPtr<IChampTri> tri;
    CreerChampTriAvecParente(&t, Champ(u"Ordre"), Champ(u"Parent"), &ParNom, tri);
    tri->Update();
    std::vector<int32_t> ordres = Ordres();
    std::sort(ordres.begin(), ordres.end());
    EXPECT_EQ(ordres, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(ChampTri, BooleanFieldIsRecomputedWhereItChanges) {
    Ajouter(u"court");
    Ajouter(u"assez long");
    ComPtr<IMajChampBool> calcul;
    CreerCalculChampBool(
        &t, Champ(u"Long"), [](const void* r) { return Ligne(r).Nom.size() > 5; }, calcul);
    calcul->Update();
    EXPECT_FALSE(Ligne(t.RecordDe(1)).Long);
    EXPECT_TRUE(Ligne(t.RecordDe(2)).Long);
    EXPECT_EQ(compte->Nombre, 1);
    calcul->Update();
    EXPECT_EQ(compte->Nombre, 1);
}

} // namespace
