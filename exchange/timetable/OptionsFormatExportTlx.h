#pragma once
// The options of the timetable exports: the common options and the exports' own, persisted in a
// property store (LireOptions taking the default of a missing key; FNumDomaine is set by the
// exports and never persisted). Keys written in this order:
//
//   "FORMATCIBLE" "DUREEENDECIMAL" "MODEDEPLOIEMENTLISTE" "SEPARATEURLISTE" (as the import
//   options), "NOMCOMPLETTDOPTIONS" "FERMERAPRESACTION" "CLASSESEULE" bools,
//   "AVECCOMPOSANTESGROUPE" bool (read default true), "CONSERVERDUREE" bool (true),
//   "DUREESEQUENCEENMN" int (45), "DEPLOYERLESGROUPES" bool, "AVECGROUPESALLE" bool (true),
//   "AVECCUMUL" bool (true), "AVECDETAIL" bool.

#include "exchange/framework/ChampsImportExport.h"

class TOptionsFormatExportTlx : public TOptionsFormatImportExport {
    TLX_CLASS(TOptionsFormatExportTlx, TOptionsFormatImportExport)
public:
    TOptionsFormatExportTlx();
    void LireOptions(TProprietes* AProps) override;
    void EcrireOptions(TProprietes* AProps) override;

    bool FNomCompletTDOptions = false;
    bool FClasseSeule = false;
    bool FAvecComposantes = false;
    uint32_t FNumDomaine = 0;
    bool FConserverDuree = true;
    uint32_t FDureeSequenceEnMn = 45;
    bool FDeployerLesGroupes = false;
    bool FAvecGroupeSalle = true;
    bool FAvecCumul = true;
    bool FAvecDetail = false;
};
