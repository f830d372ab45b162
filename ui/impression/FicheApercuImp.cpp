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
#include "ui/controls/CanevasListe.h"
#include "ui/controls/TlxStringList.h"
#include "ui/controls/VqFlatBoutonImage.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/impression/FicheApercuImpConfiguration.h"
#include "ui/shell/PlacementFenetres.h"

#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QDialog>
#include <QFrame>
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

constexpr int32_t cLargeurMiniatures = 185, cLargeurColonneMiniatures = 167, cCaseMiniature = 160, cHauteurPalette = 36;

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

TVqFlatBoutonImage* Outil(QWidget* AParent, const QString& AImage, const QString& AAide) {
    auto* b = new TVqFlatBoutonImage(AParent);
    b->SetImageParNomRessource(AImage);
    b->setToolTip(AAide);
    return b;
}

// A thin upright line between groups of tools, in the skin's middle colour.
QFrame* Separateur(QWidget* AParent) {
    auto* f = new QFrame(AParent);
    f->setAutoFillBackground(true);
    return f;
}

} // namespace

TFicheApercuImp::TFicheApercuImp(TVqbsSkinData* ASkin, QWidget* AParent) : TFormeArrondieModale(AParent) {
    SetResizeable(true);
    SetMaximiser(true);
    SetClientWidth(1090);
    SetClientHeight(712);
    QWidget* client = Client();
    // The tool bar.
    PaletteOutil = new TVqbsSkinPanel(client);
    BoutonPremierePage = Outil(PaletteOutil, QStringLiteral("ImpPagePremiere"), QStringLiteral("Première page"));
    BoutonPagePrec = Outil(PaletteOutil, QStringLiteral("ImpPagePrecedente"), QStringLiteral("Page précédente"));
    EditPage = new TVqbsSkinEdit(PaletteOutil);
    BoutonPageSuiv = Outil(PaletteOutil, QStringLiteral("ImpPageSuivante"), QStringLiteral("Page suivante"));
    BoutonDernierePage = Outil(PaletteOutil, QStringLiteral("ImpPageDerniere"), QStringLiteral("Dernière page"));
    QFrame* separateur1 = Separateur(PaletteOutil);
    BoutonZoomAjuste = Outil(PaletteOutil, QStringLiteral("ImpAjuster"), QStringLiteral("Ajuster"));
    BoutonZoom100 = Outil(PaletteOutil, QStringLiteral("Imp100%"), QStringLiteral("Taille réelle"));
    BoutonZoomLargeur = Outil(PaletteOutil, QStringLiteral("ImpZoomLargeur"), QStringLiteral("Ajuster sur la largeur"));
    QFrame* separateur2 = Separateur(PaletteOutil);
    BoutonZoomMoins = Outil(PaletteOutil, QStringLiteral("ImpZoom-"), QStringLiteral("Zoom -"));
    EditZoom = new TVqbsSkinEdit(PaletteOutil);
    BoutonZoomPlus = Outil(PaletteOutil, QStringLiteral("ImpZoom+"), QStringLiteral("Zoom +"));
    for (TVqFlatBoutonImage* b : {BoutonZoomAjuste, BoutonZoom100, BoutonZoomLargeur}) b->SetGroupIndex(1);
    FSeparateurs = {separateur1, separateur2};
    int32_t x = 8;
    const auto placer = [&](QWidget* AControle, int32_t ALargeur, int32_t AEcart = 2) {
        AControle->setGeometry(x, (cHauteurPalette - 22) / 2, ALargeur, 22);
        x += ALargeur + AEcart;
    };
    placer(BoutonPremierePage, 22);
    placer(BoutonPagePrec, 22);
    placer(EditPage, 70);
    placer(BoutonPageSuiv, 22);
    placer(BoutonDernierePage, 22, 8);
    separateur1->setGeometry(x, 6, 1, cHauteurPalette - 12);
    x += 9;
    placer(BoutonZoomAjuste, 22);
    placer(BoutonZoom100, 22);
    placer(BoutonZoomLargeur, 22, 8);
    separateur2->setGeometry(x, 6, 1, cHauteurPalette - 12);
    x += 9;
    placer(BoutonZoomMoins, 22);
    placer(EditZoom, 54);
    placer(BoutonZoomPlus, 22);
    // The thumbnails, one column of square rows, and their status bar.
    ListeMiniatures = new TVqSkinListe(client);
    TTlxStringList& liste = *ListeMiniatures->Liste();
    ListeMiniatures->AjouterColonne(QStringLiteral("Miniature"), cLargeurColonneMiniatures, {}, {},
                                    [this](TTlxStringList* L, int32_t, int32_t ARow, QRect& R, TListTlxDrawState) {
                                        DessinerCelluleMiniature(L, ARow, R);
                                    },
                                    {});
    liste.SetFixedRows(0);
    liste.SetFixedCols(0);
    // The thumbnails alone: no counters, action buttons or horizontal bar.
    ListeMiniatures->SetScrollBars(ssVertical);
    ListeMiniatures->LibelleExtraction().SetVisible(false);
    ListeMiniatures->LibelleSelection().SetVisible(false);
    ListeMiniatures->SetAvecBoutonExportCSV(false);
    liste.SetDefaultRowHeight(cCaseMiniature);
    // One page at a time.
    liste.SetTlxOptions({});
    liste.SurRequeteSelection = [this](TTlxCustomAbstractList*, TListCoord ACellule) {
        if (!FRemplissageMiniatures) SetPage(ACellule.Y + 1);
        return true;
    };
    PanelZoom = new TVqbsSkinPanel(client);
    PanelPage = new TVqbsSkinPanel(client);
    PanelZoom->SetCaption(QStringLiteral("Zoom %"));
    PanelPage->SetCaption(QStringLiteral("Page 0 sur 0"));
    // The page.
    ScrollBox1 = new TVqbsSkinScrollBox(client);
    ScrollBox1->setAlignment(Qt::AlignCenter);
    Image1 = new QLabel;
    Image1->setCursor(Qt::OpenHandCursor);
    ScrollBox1->setWidget(Image1);
    // The bottom bar.
    BoutonFermer = new TVqbsSkinButton(client);
    BoutonFermer->setText(QStringLiteral("Fermer"));
    BoutonFermer->SetCancel(true);
    BoutonImprimer = new TVqbsSkinButton(client);
    BoutonImprimer->setText(QStringLiteral("Imprimer"));
    BoutonImprimer->setToolTip(QStringLiteral("Imprimer"));
    BoutonOutilImpression = Outil(client, QStringLiteral("ImpParametres"), QStringLiteral("Configurer"));

    BoutonPremierePage->OnClick = [this] { SetPage(1); };
    BoutonPagePrec->OnClick = [this] { SetPage(FPage - 1); };
    BoutonPageSuiv->OnClick = [this] { SetPage(FPage + 1); };
    BoutonDernierePage->OnClick = [this] { SetPage(NombrePages()); };
    BoutonZoomAjuste->OnClick = [this] { BoutonZoomAjusteClick(); };
    BoutonZoom100->OnClick = [this] { BoutonZoom100Click(); };
    BoutonZoomLargeur->OnClick = [this] { BoutonZoomLargeurClick(); };
    BoutonZoomMoins->OnClick = [this] { BoutonZoomMoinsClick(); };
    BoutonZoomPlus->OnClick = [this] { BoutonZoomPlusClick(); };
    connect(EditZoom, &QLineEdit::editingFinished, this, [this] { EditZoomExit(); });
    connect(EditPage, &QLineEdit::editingFinished, this, [this] { EditPageExit(); });
    connect(BoutonFermer, &QPushButton::clicked, this, [this] { SetModalResult(cResultatAnnuler); });
    connect(BoutonImprimer, &QPushButton::clicked, this, [this] { BoutonApercuOuImprimerClick(); });
    BoutonOutilImpression->OnClick = [this] { BoutonOutilImpressionClick(); };
    for (QObject* o : std::initializer_list<QObject*>{ListeMiniatures, liste.viewport(), ScrollBox1->viewport(), Image1})
        o->installEventFilter(this);
    for (QWidget* w : client->findChildren<QWidget*>()) w->installEventFilter(this);
    SetVqSkinData(ASkin);
}

TFicheApercuImp::~TFicheApercuImp() {
    // The window's children outlive this part of it: the focus they lose on the way out must
    // no longer reach it.
    EditZoom->disconnect(this);
    EditPage->disconnect(this);
    ListeMiniatures->Liste()->SurRequeteSelection = nullptr;
    for (QWidget* w : Client()->findChildren<QWidget*>()) w->removeEventFilter(this);
}

void TFicheApercuImp::AffecterRapport(TRapport* ARapport) {
    if (!ARapport || ARapport->NombrePagesApercu() == 0 || !ARapport->CibleRapport()) return;
    FRapport = ARapport;
    FMiniatures.clear();
    FConvertisseur = FRapport->CibleRapport()->CreerConvertisseur();
    // The pages are recorded over the target's whole printable area, the report's margins in it.
    FTaillePage = FRapport->CibleRapport()->TaillePageEnPixels();
    FPage = 1;
    FPremierePage = 1;
    FDernierePage = NombrePages();
}

int32_t TFicheApercuImp::NombrePages() const { return FRapport ? FRapport->NombrePagesApercu() : 0; }

QSize TFicheApercuImp::TaillePage(int32_t APage) const {
    const QSize t = FRapport ? FRapport->TaillePageApercu(APage) : QSize();
    return t.isEmpty() ? FTaillePage : t;
}

QSize TFicheApercuImp::TaillePageEcran(int32_t APage) const {
    if (!FRapport || !FConvertisseur) return {};
    const QSize t = TaillePage(APage);
    return QSize(FConvertisseur->PixelsEnPixelsEcranX(t.width()), FConvertisseur->PixelsEnPixelsEcranY(t.height()));
}

QPoint TFicheApercuImp::MargesEcran() const {
    // The margins convert through the engine's converter, there while the report holds pages.
    if (!FRapport || !FConvertisseur || !GConvertisseurUnitesImp) return {};
    const TMarges& ni = FRapport->CibleRapport()->Options().MargesNonImprimable;
    return QPoint(FConvertisseur->PixelsEnPixelsEcranX(ni.GaucheEnPixels()),
                  FConvertisseur->PixelsEnPixelsEcranY(ni.HautEnPixels()));
}

QString TFicheApercuImp::SuffixePlacement() const {
    return FRapport && FRapport->Options().Orientation == poLandscape ? QStringLiteral("poLandscape")
                                                                      : QStringLiteral("poPortrait");
}

void TFicheApercuImp::showEvent(QShowEvent* AEvent) {
    BoutonImprimer->setEnabled(true);
    BoutonOutilImpression->setEnabled(true);
    const bool generation = Sortie == sortieGeneration || Sortie == sortieGenerationNeuve;
    setWindowTitle(generation ? QStringLiteral("Aperçu avant génération") : QStringLiteral("Aperçu avant impression"));
    SetCaption(windowTitle());
    // Sized after the main window (the owner's; without one, the screen's work area), then
    // placed where the user left it.
    const QWidget* principale = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* ecran = principale ? principale->screen() : QGuiApplication::primaryScreen();
    const QSize autour = principale ? principale->size() : ecran ? ecran->availableGeometry().size() : size();
    const bool paysage = FRapport && FRapport->Options().Orientation == poLandscape;
    const double part = paysage ? 0.85 : 0.95;
    resize(std::min(int(autour.width() * part), paysage ? 1098 : 839),
           std::min(int(autour.height() * part), paysage ? 739 : 889));
    RestaurerPlacementFenetre(MagasinPlacements, this, QStringLiteral("TFicheApercuImp"), ppCentreEcran,
                              {QStringLiteral("Print")}, SuffixePlacement());
    const bool parRessource = FRapport && FRapport->CibleRapport()->Options().UnDocumentParRessource;
    BoutonOutilImpression->setVisible(Sortie == sortieImpression && !parRessource);
    BoutonImprimer->setText(Sortie == sortieImpression         ? QStringLiteral("Imprimer")
                            : Sortie == sortieImpressionOuMail ? QStringLiteral("Imprimer/Mailer")
                                                               : QStringLiteral("Générer"));
    if (TVqbsSkinData* s = GetVqSkinData())
        for (QFrame* f : FSeparateurs) {
            QPalette p = f->palette();
            p.setColor(QPalette::Window, VersQColor(s->SkinJeuxCouleurs().CouleurMoyen1));
            f->setPalette(p);
        }
    TFormeArrondieModale::showEvent(AEvent);
    Disposer();
    BoutonFermer->setFocus();
    BoutonZoomAjuste->SetDown(true);
    BoutonZoomAjusteClick();
}

void TFicheApercuImp::Fermeture() {
    SauverPlacementFenetre(MagasinPlacements, this, QStringLiteral("TFicheApercuImp"), {QStringLiteral("Print")},
                           SuffixePlacement());
}

void TFicheApercuImp::resizeEvent(QResizeEvent* AEvent) {
    TFormeArrondieModale::resizeEvent(AEvent);
    Disposer();
    if (isVisible() && FRapport) AppliquerModeZoom();
}

void TFicheApercuImp::Disposer() {
    const int32_t l = ClientWidth(), h = ClientHeight();
    PaletteOutil->setGeometry(0, 0, l, cHauteurPalette);
    ListeMiniatures->setGeometry(8, cHauteurPalette + 4, cLargeurMiniatures - 8, h - cHauteurPalette - 4 - 44 - 24);
    PanelZoom->setGeometry(8, h - 44 - 22, 70, 20);
    PanelPage->setGeometry(80, h - 44 - 22, cLargeurMiniatures - 80, 20);
    ScrollBox1->setGeometry(cLargeurMiniatures + 6, cHauteurPalette + 4, l - cLargeurMiniatures - 14,
                            h - cHauteurPalette - 4 - 44);
    const int32_t y = h - 36;
    BoutonFermer->move(8, y);
    // The settings button 12 pixels right of the output button, the panel 12 wider than both.
    const int32_t droite = BoutonOutilImpression->isVisibleTo(this) ? BoutonOutilImpression->width() + 12 : 0;
    BoutonOutilImpression->move(l - 12 - BoutonOutilImpression->width(),
                                y + (BoutonImprimer->height() - BoutonOutilImpression->height()) / 2);
    BoutonImprimer->move(l - 12 - droite - BoutonImprimer->width(), y);
}

void TFicheApercuImp::AppliquerModeZoom() {
    if (BoutonZoomAjuste->EstEnfonce())
        BoutonZoomAjusteClick();
    else if (BoutonZoom100->EstEnfonce())
        BoutonZoom100Click();
    else if (BoutonZoomLargeur->EstEnfonce())
        BoutonZoomLargeurClick();
    else
        AfficherPage(false);
}

int32_t TFicheApercuImp::ZoomAjuste(bool ALargeurSeule) const {
    const QSize page = TaillePageEcran(FPage);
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
    const QSize page100 = TaillePageEcran(FPage);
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
            DessinerPageDans(p, *image, TaillePage(FPage), pageRect);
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
    const QSize page = TaillePageEcran(APage);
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
    // The page within the sheet's margins, its bottom raised by half of both more.
    DessinerPageDans(p, *image, TaillePage(APage), feuille.adjusted(mx, my, -mx, -my - (mx / 2 + my / 2)));
    return r;
}

void TFicheApercuImp::RemplirMiniatures() {
    const int32_t n = NombrePages();
    FRemplissageMiniatures = true;
    if (int32_t(FMiniatures.size()) != n) FMiniatures.assign(size_t(n), QImage());
    ListeMiniatures->ViderSelection();
    if (ListeMiniatures->NombreLignes() != n) ListeMiniatures->DefinirNombreLignes(n, 0, 0);
    if (n > 0) {
        ListeMiniatures->AjouterLigneSelectionnee(uint32_t(FPage));
        ListeMiniatures->Liste()->RendreSelectionVisible();
    }
    ListeMiniatures->Liste()->InvaliderTout();
    FRemplissageMiniatures = false;
}

int32_t TFicheApercuImp::LigneMiniatureCourante() const {
    return ListeMiniatures->NombreLignesSelectionnees() > 0 ? int32_t(ListeMiniatures->GetLigneSelectionnee(1)) - 1 : -1;
}

void TFicheApercuImp::DessinerCelluleMiniature(TTlxStringList* AListe, int32_t ARow, QRect& ARect) {
    TCanevasListe& c = *AListe->GetCanvasDessin();
    const int32_t page = ARow - AListe->FixedRows() + 1;
    TVqbsSkinData* skin = GetVqSkinData();
    const TJeuxCouleurs jeu = skin ? skin->SkinJeuxCouleurs() : JeuCouleurs(JeuCouleursReference);
    const bool courante = page == FPage;
    c.PinceauVide = false;
    c.CouleurPinceau = VersQColor(jeu.CouleurLight);
    c.FillRect(ARect);
    const int32_t hauteurTexte = c.HauteurTexte(QStringLiteral("W"));
    const QRect cas = ARect.adjusted(5, hauteurTexte + 2, -5, -5);
    if (page >= 1 && page <= int32_t(FMiniatures.size()) && !cas.isEmpty()) {
        QImage& m = FMiniatures[size_t(page - 1)];
        if (m.size() != cas.size()) m = DessinerMiniature(page, cas.size());
        c.Draw(cas.left(), cas.top(), m);
    }
    // The page's number at the cell's corner, on the selection's colour for the current page.
    const QString numero = QString::number(page);
    const QRect etiquette(ARect.left() + 2, ARect.top() + 2, c.LargeurTexte(numero) + 8, hauteurTexte);
    c.CouleurPinceau = VersQColor(courante ? jeu.CouleurFoncee : jeu.CouleurLight);
    c.FillRect(etiquette);
    c.CouleurPolice = courante ? QColor(Qt::white) : QColor(Qt::black);
    c.TextRect(etiquette, numero, Qt::AlignCenter);
    if (courante) {
        c.CouleurStylo = VersQColor(jeu.CouleurFoncee);
        c.FrameRect(ARect.adjusted(0, 0, -1, -1));
    }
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

bool TFicheApercuImp::ToucheDePage(const QKeyEvent* AEvent) {
    switch (AEvent->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
        SetPage(FPage - 1);
        return true;
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down:
        SetPage(FPage + 1);
        return true;
    default:
        return false;
    }
}

void TFicheApercuImp::keyPressEvent(QKeyEvent* AEvent) {
    if (!ToucheDePage(AEvent)) TFormeArrondieModale::keyPressEvent(AEvent);
}

bool TFicheApercuImp::eventFilter(QObject* AObjet, QEvent* AEvent) {
    // The form sees the page keys before its controls; the edits keep theirs for the text.
    if (AEvent->type() == QEvent::KeyPress && AObjet != EditPage && AObjet != EditZoom && AObjet->isWidgetType() &&
        static_cast<QWidget*>(AObjet)->window() == this)
        return ToucheDePage(static_cast<QKeyEvent*>(AEvent));
    if (AEvent->type() == QEvent::Wheel) {
        const bool haut = static_cast<QWheelEvent*>(AEvent)->angleDelta().y() > 0;
        if (AObjet == ListeMiniatures || AObjet == ListeMiniatures->Liste()->viewport())
            SetPage(haut ? FPage - 1 : FPage + 1);
        else
            haut ? BoutonZoomMoinsClick() : BoutonZoomPlusClick();
        return true;
    }
    // A click on the thumbnails leaves the current page's row alone selected and the focus on the
    // page, once the list has taken the release.
    if (AObjet == ListeMiniatures->Liste()->viewport() && AEvent->type() == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(
            this,
            [this] {
                RemplirMiniatures();
                ScrollBox1->setFocus(Qt::MouseFocusReason);
            },
            Qt::QueuedConnection);
    // Dragging the page scrolls the box by the mouse's movement.
    const QEvent::Type genre = AEvent->type();
    if (AObjet == Image1 &&
        (genre == QEvent::MouseButtonPress || genre == QEvent::MouseMove || genre == QEvent::MouseButtonRelease)) {
        const auto* souris = static_cast<QMouseEvent*>(AEvent);
        switch (genre) {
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
    return TFormeArrondieModale::eventFilter(AObjet, AEvent);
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
    dialogue.ShowModal();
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
    if (FenetreConfirmation && FenetreConfirmation->exec() != QDialog::Accepted) {
        SetModalResult(cResultatAucun);
        return;
    }
    try {
        if (AvecDialogueImprimante || Sortie == sortieImpressionOuMail || Sortie == sortieGenerationNeuve) {
            FRapport->LibererApercu();
            FImage = QImage();
        } else {
            FRapport->SetRangePage(FPremierePage, FDernierePage);
        }
        SetModalResult(FRapport->Lancer() ? cResultatOK : cResultatAucun);
    } catch (const std::exception& e) {
        SetModalResult(cResultatAnnuler);
        // What the engine does not handle is told as it is: no window is left to pass it to.
        if (!TExceptionImpression::Traiter(e))
            MessageSimple(true, FromUtf8(e.what()), u"Impression", GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK},
                          nullptr, true, true);
    }
}
