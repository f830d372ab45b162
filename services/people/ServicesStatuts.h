#pragma once
// The statuses of teachers and of pupils. A deletion first moves what names the status, each
// through its owner's service and in the deletion's transaction: teachers to the predefined
// definitive status, pupils (current and previous schooling) and imported pupils to none. The
// two predefined teacher statuses are protected by their table: neither changed nor deleted.

#include "declarations/references/ServicesReferences.h"
#include "services/people/ServicesPersonnes.h"

class TServiceStatut : public TServiceBrivel, public virtual IServiceStatut {
    TLX_CLASS(TServiceStatut, TServiceBrivel)
    TLX_INTERFACES(IServiceStatut)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeStatut& AStatut, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, TypeStatutProfesseur AStatut,
               TypeOrigineCreationStatutProfesseur AOrigineCreation, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroStatut, const String& ALibelle) override;
    void ModifierStatut(uint32_t ANumeroStatut, TypeStatutProfesseur AStatut) override;
    void Supprimer(uint32_t ANumeroStatut) override;
};

class TServiceStatutEleve : public TServiceBrivel, public virtual IServiceStatutEleve {
    TLX_CLASS(TServiceStatutEleve, TServiceBrivel)
    TLX_INTERFACES(IServiceStatutEleve)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeStatutEleve& AStatutEleve, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelleLong, uint32_t& ANumeroCree) override;
    void ModifierLibelleLong(uint32_t ANumeroStatutEleve, const String& ALibelleLong) override;
    void ModifierLibelleCourt(uint32_t ANumeroStatutEleve, const String& ALibelleCourt) override;
    void ModifierCodeSconet(uint32_t ANumeroStatutEleve, const String& ACodeSconet) override;
    void Supprimer(uint32_t ANumeroStatutEleve) override;
    // With OOT_AnnulerSiErreur one transaction for the whole array, else each deletion alone.
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauStatutsEleve,
                                       TypeOptionOperationTableau AOption) override;
};
