#include "data/settings/ParametreObject.h"

TLX_CLASS_IMPL(TParametreObject)

namespace {
struct TInitialisationUnite {
    TInitialisationUnite() { TParametreObject::ClassInfo.DeclarerMetaInfoClasse(); }
} g_initialisationUnite;
} // namespace

TParametreObject::TParametreObject(TCreationParametre ACreation, const String& ANom, bool AvecComptageReferences)
    : _PARAM_Classe(ACreation, ANom, AvecComptageReferences) {
    LibererValeur = true;
}

TParametreObject::TParametreObject(const String& ANom, TObject* AValeur) : _PARAM_Classe(ANom, AValeur) {
    LibererValeur = true;
}

void TParametreObject::Assign(TCustomParametre* ASource) {
    auto* source = dynamic_cast<TParametreObject*>(ASource);
    if (!source || source == this) return _PARAM_Classe::Assign(ASource);
    SetValeur(source->GetValeur());
    TCustomParametre::Assign(ASource);
    LibererValeur = false;
}
