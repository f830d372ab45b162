#include "ui/echanges/FicheExportIcalAuto.h"

#include "data/settings/FluxSerialisable.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/properties/Proprietes.h"
#include "printing/commun/OptionsCibleICALBrv.h"
#include "printing/ical/ExportIcalAutomatique.h"
#include "exchange/exports/ExportationVarenta.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Site.h"
#include "transport/invocation/Interlocuteurs.h"
#include "ui/controls/GardeClic.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/echanges/FrameImpOptionsICal.h"
#include "ui/echanges/FrameParametresExportAuto.h"
#include "ui/principale/DialogueFichiers.h"

#include <QFileDialog>
#include <QLabel>

namespace {

void Message(const String& ATexte) {
    MessageSimple(true, ATexte, String(), GMS_Information, {BMS_OK}, nullptr, true, true);
}

// The pupils' calendars come last, offered only on a base managed per pupil.
constexpr TypeExportICal cGenresListe[] = {teiCal_Prof, teiCal_Classe, teiCal_Groupe, teiCal_Salle, teiCal_Eleve};

int PositionGenre(TypeExportICal AGenre) {
    for (int i = 0; i < 5; ++i)
        if (cGenresListe[i] == AGenre) return i;
    return 0;
}

// The kind's sub-tree of the whole tree, made when missing.
TProprietes& SousArbre(TProprietes& AArbre, TypeExportICal AGenre) {
    const String cle = CleExportAutoICal(AGenre);
    TProprietes* sous = AArbre.Get<TProprietes*>(cle, nullptr);
    if (!sous) {
        AArbre.Ajouter(cle, static_cast<TProprietes*>(nullptr));
        sous = AArbre.Get<TProprietes*>(cle, nullptr);
    }
    return *sous;
}

} // namespace

TFicheExportIcalAuto::TFicheExportIcalAuto(TBaseXiBrv* ABase, TypeExportICal AGenre, QWidget* AOwner)
    : TFormeArrondieModale(AOwner), FBase(ABase), FGenre(AGenre), FOptions(std::make_unique<TOptionsCibleICALAutoBrv>()),
      FArbre(std::make_unique<TProprietes>()) {
    setObjectName(QStringLiteral("FicheExportIcalAuto"));
    const bool parEleves = FBase && FBase->ParametresConfiguration() &&
                           FBase->ParametresConfiguration()->Valeurs().GestionParEleves;
    if (PositionGenre(FGenre) == 0 || (FGenre == teiCal_Eleve && !parEleves)) FGenre = teiCal_Prof;
    SetCaption(QTexte(u"Export automatisé au format iCal"));
    QWidget* c = Client();
    LabelTypeDonnees = new QLabel(QTexte(u"Configuration de l'export des :"), c);
    LabelTypeDonnees->setGeometry(12, 10, 190, 22);
    CBTypeDonnees = new TVqbsSkinComboBox(c);
    CBTypeDonnees->setObjectName(QStringLiteral("CBTypeDonnees"));
    for (const char16_t* t : {u"Professeurs", u"Classes", u"Groupes", u"Salles"})
        CBTypeDonnees->addItem(QTexte(t));
    if (parEleves) CBTypeDonnees->addItem(QTexte(u"Elèves"));
    CBTypeDonnees->setGeometry(206, 10, 160, 22);
    CBAvecGenerationICALComposante = new TVqSkinCheckBox(c);
    CBAvecGenerationICALComposante->setObjectName(QStringLiteral("CBAvecGenerationICALComposante"));
    CBAvecGenerationICALComposante->setGeometry(380, 10, 200, 22);
    LabelChemin = new QLabel(QTexte(u"Exporter dans le répertoire :"), c);
    LabelChemin->setGeometry(12, 42, 190, 22);
    EditChemin = new TVqbsSkinEdit(c);
    EditChemin->setObjectName(QStringLiteral("EditChemin"));
    EditChemin->setGeometry(206, 42, 440, 22);
    BtnParcourir = new TVqbsSkinButton(c);
    BtnParcourir->setObjectName(QStringLiteral("BtnParcourir"));
    BtnParcourir->SetCaption(QStringLiteral("..."));
    BtnParcourir->setGeometry(EditChemin->geometry().right() + 3, 42, 30, 22);
    RBFuseauHoraireWindows = new TVqSkinRadioButton(c);
    RBFuseauHoraireWindows->SetCaption(QTexte(u"Utiliser le fuseau horaire du système"));
    RBFuseauHoraireWindows->setGeometry(12, 72, 340, 20);
    RBSansFuseauHoraire = new TVqSkinRadioButton(c);
    RBSansFuseauHoraire->SetCaption(QTexte(u"Ne pas se référer au fuseau horaire"));
    RBSansFuseauHoraire->setGeometry(360, 72, 320, 20);
    FFramePlanification = new TFrameParametresExportAuto(c);
    FFramePlanification->move(12, 98);
    FFramePlanification->Initialiser(false, {});
    LabelContenu = new QLabel(QTexte(u" Contenu "), c);
    LabelContenu->setGeometry(12, FFramePlanification->geometry().bottom() + 6, 200, 20);
    LabelContenu->setStyleSheet(QStringLiteral("font-weight: bold;"));
    FFrameOptions = new TFrameImpOptionsICal(c);
    FFrameOptions->move(12, LabelContenu->geometry().bottom() + 3);
    FFrameOptions->NombreSites = [this] { return FBase ? FBase->XiSite()->NombreArticles() : 0u; };
    ButtonTester = new TVqbsSkinButton(c);
    ButtonTester->setObjectName(QStringLiteral("ButtonTester"));
    ButtonTester->SetCaption(QTexte(u"Tester"));
    ButtonImprimer = new TVqbsSkinButton(c);
    ButtonImprimer->setObjectName(QStringLiteral("ButtonImprimer"));
    ButtonImprimer->SetCaption(QTexte(u"Fermer"));
    ButtonImprimer->SetDefault(true);
    const int bas = FFrameOptions->geometry().bottom() + 10;
    ButtonTester->setGeometry(FFrameOptions->geometry().right() - 180, bas, 85, 24);
    ButtonImprimer->setGeometry(FFrameOptions->geometry().right() - 85, bas, 85, 24);
    SetClientWidth(FFrameOptions->geometry().right() + 13);
    SetClientHeight(bas + 34);
    // Laid out for this size and not resizeable: a window manager's resize must not cut it.
    setMinimumSize(size());

    QObject::connect(CBTypeDonnees, &QComboBox::activated, this, [this](int AIndex) { CBTypeDonneesChange(AIndex); });
    CBAvecGenerationICALComposante->OnClick = [this] {
        FOptions->AvecGenerationComposantes = CBAvecGenerationICALComposante->Checked();
    };
    RBFuseauHoraireWindows->OnClick = [this] { FOptions->GestionFuseauHoraire = RBFuseauHoraireWindows->Checked(); };
    RBSansFuseauHoraire->OnClick = [this] { FOptions->GestionFuseauHoraire = RBFuseauHoraireWindows->Checked(); };
    ConnecterClicGarde(ButtonTester, this, [this] { ButtonTesterClick(); });
    QObject::connect(ButtonImprimer, &QPushButton::clicked, this, [this] { ButtonValiderClick(); });
    // A folder typed is the export's once the field is left (or on Enter), as one chosen is.
    QObject::connect(EditChemin, &QLineEdit::editingFinished, this, [this] {
        const String tape = Trim(STexte(EditChemin->text()));
        if (tape == FOptions->Repertoire) return;
        SetRepertoire(tape.empty() || tape.back() == u'/' ? tape : tape + u"/");
    });
    QObject::connect(BtnParcourir, &QPushButton::clicked, this, [this] { ParcourirClick(); });
}

TFicheExportIcalAuto::~TFicheExportIcalAuto() = default;

void TFicheExportIcalAuto::showEvent(QShowEvent* AEvent) {
    TFormeArrondieModale::showEvent(AEvent);
    if (FAffiche) return;
    FAffiche = true;
    CBTypeDonnees->setCurrentIndex(PositionGenre(FGenre));
    ChangerType();
}

void TFicheExportIcalAuto::ChangerType() {
    CBAvecGenerationICALComposante->setVisible(FGenre == teiCal_Classe || FGenre == teiCal_Groupe);
    CBAvecGenerationICALComposante->SetCaption(
        QTexte(FGenre == teiCal_Classe ? u"avec ses parties" : u"avec ses composantes"));
    TypeParametresExportAutoICal programme = TParametresTachesAuto::InitialiserExportAutoICal();
    if (FBase && FBase->ParametresTachesAuto()) programme = FBase->ParametresTachesAuto()->GetParametresExportAutoICal(FGenre);
    FFramePlanification->SetActiver(programme.Activer);
    FFramePlanification->SetSurFermeture(!programme.ExportOnSave);
    FFramePlanification->SetHeureFixe(programme.HeureFixe);
    FFramePlanification->SetHeure(programme.HeureExport);
    FFramePlanification->SetPeriode(programme.PeriodeExport);
    ChargerOptions();
    AfficherOptions();
    FFrameOptions->Initialiser(FGenre, FOptions.get());
}

bool TFicheExportIcalAuto::EnregistrerPlanification() {
    TypeParametresExportAutoICal programme;
    programme.Activer = FFramePlanification->Activer();
    programme.ExportOnSave = !FFramePlanification->SurFermeture();
    programme.HeureFixe = FFramePlanification->HeureFixe();
    programme.HeureExport = FFramePlanification->Heure();
    programme.PeriodeExport = FFramePlanification->Periode();
    try {
        const ComPtr<IServiceParametresTachesAuto> service =
            GetServiceParametresTachesAuto(FBase ? FBase->ListeServices() : nullptr);
        if (!service) throw Exception(u"Service non recensé IServiceParametresTachesAuto");
        service->ModifierParametresExportAutoICAL(FGenre, programme);
        return true;
    } catch (const Exception& e) {
        Message(e.Message());
        return false;
    }
}

void TFicheExportIcalAuto::ChargerOptions() {
    ChargerProprietesExportICal(*FArbre);
    FOptions->Assign(TOptionsCibleICALAutoBrv());
    try {
        FOptions->LireProps(SousArbre(*FArbre, FGenre));
    } catch (const Exception&) {
        // What was read before the faulty property stays.
    }
}

bool TFicheExportIcalAuto::EnregistrerOptions() {
    TProprietes& sous = SousArbre(*FArbre, FGenre);
    sous.Vider();
    FOptions->EcrireProps(sous);
    try {
        const ComPtr<IServiceParametresExportICAL> service =
            ServiceDeListe<IServiceParametresExportICAL>(GetListeProxiesInterlocuteur(1));
        if (!service) throw Exception(u"Le serveur ne garde pas les paramètres de l'export iCal.");
        const auto flux = FluxProprietesExportICal(*FArbre);
        service->EcrireParametres(flux.get());
        return true;
    } catch (const Exception& e) {
        Message(e.Message());
        return false;
    }
}

void TFicheExportIcalAuto::AfficherOptions() {
    if (FOptions->GestionFuseauHoraire) RBFuseauHoraireWindows->SetChecked(true);
    else RBSansFuseauHoraire->SetChecked(true);
    EditChemin->setText(QTexte(FOptions->Repertoire));
    CBAvecGenerationICALComposante->SetCheckedSansClic(FOptions->AvecGenerationComposantes);
}

void TFicheExportIcalAuto::CBTypeDonneesChange(int AIndex) {
    if (AIndex < 0 || AIndex >= CBTypeDonnees->count() || cGenresListe[AIndex] == FGenre) return;
    EnregistrerPlanification();
    EnregistrerOptions();
    FGenre = cGenresListe[AIndex];
    CBTypeDonnees->setCurrentIndex(AIndex);
    ChangerType();
}

void TFicheExportIcalAuto::SetRepertoire(const String& ARepertoire) {
    FOptions->Repertoire = ARepertoire;
    EditChemin->setText(QTexte(ARepertoire));
}

void TFicheExportIcalAuto::ParcourirClick() {
    // Exports go under the exports root: the chooser opens in the folder set when it lies there,
    // else at the root itself.
    const String racine = TExportationVarenta::RacineExports;
    QString choisi = EditChemin->text();
    if (!TExportIcalBrv::DossierSousRacineExports(STexte(choisi))) choisi = QTexte(IncludeTrailingPathDelimiter(racine));
    if (!TVqDialogueFichiers::ChoisirRepertoire(choisi, QTexte(u"Choisir le répertoire d'export"), QTexte(u"Valider"),
                                                this, false))
        return;
    const String dossier = STexte(choisi);
    if (!TExportIcalBrv::DossierSousRacineExports(dossier)) {
        Message(Format(ical_messages::RS_DossierHorsRacine, dossier, racine));
        return;
    }
    SetRepertoire(dossier);
}

bool TFicheExportIcalAuto::VerifierRepertoire() {
    if (!Trim(FOptions->Repertoire).empty()) return true;
    Message(SRepertoireICalVide);
    EditChemin->setFocus();
    return false;
}

void TFicheExportIcalAuto::ButtonValiderClick() {
    // An active export needs its folder.
    if (FFramePlanification->Activer() && !VerifierRepertoire()) return;
    if (!EnregistrerPlanification() || !EnregistrerOptions()) return;
    SetModalResult(cResultatOK);
}

void TFicheExportIcalAuto::ButtonTesterClick() {
    if (!VerifierRepertoire() || !EnregistrerOptions()) return;
    bool ecrit = false;
    try {
        ecrit = ExportICalAutomatique(FBase, FGenre);
    } catch (const Exception& e) {
        Message(e.Message());
        return;
    }
    Message(ecrit ? SExportICalTermine : SAucuneDonneeICal);
}
