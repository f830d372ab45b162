#include "verification/rules/MessageVerification.h"

TLX_CLASS_IMPL(TMessageVerification)

ComPtr<IErreur> TMessageVerification::AvecNumero(const String& ATexte, uint32_t ANumero) {
    return Texte(ATexte + IntToStr(ANumero));
}

ComPtr<IErreur> TMessageVerification::Texte(const String& ATexte) { return ComPtr<IErreur>(new TErreur(ATexte)); }

#include "verification/rules/FournisseurVerification.h"

TLX_CLASS_IMPL(TFournisseurVerification)
