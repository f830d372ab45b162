#pragma once

#include <QAction>

class TObjetAffichage;

// An entry of a menu built from a display tree: the object it activates (null for a
// separator), and whether the menu starts a new column before it.
class TVqMenuItem : public QAction {
public:
    explicit TVqMenuItem(QObject* AParent) : QAction(AParent) {}
    // Stored as given; the menu drawing reads it.
    bool MenuContextuel = false;
    TObjetAffichage* Tag = nullptr;
    bool SautDeColonne = false;
};
