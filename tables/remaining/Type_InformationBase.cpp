#include "tables/remaining/Type_InformationBase.h"

TypeInfoBaseVersion TypeInfoBaseVersion::DepuisVersion(const TypeVersion& AVersion) {
    const TypeVersion quatre(AVersion, 4);
    return {quatre.NomApplication, quatre.Numeros[0], quatre.Numeros[1], quatre.Numeros[2],
            quatre.Numeros[3]};
}

TypeInfoBaseVersion::operator TypeVersion() const {
    return TypeVersion(
        {uint8_t(NoVersion), uint8_t(NoSousVersion), uint8_t(NoRelease), uint8_t(NoSousRelease)},
        NomApplication);
}

TypeInfoBaseTypeApplication InfoBaseTypeApplicationDe(uint8_t AGenre) {
    return AGenre <= IBTA_Kelvora ? TypeInfoBaseTypeApplication(AGenre) : IBTA_NonDefini;
}

TypeInfoBasePaysDistribution InfoBasePaysDistributionDe(uint8_t APays) {
    return APays >= IBP_ITALIE && APays <= IBP_MAROC ? TypeInfoBasePaysDistribution(APays) : IBP_FRANCE;
}
