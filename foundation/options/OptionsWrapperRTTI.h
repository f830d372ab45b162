#pragma once
// Option sets found from the declaration of their options record (TOptionsDeclarees, see
// product/OptionsLibrairies.h): each declared field is an option, bound by its type.
//
//     class TOptionsWrapperLibrairies : public TOptionsWrapperRTTI<TypeOptionsLibrairies> {
//         TLX_CLASS(TOptionsWrapperLibrairies, TOptionsWrapperRTTI<TypeOptionsLibrairies>)
//     public:
//         TOptionsWrapperLibrairies() { Initialiser(&OptionsLibrairies, TypeOptionsLibrairies{}); }
//     };
//
// Fields bound: Boolean, Cardinal, Integer and string (their own kinds), one-byte
// enumerations (their ordinal, with their type's name and value names) and sets (their
// bytes, with the set type's name and the value names of an enumeration's elements). A
// declared field of another type is registered but never bound.

#include "foundation/options/OptionsWrapper.h"
#include "foundation/product/OptionsLibrairies.h"

#include <span>

class TCustomOptionsWrapperRTTI : public TOptionsWrapper {
    TLX_CLASS(TCustomOptionsWrapperRTTI, TOptionsWrapper)
public:
    struct TypeInfoOpt {
        String Name;  // the option's path
        String Descr; // its description
        size_t Offset;
        size_t Taille;
        const TTypeInfo* TypeInf;
        String NomType;               // sets: the set type's name
        const TTypeInfo* TypeElement; // sets of an enumeration: the element type
    };

    // Every registered option, in registration order, with the binding of its type.
    void BindOptions(TypeModeLiaison AMode) override;
    const std::vector<TypeInfoOpt>& InfosOptions() const { return FInfosOpt; }

protected:
    // Keeps the live record and the default copy, names the set and registers the declared
    // options in their order.
    void EnregistrerChamps(void* AOptions, void* ADefaut, const DeclNomOptions& ANomOptions,
                           std::span<const TypeOptionDeclaree> ADeclarations);

private:
    char* FOptions = nullptr;
    char* FDefaut = nullptr;
    std::vector<TypeInfoOpt> FInfosOpt;
};

template <class TOptions>
class TOptionsWrapperRTTI : public TCustomOptionsWrapperRTTI {
public:
    using TOptionsWrapper::Initialiser;
    // The live record, which bindings read and write, and the defaults, copied.
    void Initialiser(TOptions* AOptions, const TOptions& ADefaut) {
        FDefautCopie = ADefaut;
        EnregistrerChamps(AOptions, &FDefautCopie, TOptionsDeclarees<TOptions>::NomOptions,
                          TOptionsDeclarees<TOptions>::Options);
    }

private:
    TOptions FDefautCopie{};
};
