#pragma once
// The subject groups pupils follow (optionally through one subject) and those a level holds.
// Creations check the rows they name, the tables' keys refusing a second link; the array
// creation over pupils records each refused pupil as a failed element. No operation opens a
// transaction of its own but the array forms, whose elements reach the clients as one commit.

#include "declarations/subjects/ServicesMatieres.h"
#include "services/ServiceBrivel.h"

class TServiceRelationMetaMatiereEleve : public TServiceBrivel,
                                         public virtual IServiceRelationMetaMatiereEleve {
    TLX_CLASS(TServiceRelationMetaMatiereEleve, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationMetaMatiereEleve)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroMetaMatiere, uint32_t ANumeroEleve, uint32_t ANumeroMatiere,
               uint32_t& ANumeroCree) override;
    ComPtr<IResultat> CreerTableauPourTableauEleve(std::span<const uint32_t> ATableauEleves,
                                                   uint32_t ANumeroMetaMatiere, uint32_t ANumeroMatiere,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierMetaMatiere(uint32_t ANumeroRelationMetaMatiereEleve, uint32_t ANumeroMetaMatiere) override;
    ComPtr<IResultat> ModifierMetaMatiereTableau(std::span<const uint32_t> ATableauRelationMetaMatiereEleve,
                                                 uint32_t ANumeroMetaMatiere,
                                                 TypeOptionOperationTableau AOption) override;
    void ModifierMatiere(uint32_t ANumeroRelationMetaMatiereEleve, uint32_t ANumeroMatiere) override;
    void Supprimer(uint32_t ANumeroRelationMetaMatiereEleve) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationMetaMatiereEleve,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationNiveauMetaMatiere : public TServiceBrivel,
                                          public virtual IServiceRelationNiveauMetaMatiere {
    TLX_CLASS(TServiceRelationNiveauMetaMatiere, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationNiveauMetaMatiere)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationNiveauMetaMatiere& ARelationNiveauMetaMatiere,
                        uint32_t& ANumeroCree) override;
    void AffecterNiveauALaMetaMatiere(uint32_t ANumeroNiveau, uint32_t ANumeroMetaMatiere,
                                      uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationNiveauMetaMatiere) override;
};
