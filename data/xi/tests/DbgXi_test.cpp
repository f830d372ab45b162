#include "data/xi/DbgXi.h"
#include "data/xi/tests/BaseEssai.h"

#include <gtest/gtest.h>

namespace {

// An index that cannot answer: the dump fails.
class TIndexEnPanne : public TIndexXi {
public:
    explicit TIndexEnPanne(TXi* ATable) : TIndexXi(ATable, nullptr, nullptr, nullptr) {}
    THookXi* DebutNiveau() override { return nullptr; }
    void AnnulerNiveau(THookXi*) override {}
    void ValiderNiveau(THookXi*) override {}
    void SuivantDansIndex(int32_t&, uint32_t&) override {}
    uint32_t NumeroDeRang(int32_t) override { throw Exception(u"en panne"); }
    int32_t RangDeNumero(uint32_t) override { return 0; }
    void NumerosDansOrdre(std::vector<uint32_t>&) override {}
    int32_t NombreDansIndex() override { return 0; }
};

TEST(DbgXi, FieldNamesDump) {
    TXiNomEssai t;
    const TBytes attendu = {0xEF, 0xBE, 0xAD, 0xDE, 0x2E, 0x00, 0x00, 0x00, // marker, length
                            0x14, 0x00, 0x00, 0x00, 'I',  'd',  'e',  'n',  't',
                            ' ',  '@',  '0',  ' ',  ':',  ' ',  't',  'k', // "Ident @0 :
                            'I',  'n',  't',  'e',  'g',  'e',  'r',       //  tkInteger"
                            0x12, 0x00, 0x00, 0x00, 'N',  'o',  'm',  ' ',  '@',
                            '8',  ' ',  ':',  ' ',  't',  'k',  'U',  'S', // "Nom @8 :
                            't',  'r',  'i',  'n',  'g'};                  //  tkUString"
    EXPECT_EQ(TDbgXi::NomsChamps(&t), attendu);
}

TEST(DbgXi, RecordsDumpFollowsTheIndexAndMarksMissingRanks) {
    TXiNomEssai t;
    TypeNomEssai b{0, u"B"}, a{0, u"A"};
    t.CreerArticle(b);
    t.CreerArticle(a);
    const TBytes attendu = {
        0xEF, 0xBE, 0xAD, 0xDE, 0x2F, 0x00, 0x00, 0x00, // marker, length
        0x01, 0x00, 0x00, 0x00, '2',  0x01, 0x00, 0x00, 0x00, '2', 0x01, 0x00, 0x00, 0x00, 'A', // rank 1
        0x01, 0x00, 0x00, 0x00, '1',  0x01, 0x00, 0x00, 0x00, '1', 0x01, 0x00, 0x00, 0x00, 'B', // rank 2
        0x01, 0x00, 0x00, 0x00, '0',  0x02, 0x00, 0x00, 0x00, '<', '>',  0x02, 0x00, 0x00, 0x00, '<', '>'};
    EXPECT_EQ(TDbgXi::Articles(&t, 1, 3, t.IndexNom), attendu);
    // The natural index by default: numbers in ascending order.
    const TBytes naturel = TDbgXi::Articles(&t, 1, 1);
    ASSERT_EQ(naturel.size(), 8u + 15u);
    EXPECT_EQ(naturel[12], '1');
}

TEST(DbgXi, DumpIsEmptyWhenBuildingItFails) {
    TXiNomEssai t;
    TIndexEnPanne index(&t);
    EXPECT_TRUE(TDbgXi::Articles(&t, 1, 1, &index).empty());
}

} // namespace
