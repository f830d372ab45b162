#pragma once
// The declarations of the services of pupils' internships and of the bodies around them: the
// internships with their links to grading periods, the sessions (of this year and of former
// years) and the resources they concern, the subjects, the tutors, referent teachers and
// follow-ups of an internship, and the host structures, head offices and company trades.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first). The getters of the tutors' links, head offices and company trades
// answer nil when the base serves no such service.

#include "data/valuetypes/GenreIndividu.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/IntervalDateTime.h"
#include "data/valuetypes/UtilitaireDate.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/internships/TableBrv_RelationEntrepriseMetier.h"
#include "tables/internships/TableBrv_RelationSessionDeStageRessource.h"
#include "tables/internships/TableBrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableBrv_RelationStagePeriodeNotation.h"
#include "tables/internships/TableBrv_SessionDeStage.h"
#include "tables/internships/TableBrv_SessionDeStageHistorique.h"
#include "tables/internships/TableBrv_SiegeSocial.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/internships/TableBrv_SuiviStage.h"
#include "tables/internships/TableBrv_SujetDeStage.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/schoollife/TableBrv_StructureAccueil.h"

#include <span>

TLX_SERVICE(IServiceStage, "{4BC54337-7396-4C0E-A214-8122248214E7}",
    (void, CreerSurModele, (Var, TypeStage, AStage), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroSessionDeStage), (Entree, uint32_t, ANumeroEleve),
        (Entree, uint32_t, ANumeroEntreprise), (Entree, uint32_t, ANumeroSujetDeStage),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNumeroSessionDeStage, (Entree, uint32_t, ANumeroStage), (Entree, uint32_t, ANumeroSessionDeStage),
        (Entree, bool, AAvecGestionRelationsRessources)),
    (ComPtr<IResultat>, ModifierNumerosSessionDeStageTableau, (Const, std::span<const uint32_t>, ATableauStage),
        (Entree, uint32_t, ANumeroSessionDeStage), (Entree, bool, AAvecGestionRelationsRessources),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDates, (Entree, uint32_t, ANumeroStage), (Const, TIntervalDatetimeDynArray, ADates)),
    (void, ModifierSujetDetaille, (Entree, uint32_t, ANumeroStage), (Const, String, ASujetDetaille)),
    (void, ModifierModalitesConcertation, (Entree, uint32_t, ANumeroStage), (Const, String, AModalitesConcertation)),
    (void, ModifierObjectifs, (Entree, uint32_t, ANumeroStage), (Const, String, AObjectifs)),
    (void, ModifierActivitesPrevues, (Entree, uint32_t, ANumeroStage), (Const, String, AActivitesPrevues)),
    (void, ModifierCompetencesVisees, (Entree, uint32_t, ANumeroStage), (Const, String, ACompetencesVisees)),
    (void, ModifierModalitesEvaluation, (Entree, uint32_t, ANumeroStage), (Const, String, AModalitesEvaluation)),
    (void, ModifierCommentaire, (Entree, uint32_t, ANumeroStage), (Const, String, ACommentaire)),
    (void, ModifierSignatureConvention, (Entree, uint32_t, ANumeroStage), (Entree, bool, ASignatureConvention)),
    (void, ModifierOffreDeStage, (Entree, uint32_t, ANumeroStage), (Entree, uint32_t, ANumeroOffreDeStage)),
    (void, ModifierSujetDeStage, (Entree, uint32_t, ANumeroStage), (Entree, uint32_t, ANumeroSujetDeStage)),
    (void, ModifierEntreprise, (Entree, uint32_t, ANumeroStage), (Entree, uint32_t, ANumeroEntreprise)),
    (void, ModifierDateInterruption, (Entree, uint32_t, ANumeroStage), (Entree, TDateTime, ADateInterruption)),
    (ComPtr<IResultat>, ModifierSujetDeStageTableau, (Const, std::span<const uint32_t>, ATableauStages),
        (Entree, uint32_t, ANumeroSujetDeStage), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierNumeroSessionStageHistorique, (Entree, uint32_t, ANumeroStage),
        (Entree, uint32_t, ANumeroSessionStageHistorique)),
    (ComPtr<IResultat>, ModifierNumeroSessionStageHistoriqueTableau, (Const, std::span<const uint32_t>, ATableauStages),
        (Entree, uint32_t, ANumeroSessionStageHistorique), (Entree, TypeOptionOperationTableau, AOption)),
    (void, EnleverSessionDeStage, (Entree, uint32_t, ANumeroStage)),
    (ComPtr<IResultat>, EnleverSessionDeTableauStages, (Const, std::span<const uint32_t>, ATableauStages),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, EnleverSessionDeStageHistorique, (Entree, uint32_t, ANumeroStage)),
    (ComPtr<IResultat>, EnleverSessionHistoriqueDeTableauStages, (Const, std::span<const uint32_t>, ATableauStages),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroStage)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauStages),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Stage)

TLX_SERVICE(IServiceRelationStagePeriodeNotation, "{67F2D5A0-6B8D-4867-83B6-889D7176BA1D}",
    (void, CreerSurModele, (Var, TypeRelationStagePeriodeNotation, ARelationStagePeriodeNotation),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroStage), (Entree, uint32_t, ANumeroPeriodeNotation),
        (Sortie, uint32_t, ANumeroCree)),
    (void, CreerTableau, (Const, std::span<const uint32_t>, ATableauNumeroStage),
        (Const, std::span<const uint32_t>, ATableauPeriodesNotation), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationStagePeriodeNotation)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsStagePeriodeNotation),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationStagePeriodeNotation)

TLX_SERVICE(IServiceSessionDeStage, "{F8EF4760-BF0A-4516-8F59-5FA9AEAC68DB}",
    (void, CreerSurModele, (Var, TypeSessionDeStage, ASessionDeStage), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroSessionDeStage), (Const, String, ALibelle)),
    (void, ModifierTypeDeStage, (Entree, uint32_t, ANumeroSessionDeStage), (Entree, uint32_t, ANumeroTypeDeStage)),
    (void, ModifierDates, (Entree, uint32_t, ANumeroSessionDeStage), (Const, TIntervalDatetimeDynArray, ADates)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSessionDeStage)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauSessionsDeStage),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(SessionDeStage)

TLX_SERVICE(IServiceSessionDeStageHistorique, "{656E5089-D3C1-4E57-8488-38510C0B8D98}",
    (void, CreerSurModele, (Var, TypeSessionDeStageHistorique, ASessionDeStageHistorique),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Entree, uint32_t, ANumeroTypeDeStage), (Entree, int32_t, AAnnee),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSessionDeStageHistorique)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauSessionsDeStageHistorique),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(SessionDeStageHistorique)

TLX_SERVICE(IServiceSujetDeStage, "{922B39F8-5052-4271-9D27-A5620A6D7A94}",
    (void, CreerSurModele, (Var, TypeSujetDeStage, ASujetDeStage), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroSujetDeStage), (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSujetDeStage)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauSujetsDeStage),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(SujetDeStage)

TLX_SERVICE(IServiceRelationSessionDeStageRessource, "{B39B54F8-9420-4375-98F2-F6719B12E2B6}",
    (void, CreerSurModele, (Var, TypeRelationSessionDeStageRessource, ARelationSessionDeStageRessource),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroSessionDeStage), (Entree, TypeGenreRessource, AGenreRessource),
        (Entree, uint32_t, ANumeroRessource), (Sortie, uint32_t, ANumeroCree)),
    (ComPtr<IResultat>, CreerTableau, (Entree, uint32_t, ANumeroSessionDeStage),
        (Entree, TypeGenreRessource, AGenreRessource), (Const, std::span<const uint32_t>, ATableauRessources),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationSessionDeStageRessource)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsSessionDeStageRessource),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationSessionDeStageRessource)

TLX_SERVICE(IServiceRelationStageMaitreDeStage, "{247A61B5-D8A9-457A-9987-D7EDF60144E8}",
    (void, CreerSurModele, (Var, TypeRelationStageMaitreDeStage, ARelationStageMaitreDeStage),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroStage), (Entree, uint32_t, ANumeroMaitreDeStage),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierAppreciation, (Entree, uint32_t, ANumeroRelationStageMaitreDeStage),
        (Const, String, AAppreciation)),
    (void, ModifierOrdreHierarchique, (Entree, uint32_t, ANumeroRelationStageMaitreDeStage),
        (Const, int32_t, AOrdreHierarchique)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationStageMaitreDeStage)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsStageMaitreDeStage),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE_FACULTATIF(RelationStageMaitreDeStage)

TLX_SERVICE(IServiceRelationStageProfesseur, "{C3FD9D04-B9AF-43AF-BCC2-43587F1CCAEA}",
    (void, Creer, (Entree, uint32_t, ANumeroStage), (Entree, uint32_t, ANumeroProfesseur),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierOrdreHierarchique, (Entree, uint32_t, ANumeroRelationStageProfesseur),
        (Const, int32_t, AOrdreHierarchique)),
    (void, ModifierAppreciation, (Entree, uint32_t, ANumeroRelationStageProfesseur), (Const, String, AAppreciation)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationStageProfesseur)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsStageProfesseur),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationStageProfesseur)

TLX_SERVICE(IServiceSuiviStage, "{521257AB-6C71-406E-B0FE-38A94DC84E08}",
    (void, CreerSurModele, (Var, TypeSuiviStage, ASuiviStage), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroStage), (Entree, uint32_t, ANumeroObjetDossier),
        (Entree, TDateTime, ADate), (Entree, TypeGenreIndividu, AGenreIndividu), (Entree, uint32_t, ANumeroIndividu),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierDate, (Entree, uint32_t, ANumeroSuiviStage), (Entree, TDateTime, ADate)),
    (void, ModifierObjetDossier, (Entree, uint32_t, ANumeroSuiviStage), (Entree, uint32_t, ANumeroObjetDossier)),
    (void, ModifierLieuDossier, (Entree, uint32_t, ANumeroSuiviStage), (Entree, uint32_t, ANumeroLieuDossier)),
    (void, ModifierCommentaire, (Entree, uint32_t, ANumeroSuiviStage), (Const, String, ACommentaire)),
    (void, ModifierLettreType, (Entree, uint32_t, ANumeroSuiviStage), (Entree, uint32_t, ANumeroLettreType)),
    (ComPtr<IResultat>, ModifierLettreTypeTableau, (Const, std::span<const uint32_t>, ATableauSuivisStage),
        (Entree, uint32_t, ANumeroLettreType), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierSMSType, (Entree, uint32_t, ANumeroSuiviStage), (Entree, uint32_t, ANumeroSMSType)),
    (ComPtr<IResultat>, ModifierSMSTypeTableau, (Const, std::span<const uint32_t>, ATableauSuivisStage),
        (Entree, uint32_t, ANumeroSMSType), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierMaitreDeStage, (Entree, uint32_t, ANumeroSuiviStage), (Entree, uint32_t, ANumeroMaitreDeStage)),
    (void, ModifierIndividu, (Entree, uint32_t, ANumeroSuiviStage), (Entree, TypeGenreIndividu, AGenreIndividu),
        (Entree, uint32_t, ANumeroIndividu)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSuiviStage)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauSuiviStage),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE_FACULTATIF(SuiviStage)

// The operations' names keep the wire's spelling ("Modifer").
TLX_SERVICE(IServiceStructureAccueil, "{962C5AC7-3EC2-429D-A00B-40345EA1CF56}",
    (void, CreerSurModele, (Var, TypeStructureAccueil, AStructureAccueil), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ANom), (Sortie, uint32_t, ANumeroCree)),
    (void, ModiferSurModele, (Entree, uint32_t, ANumeroStructureAccueil), (Var, TypeStructureAccueil, AStructureAccueil)),
    (void, ModiferNom, (Entree, uint32_t, ANumeroStructureAccueil), (Const, String, ANom)),
    (void, ModiferCoordonnees, (Entree, uint32_t, ANumeroStructureAccueil), (Entree, uint32_t, ANumeroCoordonnes)),
    (void, Supprimer, (Entree, uint32_t, ANumeroStructureAccueil)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauStructureAccueil),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(StructureAccueil)

TLX_SERVICE(IServiceSiegeSocial, "{4BCD9F33-5361-41FC-A5BA-97CF8218EF8A}",
    (void, CreerSurModele, (Var, TypeSiegeSocial, ASiegeSocial), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroSiegeSocial), (Const, TypeSiegeSocial, ASiegeSocial)),
    (void, Creer, (Const, String, ANom), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNom, (Entree, uint32_t, ANumeroSiegeSocial), (Const, String, ANom)),
    (void, ModifierAdresse1, (Entree, uint32_t, ANumeroSiegeSocial), (Const, String, AAdresse1)),
    (void, ModifierAdresse2, (Entree, uint32_t, ANumeroSiegeSocial), (Const, String, AAdresse2)),
    (void, ModifierAdresse3, (Entree, uint32_t, ANumeroSiegeSocial), (Const, String, AAdresse3)),
    (void, ModifierAdresse4, (Entree, uint32_t, ANumeroSiegeSocial), (Const, String, AAdresse4)),
    (void, ModifierCodePostal, (Entree, uint32_t, ANumeroSiegeSocial), (Const, String, ACodePostal)),
    (void, ModifierVille, (Entree, uint32_t, ANumeroSiegeSocial), (Entree, uint32_t, ANumeroVille)),
    (void, ModifierPays, (Entree, uint32_t, ANumeroSiegeSocial), (Entree, uint32_t, ANumeroPays)),
    (void, ModifierTelFixe, (Entree, uint32_t, ANumeroSiegeSocial), (Const, String, ATelFixe)),
    (void, ModifierTelMobile, (Entree, uint32_t, ANumeroSiegeSocial), (Const, TypeTelephonePortable, ATelMobile)),
    (void, ModifierFax, (Entree, uint32_t, ANumeroSiegeSocial), (Const, String, AFax)),
    (void, ModifierEMail, (Entree, uint32_t, ANumeroSiegeSocial), (Const, String, AEMail)),
    (void, ModifierNoSIRET, (Entree, uint32_t, ANumeroSiegeSocial), (Const, String, ANoSIRET)),
    (void, ModifierNoURSSAF, (Entree, uint32_t, ANumeroSiegeSocial), (Const, String, ANoURSSAF)),
    (void, ModifierNumeroCompagnieAssurance, (Entree, uint32_t, ANumeroSiegeSocial),
        (Entree, uint32_t, ANumeroAssurance)),
    (void, ModifierPoliceAssurance, (Entree, uint32_t, ANumeroSiegeSocial), (Const, String, ANumeroAssurance)),
    (void, ModifierCoordonnees, (Entree, uint32_t, ANumeroSiegeSocial), (Const, TypeCoordonnees, ACoordonnee)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSiegeSocial)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauSiegeSocial),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE_FACULTATIF(SiegeSocial)

TLX_SERVICE(IServiceRelationEntrepriseMetier, "{CE4ED841-434A-4B47-A6C4-CEE8EB26757A}",
    (void, Creer, (Entree, uint32_t, ANumeroEntreprise), (Entree, uint32_t, ANumeroMetier),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierEntreprise, (Entree, uint32_t, ANumeroRelationEntrepriseMetier),
        (Entree, uint32_t, ANumeroEntreprise)),
    (void, ModifierMetier, (Entree, uint32_t, ANumeroRelationEntrepriseMetier), (Entree, uint32_t, ANumeroMetier)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationEntrepriseMetier)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE_FACULTATIF(RelationEntrepriseMetier)
