#include "data/xi/TransactionXi.h"
#include "data/xi/tests/XiEssai.h"

#include <gtest/gtest.h>

namespace {

using Numeros = std::vector<uint32_t>;

class TransactionXi : public ::testing::Test {
protected:
    void SetUp() override {
        int32_t cle = 4;
        for (const char16_t* nom : {u"A", u"B", u"C", u"D"}) t.Ins(Essai(nom, cle-- / 2));
    }
    TXiEssai t;
    // Declared before the articles, as tables do.
    TIndexXi* parNom = IndexSur(&t, &ComparerNom, true);
    TIndexXi* parCle = IndexSur(&t, &ComparerCle, false);
};

TEST_F(TransactionXi, BeginsWithoutChangesCostNothing) {
    t.OuvrirTransaction();
    t.OuvrirTransaction();
    EXPECT_TRUE(t.EnTransaction());
    EXPECT_EQ(t.TransactionCourante(), nullptr);
    t.ValiderTransaction();
    t.AnnulerTransaction();
    EXPECT_FALSE(t.EnTransaction());
}

TEST_F(TransactionXi, BeginsInARowShareOneLevel) {
    t.OuvrirTransaction();
    t.OuvrirTransaction();
    t.Rempl(1, Essai(u"A2"));
    ASSERT_NE(t.TransactionCourante(), nullptr);
    EXPECT_EQ(t.TransactionCourante()->FTag, 4);
    t.ValiderTransaction(); // consumes the merged begin
    EXPECT_NE(t.TransactionCourante(), nullptr);
    t.AnnulerTransaction();
    EXPECT_EQ(t.Lire(1).Nom, u"A");
    EXPECT_FALSE(t.EnTransaction());
}

TEST_F(TransactionXi, InnerRollbackKeepsTheOuterChange) {
    t.OuvrirTransaction();
    t.Rempl(1, Essai(u"A1"));
    t.OuvrirTransaction();
    t.Rempl(1, Essai(u"A2"));
    EXPECT_EQ(t.TransactionCourante()->FTag, 8);
    t.AnnulerTransaction();
    EXPECT_EQ(t.Lire(1).Nom, u"A1");
    t.ValiderTransaction();
    EXPECT_EQ(t.Lire(1).Nom, u"A1");
    EXPECT_FALSE(t.EnTransaction());
}

TEST_F(TransactionXi, RolledBackCreationFreesItsNumber) {
    t.OuvrirTransaction();
    EXPECT_EQ(t.Ins(Essai(u"X")), 5u);
    t.AnnulerTransaction();
    EXPECT_FALSE(t.Existe(5));
    EXPECT_EQ(t.NombreArticles(), 4u);
    EXPECT_EQ(t.Ins(Essai(u"Y")), 5u);
}

TEST_F(TransactionXi, RemovedArticleComesBackUnderItsNumber) {
    TArticleXi_* x = t.GetArticle(2, 1);
    t.OuvrirTransaction();
    t.Retirer(2);
    EXPECT_EQ(t.Ins(Essai(u"Y")), 2u);
    t.AnnulerTransaction();
    EXPECT_EQ(t.GetArticle(2, 1), x);
    EXPECT_EQ(t.Lire(2).Nom, u"B");
    EXPECT_EQ(t.NombreArticles(), 4u);
    EXPECT_EQ(t.NumerosLibres().Count(), 0);
    EXPECT_EQ(Ordre(parNom), (Numeros{1, 2, 3, 4}));
    EXPECT_EQ(Ordre(parCle), (Numeros{4, 2, 3, 1}));
}

TEST_F(TransactionXi, EmptyingIsRolledBack) {
    t.Retirer(3);
    t.Rempl(1, Essai(u"Z", 5));
    const Numeros nom = Ordre(parNom), cle = Ordre(parCle);
    EXPECT_EQ(nom, (Numeros{2, 4, 1}));
    EXPECT_EQ(cle, (Numeros{4, 2, 1}));
    t.OuvrirTransaction();
    t.Vider();
    EXPECT_EQ(t.NombreArticles(), 0u);
    EXPECT_EQ(t.Ins(Essai(u"N")), 1u);
    t.AnnulerTransaction();
    EXPECT_EQ(t.NombreArticles(), 3u);
    EXPECT_EQ(t.Lire(1).Nom, u"Z");
    EXPECT_EQ(t.Lire(4).Nom, u"D");
    EXPECT_FALSE(t.Existe(3));
    EXPECT_EQ(Ordre(parNom), nom);
    EXPECT_EQ(Ordre(parCle), cle);
    EXPECT_EQ(t.Ins(Essai(u"C")), 3u);
}

TEST_F(TransactionXi, RemovalInANestedLevelIsReleasedByTheOuterCommit) {
    TArticleXi_* a = t.GetArticle(1, 1);
    t.OuvrirTransaction();
    t.Rempl(1, Essai(u"A1"));
    TInfosTransaction* externe = t.TransactionCourante();
    EXPECT_EQ(externe->FBackups.size(), 1u);
    EXPECT_EQ(a->FTransaction, externe->TagSauve());
    t.OuvrirTransaction();
    t.Retirer(1);
    t.ValiderTransaction();
    // The removed article and its backup now belong to the outer level.
    EXPECT_EQ(t.TransactionCourante(), externe);
    EXPECT_EQ(externe->FRetires, std::vector<TArticleXi_*>{a});
    EXPECT_EQ(externe->FBackups.size(), 1u);
    t.ValiderTransaction();
    EXPECT_FALSE(t.Existe(1));
    EXPECT_EQ(t.TransactionCourante(), nullptr);
}

TEST_F(TransactionXi, CommitHandsStampsToTheEnclosingLevel) {
    t.OuvrirTransaction();
    t.Rempl(2, Essai(u"B1"));
    TInfosTransaction* externe = t.TransactionCourante();
    t.OuvrirTransaction();
    const uint32_t cree = t.Ins(Essai(u"E"));
    t.Rempl(1, Essai(u"A1"));
    t.Rempl(2, Essai(u"B2")); // already backed up outside: backed up again here
    t.ValiderTransaction();
    EXPECT_EQ(t.GetArticle(cree, 1)->FTransaction, externe->TagCree());
    EXPECT_EQ(t.GetArticle(1, 1)->FTransaction, externe->TagSauve());
    EXPECT_EQ(externe->FBackups.size(), 2u); // the inner backup of 2 was dropped
    t.AnnulerTransaction();
    EXPECT_EQ(t.Lire(1).Nom, u"A");
    EXPECT_EQ(t.Lire(2).Nom, u"B");
    EXPECT_FALSE(t.Existe(cree));
    EXPECT_EQ(t.GetArticle(1, 1)->FTransaction, 0);

    t.OuvrirTransaction();
    const uint32_t valide = t.Ins(Essai(u"F"));
    t.ValiderTransaction();
    EXPECT_EQ(t.GetArticle(valide, 1)->FTransaction, -2);
}

TEST_F(TransactionXi, ArticlesCreatedAndRemovedInALevelGoBackAtOnce) {
    t.OuvrirTransaction();
    const uint32_t n = t.Ins(Essai(u"X"));
    EXPECT_EQ(t.TransactionCourante()->FCrees.size(), 1u);
    t.Retirer(n);
    EXPECT_TRUE(t.TransactionCourante()->FCrees.empty());
    EXPECT_TRUE(t.TransactionCourante()->FRetires.empty());
    t.ValiderTransaction();
    EXPECT_EQ(t.NombreArticles(), 4u);
}

TEST_F(TransactionXi, CreatedArticlesRemovedOutOfOrderWaitUntilHalfTheListIsAbandoned) {
    t.OuvrirTransaction();
    const uint32_t a = t.Ins(Essai(u"X")), b = t.Ins(Essai(u"Y")), c = t.Ins(Essai(u"Z"));
    TInfosTransaction* niveau = t.TransactionCourante();
    t.Retirer(a);
    EXPECT_EQ(niveau->FCrees.size(), 3u);
    EXPECT_EQ(niveau->FNbAbandonnes, 1u);
    t.Retirer(b); // two of three abandoned: compacted
    EXPECT_EQ(niveau->FCrees, std::vector<TArticleXi_*>{t.GetArticle(c, 1)});
    EXPECT_EQ(niveau->FNbAbandonnes, 0u);
    EXPECT_EQ(t.Ins(Essai(u"W")), a); // the smallest free number again
    t.Retirer(a);                     // the last created goes at once
    EXPECT_EQ(niveau->FCrees.size(), 1u);
    t.ValiderTransaction();
    EXPECT_EQ(t.Lire(c).Nom, u"Z");
    EXPECT_EQ(t.GetArticle(c, 1)->FTransaction, -2);
    EXPECT_EQ(t.NombreArticles(), 5u);
}

// Removed from the lowest up, the last removal takes every free number at once.
TEST_F(TransactionXi, RemovingFromTheLowestUpInALevelRollsBackEveryFreeNumber) {
    t.Retirer(2);
    t.OuvrirTransaction();
    t.Retirer(1);
    EXPECT_EQ(t.NumerosLibres().Items(), (Numeros{1, 2}));
    t.Retirer(3);
    t.Retirer(4);
    EXPECT_EQ(t.NumerosLibres().Count(), 0);
    EXPECT_EQ(t.NombreLogique(), 0u);
    EXPECT_EQ(t.Ins(Essai(u"X")), 1u);
    t.AnnulerTransaction();
    EXPECT_EQ(t.NumerosLibres().Items(), (Numeros{2}));
    EXPECT_EQ(t.NombreLogique(), 4u);
    EXPECT_EQ(Ordre(parNom), (Numeros{1, 3, 4}));
    t.Retirer(4); // 3 stays: only the free numbers just below go
    EXPECT_EQ(t.NumerosLibres().Items(), (Numeros{2}));
    EXPECT_EQ(t.NombreLogique(), 3u);
}

// Many free numbers (more than a handful, so that the set's storage works at its front):
// insertions take them from the lowest up, a deletion gives one back in its place, and a
// rollback gives back exactly what the level took, so the same numbers come out again in
// the same order.
TEST_F(TransactionXi, FreeNumbersComeOutLowestFirstAfterDeletionsAndARollback) {
    int32_t suivant = 0; // names are unique in one index
    auto nouveau = [&] { return t.Ins(Essai(u"N" + IntToStr(suivant++))); };
    for (int i = 5; i <= 300; ++i) nouveau();
    Numeros libres;
    for (uint32_t n = 1; n < 300; ++n)
        if (n % 3 != 0) {
            t.Retirer(n);
            libres.push_back(n);
        }
    ASSERT_EQ(t.NumerosLibres().Items(), libres);

    t.OuvrirTransaction();
    Numeros pris;
    for (int i = 0; i < 150; ++i) pris.push_back(nouveau());
    EXPECT_EQ(pris, Numeros(libres.begin(), libres.begin() + 150));
    // Given back below the remaining free ones: the next insertions take them first.
    t.Retirer(4);
    t.Retirer(3);
    t.Retirer(300); // the highest: the free numbers just below it go with it
    EXPECT_EQ(t.NombreLogique(), 297u);
    EXPECT_EQ(nouveau(), 3u);
    EXPECT_EQ(nouveau(), 4u);
    EXPECT_EQ(nouveau(), libres[150]);
    t.AnnulerTransaction();
    EXPECT_EQ(t.NumerosLibres().Items(), libres);
    EXPECT_EQ(t.NombreArticles(), 300u - libres.size());

    pris.clear();
    for (size_t i = 0; i < libres.size() + 2; ++i) pris.push_back(nouveau());
    Numeros attendus = libres;
    attendus.push_back(301);
    attendus.push_back(302);
    EXPECT_EQ(pris, attendus);
    EXPECT_EQ(t.NumerosLibres().Count(), 0);
}

// A row that counts its live copies: every record the table made is destroyed once.
struct TypeCompteVivants {
    uint32_t Ident = 0;
    int32_t Valeur = 0;
    TypeCompteVivants() { ++Vivants; }
    explicit TypeCompteVivants(int32_t AValeur) : Valeur(AValeur) { ++Vivants; }
    TypeCompteVivants(const TypeCompteVivants& A) : Ident(A.Ident), Valeur(A.Valeur) { ++Vivants; }
    TypeCompteVivants& operator=(const TypeCompteVivants&) = default;
    ~TypeCompteVivants() { --Vivants; }
    static inline int Vivants = 0;
};

class TXiCompteVivants : public TXiCourant {
public:
    TXiCompteVivants() : TXiCourant(ClasseArticle<TypeCompteVivants>()) { InstallerGestionCourant(); }
    TGestionCourant_* CreerGestionCourant() override { return new TGestionCourant<TypeCompteVivants>(this); }
    uint32_t Ins(int32_t AValeur) {
        const TypeCompteVivants r(AValeur);
        return Inserer(&r);
    }
    bool Rempl(uint32_t ANumero, int32_t AValeur) {
        const TypeCompteVivants r(AValeur);
        return Remplacer(ANumero, &r);
    }
};

TEST(TransactionXiDestruction, DestroyingATableRollsBackItsOpenLevelsAndFreesEachRecordOnce) {
    const int avant = TypeCompteVivants::Vivants;
    auto* table = new TXiCompteVivants;
    const uint32_t a = table->Ins(1);
    table->OuvrirTransaction();
    table->Rempl(a, 2);
    table->OuvrirTransaction();
    table->Ins(3);
    table->Retirer(a);
    table->OuvrirTransaction(); // pending, dropped
    EXPECT_GT(TypeCompteVivants::Vivants, avant);
    delete table;
    EXPECT_EQ(TypeCompteVivants::Vivants, avant);
}

} // namespace
