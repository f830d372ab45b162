#include "declarations/ServiceBrv.h"

#include "data/xi/BaseXi.h"
#include "foundation/rtl/Format.h"
#include "transport/invocation/MessagesInvocation.h"

ComPtr<IInterface> ServiceRecenseOuNil(IListeServicesInvocables* AListe, const TGUID& AGuid) {
    ComPtr<IInterface> service;
    if (AListe) AListe->GetService(AGuid, service);
    return service;
}

ComPtr<IInterface> ServiceRecense(IListeServicesInvocables* AListe, const TGUID& AGuid) {
    ComPtr<IInterface> service = ServiceRecenseOuNil(AListe, AGuid);
    if (!service) throw EExceptionSerialisable(Format(LoadResString(RS_ServiceNonRecense), GUIDToString(AGuid)));
    return service;
}

void LeverTranstypageService(const TGUID&) {
    throw EInvalidCast(rtl_messages::SInvalidCast);
}
