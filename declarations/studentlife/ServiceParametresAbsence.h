#pragma once
// The declaration of the service that changes the settings of pupils' absences and lateness.
// GUID and operation order are the wire contract.

#include "declarations/ServiceBrv.h"

TLX_SERVICE(IServiceParametresAbsence, "{513FFA7E-934B-4AFF-8236-E5FD3BFA25DD}",
    (void, ModifierDemiJourneeBruteBulletin, (Entree, bool, ADemiJourneeBruteBulletin)),
    (void, ModifierReglementAbsenceAuto, (Entree, bool, AReglementAbsenceAuto)),
    (void, ModifierLettreTypeAbsenceDeMotifInconnu, (Entree, uint32_t, ANumeroLettreType)),
    (void, ModifierLettreTypeRetardDeMotifInconnu, (Entree, uint32_t, ANumeroLettreType)),
    (void, ModifierSMSTypeAbsenceDeMotifInconnu, (Entree, uint32_t, ANumeroSMSType)),
    (void, ModifierSMSTypeRetardDeMotifInconnu, (Entree, uint32_t, ANumeroSMSType)),
    (void, ModifierPriseEnCompteCoursCalculDansDJ, (Entree, bool, APriseEnCompteCoursCalculDansDJ)),
    (void, ModifierSaisieAbsOuverteAutorisee, (Entree, bool, ASaisieAbsOuverteAutorisee)),
    (void, ModifierDureeRetardDefaut, (Entree, uint32_t, ADureeRetardDefaut)),
    (void, ModifierAutorisationProfASupprimerAbsenceVS, (Entree, bool, AAutoriser)),
    (void, ModifierSaisieAbsDElevesEnStageAutorise, (Entree, bool, AValeur)),
    (void, ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ, (Entree, bool, AValeur)),
    (void, ModifierConvocationAutomatiqueSurAbsence, (Entree, bool, AValeur)),
    (void, ModifierConvocationDossierVieScolaire, (Entree, bool, AValeur)),
    (void, ModifierMesureAbsenteismeSelonNonJustifie, (Entree, bool, AValeur)),
    (void, ModifierSeuilDJAlerteFamille, (Entree, int32_t, AValeur)),
    (void, ModifierSeuilDJAlerteAcademie, (Entree, int32_t, AValeur)))
TLX_GETTER_SERVICE(ParametresAbsence)
