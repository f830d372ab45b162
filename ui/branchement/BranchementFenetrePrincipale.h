#pragma once
// The main window over the server running in this process: its four pages filled with the
// administration frames (the user base, the security overview, the connection parameters, the
// connected users), and its menu commands opening the administration and exchange windows.
// The window itself knows none of them: it is given them here, where the window module meets
// the server's objects.

class TFormServeurPrincipal;

void BrancherFenetrePrincipale(TFormServeurPrincipal& AFiche);

