#pragma once
// The study codes imported from the administration's data: creation, setters, and a deletion
// that clears the code from the school's study codes and the imported pupils and drops its links
// with imported divisions and subjects, in one transaction.

#include "declarations/mirrors/ServicesGEP.h"
#include "services/ServiceBrivel.h"

#include <functional>

class TServiceMEFGEP : public TServiceBrivel, public virtual IServiceMEFGEP {
    TLX_CLASS(TServiceMEFGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceMEFGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeMEFGEP& AMEFGEP, uint32_t& ANumeroCree) override;
    void ModifierMatricule(uint32_t ANumeroMEFGEP, const String& AMatricule) override;
    void ModifierLibelle(uint32_t ANumeroMEFGEP, const String& ALibelle) override;
    void ModifierLibelleLong(uint32_t ANumeroMEFGEP, const String& ALibelleLong) override;
    void ModifierEffectif(uint32_t ANumeroMEFGEP, uint32_t AEffectif) override;
    void ModifierMEFStat4(uint32_t ANumeroMEFGEP, uint32_t ANumeroMEFStat4) override;
    ComPtr<IResultat> ModifierMEFStat4Tableau(std::span<const uint32_t> ATableauMEFsGEP, uint32_t ANumeroMEFStat4,
                                              TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroMEFGEP) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMEFsGEP,
                                       TypeOptionOperationTableau AOption) override;

private:
    void ModifierChamp(uint32_t ANumeroMEFGEP, const std::function<void(TypeMEFGEP&)>& AChangement);
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, bool ASuppression, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation);
};
