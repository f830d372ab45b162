#include "ui/formes/VqFormArrondie.h"

#include "foundation/graphics/VqConstantes.h"
#include "foundation/objects/MonsieurFiche.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/Echelonnable.h"
#include "ui/controls/FenetresProprietaires.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <cmath>

TLX_CLASS_IMPL(TVqCustomFormArrondie)
TLX_CLASS_IMPL(TVqSkinFormArrondie)
TLX_RECENSER_FENETRE(TVqCustomFormArrondie)
TLX_RECENSER_FENETRE(TVqSkinFormArrondie)

namespace {

const TObjetSkin& SkinFormeArrondie() { return TVqbsSkinData::Standard().Objet(QStringLiteral("formeArrondie")); }
int MesureForme(const char16_t* AClef) { return SkinFormeArrondie().Entier(QString::fromUtf16(AClef)); }
const TJeuxCouleurs& SourisForme() { return JeuCouleurs(JeuCouleursDefaut); }

// The widget and its descendants scaled, each font with it.
void EchelonnerForme(QWidget* AWidget, int ANumerateur, int ADenominateur) {
    for (QWidget* enfant : AWidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (enfant->isWindow()) continue;
        // Fixed and bounded sizes shrink with the rest, or they would keep the old size and
        // push their neighbours out of the form.
        const QSize minimum = enfant->minimumSize(), maximum = enfant->maximumSize();
        auto echelle = [&](int AValeur) { return AValeur >= QWIDGETSIZE_MAX ? AValeur : AValeur * ANumerateur / ADenominateur; };
        enfant->setMinimumSize(0, 0);
        enfant->setMaximumSize(echelle(maximum.width()), echelle(maximum.height()));
        enfant->setMinimumSize(echelle(minimum.width()), echelle(minimum.height()));
        const QRect g = enfant->geometry();
        enfant->setGeometry(g.x() * ANumerateur / ADenominateur, g.y() * ANumerateur / ADenominateur,
                            g.width() * ANumerateur / ADenominateur, g.height() * ANumerateur / ADenominateur);
        if (enfant->testAttribute(Qt::WA_SetFont)) {
            QFont police = enfant->font();
            police.setPointSizeF(police.pointSizeF() * ANumerateur / ADenominateur);
            enfant->setFont(police);
        }
        EchelonnerForme(enfant, ANumerateur, ADenominateur);
        if (auto* e = dynamic_cast<IEchelonnable*>(enfant)) e->ChangeScale(ANumerateur, ADenominateur);
    }
}

} // namespace

TVqCustomFormArrondie::TVqCustomFormArrondie(QWidget* AOwner) : TVqCustomFormArrondie(AOwner, false) {}

TVqCustomFormArrondie::TVqCustomFormArrondie(QWidget* AOwner, TBandeDeLaDerivee) : TVqCustomFormArrondie(AOwner, true) {}

TVqCustomFormArrondie::TVqCustomFormArrondie(QWidget* AOwner, bool ABandeDeLaDerivee)
    : QWidget(AOwner, Qt::Window | Qt::FramelessWindowHint), TAvecArrondi(this), FColor(SourisForme().CouleurLight),
      FBandeDeLaDerivee(ABandeDeLaDerivee), FClient(new QWidget(this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    InitialiserFiche();
    Disposer();
}

void TVqCustomFormArrondie::InitialiserFiche() {
    FArrondi.SetParentRayonCourbure(false);
    FArrondi.SetParentCoinsArrondis(false);
    FArrondi.SetRayonCourbure(MesureForme(u"rayon"));
    FArrondi.SetCoinsArrondis({akHautGauche, akBasGauche, akHautDroit, akBasDroit});
    FArrondi.SetMAJRegion(true);
    FArrondi.SetBordure(true);
    FArrondi.SetLargeurBordure(uint32_t(MesureForme(u"bordure")));
    FArrondi.GetCouleurBordure().SetCouleurActive(SourisForme().CouleurFoncee);
    resize(MesureForme(u"largeur"), MesureForme(u"hauteur"));
    if (!FBandeDeLaDerivee) RemplacerPanelTitre(CreerPanelTitre());
    FAvecTitre = true;
    FResizeable = false;
    FColor = SourisForme().CouleurLight;
    SetBorderWidth(MesureForme(u"bordureFenetre"));
}

TVqCustomPanelTitre* TVqCustomFormArrondie::CreerPanelTitre() {
    auto* panel = new TVqPanelTitre(this);
    panel->setFont(SkinFormeArrondie().Police(QStringLiteral("policeTitre")));
    panel->SetCouleurTexte(0xFFFFFF);
    panel->SetColor(SourisForme().CouleurFoncee);
    return panel;
}

void TVqCustomFormArrondie::ConfigurerPanelTitre(TVqCustomPanelTitre* APanel) {
    APanel->setObjectName(QStringLiteral("_BarreDeTitre"));
    APanel->setParent(this);
    APanel->SetBoutonAide(false);
    APanel->OnAideClick = [this](QWidget*) { BoutonAideClic(); };
    APanel->SetBoutonFermer(true);
    APanel->OnFermerClick = [this](QWidget*) { BoutonFermerClic(); };
    APanel->SetBoutonMaximiser(false);
    APanel->OnMaximiserClick = [this](QWidget*) { BoutonMaximiserClic(); };
    APanel->SetBoutonConfiguration(false);
    APanel->OnConfigurationClick = [this](QWidget*) { BoutonConfigurationClic(); };
    APanel->OnPleinEcranClick = [this](QWidget*) { BoutonPleinEcranClic(); };
    APanel->OnPunaiseClick = [this](QWidget*) { BoutonPunaiseClic(); };
    APanel->SetImage(QImage());
    APanel->SetVertAutoSize(true);
    APanel->SetVerticalAlignment(taVerticalCenter);
    APanel->SetBasculeCours(false);
    APanel->DeplacerFenetre = true;
    APanel->SurHauteurChange = [this](TVqCustomPanelTitre*, int AAncienne, int ANouvelle) {
        FArrondi.SetMAJRegion(true);
        Redimensionner(width(), height() + ANouvelle - AAncienne);
        Disposer();
    };
    // The band's corners are the form's.
    APanel->SetParentRayonCourbure(false);
    APanel->SetParentCoinsArrondis(false);
    APanel->SetRayonCourbure(FArrondi.GetRayonCourbure());
    APanel->SetCoinsArrondis(FArrondi.GetCoinsArrondis());
    APanel->setVisible(FAvecTitre);
}

void TVqCustomFormArrondie::RemplacerPanelTitre(TVqCustomPanelTitre* APanel) {
    delete FPanelTitre;
    FPanelTitre = APanel;
    ConfigurerPanelTitre(APanel);
    Disposer();
}

int TVqCustomFormArrondie::HauteurPartieTitre() const {
    return FAvecTitre && FPanelTitre ? FPanelTitre->height() + MesureForme(u"ecartTitre") : 0;
}

int TVqCustomFormArrondie::ClientWidth() const { return width() - 2 * FBorderWidth; }
int TVqCustomFormArrondie::ClientHeight() const { return height() - 2 * FBorderWidth - HauteurPartieTitre(); }
// A hidden widget hears of its new size only when shown: the form lays itself out at once.
void TVqCustomFormArrondie::SetClientWidth(int AValue) {
    Redimensionner(AValue + 2 * FBorderWidth, height());
    Disposer();
}
void TVqCustomFormArrondie::SetClientHeight(int AValue) {
    Redimensionner(width(), AValue + 2 * FBorderWidth + HauteurPartieTitre());
    Disposer();
}

void TVqCustomFormArrondie::SetTailleMinimale(TTailleMinimale AValue) {
    if (FTailleMinimale == TTailleMinimale::Libre) FMinimumPropre = minimumSize();
    FTailleMinimale = AValue;
    if (AValue == TTailleMinimale::Libre) setMinimumSize(FMinimumPropre);
    AppliquerTailleMinimale();
}

void TVqCustomFormArrondie::Redimensionner(int ALargeur, int AHauteur) {
    // A form that shrinks itself (a section hidden, scaled to a smaller screen) is not held at the
    // least size it had.
    if (FTailleMinimale != TTailleMinimale::Libre) setMinimumSize(FMinimumPropre);
    resize(ALargeur, AHauteur);
    AppliquerTailleMinimale();
}

void TVqCustomFormArrondie::AppliquerTailleMinimale() {
    switch (FTailleMinimale) {
    case TTailleMinimale::Libre: return;
    case TTailleMinimale::Taille: setMinimumSize(FMinimumPropre.expandedTo(size())); return;
    case TTailleMinimale::Disposition:
        if (QLayout* disposition = FClient->layout()) {
            disposition->activate();
            setMinimumSize(FMinimumPropre.expandedTo(disposition->minimumSize() +
                                                     QSize(width() - ClientWidth(), height() - ClientHeight())));
        }
        return;
    }
}

void TVqCustomFormArrondie::Disposer() {
    if (!FPanelTitre) return;
    FArrondi.SetMAJRegion(true);
    const int ecart = MesureForme(u"ecartTitre");
    if (FAvecTitre)
        FPanelTitre->setGeometry(ecart, ecart, width() - 2 * ecart, FPanelTitre->height());
    else
        FPanelTitre->setGeometry(0, 0, 0, FPanelTitre->height());
    const int haut = FBorderWidth + HauteurPartieTitre();
    FClient->setGeometry(FBorderWidth, haut, std::max(0, width() - 2 * FBorderWidth),
                         std::max(0, height() - FBorderWidth - haut));
    update();
}

void TVqCustomFormArrondie::SetAvecTitre(bool AValue) {
    if (AValue == FAvecTitre) return;
    const int client = ClientHeight();
    FAvecTitre = AValue;
    if (FPanelTitre) FPanelTitre->setVisible(AValue);
    SetClientHeight(client);
    Disposer();
}

void TVqCustomFormArrondie::SetResizeable(bool AValue) {
    FResizeable = AValue;
    setMouseTracking(AValue);
}

void TVqCustomFormArrondie::SetBorderWidth(int AValue) {
    const int minimum =
        int(FArrondi.GetLargeurBordure()) + int(std::lround(FArrondi.GetRayonCourbure() * 0.3));
    FBorderWidth = std::max(AValue, minimum);
    Disposer();
}

void TVqCustomFormArrondie::SetColor(TColor AColor) {
    FColor = AColor;
    update();
}

void TVqCustomFormArrondie::SetIdentifiantAide(const QString& AIdentifiant) {
    FIdentifiantAide = AIdentifiant;
    // The balloon names the help form the button opens; empty without the help-message service.
    QString titre;
    if (!AIdentifiant.isEmpty())
        if (ComPtr<IMonsieurFiche> aide = GetMonsieurFiche()) titre = QTexte(aide->TitreMessageRessource(STexte(AIdentifiant)));
    if (FPanelTitre) FPanelTitre->SetHintBoutonAide(titre);
}

Qt::Edges TVqCustomFormArrondie::ZoneRedimensionnement(const QPoint& APoint) const {
    if (!FResizeable) return {};
    const int bande = MesureForme(u"bandeRedimensionnement");
    const int poignee = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int x = APoint.x(), y = APoint.y();
    if (QRect(width() - poignee, height() - poignee, poignee, poignee).contains(APoint))
        return Qt::BottomEdge | Qt::RightEdge;
    if (std::abs(y - height()) < bande) return Qt::BottomEdge;
    if (std::abs(x - width()) < bande) return Qt::RightEdge;
    if (std::abs(y) < bande) return Qt::TopEdge;
    if (std::abs(x) < bande) return Qt::LeftEdge;
    return {};
}

TVqBoutonTitre* TVqCustomFormArrondie::AjouterBoutonPersoTitre(int APosition, const QString& ANom) {
    return FPanelTitre ? FPanelTitre->AjouterBoutonPersonnel(APosition, ANom) : nullptr;
}

void TVqCustomFormArrondie::SupprimerBoutonPersoTitre(const QString& ANom) {
    if (FPanelTitre) FPanelTitre->SupprimerBoutonPersonnel(ANom);
}

TVqBoutonTitre* TVqCustomFormArrondie::GetBoutonPersoTitre(const QString& ANomBoutonPerso) const {
    return FPanelTitre ? FPanelTitre->BoutonPersonnel(ANomBoutonPerso) : nullptr;
}

// The form's help sheet when it names one and the help-message service is there, else the event.
void TVqCustomFormArrondie::BoutonAideClic() {
    ComPtr<IMonsieurFiche> aide;
    if (FPanelTitre && FPanelTitre->BoutonAide() && !FIdentifiantAide.isEmpty()) aide = GetMonsieurFiche();
    if (aide)
        aide->AfficherMessageRessource(STexte(FIdentifiantAide));
    else if (OnBoutonAideTitreClick)
        OnBoutonAideTitreClick(FPanelTitre);
}

void TVqCustomFormArrondie::BoutonFermerClic() {
    if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(FPanelTitre);
    close();
}

void TVqCustomFormArrondie::BoutonMaximiserClic() {
    if (OnBoutonMaximiserTitreClick) OnBoutonMaximiserTitreClick(FPanelTitre);
    if (isMinimized() || isMaximized()) {
        showNormal();
        FPanelTitre->SetEtatMaximise(true);
    } else {
        showMaximized();
        FPanelTitre->SetEtatMaximise(false);
    }
}

void TVqCustomFormArrondie::BoutonConfigurationClic() {
    if (OnBoutonConfigutationTitreClick) OnBoutonConfigutationTitreClick(FPanelTitre);
}

void TVqCustomFormArrondie::BoutonPleinEcranClic() {
    if (OnBoutonPleinEcranTitreClick) OnBoutonPleinEcranTitreClick(FPanelTitre);
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void TVqCustomFormArrondie::BoutonPunaiseClic() {
    if (OnBoutonPunaiseTitreClick) OnBoutonPunaiseTitreClick(FPanelTitre);
    TVqBoutonTitre* punaise = FPanelTitre->BoutonStandard(TVqCustomPanelTitre::bsPunaise);
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, punaise && punaise->Down());
    if (visible) show();
}

void TVqCustomFormArrondie::ChangeScale(int ANumerateur, int ADenominateur) {
    if (ADenominateur == 0) return;
    QFont police = font();
    police.setPointSizeF(police.pointSizeF() * ANumerateur / ADenominateur);
    setFont(police);
    EchelonnerForme(FClient, ANumerateur, ADenominateur);
    Redimensionner(width() * ANumerateur / ADenominateur, height() * ANumerateur / ADenominateur);
    Disposer();
}

void TVqCustomFormArrondie::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(FColor));
    FArrondi.AppliquerArrondis(true, p, FRegion, rect(), true);
}

void TVqCustomFormArrondie::resizeEvent(QResizeEvent* AEvent) {
    QWidget::resizeEvent(AEvent);
    Disposer();
}

void TVqCustomFormArrondie::showEvent(QShowEvent* AEvent) {
    QWidget::showEvent(AEvent);
    // Fitted to its screen's work area: scaled down by the smaller ratio, in whole percents.
    const QScreen* ecran = screen();
    if (!ecran || width() <= 0 || height() <= 0) return;
    const QRect travail = ecran->availableGeometry();
    const int p = std::min(travail.width() * 100 / width(), travail.height() * 100 / height());
    if (p < 100) ChangeScale(p, 100);
    AppliquerTailleMinimale();
}

bool TVqCustomFormArrondie::event(QEvent* AEvent) {
    const bool traite = QWidget::event(AEvent);
    if (AEvent->type() == QEvent::Show && !AEvent->spontaneous()) CentrerSurProprietaire(this);
    return traite;
}

void TVqCustomFormArrondie::keyPressEvent(QKeyEvent* AEvent) {
    if (OnKeyDown) {
        OnKeyDown(AEvent);
        return;
    }
    if (AEvent->key() == Qt::Key_Escape && AEvent->modifiers() == Qt::NoModifier && FFermetureParEchap) {
        close();
        return;
    }
    QWidget::keyPressEvent(AEvent);
}

void TVqCustomFormArrondie::mousePressEvent(QMouseEvent* AEvent) {
    const Qt::Edges bords = ZoneRedimensionnement(AEvent->position().toPoint());
    if (AEvent->button() != Qt::LeftButton || !bords) {
        QWidget::mousePressEvent(AEvent);
        return;
    }
    if (QWindow* w = windowHandle(); w && w->startSystemResize(bords)) return;
    // Without the system's resizing, the edges follow the mouse.
    FRedimensionnement = bords;
    FOrigineRedimensionnement = AEvent->globalPosition().toPoint();
    FGeometrieRedimensionnement = geometry();
}

void TVqCustomFormArrondie::mouseMoveEvent(QMouseEvent* AEvent) {
    if (FRedimensionnement) {
        const QPoint d = AEvent->globalPosition().toPoint() - FOrigineRedimensionnement;
        QRect g = FGeometrieRedimensionnement;
        if (FRedimensionnement & Qt::LeftEdge) g.setLeft(g.left() + d.x());
        if (FRedimensionnement & Qt::RightEdge) g.setRight(g.right() + d.x());
        if (FRedimensionnement & Qt::TopEdge) g.setTop(g.top() + d.y());
        if (FRedimensionnement & Qt::BottomEdge) g.setBottom(g.bottom() + d.y());
        setGeometry(g);
        return;
    }
    const Qt::Edges bords = ZoneRedimensionnement(AEvent->position().toPoint());
    if (bords == (Qt::BottomEdge | Qt::RightEdge))
        setCursor(Qt::SizeFDiagCursor);
    else if (bords & (Qt::BottomEdge | Qt::TopEdge))
        setCursor(Qt::SizeVerCursor);
    else if (bords)
        setCursor(Qt::SizeHorCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(AEvent);
}

void TVqCustomFormArrondie::mouseReleaseEvent(QMouseEvent* AEvent) {
    FRedimensionnement = {};
    QWidget::mouseReleaseEvent(AEvent);
}

void TVqCustomFormArrondie::changeEvent(QEvent* AEvent) {
    QWidget::changeEvent(AEvent);
    if (AEvent->type() == QEvent::WindowStateChange && FPanelTitre)
        FPanelTitre->SetEtatMaximise(!(windowState() & Qt::WindowMaximized));
}

// --- TVqSkinFormArrondie

TVqSkinFormArrondie::TVqSkinFormArrondie(QWidget* AOwner)
    : TVqCustomFormArrondie(AOwner, TBandeDeLaDerivee{}), TAvecSkinnable(this) {
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { AppliquerSkin(ASkin); });
    setMinimumSize(MesureForme(u"largeurMin"), MesureForme(u"hauteurMin"));
    RemplacerPanelTitre(CreerPanelTitre());
}

TVqCustomPanelTitre* TVqSkinFormArrondie::CreerPanelTitre() {
    OnPostInitSkinData = nullptr;
    auto* panel = new TVqSkinPanelTitreDlg(this);
    panel->setFont(SkinFormeArrondie().Police(QStringLiteral("policeTitre")));
    return panel;
}

void TVqSkinFormArrondie::SetCaption(const QString& ACaption) {
    PanelTitre()->SetCaption(ACaption);
    setWindowTitle(ACaption);
}

void TVqSkinFormArrondie::AppliquerSkin(TVqbsSkinData* ASkinData) {
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    SetColor(jeu.CouleurLight);
    FArrondi.GetCouleurBordure().SetCouleurActive(jeu.CouleurFoncee);
    if (OnPostInitSkinData) OnPostInitSkinData(ASkinData);
}

void TVqSkinFormArrondie::SetDblClickTitreMaximiser(bool AValue) {
    PanelTitre()->OnDblClick = AValue ? std::function<void(QMouseEvent*)>([this](QMouseEvent*) { BoutonMaximiserClic(); })
                                      : nullptr;
}

bool TVqSkinFormArrondie::event(QEvent* AEvent) {
    switch (AEvent->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (auto* titre = dynamic_cast<TVqSkinPanelTitreDlg*>(PanelTitre());
            titre && titre->Active() != (AEvent->type() == QEvent::WindowActivate))
            titre->SetActive(AEvent->type() == QEvent::WindowActivate);
        break;
    case QEvent::Show: FVqSkinInformations.InitSiNecessaire(); break;
    default: break;
    }
    return TVqCustomFormArrondie::event(AEvent);
}
