#pragma once
// Super-subjects (labels gathering teaching services above their subject), sub-subjects (labelled
// parts of one subject) and sub-families of a family. Creations and setters write the row, the
// tables' keys refusing a second label (or name) in one scope; a deletion first hands what names
// the row to its owner's service, in one transaction.

#include "declarations/subjects/ServicesMatieres.h"
#include "services/ServiceBrivel.h"

class TServiceSurMatiere : public TServiceBrivel, public virtual IServiceSurMatiere {
    TLX_CLASS(TServiceSurMatiere, TServiceBrivel)
    TLX_INTERFACES(IServiceSurMatiere)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSurMatiere& ASurMatiere, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroSurMatiere, const String& ALibelle) override;
    // The teaching services using it are detached through their service first.
    void Supprimer(uint32_t ANumeroSurMatiere) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSurMatieres,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceSousMatiere : public TServiceBrivel, public virtual IServiceSousMatiere {
    TLX_CLASS(TServiceSousMatiere, TServiceBrivel)
    TLX_INTERFACES(IServiceSousMatiere)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSousMatiere& ASousMatiere, uint32_t& ANumeroCree) override;
    // The subject's sub-subject bearing its label, created when missing; 0 for an empty label.
    void CreerDeMatiere(uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroMatiereMere, const String& ALibelleSousMatiere,
               uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroSousMatiere, TypeSousMatiere& ASousMatiere) override;
    void ModifierLibelle(uint32_t ANumeroSousMatiere, const String& ALibelle) override;
    // The teaching services given in it are deleted through their service first.
    void Supprimer(uint32_t ANumeroSousMatiere) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSousMatieres,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceSousFamille : public TServiceBrivel, public virtual IServiceSousFamille {
    TLX_CLASS(TServiceSousFamille, TServiceBrivel)
    TLX_INTERFACES(IServiceSousFamille)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const String& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroSousFamille, const String& ANom) override;
    // Its element links are deleted through their service first.
    void Supprimer(uint32_t ANumeroSousFamille) override;
    // Counts no successful element.
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSousFamilles,
                                       TypeOptionOperationTableau AOption) override;
};
