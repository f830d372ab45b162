#include "host/InvocateurMultiple.h"

#include <atomic>

TLX_CLASS_IMPL(TGestionnaireInvocateursMultiples)

size_t TGestionnaireInvocateursMultiples::RangNouveauType() {
    static std::atomic<size_t> prochain{0};
    return prochain.fetch_add(1, std::memory_order_relaxed);
}
