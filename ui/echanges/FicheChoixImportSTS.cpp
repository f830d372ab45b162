#include "ui/echanges/FicheChoixImportSTS.h"

#include "exchange/echangenational/DialoguesSTS.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/VqCheckBoxGroupBox.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TLX_CLASS_IMPL(TFicheChoixImportSTS)
TLX_CLASS_IMPL(TFicheRapportSTSWEB)

namespace fiche_choix_import_sts {

// The caption and the width it needs beside the box.
void Legender(TVqSkinCheckBox* ACase, const QString& ACaption) {
    ACase->SetCaption(ACaption);
    ACase->setMinimumWidth(ACase->fontMetrics().horizontalAdvance(ACaption) + fabrique::cMargeLegendeCase);
}

// The form's client area fitted to its layout, the form centred.
void Ajuster(TFicheModaleEchange& AFiche) {
    if (QLayout* colonne = AFiche.Client()->layout()) {
        colonne->activate();
        AFiche.SetClientWidth(colonne->sizeHint().width());
        AFiche.SetClientHeight(colonne->sizeHint().height());
    }
    // Laid out for its size: a window manager's resize must not cut it.
    AFiche.SetTailleMinimale(TVqCustomFormArrondie::TTailleMinimale::Taille);
    if (QScreen* ecran = AFiche.screen()) AFiche.move(ecran->availableGeometry().center() - AFiche.rect().center());
}

} // namespace fiche_choix_import_sts

TFrameChoixImportSTSWEB::TFrameChoixImportSTSWEB(QWidget* AParent) : QWidget(AParent) {
    namespace f = fiche_choix_import_sts;
    setObjectName(QStringLiteral("FrameChoixImportSTSWEB"));
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(8);
    FLabelExplication = new QLabel(this);
    FLabelExplication->setObjectName(QStringLiteral("LabelExplication"));
    FLabelExplication->setWordWrap(true);
    FLabelExplication->setFixedWidth(360);
    colonne->addWidget(FLabelExplication);
    FCheckMEF = fabrique::Case<TVqSkinCheckBox>(QStringLiteral("MEF"), "CheckMEF", this);
    FCheckEnseignant =
        fabrique::Case<TVqSkinCheckBox>(QStringLiteral("Enseignants"), "CheckEnseignant", this);
    FCheckServices = new TVqSkinCheckBoxGroupBox(this);
    FCheckServices->setObjectName(QStringLiteral("CheckServices"));
    FCheckServices->SetCaption(QStringLiteral("Services"));
    FCheckServices->SetBorderWidth(0);
    auto* services = new QVBoxLayout(FCheckServices);
    services->setContentsMargins(18, FCheckServices->HauteurTitre() + 2, 4, 6);
    FCheckServices->setMinimumHeight(FCheckServices->HauteurTitre() + 30);
    FCheckAvecEnseignants =
        fabrique::Case<TVqSkinCheckBox>(QString(), "CheckAvecEnseignants", FCheckServices);
    services->addWidget(FCheckAvecEnseignants);
    FCheckClasse = fabrique::Case<TVqSkinCheckBox>(QStringLiteral("Classes"), "CheckClasse", this);
    FCheckGroupes = fabrique::Case<TVqSkinCheckBox>(QStringLiteral("Groupes"), "CheckGroupes", this);
    FCheckGroupes->setVisible(false);
    for (QWidget* w : {static_cast<QWidget*>(FCheckMEF), static_cast<QWidget*>(FCheckEnseignant),
                       static_cast<QWidget*>(FCheckServices), static_cast<QWidget*>(FCheckClasse)})
        colonne->addWidget(w);
    colonne->addStretch(1);
    FCheckClasse->OnClick = [this] { CheckClasseClick(); };
    FCheckGroupes->OnClick = [this] { CheckGroupesClick(); };
    FCheckEnseignant->OnClick = [this] { CheckEnseignantClick(); };
    FCheckServices->OnCBClick = [this] { CheckServicesCBClick(); };
    FCheckServices->SetSurActivation([this](QWidget*) { CheckServicesSurActivation(); });
    // The initial states, each through its click as a user's.
    FCheckMEF->SetChecked(true);
    FCheckEnseignant->SetChecked(true);
    FCheckClasse->SetChecked(true);
    FCheckServices->SetCBChecked(true);
    FCheckAvecEnseignants->SetChecked(false);
    CheckClasseClick();
    CheckServicesCBClick();
    Textes();
}

void TFrameChoixImportSTSWEB::ActiverModeProEco() {
    FModeProEco = true;
    Textes();
}

void TFrameChoixImportSTSWEB::Textes() {
    const QString systeme = FModeProEco ? QStringLiteral("PROECO") : QStringLiteral("STSWEB");
    if (FModeProEco) {
        FCheckMEF->SetCheckedSansClic(false);
        FCheckMEF->setVisible(false);
    }
    FLabelExplication->setText(
        QStringLiteral("Cochez les données issues de %1 que vous souhaitez importer dans Tlx.").arg(systeme));
    fiche_choix_import_sts::Legender(FCheckAvecEnseignants,
                                     QStringLiteral("Conserver les enseignants présents dans %1").arg(systeme));
}

void TFrameChoixImportSTSWEB::CheckClasseClick() {
    FCheckGroupes->setEnabled(FCheckClasse->Checked());
    FCheckGroupes->SetCheckedSansClic(FCheckGroupes->isEnabled());
    FCheckServices->setEnabled(FCheckClasse->Checked() || FCheckGroupes->Checked());
    CheckServicesCBClick();
}

void TFrameChoixImportSTSWEB::CheckGroupesClick() {
    FCheckServices->setEnabled(FCheckGroupes->Checked() || FCheckClasse->Checked());
    CheckServicesCBClick();
}

void TFrameChoixImportSTSWEB::CheckEnseignantClick() {
    const bool actif = FCheckEnseignant->Checked() && FCheckServices->CBChecked() && FCheckServices->isEnabled();
    if (!actif && FCheckAvecEnseignants->Checked()) FCheckAvecEnseignants->SetCheckedSansClic(false);
    FCheckAvecEnseignants->setEnabled(actif);
}

void TFrameChoixImportSTSWEB::CheckServicesCBClick() {
    const bool actif = FCheckServices->CBChecked() && (FCheckClasse->Checked() || FCheckGroupes->Checked()) &&
                       FCheckEnseignant->Checked() && FCheckServices->isEnabled();
    if (!actif && FCheckAvecEnseignants->Checked()) FCheckAvecEnseignants->SetCheckedSansClic(false);
    FCheckAvecEnseignants->setEnabled(actif);
}

void TFrameChoixImportSTSWEB::CheckServicesSurActivation() {
    FCheckAvecEnseignants->setEnabled(FCheckEnseignant->Checked() && FCheckServices->CBChecked() &&
                                      FCheckServices->isEnabled());
}

uint8_t TFrameChoixImportSTSWEB::DonneesChoisies() const {
    namespace c = echange_national::choix_import_sts;
    uint8_t choix = 0;
    if (FCheckMEF->Checked() && !FModeProEco) choix |= c::MEF;
    if (FCheckEnseignant->Checked()) choix |= c::Enseignants;
    if (FCheckClasse->Checked()) choix |= c::Classes;
    if (FCheckGroupes->Checked()) choix |= c::Groupes;
    if (FCheckServices->isEnabled() && FCheckServices->CBChecked()) {
        choix |= c::Services;
        if (FCheckAvecEnseignants->Checked()) choix |= c::ServicesAvecEnseignants;
    }
    return choix;
}

TFicheChoixImportSTS::TFicheChoixImportSTS(QWidget* AOwner) : TFicheModaleEchange(AOwner) {
    namespace f = fiche_choix_import_sts;
    setObjectName(QStringLiteral("FicheChoixImportSTS"));
    SetCaption(QStringLiteral("Choix des données à importer"));
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(12, 10, 12, 10);
    colonne->setSpacing(12);
    FFrame = new TFrameChoixImportSTSWEB(Client());
    colonne->addWidget(FFrame);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    FBtnOK = fabrique::Bouton(QStringLiteral("OK"), "BtnOK", Client());
    FBtnAnnuler = fabrique::Bouton(QStringLiteral("Annuler"), "BtnAnnuler", Client());
    boutons->addWidget(FBtnOK);
    boutons->addWidget(FBtnAnnuler);
    colonne->addLayout(boutons);
    QObject::connect(FBtnOK, &QAbstractButton::clicked, FBtnOK, [this] { Terminer(cModalOK); });
    QObject::connect(FBtnAnnuler, &QAbstractButton::clicked, FBtnAnnuler, [this] { Terminer(cModalAnnuler); });
    f::Ajuster(*this);
}

TFicheRapportSTSWEB::TFicheRapportSTSWEB(QWidget* AOwner) : TFicheModaleEchange(AOwner) {
    namespace f = fiche_choix_import_sts;
    setObjectName(QStringLiteral("FicheRapportSTSWEB"));
    SetCaption(QStringLiteral("Rapport de construction"));
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(14, 10, 14, 10);
    colonne->setSpacing(10);
    FLabelTitre = new QLabel(Client());
    FLabelTitre->setObjectName(QStringLiteral("LabelTitre"));
    FLabelTitre->setWordWrap(true);
    FLabelTitre->setFixedWidth(420);
    colonne->addWidget(FLabelTitre);
    FZone = new QWidget(Client());
    FZone->setObjectName(QStringLiteral("ZoneRubriques"));
    auto* zone = new QVBoxLayout(FZone);
    zone->setContentsMargins(10, 0, 0, 0);
    zone->setSpacing(2);
    colonne->addWidget(FZone);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    FBtnFermer = fabrique::Bouton(QStringLiteral("Fermer"), "BtnFermer", Client());
    boutons->addWidget(FBtnFermer);
    colonne->addLayout(boutons);
    QObject::connect(FBtnFermer, &QAbstractButton::clicked, FBtnFermer, [this] { Terminer(cModalOK); });
}

void TFicheRapportSTSWEB::Remplir(const String& ATitre, const std::vector<String>& ALignes) {
    if (!ATitre.empty()) SetCaption(QTexte(ATitre));
    for (QLabel* l : FRubriques) delete l;
    FRubriques.clear();
    auto* zone = static_cast<QVBoxLayout*>(FZone->layout());
    for (size_t i = 0; i < ALignes.size(); ++i) {
        if (i == 0) {
            FLabelTitre->setText(QTexte(ALignes[0]));
            continue;
        }
        if (ALignes[i].empty()) continue;
        auto* l = new QLabel(QTexte(ALignes[i]), FZone);
        l->setObjectName(QStringLiteral("Rubrique%1").arg(FRubriques.size()));
        const bool secondaire = ALignes[i].starts_with(u"  - ");
        if (!secondaire) {
            QFont gras = l->font();
            gras.setBold(true);
            l->setFont(gras);
            // A main heading after a secondary one opens its block.
            if (!FRubriques.empty()) zone->addSpacing(5);
        }
        zone->addWidget(l);
        FRubriques.push_back(l);
    }
    fiche_choix_import_sts::Ajuster(*this);
}

bool ChoisirDonneesImportSTS(bool AModeProEco, uint8_t& AChoix) {
    TFicheChoixImportSTS fiche;
    if (AModeProEco) {
        fiche.Frame()->ActiverModeProEco();
        fiche_choix_import_sts::Ajuster(fiche);
    }
    if (fiche.ShowModal() != cModalOK) return false;
    AChoix = fiche.Frame()->DonneesChoisies();
    return true;
}

void AfficherRapportSTS(const String& ATitre, const std::vector<String>& ALignes) {
    TFicheRapportSTSWEB fiche;
    fiche.Remplir(ATitre, ALignes);
    fiche.ShowModal();
}
