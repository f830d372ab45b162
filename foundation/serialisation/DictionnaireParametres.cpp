#include "foundation/serialisation/DictionnaireParametres.h"

#include "foundation/serialisation/Erreur.h"
#include "foundation/serialisation/ExceptionLectureFichier.h"
#include "foundation/serialisation/Parametres.h"

TLX_CLASS_IMPL(TDictionnaireParametres)

namespace {


// The value of the parameter of that name, which must be a P.
template <class P, class T>
bool Valeur(const TDictionnaireParametres& AParametres, const String& ANomParametre, T& AValeur) {
    TCustomParametre* parametre = AParametres.GetParametre(ANomParametre);
    if (!parametre) return false;
    auto* type = dynamic_cast<P*>(parametre);
    if (!type) throw EInvalidCast(rtl_messages::SInvalidCast);
    AValeur = type->GetValeur();
    return true;
}

template <class P>
typename P::TValeur ValeurExigee(const TDictionnaireParametres& AParametres, const String& ANomParametre) {
    typename P::TValeur valeur{};
    if (!Valeur<P>(AParametres, ANomParametre, valeur))
        throw EExceptionLectureFichier(
            ComPtr<IResultat>(new TErreur(parametres_messages::SNomParametreInconnu)).get());
    return valeur;
}

} // namespace

void TDictionnaireParametres::Add(const String& ANomParametre, ComPtr<ICustomParametre> AParametre) {
    if (!FParametres.try_emplace(ANomParametre, std::move(AParametre)).second)
        throw EListError(rtl_messages::SGenericDuplicateItem);
}

void TDictionnaireParametres::AddOrSetValue(const String& ANomParametre,
                                            ComPtr<ICustomParametre> AParametre) {
    FParametres[ANomParametre] = std::move(AParametre);
}

bool TDictionnaireParametres::TryGetValue(const String& ANomParametre,
                                          ComPtr<ICustomParametre>& AParametre) const {
    auto it = FParametres.find(ANomParametre);
    if (it == FParametres.end()) return false;
    AParametre = it->second;
    return true;
}

TCustomParametre* TDictionnaireParametres::GetParametre(const String& ANomParametre) const {
    auto it = FParametres.find(ANomParametre);
    return it == FParametres.end() || !it->second ? nullptr : it->second->GetParametre();
}

bool TDictionnaireParametres::TryGetBoolean(const String& ANomParametre, bool& AValeur) const {
    return Valeur<TParametreBooleen>(*this, ANomParametre, AValeur);
}

bool TDictionnaireParametres::TryGetInteger(const String& ANomParametre, int32_t& AValeur) const {
    return Valeur<TParametreInteger>(*this, ANomParametre, AValeur);
}

bool TDictionnaireParametres::TryGetCardinal(const String& ANomParametre, uint32_t& AValeur) const {
    return Valeur<TParametreCardinal>(*this, ANomParametre, AValeur);
}

bool TDictionnaireParametres::TryGetChaine(const String& ANomParametre, String& AValeur) const {
    return Valeur<TParametreString>(*this, ANomParametre, AValeur);
}

bool TDictionnaireParametres::TryGetReal(const String& ANomParametre, double& AValeur) const {
    return Valeur<TParametreReal>(*this, ANomParametre, AValeur);
}

bool TDictionnaireParametres::TryGetDateTime(const String& ANomParametre, TDateTime& AValeur) const {
    return Valeur<TParametreDateTime>(*this, ANomParametre, AValeur);
}

bool TDictionnaireParametres::TryGetInt64(const String& ANomParametre, int64_t& AValeur) const {
    return Valeur<TParametreInt64>(*this, ANomParametre, AValeur);
}

bool TDictionnaireParametres::TryGetDomaine(const String& ANomParametre, TypeDomaine& AValeur) const {
    return Valeur<TParametreDomaine>(*this, ANomParametre, AValeur);
}

bool TDictionnaireParametres::GetBoolean(const String& ANomParametre) const {
    return ValeurExigee<TParametreBooleen>(*this, ANomParametre);
}

int32_t TDictionnaireParametres::GetInteger(const String& ANomParametre) const {
    return ValeurExigee<TParametreInteger>(*this, ANomParametre);
}

uint32_t TDictionnaireParametres::GetCardinal(const String& ANomParametre) const {
    return ValeurExigee<TParametreCardinal>(*this, ANomParametre);
}

String TDictionnaireParametres::GetChaine(const String& ANomParametre) const {
    return ValeurExigee<TParametreString>(*this, ANomParametre);
}

double TDictionnaireParametres::GetReal(const String& ANomParametre) const {
    return ValeurExigee<TParametreReal>(*this, ANomParametre);
}

TDateTime TDictionnaireParametres::GetDateTime(const String& ANomParametre) const {
    return ValeurExigee<TParametreDateTime>(*this, ANomParametre);
}

int64_t TDictionnaireParametres::GetInt64(const String& ANomParametre) const {
    return ValeurExigee<TParametreInt64>(*this, ANomParametre);
}

TypeDomaine TDictionnaireParametres::GetDomaine(const String& ANomParametre) const {
    return ValeurExigee<TParametreDomaine>(*this, ANomParametre);
}
