#include "transport/TextesRecus.h"

#include "foundation/serialisation/BinaryFormatter.h"
#include "transport/LimitesConnexions.h"

#include <algorithm>
#include <cstdint>

namespace {

uint32_t g_tailleMaxTexteRecu = TypeLimitesConnexions{}.TailleMaxTexteRecu;

} // namespace

uint32_t TailleMaxTexteRecu() {
    return g_tailleMaxTexteRecu;
}

void SetTailleMaxTexteRecu(uint32_t ATaille) {
    g_tailleMaxTexteRecu = ATaille;
}

void BornerTextesRecus(TBinaryFormatter& AFormateur) {
    AFormateur.SetTailleMaxTexte(int32_t(std::min<uint32_t>(g_tailleMaxTexteRecu, INT32_MAX)));
}
