#include "printing/ical/FuseauHoraire.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"

#include <unicode/basictz.h>
#include <unicode/timezone.h>
#include <unicode/vtzone.h>

#include <cmath>
#include <memory>

namespace {

constexpr double cMsParJour = 86400000.0;
constexpr double cJoursAvantUnix = 25569.0; // 1899-12-30 to 1970-01-01

// The wall-clock reading taken as if it were UTC, in ICU's milliseconds.
UDate EnMs(TDateTime t) { return std::round((t.Valeur - cJoursAvantUnix) * cMsParJour); }
TDateTime DeMs(UDate ms) { return TDateTime{ms / cMsParJour + cJoursAvantUnix}; }

icu::UnicodeString Identifiant(const String& s) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(s.data()), int32_t(s.size()));
}

String Texte(const icu::UnicodeString& u) { return String(reinterpret_cast<const char16_t*>(u.getBuffer()), size_t(u.length())); }

// The zone, null when ICU does not know it (it answers the "Etc/Unknown" zone then).
std::unique_ptr<icu::TimeZone> Zone(const String& AFuseau) {
    std::unique_ptr<icu::TimeZone> z(icu::TimeZone::createTimeZone(Identifiant(AFuseau)));
    icu::UnicodeString id;
    if (!z || z->getID(id) == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) return nullptr;
    return z;
}

// The offsets of a local time with the earlier and with the later reading of a transition.
bool Decalages(const icu::TimeZone& AZone, UDate ALocal, int32_t& AAvant, int32_t& AApres) {
    const auto* b = dynamic_cast<const icu::BasicTimeZone*>(&AZone);
    if (!b) return false;
    UErrorCode e = U_ZERO_ERROR;
    int32_t brut = 0, ete = 0;
    b->getOffsetFromLocal(ALocal, UCAL_TZ_LOCAL_FORMER, UCAL_TZ_LOCAL_FORMER, brut, ete, e);
    AAvant = brut + ete;
    b->getOffsetFromLocal(ALocal, UCAL_TZ_LOCAL_LATTER, UCAL_TZ_LOCAL_LATTER, brut, ete, e);
    AApres = brut + ete;
    return U_SUCCESS(e);
}

[[noreturn]] void Invalide(TDateTime ATemps, const String& AFuseau) {
    throw Exception(Format(fuseau_messages::RS_TempsInvalide_SS, DateTimeToStr(ATemps), AFuseau));
}

} // namespace

struct TZoneHoraire::TDonnees {
    std::unique_ptr<icu::TimeZone> Zone;
};

TZoneHoraire::TZoneHoraire(const String& AFuseauHoraire)
    : FNom(AFuseauHoraire), F(std::make_unique<TDonnees>(TDonnees{Zone(AFuseauHoraire)})) {}

TZoneHoraire::~TZoneHoraire() = default;

bool TZoneHoraire::Connue() const { return F->Zone != nullptr; }

bool TZoneHoraire::TryTempsEnTempsUtc(TDateTime ATemps, TDateTime& ATempsUtc) const {
    int32_t avant, apres;
    if (!F->Zone || !Decalages(*F->Zone, EnMs(ATemps), avant, apres) || avant != apres) return false;
    ATempsUtc = DeMs(EnMs(ATemps) - avant);
    return true;
}

bool TZoneHoraire::TryTempsUtcEnTemps(TDateTime ATempsUtc, TDateTime& ATemps) const {
    if (!F->Zone) return false;
    UErrorCode e = U_ZERO_ERROR;
    int32_t brut = 0, ete = 0;
    F->Zone->getOffset(EnMs(ATempsUtc), false, brut, ete, e);
    if (U_FAILURE(e)) return false;
    ATemps = DeMs(EnMs(ATempsUtc) + brut + ete);
    return true;
}

TDateTime TZoneHoraire::TempsEnTempsUtcTolerant(TDateTime ATemps) const {
    int32_t avant = 0, apres = 0;
    if (!F->Zone || !Decalages(*F->Zone, EnMs(ATemps), avant, apres)) return ATemps;
    return DeMs(EnMs(ATemps) - avant);
}

bool TMethodesFuseauHoraire::TryTempsEnTempsUtc(TDateTime ATemps, const String& AFuseauHoraire, TDateTime& ATempsUtc) {
    return TZoneHoraire(AFuseauHoraire).TryTempsEnTempsUtc(ATemps, ATempsUtc);
}

bool TMethodesFuseauHoraire::TryTempsUtcEnTemps(TDateTime ATempsUtc, const String& AFuseauHoraire, TDateTime& ATemps) {
    return TZoneHoraire(AFuseauHoraire).TryTempsUtcEnTemps(ATempsUtc, ATemps);
}

TDateTime TMethodesFuseauHoraire::TempsEnTempsUtc(TDateTime ATemps, const String& AFuseauHoraire) {
    TDateTime r;
    if (!TryTempsEnTempsUtc(ATemps, AFuseauHoraire, r)) Invalide(ATemps, AFuseauHoraire);
    return r;
}

TDateTime TMethodesFuseauHoraire::TempsUtcEnTemps(TDateTime ATempsUtc, const String& AFuseauHoraire) {
    TDateTime r;
    if (!TryTempsUtcEnTemps(ATempsUtc, AFuseauHoraire, r)) Invalide(ATempsUtc, AFuseauHoraire);
    return r;
}

TDateTime TMethodesFuseauHoraire::TempsEnTempsUtcTolerant(TDateTime ATemps, const String& AFuseauHoraire) {
    return TZoneHoraire(AFuseauHoraire).TempsEnTempsUtcTolerant(ATemps);
}

String TMethodesFuseauHoraire::FuseauMachine() {
    std::unique_ptr<icu::TimeZone> z(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    if (z) z->getID(id);
    return id.isEmpty() ? String(u"Etc/UTC") : Texte(id);
}

bool TMethodesFuseauHoraire::FuseauConnu(const String& AFuseauHoraire) { return Zone(AFuseauHoraire) != nullptr; }

std::vector<String> TMethodesFuseauHoraire::LignesVTimeZone(const String& AFuseauHoraire, TDateTime ADepuis) {
    std::vector<String> lignes;
    if (!Zone(AFuseauHoraire)) return lignes;
    std::unique_ptr<icu::VTimeZone> v(icu::VTimeZone::createVTimeZoneByID(Identifiant(AFuseauHoraire)));
    if (!v) return lignes;
    icu::UnicodeString texte;
    UErrorCode e = U_ZERO_ERROR;
    v->writeSimple(EnMs(ADepuis), texte, e);
    if (U_FAILURE(e)) return lignes;
    // ICU writes CRLF-ended lines, folded at 75; the caller folds them again.
    String tout = Texte(texte);
    tout = ReplaceAll(tout, u"\r\n ", u"");
    size_t debut = 0;
    while (debut < tout.size()) {
        size_t fin = tout.find(u"\r\n", debut);
        if (fin == String::npos) fin = tout.size();
        String ligne = tout.substr(debut, fin - debut);
        // ICU's own extension names the data version: the same zone would read differently
        // from one machine to the next.
        if (!ligne.empty() && ligne.rfind(u"X-", 0) != 0) lignes.push_back(std::move(ligne));
        debut = fin + 2;
    }
    return lignes;
}
