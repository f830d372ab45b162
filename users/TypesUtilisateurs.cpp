#include "users/TypesUtilisateurs.h"

#include "foundation/text/ChainesRessources.h"

namespace {

TLX_RESOURCESTRING(Autorisation, RS_ConnecteEnModification, u"Connecté en modification")
TLX_RESOURCESTRING(Autorisation, RS_ConnecteEnConsultation, u"Connecté en consultation")
TLX_RESOURCESTRING(Autorisation, RS_ConnexionEncours, u"Connexion en cours")

TLX_RESOURCESTRING(Type_EtatRazeVer, RS_RazeVerNonActive, u"RazeVer non activé")
TLX_RESOURCESTRING(Type_EtatRazeVer, RS_ErreurActivationRazeVer, u"Erreur d'activation de RazeVer")
TLX_RESOURCESTRING(Type_EtatRazeVer, RS_RazeVerActif, u"RazeVer actif")
TLX_RESOURCESTRING(Type_EtatRazeVer, RS_ModificationRazeVer, u"")
TLX_RESOURCESTRING(Type_EtatRazeVer, RS_EchecModificationRazeVer, u"")
TLX_RESOURCESTRING(Type_EtatRazeVer, RS_RazeVerFantome, u"")
TLX_RESOURCESTRING(Type_EtatRazeVer, RS_SuppressionRazeVer, u"")

} // namespace

String TexteStatutConnection(uint8_t AStatut) {
    switch (AStatut & 0x7F) {
    case AutoriseModif:
    case AutoriseModifRestreinte: return RS_ConnecteEnModification;
    case AutoriseConsult: return RS_ConnecteEnConsultation;
    default: return RS_ConnexionEncours;
    }
}

String TexteEtatRazeVer(TypeEtatRazeVer AEtat) {
    static const TChaineRessource* const textes[] = {
        &RS_RazeVerNonActive,         &RS_ErreurActivationRazeVer, &RS_RazeVerActif,
        &RS_ModificationRazeVer,      &RS_EchecModificationRazeVer, &RS_RazeVerFantome,
        &RS_SuppressionRazeVer};
    return AEtat <= ELE_DemandeSuppression ? String(*textes[AEtat]) : String();
}
