#pragma once
// The declarations of the services of school-life summonses and of their events.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"

#include <span>

TLX_SERVICE(IServiceConvocationVieScolaire, "{B0F28E62-47EB-4EAB-93CD-90CF34F25693}",
    (void, CreerVSSurModele, (Var, TypeConvocationVieScolaire, AConvocationVS), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierVSSurModele, (Entree, uint32_t, ANumeroConvocationVieScolaire),
        (Const, TypeConvocationVieScolaire, AConvocationVS)),
    (void, ModifierReglerVS, (Entree, uint32_t, ANumeroConvocationVieScolaire), (Const, bool, ARegler)),
    (ComPtr<IResultat>, ModifierTableauReglerVS, (Const, std::span<const uint32_t>, ATableauConvocationVS),
        (Const, bool, ARegler), (Entree, TypeOptionOperationTableau, AOption)),
    (void, SupprimerVS, (Entree, uint32_t, ANumeroConvocationVieScolaire)),
    (ComPtr<IResultat>, SupprimerTableauVS, (Const, std::span<const uint32_t>, ATableauConvocationVS),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(ConvocationVieScolaire)

TLX_SERVICE(IServiceConvocationVieScolaireEvenement, "{4CA9EDCD-45A2-44D9-A3C8-21AF50F076C9}",
    (void, CreerEvenementVSSurModele, (Var, TypeConvocationVieScolaireEvenement, AEvenementConvocationVS),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierEvenementVSSurModele, (Entree, uint32_t, ANumeroConvocationVieScolaireEvenement),
        (Const, TypeConvocationVieScolaireEvenement, AEvenementConvocationVS)),
    (void, SupprimerEvenementVS, (Entree, uint32_t, ANumeroConvocationVieScolaireEvenement)),
    (ComPtr<IResultat>, SupprimerTableauEvenementVS,
        (Const, std::span<const uint32_t>, ATableauEvenementsConvocationVS),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(ConvocationVieScolaireEvenement)
