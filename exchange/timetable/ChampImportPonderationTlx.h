#pragma once
// A weighting: a real ("1,5") or a fraction of reals ("3/2"), either decimal separator. Counted
// in sixtieths (a base setting), it is stored as n/60: 1,5 and 3/2 both become 90/60.

#include "exchange/framework/ChampsStandards.h"

class TBaseXiBrv;

namespace champ_ponderation_messages {
inline constexpr const char16_t* RS_PonderationInvalide =
    u"La valeur \"%s\" n'est une pondération valide. (formats acceptés : réel ou fraction de réels).";
} // namespace champ_ponderation_messages

class EExceptionImportExportPonderation : public EExceptionImportStatut {
    TLX_EXCEPTION(EExceptionImportExportPonderation, EExceptionImportStatut)
public:
    using EExceptionImportStatut::EExceptionImportStatut;
};

class TChampImportPonderationTlx : public TChampImportString {
    TLX_CLASS(TChampImportPonderationTlx, TChampImportString)
public:
    TChampImportPonderationTlx(const String& ANom, bool AObligatoire, bool AEnSoixantiemes);
    void InitialiserValeur() override;
    // Invalid (not a number, a zero denominator): raises EExceptionImportExportPonderation, or under
    // auto-correction both parts become the unit.
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
    double Unite() const { return FEnSoixantiemes ? 60 : 1; }

    double FNumerateur = 1;
    double FDenominateur = 1;
    bool FEnSoixantiemes;
};

// Whether the base counts weightings in sixtieths (its text imports' settings); false without a
// base or without those settings.
bool PonderationsEnSoixantiemes(const TBaseXiBrv* ABase);
