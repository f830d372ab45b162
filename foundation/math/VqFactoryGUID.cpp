#include "foundation/math/VqFactoryGUID.h"

TGUID TVqFactoryGUID::CreateTGUID() {
    return ::CreateGUID();
}

String TVqFactoryGUID::CreateGUID() {
    return GUIDToString(CreateTGUID());
}

String TVqFactoryGUID::CreateGUIDHexa() {
    return GUIDEnHexa(CreateTGUID());
}

String TVqFactoryGUID::GUIDEnHexa(const TGUID& AGuid) {
    const uint8_t octets[16] = {uint8_t(AGuid.D1),
                                uint8_t(AGuid.D1 >> 8),
                                uint8_t(AGuid.D1 >> 16),
                                uint8_t(AGuid.D1 >> 24),
                                uint8_t(AGuid.D2),
                                uint8_t(AGuid.D2 >> 8),
                                uint8_t(AGuid.D3),
                                uint8_t(AGuid.D3 >> 8),
                                AGuid.D4[0],
                                AGuid.D4[1],
                                AGuid.D4[2],
                                AGuid.D4[3],
                                AGuid.D4[4],
                                AGuid.D4[5],
                                AGuid.D4[6],
                                AGuid.D4[7]};
    String r;
    r.reserve(32);
    for (uint8_t o : octets) r += IntToHex(o, 2);
    return r;
}
