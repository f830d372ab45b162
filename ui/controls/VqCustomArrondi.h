#pragma once
// Rounded corners: the radius, the rounded corners and an optional border of a control that
// carries IArrondissable, answered by delegation to the TVqCustomArrondi it owns. From the
// owner's painting the object either gives the owner the rounded shape as its mask and frames
// it (contour mode) or only frames that shape inside the control (outline mode). Radius and
// corners follow the nearest rounded ancestor while they are inherited, and are pushed down to
// the rounded descendants that inherit them.

#include "foundation/rtl/Guid.h"
#include "foundation/rtl/Set.h"
#include "ui/controls/CouleurActive.h"

#include <QRect>
#include <QRegion>

#include <memory>

class QPainter;
class QWidget;

enum TCoinsArrondisKind : uint8_t { akHautGauche, akBasGauche, akHautDroit, akBasDroit };
TLX_ENUM(TCoinsArrondisKind, akHautGauche, akBasGauche, akHautDroit, akBasDroit)
using TCoinsArrondis = TSet<TCoinsArrondisKind>;

class IArrondissable {
public:
    static constexpr TGUID IID = TGUID::Parse("{0DFAF31E-B697-40A4-917B-A68180A263B6}");
    virtual int GetRayonCourbure() = 0;
    virtual void SetRayonCourbure(int ARayonCourbure) = 0;
    virtual bool GetParentRayonCourbure() = 0;
    virtual void SetParentRayonCourbure(bool AParentRayonCourbure) = 0;
    virtual TCoinsArrondis GetCoinsArrondis() = 0;
    virtual void SetCoinsArrondis(TCoinsArrondis ACoinsArrondis) = 0;
    virtual bool GetParentCoinsArrondis() = 0;
    virtual void SetParentCoinsArrondis(bool AParentCoinsArrondis) = 0;
    virtual bool GetBordure() = 0;
    virtual void SetBordure(bool ABordure) = 0;
    virtual uint32_t GetLargeurBordure() = 0;
    virtual void SetLargeurBordure(uint32_t ALargeurBordure) = 0;
    virtual TVqCouleurActive& GetCouleurBordure() = 0;
    virtual void SetCouleurBordure(const TVqCouleurActive& ACouleurBordure) = 0;
    virtual bool GetMAJRegion() = 0;
    virtual void SetMAJRegion(bool AMAJRegion) = 0;
    // ARect in the owner's coordinates; ARegion is the owner's region, rebuilt when needed.
    virtual void AppliquerArrondis(bool APourContour, QPainter& ACanvas, QRegion& ARegion, const QRect& ARect,
                                   bool APaint) = 0;
    virtual void InvalidateNC() = 0;

protected:
    ~IArrondissable() = default;
};

class TVqCustomArrondi {
public:
    // Radius and border width from the standard skin; border colours CouleurMoyen1 of the
    // default set; radius and corners inherited.
    explicit TVqCustomArrondi(QWidget* AParent);

    int GetRayonCourbure() const { return FRayonCourbure; }
    void SetRayonCourbure(int ARayonCourbure);
    bool GetParentRayonCourbure() const { return FParentRayonCourbure; }
    void SetParentRayonCourbure(bool AParentRayonCourbure);
    TCoinsArrondis GetCoinsArrondis() const { return FCoinsArrondis; }
    void SetCoinsArrondis(TCoinsArrondis ACoinsArrondis);
    bool GetParentCoinsArrondis() const { return FParentCoinsArrondis; }
    void SetParentCoinsArrondis(bool AParentCoinsArrondis);
    bool GetBordure() const { return FBordure; }
    void SetBordure(bool ABordure);
    uint32_t GetLargeurBordure() const { return FLargeurBordure; }
    void SetLargeurBordure(uint32_t ALargeurBordure);
    TVqCouleurActive& GetCouleurBordure() { return FCouleurBordure; }
    // Repaints only: the colours change through the pair itself.
    void SetCouleurBordure(const TVqCouleurActive& ACouleurBordure);
    bool GetMAJRegion() const { return FMAJregion; }
    void SetMAJRegion(bool AMAJRegion) { FMAJregion = AMAJRegion; }
    void AppliquerArrondis(bool APourContour, QPainter& ACanvas, QRegion& ARegion, const QRect& ARect, bool APaint);
    // Contour mode, for an owner just resized: the rounded shape of ARect as its mask at once.
    // An owner whose opaque children cover it gets no paint of its own, and the mask built at
    // its last paint would go on clipping them to its former size. Its next paint still
    // rebuilds the region it frames.
    void AppliquerMasque(const QRect& ARect);
    void InvalidateNC();

    // The rounded shape of ARect (Right and Bottom one past its last pixel), within it: the
    // system's rounded rectangle to Right + 1 and Bottom + 1, with ellipses of 2r + 1, and a
    // square on every corner that is not rounded. r is brought down to min(w, h) when 2r
    // exceeds a side.
    static QRegion CalculerRegion(const QRect& ARect, TCoinsArrondis ACoinsArrondis, int ARayonCourbure);

private:
    void Invalider();

    int FRayonCourbure;
    TCoinsArrondis FCoinsArrondis{akBasGauche, akHautDroit, akBasDroit};
    bool FBordure = false;
    uint32_t FLargeurBordure;
    TVqCouleurActive FCouleurBordure;
    bool FParentRayonCourbure = true;
    bool FParentCoinsArrondis = true;
    bool FMAJregion = true;
    bool FWindowRgn = false;
    QWidget* FParent; // not owned
};

// IArrondissable answered by delegation to the control's rounding object.
class TAvecArrondi : public IArrondissable {
public:
    explicit TAvecArrondi(QWidget* AControl) : FArrondi(AControl) {}
    TVqCustomArrondi& Arrondi() { return FArrondi; }

    int GetRayonCourbure() override { return FArrondi.GetRayonCourbure(); }
    void SetRayonCourbure(int v) override { FArrondi.SetRayonCourbure(v); }
    bool GetParentRayonCourbure() override { return FArrondi.GetParentRayonCourbure(); }
    void SetParentRayonCourbure(bool v) override { FArrondi.SetParentRayonCourbure(v); }
    TCoinsArrondis GetCoinsArrondis() override { return FArrondi.GetCoinsArrondis(); }
    void SetCoinsArrondis(TCoinsArrondis v) override { FArrondi.SetCoinsArrondis(v); }
    bool GetParentCoinsArrondis() override { return FArrondi.GetParentCoinsArrondis(); }
    void SetParentCoinsArrondis(bool v) override { FArrondi.SetParentCoinsArrondis(v); }
    bool GetBordure() override { return FArrondi.GetBordure(); }
    void SetBordure(bool v) override { FArrondi.SetBordure(v); }
    uint32_t GetLargeurBordure() override { return FArrondi.GetLargeurBordure(); }
    void SetLargeurBordure(uint32_t v) override { FArrondi.SetLargeurBordure(v); }
    TVqCouleurActive& GetCouleurBordure() override { return FArrondi.GetCouleurBordure(); }
    void SetCouleurBordure(const TVqCouleurActive& v) override { FArrondi.SetCouleurBordure(v); }
    bool GetMAJRegion() override { return FArrondi.GetMAJRegion(); }
    void SetMAJRegion(bool v) override { FArrondi.SetMAJRegion(v); }
    void AppliquerArrondis(bool APourContour, QPainter& ACanvas, QRegion& ARegion, const QRect& ARect,
                           bool APaint) override {
        FArrondi.AppliquerArrondis(APourContour, ACanvas, ARegion, ARect, APaint);
    }
    void InvalidateNC() override { FArrondi.InvalidateNC(); }

protected:
    TVqCustomArrondi FArrondi;
};
