// The administration window's gallery in the window module: the dialogs the window opens, the
// box that asks for a piloted server's account, and what the administration windows' program
// needs to picture the window with each menu open (the window's pages come from that program).

#include "ui/galerie/Galerie.h"

#include "foundation/options/OptionsCommunProduits.h"
#include "foundation/options/OptionsWrapperLibrairies.h"
#include "foundation/options/OptionsWrapperTest.h"
#include "foundation/options/WinOptions.h"
#include "ui/formes/FicheParametrageVeltrane.h"
#include "ui/principale/AboutBox.h"
#include "ui/principale/ConnexionPilotage.h"
#include "ui/principale/DialoguesEtendus.h"
#include "server/miseenservice/AdministrationServeur.h"
#include "ui/principale/FicheServeurPrincipal.h"
#include "ui/principale/MenusAdministration.h"
#include "ui/controls/VqMainMenu.h"
#include "ui/controls/VqPopupMenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QSplitter>
#include <QTableWidget>
#include <QToolTip>
#include <QTreeView>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QPainter>
#include <QPointer>

#include <cstdio>
#include <utility>
#include <vector>

void VerifierEtatFenetrePrincipaleGalerie(TFormServeurPrincipal& AFiche) {
    // The items of the bar shown.
    const TypeMenuAdministration courant = AFiche.MenuCourant() && AFiche.MenuCourant()->objectName() == u"MenuCharge"
                                               ? TypeMenuAdministration::Charge
                                               : TypeMenuAdministration::Debut;
    for (const TypeItemMenu* item : ItemsDuMenu(courant)) {
        const QAction* action = AFiche.Item(QLatin1String(item->Nom));
        if (!action || !action->isVisible() || !action->isEnabled()) continue;
        const bool conteneur = item->Titre || action->menu() || action->isSeparator() || item->Liste;
        if (!conteneur && !AFiche.CommandeDisponible(QLatin1String(item->Nom)))
            SignalerDefautGalerie(QStringLiteral("élément de menu actif sans commande : %1 (%2)")
                                      .arg(QLatin1String(item->Nom), item->Caption));
    }
    if (!AFiche.Serveur() || !AFiche.Serveur()->EnService()) return;
    for (const char* nom : {"PanelSaisiePortDEcouteUDP", "PanelSaisiePortDEcouteTCP"})
        for (const QWidget* w : AFiche.findChildren<QWidget*>(QLatin1String(nom)))
            if (w->isVisible() && w->isEnabled())
                SignalerDefautGalerie(QStringLiteral("port modifiable en service : %1").arg(QLatin1String(nom)));
}

namespace {

// A list as it shows: filled by its owner, measured, drawn.
QImage ImageListeGalerie(QMenu& AListe) {
    emit AListe.aboutToShow();
    AListe.ensurePolished();
    AListe.adjustSize();
    return ImageFenetreGalerie(AListe);
}

// The window's picture with popups drawn over it, each at its point (the window's coordinates),
// grown on the gallery's dark sheet where they pass it.
QImage AvecSurgissantesGalerie(const QImage& AFenetre, const std::vector<std::pair<QPoint, QImage>>& ASurgissantes) {
    QRect tout(QPoint(0, 0), AFenetre.size());
    for (const auto& [point, image] : ASurgissantes) tout |= QRect(point, image.size());
    QImage image(tout.size(), QImage::Format_ARGB32);
    image.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&image);
    p.drawImage(-tout.topLeft(), AFenetre);
    for (const auto& [point, surgissante] : ASurgissantes) p.drawImage(point - tout.topLeft(), surgissante);
    return image;
}

} // namespace

QImage AvecMenuOuvertGalerie(TFormServeurPrincipal& AFiche, QAction* AMenu, QAction* ASousMenu) {
    VerifierEtatFenetrePrincipaleGalerie(AFiche);
    QImage image = ImageFenetreGalerie(AFiche);
    auto* liste = dynamic_cast<TVqPopupMenu*>(AMenu->menu());
    if (!liste) return image;
    TVqMainMenu* barre = AFiche.MenuCourant();
    barre->setActiveAction(AMenu);
    const QRect titre = barre->actionGeometry(AMenu);
    const QPoint origine = barre->mapTo(&AFiche, titre.bottomLeft());
    std::vector<std::pair<QPoint, QImage>> surgissantes;
    surgissantes.emplace_back(barre->mapTo(&AFiche, QPoint(0, 0)), ImageFenetreGalerie(*barre));
    surgissantes.emplace_back(origine, ImageListeGalerie(*liste));
    if (QMenu* sous = ASousMenu ? ASousMenu->menu() : nullptr) {
        liste->setActiveAction(ASousMenu);
        surgissantes.back().second = ImageFenetreGalerie(*liste);
        const QRect element = liste->actionGeometry(ASousMenu);
        surgissantes.emplace_back(origine + QPoint(liste->width() - 2, element.top()), ImageListeGalerie(*sous));
        liste->setActiveAction(nullptr);
    }
    barre->setActiveAction(nullptr);
    return AvecSurgissantesGalerie(image, surgissantes);
}

QImage AvecMenuSurgissantGalerie(TFormServeurPrincipal& AFiche, QMenu& AMenu, const QPoint& APoint) {
    VerifierEtatFenetrePrincipaleGalerie(AFiche);
    const QImage image = ImageFenetreGalerie(AFiche);
    return AvecSurgissantesGalerie(image, {{APoint, ImageListeGalerie(AMenu)}});
}

bool RendreGalerieC87(const QString& ADossier) {
    QDir().mkpath(ADossier);
    bool fait = true;
    {
        // The account asked again after a refusal.
        std::unique_ptr<QWidget> boite = CreerBoiteConnexionPilotage(
            u"127.0.0.1:49500", u"Identifiant ou mot de passe refusé par le serveur.", u"SPR");
        boite->show();
        QApplication::processEvents();
        fait &= EcrireImageGalerie(ImageFenetreGalerie(*boite), ADossier, QStringLiteral("boite-connexion-pilotage"));
    }
    {
        // While the account typed is tried: the box stays, its controls still.
        std::unique_ptr<QWidget> boite = CreerBoiteConnexionPilotage(u"127.0.0.1:49500", SConnexionPilotageEnCours, u"SPR");
        for (QWidget* w : boite->findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w)) w->setEnabled(false);
        boite->show();
        QApplication::processEvents();
        fait &= EcrireImageGalerie(ImageFenetreGalerie(*boite), ADossier, QStringLiteral("boite-connexion-pilotage-essai"));
    }
    {
        // The save dialog of a compacted copy, a base chosen.
        // In a folder of its own, holding what a school's folder holds.
        QTemporaryDir dossier;
        for (const char* f : {"LyceeDesTilleuls.tlx", "LyceeDesTilleuls(tlx).zip", "CollegeDuPort(tlx).zip"})
            QFile(dossier.filePath(QLatin1String(f))).open(QIODevice::WriteOnly);
        TParametreZipSaveDialog dialogue;
        dialogue.setWindowTitle(QStringLiteral("Archiver et compacter une base"));
        dialogue.setNameFilter(QStringLiteral("Bases compactées (*.zip)"));
        dialogue.ChoisirBase(dossier.filePath(QStringLiteral("LyceeDesTilleuls.tlx")));
        dialogue.Parametre(1)->setChecked(true);
        dialogue.resize(720, 520);
        dialogue.show();
        // The folder's list is read by a thread of the dialog's model.
        for (int i = 0; i < 50; ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        fait &= EcrireImageGalerie(ImageFenetreGalerie(dialogue), ADossier, QStringLiteral("dialogue-compactage"));
    }
    {
        // The folder chooser over a school's folder, its action button captioned.
        QTemporaryDir dossier;
        for (const char* d : {"ARCHIVES", "EXPORTS", "SAUVEGARDES"}) QDir(dossier.path()).mkdir(QLatin1String(d));
        TChoixRepertoireDialog dialogue;
        dialogue.setWindowTitle(QStringLiteral("Enregistrer dans"));
        dialogue.LabelToButtonAction = QStringLiteral("Valider");
        dialogue.setLabelText(QFileDialog::Accept, dialogue.LabelToButtonAction);
        dialogue.SetFullPath(dossier.path());
        dialogue.resize(820, 420);
        dialogue.show();
        // The places list wide enough for its names.
        if (auto* separation = dialogue.findChild<QSplitter*>(QStringLiteral("splitter"))) separation->setSizes({150, 670});
        for (int i = 0; i < 50; ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        // The dates whole.
        if (auto* vue = dialogue.findChild<QTreeView*>(QStringLiteral("treeView"))) vue->header()->resizeSection(3, 150);
        QApplication::processEvents();
        fait &= EcrireImageGalerie(ImageFenetreGalerie(dialogue), ADossier, QStringLiteral("dialogue-repertoire"));
    }
    {
        // The options dialog over the product's sets and the demonstration set, an option off
        // its default (in bold).
        std::vector<std::unique_ptr<TOptionsWrapper>> jeux;
        jeux.push_back(std::make_unique<TOptionsWrapperTlx>());
        jeux.push_back(std::make_unique<TOptionsWrapperCommunProduits>());
        jeux.push_back(std::make_unique<TOptionsWrapperLibrairies>());
        auto test = std::make_unique<TOptionsWrapperTest>();
        test->SetNomOptions(u"Test");
        jeux.push_back(std::move(test));
        const TypeOptionsVeltrane avant = OptionsVeltrane;
        QPointer<TVqFicheParametrageVeltrane> options =
            TVqFicheParametrageVeltrane::OuvrirParametrage(std::move(jeux), QStringLiteral("Options dynamiques"), true);
        options->EditerOption(0);
        options->SetClientWidth(760);
        QApplication::processEvents();
        // The hint of that option's cut identifier, whole and bold as its row, drawn where it shows.
        QTableWidget* liste = options->ListeParam();
        const QRect cellule = liste->visualItemRect(liste->item(0, 0));
        QToolTip::showText(liste->viewport()->mapToGlobal(cellule.center()), liste->item(0, 0)->toolTip(),
                           liste->viewport());
        QApplication::processEvents();
        QImage image = ImageFenetreGalerie(*options);
        for (QWidget* bulle : QApplication::topLevelWidgets())
            if (bulle->inherits("QTipLabel") && bulle->isVisible()) {
                QPainter peintre(&image);
                peintre.drawImage(liste->viewport()->mapTo(options, cellule.bottomLeft() + QPoint(30, 6)),
                                  ImageFenetreGalerie(*bulle));
            }
        QToolTip::hideText();
        fait &= EcrireImageGalerie(image, ADossier, QStringLiteral("options-dynamiques"));
        // The value editor of a set without names: its text form, in the field.
        options->SelectionnerJeu(3);
        const int ensemble = options->ChercherOption(QStringLiteral("TesOptions.TonSetOfNonType"));
        QImage saisie;
        QTimer minuterie;
        minuterie.setInterval(1);
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            QWidget* fenetre = SaisieOptionOuverte();
            if (!fenetre) return;
            minuterie.stop();
            QApplication::processEvents();
            saisie = ImageFenetreGalerie(*fenetre);
            fenetre->findChild<QPushButton*>(QStringLiteral("BtnAnnuler"))->click();
        });
        minuterie.start();
        options->EditerOption(ensemble);
        fait &= EcrireImageGalerie(saisie, ADossier, QStringLiteral("options-saisie-ensemble"));
        options->close();
        OptionsVeltrane = avant;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        TAboutBox boite;
        boite.show();
        QApplication::processEvents();
        fait &= EcrireImageGalerie(ImageFenetreGalerie(boite), ADossier, QStringLiteral("apropos"));
    }
    return fait;
}
