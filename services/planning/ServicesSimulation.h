#pragma once
// The timetable simulations, optionally owned by a teacher, with the classes they apply to and
// the general coefficients that carry their number: edited, duplicated for a teacher (only the
// classes of which that teacher is a principal teacher) and deleted with what is attached.

#include "declarations/courses/ServicesPlanification.h"
#include "services/ServiceBrivel.h"

class TServiceSimulation : public TServiceBrivel, public virtual IServiceSimulation {
    TLX_CLASS(TServiceSimulation, TServiceBrivel)
    TLX_INTERFACES(IServiceSimulation)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSimulation& ASimulation, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroProfesseur, const String& ALibelle, uint32_t& ANumeroCree) override;
    void Dupliquer(uint32_t ASimulationACopier, uint32_t ANumeroProfesseur, const String& ALibelle,
                   uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroSimulation, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroSimulation) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSimulations,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationClasseSimulation : public TServiceBrivel, public virtual IServiceRelationClasseSimulation {
    TLX_CLASS(TServiceRelationClasseSimulation, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationClasseSimulation)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroCLasse, uint32_t ANumeroSimulation, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationClasseSimulation) override;
};
