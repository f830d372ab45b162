#pragma once
// The half-board check of a day: per meal, the counts the kitchen works with (registered pupils,
// planned absentees, meals to prepare and served, with their extra ones) and a lock. The setters
// write the table directly; a meal absence's state change moves the meals to prepare (while the
// meal is not locked) and the meals served of its day's check, never below 0.

#include "declarations/studentlife/ServicesRepasInternat.h"
#include "services/ServiceBrivel.h"

class TServiceControleDemiPension : public TServiceBrivel, public virtual IServiceControleDemiPension {
    TLX_CLASS(TServiceControleDemiPension, TServiceBrivel)
    TLX_INTERFACES(IServiceControleDemiPension)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const TDateTime& ADate, const TDateTime& AHeure, bool AVerrouille, uint32_t AGenreRepas,
               uint32_t ANbrInscrits, uint32_t ANbrAPreparer, uint32_t ANbrAPreparerSup, uint32_t ANbrServis,
               uint32_t ANbrServisSup, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroControleDemiPension, uint32_t AGenreRepas, uint32_t ANbrInscrits,
                  uint32_t ANbrAbsents, uint32_t ANbrAPreparer, uint32_t ANbrServis,
                  uint32_t ANbrServisSup) override;
    void ModifierNombreRepasAPreparerDemiPension(uint32_t ANumeroControleDemiPension, uint32_t ANombre,
                                                 uint32_t AGenreRepas) override;
    void ModifierNombreRepasAPreparerSupDemiPension(uint32_t ANumeroControleDemiPension, uint32_t ANombre,
                                                    uint32_t AGenreRepas) override;
    void ModifierNombreRepasServisDemiPension(uint32_t ANumeroControleDemiPension, uint32_t ANombre,
                                              uint32_t AGenreRepas) override;
    void ModifierNombreRepasServisSupDemiPension(uint32_t ANumeroControleDemiPension, uint32_t ANombre,
                                                 uint32_t AGenreRepas) override;
    void ModifierVerrouillageDemiPension(uint32_t ANumeroControleDemiPension, bool AVerrouille,
                                         uint32_t AGenreRepas, const TDateTime& AHeure, uint32_t ANbrInscrits,
                                         uint32_t ANbrAPreparer, uint32_t ANbrServis) override;
    void GererSurModificationGenreAbsenceRepasALaDate(TypeGenreRepasEleve AGenreRepas, const TDateTime& ADate,
                                                      const TypeSetEtatAbsenceRepas& AOldSet,
                                                      const TypeSetEtatAbsenceRepas& ANewSet) override;
    void Supprimer(uint32_t ANumeroControleDemiPension) override;

private:
    template <class F>
    void ModifierControle(uint32_t ANumero, uint32_t AGenreRepas, F&& AChangement);
};
