#pragma once
// The declarations of the letters sent: the family's common operations (setters, the file
// deletion mode, deletions), then this product's creation with the document and the detachment
// of a person about to be deleted; the read of a letter's document, and the creation without
// document that only the server's own code may call.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first; after the parent's operations for a derived service).

#include "data/settings/FluxSerialisable.h"
#include "data/valuetypes/EnumerationsMessages.h"
#include "declarations/ServiceBrv.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/schoollife/TableCP_LettreEnvoyee.h"

#include <span>

TLX_SERVICE(IServiceLettreEnvoyeeCP, "{37557083-4338-4BE0-AAA0-AABC05773E2F}",
    (ComPtr<IResultat>, ModifierLettreType, (Entree, uint32_t, ANumeroLettreEnvoyee),
        (Entree, uint32_t, ANumeroLettreType)),
    (ComPtr<IResultat>, ModifierLettreTypeTableau, (Const, std::span<const uint32_t>, ATableauLettresEnvoyees),
        (Entree, uint32_t, ANumeroLettreType), (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, ModifierDateEnvoi, (Entree, uint32_t, ANumeroLettreEnvoyee), (Entree, TDateTime, ADateEnvoi)),
    (ComPtr<IResultat>, ModifierMedia, (Entree, uint32_t, ANumeroLettreEnvoyee),
        (Entree, TypeMediaLettreEnvoyee, AMedia)),
    (ComPtr<IResultat>, ModifierMediaTableau, (Const, std::span<const uint32_t>, ATableauLettresEnvoyees),
        (Entree, TypeMediaLettreEnvoyee, AMedia), (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, ChangeModeSuppressionFichierExterne, (Const, bool, AOn), (Sortie, bool, AOnPrecedent)),
    (ComPtr<IResultat>, SupprimerToutesAvant, (Entree, TDateTime, ADateLimite),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, Supprimer, (Entree, uint32_t, ANumeroLettreEnvoyee)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauLettresEnvoyees),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, SupprimerToutes, (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(LettreEnvoyeeCP)

TLX_SERVICE_DERIVE(IServiceLettreEnvoyee, IServiceLettreEnvoyeeCP, "{38A4B43E-6D70-4341-9A53-C84DB226E520}",
    (ComPtr<IResultat>, Creer, (Const, String, ANomFichier), (Const, TFluxSerialisable*, AStreamFichier),
        (Entree, TypeGenreIndividuMessage, AGenreDestinataire), (Const, String, ANomDestinataire),
        (Entree, uint32_t, ANumeroDestinataire), (Entree, TypeGenreIndividuMessage, AGenreCible),
        (Const, String, ANomCible), (Const, String, ANomClasseCible), (Entree, uint32_t, ANumeroCible),
        (Entree, TypeCategorieMessage, ACategorie), (Entree, TDateTime, ADateEnvoi),
        (Const, String, ALibelleLettreType), (Entree, uint32_t, ANumeroLettreType), (Entree, uint32_t, ANumeroEntete),
        (Entree, TypeMediaLettreEnvoyee, AMedia), (Entree, TypeProduitMessage, AProduitEnvoyeur),
        (Sortie, uint32_t, ANumeroCree)),
    (void, GererSuppressionCibleOuDestinataire, (Entree, TypeGenreIndividuMessage, AGenreCibleOuDestinataire),
        (Entree, uint32_t, ANumeroCibleOuDestinataire)))
TLX_GETTER_SERVICE(LettreEnvoyee)

TLX_SERVICE(IServiceLettreEnvoyeeServeur, "{D1555D58-98A6-4BD8-B06E-5C88F04C5DCF}",
    (ComPtr<IResultat>, RecupererStreamFichier, (Entree, uint32_t, ANumeroLettreEnvoyee),
        (Sortie, TFluxSerialisable*, AStreamFichier)))
TLX_GETTER_SERVICE(LettreEnvoyeeServeur)

// Registered local-only: a peer's call is refused.
TLX_SERVICE(IServiceLettreEnvoyeeLocal, "{556EE6EB-DBEB-4F32-9FEF-FB53F8F9E933}",
    (ComPtr<IResultat>, CreerSansFichier, (Entree, TypeGenreIndividuMessage, AGenreDestinataire),
        (Const, String, ANomDestinataire), (Entree, uint32_t, ANumeroDestinataire),
        (Entree, TypeGenreIndividuMessage, AGenreCible), (Const, String, ANomCible), (Const, String, ANomClasseCible),
        (Entree, uint32_t, ANumeroCible), (Entree, TypeCategorieMessage, ACategorie), (Entree, TDateTime, ADateEnvoi),
        (Const, String, ALibelleLettreType), (Entree, uint32_t, ANumeroLettreType),
        (Entree, TypeMediaLettreEnvoyee, AMedia), (Entree, TypeProduitMessage, AProduitEnvoyeur),
        (Sortie, uint32_t, ANumeroCree)))
TLX_GETTER_SERVICE(LettreEnvoyeeLocal)
