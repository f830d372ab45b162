#pragma once
// The declaration of the service of the links between teachers and the administration's teachers.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"

#include <span>

TLX_SERVICE(IServiceRelationProfesseurProfesseurGEP, "{E753B1D7-3F08-4AB0-BAF1-978FB9396E0E}",
    (void, CreerSurModele, (Var, TypeRelationProfesseurProfesseurGEP, ARelationProfesseurProfesseurGEP),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroProfesseur), (Entree, uint32_t, ANumeroProfesseurGEP),
        (Const, String, AIndividuGEP), (Sortie, uint32_t, ANumeroCree)),
    (void, DeferencerGEP, (Entree, uint32_t, ANumeroRelationProfesseurProfesseurGEP)),
    (ComPtr<IResultat>, DeferencerGEPTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationProfesseurProfesseurGEP)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationProfesseurProfesseurGEP)
