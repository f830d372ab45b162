#include "ui/bureau/tests/PiloteBureau.h"

#include "ui/bureau/FichePartieElevesEnCommun.h"
#include "ui/bureau/PartiesElevesEnCommunFenetre.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TFichePartieElevesEnCommun* F() {
    return FichePartieElevesEnCommunOuverte();
}

void Attendre(const std::function<void(TPilotePartiesEnCommun&)>& AAction, int AEssais) {
    QTimer::singleShot(AEssais == 200 ? 0 : 5, [AAction, AEssais] {
        if (F() && F()->isVisible()) {
            QApplication::setActiveWindow(F());
            TPilotePartiesEnCommun pilote;
            AAction(pilote);
            if (F() && F()->isVisible()) F()->Annuler();
            return;
        }
        if (AEssais > 0) Attendre(AAction, AEssais - 1);
        else ADD_FAILURE() << "no review of the parts shown";
    });
}

QRect Cellule(QTableWidget* AListe, int ALigne, int AColonne) {
    return AListe->visualRect(AListe->model()->index(ALigne - 1, AColonne));
}

} // namespace

std::vector<std::string> TPilotePartiesEnCommun::Paires() const {
    std::vector<std::string> paires;
    QTableWidget* l = F()->ListeDeParties();
    for (int r = 0; r < l->rowCount(); ++r) {
        const QVariant etat = l->item(r, 1)->data(Qt::UserRole);
        if (!etat.isValid()) {
            paires.push_back(l->item(r, 0)->text().toStdString());
            continue;
        }
        const char* lien[] = {"-", "B", "L"};
        paires.push_back(l->item(r, 0)->text().toStdString() + " | " + lien[etat.toInt()] + " | " +
                         l->item(r, 2)->text().toStdString());
    }
    return paires;
}

std::vector<std::string> TPilotePartiesEnCommun::Eleves() const {
    std::vector<std::string> eleves;
    QTableWidget* l = F()->ListeEleves();
    for (int r = 0; r < l->rowCount(); ++r)
        eleves.push_back(l->item(r, 0)->text().toStdString() + " | " + (l->item(r, 1)->data(Qt::UserRole).toBool() ? "x" : " ") +
                         " | " + (l->item(r, 2)->data(Qt::UserRole).toBool() ? "x" : " "));
    return eleves;
}

std::string TPilotePartiesEnCommun::TitreEleves() const {
    return F()->TitreEleveConcerne()->text().toStdString();
}

void TPilotePartiesEnCommun::Selectionner(int ALigne) {
    QTest::mouseClick(F()->ListeDeParties()->viewport(), Qt::LeftButton, {}, Cellule(F()->ListeDeParties(), ALigne, 0).center());
}

void TPilotePartiesEnCommun::DoubleCliquerLien(int ALigne) {
    QWidget* v = F()->ListeDeParties()->viewport();
    const QPoint p = Cellule(F()->ListeDeParties(), ALigne, 1).center();
    QTest::mouseClick(v, Qt::LeftButton, {}, p);
    QTest::mouseDClick(v, Qt::LeftButton, {}, p);
}

void TPilotePartiesEnCommun::Cliquer(int ALigne, int AColonne) {
    QTest::mouseClick(F()->ListeEleves()->viewport(), Qt::LeftButton, {}, Cellule(F()->ListeEleves(), ALigne, AColonne).center());
}

bool TPilotePartiesEnCommun::ValiderActif() const {
    return F()->BoutonValider()->isEnabled();
}

void TPilotePartiesEnCommun::Valider() {
    QTest::mouseClick(F()->BoutonValider(), Qt::LeftButton);
}

void TPilotePartiesEnCommun::Annuler() {
    QTest::mouseClick(F()->BoutonAnnuler(), Qt::LeftButton);
}

bool TPilotePartiesEnCommun::Visible() const {
    return F() && F()->isVisible();
}

void QuandPartiesEnCommunSAffiche(const std::function<void(TPilotePartiesEnCommun&)>& AAction) {
    InstallerFichePartieElevesEnCommun();
    Attendre(AAction, 200);
}
