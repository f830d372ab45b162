#include "ui/bureau/tests/PiloteBureau.h"

#include "ui/bureau/RechercheFichiers.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

TRechercheFichiers* F() {
    return RechercheFichiersOuverte();
}
std::string g_racine;

} // namespace

void TPiloteRecherche::SaisirNom(const std::string& ANom) {
    F()->ComboRech()->setEditText(QString::fromStdString(ANom));
}

void TPiloteRecherche::Rechercher() {
    QTest::mouseClick(F()->BoutonRechercher(), Qt::LeftButton);
}

std::vector<std::string> TPiloteRecherche::Lignes() const {
    std::vector<std::string> lignes;
    QTreeWidget* l = F()->ListeRecherche();
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = l->topLevelItem(i);
        std::string dossier = item->text(1).toStdString();
        dossier = dossier.size() > g_racine.size() ? dossier.substr(g_racine.size() + 1) : ".";
        lignes.push_back(item->text(0).toStdString() + " | " + dossier + " | " + item->text(2).toStdString());
    }
    return lignes;
}

void TPiloteRecherche::Trier(int AColonne) {
    QHeaderView* h = F()->ListeRecherche()->header();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(AColonne) + 5, h->height() / 2));
}

void TPiloteRecherche::Selectionner(int ALigne) {
    F()->SelectionnerLigne(ALigne - 1);
}

bool TPiloteRecherche::OuvrirActif() const {
    return F()->BoutonOuvrir()->isEnabled();
}

void TPiloteRecherche::Ouvrir() {
    QTest::mouseClick(F()->BoutonOuvrir(), Qt::LeftButton);
}

void TPiloteRecherche::Supprimer() {
    QTest::keyClick(F()->ListeRecherche(), Qt::Key_Delete);
}

std::string TPiloteRecherche::Compteurs() const {
    return F()->PanelTrouve()->text().toStdString();
}

std::string TPiloteRecherche::Masque() const {
    return F()->Masque().toStdString();
}

std::string TPiloteRecherche::Titre() const {
    return F()->TitreTexte().toStdString();
}

void TPiloteRecherche::ArreterApres(int ADossiers) {
    auto compte = std::make_shared<int>(0);
    F()->ApresDossier = [compte, ADossiers] {
        if (++*compte == ADossiers) QTest::mouseClick(F()->BoutonArreter(), Qt::LeftButton);
    };
}

bool TPiloteRecherche::Visible() const {
    return F() && F()->isVisible();
}

int RechercherFichiersEssai(const std::string& ARacine, const std::function<void(TPiloteRecherche&)>& AAction,
                            const std::function<bool(const std::string&)>& AOuvrir) {
    g_racine = ARacine;
    QTimer::singleShot(0, [AAction, ARacine] {
        ASSERT_NE(F(), nullptr);
        QApplication::setActiveWindow(F());
        F()->ChoisirRacine(QString::fromStdString(ARacine));
        TPiloteRecherche pilote;
        AAction(pilote);
        if (F() && F()->isVisible()) QTest::mouseClick(F()->BoutonAnnuler(), Qt::LeftButton);
    });
    return AfficherRechercheFichiers([AOuvrir](const QString& AChemin) { return AOuvrir(AChemin.toStdString()); });
}
