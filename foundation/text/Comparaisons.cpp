#include "foundation/text/Comparaisons.h"

#include "platform/Locale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
template <class T>
bool ComparerOrdre(T A, T B, int32_t& AResultat) {
    AResultat = A < B ? -1 : B < A ? 1 : 0;
    return AResultat != 0;
}

bool Resultat(int32_t AComparaison, int32_t& AResultat) {
    AResultat = AComparaison < 0 ? -1 : AComparaison > 0 ? 1 : 0;
    return AResultat != 0;
}
} // namespace

int32_t ComparerChainesLocales(StringView A, StringView B, uint32_t AFlags) {
    return platform::CompareStrings(A, B, AFlags);
}

int32_t ComparerSansCasseNiAccents(StringView A, StringView B) {
    return ComparerChainesLocales(A, B, platform::NORM_IGNORECASE | platform::NORM_IGNORENONSPACE);
}

String AvecApostrophesDroites(StringView ATexte) {
    String texte(ATexte);
    for (char16_t& c : texte)
        if (EstApostropheTypographique(c)) c = u'\'';
    return texte;
}

std::vector<String> FormesApostrophes(StringView ATexte) {
    std::vector<String> formes{String(ATexte)};
    const auto ajouter = [&formes](String AForme) {
        if (std::find(formes.begin(), formes.end(), AForme) == formes.end()) formes.push_back(std::move(AForme));
    };
    String droite = AvecApostrophesDroites(ATexte);
    // From the straight form: a name written with ‘ or ʼ is held with ’ too.
    String typographique = droite;
    ajouter(std::move(droite));
    std::replace(typographique.begin(), typographique.end(), u'\'', u'\u2019');
    ajouter(std::move(typographique));
    return formes;
}

bool MemeNomApostrophesSansCasseNiAccents(StringView A, StringView B) {
    return ComparerSansCasseNiAccents(AvecApostrophesDroites(A), AvecApostrophesDroites(B)) == 0;
}

String NormaliserChaineSelonMode(StringView ATexte, uint32_t AFlags) {
    constexpr uint32_t sansCasse = platform::NORM_IGNORECASE;
    constexpr uint32_t sansCasseNiAccents = platform::NORM_IGNORECASE | platform::NORM_IGNORENONSPACE;
    if (AFlags == sansCasse) return platform::ToLower(ATexte);
    if (AFlags != sansCasseNiAccents) return String(ATexte);
    const String sansAccents = platform::RemoveAccents(platform::ToLower(ATexte));
    String texte;
    texte.reserve(sansAccents.size());
    for (size_t i = 0; i < sansAccents.size(); ++i) {
        const char16_t c = sansAccents[i];
        texte += c <= 0x7F ? c : u'?';
        // A character outside the basic plane is one "?", not two.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < sansAccents.size() && sansAccents[i + 1] >= 0xDC00 &&
            sansAccents[i + 1] <= 0xDFFF)
            ++i;
    }
    return texte;
}

bool ComparerEntiers(int32_t A, int32_t B, int32_t& AResultat) {
    return ComparerOrdre(A, B, AResultat);
}
bool ComparerBooleens(bool A, bool B, int32_t& AResultat) {
    return ComparerOrdre(A, B, AResultat);
}
bool ComparerCardinaux(uint32_t A, uint32_t B, int32_t& AResultat) {
    return ComparerOrdre(A, B, AResultat);
}
bool ComparerOctets(uint8_t A, uint8_t B, int32_t& AResultat) {
    return ComparerOrdre(A, B, AResultat);
}

bool ComparerMemoire(const void* A, const void* B, size_t ALongueur, int32_t& AResultat) {
    return Resultat(ALongueur == 0 ? 0 : std::memcmp(A, B, ALongueur), AResultat);
}

bool ComparerChaines(StringView A, StringView B, int32_t& AResultat) {
    return Resultat(ComparerChainesLocales(A, B, platform::NORM_IGNORECASE), AResultat);
}

bool ComparerChainesTri(StringView A, StringView B, int32_t& AResultat) {
    return Resultat(ComparerChainesLocales(A, B, platform::NORM_IGNORECASE | platform::SORT_STRINGSORT),
                    AResultat);
}

bool ComparerChainesCasse(StringView A, StringView B, int32_t& AResultat) {
    return Resultat(ComparerChainesLocales(A, B, 0), AResultat);
}

bool ComparerReels(double A, double B, int32_t& AResultat) {
    return ComparerOrdre(A, B, AResultat);
}
bool ComparerDates(TDateTime A, TDateTime B, int32_t& AResultat) {
    return ComparerOrdre(A, B, AResultat);
}

bool ComparerReelsTolerance(double A, double B, int32_t& AResultat) {
    if (std::memcmp(&A, &B, sizeof A) == 0) {
        AResultat = 0;
        return false;
    }
    const double tolerance = std::fmax(std::fmin(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12);
    if (std::fabs(A - B) <= tolerance) {
        AResultat = 0;
        return false;
    }
    return ComparerOrdre(A, B, AResultat);
}
