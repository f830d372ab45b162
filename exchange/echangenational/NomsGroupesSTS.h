#pragma once
// The names the groups of the base take in a document for the staff-and-services system, for
// the exports to other products that carry them (a light header: no exchange types).

#include "foundation/rtl/String.h"

#include <cstdint>
#include <map>

class TBaseXiBrv;

namespace echange_national {

// The export's group preparation run for that establishment: group article number -> name.
std::map<uint32_t, String> PreparerNomsGroupesSTS(TBaseXiBrv* ABase, uint32_t AEtablissementBase,
                                                  bool APlusieursEtablissements);

} // namespace echange_national
