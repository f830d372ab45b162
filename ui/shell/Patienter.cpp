#include "ui/shell/Patienter.h"

#include "ui/controls/GraphicPanel.h"
#include "ui/formes/RetraitAttentes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

constexpr int LargeurClient = 172, HauteurClient = 203, HauteurTexte = 31, BordurePanel = 2, CoteImage = 168;

// The window's picture: a clock face, drawn rather than carried.
QPixmap ImagePatienter() {
    QPixmap image(CoteImage, CoteImage - HauteurTexte - 2 * BordurePanel);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    const double rayon = std::min(image.width(), image.height()) / 2.0 - 12;
    p.setPen(QPen(QColor(0, 0, 128), 6));
    p.drawEllipse(centre, rayon, rayon);
    p.setPen(QPen(QColor(0, 0, 128), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(0, -rayon * 0.7));
    p.drawLine(centre, centre + QPointF(rayon * 0.5, 0));
    return image;
}

} // namespace

TPatienter::TPatienter(const QString& ATexte, QWidget* AParent)
    : QWidget(AParent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Patientez"));
    setWindowModality(Qt::ApplicationModal);
    InscrireFenetreAttente(this);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    auto* panel = new QVBoxLayout(this);
    panel->setContentsMargins(BordurePanel, BordurePanel, BordurePanel, BordurePanel);
    panel->setSpacing(0);
    FImage = new QLabel(this);
    FImage->setAlignment(Qt::AlignCenter);
    FImage->setMinimumSize(0, 0);
    FImage->setPixmap(ImagePatienter());
    panel->addWidget(FImage, 1);
    FTexte = new TGraphicPanel(this);
    FTexte->setFixedHeight(HauteurTexte);
    FTexte->Color = 0x800000; // navy
    FTexte->FontColor = 0xFFFFFF;
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(10);
    police.setBold(true);
    FTexte->setFont(police);
    FTexte->Caption = QStringLiteral("Loading...");
    panel->addWidget(FTexte);
    resize(LargeurClient, HauteurClient);
    // A longer text widens the window to hold it.
    const int largeur = QFontMetrics(police).horizontalAdvance(ATexte);
    if (LargeurClient - 2 * BordurePanel < largeur + 4) resize(largeur + 16, HauteurClient);
    FTexte->Caption = ATexte;
}

void PatienterSimple(const String& ATexte, const std::function<void()>& AProcedure) {
    auto patienter = std::make_unique<TPatienter>(QString::fromStdU16String(ATexte));
    if (QScreen* ecran = patienter->screen())
        patienter->move(ecran->availableGeometry().center() - patienter->rect().center());
    struct TMasquer {
        TPatienter* P;
        ~TMasquer() {
            P->hide();
            P->Image1()->clear();
        }
    } masquer{patienter.get()};
    patienter->show();
    patienter->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (AProcedure) AProcedure();
}
