#pragma once
// The declaration of the service of the links between the base's subjects and the subjects
// mirrored from the national administration's files.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"

#include <span>

TLX_SERVICE(IServiceRelationMatiereMatiereGEP, "{EFF20587-CA7D-4FDF-B798-12C364C6F972}",
    (void, CreerSurModele, (Var, TypeRelationMatiereMatiereGEP, ARelationMatiereMatiereGEP),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroMatiere), (Entree, uint32_t, ANumeroMatiereGEP),
        (Const, String, ACodeMatiereGEP), (Const, String, AMatriculeMatiereGEP), (Sortie, uint32_t, ANumeroCree)),
    (void, DeferencerGEP, (Entree, uint32_t, ANumeroRelationMatiereMatiereGEP)),
    (ComPtr<IResultat>, DeferencerGEPTableau,
        (Const, std::span<const uint32_t>, ATableauRelationMatiereMatiereGEPs),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationMatiereMatiereGEP)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationMatiereMatiereGEPs),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationMatiereMatiereGEP)
