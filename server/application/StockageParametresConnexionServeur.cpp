#include "server/application/StockageParametresConnexionServeur.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/xml/FonctionsDOM.h"
#include "transport/Serveur.h"

TLX_CLASS_IMPL(TStockageParametresConnexionServeur)

TStockageParametresConnexionServeur::TStockageParametresConnexionServeur(IPersistanceParametresApplicatif* APersistance)
    : TObjetInterfacable(true), FPersistance(APersistance) {}

void TStockageParametresConnexionServeur::Charger(IServeur* AParametres) {
    if (!FPersistance || !AParametres) return;
    TNoeudXML racine;
    FPersistance->GetRacine(racine);
    if (!racine) return;
    const TNoeudXML section = SelectionnerNoeud(racine, cSection);
    if (!section) return;
    if (const TNoeudXML n = SelectionnerNoeud(section, u"DeconnexionClientsTcpMorts/text ()"))
        AParametres->SetDeconnecterClientsMorts(n.Text() == u"true");
    if (const TNoeudXML n = SelectionnerNoeud(section, u"ActivationUDP/text ()"))
        AParametres->SetUtiliserUdp(n.Text() != u"false");
    if (const TNoeudXML n = SelectionnerNoeud(section, u"PortUDP/text ()"))
        if (const String port = n.Text(); !port.empty()) AParametres->SetPortUDP(port);
    if (const TNoeudXML n = SelectionnerNoeud(section, u"PortTCP/text ()"))
        if (const String port = n.Text(); !port.empty()) AParametres->SetPortTCP(port);
}

void TStockageParametresConnexionServeur::Enregistrer(IServeur* AParametres) {
    if (!FPersistance || !AParametres) return;
    TNoeudXML section;
    FPersistance->DonnerNoeud(cSection, 1, section, true);
    if (section) {
        AjouterElementBooleen(section, u"DeconnexionClientsTcpMorts", AParametres->GetDeconnecterClientsMorts());
        AjouterElementBooleen(section, u"ActivationUDP", AParametres->GetUtiliserUdp());
        AjouterElementDOM(section, u"PortUDP", AParametres->GetPortUDP());
        AjouterElementDOM(section, u"PortTCP", AParametres->GetPortTCP());
    }
    FPersistance->Enregistrer();
}

ComPtr<IStockageParametresConnexionServeur> GetStockageParametresConnexionServeur() {
    return ExtensionDe<IStockageParametresConnexionServeur>();
}
