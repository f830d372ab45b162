#pragma once
// What the main window's pages and commands take from the server that runs in this process:
// its objects from the service locator and those of its open base. Window-free, so that the
// server's network headers stay out of the window units.

#include "foundation/rtl/String.h"

#include <cstdint>
#include <vector>

struct IListeServicesInvocables;
struct IServeur;
struct TypeMasqueRestauration;
class TBaseXiBrv;
class TNetBase;
class TTachesAutoTlx;

namespace serveur_fenetre {

// Null when the process has none.
IServeur* Serveur();
// The open base (number 0) when it is loaded; null otherwise.
TBaseXiBrv* BaseOuverte();
TNetBase* NetBaseOuverte();
String NomFichierBaseOuverte();
// The services of the open base, as its clients call them; null without a base.
IListeServicesInvocables* ServicesBaseOuverte();
// The server's own services (file information...); null before the server's launch.
IListeServicesInvocables* ServicesServeur();
// The automatic tasks of the open base; null without a base.
TTachesAutoTlx* TachesBaseOuverte();

enum class TypeCopieMaintenant : uint8_t { Sauvegarde = 1, Archive = 2 };
// A backup or an archive of the open base made now by its automatic tasks, into their folder;
// False when there is no base to copy (AMessage says why).
bool CopierMaintenant(TypeCopieMaintenant AGenre, String& AMessage);

// The files the backups window lists: those of the open base's backup and archive tasks, both
// as they are made in service and as they are made when the base is put in service.
std::vector<TypeMasqueRestauration> MasquesRestauration();
// The identity card stored in the open base's file; empty when none.
String CarteBaseOuverte();

} // namespace serveur_fenetre
