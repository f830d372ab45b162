#include "ui/echanges/FrameParametresExportAuto.h"

#include "ui/controls/ChainesQt.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqEditHeure.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <cmath>

TFrameParametresExportAuto::TFrameParametresExportAuto(QWidget* AOwner) : TVqSkinFrame(AOwner) {
    // Built here, not by the frame's layout function, which runs before this class exists.
    Construire();
    setObjectName(QStringLiteral("FrameParametresExportAuto"));
}

void TFrameParametresExportAuto::Construire() {
    resize(330, 84);
    CBActiver = fabrique::Case<TVqSkinCheckBox>(QTexte(u"Activer l'export automatique"),
                                                QStringLiteral("CBActiver"), this);
    CBActiver->setGeometry(4, 4, 320, 20);
    RBChaqueFermeture =
        fabrique::Radio(QTexte(u"A chaque fermeture"), QStringLiteral("RBChaqueFermeture"), 1, this);
    RBChaqueEnregistrement = fabrique::Radio(QTexte(u"A chaque enregistrement"),
                                             QStringLiteral("RBChaqueEnregistrement"), 1, this);
    RBHeureFixe = fabrique::Radio(QTexte(u"A heure fixe"), QStringLiteral("RBHeureFixe"), 1, this);
    RBToutesLes = fabrique::Radio(QTexte(u"Toutes les"), QStringLiteral("RBToutesLes"), 1, this);
    EditHeure = new TVqEditHeure(this);
    EditHeure->setObjectName(QStringLiteral("EditHeure"));
    CBPeriode = new TVqbsSkinComboBox(this);
    CBPeriode->setObjectName(QStringLiteral("CBPeriode"));
    for (int h = 2; h <= 12; ++h) CBPeriode->addItem(QString::number(h) + QStringLiteral(" Heures"));
    RBHeureFixe->setGeometry(20, 30, 120, 20);
    EditHeure->setGeometry(150, 30, 60, 22);
    RBToutesLes->setGeometry(20, 58, 120, 20);
    CBPeriode->setGeometry(150, 58, 110, 22);
    // The base events take the place of the hour controls.
    RBChaqueFermeture->setGeometry(20, 30, 200, 20);
    RBChaqueEnregistrement->setGeometry(20, 58, 200, 20);

    CBActiver->OnClick = [this] { Clic(); };
    for (TVqSkinRadioButton* r : {RBChaqueFermeture, RBChaqueEnregistrement, RBHeureFixe, RBToutesLes})
        r->OnClick = [this] { Clic(); };
    QObject::connect(CBPeriode, &QComboBox::activated, this, [this] { Clic(); });
    QObject::connect(EditHeure, &QLineEdit::editingFinished, this, [this] { Clic(); });
}

void TFrameParametresExportAuto::Initialiser(bool ASurFermetureOuEnregistrement, std::function<void()> AChangement) {
    FSurFermetureOuEnregistrement = ASurFermetureOuEnregistrement;
    FChangement = std::move(AChangement);
    for (QWidget* w : std::initializer_list<QWidget*>{RBChaqueFermeture, RBChaqueEnregistrement})
        w->setVisible(ASurFermetureOuEnregistrement);
    for (QWidget* w : std::initializer_list<QWidget*>{RBHeureFixe, EditHeure, RBToutesLes, CBPeriode})
        w->setVisible(!ASurFermetureOuEnregistrement);
    AppliquerActivation();
}

uint32_t TFrameParametresExportAuto::Heure() const {
    int heures = 0, minutes = 0;
    if (!TVqEditHeure::LireHeure(EditHeure->text(), heures, minutes)) return 0;
    return uint32_t(heures * 60 + minutes);
}

void TFrameParametresExportAuto::SetActiver(bool AValeur) {
    FActiver = AValeur;
    CBActiver->SetCheckedSansClic(AValeur);
    AppliquerActivation();
}

void TFrameParametresExportAuto::SetSurFermeture(bool AValeur) {
    FSurFermeture = AValeur;
    FAffichage = true;
    (AValeur ? RBChaqueFermeture : RBChaqueEnregistrement)->SetChecked(true);
    FAffichage = false;
}

void TFrameParametresExportAuto::SetHeureFixe(bool AValeur) {
    FHeureFixe = AValeur;
    FAffichage = true;
    (AValeur ? RBHeureFixe : RBToutesLes)->SetChecked(true);
    FAffichage = false;
    AppliquerActivation();
}

void TFrameParametresExportAuto::SetHeure(uint32_t AMinutes) {
    EditHeure->SetHeure(double(AMinutes % 1440) / 1440.0);
}

void TFrameParametresExportAuto::SetPeriode(TypeDuree APeriode) {
    FPeriode = APeriode;
    const double heures = double(APeriode) * 24;
    const int item = FSurFermetureOuEnregistrement ? 0 : int(std::lround(heures)) - 2;
    const bool entiere = std::abs(heures - std::round(heures)) < 1e-6;
    CBPeriode->setCurrentIndex(entiere && item >= 0 && item < CBPeriode->count() ? item : 0);
}

void TFrameParametresExportAuto::AppliquerActivation() {
    for (QWidget* w : std::initializer_list<QWidget*>{RBChaqueFermeture, RBChaqueEnregistrement, RBHeureFixe, RBToutesLes})
        w->setEnabled(FActiver);
    EditHeure->setEnabled(FActiver && FHeureFixe);
    CBPeriode->setEnabled(FActiver && !FHeureFixe);
}

void TFrameParametresExportAuto::Clic() {
    if (FAffichage) return;
    FActiver = CBActiver->Checked();
    FSurFermeture = RBChaqueFermeture->Checked() && FSurFermetureOuEnregistrement;
    FHeureFixe = RBHeureFixe->Checked() && !FSurFermetureOuEnregistrement;
    if (!FSurFermetureOuEnregistrement && !FHeureFixe) FPeriode = TypeDuree(double(CBPeriode->currentIndex() + 2) / 24.0);
    AppliquerActivation();
    if (FChangement) FChangement();
}
