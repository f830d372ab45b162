#pragma once
// The two link services beside the substitutes: the substitution links (a normal course
// replaced by a substitute on some weeks), kept sound and with the normal course's week labels
// in step; and the subjects in which a teacher may replace, which mark him a potential
// replacement.

#include "declarations/courses/ServicesCours.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "services/ServiceBrivel.h"

class TServiceRelationCoursSubstitut : public TServiceBrivel, public virtual IServiceRelationCoursSubstitut {
    TLX_CLASS(TServiceRelationCoursSubstitut, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationCoursSubstitut)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroCoursNormal, uint32_t ANumeroCoursSubstitut, const TypeDomaine& ADomaine,
               uint32_t& ANumeroCree) override;
    void ModifierDomaine(uint32_t ANumeroRelationCoursSubstitut, const TypeDomaine& ADomaineEnleve,
                         const TypeDomaine& ADomaineAjoute) override;
    void Supprimer(uint32_t ANumeroRelationCoursSubstitut) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsCoursSubstitut,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationRemplacantMatiere : public TServiceBrivel,
                                          public virtual IServiceRelationRemplacantMatiere {
    TLX_CLASS(TServiceRelationRemplacantMatiere, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationRemplacantMatiere)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationRemplacantMatiere) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsRemplacantMatiere,
                                       TypeOptionOperationTableau AOption) override;
    void AffecterToutesLesMatieresAuProfesseur(uint32_t ANumeroProfesseur) override;
    ComPtr<IResultat> AffecterToutesLesMatieresAuxProfesseurs(std::span<const uint32_t> ANumerosProfesseurs,
                                                              TypeOptionOperationTableau AOption) override;
    void AffecterLesMatieresEnseigneesAuProfesseur(uint32_t ANumeroProfesseur) override;
    ComPtr<IResultat>
    AffecterLesMatieresEnseigneesAuxProfesseurs(std::span<const uint32_t> ANumerosProfesseurs,
                                                TypeOptionOperationTableau AOption) override;
    void AffecterMatieresAuProfesseur(std::span<const uint32_t> ANumerosMatieres,
                                      uint32_t ANumeroProfesseur) override;
    ComPtr<IResultat> AffecterMatieresAuxProfesseurs(std::span<const uint32_t> ANumerosMatieres,
                                                     std::span<const uint32_t> ANumerosProfesseurs,
                                                     TypeOptionOperationTableau AOption) override;

private:
    // The teacher becomes a potential replacement, through his own service, unless he is one.
    void MarquerRemplacantPotentiel(uint32_t AProfesseur);
    ComPtr<IResultat> ParProfesseur(std::span<const uint32_t> AProfesseurs,
                                    TypeOptionOperationTableau AOption,
                                    const std::function<void(uint32_t)>& AOperation);
};
