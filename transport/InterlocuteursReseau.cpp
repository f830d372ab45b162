#include "transport/InterlocuteursReseau.h"

#include "foundation/serialisation/Erreur.h"
#include "foundation/text/ChainesRessources.h"
#include "transport/VqClientServeur.h"

TLX_CLASS_IMPL(TInterlocuteurReseau)
TLX_CLASS_IMPL(TInterlocuteurClient)
TLX_CLASS_IMPL(TInterlocuteurClientUnique)

TLX_RESOURCESTRING(InterlocuteursReseau, RS_EnvoiSurConnexionClose, u"Tentative d'envoi sur connexion close")

// TInterlocuteurReseau ---------------------------------------------------------------------------

TInterlocuteurReseau::TInterlocuteurReseau(int32_t AIdentifiant, uint8_t AGenreCommunication,
                                           TClasseComportementCS AComportement)
    : TInterlocuteur(AIdentifiant, AComportement), FGenreCommunication(AGenreCommunication) {}

bool TInterlocuteurReseau::EstConnecte() {
    ComPtr<ICommuniquantReseau> communiquant;
    GetCommuniquantReseau(communiquant);
    if (!communiquant) return false;
    switch (FGenreCommunication) {
    case GenreCommunicationUdp: return communiquant->UdpActif();
    case GenreCommunicationTcp: return communiquant->TcpActif();
    default: return false;
    }
}

ComPtr<ICommuniquantReseau> TInterlocuteurReseau::PointAccesPourEnvoi(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    ComPtr<ICommuniquantReseau> communiquant;
    GetCommuniquantReseau(communiquant);
    if (communiquant && communiquant->TcpActif()) return communiquant;
    AResultat = new TErreur(LoadResString(RS_EnvoiSurConnexionClose));
    return nullptr;
}

void TInterlocuteurReseau::EnvoyerOrdreSynchrone(TOrdreReseau* AOrdre, int32_t AArgument, ComPtr<IResultat>& AResultat) {
    if (ComPtr<ICommuniquantReseau> communiquant = PointAccesPourEnvoi(AResultat)) {
        TypeInfosEchange infos{};
        AdressageEchange(AArgument, infos);
        communiquant->EnvoyerOrdreReseauSynchrone(FGenreCommunication, infos, AResultat, AArgument, AOrdre);
    }
}

void TInterlocuteurReseau::EnvoyerOrdreAsynchrone(TOrdreReseau* AOrdre, int32_t AArgument, ComPtr<IResultat>& AResultat) {
    if (ComPtr<ICommuniquantReseau> communiquant = PointAccesPourEnvoi(AResultat)) {
        TypeInfosEchange infos{};
        AdressageEchange(AArgument, infos);
        communiquant->EnvoyerOrdreReseauAsynchrone(FGenreCommunication, infos, AResultat, AArgument, AOrdre);
    }
}

bool TInterlocuteurReseau::ADesDestinataires(int32_t AArgument) {
    ComPtr<ICommuniquantReseau> communiquant;
    GetCommuniquantReseau(communiquant);
    if (!communiquant) return true;
    TypeInfosEchange infos{};
    AdressageEchange(AArgument, infos);
    return communiquant->ADesDestinataires(FGenreCommunication, infos);
}

// TInterlocuteurClient ---------------------------------------------------------------------------

TInterlocuteurClient::TInterlocuteurClient(int32_t AIdentifiant, ICommuniquantReseau* ACommuniquant,
                                           uint8_t AGenreCommunication)
    : TInterlocuteurReseau(AIdentifiant, AGenreCommunication, &TComportementAsynchrone::ClassInfo),
      FCommuniquant(ACommuniquant) {}

void TInterlocuteurClient::GetCommuniquantReseau(ComPtr<ICommuniquantReseau>& ACommuniquant) {
    ACommuniquant = FCommuniquant;
}

// TInterlocuteurClientUnique ---------------------------------------------------------------------

TInterlocuteurClientUnique::TInterlocuteurClientUnique(int32_t AIdentifiant, int32_t AIdentConnexion,
                                                       uint8_t AGenreCommunication, ICommuniquantReseau* ACommuniquant)
    : TInterlocuteurClient(AIdentifiant, ACommuniquant, AGenreCommunication), FIdentConnexion(AIdentConnexion) {}

void TInterlocuteurClientUnique::AdressageEchange(int32_t, TypeInfosEchange& AInfos) {
    AInfos = {FIdentConnexion, GE_Unique};
}

void CreerInterlocuteurClientUnique(int32_t AIdentifiant, ICommuniquantReseau* ACommuniquant,
                                    uint8_t AGenreCommunication, int32_t AIdentConnexion,
                                    ComPtr<IInterlocuteur>& AInterlocuteur) {
    AInterlocuteur = new TInterlocuteurClientUnique(AIdentifiant, AIdentConnexion, AGenreCommunication, ACommuniquant);
}
