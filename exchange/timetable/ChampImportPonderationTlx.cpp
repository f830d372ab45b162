#include "exchange/timetable/ChampImportPonderationTlx.h"

#include "data/settings/ParametresBrv_ImportTexte.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"

#include <cmath>

TLX_CLASS_IMPL(EExceptionImportExportPonderation)
TLX_CLASS_IMPL(TChampImportPonderationTlx)

namespace champ_import_ponderation_tlx {

// A real written with "." or "," (its absolute value), blanks around ignored; false when the
// text is no real.
bool LireReel(StringView ATexte, double& AValeur) {
    if (!TryStrToFloat(Trim(ATexte), u".,", AValeur)) return false;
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

bool PonderationsEnSoixantiemes(const TBaseXiBrv* ABase) {
    const TParametresImportTexte* parametres = ABase ? ABase->ParametresImportTexte() : nullptr;
    return parametres && parametres->PonderationsEnSoixantiemes();
}
