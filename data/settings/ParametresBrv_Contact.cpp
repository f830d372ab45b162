#include "data/settings/ParametresBrv_Contact.h"

#include "foundation/serialisation/DictionnaireParametres.h"

TLX_CLASS_IMPL(TParametresContact)

bool TParametresContact::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresContact*>(&AAutre);
    return autre && autre->FIndicatifTelephonique == FIndicatifTelephonique;
}

void TParametresContact::InitialiserValeurs() {
    TypeParametresSelonPays pays;
    InitialiserParametresSelonPays(pays);
    FIndicatifTelephonique = pays.IndicatifTelephoniqueDef;
}

void TParametresContact::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) {
    if (AOperation == opIndicatifTelephonique) SetIndicatifTelephonique(AParametres.GetChaine(u""));
}

void TParametresContact::SetIndicatifTelephonique(const String& AValeur) {
    ModifierChaine(opIndicatifTelephonique, FIndicatifTelephonique, AValeur);
}
