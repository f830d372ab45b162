#pragma once
// The texts of service invocation that several units raise.

#include "foundation/serialisation/ExceptionSerialisable.h"
#include "foundation/text/ChainesRessources.h"

TLX_RESOURCESTRING(Invocation, RS_ServiceNonRecense, u"Service non recensé %s")
TLX_RESOURCESTRING(Invocation, RS_ListeProxiesNonRecensee, u"Liste proxies non recensée %s")
