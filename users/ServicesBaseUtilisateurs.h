#pragma once
// The services that edit the user base, besides the user service (AccesBaseUtilisateurs.h).
// Every change of the user base goes through one of their operations; the server registers
// them in the user base's list of local service proxies. Numbers are article numbers of the
// table the parameter names. The operations' order travels in service calls.
//
// Each needs, on the server, a connection of an administration group or the super user;
// changing one's own password is the user service's only operation open to any logged-in
// user (the operation checks the rest).

#include "data/settings/FluxSerialisable.h"
#include "foundation/objects/DeclarationService.h"
#include "foundation/serialisation/Resultat.h"
#include "users/AccesBaseUtilisateurs.h"

TLX_SERVICE(IServiceAffectationUtilisateur, "{C6BA8A4C-97B3-4F82-9057-4BC9C5B9449B}",
    (void, Creer, (Const, uint32_t, aNumeroProfilServeur), (Const, uint32_t, aNumeroUtilisateur),
        (Const, uint32_t, aNumeroGroupe), (Sortie, uint32_t, aNumeroCree)),
    (void, ModifierGroupe, (Entree, uint32_t, aNumeroAffectation), (Entree, uint32_t, aNumeroGroupe)),
    (void, Supprimer, (Entree, uint32_t, aNumeroAffectation)))

TLX_SERVICE(IServiceGroupeUtilisateurs, "{CB0D3342-BFD7-4E40-BF10-0431D89D0CD8}",
    (void, Creer, (Entree, TypeGenreAutorisation, aAutorisation), (Const, String, aNom), (Const, TBytes, aDroits),
        (Const, TBytes, aDroitsTlx), (Sortie, uint32_t, aNumeroCree)),
    (void, ModifierNom, (Entree, uint32_t, aNumeroGroupe), (Const, String, aNom)),
    (void, ModifierDroits, (Entree, uint32_t, aNumeroGroupe), (Const, TBytes, aDroits)),
    (void, ModifierDroitsTlx, (Entree, uint32_t, aNumeroGroupe), (Const, TBytes, aDroitsTlx)),
    (void, ModifierAutorisations, (Entree, uint32_t, aNumeroGroupe), (Entree, TypeGenreAutorisation, aAutorisations)),
    (void, ModifierOptionsDeconnexionAutomatique, (Entree, uint32_t, aNumeroGroupe), (Entree, bool, aActive),
        (Entree, int32_t, aDelai)),
    (void, Supprimer, (Entree, uint32_t, aNumeroGroupeUtilisateurs)))

// Method numbers 7 and 8 are not used: two placeholders keep Supprimer at 9.
TLX_SERVICE(IServiceProfilServeur, "{3EFE287E-A0DB-49B0-AC54-F5AD6AF3D4C0}",
    (void, Creer, (Const, String, aNom), (Const, String, aPortTcp), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNom, (Entree, uint32_t, aNumeroProfilServeur), (Const, String, aNom)),
    (void, ModifierPortTcp, (Entree, uint32_t, aNumeroProfilServeur), (Const, String, aPortTcp)),
    (void, SupprimerAssociationPosteHote, (Entree, uint32_t, aNumeroProfilServeur)),
    (void, NonUtilise7),
    (void, NonUtilise8),
    (void, Supprimer, (Entree, uint32_t, aNumeroProfilServeur)))

TLX_SERVICE(IServiceEtatProfilServeur, "{AA820998-673C-4D16-BA8B-F68655C0ADF6}",
    (void, ModifierBaseAssociee, (Entree, uint32_t, aNumeroProfilServeur), (Entree, int32_t, aIdentConnexion),
        (Const, String, aNomBase), (Entree, bool, aPourCopiePlanning)),
    (void, ModifierPlanningCharge, (Entree, uint32_t, aNumeroProfilServeur), (Entree, int32_t, aIdentConnexion),
        (Entree, bool, aCharge), (Const, String, aNomPosteHote)),
    (void, ModifierPlanningEnService, (Entree, uint32_t, aNumeroProfilServeur), (Entree, int32_t, aIdentConnexion),
        (Entree, bool, aEnService)))

TLX_SERVICE(IServiceImportBaseUtilisateurs, "{03638431-D4AB-4983-9913-2CD19A3CC7D0}",
    (ComPtr<IResultat>, RecupererDonnees, (Const, TFluxSerialisable*, AFluxBaseUtilisateurs), (Const, bool, ACreer),
        (Const, bool, AMettreAJour), (Sortie, uint32_t, ANbGroupesUtilisateursCrees),
        (Sortie, uint32_t, ANbGroupesUtilisateursModifies), (Sortie, uint32_t, ANbUtilisateursCrees),
        (Sortie, uint32_t, ANbUtilisateursModifies)))

TLX_SERVICE(IServiceRazeVer, "{F22501D4-FC89-4685-B4D1-AE613E5A7BC7}",
    (void, Creer, (Const, String, AEmail), (Const, String, AMotDePasse), (Sortie, uint32_t, ANumeroCree)),
    (ComPtr<IResultat>, ModifierSurSuccesCreation, (Entree, uint32_t, ANumeroRazeVer), (Const, String, AGuid)),
    (ComPtr<IResultat>, ModifierSurEchecCreation, (Entree, uint32_t, ANumeroRazeVer), (Const, String, AErreur)),
    (ComPtr<IResultat>, ModifierEmail, (Entree, uint32_t, ANumeroRazeVer), (Const, String, AEmail)),
    (ComPtr<IResultat>, ModifierMotDePasse, (Entree, uint32_t, ANumeroRazeVer), (Const, String, AMotDePasse)))
