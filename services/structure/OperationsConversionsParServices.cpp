// What the readers of older bases ask of the services, once the base has them: a class
// membership through the membership-row service. A base read before its services are in its
// list (the tools) keeps the table-level stand-in. (The group memberships of the marks
// product's older bases are converted by the verification layer's operations.)

#include "declarations/classes/ServicesGroupes.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/conversion/ConvertisseurRelationGroupeEleveVRTAvant22.h"

namespace {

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
        RecenserCreationLienClasseEleve(&CreerLienClasseEleveParServiceConversions);
    }
} g_recensementOperationsConversions;

} // namespace
