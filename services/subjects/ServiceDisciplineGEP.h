#pragma once
// The disciplines of the national administration's structure files. A deletion first cuts the
// timetable's disciplines, the imported teachers and the imported teaching services from it,
// each through its owner's service, in one transaction; an owner this server does not serve
// refuses the deletion when it has rows to change.

#include "declarations/mirrors/ServicesGEP.h"
#include "services/ServiceBrivel.h"

class TServiceDisciplineGEP : public TServiceBrivel, public virtual IServiceDisciplineGEP {
    TLX_CLASS(TServiceDisciplineGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceDisciplineGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeDisciplineGEP& ADisciplineGEP, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroDisciplineGEP, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroDisciplineGEP) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDisciplinesGEP,
                                       TypeOptionOperationTableau AOption) override;
};
