#pragma once
// The four lists of natures other rows point to: of punishments and of sanctions (their genre
// drives the punishment and sanction rules, their templates are inherited by new ones), of
// orientation decisions and of teachers' supports. Predefined rows are refused by their table's
// predicates. Deleting a nature takes what points to it through the owner's service: punishments
// and sanctions are deleted, orientation-level links and teachers are left without a nature.

#include "declarations/orientation/ServicesOrientation.h"
#include "declarations/references/ServicesReferences.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "services/ServiceBrivel.h"

class TServiceNaturePunition : public TServiceBrivel, public virtual IServiceNaturePunition {
    TLX_CLASS(TServiceNaturePunition, TServiceBrivel)
    TLX_INTERFACES(IServiceNaturePunition)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeNaturePunition& ANaturePunition, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, TypeGenrePunition AGenre, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroNaturePunition, TypeNaturePunition& ANaturePunition) override;
    void ModifierLibelle(uint32_t ANumeroNaturePunition, const String& ALibelle) override;
    void ModifierLettreType(uint32_t ANumeroNaturePunition, uint32_t ANumeroLettreType) override;
    ComPtr<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t> ATableauNatures,
                                                uint32_t ANumeroLettreType,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierSMSType(uint32_t ANumeroNaturePunition, uint32_t ANumeroSMSType) override;
    ComPtr<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t> ATableauNatures,
                                             uint32_t ANumeroSMSType,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierGenre(uint32_t ANumeroNaturePunition, TypeGenrePunition AGenrePunition) override;
    void Supprimer(uint32_t ANumeroNaturePunition) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauNaturesPunition,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceNatureSanction : public TServiceBrivel, public virtual IServiceNatureSanction {
    TLX_CLASS(TServiceNatureSanction, TServiceBrivel)
    TLX_INTERFACES(IServiceNatureSanction)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeNatureSanction& ANatureSanction, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, TypeGenreSanction AGenre, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroNatureSanction, TypeNatureSanction& ANatureSanction) override;
    void ModifierLibelle(uint32_t ANumeroNatureSanction, const String& ALibelle) override;
    void ModifierGenre(uint32_t ANumeroNatureSanction, TypeGenreSanction AGenreSanction) override;
    void ModifierLettreType(uint32_t ANumeroNatureSanction, uint32_t ANumeroLettreType) override;
    ComPtr<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t> ATableauNatures,
                                                uint32_t ANumeroLettreType,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierSMSType(uint32_t ANumeroNatureSanction, uint32_t ANumeroSMSType) override;
    ComPtr<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t> ATableauNatures,
                                             uint32_t ANumeroSMSType,
                                             TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroNatureSanction) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauNaturesSanction,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceNature : public TServiceBrivel, public virtual IServiceNature {
    TLX_CLASS(TServiceNature, TServiceBrivel)
    TLX_INTERFACES(IServiceNature)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeNature& ANature, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroNature, TypeNature& ANature) override;
    void Supprimer(uint32_t ANumeroNature) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauNatures,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceNatureSupport : public TServiceBrivel, public virtual IServiceNatureSupport {
    TLX_CLASS(TServiceNatureSupport, TServiceBrivel)
    TLX_INTERFACES(IServiceNatureSupport)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeNatureSupport& ANatureSupport, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroNatureSupport, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroNatureSupport) override;
};
