#pragma once
// The windows as a program that drives them from outside sees them: every visible top-level
// widget with its tree of controls (class, object name, accessible name, the text it shows,
// enabled, visible, its rectangle on the screen), and the parts of a control that are no widgets
// (a menu's items, a tab bar's tabs, a list's cells, a header's titles) with their rectangles. A
// program that sends the real mouse and keyboard through the window system finds there where a
// control is by its name, whatever the layout. A password field tells what it shows (its mask),
// never its text.
//
// The window module serves it on a local socket only when the environment names one
// (TServeurArbreFenetres): a program in service, without windows, never has it.

#include <string>

class QByteArray;
class QSocketNotifier;
class QString;

// The description, as one JSON document (UTF-8):
//   {"fenetres": [controle...]}
//   controle: {"classe", "nom", "accessible", "texte", "actif", "visible", "coche" (a control
//              that can be ticked), "x", "y", "l", "h",
//              "enfants": [controle...], "elements": [element...]}, a top-level one with "titre",
//              "modale" (the window whose loop runs the input now) and "id" (its window in the
//              window system);
//   element:  {"genre" ("action", "onglet", "cellule", "titre"), "nom", "texte", "actif", "coche",
//              "courant", "x", "y", "l", "h"}, an item that opens a menu with "menu" (its name).
// Hidden children are listed without their own children; rectangles are global, in pixels.
QByteArray DecrireFenetres();

// Listens on the local socket AChemin (made only for its owner) and answers each connection with
// DecrireFenetres(), on the main thread, then closes it. Nothing is read from the peer.
class TServeurArbreFenetres final {
public:
    explicit TServeurArbreFenetres(const QString& AChemin);
    ~TServeurArbreFenetres();
    TServeurArbreFenetres(const TServeurArbreFenetres&) = delete;
    TServeurArbreFenetres& operator=(const TServeurArbreFenetres&) = delete;

    // False when the socket could not be made (the reason on the standard error).
    bool Ecoute() const { return FEcoute >= 0; }

private:
    void Repondre();

    std::string FChemin; // in the system's encoding
    int FEcoute = -1;
    QSocketNotifier* FNotification = nullptr;
};
