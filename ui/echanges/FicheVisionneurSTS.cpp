#include "ui/echanges/FicheVisionneurSTS.h"

#include "exchange/echangenational/VisionneurSTS.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqGroupBox.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

TLX_CLASS_IMPL(TFicheVisionneurSTSWeb)

namespace fiche_visionneur_sts {

TVqbsSkinEdit* Chemin(const char* ANom, QWidget* AParent) {
    auto* e = new TVqbsSkinEdit(AParent);
    e->setObjectName(QString::fromLatin1(ANom));
    e->setReadOnly(true);
    e->setMinimumWidth(330);
    return e;
}

QString ChoisirFichier(QWidget* AParent) {
    return QFileDialog::getOpenFileName(AParent, QStringLiteral("Visionneur STSWEB"), QString(),
                                        QStringLiteral("Fichiers xml (*.xml *.XML)"));
}

} // namespace fiche_visionneur_sts

TFicheVisionneurSTSWeb::TFicheVisionneurSTSWeb(QWidget* AOwner) : TFicheModaleEchange(AOwner) {
    namespace f = fiche_visionneur_sts;
    setObjectName(QStringLiteral("FicheVisionneurSTSWeb"));
    SetCaption(QStringLiteral("Visualiser un document STSWEB"));
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(12, 10, 12, 10);
    colonne->setSpacing(10);
    colonne->addWidget(new QLabel(QStringLiteral("Choisir le document à visionner"), Client()));
    auto* ligne = new QHBoxLayout;
    FEditPath = f::Chemin("EditPath", Client());
    FBtnParcourir = fabrique::Bouton(QStringLiteral("&Parcourir"), "BtnParcourir", Client());
    ligne->addWidget(FEditPath, 1);
    ligne->addWidget(FBtnParcourir);
    colonne->addLayout(ligne);

    FGroupBoxOption = new TVqSkinGroupBox(Client());
    FGroupBoxOption->setObjectName(QStringLiteral("GroupBoxOption"));
    FGroupBoxOption->SetCaption(QStringLiteral("Fichier d'exportation sélectionné"));
    auto* option = new QVBoxLayout(FGroupBoxOption);
    option->setContentsMargins(10, FGroupBoxOption->HauteurTitre() + 4, 10, 8);
    option->setSpacing(6);
    auto* info = new QLabel(QStringLiteral("Ajoute les labels correspondant aux codes présent dans les 2 fichiers"),
                            FGroupBoxOption);
    info->setObjectName(QStringLiteral("LabelInfoOption"));
    option->addWidget(info);
    FCheckBoxAssocier = new TVqSkinCheckBox(FGroupBoxOption);
    FCheckBoxAssocier->setObjectName(QStringLiteral("CheckBoxAssocier"));
    FCheckBoxAssocier->SetCaption(QStringLiteral("Associer un fichier d'importation"));
    FCheckBoxAssocier->setFixedHeight(20);
    FCheckBoxAssocier->setMinimumWidth(FCheckBoxAssocier->fontMetrics().horizontalAdvance(
                                           QStringLiteral("Associer un fichier d'importation")) + 28);
    option->addWidget(FCheckBoxAssocier);
    option->addWidget(new QLabel(QStringLiteral("Associer le fichier d'import"), FGroupBoxOption));
    auto* associe = new QHBoxLayout;
    FEditPathAssocier = f::Chemin("EditPathAssocier", FGroupBoxOption);
    FBtnParcourirAssocier =
        fabrique::Bouton(QStringLiteral("&Parcourir"), "BtnParcourirAssocier", FGroupBoxOption);
    associe->addWidget(FEditPathAssocier, 1);
    associe->addWidget(FBtnParcourirAssocier);
    option->addLayout(associe);
    FLabelVerification = new QLabel(QStringLiteral("Le fichier séléctionné n'est pas un fichier d'import"),
                                    FGroupBoxOption);
    FLabelVerification->setObjectName(QStringLiteral("LabelVerification"));
    FLabelVerification->setStyleSheet(QStringLiteral("color: #b00000;"));
    option->addWidget(FLabelVerification);
    colonne->addWidget(FGroupBoxOption);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    FBtnVisionner = fabrique::Bouton(QStringLiteral("&Visionner"), "BtnVisionner", Client());
    FBtnAnnuler = fabrique::Bouton(QStringLiteral("&Annuler"), "BtnAnnuler", Client());
    FBtnVisionner->setDefault(true);
    boutons->addWidget(FBtnVisionner);
    boutons->addWidget(FBtnAnnuler);
    colonne->addLayout(boutons);

    QObject::connect(FEditPath, &QLineEdit::textChanged, FEditPath, [this] { EditPathChange(); });
    QObject::connect(FEditPathAssocier, &QLineEdit::textChanged, FEditPathAssocier,
                     [this] { EditPathAssocierChange(); });
    FCheckBoxAssocier->OnClick = [this] { CheckBoxAssocierClick(); };
    QObject::connect(FBtnParcourir, &QAbstractButton::clicked, FBtnParcourir, [this] { BtnParcourirClick(); });
    QObject::connect(FBtnParcourirAssocier, &QAbstractButton::clicked, FBtnParcourirAssocier,
                     [this] { BtnParcourirAssocierClick(); });
    QObject::connect(FBtnVisionner, &QAbstractButton::clicked, FBtnVisionner, [this] { Terminer(cModalOK); });
    QObject::connect(FBtnAnnuler, &QAbstractButton::clicked, FBtnAnnuler, [this] { Terminer(cModalAnnuler); });

    FBtnVisionner->setEnabled(false);
    FLabelVerification->setVisible(false);
    FGroupBoxOption->setVisible(false);
    FBtnParcourirAssocier->setEnabled(false);
    MettreAJourBoutonVisionner();
    // Laid out for its size: a window manager's resize must not cut it; it keeps
    // the size it takes as its panels come and go.
    SetTailleMinimale(TTailleMinimale::Taille);
    DisposerPanneaux();
}

String TFicheVisionneurSTSWeb::Chemin() const { return STexte(FEditPath->text()); }
String TFicheVisionneurSTSWeb::CheminAssocie() const { return STexte(FEditPathAssocier->text()); }
bool TFicheVisionneurSTSWeb::Associer() const { return FCheckBoxAssocier->Checked(); }

void TFicheVisionneurSTSWeb::EditPathChange() {
    if (FEditPath->text().isEmpty()) return;
    FEstFichierImport = echange_national::TVisionneurSTSWeb::isFichierImport(Chemin());
    FGroupBoxOption->setVisible(!FEstFichierImport);
    FBtnParcourirAssocier->setEnabled(FCheckBoxAssocier->isEnabled() && FCheckBoxAssocier->Checked());
    MettreAJourBoutonVisionner();
    DisposerPanneaux();
}

void TFicheVisionneurSTSWeb::EditPathAssocierChange() {
    FLabelVerification->setVisible(!echange_national::TVisionneurSTSWeb::isFichierImport(CheminAssocie()));
    MettreAJourBoutonVisionner();
    DisposerPanneaux();
}

void TFicheVisionneurSTSWeb::CheckBoxAssocierClick() {
    FBtnParcourirAssocier->setEnabled(FCheckBoxAssocier->isEnabled() && FCheckBoxAssocier->Checked());
    MettreAJourBoutonVisionner();
}

void TFicheVisionneurSTSWeb::BtnParcourirClick() {
    const QString chemin = fiche_visionneur_sts::ChoisirFichier(this);
    if (!chemin.isEmpty()) FEditPath->setText(chemin);
}

void TFicheVisionneurSTSWeb::BtnParcourirAssocierClick() {
    const QString chemin = fiche_visionneur_sts::ChoisirFichier(this);
    if (!chemin.isEmpty()) FEditPathAssocier->setText(chemin);
}

void TFicheVisionneurSTSWeb::MettreAJourBoutonVisionner() {
    const bool associeValide = !FEditPathAssocier->text().isEmpty() && !FLabelVerification->isVisibleTo(this);
    FBtnVisionner->setEnabled(!FEditPath->text().isEmpty() &&
                              (FEstFichierImport || !FCheckBoxAssocier->Checked() || associeValide));
}

void TFicheVisionneurSTSWeb::DisposerPanneaux() {
    if (QLayout* colonne = Client()->layout()) {
        colonne->activate();
        SetClientWidth(colonne->sizeHint().width());
        SetClientHeight(colonne->sizeHint().height());
    }
    if (QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
}

void VisionnerDocumentSTSWeb(ComPtr<IErreurStatut>& AErreur) {
    echange_national::TVisionneurSTSWeb visionneur;
    // The pages go to the user's own data folder, which the viewer keeps private.
    visionneur.DossierPages =
        STexte(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/visionneur"));
    visionneur.ChoisirDocument = [](echange_national::TVisionneurSTSWeb& AVisionneur) {
        TFicheVisionneurSTSWeb fiche;
        if (fiche.ShowModal() != cModalOK) return false;
        AVisionneur.FFichierAVisionner = fiche.Chemin();
        AVisionneur.FIsFichierImport = fiche.EstFichierImport();
        AVisionneur.FFichierImportAssocie =
            !fiche.EstFichierImport() && fiche.Associer() ? fiche.CheminAssocie() : String();
        return true;
    };
    visionneur.OuvrirDansNavigateur = [](const String& APage) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QTexte(APage)));
    };
    visionneur.VisionnerDocumentSTSWeb(AErreur);
}
