#pragma once
// The windows speak French: Qt's own texts (the file dialog's labels and columns, the standard
// buttons, the context menus of edits) are taken from Qt's French catalogue when the system has
// it (Debian's qt6-translations-l10n), English otherwise.

// Installs the catalogue on the running application once; true when it was found.
bool InstallerTraductionsQt();
