#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/EnumerationsMessages.h"
#include "data/valuetypes/GenreEspace.h"
#include "data/valuetypes/GenreIndividu.h"
#include "data/valuetypes/GenreRessource.h"
#include "queries/schema/SchemaBrv.h"
#include "queries/schema/TypesSchema.h"
#include "tables/competences/Type_GenreEvaluation.h"
#include "tables/history/Type_GenreHistorique.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/homework/Type_GenreElementCDT.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "tables/mirrors/Type_GenreGroupeServiceGEP.h"
#include "tables/mirrors/Type_GenreRelationRessourceGEP.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/questionnaires/TableBrv_Questionnaire.h"
#include "tables/questionnaires/TableBrv_RelationQuestionnaireExploitant.h"
#include "tables/questionnaires/TableBrv_RelationQuestionnaireRepondant.h"
#include "tables/references/Type_GenreFamille.h"
#include "tables/remaining/TableBrv_AbsenceFormatGEP.h"
#include "tables/remaining/TableBrv_Correspondance.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/Type_GenreGenerationAutomatiquePartie.h"

// An enumeration value and the class of the table of its articles, as written.
#define GENRE(Enumeration, Valeur, Table)                                                                    \
    { u"" #Enumeration, u"" #Valeur, u"" #Table, TypeInfo<Enumeration>(), Valeur }
#define GENRE_NON_CONSTRUIT(Enumeration, Valeur, Table)                                                      \
    { u"" #Enumeration, u"" #Valeur, u"" #Table }

std::span<const TEntreeGenre> SchemaGenresBrv() {
    static constexpr TEntreeGenre Liste[] = {
        GENRE(TypeGenreArticleDispo, GA_Professeur, TXiProfesseur),
        GENRE(TypeGenreArticleDispo, GA_Classe, TXiClasse),
        GENRE(TypeGenreArticleDispo, GA_Salle, TXiSalle),
        GENRE(TypeGenreArticleDispo, GA_Cours, TXiCours),

        GENRE(TypeCauseAnnulationCours, cacAbsence, TXiAbsenceRessource),

        GENRE(TypeGenreIndividuMessage, GIM_Professeur, TXiProfesseur),
        GENRE(TypeGenreIndividuMessage, GIM_Responsable, TXiResponsable),
        GENRE(TypeGenreIndividuMessage, GIM_IPR, TXiInspecteurPedagogique),
        GENRE(TypeGenreIndividuMessage, GIM_Personnel, TXiPersonnel),
        GENRE(TypeGenreIndividuMessage, GIM_Eleve, TXiEleve),
        GENRE(TypeGenreIndividuMessage, GIM_MaitreDeStage, TXiMaitreDeStage),
        GENRE(TypeGenreIndividuMessage, GIM_RespEntreprise, TXiEntreprise),

        GENRE(TypeGenreGenerationAutomatiquePartie, GAPMatiere, TXiMatiere),

        GENRE(TypeGenreRelationRessourceGEP, tgr_ClassePartie, TXiDivisionGEP),
        GENRE(TypeGenreRelationRessourceGEP, tgr_GroupeComposante, TXiGroupeGEP),

        GENRE(TypeGenreFamille, FAM_Professeur, TXiProfesseur),
        GENRE(TypeGenreFamille, FAM_Classe, TXiClasse),
        GENRE(TypeGenreFamille, FAM_Matiere, TXiMatiere),
        GENRE(TypeGenreFamille, FAM_Groupe, TXiGroupe),
        GENRE(TypeGenreFamille, FAM_Cours, TXiCours),
        GENRE(TypeGenreFamille, FAM_Eleve, TXiEleve),
        GENRE(TypeGenreFamille, FAM_Salle, TXiSalle),

        GENRE(TypeGenreRessource, Professeur, TXiProfesseur),
        GENRE(TypeGenreRessource, Classe, TXiClasse),
        GENRE(TypeGenreRessource, Salle, TXiSalle),
        GENRE(TypeGenreRessource, PartieDivision, TXiPartieDeClasse),
        GENRE(TypeGenreRessource, Groupe, TXiGroupe),

        GENRE(TypeCorrespondanceRessourceTlx, MatiereTlx, TXiMatiere),
        GENRE(TypeCorrespondanceRessourceTlx, ProfTlx, TXiProfesseur),
        GENRE(TypeCorrespondanceRessourceTlx, ClasseTlx, TXiClasse),
        GENRE(TypeCorrespondanceRessourceTlx, GroupeTlx, TXiGroupe),

        GENRE(TypeGenreGroupeServiceGEP, EstUneDivisionGEP, TXiDivisionGEP),
        GENRE(TypeGenreGroupeServiceGEP, EstUnGroupeGEP, TXiGroupeGEP),

        GENRE(TypeGenreService, GS_Matiere, TXiMatiere),
        GENRE(TypeGenreService, GS_SousMatiere, TXiSousMatiere),

        GENRE(TypeGenreRessourceEx, ProfesseurEx, TXiProfesseur),
        GENRE(TypeGenreRessourceEx, GroupeEx, TXiGroupe),
        GENRE(TypeGenreRessourceEx, ClasseEx, TXiClasse),
        GENRE(TypeGenreRessourceEx, PartieEx, TXiPartieDeClasse),
        GENRE(TypeGenreRessourceEx, SalleEx, TXiSalle),
        GENRE(TypeGenreRessourceEx, EleveEx, TXiEleve),
        GENRE(TypeGenreRessourceEx, ResponsableEx, TXiResponsable),
        GENRE(TypeGenreRessourceEx, PersonnelEx, TXiPersonnel),

        GENRE(TypeGenreAbsence, T_Absence, TXiMotifAbsenceEleve),
        GENRE(TypeGenreAbsence, T_Retard, TXiMotifRetard),

        GENRE(TypeGenreClasseHistorique, CH_Classe, TXiClasse),
        GENRE(TypeGenreClasseHistorique, CH_ClasseHistorique, TXiClasseHistorique),

        GENRE(TypeGenreEleveHistorique, EH_Eleve, TXiEleve),
        GENRE(TypeGenreEleveHistorique, EH_EleveHistorique, TXiEleveHistorique),

        GENRE(TypeGenreProfesseurHistorique, PH_Professeur, TXiProfesseur),
        GENRE(TypeGenreProfesseurHistorique, PH_ProfesseurHistorique, TXiProfesseurHistorique),

        GENRE(TypeGenreEspace, Espace_Professeur, TXiProfesseur),
        GENRE(TypeGenreEspace, Espace_Parent, TXiResponsable),
        GENRE(TypeGenreEspace, Espace_Eleve, TXiEleve),
        GENRE(TypeGenreEspace, Espace_Entreprise, TXiMaitreDeStage),
        GENRE(TypeGenreEspace, Espace_Academie, TXiInspecteurPedagogique),
        GENRE(TypeGenreEspace, Espace_Etablissement, TXiPersonnel),

        GENRE(TypeGenreInternetPublic, InternetPublic_Classe, TXiClasse),
        GENRE(TypeGenreInternetPublic, InternetPublic_Groupe, TXiGroupe),
        GENRE(TypeGenreInternetPublic, InternetPublic_Professeur, TXiProfesseur),
        GENRE(TypeGenreInternetPublic, InternetPublic_Parent, TXiResponsable),
        GENRE(TypeGenreInternetPublic, InternetPublic_Eleve, TXiEleve),
        GENRE(TypeGenreInternetPublic, InternetPublic_MaitreDeStage, TXiMaitreDeStage),
        GENRE(TypeGenreInternetPublic, InternetPublic_Inspecteur, TXiInspecteurPedagogique),
        GENRE(TypeGenreInternetPublic, InternetPublic_Personnel, TXiPersonnel),

        GENRE(TypeGenreRessourcePhoto, PHOTO_Eleve, TXiEleve),
        GENRE(TypeGenreRessourcePhoto, PHOTO_Professeur, TXiProfesseur),
        GENRE(TypeGenreRessourcePhoto, PHOTO_Personnel, TXiPersonnel),

        GENRE(TypeParticipantConseil, PC_Professeur, TXiProfesseur),
        GENRE(TypeParticipantConseil, PC_Eleve, TXiEleve),
        GENRE(TypeParticipantConseil, PC_Responsable, TXiResponsable),
        GENRE(TypeParticipantConseil, PC_Personnel, TXiPersonnel),

        GENRE(TypeGenrePrecisionDroitPour, GPDP_GroupeUtilisateur, TXiCopieGroupeUtilisateur),
        GENRE(TypeGenrePrecisionDroitPour, GPDP_Utilisateur, TXiCopieUtilisateur),
        GENRE(TypeGenrePrecisionDroitPour, GPDP_ProfilProfesseur, TXiAutorisationProfesseur),
        GENRE(TypeGenrePrecisionDroitPour, GPDP_Professeur, TXiProfesseur),

        GENRE(TypeGenrePrecisionDroitSur, GPDS_Cours, TXiCours),
        GENRE(TypeGenrePrecisionDroitSur, GPDS_Salle, TXiSalle),

        GENRE(TypeGenreConvocationConseil, GCC_President, TXiPersonnel),
        GENRE(TypeGenreConvocationConseil, GCC_Eleve, TXiEleve),
        GENRE(TypeGenreConvocationConseil, GCC_Responsable, TXiResponsable),
        GENRE(TypeGenreConvocationConseil, GCC_AutrePersonnel, TXiPersonnel),

        GENRE(TypeGenreConvocationVieScolaire, CVS_Retard, TXiRetard),
        GENRE(TypeGenreConvocationVieScolaire, CVS_Absence, TXiAbsenceEleve),
        GENRE(TypeGenreConvocationVieScolaire, CVS_Observation, TXiObservationProfesseurEleve),
        GENRE(TypeGenreConvocationVieScolaire, CVS_Punition, TXiPunition),

        GENRE(TypeGenreElementDossier, GE_Absence, TXiAbsenceEleve),
        GENRE(TypeGenreElementDossier, GE_Retard, TXiRetard),
        GENRE(TypeGenreElementDossier, GE_Dispense, TXiDispense),
        GENRE(TypeGenreElementDossier, GE_Punition, TXiPunition),
        GENRE(TypeGenreElementDossier, GE_Sanction, TXiSanction),
        GENRE(TypeGenreElementDossier, GE_Communication, TXiCommunication),
        GENRE(TypeGenreElementDossier, GE_ConvocationVS, TXiConvocationVieScolaire),

        GENRE(TypeGenreAbsenceRetard, GAR_Absence, TXiAbsenceEleve),
        GENRE(TypeGenreAbsenceRetard, GAR_Retard, TXiRetard),
        GENRE(TypeGenreAbsenceRetard, GAR_AbsenceRepas, TXiAbsenceRepas),
        GENRE(TypeGenreAbsenceRetard, GAR_AbsenceInternat, TXiAbsenceInternat),

        GENRE(TypeGenreRencontre, GR_Session, TXiSessionRencontre),
        GENRE(TypeGenreRencontre, GR_Professeur, TXiProfesseur),
        GENRE(TypeGenreRencontre, GR_Responsable, TXiResponsable),
        GENRE(TypeGenreRencontre, GR_Rencontre, TXiRencontre),

        GENRE(TypeGenreIndividu, tGI_Inspecteur, TXiInspecteurPedagogique),
        GENRE(TypeGenreIndividu, tGI_Personnel, TXiPersonnel),
        GENRE(TypeGenreIndividu, tGI_Professeur, TXiProfesseur),
        GENRE(TypeGenreIndividu, tGI_ProfesseurHistorique, TXiProfesseurHistorique),
        GENRE(TypeGenreIndividu, tGI_PersonnelHistorique, TXiPersonnelHistorique),

        GENRE(TypeGenreEvaluation, tGE_Evaluation, TXiEvaluation),
        GENRE(TypeGenreEvaluation, tGE_EvaluationHistorique, TXiEvaluationHistorique),

        GENRE(TypeGenreElementCDT, tGECDT_ContenuDeCours, TXiContenuDeCours),
        GENRE(TypeGenreElementCDT, tGECDT_TravailAFaire, TXiTravailAFaire),

        GENRE(TypeGenreClasseurEdition, GCE_CahierDeTexte, TXiCahierDeTexte),
        GENRE(TypeGenreClasseurEdition, GCE_Progression, TXiDossierProgression),

        GENRE(TypeGenreExploitantQuestionnaire, GEQ_TravailAFaire, TXiTravailAFaire),
        GENRE(TypeGenreExploitantQuestionnaire, GEQ_Devoir, TXiDevoir),
        GENRE(TypeGenreExploitantQuestionnaire, GEQ_Competence, TXiRelationEvaluationSousItem),

        GENRE(TypeGenreProprietaireQuestionnaire, GPQ_Professeur, TXiProfesseur),
        GENRE(TypeGenreProprietaireQuestionnaire, GPQ_Personnel, TXiPersonnel),

        GENRE(TypeGenreRepondantQuestionnaire, GRQ_Eleve, TXiEleve),
        GENRE(TypeGenreRepondantQuestionnaire, GRQ_Responsable, TXiResponsable),
    };
    return Liste;
}

#undef GENRE
#undef GENRE_NON_CONSTRUIT
