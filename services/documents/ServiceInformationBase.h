#pragma once
// The base-operation log: one row per creation, conversion, import, merge, change of school
// year or calculation run on the base, with its result and the application that ran it. A
// successful base-creating operation starts the log afresh.

#include "services/ServiceBrivel.h"
#include "declarations/ServiceBrv.h"
#include "tables/common/ServicesBase.h"

TLX_GETTER_SERVICE(InformationBase)

class TServiceInformationBase : public TServiceBrivel, public virtual IServiceInformationBase {
    TLX_CLASS(TServiceInformationBase, TServiceBrivel)
    TLX_INTERFACES(IServiceInformationBase)
public:
    TServiceInformationBase(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase, TXiInformationBase* ATable);
    void DeclarerProxies() override;

    void CreerSurModele(TypeInformationBase& AInformationBase, bool AVraimentSurModele, uint32_t& ANumeroCree) override;
    void Creer(TypeInfoBaseOperation AOperation, uint32_t& ANumeroCree) override;
    void CreerEnErreur(TypeInfoBaseOperation AOperation, uint32_t& ANumeroCree) override;
    void ModifierResultatOperation(uint32_t ANumeroInformationBase,
                                   TypeInfoBaseResultatOperation AResultatOperation) override;
    void Supprimer(uint32_t ANumeroInformationBase) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauInformationsBase,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

    // The operations that create a base: a log of one of them succeeding starts afresh.
    static bool EstOperationCreationBase(TypeInfoBaseOperation AOperation);

private:
    std::vector<uint32_t> Numeros() const;

    TXiInformationBase* FTable;
};
