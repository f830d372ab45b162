#pragma once
// The violation service as a test implementation over the tables, installed as the base's list
// of services while the object lives. Every write is an ordinary checked change of the table
// (through its persistence handler when the base has one, so journaled and published), made in
// the caller's transaction: the service opens none of its own. It records the operations it
// was asked, in order, so that a test can see the rows went through it. Deleting a violation
// deletes the relations that still name it.

#include "declarations/courses/ServicesContraintesMatieres.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"

#include <vector>

class TServiceViolationEssai : public TObjetInterfacable,
                               public virtual IServiceViolation,
                               public virtual IListeServicesInvocables {
public:
    enum class TOperation { Creer, CreerRelation, Modifier, ModifierRelation, SupprimerRelation, Supprimer };

    explicit TServiceViolationEssai(TBaseXiBrv* ABase) : TObjetInterfacable(false), FBase(ABase) {
        FAncienneListe = FBase->ListeServices();
        FBase->SetListeServices(this);
    }
    ~TServiceViolationEssai() override { FBase->SetListeServices(FAncienneListe); }
    TServiceViolationEssai(const TServiceViolationEssai&) = delete;
    TServiceViolationEssai& operator=(const TServiceViolationEssai&) = delete;

    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceViolation, IListeServicesInvocables>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void GetService(const TGUID& AGuid, ComPtr<IInterface>& AService) override {
        AService = nullptr;
        if (AGuid == IServiceViolation::IID)
            AService = ComPtr<IInterface>(static_cast<IServiceViolation*>(this));
        else if (FAncienneListe)
            FAncienneListe->GetService(AGuid, AService);
    }

    void CreerSurModele(TypeViolation& AViolation, uint32_t& ANumeroCree) override {
        Operations.push_back(TOperation::Creer);
        ANumeroCree = FBase->XiViolation()->CreerArticle(AViolation);
    }
    void CreerRelationCoursSurModele(TypeRelationViolationCours& ARelation, uint32_t& ANumeroCree) override {
        Operations.push_back(TOperation::CreerRelation);
        ANumeroCree = FBase->XiRelationViolationCours()->CreerArticle(ARelation);
    }
    void ModifierSurModele(uint32_t ANumeroViolation, TypeViolation& AViolation) override {
        Operations.push_back(TOperation::Modifier);
        FBase->XiViolation()->ModifierArticle(ANumeroViolation, AViolation);
    }
    void ModifierRelationCoursSurModele(uint32_t ANumeroRelationViolationCours,
                                        TypeRelationViolationCours& ARelation) override {
        Operations.push_back(TOperation::ModifierRelation);
        FBase->XiRelationViolationCours()->ModifierArticle(ANumeroRelationViolationCours, ARelation);
    }
    void SupprimerRelationCours(uint32_t ANumeroRelationViolationCours) override {
        Operations.push_back(TOperation::SupprimerRelation);
        FBase->XiRelationViolationCours()->Supprimer(ANumeroRelationViolationCours);
    }
    void Supprimer(uint32_t ANumeroViolation) override {
        Operations.push_back(TOperation::Supprimer);
        // A violation goes with the relations that still name it.
        TXiRelationViolationCours* relations = FBase->XiRelationViolationCours();
        for (uint32_t r : relations->NumerosRelationsDeViolation(ANumeroViolation)) relations->Supprimer(r);
        FBase->XiViolation()->Supprimer(ANumeroViolation);
    }

    std::vector<TOperation> Operations;

private:
    TBaseXiBrv* FBase;
    IListeServicesInvocables* FAncienneListe = nullptr;
};
