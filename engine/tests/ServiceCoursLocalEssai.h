#pragma once
// The local course service as a test implementation over the tables, installed as the base's
// list of services while the object lives. A course is created as the record stands (its ident
// kept, as the service keeps the temporary idents it is given) and deleted with its links.
// RefuserCreation makes the creation raise, as a service that refuses the course.

#include "declarations/courses/ServicesPlacementCours.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/Exceptions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <vector>

class TServiceCoursLocalEssai : public TObjetInterfacable,
                                public virtual IServiceCoursLocal,
                                public virtual IListeServicesInvocables {
public:
    explicit TServiceCoursLocalEssai(TBaseXiBrv* ABase) : TObjetInterfacable(false), FBase(ABase) {
        FBase->SetListeServices(this);
    }
    ~TServiceCoursLocalEssai() override { FBase->SetListeServices(nullptr); }
    TServiceCoursLocalEssai(const TServiceCoursLocalEssai&) = delete;
    TServiceCoursLocalEssai& operator=(const TServiceCoursLocalEssai&) = delete;

    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceCoursLocal, IListeServicesInvocables>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void GetService(const TGUID& AGuid, ComPtr<IInterface>& AService) override {
        AService = nullptr;
        if (AGuid == IServiceCoursLocal::IID) AService = ComPtr<IInterface>(static_cast<IServiceCoursLocal*>(this));
    }

    uint32_t DoCreerCoursLocal(TypeCours& AContenuCours) override {
        if (RefuserCreation) throw Exception(u"création refusée pour l'essai");
        const uint32_t n = FBase->XiCours()->CreerArticleSansControle(AContenuCours);
        Crees.push_back(n);
        return n;
    }
    void DoModifierCoursLocal(uint32_t ANumeroCours, TypeCours& AContenuCours) override {
        FBase->XiCours()->ModifierArticleSansControle(ANumeroCours, AContenuCours);
    }
    void DoSupprimerCoursLocal(uint32_t ANumeroCours) override {
        TXiRelationCoursRessource* liens = FBase->XiRelationCoursRessource();
        for (uint32_t lien : liens->NumerosRelationsDuCours(ANumeroCours)) liens->Supprimer(lien);
        FBase->XiCours()->Supprimer(ANumeroCours);
        Supprimes.push_back(ANumeroCours);
    }

    bool RefuserCreation = false;
    std::vector<uint32_t> Crees, Supprimes;

private:
    TBaseXiBrv* FBase;
};
