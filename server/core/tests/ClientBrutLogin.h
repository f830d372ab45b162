#pragma once
// A client of the log-in made of plain frames over its own socket, from any loopback address:
// what tests that guess passwords from many addresses, or log many clients in at once, use.

#include "server/core/tests/ServeurEssai.h"

#include <cstring>

namespace essai_serveur {

// A client over a plain socket, from the loopback address it is given: the host record, an
// identification with the key of its login, the challenge's answer with the key of its
// password, in plain frames; then the log-in, enciphered with the session key. Each step is
// sent and its answer awaited apart, so that many clients may have theirs on the way at once.
class TClientBrutLogin {
public:
    TClientBrutLogin(uint16_t APort, const char* ALocale = nullptr) : Socket(APort, ALocale) {}

    bool Connecte() const { return Socket.Connecte(); }
    // Sends the host record and the identification; ReponseIdentification waits for its answer.
    void EnvoyerIdentification(const String& ALogin, const String& AMotDePasse) {
        FLogin.DeChaine(ALogin);
        FMotDePasse.DeChaine(AMotDePasse);
        FVide.DeChaine(u"");
        FVideMdp.DeChaine(u"");
        for (uint8_t i = 0; i < 16; ++i) FMasque[i] = uint8_t(i * 2); // distinct positions
        TypeEnvoiHostClient hote;
        std::memset(static_cast<void*>(&hote), 0, sizeof hote);
        hote.GenreProcess = GP_Client;
        hote.GenreProduit = PVQ_TLX;
        Socket.Envoyer(essaitcp::Trame(CM_ENVOYER_HOST, essaitcp::Octets(hote)));
        const int32_t t = TChiffreurClientServeur::TailleApresChiffrement(sizeof FMasque);
        TBytes message(1 + size_t(t), 0);
        TChiffreurClientServeur(FLogin, FVide).Chiffrer(FMasque, sizeof FMasque, message.data() + 1, t);
        Socket.Envoyer(essaitcp::Trame(CM_DEMANDER_IDENTIFICATION, message));
    }
    const essaitcp::TPaquetEssai* Reponse(uint32_t AId) const {
        for (const auto& p : Socket.Recus)
            if (p.Id == AId) return &p;
        return nullptr;
    }
    // The identification's result, 0xFF when none came.
    uint8_t ReponseIdentification() {
        essaitcp::Attendre([&] { return Reponse(CM_REPONDRE_IDENTIFICATION) != nullptr || Socket.Ferme; });
        const essaitcp::TPaquetEssai* p = Reponse(CM_REPONDRE_IDENTIFICATION);
        if (!p || p->Parametre.size() < sizeof(TypeParametresReponseIdentification)) return 0xFF;
        TypeParametresReponseIdentification r;
        std::memcpy(&r, p->Parametre.data(), sizeof r);
        TChiffreurClientServeur(FLogin, FMotDePasse, FVide, FVideMdp)
            .TryDechiffrer(p->Parametre.data() + sizeof r, int32_t(p->Parametre.size() - sizeof r), FChallenge,
                           sizeof FChallenge);
        return r.Resultat;
    }
    // Answers the challenge with the key of the password; ReponseAuthentification waits for its
    // answer (its result, 0xFF when none came) and, on success, takes the session key.
    void EnvoyerAuthentification() {
        uint8_t clair[48] = {};
        TypeReponseChallenge reponse;
        ConstruireReponseChallenge(FChallenge, FMasque, reponse);
        std::memcpy(clair, reponse, sizeof reponse);
        const int32_t t = TChiffreurClientServeur::TailleApresChiffrement(sizeof clair);
        TBytes message(size_t(t), 0);
        TChiffreurClientServeur(FLogin, FMotDePasse, FVide, FVideMdp).Chiffrer(clair, sizeof clair, message.data(), t);
        Socket.Envoyer(essaitcp::Trame(CM_DEMANDER_AUTHENTIFICATION, message));
    }
    uint8_t ReponseAuthentification() {
        essaitcp::Attendre([&] { return Reponse(CM_REPONDRE_AUTHENTIFICATION) != nullptr || Socket.Ferme; });
        const essaitcp::TPaquetEssai* p = Reponse(CM_REPONDRE_AUTHENTIFICATION);
        if (!p || p->Parametre.empty()) return 0xFF;
        if (p->Parametre[0] != LoginOk || p->Parametre.size() < sizeof(TypeParametresReponseAuthentification))
            return p->Parametre[0];
        TypeParametresReponseAuthentification r;
        std::memcpy(&r, p->Parametre.data(), sizeof r);
        TypeChaineCourte60 cle;
        if (!TChiffreurClientServeur(FLogin, FMotDePasse, FVide, FVideMdp)
                 .TryDechiffrer(p->Parametre.data() + sizeof r, int32_t(r.TailleCryptee), &cle, sizeof cle))
            return 0xFE;
        Socket.Cle = cle.EnChaine();
        return LoginOk;
    }
    // Identifies, answers the challenge with the key of the password; the authentication's result.
    uint8_t SAuthentifier(const String& ALogin, const String& AMotDePasse) {
        EnvoyerIdentification(ALogin, AMotDePasse);
        if (ReponseIdentification() != LoginOk) return 0xFE;
        EnvoyerAuthentification();
        return ReponseAuthentification();
    }
    // Once authenticated, asks the status over the enciphered connection; ReponseLogin waits
    // for the status granted (NonAutorise when none came).
    void EnvoyerLogin(TypeStatutConnection AStatut) {
        TBytes message(8, 0);
        message[4] = uint8_t(AStatut);
        Socket.EnvoyerChiffre(essaitcp::Trame(CM_DEMANDER_LOGIN, message));
    }
    TypeStatutConnection ReponseLogin() {
        essaitcp::Attendre([&] { return Reponse(CM_REPONDRE_LOGIN) != nullptr || Socket.Ferme; });
        const essaitcp::TPaquetEssai* p = Reponse(CM_REPONDRE_LOGIN);
        return p && p->Parametre.size() == 2 ? TypeStatutConnection(p->Parametre[0]) : NonAutorise;
    }
    // Every step; the status granted.
    TypeStatutConnection SeConnecter(const String& ALogin, const String& AMotDePasse,
                                     TypeStatutConnection AStatut = DemandeModif) {
        if (SAuthentifier(ALogin, AMotDePasse) != LoginOk) return NonAutorise;
        EnvoyerLogin(AStatut);
        return ReponseLogin();
    }

    essaitcp::TClientEssai Socket;

private:
    TypeLoginChiffre FLogin, FVide;
    TypeMotDePasseChiffre FMotDePasse, FVideMdp;
    TypeMasqueCryptage FMasque = {};
    TypeChallenge FChallenge = {};
};

} // namespace essai_serveur
