// The print preview: drawing the current page and its thumbnails at the zoom, navigation and
// the output.

#include "ui/impression/FicheApercuImp.h"

#include "foundation/graphics/VqConstantes.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Utf8.h"
#include "printing/commun/ConvertisseurUnites.h"
#include "printing/commun/ExceptionsImpression.h"
#include "printing/rapports/Cibles.h"
#include "printing/rapports/Rapport.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/controls/VqbsSkinData.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/impression/FicheApercuImpConfiguration.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t cLargeurMiniatures = 185, cCaseMiniature = 160;

QColor CouleurClaire(TVqbsSkinData* ASkin) {
    return ASkin ? VersQColor(ASkin->SkinJeuxCouleurs().CouleurLight) : QColor(240, 240, 240);
}

// A page recorded in its device's pixels, replayed into ARect of the painter's device.
void DessinerPageDans(QPainter& APainter, const QPicture& APage, QSize ATaillePage, const QRect& ARect) {
    if (ATaillePage.isEmpty()) return;
    APainter.save();
    // The page's first strokes take the painter's state as a new device gives it.
    APainter.setPen(QPen(Qt::black));
    APainter.setBrush(Qt::NoBrush);
    APainter.setClipRect(ARect);
    APainter.translate(ARect.topLeft());
    APainter.scale(double(ARect.width()) / ATaillePage.width(), double(ARect.height()) / ATaillePage.height());
    // A picture replays scaled by its device's resolution over its own.
    APainter.scale(double(APage.logicalDpiX()) / APainter.device()->logicalDpiX(),
                   double(APage.logicalDpiY()) / APainter.device()->logicalDpiY());
    APainter.drawPicture(0, 0, APage);
    APainter.restore();
}

TVqbsSkinButton* Bouton(QWidget* AParent, const QString& ATexte, const QString& AAide) {
    auto* b = new TVqbsSkinButton(AParent);
    b->setText(ATexte);
    b->setToolTip(AAide);
    return b;
}

} // namespace

TFicheApercuImp::TFicheApercuImp(TVqbsSkinData* ASkin, QWidget* AParent) : QDialog(AParent), TAvecSkinnable(this) {
    resize(1090, 712);
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // The tool bar.
    BoutonPremierePage = Bouton(this, QStringLiteral("|<"), QStringLiteral("Première page"));
    BoutonPagePrec = Bouton(this, QStringLiteral("<"), QStringLiteral("Page précédente"));
    EditPage = new TVqbsSkinEdit(this);
    BoutonPageSuiv = Bouton(this, QStringLiteral(">"), QStringLiteral("Page suivante"));
    BoutonDernierePage = Bouton(this, QStringLiteral(">|"), QStringLiteral("Dernière page"));
    BoutonZoomAjuste = Bouton(this, QStringLiteral("Ajuster"), QStringLiteral("Ajuster"));
    BoutonZoom100 = Bouton(this, QStringLiteral("100 %"), QStringLiteral("Taille réelle"));
    BoutonZoomLargeur = Bouton(this, QStringLiteral("Largeur"), QStringLiteral("Ajuster sur la largeur"));
    BoutonZoomMoins = Bouton(this, QStringLiteral("-"), QStringLiteral("Zoom -"));
    EditZoom = new TVqbsSkinEdit(this);
    BoutonZoomPlus = Bouton(this, QStringLiteral("+"), QStringLiteral("Zoom +"));
    for (TVqbsSkinButton* b : {BoutonZoomAjuste, BoutonZoom100, BoutonZoomLargeur}) b->SetGroupIndex(1);
    int32_t x = 8;
    const auto placer = [&](QWidget* AControle, int32_t ALargeur, int32_t AEcart = 2) {
        AControle->setGeometry(x, 6, ALargeur, 24);
        x += ALargeur + AEcart;
    };
    placer(BoutonPremierePage, 30);
    placer(BoutonPagePrec, 30);
    placer(EditPage, 70);
    placer(BoutonPageSuiv, 30);
    placer(BoutonDernierePage, 30, 16);
    placer(BoutonZoomAjuste, 64);
    placer(BoutonZoom100, 54);
    placer(BoutonZoomLargeur, 64, 16);
    placer(BoutonZoomMoins, 30);
    placer(EditZoom, 54);
    placer(BoutonZoomPlus, 30);
    // The thumbnails and their status bar.
    ListeMiniatures = new TVqbsSkinListView(this);
    ListeMiniatures->setIconSize(QSize(cCaseMiniature - 10, cCaseMiniature - 10));
    ListeMiniatures->setUniformItemSizes(true);
    ListeMiniatures->setSelectionMode(QAbstractItemView::SingleSelection);
    PanelZoom = new TVqbsSkinPanel(this);
    PanelPage = new TVqbsSkinPanel(this);
    PanelZoom->SetCaption(QStringLiteral("Zoom %"));
    PanelPage->SetCaption(QStringLiteral("Page 0 sur 0"));
    // The page.
    ScrollBox1 = new TVqbsSkinScrollBox(this);
    ScrollBox1->setAlignment(Qt::AlignCenter);
    Image1 = new QLabel;
    Image1->setCursor(Qt::OpenHandCursor);
    ScrollBox1->setWidget(Image1);
    // The bottom bar.
    BoutonFermer = Bouton(this, QStringLiteral("Fermer"), QString());
    BoutonFermer->SetCancel(true);
    BoutonImprimer = Bouton(this, QStringLiteral("Imprimer"), QStringLiteral("Imprimer"));
    BoutonOutilImpression = Bouton(this, QStringLiteral("..."), QStringLiteral("Configurer"));

    connect(BoutonPremierePage, &QPushButton::clicked, this, [this] { SetPage(1); });
    connect(BoutonPagePrec, &QPushButton::clicked, this, [this] { SetPage(FPage - 1); });
    connect(BoutonPageSuiv, &QPushButton::clicked, this, [this] { SetPage(FPage + 1); });
    connect(BoutonDernierePage, &QPushButton::clicked, this, [this] { SetPage(NombrePages()); });
    connect(BoutonZoomAjuste, &QPushButton::clicked, this, [this] { BoutonZoomAjusteClick(); });
    connect(BoutonZoom100, &QPushButton::clicked, this, [this] { BoutonZoom100Click(); });
    connect(BoutonZoomLargeur, &QPushButton::clicked, this, [this] { BoutonZoomLargeurClick(); });
    connect(BoutonZoomMoins, &QPushButton::clicked, this, [this] { BoutonZoomMoinsClick(); });
    connect(BoutonZoomPlus, &QPushButton::clicked, this, [this] { BoutonZoomPlusClick(); });
    connect(EditZoom, &QLineEdit::editingFinished, this, [this] { EditZoomExit(); });
    connect(EditPage, &QLineEdit::editingFinished, this, [this] { EditPageExit(); });
    connect(ListeMiniatures, &QListWidget::currentRowChanged, this, [this](int ARang) {
        if (!FRemplissageMiniatures && ARang >= 0) SetPage(ARang + 1);
    });
    connect(BoutonFermer, &QPushButton::clicked, this, &QDialog::reject);
    connect(BoutonImprimer, &QPushButton::clicked, this, [this] { BoutonApercuOuImprimerClick(); });
    connect(BoutonOutilImpression, &QPushButton::clicked, this, [this] { BoutonOutilImpressionClick(); });
    for (QObject* o : std::initializer_list<QObject*>{ListeMiniatures->viewport(), ScrollBox1->viewport(), Image1})
        o->installEventFilter(this);
    SetVqSkinData(ASkin);
}

TFicheApercuImp::~TFicheApercuImp() = default;

void TFicheApercuImp::AffecterRapport(TRapport* ARapport) {
    if (!ARapport || ARapport->NombrePagesApercu() == 0 || !ARapport->CibleRapport()) return;
    FRapport = ARapport;
    FConvertisseur = FRapport->CibleRapport()->CreerConvertisseur();
    // The pages are recorded over the target's whole printable area, the report's margins in it.
    FTaillePage = FRapport->CibleRapport()->TaillePageEnPixels();
    FPage = 1;
    FPremierePage = 1;
    FDernierePage = NombrePages();
}

int32_t TFicheApercuImp::NombrePages() const { return FRapport ? FRapport->NombrePagesApercu() : 0; }

QSize TFicheApercuImp::TaillePageEcran() const {
    if (!FRapport || !FConvertisseur) return {};
    const QSize t = FTaillePage;
    return QSize(FConvertisseur->PixelsEnPixelsEcranX(t.width()), FConvertisseur->PixelsEnPixelsEcranY(t.height()));
}

QPoint TFicheApercuImp::MargesEcran() const {
    // The margins convert through the engine's converter, there while the report holds pages.
    if (!FRapport || !FConvertisseur || !GConvertisseurUnitesImp) return {};
    const TMarges& ni = FRapport->CibleRapport()->Options().MargesNonImprimable;
    return QPoint(FConvertisseur->PixelsEnPixelsEcranX(ni.GaucheEnPixels()),
                  FConvertisseur->PixelsEnPixelsEcranY(ni.HautEnPixels()));
}

void TFicheApercuImp::showEvent(QShowEvent* AEvent) {
    BoutonImprimer->setEnabled(true);
    BoutonOutilImpression->setEnabled(true);
    const bool generation = Sortie == sortieGeneration || Sortie == sortieGenerationNeuve;
    setWindowTitle(generation ? QStringLiteral("Aperçu avant génération") : QStringLiteral("Aperçu avant impression"));
    const bool parRessource = FRapport && FRapport->CibleRapport()->Options().UnDocumentParRessource;
    BoutonOutilImpression->setVisible(Sortie == sortieImpression && !parRessource);
    BoutonImprimer->setText(Sortie == sortieImpression         ? QStringLiteral("Imprimer")
                            : Sortie == sortieImpressionOuMail ? QStringLiteral("Imprimer/Mailer")
                                                               : QStringLiteral("Générer"));
    if (TVqbsSkinData* s = GetVqSkinData()) {
        QPalette p = ListeMiniatures->palette();
        p.setColor(QPalette::Base, CouleurClaire(s));
        ListeMiniatures->setPalette(p);
    }
    QDialog::showEvent(AEvent);
    BoutonFermer->setFocus();
    BoutonZoomAjuste->SetDown(true);
    BoutonZoomAjusteClick();
}

void TFicheApercuImp::resizeEvent(QResizeEvent* AEvent) {
    QDialog::resizeEvent(AEvent);
    const int32_t l = width(), h = height();
    ListeMiniatures->setGeometry(8, 38, cLargeurMiniatures - 8, h - 38 - 44 - 24);
    PanelZoom->setGeometry(8, h - 44 - 22, 70, 20);
    PanelPage->setGeometry(80, h - 44 - 22, cLargeurMiniatures - 80, 20);
    ScrollBox1->setGeometry(cLargeurMiniatures + 6, 38, l - cLargeurMiniatures - 14, h - 38 - 44);
    const int32_t y = h - 36;
    BoutonFermer->move(8, y);
    BoutonOutilImpression->setGeometry(l - 8 - 30, y, 30, BoutonImprimer->height());
    BoutonImprimer->move(l - 8 - 30 - 12 - BoutonImprimer->width(), y);
    if (isVisible() && FRapport) AppliquerModeZoom();
}

void TFicheApercuImp::AppliquerModeZoom() {
    if (BoutonZoomAjuste->Down())
        BoutonZoomAjusteClick();
    else if (BoutonZoom100->Down())
        BoutonZoom100Click();
    else if (BoutonZoomLargeur->Down())
        BoutonZoomLargeurClick();
    else
        AfficherPage(false);
}

int32_t TFicheApercuImp::ZoomAjuste(bool ALargeurSeule) const {
    const QSize page = TaillePageEcran();
    if (page.isEmpty()) return 100;
    const QPoint m = MargesEcran();
    const QSize boite = ScrollBox1->viewport()->size();
    // Room for the paper's margins and the 10 pixels around it.
    const double l = double(boite.width() - 2 * m.x() - 21) / page.width();
    const double h = double(boite.height() - 2 * m.y() - 21) / page.height();
    const int32_t z = int32_t(std::floor(100 * (ALargeurSeule ? l : std::min(l, h)))) - 1;
    return std::clamp(z, cZoomMin, cZoomMax);
}

void TFicheApercuImp::BoutonZoomAjusteClick() {
    BoutonZoomAjuste->SetDown(true);
    FZoom = ZoomAjuste(false);
    AfficherPage(true);
}

void TFicheApercuImp::BoutonZoomLargeurClick() {
    BoutonZoomLargeur->SetDown(true);
    FZoom = ZoomAjuste(true);
    AfficherPage(true);
}

void TFicheApercuImp::BoutonZoom100Click() {
    BoutonZoom100->SetDown(true);
    FZoom = 100;
    AfficherPage(true);
}

void TFicheApercuImp::BoutonZoomMoinsClick() { SetZoom(FZoom < 2 * cPasZoom ? cZoomMin : FZoom - cPasZoom); }

void TFicheApercuImp::BoutonZoomPlusClick() { SetZoom(FZoom > cZoomMax - cPasZoom ? cZoomMax : FZoom + cPasZoom); }

void TFicheApercuImp::SetZoom(int32_t AZoom) {
    FZoom = std::clamp(AZoom, cZoomMin, cZoomMax);
    AfficherPage(false);
}

void TFicheApercuImp::SetPage(int32_t APage) {
    if (NombrePages() == 0) return;
    FPage = std::clamp(APage, 1, NombrePages());
    AfficherPage(true);
}

void TFicheApercuImp::AfficherPage(bool AAvecMiniatures) {
    const int32_t n = NombrePages();
    const QSize page100 = TaillePageEcran();
    const QPicture* image = FRapport ? FRapport->PageApercu(FPage) : nullptr;
    if (image && !page100.isEmpty()) {
        const QPoint m = MargesEcran();
        for (;;) {
            const QRect pageRect(10 + m.x(), 10 + m.y(), page100.width() * FZoom / 100, page100.height() * FZoom / 100);
            const QRect papier = pageRect.adjusted(-m.x(), -m.y(), m.x(), m.y());
            QImage dessin(papier.right() + 11, papier.bottom() + 11, QImage::Format_RGB32);
            // Too large for the system: 20 per cent less, and again.
            if (dessin.isNull() && FZoom > cZoomMin) {
                FZoom = std::max(cZoomMin, FZoom - cPasZoom);
                continue;
            }
            dessin.fill(CouleurClaire(GetVqSkinData()));
            QPainter p(&dessin);
            p.fillRect(papier, Qt::white);
            p.setPen(QColor(160, 160, 160));
            p.drawRect(papier.adjusted(-1, -1, 0, 0));
            DessinerPageDans(p, *image, FTaillePage, pageRect);
            if (FRapport->Options().DebugTrace) {
                p.setPen(QColor(192, 192, 192));
                p.drawRect(dessin.rect().adjusted(0, 0, -1, -1));
                p.setPen(Qt::black);
                p.drawRect(pageRect.adjusted(0, 0, -1, -1));
            }
            p.end();
            FImage = dessin;
            break;
        }
        Image1->setPixmap(QPixmap::fromImage(FImage));
        Image1->resize(FImage.size());
    }
    if (AAvecMiniatures) RemplirMiniatures();
    const bool barres = ScrollBox1->horizontalScrollBar()->maximum() > 0 || ScrollBox1->verticalScrollBar()->maximum() > 0;
    Image1->setCursor(barres ? Qt::OpenHandCursor : Qt::ArrowCursor);
    BoutonPremierePage->setEnabled(FPage > 1);
    BoutonPagePrec->setEnabled(FPage > 1);
    BoutonPageSuiv->setEnabled(FPage < n);
    BoutonDernierePage->setEnabled(FPage < n);
    EditZoom->setText(QStringLiteral("%1%").arg(FZoom));
    EditPage->setText(QStringLiteral("Page %1").arg(FPage));
    PanelZoom->SetCaption(QStringLiteral(" %1%").arg(FZoom));
    PanelPage->SetCaption(QStringLiteral(" Page %1 sur %2").arg(FPage).arg(n));
    BoutonZoomPlus->SetDown(false);
    BoutonZoomMoins->SetDown(false);
    BoutonZoomPlus->setEnabled(FZoom < 221);
    BoutonZoomMoins->setEnabled(FZoom > 39);
}

QImage TFicheApercuImp::DessinerMiniature(int32_t APage, QSize ACase) const {
    QImage r(ACase, QImage::Format_ARGB32);
    r.fill(Qt::transparent);
    const QPicture* image = FRapport ? FRapport->PageApercu(APage) : nullptr;
    const QSize page = TaillePageEcran();
    if (!image || page.isEmpty()) return r;
    const QPoint m = MargesEcran();
    const QSize papier = page + QSize(2 * m.x(), 2 * m.y());
    const QSize t = papier.scaled(ACase, Qt::KeepAspectRatio);
    const QRect feuille((ACase.width() - t.width()) / 2, (ACase.height() - t.height()) / 2, t.width(), t.height());
    const int32_t mx = m.x() * t.width() / papier.width(), my = m.y() * t.height() / papier.height();
    QPainter p(&r);
    p.fillRect(feuille, Qt::white);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(feuille.adjusted(0, 0, -1, -1));
    DessinerPageDans(p, *image, FTaillePage, feuille.adjusted(mx, my, -mx, -my));
    return r;
}

void TFicheApercuImp::RemplirMiniatures() {
    const int32_t n = NombrePages();
    FRemplissageMiniatures = true;
    if (ListeMiniatures->count() != n) {
        ListeMiniatures->clear();
        const QSize cas(cCaseMiniature - 10, cCaseMiniature - 10);
        for (int32_t i = 1; i <= n; ++i) {
            // The page as it is when selected too: the row's colour marks it, not a tinted page.
            const QPixmap miniature = QPixmap::fromImage(DessinerMiniature(i, cas));
            QIcon icone(miniature);
            icone.addPixmap(miniature, QIcon::Selected);
            ListeMiniatures->addItem(new QListWidgetItem(icone, QString::number(i)));
        }
    }
    ListeMiniatures->setCurrentRow(FPage - 1);
    FRemplissageMiniatures = false;
}

void TFicheApercuImp::SaisieInvalide(TVqbsSkinEdit* AEdit, const QString& AMessage) {
    const QString texte = AEdit->text() + QStringLiteral(" : ") + AMessage;
    MessageSimple(true, texte.toStdU16String(), u"Saisie invalide", GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr,
                  true, true);
    AEdit->setFocus();
}

void TFicheApercuImp::EditZoomExit() {
    QString t = EditZoom->text();
    if (const qsizetype p = t.indexOf(u'%'); p >= 0) t.truncate(p);
    bool ok = false;
    const int32_t z = t.trimmed().toInt(&ok);
    if (!ok) {
        SaisieInvalide(EditZoom, QStringLiteral("Nombre entier attendu !"));
        EditZoom->setText(QStringLiteral("%1%").arg(FZoom));
        return;
    }
    if (z != FZoom) SetZoom(z);
}

void TFicheApercuImp::EditPageExit() {
    QString t = EditPage->text().trimmed();
    if (t.startsWith(u"Page")) t.remove(0, 4);
    bool ok = false;
    const int32_t p = t.trimmed().toInt(&ok);
    if (!ok) {
        SaisieInvalide(EditPage, QStringLiteral("Nombre entier attendu !"));
        EditPage->setText(QStringLiteral("Page %1").arg(FPage));
        return;
    }
    if (std::clamp(p, 1, std::max(NombrePages(), 1)) != FPage || EditPage->text() != QStringLiteral("Page %1").arg(FPage))
        SetPage(p);
}

void TFicheApercuImp::keyPressEvent(QKeyEvent* AEvent) {
    switch (AEvent->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
        SetPage(FPage - 1);
        return;
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down:
        SetPage(FPage + 1);
        return;
    default:
        QDialog::keyPressEvent(AEvent);
    }
}

bool TFicheApercuImp::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AEvent->type() == QEvent::Wheel) {
        const bool haut = static_cast<QWheelEvent*>(AEvent)->angleDelta().y() > 0;
        if (AObjet == ListeMiniatures->viewport())
            SetPage(haut ? FPage - 1 : FPage + 1);
        else
            haut ? BoutonZoomMoinsClick() : BoutonZoomPlusClick();
        return true;
    }
    // Dragging the page scrolls the box by the mouse's movement.
    if (AObjet == Image1) {
        const auto* souris = static_cast<QMouseEvent*>(AEvent);
        switch (AEvent->type()) {
        case QEvent::MouseButtonPress:
            if (souris->button() != Qt::LeftButton) break;
            FGlisse = true;
            FDernierPoint = souris->globalPosition().toPoint();
            return true;
        case QEvent::MouseMove:
            if (!FGlisse) break;
            {
                const QPoint point = souris->globalPosition().toPoint(), d = point - FDernierPoint;
                FDernierPoint = point;
                QScrollBar* h = ScrollBox1->horizontalScrollBar();
                QScrollBar* v = ScrollBox1->verticalScrollBar();
                h->setValue(h->value() - d.x());
                v->setValue(v->value() - d.y());
            }
            return true;
        case QEvent::MouseButtonRelease:
            FGlisse = false;
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(AObjet, AEvent);
}

void TFicheApercuImp::BoutonOutilImpressionClick() {
    if (!FRapport) return;
    TCibleRapport* cible = FRapport->CibleRapport();
    auto* imprimante = dynamic_cast<TCibleRapportImprimante*>(cible);
    if (AvecDialogueImprimante && imprimante && imprimante->Imprimante()) {
        imprimante->ConfigurerCible();
        QPrintDialog dialogue(imprimante->Imprimante(), this);
        if (dialogue.exec() == QDialog::Accepted) {
            bool modifie = false;
            imprimante->LireConfigurationCible(modifie);
            FConvertisseur = cible->CreerConvertisseur();
            imprimante->CalculerMargesNonImprimable();
        }
        return;
    }
    TFicheApercuImpConfiguration dialogue(GetVqSkinData(), this);
    TDocumentImprime& d = dialogue.Document();
    d.FNombrePage = NombrePages();
    d.FPageCourante = FPage;
    d.FPremierePage = FPremierePage;
    d.FDernierePage = FDernierePage;
    d.FNombreCopie = imprimante ? imprimante->OptionsImprimante().NbCopies : 1;
    const int32_t copies = d.FNombreCopie;
    if (SurDialoguePages) SurDialoguePages(dialogue);
    dialogue.exec();
    FPremierePage = d.FPremierePage;
    FDernierePage = d.FDernierePage;
    if (imprimante && d.FNombreCopie != copies) {
        imprimante->OptionsImprimante().NbCopies = d.FNombreCopie;
        imprimante->ConfigurerCible();
    }
}

void TFicheApercuImp::BoutonApercuOuImprimerClick() {
    if (!FRapport) return;
    FRapport->CibleRapport()->ConfigurerCible();
    if (FenetreConfirmation && FenetreConfirmation->exec() != QDialog::Accepted) return;
    try {
        if (AvecDialogueImprimante || Sortie == sortieImpressionOuMail || Sortie == sortieGenerationNeuve) {
            FRapport->LibererApercu();
            FImage = QImage();
        } else {
            FRapport->SetRangePage(FPremierePage, FDernierePage);
        }
        if (FRapport->Lancer()) accept();
    } catch (const std::exception& e) {
        reject();
        // What the engine does not handle is told as it is: no window is left to pass it to.
        if (!TExceptionImpression::Traiter(e))
            MessageSimple(true, FromUtf8(e.what()), u"Impression", GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK},
                          nullptr, true, true);
    }
}
