#include "data/persistence/NetSessionDeTravail.h"

#include "data/persistence/ListeNetBases.h"
#include "host/InvocateurMultiple.h"

TLX_CLASS_IMPL(TNetSessionDeTravail)

TNetSessionDeTravail::TNetSessionDeTravail(TGestionnaireInvocateursMultiples* AInvocateurs,
                                           IInterface* AInterface)
    : TObjetInterfacable(true), FInvocateurs(AInvocateurs), FInterface(AInterface) {}

void TNetSessionDeTravail::Debuter() {
    if (FDemarree || !PeutDebuter()) return;
    FDemarree = true;
    Annoncer();
}

void TNetSessionDeTravail::Terminer() {
    if (!FDemarree) return;
    FDemarree = false;
    Annoncer();
}

void TNetSessionDeTravail::Annoncer() {
    if (FInvocateurs) FInvocateurs->Creer<TSessionDeTravailChangeEvent>().Invoquer(this);
}
