#include "ui/principale/ConnexionPilotage.h"

#include "ui/controls/ChainesQt.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// While an account is tried the box cannot go: a close asked meanwhile (its title bar, Escape,
// the program's stop) comes once the try is over.
class TBoiteConnexionPilotage : public QDialog {
public:
    using QDialog::QDialog;
    bool Occupee = false;
    bool FermetureDemandee = false;
    void reject() override {
        if (Occupee)
            FermetureDemandee = true;
        else
            QDialog::reject();
    }
};

} // namespace

std::unique_ptr<QDialog> CreerBoiteConnexionPilotage(const String& AServeur, const String& ARefus,
                                                     const String& AIdentifiant, QWidget* AParent) {
    auto boite = std::make_unique<TBoiteConnexionPilotage>(AParent);
    boite->setObjectName(QStringLiteral("BoiteConnexionPilotage"));
    boite->setWindowTitle(QStringLiteral("Connexion au serveur en service"));
    auto* colonne = new QVBoxLayout(boite.get());
    auto* explication =
        new QLabel(QStringLiteral("Un serveur met déjà la base en service sur cette machine (%1).\n"
                                  "Connectez-vous avec un compte d'administration pour le piloter.")
                       .arg(QTexte(AServeur)),
                   boite.get());
    explication->setWordWrap(true);
    colonne->addWidget(explication);
    auto* refus = new QLabel(QTexte(ARefus), boite.get());
    refus->setObjectName(QStringLiteral("LabelRefus"));
    refus->setWordWrap(true);
    QFont gras = refus->font();
    gras.setBold(true);
    refus->setFont(gras);
    refus->setVisible(!ARefus.empty());
    colonne->addWidget(refus);
    auto* champs = new QFormLayout;
    auto* identifiant = new TVqbsSkinEdit(boite.get());
    identifiant->setObjectName(QStringLiteral("EditIdentifiant"));
    identifiant->setText(QTexte(AIdentifiant));
    auto* motDePasse = new TVqbsSkinPasswordEdit(boite.get());
    motDePasse->setObjectName(QStringLiteral("EditMotDePasse"));
    champs->addRow(QStringLiteral("Identifiant :"), identifiant);
    champs->addRow(QStringLiteral("Mot de passe :"), motDePasse);
    colonne->addLayout(champs);
    auto* rangee = new QHBoxLayout;
    auto* valider = new TVqbsSkinButton(boite.get());
    valider->setObjectName(QStringLiteral("BtnValider"));
    valider->setText(QStringLiteral("Se connecter"));
    valider->setDefault(true);
    auto* annuler = new TVqbsSkinButton(boite.get());
    annuler->setObjectName(QStringLiteral("BtnAnnuler"));
    annuler->setText(QStringLiteral("Annuler"));
    rangee->addStretch();
    rangee->addWidget(valider);
    rangee->addWidget(annuler);
    colonne->addLayout(rangee);
    QObject::connect(valider, &QAbstractButton::clicked, boite.get(), &QDialog::accept);
    QObject::connect(annuler, &QAbstractButton::clicked, boite.get(), &QDialog::reject);
    boite->setMinimumWidth(420);
    if (AIdentifiant.empty())
        identifiant->setFocus();
    else
        motDePasse->setFocus();
    return boite;
}

bool DemanderIdentifiantsPilotage(const String& AServeur, const String& ARefus, String& AIdentifiant,
                                  const TEssaiConnexionPilotage& AEssayer, QWidget* AParent) {
    std::unique_ptr<QDialog> dialogue = CreerBoiteConnexionPilotage(AServeur, ARefus, AIdentifiant, AParent);
    auto* boite = static_cast<TBoiteConnexionPilotage*>(dialogue.get());
    auto* identifiant = boite->findChild<QLineEdit*>(QStringLiteral("EditIdentifiant"));
    auto* motDePasse = boite->findChild<QLineEdit*>(QStringLiteral("EditMotDePasse"));
    auto* refus = boite->findChild<QLabel*>(QStringLiteral("LabelRefus"));
    auto* valider = boite->findChild<QAbstractButton*>(QStringLiteral("BtnValider"));
    auto* annuler = boite->findChild<QAbstractButton*>(QStringLiteral("BtnAnnuler"));
    QObject::disconnect(valider, &QAbstractButton::clicked, boite, &QDialog::accept);
    QObject::connect(valider, &QAbstractButton::clicked, boite, [&] {
        if (boite->Occupee) return;
        // The box says what it waits for, its controls still until the server answered.
        boite->Occupee = true;
        refus->setText(QTexte(SConnexionPilotageEnCours));
        refus->setVisible(true);
        for (QWidget* w : std::initializer_list<QWidget*>{identifiant, motDePasse, valider, annuler}) w->setEnabled(false);
        const String compte = identifiant->text().trimmed().toStdU16String();
        String motif;
        const int essai = AEssayer(compte, motDePasse->text().toStdU16String(), motif);
        motDePasse->clear();
        boite->Occupee = false;
        if (essai == 1) {
            AIdentifiant = compte;
            boite->accept();
            return;
        }
        refus->setText(QTexte(motif));
        identifiant->setEnabled(essai == 0);
        motDePasse->setEnabled(essai == 0);
        valider->setEnabled(essai == 0);
        annuler->setEnabled(true);
        if (essai == 0) motDePasse->setFocus();
        if (boite->FermetureDemandee) boite->reject();
    });
    const bool connecte = boite->exec() == QDialog::Accepted;
    // The typed text goes with the box.
    motDePasse->clear();
    return connecte;
}
