#include "services/documents/CablageServicesDocuments.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/documents/ServiceFichierExterne.h"
#include "services/documents/ServiceInformationBase.h"
#include "services/documents/ServiceRapportDImport.h"

void CreerServicesDocuments(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase, IControleBase* AControleBase) {
    TServiceInvocable::Creer<TServiceFichierExterne>(AListe, ABase, ABase->XiFichierExterne(), AControleBase);
    TServiceInvocable::Creer<TServiceFichierExterneServeur>(AListe, ABase, ABase->XiFichierExterne());
    TServiceInvocable::Creer<TServiceRapportDImport>(AListe, ABase, ABase->XiRapportDImport());
    TServiceInvocable::Creer<TServiceInformationBase>(AListe, ABase, ABase->XiInformationBase());
}
