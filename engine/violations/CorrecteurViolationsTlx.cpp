#include "engine/violations/CorrecteurViolationsTlx.h"

#include "engine/violations/GestionViolationsBase.h"

TLX_CLASS_IMPL(TCorrecteurViolationsTlx)

void TCorrecteurViolationsTlx::DesactiverGestionViolations() {
    if (G_Violations) G_Violations->Activer(false);
}

void RecenserCorrecteurViolations() {
    ComPtr<ICorrecteurViolation> correcteur(new TCorrecteurViolationsTlx);
    TSingletonDictionnaireExtensions::AjouterExtension(ICorrecteurViolation::IID, correcteur.get());
}
