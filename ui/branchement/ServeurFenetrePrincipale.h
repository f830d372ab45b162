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

// The folder where the open base's automatic backups (archives) are written while their task
// is on; empty without a base or with the task off.
String DossierSauvegardesBaseOuverte();
String DossierArchivesBaseOuverte();

// One establishment of the open base: its base-establishment number and its menu caption
// ("LYCEE Les Lilas - 0750003C").
struct TypeEtablissementServeur {
    uint32_t Numero;
    String Libelle;
};
// In the order of the base-establishment table; empty without a base.
std::vector<TypeEtablissementServeur> EtablissementsBaseOuverte();
// The main establishment's base-establishment number; 0 without one.
uint32_t EtablissementPrincipalBaseOuverte();
// The open base was built from the staff-and-services file (its main establishment's origin).
bool BaseOuverteDepuisSTS();
// Every establishment of the open base came from such a file: the base's history holds a
// successful build or further establishment's import for each of them.
bool ImportsSTSRenseignesBaseOuverte();
// The administration's staff application the open base was built from: "PROECO" when it was
// built from that application's export, "STSWEB" otherwise.
String NomApplicationGestionBaseOuverte();

// The ordinary courses of the base that are not parts of a complex course and not yet
// extracted, marked extracted through the base's course service in one transaction (one
// commit that the logged-in clients receive). The number marked.
int32_t MarquerCoursExtraits(TBaseXiBrv* ABase);

// The files the backups window lists: those of the open base's backup and archive tasks, both
// as they are made in service and as they are made when the base is put in service.
std::vector<TypeMasqueRestauration> MasquesRestauration();
// The identity card of the open base as it is in memory (the base in service, its committed
// changes included), with the name of its base of origin its file keeps; empty without a base.
String CarteBaseOuverte();

} // namespace serveur_fenetre
