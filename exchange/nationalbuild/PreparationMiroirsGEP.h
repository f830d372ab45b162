#pragma once
// The emptying of the mirror tables before a new import of national files: the structure mirror
// of one establishment before its structure files, the pupils and guardians before the pupil
// files. Every deletion goes through the mirror table's service, each list in one call, so that
// it is journaled and broadcast like a client's; a base without those services is refused with
// the missing interface named, before anything changes.

#include <cstdint>

class TBaseXiBrv;

// The establishment's mirror services, groups, subjects, divisions and teachers (the links of
// the base's subjects, classes and teachers to them kept); then, over the whole mirror, the MEF
// no division names, the disciplines neither a teacher nor a service names, the modalities no
// service names and the statistical MEF no MEF names.
void PurgerDonneesGEPEtablissement(TBaseXiBrv* ABase, uint32_t AEtablissement);
// Every mirror pupil-guardian link and guardian deleted, every mirror pupil marked not to be
// processed, then the establishment's mirror pupils deleted.
void PreparerRecuperationElevesGEP(TBaseXiBrv* ABase, uint32_t AEtablissement);
// Only the marking.
void MarquerElevesGEPANePasTraiter(TBaseXiBrv* ABase);
