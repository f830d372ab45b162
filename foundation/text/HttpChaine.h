#pragma once
// The text of the variables that the server publishes to web pages, and the reading of
// what the pages send back. Readers never fail: a text that does not parse gives the
// type's empty value (0, False, the empty set), except where said.

#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Set.h"
#include "foundation/rtl/String.h"
#include "foundation/text/TypesAffichage.h"

#include <cstdint>

// The kinds of publication variables.
enum TypeHttpVariable : uint8_t {
    TypeHttpCategorie,
    TypeHttpCardinal,
    TypeHttpBoolean,
    TypeHttpString,
    TypeHttpColor,
    TypeHttpAlignment_Inutilise,
    TypeHttpFontStyles_Inutilise,
    TypeHttpDateTime,
    TypeHttpDomaine,
    TypeHttpTraduction,
    TypeHttpNote,
    TypeHttpEnsembleCardinal,
    TypeHttpLongNote,
    TypeHttpDouble,
    TypeHttpArrondi,
    TypeHttpEnsemble,
    TypeHttpIP,
    TypeHttpUrl,
    TypeHttpSetOf,
    TypeHttpDoubleNote,
    TypeHttpInteger,
    TypeHttpHtml,
    TypeHttpJSON
};
TLX_ENUM(TypeHttpVariable, TypeHttpCategorie, TypeHttpCardinal, TypeHttpBoolean, TypeHttpString,
         TypeHttpColor, TypeHttpAlignment_Inutilise, TypeHttpFontStyles_Inutilise, TypeHttpDateTime,
         TypeHttpDomaine, TypeHttpTraduction, TypeHttpNote, TypeHttpEnsembleCardinal, TypeHttpLongNote,
         TypeHttpDouble, TypeHttpArrondi, TypeHttpEnsemble, TypeHttpIP, TypeHttpUrl, TypeHttpSetOf,
         TypeHttpDoubleNote, TypeHttpInteger, TypeHttpHtml, TypeHttpJSON)

// The set of 1..80 that TypeHttpEnsemble variables hold.
using TypeEnsemble = TSet<uint8_t, 1, 80>;

class _THttpChaine {
public:
    _THttpChaine() = delete;

    // "true" / "false"; "1" or "TRUE" in any case reads as True.
    static String BooleanToString(bool AValeur);
    static bool StringToBoolean(StringView ATexte);

    // Decimal, "0" put in front of the whole text (sign included) up to AEpaisseur
    // characters: -5 on 4 gives "00-5".
    static String CardinalToString(uint32_t AValeur, int32_t AEpaisseur);
    static String IntegerToString(int32_t AValeur, int32_t AEpaisseur);
    // The text as a 64-bit integer: its low 32 bits (0 for a negative number as a cardinal).
    static uint32_t StringToCardinal(StringView ATexte);
    static int32_t StringToInteger(StringView ATexte);

    // The text up to the first ASeparateur, removed from ATexte with it; without one, the
    // whole text, which becomes empty. DecoderInteger and DecoderCardinal answer False,
    // AValeur unchanged, when the field is not a 32-bit integer (or is negative).
    static bool DecoderString(String& ATexte, StringView ASeparateur, String& AValeur);
    static bool DecoderInteger(String& ATexte, StringView ASeparateur, int32_t& AValeur);
    static bool DecoderCardinal(String& ATexte, StringView ASeparateur, uint32_t& AValeur);

    // "dd/mm/yyyy[ hh:nn:ss]" as TMethodesConversionChaine, never failing ("00/00/00" for a
    // value that is no date); an impossible date reads as 0.
    static String TDateTimeToString(bool AAvecHeure, TDateTime ADate);
    static TDateTime StringToTDateTime(StringView ATexte, bool AAvecHeure);

    // 15 significant digits, "," as the decimal separator whatever the user's settings; the
    // reader takes "," only.
    static String DoubleToString(double AValeur);
    static double StringToDouble(StringView ATexte);
    // Every "." and "," turned into the user's decimal separator.
    static String FormaterNombre(StringView ATexte);

    static String TColorToString(TColor ACouleur);
    static TColor StringToTColor(StringView ATexte); // EConvertError when not hexadecimal

    // The bracketed text of the weeks, "[1..5,8]".
    static String TypeDomaineToStringCourte(const TypeDomaine& ASemaines);
    static TypeDomaine StringCourteToTypeDomaine(StringView ATexte);
    // 52 flags "1" / "0", week 1 first.
    static String TypeDomaineToString(const TypeDomaine& ASemaines);
    static TypeDomaine StringToTypeDomaine(StringView ATexte);

    // "[2..4,7]": runs of consecutive numbers in ascending order; "[]" when empty.
    static String EnsembleCardinalToString(const TypeEnsembleCardinal& AEnsemble);
    // The bracketed form, or a string of flags where a "1" at position i (from 0) adds i.
    // False, and the set emptied, when a bracketed item is neither a number nor a..b.
    static bool StringToEnsembleCardinal(StringView ATexte, TypeEnsembleCardinal& AEnsemble);
    static String TypeEnsembleToString(const TypeEnsemble& AEnsemble);
    // Through StringToEnsembleCardinal, up to the first element above 80; a malformed
    // bracketed text is read as flags, a "1" at position i (from 1) adding i.
    static void StringToTypeEnsemble(StringView ATexte, TypeEnsemble& AEnsemble);

    // The bytes of a set (at most 4) as an unsigned little-endian number, in decimal; ''
    // when ATypeInfo is not a set's.
    static String SetOfToString(const void* AEnsemble, const TTypeInfo* ATypeInfo);
    template <class T, int64_t Lo, int64_t Hi>
    static String SetOfToString(const TSet<T, Lo, Hi>& AEnsemble) {
        return SetOfToString(AEnsemble.Data(), TypeInfo<TSet<T, Lo, Hi>>());
    }
};
