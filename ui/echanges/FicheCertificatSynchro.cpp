#include "ui/echanges/FicheCertificatSynchro.h"

#include "exchange/echangenational/CertificatSynchro.h"
#include "exchange/echangenational/base/ExportBaseSTS.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TLX_CLASS_IMPL(TFicheCertificatSynchro)

TFicheCertificatSynchro::TFicheCertificatSynchro(QWidget* AOwner) : TFicheModaleEchange(AOwner) {
    setObjectName(QStringLiteral("FicheCertificatSynchro"));
    SetCaption(QStringLiteral("Certificat de l'établissement"));
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(14, 10, 14, 10);
    colonne->setSpacing(10);
    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(10);
    grille->setVerticalSpacing(6);
    const QString titres[4] = {QStringLiteral("Délivré à :"), QStringLiteral("Délivré par :"),
                               QStringLiteral("Validité :"), QStringLiteral("Usage :")};
    QLabel** valeurs[4] = {&FSujet, &FEmetteur, &FValidite, &FUsage};
    const char* noms[4] = {"LabelSujet", "LabelEmetteur", "LabelValidite", "LabelUsage"};
    for (int i = 0; i < 4; ++i) {
        auto* titre = new QLabel(titres[i], Client());
        QFont gras = titre->font();
        gras.setBold(true);
        titre->setFont(gras);
        grille->addWidget(titre, i, 0, Qt::AlignTop);
        *valeurs[i] = new QLabel(Client());
        (*valeurs[i])->setObjectName(QString::fromLatin1(noms[i]));
        (*valeurs[i])->setWordWrap(true);
        (*valeurs[i])->setFixedWidth(360);
        (*valeurs[i])->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grille->addWidget(*valeurs[i], i, 1);
    }
    colonne->addLayout(grille);
    FVerification = new QLabel(Client());
    FVerification->setObjectName(QStringLiteral("LabelVerification"));
    FVerification->setWordWrap(true);
    FVerification->setFixedWidth(450);
    colonne->addWidget(FVerification);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    FBtnFermer = new TVqbsSkinButton(Client());
    FBtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    FBtnFermer->SetCaption(QStringLiteral("Fermer"));
    FBtnFermer->setMinimumWidth(90);
    boutons->addWidget(FBtnFermer);
    colonne->addLayout(boutons);
    QObject::connect(FBtnFermer, &QAbstractButton::clicked, FBtnFermer, [this] { Terminer(cModalOK); });
    // Laid out for its size: a window manager's resize must not cut it (sized to the
    // certificate it shows).
    SetTailleMinimale(TTailleMinimale::Taille);
}

void TFicheCertificatSynchro::Afficher(const echange_national::TCertificatSynchro& ACertificat, const String& ARNE) {
    using echange_national::TCertificatsSynchroSconet;
    FSujet->setText(QTexte(ACertificat.Sujet));
    FEmetteur->setText(QTexte(ACertificat.Emetteur));
    FValidite->setText(QTexte(Format(u"du %s au %s", FormatDateTime(u"dd/mm/yyyy hh:nn", ACertificat.DebutValidite),
                                     FormatDateTime(u"dd/mm/yyyy hh:nn", ACertificat.FinValidite))));
    FUsage->setText(ACertificat.AuthentificationClient ? QStringLiteral("Authentification du client")
                                                       : QStringLiteral("Pas d'authentification du client"));
    echange_national::TypeErreursCertificatSynchro erreurs;
    String url;
    const bool valide = TCertificatsSynchroSconet::VerifierCertificat(ACertificat, ARNE, Now(), erreurs, url);
    FVerification->setText(QTexte(TCertificatsSynchroSconet::ErreursCertificatEnChaine(
        erreurs, ARNE, u"Ce certificat permet la synchronisation avec le serveur de l'académie (" + url + u").")));
    FVerification->setStyleSheet(valide ? QString() : QStringLiteral("color: #b00000;"));
    if (QLayout* colonne = Client()->layout()) {
        colonne->activate();
        SetClientWidth(colonne->sizeHint().width());
        SetClientHeight(colonne->sizeHint().height());
    }
    if (QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
}

void AfficherCertificatClientDeLEtablissement(TBaseXiBrv* ABase, uint32_t AEtablissementBase) {
    namespace b = echange_national::base_sts;
    const String rne = b::NumeroRNE(ABase, AEtablissementBase);
    const std::optional<echange_national::TCertificatSynchro> certificat = b::CertificatStocke(ABase, AEtablissementBase);
    if (!certificat)
        throw Exception(Format(u"Aucun certificat %s n'est installé pour l'établissement %s.",
                               String(echange_national::certificat_synchro::NomService), rne));
    TFicheCertificatSynchro fiche;
    fiche.Afficher(*certificat, rne);
    fiche.ShowModal();
}
