#pragma once
// What the school-life and assessment services share beside the service frame: the client-type
// mask of their proxies, a row changed in place, the templates of an unknown reason, whether a
// pupil can be reached by SMS and the follow-up every new absence or lateness gets.
//
// A provider of another kind (communications, internship follow-ups) is reached only when there
// is something of its kind to hand it.

#include "services/ServiceBrivel.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"

#include <cstdint>
#include <span>

class TBaseXiBrv;

// The client-type mask of the school-life services' proxies.
inline constexpr int32_t TypesDeClientVieScolaire = 10;

// The article number of a template the absence settings name by its persistent ident; 0 for
// none or an ident no row holds.
uint32_t NumeroModeleDIdent(TXiClientServeur_* ATable, uint32_t AIdent);

// At least one guardian who receives the pupil's information can be sent an SMS.
bool EleveJoignableParSMS(TBaseXiBrv* ABase, uint32_t AEleve);

// The follow-up of a new absence or lateness: the table's default record for the element,
// created through the follow-up service.
void CreerSuiviDeLElement(const TServicesBase& AService, TBaseXiBrv* ABase, TypeGenreAbsenceRetard AGenre,
                          uint32_t ANumeroElement);
// The element's follow-ups deleted through the follow-up service, the first failure undoing all.
void SupprimerSuivisDeLElement(const TServicesBase& AService, TBaseXiBrv* ABase,
                               TypeGenreAbsenceRetard AGenre, uint32_t ANumeroElement);

// A punishment, sanction or other record taken out of its incident files: its elements deleted
// through the element service, then the files it was the only element of through the file service.
void RetirerDesDossiers(const TServicesBase& AService, TBaseXiBrv* ABase, TypeGenreElementDossier AGenre,
                        uint32_t ANumero);
