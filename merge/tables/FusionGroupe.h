#pragma once
// Groups, matched by name; the predefined groups (the empty group, the one keeping the marks'
// history) meet the destination's of their origin whatever their names. A group whose name the
// destination gives to a group of another composition (other class parts or classes, compared
// by their names) comes in under a new name: the name cut to 17 characters and numbered
// "_1", "_2"... on the name tried before, until a name is free in both bases or names a
// destination group of the same composition; after 99 tries the group is left out. A new
// group takes a name free in the marks product.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_Groupe.h"

#include <string>
#include <vector>

class TBaseXiBrv;

class TFusionGroupe : public TFusionTable<TypeGroupe, TXiGroupe> {
public:
    explicit TFusionGroupe(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeGroupe& AArticle,
                              ComPtr<IErreur>& AErreur) override;

    // A group's components by name: the sorted labels "<class> <partition> part" of its class
    // parts, then the sorted names of its classes.
    struct TypeComposition {
        std::vector<String> Parties;
        std::vector<String> Classes;
        bool operator==(const TypeComposition&) const = default;
    };
    static TypeComposition Composition(TBaseXiBrv* ABase, uint32_t AGroupe);

    static constexpr int cNbEssaisNom = 99;
    static constexpr size_t cLongueurRacineNom = 17;

private:
    // False when no name could be found (the group is left out).
    bool NommerSelonComposition(uint32_t ANumeroSrc, TypeGroupe& AGroupe);
};
