#pragma once
// Copies of groups built on class parts, and the merging of a group into another.
//
// A copy of a group gets new parts, in new partitions of the same classes: a second,
// independent set of pupils' groups with the same structure. The copies of one family of groups
// (the groups built on the parts of the same partitions) share one map from old to new
// partition, so that every part of one old partition lands in the same new one. Copies are
// named with a two-digit number; when every number is taken the copy is refused, naming the
// group, rather than given a name that cannot be unique.

#include "foundation/calendar/Domaine.h"
#include "foundation/collections/CollectionDe.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>

class TServiceGroupe;
class TBaseXiBrv;

// The numbered name of a base: base cut to ALongueur - ANbChiffres - 1 characters, "_" and
// ANumero on ANbChiffres digits (a trailing "_<digits>" of the base replaced). None when the
// number does not fit the digits or the digits the length.
std::optional<String> NomNumeroteGroupe(const String& ABase, size_t ALongueur, uint32_t ANumero,
                                        size_t ANbChiffres = 2);

class TDuplicationGroupes {
public:
    using TAssociationPartitions = std::map<uint32_t, uint32_t>;

    explicit TDuplicationGroupes(TServiceGroupe* AService) : FService(AService) {}

    // The copy's number; 0 (nothing created) when the source does not exist.
    uint32_t DupliquerGroupe(uint32_t ASource, const String& ANouveauNom, TAssociationPartitions& AAssociation,
                             bool ACreeParTLX);
    // The source's copy then its siblings', sharing one partition map.
    void DupliquerFraterie(uint32_t ASource, const String& ANouveauNom, bool ACreeParTLX,
                           TCardinalDynArray& AGroupesModeles, TCardinalDynArray& AGroupesCrees);
    // The groups whose family is to be copied once each: a group drops out when a group
    // before it in the array is its sibling.
    std::vector<uint32_t> RepresentantsDesFamilles(std::span<const uint32_t> AGroupes);
    // Moves the courses of group 2 to group 1 over the weeks, then deletes group 2.
    void Identifier(uint32_t AGroupe1, uint32_t AGroupe2, const TypeDomaine& ADomaine, bool ASupprimerLiens);

private:
    TBaseXiBrv* Base() const;
    std::vector<uint32_t> Fraterie(uint32_t AGroupe);
    void DelierPartiesGenantes(uint32_t AGroupe1, const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine);

    TServiceGroupe* FService;
};
