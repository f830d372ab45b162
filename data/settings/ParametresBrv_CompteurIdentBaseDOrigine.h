#pragma once
// The ident counters of the tables of the base of origin (the teacher-side product's base),
// by the class name of the table. Serialised form:
//
//     Boolean False (the marker) | Int32 count | per table, by ascending name:
//                                               String name | Cardinal counter
//     no table: 00 | 00 00 00 00
//
// A counter of 0 is no entry: reading one leaves the name absent.

#include "foundation/collections/Associations.h"
#include "foundation/serialisation/ObjetSerialisable.h"

class TCompteurIdentBaseDOrigine : public TObjetSerialisable {
    TLX_CLASS(TCompteurIdentBaseDOrigine, TObjetSerialisable)
public:
    explicit TCompteurIdentBaseDOrigine(bool AvecComptageReferences = false)
        : TObjetSerialisable(AvecComptageReferences), FCompteurs(0, false) {}

    // 0 when the name is absent.
    uint32_t GetCompteurIdent(const String& ANomDonnee) const { return FCompteurs.GetValeur(ANomDonnee); }
    void SetCompteurIdent(const String& ANomDonnee, uint32_t ACompteur) { FCompteurs.SetValeur(ANomDonnee, ACompteur); }
    // Empties the counters and returns them.
    TAssociationStringCardinal& ViderCompteurs();
    bool MemesCompteurs(TCompteurIdentBaseDOrigine& AAutre);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The count is checked against what the formatter's stream holds.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    TAssociationStringCardinal FCompteurs;
};
