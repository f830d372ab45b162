#pragma once
// The kinds of messages, of their recipients and of the predefined letter templates, with
// the checked conversions to the integers that the stored tables and services of sent
// letters and text messages keep.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeCategorieMessage : uint8_t {
    CM_AbsenceEtRetard,
    CM_Absence,
    CM_Retard,
    CM_Devoir,
    CM_Retenue,
    CM_Exclusion,
    CM_TIG,
    CM_AutrePunition,
    CM_Punition,
    CM_Sanction,
    CM_Divers,
    CM_AbsenceRepas,
    CM_AbsenceInternat,
    CM_Stage,
    CM_Infirmerie,
    CM_DemandePourRemplacement,
    CM_Remplacement,
    CM_Conseil,
    CM_SessionConseil,
    CM_Rencontre,
    CM_ResponsableSansEleve,
    CM_MaitreDeStageSansEleve,
    CM_MotDePasse,
    CM_StageReferent
};
TLX_ENUM(TypeCategorieMessage, CM_AbsenceEtRetard, CM_Absence, CM_Retard, CM_Devoir, CM_Retenue, CM_Exclusion,
         CM_TIG, CM_AutrePunition, CM_Punition, CM_Sanction, CM_Divers, CM_AbsenceRepas, CM_AbsenceInternat,
         CM_Stage, CM_Infirmerie, CM_DemandePourRemplacement, CM_Remplacement, CM_Conseil, CM_SessionConseil,
         CM_Rencontre, CM_ResponsableSansEleve, CM_MaitreDeStageSansEleve, CM_MotDePasse, CM_StageReferent)

enum TypeGenreIndividuMessage : uint8_t {
    GIM_Professeur,
    GIM_Responsable,
    GIM_Eleve,
    GIM_Personnel,
    GIM_MaitreDeStage,
    GIM_IPR,
    GIM_RespEntreprise
};
TLX_ENUM(TypeGenreIndividuMessage, GIM_Professeur, GIM_Responsable, GIM_Eleve, GIM_Personnel, GIM_MaitreDeStage,
         GIM_IPR, GIM_RespEntreprise)

// OCLT_Utilisateur marks a template made by a user, every OCLT_Pre_ value one predefined
// template.
enum TypeOrigineCreationLettreType : uint8_t {
    OCLT_Utilisateur,
    OCLT_Pre_RespAbsenceEleve1erEnvoi,
    OCLT_Pre_RespAbsenceEleve1erRappel,
    OCLT_Pre_RespAbsenceEleve2emeRappel,
    OCLT_Pre_RespRetardEleve1erEnvoi,
    OCLT_Pre_RespPunitionDevoirSup,
    OCLT_Pre_RespPunitionExclusionCours,
    OCLT_Pre_RespPunitionRetenue,
    OCLT_Pre_RespPunitionTIG,
    OCLT_Pre_RespSanctionAvertissement,
    OCLT_Pre_RespSanctionBlame,
    OCLT_Pre_RespSanctionExclusionDefinitive,
    OCLT_Pre_RespSanctionExclusionTemporaire,
    OCLT_Pre_RespSanctionExclusionInternat,
    OCLT_Pre_RespSanctionExclusionDP,
    OCLT_Pre_RespCertifScoSimple,
    OCLT_Pre_RespCertifScoDouble,
    OCLT_Pre_RespDecharge,
    OCLT_Pre_RespASSR,
    OCLT_Pre_RespSiteInternet,
    OCLT_Pre_RespVisiteMedicale,
    OCLT_Pre_RespConvocationsConseils,
    OCLT_Pre_ProfMotDePasse,
    OCLT_Pre_ProfDemandeDeRemplacement,
    OCLT_Pre_ProfRemplacement,
    OCLT_Pre_ProfConvocationsConseils,
    OCLT_Pre_ProfAbsencesProf,
    OCLT_Pre_MDSAbsencesStagiaire,
    OCLT_Pre_MDSConventionStageCLG,
    OCLT_Pre_MDSConventionStageLP,
    OCLT_Pre_IPREspaceAcademie,
    OCLT_Pre_EleveConvocationConseils,
    OCLT_Pre_EleveCertifScoDouble,
    OCLT_Pre_PersonnelConvocationConseils,
    OCLT_Pre_MDSEspaceEntreprise,
    OCLT_Pre_ProfStage,
    OCLT_Pre_ModeVS
};
TLX_ENUM(TypeOrigineCreationLettreType, OCLT_Utilisateur, OCLT_Pre_RespAbsenceEleve1erEnvoi,
         OCLT_Pre_RespAbsenceEleve1erRappel, OCLT_Pre_RespAbsenceEleve2emeRappel, OCLT_Pre_RespRetardEleve1erEnvoi,
         OCLT_Pre_RespPunitionDevoirSup, OCLT_Pre_RespPunitionExclusionCours, OCLT_Pre_RespPunitionRetenue,
         OCLT_Pre_RespPunitionTIG, OCLT_Pre_RespSanctionAvertissement, OCLT_Pre_RespSanctionBlame,
         OCLT_Pre_RespSanctionExclusionDefinitive, OCLT_Pre_RespSanctionExclusionTemporaire,
         OCLT_Pre_RespSanctionExclusionInternat, OCLT_Pre_RespSanctionExclusionDP, OCLT_Pre_RespCertifScoSimple,
         OCLT_Pre_RespCertifScoDouble, OCLT_Pre_RespDecharge, OCLT_Pre_RespASSR, OCLT_Pre_RespSiteInternet,
         OCLT_Pre_RespVisiteMedicale, OCLT_Pre_RespConvocationsConseils, OCLT_Pre_ProfMotDePasse,
         OCLT_Pre_ProfDemandeDeRemplacement, OCLT_Pre_ProfRemplacement, OCLT_Pre_ProfConvocationsConseils,
         OCLT_Pre_ProfAbsencesProf, OCLT_Pre_MDSAbsencesStagiaire, OCLT_Pre_MDSConventionStageCLG,
         OCLT_Pre_MDSConventionStageLP, OCLT_Pre_IPREspaceAcademie, OCLT_Pre_EleveConvocationConseils,
         OCLT_Pre_EleveCertifScoDouble, OCLT_Pre_PersonnelConvocationConseils, OCLT_Pre_MDSEspaceEntreprise,
         OCLT_Pre_ProfStage, OCLT_Pre_ModeVS)

// Who made a text-message template: the user, or one of the predefined templates (to guardians
// about an absence, an open absence, a missed course, a lateness; the welcome message for
// teachers).
enum TypeOrigineCreationSMSType : uint8_t {
    OCSMST_Utilisateur,
    OCSMST_Pre_RespAbsenceEleve,
    OCSMST_Pre_RespAbsenceEleveOuverte,
    OCSMST_Pre_RespCoursManqueEleve,
    OCSMST_Pre_RespRetardEleve,
    OCSMST_Expl_ProfBonneRentree
};
TLX_ENUM(TypeOrigineCreationSMSType, OCSMST_Utilisateur, OCSMST_Pre_RespAbsenceEleve,
         OCSMST_Pre_RespAbsenceEleveOuverte, OCSMST_Pre_RespCoursManqueEleve, OCSMST_Pre_RespRetardEleve,
         OCSMST_Expl_ProfBonneRentree)

// The ordinal of a value of an enumeration, checked against the type's range: ERangeError
// "Valeur hors limites" outside it; EConvertError for a type that is no enumeration.
int32_t OrdinalDEnumere(int64_t AValeur, const TTypeInfo* AType);

int32_t CategorieMessageEnEntier(TypeCategorieMessage AValeur);
int32_t GenreIndividuMessageEnEntier(TypeGenreIndividuMessage AValeur);
int32_t OrigineCreationLettreTypeEnEntier(TypeOrigineCreationLettreType AValeur);
