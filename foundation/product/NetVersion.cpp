#include "foundation/product/NetVersion.h"

TypeNetVersion::TypeNetVersion(const TypeVersion& AVersion) : NomApplication(AVersion.NomApplication) {
    auto numero = [&](size_t i) -> uint32_t { return i < AVersion.Numeros.size() ? AVersion.Numeros[i] : 0; };
    NoVersion = numero(0);
    NoSousVersion = numero(1);
    NoRelease = numero(2);
    NoSousRelease = numero(3);
}

TypeNetVersion::operator TypeVersion() const {
    return TypeVersion({uint8_t(NoVersion), uint8_t(NoSousVersion), uint8_t(NoRelease), uint8_t(NoSousRelease)},
                       NomApplication.EnChaine());
}
