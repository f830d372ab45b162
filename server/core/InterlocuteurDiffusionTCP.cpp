#include "server/core/InterlocuteurDiffusionTCP.h"

#include "transport/VqClientServeur.h"

TLX_CLASS_IMPL(TInterlocuteurDiffusionTCP)

TInterlocuteurDiffusionTCP::TInterlocuteurDiffusionTCP(int32_t AIdentifiant, ICommuniquantReseau* AServeur,
                                                       TListeProxiesServicesInvocables* AListe)
    : TInterlocuteurClient(AIdentifiant, AServeur, GenreCommunicationTcp), FListe(AListe) {}

void TInterlocuteurDiffusionTCP::AdressageEchange(int32_t AArgument, TypeInfosEchange& AInfos) {
    AInfos.IdentConnexion = 0;
    if (AArgument & EnvoiATousLesConnectes)
        AInfos.Genre = GE_TousConnectes;
    else if (AArgument & EnvoiATousLesLogues)
        AInfos.Genre = GE_TousLogues;
    else if (AArgument & EnvoiATousLesLoguesAvecBasePubliee)
        AInfos.Genre = GE_TousLoguesAvecBasePublieeDemandee;
    else
        AInfos.Genre = GE_TousConnectes;
}
