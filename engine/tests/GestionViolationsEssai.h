#pragma once
// A violation manager for the tests of the recording, until the concrete manager comes: its
// stores hand the current record of the violation or relation table to the violation service
// (the stand-in over the tables, installed on the engine's base while the tables are attached),
// so that each row is an ordinary change of the base; deleting the last relation of a violation
// deletes the violation, as the concrete manager does.
//
//     TGestionViolationsTablesEssai gestion;   // the engine's base must be in service
//     base->XiCours()->GestionCourant()->Acceder(cours);
//     gestion.PoserViolationPotentielle(CDomainePlein, potentielle, nullptr);
//     gestion.Service()->Operations;           // what went through the service

#include "engine/foundations/BaseMoteur.h"
#include "engine/tests/ServiceViolationEssai.h"
#include "engine/violations/GestionViolations.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"

#include <memory>

class TGestionViolationsTablesEssai : public TGestionViolations {
public:
    TGestionViolationsTablesEssai() : TGestionViolations(true) { AttacherTables(); }
    ~TGestionViolationsTablesEssai() override { DetacherTables(); }

    void AttacherTables() override {
        FBase = BaseXiMoteur();
        FTableViolation = FBase->XiViolation();
        FTableRelationViolationCours = FBase->XiRelationViolationCours();
        FService = std::make_unique<TServiceViolationEssai>(FBase);
    }
    void DetacherTables() override {
        FService.reset();
        FTableViolation = nullptr;
        FTableRelationViolationCours = nullptr;
        FBase = nullptr;
    }
    // The created row becomes current, with the ident the service gave it.
    bool ViolationCreee() override {
        TypeViolation v = FTableViolation->Courant().Contenu;
        uint32_t n = 0;
        ServiceViolation()->CreerSurModele(v, n);
        return n != 0 && FTableViolation->GestionCourant()->Acceder(n);
    }
    bool ViolationModifiee() override {
        TGestionCourant<TypeViolation>& c = FTableViolation->Courant();
        TypeViolation v = c.Contenu;
        ServiceViolation()->ModifierSurModele(c.NumeroArticleCourant(), v);
        c.Contenu = v;
        return true;
    }
    void ViolationDetruite() override {
        ServiceViolation()->Supprimer(FTableViolation->GestionCourant()->NumeroArticleCourant());
    }
    bool RelationCreee() override {
        TypeRelationViolationCours r = FTableRelationViolationCours->Courant().Contenu;
        uint32_t n = 0;
        ServiceViolation()->CreerRelationCoursSurModele(r, n);
        return n != 0 && FTableRelationViolationCours->GestionCourant()->Acceder(n);
    }
    bool RelationModifiee() override {
        TGestionCourant<TypeRelationViolationCours>& c = FTableRelationViolationCours->Courant();
        TypeRelationViolationCours r = c.Contenu;
        ServiceViolation()->ModifierRelationCoursSurModele(c.NumeroArticleCourant(), r);
        c.Contenu = r;
        return true;
    }
    void RelationDetruite() override {
        TGestionCourant<TypeRelationViolationCours>& c = FTableRelationViolationCours->Courant();
        const uint32_t violation = c.Contenu.FNumeroViolation;
        ComPtr<IServiceViolation> service = ServiceViolation();
        service->SupprimerRelationCours(c.NumeroArticleCourant());
        if (FTableRelationViolationCours->NumerosRelationsDeViolation(violation).empty() &&
            FTableViolation->Existe(violation))
            service->Supprimer(violation);
    }

    TServiceViolationEssai* Service() const { return FService.get(); }

private:
    // Asked of the base's list each time, as a caller of the service does.
    ComPtr<IServiceViolation> ServiceViolation() const {
        ComPtr<IServiceViolation> service;
        GetServiceViolation(FBase->ListeServices(), service);
        return service;
    }

    TBaseXiBrv* FBase = nullptr;
    std::unique_ptr<TServiceViolationEssai> FService;
};
