#include "exchange/exports/MappingStringObject.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<String> Cles(const MappingStringObject& AMapping, bool AReverse) {
    std::vector<String> cles;
    for (auto it = AMapping.Keys(false, AReverse); it.MoveNext();) cles.push_back(it.Current());
    return cles;
}

} // namespace

TEST(MappingStringObject, KeysIterateInOrdinalOrderBothWaysAndFreedSlotsAreReused) {
    TObject a, b, c, d;
    MappingStringObject m;
    m.Init(false);
    EXPECT_TRUE(Cles(m, false).empty());
    EXPECT_TRUE(Cles(m, true).empty());
    m.SetValue(u"b", &b);
    m.SetValue(u"a", &a);
    m.SetValue(u"c", &c);
    m.SetValue(u"B", &b); // ordinal: upper case first
    EXPECT_EQ(Cles(m, false), (std::vector<String>{u"B", u"a", u"b", u"c"}));
    EXPECT_EQ(Cles(m, true), (std::vector<String>{u"c", u"b", u"a", u"B"}));
    EXPECT_EQ(m.IndexOf(u"b"), 2);
    EXPECT_EQ(m.IndexOf(u"z"), -1);

    const int32_t slotA = m.SlotDe(u"a");
    m.DelKey(u"a");
    m.DelKey(u"absent");
    EXPECT_FALSE(m.HasKey(u"a"));
    m.SetValue(u"d", &d);
    EXPECT_EQ(m.SlotDe(u"d"), slotA);
    EXPECT_EQ(m.NbAssocs, 4);
    EXPECT_EQ(m.Count(), 4);
    EXPECT_EQ(m.GetValue(u"d"), &d);
    EXPECT_EQ(m.GetValue(u"a"), nullptr);
}

TEST(MappingStringObject, ValuesAreReplacedFoundAndCopiesAreIndependent) {
    TObject a, b;
    MappingStringObject m;
    m.Init(false);
    m.SetValue(u"x", &a);
    m.SetValue(u"x", &b);
    m.SetValue(u"vide", nullptr); // a cached "nothing" is still a key
    EXPECT_EQ(m.Count(), 2);
    TObject* v = &a;
    EXPECT_TRUE(m.TryGetValue(u"vide", v));
    EXPECT_EQ(v, nullptr);
    EXPECT_FALSE(m.TryGetValue(u"y", v));
    String cle;
    EXPECT_TRUE(m.HasValue(&b, cle));
    EXPECT_EQ(cle, u"x");
    EXPECT_FALSE(m.HasValue(&a));

    MappingStringObject copie = m;
    copie.SetValue(u"y", &a);
    copie.DelKey(u"x");
    EXPECT_EQ(m.Count(), 2);
    EXPECT_EQ(m.GetValue(u"x"), &b);
    EXPECT_FALSE(m.HasKey(u"y"));
    EXPECT_EQ(copie.KeyOfIndex(1, false), u"y");
    EXPECT_THROW(copie.KeyOfIndex(2, false), EListError);

    m.Clear();
    EXPECT_EQ(m.Count(), 0);
    EXPECT_EQ(copie.Count(), 2);
}

TEST(MappingStringObject, ReverseLookupKeepsAValueIndex) {
    TObject o[3];
    MappingStringObject m;
    m.Init(true);
    m.SetValue(u"a", &o[2]);
    m.SetValue(u"b", &o[0]);
    m.SetValue(u"c", &o[1]);
    m.SetValue(u"a", &o[1]); // moves in the value index
    std::vector<TObject*> valeurs;
    for (auto it = m.Values(true, false); it.MoveNext();) valeurs.push_back(it.Current());
    EXPECT_EQ(valeurs.size(), 3u);
    EXPECT_TRUE(std::is_sorted(valeurs.begin(), valeurs.end(), std::less<TObject*>()));
    String cle;
    EXPECT_TRUE(m.HasValue(&o[0], cle));
    EXPECT_EQ(cle, u"b");
    EXPECT_FALSE(m.HasValue(&o[2]));
    m.DelKey(u"b");
    EXPECT_FALSE(m.HasValue(&o[0]));
    EXPECT_EQ(m.ValueOfIndex(0, false), &o[1]);
}

TEST(MappingStringObject, ReplacingOneOfSeveralEqualValuesMovesOnlyItsOwnEntry) {
    TObject o[2];
    for (const char16_t* cle : {u"a", u"b", u"c"}) {
        MappingStringObject m;
        m.Init(true);
        for (const char16_t* k : {u"a", u"b", u"c"}) m.SetValue(k, &o[0]);
        m.SetValue(cle, &o[1]);
        String trouvee;
        ASSERT_TRUE(m.HasValue(&o[1], trouvee));
        EXPECT_EQ(trouvee, String(cle));
        std::vector<TObject*> valeurs;
        for (auto it = m.Values(true, false); it.MoveNext();) valeurs.push_back(it.Current());
        std::vector<TObject*> attendues{&o[0], &o[0], &o[1]};
        std::sort(attendues.begin(), attendues.end(), std::less<TObject*>());
        EXPECT_EQ(valeurs, attendues);
        for (const char16_t* k : {u"a", u"b", u"c"}) EXPECT_EQ(m.GetValue(k), k == String(cle) ? &o[1] : &o[0]);
    }
}
