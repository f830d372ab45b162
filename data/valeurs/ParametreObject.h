#pragma once
// The typed parameter whose value is an object (the object methods of MethodesObject.h): the
// object travels with its class identity and is re-created by class on reading. Its value
// type's entry is the class entry of TObject, so that a property of any class finds it by
// walking up its class's entries.

#include "foundation/serialisation/MethodesObject.h"
#include "foundation/serialisation/ParamClasse.h"

class TParametreObject : public _PARAM_Classe<TObject*, TMethodesObject> {
    TLX_CLASS(TParametreObject, _PARAM_Classe)
public:
    TParametreObject(TCreationParametre ACreation, const String& ANom, bool AvecComptageReferences)
        : _PARAM_Classe(ACreation, ANom, AvecComptageReferences) {}
    // A reference-counted parameter that owns AValeur.
    TParametreObject(const String& ANom, TObject* AValeur);

    // The same object as ASource's, shared: the copy never owns it, so that it is freed once.
    void Assign(TCustomParametre* ASource) override;
};
