#pragma once
// The windows speak French whatever the system's locale: Qt's own texts (the file dialog's
// labels and columns, the standard buttons, the context menus of edits) are taken from Qt's
// French catalogue when the system has it (Debian's qt6-translations-l10n), with the few texts
// that catalogue lacks (the kinds of the file views: "Dossier", "Lecteur"...) given here; the
// dates, numbers and sizes that Qt writes ("0 octets", "vendredi 1 janvier 2027") follow the
// French locale.

class QModelIndex;
class QString;

// Installs them on the running application once; true when Qt's catalogue was found. The
// file dialogs' views, whose sizes and dates Qt writes in the system's locale, write them in
// the default one, in columns as wide as their titles and texts.
bool InstallerTraductionsQt();

// What the file dialogs' views show in a cell of a file-system model (through its proxies) in
// place of Qt's: a file's size and a date in the default locale; null for the other cells.
QString TexteVueFichiers(const QModelIndex& AIndex);
