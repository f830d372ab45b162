#pragma once
// Date patterns of the displays, the date of a task run, and the stored form of phone
// numbers.

#include "foundation/rtl/DateTime.h"

class TUtilitaireDate {
public:
    TUtilitaireDate() = delete;
    // "dd/mm" or "dd mmm", with the year "dd/mm/yy" or "dd mmm yy" (the locale's date
    // separator).
    static String GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee);
    // The date, or now when it is an infinity (a date taken when the task runs).
    static TDateTime DateTimeExecution(TDateTime ADateTime);
};

// The mobile phone of the people tables.
struct TypeTelephonePortable {
    String Indicatif; // country code
    String Numero;
    friend bool operator==(const TypeTelephonePortable&, const TypeTelephonePortable&) = default;
};
TLX_RECORD(TypeTelephonePortable, Indicatif, Numero)

class TUtilitaireTelephone {
public:
    TUtilitaireTelephone() = delete;
    // The trimmed text without spaces, ".", "/" and "-": the stored form.
    static String StrTelephoneToNumeroTelephone(const String& AStrTelephone);
};
