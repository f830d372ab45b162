#pragma once
// What stands in for the Windows application event log: the system log (syslog, read with
// journalctl). An event source is the syslog identifier; the event types become priorities,
// the audit types going to the security facility (authpriv) where security events are looked
// for.

#include <cstdint>
#include <string>

namespace platform {

enum class EventType { Error, Warning, Information, AuditSuccess, AuditFailure };

// Opens the system log under the source name (the identifier every record carries).
void RegisterEventSource(const std::string& ASource);
void DeregisterEventSource();
bool EventSourceRegistered();

// Writes one record: the message, whose CRLF line breaks become LF and whose final break is
// dropped (syslog records are lines), with the event identifier in front ("[id] ").
void ReportEvent(EventType AType, uint16_t ACategory, uint32_t AEventId, const std::string& AMessage);

// Tests replace the system log with a sink that receives what would be written; null puts
// the system log back.
using EventSink = void (*)(const std::string& ASource, EventType AType, uint16_t ACategory, uint32_t AEventId,
                           const std::string& AMessage);
void SetEventSink(EventSink ASink);

} // namespace platform
