#pragma once
// A pupil's guardian imported as sub-fields named after their reference followed by the suffix:
// name and first name, the civility, situation, profession and kinship (as labels, or label and
// code), the mail flag, identifiers, and the guardian's coordinates ("COORD" + suffix).

#include "exchange/timetable/ChampImportCoordonnees.h"

class TBaseXiBrv;

enum TypeChampsResponsable : uint8_t {
    trespLogin,
    trespCAS,
    trespLoginENT,
    trespParente,
    trespAvecCode,
    trespCivilite,
    trespAccepteCourrier,
    trespCoordAccepteSMS,
    trespCoordPortableIndic,
    trespCoordAdrPrivee,
    trespCoordDepartement
};
TLX_ENUM(TypeChampsResponsable, trespLogin, trespCAS, trespLoginENT, trespParente, trespAvecCode, trespCivilite,
         trespAccepteCourrier, trespCoordAccepteSMS, trespCoordPortableIndic, trespCoordAdrPrivee,
         trespCoordDepartement)
using TSetChampsResponsable = TSet<TypeChampsResponsable>;

class TChampImportResponsable : public TChampImportInteger {
    TLX_CLASS(TChampImportResponsable, TChampImportInteger)
public:
    TChampImportResponsable(TBaseXiBrv* AXi, const String& ANom, const TSetChampsResponsable& AChamps,
                            bool AObligatoire, const String& ASuffixe);
    // That of the name.
    bool ValeurEstRenseignee() override;
    // The imported sub-fields among the guardian's columns, the coordinates' in place of
    // "COORD": as (reference name, label) for the report's definition, else as (name, value).
    void RapportDefinition(TCorrespondanceImport* ACorresp, TListeChampRapport& AListe, bool ADefinition);

    TBaseXiBrv* FXi;
    String FSuffixe;
    TSetChampsResponsable Champs;
    TChampImportString* FCivilite = nullptr;
    TChampImportString* FNom = nullptr;
    TChampImportString* FPrenom = nullptr;
    TChampImportString* FLogin = nullptr;
    TChampImportString* FLoginENT = nullptr;
    TChampImportString* FMdp = nullptr;
    TChampImportString* FCAS = nullptr;
    TChampImportString* FSituation = nullptr;
    TChampImportString* FSituation_Code = nullptr;
    TChampImportString* FProfession = nullptr;
    TChampImportString* FProfession_Code = nullptr;
    TChampImportString* FLienParente = nullptr;
    TChampImportString* FLienParente_Code = nullptr;
    TChampImportBoolean* FCourrier = nullptr;
    TChampImportCoordonnees* FCoordonnees = nullptr;
};
