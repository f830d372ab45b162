#pragma once
// The settings of pupils' absences and lateness. Each operation hands one value to the settings'
// setter, which changes nothing when the value is the same; templates are stored by their
// persistent idents. Allowing or forbidding open absences also changes every teacher profile's
// right to enter them, and forbidding closes every open absence at its effective end.

#include "declarations/studentlife/ServiceParametresAbsence.h"
#include "services/ServiceBrivel.h"

struct TypeModelesMotifInconnu;

class TServiceParametresAbsenceEleve : public TServiceBrivel, public virtual IServiceParametresAbsence {
    TLX_CLASS(TServiceParametresAbsenceEleve, TServiceBrivel)
    TLX_INTERFACES(IServiceParametresAbsence)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierDemiJourneeBruteBulletin(bool ADemiJourneeBruteBulletin) override;
    void ModifierReglementAbsenceAuto(bool AReglementAbsenceAuto) override;
    void ModifierLettreTypeAbsenceDeMotifInconnu(uint32_t ANumeroLettreType) override;
    void ModifierLettreTypeRetardDeMotifInconnu(uint32_t ANumeroLettreType) override;
    void ModifierSMSTypeAbsenceDeMotifInconnu(uint32_t ANumeroSMSType) override;
    void ModifierSMSTypeRetardDeMotifInconnu(uint32_t ANumeroSMSType) override;
    void ModifierPriseEnCompteCoursCalculDansDJ(bool APriseEnCompteCoursCalculDansDJ) override;
    void ModifierSaisieAbsOuverteAutorisee(bool ASaisieAbsOuverteAutorisee) override;
    void ModifierDureeRetardDefaut(uint32_t ADureeRetardDefaut) override;
    void ModifierAutorisationProfASupprimerAbsenceVS(bool AAutoriser) override;
    void ModifierSaisieAbsDElevesEnStageAutorise(bool AValeur) override;
    void ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(bool AValeur) override;
    void ModifierConvocationAutomatiqueSurAbsence(bool AValeur) override;
    void ModifierConvocationDossierVieScolaire(bool AValeur) override;
    void ModifierMesureAbsenteismeSelonNonJustifie(bool AValeur) override;
    void ModifierSeuilDJAlerteFamille(int32_t AValeur) override;
    void ModifierSeuilDJAlerteAcademie(int32_t AValeur) override;

private:
    // The four templates with one of them replaced by the ident of the article ANumero of
    // ATable (0: none), handed to the settings together.
    void ModifierModele(TXiClientServeur_* ATable, uint32_t ANumero, uint32_t TypeModelesMotifInconnu::*AModele);
};
