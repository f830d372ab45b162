#include "ui/echanges/FicSTSWEBAssistantExport.h"

#include "data/valuetypes/OutilDuree.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/base/ExportBaseSTS.h"
#include "exchange/echangenational/base/OperationsBaseSTS.h"
#include "exchange/nationalbuild/GroupesGEP.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"
#include "ui/controls/CanevasListe.h"
#include "ui/controls/DessinTexteCellule.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/VclEtape.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/controls/VqSkinMemo.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/echanges/FicSaisieEtablissement.h"
#include "ui/echanges/PatienceImport.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>
#include <set>

TLX_CLASS_IMPL(TFicheSTSWEBAssistantExport)

using namespace echange_national;

namespace assistant_export_sts {

constexpr int cLargeurEtapes = 230;
constexpr int cLargeurPage = 560;
constexpr int cHauteurPage = 430;
const char16_t* const cInterrompre = u"Interrompre l'export";
const char16_t* const cControleEnCours = u"Contrôle en cours";
const char16_t* const cControleTermine = u"Contrôle terminé";

void Alerter(QLabel* ALabel, bool AAlerte) {
    QFont f = ALabel->font();
    f.setBold(AAlerte);
    ALabel->setFont(f);
    QPalette p = ALabel->palette();
    p.setColor(QPalette::WindowText,
               AAlerte ? QColor(Qt::red) : QApplication::palette().color(QPalette::WindowText));
    ALabel->setPalette(p);
}

// A button wide enough for its caption in bold (the look of the button under the mouse).
void Elargir(TVqbsSkinButton* ABouton) {
    QFont gras = ABouton->font();
    gras.setBold(true);
    ABouton->setFixedWidth(QFontMetrics(gras).horizontalAdvance(ABouton->text().remove(QLatin1Char('&'))) +
                           28);
}

// A radio button of the group, as wide as the page.
TVqSkinRadioButton* Radio(const QString& ACaption, const char* ANom, int AGroupe, QWidget* AParent) {
    auto* r = fabrique::Radio(ACaption, QString::fromLatin1(ANom), AGroupe, AParent);
    r->setMinimumWidth(cLargeurPage - 40);
    return r;
}

} // namespace assistant_export_sts

namespace ae = assistant_export_sts;

// A page: its title, its progress label and gauges, its result panel and the label the result
// text goes to.
struct TFicheSTSWEBAssistantExport::TPage {
    QWidget* Widget = nullptr;
    QVBoxLayout* Colonne = nullptr;
    QLabel* Titre = nullptr;
    QString TitreModele;
    QLabel* Progression = nullptr;
    std::vector<TVqbsSkinGauge*> Jauges;
    QWidget* Resultat = nullptr;
    QVBoxLayout* ColonneResultat = nullptr;
    QLabel* LabelResultat = nullptr;
    // The step's own labels (the year and number page's).
    std::vector<QLabel*> Labels;
    QLabel* LabelEtape = nullptr;
};

TFicheSTSWEBAssistantExport::TFicheSTSWEBAssistantExport(QWidget* AOwner) : TFicheModaleEchange(AOwner) {
    setObjectName(QStringLiteral("FicheSTSWEBAssistantExport"));
    SetCaption(QStringLiteral("STSWEB plus facile avec Tlx"));
    QWidget* client = Client();
    FPanelListeEtape = new QWidget(client);
    FPanelListeEtape->setObjectName(QStringLiteral("PanelListeEtape"));
    FEtapeAssistant = new TEtape(client);
    FEtapeAssistant->setObjectName(QStringLiteral("EtapeAssistant"));
    FPanelListeEtape->setParent(FEtapeAssistant);
    auto* titre = new QLabel(QStringLiteral("LES ETAPES"), FPanelListeEtape);
    QPalette blanc = titre->palette();
    blanc.setColor(QPalette::WindowText, Qt::white);
    titre->setPalette(blanc);
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    titre->setGeometry(10, 4, ae::cLargeurEtapes - 20, 14);
    FPanelParent = new QWidget(client);
    FPanelParent->setObjectName(QStringLiteral("TlxPanelParentTabSheet"));
    FPageEtapes = new QWidget(client);
    FPageEtapes->setObjectName(QStringLiteral("PageEtapes"));
    FPageEtapes->hide();
    FBtnRetour = fabrique::Bouton(QStringLiteral("< Retour"), "BtnRetour", client);
    FBtnRetour->hide();
    FBtnFermer = fabrique::Bouton(QStringLiteral("&Fermer"), "BtnFermer", client);
    FBtnSuivant = fabrique::Bouton(QStringLiteral("&Suivant >"), "BtnSuivant", client);
    CreerPages();
    const int hauteurBoutons = 40;
    SetClientWidth(ae::cLargeurEtapes + ae::cLargeurPage + 20);
    SetClientHeight(ae::cHauteurPage + hauteurBoutons + 10);
    // Laid out for its size: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);
    FEtapeAssistant->setGeometry(0, 0, ae::cLargeurEtapes, ClientHeight());
    FPanelListeEtape->setGeometry(0, 0, ae::cLargeurEtapes, ClientHeight());
    FPanelParent->setGeometry(ae::cLargeurEtapes + 10, 10, ae::cLargeurPage, ae::cHauteurPage);
    FEtapeAssistant->SetCouleurSelection(0x000000);
    FEtapeAssistant->SetCouleurFond(0xCC6600); // RGB (0, 102, 204)
    FEtapeAssistant->SetTableauGeneral(FPanelListeEtape);
    if (QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
}

TFicheSTSWEBAssistantExport::~TFicheSTSWEBAssistantExport() = default;

void TFicheSTSWEBAssistantExport::SetImportExport(TImportExport* AImportExport, uint32_t AEtablissementBase) {
    FImportExport = AImportExport;
    FNumeroEtablissementBase = AEtablissementBase;
    FControles = std::make_unique<TControlesExportSTS>(*AImportExport);
}

TFicheSTSWEBAssistantExport::TPage& TFicheSTSWEBAssistantExport::NouvellePage(const char* ANom,
                                                                              const QString& ATitre) {
    auto page = std::make_unique<TPage>();
    page->Widget = new QWidget(FPageEtapes);
    page->Widget->setObjectName(QString::fromLatin1(ANom));
    page->Widget->resize(ae::cLargeurPage, ae::cHauteurPage);
    page->Colonne = new QVBoxLayout(page->Widget);
    page->Colonne->setContentsMargins(4, 4, 4, 4);
    page->Colonne->setSpacing(8);
    page->TitreModele = ATitre;
    if (!ATitre.isEmpty()) {
        page->Titre = fabrique::TexteGras(ATitre, page->Widget);
        QFont f = page->Titre->font();
        f.setPointSize(f.pointSize() + 2);
        page->Titre->setFont(f);
        page->Colonne->addWidget(page->Titre);
    }
    FPages.push_back(std::move(page));
    return *FPages.back();
}

void TFicheSTSWEBAssistantExport::CreerPages() {
    const auto progression = [](TPage& APage, int ANombreJauges, const QStringList& ALibelles = {}) {
        APage.Progression = fabrique::Texte(QTexte(ae::cControleEnCours), APage.Widget);
        APage.Colonne->addWidget(APage.Progression);
        for (int j = 0; j < ANombreJauges; ++j) {
            if (j < ALibelles.size()) APage.Colonne->addWidget(fabrique::Texte(ALibelles[j], APage.Widget));
            auto* g = new TVqbsSkinGauge(APage.Widget);
            g->setRange(0, 100);
            g->setFixedHeight(18);
            APage.Jauges.push_back(g);
            APage.Colonne->addWidget(g);
        }
    };
    const auto resultat = [](TPage& APage) {
        APage.Resultat = new QWidget(APage.Widget);
        APage.Resultat->setObjectName(APage.Widget->objectName() + QStringLiteral("_Resultat"));
        APage.ColonneResultat = new QVBoxLayout(APage.Resultat);
        APage.ColonneResultat->setContentsMargins(0, 0, 0, 0);
        APage.LabelResultat = fabrique::TexteGras(QString(), APage.Resultat);
        APage.LabelResultat->setObjectName(APage.Widget->objectName() + QStringLiteral("_LabelResultat"));
        APage.ColonneResultat->addWidget(APage.LabelResultat);
        APage.Colonne->addWidget(APage.Resultat);
        APage.Resultat->hide();
    };

    // 1. Year and establishment number.
    {
        TPage& p =
            NouvellePage("PA_AnneeRNE", QStringLiteral("ETAPE %d. CONTROLE DE L'ANNEE SCOLAIRE ET DU NUMERO "
                                                       "ETABLISSEMENT"));
        p.Colonne->addWidget(
            fabrique::Texte(QStringLiteral("L'année  scolaire de votre base Tlx doit correspondre à l'année "
                                           "scolaire des données issues de STSWEB."),
                            p.Widget));
        auto* grille = new QWidget(p.Widget);
        auto* g = new QGridLayout(grille);
        g->setContentsMargins(20, 0, 0, 0);
        const char* noms[] = {"LabelCtrlAnneeTlx", "LblAnneeTlx",          "LabelCtrlAnneeSTS",
                              "LblAnneeSTS",       "LabeCtrlRNETlx",       "LblNoEtablissementTlx",
                              "LabeCtrlRNESTS",    "LblNoEtablissementSTS"};
        const QString textes[] = {QStringLiteral("Année scolaire définie dans Tlx :"),           QString(),
                                  QStringLiteral("Année scolaire récupérée de STSWEB :"),        QString(),
                                  QStringLiteral("Numéro d'établissement défini dans Tlx :"),    QString(),
                                  QStringLiteral("Numéro d'établissement récupéré de STSWEB :"), QString()};
        for (int i = 0; i < 8; ++i) {
            QLabel* l = fabrique::Texte(textes[i], grille, noms[i]);
            p.Labels.push_back(l);
            g->addWidget(l, i / 2 + (i >= 4 ? 1 : 0), i % 2);
        }
        FBtnChangerAnnee = fabrique::Bouton(QStringLiteral("Modifier l'année scolaire définie dans Tlx"),
                                             "BtnChangerAnneeScolaire", grille);
        FBtnChangerAnnee->setFixedWidth(260);
        g->addWidget(FBtnChangerAnnee, 2, 0, 1, 2, Qt::AlignLeft);
        FBtnChangerRNE = fabrique::Bouton(
            QStringLiteral("Changer le numéro d'établissement défini dans Tlx"), "BtnChangerRNE", grille);
        FBtnChangerRNE->setFixedWidth(300);
        g->addWidget(FBtnChangerRNE, 5, 0, 1, 2, Qt::AlignLeft);
        p.Colonne->addWidget(grille);
        p.Colonne->addWidget(
            fabrique::Texte(QStringLiteral("Le numéro établissement de votre base Tlx doit comporter 8 "
                                           "caractères et correspondre au numéro établissement des données "
                                           "issues de STSWEB."),
                            p.Widget));
        p.Colonne->addStretch();
        // The wizard closes; the correspondences are then established from the national data, or
        // the parameters form opens at the year's or the identity's page.
        QObject::connect(FBtnChangerAnnee, &QPushButton::clicked, this, [this] {
            if (FBtnChangerAnnee->text().startsWith(QStringLiteral("Etablir")))
                FCorrespondancesDemandees = true;
            else
                FImportExport->FAdressePourPermutation = cAdresseParametresAnnee;
            Terminer(cModalAnnuler);
        });
        QObject::connect(FBtnChangerRNE, &QPushButton::clicked, this, [this] {
            FImportExport->FAdressePourPermutation = cAdresseParametresIdentite;
            Terminer(cModalAnnuler);
        });
    }
    // 2. Welcome.
    {
        TPage& p =
            NouvellePage("PA_Accueil", QStringLiteral("BIENVENUE DANS L'ASSISTANT D'EXPORT VERS STSWEB"));
        p.Colonne->addWidget(fabrique::Texte(
            QStringLiteral(
                "Cet assistant va contrôler votre base puis transférer les services des enseignants vers "
                "STSWEB.\n\nLe transfert peut modifier votre base : la plupart des cours doivent être des "
                "cours simples, seuls les cours en co-enseignement peuvent rester complexes. Les cours "
                "hors enseignement peuvent devoir être supprimés."),
            p.Widget));
        p.Colonne->addWidget(fabrique::TexteGras(
            QStringLiteral("Pour le transfert vers STSWEB, UTILISEZ UNE COPIE DE VOTRE BASE."), p.Widget));
        p.Colonne->addWidget(fabrique::Texte(
            QStringLiteral("Si vous ne travaillez pas sur une copie, quittez l'assistant avec "
                           "le bouton Fermer et enregistrez votre base sous un autre nom. "
                           "Sinon, continuez avec le bouton Suivant."),
            p.Widget));
        p.Colonne->addStretch();
    }
    // 3. Courses that cannot be sent.
    {
        TPage& p =
            NouvellePage("PA_CtrlCours", QStringLiteral("ETAPE %d. CONTROLE DES COURS NON TRANSFERABLES"));
        progression(p, 1);
        resultat(p);
        p.ColonneResultat->addWidget(fabrique::Texte(
            QStringLiteral(
                "Tous les cours doivent être transférables pour continuer. Un cours n'est pas "
                "transférable :\n- quand il a plusieurs professeurs sans être un cours en co-enseignement "
                "(donnez-lui une modalité de co-enseignement et une seule salle, ou précisez les cours "
                "complexes ; un nom de groupe de 8 caractères au plus peut être donné par professeur) ;\n"
                "- quand il n'a pas d'élèves (donnez-lui une classe, une partie de classe ou un groupe) ;\n"
                "- quand sa pondération n'est pas issue de STSWEB (donnez-lui une pondération valide)."),
            p.Resultat));
        p.Colonne->addStretch();
    }
    // 4. Dates.
    {
        TPage& p = NouvellePage("PA_CtrlDate",
                                QStringLiteral("ETAPE %d. CONTROLE DES DATES DE VOTRE FICHIER STSWEB"));
        p.Colonne->addWidget(fabrique::Texte(
            QStringLiteral("Les dernières données STSWEB de votre base datent du :"), p.Widget));
        p.Labels.push_back(fabrique::TexteGras(QString(), p.Widget, "LabelCtrlDate02"));
        p.Colonne->addWidget(p.Labels.back());
        p.Labels.push_back(
            fabrique::TexteGras(QStringLiteral("LES DONNEES STSWEB DE VOTRE BASE SONT INCORRECTES."),
                                p.Widget, "LabelCtrlDate03"));
        ae::Alerter(p.Labels.back(), true);
        p.Colonne->addWidget(p.Labels.back());
        p.Colonne->addWidget(fabrique::Texte(
            QStringLiteral("Pour récupérer des données à jour, générez le fichier XML dans "
                           "STSWEB, puis lancez \"Etablir les correspondances\" depuis le menu "
                           "Fichier."),
            p.Widget));
        p.Labels.push_back(fabrique::Texte(QString(), p.Widget, "LabelCtrlDate05"));
        p.Colonne->addWidget(p.Labels.back());
        p.Colonne->addStretch();
    }
    // 5. Conformity of subjects, teachers and classes.
    {
        TPage& p = NouvellePage("PA_CtrlConformite", QStringLiteral("ETAPE %d. CONTROLE DES RESSOURCES"));
        progression(p, 3,
                    {QStringLiteral("Matières"), QStringLiteral("Professeurs"), QStringLiteral("Classes")});
        resultat(p);
        p.ColonneResultat->addWidget(
            fabrique::Texte(QStringLiteral("Extrayez-les pour les faire correspondre aux données "
                                           "de STSWEB avant de relancer l'export."),
                            p.Resultat));
        p.Colonne->addStretch();
    }
    // 6. Allowances.
    {
        TPage& p = NouvellePage("PA_CtrlARE", QStringLiteral("ETAPE %d. CONFORMITE DES AHES"));
        p.Colonne->addWidget(
            fabrique::Texte(QStringLiteral("Les AHE-E (code et libellé) des professeurs doivent "
                                           "correspondre à des AHEs issues de STSWEB."),
                            p.Widget));
        progression(p, 1);
        resultat(p);
        p.Colonne->addStretch();
    }
    // 7. MEF.
    {
        TPage& p = NouvellePage("PA_CtrlMEF", QStringLiteral("ETAPE %d. CONFORMITE AUX MEF"));
        p.Colonne->addWidget(
            fabrique::Texte(QStringLiteral("STSWEB accepte les cours non conformes aux MEF de leurs "
                                           "classes : ce contrôle ne fait que prévenir des erreurs."),
                            p.Widget));
        progression(p, 1);
        resultat(p);
        const char* noms[] = {"RadioButtonCtrlMEFExport", "RadioButtonCtrlMEFIgnore",
                              "RadioButtonCtrlMEFCorriger"};
        const QString textes[] = {
            QStringLiteral("Continuer l'export en conservant les cours non conformes aux MEF."),
            QStringLiteral("Continuer l'export en ignorant les cours non conformes aux MEF."),
            QStringLiteral("Rendre tous les cours conformes avant de continuer l'export.")};
        for (int i = 0; i < 3; ++i) {
            FRadiosMEF[i] = ae::Radio(textes[i], noms[i], 1, p.Resultat);
            p.ColonneResultat->addWidget(FRadiosMEF[i]);
            FRadiosMEF[i]->OnClick = [this, tag = i + 1] {
                if (!FRadiosMEF[tag - 1]->Checked()) return;
                FBtnSuivant->setEnabled(tag != 3);
                if (tag != 3) FImportExport->FTestConformiteAuxMEF = tag == 2;
            };
        }
        p.Colonne->addStretch();
    }
    // 8. Group names.
    {
        TPage& p =
            NouvellePage("PA_CtrlGroupe", QStringLiteral("ETAPE %d. VERIFICATION DES NOMS DE GROUPES"));
        p.Colonne->addWidget(fabrique::Texte(
            QStringLiteral("STSWEB n'accepte que les groupes dont le nom diffère de celui de "
                           "chaque classe et comporte 8 caractères au plus, et dont l'effectif "
                           "ne dépasse pas 99 élèves."),
            p.Widget));
        progression(p, 1);
        resultat(p);
        FBtnCtrlGroupeShow = fabrique::Bouton(QStringLiteral("Afficher les groupes modifiés."),
                                               "BtnCtrlGroupeShow", p.Resultat);
        ae::Elargir(FBtnCtrlGroupeShow);
        p.ColonneResultat->addWidget(FBtnCtrlGroupeShow, 0, Qt::AlignLeft);
        QObject::connect(FBtnCtrlGroupeShow, &QPushButton::clicked, this, [this] {
            int32_t position = -1;
            TDefinitionComportementPage* d = nullptr;
            for (const auto& page : FPages)
                if (page->Widget->objectName() == QStringLiteral("PA_CorrectionGroupe"))
                    d = ChercherDefinitionPage(page->Widget, position);
            if (!d) return;
            if (QWidget* courante = PageCourante()) {
                courante->hide();
                courante->setParent(FPageEtapes);
            }
            FIndicePage = position;
            AfficherPage(*d);
        });
        p.Colonne->addStretch();
    }
    // 9. Group correction.
    {
        TPage& p = NouvellePage("PA_CorrectionGroupe", QStringLiteral("GROUPES MODIFIES POUR STSWEB"));
        FListeCorrection = new TVqSkinListe(p.Widget);
        FListeCorrection->setObjectName(QStringLiteral("ListeCorrectionGroupe"));
        FListeCorrection->setMinimumHeight(250);
        p.Colonne->addWidget(FListeCorrection);
        p.Colonne->addWidget(fabrique::Texte(
            QStringLiteral("Donner aux groupes Tlx le nom modifié transféré dans STSWEB."), p.Widget));
        FRadioCorrectionOui = ae::Radio(QStringLiteral("Oui"), "RadioCorrectionGroupeOui", 2, p.Widget);
        FRadioCorrectionNon = ae::Radio(QStringLiteral("Non"), "RadioCorrectionGroupeNon", 2, p.Widget);
        p.Colonne->addWidget(FRadioCorrectionOui);
        p.Colonne->addWidget(FRadioCorrectionNon);
        FRadioCorrectionOui->OnClick = [this] { CorrectionNomsGroupes() = FRadioCorrectionOui->Checked(); };
        FRadioCorrectionNon->OnClick = [this] { CorrectionNomsGroupes() = !FRadioCorrectionNon->Checked(); };
        p.Colonne->addStretch();
    }
    // 10. Group contracts.
    {
        TPage& p = NouvellePage("PA_CtrlContratGroupe",
                                QStringLiteral("ETAPE %d. VERIFICATION DES CONTRATS DE GROUPES"));
        p.Colonne->addWidget(
            fabrique::Texte(QStringLiteral("Un groupe est rattaché à des classes d'un seul type de contrat : "
                                           "un groupe de classes \"hors contrat\" est \"hors contrat\" ; un "
                                           "groupe de classes \"sous contrat d'association\" peut être l'un "
                                           "ou l'autre."),
                            p.Widget));
        progression(p, 1);
        resultat(p);
        p.Colonne->addStretch();
    }
    // 11. Services.
    {
        TPage& p = NouvellePage("PA_ControleServices", QStringLiteral("ETAPE %d. VOIR LES SERVICES STSWEB"));
        auto* filtres = new QWidget(p.Widget);
        auto* rangee = new QHBoxLayout(filtres);
        rangee->setContentsMargins(0, 0, 0, 0);
        auto* lblProf = fabrique::Texte(QStringLiteral("Professeur :"), filtres, "CtrlServices_LblProf");
        lblProf->setToolTip(QStringLiteral("N'afficher que les services concernant le professeur :"));
        FCbbProfs = new TVqbsSkinComboBox(filtres);
        FCbbProfs->setObjectName(QStringLiteral("CtrlServices_CbbProfs"));
        FCbbProfs->setMinimumWidth(150);
        auto* lblClasses = fabrique::Texte(QStringLiteral("Classe :"), filtres, "CtrlServices_LblClasses");
        lblClasses->setToolTip(QStringLiteral("N'afficher que les services concernant la classe :"));
        FCbbClasses = new TVqbsSkinComboBox(filtres);
        FCbbClasses->setObjectName(QStringLiteral("CtrlServices_CbbClasses"));
        FCbbClasses->setMinimumWidth(110);
        for (QWidget* w : {static_cast<QWidget*>(lblProf), static_cast<QWidget*>(FCbbProfs),
                           static_cast<QWidget*>(lblClasses), static_cast<QWidget*>(FCbbClasses)})
            rangee->addWidget(w);
        rangee->addStretch();
        p.Colonne->addWidget(filtres);
        FListeServices = new TVqSkinListe(p.Widget);
        FListeServices->setObjectName(QStringLiteral("CtrlServices_Liste"));
        p.Colonne->addWidget(FListeServices, 1);
        const auto filtre = [this](TVqbsSkinComboBox* ACombo, bool AProfesseur) {
            const int i = ACombo->currentIndex();
            if (i < 0 || i == ACombo->property("Tag").toInt() || !FTableServices) return;
            ACombo->setProperty("Tag", i);
            const auto valeur = ACombo->itemData(i).toUInt();
            if (AProfesseur)
                FTableServices->SetFiltreProfesseur(valeur);
            else
                FTableServices->SetFiltreClasse(valeur);
            RemplirListeServices();
        };
        QObject::connect(FCbbProfs, &QComboBox::currentIndexChanged, this,
                         [=, this] { filtre(FCbbProfs, true); });
        QObject::connect(FCbbClasses, &QComboBox::currentIndexChanged, this,
                         [=, this] { filtre(FCbbClasses, false); });
    }
    // 12. File choice.
    {
        TPage& p =
            NouvellePage("PA_ChoixFichier", QStringLiteral("ETAPE %d. CHOIX DU FICHIER DE DESTINATION"));
        p.Colonne->addWidget(
            fabrique::Texte(QStringLiteral("Le fichier XML pour STSWEB sera écrit dans :"), p.Widget));
        auto* rangee = new QHBoxLayout();
        FEditChemin = new TVqbsSkinEdit(p.Widget);
        FEditChemin->setObjectName(QStringLiteral("EditChoixFichierFilePath"));
        FEditChemin->setReadOnly(true);
        auto* parcourir =
            fabrique::Bouton(QStringLiteral("Parcourir..."), "BtnChoixFichierParcourir", p.Widget);
        rangee->addWidget(FEditChemin, 1);
        rangee->addWidget(parcourir);
        p.Colonne->addLayout(rangee);
        p.Colonne->addStretch();
        QObject::connect(parcourir, &QPushButton::clicked, this, [this] { BtnChoixFichierParcourirClick(); });
    }
    // 13. Writing.
    {
        TPage& p = NouvellePage("PA_EcritureFichier",
                                QStringLiteral("ETAPE %d. ECRITURE DU FICHIER XML POUR STSWEB"));
        p.Labels.push_back(fabrique::TexteGras(QString(), p.Widget, "LabelEcritureFichier01"));
        p.Colonne->addWidget(p.Labels.back());
        resultat(p);
        p.LabelResultat->setText(QStringLiteral("Fichier écrit :"));
        auto* edit = new TVqbsSkinEdit(p.Resultat);
        edit->setObjectName(QStringLiteral("EditEcritureFichier"));
        edit->setReadOnly(true);
        p.ColonneResultat->addWidget(edit);
        FMemoResultatInfos = new TVqSkinMemo(p.Resultat);
        FMemoResultatInfos->setObjectName(QStringLiteral("MemoResultatInfos"));
        FMemoResultatInfos->setReadOnly(true);
        p.ColonneResultat->addWidget(FMemoResultatInfos);
        p.Colonne->addStretch();
    }
    // 14. Sending.
    {
        TPage& p =
            NouvellePage("PA_EnvoieDonnees", QStringLiteral("ETAPE %d. ENVOI DES DONNEES VERS STSWEB"));
        p.Labels.push_back(fabrique::TexteGras(QString(), p.Widget, "LabelStatutEnvoie"));
        p.Colonne->addWidget(p.Labels.back());
        resultat(p);
        p.LabelResultat->setText(QStringLiteral("Pour quitter l'assistant, cliquez sur le bouton Terminer"));
        p.LabelResultat->setObjectName(QStringLiteral("Label10"));
        auto* memoResultat = new TVqSkinMemo(p.Resultat);
        memoResultat->setObjectName(QStringLiteral("MemoResultatEnvoie"));
        memoResultat->setReadOnly(true);
        p.ColonneResultat->addWidget(memoResultat);
        FBtnAfficherEtatsEnvoi =
            fabrique::Bouton(QStringLiteral("Afficher les détails des étapes de la synchronisation"),
                              "BtnAfficherEtatsEnvoi", p.Widget);
        p.Colonne->addWidget(FBtnAfficherEtatsEnvoi, 0, Qt::AlignLeft);
        FMemoEtapesSynchro = new TVqSkinMemo(p.Widget);
        FMemoEtapesSynchro->setObjectName(QStringLiteral("MemoEtapesSynchro"));
        FMemoEtapesSynchro->setReadOnly(true);
        p.Colonne->addWidget(FMemoEtapesSynchro, 1);
        p.Colonne->addStretch();
        QObject::connect(FBtnAfficherEtatsEnvoi, &QPushButton::clicked, this,
                         [this] { AfficherEtapesSynchro(!FEtapesSynchroAffichees); });
    }
}

QWidget* TFicheSTSWEBAssistantExport::Page(const char* ANom) const {
    for (const auto& p : FPages)
        if (p->Widget->objectName() == QLatin1String(ANom)) return p->Widget;
    return nullptr;
}

namespace {
TFicheSTSWEBAssistantExport::TDefinitionComportementPage* DerniereDefinitionAvecEtape(
    std::vector<TFicheSTSWEBAssistantExport::TDefinitionComportementPage>& ADefinitions) {
    for (auto it = ADefinitions.rbegin(); it != ADefinitions.rend(); ++it)
        if (it->FLabelEtape && it->FNiveauEtape != -2) return &*it;
    return nullptr;
}
} // namespace

void TFicheSTSWEBAssistantExport::AddDefinitionComportementPage(
    int32_t AEtape, TypeComportementsPageSTSWEB AComportements, QLabel* ATitre, QWidget* APage,
    QLabel* ALabelEtape, std::function<void()> AOnShow, TypeFonctionTraitement ATraitement) {
    TDefinitionComportementPage d;
    d.FNiveauEtape = AEtape;
    d.FPageAssistant = APage;
    d.FComportementsPage = AComportements;
    d.FLabelEtape = ALabelEtape;
    if (AEtape != -2) {
        d.FOnShow = std::move(AOnShow);
        d.FTraitement = std::move(ATraitement);
    }
    for (const auto& p : FPages)
        if (p->Widget == APage && ATitre)
            ATitre->setText(p->TitreModele.replace(QStringLiteral("%d"), QString::number(AEtape)));
    if (ALabelEtape) {
        if (AEtape == -2) {
            ALabelEtape->hide();
            ALabelEtape->setProperty("Tag", 0);
        } else {
            TDefinitionComportementPage* avant = DerniereDefinitionAvecEtape(FDefinitionsPages);
            ALabelEtape->setProperty("Tag", AEtape);
            ALabelEtape->setText(QStringLiteral("%1. %2").arg(AEtape).arg(ALabelEtape->text()));
            // Room for the caption in bold, as the current step shows it.
            const int largeur = ae::cLargeurEtapes - 30;
            QFont gras = ALabelEtape->font();
            gras.setBold(true);
            const int hauteur =
                QFontMetrics(gras)
                    .boundingRect(QRect(0, 0, largeur - 4, 1000), Qt::TextWordWrap, ALabelEtape->text())
                    .height();
            ALabelEtape->setFixedSize(largeur, hauteur + 2);
            const int haut = avant ? avant->FLabelEtape->y() + avant->FLabelEtape->height() + 4 : 18;
            ALabelEtape->move(10, haut + (avant ? 0 : 12));
            ALabelEtape->show();
        }
    }
    FDefinitionsPages.push_back(std::move(d));
}

void TFicheSTSWEBAssistantExport::Initialiser() {
    CreerDefinitionsPages();
}

void TFicheSTSWEBAssistantExport::CreerDefinitionsPages() {
    const bool prive =
        FImportExport &&
        base_sts::EtatEtablissementExport(FImportExport->Base(), FNumeroEtablissementBase).Prive;
    const int32_t n = prive ? 9 : 8;
    const auto label = [this](const QString& ACaption) {
        auto* l = new QLabel(ACaption, FPanelListeEtape);
        l->setWordWrap(true);
        QPalette blanc = l->palette();
        blanc.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(blanc);
        return l;
    };
    const auto page = [this](size_t AIndice) { return FPages[AIndice].get(); };
    const bool envoi = FEnvoiDonnees;
    AddDefinitionComportementPage(
        1, CPSW_AfficheSiErreur, page(0)->Titre, page(0)->Widget,
        label(QStringLiteral("Contrôle de l'année scolaire et du numéro établissement")), {},
        [this] { return ControlerAnneeEtRNE(); });
    AddDefinitionComportementPage(-1, CPSW_AfficheToujours, page(1)->Titre, page(1)->Widget, nullptr,
                                  [this] { AfficherAccueil(); });
    AddDefinitionComportementPage(
        2, CPSW_AfficheSiErreur | CPSW_AfficheProgression, page(2)->Titre, page(2)->Widget,
        label(QStringLiteral("Contrôle des cours\nnon transférables")),
        [this] { InitialiserControle(*FPages[2]); }, [this] { return ControlerCours(); });
    AddDefinitionComportementPage(3, CPSW_AfficheSiErreur, page(3)->Titre, page(3)->Widget,
                                  label(QStringLiteral("Contrôle des dates de votre fichier STSWEB")), {},
                                  [this] { return ControlerDates(); });
    AddDefinitionComportementPage(
        4, CPSW_AfficheSiErreur | CPSW_AfficheProgression, page(4)->Titre, page(4)->Widget,
        label(QStringLiteral("Contrôle\ndes ressources")), [this] { InitialiserControle(*FPages[4]); },
        [this] { return ControlerConformite(); });
    AddDefinitionComportementPage(
        5, CPSW_AfficheSiErreur | CPSW_AfficheProgression, page(5)->Titre, page(5)->Widget,
        label(QStringLiteral("Conformité des AHEs")), [this] { InitialiserControle(*FPages[5]); },
        [this] { return ControlerAHE(); });
    AddDefinitionComportementPage(
        6, CPSW_AfficheSiErreur | CPSW_AfficheProgression, page(6)->Titre, page(6)->Widget,
        label(QStringLiteral("Conformité aux MEF")),
        [this] {
            InitialiserControle(*FPages[6]);
            FRadiosMEF[FImportExport->FTestConformiteAuxMEF ? 1 : 0]->SetCheckedSansClic(true);
            FRadiosMEF[FImportExport->FTestConformiteAuxMEF ? 0 : 1]->SetCheckedSansClic(false);
            FRadiosMEF[2]->SetCheckedSansClic(false);
        },
        [this] { return ControlerMEF(); });
    AddDefinitionComportementPage(
        7, CPSW_AfficheSiErreur | CPSW_AfficheProgression, page(7)->Titre, page(7)->Widget,
        label(QStringLiteral("Vérification des noms de groupes")),
        [this] {
            InitialiserControle(*FPages[7]);
            FBtnFermer->setText(QTexte(ae::cInterrompre));
        },
        [this] { return ControlerGroupes(); });
    AddDefinitionComportementPage(7, CPSW_AfficheDemandeUser, page(8)->Titre, page(8)->Widget, nullptr,
                                  [this] { AfficherCorrectionGroupes(); });
    AddDefinitionComportementPage(
        prive ? 8 : -2, CPSW_AfficheSiErreur | CPSW_AfficheProgression, page(9)->Titre, page(9)->Widget,
        label(QStringLiteral("Vérification des contrats\nde groupes")),
        [this] { InitialiserControle(*FPages[9]); }, [this] { return ControlerContrats(); });
    AddDefinitionComportementPage(envoi ? -2 : n, CPSW_AfficheToujours, page(10)->Titre, page(10)->Widget,
                                  label(QStringLiteral("Voir les services STSWEB")),
                                  [this] { AfficherServices(); });
    AddDefinitionComportementPage(envoi ? -2 : n + 1, CPSW_AfficheToujours, page(11)->Titre, page(11)->Widget,
                                  label(QStringLiteral("Choix du fichier\nde destination")),
                                  [this] { AfficherChoixFichier(); });
    AddDefinitionComportementPage(
        envoi ? -2 : n + 2, CPSW_AfficheToujours | CPSW_AfficheProgression, page(12)->Titre, page(12)->Widget,
        label(QStringLiteral("Ecriture du fichier XML pour STSWEB")), [this] { InitialiserEcriture(); },
        [this] { return EcrireFichier(); });
    AddDefinitionComportementPage(
        envoi ? n : -2, CPSW_AfficheToujours | CPSW_AfficheProgression, page(13)->Titre, page(13)->Widget,
        label(QStringLiteral("Envoi des données")), [this] { InitialiserEnvoi(); },
        [this] { return EnvoyerDonnees(); });
}

void TFicheSTSWEBAssistantExport::showEvent(QShowEvent* AEvent) {
    TFicheModaleEchange::showEvent(AEvent);
    if (FEntre) return;
    FEntre = true;
    Avancer(1);
}

QWidget* TFicheSTSWEBAssistantExport::PageCourante() const {
    return FIndicePage >= 0 && size_t(FIndicePage) < FDefinitionsPages.size() &&
                   FDefinitionsPages[size_t(FIndicePage)].FPageAssistant->parentWidget() == FPanelParent
               ? FDefinitionsPages[size_t(FIndicePage)].FPageAssistant
               : nullptr;
}

int32_t TFicheSTSWEBAssistantExport::NiveauCourant() const {
    return FEtapeAssistant->Niveau();
}

std::vector<QLabel*> TFicheSTSWEBAssistantExport::LabelsEtapes() const {
    std::vector<QLabel*> labels;
    for (const auto& d : FDefinitionsPages)
        if (d.FLabelEtape && d.FNiveauEtape != -2) labels.push_back(d.FLabelEtape);
    return labels;
}

void TFicheSTSWEBAssistantExport::Avancer(int32_t ADelta) {
    if (QWidget* courante = PageCourante()) {
        courante->hide();
        courante->setParent(FPageEtapes);
    }
    FIndicePage += ADelta;
    if (FIndicePage < 0 || size_t(FIndicePage) >= FDefinitionsPages.size()) return;
    TDefinitionComportementPage& d = FDefinitionsPages[size_t(FIndicePage)];
    if (d.FNiveauEtape == -2) {
        Avancer(1);
        return;
    }
    bool montree =
        (d.FComportementsPage & (CPSW_AfficheToujours | CPSW_AfficheProgression)) ? AfficherPage(d) : false;
    if (d.FTraitement && !(d.FComportementsPage & CPSW_AfficheDemandeUser)) {
        const bool passe = d.FTraitement();
        if (passe && (d.FComportementsPage & CPSW_AfficheSiErreur))
            Avancer(1);
        else if (!montree)
            montree = AfficherPage(d);
    } else if (d.FComportementsPage & CPSW_AfficheDemandeUser) {
        Avancer(1);
    }
}

bool TFicheSTSWEBAssistantExport::AfficherPage(TDefinitionComportementPage& ADefinition) {
    if (ADefinition.FNiveauEtape != -1) FEtapeAssistant->SetNiveau(ADefinition.FNiveauEtape);
    ADefinition.FPageAssistant->setParent(FPanelParent);
    ADefinition.FPageAssistant->setGeometry(0, 0, ae::cLargeurPage, ae::cHauteurPage);
    ADefinition.FPageAssistant->show();
    if (ADefinition.FOnShow) ADefinition.FOnShow();
    PlacerBoutons();
    return true;
}

TFicheSTSWEBAssistantExport::TDefinitionComportementPage*
TFicheSTSWEBAssistantExport::ChercherDefinitionPage(QWidget* APage, int32_t& APosition) {
    for (size_t i = 0; i < FDefinitionsPages.size(); ++i)
        if (FDefinitionsPages[i].FPageAssistant == APage) {
            APosition = int32_t(i);
            return &FDefinitionsPages[i];
        }
    APosition = -1;
    return nullptr;
}

void TFicheSTSWEBAssistantExport::PlacerBoutons() {
    const int marge = 10;
    const int haut = ClientHeight() - 34;
    int droite = ClientWidth() - marge;
    for (TVqbsSkinButton* b : {FBtnSuivant, FBtnFermer}) {
        // Wide enough for the caption in bold (the default button's look).
        QFont gras = b->font();
        gras.setBold(true);
        const int largeur =
            std::max(QFontMetrics(gras).horizontalAdvance(b->text().remove(QLatin1Char('&'))) + 28, 90);
        if (b == FBtnFermer || b->isVisible()) {
            b->setGeometry(droite - largeur, haut, largeur, 26);
            if (b->isVisible()) droite -= largeur + 6;
        }
    }
}

void TFicheSTSWEBAssistantExport::Bouton(TVqbsSkinButton* ABouton, bool AVisible, const QString& ACaption,
                                         std::function<void()> AClic) {
    if (!ACaption.isEmpty()) ABouton->setText(ACaption);
    ABouton->setVisible(AVisible);
    ABouton->setEnabled(true);
    if (AClic) {
        QObject::disconnect(ABouton, &QPushButton::clicked, this, nullptr);
        QObject::connect(ABouton, &QPushButton::clicked, this, std::move(AClic));
    }
}

void TFicheSTSWEBAssistantExport::Interrompre() {
    Bouton(FBtnFermer, true, QTexte(ae::cInterrompre), [this] { Terminer(cModalAnnuler); });
}

void TFicheSTSWEBAssistantExport::InitialiserControle(TPage& APage) {
    FBtnRetour->hide();
    FBtnFermer->hide();
    FBtnSuivant->hide();
    if (APage.Progression) APage.Progression->setText(QTexte(ae::cControleEnCours));
    for (TVqbsSkinGauge* g : APage.Jauges) g->setValue(0);
    if (APage.Resultat) APage.Resultat->hide();
    QApplication::processEvents();
}

void TFicheSTSWEBAssistantExport::Jauge(TPage& APage, int32_t APourcentage, size_t AJauge) {
    if (AJauge >= APage.Jauges.size()) return;
    APage.Jauges[AJauge]->setValue(APourcentage);
    APage.Jauges[AJauge]->repaint();
}

void TFicheSTSWEBAssistantExport::Echec(TPage& APage, const QString& AResultat) {
    for (TVqbsSkinGauge* g : APage.Jauges) g->setValue(100);
    if (APage.Progression) APage.Progression->setText(QTexte(ae::cControleTermine));
    if (APage.LabelResultat && !AResultat.isEmpty()) APage.LabelResultat->setText(AResultat);
    if (APage.Resultat) APage.Resultat->show();
}

bool TFicheSTSWEBAssistantExport::ControlerAnneeEtRNE() {
    String message;
    if (FImportExport->LesDonneesDeLEtablissementAExporterSontConformes(FNumeroEtablissementBase, message))
        return true;
    FBtnSuivant->hide();
    Interrompre();
    TPage& p = *FPages[0];
    const base_sts::TEtatEtablissementExport e =
        base_sts::EtatEtablissementExport(FImportExport->Base(), FNumeroEtablissementBase);
    QLabel *labelAnneeTlx = p.Labels[0], *anneeTlx = p.Labels[1], *labelAnneeSTS = p.Labels[2],
           *anneeSTS = p.Labels[3];
    QLabel *labelRNETlx = p.Labels[4], *rneTlx = p.Labels[5], *labelRNESTS = p.Labels[6],
           *rneSTS = p.Labels[7];
    for (QLabel* l : p.Labels) {
        ae::Alerter(l, false);
        l->show();
    }
    anneeTlx->setText(QStringLiteral("%1/%2").arg(e.AnneeTlx).arg(e.AnneeTlx + 1));
    anneeSTS->setText(QStringLiteral("%1/%2").arg(e.AnneeSTS).arg(e.AnneeSTS + 1));
    labelAnneeSTS->setVisible(e.AnneeSTS != 0);
    anneeSTS->setVisible(e.AnneeSTS != 0);
    FBtnChangerAnnee->setEnabled(false);
    FBtnChangerAnnee->setText(QStringLiteral("Modifier l'année scolaire définie dans Tlx"));
    if (e.AnneeSTS != 0 && e.AnneeSTS < e.AnneeTlx) {
        FBtnChangerAnnee->setText(QStringLiteral("Etablir les correspondances depuis STSWEB"));
        FBtnChangerAnnee->setEnabled(true);
        ae::Alerter(labelAnneeSTS, true);
        ae::Alerter(anneeSTS, true);
    } else if (e.AnneeTlx < e.AnneeSTS) {
        FBtnChangerAnnee->setEnabled(true);
        ae::Alerter(labelAnneeTlx, true);
        ae::Alerter(anneeTlx, true);
    }
    rneTlx->setText(QTexte(e.RNETlx));
    rneSTS->setText(QTexte(e.RNESTS));
    const bool accord =
        e.RNETlx.size() == 8 && (e.RNESTS.empty() || AnsiCompareText(e.RNETlx, e.RNESTS) == 0);
    FBtnChangerRNE->setEnabled(!accord);
    if (!accord) {
        ae::Alerter(labelRNETlx, true);
        ae::Alerter(rneTlx, true);
        if (e.RNETlx.size() != 8 && e.RNESTS.empty()) {
            labelRNESTS->hide();
            rneSTS->hide();
        }
    }
    return false;
}

void TFicheSTSWEBAssistantExport::AfficherAccueil() {
    Bouton(FBtnFermer, true, QStringLiteral("&Fermer"), [this] { Terminer(cModalAnnuler); });
    Bouton(FBtnSuivant, true, QStringLiteral("&Suivant >"), [this] { Suivant(); });
}

bool TFicheSTSWEBAssistantExport::ControlerDates() {
    const bool conforme = FImportExport->ToutesLesDonneesSCONETSontConformesAuxSchemas();
    const base_sts::TEtatEtablissementExport e =
        base_sts::EtatEtablissementExport(FImportExport->Base(), FNumeroEtablissementBase);
    const TDateTime date = e.DateFichiers;
    if (conforme && date != 0 && DateToStr(date) == DateToStr(Date())) return true;
    TPage& p = *FPages[3];
    Bouton(FBtnSuivant, conforme, QStringLiteral("Suivant >"), [this] { Suivant(); });
    Interrompre();
    p.Labels[0]->setText(date == 0 ? QString() : QTexte(FormatDateTime(u"dd mmmm yyyy", date)));
    p.Labels[1]->setVisible(!conforme);
    p.Labels[2]->setText(
        QStringLiteral("Pour quitter, cliquez sur le bouton \"%1\".").arg(QTexte(ae::cInterrompre)));
    return false;
}

bool TFicheSTSWEBAssistantExport::ControlerCours() {
    TPage& p = *FPages[2];
    FControles->Progression = [this, page = &p](int32_t APourcentage) { Jauge(*page, APourcentage); };
    if (FControles->ControlerCours()) return true;
    Echec(p, QTexte(FControles->Resultat().Texte));
    Interrompre();
    Bouton(FBtnSuivant, true, QStringLiteral("Extraire les cours non transférables"),
           [this] { ExtraireCours(); });
    PlacerBoutons();
    return false;
}

bool TFicheSTSWEBAssistantExport::ControlerConformite() {
    TPage& p = *FPages[4];
    FControles->ProgressionConformite = [this, page = &p](int32_t AJauge, int32_t APourcentage) {
        Jauge(*page, APourcentage, size_t(AJauge));
    };
    if (FControles->ControlerConformite()) return true;
    Echec(p, QTexte(FControles->Resultat().Texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) +
                 QStringLiteral("\n%1 matière(s), %2 professeur(s), %3 classe(s).")
                     .arg(FControles->FMatieresNonConformes.size())
                     .arg(FControles->FProfesseursNonConformes.size())
                     .arg(FControles->FClassesNonConformes.size()));
    Interrompre();
    Bouton(FBtnSuivant, true, QStringLiteral("Extraire toutes les données non conformes"),
           [this] { ExtraireDonneesNonConformes(); });
    PlacerBoutons();
    return false;
}

bool TFicheSTSWEBAssistantExport::ControlerAHE() {
    TPage& p = *FPages[5];
    FControles->Progression = [this, page = &p](int32_t APourcentage) { Jauge(*page, APourcentage); };
    if (FControles->ControlerAHE()) return true;
    Echec(p, QTexte(FControles->Resultat().Texte));
    Interrompre();
    Bouton(FBtnSuivant, true, QStringLiteral("Extraire les professeurs concernés"),
           [this] { ExtraireDonneesNonConformes(); });
    PlacerBoutons();
    return false;
}

bool TFicheSTSWEBAssistantExport::ControlerMEF() {
    TPage& p = *FPages[6];
    FControles->Progression = [this, page = &p](int32_t APourcentage) { Jauge(*page, APourcentage); };
    if (FControles->ControlerMEF()) return true;
    Echec(p, QTexte(FControles->Resultat().Texte));
    Bouton(FBtnFermer, true, QStringLiteral("Extraire les cours non conformes"), [this] { ExtraireCours(); });
    Bouton(FBtnSuivant, true, QStringLiteral("Suivant >"), [this] { Suivant(); });
    PlacerBoutons();
    return false;
}

bool TFicheSTSWEBAssistantExport::ControlerGroupes() {
    TPage& p = *FPages[7];
    FControles->Progression = [this, page = &p](int32_t APourcentage) { Jauge(*page, APourcentage); };
    if (FControles->ControlerGroupes()) return true;
    Bouton(FBtnFermer, true, QStringLiteral("Fermer"), [this] { Terminer(cModalAnnuler); });
    Bouton(FBtnSuivant, true, QStringLiteral("Suivant >"), [this] { Suivant(); });
    Echec(p, QTexte(FControles->Resultat().Texte));
    PlacerBoutons();
    return false;
}

void TFicheSTSWEBAssistantExport::AfficherCorrectionGroupes() {
    Bouton(FBtnFermer, true, QStringLiteral("Fermer"), [this] { Terminer(cModalAnnuler); });
    Bouton(FBtnSuivant, true, QStringLiteral("Suivant >"), [this] { Suivant(); });
    FRadioCorrectionOui->SetCheckedSansClic(CorrectionNomsGroupes());
    FRadioCorrectionNon->SetCheckedSansClic(!CorrectionNomsGroupes());
    FCellulesCorrectionGroupe = FControles->LignesCorrectionGroupes();
    FListeCorrection->ViderColonnes(false);
    TTlxStringList* liste = FListeCorrection->Liste();
    liste->SetFixedCols(0);
    liste->SetRowCount(2);
    liste->SetFixedRows(2);
    const struct {
        const char* Nom;
        int Largeur;
        const char* Titre;
    } colonnes[] = {{"Nom", 155, "Nom"}, {"Eff", 30, "Eff."}, {"NomSTS", 155, "Nom"}, {"EffSTS", 30, "Eff."}};
    for (int c = 0; c < 4; ++c)
        FListeCorrection->AjouterColonne(
            QString::fromLatin1(colonnes[c].Nom), colonnes[c].Largeur,
            [c, titre = QString::fromUtf8(colonnes[c].Titre)](TTlxStringList* L, int, int ARow, QRect& R,
                                                              TListTlxDrawState) {
                TCanevasListe& canevas = *L->GetCanvasDessin();
                canevas.FillRect(R);
                const QRect zone = R.adjusted(5, 0, 0, 0);
                const QFont police = canevas.Police;
                QString texte = titre;
                if (ARow == 0) {
                    // The first title row names the Tlx groups over the name column and the names sent
                    // over the other; a title wider than its column takes a smaller font.
                    texte = c == 0   ? QStringLiteral("Noms des groupes de Tlx")
                            : c == 2 ? QStringLiteral("Noms renvoyés dans STSWEB")
                                     : QString();
                    while (canevas.Police.pointSize() > 6 &&
                           QFontMetrics(canevas.Police).horizontalAdvance(texte) > zone.width())
                        canevas.Police.setPointSize(canevas.Police.pointSize() - 1);
                }
                DessinerTexteFormate(canevas, zone, texte, DT_LEFT | DT_VCENTER);
                canevas.Police = police;
            },
            {},
            [this, c](TTlxStringList* L, int, int ARow, QRect& R, TListTlxDrawState) {
                TCanevasListe& canevas = *L->GetCanvasDessin();
                canevas.FillRect(R);
                const size_t i = size_t(ARow - L->FixedRows());
                if (i >= FCellulesCorrectionGroupe.size()) return;
                const TLigneCorrectionGroupe& l = FCellulesCorrectionGroupe[i];
                const String* cellules[] = {&l.Nom, &l.Effectif, &l.NomSTS, &l.EffectifSTS};
                DessinerTexteFormate(canevas, R.adjusted(5, 0, 0, 0), QTexte(*cellules[c]),
                                     DT_LEFT | DT_VCENTER);
            },
            {});
    FListeCorrection->DefinirNombreLignes(int32_t(FCellulesCorrectionGroupe.size()), 2, 0);
    FListeCorrection->setFixedWidth(FListeCorrection->LargeurTotaleColonnes() + 24);
}

bool TFicheSTSWEBAssistantExport::ControlerContrats() {
    TPage& p = *FPages[9];
    FControles->Progression = [this, page = &p](int32_t APourcentage) { Jauge(*page, APourcentage); };
    if (FControles->ControlerContrats()) return true;
    Echec(p, QTexte(FControles->Resultat().Texte));
    Interrompre();
    Bouton(FBtnSuivant, true, QStringLiteral("Extraire les groupes non conformes"),
           [this] { ExtraireDonneesNonConformes(); });
    PlacerBoutons();
    return false;
}

void TFicheSTSWEBAssistantExport::ExtraireCours() {
    base_sts::ExtraireCoursNonConformes(FImportExport->Base(), FControles->FCoursNonConformes);
    FImportExport->FAdressePourPermutation = u"TLXANNUEL.COURS.LISTE";
    Terminer(cModalAnnuler);
}

void TFicheSTSWEBAssistantExport::ExtraireDonneesNonConformes() {
    if (!FControles->FGroupesNonConformes.empty())
        base_sts::ExtraireGroupesNonConformes(FImportExport->Base(), FControles->FGroupesNonConformes);
    const auto [groupe, onglet] = FControles->AdresseExtraction();
    FImportExport->FAdressePourPermutation = groupe + u"." + onglet;
    Terminer(cModalAnnuler);
}

void TFicheSTSWEBAssistantExport::AfficherServices() {
    FBtnRetour->hide();
    Bouton(FBtnFermer, true, QStringLiteral("Fermer"), [this] { Terminer(cModalAnnuler); });
    Bouton(FBtnSuivant, true, QStringLiteral("Suivant >"), [this] { Suivant(); });
    PlacerBoutons();
    ComPtr<IErreurStatut> erreur;
    if (!FImportExport->FTablesConstruites) {
        FImportExport->SetTraitement(FImportExport->FModeImportExport, FImportExport->FTypeTraitement);
        FImportExport->OuvrirLesTables(erreur);
        if (!erreur) FImportExport->ConstruireTablesSTSWEB(erreur);
        if (erreur) {
            FImportExport->FermerLesTables();
            return;
        }
        FImportExport->FTablesConstruites = true;
    }
    FTableServices = std::make_unique<TAffTlxServicesSTS>();
    FTableServices->SetImportExport(FImportExport);
    FTableServices->Remplir();
    FListeServices->ViderColonnes(false);
    TTlxStringList* liste = FListeServices->Liste();
    liste->SetFixedCols(0);
    liste->SetRowCount(1);
    liste->SetFixedRows(1);
    const struct {
        const char* Nom;
        int Largeur;
        const char* Titre;
    } colonnes[] = {{"Prof", 96, "Professeur"},
                    {"Classe", 85, "Classe/Groupe"},
                    {"Matiere", 100, "Matière"},
                    {"Duree", 50, "Durée"},
                    {"Ponderation", 50, "Pond."}};
    ComPtr<IOutilDuree> outil = ExtensionDe<IOutilDuree>();
    for (int c = 0; c < 5; ++c) {
        const int largeur = c == 2 ? 160 : c == 0 ? 120 : colonnes[c].Largeur;
        FListeServices->AjouterColonne(
            QString::fromLatin1(colonnes[c].Nom), largeur,
            [titre = QString::fromUtf8(colonnes[c].Titre)](TTlxStringList* L, int, int, QRect& R,
                                                           TListTlxDrawState) {
                TCanevasListe& canevas = *L->GetCanvasDessin();
                canevas.FillRect(R);
                DessinerTexteFormate(canevas, R, titre, DT_CENTER | DT_VCENTER);
            },
            {},
            [this, c, outil](TTlxStringList* L, int, int ARow, QRect& R, TListTlxDrawState) {
                TCanevasListe& canevas = *L->GetCanvasDessin();
                canevas.FillRect(R);
                const TypeArticleServiceSTS* l =
                    FTableServices ? FTableServices->LigneDeRang(ARow - L->FixedRows()) : nullptr;
                if (!l) return;
                String texte;
                switch (c) {
                case 0:
                    texte = l->NomProf;
                    break;
                case 1:
                    texte = l->NomStructure;
                    break;
                case 2:
                    texte = l->NomMatiere;
                    break;
                case 3:
                    texte = outil ? outil->DureeEnChaine(l->Duree) : FloatToStr(double(l->Duree) * 24);
                    break;
                default:
                    texte = TAffTlxServicesSTS::CellulePonderation(*l);
                    if (l->FlagPonderation == fpAlteree) canevas.CouleurPolice = Qt::red;
                }
                DessinerTexteFormate(canevas, R.adjusted(3, 0, -3, 0), QTexte(texte),
                                     (c >= 3 ? DT_RIGHT : DT_LEFT) | DT_VCENTER);
            },
            {});
    }
    FListeServices->SetNombreTris(1);
    FListeServices->SetNomColParNumTri(1, QStringLiteral("Prof"));
    FListeServices->SurTrierColonnes = [this](TVqSkinListe* AListe, TypeTrisChanges) {
        const QString nom = AListe->GetNomColParNumTri(1);
        const QString noms[] = {QStringLiteral("Prof"), QStringLiteral("Classe"), QStringLiteral("Matiere"),
                                QStringLiteral("Duree"), QStringLiteral("Ponderation")};
        for (int i = 0; i < 5; ++i)
            if (nom == noms[i]) FTableServices->SetColonneTri(i);
        RemplirListeServices();
    };
    liste->SurAccederInfoFantome = [this](TTlxCustomAbstractList* L, int32_t ACol, int32_t ARow) {
        const TypeArticleServiceSTS* l =
            FTableServices ? FTableServices->LigneDeRang(ARow - L->FixedRows()) : nullptr;
        if (!l) return QString();
        switch (ACol) {
        case 0:
            return QTexte(FTableServices->HintProfesseur(*l));
        case 1:
            return QTexte(FTableServices->HintStructure(*l));
        case 2:
            return QTexte(TAffTlxServicesSTS::HintMatiere(*l));
        case 4:
            return QTexte(TAffTlxServicesSTS::HintPonderation(*l, u"STSWEB"));
        default:
            return QString();
        }
    };
    RemplirListeServices();
    for (auto [combo, items] : {std::pair{FCbbProfs, FTableServices->RemplirProfesseurs()},
                                std::pair{FCbbClasses, FTableServices->RemplirClasses()}}) {
        const QSignalBlocker bloque(combo);
        combo->clear();
        for (const auto& [nom, numero] : items) combo->addItem(QTexte(nom), QVariant::fromValue(numero));
        combo->setCurrentIndex(0);
        combo->setProperty("Tag", 0);
    }
}

void TFicheSTSWEBAssistantExport::RemplirListeServices() {
    if (!FTableServices) return;
    FListeServices->DefinirNombreLignes(FTableServices->NombreLignesVisibles(), 2, 0);
    FListeServices->update();
    FListeServices->Liste()->update();
}

void TFicheSTSWEBAssistantExport::AfficherChoixFichier() {
    Bouton(FBtnFermer, true, QStringLiteral("Fermer"), [this] { Terminer(cModalAnnuler); });
    Bouton(FBtnSuivant, true, QStringLiteral("Ecrire le fichier XML"), [this] { Suivant(); });
    FImportExport->GetDefaultFilePathExport(FCheminFichier);
    FEditChemin->setText(QTexte(FCheminFichier));
    PlacerBoutons();
}

void TFicheSTSWEBAssistantExport::BtnChoixFichierParcourirClick() {
    QFileDialog dialogue(this, QStringLiteral("Export STSWEB"), QTexte(FCheminFichier),
                         QStringLiteral("Fichiers xml (*.xml *.XML)"));
    dialogue.setObjectName(QStringLiteral("DialogueExportSTS"));
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setDefaultSuffix(QStringLiteral("XML"));
    dialogue.setLabelText(QFileDialog::Accept, QStringLiteral("&Exporter"));
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return;
    FCheminFichier = STexte(dialogue.selectedFiles().front());
    FEditChemin->setText(QTexte(FCheminFichier));
}

void TFicheSTSWEBAssistantExport::Patience(const QString& ATexte, bool AVisible) {
    IDialoguesSTS* dialogues = FImportExport->Dialogues();
    TEcranPatienceSTS* ecran = dialogues->EcranPatience();
    ecran->Titre = u"STSWEB";
    ecran->Texte = STexte(ATexte);
    ecran->Visible = AVisible;
    if (AVisible) ecran->Etapes.push_back(ecran->Texte);
    dialogues->EcranPatience();
}

void TFicheSTSWEBAssistantExport::InitialiserEcriture() {
    for (TVqbsSkinButton* b : {FBtnRetour, FBtnFermer, FBtnSuivant}) b->hide();
    TPage& p = *FPages[12];
    p.Resultat->hide();
    p.Labels[0]->setText(QStringLiteral("Traitement exportation en cours"));
    repaint();
}

bool TFicheSTSWEBAssistantExport::EcrireFichier() {
    TPage& p = *FPages[12];
    Patience(QStringLiteral("Ecriture du fichier XML pour STSWEB"), true);
    ComPtr<IErreurStatut> erreur;
    FImportExport->TraitementExportationSTSWEB(erreur);
    if (!erreur) FImportExport->SaveToFile(FCheminFichier, erreur);
    Patience(QString(), false);
    if (erreur) {
        p.Labels[0]->setText(QStringLiteral("La procédure d'export pour STSWEB a échoué"));
        Bouton(FBtnFermer, true, QStringLiteral("Terminer"), [this] { Terminer(cModalAnnuler); });
        PlacerBoutons();
        return false;
    }
    FImportExport->Dialogues()->AfficherMessage(
        u"Les services des enseignants et leurs emplois du temps ont été exportés vers STSWEB.", String());
    p.Resultat->show();
    p.Labels[0]->setText(QStringLiteral("La procédure d'export pour STSWEB est terminée dans Tlx"));
    if (auto* edit = p.Resultat->findChild<TVqbsSkinEdit*>(QStringLiteral("EditEcritureFichier")))
        edit->setText(QTexte(FCheminFichier));
    Bouton(FBtnFermer, true, QStringLiteral("Terminer"), [this] { Terminer(cModalOK); });
    QStringList lignes;
    const auto& w = FImportExport->FWarningsDonneesInvalideSTSWEB;
    const bool sensible =
        base_sts::EtatEtablissementExport(FImportExport->Base(), FNumeroEtablissementBase).Sensible;
    if (w.Contains(WDIS_TauxPonderationNulle))
        lignes << QTexte(Format(u"%d cours ont une pondération nulle. Ces cours ont été ignorés.",
                                FImportExport->FNbCoursAvecPondNulle));
    if (w.Contains(WDIS_ARENegatif))
        lignes << QStringLiteral(
            "Certaines ARES n'ont pas été exportées car les AREs négatifs ne sont pas admis dans STSWEB");
    if (w.Contains(WDIS_ExcesProfPrincParClasse))
        lignes << (sensible ? QStringLiteral(
                                  "Une classe d'un établissement en zone sensible ne peut avoir plus de 2 "
                                  "professeurs principaux.")
                            : QStringLiteral(
                                  "Une classe d'un établissement en zone non sensible ne peut avoir plus d'1 "
                                  "professeur principal."));
    if (w.Contains(WDIS_ExcesIndemniteProfPPParProf))
        lignes << (sensible
                       ? QStringLiteral(
                             "Un professeur d'un établissement en zone sensible peut être professeur "
                             "principal de 2 classes au plus.")
                       : QStringLiteral(
                             "Un professeur d'un établissement en zone non sensible peut être professeur "
                             "principal d'1 seule classe."));
    FMemoResultatInfos->setPlainText(lignes.join(QLatin1Char('\n')));
    FMemoResultatInfos->setVisible(!lignes.isEmpty());
    PlacerBoutons();
    return true;
}

void TFicheSTSWEBAssistantExport::InitialiserEnvoi() {
    for (TVqbsSkinButton* b : {FBtnRetour, FBtnFermer, FBtnSuivant}) b->hide();
    TPage& p = *FPages[13];
    p.Resultat->hide();
    FMemoEtapesSynchro->hide();
    p.Labels[0]->setText(QTexte(Format(
        u"Envoi des données vers le serveur de synchronisation de l'académie (%s) en cours", FAcademie)));
    FBtnAfficherEtatsEnvoi->hide();
    repaint();
}

bool TFicheSTSWEBAssistantExport::EnvoyerDonnees() {
    TPage& p = *FPages[13];
    FEnvoiTermine = false;
    p.Resultat->hide();
    FEtapesSynchroAffichees = false;
    FMemoEtapesSynchro->hide();
    PlacerBoutons();
    Patience(QStringLiteral("Envoi des données vers STSWEB"), true);
    String details;
    ComPtr<IErreurStatut> erreur;
    FImportExport->EnvoieStream(details, erreur);
    Patience(QString(), false);
    FMemoEtapesSynchro->appendPlainText(QTexte(details));
    bool resultat = false;
    auto* memoResultat = p.Resultat->findChild<TVqSkinMemo*>(QStringLiteral("MemoResultatEnvoie"));
    memoResultat->hide();
    if (erreur) {
        p.Labels[0]->setText(QTexte(Format(
            u"L'envoi des emplois du temps vers le serveur de synchronisation de l'académie (%s) a échoué.",
            FAcademie)));
        Bouton(FBtnFermer, true, QStringLiteral("Terminer"), [this] { Terminer(cModalAnnuler); });
    } else {
        p.Resultat->show();
        p.Labels[0]->setText(
            QTexte(Format(u"L'envoi des emplois du temps vers le serveur de synchronisation de l'académie "
                          u"(%s) s'est déroulé avec succès",
                          FAcademie)));
        Bouton(FBtnFermer, true, QStringLiteral("Terminer"), [this] { Terminer(cModalOK); });
        if (FImportExport->FWarningsDonneesInvalideSTSWEB.Contains(WDIS_TauxPonderationNulle)) {
            memoResultat->setPlainText(
                QTexte(Format(u"%d cours ont une pondération nulle. Ces cours ont été ignorés.",
                              FImportExport->FNbCoursAvecPondNulle)));
            memoResultat->show();
        }
        resultat = true;
    }
    FBtnAfficherEtatsEnvoi->show();
    FEnvoiTermine = true;
    AfficherEtapesSynchro(false);
    PlacerBoutons();
    return resultat;
}

void TFicheSTSWEBAssistantExport::AfficherEtapesSynchro(bool AAffiche) {
    FEtapesSynchroAffichees = AAffiche;
    FBtnAfficherEtatsEnvoi->setText(
        AAffiche ? QStringLiteral("Masquer les détails des étapes de la synchronisation")
                 : QStringLiteral("Afficher les détails des étapes de la synchronisation"));
    ae::Elargir(FBtnAfficherEtatsEnvoi);
    FMemoEtapesSynchro->setVisible(AAffiche);
    FPages[13]->Resultat->setVisible(!AAffiche && FEnvoiTermine);
}

String AssistantExportSTS(TBaseXiBrv* ABase, uint32_t AEtablissementBase, bool AEnvoi,
                          const String& ADossierBase, const String& AUrlAcademie) {
    TDialoguesSTSFenetres dialogues;
    return AssistantExportSTS(dialogues, ABase, AEtablissementBase, AEnvoi, ADossierBase, AUrlAcademie);
}

String AssistantExportSTS(TDialoguesSTSFenetres& dialogues, TBaseXiBrv* ABase, uint32_t AEtablissementBase,
                          bool AEnvoi, const String& ADossierBase, const String& AUrlAcademie) {
    TImportExport controleur(ABase, &dialogues);
    controleur.SetTraitement(IE_STSWEB, AEnvoi ? TG_AssistantSynchroSTS : TG_ExporterAvecAssistant);
    controleur.FNumeroEtablissementBase = AEtablissementBase;
    controleur.FDossierBase = ADossierBase;
    controleur.FUrlImportExport = AUrlAcademie;
    controleur.FExporterLTlx = true;
    base_sts::ChoisirEtablissementATraiter(AEtablissementBase);
    bool correspondances = false;
    {
        TFicheSTSWEBAssistantExport fiche;
        fiche.SetImportExport(&controleur, AEtablissementBase);
        fiche.SetEnvoiDonnees(AEnvoi);
        fiche.SetAcademie(AUrlAcademie);
        fiche.Initialiser();
        fiche.ShowModal();
        correspondances = fiche.CorrespondancesDemandees();
    }
    if (controleur.FTablesConstruites) controleur.FermerLesTables();
    if (correspondances) {
        TImportExport correspondance(ABase, &dialogues);
        correspondance.FNumeroEtablissementBase = AEtablissementBase;
        correspondance.Importer(IE_STSWEB, TG_EtablirCorrespondances);
    }
    dialogues.Patience().Terminer();
    return controleur.FAdressePourPermutation;
}
