#pragma once
// The typed parameter whose value is an object: written with the object's class identity
// and re-created from it on reading. The parameter owns its object (freed when replaced and
// with the parameter), also when it was made by class to be read.

#include "foundation/serialisation/MethodesObject.h"
#include "foundation/serialisation/ParamClasse.h"

class TParametreObject : public _PARAM_Classe<TObject*, TMethodesObject> {
    TLX_CLASS(TParametreObject, _PARAM_Classe)
public:
    TParametreObject(TCreationParametre, const String& ANom, bool AvecComptageReferences);
    // A reference-counted parameter that owns AValeur.
    TParametreObject(const String& ANom, TObject* AValeur);

    // The name and flags, then the same object, shared: the copy does not own it.
    void Assign(TCustomParametre* ASource) override;
};
