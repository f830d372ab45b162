#include "printing/commun/ConvertisseurUnites.h"

#include "foundation/rtl/Exceptions.h"

#include <cmath>

std::unique_ptr<IConvertisseurUnitesImp> GConvertisseurUnitesImp;
TFabriqueConvertisseurEcran GFabriqueConvertisseurEcran = nullptr;

namespace {

// Nearest, ties to even (the default rounding mode).
int32_t Arrondi(long double v) { return int32_t(std::nearbyintl(v)); }

constexpr long double cPicas = 0.013888888888888888889L; // 1/72

} // namespace

TConversionsUnitesImp::~TConversionsUnitesImp() { Zero(); }

int32_t TConversionsUnitesImp::InchesEnPixelsX(long double AInches) const {
    return Arrondi(AInches * FPixelsPerInchPrinter.cx);
}
int32_t TConversionsUnitesImp::InchesEnPixelsY(long double AInches) const {
    return Arrondi(AInches * FPixelsPerInchPrinter.cy);
}
int32_t TConversionsUnitesImp::CentimetresEnPixelsX(long double ACms) const {
    return Arrondi(ACms * FPixelsPerInchPrinter.cx * cPoucesParCentimetre);
}
int32_t TConversionsUnitesImp::CentimetresEnPixelsY(long double ACms) const {
    return Arrondi(ACms * FPixelsPerInchPrinter.cy * cPoucesParCentimetre);
}
int32_t TConversionsUnitesImp::PicasEnPixelsY(long double APicas) const {
    return Arrondi(APicas * cPicas * FPixelsPerInchPrinter.cy);
}
long double TConversionsUnitesImp::PixelsYEnPicas(int32_t APix) const {
    return APix / (FPixelsPerInchPrinter.cy * cPicas);
}
long double TConversionsUnitesImp::PixelsEnMillimetresX(int32_t APix) const {
    return APix * 2.54L * 100 / FPixelsPerInchPrinter.cx;
}
long double TConversionsUnitesImp::PixelsEnMillimetresY(int32_t APix) const {
    return APix * 2.54L * 100 / FPixelsPerInchPrinter.cy;
}
int32_t TConversionsUnitesImp::MillimetresEnPixelsEcranX(long double AMms) const {
    return Arrondi(AMms * 0.1L * FPixelsPerInchScreen.cx * cPoucesParCentimetre);
}
int32_t TConversionsUnitesImp::MillimetresEnPixelsEcranY(long double AMms) const {
    return Arrondi(AMms * 0.1L * FPixelsPerInchScreen.cy * cPoucesParCentimetre);
}
long double TConversionsUnitesImp::PixelsEcranXEnMillimetres(int32_t APix) const {
    return APix * 10 / cPoucesParCentimetre / FPixelsPerInchScreen.cx;
}
long double TConversionsUnitesImp::PixelsEcranYEnMillimetres(int32_t APix) const {
    return APix * 10 / cPoucesParCentimetre / FPixelsPerInchScreen.cy;
}
int32_t TConversionsUnitesImp::PixelsEnPixelsEcranX(int32_t APix) const {
    return Arrondi((long double)APix * FPixelsPerInchScreen.cx / FPixelsPerInchPrinter.cx);
}
int32_t TConversionsUnitesImp::PixelsEnPixelsEcranY(int32_t APix) const {
    return Arrondi((long double)APix * FPixelsPerInchScreen.cy / FPixelsPerInchPrinter.cy);
}
int32_t TConversionsUnitesImp::PixelsEcranEnPixelsX(int32_t APix) const {
    return int32_t(std::floor((long double)APix * FPixelsPerInchPrinter.cx / FPixelsPerInchScreen.cx));
}
int32_t TConversionsUnitesImp::PixelsEcranEnPixelsY(int32_t APix) const {
    return int32_t(std::floor((long double)APix * FPixelsPerInchPrinter.cy / FPixelsPerInchScreen.cy));
}

const IConvertisseurUnitesImp& ConvertisseurCourant() {
    if (!GConvertisseurUnitesImp) throw EInvalidOperation(u"Aucun convertisseur d'unités d'impression");
    return *GConvertisseurUnitesImp;
}

std::unique_ptr<IConvertisseurUnitesImp> CreerConvertisseurEcran() {
    if (GFabriqueConvertisseurEcran) return GFabriqueConvertisseurEcran();
    return std::make_unique<TConversionsUnitesImp>(TypeResolution{96, 96}, TypeResolution{96, 96});
}
