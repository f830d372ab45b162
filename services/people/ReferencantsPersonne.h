#pragma once
// What the deletions of a teacher and of a staff member share: the rows that name the person,
// found through the key of the reference their table declares (no table walked), and the call
// of their owner's service only when there are some.

#include "services/people/ServicesPersonnes.h"

#include <span>
#include <vector>

// The rows of ATable that name APersonne of APersonnes through the reference of field AChamp
// (every reference of the table when null), in the order of the reference's key, each once.
std::vector<uint32_t> ReferencantsDeLaPersonne(TXiClientServeur_* APersonnes, uint32_t APersonne,
                                               TXiClientServeur_* ATable, const char16_t* AChamp = nullptr);

// An owner whose interface this server does not declare yet: refused, as the typed getter
// refuses a provider missing from the list ("Service non recensé" and the interface's name),
// when there is anything for it.
void RefuserSansServiceSiReferencants(std::span<const uint32_t> ANumeros, const char16_t* AInterface);

// The sanctions of ASanctions that APersonne of APersonnes asked for stay with their pupils,
// asked by nobody (tGI_Administratif, 0), through the sanction service: a school keeps a pupil's
// sanctions when the person who asked for them leaves.
void SanctionsDemandeesParPersonneSansDemandeur(const TServicesBase& AService, TXiClientServeur_* APersonnes,
                                                 uint32_t APersonne, TXiClientServeur_* ASanctions);

// The punishments APersonne of APersonnes (a teacher when AProfesseur, else a staff member) asked
// for, and the executions and postponements he supervised, lose him and keep the person of the
// other kind named beside him, through their services (the arrays with AOption): a detention
// shared by a teacher and a staff member keeps the one who stays.
void PunitionsSansLaPersonne(const TServicesBase& AService, TBaseXiBrv* ABase, TXiClientServeur_* APersonnes,
                             uint32_t APersonne, bool AProfesseur, TypeOptionOperationTableau AOption);

// The owner's service (I), fetched and given to AAppel only when there is something for it.
template <class I, class F>
void AppelerSiReferencants(const TServicesBase& AService, std::span<const uint32_t> ANumeros, F&& AAppel) {
    if (ANumeros.empty()) return;
    ComPtr<I> service;
    GetServiceDeListe(AService.GetListeProxiesServices(), service);
    AAppel(service.get());
}
