#include "host/PreferencesSession.h"

#include "foundation/registry/Registre.h"
#include "foundation/rtl/Format.h"

namespace {

String g_clefPreferences;

} // namespace

void DefinirClefPreferences(const String& ANomApplication, int32_t AMajeur, int32_t AMineur) {
    g_clefPreferences = Format(u"Software\\Veltrane\\%s\\%d.%d\\", ANomApplication, AMajeur, AMineur);
}

String ClefPreferences() {
    return g_clefPreferences;
}

String LirePreferenceSession(const String& ANom) {
    String valeur;
    if (g_clefPreferences.empty()) return valeur;
    TRegistre registre;
    registre.LireUserClef(g_clefPreferences, ANom, valeur);
    return valeur;
}

bool EcrirePreferenceSession(const String& ANom, const String& AValeur) {
    if (g_clefPreferences.empty()) return false;
    TRegistre registre;
    registre.EcrireUserClef(g_clefPreferences, ANom, AValeur);
    return !registre.WasError();
}
