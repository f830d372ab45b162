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

size_t HachageRecordPartage(const TypeInfoBaseVersion& AVersion) {
    size_t h = AVersion.NomApplication.Hachage();
    for (const uint32_t numero : {AVersion.NoVersion, AVersion.NoSousVersion, AVersion.NoRelease, AVersion.NoSousRelease})
        h = CombinerHachage(h, numero);
    return h;
}

size_t HachageRecordPartage(const TypeInfoBaseApplication& AApplication) {
    size_t h = HachageRecordPartage(AApplication.Version);
    h = CombinerHachage(h, AApplication.IDNomProduit.Hachage());
    h = CombinerHachage(h, AApplication.TitreApplication.Hachage());
    return CombinerHachage(h, size_t(AApplication.TypeAppli) << 8 | size_t(AApplication.PaysDistribution));
}
