#pragma once
// The absences and lateness of pupils as the national pupil administration describes them:
// start and end date and time, adjusted half-days of an absence or the number of lateness, and a
// reason read among the absence or the lateness reasons according to the row's genre. Plain table
// writes, none in a transaction of its own.

#include "declarations/studentlife/ServicesRepasInternat.h"
#include "services/ServiceBrivel.h"

class TServiceAbsenceFormatGEP : public TServiceBrivel, public virtual IServiceAbsenceFormatGEP {
    TLX_CLASS(TServiceAbsenceFormatGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceAbsenceFormatGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerAbsence(uint32_t ANumeroEleve, uint32_t ANumeroMotif, const TDateTime& ADateHeureDebut,
                      const TDateTime& ADateHeureFin, float ADjAjustees, uint32_t& ANumeroCree) override;
    void CreerRetard(uint32_t ANumeroEleve, uint32_t ANumeroMotif, const TDateTime& ADateHeureDebut,
                     const TDateTime& ADateHeureFin, uint32_t ANbRetards, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroAbsenceFormatGEP, TypeAbsenceFormatGEP& AAbsenceFormatGEP) override;
    void ModifierMotifAbsence(uint32_t ANumeroAbsenceFormatGEP, uint32_t ANumeroMotif) override;
    void ModifierMotifRetard(uint32_t ANumeroAbsenceFormatGEP, uint32_t ANumeroMotif) override;
    void ModifierDebut(uint32_t ANumeroAbsenceFormatGEP, const TDateTime& ADateHeureDebut) override;
    void ModifierFin(uint32_t ANumeroAbsenceFormatGEP, const TDateTime& ADateHeureFin) override;
    void ModifierDJ(uint32_t ANumeroAbsenceFormatGEP, float ADjAjustees) override;
    void ModifierNbrRetardFormatGEP(uint32_t ANumeroAbsenceFormatGEP, uint32_t ANbRetard) override;
    void Supprimer(uint32_t ANumeroAbsenceFormatGEP) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAbsencesFormatGEP,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerToutesLes(TypeOptionOperationTableau AOption) override;

private:
    template <class F>
    void ModifierAbsenceFormatGEP(uint32_t ANumero, F&& AChangement);
    uint32_t CreerDuGenre(TypeGenreAbsence AGenre, uint32_t ANumeroEleve, uint32_t ANumeroMotif,
                          const TDateTime& ADebut, const TDateTime& AFin, float ADjAjustees,
                          uint32_t ANbRetards);
};
