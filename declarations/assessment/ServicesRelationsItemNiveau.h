#pragma once
// The declarations of the links that say at which school level a competence item or sub-item is
// worked, and which staff members and teachers work it in which class. Each has the same four
// operations: one link, links for several rows at once, and their deletions.
// GUIDs and operation order are the wire contract.

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"

#include <span>

TLX_SERVICE(IServiceRelationItemNiveau, "{42DBBAD0-97C6-49EF-8838-8409886DC0FA}",
    (void, Creer, (Entree, uint32_t, ANumeroNiveau), (Entree, uint32_t, ANumeroItem),
        (Entree, uint32_t, ANumeroMatiereLVE), (Sortie, uint32_t, ANumeroCree)),
    (ComPtr<IResultat>, CreerTableau, (Entree, uint32_t, ANumeroNiveau), (Const, std::span<const uint32_t>, ATableauItems),
        (Entree, uint32_t, ANumeroMatiereLVE), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationItemNiveau)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauArticles),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationItemNiveau)

TLX_SERVICE(IServiceRelationItemNiveauPersonnel, "{E2A942FA-631C-4391-9181-2DCB4CCE6B22}",
    (void, Creer, (Entree, uint32_t, ANumeroPersonnel), (Entree, uint32_t, ANumeroRelationItemNiveau),
        (Entree, uint32_t, ANumeroClasse), (Sortie, uint32_t, ANumeroCree)),
    (ComPtr<IResultat>, CreerTableau, (Entree, uint32_t, ANumeroRelationItemNiveau), (Entree, uint32_t, ANumeroClasse),
        (Const, std::span<const uint32_t>, ATableauPersonnels), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationItemNiveauPersonnel)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauArticles),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationItemNiveauPersonnel)

TLX_SERVICE(IServiceRelationItemNiveauProfesseur, "{68EC08AA-9578-42EA-AB24-183357E42BD8}",
    (void, Creer, (Entree, uint32_t, ANumeroProfesseur), (Entree, uint32_t, ANumeroRelationItemNiveau),
        (Entree, uint32_t, ANumeroClasse), (Sortie, uint32_t, ANumeroCree)),
    (ComPtr<IResultat>, CreerTableau, (Entree, uint32_t, ANumeroRelationItemNiveau), (Entree, uint32_t, ANumeroClasse),
        (Const, std::span<const uint32_t>, ATableauProfesseurs), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationItemNiveauProfesseur)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauArticles),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationItemNiveauProfesseur)

TLX_SERVICE(IServiceRelationSousItemNiveau, "{5B1B196E-0462-4BD7-AB55-0D9CA657CDF9}",
    (void, Creer, (Entree, uint32_t, ANumeroNiveau), (Entree, uint32_t, ANumeroSousItem),
        (Sortie, uint32_t, ANumeroCree)),
    (ComPtr<IResultat>, CreerTableau, (Entree, uint32_t, ANumeroNiveau),
        (Const, std::span<const uint32_t>, ATableauSousItems), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationSousItemNiveau)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauArticles),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationSousItemNiveau)

TLX_SERVICE(IServiceRelationSousItemNiveauPersonnel, "{F325CD29-800D-4B3F-8DFF-49DC5821BB2B}",
    (void, Creer, (Entree, uint32_t, ANumeroPersonnel), (Entree, uint32_t, ANumeroRelationSousItemNiveau),
        (Entree, uint32_t, ANumeroClasse), (Sortie, uint32_t, ANumeroCree)),
    (ComPtr<IResultat>, CreerTableau, (Entree, uint32_t, ANumeroRelationSousItemNiveau),
        (Entree, uint32_t, ANumeroClasse), (Const, std::span<const uint32_t>, ATableauPersonnels),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationSousItemNiveauPersonnel)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauArticles),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationSousItemNiveauPersonnel)

TLX_SERVICE(IServiceRelationSousItemNiveauProfesseur, "{076740FA-4E85-4FA3-BC10-7000CBCBDF5A}",
    (void, Creer, (Entree, uint32_t, ANumeroProfesseur), (Entree, uint32_t, ANumeroRelationSousItemNiveau),
        (Entree, uint32_t, ANumeroClasse), (Sortie, uint32_t, ANumeroCree)),
    (ComPtr<IResultat>, CreerTableau, (Entree, uint32_t, ANumeroRelationSousItemNiveau),
        (Entree, uint32_t, ANumeroClasse), (Const, std::span<const uint32_t>, ATableauProfesseurs),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationSousItemNiveauProfesseur)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauArticles),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationSousItemNiveauProfesseur)
