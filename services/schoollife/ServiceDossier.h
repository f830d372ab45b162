#pragma once
// Incident files and their elements. A file gathers one pupil's school-life records of one case,
// each attached by an element naming the record by genre. A file made for a punishment or a
// sanction takes the record's pupil and date; deleting a file takes with it the punishments,
// sanctions, communications and summons that exist only for it (a punishment only when its
// object asks for a file), through their owners' services. Publishing an element publishes its
// file; publishing a file publishes its elements only when asked.

#include "declarations/studentlife/ServicesDossiers.h"
#include "services/ServiceBrivel.h"

class TServiceDossier : public TServiceBrivel, public virtual IServiceDossier {
    TLX_CLASS(TServiceDossier, TServiceBrivel)
    TLX_INTERFACES(IServiceDossier)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeDossier& ADossier, uint32_t& ANumeroCree) override;
    void CreerPourElementDeGenre(TypeGenreElementDossier AGenreElementDossier, uint32_t ANumeroElementDossier,
                                 uint32_t ANumeroObjetDossier, uint32_t ANumeroProfesseur,
                                 uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroDossier, TypeDossier& ADossier) override;
    void ModifierPublicationWeb(uint32_t ANumeroDossier, bool AEstPublie,
                                bool APublierLesElementsDuDossier) override;
    void ModifierObjetDossier(uint32_t ANumeroDossier, uint32_t ANumeroObjetDossier) override;
    ComPtr<IResultat> ModifierObjetDossierTableau(std::span<const uint32_t> ATableauDossiers,
                                                  uint32_t ANumeroObjetDossier,
                                                  TypeOptionOperationTableau AOption) override;
    void ModifierPersonnel(uint32_t ANumeroDossier, uint32_t ANumeroPersonnel) override;
    void ModifierProfesseur(uint32_t ANumeroDossier, uint32_t ANumeroProfesseur) override;
    void ModifierLieu(uint32_t ANumeroDossier, uint32_t ANumeroLieuDossier) override;
    void ModifierVictime(uint32_t ANumeroDossier, uint32_t ANumeroVictime) override;
    void ModifierTemoin(uint32_t ANumeroDossier, uint32_t ANumeroTemoin) override;
    void ModifierDeploye(uint32_t ANumeroDossier, bool ADeploye) override;
    ComPtr<IResultat> ModifierDeployeTableau(std::span<const uint32_t> ATableauDossiers, bool ADeploye,
                                             TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroDossier) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDossiers,
                                       TypeOptionOperationTableau AOption) override;
    void SupprimerDossiersComportementDePlusDUnAn() override;

private:
    // The file's row changed after the table allowed changing it.
    template <class F>
    void ModifierDossierAutorise(uint32_t ANumero, F&& AChangement);
};

class TServiceElementDossier : public TServiceBrivel, public virtual IServiceElementDossier {
    TLX_CLASS(TServiceElementDossier, TServiceBrivel)
    TLX_INTERFACES(IServiceElementDossier)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeElementDossier& AElementDossier, uint32_t& ANumeroCree) override;
    void ModifierPublicationWeb(uint32_t ANumeroElementDossier, bool AEstPublie) override;
    ComPtr<IResultat> ModifierPublicationWebTableau(std::span<const uint32_t> ATableauElementsDossier,
                                                    bool AEstPublie,
                                                    TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroElementDossier) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauElementsDossier,
                                       TypeOptionOperationTableau AOption) override;
};
