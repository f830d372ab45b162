#pragma once
// Tracks of classes, options of orientation wishes, first modern languages and general families
// of appraisal texts. Creation writes the row as given; a whole-row modification keeps the row's
// ident; a deletion first re-points or removes what names the row, each through its owner's
// service, in one transaction. The predefined tracks are neither modified nor deleted.

#include "declarations/classes/ServicesClasses.h"
#include "declarations/orientation/ServicesOrientation.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "services/ServiceBrivel.h"

class TServiceFiliere : public TServiceBrivel, public virtual IServiceFiliere {
    TLX_CLASS(TServiceFiliere, TServiceBrivel)
    TLX_INTERFACES(IServiceFiliere)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeFiliere& AFiliere, uint32_t& ANumeroCree) override;
    void Creer(TypeGenreFiliere AGenre, const String& ALibelleCourt, const String& ALibelleLong,
               uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroFiliere, TypeFiliere& AFiliere) override;
    void Supprimer(uint32_t ANumeroFiliere) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauFilieres,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceOption : public TServiceBrivel, public virtual IServiceOption {
    TLX_CLASS(TServiceOption, TServiceBrivel)
    TLX_INTERFACES(IServiceOption)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const String& AOpt1, const String& AOpt2, const String& AOpt3, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroOption, TypeOption& AOption) override;
    void Supprimer(uint32_t ANumeroOption) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauOptions,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceLV1 : public TServiceBrivel, public virtual IServiceLV1 {
    TLX_CLASS(TServiceLV1, TServiceBrivel)
    TLX_INTERFACES(IServiceLV1)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeLV1& ALV1, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroLV1, TypeLV1& ALV1) override;
    void Supprimer(uint32_t ANumeroLV1) override;
};

class TServiceFamilleGenerique : public TServiceBrivel, public virtual IServiceFamilleGenerique {
    TLX_CLASS(TServiceFamilleGenerique, TServiceBrivel)
    TLX_INTERFACES(IServiceFamilleGenerique)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeFamilleGenerique& AFamilleGenerique, uint32_t& ANumeroCree) override;
    void Creer(TypeGenreFamilleGenerique AGenre, const String& ALibelle, uint32_t ANumeroProfesseur,
               uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroFamilleGenerique, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroFamilleGenerique) override;
};
