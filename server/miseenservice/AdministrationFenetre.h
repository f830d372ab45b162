#pragma once
// In window mode the administration window takes the start-up sequence over: the server's start
// opens it instead of putting the start base in service itself, and its first show runs that
// sequence through the headless operations. OuvrirAdministrationFenetre answers False when the
// window could not be opened (the caller then runs the sequence itself).

//
// When a server of this machine already answers on this program's TCP port (the system service
// serving the start base), the window does not open the base file a second time: it pilots
// that server as an administration client (OuvrirAdministrationPilotage), the account asked in
// the window module's box, up to three tries.

#include <cstdint>

class IAdministrationServeur;
struct TlxModuleFenetres;

bool OuvrirAdministrationFenetre(const TlxModuleFenetres* AModule);
bool OuvrirAdministrationPilotage(const TlxModuleFenetres* AModule, uint16_t APort);
void FermerAdministrationFenetre();
// What the open window runs on; null without one.
IAdministrationServeur* AdministrationFenetreOuverte();
// The TCP port this program's server listens on once in service (its settings); 0 without one.
uint16_t PortTcpServeurProgramme();
