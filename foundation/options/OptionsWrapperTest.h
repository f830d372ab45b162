#pragma once
// The demonstration option set "Test" of the options dialog: one option of each kind the
// dialog edits, bound by hand.

#include "foundation/options/OptionsWrapper.h"
#include "foundation/rtl/Set.h"

enum TypeEnumPourTest : uint8_t { Un, Deux, Trois, Quatre, Cinq, Six, Sept };
TLX_ENUM(TypeEnumPourTest, Un, Deux, Trois, Quatre, Cinq, Six, Sept)
using TypeSetOfPourTest = TSet<TypeEnumPourTest>;

struct TypeTestOptionsParametrables {
    bool NotreBool = false;
    int32_t NotreInt = 3;
    struct {
        String MaChaine = u"Yep";
        TypeEnumPourTest MonEnum = Deux;
        TSet<uint8_t, 1, 52> MesSemaines = TSet<uint8_t, 1, 52>::Range(1, 52); // 7 bytes, no type information
        uint32_t UnCardinal = 1500;
        int64_t UnInt64 = 99999999999;
        long double UnExtended = 3.14159265358979323846264338327950288L;
    } MesOptions;
    struct {
        TypeSetOfPourTest TonSetOfType{Un, Quatre};
        TSet<uint8_t, 0, 31> TonSetOfNonType{1, 2, 3, 8, 9}; // 4 bytes, no type information
        TDateTime UneDate = 37200;                           // 5 November 2001
    } TesOptions;
};

extern TypeTestOptionsParametrables TestOptionsParametrables;

class TOptionsWrapperTest : public TOptionsWrapper {
    TLX_CLASS(TOptionsWrapperTest, TOptionsWrapper)
public:
    void BindOptions(TypeModeLiaison AMode) override;

private:
    TypeTestOptionsParametrables FDefaut;
};
