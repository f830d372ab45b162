#pragma once
// Further links of a teacher: the activities outside teaching hours with the time spent on each,
// and the establishments the teacher works in as school life sees them. The link tables refuse a
// second link of one pair and the first reserved teacher; both references are checked on every
// write.

#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "services/ServiceBrivel.h"

class TServiceRelationProfAHE : public TServiceBrivel, public virtual IServiceRelationProfAHE {
    TLX_CLASS(TServiceRelationProfAHE, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationProfAHE)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationProfAHE& ARelationProfAHE, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroAHE, const TypeDuree& ADureeAHE,
               uint32_t& ANumeroCree) override;
    void ModifierDuree(uint32_t ANumeroRelationProfAHE, const TypeDuree& ADureeAHE) override;
    void Supprimer(uint32_t ANumeroRelationProfAHE) override;
    // Its summary counts no element done.
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsProfAHE,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationProfesseurEtablissementVS : public TServiceBrivel,
                                                  public virtual IServiceRelationProfesseurEtablissementVS {
    TLX_CLASS(TServiceRelationProfesseurEtablissementVS, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationProfesseurEtablissementVS)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroEtablissement, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationProfesseurEtablissementVS) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;
    // The teacher's links become exactly the set given (an establishment given twice linked once,
    // none deleting them all), in one transaction: any refusal takes the whole call back.
    void DefinirEtablissementPourProfesseur(uint32_t ANumeroProfesseur,
                                            std::span<const uint32_t> ATableauEtablissements) override;
};
