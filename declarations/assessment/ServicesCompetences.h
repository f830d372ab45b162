#pragma once
// The declarations of the services of the competence framework: stages, pillar elements,
// competences and sub-items, acquisition levels, the pillars' links to stages, pupils'
// validations and results, brevet information, the head's opinions, the evaluations with
// what they evaluate and the pupils' results on them.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/GenreIndividu.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/text/TypesAffichage.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/competences/TableBrv_AvisChefDEtablissement.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/competences/TableBrv_RelationEleveElementPilier.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "tables/competences/TableBrv_SousItem.h"

#include <span>
#include <vector>

// Pupils' results handed over several at once.
using TTypeRelationEleveCompetenceDynArray = std::vector<TypeRelationEleveCompetence>;
using TTypeRelationEleveSousItemDynArray = std::vector<TypeRelationEleveSousItem>;
using TTypeRelationEleveElementPilierDynArray = std::vector<TypeRelationEleveElementPilier>;
using TTypeRelationEvaluationSousItemDynArray = std::vector<TypeRelationEvaluationSousItem>;
using TTypeRelationEvaluationEleveDynArray = std::vector<TypeRelationEvaluationEleve>;

TLX_SERVICE(IServiceCompetence, "{AD7F0E46-AFBE-47F9-90FE-EF34C89F946D}",
    (void, CreerSurModele, (Var, TypeCompetence, ACompetence), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroElementPilierDeCompetence), (Entree, int32_t, AOrdre),
        (Const, String, ALibelle), (Const, String, AIdCompetence), (Entree, bool, ADepuisXML),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroCompetence), (Var, TypeCompetence, ACompetence)),
    (void, ModifierCode, (Entree, uint32_t, ANumeroCompetence), (Const, String, ACode)),
    (void, ModifierTexteLibelle, (Entree, uint32_t, ANumeroCompetence), (Const, String, ALibelle)),
    (void, EchangerOrdre, (Entree, uint32_t, ANumeroCompetenceA), (Entree, uint32_t, ANumeroCompetenceB)),
    (void, Supprimer, (Entree, uint32_t, ANumeroCompetence)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauCompetences),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Competence)

TLX_SERVICE(IServiceElementPilierDeCompetence, "{C90AFCFE-C755-4E8E-89B3-42EAA9608E18}",
    (void, CreerSurModele, (Var, TypeElementPilierDeCompetence, AElementPilierDeCompetence),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroPilierDeCompetence), (Entree, uint32_t, ANumeroPalier),
        (Entree, int32_t, AOrdre), (Const, String, ALibelle), (Const, String, ACodeReference),
        (Entree, bool, ADepuisXML), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierCode, (Entree, uint32_t, ANumeroElementPilierDeCompetence), (Const, String, ACode)),
    (void, ModifierPalier, (Entree, uint32_t, ANumeroElementPilierDeCompetence), (Entree, uint32_t, ANumeroPalier)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroElementPilierDeCompetence), (Const, String, ALibelle)),
    (void, EchangerOrdre, (Entree, uint32_t, ANumeroElementPilierA), (Entree, uint32_t, ANumeroElementPilierB)),
    (void, Supprimer, (Entree, uint32_t, ANumeroElementPilierDeCompetence)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauElementsPilierDeCompetence),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(ElementPilierDeCompetence)

TLX_SERVICE(IServiceNiveauDAcquisition, "{3020DE2F-EA34-4740-9ED1-398B18C0327D}",
    (void, CreerSurModele, (Var, TypeNiveauDAcquisition, ANiveauDAcquisition), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Entree, int32_t, AOrdre), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroNiveauDAcquisition),
        (Var, TypeNiveauDAcquisition, ANiveauDAcquisition)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroNiveauDAcquisition), (Const, String, ALibelle)),
    (void, ModifierAbreviation, (Entree, uint32_t, ANumeroNiveauDAcquisition), (Const, String, AAbreviation)),
    (void, ModifierOrdre, (Entree, uint32_t, ANumeroNiveauDAcquisition), (Entree, int32_t, AOrdre)),
    (void, ModifierCouleur, (Entree, uint32_t, ANumeroNiveauDAcquisition), (Entree, TColor, ACouleur)),
    (void, ModifierActifPour, (Entree, uint32_t, ANumeroNiveauDAcquisition),
        (Entree, TypeChoixValidationCompetence, AActifPour)),
    (void, ModifierModifiable, (Entree, uint32_t, ANumeroNiveauDAcquisition), (Entree, bool, AModifiable)),
    (void, Supprimer, (Entree, uint32_t, ANumeroNiveauDAcquisition)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauNiveauxDAcquisition),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(NiveauDAcquisition)

TLX_SERVICE(IServicePalier, "{383A090F-3D78-47CB-A7BB-7E7B8E9CEE05}",
    (void, CreerSurModele, (Var, TypePalier, APalier), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Const, String, ACode), (Entree, int32_t, AOrdre),
        (Const, String, AEquivalenceCadreEuropeen), (Entree, bool, ADepuisXML), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroPalier), (Var, TypePalier, APalier)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroPalier), (Const, String, ALibelle)),
    (void, ModifierCode, (Entree, uint32_t, ANumeroPalier), (Const, String, ACode)),
    (void, ModifierEquivalenceCadreEuropeen, (Entree, uint32_t, ANumeroPalier),
        (Const, String, AEquivalenceCadreEuropeen)),
    (void, EchangerOrdre, (Entree, uint32_t, ANumeroPalierA), (Entree, uint32_t, ANumeroPalierB)),
    (void, Supprimer, (Entree, uint32_t, ANumeroPalier)),
    (ComPtr<IResultat>, SupprimerTableauPiliersDeCompetence,
        (Const, std::span<const uint32_t>, ATableauPiliersDeCompetence), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Palier)

TLX_SERVICE(IServiceSousItem, "{A2512A19-6E7F-4D5C-AFB1-71DB920CE41D}",
    (void, CreerSurModele, (Var, TypeSousItem, ASousItem), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroSousItem), (Var, TypeSousItem, ASousItem)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroSousItem), (Const, String, ALibelle)),
    (void, ModifierCode, (Entree, uint32_t, ANumeroSousItem), (Const, String, ACode)),
    (void, EchangerOrdre, (Entree, uint32_t, ANumeroSousItemA), (Entree, uint32_t, ANumeroSousItemB)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSousItem)))
TLX_GETTER_SERVICE(SousItem)

TLX_SERVICE(IServiceRelationEleveCompetence, "{F6490704-911A-4759-8785-02A41875EBB1}",
    (void, CreerSurModele, (Var, TypeRelationEleveCompetence, ARelationEleveCompetence),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroCompetence),
        (Entree, uint32_t, ANumeroRelationElevePilier), (Entree, TDateTime, ADateEvaluation),
        (Entree, uint32_t, ANumeroNiveauDAcquisition), (Entree, bool, AImportee),
        (Entree, TypeGenreIndividu, AGenreIndividu), (Entree, uint32_t, ANumeroIndividu),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNiveauDAcquisition, (Entree, uint32_t, ANumeroRelationEleveCompetence),
        (Entree, uint32_t, ANumeroNiveauDAcquisition)),
    (ComPtr<IResultat>, ModifierNiveauDAcquisitionTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsEleveCompetence),
        (Entree, uint32_t, ANumeroNiveauDAcquisition), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDateEvaluation, (Entree, uint32_t, ANumeroRelationEleveCompetence),
        (Entree, TDateTime, ADateEvaluation)),
    (ComPtr<IResultat>, ModifierDateEvaluationTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsEleveCompetence), (Entree, TDateTime, ADateEvaluation),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDonneeImportee, (Entree, uint32_t, ANumeroRelationEleveCompetence), (Entree, bool, AImportee)),
    (void, ModifierIndividu, (Entree, uint32_t, ANumeroRelationEleveCompetence),
        (Entree, TypeGenreIndividu, AGenreIndividu), (Entree, uint32_t, ANumeroIndividu)),
    (ComPtr<IResultat>, ModifierIndividuTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsEleveCompetence),
        (Entree, TypeGenreIndividu, AGenreIndividu), (Entree, uint32_t, ANumeroIndividu),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierNumeroRelElevePilier, (Entree, uint32_t, ANumeroRelationEleveCompetence),
        (Entree, uint32_t, ANumeroRelationElevePilier)),
    (void, CreerListe, (Const, TTypeRelationEleveCompetenceDynArray, ATableauRelationsEleveCompetence)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationEleveCompetence)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsEleveCompetence),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationEleveCompetence)

TLX_SERVICE(IServiceRelationElevePilierDeCompetence, "{1851F5E9-3102-4322-BED1-89C3B71EFADB}",
    (void, CreerSurModele, (Var, TypeRelationElevePilierDeCompetence, ARelationElevePilierDeCompetence),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroPilierDeCompetence),
        (Entree, uint32_t, ANumeroPalier), (Entree, uint32_t, ANumeroService), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierService, (Entree, uint32_t, ANumeroRelationElevePilierDeCompetence),
        (Entree, uint32_t, ANumeroService)),
    (void, ModifierNiveauDAcquisition, (Entree, uint32_t, ANumeroRelationElevePilierDeCompetence),
        (Entree, uint32_t, ANumeroNiveauDAcquisition)),
    (ComPtr<IResultat>, ModifierNiveauDAcquisitionTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, uint32_t, ANumeroNiveauDAcquisition), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse, (Entree, uint32_t, ANumeroEleve),
        (Entree, uint32_t, ANumeroNouvelleClasse), (Entree, uint32_t, ANumeroAncienneClasse)),
    (void, ModifierObservation, (Entree, uint32_t, ANumeroRelationElevePilierDeCompetence),
        (Const, String, AObservation)),
    (void, ModifierDate, (Entree, uint32_t, ANumeroRelationElevePilierDeCompetence), (Entree, TDateTime, ADate)),
    (ComPtr<IResultat>, ModifierDateTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TDateTime, ADate), (Entree, TypeOptionOperationTableau, AOption)),
    (void, AjouterLVE, (Entree, uint32_t, ANumeroEleve)),
    (void, AjouterLVESurChangementStickerLVE, (Entree, uint32_t, ANumeroMatiere),
        (Entree, bool, AAncienneValeurLVE), (Entree, bool, ANouvelleValeurLVE)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationElevePilierDeCompetence)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationElevePilierDeCompetence)

TLX_SERVICE(IServiceRelationEleveSousItem, "{3FB3E4B8-BF53-4E1E-BBB4-285CA2BA99D3}",
    (void, Creer, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroSousItem),
        (Entree, uint32_t, ANumeroRelationElevePilier), (Entree, uint32_t, ANumeroNiveauDAcquisition),
        (Entree, TDateTime, ADate), (Entree, TypeGenreIndividu, AGenreIndividu), (Entree, uint32_t, ANumeroIndividu),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNiveauDAcquisition, (Entree, uint32_t, ANumeroRelationEleveSousItem),
        (Entree, uint32_t, ANumeroNiveauDAcquisition)),
    (ComPtr<IResultat>, ModifierNiveauDAcquisitionTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsEleveSousItem),
        (Entree, uint32_t, ANumeroNiveauDAcquisition), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDate, (Entree, uint32_t, ANumeroRelationEleveSousItem), (Entree, TDateTime, ADate)),
    (ComPtr<IResultat>, ModifierDateTableau, (Const, std::span<const uint32_t>, ATableauRelationsEleveSousItem),
        (Entree, TDateTime, ADate), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierIndividu, (Entree, uint32_t, ANumeroRelationEleveSousItem),
        (Entree, TypeGenreIndividu, AGenreIndividu), (Entree, uint32_t, ANumeroIndividu)),
    (ComPtr<IResultat>, ModifierIndividuTableau, (Const, std::span<const uint32_t>, ATableauRelationsEleveSousItem),
        (Entree, TypeGenreIndividu, AGenreIndividu), (Entree, uint32_t, ANumeroIndividu),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, CreerListe, (Const, TTypeRelationEleveSousItemDynArray, ATableauRelationsEleveSousItem)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationEleveSousItem)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsEleveSousItem),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationEleveSousItem)

TLX_SERVICE(IServiceRelationPalierPilierDeCompetence, "{0C6213B5-F409-4545-80C2-59ED0A634555}",
    (void, Creer, (Entree, uint32_t, ANumeroPalier), (Entree, uint32_t, ANumeroPilierDeCompetence),
        (Entree, bool, ALectureSeule), (Entree, bool, AAvecSousItems), (Entree, bool, AAvecValidationDomaine),
        (Const, String, AReferenceBO), (Entree, bool, ADepuisXML), (Const, String, AIdLPC),
        (Const, String, ACodeNOTANET), (Entree, int32_t, AOrdreDansPalier), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierAvecSousItems, (Entree, uint32_t, ANumeroRelationPalierPilierDeCompetence),
        (Entree, bool, AAvecSousItems)),
    (void, ModifierAvecValidationDomaine, (Entree, uint32_t, ANumeroRelationPalierPilierDeCompetence),
        (Entree, bool, AAvecValidationDomaine)),
    (void, ModifierLectureSeule, (Entree, uint32_t, ANumeroRelationPalierPilierDeCompetence),
        (Entree, bool, ALectureSeule)),
    (void, EchangerOrdreDansPalier, (Entree, uint32_t, ANumeroRelationA), (Entree, uint32_t, ANumeroRelationB)),
    (void, RechargerSousItemsDepuisXML),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationPalierPilierDeCompetence)),
    (void, Modifier, (Entree, uint32_t, ANumeroRelationPalierPilierDeCompetence),
        (Var, TypeRelationPalierPilierDeCompetence, ARelationPalierPilierDeCompetence)))
TLX_GETTER_SERVICE(RelationPalierPilierDeCompetence)

TLX_SERVICE(IServiceInfosBrevetEleve, "{17FD1167-B235-43BB-AADC-773FE2F8111E}",
    (void, CreerSurModele, (Var, TypeInfosBrevetEleve, AInfosBrevetEleve), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroPalier),
        (Entree, uint32_t, ANumeroRelationElevePilier), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierRelationElevePilier, (Entree, uint32_t, ANumeroInfosBrevetEleve),
        (Entree, uint32_t, ANumeroRelationElevePilier)),
    (void, ModifierEvaluationA2LangueRegionale, (Entree, uint32_t, ANumeroInfosBrevetEleve),
        (Entree, uint32_t, AEvaluationA2LangueRegionale)),
    (void, ModifierAvisChefDEtablissement, (Entree, uint32_t, ANumeroInfosBrevetEleve),
        (Entree, uint32_t, ANumeroAvisChefDEtablissement)),
    (void, ModifierNiveauDAcquisitionSocle, (Entree, uint32_t, ANumeroInfosBrevetEleve),
        (Entree, uint32_t, ANumeroNiveauDAcquisitionSocle)),
    (ComPtr<IResultat>, ModifierNiveauDAcquisitionSocleTableau,
        (Const, std::span<const uint32_t>, ATableauInfosBrevet), (Entree, uint32_t, ANumeroNiveauDAcquisitionSocle),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDateAttestationSocle, (Entree, uint32_t, ANumeroInfosBrevetEleve),
        (Entree, TDateTime, ADateAttestationSocle)),
    (ComPtr<IResultat>, ModifierDateAttestationSocleTableau,
        (Const, std::span<const uint32_t>, ATableauInfosBrevet), (Entree, TDateTime, ADateAttestationSocle),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroInfosBrevetEleve)))
TLX_GETTER_SERVICE(InfosBrevetEleve)

TLX_SERVICE(IServiceAvisChefDEtablissement, "{5D18714C-9716-4007-B111-768B5349A1A9}",
    (void, CreerSurModele, (Var, TypeAvisChefDEtablissement, AAvisChefDEtablissement),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroAvisChefDEtablissement),
        (Var, TypeAvisChefDEtablissement, AAvisChefDEtablissement)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroAvisChefDEtablissement), (Const, String, ALibelle)),
    (void, ModifierOrdre, (Entree, uint32_t, ANumeroAvisChefDEtablissement), (Const, int32_t, AOrdre)),
    (void, ModifierActivation, (Entree, uint32_t, ANumeroAvisChefDEtablissement), (Const, bool, AActiver)),
    (void, Supprimer, (Entree, uint32_t, ANumeroAvisChefDEtablissement)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauAvisChefDEtablissement),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(AvisChefDEtablissement)


TLX_SERVICE(IServiceRelationEleveElementPilier, "{8D049E8D-1408-46D4-9AE5-B4E500A2BF31}",
    (void, Creer, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroElementPilier),
        (Entree, uint32_t, ANumeroRelationElevePilier), (Entree, uint32_t, ANumeroNiveauDAcquisition),
        (Entree, TDateTime, ADate), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNiveauDAcquisition, (Entree, uint32_t, ANumeroRelationEleveElementPilier),
        (Entree, uint32_t, ANumeroNiveauDAcquisition)),
    (ComPtr<IResultat>, ModifierNiveauDAcquisitionTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, uint32_t, ANumeroNiveauDAcquisition), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDate, (Entree, uint32_t, ANumeroRelationEleveElementPilier), (Entree, TDateTime, ADate)),
    (ComPtr<IResultat>, ModifierDateTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TDateTime, ADate), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierObservation, (Entree, uint32_t, ANumeroRelationEleveElementPilier),
        (Const, String, AObservation)),
    (ComPtr<IResultat>, ModifierObservationTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Const, String, AObservation), (Entree, TypeOptionOperationTableau, AOption)),
    (void, CreerListe, (Const, TTypeRelationEleveElementPilierDynArray, ATableauRelations)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationEleveElementPilier)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationEleveElementPilier)

TLX_SERVICE(IServiceEvaluation, "{7DCD553A-50F2-4783-AE5A-0A8BA0CC7B7A}",
    (void, CreerSurModele, (Var, TypeEvaluation, AEvaluation), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerDeProfesseur, (Entree, TypeGenreIndividu, AGenreIndividu), (Entree, uint32_t, ANumeroIndividu),
        (Entree, uint32_t, ANumeroService), (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerDePersonnel, (Entree, TypeGenreIndividu, AGenreIndividu), (Entree, uint32_t, ANumeroIndividu),
        (Entree, TypeGenreRessource, AGenreRessource), (Entree, uint32_t, ANumeroRessource),
        (Entree, uint32_t, ANumeroMatiere), (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroEvaluation), (Const, String, ALibelle)),
    (void, ModifierDescriptif, (Entree, uint32_t, ANumeroEvaluation), (Const, String, ADescriptif)),
    (void, ModifierDateValidation, (Entree, uint32_t, ANumeroEvaluation), (Entree, TDateTime, ADateValidation)),
    (void, ModifierAcquiseParDefaut, (Entree, uint32_t, ANumeroEvaluation), (Entree, bool, AAcquiseParDefaut)),
    (void, ModifierServiceLVE, (Entree, uint32_t, ANumeroEvaluation), (Entree, uint32_t, ANumeroServiceLVE)),
    (void, ModifierDatePublication, (Entree, uint32_t, ANumeroEvaluation), (Entree, TDateTime, ADatePublication)),
    (void, ModifierPrive, (Entree, uint32_t, ANumeroEvaluation), (Entree, bool, APrive)),
    (void, Supprimer, (Entree, uint32_t, ANumeroEvaluation)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauEvaluations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Evaluation)

TLX_SERVICE(IServiceRelationEvaluationSousItem, "{78F46208-22FE-4B0D-8C23-C12A9EDA154C}",
    (void, CreerAvecSousItem, (Entree, TypeGenreEvaluation, AGenreEvaluation), (Entree, uint32_t, ANumeroEvaluation),
        (Entree, uint32_t, ANumeroSousItem), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerAvecCompetence, (Entree, TypeGenreEvaluation, AGenreEvaluation),
        (Entree, uint32_t, ANumeroEvaluation), (Entree, uint32_t, ANumeroCompetence), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerListe, (Const, TTypeRelationEvaluationSousItemDynArray, ATableauRelationsEvaluationSousItem)),
    (void, PostTraitementSurAcquisParDefaut, (Entree, TypeGenreEvaluation, AGenreEvaluation),
        (Entree, uint32_t, ANumeroEvaluation), (Entree, uint32_t, ANumeroRelationESI)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationEvaluationSousItem)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsEvaluationSousItem),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationEvaluationSousItem)

TLX_SERVICE(IServiceRelationEvaluationEleve, "{7C72B8D3-0597-4A80-9FF9-3D9C9763192A}",
    (void, Creer, (Entree, uint32_t, ANumeroRelationEvaluationSousItem), (Entree, uint32_t, ANumeroEleve),
        (Entree, uint32_t, ANumeroNiveauDAcquisition), (Entree, TDateTime, ADateEvaluation),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNiveauDAcquisition, (Entree, uint32_t, ANumeroRelationEvaluationEleve),
        (Entree, uint32_t, ANumeroNiveauDAcquisition)),
    (ComPtr<IResultat>, ModifierNiveauDAcquisitionTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsEvaluationEleve),
        (Entree, uint32_t, ANumeroNiveauDAcquisition), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDateEvaluation, (Entree, uint32_t, ANumeroRelationEvaluationEleve),
        (Entree, TDateTime, ADateEvaluation)),
    (ComPtr<IResultat>, ModifierDateEvaluationTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsEvaluationEleve), (Entree, TDateTime, ADateEvaluation),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierObservation, (Entree, uint32_t, ANumeroRelationEvaluationEleve), (Const, String, AObservation)),
    (ComPtr<IResultat>, ModifierObservationTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsEvaluationEleve), (Const, String, AObservation),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, CreerListe, (Const, TTypeRelationEvaluationEleveDynArray, ATableauRelationsEvaluationEleve)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationEvaluationEleve)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsEvaluationEleve),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationEvaluationEleve)
