#include "exchange/timetable/ChampImportDureeTlx.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "exchange/timetable/OptionsFormatImportTlx.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"

#include <cmath>

TLX_CLASS_IMPL(TChampImportDureeTlx)

namespace champ_import_duree_tlx {

String Reel(double AValeur) {
    return FloatToStr(AValeur);
}

} // namespace champ_import_duree_tlx

void TChampImportDureeTlx::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) {
    namespace d = champ_import_duree_tlx;
    auto* options = dynamic_cast<TOptionsFormatImportTlx*>(AFormat);
    TParametresGrille* grille = FBase ? FBase->ParametresGrille() : nullptr;
    const String s = SansBlancsDeBord(AVal);
    if (!options || !options->FDureeEnSequence || options->FTypeFormat != vqFormatString || !grille ||
        grille->PlacesParSequence() == 0 || grille->DureeSequence().FValeur <= 0 || s.empty()) {
        TChampImportDuree::SetFrom(AVal, AFormat, AAutoCorrection);
        return;
    }
    const double sequence = grille->DureeSequence().FValeur;
    const double n = double(grille->PlacesParSequence());
    double valeur = 0;
    if (!TryStrToFloat(s, u".,", valeur)) { // either decimal separator
        if (!AAutoCorrection)
            throw EExceptionImportExportFormatDouble(
                SEI_ValeurDefaut, Format(champ_duree_tlx_messages::RS_DureeSequenceInvalide, s), s);
        FVal = FValDefaut;
        return;
    }
    const bool avecMin = !FValMin.EstInfinie();
    const bool avecMax = !FValMax.EstInfinie();
    const double min = FValMin.FValeur / sequence, max = FValMax.FValeur / sequence;
    // With the durations' tolerance: a bound of whole places divided by the sequence's length
    // may fall a hair short of the whole number of sequences it is.
    const bool sousMin = avecMin && ComparerReelsDuree(valeur, min) < 0;
    if (sousMin || (avecMax && ComparerReelsDuree(valeur, max) > 0)) {
        if (!AAutoCorrection)
            throw EExceptionImportExportHorsBornes(SEI_ValeurDefaut, avecMin ? d::Reel(min) : String(),
                                                   avecMax ? d::Reel(max) : String(), s);
        valeur = sousMin ? min : max;
    }
    const double k = std::round(n * valeur);
    if (std::fabs(k / n - valeur) > 1e-9) {
        if (!AAutoCorrection)
            throw EExceptionImportExportDureeMultiplePasHoraire(SEI_Modification, d::Reel(1 / n), s);
        valeur = k / n;
    }
    FVal = TypeDuree(std::round(n * valeur) * grille->DureePlace().FValeur);
}
