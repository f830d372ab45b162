#include "tables/schoollife/TableCP_LettreType.h"

#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableCP_FichierExterne.h"

TLX_CLASS_IMPL(TXiLettreTypeCP_Base)
TLX_CLASS_IMPL(TXiLettreTypeCP)

TXiLettreTypeCP_Base::TXiLettreTypeCP_Base(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes)
    : FEntetes(AEntetes), FFichiersExternes(AFichiersExternes) {
    IndexLibelle = DeclarerIndex(false, {u"Libelle"});
    IndexLibelleDestinataire = DeclarerIndex(true, {u"Libelle", u"_GenreDestinataire"});
    IndexCategorieLibelle = DeclarerIndex(false, {u"_Categorie", u"Libelle"});
    IndexDestinataireCategorieLibelle = DeclarerIndex(false, {u"_GenreDestinataire", u"_Categorie", u"Libelle"});
    IndexDestinataireOrigine = DeclarerIndex(false, {u"_GenreDestinataire", u"_OrigineCreation"});
    IndexEntete = DeclarerIndex(false, {u"NumeroEntete"});
    IndexFichierExterne = DeclarerIndex(false, {u"NumeroFichierExterne"});
    IndexLettreTypeSuivante = DeclarerIndex(false, {u"IdentLettreTypeSuivante"});
}

void TXiLettreTypeCP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement(u"NumeroEntete", FEntetes, true);
    DeclarerReferencement(u"NumeroFichierExterne", FFichiersExternes, false);
    DeclarerReferencementParIdent(u"IdentLettreTypeSuivante", this, true);
}

void TXiLettreTypeCP::Vider() {
    TXiLettreTypeCP_Base::Vider();
    FLettresTypesProtegees.Clear();
}

std::vector<uint32_t> TXiLettreTypeCP::LettresTypesPrecedentes(uint32_t AIdent) {
    std::vector<uint32_t> numeros;
    for (auto p = GetEnumerator(); p.Suivant();)
        if (p.Article().IdentLettreTypeSuivante == AIdent) numeros.push_back(p.Numero());
    return numeros;
}

uint32_t TXiLettreTypeCP::LettreTypeDeDestinataireEtOrigine(TypeGenreIndividuMessage ADestinataire,
                                                             TypeOrigineCreationLettreType AOrigine) {
    TypeLettreTypeCP cle{};
    cle._GenreDestinataire = GenreIndividuMessageEnEntier(ADestinataire);
    cle._OrigineCreation = OrigineCreationLettreTypeEnEntier(AOrigine);
    return IndexDestinataireOrigine->ChercherPremier(cle, 2);
}

uint32_t TXiLettreTypeCP::LettreTypeDeLibelleEtDestinataire(const String& ALibelle,
                                                             TypeGenreIndividuMessage ADestinataire) {
    TypeLettreTypeCP cle{};
    cle.Libelle = ALibelle;
    cle._GenreDestinataire = GenreIndividuMessageEnEntier(ADestinataire);
    return IndexLibelleDestinataire->Chercher(cle);
}

std::span<const TLettreTypePredefinie> TXiLettreTypeCP::LettresTypesPredefinies() {
    static constexpr TLettreTypePredefinie Liste[] = {
        {u"Mot de passe", u"PROF_MDP.COU", OCLT_Pre_ProfMotDePasse, CM_MotDePasse, GIM_Professeur, GIM_Professeur, PVQ_TLX, 2},
        {u"Lettre de demande de remplacement", u"PROF_DEMANDEREMP.COU", OCLT_Pre_ProfDemandeDeRemplacement,
         CM_DemandePourRemplacement, GIM_Professeur, GIM_Professeur, PVQ_TLX, 32},
        {u"Lettre de remplacement", u"PROF_REMP.COU", OCLT_Pre_ProfRemplacement, CM_Remplacement, GIM_Professeur,
         GIM_Professeur, PVQ_TLX, 32},
        {u"Récapitulatif des absences", u"PROF_RECAPABS.COU", OCLT_Pre_ProfAbsencesProf, CM_Absence, GIM_Professeur,
         GIM_Professeur, PVQ_TLX, 32},
        {u"Convocations aux conseils", u"PROF_CONS.COU", OCLT_Pre_ProfConvocationsConseils, CM_Conseil,
         GIM_Professeur, GIM_Professeur, PVQ_TLX, 32},
        {u"Convocations aux conseils", u"RESP_CONSEIL.COU", OCLT_Pre_RespConvocationsConseils, CM_Conseil,
         GIM_Responsable, GIM_Responsable, PVQ_TLX, 36},
        {u"Convocations aux conseils", u"ELEVE_CONS.COU", OCLT_Pre_EleveConvocationConseils, CM_Conseil, GIM_Eleve,
         GIM_Eleve, PVQ_TLX, 36},
        {u"Convocations aux conseils", u"PERS_CONSEIL.COU", OCLT_Pre_PersonnelConvocationConseils, CM_Conseil,
         GIM_Personnel, GIM_Personnel, PVQ_TLX, 32},
        {u"Certificat de scolarité", u"ELEVE_CERTIF.COU", OCLT_Pre_EleveCertifScoDouble, CM_Divers, GIM_Eleve,
         GIM_Eleve, PVQ_TLX, 36},
        {u"1er envoi-Absence", u"ABS_ENV.COU", OCLT_Pre_RespAbsenceEleve1erEnvoi, CM_Absence, GIM_Responsable,
         GIM_Eleve, PVQ_VARENTA, 36},
        {u"1er rappel-Absence", u"ABS_RAP1.COU", OCLT_Pre_RespAbsenceEleve1erRappel, CM_Absence, GIM_Responsable,
         GIM_Eleve, PVQ_VARENTA, 36},
        {u"2eme rappel-Absence", u"ABS_RAP2.COU", OCLT_Pre_RespAbsenceEleve2emeRappel, CM_Absence, GIM_Responsable,
         GIM_Eleve, PVQ_VARENTA, 36},
        {u"1er envoi-Retard", u"RET_ENV.COU", OCLT_Pre_RespRetardEleve1erEnvoi, CM_Retard, GIM_Responsable,
         GIM_Eleve, PVQ_VARENTA, 36},
        {u"Devoir supl", u"DEV_SUP.COU", OCLT_Pre_RespPunitionDevoirSup, CM_Devoir, GIM_Responsable, GIM_Eleve,
         PVQ_VARENTA, 36},
        {u"Exclusion_cours", u"EXC_COUR.COU", OCLT_Pre_RespPunitionExclusionCours, CM_Exclusion, GIM_Responsable,
         GIM_Eleve, PVQ_VARENTA, 36},
        {u"Retenue", u"RETENUE.COU", OCLT_Pre_RespPunitionRetenue, CM_Retenue, GIM_Responsable, GIM_Eleve,
         PVQ_VARENTA, 36},
        {u"TIG", u"TIG.COU", OCLT_Pre_RespPunitionTIG, CM_TIG, GIM_Responsable, GIM_Eleve, PVQ_VARENTA, 36},
        {u"Avertissement", u"AVERTIS.COU", OCLT_Pre_RespSanctionAvertissement, CM_Sanction, GIM_Responsable,
         GIM_Eleve, PVQ_VARENTA, 36},
        {u"Blâme", u"BLAME.COU", OCLT_Pre_RespSanctionBlame, CM_Sanction, GIM_Responsable, GIM_Eleve, PVQ_VARENTA,
         36},
        {u"Exclusion définitive", u"EXC_DEF.COU", OCLT_Pre_RespSanctionExclusionDefinitive, CM_Sanction,
         GIM_Responsable, GIM_Eleve, PVQ_VARENTA, 36},
        {u"Exclusion temporaire", u"EXC_TEMP.COU", OCLT_Pre_RespSanctionExclusionTemporaire, CM_Sanction,
         GIM_Responsable, GIM_Eleve, PVQ_VARENTA, 36},
        {u"Exclusion internat", u"EXC_INT.COU", OCLT_Pre_RespSanctionExclusionInternat, CM_Sanction,
         GIM_Responsable, GIM_Eleve, PVQ_VARENTA, 36},
        {u"Exclusion DP", u"EXC_DP.COU", OCLT_Pre_RespSanctionExclusionDP, CM_Sanction, GIM_Responsable, GIM_Eleve,
         PVQ_VARENTA, 36},
        {u"Certif_scolarité (1)", u"CERTIF_1.COU", OCLT_Pre_RespCertifScoSimple, CM_Divers, GIM_Responsable,
         GIM_Eleve, PVQ_VARENTA, 36},
        {u"Certif_scolarité (2)", u"CERTIF_2.COU", OCLT_Pre_RespCertifScoDouble, CM_Divers, GIM_Responsable,
         GIM_Eleve, PVQ_VARENTA, 36},
        {u"Décharge", u"DECHARGE.COU", OCLT_Pre_RespDecharge, CM_Divers, GIM_Responsable, GIM_Eleve, PVQ_VARENTA, 0},
        {u"ASSR", u"ASSR.COU", OCLT_Pre_RespASSR, CM_Divers, GIM_Responsable, GIM_Eleve, PVQ_VARENTA, 0},
        {u"Site internet", u"INTERNET.COU", OCLT_Pre_RespSiteInternet, CM_ResponsableSansEleve, GIM_Responsable,
         GIM_Responsable, PVQ_VARENTA, 12},
        {u"Visite médicale", u"VISITMED.COU", OCLT_Pre_RespVisiteMedicale, CM_Infirmerie, GIM_Responsable,
         GIM_Eleve, PVQ_VARENTA, 0},
        {u"Mot de passe", u"MDP_PROF.COU", OCLT_Pre_ProfMotDePasse, CM_MotDePasse, GIM_Professeur, GIM_Professeur,
         PVQ_VARENTA, 2},
        {u"Ordre de mission", u"OrdreDeMission.COU", OCLT_Pre_ProfStage, CM_Stage, GIM_Professeur, GIM_Eleve,
         PVQ_VARENTA, 20},
        {u"Absences stagiaire", u"ABS_MDS.COU", OCLT_Pre_MDSAbsencesStagiaire, CM_Absence, GIM_MaitreDeStage,
         GIM_Eleve, PVQ_VARENTA, 52},
        {u"Convention stage CLG", u"CONV_CLG.COU", OCLT_Pre_MDSConventionStageCLG, CM_Stage, GIM_MaitreDeStage,
         GIM_Eleve, PVQ_VARENTA, 20},
        {u"Convention stage LP", u"CONV_LYC.COU", OCLT_Pre_MDSConventionStageLP, CM_Stage, GIM_MaitreDeStage,
         GIM_Eleve, PVQ_VARENTA, 20},
        {u"Espace Entreprise", u"MDP_MDS.COU", OCLT_Pre_MDSEspaceEntreprise, CM_MotDePasse, GIM_MaitreDeStage,
         GIM_MaitreDeStage, PVQ_VARENTA, 30},
        {u"Espace Académie", u"ACADEMIE.COU", OCLT_Pre_IPREspaceAcademie, CM_Divers, GIM_IPR, GIM_IPR, PVQ_VARENTA,
         41},
        {u"Mode Vie Scolaire", u"MDP_VSUSERS.COU", OCLT_Pre_ModeVS, CM_MotDePasse, GIM_Personnel, GIM_Personnel,
         PVQ_VARENTA, 2},
    };
    return Liste;
}
