#pragma once
// Puts the people services of a school base in service on its list of service proxies, in the
// family's order (the server's registry of a base's services places each at its own rank; this
// is for a base made outside the server, as the tests make theirs).

class TBaseXiBrv;
class TListeProxiesServicesInvocables;

void CreerServicesPersonnes(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase);
