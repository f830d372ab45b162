#include "ui/affichage/CompositionAffichage.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Exceptions.h"
#include "ui/affichage/GroupesDeTravailFenetre.h"
#include "ui/controls/CouleursQt.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The bar: a plain panel that hands its mouse events to its manager.
class TBarreSeparateur : public QWidget {
public:
    TBarreSeparateur(QWidget* AParent, TGestionSeparateur* AGestion) : QWidget(AParent), FGestion(AGestion) {
        setMouseTracking(true);
    }
    QColor Surlignage;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!Surlignage.isValid()) return;
        QPainter p(this);
        p.fillRect(rect(), Surlignage);
    }
    void mousePressEvent(QMouseEvent* AEvent) override {
        if (AEvent->button() == Qt::LeftButton) FGestion->Enfoncer();
    }
    void mouseMoveEvent(QMouseEvent* AEvent) override {
        if (parentWidget()) FGestion->Deplacer(mapToParent(AEvent->position().toPoint()));
    }
    void mouseReleaseEvent(QMouseEvent* AEvent) override {
        if (AEvent->button() == Qt::LeftButton) FGestion->Relacher();
    }
    void enterEvent(QEnterEvent*) override { FGestion->Survoler(true); }
    void leaveEvent(QEvent*) override { FGestion->Survoler(false); }

private:
    TGestionSeparateur* FGestion;
};

QWidget* PanelVide(QWidget* AParent, const QString& ANom) {
    auto* panel = new QWidget(AParent);
    panel->setObjectName(ANom);
    panel->resize(0, 0);
    panel->hide();
    return panel;
}

} // namespace

// TGestionSeparateur -----------------------------------------------------------------------------

TGestionSeparateur::TGestionSeparateur(QWidget* AOwner, TVqGroupesDeTravail* AGroupes, IUserSeparateur* AUser,
                                       TVqAffichage* AAffichage)
    : FPanelSeparateur(new TBarreSeparateur(AOwner, this)), FObjetAffichage(AAffichage), FGroupeDeTravail(AGroupes),
      FUserSeparateur(AUser) {
    FPanelSeparateur->show();
}

TGestionSeparateur::~TGestionSeparateur() {
    delete FPanelSeparateur.data();
}

void TGestionSeparateur::SetEstActif(bool AActif) {
    FEstActif = AActif;
    if (FPanelSeparateur) FPanelSeparateur->setVisible(AActif);
}

int TGestionSeparateur::GetCoordonneeSeparatrice() const {
    const int position = PositionStockee();
    if (position == 0) return 0;
    return std::clamp(position, 20, std::max(20, Limite() - 20));
}

void TGestionSeparateur::SetCoordonneeSeparatrice(int AValeur) {
    PositionStockee() = std::clamp(AValeur, 20, std::max(20, Limite() - 20));
}

void TGestionSeparateur::Surligner(bool AOui) {
    auto* barre = static_cast<TBarreSeparateur*>(FPanelSeparateur.data());
    if (!barre) return;
    const TGroupeDeTravail* groupe = FGroupeDeTravail ? FGroupeDeTravail->GroupeDeTravailCourant() : nullptr;
    barre->Surlignage = AOui && groupe ? VersQColor(groupe->CouleurClaire()) : QColor();
    barre->update();
}

void TGestionSeparateur::Enfoncer() {
    if (!FEstActif || !FPanelSeparateur) return;
    FDragging = true;
    Surligner(true);
    FPanelSeparateur->raise();
}

void TGestionSeparateur::Deplacer(QPoint APointParent) {
    if (!FEstActif || !FDragging) return;
    const int c = CoordonneeDuPoint(APointParent);
    if (c > FPositionMax) return;
    RetaillerEtPositionner(FLongueurBarre, c);
    if (std::abs(c - PositionStockee()) >= 1) {
        SetCoordonneeSeparatrice(c);
        if (FUserSeparateur) FUserSeparateur->SeparateurDeplace();
    }
}

void TGestionSeparateur::Relacher() {
    if (!FEstActif) return;
    FDragging = false;
    if (FUserSeparateur) FUserSeparateur->SeparateurDeplace();
    Surligner(false);
}

void TGestionSeparateur::Survoler(bool AEntre) {
    if (!FEstActif || FDragging) return;
    Surligner(AEntre);
}

TGestionSeparateurAffichage::TGestionSeparateurAffichage(QWidget* AOwner, TVqGroupesDeTravail* AGroupes,
                                                         IUserSeparateur* AUser, TVqAffichage* AAffichage)
    : TGestionSeparateur(AOwner, AGroupes, AUser, AAffichage) {
    InitialiserCurseur();
}

void TGestionSeparateurAffichage::InitialiserCurseur() {
    if (FPanelSeparateur) FPanelSeparateur->setCursor(Qt::SplitHCursor);
}

void TGestionSeparateurAffichage::RetaillerEtPositionner(int ALongueur, int APosition) {
    TGestionSeparateur::RetaillerEtPositionner(ALongueur, APosition);
    if (FPanelSeparateur) FPanelSeparateur->setGeometry(APosition, 5, 5, std::max(0, ALongueur));
}

int TGestionSeparateurAffichage::Limite() const {
    return FPanelSeparateur && FPanelSeparateur->parentWidget() ? FPanelSeparateur->parentWidget()->width() : 0;
}

TGestionSeparateurListes::TGestionSeparateurListes(QWidget* AOwner, TVqGroupesDeTravail* AGroupes,
                                                   IUserSeparateur* AUser, TVqAffichage* AAffichage)
    : TGestionSeparateur(AOwner, AGroupes, AUser, AAffichage) {
    InitialiserCurseur();
}

void TGestionSeparateurListes::InitialiserCurseur() {
    if (FPanelSeparateur) FPanelSeparateur->setCursor(Qt::SplitVCursor);
}

void TGestionSeparateurListes::RetaillerEtPositionner(int ALongueur, int APosition) {
    TGestionSeparateur::RetaillerEtPositionner(ALongueur, APosition);
    if (FPanelSeparateur) FPanelSeparateur->setGeometry(5, APosition, std::max(0, ALongueur), 5);
}

int TGestionSeparateurListes::Limite() const {
    return FPanelSeparateur && FPanelSeparateur->parentWidget() ? FPanelSeparateur->parentWidget()->height() : 0;
}

// TVqCompositionAffichage ---------------------------------------------------------------------------

TVqCompositionAffichage::~TVqCompositionAffichage() {
    FEnChangement = true;
    TVqCompositionAffichage::Fermer(false);
}

bool TVqCompositionAffichage::Fermer(bool) {
    if (!FPanelZoneClient) {
        // Destroyed with its parent: the zones went with it.
        FZonePeriode = nullptr;
        FZoneListe1 = FZoneListe2 = nullptr;
        FZoneBase = nullptr;
    }
    if (FZonePeriode) FZonePeriode->Liberer();
    FZonePeriode = nullptr;
    if (FPanelPeriode && FPanelZoneClient) FPanelPeriode->setParent(FPanelZoneClient.data());
    for (IAffichageListe* zone : {FZoneListe1, FZoneListe2})
        if (zone) zone->Liberer();
    if (FZoneBase) FZoneBase->Liberer();
    FZoneListe1 = FZoneListe2 = nullptr;
    FZoneBase = nullptr;
    delete FSeparateurVertical;
    delete FSeparateurHorizontal;
    FSeparateurVertical = nullptr;
    FSeparateurHorizontal = nullptr;
    delete FPanelPeriode.data();
    FPanelPeriode = nullptr;
    // The zones are the client panel's children.
    delete FPanelZoneClient.data();
    FPanelZoneClient = nullptr;
    return true;
}

void TVqCompositionAffichage::ChangerAffichage(TVqAffichage* AAffichage, QWidget* AParent) {
    if (FEnRafraichissement || FEnChangement) return;
    FEnChangement = true;
    struct TFin {
        bool& Drapeau;
        ~TFin() { Drapeau = false; }
    } fin{FEnChangement};
    Fermer(AAffichage != nullptr);
    TVqAffichage* ancien = FAffichageCourant;
    FAffichageCourant = AAffichage;
    if (!AAffichage) {
        if (FGroupesDeTravail)
            if (TGroupeDeTravail* g = FGroupesDeTravail->GroupeDeTravailCourant()) g->Desactiver(true);
        return;
    }
    try {
        AvantChangement(ancien, AAffichage);
        Construire(AAffichage, AParent);
        Initialiser();
        Disposer();
        FPanelZoneClient->show();
        FPanelZoneClient->update();
    } catch (const Exception& e) {
        MessageSimple(true, e.Message(), u"Exception lors du changement de l'affichage", GMS_Erreur,
                      TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
    }
}

void TVqCompositionAffichage::Construire(TVqAffichage* AAffichage, QWidget* AParent) {
    FPanelZoneClient = PanelVide(AParent, QStringLiteral("FPanelZoneClientDyn"));
    FSeparateurVertical = new TGestionSeparateurAffichage(FPanelZoneClient, FGroupesDeTravail, this, AAffichage);
    FSeparateurHorizontal = new TGestionSeparateurListes(FPanelZoneClient, FGroupesDeTravail, this, AAffichage);
    FZoneListe1 = dynamic_cast<IAffichageListe*>(AAffichage->CreerZone(FPanelZoneClient, AAffichage->ClasseListe1));
    FZoneListe2 = dynamic_cast<IAffichageListe*>(AAffichage->CreerZone(FPanelZoneClient, AAffichage->ClasseListe2));
    FZoneBase = dynamic_cast<IAffichage*>(AAffichage->CreerZone(FPanelZoneClient, AAffichage->ClasseBase));
    if (AAffichage->AvecPeriode && AAffichage->FabriquePeriode) {
        FZonePeriode = dynamic_cast<IAffichagePeriode*>(AAffichage->FabriquePeriode(FPanelZoneClient));
        QWidget* hote = nullptr;
        switch (AAffichage->ZonePeriode) {
        case 1:
            hote = FZoneListe1 ? FZoneListe1->Controle() : nullptr;
            break;
        case 2:
            hote = FZoneListe2 ? FZoneListe2->Controle() : nullptr;
            break;
        case 3:
            hote = FZoneBase ? FZoneBase->Controle() : nullptr;
            break;
        default:
            break;
        }
        if (hote) {
            hote->show();
            FPanelPeriode = PanelVide(hote, QStringLiteral("FPanelPeriode"));
        }
    }
    for (IAffichageListe* zone : {FZoneListe1, FZoneListe2})
        if (zone) zone->Installer(FPanelZoneClient);
    if (FZoneBase) FZoneBase->Installer(FPanelZoneClient);
    if (FZonePeriode && FPanelPeriode) FZonePeriode->Installer(FPanelPeriode);
}

void TVqCompositionAffichage::Initialiser() {
    Rafraichir(true, true);
    if (FAffichageCourant && FAffichageCourant->AvecPeriode && FZonePeriode) FZonePeriode->Rafraichir();
}

void TVqCompositionAffichage::Rafraichir(bool AListe1, bool AListe2) {
    FEnRafraichissement = true;
    struct TFin {
        bool& Drapeau;
        ~TFin() { Drapeau = false; }
    } fin{FEnRafraichissement};
    if (AListe1 && FZoneListe1) FZoneListe1->Rafraichir();
    else if (AListe2 && FZoneListe2) FZoneListe2->Rafraichir();
    else if (FZoneBase) FZoneBase->Rafraichir();
}

TRectZone TVqCompositionAffichage::ZoneClient(QWidget* AParent) const {
    const QRect r = AParent ? AParent->contentsRect() : QRect();
    return TRectZone{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void TVqCompositionAffichage::Disposer() {
    if (!FZoneBase || !FPanelZoneClient || !FAffichageCourant) return;
    const TRectZone client = ZoneClient(FPanelZoneClient->parentWidget());
    FPanelZoneClient->setGeometry(client.Left, client.Top, client.Largeur(), client.Hauteur());
    const int W = client.Largeur(), H = client.Hauteur();
    const uint16_t O = OptionsDisposition(W, H);

    TTailleZone taille{W - 10, H - 10};
    FZoneBase->TailleSouhaitee(O, taille);
    int BW = taille.Largeur;
    const int BH = taille.Hauteur;

    const uint8_t mode = FAffichageCourant->ModeSeparateur;
    FSeparateurVertical->SetEstActif(mode == 1 || (mode == 2 && FAffichageCourant->SeparateurActif()));
    const bool horizontal = !FAffichageCourant->SansSeparateurListes && FZoneListe2;
    FSeparateurHorizontal->SetEstActif(horizontal);

    TRectZone zone{5, 5, 0, BH + 5};
    const int positionVerticale = FSeparateurVertical->GetCoordonneeSeparatrice();
    zone.Right = positionVerticale && FSeparateurVertical->EstActif() ? positionVerticale : std::max(0, W - BW - 15);
    AjusterZoneListes(O, zone);

    int hauteurSeparation = -1;
    int hautListe2 = zone.Top;
    // Zones that keep shrinking cannot hold the layout in a loop: a few passes settle it.
    for (int passe = 0; passe < 8; ++passe) {
        bool encore = false;
        TRectZone r = zone;
        int R1 = 0, R2 = 0;
        if (FZoneListe1) {
            if (horizontal) {
                if (hauteurSeparation < 0) {
                    const int p = FSeparateurHorizontal->GetCoordonneeSeparatrice();
                    hauteurSeparation = p ? p : zone.Bottom;
                }
                r.Bottom = hauteurSeparation;
            }
            FZoneListe1->Positionner(O, r);
            R1 = r.Right;
        }
        if (FZoneListe2) {
            if (horizontal) r = TRectZone{r.Left, r.Bottom + 5, zone.Right, zone.Bottom};
            else r.Right = zone.Right;
            if (FAffichageCourant->Liste2CommeListe1) r.Right = R1;
            const int haut = r.Top;
            FZoneListe2->Positionner(O, r);
            if (horizontal && r.Top < haut) {
                hauteurSeparation = r.Top - 5;
                encore = true;
            }
            R2 = r.Right;
            hautListe2 = r.Top;
            if (!encore && R1 < zone.Right && R2 < zone.Right) encore = true;
        }
        zone.Right = std::max(R1, R2);
        if (!encore) break;
    }
    if (horizontal) FSeparateurHorizontal->RetaillerEtPositionner(zone.Right - zone.Left, hautListe2 - 5);
    FSeparateurVertical->RetaillerEtPositionner(BH, zone.Right);

    TRectZone base{FZoneListe1 ? zone.Right + 5 : 5, 5, W - 5, 5 + BH};
    if (FAffichageCourant->LargeurBaseFixe && base.Right - base.Left > BW) base.Right = base.Left + BW;
    BW = base.Right - base.Left;
    TTailleZone tailleBase{BW, BH};
    FZoneBase->Positionner(O, tailleBase, base);

    if (FPanelPeriode)
        if (QWidget* parent = FPanelPeriode->parentWidget())
            // Across the zone that hosts it, as high as the chooser made it. The zone keeps the
            // width it placed itself at: sizing it to the panel, made 0 wide, would collapse it.
            FPanelPeriode->setGeometry(0, parent->height() - FPanelPeriode->height(), parent->width(),
                                       FPanelPeriode->height());
}
