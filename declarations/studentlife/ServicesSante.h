#pragma once
// The declarations of the services of the infirmary and of medical files: visits to the
// infirmary, medical files with their links to medical information items, and the acts given.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/schoollife/TableBrv_ActeMedical.h"
#include "tables/schoollife/TableBrv_DossierMedical.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/schoollife/TableBrv_RelationDossierInfoMedical.h"

#include <span>

TLX_SERVICE(IServicePassageInfirmerie, "{408EE788-3CBC-4EEB-AFE6-67F57C9269AC}",
    (void, CreerSurModele, (Var, TypePassageInfirmerie, APassageInfirmerie), (Sortie, uint32_t, ANumeroCree)),
    (void, GererSaisiePourLesEleves, (Const, std::span<const uint32_t>, ATableauEleves), (Entree, uint32_t, APlace),
        (Entree, uint32_t, APlaceFinTheorique)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroPassageInfirmerie),
        (Var, TypePassageInfirmerie, APassageInfirmerie)),
    (void, ModifierHeureDepart, (Entree, uint32_t, ANumeroPassageInfirmerie), (Entree, TDateTime, AHeureDepart)),
    (void, ModifierHeureRetour, (Entree, uint32_t, ANumeroPassageInfirmerie), (Entree, TDateTime, AHeureRetour)),
    (void, ModifierAccompagnateur, (Entree, uint32_t, ANumeroPassageInfirmerie),
        (Entree, uint32_t, ANumeroAccompagnateur)),
    (void, ModifierCommentaire, (Entree, uint32_t, ANumeroPassageInfirmerie), (Const, String, ACommentaire)),
    (void, ModifierHorsCours, (Entree, uint32_t, ANumeroPassageInfirmerie), (Entree, bool, AHorsCours)),
    (void, AjouterSymptomesMedicaux, (Entree, uint32_t, ANumeroPassageInfirmerie),
        (Const, std::span<const uint32_t>, ANumerosSymptomes)),
    (void, SupprimerSymptomesMedicaux, (Entree, uint32_t, ANumeroPassageInfirmerie),
        (Const, std::span<const uint32_t>, ANumerosSymptomes)),
    (void, AjouterActesMedicaux, (Entree, uint32_t, ANumeroPassageInfirmerie),
        (Const, std::span<const uint32_t>, ANumerosActes)),
    (void, SupprimerActesMedicaux, (Entree, uint32_t, ANumeroPassageInfirmerie),
        (Const, std::span<const uint32_t>, ANumerosActes)),
    (void, ModifierTypeIntervention, (Entree, uint32_t, ANumeroPassageInfirmerie),
        (Entree, TypeTypeInterventionInfirmerie, ATypeIntervention)),
    (void, ModifierIssueIntervention, (Entree, uint32_t, ANumeroPassageInfirmerie),
        (Entree, TypeIssueInterventionInfirmerie, AIssueIntervention)),
    (void, Supprimer, (Entree, uint32_t, ANumeroPassageInfirmerie)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauPassagesInfirmerie),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierConfidentialiteCommentaireInfirmerie, (Entree, uint32_t, ANumeroPassageInfirmerie),
        (Entree, bool, AConfidentiel)),
    (void, ModifierPublicationWeb, (Entree, uint32_t, ANumeroPassageInfirmerie), (Entree, bool, APublicationWeb)))
TLX_GETTER_SERVICE(PassageInfirmerie)

TLX_SERVICE(IServiceDossierMedical, "{8832A548-23D8-4102-905C-D700B0BD8488}",
    (void, CreerSurModele, (Var, TypeDossierMedical, ADossierMedical), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ANomMedecin), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNomMedecin, (Entree, uint32_t, ANumeroDossierMedical), (Const, String, ANomMedecin)),
    (void, ModifierTelephoneMedecin, (Entree, uint32_t, ANumeroDossierMedical), (Const, String, ATelephoneMedecin)),
    (void, ModifierHospitalisationAutorise, (Entree, uint32_t, ANumeroDossierMedical),
        (Entree, bool, AHospitatlisationAutorise)),
    (void, ModifierCommentaire, (Entree, uint32_t, ANumeroDossierMedical), (Const, String, ACommentaire)),
    (void, ModifierCommentaireParent, (Entree, uint32_t, ANumeroDossierMedical), (Const, String, ACommentaireParent)),
    (void, Supprimer, (Entree, uint32_t, ANumeroDossierMedical)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauDossiersMedicaux),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(DossierMedical)

TLX_SERVICE(IServiceRelationDossierInfoMedical, "{48445FE7-BADB-4C05-805C-4C2A5D76C3C9}",
    (void, CreerSurModele, (Var, TypeRelationDossierInfoMedical, ARelationDossierInfoMedical),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroDossierMedical), (Entree, uint32_t, ANumeroInfoMedicale),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierDateRappel, (Entree, uint32_t, ANumeroRelationDossierInfoMedical), (Entree, TDateTime, ADateRappel)),
    (ComPtr<IResultat>, CreerTableau, (Entree, uint32_t, ANumeroDossierMedical),
        (Const, std::span<const uint32_t>, ATableauInfoMedicale), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierInfosMedicalesDeLEleve, (Entree, uint32_t, ANumeroEleve),
        (Const, std::span<const uint32_t>, ATableauInfosMedicalesAAjouter),
        (Const, std::span<const uint32_t>, ATableauInfosMedicalesAEnlever), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationDossierInfoMedical)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsDossierInfoMedical),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationDossierInfoMedical)

TLX_SERVICE(IServiceActeMedical, "{11841725-73C1-47B6-9A9A-9FC2699F764A}",
    (void, CreerSurModele, (Var, TypeActeMedical, AActeMedical), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroActeMedical), (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroActeMedical)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauActesMedicals),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(ActeMedical)
