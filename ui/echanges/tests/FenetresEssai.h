#pragma once
// Window mode for the exchange windows' tests: the tools' skin manager, the skinned message boxes
// at the bottom of a registered stack, the wait windows of the program's wait hooks; and a user
// who answers each window that opens (the exchange forms and the run's selection window by their
// name, the message boxes by what they offer), once its own modal loop runs, so that a test never
// hangs on one.

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "host/Patience.h"
#include "ui/controls/GestionSkin.h"
#include "ui/echanges/FicheModaleEchange.h"
#include "ui/formes/GestionMessageSimpleSkin.h"
#include "ui/formes/VqBoiteDeDialogue.h"
#include "ui/formes/VqEcranPatience.h"
#include "ui/shell/FenetresAttente.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// A click on a control of the active window, as the user's (a skinned button acts only once it
// takes the focus).
inline void Cliquer(QWidget* AControle, Qt::KeyboardModifiers AModificateurs = {}, QPoint APoint = {}) {
    QWidget* fenetre = AControle->window();
    fenetre->activateWindow();
    QApplication::setActiveWindow(fenetre);
    QTest::mouseClick(AControle, Qt::LeftButton, AModificateurs, APoint);
}

class TModeFenetresEssai {
public:
    TModeFenetresEssai() {
        FGestion = TGestionSkin::Creer<TGestionSkinOutils>();
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, FGestion.get());
        FPile = ComPtr<TPileGestionMessageSimple>(new TPileGestionMessageSimple(FBoites.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile.get());
        InstallerProcedurePatience(&PatienterSkinne);
        InstallerCreationPatience(&CreerPatience);
    }
    ~TModeFenetresEssai() {
        InstallerCreationPatience(nullptr);
        InstallerProcedurePatience(nullptr);
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
    }

private:
    ComPtr<TGestionSkinOutils> FGestion;
    ComPtr<IGestionMessageSimple> FBoites{new TGestionMessageSimpleSkin(true)};
    ComPtr<TPileGestionMessageSimple> FPile;
};

class TUtilisateurEssai : public QObject {
public:
    using TAction = std::function<void(QWidget*)>;

    TUtilisateurEssai() { qApp->installEventFilter(this); }
    ~TUtilisateurEssai() override { qApp->removeEventFilter(this); }

    // The next exchange form of that name gets this action.
    TUtilisateurEssai& Quand(const QString& ANom, TAction AAction) {
        FActions.push_back({ANom, std::move(AAction)});
        return *this;
    }
    // What opened, in order: a form's name, or "boîte: " and a box's title.
    std::vector<std::string> Vues;
    // The boxes' titles offering Oui, which were answered Oui (Non with RepondreNon).
    std::vector<std::string> Questions;
    bool RepondreNon = false;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override {
        if (AEvent->type() != QEvent::Show) return QObject::eventFilter(AObjet, AEvent);
        if (auto* boite = dynamic_cast<TVqCustomBoiteDeDialogue*>(AObjet); boite && boite->isWindow()) {
            Vues.push_back("boîte: " + boite->Caption().section(QStringLiteral(" - "), 0, 0).toStdString());
            QPointer<TVqCustomBoiteDeDialogue> garde = boite;
            QTimer::singleShot(0, boite, [this, garde] {
                if (!garde || !garde->isVisible()) return;
                garde->activateWindow();
                QApplication::setActiveWindow(garde);
                if (QWidget* oui = garde->Bouton(VqBYes)) {
                    Questions.push_back(garde->Caption().toStdString());
                    QWidget* non = garde->Bouton(VqBNo);
                    QTest::mouseClick(RepondreNon && non ? non : oui, Qt::LeftButton);
                } else {
                    QTest::keyClick(garde, Qt::Key_Escape);
                }
            });
        } else if (auto* fiche = dynamic_cast<TVqSkinFormArrondie*>(AObjet);
                   fiche && fiche->isWindow() && (dynamic_cast<TFicheModaleEchange*>(fiche) ||
                                                  fiche->objectName() == QLatin1String("FicheSelection"))) {
            const QString nom = fiche->objectName();
            Vues.push_back(nom.toStdString());
            TAction action = [](QWidget* AFiche) { QTest::keyClick(AFiche, Qt::Key_Escape); };
            for (auto it = FActions.begin(); it != FActions.end(); ++it)
                if (it->first == nom) {
                    action = std::move(it->second);
                    FActions.erase(it);
                    break;
                }
            QPointer<TVqSkinFormArrondie> garde = fiche;
            QTimer::singleShot(0, fiche, [garde, action] {
                if (!garde || !garde->isVisible()) return;
                garde->activateWindow();
                QApplication::setActiveWindow(garde);
                action(garde);
            });
        }
        return QObject::eventFilter(AObjet, AEvent);
    }

private:
    std::deque<std::pair<QString, TAction>> FActions;
};
