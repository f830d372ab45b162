#include "foundation/memory/Stockage.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint32_t> ToutExtraire(TStockage& s) {
    std::vector<uint32_t> r;
    while (s.Encore()) r.push_back(s.Extraire());
    return r;
}

TEST(Stockage, PileEtFile) {
    TPile pile;
    TStockage file(false);
    for (uint32_t v : {1u, 2u, 3u}) {
        pile.Add(v);
        file.Add(v);
    }
    EXPECT_EQ(ToutExtraire(pile), (std::vector<uint32_t>{3, 2, 1}));
    EXPECT_EQ(ToutExtraire(file), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(pile.Extraire(), 0u);
    EXPECT_EQ(file.GetNbPages(), 0u);
}

TEST(Stockage, PagesDeDixValeurs) {
    for (bool filo : {true, false}) {
        SCOPED_TRACE(filo);
        TStockage s(filo);
        std::vector<uint32_t> attendu;
        for (uint32_t v = 1; v <= 25; ++v) {
            s.Add(v);
            attendu.push_back(v);
            if (v == 10) {
                EXPECT_EQ(s.GetNbPages(), 1u);
            }
            if (v == 11) {
                EXPECT_EQ(s.GetNbPages(), 2u);
            }
        }
        EXPECT_EQ(s.GetNbPages(), 3u);
        for (int i = 0; i < 15; ++i) s.Extraire();
        EXPECT_EQ(s.Len(), 10u);
        EXPECT_EQ(s.GetNbPages(), 1u);
        // The values left are intact across the shrinks.
        attendu = filo ? std::vector<uint32_t>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}
                       : std::vector<uint32_t>{16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
        EXPECT_EQ(ToutExtraire(s), attendu);
    }
}

TEST(Stockage, ViderPuisAjouter) {
    TStockage s(false);
    for (uint32_t v = 0; v < 12; ++v) s.Add(v);
    s.Vider();
    EXPECT_FALSE(s.Encore());
    EXPECT_EQ(s.GetNbPages(), 0u);
    s.Add(42);
    EXPECT_EQ(s.Len(), 1u);
    EXPECT_EQ(s.Extraire(), 42u);
}

TEST(Stockage, AjouterUnAutreStockage) {
    TPile a;
    TStockage b(false);
    a.Add(1);
    for (uint32_t v : {7u, 8u, 9u}) b.Add(v);
    a.Add(&b);
    a.Add(nullptr);
    EXPECT_EQ(ToutExtraire(a), (std::vector<uint32_t>{9, 8, 7, 1}));

    TStockage s(false);
    for (uint32_t v = 1; v <= 8; ++v) s.Add(v);
    s.Add(&s); // doubles itself, across a page boundary
    EXPECT_EQ(s.Len(), 16u);
    EXPECT_EQ(ToutExtraire(s), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(Stockage, PileDesNumerosDeBase) {
    const uint32_t avant = NumeroBaseCourante;
    EXPECT_EQ(SetNumeroBaseCourante(5), 5u);
    EmpilerNumeroBaseCourante();
    SetNumeroBaseCourante(7);
    EmpilerNumeroBaseCourante();
    SetNumeroBaseCourante(9);
    EXPECT_TRUE(DepilerNumeroBaseCourante());
    EXPECT_EQ(NumeroBaseCourante, 7u);
    EXPECT_TRUE(DepilerNumeroBaseCourante());
    EXPECT_EQ(NumeroBaseCourante, 5u);
    EXPECT_FALSE(DepilerNumeroBaseCourante());
    EXPECT_EQ(NumeroBaseCourante, 5u);
    SetNumeroBaseCourante(avant);
}

} // namespace
