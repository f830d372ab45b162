// The log-in of a connection: identification (who the client claims to be, proved by a block
// enciphered with a key derived from its login), authentication (the challenge of that
// identification answered with the key of login and password, after which both directions are
// enciphered with a fresh session key), log-in (the status granted) and its cancel.
//
// A log-in is examined only on a connection that answered the challenge of its last
// identification and is enciphered; identifications of one address, bar the first that succeeds on
// each connection, are capped per minute, and
// an account's failed authentications from one address delay the examination of its next one
// from that address, under a budget of examinations for the account as a whole that the
// addresses which logged in on it never draw on, and whose last part the addresses that guess
// leave to the others (TLimiteurAuthentifications). An
// unauthenticated connection's steps are told to the TCP server, which at its ceiling closes the
// one that has gone least far.

#include "foundation/crypto/Aleatoire.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "host/JournalResume.h"
#include "server/core/VqServeur.h"
#include "transport/BlackListageClientServeur.h"
#include "transport/ChiffreurClientServeur.h"
#include "transport/IPAddress.h"
#include "transport/LigneClientGardee.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/TablesUtilisateurs.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <openssl/crypto.h>
#include <set>
#include <utility>
#include <unordered_map>
#include <vector>

namespace {

inline constexpr const char16_t* LoginInviteServeur = u"INV";
inline constexpr const char16_t* SComptesIndistinctsLogin = u"Comptes que l'identification ne distingue pas";
inline constexpr const char16_t* SRecitComptesIndistinctsLogin =
    u"Les comptes %s et %s ont des logins que l'identification ne distingue pas (elle ignore la casse et les "
    u"accents, et ne distingue pas les lettres hors de l'alphabet latin entre elles) : aucun des deux ne peut se "
    u"connecter tant que le login de l'un d'eux n'est pas changé.";

// What an identification found.
struct TIdentificationTrouvee {
    TypeLoginChiffre Login, LoginEtendu;
    TypeMotDePasseChiffre MotDePasse, MotDePasseEtendu;
    uint8_t GenreUtilisateur = 0;
    uint32_t IdentUtilisateur = 0;
    uint32_t IdentEtendu = 0;
    String Identite = u"???";
    TypeMasqueCryptage Masque = {};
    // The accounts the search found: the first, and a second that matched too (0: none).
    uint32_t NumeroCompte = 0;
    uint32_t NumeroHomonyme = 0;

    TIdentificationTrouvee();
};

// The empty values and the guest's login, enciphered once: the key cache knows credentials by
// their stored bytes, which a value enciphered anew would change at every log-in.
TypeLoginChiffre LoginDeTexte(const char16_t* ATexte) {
    TypeLoginChiffre l;
    l.DeChaine(ATexte);
    return l;
}

const TypeLoginChiffre& LoginVide() {
    static const TypeLoginChiffre vide = LoginDeTexte(u"");
    return vide;
}

const TypeLoginChiffre& LoginInvite() {
    static const TypeLoginChiffre invite = LoginDeTexte(LoginInviteServeur);
    return invite;
}

const TypeMotDePasseChiffre& MotDePasseVide() {
    static const TypeMotDePasseChiffre vide = [] {
        TypeMotDePasseChiffre m;
        m.DeChaine(u"");
        return m;
    }();
    return vide;
}

TIdentificationTrouvee::TIdentificationTrouvee()
    : Login(LoginVide()), LoginEtendu(LoginVide()), MotDePasse(MotDePasseVide()),
      MotDePasseEtendu(MotDePasseVide()) {}

// The keys of the accounts' credentials, kept between log-ins: one cache for the login form
// (by account number, and whether the guest's key was asked), one for the credentials form
// (by account).
TCacheClesClientServeur& CacheClesLogin() {
    static TCacheClesClientServeur cache;
    return cache;
}

TCacheClesClientServeur& CacheClesIdentifiants() {
    static TCacheClesClientServeur cache;
    return cache;
}

// Ciphers of credentials whose challenge was answered, kept (a few) for the next
// identifications: their library contexts and digest are made once, where a new cipher per
// log-in built and freed them. Each one taken is given its account's key through the cache
// first; the last key stays in its library context only until then. Main thread only.
std::vector<std::unique_ptr<TChiffreurClientServeur>>& ChiffreursIdentifiantsLibres() {
    static std::vector<std::unique_ptr<TChiffreurClientServeur>> libres;
    return libres;
}

void RendreChiffreurIdentifiants(std::unique_ptr<TChiffreurClientServeur> AChiffreur) {
    constexpr size_t NombreMaxLibres = 4;
    auto& libres = ChiffreursIdentifiantsLibres();
    if (AChiffreur && libres.size() < NombreMaxLibres) libres.push_back(std::move(AChiffreur));
}

// The cipher of an account's credentials, through the cache.
std::unique_ptr<TChiffreurClientServeur> ChiffreurIdentifiants(uint64_t ACompte, const TypeClientIP& AClient) {
    static TBytes source; // its room kept from one log-in to the next (main thread only)
    source.clear();
    TCacheClesClientServeur::AjouterSource(source, AClient.Login);
    TCacheClesClientServeur::AjouterSource(source, AClient.MotDePasse);
    TCacheClesClientServeur::AjouterSource(source, AClient.LoginEtendu);
    TCacheClesClientServeur::AjouterSource(source, AClient.MotDePasseEtendu);
    const auto deriver = [&](TypeCleAES128& ACle) {
        TChiffreurClientServeur::DeriverCle(AClient.Login, AClient.MotDePasse, AClient.LoginEtendu,
                                            AClient.MotDePasseEtendu, ACle);
    };
    auto& libres = ChiffreursIdentifiantsLibres();
    if (libres.empty()) return CacheClesIdentifiants().Chiffreur(ACompte, source, deriver);
    std::unique_ptr<TChiffreurClientServeur> chiffreur = std::move(libres.back());
    libres.pop_back();
    CacheClesIdentifiants().Charger(ACompte, source, deriver, *chiffreur);
    return chiffreur;
}

// The cipher an authentication took from its identification, given back however the step ends.
class TChiffreurAuthentification {
public:
    TChiffreurAuthentification() = default;
    ~TChiffreurAuthentification() { RendreChiffreurIdentifiants(std::move(FChiffreur)); }
    TChiffreurAuthentification(const TChiffreurAuthentification&) = delete;
    TChiffreurAuthentification& operator=(const TChiffreurAuthentification&) = delete;
    std::unique_ptr<TChiffreurClientServeur>& operator*() { return FChiffreur; }

private:
    std::unique_ptr<TChiffreurClientServeur> FChiffreur;
};

// The clear size of an enciphered block; -1 when the block is malformed.
int32_t TailleClaireLogin(const uint8_t* ABloc, int32_t ATaille) {
    if (ATaille < TailleEnteteClientServeur) return -1;
    try {
        return TChiffreurClientServeur::TailleApresDechiffrement(ABloc, ATaille);
    } catch (const Exception&) {
        return -1;
    }
}

// The identity text of an account ("name (login)"), kept while the account's names and its
// login's stored bytes stay: deciphering the login and formatting the text cost more than the
// rest of an identification. Main thread only.
class TCacheIdentites {
public:
    const String& Identite(const TXiUtilisateur& AUtilisateurs, uint32_t ANumero, const TypeUtilisateur& AU) {
        TEntree& e = FEntrees[ANumero];
        if (e.Identite.empty() || e.Login != AU.LoginUtilisateur.FValeurChiffree || e.Civilite != AU.Civilite ||
            e.Nom != AU.Nom || e.Prenom != AU.Prenom) {
            if (FEntrees.size() > NombreMaxEntrees) {
                FEntrees.clear();
                return Identite(AUtilisateurs, ANumero, AU);
            }
            e.Identite = Format(u"%s (%s)", AUtilisateurs.NomAffichage(ANumero), AU.LoginUtilisateur.EnChaine());
            e.Login = AU.LoginUtilisateur.FValeurChiffree;
            e.Civilite = AU.Civilite;
            e.Nom = AU.Nom;
            e.Prenom = AU.Prenom;
        }
        return e.Identite;
    }

private:
    static constexpr size_t NombreMaxEntrees = 65536;
    struct TEntree {
        TBytes Login;
        String Civilite, Nom, Prenom, Identite;
    };
    std::unordered_map<uint32_t, TEntree> FEntrees;
};

TCacheIdentites& CacheIdentites() {
    static TCacheIdentites cache;
    return cache;
}

// The accounts of the users table, in article order, whose key deciphers the block into the
// 16-byte mask; the first one's identity is kept. The number of accounts that matched (the
// search stops at the second).
int32_t ChercherComptes(const uint8_t* ABloc, int32_t ATaille, bool ACleInvite, uint32_t ANumeroExclu,
                        const std::function<bool(uint32_t, const TypeUtilisateur&)>& AFiltre,
                        TIdentificationTrouvee& ATrouvee) {
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    if (!utilisateurs) return 0;
    const TypeLoginChiffre& invite = LoginInvite();
    const TypeLoginChiffre& vide = LoginVide();
    // One cipher tries every account's key: its contexts are built once, not per account nor
    // per identification; the list of accounts, the key's source and the account read keep
    // their room from one identification to the next (main thread only).
    static std::unique_ptr<TChiffreurClientServeur> essai;
    static std::vector<uint32_t> numeros;
    static TBytes source;
    static TypeUtilisateur u;
    numeros.clear();
    utilisateurs->TousLesNumeros(numeros);
    int32_t trouves = 0;
    for (uint32_t n : numeros) {
        if (n == ANumeroExclu || !utilisateurs->LireUtilisateur(n, u) || !AFiltre(n, u)) continue;
        TypeMasqueCryptage masque;
        try {
            source.clear();
            TCacheClesClientServeur::AjouterSource(source, u.LoginUtilisateur);
            if (!essai) {
                const TypeCleAES128 aucune = {};
                essai = std::make_unique<TChiffreurClientServeur>(aucune);
            }
            CacheClesLogin().Charger((uint64_t(ACleInvite) << 32) | n, source, [&](TypeCleAES128& ACle) {
                if (ACleInvite)
                    TChiffreurClientServeur::DeriverCle(invite, u.LoginUtilisateur, ACle);
                else
                    TChiffreurClientServeur::DeriverCle(u.LoginUtilisateur, vide, ACle);
            }, *essai);
            if (!essai->TryDechiffrer(ABloc, ATaille, masque, sizeof masque)) continue;
        } catch (const Exception&) {
            continue; // an account whose login cannot be read matches nothing
        }
        if (++trouves > 1) {
            ATrouvee.NumeroHomonyme = n;
            break;
        }
        ATrouvee.NumeroCompte = n;
        ATrouvee.GenreUtilisateur = 0;
        ATrouvee.IdentEtendu = 0;
        ATrouvee.IdentUtilisateur = u.Ident;
        ATrouvee.Identite = CacheIdentites().Identite(*utilisateurs, n, u);
        std::memcpy(ATrouvee.Masque, masque, sizeof masque);
        if (ACleInvite) {
            ATrouvee.Login = invite;
            ATrouvee.LoginEtendu = u.LoginUtilisateur;
            ATrouvee.MotDePasseEtendu = u.MotDePasse;
        } else {
            ATrouvee.Login = u.LoginUtilisateur;
            ATrouvee.MotDePasse = u.MotDePasse;
        }
    }
    return trouves;
}

// Two accounts whose logins the identification's key cannot tell apart: both stay unknown at
// every identification, which tells the client nothing more; the administrators read here once
// which accounts they are, and what to change (ASignales: the pairs already told).
void SignalerComptesIndistinctsLogin(std::set<std::pair<uint32_t, uint32_t>>& ASignales, uint32_t ACompte,
                                     uint32_t AHomonyme) {
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    TypeUtilisateur a, b;
    if (!utilisateurs || !utilisateurs->LireUtilisateur(ACompte, a) || !utilisateurs->LireUtilisateur(AHomonyme, b))
        return;
    if (!ASignales.insert({std::min(a.Ident, b.Ident), std::max(a.Ident, b.Ident)}).second) return;
    JournaliserEvenement(u"Sécurité", priorites_journal::Anomalie, SComptesIndistinctsLogin,
                         Format(SRecitComptesIndistinctsLogin,
                                {CacheIdentites().Identite(*utilisateurs, ACompte, a),
                                 CacheIdentites().Identite(*utilisateurs, AHomonyme, b)}));
}

// Credentials that name nobody, yet from which the ciphers can be built.
void ViderIdentifiants(TypeClientIP& AClient) {
    AClient.Login.DeChaine(u"");
    AClient.MotDePasse.DeChaine(u"");
    AClient.LoginEtendu.DeChaine(u"");
    AClient.MotDePasseEtendu.DeChaine(u"");
}

// The account of a login, read into AUtilisateur; 0 when none. The account the identification
// found comes first: while its login keeps the very bytes the connection copied from it, it is
// the one the login index finds (logins are unique), without deciphering logins on the way.
uint32_t CompteDuLogin(TXiUtilisateur* AUtilisateurs, const TypeLoginChiffre& ALogin, uint32_t AIdentIdentifie,
                       TypeUtilisateur& AUtilisateur) {
    if (!AUtilisateurs) return 0;
    const uint32_t identifie = AIdentIdentifie != 0 ? AUtilisateurs->NumeroDeIdent(AIdentIdentifie) : 0;
    if (identifie != 0 && AUtilisateurs->LireUtilisateur(identifie, AUtilisateur) &&
        AUtilisateur.LoginUtilisateur.FValeurChiffree == ALogin.FValeurChiffree)
        return identifie;
    const uint32_t compte = AUtilisateurs->ChercherParLogin(ALogin);
    return compte != 0 && AUtilisateurs->LireUtilisateur(compte, AUtilisateur) ? compte : 0;
}

// The account of a connection by its numbers: its login is not written out.
String TexteCompte(const TypeClientIP& AClient) {
    return AClient.GenreUtilisateur == 0
               ? Format(u"le compte %d", AClient.IdentUtilisateur)
               : Format(u"la personne %d (genre %d)", AClient.IdentEtendu, AClient.GenreUtilisateur);
}

bool EstLoginInvite(const TypeLoginChiffre& ALogin) {
    // The same stored bytes give the same answer: the last login asked about is not deciphered
    // again (a log-in asks about its account's login, the same bytes log-in after log-in).
    static TBytes dernier;
    static uint32_t dernierMode = 0;
    static bool dernierInvite = false;
    if (!dernier.empty() && ALogin.FModeComparaison == dernierMode && ALogin.FValeurChiffree == dernier)
        return dernierInvite;
    bool invite = false;
    try {
        invite = ALogin.MemeValeurQue(StringView(LoginInviteServeur));
    } catch (const Exception&) {
        return false;
    }
    dernier = ALogin.FValeurChiffree;
    dernierMode = ALogin.FModeComparaison;
    dernierInvite = invite;
    return invite;
}

// A teacher identified under the persons account, whose login is the guest's: the guest status
// he asks is his own, which the person hooks decide; the guest's own log-in stays pending.
bool ProfesseurIdentifie(const TypeClientIP& AClient) {
    return AClient.GenreClient == GP_Client && AClient.ModeDeLogin == ML_ModeEnseignant &&
           AClient.GenreUtilisateur == ML_ModeEnseignant && AClient.IdentEtendu != 0;
}

} // namespace

bool TVqServeur::EstAuthentifiee(int32_t AIdentConnexion) const {
    const auto it = FEtapesLogin.find(AIdentConnexion);
    return it != FEtapesLogin.end() && it->second.Etape == ELI_Authentifiee;
}

void TVqServeur::EnregistrerEvenement(const TypeClientIP& AClient, const String& ANom, bool AEchec,
                                      const String& ARaison, bool AAvecMachine) {
    if (FBlackList && AClient.Direct())
        FBlackList->EnregistrerResultatEvenement(ANom, uint32_t(AClient.Adresse.sin_addr.s_addr), ARaison, AEchec,
                                                 AAvecMachine ? AClient.Host : String());
}

uint32_t TVqServeur::ComptePersonnes(const TXiUtilisateur* AUtilisateurs) const {
    if (NumeroComptePersonnes != 0) return NumeroComptePersonnes;
    // The guest of the user base the server runs on: set when that base is created or read,
    // taken over with it, 0 once it is emptied.
    return AUtilisateurs ? AUtilisateurs->NumeroInvite : 0;
}

bool TVqServeur::TraiterDemandeIdentification(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t,
                                              const void* AParametre, uint32_t ATaille) {
    TCommunicationTcpServeur* tcp = CommunicationTcp();
    uint32_t numero;
    TLigneClientGardee ligne;
    TypeClientIP& client = ligne.Ligne();
    if (!tcp->TrouverClientConnecteDIdent(AInfos.IdentConnexion, numero, client)) {
        if (FBlackList)
            FBlackList->EnregistrerResultatEvenement(u"Identification", TIPAddress::EnChaine(AAdresse.sin_addr.s_addr),
                                                     u"Connexion perdue (?) lors de l'identification", true, String());
        return true;
    }
    FEtapesLogin.erase(client.IdentConnexion);
    tcp->SignalerEtapeLogin(client.IdentConnexion, PL_Aucun);
    const auto* octets = static_cast<const uint8_t*>(AParametre);
    const uint8_t mode = octets[0];
    const uint8_t* bloc = octets + 1;
    const int32_t taille = int32_t(ATaille) - 1;
    uint8_t resultat = LoginInconnu;
    TIdentificationTrouvee trouvee;
    const bool dansLaLimite = LimiteurIdentifications.Autoriser(client.Adresse.sin_addr.s_addr, Horloge());
    if (dansLaLimite && client.NbEchecsConnexionConsecutifs < NbMaxEchecsIdentification &&
        TailleClaireLogin(bloc, taille) == int32_t(sizeof(TypeMasqueCryptage))) {
        TXiUtilisateur* utilisateurs = GetXiUtilisateur();
        TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
        TXiProfilServeur* profils = GetXiProfilServeur();
        // Never matched by the account searches: its log-ins are the persons'.
        const uint32_t personnes = ComptePersonnes(utilisateurs);
        int32_t trouves = 0;
        auto tous = [](uint32_t, const TypeUtilisateur&) { return true; };
        auto adminPotentiel = [](uint32_t, const TypeUtilisateur& u) { return u.AdminPotentiel; };
        switch (client.GenreClient) {
        case GP_Serveur:
            if (mode == 0) trouves = ChercherComptes(bloc, taille, true, personnes, adminPotentiel, trouvee);
            break;
        case GP_Client:
            if (mode == 0) {
                trouves = ChercherComptes(bloc, taille, false, personnes, tous, trouvee);
            } else if (SurIdentificationPersonne && utilisateurs && personnes != 0 && mode <= ML_VieScolaire) {
                TypeUtilisateur compte;
                if (utilisateurs->LireUtilisateur(personnes, compte)) {
                    trouvee.Login = compte.LoginUtilisateur;
                    trouvee.IdentUtilisateur = compte.Ident;
                    trouves = SurIdentificationPersonne(bloc, uint32_t(taille), trouvee.Identite, trouvee.IdentEtendu,
                                                        trouvee.MotDePasseEtendu, trouvee.LoginEtendu,
                                                        trouvee.IdentUtilisateur, trouvee.GenreUtilisateur,
                                                        trouvee.Login, TypeModeDeLogin(mode), trouvee.Masque);
                    trouvee.GenreUtilisateur = mode;
                }
            }
            break;
        case GP_ServeurHttp:
        case GP_Relais:
            if (mode == 0) {
                const uint32_t profil = profils && client.IdentProfilServeur != 0
                                            ? profils->NumeroDeIdent(client.IdentProfilServeur)
                                            : 0;
                auto administrateur = [&](uint32_t n, const TypeUtilisateur& u) {
                    if (client.IdentProfilServeur == 0) return u.AdminPotentiel;
                    return profil != 0 && affectations && affectations->EstAdministrateurSurProfil(n, profil);
                };
                trouves = ChercherComptes(bloc, taille, true, personnes, administrateur, trouvee);
            }
            break;
        case GP_ServiceWeb:
            if (mode == 0) trouves = ChercherComptes(bloc, taille, false, personnes, tous, trouvee);
            break;
        default: break;
        }
        if (trouves == 1) resultat = LoginOk;
        if (trouves > 1 && trouvee.NumeroHomonyme != 0)
            SignalerComptesIndistinctsLogin(FComptesIndistinctsSignales, trouvee.NumeroCompte, trouvee.NumeroHomonyme);
    }
    if (resultat == LoginOk) {
        client.ModeDeLogin = TypeModeDeLogin(mode);
        client.Login = trouvee.Login;
        client.MotDePasse = trouvee.MotDePasse;
        client.GenreUtilisateur = trouvee.GenreUtilisateur;
        client.IdentUtilisateur = trouvee.IdentUtilisateur;
        client.LoginEtendu = trouvee.LoginEtendu;
        client.MotDePasseEtendu = trouvee.MotDePasseEtendu;
        std::memcpy(client.Masque, trouvee.Masque, sizeof client.Masque);
        client.IdentEtendu = trouvee.IdentEtendu;
        client.StrIdentiteClient = trouvee.Identite;
        FEtapesLogin[client.IdentConnexion] = TEtape{ELI_Identifiee, nullptr};
        tcp->SignalerEtapeLogin(client.IdentConnexion, PL_Identifiee);
    } else {
        // The outputs of a failure are empty, whatever matched on the way.
        trouvee = TIdentificationTrouvee();
    }
    // A connection's first identification that succeeds is not counted: the one each client
    // of a school behind one address makes.
    if (dansLaLimite && (resultat != LoginOk || !FIdentificationsFaites.insert(client.IdentConnexion).second))
        LimiteurIdentifications.Compter(client.Adresse.sin_addr.s_addr, Horloge());
    EnregistrerEvenement(client, u"Identification", resultat != LoginOk, u"Identification");
    if (resultat != LoginOk && client.NbEchecsConnexionConsecutifs < NbMaxEchecsIdentification)
        ++client.NbEchecsConnexionConsecutifs;
    tcp->ModifierClientConnecteAvecNotifications(numero, client);
    // The challenge leaves under the key of the account's credentials, which its answer uses
    // too: the identified connection keeps that cipher for it.
    std::unique_ptr<TChiffreurClientServeur> chiffreur;
    if (resultat == LoginOk) {
        try {
            chiffreur = ChiffreurIdentifiants(
                TLimiteurAuthentifications::Cle(client.GenreUtilisateur, client.IdentUtilisateur, client.IdentEtendu),
                client);
        } catch (const Exception&) {
            // derived by the reply, which reports it as before
        }
    }
    tcp->RepondreIdentification(client.IdentConnexion, trouvee.GenreUtilisateur, trouvee.IdentUtilisateur,
                                trouvee.IdentEtendu, resultat, !client.Direct(), trouvee.Login, trouvee.MotDePasse,
                                trouvee.LoginEtendu, trouvee.MotDePasseEtendu, chiffreur.get());
    if (const auto etape = FEtapesLogin.find(client.IdentConnexion);
        chiffreur && etape != FEtapesLogin.end() && etape->second.Etape == ELI_Identifiee)
        etape->second.Chiffreur = std::move(chiffreur);
    RendreChiffreurIdentifiants(std::move(chiffreur));
    return true;
}

bool TVqServeur::TraiterDemandeAuthentification(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, uint32_t,
                                                const void* AParametre, uint32_t ATaille) {
    TCommunicationTcpServeur* tcp = CommunicationTcp();
    uint32_t numero;
    TLigneClientGardee ligne;
    TypeClientIP& client = ligne.Ligne();
    if (!tcp->TrouverClientConnecteDIdent(AInfos.IdentConnexion, numero, client)) {
        if (tcp->TrouverClientConnecteDAdresse(AAdresse, numero, client) && client.Direct())
            EnregistrerEvenement(client, u"Authentification", true, u"cas bizarre ...");
        return true;
    }
    const auto* bloc = static_cast<const uint8_t*>(AParametre);
    const int32_t taille = int32_t(ATaille);
    constexpr int32_t TailleClaire = 48;
    if (TailleClaireLogin(bloc, taille) != TailleClaire) {
        EnregistrerEvenement(client, u"EchangeDonnées", true, u"Taille erronée des paramètres d'authentification");
        return true;
    }
    // The challenge answers only the identification that drew it, once.
    const auto etape = FEtapesLogin.find(client.IdentConnexion);
    const bool identifiee = etape != FEtapesLogin.end() && etape->second.Etape == ELI_Identifiee;
    // The identification's cipher, taken: the challenge is answered once.
    TChiffreurAuthentification garde;
    std::unique_ptr<TChiffreurClientServeur>& chiffreur = *garde;
    if (identifiee) chiffreur = std::move(etape->second.Chiffreur);
    if (!identifiee) ViderIdentifiants(client);
    // Too soon after the account's last failures from this address, or, from an address that
    // never logged in on the account, with the account's budget spent by the others: the answer
    // is not examined, the identification is spent, nothing else changes.
    const uint64_t compte =
        TLimiteurAuthentifications::Cle(client.GenreUtilisateur, client.IdentUtilisateur, client.IdentEtendu);
    const uint32_t adresse = uint32_t(client.Adresse.sin_addr.s_addr);
    int32_t restant = 0;
    TLimiteurAuthentifications::TypeRefus refus = TLimiteurAuthentifications::RA_Aucun;
    if (identifiee && !LimiteurAuthentifications.Autoriser(compte, adresse, Horloge(), restant, refus)) {
        if (refus == TLimiteurAuthentifications::RA_BudgetCompte) {
            // Counted, not written each time: a flood of guesses must not rotate the journal away.
            const String texteAdresse = TIPAddress::EnChaine(client.Adresse.sin_addr.s_addr);
            tcp->JournalSecurite().Signaler(
                u"Sécurité", priorites_journal::EchecSecurite, u"Authentification non examinée (compte)",
                texteAdresse,
                Format(u"Authentification pour %s depuis l'adresse %s non examinée : au plus %d par minute "
                       u"pour ce "
                       u"compte depuis des adresses qui ne s'y sont pas connectées ; la prochaine dans %d s.",
                       {TexteCompte(client), texteAdresse, int64_t(LimiteurAuthentifications.NbParMinute()),
                        int64_t(restant)}));
        }
        FEtapesLogin.erase(client.IdentConnexion);
        tcp->SignalerEtapeLogin(client.IdentConnexion, PL_Aucun);
        OctetsAleatoires(client.Challenge, sizeof client.Challenge);
        tcp->ModifierClientConnecteAvecNotifications(numero, client);
        TypeReponseChallenge leurre;
        OctetsAleatoires(leurre, sizeof leurre);
        String cle;
        tcp->RepondreAuthentification(client.IdentConnexion, ConnexionRefusee, leurre, cle, false);
        std::fill(cle.begin(), cle.end(), u'\0');
        return true;
    }
    uint8_t clair[TailleClaire] = {};
    try {
        if (identifiee && !chiffreur) chiffreur = ChiffreurIdentifiants(compte, client);
        if (!chiffreur || !chiffreur->TryDechiffrer(bloc, taille, clair, TailleClaire))
            std::memset(clair, 0, sizeof clair);
    } catch (const Exception&) {
        std::memset(clair, 0, sizeof clair);
    }
    TypeReponseChallenge recue;
    std::memcpy(recue, clair, sizeof recue);
    const bool reussite = identifiee && VerifierReponseChallenge(client.Challenge, client.Masque, recue);
    OctetsAleatoires(client.Challenge, sizeof client.Challenge);
    String cle;
    if (!reussite) {
        FEtapesLogin.erase(client.IdentConnexion);
        tcp->SignalerEtapeLogin(client.IdentConnexion, PL_Aucun);
        ++client.NbEchecsConnexionConsecutifs;
        tcp->ModifierClientConnecteAvecNotifications(numero, client);
        EnregistrerEvenement(client, u"Authentification", true, u"Authentification");
        if (identifiee) RalentirCompte(compte, client);
        TypeReponseChallenge leurre;
        OctetsAleatoires(leurre, sizeof leurre);
        tcp->RepondreAuthentification(client.IdentConnexion, MotDePasseIncorrect, leurre, cle, false);
        std::fill(cle.begin(), cle.end(), u'\0');
        return true;
    }
    uint8_t source[16];
    std::memcpy(source, clair + 32, sizeof source);
    TypeReponseChallenge reponse;
    ConstruireReponseChallenge(source, client.Masque, reponse);
    std::memset(clair, 0, sizeof clair);
    const bool pointsRendus = client.PointsBlackListageConnexionARecuperer;
    if (pointsRendus) EnregistrerEvenement(client, u"Authentification", false, u"Authetification");
    LimiteurAuthentifications.Reussir(compte, adresse, Horloge());
    // The reply leaves in plain framing; everything after it is enciphered. It reads only the
    // account's fields of the row, which this step leaves as they are: the row takes the step's
    // changes with the session key, in one change, once the reply has left.
    TypeChallenge challenge;
    std::memcpy(challenge, client.Challenge, sizeof challenge);
    tcp->RepondreAuthentification(client.IdentConnexion, LoginOk, reponse, cle, !client.Direct(), chiffreur.get());
    if (!tcp->TrouverClientConnecteDIdent(AInfos.IdentConnexion, numero, client)) {
        OPENSSL_cleanse(challenge, sizeof challenge);
        return true;
    }
    std::memcpy(client.Challenge, challenge, sizeof challenge);
    OPENSSL_cleanse(challenge, sizeof challenge);
    if (pointsRendus) client.PointsBlackListageConnexionARecuperer = false;
    client.NbEchecsConnexionConsecutifs = 0;
    for (int32_t sens : {SensEmission, SensReception}) {
        client.InfosFluxDonnees[sens].Format = 2;
        client.InfosFluxDonnees[sens].Cle = cle;
    }
    std::fill(cle.begin(), cle.end(), u'\0');
    tcp->ModifierClientConnecteAvecNotifications(numero, client);
    FEtapesLogin[client.IdentConnexion] = TEtape{ELI_Authentifiee, nullptr};
    tcp->SignalerEtapeLogin(client.IdentConnexion, PL_Authentifiee);
    return true;
}

void TVqServeur::RalentirCompte(uint64_t ACompte, const TypeClientIP& AClient) {
    const TLimiteurAuthentifications::TEchec echec =
        LimiteurAuthentifications.Echouer(ACompte, uint32_t(AClient.Adresse.sin_addr.s_addr), Horloge());
    ComPtr<IJournauxEvenements> journaux;
    if (echec.Delai <= 0 || !TrouverJournauxEvenements(journaux)) return;
    const String compte = TexteCompte(AClient);
    journaux->Ecrire(u"Sécurité", priorites_journal::EchecSecurite, u"Authentifications ralenties",
                     Format(u"%d échecs consécutifs d'authentification pour %s depuis l'adresse %s : la prochaine "
                            u"tentative de cette adresse sera examinée dans %d s (%d tentatives refusées depuis "
                            u"l'échec précédent)",
                            echec.Echecs, compte, TIPAddress::EnChaine(AClient.Adresse.sin_addr.s_addr), echec.Delai,
                            echec.Refuses),
                     1);
}

bool TVqServeur::TraiterDemandeLogin(const sockaddr_in&, const TypeInfosEchange& AInfos, uint32_t,
                                     const void* AParametre, uint32_t) {
    TCommunicationTcpServeur* tcp = CommunicationTcp();
    uint32_t numero;
    TLigneClientGardee ligne;
    TypeClientIP& client = ligne.Ligne();
    if (!tcp->TrouverClientConnecteDIdent(AInfos.IdentConnexion, numero, client)) return true;
    const auto* octets = static_cast<const uint8_t*>(AParametre);
    uint32_t profilDemande;
    std::memcpy(&profilDemande, octets, 4);
    const auto demande = TypeStatutConnection(octets[4]);

    if (PointAccesLie && PointAccesLie->TcpActif() && PointAccesLie->CommunicationTcp()) {
        uint8_t parametre[8] = {};
        const uint32_t profil = IdentProfilServeur();
        std::memcpy(parametre, &profil, 4);
        parametre[4] = uint8_t(demande);
        PointAccesLie->CommunicationTcp()->DemanderLogin(client.IdentConnexionServeur, parametre);
        return true;
    }

    TypeStatutConnection statut = demande == DemandeAutomatique ? DemandeModif : demande;
    uint8_t raison = LoginOk;
    // Profile 0 is this server's profile; another profile than the server's is not served here.
    const uint32_t profil = profilDemande != 0 ? profilDemande : IdentProfilServeur();
    auto refuser = [&](uint8_t ARaison) {
        statut = NonAutorise;
        raison = ARaison;
    };
    auto stocker = [&] {
        client.Statut = statut;
        client.GenreBaseDemandee = GBD_Nul;
        client.StrBaseDemandee.clear();
    };
    if (!EstAuthentifiee(client.IdentConnexion) || client.InfosFluxDonnees[SensEmission].Format < 2 ||
        client.InfosFluxDonnees[SensReception].Format < 2) {
        refuser(ConnexionRefusee);
    } else if (statut <= AutoriseConsult || statut > DemandeAutomatique) {
        refuser(UtilisateurDejaLogue);
    } else {
        if (client.Logue()) {
            client.Statut = demande;
            tcp->ModifierClientConnecteAvecNotifications(numero, client, false);
        }
        const bool invite = EstLoginInvite(client.Login);
        // A guest status from a server, an HTTP server or a relay names its account by the
        // extended login: such peers identify with the guest key and their account's login.
        const bool pair = client.GenreClient == GP_Serveur || client.GenreClient == GP_ServeurHttp ||
                          client.GenreClient == GP_Relais || client.GenreClient == GP_ServiceWeb;
        const TypeLoginChiffre& login =
            statut == DemandeInvite && client.GenreClient != GP_Client ? client.LoginEtendu : client.Login;
        if (invite && statut != DemandeModifRestreinte && statut != DemandeInvite) {
            refuser(MotDePasseIncorrect);
            EnregistrerEvenement(client, u"Identification", true, u"Login en tant qu'invité", false);
        } else if (!(statut == DemandeInvite && EstLoginInvite(login) && !ProfesseurIdentifie(client))) {
            TXiUtilisateur* utilisateurs = GetXiUtilisateur();
            TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
            TXiProfilServeur* profils = GetXiProfilServeur();
            TypeUtilisateur u;
            const uint32_t compte = CompteDuLogin(utilisateurs, login, client.IdentUtilisateur, u);
            if (compte == 0) {
                refuser(LoginInconnu);
            } else {
                TypeGroupeUtilisateurs groupe;
                const uint32_t numeroProfil = profils && profil != 0 ? profils->NumeroDeIdent(profil) : 0;
                const bool autreProfil = IdentProfilServeur() != 0 && profil != IdentProfilServeur();
                const bool avecGroupe =
                    !autreProfil && affectations &&
                    affectations->LireGroupeDeUtilisateurSurProfil(compte, numeroProfil, groupe) != 0;
                if (statut == DemandeInvite) {
                    if (pair && !u.AdminPotentiel) {
                        refuser(GroupeInconnu);
                    } else {
                        bool accorde = true;
                        switch (client.GenreClient) {
                        case GP_Serveur:
                            if (SurAutoriserInviteServeur) accorde = SurAutoriserInviteServeur(raison);
                            break;
                        case GP_Client:
                            if (SurAutoriserInviteClient)
                                accorde = SurAutoriserInviteClient(client.GenreProduit, client.IdentEtendu, raison,
                                                                   client.LoginEtendu);
                            break;
                        case GP_ServeurHttp:
                        case GP_ServiceWeb:
                            if (SurAutoriserInviteHttp) accorde = SurAutoriserInviteHttp(raison);
                            break;
                        case GP_Relais:
                            if (SurAutoriserInviteRelais) accorde = SurAutoriserInviteRelais(raison);
                            break;
                        default: accorde = false; break;
                        }
                        // A peer came from an address listed for its kind and works for an
                        // account that may administer; a plain client's own account still needs
                        // its group on the profile, as for any other status.
                        if (!accorde)
                            statut = NonAutorise;
                        else if (pair)
                            statut = AutoriseModif;
                        else if (!avecGroupe)
                            refuser(GroupeInconnu);
                        else if (groupe.Autorisations == GA_Consult)
                            refuser(ConnexionRefusee); // the group's rights, not the password
                        else
                            statut = AutoriseModif;
                    }
                } else if (!avecGroupe) {
                    refuser(GroupeInconnu);
                } else {
                    if (groupe.Autorisations == GA_ModifRestreinte)
                        statut = DemandeModifRestreinte;
                    else if (groupe.Autorisations == GA_Consult && demande == DemandeAutomatique)
                        statut = DemandeConsult;
                    if (statut == DemandeModif) {
                        // A consultation group may not modify: refused for its rights, the
                        // password having been right (the authentication checked it).
                        if (groupe.Autorisations == GA_Consult)
                            refuser(ConnexionRefusee);
                        else
                            statut = AutoriseModif;
                    }
                    if (statut == DemandeModifRestreinte) {
                        uint8_t r = 0;
                        if (u.GenreUtilisateur == GU_Invite && SurAutoriserModifRestreinte &&
                            SurAutoriserModifRestreinte(client.GenreProduit, client.IdentEtendu, r, client.LoginEtendu))
                            statut = AutoriseModifRestreinte;
                        else
                            refuser(ConnexionRefusee);
                    } else if (statut == DemandeConsult) {
                        if (groupe.Autorisations == GA_Admin || groupe.Autorisations == GA_Modif ||
                            groupe.Autorisations == GA_Consult)
                            statut = AutoriseConsult;
                        else
                            refuser(ConsultationRefusee);
                    }
                }
                client.IdentProfilServeur = profil;
            }
            stocker();
        }
    }
    if (VetoLogin && EstLogue(statut)) VetoLogin->Verifier(client.GenreClient, client.GenreUtilisateur, raison, statut);
    client.Statut = statut;
    if (!EstLogue(statut)) client.Login.DeChaine(u"");
    if (EstLogue(statut) && client.GenreClient == GP_Relais) client.GenreBaseDemandee = GBD_BasePubliee;
    tcp->ModifierClientConnecteAvecNotifications(numero, client, true);
    tcp->RepondreLogin(client.IdentConnexion, uint16_t((uint16_t(raison) << 8) | uint8_t(statut)));
    return true;
}

bool TVqServeur::TraiterAnnulationLogin(const sockaddr_in&, const TypeInfosEchange& AInfos, uint32_t, const void*,
                                        uint32_t ATaille) {
    TCommunicationTcpServeur* tcp = CommunicationTcp();
    uint32_t numero;
    TLigneClientGardee ligne;
    TypeClientIP& client = ligne.Ligne();
    if (ATaille != 0 || !tcp->TrouverClientConnecteDIdent(AInfos.IdentConnexion, numero, client)) return true;
    FEtapesLogin.erase(client.IdentConnexion);
    tcp->SignalerEtapeLogin(client.IdentConnexion, PL_Aucun);
    ViderIdentifiants(client);
    client.Statut = NonAutorise;
    client.EnService = false;
    client.GenreBaseDemandee = GBD_Nul;
    client.StrBaseDemandee.clear();
    for (int32_t sens : {SensEmission, SensReception}) {
        client.InfosFluxDonnees[sens].Format = 1;
        client.InfosFluxDonnees[sens].Cle = TypeChaineCourte60();
    }
    tcp->ModifierClientConnecteAvecNotifications(numero, client, false);
    if (PointAccesLie && PointAccesLie->TcpActif() && PointAccesLie->CommunicationTcp())
        PointAccesLie->CommunicationTcp()->EnvoyerOrdre(TCommunicationTcpServeur::AuClient(client.IdentConnexionServeur),
                                                        CM_ANNULER_LOGIN);
    return true;
}
