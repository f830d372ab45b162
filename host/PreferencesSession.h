#pragma once
// The program's user preferences: string values under one key of the current user's root of
// the settings store ("Software\Veltrane\<application>\<major>.<minor>\"), which keeps them
// in a file of the user's configuration folder.

#include "foundation/rtl/String.h"

// Sets the key from the application's name and its first two version numbers.
void DefinirClefPreferences(const String& ANomApplication, int32_t AMajeur, int32_t AMineur);
// The key set; empty before DefinirClefPreferences.
String ClefPreferences();
// The value ANom under the key; empty when absent or when no key is set.
String LirePreferenceSession(const String& ANom);
// Writes ANom under the key; False when no key is set or the store could not be written.
bool EcrirePreferenceSession(const String& ANom, const String& AValeur);
