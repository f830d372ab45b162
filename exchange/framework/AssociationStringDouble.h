#pragma once
// Text keys mapped to real values, of the family of string associations: keys in ordinal
// (case-sensitive) order, an optional second order by value, a default value that stands for
// no value (storing it removes the key) and a release hook for values that leave. The
// duration import field keeps its special values in one (unique keys, default -1).

#include "foundation/collections/Associations.h"

extern template class TAssociation_BASE<String, double>;
using TAssociationStringDouble_BASE = TAssociation_BASE<String, double>;

class TAssociationStringDouble : public TAssociationStringDouble_BASE {
    TLX_CLASS(TAssociationStringDouble, TAssociationStringDouble_BASE)
public:
    TAssociationStringDouble(bool AClesUniques, bool AOrdreValeurs, bool ALibererValeurs, double ADefaut)
        : TAssociationStringDouble_BASE(AClesUniques, ALibererValeurs, AOrdreValeurs, ADefaut) {}
    // Unique keys, no release.
    TAssociationStringDouble(bool AOrdreValeurs, double ADefaut)
        : TAssociationStringDouble(true, AOrdreValeurs, false, ADefaut) {}
};
