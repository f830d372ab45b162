#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Guid.h"
#include "foundation/serialisation/BaseComparer.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using C = TBaseComparer;

template <class T>
int32_t Comparer(TComparateur_ AComparateur, T A, T B) {
    return AComparateur(&A, &B);
}

// A short string: a length byte, then the bytes (Windows-1252), padded to its capacity.
std::vector<uint8_t> Court(uint8_t ALongueur, std::string AOctets, size_t ACapacite = 10) {
    std::vector<uint8_t> v(ACapacite + 1, 0);
    v[0] = ALongueur;
    std::memcpy(v.data() + 1, AOctets.data(), std::min(AOctets.size(), ACapacite));
    return v;
}

TGUID Guid(uint32_t D1, uint8_t ADernier) {
    TGUID g;
    g.D1 = D1;
    g.D4[7] = ADernier;
    return g;
}

TEST(BaseComparer, EachComparerReadsItsTypeAsTheRuleSays) {
    bool vrai = true, deux;
    const uint8_t octet2 = 2;
    std::memcpy(&deux, &octet2, 1);
    int objets[2];
    struct TCas {
        const char* Nom;
        int32_t Obtenu;
        int32_t Attendu;
    };
    const TCas cas[] = {
        {"Byte is unsigned", Comparer<uint8_t>(&C::ComparerByte, 200, 100), 1},
        {"AnsiChar is unsigned", Comparer<char>(&C::ComparerAnsiChar, 'a', char(0xE9)), -1},
        {"Boolean bytes 1 and 2", C::ComparerBoolean(&vrai, &deux), -1},
        {"Word is unsigned", Comparer<uint16_t>(&C::ComparerWord, 0xFFFF, 1), 1},
        {"Char by code", Comparer<char16_t>(&C::ComparerChar, u'é', u'z'), 1},
        {"Cardinal is unsigned", Comparer<uint32_t>(&C::ComparerCardinal, 0xFFFFFFFF, 0), 1},
        {"Integer is signed", Comparer<int32_t>(&C::ComparerInteger, -1, 0), -1},
        {"LongInt is signed", Comparer<int32_t>(&C::ComparerLongInt, INT32_MIN, INT32_MAX), -1},
        {"Int64 beyond 32 bits", Comparer<int64_t>(&C::ComparerInt64, int64_t(1) << 40, 1), 1},
        {"Int64 is signed", Comparer<int64_t>(&C::ComparerInt64, INT64_MIN, 0), -1},
        {"Int64 equal", Comparer<int64_t>(&C::ComparerInt64, 7, 7), 0},
        {"Double is exact", Comparer<double>(&C::ComparerDouble, 1.0, 1.0 + 1e-13), -1},
        {"Date is exact", Comparer<double>(&C::ComparerDate, 2.5, 2.0), 1},
        {"Double: NaN equals anything", Comparer<double>(&C::ComparerDouble, NAN, 1.0), 0},
        {"Real within the relative tolerance", Comparer<double>(&C::ComparerReal, 1.0, 1.0 + 1e-13), 0},
        {"Real within the absolute tolerance", Comparer<double>(&C::ComparerReal, 0.0, 1e-13), 0},
        {"Real beyond the tolerance", Comparer<double>(&C::ComparerReal, 0.0, 1e-11), -1},
        {"Real, large values", Comparer<double>(&C::ComparerReal, 1e15, 1e15 + 0.5), 0},
        {"Real, negative", Comparer<double>(&C::ComparerReal, -1.0, -1.0 - 1e-11), 1},
        {"Real: the same NaN", Comparer<double>(&C::ComparerReal, NAN, NAN), 0},
        {"Month: same month",
         Comparer<double>(&C::ComparerMois, EncodeDate(2024, 1, 31), EncodeDate(2024, 1, 1)), 0},
        {"Month: across a year",
         Comparer<double>(&C::ComparerMois, EncodeDate(2023, 12, 31), EncodeDate(2024, 1, 1)), -1},
        {"Texte ignores case", Comparer<String>(&C::ComparerTexte, u"abc", u"ABC"), 0},
        {"Texte in the locale", Comparer<String>(&C::ComparerTexte, u"élan", u"etre"), -1},
        {"Texte, prefix first", Comparer<String>(&C::ComparerTexte, u"Nom", u"Nomade"), -1},
        {"String keeps case", std::abs(Comparer<String>(&C::ComparerString, u"abc", u"ABC")), 1},
        {"String equal", Comparer<String>(&C::ComparerString, u"abc", u"abc"), 0},
        {"ShortTexte ignores case", C::ComparerShortTexte(Court(3, "Abc").data(), Court(3, "aBC").data()), 0},
        {"ShortTexte by the length byte", C::ComparerShortTexte(Court(1, "az").data(), Court(1, "ab").data()),
         0},
        {"ShortTexte, ANSI accents", C::ComparerShortTexte(Court(1, "\xE9").data(), Court(1, "f").data()),
         -1},
        {"ShortString keeps case",
         std::abs(C::ComparerShortString(Court(1, "a").data(), Court(1, "A").data())), 1},
        {"TObject by address", Comparer<void*>(&C::ComparerTObject, &objets[1], &objets[0]), 1},
        {"TObject: none first", Comparer<void*>(&C::ComparerTObject, nullptr, &objets[0]), -1},
        // Memory order: D1 = 1 is 01 00 00 00, D1 = 0x100 is 00 01 00 00.
        {"TGUID in memory order", Comparer<TGUID>(&C::ComparerTGUID, Guid(1, 0), Guid(0x100, 0)), 1},
        {"TGUID to the last byte", Comparer<TGUID>(&C::ComparerTGUID, Guid(1, 0x80), Guid(1, 0x7F)), 1},
        {"TGUID equal", Comparer<TGUID>(&C::ComparerTGUID, Guid(5, 5), Guid(5, 5)), 0},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(c.Obtenu, c.Attendu);
    }
}

TEST(BaseComparer, FieldsNeedNoAlignment) {
    alignas(8) uint8_t a[12] = {}, b[12] = {};
    const double x = 1.0, y = 2.0;
    std::memcpy(a + 1, &x, 8);
    std::memcpy(b + 1, &y, 8);
    EXPECT_EQ(C::ComparerReal(a + 1, b + 1), -1);
    EXPECT_EQ(C::ComparerCardinal(a + 3, b + 3), 0);
}

} // namespace
