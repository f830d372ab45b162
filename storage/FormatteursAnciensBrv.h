#pragma once
// Layouts of base files that are recognised but no longer read: the server reports their
// version and product (such files go through the external base converters). Each answers the
// questions of the formatter classes: whether it recognises a file (its first Word, and for
// some the bytes that follow), the version and product of the file, its text encoding (ANSI).
// Reading their sections raises EExceptionFormatFichierInconnu.
//
//   class                                  recognises                  version read from
//   TWinFormatterTlx10                     Word 0xBDED                 version record at 20
//   TWinFormatterTlxAvant10                Word 0xFFFF                 4 Words at 2 (low bytes)
//   TVrtFormatterFichierVrt                Word 0xFF00                 276-byte header, record at 4
//   TVrtFormatterFichierVrtAgrege          Word 0xFFF0                 316-byte header, record at 4
//   TVrtFormatterFichierVrtAncien          5 Words at 0: a <= 10, b = 0, c <= 99, d <= 99, e = 0,
//                                          not all zero
//                                                                      4 Words at 0 (low bytes)
//   TVrtFormatterVarentaAncienMonoFichier  Word 0xFFFF and the same 5 Words at 4
//                                                                      4 Words at 4 (low bytes)
//
// A version record (TypeNetVersion) gives the application name and the low byte of each of its
// four numbers. Recognising and reading a version restore the stream position; a short file
// is not recognised (version -1).

#include "storage/NetDatabaseFormatter.h"

class TNetFormatterReconnu : public TNetFormatter {
    TLX_CLASS(TNetFormatterReconnu, TNetFormatter)
public:
    using TNetFormatter::TNetFormatter;

    // EExceptionFormatFichierInconnu: the layout is not read any more.
    void LireEnteteFichier(ComPtr<IResultat>& AResultat) override;
    static TEncoding* GetEncodageParDefaut(TClasseNetFormatter Self);

protected:
    // The version record at AOffset; False when the file is too short to hold AMinimum bytes.
    bool LireRecordVersion(int64_t AOffset, int64_t AMinimum, TypeVersion& AVersion);
    // Four Words at AOffset whose low bytes are the numbers.
    bool LireMotsVersion(int64_t AOffset, TypeVersion& AVersion);
};

#define TLX_FORMAT_RECONNU(Nom, AProduit)                                                                     \
    class Nom : public TNetFormatterReconnu {                                                                 \
        TLX_CLASS(Nom, TNetFormatterReconnu)                                                                  \
    public:                                                                                                   \
        using TNetFormatterReconnu::TNetFormatterReconnu;                                                     \
        static bool Accepte(TClasseNetFormatter Self, uint16_t ASignature, const String& AExtension,          \
                            IBinaryFormatter* AFormateur);                                                    \
        static TypeProduitVeltrane GetProduitEcriture(TClasseNetFormatter) { return AProduit; }               \
        int32_t LireVersion(TypeVersion& AVersion, TypeProduitVeltrane& AProduit) override;                   \
    };

TLX_FORMAT_RECONNU(TWinFormatterTlx10, PVQ_TLX)
TLX_FORMAT_RECONNU(TWinFormatterTlxAvant10, PVQ_TLX)
TLX_FORMAT_RECONNU(TVrtFormatterFichierVrt, PVQ_VARENTA)
TLX_FORMAT_RECONNU(TVrtFormatterFichierVrtAgrege, PVQ_VARENTA)
TLX_FORMAT_RECONNU(TVrtFormatterFichierVrtAncien, PVQ_VARENTA)
TLX_FORMAT_RECONNU(TVrtFormatterVarentaAncienMonoFichier, PVQ_VARENTA)
#undef TLX_FORMAT_RECONNU

// Whether the five Words at AOffset of the formatter's stream look like an old marks-product
// version (a <= 10, b = 0, c <= 99, d <= 99, e = 0, not all five zero); the position is kept.
bool VersionAncienneVarenta(IBinaryFormatter* AFormateur, int64_t AOffset);
