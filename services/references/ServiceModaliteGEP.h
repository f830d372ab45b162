#pragma once
// The teaching modalities of the administration's imported data: their flags, their deletion
// (the timetable's modalities unlinked from them and their imported teaching services deleted,
// in one transaction), and the transfer that gives each of them a timetable modality of its
// code before the correspondences are run again.

#include "declarations/mirrors/ServicesGEP.h"
#include "services/ServiceBrivel.h"

class TServiceModaliteGEP : public TServiceBrivel, public virtual IServiceModaliteGEP {
    TLX_CLASS(TServiceModaliteGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceModaliteGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeModaliteGEP& AModaliteGEP, uint32_t& ANumeroCree) override;
    void Creer(const String& ACode, uint32_t& ANumeroCree) override;
    void ModifierTraite(uint32_t ANumeroModaliteGEP, bool ATraite) override;
    ComPtr<IResultat> ModifierTraiteTableau(std::span<const uint32_t> ATableauModalitesGEP, bool ATraite,
                                            TypeOptionOperationTableau AOption) override;
    void ModifierCoEns(uint32_t ANumeroModaliteGEP, bool ACoEns) override;
    // A modality of the empty code made when there is none; each imported modality linked to
    // the modality of its code (made when there is none; the imported "CG" to the general-course
    // modality), all marked processed, then the correspondences run.
    void TransfererVersTlx() override;
    void Supprimer(uint32_t ANumeroModaliteGEP) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauModalitesGEP,
                                       TypeOptionOperationTableau AOption) override;
};
