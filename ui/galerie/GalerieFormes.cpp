// The gallery of the forms and boxes: every kind of message box, a box with choices, a rounded
// form with every title button and a balloon, in two colour sets of the skin manager's skin 1.

#include "ui/galerie/Galerie.h"
#include "ui/formes/BoiteMessageQt.h"

#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/VqGraphicType.h"
#include "ui/controls/VqHint.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/formes/VqFormArrondie.h"
#include "ui/formes/GestionMessageSimpleSkin.h"
#include "ui/formes/VqMessagesNCheckBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

template <class B>
bool Boite(B* ABoite, const QString& AChemin) {
    std::unique_ptr<B> boite(ABoite);
    return EcrireImageGalerie(CapturerFenetreMontreeGalerie(*boite), AChemin);
}

bool RendreBoites(TVqbsSkinData* ASkin, const QString& ADossier, const QString& AJeu) {
    bool fait = true;
    const auto chemin = [&](const char* ANom) { return ADossier + QStringLiteral("/%1-%2.png").arg(QLatin1String(ANom), AJeu); };
    {
        auto* b = new TVqInformationNCheckBox(nullptr, ASkin);
        b->SetTitreMessage(QStringLiteral("Sauvegarde terminée"));
        b->SetTexteMessage(QStringLiteral("La base « Collège Jean Moulin » a été sauvegardée dans le dossier des "
                                          "sauvegardes. La prochaine sauvegarde aura lieu cette nuit à 2 h."));
        fait &= Boite(b, chemin("information"));
    }
    {
        auto* b = new TVqConfirmationNCheckBox(nullptr, {VqBYes, VqBNo, VqBCancel}, ASkin);
        b->SetTitreMessage(QStringLiteral("Remplacement des effectifs"));
        b->SetTexteMessage(QStringLiteral("Confirmez-vous le remplacement des effectifs saisis des classes, groupes et "
                                          "parties de classe par ceux de SIECLE ?"));
        fait &= Boite(b, chemin("question"));
    }
    {
        auto* b = new TVqInformationNCheckBox(nullptr, ASkin);
        b->SetTitreMessage(QStringLiteral("Fusion impossible"));
        b->SetTexteMessage(QStringLiteral("La base source n'a pas été écrite par la même édition du produit : "
                                          "aucune donnée n'a été fusionnée."));
        fait &= Boite(b, chemin("erreur"));
    }
    {
        auto* b = new TVqSkinBoiteDeDialogueNCheckBox(nullptr, {VqBOK, VqBCancel}, QStringLiteral("Changement d'année"),
                                                      ASkin);
        b->SetTexteMessage(QStringLiteral("L'année 2026-2027 sera préparée à partir de la base actuelle. "
                                          "Les emplois du temps de l'année en cours sont conservés dans une copie."));
        fait &= Boite(b, chemin("boite"));
    }
    {
        auto* b = new TVqMrFicheNCheckBox(nullptr, QStringLiteral("L'assistant"), ASkin);
        b->SetTexteMessage(QStringLiteral("Pensez à vérifier les périodes de l'année avant de publier les "
                                          "emplois du temps sur l'espace numérique."));
        fait &= Boite(b, chemin("assistant"));
    }
    {
        auto* b = new TVqConfirmationNCheckBox(nullptr, {VqBOK, VqBCancel}, ASkin);
        b->SetTitreMessage(QStringLiteral("Export vers Varenta"));
        b->SetTexteMessage(QStringLiteral("Les fichiers de l'export remplaceront ceux du dernier export."));
        b->SetTitreQuestion(QStringLiteral("Que faut-il exporter ?"));
        b->SetTexteQuestion(QStringLiteral("Choisissez les données et le format des fichiers."));
        b->AjouterUneCheckBox(QStringLiteral("Les élèves et leurs responsables"), 0, QStringLiteral("eleves"), -1, true,
                              nullptr);
        b->AjouterUneCheckBox(QStringLiteral("Les services d'enseignement"), 0, QStringLiteral("services"), -1, false,
                              nullptr);
        b->AjouterUnRadioButton(QStringLiteral("Fichiers XML"), 1, QStringLiteral("xml"), -1, true, nullptr);
        b->AjouterUnRadioButton(QStringLiteral("Fichiers dBase, pour les anciennes versions du logiciel de notes"), 1,
                                QStringLiteral("dbase"), -1, false, nullptr);
        b->SetTexteCheckBoxBas(QStringLiteral("Ne plus poser la question"));
        fait &= Boite(b, chemin("choix"));
    }
    // The confirmation the engine asks for, with its check box at the bottom.
    fait &= Boite(CreerBoiteAvecCaseACocher(QStringLiteral("Les liens entre les parties de classe seront recalculés "
                                                           "d'après les élèves. Les effectifs saisis seront effacés."),
                                            QStringLiteral("Ne plus afficher ce message"), true, ASkin),
                  chemin("case-a-cocher"));
    return fait;
}

bool RendreForme(TVqbsSkinData* ASkin, const QString& AChemin) {
    TVqSkinFormArrondie forme;
    forme.SetCaption(QStringLiteral("Paramètres de connexion du serveur"));
    forme.SetImage(CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("MessageInformationIcone")));
    forme.SetAide(true);
    forme.SetConfiguration(true);
    forme.SetMaximiser(true);
    forme.SetPleinEcran(true);
    forme.SetPunaise(true);
    forme.PanelTitre()->SetBoutonContact(true);
    forme.PanelTitre()->SetBoutonPhoto(true);
    forme.PanelTitre()->SetBoutonAssistant(true);
    TVqBoutonTitre* perso = forme.AjouterBoutonPersoTitre(-1, QStringLiteral("Imprimer"));
    forme.SetVqSkinData(ASkin);
    // A custom button takes its picture from its creator: here one of the skin's, in its colours.
    if (const QImage* image = ASkin->ChercherImage(QStringLiteral("PhotoPourBandeauTitre"))) perso->SetImage(*image);
    forme.SetClientWidth(560);
    forme.SetClientHeight(150);
    QWidget* client = forme.Client();
    auto* texte = new QLabel(QStringLiteral("Port TCP du serveur :"), client);
    texte->move(16, 20);
    texte->adjustSize();
    auto* texteUdp = new QLabel(QStringLiteral("Port UDP de la découverte :"), client);
    texteUdp->move(16, 52);
    texteUdp->adjustSize();
    // The fields start after the longer label, whatever the font makes of it.
    const int champs = std::max(170, 16 + std::max(texte->width(), texteUdp->width()) + 8);
    auto* port = new TVqbsSkinNumericEdit(client);
    port->SetValue(49500);
    port->setGeometry(champs, 16, 90, 20);
    auto* udp = new TVqbsSkinNumericEdit(client);
    udp->SetValue(55200);
    udp->setGeometry(champs, 48, 90, 20);
    auto* valider = new TVqbsSkinButton(client);
    valider->setText(QStringLiteral("&Valider"));
    valider->move(560 - 2 * valider->width() - 24, 110);
    auto* annuler = new TVqbsSkinButton(client);
    annuler->setText(QStringLiteral("&Annuler"));
    annuler->move(560 - annuler->width() - 16, 110);
    forme.resize(forme.width(), forme.height());
    return EcrireImageGalerie(CapturerFenetreMontreeGalerie(forme), AChemin);
}

// A balloon against a button, as the title bands show them.
bool RendreBulle(TVqbsSkinData* ASkin, const QString& AChemin) {
    TVqSkinFormArrondie forme;
    forme.SetCaption(QStringLiteral("Bulles d'aide"));
    forme.SetVqSkinData(ASkin);
    forme.SetClientWidth(360);
    forme.SetClientHeight(120);
    auto* bouton = new TVqbsSkinButton(forme.Client());
    bouton->setText(QStringLiteral("Sauvegarder"));
    bouton->move(30, 16);
    forme.show();
    QApplication::processEvents();
    TVqHintProprietes proprietes;
    TVqHintBulle bulle;
    const QString texte = QStringLiteral("Sauvegarde la base maintenant, dans le dossier des sauvegardes");
    QRect r = bulle.CalcHintRect(0, texte, nullptr);
    const QPoint ancre(bouton->width() / 2, bouton->height() + 4);
    r.moveTopLeft(bouton->mapToGlobal(ancre));
    bulle.ActivateHintData(r, texte, std::make_unique<TVqHintData>(&proprietes, bouton));
    QApplication::processEvents();
    // Drawn where it shows beside the button, in the form's coordinates: the window manager may
    // still move the form.
    const QPoint decalage = bulle.pos() - r.topLeft();
    const QImage image = ImageFenetreGalerie(bulle);
    QImage fond = CapturerFenetreMontreeGalerie(forme);
    {
        QPainter p(&fond);
        const QPoint ici = bouton->mapTo(&forme, ancre) + decalage + QPoint(16, 16);
        p.setClipRegion(bulle.mask().translated(ici));
        p.drawImage(ici, image);
    }
    bulle.hide();
    return EcrireImageGalerie(fond, AChemin);
}

} // namespace

bool RendreGalerieFormes(const QString& ADossier) {
    ComPtr<TGestionSkinOutils> gestion = TGestionSkin::Creer<TGestionSkinOutils>();
    bool fait = true;
    for (const char* jeu : {"Souris", "Bleuet"}) {
        TJeuxCouleurs couleurs;
        gestion->ChercherJeuCouleurs(QString::fromLatin1(jeu).toStdU16String(), couleurs);
        gestion->SetJeuCouleurs(1, couleurs);
        TVqbsSkinData* skin = gestion->GetSkinDataParDefaut();
        const QString nom = QString::fromLatin1(jeu).toLower();
        fait &= RendreBoites(skin, ADossier, nom);
        fait &= RendreForme(skin, ADossier + QStringLiteral("/forme-%1.png").arg(nom));
        fait &= RendreBulle(skin, ADossier + QStringLiteral("/bulle-%1.png").arg(nom));
    }
    // A failed assertion's dialog, the plain box of the lower layers.
    QMessageBox assertion;
    TypeNomsBoutons noms;
    noms[IDYES] = u"Arrêter (INT3)";
    noms[IDNO] = u"Continuer";
    noms[IDCANCEL] = u"Tjs ignorer";
    PreparerBoiteMessageQt(assertion, u"Assertion non valide : Index négatif", u"Index négatif\r\n\r\nCours.cpp (ligne 412)",
                           MB_YESNOCANCEL | MB_ICONERROR, noms);
    assertion.adjustSize();
    fait &= EcrireFenetreGalerie(assertion, ADossier, "assertion-non-valide");
    return fait;
}
