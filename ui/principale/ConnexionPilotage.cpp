#include "ui/principale/ConnexionPilotage.h"

#include "ui/controls/ChainesQt.h"
#include "ui/controls/GardeClic.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/utilisateurs/DialoguesMotDePasse.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// While an account is tried the box cannot go: a close asked meanwhile (its band's button,
// Escape) comes once the try is over. The program's stop hides it, which ends its loop.
class TBoiteConnexionPilotage : public TFormeMotDePasseModale {
public:
    using TFormeMotDePasseModale::TFormeMotDePasseModale;
    bool Occupee = false;
    bool FermetureDemandee = false;

protected:
    void closeEvent(QCloseEvent* AEvent) override {
        if (!Occupee) return TFormeMotDePasseModale::closeEvent(AEvent);
        FermetureDemandee = true;
        AEvent->ignore();
    }
};

} // namespace

std::unique_ptr<QWidget> CreerBoiteConnexionPilotage(const String& AServeur, const String& ARefus,
                                                     const String& AIdentifiant, QWidget* AParent) {
    auto boite = std::make_unique<TBoiteConnexionPilotage>(AParent);
    boite->setObjectName(QStringLiteral("BoiteConnexionPilotage"));
    boite->SetCaption(QStringLiteral("Connexion au serveur en service"));
    QWidget* client = boite->Client();
    auto* colonne = new QVBoxLayout(client);
    colonne->setContentsMargins(10, 8, 10, 8);
    auto* explication =
        new QLabel(QStringLiteral("Un serveur met déjà la base en service sur cette machine (%1).\n"
                                  "Connectez-vous avec un compte d'administration pour le piloter.")
                       .arg(QTexte(AServeur)),
                   client);
    explication->setWordWrap(true);
    colonne->addWidget(explication);
    auto* refus = new QLabel(QTexte(ARefus), client);
    refus->setObjectName(QStringLiteral("LabelRefus"));
    refus->setWordWrap(true);
    QFont gras = refus->font();
    gras.setBold(true);
    refus->setFont(gras);
    refus->setVisible(!ARefus.empty());
    colonne->addWidget(refus);
    auto* champs = new QFormLayout;
    auto* identifiant = new TVqbsSkinEdit(client);
    identifiant->setObjectName(QStringLiteral("EditIdentifiant"));
    identifiant->setText(QTexte(AIdentifiant));
    auto* motDePasse = new TVqbsSkinPasswordEdit(client);
    motDePasse->setObjectName(QStringLiteral("EditMotDePasse"));
    motDePasse->setEchoMode(QLineEdit::Password);
    champs->addRow(QStringLiteral("Identifiant :"), identifiant);
    champs->addRow(QStringLiteral("Mot de passe :"), motDePasse);
    colonne->addLayout(champs);
    auto* rangee = new QHBoxLayout;
    auto* valider = new TVqbsSkinButton(client);
    valider->setObjectName(QStringLiteral("BtnValider"));
    valider->SetCaption(QStringLiteral("Se connecter"));
    valider->SetDefault(true);
    auto* annuler = new TVqbsSkinButton(client);
    annuler->setObjectName(QStringLiteral("BtnAnnuler"));
    annuler->SetCaption(QStringLiteral("Annuler"));
    annuler->SetCancel(true);
    for (TVqbsSkinButton* b : {valider, annuler})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 32);
    rangee->addStretch();
    rangee->addWidget(valider);
    rangee->addWidget(annuler);
    colonne->addLayout(rangee);
    TBoiteConnexionPilotage* forme = boite.get();
    QObject::connect(valider, &QAbstractButton::clicked, forme, [forme] { forme->Terminer(mrOkMotDePasse); });
    QObject::connect(annuler, &QAbstractButton::clicked, forme, [forme] { forme->close(); });
    // A double click tries the account once: its second click would count a second refusal of
    // the three the server allows.
    IgnorerDoubleClic(valider);
    // Enter in either field presses "Se connecter".
    for (QLineEdit* champ : std::initializer_list<QLineEdit*>{identifiant, motDePasse})
        QObject::connect(champ, &QLineEdit::returnPressed, valider, [valider] {
            if (valider->isEnabled()) valider->click();
        });
    boite->SetClientWidth(420);
    boite->SetClientHeight(client->sizeHint().height());
    if (AIdentifiant.empty())
        identifiant->setFocus();
    else
        motDePasse->setFocus();
    return boite;
}

bool DemanderIdentifiantsPilotage(const String& AServeur, const String& ARefus, String& AIdentifiant,
                                  const TEssaiConnexionPilotage& AEssayer, QWidget* AParent) {
    std::unique_ptr<QWidget> fenetre = CreerBoiteConnexionPilotage(AServeur, ARefus, AIdentifiant, AParent);
    auto* boite = static_cast<TBoiteConnexionPilotage*>(fenetre.get());
    auto* identifiant = boite->findChild<QLineEdit*>(QStringLiteral("EditIdentifiant"));
    auto* motDePasse = boite->findChild<QLineEdit*>(QStringLiteral("EditMotDePasse"));
    auto* refus = boite->findChild<QLabel*>(QStringLiteral("LabelRefus"));
    auto* valider = boite->findChild<QAbstractButton*>(QStringLiteral("BtnValider"));
    auto* annuler = boite->findChild<QAbstractButton*>(QStringLiteral("BtnAnnuler"));
    QObject::disconnect(valider, &QAbstractButton::clicked, boite, nullptr);
    QObject::connect(valider, &QAbstractButton::clicked, boite, [&] {
        if (boite->Occupee) return;
        // The box says what it waits for, its controls still until the server answered.
        boite->Occupee = true;
        refus->setText(QTexte(SConnexionPilotageEnCours));
        refus->setVisible(true);
        boite->SetClientHeight(boite->Client()->sizeHint().height());
        for (QWidget* w : std::initializer_list<QWidget*>{identifiant, motDePasse, valider, annuler}) w->setEnabled(false);
        const String compte = identifiant->text().trimmed().toStdU16String();
        String motif;
        const int essai = AEssayer(compte, motDePasse->text().toStdU16String(), motif);
        EffacerSaisieSecrete(motDePasse);
        boite->Occupee = false;
        if (essai == 1) {
            AIdentifiant = compte;
            boite->Terminer(mrOkMotDePasse);
            return;
        }
        refus->setText(QTexte(motif));
        boite->SetClientHeight(boite->Client()->sizeHint().height());
        identifiant->setEnabled(essai == 0);
        motDePasse->setEnabled(essai == 0);
        valider->setEnabled(essai == 0);
        annuler->setEnabled(true);
        if (essai == 0) motDePasse->setFocus();
        if (boite->FermetureDemandee) boite->close();
    });
    const bool connecte = boite->ShowModal() == mrOkMotDePasse;
    // The typed text goes with the box.
    EffacerSaisieSecrete(motDePasse);
    return connecte;
}
