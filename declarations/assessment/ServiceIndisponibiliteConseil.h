#pragma once
// The declaration of the service of a class council's unavailabilities: ranges of session
// places on which the council cannot meet. GUID and operation order are the wire contract.

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/meetings/TableBrv_IndisponibiliteConseil.h"

#include <span>

TLX_SERVICE(IServiceIndisponibiliteConseil, "{4C783FA4-14B4-4411-B9B8-477ADBB88E74}",
    (void, CreerSurModele, (Var, TypeIndisponibiliteConseil, AIndisponibiliteConseil), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroConseil), (Entree, uint32_t, APlaceDebut), (Entree, uint32_t, APlaceFin),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierPlaces, (Entree, uint32_t, ANumeroIndisponibiliteConseil), (Entree, uint32_t, APlaceDebut),
        (Entree, uint32_t, APlaceFin)),
    (ComPtr<IResultat>, ModifierPlacesTableau, (Const, std::span<const uint32_t>, ATableauIndisponibilitesConseil),
        (Entree, uint32_t, APlaceDebut), (Entree, uint32_t, APlaceFin), (Entree, TypeOptionOperationTableau, AOption)),
    (void, EnleverAuConseil, (Entree, uint32_t, ANumeroConseilDeClasse), (Entree, uint32_t, AEffaceDebut),
        (Entree, uint32_t, AEffaceFin)),
    (void, AjouterAuConseil, (Entree, uint32_t, ANumeroConseilDeClasse), (Entree, uint32_t, AAjoutDebut),
        (Entree, uint32_t, AAjoutFin)),
    (void, Supprimer, (Entree, uint32_t, ANumeroIndisponibiliteConseil)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauIndisponibilitesConseil),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(IndisponibiliteConseil)
