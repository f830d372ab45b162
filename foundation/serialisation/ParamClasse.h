#pragma once
// The parameter class of a value type T whose value-type methods are M (Methodes.h). A named
// class derives from it and adds nothing, so that each value type's parameters carry a class
// name of their own; TLX_PARAMETRE declares it in one line:
//
//     TLX_PARAMETRE(TParametreInteger, int32_t, TMethodesInteger)
//     TLX_CLASS_IMPL(TParametreInteger)                                   // in the .cpp
//
//     ComPtr<ICustomParametre> p(new TParametreInteger(u"N", 5));

#include "foundation/rtl/Exceptions.h"
#include "foundation/serialisation/CustomParametre.h"

#include <utility>

template <class T, class M>
class _PARAM_Classe : public TCustomParametre {
    TLX_CLASS(_PARAM_Classe, TCustomParametre)
public:
    using TValeur = T;
    using TMethodesValeur = M;

    // The virtual constructor Create(ANom, AvecComptageReferences): the zero value.
    _PARAM_Classe(TCreationParametre, const String& ANom, bool AvecComptageReferences)
        : TCustomParametre(ANom, AvecComptageReferences) {}
    // Create(ANom, AValeur): a reference-counted parameter holding AValeur.
    _PARAM_Classe(const String& ANom, T AValeur)
        : TCustomParametre(ANom, true), FValeur(std::move(AValeur)) {}
    ~_PARAM_Classe() override { M::Vider(FValeur, LibererValeur); }

    virtual T GetValeur() { return FValeur; }
    // Empties the old value (freeing it when LibererValeur), then stores AValeur.
    virtual void SetValeur(T AValeur) {
        M::Vider(FValeur, LibererValeur);
        FValeur = std::move(AValeur);
    }

    void SerialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        M::Serialiser(FValeur, AFormateur, AFormat);
    }
    void DeserialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        SetValeur(M::Deserialiser(AFormateur, AFormat));
    }
    // From a parameter of this class (or a descendant); EInvalidCast from any other. Nothing
    // changes for the parameter itself or none.
    void Assign(TCustomParametre* ASource) override {
        if (!ASource || ASource == this) return;
        auto* source = dynamic_cast<_PARAM_Classe*>(ASource);
        if (!source) throw EInvalidCast(rtl_messages::SInvalidCast);
        SetValeur(source->GetValeur());
        TCustomParametre::Assign(ASource);
    }
    String TracerValeur(TCustomTraceur* ATraceur) override {
        return GetTracageActif() ? M::Tracer(FValeur, false, ATraceur) : String();
    }

    static ComPtr<IMetaInfo> GetMetaInfoTypeDonnee(TClasseParametre) { return M::DeclarerMetaInfo(); }

protected:
    T FValeur{};
};

template <class T, class M>
constinit const typename _PARAM_Classe<T, M>::TDescripteur _PARAM_Classe<T, M>::ClassInfo =
    _PARAM_Classe<T, M>::TDescripteur::template Of<_PARAM_Classe<T, M>>(u"_PARAM_Classe",
                                                                        &TCustomParametre::ClassInfo);

// A named parameter class: _PARAM_Classe<Type, Methodes> under a name of its own.
#define TLX_PARAMETRE(Name, Type, Methodes)                                                                  \
    class Name : public _PARAM_Classe<Type, Methodes> {                                                      \
        TLX_CLASS(Name, _PARAM_Classe)                                                                       \
    public:                                                                                                  \
        using _PARAM_Classe::_PARAM_Classe;                                                                  \
    };
