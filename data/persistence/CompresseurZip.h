#pragma once
// The zip writer that the companion-file operations use: files and streams are added as
// entries, and the archive is written when the writer is closed (or destroyed). The archive
// is a standard zip file; it replaces its file only once it is complete.

#include "foundation/rtl/Object.h"

#include <memory>

class TStream;

class TCompresseurZip : public TObject {
    TLX_CLASS(TCompresseurZip, TObject)
public:
    // With AForcerExtensionZip, a name whose extension is not ".zip" gets that extension.
    TCompresseurZip(const String& ANomFichierZip, bool AForcerExtensionZip);
    ~TCompresseurZip() override;

    // AAvecRepertoire: the entry keeps the name of the file's folder in front of its own; with
    // a base folder, the entry is the file's path below it (its own name when it lies elsewhere).
    virtual bool AjouterFichier(const String& ANomFichier, bool AAvecRepertoire) = 0;
    // False here.
    virtual bool AjouterFichierDepuisStream(const String& ANom, TStream* AFlux, bool AAvecRepertoire);
    // Writes the archive (private to the user, 0600); False when it could not be written.
    // Nothing here.
    virtual bool Fermer() { return true; }

    const String& NomFichierZip() const { return FNomFichierZip; }
    // The folder against which the entries that keep their folders are named; none by default.
    void SetRepertoireBase(const String& ARepertoire) { FRepertoireBase = ARepertoire; }
    const String& RepertoireBase() const { return FRepertoireBase; }

private:
    String FNomFichierZip;
    String FRepertoireBase;
};

// The archive the entries go to is written by the system's zip library.
class TCompresseurZipStandard : public TCompresseurZip {
    TLX_CLASS(TCompresseurZipStandard, TCompresseurZip)
public:
    // Opens (creates or empties) the archive when a name is given; raises EFCreateError when
    // it cannot be opened.
    TCompresseurZipStandard(const String& ANomFichierZip, bool AForcerExtensionZip);
    ~TCompresseurZipStandard() override;

    // False when there is no archive, the file cannot be read or the entry is refused (also a
    // name that is no file's, such as "..").
    bool AjouterFichier(const String& ANomFichier, bool AAvecRepertoire) override;
    // The stream's whole content, from its first byte.
    bool AjouterFichierDepuisStream(const String& ANom, TStream* AFlux, bool AAvecRepertoire) override;
    bool Fermer() override;

private:
    struct TArchive;
    std::unique_ptr<TArchive> FArchive;
};

// The extension is ".zip", whatever its case.
bool EstFichierZip(const String& ANomFichier);
