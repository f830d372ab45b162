#pragma once
// The one reader of every zip archive the server reads (archives of a base, archived bases
// sent to clients, files that clients hand over). An archive is outside input: its entries
// are checked before anything is read, and inflating is bounded while it runs.
//
// On opening, the archive is refused (EExceptionZipInvalide) when:
//  - its central directory cannot be walked, spans disks or holds more entries than allowed;
//  - an entry's name, once "\" is read as "/" and "." names dropped, is empty or absolute,
//    starts with a drive ("C:"), holds ".." or a NUL byte;
//  - an entry is a link or any other special file, or is enciphered;
//  - an entry announces more bytes than an entry may hold, or all of them more than the
//    archive may, or an entry announces more bytes per compressed byte than the compression
//    ratio allows (judged past 1 MiB).
// While an entry inflates, reading stops (EExceptionZipInvalide) as soon as it passes what
// it announced (and so the ratio), what an entry or the whole archive may hold (all reads of
// the reader count). Bytes are handed over in pieces of at most 64 KiB, checked before they
// are: memory stays bounded whatever the archive says.
//
// Files are extracted only below the destination folder, canonicalised once: folders 0700,
// files 0600, always created new (an existing file is never opened, let alone emptied), never
// through a link; a file whose extraction fails is removed.
//
// The limits come from the settings store, key "Software\Veltrane\Zip" (a value that is not
// positive counts as absent):
//  - "TailleMaxEntreeZipMo" (2048): the bytes one entry may inflate to, in MiB;
//  - "TailleMaxArchiveZipMo" (4096): the bytes all the entries read may inflate to, in MiB;
//  - "NombreMaxEntreesZip" (10000): the entries an archive may hold;
//  - "TauxMaxCompressionZip" (200): bytes out per compressed byte.

#include "foundation/rtl/Exceptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TStream;

inline constexpr const char16_t* CleRegistreZip = u"Software\\Veltrane\\Zip";

struct TypeLimitesZip {
    int64_t TailleMaxEntree = int64_t(2048) * 1024 * 1024;
    int64_t TailleMaxArchive = int64_t(4096) * 1024 * 1024;
    int32_t NombreMaxEntrees = 10000;
    int32_t TauxMaxCompression = 200;
};
TypeLimitesZip LireLimitesZip();

// The archive cannot be read, or is refused; the message says which entry and why.
TLX_DECLARE_EXCEPTION(EExceptionZipInvalide, Exception)

namespace lecteur_zip_messages {
inline constexpr const char16_t* SArchiveInvalide = u"Fichier archive invalide";
} // namespace lecteur_zip_messages

struct TypeEntreeZip {
    String Nom;              // normalised: names joined by "/", no "." or empty name
    bool EstDossier = false; // a folder entry: nothing to read
    int64_t Taille = 0;      // announced, checked while reading
    int64_t TailleCompressee = 0;
};

class TLecteurZipBorne {
public:
    using TSortieZip = std::function<void(const uint8_t* AOctets, size_t ATaille)>;

    // Opens the archive file, or the archive held in memory; raises EExceptionZipInvalide.
    explicit TLecteurZipBorne(const String& AFichier, const TypeLimitesZip& ALimites = LireLimitesZip());
    TLecteurZipBorne(std::vector<uint8_t> AOctets, const TypeLimitesZip& ALimites);
    ~TLecteurZipBorne();
    TLecteurZipBorne(const TLecteurZipBorne&) = delete;
    TLecteurZipBorne& operator=(const TLecteurZipBorne&) = delete;

    int32_t NombreEntrees() const { return int32_t(FEntrees.size()); }
    const TypeEntreeZip& Entree(int32_t AIndex) const { return FEntrees.at(size_t(AIndex)); }
    const std::vector<TypeEntreeZip>& Entrees() const { return FEntrees; }
    // The first file entry whose name ends with the extension (without case); -1 when none.
    int32_t ChercherExtension(const String& AExtension) const;

    // Inflates the entry, handing its bytes over piece by piece; raises EExceptionZipInvalide
    // (a limit passed, a damaged entry) and lets what ASortie raises pass.
    void Lire(int32_t AIndex, const TSortieZip& ASortie);
    // The same into the stream, at its position.
    void LireDansFlux(int32_t AIndex, TStream* AFlux);
    // Writes the entry as ADossier/ANomRelatif (a relative name, "/" between names; a folder
    // entry makes that folder). Raises EFCreateError when the file cannot be created (it
    // exists, a link is on the way, the name leaves the folder), EExceptionZipInvalide as Lire.
    void Extraire(int32_t AIndex, const String& ADossier, const String& ANomRelatif);

    // What all the reads inflated so far.
    int64_t OctetsLus() const { return FOctetsLus; }

private:
    struct TArchive;
    void Ouvrir();

    TypeLimitesZip FLimites;
    String FNom; // for the messages
    std::unique_ptr<TArchive> FArchive;
    std::vector<TypeEntreeZip> FEntrees;
    int64_t FOctetsLus = 0;
};

// The normalised name of an entry read as UTF-8 (see the header), or False when it is refused.
bool NormaliserNomEntreeZip(std::string_view ABrut, String& ANom, bool& AEstDossier);
