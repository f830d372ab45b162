#include "host/EventLogger.h"

#include "host/ParametresProcessus.h"
#include "platform/Syslog.h"

TLX_CLASS_IMPL(TEventLogger)
TLX_CLASS_IMPL(TJournalEvenementsWindows)

namespace {

platform::EventType TypePlateforme(TypeEvenementJournal AType) {
    switch (AType) {
    case EVT_Erreur:
        return platform::EventType::Error;
    case EVT_Avertissement:
        return platform::EventType::Warning;
    case EVT_Information:
        return platform::EventType::Information;
    case EVT_SuccesAudit:
        return platform::EventType::AuditSuccess;
    case EVT_EchecAudit:
        return platform::EventType::AuditFailure;
    }
    return platform::EventType::Error;
}

String NomExecutableSansExtension() {
    String chemin = CheminExecutable();
    String nom = chemin.substr(chemin.find_last_of(u'/') + 1);
    size_t point = nom.find_last_of(u'.');
    return point == String::npos ? nom : nom.substr(0, point);
}

} // namespace

TEventLogger::TEventLogger(const String& ANomSource) : FNomSource(ANomSource) {
    AjouterClesDeRegistre(u"");
}

TEventLogger::~TEventLogger() {
    if (FHandleMessage) platform::DeregisterEventSource();
}

void TEventLogger::LogMessage(const String& AMessage, TypeEvenementJournal AEventType, uint32_t AEventID,
                              uint16_t ACategorie) {
    if (!FHandleMessage) {
        platform::RegisterEventSource(ToUtf8(FNomSource));
        FHandleMessage = true;
    }
    platform::ReportEvent(TypePlateforme(AEventType), ACategorie, AEventID, ToUtf8(AMessage));
}

void TEventLogger::EcrireMessageErreur(const String& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
    LogMessage(AMessage, EVT_Erreur, AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageAvertissement(const String& AMessage, uint32_t AMessageID,
                                              uint16_t ACategorie) {
    LogMessage(AMessage, EVT_Avertissement, AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageInformation(const String& AMessage, uint32_t AMessageID,
                                            uint16_t ACategorie) {
    LogMessage(AMessage, EVT_Information, AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageSuccesSecurite(const String& AMessage, uint32_t AMessageID,
                                               uint16_t ACategorie) {
    LogMessage(AMessage, EVT_SuccesAudit, AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageEchecSecurite(const String& AMessage, uint32_t AMessageID,
                                              uint16_t ACategorie) {
    LogMessage(AMessage, EVT_EchecAudit, AMessageID, ACategorie);
}

TJournalEvenementsWindows::TJournalEvenementsWindows()
    : FLogger(std::make_unique<TEventLogger>(NomExecutableSansExtension())) {
    FLogger->AjouterClesDeRegistre(CheminExecutable());
}

void TJournalEvenementsWindows::Ecrire(const String& ACategorie, const String& APriorite,
                                       const String& AInfos, const String& ADetail, uint32_t ANiveau) {
    if (!EstActive(ACategorie, ANiveau)) return;
    String message = ACategorie + u"\r\n" + AInfos + u"\r\n" + ADetail + u"\r\n";
    TCategorie* c = GetCategorie(ACategorie);
    uint32_t id = c ? uint32_t(c->IDMessages()) : 1;
    TypeEvenementJournal type = APriorite == priorites_journal::Informations     ? EVT_Information
                                : APriorite == priorites_journal::Avertissement  ? EVT_Avertissement
                                : APriorite == priorites_journal::SuccesSecurite ? EVT_SuccesAudit
                                : APriorite == priorites_journal::EchecSecurite  ? EVT_EchecAudit
                                                                                 : EVT_Erreur;
    FLogger->LogMessage(message, type, id, 0);
}
