#include "foundation/options/OptionsWrapperTest.h"

TLX_CLASS_IMPL(TOptionsWrapperTest)

TypeTestOptionsParametrables TestOptionsParametrables;

void TOptionsWrapperTest::BindOptions(TypeModeLiaison AMode) {
    auto& o = TestOptionsParametrables;
    auto& d = FDefaut;
    Bind(u"NotreBool", o.NotreBool, AMode, u"ce que fait ce booleen", d.NotreBool);
    Bind(u"NotreInt", o.NotreInt, AMode, u"une valeur entière", d.NotreInt);
    AddSubTree(u"MesOptions");
    Bind(u"MesOptions.MaChaine", o.MesOptions.MaChaine, AMode, u"chaine pour test", d.MesOptions.MaChaine);
    BindEnum(u"MesOptions.MonEnum", reinterpret_cast<uint8_t&>(o.MesOptions.MonEnum), AMode,
             TypeInfo<TypeEnumPourTest>(), u"enum pour test",
             reinterpret_cast<uint8_t&>(d.MesOptions.MonEnum));
    BindSet(u"MesOptions.MesSemaines", o.MesOptions.MesSemaines.Data(), AMode,
            int32_t(o.MesOptions.MesSemaines.Size), u"des semaines", d.MesOptions.MesSemaines.Data());
    Bind(u"MesOptions.UnCardinal", o.MesOptions.UnCardinal, AMode, u"un cardinal", d.MesOptions.UnCardinal);
    Bind(u"MesOptions.UnInt64", o.MesOptions.UnInt64, AMode, u"un Int64", d.MesOptions.UnInt64);
    Bind(u"MesOptions.UnExtended", o.MesOptions.UnExtended, AMode, u"un Extended", d.MesOptions.UnExtended);
    AddSubTree(u"TesOptions");
    BindSet(u"TesOptions.TonSetOfType", o.TesOptions.TonSetOfType.Data(), AMode, u"TypeSetOfPourTest",
            TypeInfo<TypeEnumPourTest>(), int32_t(o.TesOptions.TonSetOfType.Size), u"set of typé",
            d.TesOptions.TonSetOfType.Data());
    BindSet(u"TesOptions.TonSetOfNonType", o.TesOptions.TonSetOfNonType.Data(), AMode,
            int32_t(o.TesOptions.TonSetOfNonType.Size), u"set of non typé",
            d.TesOptions.TonSetOfNonType.Data());
    Bind(u"TesOptions.UneDate", o.TesOptions.UneDate, AMode, u"une date", d.TesOptions.UneDate);
}
