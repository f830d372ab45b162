#pragma once
// One click, one run, for a control that starts or stops something long (the server put in
// service and stopped, a backup, a restoration, an import, an export, a mail, the new school
// year): the second click of a double click is dropped, and so is a click that comes while the
// run it started is still under way (a box or a wait window lets events through meanwhile). A
// person who double-clicks out of habit gets what one click gives: the second click never undoes
// the first.

#include <functional>

class QAbstractButton;
class QObject;
class QWidget;

// One run at a time of what it guards.
class TGardeClic {
public:
    // Runs AAction, unless a run of this guard is under way: False then, nothing done.
    bool Executer(const std::function<void()>& AAction);
    bool EnCours() const { return FEnCours; }

private:
    bool FEnCours = false;
};

// The second press of a double click on AControle is dropped before the control sees it, so
// that no click comes of it; the first acts as any click.
void IgnorerDoubleClic(QWidget* AControle);

// AButton's clicks run AAction through a guard of their own, for as long as AContexte lives (a
// connection to its clicked signal), its double clicks dropped.
void ConnecterClicGarde(QAbstractButton* AButton, QObject* AContexte, std::function<void()> AAction);
