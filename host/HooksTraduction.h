#pragma once
// The translation hooks: every load of a resource string, of a numbered string of the
// program's modules and of a module's resource module goes through the translation
// machinery (ChangementDeLangue.h).
//
// The program's own loaders (ChainesRessources.h) call the replacement behaviours below once
// InitialiserHooks has redirected them, so no code is patched. The program's DRC listing,
// which the dictionary needs to tie translations to identifiers, is generated from the
// registered resource strings and given as the program's "DRC" resource.

#include "foundation/rtl/Format.h"
#include "platform/Resources.h"

#include <cstdint>

// What the executable is, as to translation.
enum : uint8_t {
    neNonTraite = 0, // loaders not redirected
    neTraite = 1,    // loaders redirected, DRC listing given
    neNonTraiteRedirigeAuDemarrage = 2,
    nePackageTraite = 3,
    nePackageCarteLue = 4,
    neSansModuleDeLangue = 5,
};
extern uint8_t UNatureExecutable;

// Run once at start-up, before the server's application object exists (the Qt
// application must exist for a language-module update): gives the program's DRC listing,
// redirects the loaders, and loads the language module of "Config.lng"'s Defaut line.
// The start does not require a language module (VerifierModuleDeTraduction is not chained
// into the application's initialisation): the program's own texts are its French texts, and
// no module is installed with it, so that check would stop every start.
void InitialiserHooks();

// The replacement behaviours.
// Loads the language module of locale 0, then answers the resource module attached to the
// loaded module of exactly that full file name; 0 when none matches.
platform::ModuleHandle LoadResourceModuleModifiee(const String& ANomModule);
String LoadResStringModifiee(int32_t AIdentifiant, platform::ModuleHandle AModule);
// The first non-empty text of the identifier in the modules' own string tables, never in the
// language module's, as read into a buffer of 1,024 characters.
String LoadStrModifiee(int32_t AIdentifiant);
String FmtLoadStrModifieeV(int32_t AIdentifiant, const TVarRec* AArgs, size_t ACount);
