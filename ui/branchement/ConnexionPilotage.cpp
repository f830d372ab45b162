#include "ui/branchement/ConnexionPilotage.h"

#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString QDeStringPilotage(const String& ATexte) {
    return QString::fromStdU16String(ATexte);
}

} // namespace

bool DemanderIdentifiantsPilotage(const String& AServeur, const String& ARefus, String& AIdentifiant,
                                  String& AMotDePasse, QWidget* AParent) {
    QDialog boite(AParent);
    boite.setObjectName(QStringLiteral("BoiteConnexionPilotage"));
    boite.setWindowTitle(QStringLiteral("Connexion au serveur en service"));
    auto* colonne = new QVBoxLayout(&boite);
    auto* explication =
        new QLabel(QStringLiteral("Un serveur met déjà la base en service sur cette machine (%1).\n"
                                  "Connectez-vous avec un compte d'administration pour le piloter.")
                       .arg(QDeStringPilotage(AServeur)),
                   &boite);
    explication->setWordWrap(true);
    colonne->addWidget(explication);
    auto* refus = new QLabel(QDeStringPilotage(ARefus), &boite);
    refus->setObjectName(QStringLiteral("LabelRefus"));
    refus->setWordWrap(true);
    refus->setVisible(!ARefus.empty());
    colonne->addWidget(refus);
    auto* champs = new QFormLayout;
    auto* identifiant = new TVqbsSkinEdit(&boite);
    identifiant->setObjectName(QStringLiteral("EditIdentifiant"));
    identifiant->setText(QDeStringPilotage(AIdentifiant));
    auto* motDePasse = new TVqbsSkinPasswordEdit(&boite);
    motDePasse->setObjectName(QStringLiteral("EditMotDePasse"));
    champs->addRow(QStringLiteral("Identifiant :"), identifiant);
    champs->addRow(QStringLiteral("Mot de passe :"), motDePasse);
    colonne->addLayout(champs);
    auto* rangee = new QHBoxLayout;
    auto* valider = new TVqbsSkinButton(&boite);
    valider->setObjectName(QStringLiteral("BtnValider"));
    valider->setText(QStringLiteral("Se connecter"));
    valider->setDefault(true);
    auto* annuler = new TVqbsSkinButton(&boite);
    annuler->setObjectName(QStringLiteral("BtnAnnuler"));
    annuler->setText(QStringLiteral("Annuler"));
    rangee->addStretch();
    rangee->addWidget(valider);
    rangee->addWidget(annuler);
    colonne->addLayout(rangee);
    QObject::connect(valider, &QAbstractButton::clicked, &boite, &QDialog::accept);
    QObject::connect(annuler, &QAbstractButton::clicked, &boite, &QDialog::reject);
    boite.setMinimumWidth(420);
    if (AIdentifiant.empty())
        identifiant->setFocus();
    else
        motDePasse->setFocus();
    const bool valide = boite.exec() == QDialog::Accepted;
    if (valide) {
        AIdentifiant = identifiant->text().trimmed().toStdU16String();
        AMotDePasse = motDePasse->text().toStdU16String();
    }
    motDePasse->clear();
    return valide;
}
