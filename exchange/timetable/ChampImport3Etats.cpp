#include "exchange/timetable/ChampImport3Etats.h"

#include "exchange/framework/ChampsStandards.h"

TLX_CLASS_IMPL(TChampImport3Etats)

TChampImport3Etats::TChampImport3Etats(const String& ANom, bool AObligatoire)
    : TChampImport(ANom, AObligatoire),
      FListeValeurs{{u"1", TE_Oui},    {u"OUI", TE_Oui}, {u"O", TE_Oui}, {u"VRAI", TE_Oui}, {u"V", TE_Oui},
                    {u"0", TE_Non},    {u"NON", TE_Non}, {u"N", TE_Non}, {u"FAUX", TE_Non}, {u"F", TE_Non}} {}

void TChampImport3Etats::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool) {
    if (AFormat && AFormat->FTypeFormat != vqFormatString) return;
    const String texte = SansBlancsDeBord(AVal);
    FVal = TE_Inconnu;
    for (const auto& [mot, valeur] : FListeValeurs)
        if (AnsiSameText(mot, texte)) {
            FVal = valeur;
            return;
        }
}
