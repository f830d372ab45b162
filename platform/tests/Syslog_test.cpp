#include "platform/Syslog.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Record {
    std::string source;
    platform::EventType type;
    uint32_t id;
    std::string message;
};
Record g_last;

void Sink(const std::string& s, platform::EventType t, uint16_t, uint32_t id, const std::string& m) {
    g_last = {s, t, id, m};
}

TEST(Syslog, RecordsAreLinesUnderTheSource) {
    platform::SetEventSink(Sink);
    platform::RegisterEventSource("tlxserveur");
    EXPECT_TRUE(platform::EventSourceRegistered());
    platform::ReportEvent(platform::EventType::Warning, 0, 10, "Application\r\nInfos\r\nDétail\r\n");
    EXPECT_EQ(g_last.source, "tlxserveur");
    EXPECT_EQ(g_last.type, platform::EventType::Warning);
    EXPECT_EQ(g_last.id, 10u);
    EXPECT_EQ(g_last.message, "Application\nInfos\nDétail");
    platform::DeregisterEventSource();
    EXPECT_FALSE(platform::EventSourceRegistered());
    platform::SetEventSink(nullptr);
}

} // namespace
