#pragma once
// The copies of the settings document kept per version: every save of the settings also
// writes the document as "<major>-<minor>.mxcfg" (Format "%d-%2d%s": version 25.1 gives
// "25- 1.mxcfg") in the configuration folder of the product's component, so that a later
// version that finds no usable settings file takes over the sections of the newest older one.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/xml/DocumentXML.h"

struct IRecuperateurConfiguration : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{4DCE8772-2590-4388-B0B2-A5654DC7D69C}");
    // Writes the document as the running version's copy, creating the folder (0700) when
    // missing; the file is 0600. Raises when it cannot be written.
    virtual void EnregistrerConfiguration(const TDocumentXML& ADocument) = 0;
    // The copy of the newest version older than the running one; none when there is no
    // such copy or it cannot be read.
    virtual void RecupererConfiguration(TDocumentXML& ADocument) = 0;
};

class TRecuperateurConfiguration : public TObjetInterfacable, public virtual IRecuperateurConfiguration {
    TLX_CLASS(TRecuperateurConfiguration, TObjetInterfacable)
    TLX_INTERFACES(IRecuperateurConfiguration)
public:
    TRecuperateurConfiguration() : TObjetInterfacable(true) {}

    void EnregistrerConfiguration(const TDocumentXML& ADocument) override;
    void RecupererConfiguration(TDocumentXML& ADocument) override;

    // The application information's configuration folder at depth 2 ("Veltrane", product,
    // component); empty without application information or when it fails.
    virtual void RepertoireConfiguration(String& ARepertoire);
    // The running version's copy in that folder; the folder alone without application
    // information.
    virtual void NomFichierConfiguration(String& ANomFichier);
    // Among the files "<a>-<b>.mxcfg" of the folder whose two parts are integers (leading
    // blanks allowed, each kept on 8 bits), the one of the highest version a.b below the
    // running one's first two numbers. False when there is none.
    virtual bool TrouverConfigurationPrecedente(String& AFichier);
};
