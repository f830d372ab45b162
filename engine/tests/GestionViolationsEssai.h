#pragma once
// A violation manager for the tests of the recording, until the concrete manager comes: its
// stores write the current record of the violation or relation table straight into the engine's
// base, and deleting the last relation of a violation deletes the violation, as the concrete
// manager does.
//
//     TGestionViolationsTablesEssai gestion;   // the engine's base must be in service
//     base->XiCours()->GestionCourant()->Acceder(cours);
//     gestion.PoserViolationPotentielle(CDomainePlein, potentielle, nullptr);

#include "engine/foundations/BaseMoteur.h"
#include "engine/violations/GestionViolations.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"

class TGestionViolationsTablesEssai : public TGestionViolations {
public:
    TGestionViolationsTablesEssai() : TGestionViolations(true) { AttacherTables(); }
    ~TGestionViolationsTablesEssai() override { DetacherTables(); }

    void AttacherTables() override {
        TBaseXiBrv* base = BaseXiMoteur();
        FTableViolation = base->XiViolation();
        FTableRelationViolationCours = base->XiRelationViolationCours();
    }
    void DetacherTables() override {
        FTableViolation = nullptr;
        FTableRelationViolationCours = nullptr;
    }
    // A new row takes the table's next identifier, as the service gives it.
    bool ViolationCreee() override {
        FTableViolation->Courant().Contenu.Ident = FTableViolation->ProchainIdent();
        return FTableViolation->GestionCourant()->CreerEtAcceder() != 0;
    }
    bool ViolationModifiee() override {
        TGestionCourant<TypeViolation>& c = FTableViolation->Courant();
        return FTableViolation->Remplacer(c.NumeroArticleCourant(), &c.Contenu);
    }
    void ViolationDetruite() override {
        FTableViolation->Retirer(FTableViolation->GestionCourant()->NumeroArticleCourant());
    }
    bool RelationCreee() override {
        FTableRelationViolationCours->Courant().Contenu.Ident = FTableRelationViolationCours->ProchainIdent();
        return FTableRelationViolationCours->GestionCourant()->CreerEtAcceder() != 0;
    }
    bool RelationModifiee() override {
        TGestionCourant<TypeRelationViolationCours>& c = FTableRelationViolationCours->Courant();
        return FTableRelationViolationCours->Remplacer(c.NumeroArticleCourant(), &c.Contenu);
    }
    void RelationDetruite() override {
        TGestionCourant<TypeRelationViolationCours>& c = FTableRelationViolationCours->Courant();
        const uint32_t violation = c.Contenu.FNumeroViolation;
        FTableRelationViolationCours->Retirer(c.NumeroArticleCourant());
        if (FTableRelationViolationCours->NumerosRelationsDeViolation(violation).empty() &&
            FTableViolation->Existe(violation))
            FTableViolation->Retirer(violation);
    }
};
