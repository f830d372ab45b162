#pragma once
// Published fields: the description of one column of an article class, read from the class's
// published properties (a TProprietePubliee with the settings of a reference field), from
// which a table creates its fields; and their list.

#include "exchange/importdb/TypeDBNoyau.h"
#include "transport/orders/ProprietesPubliees.h"

#include <vector>

class TChampPublie : public TProprietePubliee {
    TLX_CLASS(TChampPublie, TProprietePubliee)
public:
    TChampPublie() = default;
    // A property read from its class: index, null allowed, RSR_ValeurParDefaut.
    TChampPublie(TClass AClasseParente, const TDeclarationPropriete& ADeclaration)
        : TProprietePubliee(AClasseParente, ADeclaration) {}
    TChampPublie(TClass AClasseParente, const TDeclarationPropriete& ADeclaration, bool AAvecIndex,
                 bool ANilAutorise, TypeRegleSuppressionReference ARegleSuppression)
        : TProprietePubliee(AClasseParente, ADeclaration), AvecIndex(AAvecIndex), NilAutorise(ANilAutorise),
          RegleSuppression(ARegleSuppression) {}

    // A reference field made from it keeps an index by reference value.
    bool AvecIndex = true;
    bool NilAutorise = true;
    TypeRegleSuppressionReference RegleSuppression = RSR_ValeurParDefaut;
    // An object field made from it frees its objects (outside transient tables).
    bool LibererObjets = false;
};

// A list that does not own its elements: they belong to the referential's nodes.
class TListeChampsPublies : public TObject {
    TLX_CLASS(TListeChampsPublies, TObject)
public:
    TListeChampsPublies() = default;
    int32_t Count() const { return int32_t(FChamps.size()); }
    TChampPublie* operator[](int32_t AIndice) const { return FChamps[size_t(AIndice)]; }
    void Ajouter(TChampPublie* AChamp) { FChamps.push_back(AChamp); }

private:
    std::vector<TChampPublie*> FChamps;
};
