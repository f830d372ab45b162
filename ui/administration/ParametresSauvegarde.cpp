#include "ui/administration/ParametresSauvegarde.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "foundation/rtl/Exceptions.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "server/taches/TachesAuto.h"
#include "ui/administration/VerrouillageAdmin.h"
#include "users/DroitDeTlx.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/LongueurSaisie.h"
#include "ui/controls/SaisieValeur.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int32_t cParJour[] = {24, 12, 6, 4, 2, 1};

// The product right to set the automatic backup and archiving.
constexpr uint8_t cDroitParametresSauvegarde = 56;

// A folder's label; a double click asks for the folder's creation.
class TLabelRepertoire : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> DoubleClic;

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override {
        if (DoubleClic) DoubleClic();
    }
};

} // namespace

TAccesParametresSauvegarde TAccesParametresSauvegarde::DeTaches(TTachesAutoTlx* ATaches) {
    TAccesParametresSauvegarde a;
    a.LireSauvegarde = [ATaches] {
        TypeParametresSauvegarde p;
        if (ATaches) ATaches->GetParametresSauvegarde(p);
        return p;
    };
    a.EcrireSauvegarde = [ATaches](const TypeParametresSauvegarde& P) {
        if (ATaches) ATaches->ModifierParametresSauvegarde(P);
    };
    a.LireArchivage = [ATaches] {
        TypeArchivageAutomatiqueTlx p;
        if (ATaches) ATaches->GetParametresArchivage(p);
        return p;
    };
    a.EcrireArchivage = [ATaches](const TypeArchivageAutomatiqueTlx& P) {
        if (ATaches) ATaches->ModifierParametresArchivage(P);
    };
    return a;
}

int parametres_sauvegarde::RangFrequence(int32_t AParJour) {
    for (int i = 0; i < 6; ++i)
        if (cParJour[i] == AParJour) return i;
    return 0;
}

int32_t parametres_sauvegarde::FrequenceDuRang(int ARang) {
    return ARang >= 0 && ARang < 6 ? cParJour[ARang] : 24;
}

QString parametres_sauvegarde::TexteHeure(uint32_t AMinutes) {
    return QStringLiteral("%1h%2").arg(AMinutes / 60).arg(AMinutes % 60, 2, 10, QLatin1Char('0'));
}

bool parametres_sauvegarde::LireHeure(const QString& ATexte, uint32_t& AMinutes) {
    int minutes = 0;
    if (!LireHeureSaisie(ATexte, minutes)) return false;
    AMinutes = uint32_t(minutes);
    return true;
}

using namespace parametres_sauvegarde;

namespace {

// The folders' problems in both wordings.
constexpr const char* cDoitEtreRenseigne = "Le répertoire doit être renseigné";
constexpr const char* cNonLocal =
    "Le répertoire doit être local au serveur ou sous la forme UNC (\\\\machine\\nom de partage\\répertoire)";
constexpr const char* cPasDroit = "Vous n'avez pas le droit de créer des fichiers dans ce répertoire";

} // namespace

TFicheParametreSauvegarde::TFicheParametreSauvegarde(TAccesParametresSauvegarde AAcces, bool AInterdireDesactivation,
                                                     QWidget* AParent, TypeVarianteParametresSauvegarde AVariante)
    : QWidget(AParent), FAcces(std::move(AAcces)), FInterdireDesactivation(AInterdireDesactivation),
      FVariante(AVariante),
      FDroitParametrer(FAcces.Droit ? FAcces.Droit(cDroitParametresSauvegarde) : [] {
          const ComPtr<IDroitDeTlx> droits = GetDroitDeTlx();
          return droits && droits->Option(cDroitParametresSauvegarde);
      }()) {
    setObjectName(QStringLiteral("FicheParametreSauvegarde"));
    ChoisirRepertoire = [this](bool AArchive) {
        const String actuel = AArchive ? (FAcces.LireArchivage ? FAcces.LireArchivage().Repertoire : String())
                                       : (FAcces.LireSauvegarde ? FAcces.LireSauvegarde().RepertoireSauvegarde : String());
        QFileDialog dialogue(this, QStringLiteral("Répertoire de destination"), QTexte(actuel));
        dialogue.setFileMode(QFileDialog::Directory);
        dialogue.setOption(QFileDialog::ShowDirsOnly);
        dialogue.setLabelText(QFileDialog::Accept, QStringLiteral("Valider"));
        return dialogue.exec() == QDialog::Accepted && !dialogue.selectedFiles().isEmpty() ? dialogue.selectedFiles().front()
                                                                                            : QString();
    };
    RepertoireParDefaut = [](bool AArchive) {
        return QTexte(AArchive ? TParametresTachesAuto::RepertoireArchivesParDefaut()
                               : TParametresTachesAuto::RepertoireSauvegardesParDefaut());
    };
    Avertir = [](const QString& AMessage) {
        MessageSimple(true, STexte(AMessage), String(), GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr,
                      true, true);
    };
    Questionner = [](const QString& AQuestion) {
        return MessageSimple(true, STexte(AQuestion), String(), GMS_Question,
                             TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr, true,
                             true) == cReponseMessageSimpleOui;
    };

    auto* colonne = new QVBoxLayout(this);
    colonne->setSpacing(6);
    auto* titre = new QLabel(QStringLiteral("Options de sauvegarde et d'archivage"), this);
    titre->setObjectName(QStringLiteral("PanelTitre"));
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    titre->setVisible(FVariante == TypeVarianteParametresSauvegarde::Monoposte);
    colonne->addWidget(titre);

    // The backup.
    auto* sauvegarde = FGroupeSauvegarde = new QGroupBox(this);
    sauvegarde->setObjectName(QStringLiteral("GroupBoxSauvegardeAuto"));
    auto* gs = new QGridLayout(sauvegarde);
    FCBSauvegarde = fabrique::Case<TVqSkinCheckBox>(QStringLiteral("Activer la sauvegarde automatique"),
                                                    "CBSauvegardeAuto", sauvegarde);
    gs->addWidget(FCBSauvegarde, 0, 0, 1, 2);
    auto* frequence = FLabelFrequence = new QLabel(QStringLiteral("Une sauvegarde de la base sera faite toutes les"), sauvegarde);
    frequence->setObjectName(QStringLiteral("LabelFrequenceSauvegarde"));
    gs->addWidget(frequence, 1, 0);
    FComboDelai = new TVqbsSkinComboBox(sauvegarde);
    FComboDelai->setObjectName(QStringLiteral("ComboDelaiSauvegarde"));
    FComboDelai->addItems({QStringLiteral("1 heure"), QStringLiteral("2 heures"), QStringLiteral("4 heures"),
                           QStringLiteral("6 heures"), QStringLiteral("12 heures"), QStringLiteral("24 heures")});
    FComboDelai->setMaxVisibleItems(12);
    gs->addWidget(FComboDelai, 1, 1, Qt::AlignLeft);
    // The server's folder, or the single workstation's file.
    FPanelSauvegardeServeur = new QWidget(sauvegarde);
    FPanelSauvegardeServeur->setObjectName(QStringLiteral("PanelSauvegardeServeur"));
    auto* ps = new QGridLayout(FPanelSauvegardeServeur);
    ps->setContentsMargins(0, 0, 0, 0);
    auto* labelSauvegarde = new QLabel(QStringLiteral("Répertoire de destination"), FPanelSauvegardeServeur);
    labelSauvegarde->setObjectName(QStringLiteral("LabelSauvegardeRepertoire"));
    ps->addWidget(labelSauvegarde, 0, 0, 1, 3);
    auto* repertoireSauvegarde = new TLabelRepertoire(FPanelSauvegardeServeur);
    FLabelRepertoireSauvegarde = repertoireSauvegarde;
    FLabelRepertoireSauvegarde->setObjectName(QStringLiteral("LabelRepertoireSauvegarde"));
    FLabelRepertoireSauvegarde->setMinimumWidth(200);
    FLabelRepertoireSauvegarde->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ps->addWidget(FLabelRepertoireSauvegarde, 1, 0);
    auto* defautSauvegarde =
        fabrique::Bouton(QStringLiteral("Par défaut"), "BtnRepDefautSauvegarde", FPanelSauvegardeServeur);
    auto* parcourirSauvegarde =
        fabrique::Bouton(QStringLiteral("Parcourir"), "btnParcourir2", FPanelSauvegardeServeur);
    ps->addWidget(defautSauvegarde, 1, 1);
    ps->addWidget(parcourirSauvegarde, 1, 2);
    ps->setColumnStretch(0, 1);
    gs->addWidget(FPanelSauvegardeServeur, 2, 0, 1, 2);
    FPanelSauvegardeMonoposte = new QWidget(sauvegarde);
    FPanelSauvegardeMonoposte->setObjectName(QStringLiteral("PanelSauvegardeMonoposte"));
    auto* pm = new QHBoxLayout(FPanelSauvegardeMonoposte);
    pm->setContentsMargins(0, 0, 0, 0);
    pm->addWidget(new QLabel(QStringLiteral("Fichier de destination :"), FPanelSauvegardeMonoposte));
    FLabelFichierMonoposte = new QLabel(FPanelSauvegardeMonoposte);
    FLabelFichierMonoposte->setObjectName(QStringLiteral("LabelFichierSauvegarde"));
    FLabelFichierMonoposte->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    pm->addWidget(FLabelFichierMonoposte, 1);
    gs->addWidget(FPanelSauvegardeMonoposte, 3, 0, 1, 2);
    const bool monoposte = FVariante == TypeVarianteParametresSauvegarde::Monoposte;
    FPanelSauvegardeServeur->setVisible(!monoposte);
    FPanelSauvegardeMonoposte->setVisible(monoposte);
    gs->setColumnStretch(1, 1);
    colonne->addWidget(sauvegarde);
    FControlesSauvegarde = {frequence, FComboDelai, FPanelSauvegardeServeur, FPanelSauvegardeMonoposte};

    // The archive.
    auto* archivage = FGroupeArchivage = new QGroupBox(this);
    archivage->setObjectName(QStringLiteral("GroupBoxArchivageAuto"));
    auto* ga = new QGridLayout(archivage);
    FCBArchivage = fabrique::Case<TVqSkinCheckBox>(QStringLiteral("Activer l'archivage de la base"),
                                                   "CBArchivageAuto", archivage);
    ga->addWidget(FCBArchivage, 0, 0, 1, 4);
    FCBALOuverture = fabrique::Case<TVqSkinCheckBox>(QStringLiteral("A chaque ouverture de la base"),
                                                     "CBArchivageALOuverture", archivage);
    ga->addWidget(FCBALOuverture, 1, 0, 1, 4);
    FCBUneFois = fabrique::Case<TVqSkinCheckBox>(QStringLiteral("Chaque jour à la première ouverture"),
                                                 "CBArchivageUneFoisALOuverture", archivage);
    ga->addWidget(FCBUneFois, 2, 0, 1, 4);
    FCBQuotidien =
        fabrique::Case<TVqSkinCheckBox>(QStringLiteral("Faire une archive de la base une fois par jour à :"),
                                        "CBArchivageQuotidien", archivage);
    ga->addWidget(FCBQuotidien, 3, 0, 1, 2);
    FEditHeure = new TVqbsSkinEdit(archivage);
    FEditHeure->setObjectName(QStringLiteral("PanelSaisieArchivageHeure"));
    FEditHeure->setFixedWidth(60);
    // Only an hour of the day; what is not one is refused as it is typed, and said under the field.
    LimiterSaisieHeure(FEditHeure, [this] { AvisSousChamp(FEditHeure, QTexte(textes_saisie_valeur::SRefusHeure)); });
    FEditHeure->installEventFilter(this);
    ga->addWidget(FEditHeure, 3, 2);
    auto* suite = new QLabel(QStringLiteral("(uniquement si TLX est ouvert)"), archivage);
    suite->setObjectName(QStringLiteral("LabelSuiteCBArchivage"));
    ga->addWidget(suite, 4, 0, 1, 4);
    auto* labelArchivage = new QLabel(QStringLiteral("Répertoire de destination"), archivage);
    labelArchivage->setObjectName(QStringLiteral("LabelArchivageRepertoire"));
    ga->addWidget(labelArchivage, 5, 0, 1, 4);
    auto* repertoireArchivage = new TLabelRepertoire(archivage);
    FLabelRepertoireArchivage = repertoireArchivage;
    FLabelRepertoireArchivage->setObjectName(QStringLiteral("LabelRepertoireArchivage"));
    FLabelRepertoireArchivage->setMinimumWidth(200);
    FLabelRepertoireArchivage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ga->addWidget(FLabelRepertoireArchivage, 6, 0, 1, 2);
    auto* defautArchivage =
        fabrique::Bouton(QStringLiteral("Par défaut"), "BtnRepDefautArchivage", archivage);
    auto* parcourirArchivage = fabrique::Bouton(QStringLiteral("Parcourir"), "BtnParcourir", archivage);
    ga->addWidget(defautArchivage, 6, 2);
    ga->addWidget(parcourirArchivage, 6, 3);
    auto* labelNombre = new QLabel(QStringLiteral("Nombre d'archives conservées :"), archivage);
    labelNombre->setObjectName(QStringLiteral("LabelNombreArchive"));
    ga->addWidget(labelNombre, 7, 0);
    FEditNombre = new TVqbsSkinSpinEdit(archivage);
    FEditNombre->setObjectName(QStringLiteral("PanelSaisieNbreArchive"));
    FEditNombre->setRange(1, 30);
    ga->addWidget(FEditNombre, 7, 1, Qt::AlignLeft);
    ga->setColumnStretch(1, 1);
    colonne->addWidget(archivage);
    FControlesArchivage = {FCBALOuverture, FCBUneFois,     suite,       labelArchivage, FLabelRepertoireArchivage,
                           defautArchivage, parcourirArchivage, labelNombre, FEditNombre};

    // The right enables the frequency's label and both group boxes.
    FLabelFrequence->setEnabled(FDroitParametrer);
    sauvegarde->setEnabled(FDroitParametrer);
    archivage->setEnabled(FDroitParametrer);

    FBtnVoir = fabrique::Bouton(QStringLiteral("Voir les sauvegardes et les archives"), "BtnVoir", this);
    FBtnVoir->setVisible(false);
    colonne->addWidget(FBtnVoir, 0, Qt::AlignLeft);
    colonne->addStretch();
    QObject::connect(FBtnVoir, &QAbstractButton::clicked, this, [this] {
        if (Voir) Voir();
    });

    // Every change is written at once.
    FCBSauvegarde->OnClick = [this] {
        if (!FCBSauvegarde->Checked() && FInterdireDesactivation) {
            FCBSauvegarde->SetCheckedSansClic(true);
            return Avertir(QStringLiteral("Impossible de désactiver l'archivage ou la sauvegarde automatique"));
        }
        if (FCBSauvegarde->Checked() && FAcces.LireSauvegarde().RepertoireSauvegarde.empty() && Verification())
            return ActiverAvecRepertoireDefaut(false);
        ModifierSauvegarde([this](TypeParametresSauvegarde& P) { P.SauvegardeActive = FCBSauvegarde->Checked(); });
    };
    QObject::connect(FComboDelai, &QComboBox::activated, this, [this](int ARang) {
        ModifierSauvegarde([ARang](TypeParametresSauvegarde& P) { P.FrequenceSauvegarde = FrequenceDuRang(ARang); });
    });
    QObject::connect(defautSauvegarde, &QAbstractButton::clicked, this, [this] { ChoisirRepertoireDe(false, true); });
    QObject::connect(parcourirSauvegarde, &QAbstractButton::clicked, this, [this] { ChoisirRepertoireDe(false, false); });
    QObject::connect(defautArchivage, &QAbstractButton::clicked, this, [this] { ChoisirRepertoireDe(true, true); });
    QObject::connect(parcourirArchivage, &QAbstractButton::clicked, this, [this] { ChoisirRepertoireDe(true, false); });
    repertoireSauvegarde->DoubleClic = [this] { DoubleCliquerRepertoire(false); };
    repertoireArchivage->DoubleClic = [this] { DoubleCliquerRepertoire(true); };
    FCBArchivage->OnClick = [this] {
        if (!FCBArchivage->Checked() && FInterdireDesactivation) {
            FCBArchivage->SetCheckedSansClic(true);
            return Avertir(QStringLiteral("Impossible de désactiver l'archivage ou la sauvegarde automatique"));
        }
        if (FCBArchivage->Checked() && FAcces.LireArchivage().Repertoire.empty() && Verification())
            return ActiverAvecRepertoireDefaut(true);
        ModifierArchivage([this](TypeArchivageAutomatiqueTlx& P) { P.Activation = FCBArchivage->Checked(); });
    };
    FCBALOuverture->OnClick = [this] { CocherOption(oaAChaqueOuverture, FCBALOuverture->Checked()); };
    FCBUneFois->OnClick = [this] { CocherOption(oaAPremiereOuverture, FCBUneFois->Checked()); };
    FCBQuotidien->OnClick = [this] { CocherOption(oaQuotidien, FCBQuotidien->Checked()); };
    QObject::connect(FEditHeure, &QLineEdit::editingFinished, this, [this] { ValiderHeure(); });
    QObject::connect(FEditNombre, &QSpinBox::valueChanged, this, [this](int AValeur) {
        if (AValeur < 1 || AValeur > 30) return;
        ModifierArchivage([AValeur](TypeArchivageAutomatiqueTlx& P) { P.NombreMax = uint32_t(AValeur); });
    });
    Actualiser();
}

void TFicheParametreSauvegarde::showEvent(QShowEvent* AEvent) {
    QWidget::showEvent(AEvent);
    Actualiser(); // "Voir" set since, and the folders shortened to their labels' widths
}

void TFicheParametreSauvegarde::hideEvent(QHideEvent* AEvent) {
    // A time typed and not yet left (the box closed from its button, which takes no focus) is
    // the one written.
    if (FEditHeure->isModified() && FEditHeure->hasAcceptableInput()) ValiderHeure();
    QWidget::hideEvent(AEvent);
}

bool TFicheParametreSauvegarde::eventFilter(QObject* AObjet, QEvent* AEvent) {
    // The field left on a time on its way (emptied): the time held comes back, and it is said.
    if (AObjet == FEditHeure && AEvent->type() == QEvent::FocusOut && !FEditHeure->hasAcceptableInput()) {
        Actualiser();
        // Once the focus has gone where it goes: a balloon shown while the focus moves would go
        // with the key that moved it.
        QTimer::singleShot(0, FEditHeure, [this] {
            if (FEditHeure->isVisible()) AvisSousChamp(FEditHeure, QTexte(textes_saisie_valeur::SRefusHeure));
        });
    }
    return QWidget::eventFilter(AObjet, AEvent);
}

void TFicheParametreSauvegarde::ValiderHeure() {
    uint32_t minutes = 0;
    if (!LireHeure(FEditHeure->text(), minutes)) {
        // Set from outside the keyboard: refused too, and the time held comes back.
        AvisSousChamp(FEditHeure, QTexte(textes_saisie_valeur::SRefusHeure));
        return Actualiser();
    }
    FEditHeure->setModified(false);
    ModifierArchivage([minutes](TypeArchivageAutomatiqueTlx& P) { P.HeureArchivage = minutes; });
}

void TFicheParametreSauvegarde::CocherOption(TypeOptionArchivage AOption, bool ACoche) {
    ModifierArchivage([&](TypeArchivageAutomatiqueTlx& P) {
        TypeOptionsArchivage& o = P.OptionsArchivage;
        if (ACoche) {
            // The two openings exclude each other; the daily archive stays as it was.
            if (AOption == oaQuotidien) o.Include(oaQuotidien);
            else o = o.Contains(oaQuotidien) ? TypeOptionsArchivage{AOption, oaQuotidien} : TypeOptionsArchivage{AOption};
            return;
        }
        if (AOption == oaQuotidien && FInterdireDesactivation && (o == TypeOptionsArchivage{oaQuotidien} || o.Empty()))
            return; // the only option left is kept
        o.Exclude(AOption);
        if (o.Empty() && !FInterdireDesactivation) P.Activation = false;
    });
}

bool TFicheParametreSauvegarde::Verification() const {
    return FVariante == TypeVarianteParametresSauvegarde::Serveur && FAcces.Fichiers;
}

bool TFicheParametreSauvegarde::RepertoireExiste(const String& ARepertoire) {
    if (!FAcces.Fichiers) return true;
    try {
        TypesExisteCptr cptr;
        FAcces.Fichiers->ExisteRepertoireOuFichier({eTAV_ExisteRepertoire}, ARepertoire, cptr);
        return !cptr.Contains(eTEC_RepertoireNotExiste);
    } catch (const Exception&) {
        return true;
    }
}

bool TFicheParametreSauvegarde::CreerRepertoire(const String& ARepertoire, bool ADemander) {
    if (!Verification() || ARepertoire.empty()) return false;
    if (ADemander &&
        !Questionner(QStringLiteral("Le répertoire n'existe pas sur le serveur. Voulez-vous que TLX le crée sur le serveur ?")))
        return false;
    if (!AutoriserActionAdministration()) return false;
    try {
        TypesExisteCptr cptr;
        FAcces.Fichiers->ExisteRepertoireOuFichier({eTAV_ExisteRepertoire, eTAV_UNCOuLocalSiEnServiceWindows, eTAV_CreerRepertoire},
                                                   ARepertoire, cptr);
        return cptr.Empty();
    } catch (const Exception&) {
        return false;
    }
}

bool TFicheParametreSauvegarde::VerifierLabelRepertoire(QLabel* ALabel, bool AActif, const String& ARepertoire) {
    QString probleme;
    if (Verification()) {
        if (ARepertoire.empty()) {
            if (AActif) probleme = QString::fromUtf8(cDoitEtreRenseigne);
        } else {
            try {
                TypesExisteCptr cptr;
                FAcces.Fichiers->ExisteRepertoireOuFichier(
                    {eTAV_ExisteRepertoire, eTAV_UNCOuLocalSiEnServiceWindows, eTAV_DroitReelDEcrire}, ARepertoire, cptr);
                if (cptr.Contains(eTEC_NotLocal)) probleme = QString::fromUtf8(cNonLocal);
                else if (cptr.Contains(eTEC_RepertoireNotExiste))
                    probleme = QStringLiteral("Répertoire inexistant sur le serveur (Faites un double clic pour le créer)");
                else if (cptr.Contains(eTEC_PasDroitEcriture)) probleme = QString::fromUtf8(cPasDroit);
            } catch (const Exception&) {
                // The server could not tell: the folder is taken as it is.
            }
        }
    }
    ALabel->setToolTip(probleme);
    ALabel->setStyleSheet(probleme.isEmpty() ? QString() : QStringLiteral("color: red"));
    // The folder shortened to the label's width, its middle left out.
    const int largeur = std::max(ALabel->width(), ALabel->minimumWidth());
    ALabel->setText(ALabel->fontMetrics().elidedText(QTexte(ARepertoire), Qt::ElideMiddle, largeur));
    return probleme.isEmpty();
}

bool TFicheParametreSauvegarde::ValiderRepertoireChoisi(const String& ARepertoire) {
    if (!Verification()) return true;
    const QString nom = QTexte(ARepertoire);
    if (ARepertoire.empty()) {
        Avertir(QStringLiteral("Vous devez choisir un répertoire."));
        return false;
    }
    TypesExisteCptr cptr;
    try {
        FAcces.Fichiers->ExisteRepertoireOuFichier({eTAV_ExisteRepertoire, eTAV_UNCOuLocalSiEnServiceWindows}, ARepertoire,
                                                   cptr);
    } catch (const Exception&) {
        return true;
    }
    if (cptr.Contains(eTEC_NotLocal)) {
        Avertir(QStringLiteral("Le répertoire %1 est inacessible sur le serveur exécuté en tant que service windows. Vous "
                               "devez choisir un répertoire local au serveur ou le désigner sous la forme UNC "
                               "(\\\\machine\\nom de partage\\répertoire).")
                    .arg(nom));
        return false;
    }
    if (cptr.Contains(eTEC_RepertoireNotExiste)) {
        Avertir(QStringLiteral("Le répertoire %1 n'existe pas sur le serveur.").arg(nom));
        return CreerRepertoire(ARepertoire, true);
    }
    return true;
}

String TFicheParametreSauvegarde::RepertoireDefaut(bool AArchive) {
    // The folder the server's tasks write to when none is set, in the program's data folder: the
    // folder beside an installed program cannot be written, and a folder the server cannot make
    // would send its copies to the default one while the windows look for them there.
    return STexte(RepertoireParDefaut(AArchive));
}

void TFicheParametreSauvegarde::ChoisirRepertoireDe(bool AArchive, bool ADefaut) {
    const String actuel = AArchive ? FAcces.LireArchivage().Repertoire : FAcces.LireSauvegarde().RepertoireSauvegarde;
    String choisi;
    if (ADefaut) {
        choisi = RepertoireDefaut(AArchive);
    } else {
        choisi = STexte(ChoisirRepertoire(AArchive));
        if (choisi.empty() || choisi == actuel || !ValiderRepertoireChoisi(choisi)) return;
    }
    if (AArchive) ModifierArchivage([&](TypeArchivageAutomatiqueTlx& P) { P.Repertoire = choisi; });
    else ModifierSauvegarde([&](TypeParametresSauvegarde& P) { P.RepertoireSauvegarde = choisi; });
    if (ADefaut && Verification() && !RepertoireExiste(choisi)) {
        CreerRepertoire(choisi, false);
        Actualiser();
    }
}

void TFicheParametreSauvegarde::ActiverAvecRepertoireDefaut(bool AArchive) {
    const String defaut = RepertoireDefaut(AArchive);
    if (AArchive)
        ModifierArchivage([&](TypeArchivageAutomatiqueTlx& P) {
            P.Activation = true;
            P.Repertoire = defaut;
        });
    else
        ModifierSauvegarde([&](TypeParametresSauvegarde& P) {
            P.SauvegardeActive = true;
            P.RepertoireSauvegarde = defaut;
        });
    if (RepertoireExiste(defaut)) return;
    const QString question =
        AArchive ? QStringLiteral("Le répertoire d'archivage par défaut n'existe pas. Voulez-vous que TLX le crée ?")
                 : QStringLiteral("Le répertoire de sauvegarde par défaut n'existe pas. Voulez-vous que TLX le crée ?");
    if (Questionner(question)) CreerRepertoire(defaut, false);
    Actualiser();
}

void TFicheParametreSauvegarde::DoubleCliquerRepertoire(bool AArchive) {
    const bool actif = AArchive ? FAcces.LireArchivage().Activation : FAcces.LireSauvegarde().SauvegardeActive;
    const String repertoire = AArchive ? FAcces.LireArchivage().Repertoire : FAcces.LireSauvegarde().RepertoireSauvegarde;
    if (!actif || !Verification() || repertoire.empty() || RepertoireExiste(repertoire)) return;
    CreerRepertoire(repertoire, false);
    Actualiser();
}

void TFicheParametreSauvegarde::ModifierSauvegarde(const std::function<void(TypeParametresSauvegarde&)>& AChangement) {
    if (FMiseAJour) return;
    if (AutoriserActionAdministration() && FAcces.LireSauvegarde && FAcces.EcrireSauvegarde) {
        TypeParametresSauvegarde p = FAcces.LireSauvegarde();
        AChangement(p);
        FAcces.EcrireSauvegarde(p);
    }
    Actualiser();
}

void TFicheParametreSauvegarde::ModifierArchivage(
    const std::function<void(TypeArchivageAutomatiqueTlx&)>& AChangement) {
    if (FMiseAJour) return;
    if (AutoriserActionAdministration() && FAcces.LireArchivage && FAcces.EcrireArchivage) {
        TypeArchivageAutomatiqueTlx p = FAcces.LireArchivage();
        AChangement(p);
        FAcces.EcrireArchivage(p);
    }
    Actualiser();
}

void TFicheParametreSauvegarde::Actualiser() {
    FMiseAJour = true;
    const TypeParametresSauvegarde s = FAcces.LireSauvegarde ? FAcces.LireSauvegarde() : TypeParametresSauvegarde{};
    const bool sauvegardeActive = FDroitParametrer && s.SauvegardeActive;
    FCBSauvegarde->SetCheckedSansClic(s.SauvegardeActive);
    FComboDelai->setCurrentIndex(RangFrequence(s.FrequenceSauvegarde));
    for (QWidget* w : FControlesSauvegarde) w->setEnabled(sauvegardeActive);
    FLabelFrequence->setEnabled(FDroitParametrer);
    VerifierLabelRepertoire(FLabelRepertoireSauvegarde, sauvegardeActive, s.RepertoireSauvegarde);
    const String fichier = FAcces.FichierSauvegarde ? FAcces.FichierSauvegarde() : String();
    FLabelFichierMonoposte->setText(fichier.empty() ? QStringLiteral("-") : QTexte(fichier));

    TypeArchivageAutomatiqueTlx a = FAcces.LireArchivage ? FAcces.LireArchivage() : TypeArchivageAutomatiqueTlx{};
    // Archiving on makes at least the daily archive (always that one when it cannot be turned off).
    const bool archivageActif = FDroitParametrer && a.Activation;
    if (archivageActif && FAcces.EcrireArchivage &&
        (a.OptionsArchivage.Empty() || (FInterdireDesactivation && !a.OptionsArchivage.Contains(oaQuotidien)))) {
        a.OptionsArchivage.Include(oaQuotidien);
        FAcces.EcrireArchivage(a);
    }
    FCBArchivage->SetCheckedSansClic(a.Activation);
    FCBALOuverture->SetCheckedSansClic(a.OptionsArchivage.Contains(oaAChaqueOuverture));
    FCBUneFois->SetCheckedSansClic(a.OptionsArchivage.Contains(oaAPremiereOuverture));
    FCBQuotidien->SetCheckedSansClic(a.OptionsArchivage.Contains(oaQuotidien));
    FEditHeure->setText(TexteHeure(a.HeureArchivage));
    FEditNombre->setValue(int(std::clamp<uint32_t>(a.NombreMax, 1, 30)));
    for (QWidget* w : FControlesArchivage) w->setEnabled(archivageActif);
    FCBQuotidien->setEnabled(archivageActif && !(FInterdireDesactivation && a.OptionsArchivage.Contains(oaQuotidien)));
    FEditHeure->setEnabled(archivageActif && a.OptionsArchivage.Contains(oaQuotidien));
    VerifierLabelRepertoire(FLabelRepertoireArchivage, archivageActif, a.Repertoire);

    FBtnVoir->setVisible(bool(Voir));
    FBtnVoir->setEnabled(!a.Repertoire.empty() || !s.RepertoireSauvegarde.empty());
    FMiseAJour = false;
}
