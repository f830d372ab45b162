#pragma once
// The declarations of the services of the written judgements of report cards: a period's
// appraisals of a pupil or of a class, the yearly appraisals of a pupil and the ready-made texts
// teachers pick from.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/marks/TableBrv_Appreciation.h"
#include "tables/marks/TableBrv_AppreciationAnnuelle.h"
#include "tables/marks/TableBrv_AppreciationGenerique.h"

#include <span>

TLX_SERVICE(IServiceAppreciation, "{573B8596-E97E-421C-B832-377AF69FEBBD}",
    (void, CreerSurModele, (Var, TypeAppreciation, AAppreciation), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroClasse),
        (Entree, uint32_t, ANumeroService), (Entree, uint32_t, ARangAppreciation),
        (Entree, uint32_t, ANumeroPeriodeNotation), (Const, String, AIntitule), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroAppreciation), (Var, TypeAppreciation, AAppreciation)),
    (void, ModifierIntitule, (Entree, uint32_t, ANumeroAppreciation), (Const, String, AIntitule)),
    (void, ModifierEvolution, (Entree, uint32_t, ANumeroAppreciation),
        (Entree, Type_Evolution::TypeEvolution, AEvolution)),
    (void, Supprimer, (Entree, uint32_t, ANumeroAppreciation)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauAppreciations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Appreciation)

TLX_SERVICE(IServiceAppreciationAnnuelle, "{64000582-BDDC-4B7D-A4D7-E6C4E156BFBB}",
    (void, CreerSurModele, (Var, TypeAppreciationAnnuelle, AAppreciationAnnuelle), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroMetaMatiere),
        (Entree, uint32_t, ANumeroNiveau), (Entree, uint32_t, ANumeroService), (Const, String, ALibelle),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroAppreciationAnnuelle),
        (Var, TypeAppreciationAnnuelle, AAppreciationAnnuelle)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroAppreciationAnnuelle), (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroAppreciationAnnuelle)))
TLX_GETTER_SERVICE(AppreciationAnnuelle)

TLX_SERVICE(IServiceAppreciationGenerique, "{946760E8-52DB-4734-98C3-6E409B960DB0}",
    (void, CreerSurModele, (Var, TypeAppreciationGenerique, AAppreciationGenerique), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroFamilleGenerique), (Const, String, ALibelle),
        (Entree, uint32_t, ANumeroProfesseur), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroAppreciationGenerique), (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroAppreciationGenerique), (Entree, bool, AForcerSiParDefaut)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauAppreciationGeneriques),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(AppreciationGenerique)
