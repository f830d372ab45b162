#pragma once
// A week alternation: "XXX" (a code, read as a numerator of weeks when it is a number), or
// "XXX (n/N)" where N must be the year's number of weeks and n lie within 1..N. A code holds at
// most 3 characters.

#include "exchange/framework/ChampsStandards.h"

namespace champ_alternance_messages {
inline constexpr const char16_t* RS_AlternanceInvalide =
    u"La valeur \"%s\" est une alternance valide (formats acceptés : \"XXX (##/%d)\" ou \"XXX\").";
} // namespace champ_alternance_messages

class EExceptionImportExportAlternance : public EExceptionImportStatut {
    TLX_EXCEPTION(EExceptionImportExportAlternance, EExceptionImportStatut)
public:
    using EExceptionImportStatut::EExceptionImportStatut;
};

class TChampImportAlternanceTlx : public TChampImportString {
    TLX_CLASS(TChampImportAlternanceTlx, TChampImportString)
public:
    // ANombreSemaines: the year's, the default numerator and the only accepted denominator.
    TChampImportAlternanceTlx(const String& ANom, bool AObligatoire, int32_t ANombreSemaines);
    void InitialiserValeur() override;
    // Invalid: raises EExceptionImportExportAlternance, or under auto-correction keeps what was read.
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;

    String FCodeAlternance;
    int32_t FNumerateur = 0;
    int32_t FNombreSemaines;
};
