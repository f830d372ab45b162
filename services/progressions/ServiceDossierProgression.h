#pragma once
// The folders of a progression. A top-level folder is ranked 1, 2, ... n among those of its
// progression; a sub-folder has rank 0 and its place in its father link. Creations, the default
// tree, the recursive copy, the moves between both levels and the recursive deletion, each in one
// transaction; a folder is never put under itself or one of its descendants (the copy and the
// deletion walk the tree down).
//
// The programme file (FichierProgrammes.h) gives the levels and subjects it holds and imports a
// subject's programme into a progression as folders and contents; an unreadable or refused file
// gives empty results and creates nothing.
//
// Contents go through the lesson contents' service, homework items through the homework service.

#include "declarations/lessonbook/ServicesProgressions.h"
#include "services/ServiceBrivel.h"

#include <set>

class TServiceDossierProgression : public TServiceBrivel, public virtual IServiceDossierProgression {
    TLX_CLASS(TServiceDossierProgression, TServiceBrivel)
    TLX_INTERFACES(IServiceDossierProgression)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeDossierProgression& ADossierProgression, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroProgression, const String& ATitre, int32_t AOrdre, uint32_t& ANumeroCree) override;
    void CreerDePere(uint32_t ANumeroProgression, const String& ATitre, uint32_t ANumeroDossierPere,
                     uint32_t& ANumeroCree) override;
    void CreerParDefaut(uint32_t ANumeroProgression) override;
    void CopierSurProgression(uint32_t ANumeroDossier, uint32_t ANumeroDossierPere, uint32_t ANumeroProgression,
                              uint32_t& ANumeroCree) override;
    void ModifierTitre(uint32_t ANumeroDossierProgression, const String& ATitre) override;
    void ModifierOrdre(uint32_t ANumeroDossierProgression, int32_t AOrdre, bool AGestionContinuiteOrdre) override;
    void ConvertirDeSousDossierEnDossier(uint32_t ANumeroDossierProgression) override;
    void ConvertirDeDossierEnSousDossier(uint32_t ANumeroDossierProgression, uint32_t ANumeroDossierPere) override;
    void Supprimer(uint32_t ANumeroDossierProgression, bool ASuppressionFichierExterne) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDossiersProgression,
                                       bool ASuppressionFichierExterne, TypeOptionOperationTableau AOption) override;
    TStringMatiereProgrammeDynArray ListeMatieres(uint32_t ANumeroNiveau) override;
    TStringDynArray ListeNiveaux() override;
    void AjouterProgramme(uint32_t ANumeroProgression, uint32_t ANiveau, const String& AStrMatiereXML) override;

private:
    void EcrireOrdre(uint32_t ADossier, int32_t AOrdre);
    // The top-level folders of the progression, by rank.
    std::vector<uint32_t> DossiersRacines(uint32_t AProgression);
    // The top-level folders from rank AOrdre on go one rank down.
    void FermerTrou(uint32_t AProgression, int32_t AOrdre);
    uint32_t Copier(uint32_t ADossier, uint32_t APere, uint32_t AProgression, std::set<uint32_t>& AVus);
    void SupprimerDossier(uint32_t ADossier, bool ASuppressionFichierExterne, std::set<uint32_t>& AVus);
};
