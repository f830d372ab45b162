#pragma once
// Comparable objects: an object that knows how it orders against another answers
// IComparable; the object values of typed parameters and arrays compare through it.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/serialisation/Methodes.h"

struct IComparable : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}");
    // -1, 0 or 1; AMode 1 asks for the reverse order.
    virtual TypeResultatComparaison CompareTo(TObject* AObjet, int32_t AMode) = 0;
};

class TCustomComparable : public TObjetInterfacable, public virtual IComparable {
    TLX_CLASS(TCustomComparable, TObjetInterfacable)
    TLX_INTERFACES(IComparable)
public:
    explicit TCustomComparable(bool AvecComptageReferences) : TObjetInterfacable(AvecComptageReferences) {}

    TypeResultatComparaison CompareTo(TObject* AObjet, int32_t AMode) override = 0;

    // The first object's CompareTo if it answers IComparable, else the opposite of the
    // second's; for two objects that do not, their addresses (no object first), reversed for
    // AMode 1. Asking an object for IComparable adds and releases a reference: an object
    // counted by references must be held while it is compared.
    static TypeResultatComparaison ComparerObjets(TObject* AObjet1, TObject* AObjet2, int32_t AMode);
};
