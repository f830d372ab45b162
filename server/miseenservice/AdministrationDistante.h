#pragma once
// The administration window piloting a server that another process runs (the system service
// already serving the start base): the window never opens the base file itself; it logs in as
// an administration client and asks the server's file-information service to put another base
// file (or a new empty base) in service, and reads back the name of the base in memory.
//
// The remote server stops, switches and serves again on its own, which drops the connection:
// each question first reconnects when the previous connection failed. Saving, closing and
// taking the base out of service belong to the server that holds it: they are refused here
// with a message. Closing the window leaves that server serving.

#include "foundation/rtl/Interface.h"
#include "server/miseenservice/PilotageServeur.h"
#include "server/miseenservice/AdministrationServeur.h"

#include <functional>

struct IServiceInfosFichiersServeur;

inline constexpr const char16_t* SPilotageSansEcriture =
    u"La base est enregistrée par le serveur qui la met en service.";
inline constexpr const char16_t* SPilotageSansArret =
    u"Le serveur piloté garde sa base en service : elle ne peut qu'être remplacée.";
inline constexpr const char16_t* SPilotageInjoignable = u"Le serveur piloté ne répond pas.";
inline constexpr const char16_t* SPilotageOccupe = u"Le serveur piloté n'a pas encore répondu à la demande précédente.";

class TAdministrationServeurDistant : public IAdministrationServeur {
public:
    // A new connection to the file-information service, logged in with an administration
    // account; null when the server cannot be reached.
    using TConnexion = std::function<ComPtr<IServiceInfosFichiersServeur>()>;
    // The account the connection logged in with, when one did.
    using TCompte = std::function<bool(TypeLoginChiffre&, TypeMotDePasseChiffre&)>;
    explicit TAdministrationServeurDistant(TConnexion AConnecter, String AAdresse = {}, TCompte ACompte = {});
    ~TAdministrationServeurDistant() override;
    TAdministrationServeurDistant(const TAdministrationServeurDistant&) = delete;
    TAdministrationServeurDistant& operator=(const TAdministrationServeurDistant&) = delete;

    bool BaseChargee() override;
    String NomFichierBase() override;
    bool EnService() override;
    bool Modifiee() override { return false; } // every change is committed by the server
    bool Archive() override;
    bool ModeExclusif() override { return false; }
    bool ServiceInstalle() override;
    bool ServicesInstalles() override;
    bool Administrateur() override;

    void DemarrerBaseAuLancement() override { Actualiser(); }
    void BasculerMiseEnService() override;
    bool ArreterServeur() override;
    TypeEcritureBase EcrireBase() override;
    TypeEcritureBase EcrireBaseSous(const String& AFichier) override;
    TypeEcritureBase EcrireCopieBase(const String& AFichier) override;
    void FermerBase() override;
    // The server restores the file under its own name; False when it refused (DernierRefus).
    bool OuvrirBase(const String& AFichier) override;
    bool CreerBase(const String& AFichier) override;
    void Quitter() override;

    IServiceInfosFichiersServeur* ServiceInfosFichiersPilote() override { return Service(); }
    String AdresseServeurPilote() override { return FAdresse.empty() ? String(u"?") : FAdresse; }
    bool CompteServeurPilote(TypeLoginChiffre& ALogin, TypeMotDePasseChiffre& AMotDePasse) override {
        return FCompte && FCompte(ALogin, AMotDePasse);
    }
    // The server asked to put the file (none: the base it serves) in service under the name,
    // after the tasks asked; False when it refused (DernierRefus). It restarts to do it.
    bool Remplacer(const String& AFichierACharger, const String& AEnregistrerSous, TypesActionAFaireAvant AFaireAvant);
    // The window that follows: told of the user's inactivity, of the rights computed and, as
    // far as this side sees it, of the server's service starting and stopping.
    void Observer(IObservateurAdministration* AObservateur) override;

    // Asks the server for the base in memory again; False when it cannot be reached.
    bool Actualiser();
    // A question waits for the server's answer (the events handled meanwhile run inside it).
    bool EnAttente() const { return FEnCours; }
    // Why the last command failed; empty after one that passed.
    const String& DernierRefus() const { return FDernierRefus; }

private:
    IServiceInfosFichiersServeur* Service();
    // Runs the call on the service; False (the message kept) when it raised.
    template <class F>
    bool Appeler(F&& AAppel);
    // A command the server accepted restarts it.
    bool Relancement(bool AAccepte);

    void SurInactivite();
    void SurFinCalculDroits();
    void Abonner(bool AAbonner);

    TConnexion FConnecter;
    String FAdresse;
    TCompte FCompte;
    IObservateurAdministration* FObservateur = nullptr;
    ComPtr<IServiceInfosFichiersServeur> FService;
    String FNomBase;
    bool FJoint = false;
    bool FEnCours = false;
    String FDernierRefus;
};
