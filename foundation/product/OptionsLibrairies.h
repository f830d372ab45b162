#pragma once
// Declared options and the library options.
//
// An options record declares its options for the options wrappers, which load and save
// them by name, with a table read at compile time: the name of its group (DeclNomOptions)
// and, for each option, the field's path, type and place in the record and its
// description (DeclOption). A set field names its set type as well, which its type
// information cannot tell.
//
//     template <>
//     struct TOptionsDeclarees<TypeMesOptions> {
//         static constexpr DeclNomOptions NomOptions{u"Mes options"};
//         static constexpr TypeOptionDeclaree Options[] = {
//             TLX_OPTION(TypeMesOptions, groupe.actif, u"activation du groupe"),
//             TLX_OPTION_SET(TypeMesOptions, groupe.modes, TypeModes, u"modes du groupe"), ...};
//     };

#include "foundation/rtl/Set.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Declares a field of an options record as an option with this description.
struct DeclOption {
    const char16_t* FDescr;
};

// The name of an options record's group of options.
struct DeclNomOptions : DeclOption {};

struct TypeOptionDeclaree {
    const char16_t* Chemin; // the field's path in the record: "xi.debugxi"
    const TTypeInfo* Type;  // the field's type
    size_t Decalage;        // the field's offset in the record
    DeclOption Declaration;
    const char16_t* NomType = nullptr;      // sets: the set type's name
    const TTypeInfo* TypeElement = nullptr; // sets of an enumeration: the element type, with its names

    template <class TOptions>
    void* Champ(TOptions& AOptions) const {
        return reinterpret_cast<char*>(&AOptions) + Decalage;
    }
};

// The declaration of an options record; specialised for each one.
template <class TOptions>
struct TOptionsDeclarees;

namespace options_detail {
template <class T>
struct TEnsemble {
    static constexpr bool Est = false;
    static constexpr const TTypeInfo* Element = nullptr;
};
template <class E, int64_t Lo, int64_t Hi>
struct TEnsemble<TSet<E, Lo, Hi>> {
    static constexpr bool Est = true;
    static constexpr const TTypeInfo* Element = [] {
        if constexpr (EnumDeclaree<E>)
            return TypeInfo<E>();
        else
            return static_cast<const TTypeInfo*>(nullptr);
    }();
};
template <class TChamp>
constexpr const TTypeInfo* TypeSimple() {
    static_assert(!TEnsemble<TChamp>::Est, "a set option is declared with TLX_OPTION_SET");
    return TypeInfo<TChamp>();
}
template <class TChamp, class TDeclare>
constexpr const char16_t* NomEnsemble(const char16_t* ANom) {
    static_assert(std::is_same_v<TChamp, TDeclare>, "the set type named is the field's");
    return ANom;
}
} // namespace options_detail

#define TLX_OPTION(TOptions, Champ, Description)                                                             \
    TypeOptionDeclaree {                                                                                     \
        u"" #Champ, options_detail::TypeSimple<decltype(TOptions::Champ)>(), offsetof(TOptions, Champ), {    \
            Description                                                                                      \
        }                                                                                                    \
    }
#define TLX_OPTION_SET(TOptions, Champ, TypeSet, Description)                                                \
    TypeOptionDeclaree {                                                                                     \
        u"" #Champ, TypeInfo<decltype(TOptions::Champ)>(), offsetof(TOptions, Champ), {Description},         \
            options_detail::NomEnsemble<decltype(TOptions::Champ), TypeSet>(u"" #TypeSet),                   \
            options_detail::TEnsemble<decltype(TOptions::Champ)>::Element                                    \
    }

enum TypeOptionAssert : uint8_t { cAssertStd, cAssertAsmInt3, cAssertDialogue };
TLX_ENUM(TypeOptionAssert, cAssertStd, cAssertAsmInt3, cAssertDialogue)

// The process-wide switches of the foundation's and the engines' diagnostics and checks.
// The code reads the fields at each use.
struct TypeOptionsLibrairies {
    bool debug = false;
    struct {
        bool actif = false;
    } trace;
    struct {
        bool debugxi = false;
        bool decalagenumeros = false;
        bool verifximodifie = false;
        bool verifindexes = false;
        bool IgnoreCheckCurrent = true;
    } xi;
    struct {
        TypeOptionAssert asm_int_3 = cAssertStd;
    } assertions;
    struct {
        bool affichageTrace = false;
        bool verificationpostlecture = false;
        bool boitechecktransactionclient = false;
    } netbase;
    struct {
        bool coutVerificateurs = false;
    } database;
    struct {
        bool tracer = false;
        bool tracerpileappel = false;
        int32_t profondeurpileappels = -1;
    } resultatbase;
    struct {
        bool TracesThreadEcoute = false;
    } serveurhttp;
    struct {
        uint32_t TaillePaquetsFlux = 64; // kilobytes
        uint32_t TraceChargementBase = 0;
    } reseau;
    struct {
        bool CalculEmpreinteFluxComplet = false;
    } GestionTransfertFlux;
    struct {
        bool VerifierComptageReference = false;
    } Extensions;
};

// The library options of the process, holding the defaults until stored values are loaded.
extern TypeOptionsLibrairies OptionsLibrairies;

template <>
struct TOptionsDeclarees<TypeOptionsLibrairies> {
    static constexpr DeclNomOptions NomOptions{u"Options Librairies"};
    static constexpr TypeOptionDeclaree Options[] = {
        TLX_OPTION(TypeOptionsLibrairies, debug,
                   u"active le mode de debug (accès aux menus + infos détaillées)"),
        TLX_OPTION(TypeOptionsLibrairies, trace.actif, u"activation des traces"),
        TLX_OPTION(TypeOptionsLibrairies, xi.debugxi, u"debug des xi"),
        TLX_OPTION(TypeOptionsLibrairies, xi.decalagenumeros,
                   u"décalage numéros articles des xi (désactivez pour cacher les bugs)"),
        TLX_OPTION(TypeOptionsLibrairies, xi.verifximodifie, u"vérification de non validation"),
        TLX_OPTION(TypeOptionsLibrairies, xi.verifindexes, u"vérification des indexes"),
        TLX_OPTION(TypeOptionsLibrairies, xi.IgnoreCheckCurrent,
                   u"ignore interdiction usage article \"courant\""),
        TLX_OPTION(TypeOptionsLibrairies, assertions.asm_int_3,
                   u"Point d'arrêt automatique sur assertion fausse"),
        TLX_OPTION(TypeOptionsLibrairies, netbase.affichageTrace,
                   u"Affichage du compte rendu de la lecture et écriture"),
        TLX_OPTION(TypeOptionsLibrairies, netbase.verificationpostlecture,
                   u"Déclenche une vérification postlecture"),
        TLX_OPTION(TypeOptionsLibrairies, netbase.boitechecktransactionclient,
                   u"Boite si création transaction pas en simulation côté client"),
        TLX_OPTION(TypeOptionsLibrairies, database.coutVerificateurs,
                   u"Trace dans le journal d'évènements la durée des vérificateurs les plus coûteux"),
        TLX_OPTION(TypeOptionsLibrairies, resultatbase.tracer,
                   u"Trace dans le journal d'évènements le déclenchement d'un résultat base"),
        TLX_OPTION(
            TypeOptionsLibrairies, resultatbase.tracerpileappel,
            u"Trace dans le journal d'évènements la pile d'appels après le déclenchement d'un résultat base"),
        TLX_OPTION(TypeOptionsLibrairies, resultatbase.profondeurpileappels,
                   u"Profondeur pile d'appels (-1 pour tracer la pile complète)"),
        TLX_OPTION(TypeOptionsLibrairies, serveurhttp.TracesThreadEcoute,
                   u"Active les traces du thread d'écoute du TServeurHttp"),
        TLX_OPTION(TypeOptionsLibrairies, reseau.TaillePaquetsFlux,
                   u"Taille des \"paquets\" lors de l'envoi d'un flux (en Ko)"),
        TLX_OPTION(TypeOptionsLibrairies, reseau.TraceChargementBase,
                   u"Trace des temps de transfert de flux"),
        TLX_OPTION(TypeOptionsLibrairies, GestionTransfertFlux.CalculEmpreinteFluxComplet,
                   u"Calcule une empreinte du flux complet côté serveur"),
        TLX_OPTION(TypeOptionsLibrairies, Extensions.VerifierComptageReference,
                   u"Vérifier comptage références sur SupprimerExtension"),
    };
};
