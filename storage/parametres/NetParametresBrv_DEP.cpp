// "DEP": string tag | Real the threshold | canary | the closing half-days (for the morning then
// the afternoon: Integer count, that many Real dates) | canary | Integer open half-days.
// Bases before 20.0.0.0 hold only the tag: their values are in "ANNEE".

#include "data/settings/ParametresBrv_DEP.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

TLX_NET_PARAMETRES_IMPL(TNetParametresDEP, TParametresDEP)

void TNetParametresDEP::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    AFormateur->WriteReal(FParametresBloc->GetSeuilDEP());
    EcrireCanary(AFormateur);
    TArrayDemiJourOfTDateTime jours;
    jours.Assign(FParametresBloc->JoursFermeture());
    jours.Serialiser(AFormateur, nullptr);
    EcrireCanary(AFormateur);
    AFormateur->WriteInteger(FParametresBloc->NbDemiJourneesOuvrees());
}

void TNetParametresDEP::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    if (VersionInferieureA({20, 0, 0, 0})) return;
    FParametresBloc->SetSeuilDEP(LireReal(AFormateur));
    LireCanary(AFormateur);
    TArrayDemiJourOfTDateTime jours;
    jours.Deserialiser(AFormateur, nullptr);
    FParametresBloc->ChargerJoursFermeture(jours);
    LireCanary(AFormateur);
    FParametresBloc->SetNbDemiJourneesOuvrees(LireInteger(AFormateur));
}
