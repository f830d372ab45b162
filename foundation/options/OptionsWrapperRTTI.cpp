#include "foundation/options/OptionsWrapperRTTI.h"

TLX_CLASS_IMPL(TCustomOptionsWrapperRTTI)

void TCustomOptionsWrapperRTTI::EnregistrerChamps(void* AOptions, void* ADefaut,
                                                  const DeclNomOptions& ANomOptions,
                                                  std::span<const TypeOptionDeclaree> ADeclarations) {
    FOptions = static_cast<char*>(AOptions);
    FDefaut = static_cast<char*>(ADefaut);
    FNomOptions = ANomOptions.FDescr;
    FInfosOpt.clear();
    for (const TypeOptionDeclaree& d : ADeclarations)
        FInfosOpt.push_back({d.Chemin, d.Declaration.FDescr, d.Decalage, d.Type->Size, d.Type,
                             d.NomType ? String(d.NomType) : String(), d.TypeElement});
}

void TCustomOptionsWrapperRTTI::BindOptions(TypeModeLiaison AMode) {
    for (const TypeInfoOpt& o : FInfosOpt) {
        void* champ = FOptions + o.Offset;
        void* defaut = FDefaut + o.Offset;
        const TTypeInfo* t = o.TypeInf;
        if (t == TypeInfo<bool>())
            Bind(o.Name, *static_cast<bool*>(champ), AMode, o.Descr, *static_cast<bool*>(defaut));
        else if (t == TypeInfo<uint32_t>())
            Bind(o.Name, *static_cast<uint32_t*>(champ), AMode, o.Descr, *static_cast<uint32_t*>(defaut));
        else if (t == TypeInfo<int32_t>())
            Bind(o.Name, *static_cast<int32_t*>(champ), AMode, o.Descr, *static_cast<int32_t*>(defaut));
        else if (t == TypeInfo<String>())
            Bind(o.Name, *static_cast<String*>(champ), AMode, o.Descr, *static_cast<String*>(defaut));
        else if (t->Kind == tkEnumeration && t->Size == 1)
            BindEnum(o.Name, *static_cast<uint8_t*>(champ), AMode, t, o.Descr,
                     *static_cast<uint8_t*>(defaut));
        else if (t->Kind == tkSet)
            BindSet(o.Name, champ, AMode, o.NomType, o.TypeElement, int32_t(o.Taille), o.Descr, defaut);
    }
}
