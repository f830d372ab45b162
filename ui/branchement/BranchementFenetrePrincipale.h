#pragma once
// The main window over the server running in this process: its four pages filled with the
// administration frames (the user base, the security overview, the connection parameters, the
// connected users), and its menu commands opening the administration and exchange windows.
// The window itself knows none of them: it is given them here, where the window module meets
// the server's objects.

class TFormServeurPrincipal;

void BrancherFenetrePrincipale(TFormServeurPrincipal& AFiche);

// The commands left disabled until their windows exist, and what they will call.
namespace commandes_a_venir {
// "Export manuel vers les socles ENT": the export dialog of the exchange windows.
inline constexpr const char* SExportManuel = "CmdExporterVersSocleENT";
// "Export automatisé": the automatic-export settings form of the exchange windows.
inline constexpr const char* SExportAutomatise = "CmdConfigExportAutoSocleENT";
} // namespace commandes_a_venir
