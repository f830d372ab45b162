#include "data/valuetypes/Mapping.h"

#include "data/valuetypes/MappingImpl.h"

template struct _TEMPLATE_MAPPING<uint32_t, TOrdreCardinal>;
template struct _TEMPLATE_MAPPING<int32_t, TOrdreInteger>;
template struct _TEMPLATE_MAPPING<TypeDomaine, TOrdreDomaine>;
template struct _TEMPLATE_MAPPING<TypeListeCardinal, TOrdreListeCardinal>;
template struct _TEMPLATE_MAPPING<double, TOrdreDouble>;
template struct _TEMPLATE_MAPPING<String, TOrdreString>;

int32_t TOrdreListeCardinal::Comparer(const TypeListeCardinal& A, const TypeListeCardinal& B) {
    if (A.Count() != B.Count()) return A.Count() < B.Count() ? -1 : 1;
    for (int32_t i = 0; i < A.Count(); ++i)
        if (A.GetVal(i) != B.GetVal(i)) return A.GetVal(i) < B.GetVal(i) ? -1 : 1;
    return 0;
}

void TypeMappingCardinalListeCardinal::AddTo(uint32_t ACle, uint32_t AElement) {
    TypeListeCardinal liste = GetValue(ACle);
    liste.Append(AElement);
    SetValue(ACle, liste);
}

void TypeMappingCardinalListeCardinal::RemoveOf(uint32_t ACle, uint32_t AElement) {
    TypeListeCardinal liste;
    if (!TryGetValue(ACle, liste)) return;
    liste.RemoveAll(AElement);
    SetValue(ACle, liste);
}

std::vector<uint32_t> TypeMappingCardinalListeCardinal::GetItems(uint32_t ACle) const {
    return GetValue(ACle).Items();
}

bool TypeMappingCardinalListeCardinal::Contains(uint32_t ACle, uint32_t AElement) const {
    return GetValue(ACle).Contains(AElement);
}
