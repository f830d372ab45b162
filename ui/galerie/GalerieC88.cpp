// The gallery of the shell pieces: the help message window in reading and editing modes and a
// stored confirmation, the shell controls over a small folder tree, the group box titled by a
// check box, section titles, the step indicator, the memo with limits and bars, and the period
// chooser with two calendars.

#include "ui/galerie/Galerie.h"

#include "ui/controls/GestionSkin.h"
#include "ui/controls/VclEtape.h"
#include "ui/controls/VqChoixPeriode.h"
#include "ui/controls/VqCheckBoxGroupBox.h"
#include "ui/controls/VqPuceTitre.h"
#include "ui/controls/VqSkinMemoScrollBars.h"
#include "ui/controls/VqbsSkinData.h"
#include "ui/controls/VqbsSkinShellCtrls.h"
#include "ui/controls/CouleursQt.h"
#include "ui/formes/VqFormArrondie.h"
#include "ui/texte/VqTraductionEditeur.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QTemporaryDir>
#include <QtCore/qtestsupport_core.h>

#include <cstdio>
#include <memory>

namespace c88 {

bool RendreMessages(TVqbsSkinData* ASkin, const QString& ADossier) {
    bool fait = true;
    {
        TVqTraductionEditeur editeur(nullptr, ASkin, true);
        editeur.ChargerDepuisRessource(QStringLiteral("AideImportNomenclature"));
        fait &= EcrireImageGalerie(CapturerFenetreMontreeGalerie(*editeur.BoiteDialogue()),
                                   ADossier + QStringLiteral("/aide-lecture.png"));
        auto* fiche = dynamic_cast<TVqMrFicheEditeur*>(editeur.BoiteDialogue());
        if (fiche) {
            fiche->SetModeEdition(VqMConception);
            fiche->CadreEditeur()->Editeur()->setFocus();
            fait &= EcrireImageGalerie(CapturerFenetreMontreeGalerie(*fiche),
                                       ADossier + QStringLiteral("/aide-conception.png"));
        }
    }
    {
        TVqTraductionEditeur editeur(nullptr, ASkin, true);
        editeur.ChargerDepuisRessource(QStringLiteral("ConfirmationEffacerSemaines"));
        fait &= EcrireImageGalerie(CapturerFenetreMontreeGalerie(*editeur.BoiteDialogue()),
                                   ADossier + QStringLiteral("/confirmation.png"));
    }
    {
        TVqTraductionEditeur editeur(nullptr, ASkin, true);
        editeur.ChargerDepuisRessource(QStringLiteral("ConfirmationPbGepAffectationEleveGroupe"));
        fait &= EcrireImageGalerie(CapturerFenetreMontreeGalerie(*editeur.BoiteDialogue()),
                                   ADossier + QStringLiteral("/confirmation-groupes-nationaux.png"));
    }
    {
        // The merge options' help on the weekly modifications.
        TVqTraductionEditeur editeur(nullptr, ASkin, true);
        editeur.ChargerDepuisRessource(QStringLiteral("MFicheFusionModifTlxSemaine"));
        fait &= EcrireImageGalerie(CapturerFenetreMontreeGalerie(*editeur.BoiteDialogue()),
                                   ADossier + QStringLiteral("/aide-fusion-modifications.png"));
    }
    return fait;
}

bool RendreShell(TVqbsSkinData* ASkin, const QString& ADossier) {
    QTemporaryDir dossier;
    const QString r = dossier.path() + QStringLiteral("/Import");
    QDir().mkpath(r + QStringLiteral("/Archives 2025"));
    QDir().mkpath(r + QStringLiteral("/Nomenclatures"));
    for (const char* f : {"Nomenclature.xml", "ExportEtablissement.zip", "Lisez-moi.txt", "Structures.xml",
                          "Nomenclatures/Situations.xml"}) {
        QFile fichier(r + u'/' + QString::fromUtf8(f));
        if (!fichier.open(QIODevice::WriteOnly)) return false;
    }
    QFile::link(r, r + QStringLiteral("/Nomenclatures/Retour"));

    TVqSkinFormArrondie forme(nullptr);
    forme.SetVqSkinData(ASkin);
    forme.SetCaption(QStringLiteral("Import des fichiers de la nomenclature"));
    forme.resize(560, 330);
    QWidget* client = forme.Client();
    auto* etiquette = new QLabel(QStringLiteral("Dossier :"), client);
    etiquette->setGeometry(10, 12, 60, 17);
    auto* combo = new TVqbsSkinShellComboBox(client);
    combo->setGeometry(70, 10, 250, 21);
    auto* liste = new TVqbsSkinFileListView(client);
    liste->setGeometry(10, 40, 310, 230);
    liste->SetMasques({QStringLiteral("*.xml"), QStringLiteral("*.zip")});
    liste->SetShellComboBox(combo);
    liste->SetDossier(r);
    auto* lecteurs = new TVqbsSkinShellDriveComboBox(client);
    lecteurs->setGeometry(330, 10, 210, 21);
    lecteurs->SetLecteur(r);
    auto* arbre = new TVqbsSkinDirTreeView(client);
    arbre->setGeometry(330, 40, 210, 230);
    arbre->SetRacine(dossier.path());
    // The models read in a thread of their own: wait until both folders are listed.
    (void)QTest::qWaitFor([&] { return liste->Elements().size() == 5; }, 5000);
    arbre->expandAll();
    (void)QTest::qWaitFor([&] { return arbre->model()->rowCount(arbre->rootIndex()) > 0; }, 5000);
    arbre->expand(arbre->model()->index(0, 0, arbre->rootIndex()));
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    QTest::qWait(50);
    arbre->expandAll();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    liste->setCurrentIndex(liste->model()->index(3, 0, liste->rootIndex()));
    return EcrireImageGalerie(CapturerFenetreMontreeGalerie(forme), ADossier + QStringLiteral("/shell.png"));
}

bool RendreControles(TVqbsSkinData* ASkin, const QString& ADossier) {
    TVqSkinFormArrondie forme(nullptr);
    forme.SetVqSkinData(ASkin);
    forme.SetCaption(QStringLiteral("Paramètres des sauvegardes"));
    forme.resize(600, 360);
    QWidget* client = forme.Client();

    auto* titre1 = new TVqSkinPuceTitre(client);
    titre1->SetCaption(QStringLiteral("Sauvegardes"));
    titre1->setGeometry(10, 8, 320, titre1->height());
    auto* groupe = new TVqSkinCheckBoxGroupBox(client);
    groupe->SetCaption(QStringLiteral("Sauvegarde automatique chaque nuit"));
    groupe->setGeometry(10, 32, 320, 90);
    groupe->SetCheckedSansClic(true);
    auto* texte = new QLabel(QStringLiteral("Heure de la sauvegarde : 02:00\nCopies gardées : 7"), groupe);
    texte->setGeometry(14, 34, 280, 40);
    auto* groupe2 = new TVqSkinCheckBoxGroupBox(client);
    groupe2->SetCaption(QStringLiteral("Archiver les courriers envoyés"));
    groupe2->setGeometry(10, 130, 320, 60);

    auto* titre2 = new TVqSkinPuceTitre(client);
    titre2->SetCaption(QStringLiteral("Message d'accueil (3 lignes de 30 caractères)"));
    titre2->setGeometry(10, 198, 320, titre2->height());
    auto* memo = new TVqSkinMemoScrollBars(client);
    memo->setGeometry(10, 222, 320, 70);
    memo->SetScrollBars(TScrollBarsMemo::Verticale);
    memo->SetScrollBarsTjsVisible(true);
    memo->SetNombreMaxLignes(3);
    memo->SetNombreMaxCaracteresParLigne(30);
    memo->SetText(QStringLiteral("Bienvenue au collège.\nLe secrétariat ouvre à 8 h.\nBonne rentrée à tous !"));

    // The step indicator of a wizard: a dark blue panel of step labels.
    auto* etape = new TEtape(client);
    etape->setGeometry(350, 8, 230, 284);
    auto* tableau = new QWidget(etape);
    tableau->setGeometry(0, 0, 230, 284);
    auto* entete = new QLabel(QStringLiteral("LES ETAPES"), tableau);
    entete->setGeometry(10, 10, 200, 20);
    QPalette blanc = entete->palette();
    blanc.setColor(QPalette::WindowText, Qt::white);
    entete->setPalette(blanc);
    const char* etapes[] = {"Choix de l'export", "Vérification des données", "Création du fichier", "Envoi"};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QStringLiteral("  %1. %2").arg(i + 1).arg(QString::fromUtf8(etapes[i])), tableau);
        label->setProperty("Tag", i + 1);
        label->setGeometry(10, 45 + 30 * i, 170, 22);
        label->setPalette(blanc);
    }
    etape->SetCouleurSelection(0x000000);
    etape->SetCouleurFond(0x804000);
    etape->SetTableauGeneral(tableau);
    etape->SetNiveau(2);
    return EcrireImageGalerie(CapturerFenetreMontreeGalerie(forme),
                              ADossier + QStringLiteral("/controles.png"));
}

bool RendrePeriodes(TVqbsSkinData* ASkin, const QString& ADossier) {
    TVqSkinFormArrondie forme(nullptr);
    forme.SetVqSkinData(ASkin);
    forme.SetCaption(QStringLiteral("Choix de la période"));
    forme.resize(720, 220);
    auto* choix = new TVqChoixPeriodes(forme.Client());
    choix->setGeometry(10, 10, 690, 70);
    choix->SetNombreCalendrier(2);
    // Three terms and the summer's closed weeks on the first calendar, two halves on the second.
    auto semaines = [](int ADebut, int AFin) {
        TypeDomaine d;
        d.AjouterIntervalle(uint32_t(ADebut), uint32_t(AFin));
        return d;
    };
    choix->DecouperCalendrier(1, semaines(1, 13));
    choix->DecouperCalendrier(1, semaines(14, 25));
    choix->DecouperCalendrier(1, semaines(26, 46));
    choix->DecouperCalendrier(1, semaines(47, 52));
    choix->SetDomaineCloture(1, semaines(47, 52));
    choix->DecouperCalendrier(2, semaines(1, 20));
    const QStringList longs[2] = {{QStringLiteral("1er trimestre"), QStringLiteral("2e trimestre"),
                                   QStringLiteral("3e trimestre"), QStringLiteral("Été")},
                                  {QStringLiteral("1er semestre"), QStringLiteral("2e semestre")}};
    choix->SurAccederNomPeriode = [choix, longs](TVqChoixPeriodes*, int ACalendrier, const TypeDomaine& ADomaine) {
        TVqChoixPeriode* ligne = choix->Calendrier(ACalendrier);
        for (int i = 1; ligne && i <= ligne->NombrePeriodes(); ++i)
            if (ligne->DomainePeriode(i) == ADomaine && i <= longs[ACalendrier - 1].size()) {
                const QString nom = longs[ACalendrier - 1][i - 1];
                return choix->TexteTientDansDomaine(nom, ADomaine) ? nom : QStringLiteral("T%1").arg(i);
            }
        return QString();
    };
    const TColor couleurs[2][5] = {{0xC8E6C8, 0xE6D2B4, 0xB4C8E6, 0xE6E6B4, 0xD2D2D2}, {0xB4DCF0, 0xF0C8DC}};
    choix->SurAccederCouleurPeriode = [choix, couleurs](TVqChoixPeriodes*, int ACalendrier, const TypeDomaine& ADomaine) {
        TVqChoixPeriode* ligne = choix->Calendrier(ACalendrier);
        for (int i = 1; ligne && i <= ligne->NombrePeriodes(); ++i)
            if (ligne->DomainePeriode(i) == ADomaine) return couleurs[ACalendrier - 1][std::min(i - 1, 4)];
        return TColor(0xFFFFFF);
    };
    choix->Calendrier(1)->CliquerSemaine(20);
    auto* aide = new QLabel(QStringLiteral("La période choisie filtre les cours affichés ; les semaines de l'été sont fermées."),
                            forme.Client());
    aide->setGeometry(10, 86, 690, 17);
    // One calendar alone, its label at the left and the months of the school year under it.
    auto* ligne = new TVqChoixPeriode(forme.Client());
    ligne->setGeometry(10, 110, 690, 54);
    ligne->SetPremierJour(EncodeDate(2026, 8, 31));
    ligne->SetInfosMois(true);
    ligne->DecouperPeriodes(semaines(1, 7));
    ligne->DecouperPeriodes(semaines(8, 16));
    ligne->SetDomaineCloture(semaines(8, 9));
    return EcrireImageGalerie(CapturerFenetreMontreeGalerie(forme),
                              ADossier + QStringLiteral("/periodes.png"));
}

} // namespace c88

bool RendreGalerieC88(const QString& ADossier) {
    using namespace c88;
    QDir().mkpath(ADossier);
    ComPtr<TGestionSkinOutils> gestion = TGestionSkin::Creer<TGestionSkinOutils>();
    TVqbsSkinData* skin = gestion->GetSkinDataParDefaut();
    try {
        return RendreMessages(skin, ADossier) & RendreShell(skin, ADossier) & RendreControles(skin, ADossier) &
               RendrePeriodes(skin, ADossier);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "galerie c88 : %s\n", e.what());
        return false;
    }
}
