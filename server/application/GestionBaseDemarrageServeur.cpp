#include "server/application/GestionBaseDemarrageServeur.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/xml/FonctionsDOM.h"

TLX_CLASS_IMPL(TImplGestionBaseDemarrageServeur)

TImplGestionBaseDemarrageServeur::TImplGestionBaseDemarrageServeur(IPersistanceParametresApplicatif* APersistance,
                                                                   IListeNetBases* AListe)
    : TObjetInterfacable(true), FPersistance(APersistance) {
    if (AListe)
        FAbonneur = std::make_unique<TAbonneurEvenementListeNetBase>(
            AListe, -1, TGestionnaireSessionDeTravail(),
            Methode<&TImplGestionBaseDemarrageServeur::SurEvenementBase>(this), TGestionnaireEvenementListeBase());
}

TImplGestionBaseDemarrageServeur::~TImplGestionBaseDemarrageServeur() = default;

void TImplGestionBaseDemarrageServeur::SetChargementBase(bool AValeur) {
    if (AValeur == FChargementBase) return;
    FChargementBase = AValeur;
    Enregistrer();
}

void TImplGestionBaseDemarrageServeur::SetNomBase(const String& AValeur) {
    if (AValeur == FNomBase) return;
    FNomBase = AValeur;
    Enregistrer();
}

// Only the current document is read: a section taken over from an older version is not.
void TImplGestionBaseDemarrageServeur::Charger() {
    if (!FPersistance) return;
    TNoeudXML racine;
    FPersistance->GetRacine(racine);
    if (!racine) return;
    const TNoeudXML section = SelectionnerNoeud(racine, cSection);
    if (!section) return;
    if (const TNoeudXML n = SelectionnerNoeud(section, u"ChargementBase/text()")) FChargementBase = n.Text() == u"true";
    if (const TNoeudXML n = SelectionnerNoeud(section, u"NomBase/text()")) FNomBase = n.Text();
}

void TImplGestionBaseDemarrageServeur::Enregistrer() {
    if (!FPersistance) return;
    TNoeudXML section;
    FPersistance->DonnerNoeud(cSection, 1, section, true);
    if (section) {
        AjouterElementBooleen(section, u"ChargementBase", FChargementBase);
        AjouterElementDOM(section, u"NomBase", FNomBase);
    }
    FPersistance->Enregistrer();
}

void TImplGestionBaseDemarrageServeur::SurEvenementBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement) {
    if (!ANetBase) return;
    const bool enService =
        (AEvenement == evt_NomBaseChange && ANetBase->EtatInclus(etats_netbase::EnregistrementSous) &&
         !ANetBase->NomFichier().empty()) ||
        (AEvenement == evt_ChargementBaseChange && ANetBase->EstChargee());
    if (enService) SetNomBase(ANetBase->NomFichier());
}

ComPtr<IGestionBaseDemarrageServeur> GetGestionBaseDemarrageServeur() {
    return ExtensionDe<IGestionBaseDemarrageServeur>();
}
