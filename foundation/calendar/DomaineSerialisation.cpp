#include "foundation/calendar/DomaineSerialisation.h"

#include "foundation/serialisation/Formatter.h"

int32_t EcrireDomaine(IFormatterTypesSimples& AFormatter, const TypeDomaine& ADomaine) {
    return AFormatter.WriteInt64(int64_t(ADomaine.Bits()));
}

int32_t LireDomaine(IFormatterTypesSimples& AFormatter, TypeDomaine& ADomaine) {
    int64_t valeur = 0;
    const int32_t resultat = AFormatter.ReadInt64(valeur);
    if (resultat == int32_t(sizeof(valeur))) ADomaine = TypeDomaine::DepuisBits(uint64_t(valeur));
    return resultat;
}
