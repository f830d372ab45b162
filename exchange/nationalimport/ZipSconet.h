#pragma once
// A national export delivered zipped: the archive must hold one file, an ".xml" one (under
// folders or not: folder entries and what a Mac adds under "__MACOSX" do not count), which is
// extracted under a fixed name into a new folder named by a GUID inside the user's private data
// folder (never a shared temporary folder), so that the import reads it and then deletes the
// folder. The archive comes from outside: it is read by the bounded zip reader
// (storage/LecteurZipBorne.h), which refuses entries with "..", absolute names or drives, links,
// and stops inflating past the caps on the size and the compression ratio; nothing is written
// outside the new folder, and a failed extraction leaves no folder behind.
//
//     String fichier, dossier, message;
//     if (ExtraireZipSconet(u"/home/a/Eleves.zip", fichier, dossier, message) == DZ_Extrait) ...

#include "foundation/rtl/String.h"

#include <cstdint>

enum TypeDecompressionSconet : uint8_t {
    DZ_Extrait,  // the one XML entry is in AFichier, in the new folder ADossier
    DZ_Ignore,   // an archive of another shape (several files, none, or one that is no XML file)
    DZ_Corrompu, // it could not be read, or was refused: nothing is left of it
};

namespace zip_sconet_messages {
inline constexpr const char16_t* RS_ZipCorrompu = u"Fichier zip corrompu.";
inline constexpr const char16_t* RS_TraitementImpossible = u"Traitement impossible";
} // namespace zip_sconet_messages

// The caps of an archive (static settings a caller may change).
struct TLimitesZipSconet {
    // Bytes the entry may inflate to: the reader's cap on one file.
    static inline int64_t TailleMaximale = int64_t(256) << 20;
    // Bytes out per compressed byte (judged past 1 MiB out).
    static inline int32_t TauxMaximal = 200;
    // The private folder; empty: "ImportSconet" in the user's data folder.
    static inline String DossierPrive;
};

// The name the extracted file takes in its folder.
inline constexpr const char16_t* SNomFichierExtraitSconet = u"Sconet.xml";

// The private folder the extractions go to, made 0700 when missing; empty (with AMessage) when it
// cannot be had: no data folder, a link in its place, another owner.
String DossierPriveSconet(String& AMessage);

// AMessage tells why an archive is refused.
TypeDecompressionSconet ExtraireZipSconet(const String& AZip, String& AFichier, String& ADossier, String& AMessage);

// An export delivered as a plain XML file, copied as it is now into a new folder of the private
// folder under its own name (0600): what the selection checks is then what the import reads,
// whatever becomes of the file chosen in between (replaced, rewritten, swapped for a link).
// False (AMessage saying why, nothing left) when it cannot be read or copied.
bool CopierFichierSconet(const String& AFichierChoisi, String& AFichier, String& ADossier, String& AMessage);
