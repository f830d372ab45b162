#pragma once
// Whole texts read from and written to byte streams, with byte-order-mark detection.
//
// Reading takes the whole stream from its start: a UTF-8 or UTF-16 byte-order mark chooses
// the encoding and is dropped, else the default encoding given is used; the answer is the
// number of bytes in the stream, the mark included. Writing replaces the whole content with
// the encoding's preamble and the encoded text; an empty text writes nothing at all, not
// even a byte-order mark. Stream errors pass through (a stream shorter than its announced
// size raises EReadError).
//
//     TFichierTexte fichier(u"notes.txt", fmOpenRead | fmShareDenyWrite);
//     String texte;
//     fichier.LireContenu(texte, TEncoding::Default());

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Streams.h"
#include "platform/Resources.h"

class TEncoding;

// AEncodageEffectif receives the encoding used: one of the shared standard encodings or
// AEncodageParDefaut, so the caller never has one of its own to free. A null default stands
// for the system's ANSI encoding (TEncoding::Default).
int64_t LireTexteDeFlux(TStream& AFlux, String& AContenu, TEncoding* AEncodageParDefaut);
int64_t LireTexteDeFlux(TStream& AFlux, String& AContenu, TEncoding* AEncodageParDefaut,
                        TEncoding*& AEncodageEffectif);
// Answers the number of bytes written, preamble included.
int64_t EcrireTexteDansFlux(TStream& AFlux, StringView AContenu, const TEncoding& AEncodage);

class TFichierTexte : public TFileStream {
    TLX_CLASS(TFichierTexte, TFileStream)
public:
    using TFileStream::TFileStream;
    int64_t LireContenu(String& AContenu, TEncoding* AEncodageParDefaut);
    int64_t LireContenu(String& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif);
    int64_t EcrireContenu(StringView AContenu, const TEncoding& AEncodage);
};

class TFluxMemoireTexte : public TMemoryStream {
    TLX_CLASS(TFluxMemoireTexte, TMemoryStream)
public:
    int64_t LireContenu(String& AContenu, TEncoding* AEncodageParDefaut);
    int64_t LireContenu(String& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif);
    int64_t EcrireContenu(StringView AContenu, const TEncoding& AEncodage);
};

// A module's resource not found.
TLX_DECLARE_EXCEPTION(EResNotFound, Exception)
inline constexpr const char16_t* SResNotFound = u"Ressource %s introuvable";

// A read-only stream over a resource of a loaded module (platform/Resources.h). Raises
// EResNotFound when the module has no such resource.
class TRessourceTexte : public TPointerStream {
    TLX_CLASS(TRessourceTexte, TPointerStream)
public:
    TRessourceTexte(platform::ModuleHandle AModule, const String& ANom, const String& AType);
    int64_t LireContenu(String& AContenu, TEncoding* AEncodageParDefaut);
    int64_t LireContenu(String& AContenu, TEncoding* AEncodageParDefaut, TEncoding*& AEncodageEffectif);
};
