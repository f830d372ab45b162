#pragma once
// The settings of pupil absences and lateness ("ABS"): half-day counting, automatic letters,
// alert thresholds.

#include "data/settings/ParametresBrv.h"

// The letter and text-message templates for an absence or a lateness whose reason is unknown
// (0: no template).
struct TypeModelesMotifInconnu {
    uint32_t LettreTypeAbsenceDeMotifInconnu = 0;
    uint32_t LettreTypeRetardDeMotifInconnu = 0;
    uint32_t SMSTypeAbsenceDeMotifInconnu = 0;
    uint32_t SMSTypeRetardDeMotifInconnu = 0;
    friend bool operator==(const TypeModelesMotifInconnu&, const TypeModelesMotifInconnu&) = default;
};

class TParametresAbsenceEleve : public TParametresBrv {
    TLX_CLASS(TParametresAbsenceEleve, TParametresBrv)
public:
    enum : uint32_t {
        opDemiJourneeBruteBulletin = 0,
        opReglementAbsenceAuto = 1,
        opModelesMotifInconnu = 2,
        opPriseEnCompteCoursCalculDansDJ = 3,
        opSaisieAbsOuverteAutorisee = 4,
        opDureeRetardDefaut = 5,
        opAutorisationProfASupprimerAbsenceVS = 6,
        opSaisieAbsDElevesEnStageAutorise = 7,
        opPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = 8,
        opConvocationAutomatiqueSurAbsence = 9,
        opConvocationDossierVieScolaire = 10,
        opMesureAbsenteismeSelonNonJustifie = 11,
        opSeuilDJAlerteFamille = 12,
        opSeuilDJAlerteAcademie = 13
    };
    static constexpr const char16_t* cEtiquette = u"ABS";
    // The product's own choice: half-days count as recorded on report cards.
    static constexpr bool DemiJourneeBruteBulletinParDefaut = false;

    struct TValeurs {
        bool DemiJourneeBruteBulletin = false;
        bool ReglementAbsenceAuto = false;
        TypeModelesMotifInconnu ModelesMotifInconnu;
        bool PriseEnCompteCoursCalculDansDJ = false;
        bool SaisieAbsOuverteAutorisee = false;
        uint32_t DureeRetardDefaut = 0;
        bool AutorisationProfASupprimerAbsenceVS = false;
        bool SaisieAbsDElevesEnStageAutorise = false;
        bool PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = false;
        bool ConvocationAutomatiqueSurAbsence = false;
        bool ConvocationDossierVieScolaire = false;
        bool MesureAbsenteismeSelonNonJustifie = false;
        int32_t SeuilDJAlerteFamille = 0;
        int32_t SeuilDJAlerteAcademie = 0;
        friend bool operator==(const TValeurs&, const TValeurs&) = default;
    };

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    const TValeurs& Valeurs() const { return F; }
    void Charger(const TValeurs& AValeurs) { F = AValeurs; }

    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    const TypeModelesMotifInconnu& ModelesMotifInconnu() const { return F.ModelesMotifInconnu; }
    uint32_t DureeRetardDefaut() const { return F.DureeRetardDefaut; }
    // The stored value when the process option allows leaving internship half-days out of
    // the count, True otherwise.
    bool GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ() const;

    void SetDemiJourneeBruteBulletin(bool AValeur) {
        ModifierBooleen(opDemiJourneeBruteBulletin, F.DemiJourneeBruteBulletin, AValeur);
    }
    void SetReglementAbsenceAuto(bool AValeur) { ModifierBooleen(opReglementAbsenceAuto, F.ReglementAbsenceAuto, AValeur); }
    // Publishes the changed keys.
    void SetModelesMotifInconnu(const TypeModelesMotifInconnu& AValeur);
    void SetPriseEnCompteCoursCalculDansDJ(bool AValeur) {
        ModifierBooleen(opPriseEnCompteCoursCalculDansDJ, F.PriseEnCompteCoursCalculDansDJ, AValeur);
    }
    void SetSaisieAbsOuverteAutorisee(bool AValeur) {
        ModifierBooleen(opSaisieAbsOuverteAutorisee, F.SaisieAbsOuverteAutorisee, AValeur);
    }
    void SetDureeRetardDefaut(uint32_t AValeur) { ModifierCardinal(opDureeRetardDefaut, F.DureeRetardDefaut, AValeur); }
    void SetAutorisationProfASupprimerAbsenceVS(bool AValeur) {
        ModifierBooleen(opAutorisationProfASupprimerAbsenceVS, F.AutorisationProfASupprimerAbsenceVS, AValeur);
    }
    void SetSaisieAbsDElevesEnStageAutorise(bool AValeur) {
        ModifierBooleen(opSaisieAbsDElevesEnStageAutorise, F.SaisieAbsDElevesEnStageAutorise, AValeur);
    }
    void SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(bool AValeur) {
        ModifierBooleen(opPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ,
                        F.PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ, AValeur);
    }
    void SetConvocationAutomatiqueSurAbsence(bool AValeur) {
        ModifierBooleen(opConvocationAutomatiqueSurAbsence, F.ConvocationAutomatiqueSurAbsence, AValeur);
    }
    void SetConvocationDossierVieScolaire(bool AValeur) {
        ModifierBooleen(opConvocationDossierVieScolaire, F.ConvocationDossierVieScolaire, AValeur);
    }
    void SetMesureAbsenteismeSelonNonJustifie(bool AValeur) {
        ModifierBooleen(opMesureAbsenteismeSelonNonJustifie, F.MesureAbsenteismeSelonNonJustifie, AValeur);
    }
    void SetSeuilDJAlerteFamille(int32_t AValeur) {
        ModifierInteger(opSeuilDJAlerteFamille, F.SeuilDJAlerteFamille, AValeur);
    }
    void SetSeuilDJAlerteAcademie(int32_t AValeur) {
        ModifierInteger(opSeuilDJAlerteAcademie, F.SeuilDJAlerteAcademie, AValeur);
    }

private:
    TValeurs F;
};
