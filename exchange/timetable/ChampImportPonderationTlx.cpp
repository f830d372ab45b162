#include "exchange/timetable/ChampImportPonderationTlx.h"

#include "foundation/rtl/Format.h"

#include <charconv>
#include <cmath>
#include <string>

TLX_CLASS_IMPL(EExceptionImportExportPonderation)
TLX_CLASS_IMPL(TChampImportPonderationTlx)

namespace champ_import_ponderation_tlx {

// A real written with "." or "," (its absolute value); false when the text is no real.
bool LireReel(StringView ATexte, double& AValeur) {
    const String t = Trim(ATexte);
    std::string ascii;
    for (char16_t c : t) {
        if (c > 127) return false;
        ascii += c == u',' ? '.' : char(c);
    }
    if (ascii.empty()) return false;
    const char* debut = ascii.c_str();
    const char* fin = debut + ascii.size();
    if (*debut == '+' || *debut == '-') ++debut;
    const auto r = std::from_chars(debut, fin, AValeur);
    if (r.ec != std::errc() || r.ptr != fin || !std::isfinite(AValeur)) return false;
    AValeur = std::fabs(AValeur);
    return true;
}

} // namespace champ_import_ponderation_tlx

TChampImportPonderationTlx::TChampImportPonderationTlx(const String& ANom, bool AObligatoire, bool AEnSoixantiemes)
    : TChampImportString(ANom, AObligatoire), FEnSoixantiemes(AEnSoixantiemes) {
    FAccepterChaineVide = false;
}

void TChampImportPonderationTlx::InitialiserValeur() {
    TChampImportString::InitialiserValeur();
    FNumerateur = FDenominateur = Unite();
}

void TChampImportPonderationTlx::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat,
                                         bool AAutoCorrection) {
    namespace p = champ_import_ponderation_tlx;
    FTrim = true;
    TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
    const String s = FVal;
    if (s.empty()) return;
    bool valide;
    const size_t barre = s.find(u'/');
    if (barre != String::npos) {
        double numerateur = 0, denominateur = 0;
        valide = p::LireReel(StringView(s).substr(0, barre), numerateur) &&
                 p::LireReel(StringView(s).substr(barre + 1), denominateur) && denominateur != 0;
        if (valide) {
            FNumerateur = numerateur;
            FDenominateur = denominateur;
            if (FEnSoixantiemes && denominateur != 60) {
                FNumerateur = std::round(numerateur * 60 / denominateur);
                FDenominateur = 60;
            }
        }
    } else {
        double valeur = 0;
        valide = p::LireReel(s, valeur);
        if (valide) {
            FNumerateur = FEnSoixantiemes ? std::round(valeur * 60) : valeur;
            FDenominateur = Unite();
        }
    }
    if (valide) return;
    if (!AAutoCorrection)
        throw EExceptionImportExportPonderation(SEI_Modification,
                                                Format(champ_ponderation_messages::RS_PonderationInvalide, s), s);
    FNumerateur = FDenominateur = Unite();
}
