#include "server/application/StockageParametresConnexionServeur.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "foundation/xml/FonctionsDOM.h"
#include "transport/CommunicationIp.h"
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

constexpr const char16_t* SPortRefuse = u"Port du serveur refusé";
constexpr const char16_t* SPortRefuseDetail =
    u"%s \"%s\" des paramètres n'est pas un numéro de port valide : le port %s par défaut est utilisé";

// The port of the file, or ADefaut (journalled) when it names none the server could listen on:
// 0 (the system's choice, a port no client knows), a number past 65535, or a text that is
// neither a number nor a service the system knows. The blanks a hand edit leaves around it do
// not count. An empty text keeps ADefaut silently.
String PortLu(const String& ATexte, const char16_t* AElement, const char* AProtocole, const String& ADefaut) {
    const String port = Trim(ATexte);
    if (port.empty()) return ADefaut;
    uint16_t numero = 0;
    if (ConvertirPortIp(port, AProtocole, numero) && numero != 0) return port;
    JournaliserEvenement(u"Application", priorites_journal::Avertissement, SPortRefuse,
                         Format(SPortRefuseDetail, {String(AElement), ATexte, ADefaut}));
    return ADefaut;
}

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
    // At this point the server holds its default ports.
    if (const TNoeudXML n = SelectionnerNoeud(section, u"PortUDP/text ()"))
        AParametres->SetPortUDP(PortLu(n.Text(), u"PortUDP", "udp", AParametres->GetPortUDP()));
    if (const TNoeudXML n = SelectionnerNoeud(section, u"PortTCP/text ()"))
        AParametres->SetPortTCP(PortLu(n.Text(), u"PortTCP", "tcp", AParametres->GetPortTCP()));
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
