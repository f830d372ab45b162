#include "ui/controls/VqbsSkinPageControl.h"

#include "ui/controls/CouleursQt.h"
#include "ui/controls/OutilsAffichage.h"
#include "ui/controls/VqFlatBoutonImage.h"
#include "ui/controls/VqbsSkinData.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>

#include <cmath>

namespace {

const TObjetSkin& SkinPages() { return TVqbsSkinData::Standard().Objet(QStringLiteral("pagecontrol")); }
TColor CouleurSkin(const char* AClef) { return DepuisQColor(SkinPages().Couleur(QString::fromLatin1(AClef))); }

} // namespace

// --- TVqTabBarSkin

TVqTabBarSkin::TVqTabBarSkin(TVqbsSkinPageControl* APageControl) : QTabBar(APageControl), FPageControl(APageControl) {
    setMouseTracking(true);
    setDrawBase(false);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(true);
}

void TVqTabBarSkin::SetOngletSurvole(int AOnglet) {
    if (AOnglet == FSurvole) return;
    FSurvole = AOnglet;
    update();
}

int TVqTabBarSkin::OngletsCachesADroite() const {
    int n = 0;
    for (int i = 0; i < count(); ++i)
        if (tabRect(i).right() >= width()) ++n;
    return n;
}

int TVqTabBarSkin::OngletsCachesAGauche() const {
    int n = 0;
    for (int i = 0; i < count(); ++i)
        if (tabRect(i).left() < 0) ++n;
    return n;
}

void TVqTabBarSkin::Defiler(bool AEnAvant) {
    // Qt's own scroll buttons, kept hidden, move the strip by one tab.
    const QList<QToolButton*> boutons = findChildren<QToolButton*>();
    for (QToolButton* b : boutons)
        if (b->arrowType() == (AEnAvant ? Qt::RightArrow : Qt::LeftArrow)) b->click();
    update();
    FPageControl->MettreAJourFleches();
}

int TVqTabBarSkin::LargeurTousOnglets() const {
    int largeur = 0;
    for (int i = 0; i < count(); ++i) largeur += tabSizeHint(i).width();
    return largeur;
}

QSize TVqTabBarSkin::tabSizeHint(int AIndex) const {
    const QFontMetrics mesure(font());
    const int marge = SkinPages().Entier(QStringLiteral("margeTexte"));
    if (FPoliceLargeurs != font()) {
        FPoliceLargeurs = font();
        FLargeurs.clear();
    }
    const QString texte = tabText(AIndex);
    auto texteMesure = FLargeurs.find(texte);
    if (texteMesure == FLargeurs.end()) {
        QFont gras = font();
        gras.setBold(true);
        texteMesure = FLargeurs.emplace(texte, QFontMetrics(gras).horizontalAdvance(texte)).first;
    }
    const int largeur = texteMesure->second + 2 * marge + FPageControl->VqRayonCourbure();
    return {largeur, std::max(SkinPages().Entier(QStringLiteral("hauteurOnglet")), mesure.height() + 4) + 2};
}

void TVqTabBarSkin::mouseMoveEvent(QMouseEvent* AEvent) {
    QTabBar::mouseMoveEvent(AEvent);
    SetOngletSurvole(tabAt(AEvent->position().toPoint()));
}

void TVqTabBarSkin::leaveEvent(QEvent* AEvent) {
    QTabBar::leaveEvent(AEvent);
    SetOngletSurvole(-1);
}

void TVqTabBarSkin::resizeEvent(QResizeEvent* AEvent) {
    QTabBar::resizeEvent(AEvent);
    for (QToolButton* b : findChildren<QToolButton*>()) b->hide();
    FPageControl->MettreAJourFleches();
}

void TVqTabBarSkin::tabLayoutChange() {
    QTabBar::tabLayoutChange();
    for (QToolButton* b : findChildren<QToolButton*>()) b->hide();
    FPageControl->MettreAJourFleches();
}

void TVqTabBarSkin::paintEvent(QPaintEvent* AEvent) {
    for (QToolButton* b : findChildren<QToolButton*>()) b->hide();
    if (!FPageControl->VqMode()) {
        QTabBar::paintEvent(AEvent);
        return;
    }
    QPainter p(this);
    p.fillRect(rect(), VersQColor(FPageControl->FondOnglets()));
    const int r = FPageControl->VqRayonCourbure();
    // The active tab last: it overlaps the page's border, the others stop two pixels above it.
    const auto dessiner = [&](int i) {
        const bool actif = i == currentIndex(), survole = i == FSurvole;
        QRect zone = tabRect(i);
        if (!actif) zone.setHeight(zone.height() - 2);
        p.save();
        p.translate(zone.topLeft());
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillPath(TVqbsSkinPageControl::FormeOnglet(zone.width(), zone.height(), r),
                   VersQColor(FPageControl->CouleurFondOnglet(i, survole)));
        if (actif && FPageControl->hasFocus())
            DessinerCadrePointille(p, QRect(QPoint(2, 2), QPoint(zone.width() - r, zone.height() - 2)), clBlack, true);
        QFont police = font();
        police.setBold(FPageControl->TexteOngletGras(i, survole));
        p.setFont(police);
        p.setPen(VersQColor(FPageControl->CouleurTexteOnglet(i, survole)));
        p.drawText(QRect(0, 0, zone.width() - r / 2, zone.height()), Qt::AlignCenter | Qt::TextSingleLine, tabText(i));
        p.restore();
    };
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex() && isTabVisible(i)) dessiner(i);
    if (currentIndex() >= 0) dessiner(currentIndex());
}

// --- TVqbsSkinPageControl

TVqbsSkinPageControl::TVqbsSkinPageControl(QWidget* AParent)
    : QTabWidget(AParent), TAvecArrondi(this), TAvecSkinnable(this),
      FVqRayonCourbure(SkinPages().Entier(QStringLiteral("rayon"))), FFondOnglet(CouleurSkin("fond")),
      FFondInactif(CouleurSkin("fond")), FFondActif(CouleurSkin("actif")),
      FTexteInactifActif(JeuCouleurs(JeuCouleursDefaut).CouleurMoyen1),
      FTexteInactifAutres(JeuCouleurs(JeuCouleursDefaut).CouleurFoncee) {
    FBarre = new TVqTabBarSkin(this);
    setTabBar(FBarre);
    FBarre->setFont(SkinPages().Police(QStringLiteral("police")));
    setDocumentMode(true);
    FArrondi.SetRayonCourbure(FVqRayonCourbure);
    FArrondi.SetCoinsArrondis({akBasGauche, akHautDroit, akBasDroit});
    FArrondi.SetParentRayonCourbure(false);
    FArrondi.SetParentCoinsArrondis(false);
    FArrondi.SetBordure(true);
    FArrondi.SetLargeurBordure(uint32_t(SkinPages().Entier(QStringLiteral("bordure"))));
    FArrondi.SetMAJRegion(true);
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { AppliquerSkin(ASkin); });
    QObject::connect(this, &QTabWidget::currentChanged, this, [this] {
        FBarre->SetOngletSurvole(-1);
        update();
    });
}

void TVqbsSkinPageControl::SetVqMode(bool AValue) {
    FVqMode = AValue;
    update();
    FBarre->update();
}

void TVqbsSkinPageControl::SetVqRayonCourbure(int AValue) {
    FVqRayonCourbure = AValue;
    FBarre->update();
}

void TVqbsSkinPageControl::SetMultiLine(bool AValue) {
    FMultiLine = AValue;
    // Several lines: every tab must show, none is scrolled out.
    FBarre->setUsesScrollButtons(!AValue);
    FBarre->setExpanding(AValue);
    MettreAJourFleches();
}

void TVqbsSkinPageControl::SetTabIndex(int AIndex) {
    setCurrentIndex(AIndex);
    FBarre->SetOngletSurvole(-1);
    update();
}

QPainterPath TVqbsSkinPageControl::FormeOnglet(int ALargeur, int AHauteur, int ARayon) {
    QPainterPath forme;
    forme.setFillRule(Qt::WindingFill);
    forme.addRect(0, 0, ALargeur - ARayon, AHauteur);
    forme.addEllipse(ALargeur - 2 * ARayon, 0, 2 * ARayon, 2 * ARayon);
    if (ARayon < AHauteur) forme.addRect(ALargeur - ARayon, ARayon, ARayon, AHauteur - ARayon);
    return forme.simplified();
}

TColor TVqbsSkinPageControl::CouleurFondOnglet(int AIndex, bool ASurvole) const {
    const bool actif = AIndex == currentIndex();
    if (ASurvole && !actif) return FAvecSkin ? FFondInactif : CouleurSkin("survol");
    if (actif) return (hasFocus() || FAvecSkin) ? FFondActif : CouleurSkin("actifSansFocus");
    return FFondInactif;
}

TColor TVqbsSkinPageControl::CouleurTexteOnglet(int AIndex, bool ASurvole) const {
    const bool actif = AIndex == currentIndex();
    const QWidget* page = widget(AIndex);
    const bool pageActive = page && page->isEnabled();
    if (ASurvole && !actif && pageActive) return CouleurSkin("texteSurvol");
    if (!isEnabled() || !pageActive) return actif ? FTexteInactifActif : FTexteInactifAutres;
    if (!actif) return CouleurSkin("texteNormal");
    return hasFocus() ? CouleurSkin("texteFocus") : CouleurSkin("texteActif");
}

bool TVqbsSkinPageControl::TexteOngletGras(int AIndex, bool ASurvole) const {
    const bool actif = AIndex == currentIndex();
    const QWidget* page = widget(AIndex);
    const bool pageActive = page && page->isEnabled();
    if (ASurvole && !actif && pageActive) return true;
    if (!isEnabled() || !pageActive) return false;
    return actif;
}

void TVqbsSkinPageControl::AppliquerSkin(TVqbsSkinData* ASkin) {
    const TJeuxCouleurs& jeu = ASkin->SkinJeuxCouleurs();
    FAvecSkin = true;
    FFondOnglet = jeu.CouleurLight;
    FFondActif = jeu.CouleurFoncee;
    FFondInactif = jeu.CouleurMoyen1;
    FTexteInactifActif = jeu.CouleurMoyen1;
    FTexteInactifAutres = jeu.CouleurFoncee;
    if (FPanneauFleches) {
        QPalette p = FPanneauFleches->palette();
        p.setColor(QPalette::Window, VersQColor(FFondOnglet));
        FPanneauFleches->setPalette(p);
    }
    FArrondi.GetCouleurBordure().SetCouleur(true, jeu.CouleurFoncee);
    FArrondi.GetCouleurBordure().SetCouleur(false, jeu.CouleurFoncee);
    update();
    FBarre->update();
}

void TVqbsSkinPageControl::showEvent(QShowEvent* AEvent) {
    FVqSkinInformations.InitSiNecessaire();
    QTabWidget::showEvent(AEvent);
    MettreAJourFleches();
}

void TVqbsSkinPageControl::resizeEvent(QResizeEvent* AEvent) {
    FArrondi.SetMAJRegion(true);
    QTabWidget::resizeEvent(AEvent);
    MettreAJourFleches();
}

void TVqbsSkinPageControl::tabInserted(int AIndex) {
    QTabWidget::tabInserted(AIndex);
    if (auto* feuille = dynamic_cast<TVqbsSkinTabSheet*>(widget(AIndex))) feuille->SetBorderWidth(feuille->BorderWidth());
    MettreAJourFleches();
}

void TVqbsSkinPageControl::tabRemoved(int AIndex) {
    QTabWidget::tabRemoved(AIndex);
    MettreAJourFleches();
}

void TVqbsSkinPageControl::paintEvent(QPaintEvent* AEvent) {
    if (width() <= 0 || height() <= 0) return;
    if (!FVqMode) {
        QTabWidget::paintEvent(AEvent);
        return;
    }
    FVqSkinInformations.InitSiNecessaire();
    QPainter p(this);
    p.fillRect(rect(), VersQColor(FFondOnglet));
    // The page area: from two pixels above the strip's bottom, so that the active tab covers
    // the border's top line.
    const int haut = FBarre->geometry().bottom() - 1;
    const QRect pages(0, haut, width(), height() - haut);
    // The strip's height follows the tabs' font: the shape is made again each time.
    FArrondi.SetMAJRegion(true);
    FArrondi.AppliquerArrondis(false, p, FRegion, pages, true);
}

bool TVqbsSkinPageControl::FlechesVisibles() const { return FPanneauFleches && FPanneauFleches->isVisible(); }

void TVqbsSkinPageControl::MettreAJourFleches() {
    if (!FBarre) return;
    const int n = FBarre->OngletsCachesADroite() + FBarre->OngletsCachesAGauche();
    if (n == 0 || FMultiLine) {
        CacherFleches();
        return;
    }
    if (!FPanneauFleches) CreerFleches();
    const int t = SkinPages().Entier(QStringLiteral("flecheTaille"));
    // At the strip's own end: a corner widget beside the strip (a button, a lock) stays clear.
    FPanneauFleches->setGeometry(FBarre->geometry().right() + 1 - 2 * t - 2, FBarre->y(), 2 * t + 2, FBarre->height() - 2);
    FFlecheGauche->move(1, (FPanneauFleches->height() - t) / 2);
    FFlecheDroite->move(1 + t, (FPanneauFleches->height() - t) / 2);
    FFlecheGauche->setEnabled(FBarre->OngletsCachesAGauche() > 0);
    FFlecheDroite->setEnabled(FBarre->OngletsCachesADroite() > 0);
    FPanneauFleches->raise();
    FPanneauFleches->show();
}

void TVqbsSkinPageControl::CreerFleches() {
    FPanneauFleches = new QWidget(this);
    MarquerSuperpose(*FPanneauFleches); // over the tab strip's end
    FPanneauFleches->setAutoFillBackground(true);
    QPalette p = FPanneauFleches->palette();
    p.setColor(QPalette::Window, VersQColor(FFondOnglet));
    FPanneauFleches->setPalette(p);
    FFlecheGauche = new TVqFlatBoutonImage(FPanneauFleches);
    FFlecheGauche->SetImageParNomRessource(QStringLiteral("FlecheGauche"));
    FFlecheGauche->OnClick = [this] { FBarre->Defiler(false); };
    FFlecheDroite = new TVqFlatBoutonImage(FPanneauFleches);
    FFlecheDroite->SetImageParNomRessource(QStringLiteral("FlecheDroite"));
    FFlecheDroite->OnClick = [this] { FBarre->Defiler(true); };
}

// Hidden, not deleted: this runs from the strip's resize, which may come while Qt shows the
// control's children from a copy of their list, where a deleted panel would still be met.
void TVqbsSkinPageControl::CacherFleches() {
    if (FPanneauFleches) FPanneauFleches->hide();
}

// --- TVqbsSkinTabSheet

TVqbsSkinTabSheet::TVqbsSkinTabSheet(QWidget* AParent) : QWidget(AParent) {
    SetBorderWidth(SkinPages().Entier(QStringLiteral("bordureFeuille")));
}

TVqbsSkinPageControl* TVqbsSkinTabSheet::PageControl() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* pages = dynamic_cast<TVqbsSkinPageControl*>(w)) return pages;
    return nullptr;
}

void TVqbsSkinTabSheet::SetBorderWidth(int AValue) {
    int minimum = 0;
    if (TVqbsSkinPageControl* pages = PageControl())
        minimum = int(pages->GetLargeurBordure()) + int(std::lround(pages->GetRayonCourbure() * 0.3));
    else
        minimum = SkinPages().Entier(QStringLiteral("bordure")) +
                  int(std::lround(SkinPages().Entier(QStringLiteral("rayon")) * 0.3));
    FBorderWidth = std::max(AValue, minimum);
    setContentsMargins(FBorderWidth, FBorderWidth, FBorderWidth, FBorderWidth);
}

// The page control filled the page area with the tabs' background, the sheet's colour: the
// sheet draws nothing over it, so that the rounded border round the pages stays seen.
void TVqbsSkinTabSheet::paintEvent(QPaintEvent*) {}

void TVqbsSkinTabSheet::changeEvent(QEvent* AEvent) {
    QWidget::changeEvent(AEvent);
    if (AEvent->type() == QEvent::EnabledChange)
        if (TVqbsSkinPageControl* pages = PageControl()) pages->Barre()->update();
}
