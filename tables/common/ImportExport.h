#pragma once
// The vocabulary of the imports from and exports to the national administration's
// applications and the digital workspaces, declared together for the import and export
// subsystems.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeSchemaImportExport : uint8_t { sieTlxVersSTS, sieSTSVersTlx };
TLX_ENUM(TypeSchemaImportExport, sieTlxVersSTS, sieSTSVersTlx)

enum TypeDestinationExport : uint8_t { DE_Local, DE_Distant, DE_SocleENT };
TLX_ENUM(TypeDestinationExport, DE_Local, DE_Distant, DE_SocleENT)

// The system exchanged with: STS-Web, or the PROECO application.
enum TypeImportExport : uint8_t { IE_STSWEB, IE_PROECO };
TLX_ENUM(TypeImportExport, IE_STSWEB, IE_PROECO)

enum TypeTraitementGEP : uint8_t {
    TG_Aucun,
    TG_ConstruireBase,
    TG_ImporterBaseGEPSupplementaire,
    TG_EtablirCorrespondances,
    TG_ImporterVSEnseignants,
    TG_ExporterAvecAssistant,
    TG_ExporterSansAssistant,
    TG_ImporterFichier_STS_Tlx,
    TG_SynchroSTS,
    TG_AssistantSynchroSTS
};
TLX_ENUM(TypeTraitementGEP, TG_Aucun, TG_ConstruireBase, TG_ImporterBaseGEPSupplementaire,
         TG_EtablirCorrespondances, TG_ImporterVSEnseignants, TG_ExporterAvecAssistant,
         TG_ExporterSansAssistant, TG_ImporterFichier_STS_Tlx, TG_SynchroSTS, TG_AssistantSynchroSTS)

enum TypeCoursCoEnseignement : uint8_t { CCE_NProfs1Matiere, CCE_NProfsNMatieres };
TLX_ENUM(TypeCoursCoEnseignement, CCE_NProfs1Matiere, CCE_NProfsNMatieres)

enum TypeWarningDonneesInvalideSTSWEB : uint8_t {
    WDIS_CoursNonConformesAuxMEF,
    WDIS_TauxPonderationNonIssuDeSTSWEB,
    WDIS_NomDeGroupeModifie,
    WDIS_ARENegatif,
    WDIS_TauxPonderationNulle,
    WDIS_ARENonConformes,
    WDIS_ExcesProfPrincParClasse,
    WDIS_ExcesIndemniteProfPPParProf
};
TLX_ENUM(TypeWarningDonneesInvalideSTSWEB, WDIS_CoursNonConformesAuxMEF, WDIS_TauxPonderationNonIssuDeSTSWEB,
         WDIS_NomDeGroupeModifie, WDIS_ARENegatif, WDIS_TauxPonderationNulle, WDIS_ARENonConformes,
         WDIS_ExcesProfPrincParClasse, WDIS_ExcesIndemniteProfPPParProf)

enum TypeDiagnostiqueExportCours : uint8_t {
    decCoursPere,
    decAutreEtablissement,
    decCoursComplexe,
    decSansEleves,
    decPonderationNulle,
    decPonderationInvalide,
    decMEFNonConforme,
    decCoursCoEnseignement,
    decCoursModaliteDifferente,
    decCoursServiceDureeNulle,
    decNonExportManuel,
    decPasDeProf
};
TLX_ENUM(TypeDiagnostiqueExportCours, decCoursPere, decAutreEtablissement, decCoursComplexe, decSansEleves,
         decPonderationNulle, decPonderationInvalide, decMEFNonConforme, decCoursCoEnseignement,
         decCoursModaliteDifferente, decCoursServiceDureeNulle, decNonExportManuel, decPasDeProf)

enum EnumStatutExportCours : uint8_t {
    SEC_AIGNORER,
    SEC_EXPORTABLE,
    SEC_EXPORTABLEAVECWARNING,
    SEC_NONEXPORTABLE
};
TLX_ENUM(EnumStatutExportCours, SEC_AIGNORER, SEC_EXPORTABLE, SEC_EXPORTABLEAVECWARNING, SEC_NONEXPORTABLE)

enum EnumTypeMauvaisePonderation : uint8_t { TMP_OK, TMP_NULLE, TMP_INVALIDE };
TLX_ENUM(EnumTypeMauvaisePonderation, TMP_OK, TMP_NULLE, TMP_INVALIDE)

enum TypeModeExportTables : uint8_t { MET_DBF, MET_XML };
TLX_ENUM(TypeModeExportTables, MET_DBF, MET_XML)
