#pragma once
// A start hour, giving the place within the day whose start label it matches: the first place
// with a label lying within half a place length of it (a time exactly between two labels takes
// the earlier place). "Non placé" stands for no place.

#include "exchange/framework/ChampsStandards.h"

#include <cstdint>

class TBaseXiBrv;

namespace champ_heure_cours_messages {
inline constexpr const char16_t* RS_HeureCoursInvalide =
    u"La valeur \"%s\" n'est un horaire correct. Elle doit être cohérente avec les libellés horaires saisis dans "
    u"les paramètres.";
} // namespace champ_heure_cours_messages

class EExceptionImportExportHeureCours : public EExceptionImportStatut {
    TLX_EXCEPTION(EExceptionImportExportHeureCours, EExceptionImportStatut)
public:
    using EExceptionImportStatut::EExceptionImportStatut;
};

class TChampImportHeureCoursTlx : public TChampImportDuree {
    TLX_CLASS(TChampImportHeureCoursTlx, TChampImportDuree)
public:
    // The hour labels of the base's grid.
    TChampImportHeureCoursTlx(const String& ANom, bool AObligatoire, TBaseXiBrv* ABase);
    void InitialiserValeur() override;
    // No place matching: raises EExceptionImportExportHeureCours, or under auto-correction no place.
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;

    uint32_t FPlaceDansJour;

private:
    TBaseXiBrv* FBase;
};
