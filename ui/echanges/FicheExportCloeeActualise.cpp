#include "ui/echanges/FicheExportCloeeActualise.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "ui/controls/GardeClic.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/VqSkinEditeurDomaine.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/principale/DialogueFichiers.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TFicheExportCloeeActualise::TFicheExportCloeeActualise(TBaseXiBrv& ABase, QWidget* AOwner)
    : TFormeArrondieModale(AOwner), FBase(ABase) {
    setObjectName(QStringLiteral("FicheExportCloeeActualise"));
    SetCaption(QTexte(u"Export vers CLOEE"));
    QWidget* c = Client();
    auto* colonne = new QVBoxLayout(c);
    colonne->setContentsMargins(12, 10, 12, 10);
    colonne->setSpacing(8);
    LabelSemaines = fabrique::TexteGras(QTexte(u"Choisir les semaines à exporter :"), c);
    colonne->addWidget(LabelSemaines);

    EditeurSemaines = new TVqSkinCustomDomaine(c);
    EditeurSemaines->setObjectName(QStringLiteral("EditeurSemaines"));
    EditeurSemaines->SetModeEdition(meDomaine);
    const TParametresAnnee& annee = *ABase.ParametresAnnee();
    // The editor's cells are the year's weeks: week 1 starts on the first day of the week holding
    // the year's first date, not on that date (a year starting on a Tuesday would shift the months).
    EditeurSemaines->SetPremierJour(annee.DateDebutPremiereSemaine());
    EditeurSemaines->SetDernierJour(annee.DateFinDerniereSemaine());
    EditeurSemaines->SetInfosMois(true);
    EditeurSemaines->SetAfficherTotal(true);
    EditeurSemaines->SetOptions({Ocd_Nombres, Ocd_Rect3d});
    EditeurSemaines->SetCouleurSelection(0x58A0F0);
    EditeurSemaines->SetLibelle(QTexte(u"Semaines"));
    EditeurSemaines->SetLeftDomaine(80);
    EditeurSemaines->CellHint = true;
    EditeurSemaines->SurAccederInfoFantome = [this](TVqSkinCustomDomaine*, int32_t ASemaine) {
        String libelle;
        FBase.ParametresAnnee()->LibelleSemaine(ASemaine, IntToStr(ASemaine), u"Semaine ", libelle);
        return QTexte(libelle);
    };
    EditeurSemaines->SurPostModificationDomaine = [this](TVqSkinCustomDomaine*) { ActualiserBoutons(); };
    EditeurSemaines->setMinimumSize(720, 64);
    colonne->addWidget(EditeurSemaines);

    auto* boutons = new QHBoxLayout;
    BtnAnnuler = new TVqbsSkinButton(c);
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnAnnuler->SetCaption(QTexte(u"Annuler"));
    BtnExporter = new TVqbsSkinButton(c);
    BtnExporter->setObjectName(QStringLiteral("BtnExporter"));
    BtnExporter->SetCaption(QTexte(u"Exporter"));
    BtnExporter->SetDefault(true);
    boutons->addStretch(1);
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnExporter);
    colonne->addLayout(boutons);

    QObject::connect(BtnAnnuler, &QPushButton::clicked, this, [this] { SetModalResult(cResultatAnnuler); });
    ConnecterClicGarde(BtnExporter, this, [this] { BtnExporterClick(); });
    colonne->activate();
    SetClientWidth(colonne->sizeHint().width());
    SetClientHeight(colonne->sizeHint().height());
    // Laid out for its size: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);
    ActualiserBoutons();
}

void TFicheExportCloeeActualise::SetSemaines(const TypeDomaine& ASemaines) {
    EditeurSemaines->SetDomaine(ASemaines);
    EditeurSemaines->RepeindreTout();
    ActualiserBoutons();
}

TypeDomaine TFicheExportCloeeActualise::Semaines() const { return EditeurSemaines->Domaine; }

void TFicheExportCloeeActualise::ActualiserBoutons() { BtnExporter->setEnabled(!Semaines().EstVide()); }

void TFicheExportCloeeActualise::BtnExporterClick() {
    if (Semaines().EstVide()) return;
    QString fichier = QTexte(FFichier);
    const QString extension = QFileInfo(fichier).suffix();
    if (!TVqDialogueFichiers::ChoisirFichierPourSauvegarde(
            fichier, QTexte(u"Fichiers texte (*.TXT *.txt)"), extension.isEmpty() ? QStringLiteral("TXT") : extension,
            QFileInfo(fichier).absolutePath(), QTexte(u"Export vers CLOEE"), QTexte(u"&Exporter"), {}, this))
        return;
    FFichier = STexte(fichier);
    if (!Semaines().EstVide()) SetModalResult(cResultatOK);
}

bool TFicheExportCloeeActualise::Executer(TBaseXiBrv& ABase, String& AFichier, TypeDomaine& ASemaines,
                                          QWidget* AOwner) {
    TFicheExportCloeeActualise fiche(ABase, AOwner);
    fiche.FFichier = AFichier;
    fiche.SetSemaines(ASemaines);
    if (fiche.ShowModal() != cResultatOK) return false;
    AFichier = fiche.FFichier;
    ASemaines = fiche.Semaines();
    return true;
}
