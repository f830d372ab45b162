#include "exchange/timetable/ChampImportAlternanceTlx.h"

#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(EExceptionImportExportAlternance)
TLX_CLASS_IMPL(TChampImportAlternanceTlx)

namespace champ_import_alternance_tlx {

// The integer the trimmed text holds; false when it holds none.
bool LireEntier(StringView ATexte, int32_t& AValeur) {
    return TryStrToInt(Trim(ATexte), AValeur);
}

} // namespace champ_import_alternance_tlx

TChampImportAlternanceTlx::TChampImportAlternanceTlx(const String& ANom, bool AObligatoire, int32_t ANombreSemaines)
    : TChampImportString(ANom, AObligatoire), FNombreSemaines(ANombreSemaines) {
    FAccepterChaineVide = false;
}

void TChampImportAlternanceTlx::InitialiserValeur() {
    TChampImportString::InitialiserValeur();
    FCodeAlternance = u"H";
    FNumerateur = FNombreSemaines;
}

void TChampImportAlternanceTlx::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) {
    namespace a = champ_import_alternance_tlx;
    FTrim = true;
    TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
    const String s = FVal;
    if (s.empty()) return;
    bool valide = true;
    const size_t p = s.find(u'(');
    if (p == String::npos) {
        FCodeAlternance = s;
        if (!a::LireEntier(s, FNumerateur)) FNumerateur = 0;
        if (FNumerateur < 1 || FNumerateur > FNombreSemaines) FNumerateur = FNombreSemaines;
    } else {
        FCodeAlternance = Trim(StringView(s).substr(0, p));
        const StringView reste = StringView(s).substr(p + 1);
        const size_t barre = reste.find(u'/');
        const size_t fermante = barre == StringView::npos ? StringView::npos : reste.find(u')', barre + 1);
        if (barre == StringView::npos || fermante == StringView::npos) {
            valide = false;
        } else {
            if (!a::LireEntier(reste.substr(0, barre), FNumerateur)) FNumerateur = 0;
            int32_t denominateur = 0;
            valide = a::LireEntier(reste.substr(barre + 1, fermante - barre - 1), denominateur) &&
                     denominateur == FNombreSemaines && FNumerateur >= 1 && FNumerateur <= FNombreSemaines &&
                     Trim(reste.substr(fermante + 1)).empty();
        }
    }
    if (FCodeAlternance.size() > 3) valide = false;
    if (!valide && !AAutoCorrection)
        throw EExceptionImportExportAlternance(
            SEI_Modification, Format(champ_alternance_messages::RS_AlternanceInvalide, s, FNombreSemaines), s);
}
