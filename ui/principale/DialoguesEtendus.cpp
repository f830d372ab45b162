#include "ui/principale/DialoguesEtendus.h"

#include "ui/controls/ChampsSaisie.h"
#include "ui/controls/OutilsAffichage.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <tuple>
#include <vector>

namespace {

QWidget* Conteneur(const char* ANom, QWidget* AParent) {
    auto* conteneur = new QWidget(AParent);
    conteneur->setObjectName(QLatin1String(ANom));
    return conteneur;
}

// The base's panel: a double click edits its text in place, over its client area.
class TPanelEdit : public QLabel, public IControleFacadeEdition {
public:
    using QLabel::QLabel;
    QRect GetRectEdition() override { return contentsRect(); }

protected:
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override {
        QLabel::mouseDoubleClickEvent(AEvent);
        TypeToucheDeValidation finale = tvAucune;
        QString texte = text();
        if (SaisieTexteSurControle(this, 255, true, false, {}, finale, texte)) setText(texte);
    }
};

} // namespace

TCustomConteneursOpenDialog::TCustomConteneursOpenDialog(QWidget* AOwner)
    : QFileDialog(AOwner), FConteneurHaut(Conteneur("MonConteneurHaut", this)),
      FConteneurMilieu(Conteneur("MonConteneurMilieu", this)) {
    setOption(QFileDialog::DontUseNativeDialog);
    // Qt's grid: the folder row, the file list, the file name row with the buttons, the file
    // type row. The top container goes above all, the middle one under the list.
    if (auto* grille = qobject_cast<QGridLayout*>(layout())) {
        DecalerLignes(0);
        grille->addWidget(FConteneurHaut, 0, 0, 1, grille->columnCount());
        DecalerLignes(3);
        grille->addWidget(FConteneurMilieu, 3, 0, 1, grille->columnCount());
    }
    // Narrowed by the containers' width, the places' list would cut its own names.
    if (auto* places = findChild<QWidget*>(QStringLiteral("sidebar")))
        places->setMinimumWidth(places->fontMetrics().horizontalAdvance(QStringLiteral("Ordinateur")) + 56);
}

void TCustomConteneursOpenDialog::DecalerLignes(int ALigne) {
    auto* grille = qobject_cast<QGridLayout*>(layout());
    if (!grille) return;
    std::vector<std::tuple<QLayoutItem*, int, int, int, int>> deplaces;
    for (int i = grille->count() - 1; i >= 0; --i) {
        int ligne = 0, colonne = 0, lignes = 0, colonnes = 0;
        grille->getItemPosition(i, &ligne, &colonne, &lignes, &colonnes);
        if (ligne >= ALigne) deplaces.emplace_back(grille->takeAt(i), ligne + 1, colonne, lignes, colonnes);
    }
    for (auto& [item, ligne, colonne, lignes, colonnes] : deplaces) grille->addItem(item, ligne, colonne, lignes, colonnes);
}

void TCustomConteneursOpenDialog::showEvent(QShowEvent* AEvent) {
    Preparer();
    FConteneurHaut->setVisible(PanelHautVisible);
    FConteneurHaut->setFixedHeight(HauteurPanelHaut);
    FConteneurMilieu->setVisible(PanelMilieuVisible);
    FConteneurMilieu->setFixedHeight(HauteurPanelMilieu);
    QFileDialog::showEvent(AEvent);
    // The detail list's size, type and date columns as wide as their titles and values, in the
    // list's font: Qt's own widths cut them in a larger font.
    if (auto* vue = findChild<QTreeView*>(QStringLiteral("treeView")))
        for (int colonne = 1; colonne < vue->header()->count(); ++colonne) {
            vue->resizeColumnToContents(colonne);
            const int titre = vue->header()->fontMetrics().horizontalAdvance(
                                  vue->model()->headerData(colonne, Qt::Horizontal).toString()) +
                              24;
            if (vue->columnWidth(colonne) < titre) vue->setColumnWidth(colonne, titre);
        }
}

TCustomCheckBoxOpenDialog::TCustomCheckBoxOpenDialog(QWidget* AOwner) : TCustomConteneursOpenDialog(AOwner) {
    HauteurPanelMilieu = 30;
    PanelHautVisible = false;
    FGroupe = new QGroupBox(QStringLiteral("Paramètres"), ConteneurMilieu());
    FGroupe->setObjectName(QStringLiteral("GroupBoxParametres"));
    QFont gras = FGroupe->font();
    gras.setBold(true);
    FGroupe->setFont(gras);
    auto* remplissage = new QVBoxLayout(ConteneurMilieu());
    remplissage->setContentsMargins(0, 0, 0, 0);
    remplissage->addWidget(FGroupe);
    auto* colonne = new QVBoxLayout(FGroupe);
    colonne->setContentsMargins(10, 4, 5, 4);
    colonne->setSpacing(2);
    QFont normale = FGroupe->font();
    normale.setBold(false);
    for (int i = 0; i < MaxParametres; ++i) {
        auto* parametre = new QCheckBox(QStringLiteral("Parametre %1").arg(i + 1), FGroupe);
        parametre->setObjectName(QStringLiteral("Parametre%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        parametre->setFont(normale);
        colonne->addWidget(parametre);
        FParametres[size_t(i)] = parametre;
    }
    colonne->addStretch(1);
}

void TCustomCheckBoxOpenDialog::SetNombreDeParametre(int ANombre) { FNombre = std::clamp(ANombre, 0, MaxParametres); }

void TCustomCheckBoxOpenDialog::Preparer() {
    for (int i = 0; i < MaxParametres; ++i) FParametres[size_t(i)]->setVisible(i < FNombre);
    HauteurPanelMilieu = 20 * FNombre + 30;
}

TCustomCheckBoxSaveDialog::TCustomCheckBoxSaveDialog(QWidget* AOwner) : TCustomCheckBoxOpenDialog(AOwner) {
    setAcceptMode(QFileDialog::AcceptSave);
}

TParametreZipSaveDialog::TParametreZipSaveDialog(QWidget* AOwner) : TCustomCheckBoxSaveDialog(AOwner) {
    PanelHautVisible = true;
    HauteurPanelHaut = 25;
    SetNombreDeParametre(4);
    const char* libelles[] = {"Avec les photos", "Avec les lettres types", "Avec les courriers archivés",
                              "Avec les documents joints"};
    for (int i = 0; i < 4; ++i) Parametre(i + 1)->setText(QString::fromUtf8(libelles[i]));
    auto* ligne = new QHBoxLayout(ConteneurHaut());
    ligne->setContentsMargins(0, 0, 0, 0);
    auto* titre = new QLabel(QStringLiteral("Base à compacter"), ConteneurHaut());
    titre->setMinimumWidth(93);
    FPanelEdit = new TPanelEdit(ConteneurHaut());
    FPanelEdit->setObjectName(QStringLiteral("PanelEdit"));
    FPanelEdit->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FPanelEdit->setAutoFillBackground(true);
    QPalette blanc = FPanelEdit->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    FPanelEdit->setPalette(blanc);
    FParcourir = new QPushButton(QStringLiteral("Parcourir"), ConteneurHaut());
    FParcourir->setObjectName(QStringLiteral("BtnParcourir"));
    FParcourir->setFixedWidth(80);
    ligne->addWidget(titre);
    ligne->addWidget(FPanelEdit, 1);
    ligne->addSpacing(10);
    ligne->addWidget(FParcourir);
    connect(FParcourir, &QPushButton::clicked, this, [this] {
        QFileDialog parcourir(this, QStringLiteral("Base à compacter"));
        parcourir.setOption(QFileDialog::DontUseNativeDialog);
        parcourir.setFileMode(QFileDialog::ExistingFile);
        parcourir.setNameFilters(nameFilters());
        // Away from the save dialog under it: from the middle and a quarter down of the screen
        // of the active window, keeping its size.
        const QWidget* actif = QApplication::activeWindow() ? QApplication::activeWindow() : window();
        if (const QScreen* ecran = actif && actif->screen() ? actif->screen() : QGuiApplication::primaryScreen()) {
            const QRect zone = ecran->geometry();
            parcourir.move(zone.x() + zone.width() / 2, zone.y() + zone.height() / 4);
        }
        if (parcourir.exec() == QDialog::Accepted && !parcourir.selectedFiles().isEmpty())
            ChoisirBase(parcourir.selectedFiles().front());
    });
}

QString TParametreZipSaveDialog::NomArchive(const QString& ABase) {
    const QFileInfo base(ABase);
    return ABase.left(ABase.size() - 4) + QLatin1Char('(') + base.suffix() + QStringLiteral(").zip");
}

void TParametreZipSaveDialog::ChoisirBase(const QString& ABase) {
    FBase = ABase;
    FPanelEdit->setText(QLatin1Char(' ') + ABase);
    const QString archive = NomArchive(ABase);
    setDirectory(QFileInfo(archive).absolutePath());
    selectFile(QFileInfo(archive).fileName());
}

void TParametreZipSaveDialog::Preparer() {
    TCustomCheckBoxSaveDialog::Preparer();
    GroupBoxParametre()->setTitle(QStringLiteral("Options de compactage"));
}

TChoixRepertoireDialog::TChoixRepertoireDialog(QWidget* AOwner) : QFileDialog(AOwner) {
    setObjectName(QStringLiteral("ChoixRepertoireDialog"));
    setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    setFileMode(QFileDialog::Directory);
}

void TChoixRepertoireDialog::SetFullPath(const QString& AChemin) {
    FFullPath = AChemin;
    if (!AChemin.isEmpty()) setDirectory(AChemin);
}

bool TChoixRepertoireDialog::Executer(const std::function<int(QFileDialog&)>& AExecuter) {
    if (!LabelToButtonAction.isEmpty()) setLabelText(QFileDialog::Accept, LabelToButtonAction);
    const QString courant = QDir::currentPath();
    const bool choisi = AExecuter(*this) == QDialog::Accepted && !selectedFiles().isEmpty();
    if (choisi) FFullPath = QDir::cleanPath(selectedFiles().front()) + QLatin1Char('/');
    // The current folder is the one chosen, or stays what it was whatever the dialog did.
    QDir::setCurrent(choisi && ActualiseCurrentDir ? FFullPath : courant);
    return choisi;
}
