#pragma once
// Delimited text: a file or the clipboard's text read as an import source, one tuple per
// line, columns split by one character (TexteDelimite.h); and a text target that writes an
// export the same way.
//
// Reading outside bytes, bounded:
// - a text over TTextStreamReader::TailleMaximale bytes is refused before anything is read;
// - a file that begins as a workbook, a PDF, RTF, XML or HTML document or an image does (the
//   spreadsheet's own file chosen instead of its text export) is refused whatever the
//   encoding, the message naming what it is: read as text, it would make lines of garbage;
// - without a chosen encoding (a file: none given), a text that begins with a byte-order mark
//   (UTF-8, or UTF-16 LE or BE before an even count of bytes) must decode in that encoding:
//   otherwise EExceptionImportExport, and nothing is imported; without a mark, bytes beyond
//   ASCII that are valid UTF-8 are read as UTF-8, zero bytes in the pattern of UTF-16 (every
//   other byte, the second or the first of each pair) as UTF-16 LE or BE, bytes beyond ASCII
//   whose lines all end by CR alone (a Macintosh text; for a source's reader, a LF inside a
//   quoted value, a cell's line break, aside) as Mac Roman, and otherwise the
//   system's ANSI code page (Windows-1252) reads every byte but the values (between the
//   separator and line breaks) whose bytes beyond ASCII are all valid UTF-8, read as UTF-8 (a
//   column pasted from another program, files put end to end; named "Windows-1252 et UTF-8");
// - with a chosen encoding (the clipboard's UTF-16, or one given), only that encoding's own
//   mark is looked for, and the bytes are read in it: a Windows-1252 text beginning "ÿþ" stays
//   Windows-1252, a clipboard text beginning U+BBEF U+00BF stays itself; but a text that plainly
//   is in another encoding (the zero bytes of UTF-16 under a single-byte encoding or UTF-8, the
//   other UTF-16, CR LF without a zero byte under UTF-16) is refused, the message naming the
//   encoding it seems to be in;
// - the encoding used is named for the import's report (NomEncodageLu);
// - UTF-16 is read strictly with or without its mark (a default encoding of UTF-16): an odd
//   count of bytes, or a surrogate without its other half, refuses the text, the message naming
//   the line;
// - lines end at CR LF, CR or LF, but for a source's reader (which knows the separator) a value
//   that begins with a double quote, at a line's start or after a separator, runs to its closing
//   quote over any line break (RFC 4180: the target quotes a value holding one); a quote that
//   never closes takes no line break: from its line on, every line break ends a line; the
//   end-of-file characters (Ctrl-Z) that end a text, as DOS-era tools write it, belong to no line;
// - a source's columns are those of its first tuple, or of a longer header line (a tool may
//   leave out the empty values that end a line); a tuple that repeats a header line (blanks and
//   empty values ending it aside) is refused, never imported as values;
// - at most NombreMaximalColonnes values are read from a line, and a value longer than
//   LongueurMaximaleValeur is never copied: it is a refused value (code 21, the tuple skipped)
//   when a field would read it.
//
// Formulas: a spreadsheet takes a cell starting with "=", "+", "-", "@", tab or CR for a
// formula. The target writes such a free-text value (and one that starts with apostrophes
// followed by such a character), as the file's encoding holds it, behind one more apostrophe,
// unless FProtegerFormules is off
// (for a file meant for a program that reads values as they are); a text source drops one
// apostrophe from such a value, so a round trip keeps the value.
//
// Memory: the text is kept decoded once, with the offsets of its lines.

#include "exchange/framework/ImportExport.h"
#include "exchange/framework/TexteDelimite.h"
#include "exchange/framework/VuesImportExport.h"

#include <memory>
#include <vector>

class TEncoding;
class TMemoryStream;
class TStream;

namespace texte_messages {
inline constexpr const char16_t* RS_FinDesDonnees = u"Import demandé après fin des données";
inline constexpr const char16_t* RS_TexteTropGrand =
    u"Le texte à importer dépasse la taille autorisée (%d octets pour %d au plus).";
inline constexpr const char16_t* RS_EncodageInvalide =
    u"Le texte ne peut pas être lu dans l'encodage %s qu'annonce son début.";
inline constexpr const char16_t* RS_EncodageChoisiInadapte =
    u"Le texte ne peut pas être lu dans l'encodage choisi (%s) : il semble écrit en %s.";
inline constexpr const char16_t* RS_Utf16Impair =
    u"Le texte ne peut pas être lu en %s : il compte un nombre impair d'octets.";
inline constexpr const char16_t* RS_DemiPaireUtf16 =
    u"Le texte ne peut pas être lu en %s : sa ligne %d contient la moitié d'une paire de substitution sans l'autre.";
inline constexpr const char16_t* RS_EnteteRepetee =
    u"Cette ligne répète la ligne d'en-tête du fichier (fichiers mis bout à bout ?) : elle n'est pas "
    u"importée.";
inline constexpr const char16_t* RS_PasUnTexte =
    u"Le fichier n'est pas un texte : c'est %s. Enregistrez-le au format texte (CSV ou texte Unicode) avant "
    u"de l'importer.";
} // namespace texte_messages

// The lines of a text.
class TTextStreamReader {
public:
    // The largest text read, in bytes.
    static inline int64_t TailleMaximale = int64_t(64) * 1024 * 1024;

    // Neither the stream nor the encoding is owned; nil: none chosen, the marks and UTF-8
    // recognised, else the system's ANSI code page.
    // ASeparateur: the values' separator, when quoted values may hold line breaks (none: 0).
    TTextStreamReader(TStream* AStream, TEncoding* AEncodingSiPasBOM, char16_t ASeparateur = 0);
    TTextStreamReader(const TTextStreamReader&) = delete;
    TTextStreamReader& operator=(const TTextStreamReader&) = delete;

    // The next line, or an empty text past the last one.
    String ReadLine();
    // The same without a copy, valid until the next load.
    StringView ReadLineVue();
    // The line at a position (from 0) without moving; empty out of range.
    StringView Ligne(int32_t APosition);
    // Loads the lines when needed; True past the last one.
    bool Eof();
    void Rembobiner();
    int32_t GetNbLignes();
    int32_t Curseur() const { return FCurseur; }
    // The encoding the text was read in ("UTF-8", "Windows-1252"...); loads the lines when needed.
    String NomEncodageLu();

private:
    void ChargerLignes();
    // The text decoded as strict UTF-16 (without its mark).
    void LireUtf16(const uint8_t* AOctets, size_t ATaille, bool APoidsFortEnPremier, const char16_t* ANom);
    // The lines of FTexte from ADebut on, quoted values over line breaks when ASeparateur is
    // given; the start of a line whose quote never closes (its lines left out), else npos.
    size_t Decouper(size_t ADebut, char16_t ASeparateur);

    String FTexte;
    String FNomEncodageLu;
    std::vector<uint32_t> FDebuts; // FDebuts[i]: start of line i; a sentinel for its end
    std::vector<uint32_t> FFins;
    bool FCharge = false;
    int32_t FCurseur = 0;
    TStream* FStream;
    TEncoding* FDefaultEncoding;
    bool FAutomatique; // no encoding was chosen
    char16_t FSeparateur;
};

// A line writer: encodes in the encoding, its byte-order mark first when the stream is at its
// start; buffered, flushed at the end.
class TEcrivainTexte {
public:
    TEcrivainTexte(TStream* AStream, TEncoding* AEncoding);
    ~TEcrivainTexte();
    TEcrivainTexte(const TEcrivainTexte&) = delete;
    TEcrivainTexte& operator=(const TEcrivainTexte&) = delete;

    void EcrireLigne(StringView ALigne);
    void Flush();
    // The text as the file holds it once written in the encoding (what it cannot hold is "?").
    String TexteEcrit(const String& ATexte) const;

private:
    TStream* FStream;
    TEncoding* FEncoding;
    String FTampon;
};

class TSourceImportTxt : public TSourceImport {
    TLX_CLASS(TSourceImportTxt, TSourceImport)
public:
    static inline int32_t NombreMaximalColonnes = 1024;
    static inline int32_t LongueurMaximaleValeur = 32768;

    // ANbLignesIgnorees: header lines, at most the line count (a text of its header lines alone
    // has no tuple).
    TSourceImportTxt(TStream* AStream, char16_t ASeparateurChamps, int32_t ANbLignesIgnorees,
                     TOptionsFormatImportExport* AOptionsFormat, TEncoding* AEncodingSiPasBOM);
    ~TSourceImportTxt() override;

    void InitialiserSource() override;
    // False past the last line, or once the limit was passed (a limit N lets N + 1 through).
    // The empty rows that end the text (nothing but separators and blanks, what a spreadsheet
    // saves below its last row) are no lines; nor is an empty row between two lines, passed
    // over (`LignesSauteesAvantTuple`) so that the lines after it keep their numbers.
    bool ProchainTupleImport() override;
    int32_t LignesSauteesAvantTuple() const override { return FLignesSautees; }
    void ImporterTuple(TCorrespondanceImport* ACorresp) override;
    // The columns "1", "2"... of the first line after the headers, each ignored.
    void InitialiserCorrespondance(TCorrespondanceImport*& ACorrespondance) override;
    std::vector<String> GetEntreeCourante() override;
    const std::vector<String>& EntreeCourante() override;
    int32_t GetNumeroEntreeCourante() override { return FReader->Curseur(); }
    // The positions of the current entry's values over LongueurMaximaleValeur (its values only
    // begin), which its import refuses.
    const std::vector<size_t>& ValeursTropLonguesCourantes();
    // Whether the current entry repeats a header line (files put end to end, each with its
    // header): its import refuses it (RS_EnteteRepetee), never taking the titles for values.
    bool EntreeCouranteRepeteLEntete();

    int32_t GetNbLignes() { return FReader->GetNbLignes(); }
    // The encoding the text is read in; reads it when needed (raising as its reading would).
    String NomEncodageLu() { return FReader->NomEncodageLu(); }
    void CopierLignesIgnorees(TEcrivainTexte& ADestStream);

    int32_t NombreTuplesAImporter() const { return FNombreTuple; }
    void SetNombreTuplesAImporter(int32_t AValeur) { FNombreTuple = AValeur; }
    // The last line read, written back in delimited form.
    String StrLigne() const;
    int32_t NbLignesIgnorees() const { return FNbLignesIgnorees; }
    char16_t SeparateurChamps() const { return FSeparateurChamps; }

protected:
    // The values of a line, formula apostrophes dropped; ATropLongues: values over the cap.
    void LireLigne(StringView ALigne, std::vector<String>& AValeurs, std::vector<size_t>* ATropLongues);
    void SauterLignesIgnorees();
    // The line at the cursor read into FValeursCurseur, once for its entry and its import.
    void LireLigneCurseur();
    // Back to the text's start, which is read again.
    void Rembobiner();
    // Nothing but separators and blanks: a row a spreadsheet saved empty.
    bool LigneVide(StringView ALigne) const;

    std::unique_ptr<TTextStreamReader> FReader;
    char16_t FSeparateurChamps;
    int32_t FNombreTuple = -1;
    int32_t FCompteur = 0;
    std::vector<String> FValeursLigne; // the values of the last line read
    std::vector<String> FValeursCurseur; // the values of the line at FCurseurLu
    std::vector<size_t> FTropLonguesCurseur;
    // The header lines' values, trimmed, without the empty ones that end them (lines without a
    // value left out); read by InitialiserSource.
    std::vector<std::vector<String>> FEntetes;
    int32_t FCurseurLu = -1;
    int32_t FNbLignesIgnorees = 0;
    // The line after the last one holding a value; read by InitialiserSource.
    int32_t FFinDonnees = INT32_MAX;
    // The empty rows the last ProchainTupleImport passed over.
    int32_t FLignesSautees = 0;
};

// The text in memory, made before the source reads it.
struct TMemoireClipboard {
    explicit TMemoireClipboard(const String& ATexte);
    ~TMemoireClipboard();
    std::unique_ptr<TMemoryStream> FMemory;
};

// The clipboard's text, which the caller gives, as a source (UTF-16 in memory).
class TSourceImportClipboard : private TMemoireClipboard, public TSourceImportTxt {
    TLX_CLASS(TSourceImportClipboard, TSourceImportTxt)
public:
    TSourceImportClipboard(const String& ATexte, char16_t ASeparateurChamps, int32_t ANbLignesIgnorees,
                           TOptionsFormatImportExport* AOptionsFormat);
    ~TSourceImportClipboard() override;
};

class TCibleExportTxt : public TCibleExport {
    TLX_CLASS(TCibleExportTxt, TCibleExport)
public:
    // Neither the stream, the encoding nor the options are owned.
    TCibleExportTxt(TStream* AStream, TEncoding* AEncoding, char16_t ASeparateurChamps,
                    TOptionsFormatImportExport* AOptionsFormat);
    ~TCibleExportTxt() override;

    void InitialiserCible(TCorrespondanceExport* ACorresp) override;
    void ExporterTuple(TCorrespondanceExport* ACorresp) override;
    void FinaliserCible() override;
    TOptionsFormatImportExport* GetOptionsFormat() override { return FOptionsFormat; }

    bool FAvecEntete = false;
    // The quote character becomes a space.
    bool FSupprimeQuoteChar = false;
    bool FProtegerFormules = true;

private:
    void EcrireValeurs(const std::vector<String>& AValeurs);

    std::unique_ptr<TEcrivainTexte> FWriter;
    char16_t FSeparateurChamps;
    TOptionsFormatImportExport* FOptionsFormat;
};

// Formula protection: the value behind one more apostrophe when a spreadsheet would take it
// for a formula; and back.
String ProtegerFormule(const String& AValeur);
void RetirerProtectionFormule(String& AValeur);

// The settings of a text source for the windows.
class TViewSourceImportTxt : public TViewImportSource {
    TLX_CLASS(TViewSourceImportTxt, TViewImportSource)
public:
    TSourceImportTxt* SourceTxt() const { return dynamic_cast<TSourceImportTxt*>(FSource); }
    // The header lines a source skips.
    int32_t NombreLignesIgnorees() const { return FAvecEntete ? FNePasImporterXPremieresLignes : 0; }

    char16_t FSeparateurChamps = u',';
    bool FAvecEntete = true;
    int32_t FNePasImporterXPremieresLignes = 1;
};
