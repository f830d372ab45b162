#pragma once
// The lateness of pupils: one row per pupil and place at which he arrived late, with its reason,
// delay in minutes, letters, SMS, punishment and settlement. A grid entry at one place for several
// pupils creates their lateness, changes it, or removes it when the same lateness is typed again
// over the same pupils; each new lateness gets its follow-up.

#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "services/ServiceBrivel.h"

class TServiceRetard : public TServiceBrivel, public virtual IServiceRetard {
    TLX_CLASS(TServiceRetard, TServiceBrivel)
    TLX_INTERFACES(IServiceRetard)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRetard& ARetard, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroEleve, uint32_t APlace, uint32_t ANumeroMotif, uint32_t ADuree,
               uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override;
    void GererPourLesEleves(std::span<const uint32_t> ATableauEleves, uint32_t APlace, uint32_t ANumeroMotif,
                            uint32_t ADuree, uint32_t ANumeroProfesseur) override;
    void Modifier(uint32_t ANumeroRetard, TypeRetard& ARetard) override;
    void ModifierPlace(uint32_t ANumeroRetard, uint32_t APlace) override;
    void ModifierDuree(uint32_t ANumeroRetard, uint32_t ADuree) override;
    void ModifierReglement(uint32_t ANumeroRetard, bool ARegle) override;
    ComPtr<IResultat> ModifierReglementTableau(std::span<const uint32_t> ATableauRetards, bool AReglee,
                                               TypeOptionOperationTableau AOption) override;
    void ModifierMotifRetard(uint32_t ANumeroRetard, uint32_t ANumeroMotif) override;
    ComPtr<IResultat> ModifierMotifTableau(std::span<const uint32_t> ATableauRetards, uint32_t ANumeroMotif,
                                           TypeOptionOperationTableau AOption) override;
    void ModifierLettreType(uint32_t ANumeroRetard, uint32_t ANumeroLettreType) override;
    ComPtr<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t> ATableauRetards,
                                                uint32_t ANumeroLettreType,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierLettreTypeEntreprise(uint32_t ANumeroRetard, uint32_t ANumeroLettreTypeEntreprise) override;
    ComPtr<IResultat> ModifierLettreTypeEntrepriseTableau(std::span<const uint32_t> ATableauRetards,
                                                          uint32_t ANumeroLettreTypeEntreprise,
                                                          TypeOptionOperationTableau AOption) override;
    void ModifierSMSType(uint32_t ANumeroRetard, uint32_t ANumeroSMSType) override;
    ComPtr<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t> ATableauRetards,
                                             uint32_t ANumeroSMSType,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierEnvoyerSMS(uint32_t ANumeroRetard, bool AEnvoyerSMS) override;
    ComPtr<IResultat> ModifierEnvoyerSMSTableau(std::span<const uint32_t> ATableauRetards, bool AEnvoyerSMS,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierDateEcheance(uint32_t ANumeroRetard, const TDateTime& ADateEcheance) override;
    ComPtr<IResultat> ModifierDateEcheanceTableau(std::span<const uint32_t> ATableauRetards,
                                                  const TDateTime& ADateEcheance,
                                                  TypeOptionOperationTableau AOption) override;
    void ModifierEnvoyerLettre(uint32_t ANumeroRetard, bool AEnvoyerLettre) override;
    ComPtr<IResultat> ModifierEnvoyerLettreTableau(std::span<const uint32_t> ATableauRetards,
                                                   bool AEnvoyerLettre,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierPourPublipostage(uint32_t ANumeroRetard, uint32_t ANumeroLettreType,
                                  const TDateTime& ADateEcheance, bool AEnvoyerLettre) override;
    void ModifierPunition(uint32_t ANumeroRetard, uint32_t ANumeroPunition) override;
    ComPtr<IResultat> ModifierTableauPunitions(std::span<const uint32_t> ATableauRetards,
                                               uint32_t ANumeroPunition,
                                               TypeOptionOperationTableau AOption) override;
    void ModifierJustification(uint32_t ANumeroRetard, const String& AJustification) override;
    void ConvertirSuivantJoursOuvresEtFeries() override;
    void Supprimer(uint32_t ANumeroRetard) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRetards,
                                       TypeOptionOperationTableau AOption) override;

private:
    template <class F>
    void ModifierRetard(uint32_t ANumero, F&& AChangement);
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation, bool ASuppression = false);
    // The reason's letter template, or without a reason the settings' one for an unknown reason.
    uint32_t LettreTypeDuMotif(uint32_t ANumeroMotif);
};
