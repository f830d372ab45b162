#include "ui/bureau/RechercheFichiers.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/VqGroupBox.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QStorageInfo>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

TLX_CLASS_IMPL(TRechercheFichiers)

namespace recherche_fichiers {

namespace fs = std::filesystem;

const QStringList cExtensions = {QStringLiteral(".TLX"), QStringLiteral(".BAK"), QStringLiteral(".TMP"),
                                 QStringLiteral(".ARCH")};
TRechercheFichiers* g_ouverte = nullptr;

QString Taille(uint32_t ATaille) {
    return ATaille / 1024 != 0 ? QString::number(ATaille / 1024 + 1) + QStringLiteral(" Ko") : QString::number(ATaille);
}

// The sub-folders of a folder, not through a link (a loop of links then ends); none when it
// cannot be read.
QStringList SousDossiers(const QString& ADossier) {
    QStringList dossiers;
    std::error_code erreur;
    for (fs::directory_iterator i(fs::path(ADossier.toStdString()), fs::directory_options::skip_permission_denied, erreur), fin;
         !erreur && i != fin; i.increment(erreur)) {
        std::error_code e;
        if (fs::is_directory(i->symlink_status(e)))
            dossiers << QString::fromStdString(i->path().string());
    }
    dossiers.sort();
    return dossiers;
}

bool DesTypesDuProduit(const QString& AChemin) {
    const QString chemin = AChemin.toUpper();
    return std::any_of(cExtensions.begin(), cExtensions.end(), [&](const QString& E) { return chemin.contains(E); });
}

} // namespace recherche_fichiers

std::vector<TypeLigne> TXiLigne::DansLOrdre(int AColonne) const {
    std::vector<TypeLigne> lignes = FLignes;
    const auto texte = [](const QString& A, const QString& B) {
        return QString::localeAwareCompare(A.toLower(), B.toLower()) < 0;
    };
    switch (AColonne) {
    case 1:
        std::stable_sort(lignes.begin(), lignes.end(), [&](const TypeLigne& A, const TypeLigne& B) { return texte(A.Dossier, B.Dossier); });
        break;
    case 2:
        std::stable_sort(lignes.begin(), lignes.end(), [](const TypeLigne& A, const TypeLigne& B) { return A.Taille < B.Taille; });
        break;
    case 3:
        std::stable_sort(lignes.begin(), lignes.end(),
                         [](const TypeLigne& A, const TypeLigne& B) { return A.DateModif < B.DateModif; });
        break;
    default:
        std::stable_sort(lignes.begin(), lignes.end(), [&](const TypeLigne& A, const TypeLigne& B) { return texte(A.Nom, B.Nom); });
    }
    return lignes;
}

TRechercheFichiers* RechercheFichiersOuverte() {
    return recherche_fichiers::g_ouverte;
}

void ViderSousMenu(QMenu* AMenu) {
    while (AMenu && !AMenu->actions().isEmpty()) {
        QAction* a = AMenu->actions().front();
        AMenu->removeAction(a);
        if (a->parent() == AMenu) delete a;
    }
}

TRechercheFichiers::TRechercheFichiers(QWidget* AOwner) : TVqSkinFormArrondie(AOwner) {
    setObjectName(QStringLiteral("RechercheFichiers"));
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(8, 8, 8, 8);
    colonne->setSpacing(6);
    auto* groupe = new TVqSkinGroupBox(Client());
    groupe->setObjectName(QStringLiteral("GroupBox1"));
    groupe->SetCaption(QStringLiteral(" Recherche de fichiers "));
    auto* grille = new QGridLayout(groupe);
    grille->setContentsMargins(10, 20, 10, 10);
    grille->addWidget(new QLabel(QStringLiteral("Nom :"), groupe), 0, 0);
    FComboRech = new TVqbsSkinComboBox(groupe);
    FComboRech->setObjectName(QStringLiteral("ComboRech"));
    FComboRech->setEditable(true);
    FComboRech->addItems({QStringLiteral("*.Tlx (les bases TLX)"), QStringLiteral("*.Bak (les copies de secours TLX)"),
                          QStringLiteral("*.Tmp (les copies de sauvegarde automatique TLX)"),
                          QStringLiteral("*.Arch (les archives automatiques TLX)")});
    FComboRech->setEditText(QStringLiteral("*.tlx"));
    FComboRech->setMinimumWidth(320);
    grille->addWidget(FComboRech, 0, 1);
    grille->addWidget(new QLabel(QStringLiteral("Rechercher dans :"), groupe), 1, 0);
    FLecteur = new TVqbsSkinComboBox(groupe);
    FLecteur->setObjectName(QStringLiteral("Lecteur"));
    // The mounted volumes stand for the drives.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) FLecteur->addItem(volume.rootPath());
    grille->addWidget(FLecteur, 1, 1);
    auto* haut = new QHBoxLayout;
    haut->addWidget(groupe, 1);
    auto* boutons = new QVBoxLayout;
    const auto bouton = [&](const QString& ACaption, const char* ANom) {
        auto* b = new TVqbsSkinButton(Client());
        b->setObjectName(QString::fromLatin1(ANom));
        b->SetCaption(ACaption);
        b->setFixedSize(180, 24);
        boutons->addWidget(b);
        return b;
    };
    FRechercher = bouton(QStringLiteral("Rec&hercher"), "Rechercher");
    FArreter = bouton(QStringLiteral("Arr&êter"), "Arreter");
    FOuvrir = bouton(QStringLiteral("&Ouvrir le fichier sélectionné"), "OuvrirFichier");
    FAnnuler = bouton(QStringLiteral("&Annuler"), "Annuler");
    FAnnuler->SetCancel(true);
    boutons->addStretch();
    haut->addLayout(boutons);
    colonne->addLayout(haut);
    colonne->addWidget(new QLabel(QStringLiteral("Résultats :"), Client()));
    FListe = new QTreeWidget(Client());
    FListe->setObjectName(QStringLiteral("ListeRecherche"));
    FListe->setRootIsDecorated(false);
    FListe->setColumnCount(4);
    FListe->setHeaderLabels({QStringLiteral("Nom"), QStringLiteral("Dans le dossier"), QStringLiteral("Taille"),
                             QStringLiteral("Modifié")});
    FListe->setSelectionMode(QAbstractItemView::SingleSelection);
    FListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FListe->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    FListe->setMinimumSize(680, 220);
    const int largeur = 680 - 195;
    FListe->setColumnWidth(0, 2 * largeur / 5);
    FListe->setColumnWidth(1, 3 * largeur / 5);
    FListe->setColumnWidth(2, 70);
    FListe->setColumnWidth(3, 105);
    FListe->header()->setSectionsClickable(true);
    FListe->installEventFilter(this);
    colonne->addWidget(FListe, 1);
    FTrouve = new QLabel(Client());
    FTrouve->setObjectName(QStringLiteral("PanelTrouve"));
    FTrouve->setFrameShape(QFrame::StyledPanel);
    FTrouve->setMinimumHeight(20);
    colonne->addWidget(FTrouve);

    FArreter->setEnabled(false);
    FOuvrir->setEnabled(false);
    QObject::connect(FRechercher, &QAbstractButton::clicked, this, [this] { RechercherClick(); });
    QObject::connect(FArreter, &QAbstractButton::clicked, this, [this] { ArreterClick(); });
    QObject::connect(FOuvrir, &QAbstractButton::clicked, this, [this] { OuvrirFichierClick(); });
    QObject::connect(FAnnuler, &QAbstractButton::clicked, this, [this] { Terminer(2); });
    QObject::connect(FListe, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionChangee(); });
    QObject::connect(FListe, &QTreeWidget::itemDoubleClicked, this, [this] { OuvrirFichierClick(); });
    QObject::connect(FListe->header(), &QHeaderView::sectionClicked, this, [this](int C) { ListeRechercheColumnClick(C); });
    QObject::connect(FComboRech, &QComboBox::editTextChanged, this, [this](const QString& ATexte) {
        FOuvrir->setEnabled(false);
        if (ATexte.isEmpty()) FComboRech->setEditText(QStringLiteral("*"));
        AfficheLeTitre();
    });
    QObject::connect(FLecteur, &QComboBox::currentTextChanged, this, [this] {
        FOuvrir->setEnabled(false);
        AfficheLeTitre();
    });
    AfficheLeTitre();
    Client()->layout()->activate();
    SetClientWidth(colonne->sizeHint().width());
    SetClientHeight(colonne->sizeHint().height() + 80);
    // Laid out for its size: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

void TRechercheFichiers::ChoisirRacine(const QString& ARacine) {
    int i = FLecteur->findText(ARacine);
    if (i < 0) {
        FLecteur->addItem(ARacine);
        i = FLecteur->count() - 1;
    }
    FLecteur->setCurrentIndex(i);
}

QString TRechercheFichiers::Racine() const {
    return FLecteur->currentText();
}

void TRechercheFichiers::AfficheLeTitre() {
    QString racine = Racine();
    if (!racine.endsWith(QLatin1Char('/'))) racine += QLatin1Char('/');
    FTitreTexte = racine + FComboRech->currentText();
    SetCaption(QStringLiteral("Rechercher : Fichiers nommés ") + FTitreTexte);
}

void TRechercheFichiers::RechercherClick() {
    namespace r = recherche_fichiers;
    FMasque = QStringLiteral("*");
    if (!FComboRech->currentText().contains(QLatin1Char('.')))
        FComboRech->setEditText(FComboRech->currentText() + QStringLiteral(".tlx"));
    FArreter->setEnabled(true);
    FAnnuler->setEnabled(false);
    FStop = false;
    FOuvrir->setEnabled(false);
    const QString texte = FComboRech->currentText();
    const QString majuscules = texte.toUpper();
    for (const QString& extension : r::cExtensions)
        if (const qsizetype p = majuscules.indexOf(extension); p >= 0) {
            FMasque = texte.left(p + extension.size());
            break;
        }
    RechercheGenerale(Racine());
}

void TRechercheFichiers::RechercheGenerale(const QString& ARacine) {
    namespace r = recherche_fichiers;
    FTable = TXiLigne();
    FRecherchee = true;
    FListe->clear();
    FNombreFichiers = 0;
    FNombreDossiers = 0;
    FRechercher->setEnabled(false);
    QStringList niveau = r::SousDossiers(ARacine);
    RechercheZoV(ARacine);
    while (!niveau.isEmpty() && !FStop) {
        QStringList suivant;
        for (const QString& dossier : niveau) {
            QCoreApplication::processEvents();
            if (ApresDossier) ApresDossier();
            if (FStop) break;
            suivant << r::SousDossiers(dossier);
            RechercheZoV(dossier);
        }
        niveau = suivant;
    }
    FAnnuler->setEnabled(true);
    FArreter->setEnabled(false);
    FRechercher->setEnabled(true);
    if (FStop)
        FTrouve->setText(QStringLiteral("%1 fichier(s) trouvés sur %2 dossiers parcourus (Recherche stoppée...)")
                             .arg(FNombreFichiers)
                             .arg(FNombreDossiers));
}

void TRechercheFichiers::RechercheZoV(const QString& ADossier) {
    namespace fs = std::filesystem;
    const QRegularExpression masque(QRegularExpression::wildcardToRegularExpression(FMasque),
                                    QRegularExpression::CaseInsensitiveOption);
    std::error_code erreur;
    for (fs::directory_iterator i(fs::path(ADossier.toStdString()), fs::directory_options::skip_permission_denied, erreur), fin;
         !erreur && i != fin; i.increment(erreur)) {
        std::error_code e;
        if (!fs::is_regular_file(i->symlink_status(e))) continue;
        const QString nom = QString::fromStdString(i->path().filename().string());
        if (!masque.match(nom).hasMatch()) continue;
        TypeLigne ligne;
        ligne.Nom = nom;
        ligne.Dossier = ADossier;
        ligne.Taille = uint32_t(std::min<uintmax_t>(i->file_size(e), UINT32_MAX));
        ligne.DateModif = QFileInfo(QString::fromStdString(i->path().string())).lastModified();
        AjouterUnFichierALaListe(ligne);
        FTable.Ajouter(ligne);
        ++FNombreFichiers;
    }
    ++FNombreDossiers;
    AfficherCompteurs();
}

void TRechercheFichiers::AjouterUnFichierALaListe(const TypeLigne& ALigne) {
    auto* item = new QTreeWidgetItem(FListe);
    item->setText(0, ALigne.Nom);
    item->setText(1, ALigne.Dossier);
    item->setText(2, recherche_fichiers::Taille(ALigne.Taille));
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(3, QLocale().toString(ALigne.DateModif, QLocale::ShortFormat));
}

void TRechercheFichiers::AfficherCompteurs() {
    FTrouve->setText(QStringLiteral("%1 fichier(s) trouvés sur %2 dossiers parcourus.").arg(FNombreFichiers).arg(FNombreDossiers));
}

void TRechercheFichiers::ArreterClick() {
    FOuvrir->setEnabled(false);
    FStop = true;
}

void TRechercheFichiers::ListeRechercheColumnClick(int AColonne) {
    if (!FRecherchee) return;
    FOuvrir->setEnabled(false);
    const QSignalBlocker bloque(FListe);
    FListe->clear();
    for (const TypeLigne& ligne : FTable.DansLOrdre(AColonne)) AjouterUnFichierALaListe(ligne);
}

void TRechercheFichiers::SelectionnerLigne(int ALigne) {
    if (QTreeWidgetItem* item = FListe->topLevelItem(ALigne)) FListe->setCurrentItem(item);
}

QString TRechercheFichiers::CheminSelectionne() const {
    const QList<QTreeWidgetItem*> choisis = FListe->selectedItems();
    if (choisis.isEmpty()) return {};
    return QDir(choisis.front()->text(1)).filePath(choisis.front()->text(0));
}

void TRechercheFichiers::SelectionChangee() {
    const QString chemin = CheminSelectionne();
    if (chemin.isEmpty()) return;
    // Selecting a result stops a running search.
    FStop = true;
    FOuvrir->setEnabled(recherche_fichiers::DesTypesDuProduit(chemin));
}

void TRechercheFichiers::OuvrirFichierClick() {
    const QString chemin = CheminSelectionne();
    if (chemin.isEmpty() || !OuvrirFichierBase) return;
    if (OuvrirFichierBase(chemin)) Terminer(1);
}

void TRechercheFichiers::SupprimerSelection() {
    namespace fs = std::filesystem;
    const QList<QTreeWidgetItem*> choisis = FListe->selectedItems();
    const QString chemin = CheminSelectionne();
    if (chemin.isEmpty()) return;
    if (MessageSimple(true, STexte(QStringLiteral("Confirmez-vous la suppression du fichier \n") + chemin),
                      u"", GMS_Question, TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr, false,
                      true) != cReponseMessageSimpleOui)
        return;
    // Only a file of the product's kinds, never through a link.
    std::error_code e;
    const fs::path p(chemin.toStdString());
    const QString extension = QString::fromStdString(p.extension().string()).toUpper();
    if (recherche_fichiers::cExtensions.contains(extension) && fs::is_regular_file(fs::symlink_status(p, e)))
        fs::remove(p, e);
    delete choisis.front();
}

int TRechercheFichiers::ShowModal() {
    FResultat = 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    recherche_fichiers::g_ouverte = this;
    QEventLoop boucle;
    while (FResultat == 0 && isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
    recherche_fichiers::g_ouverte = nullptr;
    hide();
    if (FResultat == 0) FResultat = 2;
    return FResultat;
}

void TRechercheFichiers::Terminer(int AResultat) {
    FResultat = AResultat;
    hide();
}

void TRechercheFichiers::hideEvent(QHideEvent* AEvent) {
    FStop = true;
    TVqSkinFormArrondie::hideEvent(AEvent);
}

bool TRechercheFichiers::eventFilter(QObject* AObjet, QEvent* AEvenement) {
    if (AObjet == FListe && AEvenement->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(AEvenement)->key() == Qt::Key_Delete) {
        SupprimerSelection();
        return true;
    }
    return TVqSkinFormArrondie::eventFilter(AObjet, AEvenement);
}

int AfficherRechercheFichiers(const std::function<bool(const QString&)>& AOuvrir) {
    TRechercheFichiers fiche;
    fiche.OuvrirFichierBase = AOuvrir;
    return fiche.ShowModal();
}
