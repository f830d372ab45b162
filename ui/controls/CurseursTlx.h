#pragma once
// The window layer's side of the program's named cursors (foundation/product/Curseurs.h): their
// pictures are the skins' resources (":/tlx/curseurs/<name>.png", drawn by skins/dessiner.py),
// and the screen's table that holds them by number, from which any control takes one.

#include <QCursor>

// Hands the loading and the table to the program's cursors and loads them (the application's
// initialisation hook loads them again, the same way); the window mode's start calls it.
void InstallerEcranCurseursQt();
// The cursor registered under that number; the default arrow for a number without one.
QCursor CurseurTlx(int ANumero);
// Whether the number has a cursor of its own.
bool CurseurTlxPropre(int ANumero);
