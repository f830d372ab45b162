#include "ui/administration/ParametresSauvegarde.h"

#include "platform/Processus.h"
#include "server/taches/TachesAuto.h"
#include "ui/administration/VerrouillageAdmin.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

QString Q(const String& ATexte) {
    return QString::fromUtf16(ATexte.data(), qsizetype(ATexte.size()));
}
String S(const QString& ATexte) {
    return String(reinterpret_cast<const char16_t*>(ATexte.utf16()), size_t(ATexte.size()));
}

constexpr int32_t cParJour[] = {24, 12, 6, 4, 2, 1};

TVqSkinCheckBox* Case(const QString& ATexte, QWidget* AParent, const char* ANom) {
    auto* c = new TVqSkinCheckBox(AParent);
    c->setObjectName(QString::fromLatin1(ANom));
    c->SetCaption(ATexte);
    c->setMinimumHeight(20);
    c->setMinimumWidth(c->fontMetrics().horizontalAdvance(ATexte) + 28);
    return c;
}

TVqbsSkinButton* Bouton(const QString& ATexte, QWidget* AParent, const char* ANom) {
    auto* b = new TVqbsSkinButton(AParent);
    b->setObjectName(QString::fromLatin1(ANom));
    b->setText(ATexte);
    return b;
}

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
    static const QRegularExpression forme(QStringLiteral("^\\s*(\\d{1,2})\\s*[hH:]\\s*(\\d{0,2})\\s*$"));
    const QRegularExpressionMatch m = forme.match(ATexte);
    if (!m.hasMatch()) return false;
    const int heures = m.captured(1).toInt();
    const int minutes = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    if (heures > 23 || minutes > 59) return false;
    AMinutes = uint32_t(heures * 60 + minutes);
    return true;
}

using namespace parametres_sauvegarde;

TFicheParametreSauvegarde::TFicheParametreSauvegarde(TAccesParametresSauvegarde AAcces, bool AInterdireDesactivation,
                                                     QWidget* AParent)
    : QWidget(AParent), FAcces(std::move(AAcces)), FInterdireDesactivation(AInterdireDesactivation) {
    setObjectName(QStringLiteral("FicheParametreSauvegarde"));
    ChoisirRepertoire = [this](bool AArchive) {
        return QFileDialog::getExistingDirectory(this, AArchive ? QStringLiteral("Répertoire des archives")
                                                                : QStringLiteral("Répertoire des sauvegardes"));
    };
    RepertoireParDefaut = [](bool AArchive) {
        const QString dossier = QFileInfo(QString::fromStdString(platform::NomExecutable())).absolutePath();
        return QDir(dossier).filePath(AArchive ? QStringLiteral("ARCHIVES") : QStringLiteral("SAUVEGARDES"));
    };

    auto* colonne = new QVBoxLayout(this);
    auto* titre = new QLabel(QStringLiteral("Options de sauvegarde et d'archivage"), this);
    titre->setObjectName(QStringLiteral("PanelTitre"));
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    colonne->addWidget(titre);

    // The backup.
    auto* sauvegarde = new QGroupBox(this);
    sauvegarde->setObjectName(QStringLiteral("GroupBoxSauvegardeAuto"));
    auto* gs = new QGridLayout(sauvegarde);
    FCBSauvegarde = Case(QStringLiteral("Activer la sauvegarde automatique"), sauvegarde, "CBSauvegardeAuto");
    gs->addWidget(FCBSauvegarde, 0, 0, 1, 4);
    gs->addWidget(new QLabel(QStringLiteral("Une sauvegarde de la base sera faite toutes les"), sauvegarde), 1, 0, 1, 2);
    FComboDelai = new TVqbsSkinComboBox(sauvegarde);
    FComboDelai->setObjectName(QStringLiteral("ComboDelaiSauvegarde"));
    FComboDelai->addItems({QStringLiteral("1 heure"), QStringLiteral("2 heures"), QStringLiteral("4 heures"),
                           QStringLiteral("6 heures"), QStringLiteral("12 heures"), QStringLiteral("24 heures")});
    FComboDelai->setMaxVisibleItems(12);
    gs->addWidget(FComboDelai, 1, 2, 1, 2);
    gs->addWidget(new QLabel(QStringLiteral("Répertoire de destination"), sauvegarde), 2, 0, 1, 4);
    FLabelRepertoireSauvegarde = new QLabel(sauvegarde);
    FLabelRepertoireSauvegarde->setObjectName(QStringLiteral("LabelRepertoireSauvegarde"));
    FLabelRepertoireSauvegarde->setTextInteractionFlags(Qt::TextSelectableByMouse);
    gs->addWidget(FLabelRepertoireSauvegarde, 3, 0, 1, 2);
    auto* defautSauvegarde = Bouton(QStringLiteral("Par défaut"), sauvegarde, "BtnRepDefautSauvegarde");
    auto* parcourirSauvegarde = Bouton(QStringLiteral("Parcourir"), sauvegarde, "btnParcourir2");
    gs->addWidget(defautSauvegarde, 3, 2);
    gs->addWidget(parcourirSauvegarde, 3, 3);
    gs->setColumnStretch(1, 1);
    colonne->addWidget(sauvegarde);

    // The archive.
    auto* archivage = new QGroupBox(this);
    archivage->setObjectName(QStringLiteral("GroupBoxArchivageAuto"));
    auto* ga = new QGridLayout(archivage);
    FCBArchivage = Case(QStringLiteral("Activer l'archivage de la base"), archivage, "CBArchivageAuto");
    ga->addWidget(FCBArchivage, 0, 0, 1, 4);
    FCBALOuverture = Case(QStringLiteral("A chaque ouverture de la base"), archivage, "CBArchivageALOuverture");
    ga->addWidget(FCBALOuverture, 1, 0, 1, 4);
    FCBUneFois = Case(QStringLiteral("Chaque jour à la première ouverture"), archivage, "CBArchivageUneFoisALOuverture");
    ga->addWidget(FCBUneFois, 2, 0, 1, 4);
    FCBQuotidien =
        Case(QStringLiteral("Faire une archive de la base une fois par jour à :"), archivage, "CBArchivageQuotidien");
    ga->addWidget(FCBQuotidien, 3, 0, 1, 2);
    FEditHeure = new TVqbsSkinEdit(archivage);
    FEditHeure->setObjectName(QStringLiteral("PanelSaisieArchivageHeure"));
    FEditHeure->setFixedWidth(60);
    ga->addWidget(FEditHeure, 3, 2);
    auto* suite = new QLabel(QStringLiteral("(uniquement si TLX est ouvert)"), archivage);
    suite->setObjectName(QStringLiteral("LabelSuiteCBArchivage"));
    ga->addWidget(suite, 4, 0, 1, 4);
    ga->addWidget(new QLabel(QStringLiteral("Répertoire de destination"), archivage), 5, 0, 1, 4);
    FLabelRepertoireArchivage = new QLabel(archivage);
    FLabelRepertoireArchivage->setObjectName(QStringLiteral("LabelRepertoireArchivage"));
    FLabelRepertoireArchivage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ga->addWidget(FLabelRepertoireArchivage, 6, 0, 1, 2);
    auto* defautArchivage = Bouton(QStringLiteral("Par défaut"), archivage, "BtnRepDefautArchivage");
    auto* parcourirArchivage = Bouton(QStringLiteral("Parcourir"), archivage, "BtnParcourir");
    ga->addWidget(defautArchivage, 6, 2);
    ga->addWidget(parcourirArchivage, 6, 3);
    ga->addWidget(new QLabel(QStringLiteral("Nombre d'archives conservées :"), archivage), 7, 0);
    FEditNombre = new TVqbsSkinSpinEdit(archivage);
    FEditNombre->setObjectName(QStringLiteral("PanelSaisieNbreArchive"));
    FEditNombre->setRange(1, 30);
    ga->addWidget(FEditNombre, 7, 1, Qt::AlignLeft);
    ga->setColumnStretch(1, 1);
    colonne->addWidget(archivage);
    colonne->addStretch();

    // Every change is written at once.
    FCBSauvegarde->OnClick = [this] {
        ModifierSauvegarde([this](TypeParametresSauvegarde& P) {
            P.SauvegardeActive = FCBSauvegarde->Checked() || FInterdireDesactivation;
        });
    };
    QObject::connect(FComboDelai, &QComboBox::activated, this, [this](int ARang) {
        ModifierSauvegarde([ARang](TypeParametresSauvegarde& P) { P.FrequenceSauvegarde = FrequenceDuRang(ARang); });
    });
    const auto repertoire = [this](bool AArchive, bool ADefaut) {
        const QString choisi = ADefaut ? RepertoireParDefaut(AArchive) : ChoisirRepertoire(AArchive);
        if (choisi.isEmpty()) return;
        if (AArchive) ModifierArchivage([&](TypeArchivageAutomatiqueTlx& P) { P.Repertoire = S(choisi); });
        else ModifierSauvegarde([&](TypeParametresSauvegarde& P) { P.RepertoireSauvegarde = S(choisi); });
    };
    QObject::connect(defautSauvegarde, &QAbstractButton::clicked, this, [repertoire] { repertoire(false, true); });
    QObject::connect(parcourirSauvegarde, &QAbstractButton::clicked, this, [repertoire] { repertoire(false, false); });
    QObject::connect(defautArchivage, &QAbstractButton::clicked, this, [repertoire] { repertoire(true, true); });
    QObject::connect(parcourirArchivage, &QAbstractButton::clicked, this, [repertoire] { repertoire(true, false); });
    FCBArchivage->OnClick = [this] {
        ModifierArchivage([this](TypeArchivageAutomatiqueTlx& P) {
            P.Activation = FCBArchivage->Checked() || FInterdireDesactivation;
        });
    };
    const auto option = [this](TVqSkinCheckBox* ACase, TypeOptionArchivage AOption) {
        ACase->OnClick = [this, ACase, AOption] {
            ModifierArchivage([&](TypeArchivageAutomatiqueTlx& P) {
                if (ACase->Checked()) P.OptionsArchivage.Include(AOption);
                else P.OptionsArchivage.Exclude(AOption);
            });
        };
    };
    option(FCBALOuverture, oaAChaqueOuverture);
    option(FCBUneFois, oaAPremiereOuverture);
    option(FCBQuotidien, oaQuotidien);
    QObject::connect(FEditHeure, &QLineEdit::editingFinished, this, [this] {
        uint32_t minutes = 0;
        if (!LireHeure(FEditHeure->text(), minutes)) return Actualiser(); // the time held comes back
        ModifierArchivage([minutes](TypeArchivageAutomatiqueTlx& P) { P.HeureArchivage = minutes; });
    });
    QObject::connect(FEditNombre, &QSpinBox::valueChanged, this, [this](int AValeur) {
        ModifierArchivage([AValeur](TypeArchivageAutomatiqueTlx& P) { P.NombreMax = uint32_t(AValeur); });
    });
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
    FCBSauvegarde->SetCheckedSansClic(s.SauvegardeActive);
    FComboDelai->setCurrentIndex(RangFrequence(s.FrequenceSauvegarde));
    FLabelRepertoireSauvegarde->setText(Q(s.RepertoireSauvegarde));
    FComboDelai->setEnabled(s.SauvegardeActive);
    const TypeArchivageAutomatiqueTlx a =
        FAcces.LireArchivage ? FAcces.LireArchivage() : TypeArchivageAutomatiqueTlx{};
    FCBArchivage->SetCheckedSansClic(a.Activation);
    FCBALOuverture->SetCheckedSansClic(a.OptionsArchivage.Contains(oaAChaqueOuverture));
    FCBUneFois->SetCheckedSansClic(a.OptionsArchivage.Contains(oaAPremiereOuverture));
    FCBQuotidien->SetCheckedSansClic(a.OptionsArchivage.Contains(oaQuotidien));
    FEditHeure->setText(TexteHeure(a.HeureArchivage));
    FEditHeure->setEnabled(a.Activation && a.OptionsArchivage.Contains(oaQuotidien));
    FLabelRepertoireArchivage->setText(Q(a.Repertoire));
    FEditNombre->setValue(int(std::clamp<uint32_t>(a.NombreMax, 1, 30)));
    for (TVqSkinCheckBox* c : {FCBALOuverture, FCBUneFois, FCBQuotidien}) c->setEnabled(a.Activation);
    FEditNombre->setEnabled(a.Activation);
    FMiseAJour = false;
}
