#pragma once
// The teaching disciplines, optionally linked to an administration discipline, and the in-process
// check of whether one may be deleted (no subject, teacher or inspector link names it). A
// deletion first sets to 0 every reference to the discipline, each through its owner's service,
// in one transaction (rows whose owner this server does not offer yet refuse it); forecast rows
// naming it do not keep it.

#include "declarations/ServicesEnProcessus.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "services/ServiceBrivel.h"

class TServiceDiscipline : public TServiceBrivel,
                           public virtual IServiceDiscipline,
                           public virtual IServiceIntegriteDiscipline {
    TLX_CLASS(TServiceDiscipline, TServiceBrivel)
    TLX_INTERFACES(IServiceDiscipline, IServiceIntegriteDiscipline)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeDiscipline& ADiscipline, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroDiscipline, const String& ANom) override;
    void ModifierDisciplineGEP(uint32_t ANumeroDiscipline, uint32_t ANumeroDisciplineGEP) override;
    ComPtr<IResultat> ModifierDisciplineGEPTableau(std::span<const uint32_t> ATableauDisciplines,
                                                   uint32_t ANumeroDisciplineGEP,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierLibelle(uint32_t ANumeroDiscipline, const String& ALibelle) override;
    ComPtr<IResultat> SupprimerNonUtilisees(TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroDiscipline) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDisciplines,
                                       TypeOptionOperationTableau AOption) override;

    bool EstSupprimable(uint32_t ANumeroDiscipline) override;
};
