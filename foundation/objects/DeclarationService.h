#pragma once
// Declaring a service interface. C++ cannot trap the calls of an interface at run time, so a
// service interface is declared once, with its GUID and its operations in their order, each
// with its result type and its parameters (passing kind, type, name); the declaration gives:
//
//   - the interface itself (abstract, deriving from IInterface);
//   - the client-side stub: a class implementing the interface, each operation a few lines that
//     hand the addresses of its values to the shared marshalling code (the transport layer's
//     marshalling proxy and multicast invokers);
//   - the server-side dispatch: one small function per operation that calls it on an
//     implementation with the values of a frame;
//   - the tables the transport layer's service descriptor (TInfoServiceInvocableAuto) is built from.
//
// The method number on the wire is the position: 0 to 2 are IInterface's, then the declared
// operations in order. Passing kinds: Entree (by value: a scalar as it is, others by const
// reference), Const (the same in C++; a value over 4 bytes travels "by reference" in the
// descriptor), Var (in and out, T&) and Sortie (out, T&). Parameter and result types: those with
// type information (integers, Booleans, reals, TDateTime, enumerations, sets, TGUID, String,
// records with TLX_RECORD, static arrays, std::vector), ComPtr<I> of an interface, pointers to
// TObject classes, and std::span<const T> (an open array, Entree or Const only). Operation names
// are unique in a service.
//
//     // header
//     TLX_SERVICE(IServiceExemple, "{6C0F2A51-8E3B-4D7A-9C21-5B7E0D4F1A36}",
//         (ComPtr<IResultat>, Renommer, (Entree, uint32_t, ANumero), (Const, String, ANom)),
//         (void, Compter, (Sortie, int32_t, ANombre)))
//     // one .cpp
//     TLX_SERVICE_IMPL(IServiceExemple)
//
// A service then registers a proxy with TInfoServiceInvocableAuto(IServiceExemple::Declaration())
// (transport/invocation/ListeProxiesServices.h).
//
// What a connection must be granted for the server to run an operation for it is declared once,
// beside the implementation of the declaration: a level for the service, and the operations that
// need another. The server reads it from its own declaration, never from what a caller sends:
//
//     TLX_SERVICE_NIVEAUX(IServiceExemple, NAC_Modification, (Compter, NAC_Consultation))
//
// A service that declares none needs NAC_Modification for every operation. The usual rule of a
// school base's services: operations that only read (their names begin with Lire, Get,
// Recuperer, Chercher or Calculer, and they answer something: a result, an out or var value) at
// consultation, the others at the level given:
//
//     TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceExemple, NAC_Modification)
//
// A service derived from another (TLX_SERVICE_DERIVE(I, Parent, Guid, ...)) has its parent's
// operations first, at the parent's indices, and its own after them; its stub and its
// descriptor hold both.

#include "foundation/objects/BouclesDeclarationService.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/objects/OperationsValeur.h"
#include "foundation/rtl/TypeInfo.h"

#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

// The addresses of a call's values: [0] the result (null when the operation has none), [1 + k]
// the k-th declared parameter.
using TCadreAppel = void* const*;

// What a stub hands the calls of the declared operations to: the marshalling proxy's or the
// multicast invoker's concentrator (transport/invocation/ProxyServiceInvocable.h).
struct IConcentrateurAppels : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{92F10614-3BA5-4392-9240-4EE475518BC1}");
    // Operation ANumero (above 2) with the call's values.
    virtual void Invoquer(int32_t ANumero, TCadreAppel ACadre) = 0;
};

// What the marshalling code knows of a C++ parameter type.
// A dynamic array of interfaces (std::vector<ComPtr<I>>) is a value whose elements are
// interfaces: its description names the element's.
enum TGenreTypeParametre : uint8_t { gtpValeur, gtpObjet, gtpInterface, gtpTableauOuvert, gtpTableauInterfaces };

struct TDescriptionType {
    TGenreTypeParametre Genre;
    // Values: their type information; open arrays: their element's.
    const TTypeInfo* Info = nullptr;
    // Interfaces.
    TGUID Guid{};
    // The value as frames and containers hold it.
    TOperationsValeur Operations{};
    size_t Taille = 0;
    // Interfaces: the value's IInterface, and storing one (False when it lacks the GUID).
    IInterface* (*VersInterface)(const void* AValeur) = nullptr;
    bool (*DepuisInterface)(void* AValeur, IInterface* AInterface) = nullptr;
    // Objects: the value's object, and storing one (False when of another class).
    TObject* (*VersObjet)(const void* AValeur) = nullptr;
    bool (*DepuisObjet)(void* AValeur, TObject* AObjet) = nullptr;
    // Open arrays: the elements viewed; and, in a container, room for ANombre elements, which
    // the value then views.
    const void* (*Elements)(const void* AValeur, size_t& ANombre) = nullptr;
    void* (*Preparer)(void* AValeur, size_t ANombre) = nullptr;
    // Arrays of interfaces: the description of an element.
    const TDescriptionType* Element = nullptr;
};

// An open array as a container holds it: the view first, so that its address is a span's.
template <class T>
struct TTableauOuvert {
    std::span<const T> Vue;
    std::vector<T> Stockage;
};

template <class T>
struct TTypeParametre;

template <AvecTypeInfo T>
struct TTypeParametre<T> {
    static constexpr TDescriptionType Description{gtpValeur, TypeInfo<T>(), {}, TOperationsValeur::De<T>(), sizeof(T)};
};

template <class I>
struct TTypeParametre<ComPtr<I>> {
    static constexpr TDescriptionType MakeDescription() {
        TDescriptionType d{gtpInterface, nullptr, I::IID, TOperationsValeur::De<ComPtr<I>>(), sizeof(ComPtr<I>)};
        d.VersInterface = [](const void* v) -> IInterface* { return static_cast<const ComPtr<I>*>(v)->get(); };
        d.DepuisInterface = [](void* v, IInterface* i) {
            ComPtr<I> r = Supports<I>(i);
            if (i && !r) return false;
            *static_cast<ComPtr<I>*>(v) = r;
            return true;
        };
        return d;
    }
    static constexpr TDescriptionType Description = MakeDescription();
};

template <class T>
    requires std::is_base_of_v<TObject, T>
struct TTypeParametre<T*> {
    static constexpr TDescriptionType MakeDescription() {
        TDescriptionType d{gtpObjet, nullptr, {}, TOperationsValeur::De<T*>(), sizeof(T*)};
        d.VersObjet = [](const void* v) -> TObject* { return *static_cast<T* const*>(v); };
        d.DepuisObjet = [](void* v, TObject* o) {
            T* t = dynamic_cast<T*>(o);
            if (o && !t) return false;
            *static_cast<T**>(v) = t;
            return true;
        };
        return d;
    }
    static constexpr TDescriptionType Description = MakeDescription();
};

template <class I>
struct TTypeParametre<std::vector<ComPtr<I>>> {
    static constexpr TDescriptionType MakeDescription() {
        TDescriptionType d{gtpTableauInterfaces, TypeInfo<std::vector<ComPtr<I>>>(), I::IID,
                           TOperationsValeur::De<std::vector<ComPtr<I>>>(), sizeof(std::vector<ComPtr<I>>)};
        d.Element = &TTypeParametre<ComPtr<I>>::Description;
        return d;
    }
    static constexpr TDescriptionType Description = MakeDescription();
};

template <AvecTypeInfo T>
struct TTypeParametre<std::span<const T>> {
    static_assert(std::is_standard_layout_v<TTableauOuvert<T>>);
    static constexpr TDescriptionType MakeDescription() {
        TDescriptionType d{gtpTableauOuvert, TypeInfo<T>(), {}, TOperationsValeur::De<TTableauOuvert<T>>(),
                           sizeof(TTableauOuvert<T>)};
        d.Elements = [](const void* v, size_t& n) -> const void* {
            auto& vue = *static_cast<const std::span<const T>*>(v);
            n = vue.size();
            return vue.data();
        };
        d.Preparer = [](void* v, size_t n) -> void* {
            auto& t = *static_cast<TTableauOuvert<T>*>(v);
            t.Stockage.assign(n, T());
            t.Vue = t.Stockage;
            return t.Stockage.data();
        };
        return d;
    }
    static constexpr TDescriptionType Description = MakeDescription();
};

template <class R>
struct TTypeRetour {
    static constexpr const TDescriptionType* Description = &TTypeParametre<R>::Description;
};
template <>
struct TTypeRetour<void> {
    static constexpr const TDescriptionType* Description = nullptr;
};

// How a value is passed by the Entree and Const kinds.
template <class T>
inline constexpr bool EstTableauOuvert = false;
template <class T>
inline constexpr bool EstTableauOuvert<std::span<const T>> = true;
template <class T>
using TPassageEntree = std::conditional_t<std::is_scalar_v<T> || EstTableauOuvert<T>, T, const T&>;

enum TGenrePassage : uint8_t { gpEntree, gpConst, gpVar, gpSortie };

struct TDeclarationParametre {
    const char16_t* Nom = nullptr;
    TGenrePassage Passage = gpEntree;
    const TDescriptionType* Type = nullptr;
};

struct TDeclarationMethode {
    const char16_t* Nom = nullptr;
    const TDescriptionType* Resultat = nullptr; // null: none
    int32_t NombreParametres = 0;
    void (*Appeler)(void* ACible, TCadreAppel ACadre) = nullptr;
};

class TSoucheService;

// The level of access an operation needs on the server: to consult, to modify, to administer
// the server (an administration group or the super user).
enum TypeNiveauAcces : uint8_t { NAC_Consultation, NAC_Modification, NAC_Administration };
TLX_ENUM(TypeNiveauAcces, NAC_Consultation, NAC_Modification, NAC_Administration)

struct TNiveauAccesMethode {
    int32_t NumeroMethode; // 3 for the first declared operation
    TypeNiveauAcces Niveau;
};

// The levels of a service, from a static initialiser (TLX_SERVICE_NIVEAUX).
bool EnregistrerNiveauxService(const TGUID& AGuid, TypeNiveauAcces ADefaut,
                               std::initializer_list<TNiveauAccesMethode> AMethodes);
struct TDeclarationService;
// The levels of a service by the names of its operations (see the top of this header).
bool EnregistrerNiveauxServiceParNoms(const TDeclarationService& (*ADeclaration)(), TypeNiveauAcces AEcriture);
// Whether an operation of that name only reads.
bool OperationDeLecture(const char16_t* ANom);
// The level operation ANumeroMethode of the service needs: its own, else the service's, else
// NAC_Modification.
TypeNiveauAcces NiveauAccesService(const TGUID& AGuid, int32_t ANumeroMethode);

struct TDeclarationService {
    const char16_t* Nom;
    TGUID Guid;
    std::span<const TDeclarationMethode> Methodes;
    // The parameters of every operation, operation after operation.
    std::span<const TDeclarationParametre> Parametres;
    TSoucheService* (*CreerSouche)(IConcentrateurAppels* AConcentrateur);

};

// The declarations by GUID, filled when the program starts (TLX_SERVICE_IMPL).
bool EnregistrerDeclarationService(const TDeclarationService& (*ADeclaration)());
// Null when no service of that GUID is declared.
const TDeclarationService* DeclarationServiceDe(const TGUID& AGuid);

// The client-side stub's common part: it implements IInterface for the concentrator, whose
// descriptor it stands for, and hands every declared operation to the concentrator.
class TSoucheService : public virtual IInterface {
public:
    TSoucheService(IConcentrateurAppels* AConcentrateur, const TGUID& AGuid)
        : FConcentrateur(AConcentrateur), FGuid(AGuid) {}
    virtual ~TSoucheService() = default;
    TSoucheService(const TSoucheService&) = delete;
    TSoucheService& operator=(const TSoucheService&) = delete;

    // The service GUID answers the stub itself; everything else is the concentrator's.
    HRESULT QueryInterface(const TGUID& IID, void** Obj) final;
    int32_t _AddRef() final;
    int32_t _Release() final;

    // The stub as the service interface (what QueryInterface gives for the service GUID).
    void* Interface() const { return FInterface; }
    // One call: the result's address (null for none) and the parameters' addresses.
    void Appeler(int32_t ANumero, void* AResultat, std::initializer_list<void*> AParametres);

protected:
    void* FInterface = nullptr;

private:
    IConcentrateurAppels* FConcentrateur;
    TGUID FGuid;
};

template <class R>
struct TRetourSouche {
    static R Appeler(TSoucheService& ASouche, int32_t ANumero, std::initializer_list<void*> AParametres) {
        R resultat{};
        ASouche.Appeler(ANumero, &resultat, AParametres);
        return resultat;
    }
};
template <>
struct TRetourSouche<void> {
    static void Appeler(TSoucheService& ASouche, int32_t ANumero, std::initializer_list<void*> AParametres) {
        ASouche.Appeler(ANumero, nullptr, AParametres);
    }
};

template <class T>
void* AdresseParametre(const T& AValeur) {
    return const_cast<void*>(static_cast<const void*>(&AValeur));
}

// Makes a type depend on a template parameter, so that a statement discarded by if constexpr
// is never checked (the dispatch of an operation without a result stores none).
template <class T, class>
struct TTypeDependant {
    using Type = T;
};

// The root of a stub: the common part for the service C, which every declared operation of C and
// of its parents overrides above it. Collecter gathers the tables, the most distant parent first.
// The interface comes first, so that the stub's operations override it without an adjusting thunk.
template <class TBaseSouche_, class C>
struct TFondSouche : C, TBaseSouche_ {
    using TCible_ = C;
    explicit TFondSouche(IConcentrateurAppels* AConcentrateur) : TBaseSouche_(AConcentrateur, C::IID) {
        this->FInterface = static_cast<C*>(this);
    }
    static void Collecter(std::vector<TDeclarationMethode>&, std::vector<TDeclarationParametre>&) {}
};

template <class G>
TDeclarationService DeclarationServiceDeSouche(const char16_t* ANom, const TGUID& AGuid) {
    static const auto tables = [] {
        std::pair<std::vector<TDeclarationMethode>, std::vector<TDeclarationParametre>> t;
        G::Collecter(t.first, t.second);
        return t;
    }();
    return {ANom, AGuid, tables.first, tables.second,
            [](IConcentrateurAppels* c) -> TSoucheService* { return new G(c); }};
}

#define TLX_SANS_PARENTHESES_(...) __VA_ARGS__
#define TLX_APPLIQUER_(M, ...) M(__VA_ARGS__)

#define TLX_PASSAGE_Entree(T) TPassageEntree<T>
#define TLX_PASSAGE_Const(T) TPassageEntree<T>
#define TLX_PASSAGE_Var(T) T&
#define TLX_PASSAGE_Sortie(T) T&

// One operation: (result type, name, (kind, type, name)...).
#define TLX_SERVICE_DECLARATION_(Passage, T, Nom) TLX_PASSAGE_##Passage(T) Nom
#define TLX_SERVICE_DECLARATION_SUIVANTE_(_, K, P) , TLX_SERVICE_DECLARATION_ P
#define TLX_SERVICE_DECLARATIONS_AIDE_(P, ...)                                                                \
    TLX_SERVICE_DECLARATION_ P __VA_OPT__(TLX_POUR_PARAMETRES_(TLX_SERVICE_DECLARATION_SUIVANTE_, _, __VA_ARGS__))
#define TLX_SERVICE_DECLARATIONS_(...) __VA_OPT__(TLX_SERVICE_DECLARATIONS_AIDE_(__VA_ARGS__))

#define TLX_SERVICE_VIRTUELLE_(_, M) TLX_SERVICE_VIRTUELLE_AIDE_ M
#define TLX_SERVICE_VIRTUELLE_AIDE_(R, Nom, ...) virtual R Nom(TLX_SERVICE_DECLARATIONS_(__VA_ARGS__)) = 0;

#define TLX_SERVICE_NUMERO_(_, M) TLX_SERVICE_NUMERO_AIDE_ M
#define TLX_SERVICE_NUMERO_AIDE_(R, Nom, ...) kNumero_##Nom,

#define TLX_SERVICE_ADRESSE_(_, K, P) TLX_SERVICE_ADRESSE_AIDE_ P
#define TLX_SERVICE_ADRESSE_AIDE_(Passage, T, Nom) AdresseParametre(Nom),
#define TLX_SERVICE_SOUCHE_(I, M) TLX_APPLIQUER_(TLX_SERVICE_SOUCHE_AIDE_, I, TLX_SANS_PARENTHESES_ M)
#define TLX_SERVICE_SOUCHE_AIDE_(I, R, Nom, ...)                                                              \
    R Nom(TLX_SERVICE_DECLARATIONS_(__VA_ARGS__)) override {                                                  \
        return TRetourSouche<R>::Appeler(*this, I::kNumero_##Nom,                                             \
                                         {TLX_POUR_PARAMETRES_(TLX_SERVICE_ADRESSE_, _, __VA_ARGS__)});       \
    }

#define TLX_SERVICE_PARAMETRE_(_, K, P) TLX_SERVICE_PARAMETRE_AIDE_ P
#define TLX_SERVICE_PARAMETRE_AIDE_(Passage, T, Nom)                                                          \
    TDeclarationParametre{u"" #Nom, gp##Passage, &TTypeParametre<T>::Description},
#define TLX_SERVICE_PARAMETRES_(_, M) TLX_SERVICE_PARAMETRES_AIDE_ M
#define TLX_SERVICE_PARAMETRES_AIDE_(R, Nom, ...) TLX_POUR_PARAMETRES_(TLX_SERVICE_PARAMETRE_, _, __VA_ARGS__)

// The dispatch of one operation, a static member of the stub's class: its values taken from the
// frame ([0] the result, [K] the K-th parameter), its result stored there. The target is the
// implementation as the service's own interface TCible_ (what QueryInterface answers for its
// GUID), which an operation of a parent service is called on as well.
#define TLX_SERVICE_ARGUMENT_(Passage, T, Nom) T
#define TLX_SERVICE_ARGUMENT_SUIVANT_(_, K, P) , *static_cast<TLX_SERVICE_ARGUMENT_ P*>(ACadre_[1 + K])
#define TLX_SERVICE_ARGUMENTS_AIDE_(P, ...)                                                                   \
    *static_cast<TLX_SERVICE_ARGUMENT_ P*>(ACadre_[1])                                                        \
    __VA_OPT__(TLX_POUR_PARAMETRES_(TLX_SERVICE_ARGUMENT_SUIVANT_, _, __VA_ARGS__))
#define TLX_SERVICE_ARGUMENTS_(...) __VA_OPT__(TLX_SERVICE_ARGUMENTS_AIDE_(__VA_ARGS__))
#define TLX_SERVICE_APPEL_(I, M) TLX_APPLIQUER_(TLX_SERVICE_APPEL_AIDE_, I, TLX_SANS_PARENTHESES_ M)
#define TLX_SERVICE_APPEL_AIDE_(I, R, Nom, ...)                                                               \
    static void Appeler_##Nom(void* ACible_, [[maybe_unused]] TCadreAppel ACadre_) {                          \
        I* cible_ = static_cast<typename TBase_::TCible_*>(ACible_);                                          \
        if constexpr (std::is_void_v<R>)                                                                      \
            cible_->Nom(TLX_SERVICE_ARGUMENTS_(__VA_ARGS__));                                                 \
        else                                                                                                  \
            *static_cast<typename TTypeDependant<R, TBase_>::Type*>(ACadre_[0]) =                             \
                cible_->Nom(TLX_SERVICE_ARGUMENTS_(__VA_ARGS__));                                             \
    }

#define TLX_SERVICE_UN_(_, K, P) +1
#define TLX_SERVICE_METHODE_(I, M) TLX_APPLIQUER_(TLX_SERVICE_METHODE_AIDE_, I, TLX_SANS_PARENTHESES_ M)
#define TLX_SERVICE_METHODE_AIDE_(I, R, Nom, ...)                                                             \
    TDeclarationMethode{u"" #Nom, TTypeRetour<R>::Description,                                                \
                        0 TLX_POUR_PARAMETRES_(TLX_SERVICE_UN_, _, __VA_ARGS__),                              \
                        &TOperations_::Appeler_##Nom},

// The interface I below its parent P (IInterface for a root service): P's operations keep their
// indices, I's own follow them. TOperations_<B> overrides I's own operations of the stub B and
// adds their tables to those of B.
#define TLX_SERVICE_CORPS_(I, P, Guid, Premier, ...)                                                          \
    struct I : P {                                                                                            \
        static constexpr TGUID IID = TGUID::Parse(Guid);                                                      \
        static const TDeclarationService& Declaration();                                                      \
        enum TNumeros_##I : int32_t {                                                                         \
            kDebut_ = (Premier) - 1, TLX_POUR_OPERATIONS_(TLX_SERVICE_NUMERO_, _, __VA_ARGS__) kFin_          \
        };                                                                                                    \
        static constexpr int32_t kNombreOperations_ = kFin_ - 3;                                              \
        TLX_POUR_OPERATIONS_(TLX_SERVICE_VIRTUELLE_, _, __VA_ARGS__)                                          \
        template <class TBase_>                                                                               \
        struct TOperations_;                                                                                  \
    };                                                                                                        \
    template <class TBase_>                                                                                   \
    struct I::TOperations_ : TBase_ {                                                                         \
        using TBase_::TBase_;                                                                                 \
        TLX_POUR_OPERATIONS_(TLX_SERVICE_SOUCHE_, I, __VA_ARGS__)                                             \
        TLX_POUR_OPERATIONS_(TLX_SERVICE_APPEL_, I, __VA_ARGS__)                                              \
        static void Collecter(std::vector<TDeclarationMethode>& AMethodes,                                    \
                              std::vector<TDeclarationParametre>& AParametres) {                              \
            TBase_::Collecter(AMethodes, AParametres);                                                        \
            static constexpr TDeclarationParametre kParametres[] = {                                          \
                TLX_POUR_OPERATIONS_(TLX_SERVICE_PARAMETRES_, _, __VA_ARGS__) TDeclarationParametre{}};       \
            static constexpr TDeclarationMethode kMethodes[] = {                                              \
                TLX_POUR_OPERATIONS_(TLX_SERVICE_METHODE_, I, __VA_ARGS__) TDeclarationMethode{}};            \
            AMethodes.insert(AMethodes.end(), kMethodes, kMethodes + std::size(kMethodes) - 1);               \
            AParametres.insert(AParametres.end(), kParametres, kParametres + std::size(kParametres) - 1);     \
        }                                                                                                     \
    };

#define TLX_SERVICE(I, Guid, ...)                                                                             \
    TLX_SERVICE_CORPS_(I, virtual IInterface, Guid, 3, __VA_ARGS__)                                           \
    template <class TFond_>                                                                                   \
    using TBaseChaine_##I = TFond_;                                                                           \
    template <class TFond_>                                                                                   \
    using TChaine_##I = I::TOperations_<TFond_>;

// A service derived from the service P, whose operations come first at their own indices.
#define TLX_SERVICE_DERIVE(I, P, Guid, ...)                                                                   \
    TLX_SERVICE_CORPS_(I, P, Guid, P::kFin_, __VA_ARGS__)                                                     \
    template <class TFond_>                                                                                   \
    using TBaseChaine_##I = TChaine_##P<TFond_>;                                                              \
    template <class TFond_>                                                                                   \
    using TChaine_##I = I::TOperations_<TChaine_##P<TFond_>>;

// In one .cpp: the stub and the dispatch of the service, and its declaration registered.
#define TLX_SERVICE_IMPL(I)                                                                                   \
    template struct I::TOperations_<TBaseChaine_##I<TFondSouche<TSoucheService, I>>>;                         \
    const TDeclarationService& I::Declaration() {                                                             \
        static const TDeclarationService kDeclaration =                                                       \
            DeclarationServiceDeSouche<TChaine_##I<TFondSouche<TSoucheService, I>>>(u"" #I, I::IID);          \
        return kDeclaration;                                                                                  \
    }                                                                                                         \
    static const bool g_declarationService##I = EnregistrerDeclarationService(&I::Declaration);

// An in-process service: registered in a base's list and reached by its getter like the others,
// but never marshalled, so it has no declaration a descriptor could be built from. Its number of
// operations is fixed; the operations themselves are declared as their callers arrive, in the
// same form as TLX_SERVICE's, and must then number as many. Only the C++ interface is made, so
// an operation may be overloaded, its types need no type information, and a parameter may be of
// the kind NonTransmis (passed as Entree; the original never sent it). The names of the declared
// operations are registered in their order.
//
//     TLX_SERVICE_EN_PROCESSUS(IServiceIntegriteVille, "{...}", 1)   // header
//     TLX_SERVICE_EN_PROCESSUS_IMPL(IServiceIntegriteVille)          // one .cpp
bool EnregistrerServiceEnProcessus(const TGUID& AGuid, int32_t ANombreOperations,
                                   std::span<const char16_t* const> AOperations = {});
// -1 for a GUID that names no in-process service.
int32_t NombreOperationsServiceEnProcessus(const TGUID& AGuid);
// The names of its declared operations in order (none while they wait for their callers).
std::span<const char16_t* const> OperationsServiceEnProcessus(const TGUID& AGuid);
#define TLX_PASSAGE_NonTransmis(T) TPassageEntree<T>
#define TLX_SERVICE_NOM_OPERATION_(_, M) TLX_SERVICE_NOM_OPERATION_AIDE_ M
#define TLX_SERVICE_NOM_OPERATION_AIDE_(R, Nom, ...) u"" #Nom,
#define TLX_SERVICE_EN_PROCESSUS(I, Guid, Nombre, ...)                                                        \
    struct I : virtual IInterface {                                                                           \
        static constexpr TGUID IID = TGUID::Parse(Guid);                                                      \
        static constexpr int32_t kNombreOperations_ = Nombre;                                                 \
        static constexpr const char16_t* kOperations_[] = {                                                   \
            TLX_POUR_OPERATIONS_(TLX_SERVICE_NOM_OPERATION_, _, __VA_ARGS__) nullptr};                        \
        static_assert(std::size(kOperations_) == 1 || std::size(kOperations_) == size_t(Nombre) + 1,          \
                      #I " declares all its operations or none");                                             \
        TLX_POUR_OPERATIONS_(TLX_SERVICE_VIRTUELLE_, _, __VA_ARGS__)                                          \
    };
#define TLX_SERVICE_EN_PROCESSUS_IMPL(I)                                                                      \
    static const bool g_serviceEnProcessus##I = EnregistrerServiceEnProcessus(                                \
        I::IID, I::kNombreOperations_, std::span(I::kOperations_, std::size(I::kOperations_) - 1));

// The levels of access of a declared service (see the top of this header), in the .cpp that
// implements its declaration; an operation named that the service lacks does not compile.
#define TLX_SERVICE_NIVEAU_(I, N) TLX_APPLIQUER_(TLX_SERVICE_NIVEAU_AIDE_, I, TLX_SANS_PARENTHESES_ N)
#define TLX_SERVICE_NIVEAU_AIDE_(I, Nom, Niveau) TNiveauAccesMethode{I::kNumero_##Nom, Niveau},
#define TLX_SERVICE_NIVEAUX_PAR_NOMS(I, Ecriture)                                                             \
    static const bool g_niveauxService##I = EnregistrerNiveauxServiceParNoms(&I::Declaration, Ecriture);
#define TLX_SERVICE_NIVEAUX(I, Defaut, ...)                                                                   \
    static const bool g_niveauxService##I =                                                                   \
        EnregistrerNiveauxService(I::IID, Defaut, {TLX_POUR_OPERATIONS_(TLX_SERVICE_NIVEAU_, I, __VA_ARGS__)});
