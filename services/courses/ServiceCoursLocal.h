#pragma once

#include "services/courses/ServiceAccesCoursDirect.h"

// The low-level course path for the server's own code, and the temporary courses of
// simulations. Local-only: a peer would reach writes that skip every business check.
class TServiceCoursLocal : public TServiceAccesCoursDirect,
                           public virtual IServiceCoursBasNiveau,
                           public virtual IServiceCoursLocal {
    TLX_CLASS(TServiceCoursLocal, TServiceAccesCoursDirect)
    TLX_INTERFACES(IServiceCoursBasNiveau, IServiceCoursLocal)
public:
    using TServiceAccesCoursDirect::TServiceAccesCoursDirect;
    void DeclarerProxies() override;

    uint32_t DoCreerCoursLocal(TypeCours& AContenuCours) override { return CreerCours(AContenuCours, true); }
    void DoModifierCoursLocal(uint32_t ANumeroCours, TypeCours& AContenuCours) override {
        ModifierCoursLocal(ANumeroCours, AContenuCours);
    }
    void DoSupprimerCoursLocal(uint32_t ANumeroCours) override { SupprimerCours(ANumeroCours, true); }

    uint32_t DoCreerCours(TypeCours& AContenuCours) override { return CreerCours(AContenuCours, false); }
    void DoModifierCours(uint32_t ANumeroCours, TypeCours& AContenuCours) override {
        ModifierCours(ANumeroCours, AContenuCours);
    }
    void DoSupprimerCours(uint32_t ANumeroCours) override { SupprimerCours(ANumeroCours, false); }
    void DoModifierRelationCoursRessource(uint32_t ANumeroRelation, TypeRelationCoursRessource& AContenu) override {
        ModifierRelation(ANumeroRelation, AContenu);
    }
    uint32_t DoCreerRelationCoursRessource(TypeRelationCoursRessource& AContenu) override {
        return CreerRelation(AContenu);
    }
    void DoSupprimerRelationCoursRessource(uint32_t ANumeroRelation) override { SupprimerRelation(ANumeroRelation); }
    ComPtr<IResultat> DoSupprimerRelationsCoursRessources(std::span<const uint32_t> AListeRelations,
                                                          TypeOptionOperationTableau AOption) override {
        return SupprimerRelations(AListeRelations, AOption);
    }
    void BufferiserMajCours(bool& ABufferDejaEnCours) override {
        TServiceAccesCoursDirect::BufferiserMajCours(ABufferDejaEnCours);
    }
    void LibererBufferMajCours(bool ABufferDejaEnCours) override {
        TServiceAccesCoursDirect::LibererBufferMajCours(ABufferDejaEnCours);
    }
    void MajCours(uint32_t ACours, const TypeDomaine& ADomaine) override {
        TServiceAccesCoursDirect::MajCours(ACours, ADomaine);
    }
};
