#pragma once
// The file dialogs of the main window: Qt's own dialog (the same on every desktop), never the
// desktop's native one.

#include <QString>

class QWidget;

// The file of a base to open (ACreation False) or to write; AFichier proposed. False when
// none was chosen.
bool ChoisirFichierBase(QWidget* AParent, bool ACreation, QString& AFichier);
