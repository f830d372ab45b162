#include "ui/bureau/tests/PiloteBureau.h"

#include "ui/bureau/FicheTraceCalcul.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace {
TFicheTraceCalcul* g_fiche = nullptr;
}

std::string TPiloteTraceCalcul::Caption() const {
    return g_fiche->windowTitle().toStdString();
}

void TPiloteTraceCalcul::Cocher(int ATrace, bool ACoche) {
    g_fiche->ListeTraces()->item(ATrace)->setCheckState(ACoche ? Qt::Checked : Qt::Unchecked);
}

std::vector<int> TPiloteTraceCalcul::Cochees() const {
    std::vector<int> cochees;
    for (int i = 0; i < g_fiche->ListeTraces()->count(); ++i)
        if (g_fiche->ListeTraces()->item(i)->checkState() == Qt::Checked) cochees.push_back(i);
    return cochees;
}

void TPiloteTraceCalcul::Selectionner(int ATrace) {
    g_fiche->SelectionnerTrace(ATrace);
}

std::vector<int> TPiloteTraceCalcul::MemosVisibles() const {
    std::vector<int> visibles;
    for (int t = 0; t < 7; ++t)
        if (g_fiche->Memo(t)->isVisibleTo(g_fiche)) visibles.push_back(t);
    return visibles;
}

void TPiloteTraceCalcul::Saisir(int ATest, const std::string& ATexte) {
    g_fiche->Memo(ATest)->setPlainText(QString::fromStdString(ATexte));
}

bool TPiloteTraceCalcul::MemoRouge(int ATest) const {
    return g_fiche->Memo(ATest)->palette().color(QPalette::Text) == QColor(Qt::red);
}

bool TPiloteTraceCalcul::ListeVisible() const {
    return g_fiche->ListeTraces()->isVisibleTo(g_fiche);
}

void TPiloteTraceCalcul::SaisirNombreProfils(const std::string& ATexte) {
    g_fiche->EditNombreProfils()->setText(QString::fromStdString(ATexte));
}

void TPiloteTraceCalcul::TracerProfils() {
    g_fiche->TracerProfils();
}

void TraceCalculEssai(const std::string& ADossier, const std::function<void(TPiloteTraceCalcul&)>& AAction) {
    // A test of the engine alone runs no server, hence no application: one for the window.
    static int argc = 1;
    static char nom[] = "tlx_ui_bureau_tests";
    static char* argv[] = {nom, nullptr};
    std::unique_ptr<QApplication> application;
    if (!QCoreApplication::instance()) application = std::make_unique<QApplication>(argc, argv);
    TFicheTraceCalcul fiche(QString::fromStdString(ADossier));
    fiche.show();
    g_fiche = &fiche;
    TPiloteTraceCalcul pilote;
    AAction(pilote);
    g_fiche = nullptr;
    fiche.hide();
}
