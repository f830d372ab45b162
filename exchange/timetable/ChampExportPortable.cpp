#include "exchange/timetable/ChampExportPortable.h"

#include "exchange/framework/TexteDelimite.h"

TLX_CLASS_IMPL(TChampExportPortable)

void TChampExportPortable::SetValeur(const TypeTelephonePortable& ATelephone, bool AAvecIndicatif) {
    const String numero = Trim(ATelephone.Numero);
    if (!AAvecIndicatif) {
        FVal = numero;
        return;
    }
    FVal.clear();
    String chiffres;
    for (char16_t c : numero)
        if (!EstBlancDeBord(c) && c != u'.' && c != u'-') chiffres += c;
    const String indicatif = Trim(ATelephone.Indicatif);
    if (chiffres.empty() || indicatif.empty()) return;
    // A number stored in its international form already is that form; only the trunk zero of
    // a national number gives way to the country code, never a digit of the number itself.
    if (chiffres.front() == u'+') {
        FVal = chiffres;
        return;
    }
    FVal = (indicatif.front() == u'+' ? indicatif : u"+" + indicatif) +
           (chiffres.front() == u'0' ? chiffres.substr(1) : chiffres);
}
