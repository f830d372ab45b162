#pragma once
// The declaration of the service of the staff functions.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/FonctionsPersonnel.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"

#include <span>

TLX_SERVICE(IServiceFonctionPersonnel, "{349D6FF9-7F23-4731-B64B-477C2D3FA955}",
    (void, CreerSurModele, (Var, TypeFonctionPersonnel, AFonctionPersonnel), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ANom), (Entree, TypeGenreFonctionPersonnel, AGenreFonction),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierTousLesChamps, (Entree, uint32_t, ANumeroFonctionPersonnel),
        (Const, TypeOrigineCreationFonctionPersonnel, AOrigineCreation), (Const, String, ANom),
        (Const, TypeGenreFonctionPersonnel, AGenreFonction)),
    (void, ModifierNom, (Entree, uint32_t, ANumeroFonctionPersonnel), (Const, String, ANom)),
    (void, ModifierGenre, (Entree, uint32_t, ANumeroFonctionPersonnel),
        (Entree, TypeGenreFonctionPersonnel, AGenreFonction)),
    (void, Supprimer, (Entree, uint32_t, ANumeroFonctionPersonnel)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauFonctionsPersonnel),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(FonctionPersonnel)
