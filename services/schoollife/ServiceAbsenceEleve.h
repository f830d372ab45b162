#pragma once
// The absences of pupils: one row per continuous span of places during which a pupil is absent
// (an open one has no end yet, PlaceFinOuverte, and ends for now at the last worked place before
// now), with its reason, report-card count, letters, SMS and handling. A grid entry for several
// pupils cuts, changes, deletes and creates absences around the entry's span, then merges the
// pupil's continuous ones; each new absence gets its follow-up, a deleted one loses its
// follow-ups, incident-file elements and summons events.

#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "services/ServiceBrivel.h"

class TUtilitaireBrvSaisieGrilleAbsenceEleve;

class TServiceAbsenceEleve : public TServiceBrivel, public virtual IServiceAbsenceEleve {
    TLX_CLASS(TServiceAbsenceEleve, TServiceBrivel)
    TLX_INTERFACES(IServiceAbsenceEleve)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(TypeAbsenceEleve& AAbsenceEleve, bool AAffecterStatutMotif, uint32_t& ANumeroCree) override;
    void GererSaisiePourLesEleves(std::span<const uint32_t> ATableauEleves, uint32_t APlaceDebut,
                                  uint32_t APlaceFin, uint32_t ANumeroMotif, bool AImposerAbsenceOuverte,
                                  bool AFermerAbsenceOuverte, uint32_t ANumeroProfesseur) override;
    void Modifier(uint32_t ANumeroAbsenceEleve, TypeAbsenceEleve& AAbsenceEleve) override;
    void ModifierPlaceFin(uint32_t ANumeroAbsenceEleve, uint32_t APlaceFin) override;
    void ModifierPlaceDebut(uint32_t ANumeroAbsenceEleve, uint32_t APlaceDebut) override;
    void ModifierMotifAbsence(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroMotif,
                              bool AAvecRegroupement) override;
    ComPtr<IResultat> ModifierMotifTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroMotif,
                                           TypeOptionOperationTableau AOption) override;
    void ModifierDJBulletin(uint32_t ANumeroAbsenceEleve, uint32_t ADJBulletin) override;
    void ModifierCauseSante(uint32_t ANumeroAbsenceEleve, bool ACauseSante) override;
    void ModifierRecevabiliteMotif(uint32_t ANumeroAbsenceEleve, bool AMotifRecevable) override;
    ComPtr<IResultat> ModifierRecevabiliteTableau(std::span<const uint32_t> ATableauAbsences, bool ARecevable,
                                                  TypeOptionOperationTableau AOption) override;
    void ModifierHorsEtablissement(uint32_t ANumeroAbsenceEleve, bool AHorsEtablissement) override;
    void ModifierReglement(uint32_t ANumeroAbsenceEleve, bool AReglee) override;
    ComPtr<IResultat> ModifierReglementTableau(std::span<const uint32_t> ATableauAbsences, bool AReglee,
                                               TypeOptionOperationTableau AOption) override;
    void ModifierVuVieScolaire(uint32_t ANumeroAbsenceEleve, bool AVuVieScolaire) override;
    ComPtr<IResultat> ModifierVuVieScolaireTableau(std::span<const uint32_t> ATableauAbsences,
                                                   bool AVuVieScolaire,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierLettreType(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType) override;
    ComPtr<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t> ATableauAbsences,
                                                uint32_t ANumeroLettreType,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierLettreTypeEntreprise(uint32_t ANumeroAbsenceEleve,
                                      uint32_t ANumeroLettreTypeEntreprise) override;
    ComPtr<IResultat> ModifierLettreTypeEntrepriseTableau(std::span<const uint32_t> ATableauAbsences,
                                                          uint32_t ANumeroLettreTypeEntreprise,
                                                          TypeOptionOperationTableau AOption) override;
    void ModifierProfesseur(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroProfesseur) override;
    void ModifierSMSType(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSType) override;
    ComPtr<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t> ATableauAbsences,
                                             uint32_t ANumeroSMSType,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierDateEcheance(uint32_t ANumeroAbsenceEleve, const TDateTime& ADateEcheance) override;
    ComPtr<IResultat> ModifierDateEcheanceTableau(std::span<const uint32_t> ATableauAbsences,
                                                  const TDateTime& ADateEcheance,
                                                  TypeOptionOperationTableau AOption) override;
    void ModifierEnvoyerLettre(uint32_t ANumeroAbsenceEleve, bool AEnvoyerLettre) override;
    ComPtr<IResultat> ModifierEnvoyerLettreTableau(std::span<const uint32_t> ATableauAbsences,
                                                   bool AEnvoyerLettre,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierEnvoyerSMS(uint32_t ANumeroAbsenceEleve, bool AEnvoyerSMS) override;
    ComPtr<IResultat> ModifierEnvoyerSMSTableau(std::span<const uint32_t> ATableauAbsences, bool AEnvoyerSMS,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierPourPublipostage(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType,
                                  const TDateTime& ADateEcheance, bool AEnvoyerLettre) override;
    void ModifierJustification(uint32_t ANumeroAbsenceEleve, const String& AJustification) override;
    // APlace 0: at the absence's effective end (for an open one, the last worked place before now).
    void Fermer(uint32_t ANumeroAbsenceEleve, uint32_t APlace) override;
    void Ouvrir(uint32_t ANumeroAbsenceEleve) override;
    ComPtr<IResultat> AffecterDJBulletinAbsenceTableau(std::span<const uint32_t> ATableauAbsences,
                                                       bool ADJBruteSelect,
                                                       TypeOptionOperationTableau AOption) override;
    void ConvertirSuivantJoursOuvresEtFeries(bool AActualiserDJBulletin) override;
    ComPtr<IResultat> RegrouperContinues(uint32_t ANumeroEleve) override;
    void DupliquerSuivisAbsenceRetardFils(uint32_t AOldAbsence, uint32_t ANewAbsence) override;
    void FermerOuvertesDeEleveNumeroALaDate(uint32_t ANumeroEleve, const TDateTime& ADate) override;
    void Supprimer(uint32_t ANumeroAbsenceEleve) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAbsences,
                                       TypeOptionOperationTableau AOption) override;

private:
    template <class F>
    void ModifierAbsence(uint32_t ANumero, F&& AChangement);
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation, bool ASuppression = false);
    // The planned meals of the pupil between the absence's places follow its creation or deletion.
    void NotifierRepas(uint32_t ANumeroAbsence, bool APourCreation);
    // The places set alone (the meals left as they are), as the service's own reshaping does.
    void PoserPlaceFin(uint32_t ANumero, uint32_t APlaceFin);
    void PoserPlaceDebut(uint32_t ANumero, uint32_t APlaceDebut);
    // The meals of the places an absence read as AAvant gained or lost since.
    void NotifierRepasDuChangementDePlaces(const TypeAbsenceEleve& AAvant, uint32_t ANumero);
    void NotifierRepasEntre(uint32_t AEleve, uint32_t APlaceDebut, uint32_t APlaceFin, bool APourCreation);
    // One pupil of a grid entry (the pupil checked, not skipped by an earlier open absence).
    void SaisirPourLEleve(uint32_t AEleve, uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t ANumeroMotif,
                          bool AMemeMotif, bool AImposerAbsenceOuverte, bool AFermerAbsenceOuverte,
                          uint32_t ANumeroProfesseur, TUtilitaireBrvSaisieGrilleAbsenceEleve& AAnalyse);
    // The end of R stretched over the time that follows it and is not worked.
    void EtendreSurTempsNonTravaille(TypeAbsenceEleve& R) const;
    // The deletion, its pupil's planned meals unplanned or (for an absence another one takes
    // over) left as they are.
    void SupprimerAbsence(uint32_t N, bool ADeplanifierRepas);
};
