#pragma once
// The declarations of the weights of marks: the named coefficient sets of a class for a grading
// period, the set a pupil follows in a period, and the general coefficient of a subject.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/marks/TableBrv_RelationEleveJeuCoefficient.h"

#include <span>

TLX_SERVICE(IServiceJeuCoefficient, "{81851C5E-C517-441A-8333-64B3EB7AAEBC}",
    (void, Creer, (Entree, uint32_t, ANumeroClasse), (Const, String, ALibelle),
        (Entree, uint32_t, ANumeroPeriodeNotation), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroJeuCoefficient), (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroJeuCoefficient)))
TLX_GETTER_SERVICE(JeuCoefficient)

TLX_SERVICE(IServiceRelationEleveJeuCoefficient, "{85690B4F-E307-4AC1-8CD6-0FF6E4FBA62B}",
    (void, Creer, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroJeuCoefficient),
        (Entree, uint32_t, ANumeroPeriodeNotation), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroRelationEleveJeuCoefficient),
        (Var, TypeRelationEleveJeuCoefficient, ARelationEleveJeuCoefficient)),
    (void, ModifierJeuCoefficientEleve, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroJeuCoefficient),
        (Entree, uint32_t, ANumeroPeriodeNotation)),
    (ComPtr<IResultat>, ModifierJeuCoefficientTableauEleves, (Const, std::span<const uint32_t>, ATableauEleves),
        (Entree, uint32_t, ANumeroJeuCoefficient), (Entree, uint32_t, ANumeroPeriodeNotation),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, SwitcherJeuCoefficientEleve, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroPeriodeNotation)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationEleveJeuCoefficient)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsEleveJeuCoefficient),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationEleveJeuCoefficient)

TLX_SERVICE(IServiceCoefficientGeneral, "{9C2D0ABB-8605-463A-AFFB-DE3CA346D3DE}",
    (void, Creer, (Entree, uint32_t, ANumeroMatiere), (Entree, uint32_t, ANumeroSimulation),
        (Entree, uint32_t, ANumeroJeuCoefficient), (Entree, uint32_t, ANumeroClasse), (Entree, uint16_t, ACoefficient),
        (Entree, uint32_t, ANumeroPeriodeNotation), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroCoefficientGeneral),
        (Var, TypeCoefficientGeneral, ACoefficientGeneral)),
    (void, ModifierValeurCoefficient, (Entree, uint32_t, ANumeroCoefficientGeneral), (Entree, uint16_t, ACoefficient)),
    (void, Supprimer, (Entree, uint32_t, ANumeroCoefficientGeneral)))
TLX_GETTER_SERVICE(CoefficientGeneral)
