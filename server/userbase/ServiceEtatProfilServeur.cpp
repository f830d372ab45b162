#include "server/userbase/ServiceEtatProfilServeur.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/String.h"
#include "platform/Reseau.h"
#include "transport/ClientsIP.h"
#include "transport/EvenementsPointAcces.h"
#include "transport/Serveur.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/BaseXiUtilisateurs.h"

#include <arpa/inet.h>

TLX_CLASS_IMPL(TServiceEtatProfilServeur)

namespace {

inline constexpr const char16_t* SBaseAssocieeSansPlanning =
    u"Impossible de modifier la base associée sans avoir chargé le planning !";
inline constexpr const char16_t* SBaseAssocieeDepuisCePoste = u"Impossible de modifier la base associée depuis ce poste!";
inline constexpr const char16_t* SEmetteurInconnu = u"Emetteur inconnu !?!?!?";
inline constexpr const char16_t* SDechargerDepuisCePoste = u"Impossible de décharger ce planning depuis ce poste !";
inline constexpr const char16_t* SChargerDepuisCePoste = u"Impossible de charger ce planning depuis ce poste !";
inline constexpr const char16_t* SEnServiceDepuisCePoste =
    u"Impossible de modifier la mise en service de ce profil serveur depuis ce poste !";

bool EstBouclage(uint32_t AAdresse) {
    return (ntohl(AAdresse) >> 24) == 127;
}

// This machine's IPv4 addresses, in network order; the loopback address is one of them.
std::vector<uint32_t> AdressesMachine() {
    std::vector<uint32_t> adresses{htonl(INADDR_LOOPBACK)};
    for (const std::string& texte : platform::AdressesLocales()) {
        in_addr a{};
        if (inet_pton(AF_INET, texte.c_str(), &a) == 1) adresses.push_back(a.s_addr);
    }
    return adresses;
}

void InstallerServiceEtatProfilServeur(TListeProxiesServicesInvocables* AListe, TBaseXiUtilisateurs* ABase) {
    TServiceInvocable::Creer<TServiceEtatProfilServeur>(AListe, ABase);
}

struct TInstallationServiceEtatProfilServeur {
    TInstallationServiceEtatProfilServeur() {
        TProxiesServicesLocauxUTI::CreerServiceEtatProfilServeur = &InstallerServiceEtatProfilServeur;
    }
} g_installationServiceEtatProfilServeur;

} // namespace

void TServiceEtatProfilServeur::DeclarerProxies() {
    TXiClientServeur_* p = Base()->Profils();
    EnregistrerService(IServiceEtatProfilServeur::Declaration(), {{u"ModifierBaseAssociee", u"aNumeroProfilServeur", p},
                                                                  {u"ModifierPlanningCharge", u"aNumeroProfilServeur", p},
                                                                  {u"ModifierPlanningEnService", u"aNumeroProfilServeur", p}});
}

bool TServiceEtatProfilServeur::AdresseEmetteur(int32_t AIdentConnexion, sockaddr_in& AAdresse) {
    ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
    TypeClientIP client;
    if (!serveur || !serveur->GetClientConnecte(AIdentConnexion, client)) return false;
    AAdresse = client.Adresse;
    return true;
}

bool TServiceEtatProfilServeur::AssocierPosteHote(TypeProfilServeur& AProfil, const sockaddr_in& AEmetteur,
                                                  const String& APosteHote) {
    uint32_t adresse = AEmetteur.sin_addr.s_addr;
    if (EstBouclage(adresse)) {
        // The machine's first address other than the loopback one, when it has one.
        const std::vector<uint32_t> locales = AdressesMachine();
        adresse = locales.size() > 1 ? locales[1] : locales.front();
    }
    const TypeAdresseSocket& hote = AProfil.AdresseHote;
    const bool sansHote = hote.Adresse == 0 && hote.Port == 0 && hote.Famille == 0;
    if (!sansHote && hote.Adresse != adresse) return false;
    AProfil.AdresseHote = TypeAdresseSocket();
    AProfil.AdresseHote.Famille = AEmetteur.sin_family;
    AProfil.AdresseHote.Port = AEmetteur.sin_port;
    AProfil.AdresseHote.Adresse = adresse;
    if (!APosteHote.empty()) AProfil.PosteHote = APosteHote;
    return true;
}

bool TServiceEtatProfilServeur::EstPosteHote(const TypeProfilServeur& AProfil, const sockaddr_in& AEmetteur) {
    const TypeAdresseSocket& hote = AProfil.AdresseHote;
    if (EstBouclage(AEmetteur.sin_addr.s_addr)) {
        if (AEmetteur.sin_port != hote.Port) return false;
        const std::vector<uint32_t> locales = AdressesMachine();
        return std::find(locales.begin(), locales.end(), hote.Adresse) != locales.end();
    }
    return AEmetteur.sin_addr.s_addr == hote.Adresse && AEmetteur.sin_port == hote.Port;
}

int32_t TServiceEtatProfilServeur::ConnexionEmettrice(int32_t AIdentConnexion) {
    // A call from a client is its own connection's, whatever connection it names.
    ComPtr<IGestionUtilisateurConnecte> contexte = ExtensionDe<IGestionUtilisateurConnecte>();
    return contexte && contexte->GetIdentConnexion() != 0 ? contexte->GetIdentConnexion() : AIdentConnexion;
}

void TServiceEtatProfilServeur::Ecrire(uint32_t ANumero, TypeProfilServeur& AProfil) {
    Base()->Profils()->ModifierArticle(ANumero, AProfil);
    NotifiersChangementProfilsServeurs().Notifier(GM_Modification, AProfil.Ident, Base()->Profils());
}

void TServiceEtatProfilServeur::ModifierBaseAssociee(uint32_t aNumeroProfilServeur, int32_t aIdentConnexion,
                                                     const String& aNomBase, bool aPourCopiePlanning) {
    TypeProfilServeur profil;
    Base()->Profils()->LireArticle(aNumeroProfilServeur, profil);
    if (AnsiSameText(aNomBase, profil.BaseAssociee)) return;
    aIdentConnexion = ConnexionEmettrice(aIdentConnexion);
    if (!aPourCopiePlanning) {
        if (!profil.Charge) throw Exception(SBaseAssocieeSansPlanning);
        sockaddr_in emetteur{};
        if (!AdresseEmetteur(aIdentConnexion, emetteur) || !EstPosteHote(profil, emetteur))
            throw Exception(SBaseAssocieeDepuisCePoste);
    }
    profil.BaseAssociee = aNomBase;
    Ecrire(aNumeroProfilServeur, profil);
}

void TServiceEtatProfilServeur::ModifierPlanningCharge(uint32_t aNumeroProfilServeur, int32_t aIdentConnexion,
                                                       bool aCharge, const String& aNomPosteHote) {
    TypeProfilServeur profil;
    Base()->Profils()->LireArticle(aNumeroProfilServeur, profil);
    if (profil.Charge == aCharge) return;
    aIdentConnexion = ConnexionEmettrice(aIdentConnexion);
    const bool serveurLui = aIdentConnexion == IdentConnexionServeurLui;
    sockaddr_in emetteur{};
    if (!serveurLui && !AdresseEmetteur(aIdentConnexion, emetteur)) throw Exception(SEmetteurInconnu);
    if (!aCharge) {
        if (!serveurLui && !EstPosteHote(profil, emetteur)) throw Exception(SDechargerDepuisCePoste);
        profil.EnService = false;
    } else {
        if (!AssocierPosteHote(profil, emetteur, aNomPosteHote)) throw Exception(SChargerDepuisCePoste);
        // The connection now works for that profile.
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        TypeClientIP client;
        if (serveur && !serveurLui && serveur->GetClientConnecte(aIdentConnexion, client)) {
            client.IdentProfilServeur = profil.Ident;
            serveur->ModifierClientConnecte(aIdentConnexion, client);
        }
    }
    profil.Charge = aCharge;
    Ecrire(aNumeroProfilServeur, profil);
}

void TServiceEtatProfilServeur::ModifierPlanningEnService(uint32_t aNumeroProfilServeur, int32_t aIdentConnexion,
                                                          bool aEnService) {
    TypeProfilServeur profil;
    Base()->Profils()->LireArticle(aNumeroProfilServeur, profil);
    if (profil.EnService == aEnService) return;
    aIdentConnexion = ConnexionEmettrice(aIdentConnexion);
    sockaddr_in emetteur{};
    if (!AdresseEmetteur(aIdentConnexion, emetteur)) throw Exception(SEmetteurInconnu);
    if (profil.Charge && !EstPosteHote(profil, emetteur)) throw Exception(SEnServiceDepuisCePoste);
    profil.EnService = aEnService;
    if (aEnService) profil.HeureActivation = Now();
    Ecrire(aNumeroProfilServeur, profil);
}
