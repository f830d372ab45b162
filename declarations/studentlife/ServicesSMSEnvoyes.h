#pragma once
// The declarations of the log of text messages sent: the family's common operations, then this
// product's creation and the detachment of an individual about to be deleted.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first; after the parent's operations for a derived service).

#include "data/valuetypes/EnumerationsMessages.h"
#include "declarations/ServiceBrv.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/remaining/TableCP_RapportDImport.h"

#include <span>

TLX_SERVICE(IServiceSMSEnvoyeCP, "{614FE79B-4A86-4EFB-B57A-1ECC3D7B26A8}",
    (ComPtr<IResultat>, ModifierSMSType, (Entree, uint32_t, ANumeroSMSEnvoye), (Entree, uint32_t, ANumeroSMSType)),
    (ComPtr<IResultat>, ModifierSMSTypeTableau, (Const, std::span<const uint32_t>, ATableauSMSEnvoyes),
        (Entree, uint32_t, ANumeroSMSType), (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, ModifierEtat, (Entree, uint32_t, ANumeroSMSEnvoye), (Entree, int32_t, ACodeStatut),
        (Const, String, AErreur), (Entree, double, ACout)),
    (ComPtr<IResultat>, Supprimer, (Entree, uint32_t, ANumeroSMSEnvoye)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauSMSEnvoyes),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, SupprimerTous, (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(SMSEnvoyeCP)

TLX_SERVICE_DERIVE(IServiceSMSEnvoye, IServiceSMSEnvoyeCP, "{F19FF407-D5F8-4630-9ACC-E574B1A8790F}",
    (ComPtr<IResultat>, Creer, (Const, String, APNSMID), (Entree, TDateTime, ADateEnvoi),
        (Entree, TypeGenreIndividuMessage, AGenreCible), (Const, String, ANomCible), (Const, String, ANomClasseCible),
        (Entree, uint32_t, ANumeroCible), (Entree, TypeGenreIndividuMessage, AGenreDestinataire),
        (Const, String, ANomDestinataire), (Const, String, ATelDestinataire), (Entree, uint32_t, ANumeroDestinataire),
        (Const, String, ALibelleSMSType), (Entree, uint32_t, ANumeroSMSType), (Const, String, ATexte),
        (Entree, TypeProduitMessage, AProduitEnvoyeur), (Sortie, uint32_t, ANumeroCree)),
    (ComPtr<IResultat>, GererSuppressionCibleOuDestinataire,
        (Entree, TypeGenreIndividuMessage, AGenreCibleOuDestinataire), (Entree, uint32_t, ANumeroCibleOuDestinataire)))
TLX_GETTER_SERVICE(SMSEnvoye)
