#include "exchange/timetable/OptionsFormatImportTlx.h"

#include "foundation/properties/Proprietes.h"

TLX_CLASS_IMPL(TOptionsFormatImportTlx)

TypeFormatImportExport options_tlx::LireFormat(TProprietes* AProps) {
    const int32_t v = AProps->Get(u"FORMATCIBLE", int32_t(0));
    return v >= vqFormatString && v <= vqFormatXML ? TypeFormatImportExport(v) : vqFormatString;
}

TypeFormatExportListe options_tlx::LireOptionListe(TProprietes* AProps) {
    const int32_t v = AProps->Get(u"MODEDEPLOIEMENTLISTE", int32_t(0));
    return v >= tfelValeurUnique && v <= tfelEnListe ? TypeFormatExportListe(v) : tfelValeurUnique;
}

char16_t options_tlx::LireSeparateur(TProprietes* AProps) {
    // A code that is no UTF-16 unit keeps the default rather than a truncated character.
    const int32_t v = AProps->Get(u"SEPARATEURLISTE", int32_t(u','));
    return v > 0 && v <= 0xFFFF ? char16_t(v) : u',';
}

void options_tlx::EcrireCommunes(TProprietes* AProps, const TOptionsFormatImportExport& AOptions) {
    AProps->Affecter(u"FORMATCIBLE", int32_t(AOptions.FTypeFormat));
    AProps->Affecter(u"DUREEENDECIMAL", AOptions.FDureeEnDecimal);
    AProps->Affecter(u"MODEDEPLOIEMENTLISTE", int32_t(AOptions.FOptionListe));
    AProps->Affecter(u"SEPARATEURLISTE", int32_t(AOptions.FSeparateurListe));
}

TOptionsFormatImportTlx::TOptionsFormatImportTlx() {
    FTypeFormat = vqFormatString;
    FDureeEnDecimal = false;
    FOptionListe = tfelValeurUnique;
    FSeparateurListe = u',';
    FFermerApresAction = false;
}

void TOptionsFormatImportTlx::LireOptions(TProprietes* AProps) {
    FTypeFormat = options_tlx::LireFormat(AProps);
    FDureeEnDecimal = AProps->Get(u"DUREEENDECIMAL", false);
    FOptionListe = options_tlx::LireOptionListe(AProps);
    FSeparateurListe = options_tlx::LireSeparateur(AProps);
    FFermerApresAction = AProps->Get(u"FERMERAPRESACTION", false);
    FDureeEnSequence = AProps->Get(u"DUREEENSEQUENCE", false);
}

void TOptionsFormatImportTlx::EcrireOptions(TProprietes* AProps) {
    options_tlx::EcrireCommunes(AProps, *this);
    AProps->Affecter(u"FERMERAPRESACTION", FFermerApresAction);
    AProps->Affecter(u"DUREEENSEQUENCE", FDureeEnSequence);
}
