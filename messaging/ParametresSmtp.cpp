#include "messaging/ParametresSmtp.h"

#include "foundation/crypto/Chiffrement.h"
#include "foundation/crypto/Hexa.h"
#include "foundation/registry/Registre.h"
#include "host/ModeCommit.h"

namespace {

// The parameters stored by this program or an older version; false when there are none or
// they cannot be read whole.
bool LireParametresSmtpRegistre(TypeParametresSmtp& AParametres) {
    try {
        TypeParametresSmtp p = ParametresSmtpParDefaut();
        TCleRegistre cle;
        if (!cle.Ouvrir(rrCurrentUser, CleRegistreParametresSmtp)) return false;
        p.Confirmes = true;
        p.NomServeur = cle.LireChaine(u"NomServeur");
        p.PortIpServeur = uint16_t(cle.LireEntier(u"PortIpServeur"));
        p.NomExpediteur = cle.LireChaine(u"NomExpediteur");
        p.AdresseExpediteur = cle.LireChaine(u"AdresseExpediteur");
        p.AdresseReponse = cle.LireChaine(u"AdresseReponse");
        if (cle.ValeurExiste(u"ConserverUneCopie")) p.ConserverUneCopie = cle.LireBooleen(u"ConserverUneCopie");
        if (cle.ValeurExiste(u"AdresseDesCopies")) p.AdresseDesCopies = cle.LireChaine(u"AdresseDesCopies");
        if (cle.ValeurExiste(u"TousEnCopieCachee")) p.TousEnCopieCachee = cle.LireBooleen(u"TousEnCopieCachee");
        p.AvecAuthentification = cle.LireBooleen(u"AvecAuthentification");
        if (cle.ValeurExiste(u"IdentifiantChiffre")) {
            p.Identifiant.FValeurChiffree = cle.LireOctets(u"IdentifiantChiffre");
        } else {
            p.Confirmes = false;
            p.Identifiant.DeChaine(cle.ValeurExiste(u"Identifiant") ? cle.LireChaine(u"Identifiant") : String());
        }
        p.Identifiant.FModeComparaison = 0;
        if (cle.ValeurExiste(u"MotDePasseChiffre")) {
            p.MotDePasse.FValeurChiffree = cle.LireOctets(u"MotDePasseChiffre");
            p.MotDePasse.FModeComparaison = 0;
        } else {
            p.Confirmes = false;
            p.MotDePasse.DeChaine(cle.ValeurExiste(u"MotDePasseCrypte")
                                      ? DechiffrerMotDePasseAncien(cle.LireOctets(u"MotDePasseCrypte"))
                                      : String());
        }
        if (cle.ValeurExiste(u"TLSImplicite")) p.TLSImplicite = cle.LireBooleen(u"TLSImplicite");
        if (cle.ValeurExiste(u"IgnorerStartTls")) p.IgnorerStartTls = cle.LireBooleen(u"IgnorerStartTls");
        if (cle.ValeurExiste(u"TimeOut")) p.TimeOut = uint32_t(cle.LireEntier(u"TimeOut"));
        // Parameters stored before the choice existed keep working as they did when they chose
        // never to use STARTTLS.
        p.AuthentificationSansTLS = cle.ValeurExiste(u"AuthentificationSansTLS")
                                        ? cle.LireBooleen(u"AuthentificationSansTLS")
                                        : p.IgnorerStartTls;
        AParametres = std::move(p);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

} // namespace

void ChargerParametresSmtp(TypeParametresSmtp& AParametres) {
    if (LireParametresSmtpRegistre(AParametres)) return;
    AParametres = ParametresSmtpParDefaut();
}

void EnregistrerParametresSmtp(const TypeParametresSmtp& AParametres) {
    TCleRegistre cle;
    cle.Ouvrir(rrCurrentUser, CleRegistreParametresSmtp, true);
    cle.EcrireChaine(u"NomServeur", AParametres.NomServeur);
    cle.EcrireEntier(u"PortIpServeur", AParametres.PortIpServeur);
    cle.EcrireChaine(u"NomExpediteur", AParametres.NomExpediteur);
    cle.EcrireChaine(u"AdresseExpediteur", AParametres.AdresseExpediteur);
    cle.EcrireChaine(u"AdresseReponse", AParametres.AdresseReponse);
    cle.EcrireBooleen(u"ConserverUneCopie", AParametres.ConserverUneCopie);
    cle.EcrireChaine(u"AdresseDesCopies", AParametres.AdresseDesCopies);
    cle.EcrireBooleen(u"TousEnCopieCachee", AParametres.TousEnCopieCachee);
    cle.EcrireBooleen(u"AvecAuthentification", AParametres.AvecAuthentification);
    cle.EcrireOctets(u"IdentifiantChiffre", AParametres.Identifiant.FValeurChiffree);
    cle.EcrireOctets(u"MotDePasseChiffre", AParametres.MotDePasse.FValeurChiffree);
    cle.EcrireBooleen(u"TLSImplicite", AParametres.TLSImplicite);
    cle.EcrireBooleen(u"IgnorerStartTls", AParametres.IgnorerStartTls);
    cle.EcrireEntier(u"TimeOut", int32_t(AParametres.TimeOut));
    cle.EcrireBooleen(u"AuthentificationSansTLS", AParametres.AuthentificationSansTLS);
    // The older forms, once replaced, do not stay beside them.
    cle.SupprimerValeur(u"Identifiant");
    cle.SupprimerValeur(u"MotDePasseCrypte");
    cle.Enregistrer();
}

void ChargerParametresProxy(TypeParametresProxy& AParametres) {
    AParametres = TypeParametresProxy();
    try {
        TCleRegistre cle;
        if (cle.Ouvrir(rrCurrentUser, CleRegistreParametresSmtp) && cle.ValeurExiste(u"UtiliserProxy")) {
            AParametres.UtiliserProxy = cle.LireBooleen(u"UtiliserProxy");
            AParametres.NomProxy = cle.LireChaine(u"NomProxy");
            AParametres.PortIpProxy = uint16_t(cle.LireEntier(u"PortIpProxy"));
        } else if (cle.Ouvrir(rrCurrentUser, CleRegistreInternet) && cle.ValeurExiste(u"UtiliserProxy")) {
            AParametres.UtiliserProxy = cle.LireBooleen(u"UtiliserProxy");
            AParametres.NomProxy = cle.LireChaine(u"ServeurProxy");
            AParametres.PortIpProxy = uint16_t(StrToInt(cle.LireChaine(u"PortProxy")));
        }
    } catch (const Exception&) {
        AParametres = TypeParametresProxy();
    }
}

String DechiffrerMotDePasseAncien(const TBytes& AOctets) {
    const String hexa = Trim(LireReglageApplicatif(SSectionReglagesMessagerie, u"CleMotDePasseAncien"));
    TBytes cle(hexa.size() / 2);
    if (cle.empty() || hexa.size() % 2 != 0 || !TryHexaEnOctets(UpperCase(hexa), cle.data(), cle.size()) ||
        AOctets.empty() || AOctets.size() % 2 != 0)
        return String();
    TBytes clair(AOctets.size());
    ChiffrerTampon(AOctets.data(), clair.data(), clair.size(), cle.data(), cle.size());
    String texte;
    for (size_t i = 0; i + 1 < clair.size(); i += 2) {
        const char16_t c = char16_t(clair[i] | (clair[i + 1] << 8));
        if (c == 0) break;
        texte += c;
    }
    return texte;
}
