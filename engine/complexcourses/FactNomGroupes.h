#pragma once
// The name proposed for the group that stands for a session's pupils (its classes and class
// parts), in capitals, at most 20 characters:
//
//     one class, no part     the class's name
//     one part, no class     the part's name, prefixed "class_" when it does not start with
//                            its class's name
//     otherwise              the base's four-element group-name pattern, each element a
//                            fragment (level or class common letter, subject code, suffix,
//                            "&&" / "&#" numbering markers, the classes' group suffixes)
//
// The common letter of names is the first letter they all start with, else "M". A numbering
// marker stays at the end for the caller, which numbers the name when it creates the group.

#include "data/settings/ParametresBrv_Ressources.h"
#include "data/valuetypes/GenreRessource.h"
#include "foundation/rtl/String.h"

class TBaseXiBrv;

constexpr int32_t CLongueurMaxNomGroupe = 20;

struct TFactNomGroupes {
    TBaseXiBrv* FBase = nullptr;
    TypePatternNommageGroupe FPattern{};
    bool FSansMatiere = false;
    TypeTableauDeRessources FRessources;
    String FChaineCommuneParDefaut;
    String FStrCodeMatiere;

    String ProposerNomGroupe(TBaseXiBrv* ABase, const TypeTableauDeRessources& ARessources,
                             const String& ACodeMatiere);

private:
    String NomParPattern();
    // The classes of the resources, then the classes of their parts.
    std::vector<uint32_t> ClassesConcernees() const;
    String LettreCommune(const std::vector<String>& ANoms) const;
};
