#include "data/valuetypes/UtilitaireDate.h"

#include "foundation/rtl/FormatSettings.h"

#include <cmath>

String TUtilitaireDate::GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee) {
    const String separateur(1, FormatSettings().DateSeparator);
    if (AAvecChiffre) return u"dd" + separateur + u"mm" + (AAvecAnnee ? separateur + u"yy" : String());
    return String(u"dd mmm") + (AAvecAnnee ? u" yy" : u"");
}

TDateTime TUtilitaireDate::DateTimeExecution(TDateTime ADateTime) {
    return std::isinf(ADateTime.Valeur) ? Now() : ADateTime;
}

String TUtilitaireTelephone::StrTelephoneToNumeroTelephone(const String& AStrTelephone) {
    String numero;
    for (char16_t c : Trim(AStrTelephone))
        if (c != u' ' && c != u'.' && c != u'/' && c != u'-') numero += c;
    return numero;
}
