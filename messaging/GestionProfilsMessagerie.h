#pragma once
// The messaging profiles the server keeps: named SMTP server settings an administrator
// defines once for every client. The manager holds them (in the order they were read or
// added) and rewrites them at every change into the section PROFILSMESSAGERIE of the
// application parameters; the service serves them on interlocutor 8. Start-up registers the
// manager in the service locator and the service in that interlocutor's list
// (CablageMessagerie.cpp).
//
//   <PROFILSMESSAGERIE VERSION="2">
//     <PROFIL>
//       <IDENTIFIANTPROFIL>{GUID}</IDENTIFIANTPROFIL> <NOM>..</NOM> <NOMSERVEUR>..</NOMSERVEUR>
//       <PORTIPSERVEUR>587</PORTIPSERVEUR> <AVECAUTHENTIFICATION>true</AVECAUTHENTIFICATION>
//       <IDENTIFIANT>enciphered text form</IDENTIFIANT> <MOTDEPASSE>enciphered text form</MOTDEPASSE>
//       <TLSIMPLICITE>false</TLSIMPLICITE> <IGNORERSTARTTLS>false</IGNORERSTARTTLS>
//       <TIMEOUT>10000</TIMEOUT>
//     </PROFIL>
//   </PROFILSMESSAGERIE>
//
// The text forms are TypeLoginChiffre/TypeMotDePasseChiffre::EnChaineHexa. A section of
// version 1 holds the identifier in clear and the password as the hexadecimal of the older
// password cipher's bytes (DechiffrerMotDePasseAncien); it is read as such and the next change
// writes version 2. Integers read as 0, and Booleans as false, when absent or invalid.

#include "declarations/messaging/ServiceProfilsMessagerie.h"
#include "server/core/ServicesInvocables.h"

#include <vector>

struct IPersistanceParametresApplicatif;

inline constexpr const char16_t* SProfilMessagerieExistant = u"Un profil de messagerie existe déjà avec ce nom (%s)";
inline constexpr const char16_t* SProfilsMessagerieNonEnregistres =
    u"Les profils de messagerie n'ont pas pu être enregistrés.";
inline constexpr const char16_t* SSectionProfilsMessagerie = u"PROFILSMESSAGERIE";

struct IGestionProfilsMessagerie : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{D09363FC-8294-4D66-A265-3EEFB0E4EA25}");
    virtual void Charger() = 0;
    virtual TArrayProfilMessagerie RecupererListe() = 0;
    virtual void AjouterProfil(const TypeProfilMessagerie& AProfil) = 0;
    virtual void ModifierProfil(const String& AIdentifiant, const TypeProfilMessagerie& AProfil) = 0;
    virtual void SupprimerProfil(const String& AIdentifiant) = 0;
};

class TGestionProfilsMessagerie : public TObjetInterfacable, public virtual IGestionProfilsMessagerie {
    TLX_CLASS(TGestionProfilsMessagerie, TObjetInterfacable)
    TLX_INTERFACES(IGestionProfilsMessagerie)
public:
    // Reference-counted; loads the profiles.
    explicit TGestionProfilsMessagerie(IPersistanceParametresApplicatif* APersistance);

    void Charger() override;
    TArrayProfilMessagerie RecupererListe() override;
    // A copy under a new identifier. Raises Exception (SProfilMessagerieExistant) for a name
    // another profile has, ignoring case, before anything changes.
    void AjouterProfil(const TypeProfilMessagerie& AProfil) override;
    // The profile of that identifier becomes AProfil (added when absent), under that identifier.
    void ModifierProfil(const String& AIdentifiant, const TypeProfilMessagerie& AProfil) override;
    void SupprimerProfil(const String& AIdentifiant) override;

    // The clear password of a version-1 section's hexadecimal text; empty on any failure.
    static TypeMotDePasseChiffre ConvertirMotDePasseVersion1(const String& ATexte);

private:
    void VerifierNomUnique(const String& ANom, const String& AIdentifiantExclu) const;
    // Writes the section and saves the parameters; on failure the profiles go back to
    // AAnciens and Exception (SProfilsMessagerieNonEnregistres) is raised.
    void Enregistrer(TArrayProfilMessagerie AAnciens);

    ComPtr<IPersistanceParametresApplicatif> FPersistance;
    TArrayProfilMessagerie FProfils;
};

class TServiceProfilsMessagerie : public TServiceInvocable, public virtual IServiceProfilsMessagerie {
    TLX_CLASS(TServiceProfilsMessagerie, TServiceInvocable)
    TLX_INTERFACES(IServiceProfilsMessagerie)
public:
    TServiceProfilsMessagerie(TListeProxiesServicesInvocables* AListe, IGestionProfilsMessagerie* AGestion);
    void DeclarerProxies() override;

    TArrayProfilMessagerie RecupererListe() override;
    void AjouterProfil(const TypeProfilMessagerie& AProfil) override;
    void ModifierProfil(const String& AIdentifiant, const TypeProfilMessagerie& AProfil) override;
    void SupprimerProfil(const String& AIdentifiant) override;

private:
    ComPtr<IGestionProfilsMessagerie> FGestion;
};

// The manager of the service locator; null when none is registered.
ComPtr<IGestionProfilsMessagerie> ObtenirGestionProfilsMessagerie();
// The service of a list of service proxies (the implementation, or a client's proxy).
ComPtr<IServiceProfilsMessagerie> ObtenirServiceProfilsMessagerie(IListeServicesInvocables* AListe);
