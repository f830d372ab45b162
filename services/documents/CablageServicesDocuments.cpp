#include "services/documents/CablageServicesDocuments.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/documents/ServiceFichierExterne.h"
#include "services/documents/ServiceInformationBase.h"
#include "services/documents/ServiceRapportDImport.h"
#include "storedtables/tables/NetTableBrv_FichierExterne.h"

namespace {

// What the stored external-file table asks of the service of its base.
void RollBackFichiersExternes(IInterface* AService) {
    if (auto service = Supports<IServiceFichierExterne>(ComPtr<IInterface>(AService))) service->RollBack();
}
void SupprimerRollBackFichiersExternes(IInterface* AService) {
    if (auto service = Supports<IServiceFichierExterne>(ComPtr<IInterface>(AService)))
        service->SupprimerRollBackInformations();
}

// Installed for every base the process loads, the server's included (its list creates the
// store for the base in service).
const bool g_appelsFichiersExternes = [] {
    InstallerAppelsServiceFichierExterne({&RollBackFichiersExternes, &SupprimerRollBackFichiersExternes});
    return true;
}();

} // namespace

void CreerServicesDocuments(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase, IControleBase* AControleBase) {
    InstallerAppelsServiceFichierExterne({&RollBackFichiersExternes, &SupprimerRollBackFichiersExternes});
    TServiceInvocable::Creer<TServiceFichierExterne>(AListe, ABase, ABase->XiFichierExterne(), AControleBase);
    TServiceInvocable::Creer<TServiceFichierExterneServeur>(AListe, ABase, ABase->XiFichierExterne());
    TServiceInvocable::Creer<TServiceRapportDImport>(AListe, ABase, ABase->XiRapportDImport());
    TServiceInvocable::Creer<TServiceInformationBase>(AListe, ABase, ABase->XiInformationBase());
}
