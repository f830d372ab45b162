#pragma once
// The bytes of a base's file, as the tests compare them around a check-only run: it must leave
// them exactly as they were.

#include "foundation/rtl/String.h"
#include "storage/tests/TailleJournalEssai.h"

#include <string>

inline std::string OctetsFichierEssai(const String& ANom) {
    return OctetsJournal(ToUtf8(ANom));
}
