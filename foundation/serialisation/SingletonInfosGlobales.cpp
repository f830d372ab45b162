#include "foundation/serialisation/SingletonInfosGlobales.h"

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Guid.h"
#include "foundation/rtl/TexteCompact.h"

#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

// The declaration attributes of the types that have some: the run-time type context the
// registries ask. Filled before main, read under the registries' lock.
std::unordered_map<const TTypeInfo*, std::vector<TAttributType>>& Attributs() {
    static auto* attributs = new std::unordered_map<const TTypeInfo*, std::vector<TAttributType>>;
    return *attributs;
}

constinit std::mutex g_verrou;

// The handler held by the type's first attribute of the kind, if it has one.
template <class T>
std::optional<T> HandlerAttribut(const TTypeInfo* AInfos, TAttributType::TGenre AGenre,
                                 T TAttributType::*AHandler) {
    auto it = Attributs().find(AInfos);
    if (it == Attributs().end()) return std::nullopt;
    for (const TAttributType& attribut : it->second)
        if (attribut.Genre == AGenre) return attribut.*AHandler;
    return std::nullopt;
}

// A default by kind for values of a given size (0: any size).
template <class T>
struct TDefaut {
    TTypeKind Kind;
    int32_t Taille;
    T Handler;
};

template <class T, size_t N>
T Defaut(const TDefaut<T> (&ADefauts)[N], const TTypeInfo* AInfos, int32_t ASize) {
    for (const TDefaut<T>& d : ADefauts)
        if (d.Kind == AInfos->Kind && (d.Taille == 0 || d.Taille == ASize)) return d.Handler;
    return nullptr;
}

using C = TBaseComparer;
using S = TBaseSerialiseur;
constexpr int32_t kTailleChaine = int32_t(sizeof(String));
constexpr int32_t kTailleChaineCourte = 256;
constexpr int32_t kTailleTexteCompact = int32_t(sizeof(TTexteCompact));

const TDefaut<TComparateur_> kComparateursParDefaut[] = {
    {tkInteger, 1, &C::ComparerByte},
    {tkInteger, 2, &C::ComparerWord},
    {tkInteger, 4, &C::ComparerInteger},
    {tkChar, 2, &C::ComparerChar},
    {tkEnumeration, 1, &C::ComparerByte},
    {tkSet, 1, &C::ComparerByte},
    {tkFloat, 8, &C::ComparerReal},
    {tkString, 0, &C::ComparerShortTexte},
    {tkClass, sizeof(void*), &C::ComparerTObject},
    {tkUString, kTailleChaine, &C::ComparerTexte},
    {tkTexteCompact, kTailleTexteCompact, &C::ComparerTexteCompact},
};

const TDefaut<TSerialiseur_> kSerialiseursParDefaut[] = {
    {tkInteger, 4, &S::SerialiserInteger},
    {tkChar, 2, &S::SerialiserChar},
    {tkFloat, 8, &S::SerialiserReal},
    {tkString, kTailleChaineCourte, &S::SerialiserShortString},
    {tkUString, kTailleChaine, &S::SerialiserString},
    {tkTexteCompact, kTailleTexteCompact, &S::SerialiserTexteCompact},
};

// The handlers fixed when a registry is created, before any lookup.
template <class T>
struct TEnregistrement {
    const TTypeInfo* Type;
    T Handler;
};

std::vector<TEnregistrement<TSerialiseur_>> Enregistrements(TSerialiseur_*) {
    return {
        {TypeInfo<uint32_t>(), &S::SerialiserCardinal}, {TypeInfo<TDateTime>(), &S::SerialiserTDateTime},
        {TypeInfo<bool>(), &S::SerialiserBool},         {TypeInfo<int32_t>(), &S::SerialiserInteger},
        {TypeInfo<double>(), &S::SerialiserReal},       {TypeInfo<uint16_t>(), &S::SerialiserWord},
        {TypeInfo<char16_t>(), &S::SerialiserChar},     {TypeInfo<String>(), &S::SerialiserString},
    };
}

std::vector<TEnregistrement<TComparateur_>> Enregistrements(TComparateur_*) {
    return {
        {TypeInfo<uint32_t>(), &C::ComparerCardinal}, {TypeInfo<TDateTime>(), &C::ComparerDate},
        {TypeInfo<bool>(), &C::ComparerBoolean},      {TypeInfo<int32_t>(), &C::ComparerInteger},
        {TypeInfo<double>(), &C::ComparerReal},       {TypeInfo<uint16_t>(), &C::ComparerWord},
        {TypeInfo<char16_t>(), &C::ComparerChar},     {TypeInfo<char>(), &C::ComparerAnsiChar},
        {TypeInfo<int64_t>(), &C::ComparerInt64},     {TypeInfo<TGUID>(), &C::ComparerTGUID},
    };
}

std::vector<TEnregistrement<TClassStringReprDecl>> Enregistrements(TClassStringReprDecl*) {
    return {};
}

template <class T>
constinit std::unordered_map<const TTypeInfo*, T>* g_dictionnaire = nullptr;

} // namespace

DefaultComparer::DefaultComparer(TClasseComparerDecl ADeclComparateur)
    : Comparateur(ADeclComparateur ? ADeclComparateur->GetComparateur() : nullptr) {}

DefaultSerializer::DefaultSerializer(TClasseSerializerDecl ADeclSerializer)
    : Serialiseur(ADeclSerializer ? ADeclSerializer->GetSerialiseur() : nullptr) {}

TDeclarationAttributs::TDeclarationAttributs(const TTypeInfo* AType,
                                             std::initializer_list<TAttributType> AAttributs) {
    std::lock_guard verrou(g_verrou);
    auto& liste = Attributs()[AType];
    liste.insert(liste.end(), AAttributs.begin(), AAttributs.end());
}

template <class T, class TRegistre>
T TSingletonInfosGlobales<T, TRegistre>::GetInfo(const TTypeInfo* AInfos, int32_t ASize) {
    std::lock_guard verrou(g_verrou);
    auto*& dictionnaire = g_dictionnaire<T>;
    if (!dictionnaire) {
        dictionnaire = new std::unordered_map<const TTypeInfo*, T>;
        for (const auto& e : Enregistrements(static_cast<T*>(nullptr)))
            dictionnaire->emplace(e.Type, e.Handler);
        DeclarerFinaliseur(&TSingletonInfosGlobales::Finaliser);
    }
    if (auto it = dictionnaire->find(AInfos); it != dictionnaire->end()) return it->second;
    // The decision is kept, none included.
    const T handler = TRegistre::InfoParDefaut(AInfos, ASize);
    dictionnaire->emplace(AInfos, handler);
    return handler;
}

template <class T, class TRegistre>
void TSingletonInfosGlobales<T, TRegistre>::Finaliser() {
    std::lock_guard verrou(g_verrou);
    delete std::exchange(g_dictionnaire<T>, nullptr);
}

template class TSingletonInfosGlobales<TSerialiseur_, TInfosGlobalesSerialiseurs>;
template class TSingletonInfosGlobales<TComparateur_, TInfosGlobalesComparateurs>;
template class TSingletonInfosGlobales<TClassStringReprDecl, TInfosGlobalesStringRepr>;

TSerialiseur_ TInfosGlobalesSerialiseurs::InfoParDefaut(const TTypeInfo* AInfos, int32_t ASize) {
    if (!AInfos) return nullptr;
    if (auto h = HandlerAttribut(AInfos, TAttributType::atSerializer, &TAttributType::Serialiseur)) return *h;
    return Defaut(kSerialiseursParDefaut, AInfos, ASize);
}

TComparateur_ TInfosGlobalesComparateurs::InfoParDefaut(const TTypeInfo* AInfos, int32_t ASize) {
    if (!AInfos) return nullptr;
    if (auto h = HandlerAttribut(AInfos, TAttributType::atComparer, &TAttributType::Comparateur)) return *h;
    return Defaut(kComparateursParDefaut, AInfos, ASize);
}

TClassStringReprDecl TInfosGlobalesStringRepr::InfoParDefaut(const TTypeInfo* AInfos, int32_t) {
    if (!AInfos) return nullptr;
    return HandlerAttribut(AInfos, TAttributType::atStringRepr, &TAttributType::StringRepr).value_or(nullptr);
}

TSerialiseur_ TrouverSerialiseur(const TTypeInfo* AInfos, int32_t ASize) {
    return TInfosGlobalesSerialiseurs::GetInfo(AInfos, ASize);
}

TComparateur_ TrouverComparateur(const TTypeInfo* AInfos, int32_t ASize) {
    return TInfosGlobalesComparateurs::GetInfo(AInfos, ASize);
}

TClassStringReprDecl TrouverStringRepr(const TTypeInfo* AInfos, int32_t ASize) {
    return TInfosGlobalesStringRepr::GetInfo(AInfos, ASize);
}
