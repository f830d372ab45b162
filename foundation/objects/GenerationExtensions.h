#pragma once
// A number that changes whenever what is found through the registered extensions may have
// changed: an extension registered or removed, the locator emptied or freed, a base of tables
// freed. A caller may keep what it found (never an owning reference) while the number stays.
// Any thread may change it; it never comes back to an earlier value.

#include <cstdint>

uint64_t GenerationExtensions();
void ChangerGenerationExtensions();
