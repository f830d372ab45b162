#pragma once
// The event journals of the application: every event goes to each active journal (the HTML
// file journal and the system's event log), under a category that is written only when it
// is active at the event's level. Implemented by the application host, reached through the
// service locator.
//
//     if (ComPtr<IJournauxEvenements> j; TrouverJournauxEvenements(j))
//         j->Ecrire(u"Application", u"Informations", u"Lancement application", u"Lancement de l'application",
//         1);

#include "foundation/rtl/Interface.h"
#include "foundation/rtl/String.h"

class TCategorie;
class TStream;

// The priorities of events.
namespace priorites_journal {
inline constexpr const char16_t* Informations = u"Informations";
inline constexpr const char16_t* Avertissement = u"Avertissement";
inline constexpr const char16_t* SuccesSecurite = u"SuccesSecurite";
inline constexpr const char16_t* EchecSecurite = u"EchecSecurite";
inline constexpr const char16_t* Anomalie = u"Anomalie";
} // namespace priorites_journal

// One journal.
struct IJournalEvenements : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{BE4C30A3-9420-45EA-9283-8518D5A630CE}");
    virtual void Ecrire(const String& ACategorie, const String& APriorite, const String& AInfos,
                        const String& ADetail, uint32_t ANiveau) = 0;
    virtual void AjouterCategorie(const String& ACle, const String& ANom, const String& ADescription,
                                  int32_t AIDMessages, bool AObligatoire, uint32_t ANiveauActivationMax,
                                  uint32_t ANiveauActivation) = 0;
    virtual void Afficher() = 0;
    // The category, null when the journal has none of that key.
    virtual TCategorie* SetNiveauActivation(const String& ACle, uint32_t ANiveau) = 0;
};

// The journals, by number: 0 the HTML file, 1 the system's event log.
struct IJournauxEvenements : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}");
    virtual void Initialiser() = 0;
    virtual void Ecrire(const String& ACategorie, const String& APriorite, const String& AInfos,
                        const String& ADetail, uint32_t ANiveau) = 0;
    virtual void AjouterCategorie(const String& ACle, const String& ANom, const String& ADescription,
                                  int32_t AIDMessages, bool AObligatoire, uint32_t ANiveauActivationMax,
                                  uint32_t ANiveauActivation) = 0;
    virtual void SetNiveauActivation(const String& ACle, uint32_t ANiveau) = 0;
    virtual void SetJournalActif(uint8_t ANumero, bool AActif) = 0;
    virtual void GetJournal(uint8_t ANumero, ComPtr<IJournalEvenements>& AJournal) = 0;
    // Empty unless the journal is a file journal.
    virtual void GetNomFichier(uint8_t ANumero, String& ANomFichier) = 0;
    // Null unless the journal is a file journal.
    virtual TStream* GetFlux(uint8_t ANumero) = 0;
    virtual void Afficher(uint8_t ANumero) = 0;
};

// The registered extension; null when none is registered or outside the main thread.
ComPtr<IJournauxEvenements> GetJournauxEvenements();
// The same, answering whether one is registered.
bool TrouverJournauxEvenements(ComPtr<IJournauxEvenements>& AJournaux);

// Writes an event in the registered journals; an event of the program's start, before the
// journals exist, is kept until EcrireEvenementsEnAttente.
void JournaliserEvenement(const String& ACategorie, const String& APriorite, const String& AInfos,
                          const String& ADetail, uint32_t ANiveau = 1);
// Keeps an event until EcrireEvenementsEnAttente (journals registered but not open yet).
void GarderEvenementEnAttente(const String& ACategorie, const String& APriorite, const String& AInfos,
                              const String& ADetail, uint32_t ANiveau = 1);
// Writes the events kept so far, in their order (the application, once its journals and
// their categories are in place).
void EcrireEvenementsEnAttente(IJournauxEvenements* AJournaux);
