#include "exchange/timetable/ChampExportPortable.h"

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
        if (c != u' ' && c != u'.' && c != u'-') chiffres += c;
    const String indicatif = Trim(ATelephone.Indicatif);
    if (chiffres.empty() || indicatif.empty()) return;
    FVal = (indicatif.front() == u'+' ? indicatif : u"+" + indicatif) + chiffres.substr(1);
}
