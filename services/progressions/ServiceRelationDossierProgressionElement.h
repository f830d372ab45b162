#pragma once
// The items of a progression's folders (lesson contents and homework, chosen by genre), ranked
// 1, 2, ... n in their folder, with their publication flag; and the placement of chosen items
// into the lesson-book entry of a course for a whole week domain. A placement replaces the copy
// an earlier placement of the same item left in that entry; deleting an item's link leaves its
// placed copies in the lesson book without origin.
// Homework copies are due on the date the caller gives; every copy takes its item's documents.

#include "declarations/lessonbook/ServicesProgressions.h"
#include "services/ServiceBrivel.h"

class TServiceRelationDossierProgressionElement : public TServiceBrivel,
                                                  public virtual IServiceRelationDossierProgressionElement {
    TLX_CLASS(TServiceRelationDossierProgressionElement, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationDossierProgressionElement)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationDossierProgressionElement& ARelationDossierProgressionElement,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroDossierProgression, TypeGenreElementCDT AGenreElementCDT, uint32_t ANumeroElementCDT,
               uint32_t& ANumeroCree) override;
    void ModifierOrdre(uint32_t ANumeroRelationDossierProgressionElement, int32_t AOrdre,
                       bool AGestionContinuiteOrdre) override;
    void ModifierPublic(uint32_t ANumeroRelationDossierProgressionElement, bool AEstPublic) override;
    void ChangerNumeroDossierProgression(uint32_t ANumeroRelationDossierProgressionElement,
                                         uint32_t ANouveauNumeroDossierProgression) override;
    void EchangerOrdre(uint32_t ANumeroRelationSource, uint32_t ANumeroRelationTarget) override;
    void AffecterAuCoursEtDomaine(uint32_t ANumeroProfesseur, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                  const TDateTime& ADateProchainCours, TypeOptionTitreContenu AOptionTitre,
                                  std::span<const uint32_t> ATableauRelationsDossierProgressionElement) override;
    void Supprimer(uint32_t ANumeroRelationDossierProgressionElement) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsDossierProgressionElement,
                                       TypeOptionOperationTableau AOption) override;

private:
    void EcrireOrdre(uint32_t ARelation, int32_t AOrdre);
    void FermerTrou(uint32_t ADossier, int32_t AOrdre);
};
