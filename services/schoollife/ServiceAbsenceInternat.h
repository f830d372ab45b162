#pragma once
// The absences of boarders from the boarding house, each a span of whole days with one reason and
// its follow-up. The boarding grid is marked one day at a time: a day marked or unmarked joins,
// cuts, shortens or changes the spans around it, so that a pupil's spans stay runs of working days
// with one reason. A change of the working days moves spans off the days no longer worked.

#include "declarations/studentlife/ServicesRepasInternat.h"
#include "services/ServiceBrivel.h"

class TServiceAbsenceInternat : public TServiceBrivel, public virtual IServiceAbsenceInternat {
    TLX_CLASS(TServiceAbsenceInternat, TServiceBrivel)
    TLX_INTERFACES(IServiceAbsenceInternat)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroEleve, const TDateTime& ADateDebutAbsence, const TDateTime& ADateFinAbsence,
               uint32_t ANumeroMotif, uint32_t& ANumeroCree) override;
    void ModifierDateDebut(uint32_t ANumeroAbsenceInternat, const TDateTime& ADateDebutAbsence) override;
    void ModifierDateFin(uint32_t ANumeroAbsenceInternat, const TDateTime& ADateFinAbsence) override;
    void ModifierMotif(uint32_t ANumeroAbsenceInternat, uint32_t ANumeroMotif) override;
    ComPtr<IResultat> ModifierMotifTableau(std::span<const uint32_t> ATableauAbsencesInternat,
                                           uint32_t ANumeroMotif,
                                           TypeOptionOperationTableau AOption) override;
    void ModifierReglement(uint32_t ANumeroAbsenceInternat, bool AReglement) override;
    ComPtr<IResultat> ModifierReglementTableau(std::span<const uint32_t> ATableauAbsencesInternat,
                                               bool AReglement, TypeOptionOperationTableau AOption) override;
    void ModifierDateEcheance(uint32_t ANumeroAbsenceInternat, const TDateTime& ADateEcheance) override;
    ComPtr<IResultat> ModifierDateEcheanceTableau(std::span<const uint32_t> ATableauAbsencesInternat,
                                                  const TDateTime& ADateEcheance,
                                                  TypeOptionOperationTableau AOption) override;
    void ModifierLettreType(uint32_t ANumeroAbsenceInternat, uint32_t ANumeroLettreType) override;
    ComPtr<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t> ATableauAbsencesInternat,
                                                uint32_t ANumeroLettreType,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierSMSType(uint32_t ANumeroAbsenceInternat, uint32_t ANumeroSMSType) override;
    ComPtr<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t> ATableauAbsencesInternat,
                                             uint32_t ANumeroSMSType,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierEnvoyerLettre(uint32_t ANumeroAbsenceInternat, bool AEnvoyerLettre) override;
    ComPtr<IResultat> ModifierEnvoyerLettreTableau(std::span<const uint32_t> ATableauAbsencesInternat,
                                                   bool AEnvoyerLettre,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierEnvoyerSMS(uint32_t ANumeroAbsenceInternat, bool AEnvoyerSMS) override;
    ComPtr<IResultat> ModifierEnvoyerSMSTableau(std::span<const uint32_t> ATableauAbsencesInternat,
                                                bool AEnvoyerSMS,
                                                TypeOptionOperationTableau AOption) override;
    void AjouterModifierOuSupprimerPourEleveALaDate(uint32_t ANumeroEleve, const TDateTime& ADate,
                                                    uint32_t ANumeroMotif) override;
    void ConvertirSuivantJoursOuvresEtFeries() override;
    void Supprimer(uint32_t ANumeroAbsenceInternat) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAbsencesInternat,
                                       TypeOptionOperationTableau AOption) override;

private:
    template <class F>
    void ModifierAbsenceInternat(uint32_t ANumero, F&& AChangement);
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation, bool ASuppression = false);
    // The working day before (ASens -1) or after (+1) the date within the school year; the day
    // next to it when there is none.
    TDateTime JourTravailleVoisin(TDateTime ADate, int32_t ASens) const;
    // A working week day of the grid that is not a public holiday.
    bool EstJourOuvreNonFerie(TDateTime ADate) const;
    // The follow-ups with content of one span copied onto another.
    void CopierSuivis(uint32_t ADe, uint32_t AVers);
};
