#pragma once
// The activities teachers carry out outside their teaching hours: a reference list whose fields
// are set as given, an activity deleted with the teachers' links to it.

#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "services/ServiceBrivel.h"

class TServiceAHE : public TServiceBrivel, public virtual IServiceAHE {
    TLX_CLASS(TServiceAHE, TServiceBrivel)
    TLX_INTERFACES(IServiceAHE)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeAHE& AAHE, uint32_t& ANumeroCree) override;
    void ModifierCode(uint32_t ANumeroAHE, const String& ACode) override;
    void ModifierLibelle(uint32_t ANumeroAHE, const String& ALibelle) override;
    void ModifierLibelleLong(uint32_t ANumeroAHE, const String& ALibelleLong) override;
    void ModifierGenre(uint32_t ANumeroAHE, TypeGenreAHE AGenre) override;
    ComPtr<IResultat> ModifierGenreTableau(std::span<const uint32_t> ATableauAHE, TypeGenreAHE AGenre,
                                           TypeOptionOperationTableau AOption) override;
    void ModifierDepuisGEP(uint32_t ANumeroAHE, bool ADepuisGEP) override;
    ComPtr<IResultat> ModifierDepuisGEPTableau(std::span<const uint32_t> ATableauAHE, bool ADepuisGEP,
                                               TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroAHE) override;

private:
    void ModifierChamp(uint32_t ANumeroAHE, const std::function<void(TypeAHE&)>& AChangement);
};
