#pragma once
// The default progressions of the subject services: the teachers of a service share one
// progression of the service's level and subject, titled "<level> - <subject>". Older marks bases
// are given them after they are read: through the progression service when the base's list holds
// it (the service lies above the stored tables, its unit installs the call), else here through the
// tables' checked operations, each service in a transaction of its own.

#include <cstdint>

class TBaseXiBrv;

// Makes the service's default progression through the progression service (ACreee the new one,
// 0 when none was made); false when the base's list does not hold that service.
using TypeCreationProgressionParDefaut = bool (*)(TBaseXiBrv& ABase, uint32_t AService, uint32_t& ACreee);
void InstallerCreationProgressionParDefaut(TypeCreationProgressionParDefaut ACreation);

// The progression made for the service's teachers (the first by number owns it, the others are
// linked to it); 0 when the service has no teacher, level or subject, when its teachers already
// share a progression of its level and subject, or when the tables refuse a row (nothing is then
// kept of it).
uint32_t CreerProgressionParDefautDuService(TBaseXiBrv& ABase, uint32_t AService);

// The same for every subject service; a refused service leaves the others.
void CreerProgressionsParDefaut(TBaseXiBrv& ABase);
