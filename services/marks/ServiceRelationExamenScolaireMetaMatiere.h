#pragma once
// The subject groups that make up a school exam, with their order, paper code, coefficient and
// flags. Adding a subject group the exam already holds updates its link when a value differs and
// answers that link's number.

#include "declarations/assessment/ServicesConseils.h"
#include "services/ServiceBrivel.h"

class TServiceRelationExamenScolaireMetaMatiere : public TServiceBrivel,
                                                  public virtual IServiceRelationExamenScolaireMetaMatiere {
    TLX_CLASS(TServiceRelationExamenScolaireMetaMatiere, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationExamenScolaireMetaMatiere)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationExamenScolaireMetaMatiere& ARelationExamenScolaireMetaMatiere,
                        uint32_t& ANumeroCree) override;
    void AjouterMetaMatiereALExamenScolaire(uint32_t ANumeroMetaMatiere, uint32_t ANumeroExamenScolaire,
                                            uint32_t AOrdre, const String& ACodeEpreuve,
                                            uint16_t ACoefficient, bool ANonCalculee, bool AFacultatif,
                                            uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroRelationExamenScolaireMetaMatiere,
                  TypeRelationExamenScolaireMetaMatiere& ARelationExamenScolaireMetaMatiere) override;
    void Supprimer(uint32_t ANumeroRelationExamenScolaireMetaMatiere) override;
};
