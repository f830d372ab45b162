#include "server/userbase/ServicesUtilisateurs.h"

#include "data/settings/FluxSerialisable.h"
#include "data/xi/TransactionBase.h"
#include "foundation/crypto/Aleatoire.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/String.h"
#include "server/core/AuteurRequete.h"
#include "server/core/ServiceGestionProxies.h"
#include "transport/ChiffreurClientServeur.h"
#include "transport/EvenementsPointAcces.h"
#include "transport/base/GestionDonneesAnnexesBaseXi.h"
#include "transport/base/SerialisateursArticles.h"
#include "transport/invocation/Interlocuteurs.h"
#include "transport/invocation/InvocateursMultiplesCS.h"
#include "transport/invocation/NotificationsReseau.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/NetBaseUtilisateurs.h"

#include <algorithm>
#include <string_view>
#include <vector>

using namespace services_utilisateurs_messages;

TLX_CLASS_IMPL(TServiceBaseUtilisateurs)
TLX_CLASS_IMPL(TServiceAffectationUtilisateur)
TLX_CLASS_IMPL(TServiceGroupeUtilisateurs)
TLX_CLASS_IMPL(TServiceUtilisateur)
TLX_CLASS_IMPL(TServiceProfilServeur)
TLX_CLASS_IMPL(TServiceImportBaseUtilisateurs)
TLX_CLASS_IMPL(TServiceRazeVer)
TLX_CLASS_IMPL(TProxiesServicesLocauxUTI)
TLX_CLASS_IMPL(TProxyServicesUtilisateurs)

namespace {

void NotifierUtilisateurServices(TBaseXiUtilisateurs* ABase, TypeGenreModifBU AGenre, uint32_t AIdent) {
    NotifiersChangementUtilisateurs().Notifier(AGenre, AIdent, ABase->Utilisateurs());
}
void NotifierGroupeServices(TBaseXiUtilisateurs* ABase, TypeGenreModifBU AGenre, uint32_t AIdent) {
    NotifiersChangementGroupesUtilisateurs().Notifier(AGenre, AIdent, ABase->Groupes());
}
void NotifierProfilServices(TBaseXiUtilisateurs* ABase, TypeGenreModifBU AGenre, uint32_t AIdent) {
    NotifiersChangementProfilsServeurs().Notifier(AGenre, AIdent, ABase->Profils());
}
void NotifierAffectationServices(TBaseXiUtilisateurs* ABase, TypeGenreModifBU AGenre, uint32_t AIdent) {
    NotifiersChangementAffectationsUtilisateurs().Notifier(AGenre, AIdent, ABase->Affectations());
}

// What a change of the password is called in the journal.
constexpr const char16_t* SChampMotDePasseServices = u"le mot de passe";

// The clear text of a login; empty for one that does not decipher.
String TexteLoginServices(const TypeLoginChiffre& ALogin) {
    try {
        return Trim(ALogin.EnChaine());
    } catch (const Exception&) {
        return String();
    }
}

// A log-in finds its account by a key made from the login's letters without case or accents,
// every other character than 7-bit ASCII one same sign: a login that reads there as another
// account's would leave both unknown at their identification (two accounts match its key).
void VerifierLoginDistinctServices(TXiUtilisateur* AUtilisateurs, uint32_t ANumero, const TypeLoginChiffre& ALogin) {
    const String forme = TChiffreurClientServeur::FormeCleLogin(ALogin);
    std::vector<uint32_t> numeros;
    AUtilisateurs->TousLesNumeros(numeros);
    TypeUtilisateur autre;
    for (uint32_t n : numeros) {
        if (n == ANumero || !AUtilisateurs->LireUtilisateur(n, autre)) continue;
        String formeAutre;
        try {
            formeAutre = TChiffreurClientServeur::FormeCleLogin(autre.LoginUtilisateur);
        } catch (const Exception&) {
            continue; // a login that does not decipher matches no key
        }
        if (formeAutre == forme) throw Exception(SLoginIndistinct);
    }
}

// The super user's account: the users table's, or one of that kind.
bool EstSuperUtilisateurServices(TBaseXiUtilisateurs* ABase, uint32_t ANumero, const TypeUtilisateur& AUtilisateur) {
    return ANumero != 0 &&
           (ANumero == ABase->Utilisateurs()->NumeroSuperUtilisateur || AUtilisateur.GenreUtilisateur == GU_SuperUtilisateur);
}

// An administrator's account: the super user's, or one assigned to an administrators' group.
bool EstAdministrateurServices(TBaseXiUtilisateurs* ABase, uint32_t ANumero, const TypeUtilisateur& AUtilisateur) {
    if (EstSuperUtilisateurServices(ABase, ANumero, AUtilisateur)) return true;
    for (uint32_t a : ABase->Affectations()->AffectationsDeUtilisateur(ANumero)) {
        TypeAffectationUtilisateur affectation;
        if (ABase->Affectations()->TryLireArticle(a, affectation) &&
            ABase->Groupes()->EstSuperGroupe(affectation.NumeroGroupeUtilisateurs))
            return true;
    }
    return false;
}

// The account as the journal names it: "<title name first name> (<login>)".
String CompteJournalServices(TBaseXiUtilisateurs* ABase, uint32_t ANumero, const TypeUtilisateur& AUtilisateur) {
    return ABase->Utilisateurs()->NomAffichage(ANumero) + u" (" + TexteLoginServices(AUtilisateur.LoginUtilisateur) + u")";
}

// The change is asked by somebody who is not the super user. Nobody is known in the process
// itself (no connected-user manager): its own work.
bool AutreQueSuperUtilisateurServices() {
    ComPtr<IGestionUtilisateurConnecte> connecte = GetExtensionGestionUtilisateurConnecte();
    return connecte && !connecte->EstSuperUtilisateur();
}

// The assignment is the super user's, and somebody else would change it: out of the
// administrators' group, the super user would be locked out as surely as by its login.
bool AffectationSuperUtilisateurAutreServices(TBaseXiUtilisateurs* ABase, const TypeAffectationUtilisateur& AAffectation) {
    TypeUtilisateur utilisateur;
    return ABase->Utilisateurs()->LireUtilisateur(AAffectation.NumeroUtilisateur, utilisateur) &&
           EstSuperUtilisateurServices(ABase, AAffectation.NumeroUtilisateur, utilisateur) &&
           AutreQueSuperUtilisateurServices();
}

void JournaliserCompteServices(const String& AInfos, const String& ADetail) {
    JournaliserEvenement(u"Sécurité", priorites_journal::Informations, AInfos, ADetail, 1);
}

} // namespace

// TProxyServicesUtilisateurs --------------------------------------------------------------------------

TProxyServicesUtilisateurs::TProxyServicesUtilisateurs(TBaseXiUtilisateurs* ABase, IInfoServiceInvocable* AInfo,
                                                       int32_t ATypesDeClient)
    : TProxyGeneriqueServiceInvocable(AInfo, false, ATypesDeClient), FBase(ABase) {}

void TProxyServicesUtilisateurs::Invoquer(int32_t ANumeroMethode, IContexteSerialisation* AContexte,
                                          const TBytes& ARequete, TBytes& AReponse) {
    // A user base without its stored base (a copy in memory) has no transactions.
    auto* netBase = FBase ? dynamic_cast<TNetBaseUtilisateurs*>(FBase->GestionnaireTransactions()) : nullptr;
    const auto appel = [&] { TProxyGeneriqueServiceInvocable::Invoquer(ANumeroMethode, AContexte, ARequete, AReponse); };
    if (netBase)
        netBase->AppelerEnTransaction(appel);
    else
        appel();
}

// TServiceBaseUtilisateurs ----------------------------------------------------------------------------

TServiceBaseUtilisateurs::TServiceBaseUtilisateurs(TListeProxiesServicesInvocables* AListe, TBaseXiUtilisateurs* ABase)
    : TServicesBaseTransactionnel(AListe, ABase), FBase(ABase) {}

void TServiceBaseUtilisateurs::EnregistrerService(const TDeclarationService& ADeclaration,
                                                  std::initializer_list<TParametreArticle> AArticles,
                                                  int32_t ATypesDeClient) {
    ComPtr<IInfoServiceInvocable> info = CreerInfoService(ADeclaration);
    for (const TParametreArticle& a : AArticles) DeclarerParametreNumeroArticle(info.get(), a.Methode, a.Chemin, a.Table);
    EnregistrerProxy(ComPtr<IProxyServiceInvocable>(new TProxyServicesUtilisateurs(FBase, info.get(), ATypesDeClient)).get());
}

// Assignments -----------------------------------------------------------------------------------------

void TServiceAffectationUtilisateur::DeclarerProxies() {
    TBaseXiUtilisateurs* b = Base();
    EnregistrerService(IServiceAffectationUtilisateur::Declaration(),
                       {{u"Creer", u"aNumeroProfilServeur", b->Profils()},
                        {u"Creer", u"aNumeroUtilisateur", b->Utilisateurs()},
                        {u"Creer", u"aNumeroGroupe", b->Groupes()},
                        {u"Creer", u"aNumeroCree", b->Affectations()},
                        {u"ModifierGroupe", u"aNumeroAffectation", b->Affectations()},
                        {u"ModifierGroupe", u"aNumeroGroupe", b->Groupes()},
                        {u"Supprimer", u"aNumeroAffectation", b->Affectations()}});
}

namespace {

// Into the super group only a user who may be an administrator, whether he is assigned there or
// moved there.
void VerifierEntreeSuperGroupe(TBaseXiUtilisateurs* ABase, uint32_t AUtilisateur, uint32_t AGroupe) {
    if (AGroupe == 0 || AGroupe != ABase->Groupes()->NumeroSuperGroupe) return;
    TypeUtilisateur utilisateur;
    ABase->Utilisateurs()->LireUtilisateurExistant(AUtilisateur, utilisateur);
    if (!utilisateur.AdminPotentiel) throw Exception(SNonAdministrateur);
}

} // namespace

void TServiceAffectationUtilisateur::Creer(uint32_t aNumeroProfilServeur, uint32_t aNumeroUtilisateur,
                                           uint32_t aNumeroGroupe, uint32_t& aNumeroCree) {
    TBaseXiUtilisateurs* b = Base();
    VerifierEntreeSuperGroupe(b, aNumeroUtilisateur, aNumeroGroupe);
    TypeAffectationUtilisateur affectation;
    b->Affectations()->RemplirArticleDefaut(affectation);
    affectation.NumeroProfilServeur = aNumeroProfilServeur;
    affectation.NumeroUtilisateur = aNumeroUtilisateur;
    affectation.NumeroGroupeUtilisateurs = aNumeroGroupe;
    aNumeroCree = b->Affectations()->CreerArticle(affectation);
    if (b->Affectations()->TryLireArticle(aNumeroCree, affectation))
        NotifierAffectationServices(b, GM_Creation, affectation.Ident);
}

void TServiceAffectationUtilisateur::ModifierGroupe(uint32_t aNumeroAffectation, uint32_t aNumeroGroupe) {
    TBaseXiUtilisateurs* b = Base();
    TypeAffectationUtilisateur affectation;
    b->Affectations()->LireArticle(aNumeroAffectation, affectation);
    if (AffectationSuperUtilisateurAutreServices(b, affectation)) LeverArticleParDefaut(b->Affectations());
    TXi::VerifierArticle(b->Groupes(), aNumeroGroupe, false);
    if (affectation.NumeroGroupeUtilisateurs != aNumeroGroupe)
        VerifierEntreeSuperGroupe(b, affectation.NumeroUtilisateur, aNumeroGroupe);
    affectation.NumeroGroupeUtilisateurs = aNumeroGroupe;
    b->Affectations()->ModifierArticle(aNumeroAffectation, affectation);
    NotifierAffectationServices(b, GM_Modification, affectation.Ident);
}

void TServiceAffectationUtilisateur::Supprimer(uint32_t aNumeroAffectation) {
    TBaseXiUtilisateurs* b = Base();
    VerifierSuppressionAutorisee(b->Affectations(), aNumeroAffectation);
    TypeAffectationUtilisateur affectation;
    b->Affectations()->LireArticle(aNumeroAffectation, affectation);
    if (AffectationSuperUtilisateurAutreServices(b, affectation)) LeverArticleParDefaut(b->Affectations());
    b->Affectations()->Supprimer(aNumeroAffectation);
    NotifierAffectationServices(b, GM_Suppression, affectation.Ident);
}

// Groups ----------------------------------------------------------------------------------------------

void TServiceGroupeUtilisateurs::DeclarerProxies() {
    TXiClientServeur_* groupes = Base()->Groupes();
    EnregistrerService(IServiceGroupeUtilisateurs::Declaration(),
                       {{u"Creer", u"aNumeroCree", groupes},
                        {u"ModifierNom", u"aNumeroGroupe", groupes},
                        {u"ModifierDroits", u"aNumeroGroupe", groupes},
                        {u"ModifierDroitsTlx", u"aNumeroGroupe", groupes},
                        {u"ModifierAutorisations", u"aNumeroGroupe", groupes},
                        {u"ModifierOptionsDeconnexionAutomatique", u"aNumeroGroupe", groupes},
                        {u"Supprimer", u"aNumeroGroupeUtilisateurs", groupes}});
}

template <class F>
void TServiceGroupeUtilisateurs::Modifier(uint32_t ANumero, F AChangement) {
    TXiGroupeUtilisateurs* groupes = Base()->Groupes();
    TypeGroupeUtilisateurs groupe;
    groupes->LireArticle(ANumero, groupe);
    AChangement(groupe);
    groupes->ModifierArticle(ANumero, groupe);
    NotifierGroupeServices(Base(), GM_Modification, groupe.Ident);
}

void TServiceGroupeUtilisateurs::Creer(TypeGenreAutorisation aAutorisation, const String& aNom, const TBytes& aDroits,
                                       const TBytes& aDroitsTlx, uint32_t& aNumeroCree) {
    TXiGroupeUtilisateurs* groupes = Base()->Groupes();
    if (aAutorisation == GA_Admin) {
        TypeGroupeUtilisateurs cle;
        cle.Autorisations = GA_Admin;
        if (groupes->IndexAutorisations->Chercher(cle) != 0) throw Exception(SGroupeAdminExiste);
    }
    TypeGroupeUtilisateurs groupe;
    groupes->RemplirArticleDefaut(groupe);
    groupe.Autorisations = aAutorisation;
    groupe.Nom = aNom;
    groupe.Droits = aDroits;
    groupe.DroitsTlx = aDroitsTlx;
    aNumeroCree = groupes->CreerArticle(groupe);
    if (groupes->TryLireArticle(aNumeroCree, groupe)) NotifierGroupeServices(Base(), GM_Creation, groupe.Ident);
}

void TServiceGroupeUtilisateurs::ModifierNom(uint32_t aNumeroGroupe, const String& aNom) {
    VerifierModificationAutorisee(Base()->Groupes(), aNumeroGroupe);
    Modifier(aNumeroGroupe, [&](TypeGroupeUtilisateurs& g) { g.Nom = aNom; });
}

void TServiceGroupeUtilisateurs::ModifierDroits(uint32_t aNumeroGroupe, const TBytes& aDroits) {
    Modifier(aNumeroGroupe, [&](TypeGroupeUtilisateurs& g) { g.Droits = aDroits; });
}

void TServiceGroupeUtilisateurs::ModifierDroitsTlx(uint32_t aNumeroGroupe, const TBytes& aDroitsTlx) {
    Modifier(aNumeroGroupe, [&](TypeGroupeUtilisateurs& g) { g.DroitsTlx = aDroitsTlx; });
}

void TServiceGroupeUtilisateurs::ModifierAutorisations(uint32_t aNumeroGroupe, TypeGenreAutorisation aAutorisations) {
    TXiGroupeUtilisateurs* groupes = Base()->Groupes();
    // The administrators' group lowered would take administration from every account, the super
    // user's too (his log-in takes that group's level), and nobody could raise it again.
    if (aNumeroGroupe != 0 && aNumeroGroupe == groupes->NumeroSuperGroupe && aAutorisations != GA_Admin)
        LeverArticleParDefaut(groupes);
    // A second administrators' group would let its members administer without ever having been
    // allowed to (only the administrators' group itself checks that).
    if (aAutorisations == GA_Admin) {
        TypeGroupeUtilisateurs cle;
        cle.Autorisations = GA_Admin;
        for (uint32_t n : groupes->IndexAutorisations->NumerosCorrespondants(cle))
            if (n != aNumeroGroupe) throw Exception(SGroupeAdminExiste);
    }
    Modifier(aNumeroGroupe, [&](TypeGroupeUtilisateurs& g) { g.Autorisations = aAutorisations; });
}

void TServiceGroupeUtilisateurs::ModifierOptionsDeconnexionAutomatique(uint32_t aNumeroGroupe, bool aActive,
                                                                       int32_t aDelai) {
    Modifier(aNumeroGroupe, [&](TypeGroupeUtilisateurs& g) {
        g.DeconnexionAuto = aActive;
        g.DelaiDeconnexion = uint32_t(aDelai);
    });
}

void TServiceGroupeUtilisateurs::Supprimer(uint32_t aNumeroGroupeUtilisateurs) {
    TBaseXiUtilisateurs* b = Base();
    VerifierSuppressionAutorisee(b->Groupes(), aNumeroGroupeUtilisateurs);
    ComPtr<ITransactionBase> transaction;
    CreerTransaction(transaction);
    try {
        ComPtr<IServiceAffectationUtilisateur> affectations = Service<IServiceAffectationUtilisateur>();
        for (uint32_t a : b->Affectations()->AffectationsDeGroupe(aNumeroGroupeUtilisateurs)) affectations->Supprimer(a);
        TypeGroupeUtilisateurs groupe;
        b->Groupes()->LireArticle(aNumeroGroupeUtilisateurs, groupe);
        b->Groupes()->Supprimer(aNumeroGroupeUtilisateurs);
        NotifierGroupeServices(b, GM_Suppression, groupe.Ident);
        transaction->Valider();
    } catch (...) {
        transaction->Annuler();
        throw;
    }
}

// Users -----------------------------------------------------------------------------------------------

void TServiceUtilisateur::DeclarerProxies() {
    TXiClientServeur_* u = Base()->Utilisateurs();
    EnregistrerService(IServiceUtilisateur::Declaration(),
                       {{u"Creer", u"aNumeroCree", u},
                        {u"ModifierCivilite", u"aNumeroUtilisateur", u},
                        {u"ModifierNom", u"aNumeroUtilisateur", u},
                        {u"ModifierPrenom", u"aNumeroUtilisateur", u},
                        {u"ModifierLogin", u"aNumeroUtilisateur", u},
                        {u"ModifierMotDePasse", u"aNumeroUtilisateur", u},
                        {u"ModifierAdminPotentiel", u"aNumeroUtilisateur", u},
                        {u"ModifierMDPModifiable", u"aNumeroUtilisateur", u},
                        {u"ModifierEmail", u"aNumeroUtilisateur", u},
                        {u"ModifierTelephonePortable", u"aNumeroUtilisateur", u},
                        {u"ModifierTelephoneFixe", u"aNumeroUtilisateur", u},
                        {u"ModifierIdentifiantLDAP", u"aNumeroUtilisateur", u},
                        {u"ModifierIdentifiantCAS", u"aNumeroUtilisateur", u},
                        {u"EffacerIdentifiantCASTableau", u"aTableau.Elements", u},
                        {u"Supprimer", u"aNumeroUtilisateur", u},
                        {u"CreerRazeVerUtilisateur", u"aNumeroUtilisateur", u}});
}

void TServiceUtilisateur::VerifierCompteSuperUtilisateur(uint32_t ANumero, const TypeUtilisateur& AUtilisateur) {
    if (EstSuperUtilisateurServices(Base(), ANumero, AUtilisateur) && AutreQueSuperUtilisateurServices())
        LeverArticleParDefaut(Base()->Utilisateurs());
}

template <class F>
void TServiceUtilisateur::Modifier(uint32_t ANumero, const char16_t* AChamp, F AChangement) {
    TXiUtilisateur* utilisateurs = Base()->Utilisateurs();
    TypeUtilisateur utilisateur;
    utilisateurs->LireUtilisateurExistant(ANumero, utilisateur);
    VerifierCompteSuperUtilisateur(ANumero, utilisateur);
    // Named as it was before the change: a new login is not who was changed.
    const bool administrateur = EstAdministrateurServices(Base(), ANumero, utilisateur);
    const String compte = administrateur ? CompteJournalServices(Base(), ANumero, utilisateur) : String();
    AChangement(utilisateur);
    utilisateurs->ModifierArticle(ANumero, utilisateur);
    NotifierUtilisateurServices(Base(), GM_Modification, utilisateur.Ident);
    if (!administrateur) return;
    using namespace services_utilisateurs_messages;
    if (std::u16string_view(AChamp) == SChampMotDePasseServices && ConnexionRequete() != 0 &&
        EstSuperUtilisateurServices(Base(), ANumero, utilisateur))
        JournaliserCompteServices(SMotDePasseSuperUtilisateurChange,
                                  Format(SRecitMotDePasseSuperUtilisateur, {AuteurRequete(), compte}));
    else
        JournaliserCompteServices(SCompteAdministrateurModifie,
                                  Format(SRecitModificationAdministrateur, {AuteurRequete(), String(AChamp), compte}));
}

void TServiceUtilisateur::Creer(const String& aCivilite, const String& aNom, const String& aPrenom,
                                const TypeLoginChiffre& aLogin, TypeGenreUtilisateur aGenre, uint32_t& aNumeroCree) {
    TXiUtilisateur* utilisateurs = Base()->Utilisateurs();
    if (aGenre != GU_Standard) {
        TypeUtilisateur cle;
        cle.GenreUtilisateur = aGenre;
        if (utilisateurs->IndexGenre->Chercher(cle) != 0) throw Exception(SUtilisateurUniqueExiste);
    }
    if (aNom.empty()) throw Exception(SUtilisateurSansNom);
    if (TexteLoginServices(aLogin).empty()) throw Exception(SLoginVide);
    VerifierLoginDistinctServices(utilisateurs, 0, aLogin);
    TypeUtilisateur utilisateur;
    utilisateurs->RemplirArticleDefaut(utilisateur);
    utilisateur.Civilite = aCivilite;
    utilisateur.Nom = aNom;
    utilisateur.Prenom = aPrenom;
    utilisateur.LoginUtilisateur = aLogin;
    utilisateur.GenreUtilisateur = aGenre;
    if (aGenre == GU_SuperUtilisateur) utilisateur.MDPModifiable = true;
    // An account is made before its password is given (the administration window asks for it
    // afterwards): an empty one let anyone log in under the new login, with its group's rights.
    // Until the administrator gives one, a password drawn from the secure generator, known to
    // nobody, keeps it closed. The supervisor's stays empty: its first one is given at the start.
    if (aGenre == GU_Standard) {
        String tire = ChaineAleatoire(16, false, true, true);
        utilisateur.MotDePasse.DeChaine(tire);
        std::fill(tire.begin(), tire.end(), u'\0');
    }
    aNumeroCree = utilisateurs->CreerArticle(utilisateur);
    if (utilisateurs->TryLireArticle(aNumeroCree, utilisateur))
        NotifierUtilisateurServices(Base(), GM_Creation, utilisateur.Ident);
}

void TServiceUtilisateur::ModifierCivilite(uint32_t aNumeroUtilisateur, const String& aCivilite) {
    Modifier(aNumeroUtilisateur, u"la civilité", [&](TypeUtilisateur& u) { u.Civilite = aCivilite; });
}

void TServiceUtilisateur::ModifierNom(uint32_t aNumeroUtilisateur, const String& aNom) {
    if (aNom.empty()) throw Exception(SUtilisateurSansNom);
    Modifier(aNumeroUtilisateur, u"le nom", [&](TypeUtilisateur& u) { u.Nom = aNom; });
}

void TServiceUtilisateur::ModifierPrenom(uint32_t aNumeroUtilisateur, const String& aPrenom) {
    Modifier(aNumeroUtilisateur, u"le prénom", [&](TypeUtilisateur& u) { u.Prenom = aPrenom; });
}

void TServiceUtilisateur::ModifierLogin(uint32_t aNumeroUtilisateur, const TypeLoginChiffre& aLogin) {
    if (TexteLoginServices(aLogin).empty()) throw Exception(SLoginVide);
    // The supervisor and the guest are found by their logins "SPR" and "INV" at every start, and
    // the log-in knows them by them (the guest's key, the supervisor's rights): renamed, the
    // next start would make neither of them the super user or the guest.
    VerifierModificationAutorisee(Base()->Utilisateurs(), aNumeroUtilisateur);
    VerifierLoginDistinctServices(Base()->Utilisateurs(), aNumeroUtilisateur, aLogin);
    Modifier(aNumeroUtilisateur, u"le login", [&](TypeUtilisateur& u) { u.LoginUtilisateur = aLogin; });
}

void TServiceUtilisateur::ModifierMotDePasse(uint32_t aNumeroUtilisateur, const TypeMotDePasseChiffre& aMotDePasse) {
    ComPtr<IGestionUtilisateurConnecte> connecte = GetExtensionGestionUtilisateurConnecte();
    bool autorise = connecte && connecte->EstSuperUtilisateur();
    if (!autorise && connecte && connecte->GetNumeroUtilisateur() == aNumeroUtilisateur && aNumeroUtilisateur != 0) {
        TypeUtilisateur utilisateur;
        autorise = Base()->Utilisateurs()->LireUtilisateur(aNumeroUtilisateur, utilisateur) && utilisateur.MDPModifiable;
    }
    if (!autorise) throw Exception(SMotDePasseRefuse);
    Modifier(aNumeroUtilisateur, SChampMotDePasseServices, [&](TypeUtilisateur& u) { u.MotDePasse = aMotDePasse; });
}

void TServiceUtilisateur::ModifierAdminPotentiel(uint32_t aNumeroUtilisateur, bool aAdminPotentiel) {
    Modifier(aNumeroUtilisateur, u"le droit d'être administrateur", [&](TypeUtilisateur& u) { u.AdminPotentiel = aAdminPotentiel; });
}

void TServiceUtilisateur::ModifierMDPModifiable(uint32_t aNumeroUtilisateur, bool aMDPModifiable) {
    Modifier(aNumeroUtilisateur, u"le droit de changer son mot de passe", [&](TypeUtilisateur& u) { u.MDPModifiable = aMDPModifiable; });
}

void TServiceUtilisateur::ModifierEmail(uint32_t aNumeroUtilisateur, const String& AEmail) {
    Modifier(aNumeroUtilisateur, u"l'adresse e-mail", [&](TypeUtilisateur& u) { u.Email = AEmail; });
}

void TServiceUtilisateur::ModifierTelephonePortable(uint32_t aNumeroUtilisateur, const String& aTelPortable) {
    Modifier(aNumeroUtilisateur, u"le téléphone portable", [&](TypeUtilisateur& u) { u.NumTelephonePortable = aTelPortable; });
}

void TServiceUtilisateur::ModifierTelephoneFixe(uint32_t aNumeroUtilisateur, const String& aTelFixe) {
    Modifier(aNumeroUtilisateur, u"le téléphone fixe", [&](TypeUtilisateur& u) { u.NumTelephoneFixe = aTelFixe; });
}

void TServiceUtilisateur::ModifierIdentifiantLDAP(uint32_t aNumeroUtilisateur, const String& AIdentifiantLDAP) {
    Modifier(aNumeroUtilisateur, u"l'identifiant LDAP", [&](TypeUtilisateur& u) { u.IdentifiantLDAP = AIdentifiantLDAP; });
}

void TServiceUtilisateur::ModifierIdentifiantCAS(uint32_t aNumeroUtilisateur, const String& aIdentifiantCAS) {
    TXiUtilisateur* utilisateurs = Base()->Utilisateurs();
    if (!aIdentifiantCAS.empty()) {
        TypeUtilisateur cle;
        cle.IdentifiantCAS = aIdentifiantCAS;
        for (uint32_t n : utilisateurs->IndexCAS->NumerosCorrespondants(cle))
            if (n != aNumeroUtilisateur) throw Exception(SCASDejaAffecte);
    }
    TypeUtilisateur utilisateur;
    utilisateurs->LireUtilisateurExistant(aNumeroUtilisateur, utilisateur);
    if (!utilisateur.IdentifiantCAS.empty() && !aIdentifiantCAS.empty() && utilisateur.IdentifiantCAS != aIdentifiantCAS)
        throw Exception(SCASDejaRenseigne);
    Modifier(aNumeroUtilisateur, u"l'identifiant CAS", [&](TypeUtilisateur& u) { u.IdentifiantCAS = aIdentifiantCAS; });
}

void TServiceUtilisateur::EffacerIdentifiantCASTableau(std::span<const uint32_t> aTableau) {
    for (uint32_t n : aTableau) {
        try {
            ModifierIdentifiantCAS(n, String());
        } catch (const Exception&) {
        }
    }
}

void TServiceUtilisateur::Supprimer(uint32_t aNumeroUtilisateur) {
    TBaseXiUtilisateurs* b = Base();
    VerifierSuppressionAutorisee(b->Utilisateurs(), aNumeroUtilisateur);
    TypeUtilisateur avant;
    b->Utilisateurs()->LireUtilisateurExistant(aNumeroUtilisateur, avant);
    VerifierCompteSuperUtilisateur(aNumeroUtilisateur, avant);
    const bool administrateur = EstAdministrateurServices(b, aNumeroUtilisateur, avant);
    const String compte = administrateur ? CompteJournalServices(b, aNumeroUtilisateur, avant) : String();
    ComPtr<ITransactionBase> transaction;
    CreerTransaction(transaction);
    try {
        ComPtr<IServiceAffectationUtilisateur> affectations = Service<IServiceAffectationUtilisateur>();
        for (uint32_t a : b->Affectations()->AffectationsDeUtilisateur(aNumeroUtilisateur)) affectations->Supprimer(a);
        TypeUtilisateur utilisateur;
        b->Utilisateurs()->LireUtilisateurExistant(aNumeroUtilisateur, utilisateur);
        b->Utilisateurs()->Supprimer(aNumeroUtilisateur);
        NotifierUtilisateurServices(b, GM_Suppression, utilisateur.Ident);
        transaction->Valider();
    } catch (...) {
        transaction->Annuler();
        throw;
    }
    if (administrateur)
        JournaliserCompteServices(services_utilisateurs_messages::SCompteAdministrateurModifie,
                                  Format(services_utilisateurs_messages::SRecitSuppressionAdministrateur,
                                         {AuteurRequete(), compte}));
}

void TServiceUtilisateur::CreerRazeVerUtilisateur(uint32_t aNumeroUtilisateur, const String& aEmail,
                                                  const String& aMotDePasse) {
    uint32_t compteEnLigne = 0;
    TypeUtilisateur utilisateur;
    Base()->Utilisateurs()->LireUtilisateurExistant(aNumeroUtilisateur, utilisateur);
    VerifierCompteSuperUtilisateur(aNumeroUtilisateur, utilisateur);
    Service<IServiceRazeVer>()->Creer(aEmail, aMotDePasse, compteEnLigne);
    Modifier(aNumeroUtilisateur, u"le compte en ligne", [&](TypeUtilisateur& u) { u.NumeroRazeVer = compteEnLigne; });
}

// Server profiles -------------------------------------------------------------------------------------

void TServiceProfilServeur::DeclarerProxies() {
    TXiClientServeur_* p = Base()->Profils();
    EnregistrerService(IServiceProfilServeur::Declaration(),
                       {{u"Creer", u"ANumeroCree", p},
                        {u"ModifierNom", u"aNumeroProfilServeur", p},
                        {u"ModifierPortTcp", u"aNumeroProfilServeur", p},
                        {u"SupprimerAssociationPosteHote", u"aNumeroProfilServeur", p},
                        {u"Supprimer", u"aNumeroProfilServeur", p}});
}

template <class F>
void TServiceProfilServeur::Modifier(uint32_t ANumero, F AChangement) {
    TXiProfilServeur* profils = Base()->Profils();
    TypeProfilServeur profil;
    profils->LireArticle(ANumero, profil);
    AChangement(profil);
    profils->ModifierArticle(ANumero, profil);
    NotifierProfilServices(Base(), GM_Modification, profil.Ident);
}

void TServiceProfilServeur::Creer(const String& aNom, const String& aPortTcp, uint32_t& ANumeroCree) {
    TXiProfilServeur* profils = Base()->Profils();
    if (profils->ConserverProfilCourant && profils->NombreArticles() >= 1) throw Exception(SMonoProfil);
    TypeProfilServeur profil;
    profils->RemplirArticleDefaut(profil);
    profil.Nom = aNom;
    profil.PortTcpEcoute = aPortTcp;
    ANumeroCree = profils->CreerArticle(profil);
    if (profils->TryLireArticle(ANumeroCree, profil)) NotifierProfilServices(Base(), GM_Creation, profil.Ident);
}

void TServiceProfilServeur::ModifierNom(uint32_t aNumeroProfilServeur, const String& aNom) {
    Modifier(aNumeroProfilServeur, [&](TypeProfilServeur& p) { p.Nom = aNom; });
}

void TServiceProfilServeur::ModifierPortTcp(uint32_t aNumeroProfilServeur, const String& aPortTcp) {
    Modifier(aNumeroProfilServeur, [&](TypeProfilServeur& p) { p.PortTcpEcoute = aPortTcp; });
}

void TServiceProfilServeur::SupprimerAssociationPosteHote(uint32_t aNumeroProfilServeur) {
    TypeProfilServeur profil;
    Base()->Profils()->LireArticle(aNumeroProfilServeur, profil);
    if (profil.Charge) throw Exception(SPlanningCharge);
    Modifier(aNumeroProfilServeur, [&](TypeProfilServeur& p) {
        p.PosteHote.clear();
        p.AdresseHote = TypeAdresseSocket();
    });
}

void TServiceProfilServeur::NonUtilise7() {
    throw Exception(u"Opération non disponible");
}

void TServiceProfilServeur::NonUtilise8() {
    throw Exception(u"Opération non disponible");
}

void TServiceProfilServeur::Supprimer(uint32_t aNumeroProfilServeur) {
    TBaseXiUtilisateurs* b = Base();
    // The one profile the server runs under (it makes no other): deleted, it took every
    // assignment with it, so that nobody could log in any more, and the next start made an
    // empty one where the school's accounts had none.
    TXiProfilServeur* profils = b->Profils();
    if (profils->ConserverProfilCourant && aNumeroProfilServeur != 0 && aNumeroProfilServeur == profils->NumeroProfilCourant)
        LeverArticleParDefaut(profils);
    ComPtr<IServiceAffectationUtilisateur> affectations = Service<IServiceAffectationUtilisateur>();
    for (uint32_t a : b->Affectations()->AffectationsDeProfil(aNumeroProfilServeur)) affectations->Supprimer(a);
    TypeProfilServeur profil;
    b->Profils()->LireArticle(aNumeroProfilServeur, profil);
    b->Profils()->Supprimer(aNumeroProfilServeur);
    NotifierProfilServices(b, GM_Suppression, profil.Ident);
}

// Online accounts -------------------------------------------------------------------------------------

TServiceRazeVer::TServiceRazeVer(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                 TXiRazeVer* ARazeVer)
    : TServicesBaseTransactionnel(AListe, ABase), FRazeVer(ARazeVer) {}

void TServiceRazeVer::DeclarerProxies() {
    ComPtr<IInfoServiceInvocable> info = CreerInfoService(IServiceRazeVer::Declaration());
    DeclarerParametreNumeroArticle(info.get(), u"Creer", u"ANumeroCree", FRazeVer);
    for (const char16_t* m : {u"ModifierSurSuccesCreation", u"ModifierSurEchecCreation", u"ModifierEmail", u"ModifierMotDePasse"})
        DeclarerParametreNumeroArticle(info.get(), m, u"ANumeroRazeVer", FRazeVer);
    EnregistrerProxy(CreerProxy(info.get(), false, -1).get());
}

void TServiceRazeVer::Creer(const String& AEmail, const String& AMotDePasse, uint32_t& ANumeroCree) {
    ComPtr<ITransactionBase> transaction;
    CreerTransaction(transaction);
    try {
        TypeRazeVer compte;
        FRazeVer->RemplirArticleDefaut(compte);
        compte.Email = AEmail;
        compte.MotDePasse.DeChaine(AMotDePasse);
        compte.Etat = ELE_DemandeCreation;
        ANumeroCree = FRazeVer->CreerArticle(compte);
        transaction->Valider();
    } catch (...) {
        transaction->Annuler();
        throw;
    }
}

template <class F>
ComPtr<IResultat> TServiceRazeVer::Modifier(uint32_t ANumero, F AChangement) {
    VerifierModificationAutorisee(FRazeVer, ANumero);
    ComPtr<ITransactionBase> transaction;
    CreerTransaction(transaction);
    try {
        TypeRazeVer compte;
        FRazeVer->LireArticle(ANumero, compte);
        AChangement(compte);
        FRazeVer->ModifierArticle(ANumero, compte);
        transaction->Valider();
    } catch (...) {
        transaction->Annuler();
        throw;
    }
    return nullptr;
}

ComPtr<IResultat> TServiceRazeVer::ModifierSurSuccesCreation(uint32_t ANumeroRazeVer, const String& AGuid) {
    return Modifier(ANumeroRazeVer, [&](TypeRazeVer& c) {
        c.Guid = AGuid;
        c.Etat = ELE_Normal;
    });
}

ComPtr<IResultat> TServiceRazeVer::ModifierSurEchecCreation(uint32_t ANumeroRazeVer, const String& AErreur) {
    return Modifier(ANumeroRazeVer, [&](TypeRazeVer& c) {
        c.Details = AErreur;
        c.Etat = ELE_EchecCreation;
    });
}

ComPtr<IResultat> TServiceRazeVer::ModifierEmail(uint32_t ANumeroRazeVer, const String& AEmail) {
    return Modifier(ANumeroRazeVer, [&](TypeRazeVer& c) { c.Email = AEmail; });
}

ComPtr<IResultat> TServiceRazeVer::ModifierMotDePasse(uint32_t ANumeroRazeVer, const String& AMotDePasse) {
    return Modifier(ANumeroRazeVer, [&](TypeRazeVer& c) { c.MotDePasse.DeChaine(AMotDePasse); });
}

// The list ---------------------------------------------------------------------------------------------

TProxiesServicesLocauxUTI::TProxiesServicesLocauxUTI(TBaseXiUtilisateurs* ABase) : FBase(ABase) {
    SetGestionDonneesAnnexes(ComPtr<IGestionDonneesAnnexes>(new TGestionDonneesAnnexesBaseXi(ABase)).get());
    TServiceInvocable::Creer<TServiceGestionProxies>(
        this, dynamic_cast<TGestionnaireInvocateursMultiplesCS*>(ABase->GestionnaireInvocateursMultiplesCS()));
    TServiceInvocable::Creer<TServiceAffectationUtilisateur>(this, ABase);
    TServiceInvocable::Creer<TServiceUtilisateur>(this, ABase);
    TServiceInvocable::Creer<TServiceProfilServeur>(this, ABase);
    if (CreerServiceEtatProfilServeur) CreerServiceEtatProfilServeur(this, ABase);
    TServiceInvocable::Creer<TServiceGroupeUtilisateurs>(this, ABase);
    TServiceInvocable::Creer<TServiceImportBaseUtilisateurs>(this, ABase);
    TServiceInvocable::Creer<TServiceRazeVer>(this, ABase, ABase->RazeVer());
    ABase->SetListeServices(this);
}

TProxiesServicesLocauxUTI::~TProxiesServicesLocauxUTI() {
    Publier(nullptr, nullptr);
    if (FBase && FBase->ListeServices() == static_cast<IListeServicesInvocables*>(this)) FBase->SetListeServices(nullptr);
}

void TProxiesServicesLocauxUTI::CreerInvocateurNotifications(TNetBaseTrans* ANetBase) {
    if (auto* gestionnaire = dynamic_cast<TGestionnaireInvocateursMultiplesCS*>(FBase->GestionnaireInvocateursMultiplesCS()))
        gestionnaire->ViderListeProxies();
    FInvocateurNotifications = ComPtr<IInvocateurService>(new TNetInvocateurNotifications(ANetBase, TypesClientBaseUtilisateurs));
}

void TProxiesServicesLocauxUTI::Publier(IInterlocuteur* AInterlocuteur, IInterface* AContexte) {
    if (FInterlocuteurPublie && FInterlocuteurPublie.get() != AInterlocuteur) {
        FInterlocuteurPublie->RetirerListeProxies(this);
        FInterlocuteurPublie->SetContexte(nullptr);
        FInterlocuteurPublie = nullptr;
    }
    if (!AInterlocuteur) return;
    if (!FInterlocuteurPublie) AInterlocuteur->AjouterListeProxies(this);
    AInterlocuteur->SetContexte(AContexte);
    FInterlocuteurPublie = AInterlocuteur;
}
