#pragma once
// The links saying that an alternation covers a period in a calendar: created, moved to another
// period, copied between periods, deleted with the alternation's weeks kept to the union of the
// periods still linked to it; the annual links of a calendar; a period detached from a calendar
// (deleted when that calendar was its only one) or replaced there by another period.

#include "declarations/calendar/ServicesCalendrier.h"
#include "services/ServiceBrivel.h"

class TServiceRelationAlternancePeriodeCalendrierCalendrier
    : public TServiceBrivel,
      public virtual IServiceRelationAlternancePeriodeCalendrierCalendrier {
    TLX_CLASS(TServiceRelationAlternancePeriodeCalendrierCalendrier, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationAlternancePeriodeCalendrierCalendrier)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationAlternancePeriodeCalendrierCalendrier& ARelationAlternancePeriodeCalendrierCalendrier,
                        uint32_t& ANumeroCree) override;
    void Creer(TypeOrigineCreationRAPCC AOrigineCreation, uint32_t ANumeroAlternance, uint32_t ANumeroPeriodeCalendrier,
               uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) override;
    void ModifierPeriodeCalendrier(uint32_t ANumeroRelationAlternancePeriodeCalendrierCalendrier,
                                   uint32_t ANumeroPeriodeCalendrier) override;
    ComPtr<IResultat> ModifierPeriodeCalendrierTableau(std::span<const uint32_t> ATableauRelations,
                                                       uint32_t ANumeroPeriodeCalendrier,
                                                       TypeOptionOperationTableau AOption) override;
    void CreerAnnuellesCalendrier(uint32_t ANumeroCalendrier) override;
    void DetacherPeriodeCalendrierDuCalendrier(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) override;
    void RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(uint32_t ANumeroPeriodeARemplacer,
                                                                    uint32_t ANumeroCalendrier,
                                                                    uint32_t ANumeroPeriodeRemplacante,
                                                                    bool AGarderDansCalendrier) override;
    void Supprimer(uint32_t ANumeroRelationAlternancePeriodeCalendrierCalendrier) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;
    void Copier(uint32_t ACalendrier, uint32_t ADepuisPeriode, uint32_t AVersPeriode) override;

private:
    uint32_t AlternanceVide() const;
    // The link (alternation, period, calendar) made unless it exists.
    void CreerSiAbsente(TypeOrigineCreationRAPCC AOrigine, uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier);
    // After a deletion that left AAlternance one link in ACalendrier: that link goes when its
    // period is already covered in the calendar by another alternation that covers it alone.
    void NettoyerAlternanceDansCalendrier(uint32_t AAlternance, uint32_t ACalendrier);
};
