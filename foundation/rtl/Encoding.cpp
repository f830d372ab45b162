#include "foundation/rtl/Encoding.h"

#include "foundation/rtl/Format.h"

#include <map>
#include <string>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

namespace {

// Byte-order marks.
const TBytes kPreambuleUtf8{0xEF, 0xBB, 0xBF};
const TBytes kPreambuleUtf16LE{0xFF, 0xFE};
const TBytes kPreambuleUtf16BE{0xFE, 0xFF};

constexpr int CP_ACP = 0; // "the system's ANSI code page"
constexpr int CP_ANSI = 1252;
constexpr int CP_UTF16LE = 1200;
constexpr int CP_UTF16BE = 1201;
constexpr int CP_ASCII = 20127;
constexpr int CP_UTF7 = 65000;
constexpr int CP_UTF8 = 65001;

constexpr const char16_t* SCodePageInconnue =
    u"Page de codes %d inconnue : cet encodage n'est pas disponible";
constexpr const char16_t* SConversionImpossible = u"Conversion impossible dans la page de codes %d (%s)";

[[noreturn]] void ErreurConversion(int ACodePage, UErrorCode AErreur) {
    throw EEncodingError(Format(SConversionImpossible, {ACodePage, FromAscii(u_errorName(AErreur))}));
}

// Undecodable bytes become U+FFFD, whatever substitute the code page's table prefers
// (several multi-byte tables would give U+001A).
void VersUnicodeRemplacement(const void*, UConverterToUnicodeArgs* AArgs, const char*, int32_t,
                             UConverterCallbackReason ARaison, UErrorCode* AErreur) {
    if (ARaison > UCNV_IRREGULAR) return; // reset, close, clone: nothing to write
    static const UChar remplacement = 0xFFFD;
    *AErreur = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(AArgs, &remplacement, 1, 0, AErreur);
}

// A character the code page cannot hold becomes its substitute ("?"), an invisible one too:
// ICU's own substitution drops the default-ignorable ones (U+FEFF, U+200B...), which would let a
// text change silently (a formula appear behind a dropped first character).
void VersOctetsRemplacement(const void*, UConverterFromUnicodeArgs* AArgs, const UChar*, int32_t, UChar32,
                            UConverterCallbackReason ARaison, UErrorCode* AErreur) {
    if (ARaison > UCNV_IRREGULAR) return; // reset, close, clone: nothing to write
    *AErreur = U_ZERO_ERROR;
    ucnv_cbFromUWriteSub(AArgs, 0, AErreur);
}

// An ICU converter of the code page, configured once per thread and kept: converters keep
// state and are not shared between threads, and opening one (a lookup by name under a lock,
// an allocation, the substitute and the callback) cost more than converting a short text.
class TConvertisseur {
public:
    TConvertisseur(const std::string& ANomICU, int ACodePage) : FCodePage(ACodePage) {
        thread_local TConvertisseursOuverts ouverts;
        UConverter*& c = ouverts.Convertisseurs[ANomICU];
        if (!c) c = Ouvrir(ANomICU, ACodePage);
        ucnv_reset(c);
        FConvertisseur = c;
    }
    TConvertisseur(const TConvertisseur&) = delete;
    TConvertisseur& operator=(const TConvertisseur&) = delete;

    TBytes Encoder(StringView ATexte) {
        // Enough for a single-byte page in one pass; other pages grow the buffer as needed.
        TBytes r(ATexte.size() + 16);
        const UChar* source = ATexte.data();
        const UChar* fin = source + ATexte.size();
        size_t ecrits = 0;
        for (;;) {
            UErrorCode erreur = U_ZERO_ERROR;
            char* debut = reinterpret_cast<char*>(r.data());
            char* cible = debut + ecrits;
            ucnv_fromUnicode(FConvertisseur, &cible, debut + r.size(), &source, fin, nullptr, true, &erreur);
            ecrits = size_t(cible - debut);
            if (erreur == U_BUFFER_OVERFLOW_ERROR) {
                r.resize(r.size() * 2);
                continue;
            }
            if (U_FAILURE(erreur)) ErreurConversion(FCodePage, erreur);
            break;
        }
        r.resize(ecrits);
        return r;
    }

    String Decoder(const uint8_t* AData, size_t ACount) {
        String r(ACount + 16, u'\0');
        const char* source = reinterpret_cast<const char*>(AData);
        const char* fin = source + ACount;
        size_t ecrits = 0;
        for (;;) {
            UErrorCode erreur = U_ZERO_ERROR;
            UChar* cible = r.data() + ecrits;
            ucnv_toUnicode(FConvertisseur, &cible, r.data() + r.size(), &source, fin, nullptr, true, &erreur);
            ecrits = size_t(cible - r.data());
            if (erreur == U_BUFFER_OVERFLOW_ERROR) {
                r.resize(r.size() * 2);
                continue;
            }
            if (U_FAILURE(erreur)) ErreurConversion(FCodePage, erreur);
            break;
        }
        r.resize(ecrits);
        return r;
    }

private:
    struct TConvertisseursOuverts {
        std::map<std::string, UConverter*> Convertisseurs;
        ~TConvertisseursOuverts() {
            for (auto& [nom, c] : Convertisseurs)
                if (c) ucnv_close(c);
        }
    };
    static UConverter* Ouvrir(const std::string& ANomICU, int ACodePage) {
        UErrorCode erreur = U_ZERO_ERROR;
        UConverter* c = ucnv_open(ANomICU.c_str(), &erreur);
        if (U_FAILURE(erreur)) ErreurConversion(ACodePage, erreur);
        // Unmappable characters become "?" (given as Unicode, so that EBCDIC pages get theirs).
        static const UChar interrogation = u'?';
        ucnv_setSubstString(c, &interrogation, 1, &erreur);
        ucnv_setToUCallBack(c, VersUnicodeRemplacement, nullptr, nullptr, nullptr, &erreur);
        ucnv_setFromUCallBack(c, VersOctetsRemplacement, nullptr, nullptr, nullptr, &erreur);
        if (U_FAILURE(erreur)) {
            ucnv_close(c);
            ErreurConversion(ACodePage, erreur);
        }
        return c;
    }

    int FCodePage;
    UConverter* FConvertisseur = nullptr;
};

// The name under which ICU knows a code page, or an empty text when it does not.
std::string NomICU(int ACodePage) {
    auto existe = [](const std::string& nom) {
        UErrorCode erreur = U_ZERO_ERROR;
        UConverter* c = ucnv_open(nom.c_str(), &erreur);
        if (c) ucnv_close(c);
        return U_SUCCESS(erreur) ? nom : std::string();
    };
    if (ACodePage <= 0) return {};
    const std::string n = std::to_string(ACodePage);
    if (ACodePage >= 28591 && ACodePage <= 28605)
        return existe("iso-8859-" + std::to_string(ACodePage - 28590));
    for (const char* prefixe : {"windows-", "ibm-", "cp"}) {
        std::string nom = existe(prefixe + n);
        if (!nom.empty()) return nom;
    }
    return {};
}

} // namespace

// Any code page, through ICU.
class TMBCSEncoding : public TEncoding {
    TLX_CLASS(TMBCSEncoding, TEncoding)
public:
    TMBCSEncoding(int ACodePage, std::string ANomICU) : FCodePage(ACodePage), FNomICU(std::move(ANomICU)) {}

    int CodePage() const override { return FCodePage; }
    TBytes GetBytes(StringView AText) const override {
        if (AText.empty()) return {};
        return TConvertisseur(FNomICU, FCodePage).Encoder(AText);
    }
    String GetString(const uint8_t* AData, size_t ACount) const override {
        if (ACount == 0) return {};
        return TConvertisseur(FNomICU, FCodePage).Decoder(AData, ACount);
    }
    using TEncoding::GetString;

private:
    int FCodePage;
    std::string FNomICU;
};

class TUTF7Encoding : public TMBCSEncoding {
    TLX_CLASS(TUTF7Encoding, TMBCSEncoding)
public:
    TUTF7Encoding() : TMBCSEncoding(CP_UTF7, "UTF-7") {}
};

class TUTF8Encoding : public TEncoding {
    TLX_CLASS(TUTF8Encoding, TEncoding)
public:
    int CodePage() const override { return CP_UTF8; }
    TBytes GetBytes(StringView AText) const override {
        std::string octets = ToUtf8(AText); // a lone surrogate gives EF BF BD
        return TBytes(octets.begin(), octets.end());
    }
    String GetString(const uint8_t* AData, size_t ACount) const override {
        return FromUtf8(std::string_view(reinterpret_cast<const char*>(AData), ACount));
    }
    using TEncoding::GetString;
    TBytes GetPreamble() const override { return kPreambuleUtf8; }
};

// UTF-16 little-endian; text units are copied as they stand, lone surrogates included.
class TUnicodeEncoding : public TEncoding {
    TLX_CLASS(TUnicodeEncoding, TEncoding)
public:
    int CodePage() const override { return CP_UTF16LE; }
    TBytes GetBytes(StringView AText) const override {
        TBytes r(AText.size() * 2);
        const int fort = PoidsFortEnPremier() ? 0 : 1;
        for (size_t i = 0; i < AText.size(); ++i) {
            r[2 * i + size_t(fort)] = uint8_t(AText[i] >> 8);
            r[2 * i + size_t(1 - fort)] = uint8_t(AText[i]);
        }
        return r;
    }
    String GetString(const uint8_t* AData, size_t ACount) const override {
        String r(ACount / 2, u'\0'); // an odd last byte is dropped
        const int fort = PoidsFortEnPremier() ? 0 : 1;
        for (size_t i = 0; i < r.size(); ++i)
            r[i] = char16_t(AData[2 * i + size_t(fort)] << 8 | AData[2 * i + size_t(1 - fort)]);
        return r;
    }
    using TEncoding::GetString;
    TBytes GetPreamble() const override { return kPreambuleUtf16LE; }

protected:
    virtual bool PoidsFortEnPremier() const { return false; }
};

class TBigEndianUnicodeEncoding : public TUnicodeEncoding {
    TLX_CLASS(TBigEndianUnicodeEncoding, TUnicodeEncoding)
public:
    int CodePage() const override { return CP_UTF16BE; }
    TBytes GetPreamble() const override { return kPreambuleUtf16BE; }

protected:
    bool PoidsFortEnPremier() const override { return true; }
};

TLX_CLASS_IMPL(TEncoding)
TLX_CLASS_IMPL(TMBCSEncoding)
TLX_CLASS_IMPL(TUTF7Encoding)
TLX_CLASS_IMPL(TUTF8Encoding)
TLX_CLASS_IMPL(TUnicodeEncoding)
TLX_CLASS_IMPL(TBigEndianUnicodeEncoding)

// The standard encodings live as long as the process: other objects' destructors may still
// use them at exit.
TEncoding* TEncoding::UTF8() {
    static TEncoding* const e = new TUTF8Encoding;
    return e;
}

TEncoding* TEncoding::Unicode() {
    static TEncoding* const e = new TUnicodeEncoding;
    return e;
}

TEncoding* TEncoding::BigEndianUnicode() {
    static TEncoding* const e = new TBigEndianUnicodeEncoding;
    return e;
}

TEncoding* TEncoding::ASCII() {
    static TEncoding* const e = new TMBCSEncoding(CP_ASCII, "US-ASCII");
    return e;
}

TEncoding* TEncoding::UTF7() {
    static TEncoding* const e = new TUTF7Encoding;
    return e;
}

TEncoding* TEncoding::Default() {
    static TEncoding* const e = new TMBCSEncoding(CP_ANSI, "windows-1252");
    return e;
}

bool TEncoding::IsStandardEncoding(const TEncoding* AEncoding) {
    return AEncoding && (AEncoding == UTF8() || AEncoding == Unicode() || AEncoding == BigEndianUnicode() ||
                         AEncoding == ASCII() || AEncoding == UTF7() || AEncoding == Default());
}

std::unique_ptr<TEncoding> TEncoding::GetEncoding(int ACodePage) {
    switch (ACodePage) {
    case CP_ACP:
    case CP_ANSI:
        return std::make_unique<TMBCSEncoding>(CP_ANSI, "windows-1252");
    case CP_UTF16LE:
        return std::make_unique<TUnicodeEncoding>();
    case CP_UTF16BE:
        return std::make_unique<TBigEndianUnicodeEncoding>();
    case CP_ASCII:
        return std::make_unique<TMBCSEncoding>(CP_ASCII, "US-ASCII");
    case CP_UTF7:
        return std::make_unique<TUTF7Encoding>();
    case CP_UTF8:
        return std::make_unique<TUTF8Encoding>();
    }
    std::string nom = NomICU(ACodePage);
    if (nom.empty()) throw EEncodingError(Format(SCodePageInconnue, {ACodePage}));
    return std::make_unique<TMBCSEncoding>(ACodePage, std::move(nom));
}
