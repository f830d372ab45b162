#pragma once
// The text of an XML element to the value of a field, and back: dates, numbers, Booleans,
// and references to other articles found by primary key. Conversions never fail: a text they
// do not take gives the value of their comment.

#include "exchange/nationalxml/BaseDbXML.h"

namespace conversion_db_xml_messages {
inline constexpr const char16_t* RS_ArticleInexistant =
    u"L'article de type %s et de clé primaire %s n'existe pas !";
} // namespace conversion_db_xml_messages

class TConversionBaseDbXML {
public:
    // dd/mm/yyyy, a time may follow; else 0.
    static TDateTime ConvertirEnDate(const String& ATexte);
    // yyyy-mm-dd, a time may follow; else 0.
    static TDateTime ConvertirEnDateXML(const String& ATexte);
    // A decimal integer of 0 or more (32 bits); else -1.
    static int32_t ConvertirEnEntier(const String& ATexte);
    // "." as decimal separator; else 0.
    static double ConvertirEnReel(const String& ATexte);
    // "true"/"false" in any case, or a number (not 0 is true); else false.
    static bool ConvertirEnBooleen(const String& ATexte);

    // yyyy-mm-dd.
    static String ConvertirDeDate(TDateTime ADate);
    static String ConvertirDeDateXML(TDateTime ADate) { return ConvertirDeDate(ADate); }
    // Raised to AMin, lowered to AMax; 4294967295 is no bound.
    static String ConvertirDeEntier(uint32_t AEntier, uint32_t AMin, uint32_t AMax);
    // Empty for 0.
    static String ConvertirDeReel(double AReel);
    static String ConvertirDeBooleen(bool ABooleen) { return ABooleen ? u"true" : u"false"; }
    // hhmm: 90 gives "0130", 1500 "2500".
    static String DureeDeMinutesEnChaineSTS(int32_t ADureeMinutes);

    // The article of that class whose key is AChaine (a transient copy the caller recycles), or
    // null: without error for an empty key or a class without table; otherwise code 132
    // (AGrave) or 136 "L'article de type %s et de clé primaire %s n'existe pas !".
    static TArticleDbXML* GetArticle(const String& AChaine, TClasseArticle AClasseArticle,
                                     ComPtr<IErreurStatut>& AErreur, TBaseDbXML* ABase, bool AGrave);
    // The same search answering the article's reference (null when none, with the same
    // errors), without loading a copy of the article.
    static TypeReferenceArticle GetReference(const String& AChaine, TClasseArticle AClasseArticle,
                                             ComPtr<IErreurStatut>& AErreur, TBaseDbXML* ABase, bool AGrave);
};
