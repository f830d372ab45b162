#pragma once
// Lengths of the print engine: centimetres, inches, points and millimetres turned into the
// pixels of one output device and of the screen, and back. The options (OptionsImpression.h)
// convert through the engine's current converter, GConvertisseurUnitesImp, which the report
// makes on its target's device while it generates pages; the windowed half of the engine
// implements the interface over a Qt paint device, reading its logical resolution.
//
// Every rounded result is rounded to the nearest integer, ties to even. Paper sizes travel in
// tenths of a millimetre (an A4 sheet is 2100 x 2970): the pixel-to-millimetre direction gives
// tenths, the millimetre-to-screen direction takes whole millimetres.

#include <cstdint>
#include <memory>

// Inches per centimetre.
inline constexpr long double cPoucesParCentimetre = 0.39370078740157480316L;

struct TypeResolution {
    int32_t cx = 0;
    int32_t cy = 0;
};

class IConvertisseurUnitesImp {
public:
    virtual ~IConvertisseurUnitesImp() = default;

    // Pixels per inch of the output device and of the screen.
    virtual TypeResolution PixelsPerInchPrinter() const = 0;
    virtual TypeResolution PixelsPerInchScreen() const = 0;

    virtual int32_t InchesEnPixelsX(long double AInches) const = 0;
    virtual int32_t InchesEnPixelsY(long double AInches) const = 0;
    virtual int32_t CentimetresEnPixelsX(long double ACms) const = 0;
    virtual int32_t CentimetresEnPixelsY(long double ACms) const = 0;
    // A font size in points (1/72 inch).
    virtual int32_t PicasEnPixelsY(long double APicas) const = 0;
    virtual long double PixelsYEnPicas(int32_t APix) const = 0;
    // Tenths of a millimetre.
    virtual long double PixelsEnMillimetresX(int32_t APix) const = 0;
    virtual long double PixelsEnMillimetresY(int32_t APix) const = 0;
    // Whole millimetres to screen pixels and back.
    virtual int32_t MillimetresEnPixelsEcranX(long double AMms) const = 0;
    virtual int32_t MillimetresEnPixelsEcranY(long double AMms) const = 0;
    virtual long double PixelsEcranXEnMillimetres(int32_t APix) const = 0;
    virtual long double PixelsEcranYEnMillimetres(int32_t APix) const = 0;
    // Device pixels to screen pixels (rounded) and back (floored).
    virtual int32_t PixelsEnPixelsEcranX(int32_t APix) const = 0;
    virtual int32_t PixelsEnPixelsEcranY(int32_t APix) const = 0;
    virtual int32_t PixelsEcranEnPixelsX(int32_t APix) const = 0;
    virtual int32_t PixelsEcranEnPixelsY(int32_t APix) const = 0;
};

// The conversions from two resolutions, whoever measured them.
class TConversionsUnitesImp : public IConvertisseurUnitesImp {
public:
    TConversionsUnitesImp(TypeResolution APrinter, TypeResolution AScreen)
        : FPixelsPerInchPrinter(APrinter), FPixelsPerInchScreen(AScreen) {}
    ~TConversionsUnitesImp() override;

    TypeResolution PixelsPerInchPrinter() const override { return FPixelsPerInchPrinter; }
    TypeResolution PixelsPerInchScreen() const override { return FPixelsPerInchScreen; }

    int32_t InchesEnPixelsX(long double AInches) const override;
    int32_t InchesEnPixelsY(long double AInches) const override;
    int32_t CentimetresEnPixelsX(long double ACms) const override;
    int32_t CentimetresEnPixelsY(long double ACms) const override;
    int32_t PicasEnPixelsY(long double APicas) const override;
    long double PixelsYEnPicas(int32_t APix) const override;
    long double PixelsEnMillimetresX(int32_t APix) const override;
    long double PixelsEnMillimetresY(int32_t APix) const override;
    int32_t MillimetresEnPixelsEcranX(long double AMms) const override;
    int32_t MillimetresEnPixelsEcranY(long double AMms) const override;
    long double PixelsEcranXEnMillimetres(int32_t APix) const override;
    long double PixelsEcranYEnMillimetres(int32_t APix) const override;
    int32_t PixelsEnPixelsEcranX(int32_t APix) const override;
    int32_t PixelsEnPixelsEcranY(int32_t APix) const override;
    int32_t PixelsEcranEnPixelsX(int32_t APix) const override;
    int32_t PixelsEcranEnPixelsY(int32_t APix) const override;

protected:
    void Zero() { FPixelsPerInchPrinter = FPixelsPerInchScreen = {}; }

    TypeResolution FPixelsPerInchPrinter;
    TypeResolution FPixelsPerInchScreen;
};

// The engine's current converter: made by the report when it generates pages, freed when the
// pages are released. Null outside a generation.
extern std::unique_ptr<IConvertisseurUnitesImp> GConvertisseurUnitesImp;

// The current converter; EInvalidOperation when none exists (a programming error: options
// turn into pixels only while a report generates).
const IConvertisseurUnitesImp& ConvertisseurCourant();

// A converter made for one screen conversion: the windowed engine installs one that reads the
// screen; without it, 96 pixels per inch both ways.
using TFabriqueConvertisseurEcran = std::unique_ptr<IConvertisseurUnitesImp> (*)();
extern TFabriqueConvertisseurEcran GFabriqueConvertisseurEcran;
std::unique_ptr<IConvertisseurUnitesImp> CreerConvertisseurEcran();
