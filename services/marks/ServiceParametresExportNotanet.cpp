#include "services/marks/ServiceParametresExportNotanet.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/ParametresDeLaBase.h"

TLX_CLASS_IMPL(TServiceParametresExportNotanet)

void TServiceParametresExportNotanet::DeclarerProxies() {
    EnregistrerService(IServiceParametresExportNotanet::Declaration(), 10);
}

TParametresExportNotanet* TServiceParametresExportNotanet::Parametres() const {
    return ParametresDeLaBase(Base()->ParametresExportNotanet());
}

void TServiceParametresExportNotanet::ModifierOptionExportMMNonCalculees(
    TypeOptionExportMMNonCalculees AOption) {
    VerifierEnumeration(AOption, ExportSouple);
    Parametres()->SetOptionExportMMNonCalculees(AOption);
}

void TServiceParametresExportNotanet::ModifierOptionExportMMFacultative(bool AFacultative) {
    Parametres()->SetOptionExportMMFacultative(AFacultative);
}
