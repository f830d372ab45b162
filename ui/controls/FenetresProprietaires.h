#pragma once
// The program's main window, and where a secondary window opens: over its owner.
//
// A secondary window (a form or a box, not a menu, a hint or a ghost) that its code did not
// place opens centred on its owner: the window of its parent, else the main window, else the
// screen; it stays within the owner's screen's work area. A window its code moved, or the user
// moved since, keeps its place; the next showing of one left alone is centred again.

class QWidget;

// Null when the program has none (galleries, tests); held weakly.
QWidget* FenetrePrincipaleApplication();
void DefinirFenetrePrincipaleApplication(QWidget* AFenetre);

// Run by the forms and boxes as they show.
void CentrerSurProprietaire(QWidget* AFenetre);
