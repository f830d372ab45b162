#pragma once
// In window mode the administration window takes the start-up sequence over: the server's start
// opens it instead of putting the start base in service itself, and its first show runs that
// sequence through the headless operations. OuvrirAdministrationFenetre answers False when the
// window could not be opened (the caller then runs the sequence itself).

struct TlxModuleFenetres;

bool OuvrirAdministrationFenetre(const TlxModuleFenetres* AModule);
void FermerAdministrationFenetre();
