#pragma once
// The reference lists of incident files: the actors (victims and witnesses), the places and the
// objects. Deleting an actor or a place leaves the records that named it with none; deleting an
// object deletes everything that has it. The table of objects refuses changing or deleting its
// predefined rows: the object service then does nothing, without an error.

#include "declarations/studentlife/ServicesDossiers.h"
#include "services/ServiceBrivel.h"

class TServiceActeurDossier : public TServiceBrivel, public virtual IServiceActeurDossier {
    TLX_CLASS(TServiceActeurDossier, TServiceBrivel)
    TLX_INTERFACES(IServiceActeurDossier)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(TypeActeurDossier& AActeurDossier, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroActeurDossier, TypeActeurDossier& AActeurDossier) override;
    void Supprimer(uint32_t ANumeroActeurDossier) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauActeursDossier,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceLieuDossier : public TServiceBrivel, public virtual IServiceLieuDossier {
    TLX_CLASS(TServiceLieuDossier, TServiceBrivel)
    TLX_INTERFACES(IServiceLieuDossier)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeLieuDossier& ALieuDossier, uint32_t& ANumeroCree) override;
    void Creer(TypeGenreLieuDossier AGenreLieu, const String& ANom, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroLieuDossier, TypeLieuDossier& ALieuDossier) override;
    void ModifierNom(uint32_t ANumeroLieuDossier, const String& ANom) override;
    void Supprimer(uint32_t ANumeroLieuDossier) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauLieuxDossier,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceObjetDossier : public TServiceBrivel, public virtual IServiceObjetDossier {
    TLX_CLASS(TServiceObjetDossier, TServiceBrivel)
    TLX_INTERFACES(IServiceObjetDossier)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(TypeObjetDossier& AObjetDossier, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroObjetDossier, TypeObjetDossier& AObjetDossier) override;
    void ModifierCouleur(uint32_t ANumeroObjetDossier, TColor AColor) override;
    void Supprimer(uint32_t ANumeroObjetDossier) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauObjetsDossier,
                                       TypeOptionOperationTableau AOption) override;
};
