#pragma once
// The declarations of the services of the pupils and their guardians.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first; after the parent's operations for a derived service).

#include "data/settings/FluxSerialisable.h"
#include "declarations/ServiceBrv.h"
#include "foundation/collections/CollectionDe.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"

#include <span>

TLX_SERVICE(IServiceEleveHistorique, "{10C48E18-49B5-4168-96FC-20F16EC0123C}",
    (void, Creer, (Const, String, ANom), (Const, String, APrenom), (Entree, TDateTime, ADateDeNaissance),
        (Const, String, ANumeroNational), (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroEleveHistorique)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauElevesHistoriques), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(EleveHistorique)

TLX_SERVICE(IServicePhotoEleve, "{32AD4388-264F-4622-9867-4DBF8A18D6CC}",
    (void, LireToutesPhotosEleves, (Entree, TCardinalDynArray, ANumerosEleves),
        (Sortie, TFluxSerialisable*, AStream)),
    (void, LirePhotoEleve, (Entree, uint32_t, ANumeroEleve),
        (Sortie, TFluxSerialisable*, AStream)))
