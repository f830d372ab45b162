#pragma once
// An external link of an attached document: a web address or a file kept as an external
// file of the base; and its stored form inside the stored document records.

#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeNatureLienExterne : uint8_t { DJ_URL, DJ_Fichier };
TLX_ENUM(TypeNatureLienExterne, DJ_URL, DJ_Fichier)

struct TypeLienExterne {
    TypeNatureLienExterne NatureDocument = DJ_URL;
    String LibellePublie;          // the label shown
    String AdressePhysique;        // the address of the link or of the file
    uint32_t NumeroFichierExterne = 0; // the stored external file, 0 for none

    // A file link, without label, address or file.
    void Initialiser();
    bool EstUneURL() const { return NatureDocument == DJ_URL; }
    bool EstUnFichier() const { return NatureDocument == DJ_Fichier; }
    friend bool operator==(const TypeLienExterne&, const TypeLienExterne&) = default;
};
TLX_RECORD(TypeLienExterne, NatureDocument, LibellePublie, AdressePhysique, NumeroFichierExterne)

struct TypeNetLienExterne {
    uint16_t NatureDocument = 0; // the ordinal of TypeNatureLienExterne
    String LibellePublie;
    String AdressePhysique;
    uint32_t IdentFichierExterne = 0;
};
TLX_RECORD(TypeNetLienExterne, NatureDocument, LibellePublie, AdressePhysique, IdentFichierExterne)
