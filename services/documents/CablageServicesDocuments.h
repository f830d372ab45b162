#pragma once
// Puts the document services of a school base in service: made once per base, in this order,
// each registered in the base's list of service proxies (which keeps it alive): the external
// file store, its server read, the import reports, the base-operation log.

class TBaseXiBrv;
class TListeProxiesServicesInvocables;
struct IControleBase;

void CreerServicesDocuments(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase, IControleBase* AControleBase);
