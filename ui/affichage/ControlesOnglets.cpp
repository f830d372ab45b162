#include "ui/affichage/ControlesOnglets.h"

#include "ui/controls/ChainesQt.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/OutilsAffichage.h"
#include "ui/controls/VqFlatBoutonImage.h"
#include "ui/controls/VqPopupMenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDateTime>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

namespace {

// Moves saturation and luminance by 30 and 7 points of 100, up or down.
TColor DecalerHsl(TColor ACouleur, bool AMonter) {
    QColor c = VersQColor(ACouleur).toHsl();
    const int sens = AMonter ? 1 : -1;
    const int s = std::clamp(c.hslSaturation() * 100 / 255 + sens * 30, 0, 100);
    const int l = std::clamp(c.lightness() * 100 / 255 + sens * 7, 0, 100);
    QColor r = QColor::fromHsl(std::max(c.hslHue(), 0), s * 255 / 100, l * 255 / 100);
    return DepuisQColor(r);
}

QPainterPath Chemin(const QRegion& ARegion) {
    QPainterPath chemin;
    chemin.addRegion(ARegion);
    return chemin;
}

} // namespace

// TGraphicTab ---------------------------------------------------------------------------------------

TGraphicTab::TGraphicTab(TVqControleCollectionAffichage* AControle, TObjetAffichage* AObjet)
    : QWidget(AControle), FControle(AControle), FObjetAffichage(AObjet) {
    setToolTip(QTexte(AObjet->Indication()));
    // The tabs of a row overlap by their rounded ends.
    MarquerSuperpose(*this);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    resize(40, AControle->HauteurOnglet());
    move(0, 3);
}

TGraphicTab::~TGraphicTab() {
    if (TUTabTimer::Instance().Onglet() == this) TUTabTimer::Instance().Arreter();
    delete FMenu;
}

QString TGraphicTab::TexteDuMode(int AMode) const {
    if (AMode == 1 && !FObjetAffichage->LibelleSecondaire().empty())
        return QTexte(FObjetAffichage->LibelleSecondaire());
    return QTexte(FObjetAffichage->Libelle());
}

int TGraphicTab::LargeurTexte(const QString& ATexte) const {
    return QFontMetrics(FControle->PoliceSelection).horizontalAdvance(ATexte);
}

int TGraphicTab::Largeur(int AMode) const {
    return std::max(40, LargeurTexte(TexteDuMode(AMode)) + FControle->MargeTexte + FControle->RayonCourbure);
}

QRegion TGraphicTab::CreerRegion() const {
    const int w = width(), h = height(), r = FControle->RayonCourbure;
    return QRegion(0, 0, std::max(0, w - r), h) + QRegion(w - 2 * r, 0, 2 * r, 2 * h, QRegion::Ellipse);
}

TColor TGraphicTab::CouleurSurvol() const {
    return FObjetAffichage->CouleurSelection();
}

QPoint TGraphicTab::PositionTexte() const {
    return QPoint(FControle->MargeTexte, (height() - QFontMetrics(FControle->PoliceSelection).height()) / 2);
}

QPoint TGraphicTab::PositionMenu() const {
    return mapToGlobal(QPoint(0, height()));
}

bool TGraphicTab::ContientPoint(QPoint APoint, bool AEnCoordonneesClient) const {
    const QPoint p = AEnCoordonneesClient ? APoint : mapFromGlobal(APoint);
    return CreerRegion().contains(p);
}

QRect TGraphicTab::ZoneSurvol() const {
    return QRect(mapToGlobal(QPoint(0, 0)), size());
}

void TGraphicTab::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    Dessiner(p);
}

void TGraphicTab::Dessiner(QPainter& APainter) {
    const bool actif = isEnabled() && FControle->isEnabled();
    const bool courant = FObjetAffichage->EstCourant();
    TColor fond = FControle->CouleurNonSelectionne;
    if (actif && courant) fond = FObjetAffichage->CouleurSelection();
    else if (actif && Survole) fond = CouleurSurvol();
    APainter.fillPath(Chemin(CreerRegion()), VersQColor(fond));
    QFont police = FControle->font();
    TColor couleur = FControle->CouleurPolice;
    if (!actif) {
        police.setBold(false);
        couleur = FControle->CouleurPoliceDesactivee;
    } else if (courant) {
        police = FControle->PoliceSelection;
        couleur = FControle->CouleurPoliceSelection;
    } else if (Survole) {
        police = FControle->PoliceSurvol;
        couleur = FControle->CouleurPoliceSurvol;
    }
    APainter.setFont(police);
    APainter.setPen(VersQColor(couleur));
    const QPoint pos = PositionTexte();
    APainter.drawText(QRect(pos.x(), pos.y(), width() - pos.x(), QFontMetrics(police).height()),
                      Qt::AlignLeft | Qt::AlignVCenter, Texte);
}

void TGraphicTab::mousePressEvent(QMouseEvent* AEvent) {
    if (AEvent->button() == Qt::LeftButton && ContientPoint(AEvent->position().toPoint(), true)) Enfonce = true;
}

void TGraphicTab::mouseReleaseEvent(QMouseEvent* AEvent) {
    const bool clic = Enfonce && AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint());
    Enfonce = false;
    if (clic) Cliquer();
}

void TGraphicTab::contextMenuEvent(QContextMenuEvent* AEvent) {
    if (ContientPoint(AEvent->pos(), true)) CreerMenu();
}

void TGraphicTab::enterEvent(QEnterEvent*) {
    Entrer();
}

void TGraphicTab::leaveEvent(QEvent*) {
    // A menu of ours keeps the tab hot until the timer sees the pointer elsewhere.
    if (!QApplication::activePopupWidget()) Quitter();
}

void TGraphicTab::Entrer() {
    if (!isEnabled() || !FControle->isEnabled() || Survole) return;
    for (TGraphicTab* autre : FControle->GraphicTabs())
        if (autre != this && autre->Survole) autre->Quitter();
    Survole = true;
    if (FControle->OnPageEnter) FControle->OnPageEnter(FControle, FObjetAffichage);
    update();
    TUTabTimer::Instance().Demarrer(this);
}

void TGraphicTab::Quitter() {
    if (TUTabTimer::Instance().Onglet() == this) TUTabTimer::Instance().Arreter();
    if (!Survole) return;
    Survole = false;
    if (FControle->OnPageLeave) FControle->OnPageLeave(FControle, FObjetAffichage);
    update();
}

void TGraphicTab::Cliquer() {
    if (!isEnabled() || !FControle->isEnabled() || FObjetAffichage->EstCourant()) return;
    if (!FControle->DemanderActivation(this)) return;
    TUTabTimer::Instance().Arreter();
    if (!FObjetAffichage->Activer(false, true)) return;
    raise();
    FControle->DisposerOnglets();
    FControle->OngletActive(this, false);
}

void TGraphicTab::RemplirMenu(QWidget* AMenu, TObjetAffichage* AObjet) {
    auto* menu = static_cast<QMenu*>(AMenu);
    TCollectionAffichage* enfants = AObjet->CollectionFille();
    if (!enfants) return;
    for (int i = 0; i < enfants->Nombre(); ++i) {
        TObjetAffichage* enfant = enfants->GetItemFromIndex(i);
        if (!enfant->Visible()) continue;
        QString libelle = QTexte(enfant->Libelle());
        if (libelle.isEmpty()) libelle = QTexte(enfant->ID()) + QStringLiteral(" Oubli de la description !");
        TCollectionAffichage* petits = enfant->CollectionFille();
        if (petits && petits->NombreVisibles() > 0) {
            QMenu* sous = menu->addMenu(libelle);
            RemplirMenu(sous, enfant);
            continue;
        }
        QAction* action = menu->addAction(libelle);
        action->setObjectName(QTexte(enfant->ID()));
        if (FControle->CocheSurMenuObjetCourant) {
            action->setCheckable(true);
            action->setChecked(enfant->EstCourant());
        }
        if (auto* a = dynamic_cast<TAffichage*>(enfant); a && !a->Image.empty()) {
            const QImage bande = BandeImagesAffichage(a);
            const int h = bande.height();
            if (bande.width() >= 4 * h) action->setIcon(IconeGraphique(bande.copy(3 * h, 0, h, h), a->CouleurTransparence));
        }
        QPointer<TVqControleCollectionAffichage> controle = FControle;
        QObject::connect(action, &QAction::triggered, [this, controle, enfant]() {
            if (!controle || !controle->DemanderActivation(this)) return;
            if (enfant->Activer(true, true)) controle->Reconstruire(true);
        });
    }
}

void TGraphicTab::CreerMenu() {
    if (FMenu) FMenu->close();
    auto* menu = new TVqPopupMenu(this);
    menu->setObjectName(QTexte(FObjetAffichage->ID()));
    menu->MenuItemHeight = 20;
    menu->BarWidth = 26;
    menu->FlatMenu = true;
    menu->Degrade = true;
    menu->PositionnementLikeBarMenu = true;
    menu->BarColor = menu->Color = DecalerHsl(FObjetAffichage->CouleurClaire(), false);
    menu->EndGradientColor = DecalerHsl(FObjetAffichage->CouleurFond(), true);
    menu->BorderColor = menu->CheckedColor = FObjetAffichage->CouleurClaire();
    menu->SelectedColor = menu->SelectedBorderColor = menu->SeparatorColor = FObjetAffichage->CouleurSurbrillance();
    RemplirMenu(menu, FObjetAffichage);
    FMenu = menu;
    QPointer<TVqPopupMenu> garde = menu;
    QObject::connect(menu, &QMenu::aboutToHide, menu, [garde]() {
        TUTabTimer::Instance().MenuFerme();
        // Freed once closed, after the item's handler ran.
        if (garde) garde->deleteLater();
    });
    menu->popup(PositionMenu());
}

// TGraphicOnglet ------------------------------------------------------------------------------------

int TGraphicOnglet::NombreAffichagesVisibles() const {
    const TCollectionAffichage* enfants = ObjetAffichage()->CollectionFille();
    return enfants ? enfants->NombreVisibles() : 0;
}

bool TGraphicOnglet::EstCourantActif() const {
    return ObjetAffichage()->EstCourant() && isEnabled() && Controle()->isEnabled();
}

int TGraphicOnglet::Largeur(int AMode) const {
    // The caption's width with its margin and the rounded corner.
    const int texte = TGraphicTab::Largeur(AMode);
    const int n = NombreAffichagesVisibles();
    const TVqControleCollectionAffichage* c = Controle();
    if (EstCourantActif()) return texte + 18 * n + (n > 0 ? 10 + 10 * n : 0);
    return std::max(texte, 2 * c->MargeTexte + c->RayonCourbure + 7 * n - 2);
}

QRegion TGraphicOnglet::CreerRegion() const {
    const int w = width(), h = height(), r = Controle()->RayonCourbure;
    QRegion region = QRegion(0, 0, std::max(0, w - r), h) + QRegion(w - 2 * r, 0, 2 * r, 2 * r, QRegion::Ellipse);
    if (r < h) region += QRegion(w - r, r, r, h - r);
    return region;
}

QPoint TGraphicOnglet::PositionTexte() const {
    const int a = NombreAffichagesVisibles() > 0 ? 1 : 0;
    const int b = EstCourantActif() ? 2 * a : a;
    const int hauteurTexte = QFontMetrics(Controle()->PoliceSelection).height();
    return QPoint(Controle()->MargeTexte, (height() - 7 * a) / 2 + b - hauteurTexte / 2);
}

QPoint TGraphicOnglet::PositionMenu() const {
    return mapToGlobal(QPoint(0, height() + 5));
}

bool TGraphicOnglet::ContientPoint(QPoint APoint, bool AEnCoordonneesClient) const {
    const QPoint p = AEnCoordonneesClient ? APoint : mapFromGlobal(APoint);
    if (EstCourantActif()) return QRect(0, 0, Controle()->MargeTexte + LargeurTexte(Texte), height()).contains(p);
    return TGraphicTab::ContientPoint(p, true);
}

bool TGraphicOnglet::DansZoneMenu(QPoint APoint) const {
    const QPoint p = mapFromGlobal(APoint);
    return QRect(0, height(), width(), 5).contains(p);
}

QRect TGraphicOnglet::ZoneSurvol() const {
    QRect r(mapToGlobal(QPoint(0, 0)), QSize(width(), height() + 5));
    if (EstCourantActif()) r.setWidth(Controle()->MargeTexte + LargeurTexte(Texte));
    return r;
}

void TGraphicOnglet::Dessiner(QPainter& APainter) {
    TGraphicTab::Dessiner(APainter);
    auto* onglet = static_cast<TOnglet*>(ObjetAffichage());
    const TGroupeDeTravail* groupe = onglet->GroupeDeTravail();
    if (!groupe) return;
    const TJeuxCouleurs& jeu = groupe->JeuxCouleurs();
    auto* controle = static_cast<TVqControleOngletsEtAffichages*>(Controle());
    if (EstCourantActif()) {
        if (controle->BoutonsMasques) return;
        if (!onglet->Actif()) APainter.fillRect(0, 0, 2, height(), VersQColor(jeu.CouleurFoncee));
        if (TVqFlatBoutonImage* b = controle->BoutonEnfonce()) {
            const QRect r = b->geometry().translated(-pos());
            APainter.fillRect(QRect(QPoint(r.left() - 4, r.top() - 2), QPoint(r.right() + 4, height())),
                              VersQColor(jeu.CouleurLight));
        }
        return;
    }
    const int n = NombreAffichagesVisibles();
    const QColor carre = VersQColor(onglet->Actif() ? jeu.CouleurFoncee : jeu.CouleurLegere);
    for (int i = 0; i < n; ++i) APainter.fillRect(Controle()->MargeTexte + 2 + 7 * i, height() - 7, 5, 5, carre);
    if (onglet->PositionVisible() > 0) {
        const TOnglet* courant = controle->Onglets() ? controle->Onglets()->Courant() : nullptr;
        const bool apresCourant = courant && courant->Actif() && courant->Visible() &&
                                  courant->PositionVisible() == onglet->PositionVisible() - 1;
        if (!apresCourant) APainter.fillRect(0, 0, 2, height(), VersQColor(jeu.CouleurFoncee));
    }
}

// TUTabTimer ----------------------------------------------------------------------------------------

TUTabTimer& TUTabTimer::Instance() {
    static TUTabTimer instance;
    return instance;
}

TUTabTimer::TUTabTimer() {
    PositionPointeur = [] { return QCursor::pos(); };
    Maintenant = [] { return QDateTime::currentMSecsSinceEpoch(); };
    ApplicationActive = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; };
}

void TUTabTimer::Demarrer(TGraphicTab* AOnglet) {
    if (!FTimer) {
        // Owned by the application object, so freed when the program ends.
        FTimer = new QTimer(QCoreApplication::instance());
        FTimer->setInterval(Intervalle);
        QObject::connect(FTimer, &QTimer::timeout, [this] { Tic(); });
        QObject::connect(FTimer, &QObject::destroyed, [this] { FTimer = nullptr; });
    }
    FOnglet = AOnglet;
    FEcoule = 0;
    FTimer->start();
}

void TUTabTimer::Arreter() {
    if (FTimer) FTimer->stop();
    FOnglet = nullptr;
}

void TUTabTimer::MenuFerme() {
    FDerniereFermeture = Maintenant();
}

void TUTabTimer::Tic() {
    TGraphicTab* onglet = FOnglet;
    if (!onglet) {
        Arreter();
        return;
    }
    if (onglet->Enfonce || !ApplicationActive()) return;
    const QPoint pointeur = PositionPointeur();
    const bool surOnglet = onglet->ZoneSurvol().contains(pointeur);
    if (QWidget* menu = QApplication::activePopupWidget()) {
        // The pointer over the tab, its menu strip or any open menu keeps the menu.
        if (surOnglet || onglet->DansZoneMenu(pointeur)) return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QMenu*>(w) && w->geometry().contains(pointeur)) return;
        menu->close();
        return;
    }
    if (surOnglet) {
        // A closing "later" than now (the clock was set back) is not a recent one.
        const int64_t depuisFermeture = Maintenant() - FDerniereFermeture;
        if (depuisFermeture >= 0 && depuisFermeture < Delai) {
            onglet->CreerMenu();
            return;
        }
        FEcoule += Intervalle;
        if (FEcoule >= Delai) {
            FEcoule = 0;
            onglet->CreerMenu();
        }
        return;
    }
    onglet->Quitter();
}

// TVqControleCollectionAffichage ---------------------------------------------------------------

TVqControleCollectionAffichage::TVqControleCollectionAffichage(QWidget* AParent) : QWidget(AParent) {
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(9);
    setFont(police);
    InitialiserCouleursPolices();
    resize(200, FHauteurOnglet + 3);
}

TVqControleCollectionAffichage::~TVqControleCollectionAffichage() {
    TUTabTimer::Instance().Arreter();
}

void TVqControleCollectionAffichage::InitialiserCouleursPolices() {
    PoliceSelection = font();
    PoliceSelection.setBold(true);
    PoliceDesactivee = PoliceSelection;
    PoliceSurvol = font();
    PoliceSurvol.setBold(true);
    CouleurPolice = clBlack;
    CouleurPoliceSelection = clBlack;
    CouleurPoliceDesactivee = clGray;
    CouleurPoliceSurvol = clWhite;
}

void TVqControleCollectionAffichage::SetHauteurOnglet(int AValeur) {
    FHauteurOnglet = AValeur;
    resize(width(), AValeur + 3);
    for (TGraphicTab* t : FOnglets) t->resize(t->width(), AValeur);
}

TGraphicTab* TVqControleCollectionAffichage::CreerOnglet(TObjetAffichage* AObjet) {
    return new TGraphicTab(this, AObjet);
}

void TVqControleCollectionAffichage::ViderOnglets() {
    std::vector<TGraphicTab*> onglets;
    onglets.swap(FOnglets);
    for (TGraphicTab* t : onglets) delete t;
}

void TVqControleCollectionAffichage::Associer(TCollectionAffichage* ACollection) {
    TUTabTimer::Instance().Arreter();
    ViderOnglets();
    FCollection = ACollection;
    if (!ACollection) return;
    TObjetAffichage* courant = ACollection->ObjetAffichageCourant();
    const bool remplacer = isEnabled() && (!courant || !(courant->Visible() && courant->Actif()));
    TGraphicTab* ongletCourant = nullptr;
    for (int i = ACollection->Nombre() - 1; i >= 0; --i) {
        TObjetAffichage* o = ACollection->GetItemFromIndex(i);
        if (!o->Visible()) continue;
        TGraphicTab* t = CreerOnglet(o);
        t->setEnabled(o->Actif());
        t->show();
        FOnglets.insert(FOnglets.begin(), t);
        if (remplacer) ACollection->SetObjetAffichageCourant(o);
        if (ACollection->ObjetAffichageCourant() == o) ongletCourant = t;
    }
    DisposerOnglets();
    if (ongletCourant && isEnabled()) OngletActive(ongletCourant, true);
}

TGraphicTab* TVqControleCollectionAffichage::GetGraphicsObjetAffichage(const TObjetAffichage* AObjet) const {
    for (TGraphicTab* t : FOnglets)
        if (t->ObjetAffichage() == AObjet) return t;
    return nullptr;
}

TGraphicTab* TVqControleCollectionAffichage::ActiverAdresse(const String& AAdresse, bool AFromUserInterface) {
    const std::vector<String> parties = TCollectionAffichage::SplitAdresse(AAdresse);
    if (parties.empty() || !FCollection) return nullptr;
    TGraphicTab* onglet = nullptr;
    const String cle = AnsiUpperCase(parties[0]);
    for (TGraphicTab* t : FOnglets)
        if (AnsiUpperCase(t->ObjetAffichage()->ID()) == cle) onglet = t;
    if (!onglet) return nullptr;
    TObjetAffichage* premier = onglet->ObjetAffichage();
    if (premier->EstCourant() && !AFromUserInterface) return nullptr;
    TObjetAffichage* cible = premier;
    TObjetAffichage* chaine = premier;
    bool dejaCourant = true;
    for (size_t i = 1; i < parties.size(); ++i) {
        TCollectionAffichage* enfants = cible->CollectionFille();
        if (!enfants) break;
        TObjetAffichage* suivant = enfants->GetItemFromID(parties[i]);
        if (!suivant) suivant = enfants->ObjetAffichageCourant();
        TCollectionAffichage* enfantsChaine = chaine ? chaine->CollectionFille() : nullptr;
        chaine = enfantsChaine ? enfantsChaine->ObjetAffichageCourant() : nullptr;
        if (!suivant) break;
        cible = suivant;
        dejaCourant = cible == chaine && premier->EstCourant();
    }
    // A target already in the current chain is activated alone; the chain of a first object
    // that is not current counts for nothing, since its parents must become current too.
    const bool fait = cible != premier ? cible->Activer(!dejaCourant, true) : premier->Activer(true, true);
    if (!fait) return nullptr;
    onglet->raise();
    DisposerOnglets();
    OngletActive(onglet, true);
    return onglet;
}

void TVqControleCollectionAffichage::Redessiner() {
    if (!FCollection) return;
    DisposerOnglets();
    PlacerComplements();
    update();
}

void TVqControleCollectionAffichage::Reconstruire(bool AConserver) {
    if (!FCollection) return;
    if (!AConserver) {
        std::vector<TGraphicTab*> gardes;
        for (int i = FCollection->Nombre() - 1; i >= 0; --i) {
            TObjetAffichage* o = FCollection->GetItemFromIndex(i);
            if (!o->Visible()) continue;
            TGraphicTab* t = GetGraphicsObjetAffichage(o);
            if (!t) {
                t = CreerOnglet(o);
                t->show();
            }
            t->setEnabled(isEnabled() && o->Actif());
            gardes.insert(gardes.begin(), t);
        }
        for (TGraphicTab* t : FOnglets)
            if (std::find(gardes.begin(), gardes.end(), t) == gardes.end()) delete t;
        FOnglets = gardes;
    }
    TGraphicTab* courant = GetGraphicsObjetAffichage(FCollection->ObjetAffichageCourant());
    if (courant) courant->raise();
    DisposerOnglets();
    if (courant) OngletActive(courant, false);
}

void TVqControleCollectionAffichage::DisposerOnglets() {
    if (FOnglets.empty()) return;
    int total = 8;
    for (size_t i = 0; i < FOnglets.size(); ++i) total += FOnglets[i]->Largeur(0) - (i ? Chevauchement : 0);
    const int mode = total < width() ? 0 : 1;
    const bool changement = mode != FModeLibelle;
    FModeLibelle = mode;
    for (TGraphicTab* t : FOnglets) {
        t->Texte = t->TexteDuMode(mode);
        t->setGeometry(t->x(), 3, std::max(40, t->Largeur(mode)), FHauteurOnglet);
    }
    if (Alignement == taRightJustify) {
        int fin = width() - 8;
        for (auto it = FOnglets.rbegin(); it != FOnglets.rend(); ++it) {
            (*it)->move(fin - (*it)->width(), 3);
            fin = (*it)->x() + Chevauchement;
        }
    } else {
        int x = 8;
        for (TGraphicTab* t : FOnglets) {
            t->move(x, 3);
            x = t->x() + t->width() - Chevauchement;
        }
    }
    for (TGraphicTab* t : FOnglets) t->update();
    OrdonnerOnglets();
    if (changement) PlacerComplements();
}

void TVqControleCollectionAffichage::OrdonnerOnglets() {
    for (TGraphicTab* t : FOnglets) t->raise();
    if (FCollection)
        if (TGraphicTab* c = GetGraphicsObjetAffichage(FCollection->ObjetAffichageCourant())) c->raise();
}

bool TVqControleCollectionAffichage::DemanderActivation(TGraphicTab* AOnglet) {
    if (TVqControleOngletsEtAffichages::PlacementEnCours) return false;
    if (!OnQueryPageActivate) return true;
    bool activer = false;
    OnQueryPageActivate(this, AOnglet->ObjetAffichage(), activer);
    return activer;
}

void TVqControleCollectionAffichage::OngletActive(TGraphicTab* AOnglet, bool) {
    if (OnPageActivate) OnPageActivate(this, AOnglet->ObjetAffichage());
    update();
}

void TVqControleCollectionAffichage::ActiverOnglets() {
    for (TGraphicTab* t : FOnglets) t->setEnabled(isEnabled() && t->ObjetAffichage()->Actif());
}

void TVqControleCollectionAffichage::SetActif(bool AActif) {
    setEnabled(AActif);
    ActiverOnglets();
    if (!AActif && FCollection) FCollection->SetObjetAffichageCourant(nullptr);
    DisposerOnglets();
}

void TVqControleCollectionAffichage::paintEvent(QPaintEvent*) {
    if (Couleur < 0 && Couleur != clBtnFace) return;
    QPainter p(this);
    p.fillRect(rect(), VersQColor(Couleur));
}

void TVqControleCollectionAffichage::resizeEvent(QResizeEvent*) {
    DisposerOnglets();
}

// TVqControleOngletsEtAffichages --------------------------------------------------------------------

bool TVqControleOngletsEtAffichages::PlacementEnCours = false;

TVqControleOngletsEtAffichages::TVqControleOngletsEtAffichages(QWidget* AParent)
    : TVqControleCollectionAffichage(AParent) {
    Chevauchement = 0;
    MargeTexte = 6;
    RayonCourbure = 5;
    InitialiserCouleursPolices();
    SetHauteurOnglet(21);
}

TVqControleOngletsEtAffichages::~TVqControleOngletsEtAffichages() {
    ViderOnglets();
}

void TVqControleOngletsEtAffichages::InitialiserCouleursPolices() {
    TVqControleCollectionAffichage::InitialiserCouleursPolices();
    CouleurPoliceSelection = clWhite;
    CouleurPoliceSurvol = clBlack;
}

void TVqControleOngletsEtAffichages::SetHauteurOnglet(int AValeur) {
    TVqControleCollectionAffichage::SetHauteurOnglet(AValeur);
    resize(width(), AValeur + 3 + 15);
}

TGraphicTab* TVqControleOngletsEtAffichages::CreerOnglet(TObjetAffichage* AObjet) {
    return new TGraphicOnglet(this, AObjet);
}

void TVqControleOngletsEtAffichages::Associer(TOnglets* AOnglets) {
    FGroupeDeTravail = AOnglets ? dynamic_cast<TGroupeDeTravail*>(AOnglets->Owner()) : nullptr;
    if (FGroupeDeTravail) {
        const TJeuxCouleurs& jeu = FGroupeDeTravail->JeuxCouleurs();
        CouleurPoliceDesactivee = jeu.CouleurLegere;
        Couleur = jeu.CouleurMoyen1;
        CouleurNonSelectionne = jeu.CouleurMoyen1;
    }
    TVqControleCollectionAffichage::Associer(AOnglets);
}

void TVqControleOngletsEtAffichages::ViderOnglets() {
    for (TVqFlatBoutonImage* b : FBoutons) delete b;
    FBoutons.clear();
    FBoutonSurvole = nullptr;
    TVqControleCollectionAffichage::ViderOnglets();
}

TGraphicTab* TVqControleOngletsEtAffichages::OngletCourant() const {
    return Collection() ? GetGraphicsObjetAffichage(Collection()->ObjetAffichageCourant()) : nullptr;
}

TVqFlatBoutonImage* TVqControleOngletsEtAffichages::BoutonEnfonce() const {
    for (TVqFlatBoutonImage* b : FBoutons)
        if (b->EstEnfonce()) return b;
    return nullptr;
}

bool TVqControleOngletsEtAffichages::DemanderActivation(TGraphicTab* AOnglet) {
    return TVqControleCollectionAffichage::DemanderActivation(AOnglet);
}

void TVqControleOngletsEtAffichages::OrdonnerOnglets() {
    TVqControleCollectionAffichage::OrdonnerOnglets();
    for (TVqFlatBoutonImage* b : FBoutons) b->raise();
}

void TVqControleOngletsEtAffichages::OngletActive(TGraphicTab* AOnglet, bool AImmediat) {
    if (OnPageActivate) OnPageActivate(this, AOnglet->ObjetAffichage());
    BoutonsMasques = true;
    for (TVqFlatBoutonImage* b : FBoutons) b->hide();
    update();
    auto* onglet = static_cast<TOnglet*>(AOnglet->ObjetAffichage());
    if (OnAffichageActivate) OnAffichageActivate(this, onglet->Affichages()->Courant());
    (void)AImmediat;
    ReconstruireBoutons();
}

void TVqControleOngletsEtAffichages::Reconstruire(bool AConserver) {
    TVqControleCollectionAffichage::Reconstruire(AConserver);
}

void TVqControleOngletsEtAffichages::ReconstruireBoutons() {
    for (TVqFlatBoutonImage* b : FBoutons) delete b;
    FBoutons.clear();
    FBoutonSurvole = nullptr;
    TGraphicTab* tab = OngletCourant();
    if (!tab) return;
    TAffichages* affichages = static_cast<TOnglet*>(tab->ObjetAffichage())->Affichages();
    for (int i = 0; i < affichages->Nombre(); ++i) {
        TAffichage* a = affichages->Item(i);
        if (!a->Visible()) continue;
        auto* b = new TVqFlatBoutonImage(this);
        MarquerSuperpose(*b); // on the current tab
        b->setProperty("Tag", i);
        b->setObjectName(QTexte(a->ID()));
        b->SetTransparentColor(a->CouleurTransparence);
        b->SetTransparent(a->Transparent);
        b->SetImage(BandeImagesAffichage(a));
        b->setToolTip(QTexte(a->Indication()));
        b->SetGroupIndex(1);
        b->SetDown(a->EstCourant());
        b->move(b->x(), (HauteurOnglet() + 5 - b->height()) / 2 + 3);
        b->hide();
        b->OnClick = [this, b] { CliquerBouton(b); };
        b->OnMouseEnter = [this, b] {
            if (b->EstEnfonce()) return;
            FBoutonSurvole = b;
            update();
        };
        b->OnMouseLeave = [this, b] {
            if (FBoutonSurvole == b) FBoutonSurvole = nullptr;
            update();
        };
        FBoutons.push_back(b);
    }
    PlacerBoutons();
}

void TVqControleOngletsEtAffichages::PlacerComplements() {
    PlacerBoutons();
}

void TVqControleOngletsEtAffichages::PlacerBoutons() {
    TGraphicTab* tab = OngletCourant();
    if (PlacementEnCours || !tab || !isEnabled() || !tab->isEnabled()) return;
    // All at once: the buttons are placed in one pass, so that nothing can run between two.
    PlacementEnCours = true;
    int x = tab->x() + tab->Controle()->MargeTexte + QFontMetrics(PoliceSelection).horizontalAdvance(tab->Texte) + 10;
    for (TVqFlatBoutonImage* b : FBoutons) {
        b->move(x, b->y());
        b->raise();
        b->show();
        b->setEnabled(tab->isEnabled());
        if (b->EstEnfonce()) BoutonsMasques = false;
        x += b->width() + 10;
    }
    if (FBoutons.empty()) BoutonsMasques = false;
    PlacementEnCours = false;
    tab->update();
    update();
}

void TVqControleOngletsEtAffichages::CliquerBouton(TVqFlatBoutonImage* ABouton) {
    TGraphicTab* tab = OngletCourant();
    if (!tab) return;
    TAffichages* affichages = static_cast<TOnglet*>(tab->ObjetAffichage())->Affichages();
    TAffichage* a = affichages->Item(ABouton->property("Tag").toInt());
    if (a && DemanderActivation(tab) && a->Activer(false, true)) {
        if (OnAffichageActivate) OnAffichageActivate(this, a);
    }
    // The button of the current display is the pressed one, whatever happened.
    for (TVqFlatBoutonImage* b : FBoutons)
        b->SetDown(affichages->Item(b->property("Tag").toInt()) == affichages->Courant());
    FBoutonSurvole = nullptr;
    tab->update();
    update();
}

void TVqControleOngletsEtAffichages::changeEvent(QEvent* AEvent) {
    TVqControleCollectionAffichage::changeEvent(AEvent);
    if (AEvent->type() == QEvent::EnabledChange && Collection()) ReconstruireBoutons();
}

void TVqControleOngletsEtAffichages::paintEvent(QPaintEvent* AEvent) {
    TVqControleCollectionAffichage::paintEvent(AEvent);
    if (!FGroupeDeTravail) return;
    const TJeuxCouleurs& jeu = FGroupeDeTravail->JeuxCouleurs();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = width(), h = height();
    auto bande = [&](int ATop, TColor ACouleur) {
        QPainterPath chemin;
        chemin.addRoundedRect(QRectF(8, ATop, w - 16, h - ATop + 10), 10, 10);
        QPainterPath coupe;
        coupe.addRect(QRectF(8, ATop, w - 16, h - ATop));
        QPainterPath gauche;
        gauche.addRect(QRectF(8, ATop, 20, h - ATop));
        p.fillPath(chemin.intersected(coupe).united(gauche), VersQColor(ACouleur));
    };
    bande(h - 15, jeu.CouleurSombre);
    bande(h - 10, jeu.CouleurLight);
    if (BoutonsMasques) return;
    auto triangle = [&](TVqFlatBoutonImage* b) {
        const QPolygon t({QPoint(b->x() + 1, h - 10), QPoint(b->x() + 18, h - 10), QPoint(b->geometry().center().x(), h - 1)});
        p.setPen(Qt::NoPen);
        p.setBrush(VersQColor(jeu.CouleurFoncee));
        p.drawPolygon(t);
    };
    if (TVqFlatBoutonImage* b = BoutonEnfonce()) {
        p.fillRect(QRect(QPoint(b->x() - 4, h - 15), QPoint(b->geometry().right() + 4, h - 5)), VersQColor(jeu.CouleurLight));
        triangle(b);
    }
    if (FBoutonSurvole) triangle(FBoutonSurvole);
}

QImage BandeImagesAffichage(const TAffichage* AAffichage) {
    QImage bande;
    if (AAffichage && !AAffichage->Image.empty()) bande.load(QTexte(AAffichage->Image));
    if (!bande.isNull()) return bande;
    // Six square frames: a dot in the group's colours, darker when pressed.
    const int h = 18;
    bande = QImage(6 * h, h, QImage::Format_ARGB32);
    bande.fill(Qt::transparent);
    const TGroupeDeTravail* g = AAffichage ? AAffichage->GroupeDeTravail() : nullptr;
    const TJeuxCouleurs jeu = g ? g->JeuxCouleurs() : TJeuxCouleurs{};
    QPainter p(&bande);
    p.setRenderHint(QPainter::Antialiasing);
    const TColor couleurs[6] = {jeu.CouleurFoncee, jeu.CouleurLegere, jeu.CouleurSombre,
                                jeu.CouleurSombre, jeu.CouleurMoyen2, jeu.CouleurSombre};
    const QString lettre =
        AAffichage && !AAffichage->Libelle().empty() ? QTexte(AAffichage->Libelle()).left(1) : QString();
    for (int i = 0; i < 6; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(VersQColor(couleurs[i]));
        p.drawRoundedRect(QRectF(i * h + 1, 1, h - 2, h - 2), 4, 4);
        p.setPen(VersQColor(jeu.CouleurLight));
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(i * h, 0, h, h), Qt::AlignCenter, lettre);
    }
    return bande;
}
