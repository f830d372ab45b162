#include "ui/principale/FicheServeurPrincipal.h"

#include "foundation/files/NomsFichiers.h"
#include "foundation/options/WinOptions.h"
#include "ui/controls/ChainesQt.h"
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

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

namespace t = textes_serveur_principal;

// The menus' colours and measures (both menus alike).
void ApparenceMenuServeur(TVqMainMenu* AMenu) {
    AMenu->MenuItemHeight = 21;
    AMenu->SeparatorHeight = 10;
    AMenu->BarWidth = 26;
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
    AMenu->AppliquerApparence();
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
    : TFenetrePrincipale(AServeur, AOwner), FServeur(AServeur), FMenuInterne(OptionsVeltrane.debug),
      FMenuDebugCalcul(OptionsVeltrane.menu_debug_calcul) {
    setObjectName(QStringLiteral("FormServeurPrincipal"));
    SetCaption(QStringLiteral("TLX Serveur"));
    SetFermer(true);
    CreerMenus();
    CreerPanneaux();
    resize(870, 770);
    DefinirCommande(QStringLiteral("CmdActiverServeur"), [this] { BtnActivationClick(); });
    DefinirCommande(QStringLiteral("Quitter1"), [this] { close(); });
    DefinirCommande(QStringLiteral("CmdQuitter"), [this] { close(); });
    for (const char* ouvrir : {"Chargerunebase1", "CmdChargerBase"})
        DefinirCommande(QLatin1String(ouvrir), [this] { OuvrirBaseChoisie(); });
    for (const char* vide : {"CmdNouvelleBaseVide1", "CmdNouvelleBaseVide"})
        DefinirCommande(QLatin1String(vide), [this] { CreerBaseChoisie(); });
    DefinirCommande(QStringLiteral("CmdEnregistrer"), [this] { Enregistrer(nullptr); });
    DefinirCommande(QStringLiteral("CmdEnregistrerSous"), [] { EnregistrerSous(QString(), true); });
    for (const char* apropos : {"Apropos1", "Apropos2"})
        DefinirCommande(QLatin1String(apropos), [this] { TAboutBox::Montrer(this); });
    ChangementEtatBase(false);
}

TFormServeurPrincipal::~TFormServeurPrincipal() = default;

void TFormServeurPrincipal::CreerMenus() {
    FMenuDebut = new TVqMainMenu(Client());
    FMenuDebut->setObjectName(QStringLiteral("MenuDebut"));
    FMenuCharge = new TVqMainMenu(Client());
    FMenuCharge->setObjectName(QStringLiteral("MenuCharge"));
    QHash<QString, TVqPopupMenu*> listes;
    for (const TypeItemMenu& item : ItemsMenusAdministration()) {
        TVqMainMenu* barre = item.Menu == TypeMenuAdministration::Debut ? FMenuDebut : FMenuCharge;
        const QString nom = QLatin1String(item.Nom);
        if (!item.Parent) {
            TVqPopupMenu* liste = barre->AjouterMenu(item.Caption, nom);
            listes.insert(nom, liste);
            FItems.insert(nom, liste->menuAction());
            continue;
        }
        TVqPopupMenu* parent = listes.value(QLatin1String(item.Parent));
        if (!parent) continue;
        const bool sousMenu = item.SousMenu || std::any_of(ItemsMenusAdministration().begin(), ItemsMenusAdministration().end(),
                                          [&](const TypeItemMenu& i) { return i.Parent && nom == QLatin1String(i.Parent); });
        QAction* action = nullptr;
        if (item.Caption == QLatin1String("-")) {
            action = parent->addSeparator();
        } else if (sousMenu) {
            auto* liste = new TVqPopupMenu(parent);
            liste->setTitle(item.Caption);
            liste->setObjectName(nom);
            listes.insert(nom, liste);
            action = parent->addMenu(liste);
        } else {
            action = parent->AjouterElement(item.Caption, [this, nom] { Executer(nom); });
        }
        action->setObjectName(nom);
        FItems.insert(nom, action);
    }
    for (TVqMainMenu* barre : {FMenuDebut, FMenuCharge}) {
        ApparenceMenuServeur(barre);
        // The menus are refreshed as they open: the rules read the server's state of that moment.
        for (QAction* action : barre->actions())
            AssocierMiseAJourMenu(action, [this, barre] {
                if (barre == MenuCourant()) AppliquerRegles(barre);
            });
    }
    if (QAction* verification = FItems.value(QStringLiteral("CmdVerificationBase"))) verification->setCheckable(true);
    if (QAction* ouvrir = FItems.value(QStringLiteral("Chargerunebase1"))) ouvrir->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    if (QAction* ouvrir = FItems.value(QStringLiteral("CmdChargerBase"))) ouvrir->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
}

void TFormServeurPrincipal::CreerPanneaux() {
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    colonne->addWidget(FMenuDebut);
    colonne->addWidget(FMenuCharge);

    auto* panelHaut = new QWidget(Client());
    panelHaut->setObjectName(QStringLiteral("PanelHaut"));
    panelHaut->setFixedHeight(41);
    auto* haut = new QHBoxLayout(panelHaut);
    haut->setContentsMargins(8, 0, 20, 0);
    // A long base name ends with an ellipsis, whole in the hint.
    FLabelTitre = new TVqLabelElide(Qt::ElideRight, panelHaut);
    FLabelTitre->SetTexteEntier(QStringLiteral("Serveur TLX"));
    FLabelTitre->setObjectName(QStringLiteral("LabelTitre"));
    QFont gras = FLabelTitre->font();
    gras.setBold(true);
    gras.setPointSize(gras.pointSize() + 2);
    FLabelTitre->setFont(gras);
    FBtnActivation = new TVqbsSkinButton(panelHaut);
    FBtnActivation->setObjectName(QStringLiteral("btnActivation"));
    FBtnActivation->SetCaption(QTexte(t::SMettreEnService));
    FBtnActivation->setFixedSize(186, 26);
    connect(FBtnActivation, &QPushButton::clicked, this, [this] { BtnActivationClick(); });
    haut->addWidget(FLabelTitre, 1);
    haut->addWidget(FBtnActivation);
    colonne->addWidget(panelHaut);

    FPanelTitre = new TVqPanelArrondi(Client());
    FPanelTitre->setObjectName(QStringLiteral("PanelTitre"));
    FPanelTitre->setFixedHeight(104);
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
            [this] { Executer(FServeur->BaseChargee() ? QStringLiteral("CmdChargerBase") : QStringLiteral("Chargerunebase1")); });
    connect(FBtnNouvelle, &QPushButton::clicked, this, [this] {
        // The new-base submenu of the current menu, under the button.
        const QString nom = MenuCourant() == FMenuCharge ? QStringLiteral("NouvelleBase") : QStringLiteral("Nouvellebase1");
        if (QAction* action = FItems.value(nom))
            if (auto* liste = dynamic_cast<TVqPopupMenu*>(action->menu())) {
                AppliquerRegles(MenuCourant());
                const QPoint p = FBtnNouvelle->mapToGlobal(QPoint(0, FBtnNouvelle->height()));
                liste->Popup(p.x(), p.y());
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
    for (int i = 0; i < 4; ++i) {
        auto* titre = new QLabel(QString::fromUtf8(titres[i]), FPanelTitre);
        // The base's path shortened in its middle, whole in the hint.
        auto* valeur = i == 0 ? new TVqLabelElide(Qt::ElideMiddle, FPanelTitre) : new QLabel(FPanelTitre);
        valeur->setObjectName(QLatin1String(noms[i]));
        valeur->setFont(gras);
        grille->addWidget(titre, i, 1);
        grille->addWidget(valeur, i, 2);
        if (i == 0) FLabelNomBase = static_cast<TVqLabelElide*>(valeur);
        if (i == 1) FLabelNomConnectes = valeur;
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
        FOnglets->addTab(feuille, QString::fromUtf8(onglet[1]));
    }
    zone->addWidget(FOnglets);
    connect(FOnglets, &QTabWidget::currentChanged, this, [this](int AIndex) { MontrerPage(AIndex); });
    colonne->addWidget(pages, 1);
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

void TFormServeurPrincipal::MontrerPage(int AIndex) {
    // The page that goes takes what it holds with it (the connection settings are stored then).
    delete FPage;
    FPage = nullptr;
    QWidget* feuille = FOnglets->widget(AIndex);
    const auto creation = FCreationsPages.constFind(AIndex);
    if (!feuille || creation == FCreationsPages.constEnd() || !*creation) return;
    try {
        FPage = (*creation)(feuille);
    } catch (const std::exception&) {
        // A page that cannot be built leaves its tab empty.
        FPage = nullptr;
    }
    if (!FPage) return;
    feuille->layout()->addWidget(FPage);
    FPage->show();
}

void TFormServeurPrincipal::ActualiserOnglets() {
    const bool actif = FServeur->EnService();
    const int serveurActif = int(TypeOngletServeur::ServeurActif);
    if (FOnglets->isTabVisible(serveurActif) == actif) return;
    FOnglets->setTabVisible(serveurActif, actif);
    if (actif)
        FOnglets->setCurrentIndex(serveurActif);
    else if (FOnglets->currentIndex() == serveurActif || FOnglets->currentIndex() < 0)
        FOnglets->setCurrentIndex(int(TypeOngletServeur::Connexion));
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
    AppliquerRegles(MenuCourant());
}

void TFormServeurPrincipal::DefinirMenusInternes(bool AInterne, bool ADebugCalcul) {
    FMenuInterne = AInterne;
    FMenuDebugCalcul = ADebugCalcul;
    ActualiserEtat();
}

void TFormServeurPrincipal::Executer(const QString& ANom) {
    const auto commande = FCommandes.constFind(ANom);
    if (commande == FCommandes.constEnd()) return;
    // The command may close the window or change the state: a copy runs.
    const std::function<void()> f = *commande;
    f();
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
    return s;
}

void TFormServeurPrincipal::AppliquerRegles(TVqMainMenu* AMenu) {
    const TypeSituationMenus situation = Situation();
    const TypeMenuAdministration menu = AMenu == FMenuCharge ? TypeMenuAdministration::Charge : TypeMenuAdministration::Debut;
    for (const TypeItemMenu& item : ItemsMenusAdministration()) {
        if (item.Menu != menu) continue;
        QAction* action = FItems.value(QLatin1String(item.Nom));
        if (!action) continue;
        const TypeEtatItemMenu etat = EtatItemMenu(item, situation);
        action->setVisible(etat.Visible);
        const bool conteneur = action->menu() || action->isSeparator() || !item.Parent;
        action->setEnabled(etat.Enabled && (conteneur || CommandeDisponible(QLatin1String(item.Nom))));
        action->setProperty("bouclier", etat.Bouclier);
        if (const auto coche = FCoches.constFind(QLatin1String(item.Nom)); coche != FCoches.constEnd())
            action->setChecked((*coche)());
    }
}

void TFormServeurPrincipal::ChangementEtatBase(bool ABaseChargee) {
    FMenuCharge->setVisible(ABaseChargee);
    FMenuDebut->setVisible(!ABaseChargee);
    ActualiserEtat();
}

void TFormServeurPrincipal::ActualiserEtat() {
    const bool base = FServeur->BaseChargee();
    const bool actif = FServeur->EnService();
    if (base) {
        const String fichier = FServeur->NomFichierBase();
        FLabelTitre->SetTexteEntier((actif ? QTexte(t::STitreEnService) : QTexte(t::STitreOuverte)) +
                                    QLatin1Char(' ') + QTexte(ExtractFileName(fichier)));
        const String pilote = FServeur->AdresseServeurPilote();
        FLabelNomBase->SetTexteEntier(pilote.empty() ? QTexte(fichier)
                                                     : QTexte(fichier) + QStringLiteral("  (serveur piloté sur ") +
                                                           QTexte(pilote) + QLatin1Char(')'));
        if (QAction* apropos = FItems.value(QStringLiteral("CmdAProposDeLaBase")))
            apropos->setText(QStringLiteral("A propos de ") + QTexte(fichier));
    } else {
        FLabelTitre->SetTexteEntier(QTexte(t::STitreSansBase));
        FLabelNomBase->SetTexteEntier(QString());
    }
    QAction* activer = FItems.value(QStringLiteral("CmdActiverServeur"));
    activer->setText(actif ? QTexte(t::SArreterServeur) : QTexte(t::SMettreEnService));
    FBtnActivation->SetCaption(activer->text());
    FBtnActivation->setEnabled(base && activer->isEnabled());
    FBtnSauvegarde->setEnabled(base);
    FBtnAfficherConnectes->setEnabled(base && actif);
    FBtnOuvrir->setEnabled(!actif);
    FBtnNouvelle->setEnabled(!actif);
    FLabelNomConnectes->setText(QTexte(TexteConnectes(actif ? FServeur->Connectes() : TypeConnectesAdministration{})));
    AppliquerRegles(MenuCourant());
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
    FServeur->BasculerMiseEnService();
    Actualiser();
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
    TFenetrePrincipale::showEvent(AEvent);
    if (!FPremierAffichage) return;
    FPremierAffichage = false;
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
    FServeur->DemarrerBaseAuLancement();
    Actualiser();
    if (!FPage) MontrerPage(FOnglets->currentIndex());
}

void TFormServeurPrincipal::closeEvent(QCloseEvent* AEvent) {
    // With a base open the server must be stopped first; the administrator may refuse when
    // clients are connected, and the window then stays.
    if (FServeur->BaseChargee() && FServeur->EnService() && !FServeur->ArreterServeur()) {
        AEvent->ignore();
        Actualiser();
        return;
    }
    AEvent->accept();
    TFenetrePrincipale::closeEvent(AEvent);
    FServeur->Quitter();
}
