#pragma once
// The declarations of the services of web publication: the categories of news published on the
// web space with their pictures, and the tree of variables published on the internet.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/settings/FluxSerialisable.h"
#include "declarations/ServiceBrv.h"
#include "tables/web/TableBrv_InternetCategorie.h"
#include "tables/web/TableBrv_PublicationSurInternet.h"

TLX_SERVICE(IServiceInternetCategorie, "{F7EBF9A1-FAD6-4F92-9936-0AF38292D508}",
    (void, CreerSurModele, (Var, TypeInternetCategorie, AInternetCategorie), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ANom), (Entree, bool, AAvecReponse), (Entree, bool, APubliee),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNom, (Entree, uint32_t, ANumeroInternetCategorie), (Const, String, ANom)),
    (void, ModifierPubliee, (Entree, uint32_t, ANumeroInternetCategorie), (Entree, bool, APubliee)),
    (void, CreerImage, (Entree, uint32_t, ANumeroInternetCategorie), (Const, TFluxSerialisable*, AStreamImage)),
    (void, ModifierImage, (Entree, uint32_t, ANumeroInternetCategorie), (Const, TFluxSerialisable*, AStreamImage)),
    (void, LireToutesImages, (Const, TFluxSerialisable*, AStreamToutesImages)),
    (void, SupprimerImage, (Entree, uint32_t, ANumeroInternetCategorie), (Entree, bool, ASuppressionFichierExterne)),
    (void, Supprimer, (Entree, uint32_t, ANumeroInternetCategorie)))
TLX_GETTER_SERVICE(InternetCategorie)

TLX_SERVICE(IServicePublicationSurInternet, "{31A1F17D-0981-4547-8E5A-BDBE8DB05EAA}",
    (void, CreerSurModele, (Var, TypePublicationSurInternet, APublicationSurInternet),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, AIdentPere), (Const, String, ANom), (Entree, uint32_t, AIndice),
        (Entree, TypeHttpVariable, ATypeVariable), (Const, String, AValeur), (Entree, uint32_t, ARangPublication),
        (Entree, bool, APublie), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroPublicationSurInternet),
        (Var, TypePublicationSurInternet, APublicationSurInternet)),
    (void, ModifierValeur, (Entree, uint32_t, ANumeroPublicationSurInternet), (Const, String, AValeur),
        (Entree, bool, AValeurModifie)),
    (void, ModifierRang, (Entree, uint32_t, ANumeroPublicationSurInternet), (Entree, uint32_t, ARangPublication),
        (Entree, bool, ARangModifie)),
    (void, ModifierIndice, (Entree, uint32_t, ANumeroPublicationSurInternet), (Entree, uint32_t, AIndice)),
    (void, ModifierPublie, (Entree, uint32_t, ANumeroPublicationSurInternet), (Entree, bool, APublie),
        (Entree, bool, APublieModifie)),
    (void, Supprimer, (Entree, uint32_t, ANumeroPublicationSurInternet)))
TLX_GETTER_SERVICE(PublicationSurInternet)
