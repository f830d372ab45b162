#pragma once
// The external file store's two interfaces: the full one, which only the server's own services
// call (its proxy refuses peers), and the one read that clients may invoke.

#include "declarations/ServiceBrv.h"

#include "data/settings/FluxSerialisable.h"

TLX_SERVICE(IServiceFichierExterne, "{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}",
    (void, CreerFichier, (Const, String, ANomFichierRelatif), (Entree, uint32_t, AGenre),
        (Entree, TFluxSerialisable*, AStream), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerEnregistrement, (Const, String, ANomFichierRelatif), (Entree, uint32_t, AGenre),
        (Entree, int64_t, ATaille), (Const, String, ACheckSum), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerEnregistrementFichier, (Const, String, ANomFichierRelatif), (Entree, uint32_t, AGenre),
        (Entree, TFluxSerialisable*, AStream), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNomFichier, (Entree, uint32_t, ANumeroFichierExterne), (Const, String, ANomFichierRelatif)),
    (void, ModifierFichier, (Entree, uint32_t, ANumeroFichierExterne), (Entree, TFluxSerialisable*, AStream),
        (Entree, bool, AFichierPhysiqueSeulement)),
    (bool, ModifierEnregistrement, (Entree, uint32_t, ANumeroFichierExterne), (Entree, TFluxSerialisable*, AStream)),
    (bool, RenommerFichierPhysique, (Const, String, AAncienFichierRelatif), (Const, String, ANouveauFichierRelatif),
        (Entree, uint32_t, AGenre)),
    (void, GestionFichierPhysiqueAbsent, (Entree, uint32_t, ANumeroFichierExterne)),
    (void, SupprimerFichier, (Entree, uint32_t, ANumeroFichierExterne), (Entree, bool, AAccepteFichierPhysiqueAbsent)),
    (bool, SupprimerFichierPhysique, (Entree, uint32_t, ANumeroFichierExterne)),
    (void, SupprimerArticle, (Entree, uint32_t, ANumeroFichierExterne)),
    (void, SupprimerFichiersObsoletes),
    (void, SupprimerRollBackInformations),
    (void, RollBack),
    (void, GetStreamFichier, (Entree, uint32_t, ANumeroFichierExterne), (Sortie, TFluxSerialisable*, AStream)))
TLX_GETTER_SERVICE(FichierExterne)

TLX_SERVICE(IServiceFichierExterneServeur, "{586DBC57-E330-4A76-963C-0C97EF92B4DD}",
    (void, GetStreamFichierServeur, (Entree, uint32_t, ANumeroFichierExterne), (Sortie, TFluxSerialisable*, AStream)))
TLX_GETTER_SERVICE(FichierExterneServeur)
