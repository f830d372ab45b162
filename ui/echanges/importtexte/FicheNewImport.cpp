#include "ui/echanges/importtexte/FicheNewImport.h"

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "exchange/framework/SauvegardeFormat.h"
#include "exchange/timetable/RapportDetaille.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "host/PreferencesSession.h"
#include "queries/schema/BaseXiBrv.h"
#include "ui/controls/GardeClic.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/FenetresProprietaires.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/echanges/FicheModaleEchange.h"
#include "ui/echanges/fusion/FicheChoixOptionsFusion.h"
#include "exchange/timetable/OptionsFormatImportTlx.h"
#include "ui/echanges/importtexte/ExecutionImportTexte.h"
#include "ui/echanges/importtexte/FicheRapportDetaille.h"
#include "ui/echanges/importtexte/FrameImportSelectionChamps.h"
#include "ui/echanges/importtexte/MagasinPlacementsRegistre.h"
#include "ui/echanges/importtexte/ViewImportBaseTlx.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace fiche_new_import {

// The clipboard's text read at most this long (characters).
constexpr qsizetype cTailleMaxPressePapier = qsizetype(8) << 20;

// A failure told as the window's error, under its title.
void SignalerErreur(const String& AMessage) {
    MessageSimple(true, AMessage, STitreImportDonnees, GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false,
                  true);
}

} // namespace fiche_new_import

TFicheNewImport::TFicheNewImport(bool ADepuisPressePapier, TBaseXiBrv* ABase, const String& AClipboard, QWidget* AOwner)
    : TFormeArrondieModale(AOwner), FBase(ABase), FDepuisPressePapier(ADepuisPressePapier), FTexteClipboard(AClipboard),
      FViewBase(TViewImportExportBase::Creer<TViewImportBaseTlx>(tsiTexteAvecSeparateur, ABase)),
      FViewSimulation(std::make_unique<TViewImportSimulationTlx>(ADepuisPressePapier ? tsiClipboard : tsiTexteAvecSeparateur)),
      FCorrespondance(std::make_unique<TCorrespondanceImport>(true)),
      FSauvegardeFormat(std::make_unique<TImportExportSauvegardeFormat>()) {
    MagasinPlacements = &TMagasinPlacementsRegistre::Instance();
    setObjectName(QStringLiteral("FicheNewImport"));
    SetCaption(QStringLiteral("Import des données"));
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(12, 10, 12, 10);
    colonne->setSpacing(8);

    auto* haut = new QHBoxLayout;
    haut->addWidget(fabrique::LibelleGras(QStringLiteral("Type de données à importer :"), Client(),
                                          "LabelTitreTypeDonneesImport"));
    CBChoixDonnees = new TVqbsSkinComboBox(Client());
    CBChoixDonnees->setObjectName(QStringLiteral("CBChoixDonnees"));
    CBChoixDonnees->setMinimumWidth(180);
    for (int32_t i = 0; i < FViewBase->GetNombreTables(); ++i) CBChoixDonnees->addItem(QTexte(FViewBase->GetLibelleTableParPosition(i)));
    haut->addWidget(CBChoixDonnees);
    haut->addStretch();
    haut->addWidget(
        fabrique::LibelleGras(QStringLiteral("Format d'import :"), Client(), "LabelLibelleNomFormat"));
    LabelNomFormat = fabrique::Libelle({}, Client(), "LabelNomFormat");
    haut->addWidget(LabelNomFormat);
    BtnLoadFormat = fabrique::Bouton(QStringLiteral("Ouvrir"), "BtnLoadFormat", Client());
    BtnSaveFormat = fabrique::Bouton(QStringLiteral("Enregistrer"), "BtnSaveFormat", Client());
    haut->addWidget(BtnLoadFormat);
    haut->addWidget(BtnSaveFormat);
    QObject::connect(BtnLoadFormat, &QPushButton::clicked, this, [this] { ChoisirFormat(false); });
    QObject::connect(BtnSaveFormat, &QPushButton::clicked, this, [this] { ChoisirFormat(true); });
    colonne->addLayout(haut);

    PanelChoixSource = new QWidget(Client());
    PanelChoixSource->setObjectName(QStringLiteral("PanelChoixSource"));
    auto* source = new QHBoxLayout(PanelChoixSource);
    source->setContentsMargins(0, 0, 0, 0);
    source->addWidget(fabrique::LibelleGras(QStringLiteral("Localisation du fichier à importer :"),
                                            PanelChoixSource, "LabelTitreFichierAImporter"));
    BtnChangerSource =
        fabrique::Bouton(QStringLiteral("Parcourir ..."), "BtnChangerSource", PanelChoixSource);
    source->addWidget(BtnChangerSource);
    LabelNomFichier = fabrique::Libelle({}, PanelChoixSource, "LabelNomFichier");
    LabelNomFichier->setWordWrap(true);
    source->addWidget(LabelNomFichier, 1);
    PanelChoixSource->setVisible(!FDepuisPressePapier);
    colonne->addWidget(PanelChoixSource);

    auto* separateurs = new QHBoxLayout;
    separateurs->addWidget(
        fabrique::LibelleGras(QStringLiteral("Séparateur de champs :"), Client(), "LabelSeparateur"));
    const std::pair<const char*, char16_t> boutons[] = {{"Tabulation", u'\t'}, {"Point virgule", u';'}, {"Espace", u' '},
                                                        {"Virgule", u','}, {"Autre :", 0}};
    const char* noms[] = {"SelTab", "SelPointVirgule", "SelEspace", "SelVirgule", "SelAutre"};
    for (size_t i = 0; i < 5; ++i) {
        auto* b = fabrique::Case<TVqSkinRadioButton>(QString::fromUtf8(boutons[i].first), noms[i], Client());
        const char16_t separateur = boutons[i].second;
        b->OnClick = [this, b, separateur] {
            if (FMaj || !b->Checked()) return;
            if (separateur) ChoisirSeparateur(separateur);
            else if (!EditAutre->text().isEmpty()) ChoisirSeparateur(char16_t(EditAutre->text().at(0).unicode()));
        };
        Separateurs.push_back(b);
        separateurs->addWidget(b);
    }
    EditAutre = new TVqbsSkinEdit(Client());
    EditAutre->setObjectName(QStringLiteral("EditAutre"));
    EditAutre->setMaxLength(1);
    EditAutre->setFixedWidth(30);
    QObject::connect(EditAutre, &QLineEdit::textEdited, this, [this](const QString& T) {
        if (T.isEmpty()) return;
        Separateurs[4]->SetChecked(true);
        ChoisirSeparateur(char16_t(T.at(0).unicode()));
    });
    separateurs->addWidget(EditAutre);
    separateurs->addStretch();
    colonne->addLayout(separateurs);

    auto* titre = new QHBoxLayout;
    titre->addWidget(fabrique::LibelleGras(QStringLiteral("Définition des rubriques à importer"), Client(),
                                           "LabelTitreVisualisation"));
    titre->addStretch();
    // Every line of the source in the preview, instead of the first ten.
    CBToutVisualiser =
        fabrique::Case<TVqSkinCheckBox>(QStringLiteral("Visualiser toutes les données"), "CBToutVisualiser", Client());
    CBToutVisualiser->OnClick = [this] {
        if (FMaj) return;
        FViewSimulation->ViewSourceTxt()->FNombreLignesASimuler = CBToutVisualiser->Checked() ? -1 : 10;
        FFormatModifie = true;
        ActualiserVisualisation(true);
    };
    titre->addWidget(CBToutVisualiser);
    colonne->addLayout(titre);
    // The planning kind maps its grid in a frame of its own; the one of the kind shown is seen.
    FSelectionChamps = new TFrameImportSelectionChamps(Client());
    FSelectionPlanning = new TFrameImportSelectionPlanning(Client());
    for (TFrameImportSelectionChamps* cadre :
         {FSelectionChamps, static_cast<TFrameImportSelectionChamps*>(FSelectionPlanning)}) {
        cadre->setMinimumSize(620, 220);
        cadre->SetSurChangement([this] { SurChangementSelection(); });
        cadre->SetTexteClipboard(FTexteClipboard);
        colonne->addWidget(cadre, 1);
    }
    FSelectionPlanning->hide();
    FSelection = FSelectionChamps;

    auto* options = new QHBoxLayout;
    CBChampsPremiereLigne = fabrique::Case<TVqSkinCheckBox>(QStringLiteral("Ne pas importer les "),
                                                            "CBChampsPremiereLigne", Client());
    options->addWidget(CBChampsPremiereLigne);
    ComboLignesIgnorees = new TVqbsSkinComboBox(Client());
    ComboLignesIgnorees->setObjectName(QStringLiteral("ComboLignesIgnorees"));
    for (int i = 1; i <= 5; ++i) ComboLignesIgnorees->addItem(QString::number(i));
    options->addWidget(ComboLignesIgnorees);
    options->addWidget(
        fabrique::Libelle(QStringLiteral(" premières lignes"), Client(), "LabelFinLignesIgnorees"));
    options->addSpacing(20);
    PanelOptionsSeparateurListe = new QWidget(Client());
    PanelOptionsSeparateurListe->setObjectName(QStringLiteral("PanelOptionsSeparateurListe"));
    auto* liste = new QHBoxLayout(PanelOptionsSeparateurListe);
    liste->setContentsMargins(0, 0, 0, 0);
    liste->addWidget(fabrique::Libelle(QStringLiteral("Séparateur de ressources multiples"),
                                       PanelOptionsSeparateurListe, "LabelSeparateurListe"));
    EditSeparateurListe = new TVqbsSkinEdit(PanelOptionsSeparateurListe);
    EditSeparateurListe->setObjectName(QStringLiteral("EditSeparateurListe"));
    EditSeparateurListe->setMaxLength(1);
    EditSeparateurListe->setFixedWidth(30);
    EditSeparateurListe->setAlignment(Qt::AlignCenter);
    liste->addWidget(EditSeparateurListe);
    options->addWidget(PanelOptionsSeparateurListe);
    options->addStretch();
    // The courses' durations read as a number of sequences (for the kinds that offer it).
    CBDureeEnSequence = fabrique::Case<TVqSkinCheckBox>(QStringLiteral("Durée des cours exprimée en séquence"),
                                                        "CBDureeEnSequence", Client());
    CBDureeEnSequence->OnClick = [this] {
        if (FMaj || !FViewSimulation->GetOptionsFormatTlx()) return;
        FViewSimulation->GetOptionsFormatTlx()->FDureeEnSequence = CBDureeEnSequence->Checked();
        FFormatModifie = true;
        ActualiserVisualisation(true);
    };
    options->addWidget(CBDureeEnSequence);
    colonne->addLayout(options);
    CBChampsPremiereLigne->OnClick = [this] {
        if (!FMaj) LignesChangees();
    };
    QObject::connect(ComboLignesIgnorees, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!FMaj) LignesChangees();
    });
    QObject::connect(EditSeparateurListe, &QLineEdit::textEdited, this, [this](const QString& T) {
        if (!T.isEmpty() && FViewSimulation->OptionsFormat()) {
            FViewSimulation->OptionsFormat()->FSeparateurListe = char16_t(T.at(0).unicode());
            FFormatModifie = true;
            ActualiserVisualisation(false);
        }
    });

    auto* bas = new QHBoxLayout;
    CheckBoxFermerImport = fabrique::Case<TVqSkinCheckBox>(
        QStringLiteral("Fermer automatiquement cette fenêtre une fois l'import terminé"),
        "CheckBoxFermerImport", Client());
    // Checked for a new window; a format read afterwards brings back its own choice.
    if (FViewSimulation->OptionsFormat()) FViewSimulation->OptionsFormat()->FFermerApresAction = true;
    CheckBoxFermerImport->SetCheckedSansClic(true);
    CheckBoxFermerImport->OnClick = [this] {
        if (FMaj || !FViewSimulation->OptionsFormat()) return;
        FViewSimulation->OptionsFormat()->FFermerApresAction = CheckBoxFermerImport->Checked();
        FFormatModifie = true;
    };
    bas->addWidget(CheckBoxFermerImport);
    bas->addStretch();
    BtnImporter = fabrique::Bouton(QStringLiteral("Importer"), "BtnImporter", Client());
    BtnImporter->SetDefault(true);
    BtnFermer = fabrique::Bouton(QStringLiteral("Fermer"), "BtnFermer", Client());
    BtnFermer->SetCancel(true);
    bas->addWidget(BtnImporter);
    bas->addWidget(BtnFermer);
    colonne->addLayout(bas);
    // One import per click: a double click never imports the file twice.
    ConnecterClicGarde(BtnImporter, this, [this] {
        if (BtnImporter->isEnabled()) BtnImporterClick();
    });
    QObject::connect(BtnFermer, &QPushButton::clicked, this, [this] { SetModalResult(cResultatOK); });
    QObject::connect(BtnChangerSource, &QPushButton::clicked, this, [this] { ChoisirFichier(); });
    QObject::connect(CBChoixDonnees, &QComboBox::currentIndexChanged, this, [this](int I) {
        if (!FMaj) ChoisirTable(I);
    });

    // The reading starts from the file's defaults: semicolons, no line skipped.
    FViewSimulation->ViewSourceTxt()->FSeparateurChamps = u';';
    FViewSimulation->ViewSourceTxt()->FAvecEntete = false;
    FViewSimulation->ViewSourceTxt()->FNePasImporterXPremieresLignes = 1;
    if (FViewSimulation->OptionsFormat() && FViewSimulation->OptionsFormat()->FSeparateurListe == 0)
        FViewSimulation->OptionsFormat()->FSeparateurListe = u',';
    ChoisirTable(FViewBase->GetNombreTables() > 0 ? 0 : -1);
    // The format used last, else the default one beside the base's file, when it is there (one
    // gone since leaves the reading defaults above). One that cannot be read is told once the
    // window shows, which keeps the defaults it shows and imports with them, and no format name.
    String format = LirePreferenceSession(SPreferenceFormatImport);
    if (format.empty())
        if (TNetBase* net = FBase ? GetNetBase(FBase->NumeroBase()) : nullptr; net && !net->NomFichier().empty())
            format = STexte(QFileInfo(QTexte(net->NomFichier())).absoluteDir().filePath(QStringLiteral("DefautImport.xml")));
    if (!format.empty() && QFileInfo::exists(QTexte(format)) && !OuvrirFormat(format, true))
        FFormatDepartIllisible = Format(SFormatDepartIllisible, format, FSauvegardeFormat->ErreurLecture());
    LabelNomFormat->setText(NomFormat(FNomFichierFormat));
    AjusterClient(*this, colonne, 760);
}

void TFicheNewImport::showEvent(QShowEvent* AEvent) {
    RestaurerPlacementFenetre(MagasinPlacements, this, QStringLiteral("TFicheNewImport"), ppCentreEcran);
    TFormeArrondieModale::showEvent(AEvent);
    // Told over the window, once it is there.
    if (!FFormatDepartIllisible.empty())
        QTimer::singleShot(0, this, [message = std::exchange(FFormatDepartIllisible, String())] {
            fiche_new_import::SignalerErreur(message);
        });
}

void TFicheNewImport::Fermeture() {
    // Closed otherwise than by the band's cross, a format changed since it was read or saved is
    // offered to be saved, so that the mapping made is not lost.
    if (ModalResult() != cResultatAnnuler && FFormatModifie &&
        MessageSimple(true, SQuestionEnregistrerFormat, STitreImportDonnees, GMS_Question,
                      TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr, true, true) == cReponseMessageSimpleOui)
        ChoisirFormat(true);
    FFormatModifie = false;
    SauverPlacementFenetre(MagasinPlacements, this, QStringLiteral("TFicheNewImport"));
}

// The frame reads the kinds' fields while it lives: it goes before them.
TFicheNewImport::~TFicheNewImport() {
    delete FSelectionChamps;
    delete FSelectionPlanning;
}

void TFicheNewImport::AfficherOptions() {
    FMaj = true;
    const char16_t s = FViewSimulation->ViewSourceTxt()->FSeparateurChamps;
    const char16_t fixes[] = {u'\t', u';', u' ', u','};
    bool fixe = false;
    for (size_t i = 0; i < 4; ++i) {
        Separateurs[i]->SetCheckedSansClic(s == fixes[i]);
        fixe = fixe || s == fixes[i];
    }
    Separateurs[4]->SetCheckedSansClic(!fixe && s != 0);
    if (!fixe && s != 0) EditAutre->setText(QString(QChar(s)));
    CBChampsPremiereLigne->SetCheckedSansClic(FViewSimulation->ViewSourceTxt()->FAvecEntete);
    ComboLignesIgnorees->setEnabled(FViewSimulation->ViewSourceTxt()->FAvecEntete);
    const int32_t lignes = FViewSimulation->ViewSourceTxt()->FNePasImporterXPremieresLignes;
    ComboLignesIgnorees->setCurrentIndex(lignes >= 1 && lignes <= 5 ? lignes - 1 : 1);
    if (FViewSimulation->OptionsFormat())
        EditSeparateurListe->setText(QString(QChar(FViewSimulation->OptionsFormat()->FSeparateurListe)));
    CBToutVisualiser->SetCheckedSansClic(FViewSimulation->ViewSourceTxt()->FNombreLignesASimuler == -1);
    if (const TOptionsFormatImportTlx* options = FViewSimulation->GetOptionsFormatTlx()) {
        CheckBoxFermerImport->SetCheckedSansClic(options->FFermerApresAction);
        CBDureeEnSequence->SetCheckedSansClic(options->FDureeEnSequence);
    }
    FMaj = false;
}

void TFicheNewImport::LignesChangees() {
    FViewSimulation->ViewSourceTxt()->FAvecEntete = CBChampsPremiereLigne->Checked();
    FViewSimulation->ViewSourceTxt()->FNePasImporterXPremieresLignes = ComboLignesIgnorees->currentIndex() + 1;
    ComboLignesIgnorees->setEnabled(CBChampsPremiereLigne->Checked());
    FFormatModifie = true;
    ActualiserVisualisation(true);
}

void TFicheNewImport::ChoisirSeparateur(char16_t ASeparateur) {
    FViewSimulation->ViewSourceTxt()->FSeparateurChamps = ASeparateur;
    FFormatModifie = true;
    AfficherOptions();
    ActualiserVisualisation(true);
}

void TFicheNewImport::ChoisirTable(int APosition) {
    if (APosition >= 0) FViewBase->SetTableActive(APosition);
    FMaj = true;
    CBChoixDonnees->setCurrentIndex(APosition);
    FMaj = false;
    // Each kind starts from its own mapping, the one the current format remembers for it.
    FCorrespondance = std::make_unique<TCorrespondanceImport>(true);
    FSauvegardeFormat->LireLaCorrespondance(FViewBase.get(), FCorrespondance.get());
    AdapterSelonTable();
    AfficherOptions();
    ActualiserVisualisation(true);
}

void TFicheNewImport::AdapterSelonTable() {
    const TSetOptionsImport options = FViewBase->GetOptionsActivesTableCourante();
    PanelOptionsSeparateurListe->setVisible(options.Contains(toiAvecListe));
    CBDureeEnSequence->setVisible(options.Contains(toiDureeEnSequence));
}

void TFicheNewImport::ActualiserVisualisation(bool AReinitialiser) {
    const bool source = FDepuisPressePapier ? !FTexteClipboard.empty() : FFlux != nullptr;
    auto* import = dynamic_cast<TImport*>(FViewBase->GetTable());
    TFrameImportSelectionChamps* cadre = FViewBase->GetOptionsActivesTableCourante().Contains(toiPlanning)
                                             ? FSelectionPlanning
                                             : FSelectionChamps;
    if (cadre != FSelection) {
        FSelection->Vider();
        FSelection->hide();
        FSelection = cadre;
        FSelection->show();
    }
    if (!source || !import) {
        FSelection->Vider();
        BtnImporter->setEnabled(false);
        return;
    }
    if (FFlux) FViewSimulation->SetFichier(FFlux.get(), {});
    PreparerImportTexte(FViewSimulation.get(), FViewBase.get());
    FSelection->Afficher(FViewSimulation.get(), FViewBase->ViewTable(), AReinitialiser, FCorrespondance.get(), import);
    // A planning's grid cells follow its first two columns, in the grid's order.
    if (MapperGrillePlanning(FViewBase.get(), FSelection->GetCorrespondance()))
        FSelection->Afficher(FViewSimulation.get(), FViewBase->ViewTable(), false, FCorrespondance.get(), import);
    BtnImporter->setEnabled(FViewSimulation->NbChampsObligatoiresManquants() == 0);
}

void TFicheNewImport::SurChangementSelection() {
    BtnImporter->setEnabled(FCorrespondance && FViewSimulation->NbChampsObligatoiresManquants() == 0);
    FFormatModifie = true;
}

bool TFicheNewImport::OuvrirFichier(const String& AFichier) {
    auto flux = std::make_unique<TMemoryStream>();
    try {
        flux->LoadFromFile(AFichier);
    } catch (const Exception& e) {
        // The previous source, if any, stays the one shown and imported.
        fiche_new_import::SignalerErreur(e.Message());
        return false;
    }
    FFlux = std::move(flux);
    // The file the format names for the kind, until one is chosen here.
    TViewImportExportTable* table = FDepuisPressePapier ? nullptr : FViewBase->ViewTable();
    if (AFichier != (FNomFichier.empty() && table ? table->FNomFichier : FNomFichier)) FFormatModifie = true;
    FNomFichier = AFichier;
    if (table) table->FNomFichier = AFichier;
    LabelNomFichier->setText(QTexte(AFichier));
    LabelNomFichier->setToolTip(QTexte(AFichier));
    ActualiserVisualisation(true);
    // A file that gives no column could never be imported: told now, not left to an empty preview.
    if (!SourceExploitable(FViewSimulation.get(), FViewBase.get(), {})) fiche_new_import::SignalerErreur(SImportSourceVide);
    return true;
}

QWidget* TFicheNewImport::ProprietaireDialogues() {
    // Before the window shows (the file is chosen first), the dialog opens over the window that
    // opened it, not at the corner where the hidden one lies.
    if (isVisible()) return this;
    if (parentWidget()) return parentWidget()->window();
    return FenetrePrincipaleApplication();
}

bool TFicheNewImport::ChoisirFichier() {
    QFileDialog dialogue(ProprietaireDialogues(), QStringLiteral("Choisissez le fichier à importer"));
    dialogue.setObjectName(QStringLiteral("DialogueImportTexte"));
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setNameFilters({QStringLiteral("Fichier texte (*.txt)"), QStringLiteral("Fichier CSV (*.csv)"),
                             QStringLiteral("Autre format texte (*)")});
    dialogue.setDefaultSuffix(QStringLiteral("txt"));
    // Where the last file was taken, else beside the open base.
    if (!FNomFichier.empty())
        dialogue.selectFile(QTexte(FNomFichier));
    else if (TNetBase* net = FBase ? GetNetBase(FBase->NumeroBase()) : nullptr; net && !net->NomFichier().empty())
        dialogue.setDirectory(QFileInfo(QTexte(net->NomFichier())).absolutePath());
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return false;
    return OuvrirFichier(STexte(dialogue.selectedFiles().first()));
}

void TFicheNewImport::BtnImporterClick() {
    // The report names the file imported (a clipboard's text has none).
    if (TViewImportExportTable* table = FViewBase->ViewTable(); table && !FDepuisPressePapier) table->FNomFichier = FNomFichier;
    const TResultatImportTexte r =
        ExecuterImportTexte(FViewSimulation.get(), FViewBase.get(), FSelection->GetCorrespondance(), FTexteClipboard);
    // An empty source imports nothing; a run that raised shows its error: neither has a notice.
    if (r.SourceVide) fiche_new_import::SignalerErreur(SImportSourceVide);
    if (!r.Erreur.empty()) fiche_new_import::SignalerErreur(r.Erreur);
    if (!r.Lance || !r.Erreur.empty()) return;
    // The report is stored with the base under its kind's label.
    // Any value of the report corrected, ignored or refused says that some data did not go in as
    // read; so does a line the import refused without a word.
    TFicheTlxVoirRapport fin(!r.UneErreur && r.LignesImportees == r.LignesLues, FBase,
                             r.Rapport ? r.Rapport->TableContenue() : String(), this);
    fin.ShowModal();
    if (CheckBoxFermerImport->Checked()) SetModalResult(cResultatOK);
    else ActualiserVisualisation(false);
}

bool TFicheNewImport::EnregistrerFormat(const String& AFichier) {
    TCorrespondanceImport* c = FSelection->GetCorrespondance() ? FSelection->GetCorrespondance() : FCorrespondance.get();
    // A file that cannot be written is told by the writer; the window stays as it was.
    if (!FSauvegardeFormat->EcrireLesParametresDImport(AFichier, FViewBase.get(), c, FViewSimulation.get())) return false;
    RetenirFormat(AFichier);
    FFormatModifie = false;
    return true;
}

bool TFicheNewImport::OuvrirFormat(const String& AFichier, bool AInitialisation) {
    // A file that cannot be read, or is no import format, is told by the reader (passed over in
    // silence at the window's start); the window keeps its kind, options and mapping.
    auto correspondance = std::make_unique<TCorrespondanceImport>(true);
    if (!FSauvegardeFormat->LireLesParametresDImport(AFichier, FViewBase.get(), FViewSimulation.get(),
                                                     correspondance.get(), AInitialisation))
        return false;
    // The kind the format was saved for: the one shown when the format holds it, else the first
    // of the catalogue it holds.
    if (const int32_t position = PositionSelonFormat(); position >= 0) {
        FViewBase->SetTableActive(position);
        FSauvegardeFormat->LireLaCorrespondance(FViewBase.get(), FViewSimulation.get(), correspondance.get());
    } else {
        FSauvegardeFormat->LireLaCorrespondance(FViewBase.get(), correspondance.get());
    }
    if (AInitialisation) FNomFichierFormat = AFichier;
    else RetenirFormat(AFichier);
    // The kind the format names, its options, then its mapping carried over by column name.
    FMaj = true;
    CBChoixDonnees->setCurrentIndex(FViewBase->GetPositionParNomRefTable(FViewBase->GetNomRefTableCourante()));
    FMaj = false;
    AdapterSelonTable();
    FCorrespondance = std::move(correspondance);
    AfficherOptions();
    ActualiserVisualisation(true);
    FFormatModifie = false;
    return true;
}

int32_t TFicheNewImport::PositionSelonFormat() const {
    const TProprietes* format = FSauvegardeFormat->Proprietes();
    const auto tient = [format](const String& ANomRef) {
        return !ANomRef.empty() && format->ProprieteExiste(ANomRef) &&
               format->GetAvecException(ANomRef).TypeProp() == TProprietes::tvProprietes;
    };
    if (tient(FViewBase->GetNomRefTableCourante())) return -1;
    const std::vector<String> noms = FViewBase->NomsRef();
    for (size_t i = 0; i < noms.size(); ++i)
        if (tient(noms[i])) return int32_t(i);
    return -1;
}

QString TFicheNewImport::NomFormat(const String& AFichier) { return QFileInfo(QTexte(AFichier)).completeBaseName(); }

void TFicheNewImport::RetenirFormat(const String& AFichier) {
    FNomFichierFormat = AFichier;
    LabelNomFormat->setText(NomFormat(AFichier));
    EcrirePreferenceSession(SPreferenceFormatImport, AFichier);
}

void TFicheNewImport::ChoisirFormat(bool AEnregistrer) {
    QFileDialog dialogue(ProprietaireDialogues());
    dialogue.setObjectName(QStringLiteral("DialogueFormatImport"));
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setAcceptMode(AEnregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogue.setFileMode(AEnregistrer ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogue.setDefaultSuffix(QStringLiteral("xml"));
    dialogue.setNameFilter(QStringLiteral("Fichiers de format d'import (*.xml)"));
    // Replacing another format asks below; the current one's own name asks nothing.
    dialogue.setOption(QFileDialog::DontConfirmOverwrite);
    if (!FNomFichierFormat.empty()) dialogue.selectFile(QTexte(FNomFichierFormat));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return;
    const String fichier = STexte(dialogue.selectedFiles().first());
    if (AEnregistrer && NomFormat(fichier).toUpper() != NomFormat(FNomFichierFormat).toUpper() &&
        QFileInfo::exists(QTexte(fichier)) &&
        MessageSimple(true, u"Voulez-vous vraiment remplacer ce fichier par le nouveau format ?", STitreImportDonnees,
                      GMS_Question, TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr, true, true) !=
            cReponseMessageSimpleOui)
        return;
    if (AEnregistrer)
        EnregistrerFormat(fichier);
    else
        OuvrirFormat(fichier);
}

TFicheTlxVoirRapport::TFicheTlxVoirRapport(bool ASucces, TBaseXiBrv* ABase, const String& ANomRapport, QWidget* AOwner)
    : TFormeArrondieModale(AOwner) {
    setObjectName(QStringLiteral("FicheTlxVoirRapport"));
    SetCaption(QStringLiteral("Import terminé"));
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(12, 10, 12, 10);
    colonne->addWidget(fabrique::LibelleGras(QStringLiteral("Import terminé"), Client(), "LblLigne1"));
    LblLigne2 = fabrique::Libelle(ASucces ? QStringLiteral("L'import s'est déroulé avec succès.")
                                          : QStringLiteral("Certaines données n'ont pas pu être importées"),
                                  Client(), ASucces ? "LblLigne2" : "LblLigne3");
    colonne->addWidget(LblLigne2);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    BtnVoirLeRapport =
        fabrique::Bouton(QStringLiteral("Voir le rapport détaillé"), "BtnVoirLeRapport", Client());
    QObject::connect(BtnVoirLeRapport, &QPushButton::clicked, this,
                     [this, ABase, ANomRapport] { AfficherRapportDetailleImport(ABase, ANomRapport, this); });
    bas->addWidget(BtnVoirLeRapport);
    BtnFermer = fabrique::Bouton(QStringLiteral("Fermer"), "BtnFermer", Client());
    BtnFermer->SetDefault(true);
    QObject::connect(BtnFermer, &QPushButton::clicked, this, [this] { SetModalResult(cResultatOK); });
    bas->addWidget(BtnFermer);
    colonne->addLayout(bas);
    AjusterClient(*this, colonne, 360);
}

bool ImporterDonneesTexte(bool ADepuisPressePapier, QWidget* AParent) {
    TNetBase* net = GetNetBase(int32_t(NumeroBaseCourante));
    auto* base = net ? dynamic_cast<TBaseXiBrv*>(net->BaseXi()) : nullptr;
    if (!base) return false;
    String texte;
    if (ADepuisPressePapier)
        if (QClipboard* c = QApplication::clipboard()) texte = STexte(c->text().left(fiche_new_import::cTailleMaxPressePapier));
    TFicheNewImport fiche(ADepuisPressePapier, base, texte, AParent);
    if (!ADepuisPressePapier && !fiche.ChoisirFichier()) return false;
    fiche.ShowModal();
    return true;
}
