#pragma once
// The reasons of absences and of lateness: reference lists, some rows predefined by their
// table, whose defaults (health cause, excuse, outside the school, templates, exemption) the
// absence and lateness services copy into new rows. An absence reason's exemption recounts its
// absences; deleting a reason leaves what named it without reason, through the owners' services.

#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "services/ServiceBrivel.h"

class TServiceMotifAbsenceEleve : public TServiceBrivel, public virtual IServiceMotifAbsenceEleve {
    TLX_CLASS(TServiceMotifAbsenceEleve, TServiceBrivel)
    TLX_INTERFACES(IServiceMotifAbsenceEleve)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeMotifAbsenceEleve& AMotifAbsenceEleve, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroMotifAbsenceEleve, TypeMotifAbsenceEleve& AMotifAbsenceEleve) override;
    void ModifierLettreType(uint32_t ANumeroMotifAbsenceEleve, uint32_t ANumeroLettreType) override;
    ComPtr<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t> ATableauMotifs,
                                                uint32_t ANumeroLettreType,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierDispense(uint32_t ANumeroMotifAbsenceEleve, bool ADispense) override;
    void ModifierSMSType(uint32_t ANumeroMotifAbsenceEleve, uint32_t ANumeroSMSType) override;
    ComPtr<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t> ATableauMotifs,
                                             uint32_t ANumeroSMSType,
                                             TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroMotifAbsenceEleve) override;
};

class TServiceMotifRetard : public TServiceBrivel, public virtual IServiceMotifRetard {
    TLX_CLASS(TServiceMotifRetard, TServiceBrivel)
    TLX_INTERFACES(IServiceMotifRetard)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeMotifRetard& AMotifRetard, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroMotifRetard, TypeMotifRetard& AMotifRetard) override;
    void ModifierLettreType(uint32_t ANumeroMotifRetard, uint32_t ANumeroLettreType) override;
    ComPtr<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t> ATableauMotifs,
                                                uint32_t ANumeroLettreType,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierSMSType(uint32_t ANumeroMotifRetard, uint32_t ANumeroSMSType) override;
    ComPtr<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t> ATableauMotifs,
                                             uint32_t ANumeroSMSType,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierDispense(uint32_t ANumeroMotifRetard, bool ADispense) override;
    void Supprimer(uint32_t ANumeroMotifRetard) override;
};
