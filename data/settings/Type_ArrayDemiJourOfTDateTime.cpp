#include "data/settings/Type_ArrayDemiJourOfTDateTime.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FormatSerialisation.h"

TLX_CLASS_IMPL(TArrayDemiJourOfTDateTime)

namespace {
constexpr int64_t TailleDate = 8;
} // namespace

void TArrayDemiJourOfTDateTime::AjouterOuRetirer(TypeDemiJournee ADemiJournee, bool AAjouter, TDateTime ADate) {
    if (AAjouter)
        FDates[ADemiJournee].Add(ADate);
    else
        FDates[ADemiJournee].Remove(ADate);
}

bool TArrayDemiJourOfTDateTime::MemesDates(const TArrayDemiJourOfTDateTime& AAutre) const {
    for (const TypeDemiJournee d : TEnumInfo<TypeDemiJournee>::Valeurs)
        if (!(FDates[d] == AAutre.FDates[d])) return false;
    return true;
}

void TArrayDemiJourOfTDateTime::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    for (const TypeEnsembleDateTime& dates : FDates) {
        AFormateur->WriteInteger(dates.Count());
        for (const TDateTime date : dates) AFormateur->WriteDouble(date);
    }
}

void TArrayDemiJourOfTDateTime::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    for (TypeEnsembleDateTime& dates : FDates) {
        dates.Clear();
        int32_t nombre = 0;
        AFormateur->ReadInteger(nombre);
        TStream* source = AFormateur->GetStream();
        if (nombre < 0 || (source && nombre * TailleDate > source->Size() - source->Position()))
            throw EReadError(rtl_messages::SReadError);
        for (int32_t i = 0; i < nombre; ++i) {
            double date = 0;
            AFormateur->ReadDouble(date);
            dates.Add(TDateTime(date));
        }
    }
}

bool TArrayDemiJourOfTDateTime::EcrireDans(TBinaryFormatter* AFormateur) {
    Serialiser(AFormateur, &TFSComplet::ClassInfo);
    return true;
}

bool TArrayDemiJourOfTDateTime::LireDepuis(TBinaryFormatter* AFormateur) {
    Deserialiser(AFormateur, &TFSComplet::ClassInfo);
    return true;
}
