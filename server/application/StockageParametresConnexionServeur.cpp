#include "server/application/StockageParametresConnexionServeur.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/xml/FonctionsDOM.h"
#include "transport/Serveur.h"

TLX_CLASS_IMPL(TStockageParametresConnexionServeur)

namespace {

// The limits as elements of the section, in their order.
struct TChampLimite {
    const char16_t* Nom;
    uint32_t TypeLimitesConnexions::*Champ32;
    uint64_t TypeLimitesConnexions::*Champ64;
};
constexpr TChampLimite ChampsLimites[] = {
    {u"DelaiTrameNonAuthentifiee", &TypeLimitesConnexions::DelaiTrameNonAuthentifiee, nullptr},
    {u"DelaiPremiereTrame", &TypeLimitesConnexions::DelaiPremiereTrame, nullptr},
    {u"DelaiLogin", &TypeLimitesConnexions::DelaiLogin, nullptr},
    {u"NbMaxConnexionsNonAuthentifiees", &TypeLimitesConnexions::NbMaxConnexionsNonAuthentifiees, nullptr},
    {u"DelaiAvantRemplacement", &TypeLimitesConnexions::DelaiAvantRemplacement, nullptr},
    {u"PartConnexionsNonAuthentifieesParAdresse",
     &TypeLimitesConnexions::PartConnexionsNonAuthentifieesParAdresse, nullptr},
    {u"TailleMaxEmissionAvantLogin", &TypeLimitesConnexions::TailleMaxEmissionAvantLogin, nullptr},
    {u"TailleMaxEmissionApresLogin", &TypeLimitesConnexions::TailleMaxEmissionApresLogin, nullptr},
    {u"DelaiEmissionBloquee", &TypeLimitesConnexions::DelaiEmissionBloquee, nullptr},
    {u"TailleMaxReceptionConnexion", &TypeLimitesConnexions::TailleMaxReceptionConnexion, nullptr},
    {u"BudgetReceptionServeur", nullptr, &TypeLimitesConnexions::BudgetReceptionServeur},
    {u"PartBudgetReceptionConnexion", &TypeLimitesConnexions::PartBudgetReceptionConnexion, nullptr},
    {u"DelaiTrameReservee", &TypeLimitesConnexions::DelaiTrameReservee, nullptr},
    {u"DebitMinTrameReservee", &TypeLimitesConnexions::DebitMinTrameReservee, nullptr},
    {u"TailleMaxTramePrioritaireApresLogin", &TypeLimitesConnexions::TailleMaxTramePrioritaireApresLogin,
     nullptr},
    {u"TailleMaxTexteRecu", &TypeLimitesConnexions::TailleMaxTexteRecu, nullptr},
    {u"NbAdressesSuiviesHorsBans", &TypeLimitesConnexions::NbAdressesSuiviesHorsBans, nullptr},
    {u"NbMaxDatagrammesUdpParSource", &TypeLimitesConnexions::NbMaxDatagrammesUdpParSource, nullptr},
    {u"NbMinDatagrammesUdpServeur", &TypeLimitesConnexions::NbMinDatagrammesUdpServeur, nullptr},
    {u"TailleMaxEmissionServeur", nullptr, &TypeLimitesConnexions::TailleMaxEmissionServeur},
    {u"TailleMaxTextesAppel", &TypeLimitesConnexions::TailleMaxTextesAppel, nullptr},
    {u"TailleMaxTextesParUtilisateurHeure", &TypeLimitesConnexions::TailleMaxTextesParUtilisateurHeure, nullptr},
};

void LireLimites(const TNoeudXML& ASection, TypeLimitesConnexions& ALimites) {
    for (const TChampLimite& champ : ChampsLimites) {
        const TNoeudXML n = SelectionnerNoeud(ASection, String(champ.Nom) + u"/text ()");
        int64_t valeur = 0;
        if (!n || !TryStrToInt64(n.Text(), valeur) || valeur < 0) continue;
        if (champ.Champ64)
            ALimites.*champ.Champ64 = uint64_t(valeur);
        else if (valeur <= int64_t(UINT32_MAX))
            ALimites.*champ.Champ32 = uint32_t(valeur);
    }
}

void EcrireLimites(const TNoeudXML& ASection, const TypeLimitesConnexions& ALimites) {
    for (const TChampLimite& champ : ChampsLimites)
        AjouterElementDOM(ASection, champ.Nom,
                          UIntToStr(champ.Champ64 ? ALimites.*champ.Champ64 : uint64_t(ALimites.*champ.Champ32)));
}

} // namespace

TStockageParametresConnexionServeur::TStockageParametresConnexionServeur(IPersistanceParametresApplicatif* APersistance)
    : TObjetInterfacable(true), FPersistance(APersistance) {}

void TStockageParametresConnexionServeur::Charger(IServeur* AParametres) {
    if (!FPersistance || !AParametres) return;
    TNoeudXML racine;
    FPersistance->GetRacine(racine);
    if (!racine) return;
    const TNoeudXML section = SelectionnerNoeud(racine, cSection);
    if (!section) {
        // A file without the section (the first run's) is given it with the server's values: the
        // ports and limits to change are then there to be found.
        Enregistrer(AParametres);
        return;
    }
    if (const TNoeudXML n = SelectionnerNoeud(section, u"DeconnexionClientsTcpMorts/text ()"))
        AParametres->SetDeconnecterClientsMorts(n.Text() == u"true");
    if (const TNoeudXML n = SelectionnerNoeud(section, u"ActivationUDP/text ()"))
        AParametres->SetUtiliserUdp(n.Text() != u"false");
    if (const TNoeudXML n = SelectionnerNoeud(section, u"PortUDP/text ()"))
        if (const String port = n.Text(); !port.empty()) AParametres->SetPortUDP(port);
    if (const TNoeudXML n = SelectionnerNoeud(section, u"PortTCP/text ()"))
        if (const String port = n.Text(); !port.empty()) AParametres->SetPortTCP(port);
    TypeLimitesConnexions limites = AParametres->GetLimitesConnexions();
    LireLimites(section, limites);
    AParametres->SetLimitesConnexions(limites);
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
        EcrireLimites(section, AParametres->GetLimitesConnexions());
    }
    FPersistance->Enregistrer();
}

ComPtr<IStockageParametresConnexionServeur> GetStockageParametresConnexionServeur() {
    return ExtensionDe<IStockageParametresConnexionServeur>();
}
