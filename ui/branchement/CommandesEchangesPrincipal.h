#pragma once
// The main window's exchange commands over the base the server in this process holds: the bases
// built from the staff-and-services file or from the staff application's export, their matching
// with the base, a further establishment's data, the teachers' update, the national pupil import,
// the exports to the marks product, the workspace platforms, the staff application and the
// school software's text files, their automatic settings, the text import and the calendar's
// automatic export. Each command first asks the console's authentication.

#include "foundation/rtl/String.h"

#include <cstdint>

class TFormServeurPrincipal;

void BrancherCommandesEchangesPrincipal(TFormServeurPrincipal& AFiche);

// The establishment an item acts for: in a base of several, the one its sub-item names (-1 for
// all of them); in a base of one, its main establishment (0 with AZeroPourPrincipal).
uint32_t EtablissementDeLItem(const TFormServeurPrincipal& AFiche, bool AZeroPourPrincipal);

// A command over the base this process holds: False, told why in a box, while the window
// pilots another process's server (whose base is not here).
bool VerifierBaseIci();

// An export that needs the base built from the application's data: False, the two steps to do
// told in an error box, when the base's main establishment was not built from it.
bool VerifierOrigineBase(const String& AApplication);

namespace textes_echanges_principal {
inline constexpr const char16_t* SOrigineRequise =
    u"L'utilisation de cette commande n'est possible qu'après avoir importé les données de %s.\r\nPour cela vous "
    u"devez réaliser les 2 étapes suivantes :\r\n1 - Depuis %s, générez le fichier XML de votre établissement.\r\n"
    u"2 - Depuis TLX, utilisez la commande \"Fichier > %s > Etablir les correspondances\" à partir du fichier "
    u"récupéré à l'étape 1.";
inline constexpr const char16_t* SBaseDuServeurPilote =
    u"Cette commande porte sur une base que cette console ouvre elle-même : la base du serveur piloté ne se "
    u"remplace, ne se sauvegarde et ne se restaure d'ici que par les commandes de sauvegarde et de restauration.";
inline constexpr const char16_t* STitreFichierSTS = u"Choix du fichier STSWEB";
inline constexpr const char16_t* SFiltreFichierXml = u"Fichiers xml (*.xml)";
inline constexpr const char16_t* STitreFichierPROECO = u"Choix du fichier PROECO";
inline constexpr const char16_t* STitreExportCLOEE = u"Exporter vers CLOEE";
inline constexpr const char16_t* SFiltreTexte = u"Fichiers texte (*.TXT *.txt)";
} // namespace textes_echanges_principal
