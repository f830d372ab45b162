#include "ui/principale/ConnexionPilotage.h"

#include "ui/controls/ChainesQt.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QDialog>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

std::unique_ptr<QDialog> CreerBoiteConnexionPilotage(const String& AServeur, const String& ARefus,
                                                     const String& AIdentifiant, QWidget* AParent) {
    auto boite = std::make_unique<QDialog>(AParent);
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
                                  String& AMotDePasse, QWidget* AParent) {
    std::unique_ptr<QDialog> boite = CreerBoiteConnexionPilotage(AServeur, ARefus, AIdentifiant, AParent);
    auto* identifiant = boite->findChild<QLineEdit*>(QStringLiteral("EditIdentifiant"));
    auto* motDePasse = boite->findChild<QLineEdit*>(QStringLiteral("EditMotDePasse"));
    const bool valide = boite->exec() == QDialog::Accepted;
    if (valide) {
        AIdentifiant = identifiant->text().trimmed().toStdU16String();
        AMotDePasse = motDePasse->text().toStdU16String();
    }
    // The typed text goes with the box.
    motDePasse->clear();
    return valide;
}
