#pragma once
// The progressions: a teacher's yearly plan for a subject at a level, a tree of folders. Made
// free, for a teacher, or by default for a teaching service's teachers (unless they already share
// one of its level and subject); copied tree by tree into another; deleted with their folders and
// teacher links. Older bases get their default progressions through this service once it is in
// the base's list (CreerParDefautDeService).

#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "services/ServiceBrivel.h"

class TServiceProgression : public TServiceBrivel, public virtual IServiceProgression {
    TLX_CLASS(TServiceProgression, TServiceBrivel)
    TLX_INTERFACES(IServiceProgression)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeProgression& AProgression, uint32_t& ANumeroCree) override;
    void Creer(const String& ATitre, uint32_t ANumeroNiveau, uint32_t ANumeroMatiere, const String& AReferenceBO,
               bool AArborescenceParDefaut, uint32_t& ANumeroCree) override;
    void CreerDeProfesseur(uint32_t ANumeroProfesseur, const String& ATitre, uint32_t ANumeroNiveau,
                           uint32_t ANumeroMatiere, const String& AReferenceBO, bool AArborescenceParDefaut,
                           uint32_t& ANumeroCree) override;
    void CreerParDefautDeService(uint32_t ANumeroService, uint32_t& ANumeroCree) override;
    void CreerParDefaut() override;
    void CopierProgressionSrceSurDest(uint32_t ANumeroProgressionSrce, uint32_t ANumeroProgressionDest) override;
    void ModifierTitre(uint32_t ANumeroProgression, const String& ATitre) override;
    void ModifierReferenceBO(uint32_t ANumeroProgression, const String& AReferenceBO) override;
    void Supprimer(uint32_t ANumeroProgression, bool ASuppressionFichierExterne) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauProgressions, bool ASuppressionFichierExterne,
                                       TypeOptionOperationTableau AOption) override;
};
