#include "ui/echanges/ChoixHeure.h"

#include "ui/controls/VqbsSkinButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimeEdit>
#include <QVBoxLayout>

TFicheChoixHeure::TFicheChoixHeure(const QString& ATitre, uint32_t AMinutes, QWidget* AOwner)
    : TFormeArrondieModale(AOwner) {
    setObjectName(QStringLiteral("FicheChoixHeure"));
    SetCaption(ATitre);
    QWidget* c = Client();
    auto* colonne = new QVBoxLayout(c);
    colonne->setContentsMargins(12, 10, 12, 10);
    colonne->setSpacing(10);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(new QLabel(QString::fromUtf16(u"Heure :"), c));
    EditHeure = new QTimeEdit(c);
    EditHeure->setObjectName(QStringLiteral("EditHeure"));
    EditHeure->setDisplayFormat(QStringLiteral("HH:mm"));
    EditHeure->setTimeRange(QTime(0, 0), QTime(23, 59));
    EditHeure->setWrapping(true);
    const uint32_t minutes = AMinutes % 1440;
    EditHeure->setTime(QTime(int(minutes / 60), int(minutes % 60)));
    ligne->addWidget(EditHeure);
    ligne->addStretch(1);
    colonne->addLayout(ligne);
    auto* boutons = new QHBoxLayout;
    BtnAnnuler = new TVqbsSkinButton(c);
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnAnnuler->SetCaption(QStringLiteral("Annuler"));
    BtnValider = new TVqbsSkinButton(c);
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->SetCaption(QStringLiteral("Valider"));
    BtnValider->SetDefault(true);
    boutons->addStretch(1);
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnValider);
    colonne->addLayout(boutons);
    QObject::connect(BtnAnnuler, &QPushButton::clicked, this, [this] { SetModalResult(cResultatAnnuler); });
    QObject::connect(BtnValider, &QPushButton::clicked, this, [this] { SetModalResult(cResultatOK); });
    SetClientWidth(220);
    SetClientHeight(colonne->sizeHint().height());
    // Laid out for its size: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);
}

uint32_t TFicheChoixHeure::Minutes() const {
    const QTime t = EditHeure->time();
    return uint32_t(t.hour() * 60 + t.minute());
}

bool TFicheChoixHeure::Choisir(const QString& ATitre, uint32_t& AMinutes, QWidget* AOwner) {
    TFicheChoixHeure fiche(ATitre, AMinutes, AOwner);
    fiche.EditHeure->setFocus();
    if (fiche.ShowModal() != cResultatOK) return false;
    AMinutes = fiche.Minutes();
    return true;
}
