#pragma once
// The server's application object. For now it carries the service identity, the event
// journals and the start and stop events; the rest of the server is wired here as its parts
// are built.

#include "host/ApplicationCommuneVeltrane.h"
#include "host/NotificationsApplication.h"

struct IJournauxEvenements;
class TNoeudXML;

class TApplicationServeurTlx : public TApplicationCommuneVeltrane {
    TLX_CLASS(TApplicationServeurTlx, TApplicationCommuneVeltrane)
public:
    // Identifier "ServeurTlx220" + the CRC-32 of the executable's folder in upper-case
    // hexadecimal + "Service": two copies in different folders are two services.
    void DefinirIdentiteServiceNT() override;
    // Registers the application information, the event journals, the persisted parameters
    // and the handler that journals the exceptions reaching the main loop.
    void Initialiser() override;
    // Opens the journals, declares their categories and journals the launch.
    void LancerApplication() override;
    // Journals the stop and removes what initialise registered.
    void TerminerApplication() override;
    // The settings file and the data folder that a start would use now, and where the ports are.
    String ComplementAide() override;

    // The name of the instance guard's places: the versioned product name and the country code.
    static String NomInstanceServeur();
    // The two-letter code of the distribution country.
    static String GetCodePays();
    static constexpr int32_t cNombreMaxServeurs = 2;

    // The categories of the server's journals, as declared at launch.
    static void DeclarerCategories(IJournauxEvenements* AJournaux);

    // "TLX2012.xcfg", looked for in the executable's folder.
    static String GetNomFichierParametres() { return u"TLX2012.xcfg"; }
    // The parameters file, when there is one: its root's "VERSION", then LireOptions. Its errors are
    // shown ("Erreur lors de la lecture des paramètres"); the launch goes on.
    void LireFichierParametres();
    // The error of reading the file; empty when there is none, or no file.
    String LireFichierParametres(const String& AChemin);
    // Looks up the root's "OPTIONS"; nothing else is read, and nothing raises.
    virtual void LireOptions(const TNoeudXML& ARacine, const String& AVersion, String& AErreur);
    // Adds the child "OPTIONS" under ANoeud.
    virtual void EcrireOptions(const TNoeudXML& ANoeud, String& AErreur);

    // The user in front of the program left it inactive (the application's multicast event).
    TInvocateurMultiple<TNotifInactivite::Signature>& GetNotifInactivite() {
        return InvocateursMultiples().Creer<TNotifInactivite>();
    }

private:
    // The application's common data folder must be writable: otherwise the start's line says so
    // and the start ends (EAbort; in window mode an Exception whose message the window shows).
    void VerifierDroitsDossierCommun();
    // A place among the machine's servers: without one the start's line says so and the start
    // ends the same way (as a service, silently).
    void VerifierPlaceServeur();
    void SurException(TObject* Sender, const Exception& E);
};

// Writes one event in the category "Application" at level 1, when journals are registered.
void JournaliserApplication(const String& APriorite, const String& AInfos, const String& ADetail);
