#include "data/valuetypes/TableauDomaineJour.h"

TypeDomaineJours TypeTableauFixeDeDomaineJour::GetValeur(int32_t AIndice) const {
    return AIndice >= 0 && AIndice < 12 ? FValeurs[AIndice] : TypeDomaineJours();
}

void TypeTableauFixeDeDomaineJour::SetValeur(int32_t AIndice, const TypeDomaineJours& AValeur) {
    if (AIndice >= 0 && AIndice < 12) FValeurs[AIndice] = AValeur;
}

void TypeTableauFixeDeDomaineJour::Vider() {
    for (TypeDomaineJours& jours : FValeurs) jours.Clear();
}

void TypeTableauFixeDeDomaineJour::Assign(const TypeTableauFixeDeDomaineJour& ASource) {
    *this = ASource;
}

bool TypeTableauFixeDeDomaineJour::GetJourDuMois(int32_t AMois, uint32_t AJour) const {
    return AJour <= 31 && GetValeur(AMois - 1).Contains(uint8_t(AJour));
}

void TypeTableauFixeDeDomaineJour::AjouterJour(int32_t AMois, uint32_t AJour) {
    if (AJour > 31) return;
    TypeDomaineJours jours = GetValeur(AMois - 1);
    jours.Include(uint8_t(AJour));
    SetValeur(AMois - 1, jours);
}

void TypeTableauFixeDeDomaineJour::EnleverJour(int32_t AMois, uint32_t AJour) {
    if (AJour > 31) return;
    TypeDomaineJours jours = GetValeur(AMois - 1);
    jours.Exclude(uint8_t(AJour));
    SetValeur(AMois - 1, jours);
}
