#include "exchange/timetable/OptionsFormatExportTlx.h"

#include "exchange/timetable/OptionsFormatImportTlx.h"
#include "foundation/properties/Proprietes.h"

TLX_CLASS_IMPL(TOptionsFormatExportTlx)

TOptionsFormatExportTlx::TOptionsFormatExportTlx() {
    FTypeFormat = vqFormatString;
    FDureeEnDecimal = false;
    FOptionListe = tfelEnListe;
    FSeparateurListe = u',';
    FFermerApresAction = false;
}

void TOptionsFormatExportTlx::LireOptions(TProprietes* AProps) {
    FTypeFormat = options_tlx::LireFormat(AProps);
    FDureeEnDecimal = AProps->Get(u"DUREEENDECIMAL", false);
    FOptionListe = options_tlx::LireOptionListe(AProps);
    FSeparateurListe = options_tlx::LireSeparateur(AProps);
    FNomCompletTDOptions = AProps->Get(u"NOMCOMPLETTDOPTIONS", false);
    FClasseSeule = AProps->Get(u"CLASSESEULE", false);
    FAvecComposantes = AProps->Get(u"AVECCOMPOSANTESGROUPE", true);
    FFermerApresAction = AProps->Get(u"FERMERAPRESACTION", false);
    FConserverDuree = AProps->Get(u"CONSERVERDUREE", true);
    // A negative count of minutes keeps the default.
    const int32_t duree = AProps->Get(u"DUREESEQUENCEENMN", int32_t(45));
    FDureeSequenceEnMn = duree >= 0 ? uint32_t(duree) : 45u;
    FDeployerLesGroupes = AProps->Get(u"DEPLOYERLESGROUPES", false);
    FAvecGroupeSalle = AProps->Get(u"AVECGROUPESALLE", true);
    FAvecCumul = AProps->Get(u"AVECCUMUL", true);
    FAvecDetail = AProps->Get(u"AVECDETAIL", false);
}

void TOptionsFormatExportTlx::EcrireOptions(TProprietes* AProps) {
    options_tlx::EcrireCommunes(AProps, *this);
    AProps->Affecter(u"NOMCOMPLETTDOPTIONS", FNomCompletTDOptions);
    AProps->Affecter(u"FERMERAPRESACTION", FFermerApresAction);
    AProps->Affecter(u"CLASSESEULE", FClasseSeule);
    AProps->Affecter(u"AVECCOMPOSANTESGROUPE", FAvecComposantes);
    AProps->Affecter(u"CONSERVERDUREE", FConserverDuree);
    AProps->Affecter(u"DUREESEQUENCEENMN", int32_t(FDureeSequenceEnMn));
    AProps->Affecter(u"DEPLOYERLESGROUPES", FDeployerLesGroupes);
    AProps->Affecter(u"AVECGROUPESALLE", FAvecGroupeSalle);
    AProps->Affecter(u"AVECCUMUL", FAvecCumul);
    AProps->Affecter(u"AVECDETAIL", FAvecDetail);
}
