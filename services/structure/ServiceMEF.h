#pragma once
// The school's study codes: creation, setters, a level change that renews the forecast structures
// of the subject links, a headcount change that the subject links holding the old headcount follow,
// and a deletion that clears the code from the pupils' schooling and drops its links, in one
// transaction through each owner's service.

#include "declarations/classes/ServicesClasses.h"
#include "services/ServiceBrivel.h"

#include <functional>

class TServiceMEF : public TServiceBrivel, public virtual IServiceMEF {
    TLX_CLASS(TServiceMEF, TServiceBrivel)
    TLX_INTERFACES(IServiceMEF)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeMEF& AMEF, uint32_t& ANumeroCree) override;
    void Creer(const String& ACode, const String& ACode2, const String& ALibelle, const String& ALibelleLong,
               bool ACreationManuelle, uint32_t& ANumeroCree) override;
    void ModifierLibelleLong(uint32_t ANumeroMEF, const String& ALibelleLong) override;
    void ModifierNiveau(uint32_t ANumeroMEF, uint32_t ANumeroNiveau) override;
    ComPtr<IResultat> ModifierNiveauTableau(std::span<const uint32_t> ATableauMEF, uint32_t ANumeroNiveau,
                                            TypeOptionOperationTableau AOption) override;
    void ModifierMEFGEP(uint32_t ANumeroMEF, uint32_t ANumeroMEFGEP) override;
    ComPtr<IResultat> ModifierMEFGEPTableau(std::span<const uint32_t> ATableauMEF, uint32_t ANumeroMEFGEP,
                                            TypeOptionOperationTableau AOption) override;
    void ModifierEffectifParClasse(uint32_t ANumeroMEF, uint32_t AEffectifParClasse) override;
    ComPtr<IResultat> ModifierEffectifParClasseTableau(std::span<const uint32_t> ATableauMEF,
                                                       uint32_t AEffectifParClasse,
                                                       TypeOptionOperationTableau AOption) override;
    void ModifierEffectifMEF(uint32_t ANumeroMEF, uint32_t AEffectifMEF) override;
    ComPtr<IResultat> ModifierEffectifMEFTableau(std::span<const uint32_t> ATableauMEF, uint32_t AEffectifMEF,
                                                 TypeOptionOperationTableau AOption) override;
    void ModifierCode(uint32_t ANumeroMEF, const String& ACode) override;
    void ModifierCode2(uint32_t ANumeroMEF, const String& ACode2) override;
    void ModifierMatricule(uint32_t ANumeroMEF, const String& AMatricule) override;
    void Supprimer(uint32_t ANumeroMEF) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMEF, TypeOptionOperationTableau AOption) override;

private:
    void ModifierChamp(uint32_t ANumeroMEF, const std::function<void(TypeMEF&)>& AChangement);
    ComPtr<IResultat> ModificationTableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                                          const std::function<void(uint32_t)>& AOperation);
    // The subject links of the study code whose forecast structures follow its level.
    void RenouvelerStructuresPrevisionnelles(uint32_t ANumeroMEF);
};
