#pragma once
// The father links of a progression's folders: a folder has at most one father, and the sons of a
// father are ranked 1, 2, ... n. A new son goes last; one leaving closes the gap behind it. A move
// that would make a folder its own ancestor changes nothing, so that the folders stay a tree.

#include "declarations/lessonbook/ServicesProgressions.h"
#include "services/ServiceBrivel.h"

class TServiceRelationDossierProgression : public TServiceBrivel, public virtual IServiceRelationDossierProgression {
    TLX_CLASS(TServiceRelationDossierProgression, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationDossierProgression)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroPere, uint32_t ANumeroFils, uint32_t& ANumeroCree) override;
    void ModifierOrdre(uint32_t ANumeroRelationDossierProgression, int32_t AOrdre,
                       bool AGestionContinuiteOrdre) override;
    void ChangerNumeroPere(uint32_t ANumeroRelationDossierProgression, uint32_t ANouveauNumeroPere) override;
    void EchangerOrdre(uint32_t ANumeroRelationSource, uint32_t ANumeroRelationTarget) override;
    void Supprimer(uint32_t ANumeroRelationDossierProgression) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsDossierProgression,
                                       TypeOptionOperationTableau AOption) override;

private:
    void EcrireOrdre(uint32_t ARelation, int32_t AOrdre);
    // Every son of the father from rank AOrdre on goes one rank down.
    void FermerTrou(uint32_t APere, int32_t AOrdre);
};
