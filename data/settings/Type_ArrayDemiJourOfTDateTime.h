#pragma once
// The closing days of the establishment, per half-day: one sorted set of dates for the
// mornings and one for the afternoons. Serialised form (also inside a complete object):
//
//     for Matin, then ApresMidi: Int32 count | count x Double (the dates, ascending)
//     no date at all: 00 00 00 00 00 00 00 00

#include "data/settings/TypesGrille.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/serialisation/ObjetSerialisable.h"

class TBinaryFormatter;

class TArrayDemiJourOfTDateTime : public TObjetSerialisable {
    TLX_CLASS(TArrayDemiJourOfTDateTime, TObjetSerialisable)
public:
    explicit TArrayDemiJourOfTDateTime(bool AvecComptageReferences = false)
        : TObjetSerialisable(AvecComptageReferences) {}

    const TypeEnsembleDateTime& Dates(TypeDemiJournee ADemiJournee) const { return FDates[ADemiJournee]; }
    // Adds the date to the half-day's set, or removes it.
    void AjouterOuRetirer(TypeDemiJournee ADemiJournee, bool AAjouter, TDateTime ADate);
    void Assign(const TArrayDemiJourOfTDateTime& ASource) { FDates = ASource.FDates; }
    bool MemesDates(const TArrayDemiJourOfTDateTime& AAutre) const;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The count is checked against what the formatter's stream holds.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The complete form; True.
    bool EcrireDans(TBinaryFormatter* AFormateur);
    bool LireDepuis(TBinaryFormatter* AFormateur);

private:
    TTableauIndexe<TypeDemiJournee, TypeEnsembleDateTime> FDates{};
};
