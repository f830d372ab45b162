#include "platform/Syslog.h"

#include <syslog.h>

namespace platform {

namespace {

std::string g_source; // openlog keeps the pointer: the text must outlive the connection
bool g_registered = false;
EventSink g_sink = nullptr;

int Priority(EventType AType) {
    switch (AType) {
    case EventType::Error:
        return LOG_DAEMON | LOG_ERR;
    case EventType::Warning:
        return LOG_DAEMON | LOG_WARNING;
    case EventType::Information:
        return LOG_DAEMON | LOG_INFO;
    case EventType::AuditSuccess:
        return LOG_AUTHPRIV | LOG_NOTICE;
    case EventType::AuditFailure:
        return LOG_AUTHPRIV | LOG_WARNING;
    }
    return LOG_DAEMON | LOG_ERR;
}

std::string Lines(const std::string& AMessage) {
    std::string r;
    r.reserve(AMessage.size());
    for (size_t i = 0; i < AMessage.size(); ++i)
        if (!(AMessage[i] == '\r' && i + 1 < AMessage.size() && AMessage[i + 1] == '\n')) r += AMessage[i];
    while (!r.empty() && (r.back() == '\n' || r.back() == '\r')) r.pop_back();
    return r;
}

} // namespace

void RegisterEventSource(const std::string& ASource) {
    if (g_registered) closelog();
    g_source = ASource;
    openlog(g_source.c_str(), LOG_PID, LOG_DAEMON);
    g_registered = true;
}

void DeregisterEventSource() {
    if (!g_registered) return;
    closelog();
    g_registered = false;
}

bool EventSourceRegistered() {
    return g_registered;
}

void ReportEvent(EventType AType, uint16_t ACategory, uint32_t AEventId, const std::string& AMessage) {
    std::string text = Lines(AMessage);
    if (g_sink) {
        g_sink(g_source, AType, ACategory, AEventId, text);
        return;
    }
    syslog(Priority(AType), "[%u] %s", unsigned(AEventId), text.c_str());
}

void SetEventSink(EventSink ASink) {
    g_sink = ASink;
}

} // namespace platform
