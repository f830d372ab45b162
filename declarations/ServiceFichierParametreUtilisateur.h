#pragma once
// The service that resets a user's preferences on the published base: it deletes the user's
// parameters file for a client product, unless the user is logged in (his client would write
// the file back when it closes). The result is always nil; the two flags tell what was found.
// GUID and operation order are the wire contract.

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/product/TypesProduit.h"

TLX_SERVICE(IServiceFichierParametreUtilisateur, "{AB9BA197-755A-493D-8F91-BEEE1D5A671B}",
    (ComPtr<IResultat>, SupprimerFichierParametreUtilisateur, (Entree, uint32_t, ANumeroUtilisateur),
        (Entree, TypeProduitVeltrane, AGenreClient), (Var, bool, AUtilisateurConnecte),
        (Var, bool, AFichierInexistant)),
    (ComPtr<IResultat>, SupprimerFichierParametreImpression, (Entree, uint32_t, ANumeroUtilisateur),
        (Entree, TypeProduitVeltrane, AGenreClient), (Var, bool, AUtilisateurConnecte),
        (Var, bool, AFichierInexistant)))
// Nil when the base does not offer it.
TLX_GETTER_SERVICE_FACULTATIF(FichierParametreUtilisateur)
