#pragma once
// The school-life summonses of pupils and their events (the absence, lateness, observation,
// punishment or behaviour record that motivated each). A summons goes with its events and the
// incident-file elements that name it. The array forms of both services run in one transaction:
// with a "continue" option the elements that succeed are committed together and the failures
// reported.

#include "declarations/studentlife/ServicesConvocationsVieScolaire.h"
#include "services/ServiceBrivel.h"

class TServiceConvocationVieScolaire : public TServiceBrivel, public virtual IServiceConvocationVieScolaire {
    TLX_CLASS(TServiceConvocationVieScolaire, TServiceBrivel)
    TLX_INTERFACES(IServiceConvocationVieScolaire)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerVSSurModele(TypeConvocationVieScolaire& AConvocationVS, uint32_t& ANumeroCree) override;
    void ModifierVSSurModele(uint32_t ANumeroConvocationVieScolaire,
                             const TypeConvocationVieScolaire& AConvocationVS) override;
    void ModifierReglerVS(uint32_t ANumeroConvocationVieScolaire, bool ARegler) override;
    ComPtr<IResultat> ModifierTableauReglerVS(std::span<const uint32_t> ATableauConvocationVS, bool ARegler,
                                              TypeOptionOperationTableau AOption) override;
    void SupprimerVS(uint32_t ANumeroConvocationVieScolaire) override;
    ComPtr<IResultat> SupprimerTableauVS(std::span<const uint32_t> ATableauConvocationVS,
                                         TypeOptionOperationTableau AOption) override;
};

class TServiceConvocationVieScolaireEvenement : public TServiceBrivel,
                                                public virtual IServiceConvocationVieScolaireEvenement {
    TLX_CLASS(TServiceConvocationVieScolaireEvenement, TServiceBrivel)
    TLX_INTERFACES(IServiceConvocationVieScolaireEvenement)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerEvenementVSSurModele(TypeConvocationVieScolaireEvenement& AEvenementConvocationVS,
                                   uint32_t& ANumeroCree) override;
    void
    ModifierEvenementVSSurModele(uint32_t ANumeroConvocationVieScolaireEvenement,
                                 const TypeConvocationVieScolaireEvenement& AEvenementConvocationVS) override;
    void SupprimerEvenementVS(uint32_t ANumeroConvocationVieScolaireEvenement) override;
    ComPtr<IResultat> SupprimerTableauEvenementVS(std::span<const uint32_t> ATableauEvenementsConvocationVS,
                                                  TypeOptionOperationTableau AOption) override;
};

// The summons events of one genre that name the record, deleted through their service (nobody
// called for none), the first failure undoing all.
void SupprimerEvenementsConvocationDeLEnregistrement(const TServicesBase& AService, TBaseXiBrv* ABase,
                                                     TypeGenreConvocationVieScolaire AGenre,
                                                     uint32_t ANumero);
