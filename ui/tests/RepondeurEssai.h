#pragma once
// Answers the dialog boxes as a user does: each box that shows is noted, and the next action
// of the list runs on it once its modal loop runs (a click with QTest, a key...). Boxes shown
// when no action is left are closed with Escape, so that a test never hangs on one.

#include "ui/controls/VqbsSkinButton.h"
#include "ui/formes/VqBoiteDeDialogue.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

class TRepondeurEssai : public QObject {
public:
    using TAction = std::function<void(TVqCustomBoiteDeDialogue*)>;

    TRepondeurEssai() { qApp->installEventFilter(this); }
    ~TRepondeurEssai() override { qApp->removeEventFilter(this); }

    // The next box shown gets this action.
    TRepondeurEssai& Puis(TAction AAction) {
        FActions.push_back(std::move(AAction));
        return *this;
    }
    // Clicks the button of that kind.
    static TAction Cliquer(TVqBDBouton ABouton) {
        return [ABouton](TVqCustomBoiteDeDialogue* ABoite) {
            if (QWidget* b = ABoite->Bouton(ABouton)) QTest::mouseClick(b, Qt::LeftButton);
        };
    }
    static TAction Touche(Qt::Key ATouche) {
        return [ATouche](TVqCustomBoiteDeDialogue* ABoite) { QTest::keyClick(ABoite, ATouche); };
    }

    // The boxes shown, in order (null once freed).
    std::vector<QPointer<TVqCustomBoiteDeDialogue>> Vues;
    std::vector<QString> Titres;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override {
        if (AEvent->type() == QEvent::Show)
            if (auto* boite = dynamic_cast<TVqCustomBoiteDeDialogue*>(AObjet); boite && boite->isWindow()) {
                Vues.emplace_back(boite);
                Titres.push_back(boite->Caption());
                TAction action = FActions.empty() ? Touche(Qt::Key_Escape) : FActions.front();
                if (!FActions.empty()) FActions.pop_front();
                QPointer<TVqCustomBoiteDeDialogue> garde = boite;
                QTimer::singleShot(0, boite, [garde, action] {
                    if (!garde || !garde->isVisible()) return;
                    // As the window manager does for a box that opens (offscreen, nothing does).
                    garde->activateWindow();
                    QApplication::setActiveWindow(garde);
                    action(garde);
                });
            }
        return QObject::eventFilter(AObjet, AEvent);
    }

private:
    std::deque<TAction> FActions;
};
