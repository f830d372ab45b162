// The sorted table of article numbers: sorted insertion and search, growth and shrinking by
// whole steps, the set operations, and its serialised bytes.

#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FormatSerialisation.h"
#include "tables/common/TableauIndices.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

std::vector<uint32_t> ElementsTableauIndices(const TTableauIndices& ATableau) {
    return ATableau.VersTableauCardinal();
}

std::unique_ptr<TTableauIndices> TableauIndicesDe(std::initializer_list<uint32_t> AValeurs) {
    auto t = std::make_unique<TTableauIndices>();
    for (uint32_t v : AValeurs) t->Ajouter(v);
    return t;
}

} // namespace

TEST(TableauIndices, SortedInsertionAndSearch) {
    TTableauIndices t;
    EXPECT_TRUE(t.Ajouter(5));
    EXPECT_TRUE(t.Ajouter(3));
    EXPECT_TRUE(t.Ajouter(9));
    EXPECT_FALSE(t.Ajouter(3));
    EXPECT_EQ(ElementsTableauIndices(t), (std::vector<uint32_t>{3, 5, 9}));
    int32_t position = 0;
    EXPECT_FALSE(t.Chercher(4, position));
    EXPECT_EQ(position, 2);
    EXPECT_TRUE(t.Chercher(9, position));
    EXPECT_EQ(position, 3);
    EXPECT_TRUE(t.Ajouter(0xFFFFFFFFu)); // unsigned order
    EXPECT_EQ(t.GetElement0(3), 0xFFFFFFFFu);
    TTableauIndices vide;
    EXPECT_FALSE(vide.Chercher(1, position));
    EXPECT_EQ(position, 1);
}

TEST(TableauIndices, GrowsAndShrinksByWholeSteps) {
    TTableauIndices t;
    EXPECT_EQ(t.Capacite(), 0);
    for (uint32_t v = 1; v <= 17; ++v) t.Ajouter(v);
    EXPECT_EQ(t.Capacite(), 32);
    EXPECT_TRUE(t.Enlever(4));
    EXPECT_EQ(t.Count(), 16);
    EXPECT_EQ(t.Capacite(), 16);
    EXPECT_FALSE(t.Enlever(4));
    EXPECT_THROW(t.SupprimerPosition(17), ERangeError);
}

TEST(TableauIndices, SetOperations) {
    TTableauIndices a;
    a.Ajouter(std::vector<uint32_t>{2, 4});
    a.Fusionner(*TableauIndicesDe({1, 4, 7}));
    EXPECT_EQ(ElementsTableauIndices(a), (std::vector<uint32_t>{1, 2, 4, 7}));
    EXPECT_TRUE(TableauIndicesDe({2, 4})->EstInclusDans(*TableauIndicesDe({1, 2, 4})));
    EXPECT_FALSE(TableauIndicesDe({2, 5})->EstInclusDans(*TableauIndicesDe({1, 2, 4})));
    EXPECT_TRUE(TTableauIndices().EstInclusDans(*TableauIndicesDe({1})));
    EXPECT_FALSE(TableauIndicesDe({1, 3})->AUneIntersectionAvec(*TableauIndicesDe({2, 4})));
    EXPECT_TRUE(TableauIndicesDe({1, 3})->AUneIntersectionAvec(*TableauIndicesDe({3})));

    TTableauIndices d;
    for (uint32_t v : {7u, 3u, 7u, 1u}) d.AjouterEnFin(v);
    d.Dedoublonner();
    EXPECT_EQ(ElementsTableauIndices(d), (std::vector<uint32_t>{7, 3, 1}));
    TTableauIndices e;
    e.Ajouter(std::vector<uint32_t>{1, 2, 3});
    e.EnleverTableau(*TableauIndicesDe({2, 9}));
    EXPECT_EQ(ElementsTableauIndices(e), (std::vector<uint32_t>{1, 3}));
}

TEST(TableauIndices, SerialisedBytesAndReadingBack) {
    TTableauIndices t;
    for (uint32_t v : {9u, 2u}) t.AjouterEnFin(v);
    TMemoryStream flux;
    {
        TBinaryFormatter f(nullptr, true, &flux, false);
        t.Serialiser(&f, nullptr);
    }
    ASSERT_EQ(flux.Size(), 12);
    const uint8_t attendu[] = {2, 0, 0, 0, 9, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_EQ(std::memcmp(flux.Memory(), attendu, sizeof attendu), 0);

    TTableauIndices grand;
    for (uint32_t v = 1; v <= 20; ++v) grand.Ajouter(v * 3);
    TMemoryStream flux2;
    {
        TBinaryFormatter f(nullptr, true, &flux2, false);
        grand.Serialiser(&f, nullptr);
    }
    flux2.SetPosition(0);
    TTableauIndices lu;
    lu.Ajouter(1);
    {
        TBinaryFormatter f(nullptr, true, &flux2, false);
        lu.Deserialiser(&f, nullptr);
    }
    EXPECT_EQ(lu.Capacite(), 32);
    EXPECT_EQ(ElementsTableauIndices(lu), ElementsTableauIndices(grand));

    // A negative count, or one beyond the bytes, is refused.
    const uint8_t negatif[] = {0xFF, 0xFF, 0xFF, 0xFF};
    TMemoryStream flux3;
    flux3.WriteBuffer(negatif, 4);
    flux3.SetPosition(0);
    TBinaryFormatter f3(nullptr, true, &flux3, false);
    EXPECT_THROW(lu.Deserialiser(&f3, nullptr), Exception);
    const uint8_t tropLong[] = {0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0};
    TMemoryStream flux4;
    flux4.WriteBuffer(tropLong, 8);
    flux4.SetPosition(0);
    TBinaryFormatter f4(nullptr, true, &flux4, false);
    EXPECT_THROW(lu.Deserialiser(&f4, nullptr), Exception);
}

TEST(TableauIndices, WrittenAsAnObjectItIsReadBackThroughItsInstantiator) {
    TTableauIndices t;
    for (uint32_t v : {4u, 8u}) t.Ajouter(v);
    TMemoryStream flux;
    TBinaryFormatter(nullptr, true, &flux, false).WriteObject(&t, &TFSComplet::ClassInfo);
    flux.SetPosition(0);
    std::unique_ptr<TObject> lu(TBinaryFormatter(nullptr, true, &flux, false).ReadObject(&TFSComplet::ClassInfo));
    auto* tableau = dynamic_cast<TTableauIndices*>(lu.get());
    ASSERT_TRUE(tableau);
    EXPECT_EQ(tableau->Pas(), 16);
    EXPECT_EQ(tableau->VersTableauCardinal(), (std::vector<uint32_t>{4, 8}));
}
