#include "ui/principale/FicheServeurPrincipal.h"

#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/options/WinOptions.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/MenuContextuel.h"
#include "ui/controls/VqGraphicType.h"
#include "ui/principale/AboutBox.h"
#include "ui/principale/ActionsFichierBase.h"
#include "ui/controls/VqLabelElide.h"
#include "ui/controls/VqMainMenu.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/SaisieDynamique.h"
#include "ui/controls/VqCustomPanelArrondi.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinPageControl.h"
#include "server/miseenservice/AdministrationServeur.h"
#include "ui/shell/Interfaceurs.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace {

namespace t = textes_serveur_principal;

// The colours of the console's menus: its bars' lists and its context menus alike, dark text
// on a light grey gradient.
template <class Menu>
void CouleursMenuServeur(Menu* AMenu) {
    AMenu->BarColor = 15527148;
    AMenu->Color = 15527148;
    AMenu->SeparatorColor = 8487297;
    AMenu->SelectedColor = 8487297;
    AMenu->SelectedBorderColor = 8487297;
    AMenu->SelectedFontColor = 0xFFFFFF;
    AMenu->FontColor = 0;
    AMenu->BorderColor = 15527148;
    AMenu->CheckedColor = 15527148;
    AMenu->EndGradientColor = 13355979;
    AMenu->FlatMenu = true;
    AMenu->UseSystemFont = false;
    AMenu->Police = QFont(QStringLiteral("Arial"), 9);
}

// The menus' colours and measures (both menus alike).
void ApparenceMenuServeur(TVqMainMenu* AMenu) {
    AMenu->MenuItemHeight = 21;
    AMenu->SeparatorHeight = 10;
    AMenu->BarWidth = 26;
    CouleursMenuServeur(AMenu);
    QFont titre(QStringLiteral("Arial"));
    titre.setPixelSize(11);
    titre.setBold(true);
    AMenu->FontMenuTitre = titre;
    AMenu->AppliquerApparence();
}

// The context menus' look: no animation, items and separators 21 high, a side bar of 20, the
// colours of the bars' lists.
void ApparenceMenuContextuel(TVqPopupMenu* AMenu) {
    AMenu->MenuItemHeight = 21;
    AMenu->SeparatorHeight = 21;
    AMenu->BarWidth = 20;
    AMenu->RayonCourbure = 8;
    CouleursMenuServeur(AMenu);
    AMenu->PositionnementLikeBarMenu = false;
}

// The large padlock of the home picture: a click on it opens the lock as the strip's small one
// does.
class TCadenasAccueil : public QAbstractButton {
public:
    explicit TCadenasAccueil(QWidget* AParent) : QAbstractButton(AParent) {
        setObjectName(QStringLiteral("CadenasAccueil"));
        setAccessibleName(QStringLiteral("Déverrouiller"));
        setToolTip(QStringLiteral("Déverrouiller l'accès à l'application"));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }
    // Placed for a body of side ACote whose top-left corner is ACorps, the shackle above it.
    void Placer(int ACote, QPoint ACorps) {
        FCote = ACote;
        const int marge = Marge();
        const int anse = int(ACote * 0.56 * 0.6) + marge;
        setGeometry(ACorps.x() - marge, ACorps.y() - anse, ACote + 2 * marge, int(ACote * 0.75) + anse + 1);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double cote = FCote;
        const QRectF corps(Marge(), height() - 1 - cote * 0.75, cote, cote * 0.75);
        // Its shackle over its body.
        const QColor olive = underMouse() ? QColor(0x6A, 0x6E, 0x10) : QColor(0x86, 0x8A, 0x1F);
        p.setPen(QPen(olive, cote / 7.0));
        p.setBrush(Qt::NoBrush);
        const double l = cote * 0.56;
        const QRectF arc(corps.center().x() - l / 2, corps.top() - l * 0.6, l, l * 1.1);
        p.drawArc(arc, 0, 180 * 16);
        p.drawLine(QPointF(arc.left(), arc.center().y()), QPointF(arc.left(), corps.top()));
        p.drawLine(QPointF(arc.right(), arc.center().y()), QPointF(arc.right(), corps.top()));
        p.setPen(Qt::NoPen);
        p.setBrush(olive);
        p.drawRoundedRect(corps, cote / 10.0, cote / 10.0);
        p.setBrush(QColor(0xF4, 0xF4, 0xEC));
        p.drawEllipse(QPointF(corps.center().x(), corps.center().y() - cote * 0.06), cote * 0.08, cote * 0.08);
    }
    void enterEvent(QEnterEvent* AEvent) override {
        QAbstractButton::enterEvent(AEvent);
        update();
    }
    void leaveEvent(QEvent* AEvent) override {
        QAbstractButton::leaveEvent(AEvent);
        update();
    }

private:
    // Room for the shackle's stroke round the body.
    int Marge() const { return FCote / 7 + 2; }
    int FCote = 40;
};

// The home picture, in place of the page while the window is locked: the product's name under
// the padlock, and how to open it again; the padlock itself opens it.
class TAccueilServeur : public QWidget {
public:
    explicit TAccueilServeur(QWidget* AParent) : QWidget(AParent), FCadenas(new TCadenasAccueil(this)) {
        setObjectName(QStringLiteral("AccueilTlxServeur"));
        setMinimumSize(200, 200);
        connect(FCadenas, &QAbstractButton::clicked, this, [this] {
            if (OnCadenas) OnCadenas();
        });
    }
    std::function<void()> OnCadenas;

protected:
    void resizeEvent(QResizeEvent* AEvent) override {
        QWidget::resizeEvent(AEvent);
        FCadenas->Placer(Cote(), CoinCorps());
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fond(0, 0, 0, height());
        fond.setColorAt(0, QColor(0xF4, 0xF4, 0xEC));
        fond.setColorAt(1, QColor(0xCB, 0xCF, 0xB3));
        p.fillRect(rect(), fond);
        QFont police = font();
        police.setPointSize(police.pointSize() + 8);
        police.setBold(true);
        p.setFont(police);
        p.setPen(QColor(0x4F, 0x5A, 0x2F));
        const int y = CoinCorps().y() + int(Cote() * 0.75) + 24;
        p.drawText(QRect(0, y, width(), 40), Qt::AlignCenter, QTexte(t::SProduit));
        police.setPointSize(font().pointSize() + 1);
        police.setBold(false);
        p.setFont(police);
        p.drawText(QRect(0, y + 44, width(), 50), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("L'accès à la console est verrouillé.\nCliquez sur le cadenas pour le déverrouiller."));
    }

private:
    int Cote() const { return std::max(40, std::min(width(), height()) / 5); }
    QPoint CoinCorps() const { return {(width() - Cote()) / 2, int(height() / 2.0 - Cote() * 0.9)}; }

    TCadenasAccueil* FCadenas;
};

// The corner of the tab strip holding the lock button (and, beside it, the count-down the lock
// may add), 30 pixels from the right edge.
class TCoinVerrou : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override {
        const QRect enfants = childrenRect();
        return QSize(std::max(enfants.right() + 1, 20) + 30, std::max(enfants.bottom() + 1, 20));
    }
};

// A value of the title block: its whole text, shortened to the label's width.
void TexteValeur(QLabel* ALabel, const QString& ATexte) { static_cast<TVqLabelElide*>(ALabel)->SetTexteEntier(ATexte); }

// The page area's height under the tabs in which each page shows whole, the tallest (the
// addresses that may connect) at its own minimum.
constexpr int cHauteurMinimalePages = 530;
// Between the last tab and the lock, at the window's smallest.
constexpr int cEcartVerrou = 8;

// The names of the items that hold others.
const QSet<QString>& Conteneurs() {
    static const QSet<QString> conteneurs = [] {
        QSet<QString> c;
        for (const TypeItemMenu& i : ItemsMenusAdministration())
            if (i.Liste) c.insert(QLatin1String(i.Nom));
        return c;
    }();
    return conteneurs;
}

} // namespace

String TexteConnectes(const TypeConnectesAdministration& AConnectes) {
    if (AConnectes.Utilisateurs == 0) return u"Aucun";
    String texte = UIntToStr(AConnectes.Utilisateurs) + u" (dont " + UIntToStr(AConnectes.Enseignants) +
                   u" en mode enseignant";
    if (AConnectes.Consultation > 0) texte += u" - " + UIntToStr(AConnectes.Consultation) + u" en mode consultation";
    if (AConnectes.SaisieAbsences > 0)
        texte += u" - " + UIntToStr(AConnectes.SaisieAbsences) + u" en saisie des absences";
    return texte + u")";
}

TFormServeurPrincipal::TFormServeurPrincipal(IAdministrationServeur* AServeur, QWidget* AOwner)
    : TFormServeurPrincipal(AServeur, AOwner, false) {}

TFormServeurPrincipal* TFormServeurPrincipal::CreerBranchee(IAdministrationServeur* AServeur,
                                                           const std::function<void(TFormServeurPrincipal&)>& ABrancher) {
    auto* fiche = new TFormServeurPrincipal(AServeur, nullptr, true);
    try {
        const TRetenueActualisations retenue(*fiche);
        --fiche->FRetenuesActualisation; // the constructor's hold, now this one's
        ABrancher(*fiche);
    } catch (...) {
        delete fiche;
        throw;
    }
    return fiche;
}

TFormServeurPrincipal::TFormServeurPrincipal(IAdministrationServeur* AServeur, QWidget* AOwner, bool ARetenue)
    : TFenetrePrincipale(AServeur, AOwner), FServeur(AServeur), FMenuInterne(OptionsVeltrane.debug),
      FMenuDebugCalcul(OptionsVeltrane.menu_debug_calcul), FRetenuesActualisation(ARetenue ? 1 : 0) {
    setObjectName(QStringLiteral("FormServeurPrincipal"));
    SetFermer(true);
    // Its closing ends the program: a key that closes a list or a box must never do it.
    SetFermetureParEchap(false);
    CreerMenus();
    CreerPanneaux();
    CreerMenusContextuels();
    resize(870, 770);
    AjusterTailleMinimale();
    DefinirCommande(QStringLiteral("CmdActiverServeur"), [this] { BtnActivationClick(); });
    // Closing asks what it must itself (the server's stop, the unsaved changes).
    DefinirCommande(QStringLiteral("CmdQuitter"), [this] { close(); });
    DefinirCommande(QStringLiteral("CmdChargerBase"), [this] {
        if (AutoriserAcces()) OuvrirBaseChoisie();
        ActualiserEtat();
    });
    DefinirCommande(QStringLiteral("CmdNouvelleBaseVide"), [this] {
        if (AutoriserAcces()) CreerBaseChoisie();
        ActualiserEtat();
    });
    DefinirCommande(QStringLiteral("CmdEnregistrer"), [this] {
        if (AutoriserAcces()) Enregistrer(nullptr);
    });
    DefinirCommande(QStringLiteral("CmdEnregistrerSous"), [this] {
        if (AutoriserAcces()) EnregistrerSous(QString(), true);
    });
    DefinirCommande(QStringLiteral("Apropos1"), [this] {
        if (AutoriserAcces()) TAboutBox::Montrer(this);
    });
    ChangementEtatBase(false);
}

TFormServeurPrincipal::~TFormServeurPrincipal() = default;

void TFormServeurPrincipal::CreerMenus() {
    FMenuDebut = new TVqMainMenu(Client());
    FMenuDebut->setObjectName(QStringLiteral("MenuDebut"));
    FMenuCharge = new TVqMainMenu(Client());
    FMenuCharge->setObjectName(QStringLiteral("MenuCharge"));
    // The lists first, then what each holds: an item two lists hold is one action in both.
    QHash<QString, TVqPopupMenu*> listes;
    for (const TypeItemMenu& item : ItemsMenusAdministration()) {
        if (!item.Liste) continue;
        const QString nom = QLatin1String(item.Nom);
        auto* liste = new TVqPopupMenu(this);
        liste->setTitle(item.Caption);
        liste->setObjectName(nom);
        liste->menuAction()->setObjectName(nom);
        liste->menuAction()->setProperty("tag", item.Tag);
        listes.insert(nom, liste);
        FItems.insert(nom, liste->menuAction());
    }
    for (const TypeItemMenu& item : ItemsMenusAdministration()) {
        if (!item.Liste) continue;
        TVqPopupMenu* liste = listes.value(QLatin1String(item.Nom));
        for (const char* sous : item.Items) {
            const TypeItemMenu* element = ItemMenuAdministration(QLatin1String(sous));
            if (!element) continue;
            const QString nom = QLatin1String(sous);
            if (element->Liste) {
                liste->addMenu(listes.value(nom));
                continue;
            }
            QAction* action = FItems.value(nom);
            if (!action) {
                if (element->Separateur()) {
                    action = new QAction(liste);
                    action->setSeparator(true);
                } else if (element->Titre) {
                    action = new QAction(element->Caption, liste);
                } else {
                    const int32_t tag = element->Tag;
                    action = TVqPopupMenu::CreerElement(element->Caption, [this, nom, tag] { Executer(nom, tag); }, liste);
                }
                action->setObjectName(nom);
                action->setProperty("tag", element->Tag);
                FItems.insert(nom, action);
            }
            liste->addAction(action);
        }
    }
    for (TVqMainMenu* barre : {FMenuDebut, FMenuCharge}) {
        const TypeMenuAdministration menu =
            barre == FMenuDebut ? TypeMenuAdministration::Debut : TypeMenuAdministration::Charge;
        for (const char* nom : BarreMenuAdministration(menu))
            if (TVqPopupMenu* liste = listes.value(QLatin1String(nom))) barre->AjouterMenu(liste);
        ApparenceMenuServeur(barre);
        // The menus are refreshed as they open: the rules read the server's state of that moment.
        for (QAction* action : barre->actions())
            AssocierMiseAJourMenu(action, [this] { AppliquerRegles(); });
    }
    if (QAction* verification = FItems.value(QStringLiteral("CmdVerificationBase"))) verification->setCheckable(true);
    if (QAction* ouvrir = FItems.value(QStringLiteral("CmdChargerBase"))) ouvrir->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
}

void TFormServeurPrincipal::CreerMenusContextuels() {
    for (const TypeMenuContextuelTitre& m : MenusContextuelsTitre()) {
        auto* menu = new TVqPopupMenu(m.SurBoutonNouvelle ? static_cast<QWidget*>(FBtnNouvelle) : FPanelTitre);
        menu->setObjectName(QLatin1String(m.Nom));
        ApparenceMenuContextuel(menu);
        auto gestion = std::make_unique<TMenuContextuel>(menu);
        TListeMenuContextuelItem liste;
        for (const TypeEntreeMenuContextuel& e : m.Entrees)
            if (QAction* item = FItems.value(QLatin1String(e.Item))) liste.Ajouter(item, e.Groupe, e.Rang);
        gestion->AjouterItems(m.Groupes, liste);
        // The items copied as the rules of that moment make them.
        gestion->SurPreparation = [this](TMenuContextuel*) { AppliquerRegles(); };
        FMenusContextuels.insert(QLatin1String(m.Nom), menu);
        FGestionsMenusContextuels.push_back(std::move(gestion));
    }
}

void TFormServeurPrincipal::CreerPanneaux() {
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    colonne->addWidget(FMenuDebut);
    colonne->addWidget(FMenuCharge);

    FPanelHaut = new QWidget(Client());
    FPanelHaut->setObjectName(QStringLiteral("PanelHaut"));
    FPanelHaut->setFixedHeight(41);
    auto* haut = new QHBoxLayout(FPanelHaut);
    haut->setContentsMargins(8, 0, 20, 0);
    // A long base name ends with an ellipsis, whole in the hint.
    FLabelTitre = new TVqLabelElide(Qt::ElideRight, FPanelHaut);
    FLabelTitre->SetTexteEntier(QStringLiteral("Serveur TLX"));
    FLabelTitre->setObjectName(QStringLiteral("LabelTitre"));
    QFont gras = FLabelTitre->font();
    gras.setBold(true);
    gras.setPointSize(gras.pointSize() + 2);
    FLabelTitre->setFont(gras);
    FBtnActivation = new TVqbsSkinButton(FPanelHaut);
    FBtnActivation->setObjectName(QStringLiteral("btnActivation"));
    FBtnActivation->SetCaption(QTexte(t::SMettreEnService));
    FBtnActivation->setFixedSize(186, 26);
    connect(FBtnActivation, &QPushButton::clicked, this, [this] { BtnActivationClick(); });
    // A double click would put the base in service and take it out again at once.
    IgnorerDoubleClic(FBtnActivation);
    haut->addWidget(FLabelTitre, 1);
    haut->addWidget(FBtnActivation);
    colonne->addWidget(FPanelHaut);

    FPanelTitre = new TVqPanelArrondi(Client());
    FPanelTitre->setObjectName(QStringLiteral("PanelTitre"));
    FPanelTitre->setFixedHeight(104);
    FPanelTitre->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FPanelTitre, &QWidget::customContextMenuRequested, this, [this](const QPoint& APoint) {
        if (TVqPopupMenu* menu = MenuContextuelCourant(false)) {
            const QPoint p = FPanelTitre->mapToGlobal(APoint);
            menu->Popup(p.x(), p.y());
        }
    });
    auto* grille = new QGridLayout(FPanelTitre);
    grille->setContentsMargins(8, 6, 12, 6);
    auto bouton = [this](const char* ANom, const QString& ACaption, const QString& AIndication, int ALargeur) {
        auto* b = new TVqbsSkinButton(FPanelTitre);
        b->setObjectName(QLatin1String(ANom));
        b->SetCaption(ACaption);
        b->setToolTip(AIndication);
        b->setFixedSize(ALargeur, 26);
        return b;
    };
    FBtnNouvelle = bouton("BtnNouvelle", QStringLiteral("Nouvelle base"), QStringLiteral("Créer une nouvelle base"), 90);
    FBtnOuvrir = bouton("BtnOuvrir", QStringLiteral("Ouvrir"), QStringLiteral("Ouvrir une base"), 90);
    FBtnAfficherConnectes = bouton("BtnAfficherConnectes", QStringLiteral("Afficher les utilisateurs"),
                                   QStringLiteral("Liste des utilisateurs connectés"), 180);
    FBtnSauvegarde = bouton("BtnSauvegarde", QStringLiteral("Modifier les paramètres"),
                            QStringLiteral("Paramètres de sauvegarde et d'archivage automatique"), 180);
    connect(FBtnOuvrir, &QPushButton::clicked, this,
            [this] { Executer(QStringLiteral("CmdChargerBase")); });
    connect(FBtnNouvelle, &QPushButton::clicked, this, [this] {
        // The new-base context menu, under the button.
        if (TVqPopupMenu* menu = MenuContextuelCourant(true)) {
            const QPoint p = FBtnNouvelle->mapToGlobal(QPoint(0, FBtnNouvelle->height()));
            menu->Popup(p.x(), p.y());
        }
    });
    connect(FBtnAfficherConnectes, &QPushButton::clicked, this, [this] { Executer(QStringLiteral("CmdListeDesConnectes")); });
    connect(FBtnSauvegarde, &QPushButton::clicked, this,
            [this] { Executer(QStringLiteral("CmdModifierparametresSauvegardearchivage")); });
    auto* boutons = new QGridLayout;
    // Apart, so that each button shows its own frame.
    boutons->setSpacing(3);
    boutons->addWidget(FBtnNouvelle, 0, 0);
    boutons->addWidget(FBtnOuvrir, 0, 1);
    boutons->addWidget(FBtnAfficherConnectes, 1, 0, 1, 2);
    boutons->addWidget(FBtnSauvegarde, 2, 0, 1, 2);
    grille->addLayout(boutons, 0, 0, 4, 1);
    const char* titres[] = {"BASE : ", "CONNECTES :", "SAUVEGARDE :", "ARCHIVAGE :"};
    const char* noms[] = {"LabelNomBase", "LabelNomConnectes", "LabelNomSauvegarde", "LabelNomArchivage"};
    QLabel** valeurs[] = {nullptr, &FLabelNomConnectes, &FLabelNomSauvegarde, &FLabelNomArchivage};
    for (int i = 0; i < 4; ++i) {
        auto* titre = new QLabel(QString::fromUtf8(titres[i]), FPanelTitre);
        // The paths shortened in their middle, the connected users' line at its end, whole in the
        // hint: a narrow window cuts none of them.
        auto* valeur = new TVqLabelElide(i == 1 ? Qt::ElideRight : Qt::ElideMiddle, FPanelTitre);
        valeur->setObjectName(QLatin1String(noms[i]));
        valeur->setFont(gras);
        valeur->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grille->addWidget(titre, i, 1);
        grille->addWidget(valeur, i, 2);
        if (i == 0)
            FLabelNomBase = valeur;
        else
            *valeurs[i] = valeur;
    }
    grille->setColumnStretch(2, 1);
    colonne->addWidget(FPanelTitre);

    // The page area: the administration pages are shown here, one tab's at a time.
    auto* pages = new TVqPanelArrondi(Client());
    pages->setObjectName(QStringLiteral("PanelContainer"));
    auto* zone = new QVBoxLayout(pages);
    zone->setContentsMargins(8, 6, 12, 6);
    FOnglets = new TVqbsSkinPageControl(pages);
    FOnglets->setObjectName(QStringLiteral("ControleOnglets"));
    const char* onglets[][2] = {{"ADMIN", "Administration des utilisateurs  "},
                                {"PARAMSECU", "Paramètres de sécurité "},
                                {"PARAMCONNEX", "Paramètres de connexion"},
                                {"SERVEURACTIF", "Utilisateurs connectés"}};
    for (const auto& onglet : onglets) {
        auto* feuille = new TVqbsSkinTabSheet(FOnglets);
        feuille->setObjectName(QLatin1String(onglet[0]));
        auto* disposition = new QVBoxLayout(feuille);
        disposition->setContentsMargins(4, 4, 4, 4);
        // The page scrolls in its sheet on a screen too short for it, the tabs and the title
        // block staying in view.
        auto* defilement = new QScrollArea(feuille);
        defilement->setObjectName(QStringLiteral("DefilementPage"));
        defilement->setFrameShape(QFrame::NoFrame);
        defilement->setWidgetResizable(true);
        defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The sheet's own background shows behind the page.
        defilement->viewport()->setAutoFillBackground(false);
        disposition->addWidget(defilement);
        FOnglets->addTab(feuille, QString::fromUtf8(onglet[1]));
    }
    // The lock button at the strip's right end.
    auto* coin = new TCoinVerrou(FOnglets);
    coin->setObjectName(QStringLiteral("CoinVerrou"));
    auto* verrou = new QToolButton(coin);
    verrou->setObjectName(QStringLiteral("BtnVerrou"));
    verrou->setAutoRaise(true);
    verrou->setGeometry(0, 0, 20, 20);
    verrou->setIconSize(QSize(16, 16));
    verrou->setToolTip(QStringLiteral("Verrouiller l'accès à l'application"));
    connect(verrou, &QToolButton::clicked, this, [this] {
        // Locked: the password opens it; otherwise it locks at once.
        if (EstVerrouille())
            AutoriserAcces();
        else if (OnVerrouiller)
            OnVerrouiller(true);
        ActualiserVerrouillage();
    });
    FBtnVerrou = verrou;
    FOnglets->setCornerWidget(coin, Qt::TopRightCorner);
    zone->addWidget(FOnglets);
    auto* accueil = new TAccueilServeur(pages);
    // Its padlock asks the password, as the strip's does while locked.
    accueil->OnCadenas = [this] {
        if (EstVerrouille()) AutoriserAcces();
        ActualiserVerrouillage();
    };
    FImageAccueil = accueil;
    FImageAccueil->hide();
    connect(FOnglets, &QTabWidget::currentChanged, this, [this](int AIndex) { SurChangementOnglet(AIndex); });
    colonne->addWidget(pages, 1);
}

void TFormServeurPrincipal::AjusterTailleMinimale() {
    // Every tab whole beside the lock, the one shown only in service included, so that the strip
    // never scrolls and the minimum does not follow the server's state; under it, room for the
    // tallest page; and whatever the page shown asks of its own.
    const auto* barre = static_cast<const TVqTabBarSkin*>(FOnglets->tabBar());
    const QWidget* coin = FOnglets->cornerWidget(Qt::TopRightCorner);
    const QSize page = FOnglets->minimumSizeHint();
    const int hauteur = std::max(page.height(), barre->sizeHint().height() + cHauteurMinimalePages);
    // The client's layout asked again at once, the page area's new minimum in it.
    const auto pages = [this](int ALargeur, int AHauteur) {
        FOnglets->setMinimumSize(ALargeur, AHauteur);
        FOnglets->parentWidget()->updateGeometry();
        const QSize client = Client()->layout()->minimumSize();
        return QSize(client.width() + width() - ClientWidth(), client.height() + height() - ClientHeight());
    };
    const int largeur =
        std::max(page.width(), barre->LargeurTousOnglets() + cEcartVerrou + (coin ? coin->sizeHint().width() : 0));
    QSize minimum = pages(largeur, hauteur);
    // Never past the screen's work area: on a shorter screen the pages give up the height it
    // lacks and scroll in their sheets, under the tab strip and the title block.
    if (const QScreen* ecran = screen()) {
        const QSize travail = ecran->availableGeometry().size();
        if (minimum.height() > travail.height())
            minimum = pages(largeur, std::max(page.height(), hauteur - (minimum.height() - travail.height())));
        minimum = minimum.boundedTo(travail);
    }
    setMinimumSize(minimum);
}

QWidget* TFormServeurPrincipal::PanelTitre() const { return FPanelTitre; }

TVqPopupMenu* TFormServeurPrincipal::MenuContextuel(const QString& ANom) const { return FMenusContextuels.value(ANom); }

TVqPopupMenu* TFormServeurPrincipal::MenuContextuelCourant(bool ABoutonNouvelle) const {
    const bool charge = MenuCourant() == FMenuCharge;
    for (const TypeMenuContextuelTitre& m : MenusContextuelsTitre())
        if (m.SurBoutonNouvelle == ABoutonNouvelle && (m.Menu == TypeMenuAdministration::Charge) == charge)
            return MenuContextuel(QLatin1String(m.Nom));
    return nullptr;
}

void TFormServeurPrincipal::DefinirPage(TypeOngletServeur AOnglet, TCreationPage ACreation) {
    FCreationsPages.insert(int(AOnglet), std::move(ACreation));
    // Before the first show the page waits for it: the start-up sequence that runs then may
    // bring another tab forward, and a page built now would be thrown away unseen.
    if (FOnglets->currentIndex() == int(AOnglet) && !FPremierAffichage) MontrerPage(int(AOnglet));
}

void TFormServeurPrincipal::AfficherOnglet(TypeOngletServeur AOnglet) {
    if (FOnglets->currentIndex() == int(AOnglet))
        MontrerPage(int(AOnglet));
    else
        FOnglets->setCurrentIndex(int(AOnglet));
}

void TFormServeurPrincipal::SurChangementOnglet(int AIndex) {
    if (FRetourOnglet) return;
    // A locked window asks the password before another tab is shown (the home picture under the
    // box); refused, the former tab comes back.
    if (EstVerrouille() && FOngletCourant >= 0 && AIndex != FOngletCourant && FOnglets->isTabVisible(FOngletCourant)) {
        MontrerPage(AIndex);
        if (!AutoriserAcces()) {
            FRetourOnglet = true;
            FOnglets->setCurrentIndex(FOngletCourant);
            FRetourOnglet = false;
            MontrerPage(FOngletCourant);
            return;
        }
    }
    FOngletCourant = AIndex;
    MontrerPage(AIndex);
}

void TFormServeurPrincipal::MontrerPage(int AIndex) {
    // The page that goes takes what it holds with it (the connection settings are stored then).
    delete FPage;
    FPage = nullptr;
    QWidget* feuille = FOnglets->widget(AIndex);
    if (!feuille) return;
    auto* defilement = feuille->findChild<QScrollArea*>(QStringLiteral("DefilementPage"), Qt::FindDirectChildrenOnly);
    if (EstVerrouille()) {
        // The home picture instead, until the password is typed again.
        if (defilement) defilement->hide();
        FImageAccueil->setParent(feuille);
        feuille->layout()->addWidget(FImageAccueil);
        FImageAccueil->show();
        return;
    }
    // Out of the sheets while the page shows: a hidden picture is no page.
    if (FImageAccueil->parentWidget() != FOnglets->parentWidget()) {
        FImageAccueil->hide();
        FImageAccueil->setParent(FOnglets->parentWidget());
    }
    FImageAccueil->hide();
    const auto creation = FCreationsPages.constFind(AIndex);
    if (creation == FCreationsPages.constEnd() || !*creation) return;
    try {
        FPage = (*creation)(feuille);
    } catch (const std::exception&) {
        // A page that cannot be built leaves its tab empty.
        FPage = nullptr;
    }
    if (!FPage) return;
    if (defilement) {
        FPage->setAutoFillBackground(false);
        defilement->setWidget(FPage);
        defilement->show();
    } else {
        feuille->layout()->addWidget(FPage);
    }
    FPage->show();
    AjusterTailleMinimale();
}

void TFormServeurPrincipal::ActualiserVerrouillage() {
    const bool verrouille = EstVerrouille();
    if (verrouille == FImageAccueil->isHidden() || (!verrouille && !FPage)) MontrerPage(FOnglets->currentIndex());
    if (FBtnVerrou) FBtnVerrou->setChecked(verrouille);
}

void TFormServeurPrincipal::SurChangementVerrouillage() {
    // An entry running in the window is dropped first: the page it belongs to goes.
    if (EstVerrouille()) TerminerSaisieDynamique(true);
    ActualiserVerrouillage();
}

bool TFormServeurPrincipal::AutoriserAcces() {
    if (!OnAutoriserAcces) return true;
    // No second click reaches the panels while the password is asked.
    const bool haut = FPanelHaut->isEnabled(), titre = FPanelTitre->isEnabled();
    FPanelHaut->setEnabled(false);
    FPanelTitre->setEnabled(false);
    struct TRetour {
        QWidget* Haut;
        QWidget* Titre;
        bool H, T;
        ~TRetour() {
            Haut->setEnabled(H);
            Titre->setEnabled(T);
        }
    } retour{FPanelHaut, FPanelTitre, haut, titre};
    const bool autorise = OnAutoriserAcces();
    // Unlocked by the password: the page comes back (also when no notice of the lock reaches here).
    ActualiserVerrouillage();
    return autorise;
}

void TFormServeurPrincipal::ActualiserOnglets() {
    const bool actif = FServeur->EnService();
    const int serveurActif = int(TypeOngletServeur::ServeurActif);
    if (FOnglets->isTabVisible(serveurActif) == actif) return;
    // The change of tab is the server's, not the administrator's: no password for it.
    FRetourOnglet = true;
    FOnglets->setTabVisible(serveurActif, actif);
    if (actif)
        FOnglets->setCurrentIndex(serveurActif);
    else if (FOnglets->currentIndex() == serveurActif || FOnglets->currentIndex() < 0)
        FOnglets->setCurrentIndex(int(TypeOngletServeur::Connexion));
    FRetourOnglet = false;
    if (FOnglets->currentIndex() != FOngletCourant) {
        FOngletCourant = FOnglets->currentIndex();
        if (!FPremierAffichage) MontrerPage(FOngletCourant);
    }
}

TVqMainMenu* TFormServeurPrincipal::MenuCourant() const {
    return FMenuCharge->isVisibleTo(const_cast<TFormServeurPrincipal*>(this)) ? FMenuCharge : FMenuDebut;
}

QAction* TFormServeurPrincipal::Item(const QString& ANom) const { return FItems.value(ANom); }

void TFormServeurPrincipal::DefinirCommande(const QString& ANom, std::function<void()> ACommande) {
    FCommandes.insert(ANom, std::move(ACommande));
}

void TFormServeurPrincipal::DefinirCoche(const QString& ANom, std::function<bool()> ALecture) {
    FCoches.insert(ANom, std::move(ALecture));
    AppliquerRegles();
}

void TFormServeurPrincipal::DefinirMenusInternes(bool AInterne, bool ADebugCalcul) {
    FMenuInterne = AInterne;
    FMenuDebugCalcul = ADebugCalcul;
    ActualiserEtat();
}

void TFormServeurPrincipal::Executer(const QString& ANom, int32_t ATag) {
    const auto commande = FCommandes.constFind(ANom);
    if (commande == FCommandes.constEnd()) return;
    // An item split by establishment acts through its sub-items only.
    if (QAction* item = FItems.value(ANom); item && item->menu() && !Conteneurs().contains(ANom) && ATag == 0) return;
    // The command may close the window or change the state: a copy runs.
    const std::function<void()> f = *commande;
    const int32_t precedent = FTagCourant;
    FTagCourant = ATag;
    f();
    FTagCourant = precedent;
}

TypeSituationMenus TFormServeurPrincipal::Situation() const {
    TypeSituationMenus s;
    s.BaseChargee = FServeur->BaseChargee();
    s.EnService = FServeur->EnService();
    s.ModeExclusif = FServeur->ModeExclusif();
    s.UtilisateursLogues = s.EnService && FServeur->UtilisateursLogues();
    s.Modifiee = s.BaseChargee && FServeur->Modifiee();
    s.Archive = s.BaseChargee && FServeur->Archive();
    s.ServiceInstalle = FServeur->ServiceInstalle();
    s.ServicesInstalles = FServeur->ServicesInstalles();
    s.Administrateur = FServeur->Administrateur();
    s.MenuInterne = FMenuInterne;
    s.MenuDebugCalcul = FMenuDebugCalcul;
    if (s.BaseChargee) s.NomBase = QTexte(FServeur->NomFichierBase());
    if (OnCompleterSituation) OnCompleterSituation(s);
    return s;
}

void TFormServeurPrincipal::AppliquerRegleEtablissements(const TypeItemMenu& AItem, QAction* AAction, bool AVisible) {
    std::vector<TypeEtablissementMenu> etablissements;
    if (AVisible && OnEtablissements) etablissements = OnEtablissements();
    QMenu* ancien = AAction->menu();
    if (etablissements.size() <= 1) {
        // One establishment: the item acts itself.
        if (ancien) {
            AAction->setMenu(nullptr);
            ancien->deleteLater();
        }
        return;
    }
    auto* liste = new TVqPopupMenu(qobject_cast<QWidget*>(AAction->parent()));
    liste->setObjectName(QLatin1String(AItem.Nom) + QStringLiteral("Etablissements"));
    liste->setTitle(AAction->text());
    const QString nom = QLatin1String(AItem.Nom);
    for (const TypeEtablissementMenu& e : etablissements) {
        const int32_t tag = int32_t(e.Numero);
        QAction* sous = liste->AjouterElement(e.Libelle, [this, nom, tag] { Executer(nom, tag); });
        sous->setProperty("tag", tag);
    }
    if (AItem.Etablissements == TypeRegleEtablissement::AvecTous) {
        QAction* tous =
            liste->AjouterElement(QTexte(STousEtablissements), [this, nom] { Executer(nom, cTagTousEtablissements); });
        tous->setProperty("tag", cTagTousEtablissements);
    }
    if (auto* parent = dynamic_cast<TVqPopupMenu*>(AAction->parent())) liste->CopierApparence(*parent);
    AAction->setMenu(liste);
    if (ancien) ancien->deleteLater();
}

TFormServeurPrincipal::TRetenueActualisations::TRetenueActualisations(TFormServeurPrincipal& AFiche)
    : FFiche(AFiche), FExceptions(std::uncaught_exceptions()) {
    ++FFiche.FRetenuesActualisation;
}

TFormServeurPrincipal::TRetenueActualisations::~TRetenueActualisations() {
    if (--FFiche.FRetenuesActualisation > 0 || !FFiche.FActualisationDue || std::uncaught_exceptions() > FExceptions)
        return;
    FFiche.FActualisationDue = false;
    FFiche.ActualiserEtat();
}

void TFormServeurPrincipal::AppliquerRegles() {
    if (FRetenuesActualisation > 0) {
        FActualisationDue = true;
        return;
    }
    // Both menus: the rules read the situation alone, and an item either menu holds is one action.
    const TypeSituationMenus situation = Situation();
    for (const TypeItemMenu& item : ItemsMenusAdministration()) {
        QAction* action = FItems.value(QLatin1String(item.Nom));
        if (!action) continue;
        const TypeEtatItemMenu etat = EtatItemMenu(item, situation);
        action->setVisible(etat.Visible);
        const QString nom = QLatin1String(item.Nom);
        const bool conteneur = action->isSeparator() || item.Titre || Conteneurs().contains(nom);
        action->setEnabled(etat.Enabled && (conteneur || CommandeDisponible(nom)));
        // A property set again, even to the same value, sends its change to the action.
        if (const QVariant bouclier = action->property("bouclier"); !bouclier.isValid() || bouclier.toBool() != etat.Bouclier)
            action->setProperty("bouclier", etat.Bouclier);
        if (!item.Separateur()) {
            const QString libelle = LibelleItemMenu(item, situation);
            if (action->text() != libelle) action->setText(libelle);
            if (action->menu()) action->menu()->setTitle(libelle);
        }
        if (item.Etablissements != TypeRegleEtablissement::Aucune)
            AppliquerRegleEtablissements(item, action, etat.Visible && action->isEnabled());
        if (const auto coche = FCoches.constFind(nom); coche != FCoches.constEnd()) action->setChecked((*coche)());
    }
}

void TFormServeurPrincipal::ChangementEtatBase(bool ABaseChargee) {
    FMenuCharge->setVisible(ABaseChargee);
    FMenuDebut->setVisible(!ABaseChargee);
    ActualiserEtat();
}

QLabel* TFormServeurPrincipal::LabelTitre() const { return FLabelTitre; }

QLabel* TFormServeurPrincipal::LabelNomBase() const { return FLabelNomBase; }

void TFormServeurPrincipal::ActualiserTitre() {
    QString titre = QTexte(t::SProduit);
    if (ComPtr<IInformationApplication> information = GetInformationApplication()) {
        const String produit = information->GetNomProduitLong();
        if (!produit.empty()) titre = QTexte(produit);
    }
    if (FServeur->BaseChargee()) {
        titre += QStringLiteral(" - [") + QTexte(ExtractFileName(FServeur->NomFichierBase()));
        if (FServeur->Modifiee()) titre += QTexte(t::SModifie);
        titre += QLatin1Char(']');
    }
    SetCaption(titre);
}

void TFormServeurPrincipal::BaseOuverte(int32_t) { ActualiserEtat(); }

void TFormServeurPrincipal::ActualiserEtat() {
    if (FRetenuesActualisation > 0) {
        FActualisationDue = true;
        return;
    }
    const bool base = FServeur->BaseChargee();
    const bool actif = FServeur->EnService();
    ActualiserTitre();
    if (base) {
        const String fichier = FServeur->NomFichierBase();
        // One blank between the state and the name, whichever state's words end the first part.
        const QString etat = (actif ? QTexte(t::STitreEnService) : QTexte(t::STitreOuverte)).trimmed();
        FLabelTitre->SetTexteEntier(etat + QLatin1Char(' ') + QTexte(ExtractFileName(fichier)));
        const String pilote = FServeur->AdresseServeurPilote();
        FLabelNomBase->SetTexteEntier(pilote.empty() ? QTexte(fichier)
                                                     : QTexte(fichier) + QStringLiteral("  (serveur piloté sur ") +
                                                           QTexte(pilote) + QLatin1Char(')'));
    } else {
        FLabelTitre->SetTexteEntier(QTexte(t::STitreSansBase));
        FLabelNomBase->SetTexteEntier(QString());
    }
    TexteValeur(FLabelNomSauvegarde, base && OnLibelleSauvegarde ? OnLibelleSauvegarde() : QString());
    TexteValeur(FLabelNomArchivage, base && OnLibelleArchivage ? OnLibelleArchivage() : QString());
    AppliquerRegles();
    QAction* activer = FItems.value(QStringLiteral("CmdActiverServeur"));
    activer->setText(actif ? QTexte(t::SArreterServeur) : QTexte(t::SMettreEnService));
    FBtnActivation->SetCaption(activer->text());
    FBtnActivation->setEnabled(base && activer->isEnabled());
    FBtnSauvegarde->setEnabled(base);
    FBtnAfficherConnectes->setEnabled(base && actif);
    FBtnOuvrir->setEnabled(!actif);
    FBtnNouvelle->setEnabled(!actif);
    TexteValeur(FLabelNomConnectes, QTexte(TexteConnectes(actif ? FServeur->Connectes() : TypeConnectesAdministration{})));
    ActualiserOnglets();
    update();
}

void TFormServeurPrincipal::Actualiser() {
    const bool base = FServeur->BaseChargee();
    if (base != (MenuCourant() == FMenuCharge))
        ChangementEtatBase(base);
    else
        ActualiserEtat();
}

void TFormServeurPrincipal::BtnActivationClick() {
    // The stop's question lets events through: a click meanwhile is not a second toggle.
    FGardeActivation.Executer([this] {
        if (AutoriserAcces()) FServeur->BasculerMiseEnService();
        Actualiser();
    });
}

bool TFormServeurPrincipal::Enregistrer(QObject*) { return EnregistrerBaseEtActualiser(); }

bool TFormServeurPrincipal::OuvrirBase(const QString& AFichier, bool AMessages, bool AVerifierFormat,
                                       TypeOptionsOuvertureBase AOptions) {
    const bool ouverte = OuvrirFichierBase(AFichier, AMessages, AVerifierFormat, AOptions);
    Actualiser();
    return ouverte;
}

void TFormServeurPrincipal::ExecuterTraitementsDifferes() {
    while (InterfaceurPrincipalFenetre().ExecuterTraitementDiffere()) {}
}

bool TFormServeurPrincipal::OuvrirBaseChoisie() {
    QString fichier;
    return ChoisirFichier(false, fichier) && OuvrirBase(fichier, true, true, 0);
}

bool TFormServeurPrincipal::CreerBaseChoisie() {
    // The grid and the file asked first: the open base is closed (its changes saved or not as
    // the administrator answers) only once the new one is about to be made.
    if (OnCreerBaseVide) {
        const bool creee = OnCreerBaseVide();
        Actualiser();
        return creee;
    }
    QString fichier;
    if (!ChoisirFichier(true, fichier) || !DemanderFermetureBase()) {
        Actualiser();
        return false;
    }
    const bool creee = CreerBase(fichier, true);
    Actualiser();
    return creee;
}

void TFormServeurPrincipal::showEvent(QShowEvent* AEvent) {
    // In the fonts the skin gave since.
    AjusterTailleMinimale();
    // Within the screen's work area by its size alone: a form larger than the screen is scaled
    // down to fit it, which would shrink the buttons and the menu bar under captions the skin
    // draws at its own size, and cut them; the pages scroll instead (the minimum above).
    if (const QScreen* ecran = screen()) resize(size().boundedTo(ecran->availableGeometry().size()));
    TFenetrePrincipale::showEvent(AEvent);
    if (!FPremierAffichage) return;
    FPremierAffichage = false;
    // Centred on the screen at its first show, as the other forms are on theirs, whether it
    // serves its own base or pilots another server (the window manager would place it anywhere).
    if (const QScreen* ecran = screen(); ecran && !testAttribute(Qt::WA_Moved)) {
        const QRect travail = ecran->availableGeometry();
        move(travail.left() + std::max(0, (travail.width() - width()) / 2),
             travail.top() + std::max(0, (travail.height() - height()) / 2));
    }
    FOngletCourant = FOnglets->currentIndex();
    // Once the window is shown and painted: the start may ask or tell something in a box,
    // whose own loop must not run inside the show.
    QMetaObject::invokeMethod(this, [this] { Demarrer(); }, Qt::QueuedConnection);
}

void TFormServeurPrincipal::Finir() {
    FFini = true;
    TerminerSaisieDynamique(true);
}

void TFormServeurPrincipal::Demarrer() {
    // A stop asked before the window's first turn: nothing is started for it.
    if (FFini) return;
    // The super user without a password is asked for one first: no base is served without it.
    // Once he has one, the console starts locked (the administrator who just chose it excepted).
    TypeSituationMenus situation;
    if (OnCompleterSituation) OnCompleterSituation(situation);
    const bool verrouiller = situation.MotDePasseSPR && FServeur->AdresseServeurPilote().empty();
    if (!verrouiller && OnPremierMotDePasse) OnPremierMotDePasse();
    if (FFini) return;
    if (verrouiller && OnVerrouiller) {
        OnVerrouiller(true);
        SurChangementVerrouillage();
    }
    {
        const TRetenueActualisations retenue(*this);
        FServeur->DemarrerBaseAuLancement();
        Actualiser();
    }
    if (!FPage) MontrerPage(FOnglets->currentIndex());
}

bool TFormServeurPrincipal::ConfirmerArretEnQuittant() {
    // The stop asks itself when clients are connected; a server piloted from here keeps serving;
    // the test tools are asked nothing.
    if (!FServeur->EnService() || FServeur->UtilisateursLogues() || !FServeur->AdresseServeurPilote().empty() ||
        LanceParLesOutilsDeTest())
        return true;
    return MessageSimple(true, t::SConfirmerArretEnQuittant, String(), GMS_Question,
                         TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr, false, true) == cReponseMessageSimpleOui;
}

void TFormServeurPrincipal::closeEvent(QCloseEvent* AEvent) {
    // With a base open the access is checked and the server stopped first. A base in service
    // stops for every client, those still to come too: the administrator confirms it (also with
    // nobody connected), and may refuse, the window then staying. The program's end asks nothing.
    const bool base = FServeur->BaseChargee();
    if (!FFini && base &&
        (!AutoriserAcces() || !ConfirmerArretEnQuittant() || (FServeur->EnService() && !FServeur->ArreterServeur()))) {
        AEvent->ignore();
        Actualiser();
        return;
    }
    AEvent->accept();
    TFenetrePrincipale::closeEvent(AEvent);
    FServeur->Quitter();
}
