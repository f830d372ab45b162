#pragma once
// The forecast classes of next year's teaching structure: named, given a level (their forecast
// services detached from their alignments and their forecast courses moved to it), made all at
// once from the live classes with a headcount per study code, and deleted with their study-code
// links and their forecast services.

#include "declarations/forecast/ServicesPrevisions.h"
#include "services/ServiceBrivel.h"

class TServiceClassePrev : public TServiceBrivel, public virtual IServiceClassePrev {
    TLX_CLASS(TServiceClassePrev, TServiceBrivel)
    TLX_INTERFACES(IServiceClassePrev)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeClassePrev& AClassePrev, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroClassePrev, const String& ANom) override;
    void ModifierNiveau(uint32_t ANumeroClassePrev, uint32_t ANumeroNiveau) override;
    ComPtr<IResultat> ModifierNiveauTableau(std::span<const uint32_t> ATableauClassesPrev, uint32_t ANumeroNiveau,
                                            TypeOptionOperationTableau AOption) override;
    void CreerAPartirDesClasses() override;
    void Supprimer(uint32_t ANumeroClassePrev) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauClassesPrev,
                                       TypeOptionOperationTableau AOption) override;
};
