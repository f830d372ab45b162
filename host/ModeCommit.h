#pragma once
// The small application-wide extensions that the host defines and other subsystems implement
// or consult: the commit mode, the exclusive-mode state, the persisted application
// parameters, and the waiter through which the main thread waits for work done elsewhere.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/TypeInfo.h"
#include "foundation/xml/DocumentXML.h"

enum TypeModeCommit : uint8_t { cCommitLocal, cCommitDistant, cCommitInterdit };
TLX_ENUM(TypeModeCommit, cCommitLocal, cCommitDistant, cCommitInterdit)

struct IModeCommit : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{1AA6C10B-46CB-48C3-9999-09DF1B9ED3DB}");
    virtual TypeModeCommit GetModeCommit() = 0;
};

// The default commit mode: local.
class TModeCommitApplication : public TObjetInterfacable, public virtual IModeCommit {
    TLX_CLASS(TModeCommitApplication, TObjetInterfacable)
    TLX_INTERFACES(IModeCommit)
public:
    TModeCommitApplication() : TObjetInterfacable(true) {}
    TypeModeCommit GetModeCommit() override { return cCommitLocal; }
};

// The exclusive-mode state, implemented by the server runtime.
struct IConsultationEtatModeExclusif : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{19A0488E-871A-4A51-95C1-8135CB9E4BCD}");
    virtual bool EstEnModeExclusif() = 0;
    virtual bool EstDetenteurModeExclusif() = 0;
};
// A change of the exclusive mode, raised on the application's event manager by the server
// runtime; declared here so that lower layers (the engine's lock counters) can follow it.
struct TEvenementChangementModeExclusif {
    using Signature = void(bool AValeur, uint8_t AGenre, int32_t ADetenteur, uint8_t AGenreBase, bool AMaintenirVerrou,
                           int32_t AIdentConnexion);
};

// The persisted application parameters, implemented by the server runtime: one XML document
// whose root holds one element per section of settings, each owner reading and writing its
// own section.
struct IPersistanceParametresApplicatif : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{82CD5F7D-0452-4735-A581-B3FB0563599B}");
    // Saves the document; False when that failed.
    virtual bool Enregistrer() = 0;
    // Reads the document again from its file.
    virtual void Charger() = 0;
    // The root element; null without a document.
    virtual void GetRacine(TNoeudXML& ANoeud) = 0;
    // The first node that the XPath expression ASection selects under the root, with its
    // "VERSION" (1 when absent or not a number). Looked for in the document, then in the
    // document taken over from an older version (ARecupere then True). False when neither
    // has it.
    virtual bool ChercherNoeud(const String& ASection, TNoeudXML& ANoeud, int32_t& AVersion,
                               bool& ARecupere) = 0;
    // The section's element of the document, appended to the root when missing, made anew
    // empty in its place when ARecreer; AVersion, when not 0, becomes its "VERSION".
    virtual void DonnerNoeud(const String& ASection, int32_t AVersion, TNoeudXML& ANoeud, bool ARecreer) = 0;
};

// The waiter through which the main thread waits for work done elsewhere while it goes on
// handling its events. Signaler and Interrompre may be called from any thread.
struct IAttenteRetourAsynchrone : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{6D833844-7B19-415A-8A8E-41181CDF1B18}");
    // Start and end of a wait; a program with windows would disable them meanwhile, the
    // server has none.
    virtual void BasculerAttente(bool ADebut) = 0;
    // Raises EAbort "Le traitement a été interrompu." once interrupted; otherwise handles
    // the main thread's events, waiting for one when none is pending.
    virtual void Attendre() = 0;
    // Wakes the main thread blocked in Attendre.
    virtual void Signaler() = 0;
    // Marks the wait interrupted and wakes the main thread: the next Attendre raises.
    virtual void Interrompre() = 0;
};

// Accessors through the service locator.
ComPtr<IModeCommit> GetModeCommit();
// Raises Exception when none is registered.
ComPtr<IConsultationEtatModeExclusif> GetConsultationEtatModeExclusif();
bool TrouverConsultationEtatModeExclusif(ComPtr<IConsultationEtatModeExclusif>& AEtat);
ComPtr<IPersistanceParametresApplicatif> GetPersistanceParametresApplicatif();
// A section of the persisted application parameters, as ChercherNoeud finds it. One found only in
// the settings taken over from an older version is copied into the current settings, which are
// saved: the older version's copy is consulted only while there is no settings file, so a section
// left there would be gone at the next start.
bool ChercherSectionApplicative(IPersistanceParametresApplicatif* AParametres, const String& ASection,
                                TNoeudXML& ANoeud, int32_t& AVersion);
// A setting of the persisted application parameters: the text of the element ANom of the
// section ASection (<ASection><ANom>text</ANom></ASection>); ADefaut when no parameters are
// registered or the section or the element is missing.
String LireReglageApplicatif(const String& ASection, const String& ANom, const String& ADefaut = String());
ComPtr<IAttenteRetourAsynchrone> CreerAttenteRetourAsynchrone();
