#include "declarations/messaging/ParametresSmtp.h"

bool TypeParametresSmtp::SontIncomplets() const {
    if (!Confirmes || NomServeur.empty() || PortIpServeur == 0 || NomExpediteur.empty() || AdresseExpediteur.empty() ||
        (ConserverUneCopie && AdresseDesCopies.empty()))
        return true;
    if (!AvecAuthentification) return false;
    try {
        return EnClair(Identifiant).empty() || EnClair(MotDePasse).empty();
    } catch (const Exception&) {
        return true; // a holder that does not decipher gives nothing to authenticate with
    }
}

TypeParametresSmtp ParametresSmtpParDefaut() {
    TypeParametresSmtp p;
    p.Identifiant.DeChaine(u"");
    p.MotDePasse.DeChaine(u"");
    return p;
}
