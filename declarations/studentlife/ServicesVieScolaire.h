#pragma once
// The declarations of the services of school life: absences, punishments, files, health, regimes, meetings and publication.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first; after the parent's operations for a derived service).

#include "data/valuetypes/EnumerationsMessages.h"
#include "declarations/ServiceBrv.h"
#include "declarations/family/ServicesFamille.h"
#include "foundation/serialisation/Resultat.h"
#include "storage/Type_OptionVisibiliteMessage.h"
#include "storage/Type_OrigineCreationSMSType.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/remaining/TableCP_RapportDImport.h"

#include <span>

TLX_SERVICE(IServiceMotifDeSortie, "{D4AEF15E-0E58-4D31-A5FE-23F3E2254DEA}",
    (void, CreerSurModele, (Var, TypeMotifDeSortie, AMotifDeSortie),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelleLong),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelleLong, (Entree, uint32_t, ANumeroMotifDeSortie),
        (Const, String, ALibelleLong)),
    (void, ModifierLibelleCourt, (Entree, uint32_t, ANumeroMotifDeSortie),
        (Const, String, ALibelleCourt)),
    (void, ModifierCodeSconet, (Entree, uint32_t, ANumeroMotifDeSortie),
        (Const, String, ACodeSconet)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroMotifDeSortie)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauMotifs), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(MotifDeSortie)

TLX_SERVICE(IServiceProvenance, "{74AB300D-6720-4244-BC72-70A89D51FD9F}",
    (void, CreerSurModele, (Var, TypeProvenance, AProvenance), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Const, String, ALibelleLong), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelleLong,
        (Entree, uint32_t, ANumeroProvenance), (Const, String, ALibelleLong)),
    (void, ModifierLibelleCourt,
        (Entree, uint32_t, ANumeroProvenance), (Const, String, ALibelleCourt)),
    (void, ModifierCodeSconet,
        (Entree, uint32_t, ANumeroProvenance), (Const, String, ACodeSconet)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroProvenance)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauProvenances), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Provenance)

TLX_SERVICE(IServiceRegimeEleve, "{6AF5678A-7F36-4C51-87B4-741374FD93A6}",
    (void, CreerSurModele, (Var, TypeRegimeEleve, ARegimeEleve), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer,
        (Const, String, ALibelleLong), (Entree, TypeRepasEleve, AGenreRegime), (Entree, bool, AInternat),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelleLong, (Entree, uint32_t, ANumeroRegimeEleve),
        (Const, String, ALibelleLong)),
    (void, ModifierLibelleCourt, (Entree, uint32_t, ANumeroRegimeEleve),
        (Const, String, ALibelleCourt)),
    (void, ModifierGenre, (Entree, uint32_t, ANumeroRegimeEleve),
        (Entree, TypeRepasEleve, AGenre)),
    (void, ModifierCodeSconet, (Entree, uint32_t, ANumeroRegimeEleve),
        (Const, String, ACodeSconet)),
    (void, ModifierInternat, (Entree, uint32_t, ANumeroRegimeEleve),
        (Entree, bool, AInternat)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroRegimeEleve)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauRegimesEleve), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RegimeEleve)

TLX_SERVICE(IServiceRegimeSortie, "{7188A1D3-7DEA-4CB3-85D7-B1048839DEE1}",
    (void, Creer, (Const, String, ACode), (Const, String, ADescription),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierCode, (Entree, uint32_t, ANumeroRegimeSortie),
        (Const, String, ACode)),
    (void, ModifierDescription, (Entree, uint32_t, ANumeroRegimeSortie),
        (Const, String, ADescription)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroRegimeSortie)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauRegimesSortie), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RegimeSortie)

TLX_SERVICE(IServiceRelationActeMedicalPassageInfirmerie, "{988B6FC3-8451-4A43-A188-C76A95451F9C}",
    (void, CreerActeMedicalPassageInfirmerie, (Entree, uint32_t, ANumeroPassageInfirmerie),
        (Entree, uint32_t, ANumeroActeMedical),
        (Sortie, uint32_t, ANumeroCree)),
    (void, SupprimerActeMedicalPassageInfirmerie,
        (Entree, uint32_t, ANumeroRelationActeMedicalPassageInfirmerie)),
    (ComPtr<IResultat>, SupprimerTableauPassageActes,
        (Const, std::span<const uint32_t>, ATableauRelations), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationActeMedicalPassageInfirmerie)

TLX_SERVICE(IServiceRelationSymptomeMedicalPassageInfirmerie, "{647A1C26-46B6-403E-86FA-55DEA3DE9045}",
    (void, CreerSymptomeMedicalPassageInfirmerie, (Entree, uint32_t, ANumeroPassageInfirmerie),
        (Entree, uint32_t, ANumeroSymptomeMedical),
        (Sortie, uint32_t, ANumeroCree)),
    (void, SupprimerSymptomeMedicalPassageInfirmerie,
        (Entree, uint32_t, ANumeroRelationSymptomeMedicalPassageInfirmerie)),
    (ComPtr<IResultat>, SupprimerTableauPassageSymptomes,
        (Const, std::span<const uint32_t>, ATableauRelations), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationSymptomeMedicalPassageInfirmerie)

TLX_SERVICE_DERIVE(IServiceSignature, IServiceSignatureCP, "{14BFDC82-D5A8-4160-B899-66FEB389E6B5}",
    (void, Supprimer, (Entree, uint32_t, ANumeroSignature)))
TLX_GETTER_SERVICE(Signature)

TLX_SERVICE_DERIVE(IServiceSMSType, IServiceSMSTypeCP, "{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}",
    (ComPtr<IResultat>, Creer, (Entree, TypeOrigineCreationSMSType, AOrigineCreation),
        (Entree, TypeGenreIndividuMessage, AGenreDestinataire), (Entree, TypeCategorieMessage, ACategorie),
        (Const, String, ALibelle), (Const, String, ATexte), (Entree, TypeProduitsMessage, AProduitsUtilisateurs),
        (Entree, TypeOptionsVisibiliteMessage, AOptionsVisibilite),
        (Sortie, uint32_t, ANumeroCree)),
    (ComPtr<IResultat>, Modifier, (Entree, uint32_t, ANumeroSMSType),
        (Entree, TypeOrigineCreationSMSType, AOrigineCreation), (Entree, TypeGenreIndividuMessage, AGenreDestinataire),
        (Entree, TypeCategorieMessage, ACategorie), (Const, String, ALibelle), (Const, String, ATexte),
        (Entree, bool, AProposeParDefaut),
        (Entree, TypeOptionsVisibiliteMessage, AOptionsVisibilite)),
    (ComPtr<IResultat>, ModifierGenreDestinataire,
        (Entree, uint32_t, ANumeroSMSType),
        (Entree, TypeGenreIndividuMessage, AGenreDestinataire)),
    (ComPtr<IResultat>, ModifierCategorie,
        (Entree, uint32_t, ANumeroSMSType), (Entree, TypeCategorieMessage, ACategorie)))
TLX_GETTER_SERVICE(SMSType)
