// What the readers of older bases ask of the services, once the base has them: a pupil's group
// membership through the enrolment engine (which puts him in the group's part of his class,
// making it when needed), a group's kind of marking through the groups' service, and a class
// membership through the membership-row service. A base read before its services are in its
// list (the server's own reading, the tools) keeps the table-level stand-ins.

#include "declarations/classes/ServicesGroupes.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/conversion/ConvertisseurRelationGroupeEleveVRTAvant22.h"

namespace {

class TOperationsRelationGroupeEleveVAParServices : public TOperationsRelationGroupeEleveVAParTables {
public:
    explicit TOperationsRelationGroupeEleveVAParServices(TBaseXiBrv* ABase)
        : TOperationsRelationGroupeEleveVAParTables(ABase), FBase(ABase) {}

    void AffecterLEleveAuGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADebut,
                                             TDateTime AFin) override {
        IListeServicesInvocables* liste = FBase ? FBase->ListeServices() : nullptr;
        ComPtr<IServiceGestionRessourcesDeleve> ressources = ServiceDeListe<IServiceGestionRessourcesDeleve>(liste);
        if (!ressources || !ServiceDeListe<IServiceRelationRessourceEleveBrv>(liste))
            return TOperationsRelationGroupeEleveVAParTables::AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve,
                                                                                                ANumeroGroupe, ADebut, AFin);
        // Whole days asked, the group's part made when the class has none, no mark deleted.
        ressources->AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupe, ADebut, AFin, false, true, false,
                                                        false);
    }
    void ActualiserGenreNotation(uint32_t ANumeroGroupe) override {
        if (ComPtr<IServiceGroupe> groupes = ServiceDeListe<IServiceGroupe>(FBase ? FBase->ListeServices() : nullptr))
            groupes->ActualiserGenreNotation(ANumeroGroupe);
    }

private:
    TBaseXiBrv* FBase;
};

bool CreerLienClasseEleveParServiceConversions(TBaseXiBrv* ABase, uint32_t AClasse, uint32_t AEleve, TDateTime ADebut,
                                                TDateTime AFin) {
    ComPtr<IServiceRelationRessourceEleveBrv> lignes =
        ServiceDeListe<IServiceRelationRessourceEleveBrv>(ABase ? ABase->ListeServices() : nullptr);
    if (!lignes) return false;
    uint32_t cree = 0;
    lignes->CreerAvecDates(AClasse, Classe, AEleve, ADebut, AFin, cree);
    return true;
}

struct TRecensementOperationsConversions {
    TRecensementOperationsConversions() {
        RecenserFabriqueOperationsRelationGroupeEleveVA([](TBaseXiBrv* ABase) -> std::unique_ptr<IOperationsRelationGroupeEleveVA> {
            return std::make_unique<TOperationsRelationGroupeEleveVAParServices>(ABase);
        });
        RecenserCreationLienClasseEleve(&CreerLienClasseEleveParServiceConversions);
    }
} g_recensementOperationsConversions;

} // namespace
