#pragma once
// The journal of the system's event log. On this platform the event log is the system log
// (syslog): the event source is the syslog identifier, registered at the first event.

#include "host/Journaux.h"

#include <memory>

enum TypeEvenementJournal : uint8_t {
    EVT_Erreur,
    EVT_Avertissement,
    EVT_Information,
    EVT_SuccesAudit,
    EVT_EchecAudit
};

class TEventLogger : public TObject {
    TLX_CLASS(TEventLogger, TObject)
public:
    explicit TEventLogger(const String& ANomSource);
    ~TEventLogger() override;
    TEventLogger(const TEventLogger&) = delete;
    TEventLogger& operator=(const TEventLogger&) = delete;

    // Nothing to write: the system log needs no registry keys for an event source.
    void AjouterClesDeRegistre(const String&) {}
    void LogMessage(const String& AMessage, TypeEvenementJournal AEventType, uint32_t AEventID,
                    uint16_t ACategorie);
    void EcrireMessageErreur(const String& AMessage, uint32_t AMessageID, uint16_t ACategorie);
    void EcrireMessageAvertissement(const String& AMessage, uint32_t AMessageID, uint16_t ACategorie);
    void EcrireMessageInformation(const String& AMessage, uint32_t AMessageID, uint16_t ACategorie);
    void EcrireMessageSuccesSecurite(const String& AMessage, uint32_t AMessageID, uint16_t ACategorie);
    void EcrireMessageEchecSecurite(const String& AMessage, uint32_t AMessageID, uint16_t ACategorie);

    const String& NomSource() const { return FNomSource; }

private:
    bool FHandleMessage = false; // the source is registered
    String FNomSource;
};

class TJournalEvenementsWindows : public TCustomJournalEvenements {
    TLX_CLASS(TJournalEvenementsWindows, TCustomJournalEvenements)
public:
    // The source is the executable's name without its extension.
    TJournalEvenementsWindows();

    // One event: the category key, the information and the detail, each followed by CRLF,
    // with the category's message identifier; the priority chooses the event type.
    void Ecrire(const String& ACategorie, const String& APriorite, const String& AInfos,
                const String& ADetail, uint32_t ANiveau) override;
    // Nothing to show: the system log is read with journalctl.
    void Afficher() override {}

    TEventLogger& Logger() { return *FLogger; }

private:
    std::unique_ptr<TEventLogger> FLogger;
};
