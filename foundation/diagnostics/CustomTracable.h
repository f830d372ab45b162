#pragma once
// Objects that describe themselves as an indented paragraph of a tracer: a heading with
// the class name, then their attributes and their elements one level deeper.

#include "foundation/objects/ObjetInterfacable.h"

class TCustomTraceur;

struct ITracable : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{454F9B8B-6D59-4B4D-A0D5-0B40AFB5F880}");
    virtual bool GetTracageActif() = 0;
    virtual void SetTracageActif(bool ATracageActif) = 0;
    virtual String TracerAttributs(TCustomTraceur* ATraceur) = 0;
    virtual String TracerElements(bool AComplet, TCustomTraceur* ATraceur) = 0;
    virtual String Tracer(bool AComplet, TCustomTraceur* ATraceur) = 0;
    virtual String DescriptionTrace() = 0;
};

// The paragraph "classe" of ATracable headed by ANomClasse: its attributes and its elements one
// level deeper, to ATraceur or to the default tracer. For the objects that answer ITracable
// themselves (a delegate's Tracer would frame the delegate's own attributes).
String TracerParagrapheClasse(ITracable& ATracable, const String& ANomClasse, bool AComplet,
                              TCustomTraceur* ATraceur);

// Owned by its owner (no reference counting). Descendants override TracerAttributs and
// TracerElements; Tracer frames them.
class TCustomTracable : public TObjetInterfacable, public virtual ITracable {
    TLX_CLASS(TCustomTracable, TObjetInterfacable)
    TLX_INTERFACES(ITracable)
public:
    TCustomTracable() : TObjetInterfacable(false) {}

    bool GetTracageActif() override { return TracageActif; }
    void SetTracageActif(bool ATracageActif) override { TracageActif = ATracageActif; }
    String TracerAttributs(TCustomTraceur* ATraceur) override;
    String TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
    // The paragraph "classe" of the object, to ATraceur or to the default tracer; empty
    // while its tracing is off.
    String Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    String DescriptionTrace() override;

    bool TracageActif = true;
};
