#include "ui/bureau/FrameOptionsTri.h"

#include "ui/controls/VqFlatBoutonImage.h"
#include "ui/controls/VqPopupMenu.h"

#include <QAction>
#include <QLabel>

TFrameOptionsTri::TFrameOptionsTri(IOptionTriCategorie* AProprietaire, QWidget* AParent)
    : QWidget(AParent), FProprietaire(AProprietaire) {
    setObjectName(QStringLiteral("FrameOptionsTri"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xF2, 0xF2, 0xF2));
    setPalette(p);
    FBouton = new TVqFlatBoutonImage(this);
    FBouton->setObjectName(QStringLiteral("imgBtnPopupTri"));
    FBouton->SetImageParNomRessource(QStringLiteral("choixFamille"));
    FBouton->setGeometry(0, 0, 25, 17);
    FLabelPar = new QLabel(QStringLiteral("Cumul par : "), this);
    FLabelPar->setObjectName(QStringLiteral("LabelPar"));
    FLabelPar->adjustSize();
    FLabelPar->move(FBouton->width() + 3, 1);
    FLabelTri = new QLabel(this);
    FLabelTri->setObjectName(QStringLiteral("LabelTri"));
    QFont gras = FLabelTri->font();
    gras.setBold(true);
    FLabelTri->setFont(gras);
    FLabelTri->move(FLabelPar->x() + FLabelPar->width() + 3, 1);
    FPopupTri = new TVqPopupMenu(this);
    FPopupTri->setObjectName(QStringLiteral("popupTri"));
    setFixedHeight(17);
    FBouton->OnClick = [this] { imgBtnPopupTriClick(); };
}

void TFrameOptionsTri::RemplirMenu(const std::vector<QString>& ALibelles, int APosition) {
    FPopupTri->clear();
    FLabelTri->clear();
    for (int i = 0; i < int(ALibelles.size()); ++i) {
        QAction* a = FPopupTri->addAction(ALibelles[size_t(i)]);
        a->setData(i);
        QObject::connect(a, &QAction::triggered, this, [this, i] { MenuTriClick(i); });
        if (i == APosition) FLabelTri->setText(ALibelles[size_t(i)]);
    }
    FLabelTri->adjustSize();
}

void TFrameOptionsTri::MenuTriClick(int APosition) {
    const QList<QAction*> actions = FPopupTri->actions();
    if (APosition < 0 || APosition >= actions.size()) return;
    const QString libelle = actions[APosition]->text();
    if (libelle == FLabelTri->text()) return;
    FLabelTri->setText(libelle);
    FLabelTri->adjustSize();
    if (FProprietaire) FProprietaire->ChoisirOptionTri(APosition);
}

void TFrameOptionsTri::imgBtnPopupTriClick() {
    FPopupTri->popup(mapToGlobal(QPoint(0, height())));
}
