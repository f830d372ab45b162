#include "ui/echanges/FicheExportationAutoVarenta.h"

#include "data/settings/ParametresBrv_TachesAuto.h"
#include "exchange/exports/ExportationVarenta.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "tables/common/PartenairesENT.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqEditHeure.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/echanges/ChoixHeure.h"
#include "ui/echanges/FrameChoixDir.h"
#include "ui/echanges/TextesEtablissement.h"
#include "ui/principale/DialogueFichiers.h"

#include <QLabel>

#include <cmath>

namespace {

constexpr int cLargeur = 560;
constexpr const char16_t* STitreIncomplet = u"Configuration incomplète";
constexpr const char16_t* SDejaHeberge = u"Vous exportez déjà vers un serveur hébergé.";

QLabel* Rouge(QLabel* ALabel, bool ARouge) {
    ALabel->setStyleSheet(ARouge ? QStringLiteral("color: #c00000;") : QString());
    return ALabel;
}

String MessageAvertissement(TypeRefusDossierExport ARefus) {
    switch (ARefus) {
    case RDE_Vide: return u"Le répertoire d'export doit être renseigné";
    case RDE_HorsRacine: return u"Le répertoire doit être sous le dossier des exports du serveur";
    case RDE_Inexistant: return u"Le répertoire d'export n'existe pas. L'export automatique ne se fera pas.";
    case RDE_PasDroitEcriture: return u"Vous n'avez pas les droits pour créer des fichiers dans le répertoire d'export";
    default: return String();
    }
}

} // namespace

TypeRefusDossierExport VerifierDossierExportAuto(const String& ADossier) {
    if (Trim(ADossier).empty()) return RDE_Vide;
    const TypesExisteCptr examen =
        ExaminerRepertoireOuFichier(TypesExisteAVerifier{eTAV_ExisteRepertoire, eTAV_DroitReelDEcrire}, ADossier);
    if (examen.Contains(eTEC_RepertoireNotExiste) || examen.Contains(eTEC_NomRepertoireVide)) return RDE_Inexistant;
    String canonique;
    if (!TExportationVarenta::DossierExportSur(ADossier, canonique)) return RDE_HorsRacine;
    if (examen.Contains(eTEC_PasDroitEcriture) || examen.Contains(eTEC_ErreurLorsDuTraitement))
        return RDE_PasDroitEcriture;
    return RDE_Aucun;
}

double TFicheExportationAutoVarenta::DureeItem(int AItem) {
    if (AItem < 0) AItem = 4;
    if (AItem == 0) return 5.0 / 1440;
    if (AItem == 1) return 15.0 / 1440;
    if (AItem == 2) return 30.0 / 1440;
    return double(AItem - 2) / 24;
}

int TFicheExportationAutoVarenta::ItemDuree(double ADuree) {
    for (int i = 0; i <= 14; ++i)
        if (std::abs(DureeItem(i) - ADuree) < 1e-7) return i;
    return 4;
}

TFicheExportationAutoVarenta::TFicheExportationAutoVarenta(TBaseXiBrv* ABase, TypeModeExportAutoVarenta AMode,
                                                           TypeGenreProcess AGenre, QWidget* AOwner)
    : TFormeArrondieModale(AOwner), FBase(ABase), FMode(AMode), FGenre(AGenre) {
    setObjectName(QStringLiteral("FicheExportationAutoVarenta"));
    const bool socle = FMode == MEAV_SocleENT;
    SetCaption(QTexte(socle ? u"Export automatisé vers socle ENT" : u"Export automatisé vers VARENTA"));
    QWidget* c = Client();
    int y = 10;
    LabelExplication =
        new QLabel(QTexte(socle ? u"L'automatisation de l'export vers un socle ENT permet de générer un "
                                  u"nouveau fichier xml, exploitable par votre socle."
                                : u"L'automatisation de l'export vers VARENTA permet de générer un nouveau "
                                  u"fichier xml, exploitable par VARENTA."),
                   c);
    LabelExplication->setWordWrap(true);
    LabelExplication->setGeometry(12, y, cLargeur - 24, 34);
    y += 42;
    LabelChoixSocleENT = new QLabel(QTexte(u"Choisissez votre socle ENT : "), c);
    LabelMessageSocleENT =
        new QLabel(QTexte(u"Seuls les socles ayant signé un accord garantissant la confidentialité des "
                          u"données sont présents dans cette liste "),
                   c);
    LabelMessageSocleENT->setWordWrap(true);
    ComboBoxSocleENT = new TVqbsSkinComboBox(c);
    ComboBoxSocleENT->setObjectName(QStringLiteral("ComboBoxSocleENT"));
    if (socle) {
        LabelChoixSocleENT->setGeometry(12, y, 200, 22);
        ComboBoxSocleENT->setGeometry(212, y, 250, 22);
        LabelMessageSocleENT->setGeometry(12, y + 26, cLargeur - 24, 34);
        y += 66;
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{LabelChoixSocleENT, LabelMessageSocleENT, ComboBoxSocleENT})
            w->hide();
    }
    CBActiver =
        fabrique::Case<TVqSkinCheckBox>(QTexte(socle ? u"Activer l'automatisation de l'export"
                                                     : u"Activer l'automatisation de l'export vers VARENTA"),
                                        QStringLiteral("CBActiver"), c);
    CBActiver->setGeometry(12, y, cLargeur - 24, 20);
    if (socle) CBActiver->setEnabled(false); // follows the partner
    y += 28;
    LabelSi = new QLabel(QTexte(u"Si"), c);
    LabelSi->setGeometry(30, y, 20, 20);
    CBModifTLX = fabrique::Case<TVqSkinCheckBox>(QTexte(u"... l'emploi du temps a été modifié"),
                                                 QStringLiteral("CBModifTLX"), c);
    CBModifABS = fabrique::Case<TVqSkinCheckBox>(QTexte(u"... des absences ont été saisies"),
                                                 QStringLiteral("CBModifABS"), c);
    CBModifGAEV = fabrique::Case<TVqSkinCheckBox>(
        QTexte(u"... les groupes d'accompagnement personnalisé ont été modifiés"),
        QStringLiteral("CBModifGAEV"), c);
    CBModifRESS = fabrique::Case<TVqSkinCheckBox>(
        QTexte(u"... des élèves ont changé de classe et/ou de groupe"), QStringLiteral("CBModifRESS"), c);
    for (TVqSkinCheckBox* m : {CBModifTLX, CBModifABS, CBModifGAEV, CBModifRESS}) {
        m->setGeometry(52, y, cLargeur - 64, 20);
        y += 22;
    }
    y += 6;
    RBChaqueFermeture =
        fabrique::Radio(QTexte(u"à chaque fermeture"), QStringLiteral("RBChaqueFermeture"), 1, c);
    RBChaqueEnregistrement =
        fabrique::Radio(QTexte(u"à chaque enregistrement"), QStringLiteral("RBChaqueEnregistrement"), 1, c);
    RBHeureFixe = fabrique::Radio(QTexte(u"A heure fixe"), QStringLiteral("RBHeureFixe"), 1, c);
    RBToutesLes = fabrique::Radio(QTexte(u"Toutes les"), QStringLiteral("RBToutesLes"), 1, c);
    EditHeure = new TVqEditHeure(c);
    EditHeure->setObjectName(QStringLiteral("EditHeure"));
    CBPeriode = new TVqbsSkinComboBox(c);
    CBPeriode->setObjectName(QStringLiteral("CBPeriode"));
    for (const char16_t* t : {u"5 minutes", u"1/4 d'heure", u"1/2 heure", u"1 heure"})
        CBPeriode->addItem(QTexte(t));
    for (int h = 2; h <= 12; ++h) CBPeriode->addItem(QString::number(h) + QStringLiteral(" heures"));
    // A server (or its controller) runs by the clock only; a program of unknown kind, on the
    // base's events only, in the place of the hour controls.
    const bool evenements = FGenre != GP_Serveur && FGenre != GP_Controleur;
    const bool horloge = FGenre != GP_Inconnu;
    const int xHeure = evenements && horloge ? 290 : 52;
    RBHeureFixe->setGeometry(xHeure, y, 110, 20);
    EditHeure->setGeometry(xHeure + 116, y, 60, 22);
    // The hour is typed, or chosen in the time picker.
    BtnChoixHeure = new TVqbsSkinButton(c);
    BtnChoixHeure->setObjectName(QStringLiteral("BtnChoixHeure"));
    BtnChoixHeure->SetCaption(QStringLiteral("..."));
    BtnChoixHeure->setGeometry(xHeure + 180, y, 28, 22);
    RBToutesLes->setGeometry(xHeure, y + 28, 110, 20);
    CBPeriode->setGeometry(xHeure + 116, y + 28, 120, 22);
    RBChaqueFermeture->setGeometry(52, y, 220, 20);
    RBChaqueEnregistrement->setGeometry(52, y + 28, 220, 20);
    for (QWidget* w : std::initializer_list<QWidget*>{RBHeureFixe, EditHeure, BtnChoixHeure, RBToutesLes, CBPeriode})
        w->setVisible(horloge);
    for (QWidget* w : std::initializer_list<QWidget*>{RBChaqueFermeture, RBChaqueEnregistrement}) w->setVisible(evenements);
    y += 64;
    LabelExporterVers = new QLabel(QTexte(u"Exporter le fichier xml vers :"), c);
    LabelExporterVers->setStyleSheet(QStringLiteral("font-weight: bold;"));
    LabelExporterVers->setGeometry(12, y, cLargeur - 24, 20);
    y += 26;
    FDejaHeberge = FMode != MEAV_Heberge && DejaVersHeberge();
    ConstruireEtablissements(y);
    BtnAnnuler = new TVqbsSkinButton(c);
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnAnnuler->SetCaption(QTexte(u"Annuler"));
    BtnValider = new TVqbsSkinButton(c);
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->SetCaption(QTexte(u"Valider"));
    BtnValider->SetDefault(true);
    y += 8;
    BtnAnnuler->setGeometry(cLargeur - 192, y, 85, 24);
    BtnValider->setGeometry(cLargeur - 97, y, 85, 24);
    SetClientWidth(cLargeur);
    SetClientHeight(y + 34);
    // Laid out for its size: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);

    CBActiver->OnClick = [this] { AppliquerActivation(); };
    for (TVqSkinCheckBox* m : {CBModifTLX, CBModifABS, CBModifGAEV, CBModifRESS}) m->OnClick = [this] { AppliquerActivation(); };
    for (TVqSkinRadioButton* r : {RBChaqueFermeture, RBChaqueEnregistrement, RBHeureFixe, RBToutesLes})
        r->OnClick = [this] { AppliquerActivation(); };
    QObject::connect(ComboBoxSocleENT, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        const bool actif = AIndex >= 0 && size_t(AIndex) < FActivables.size() && FActivables[size_t(AIndex)];
        CBActiver->SetCheckedSansClic(actif);
        AppliquerActivation();
    });
    QObject::connect(BtnAnnuler, &QPushButton::clicked, this, [this] { SetModalResult(cResultatAnnuler); });
    QObject::connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
    QObject::connect(BtnChoixHeure, &QPushButton::clicked, this, [this] { ChoixHeureClick(); });
    Afficher();
}

TFicheExportationAutoVarenta::~TFicheExportationAutoVarenta() = default;

bool TFicheExportationAutoVarenta::Executer(TBaseXiBrv* ABase, TypeModeExportAutoVarenta AMode, TypeGenreProcess AGenre) {
    TFicheExportationAutoVarenta fiche(ABase, AMode, AGenre);
    return fiche.ShowModal() == cResultatOK;
}

bool TFicheExportationAutoVarenta::DejaVersHeberge() const {
    const TypeExportAutoVarenta p = FBase->ParametresTachesAuto()->Valeurs().ExportVarenta[1];
    if (!p.Activer) return false;
    TXiEtablissementBase& table = *FBase->XiEtablissementBase();
    TypeEtablissementBase e{};
    if (p.ExportPourTousEtabs)
        return table.TryLireArticle(table.NumeroEtablissementPrincipal(), e) && !e.NumeroHebergement.empty();
    auto parcours = table.GetEnumerator();
    while (parcours.Suivant())
        if (table.TryLireArticle(parcours.Numero(), e) && !e.NumeroHebergement.empty()) return true;
    return false;
}

TFicheExportationAutoVarenta::TypeComposantsEtabs& TFicheExportationAutoVarenta::Ligne(uint32_t ACle, const QString& ALibelle,
                                                                                     int& AY, bool AAvecCoche) {
    QWidget* c = Client();
    TypeComposantsEtabs& l = FEtabs[ACle];
    if (!ALibelle.isEmpty()) {
        if (AAvecCoche && !FDejaHeberge) {
            l.Coche = new TVqSkinCheckBox(c);
            l.Coche->setGeometry(30, AY, 20, 20);
            l.Coche->OnClick = [this] { AppliquerActivation(); };
        }
        l.Libelle = new QLabel(ALibelle, c);
        l.Libelle->setGeometry(52, AY, cLargeur - 64, 20);
        AY += 22;
    }
    if (FDejaHeberge) {
        l.DejaHeberge = Rouge(new QLabel(QTexte(SDejaHeberge), c), true);
        l.DejaHeberge->setGeometry(52, AY, cLargeur - 64, 20);
        AY += 26;
        return l;
    }
    l.Edit = new TVqbsSkinEdit(c);
    l.Edit->setObjectName(QStringLiteral("EditEtab%1").arg(ACle));
    if (FMode == MEAV_Heberge) {
        l.LabelHebergement = new QLabel(QTexte(u"N° hébergement :"), c);
        l.LabelHebergement->setGeometry(52, AY, 110, 22);
        l.Edit->setGeometry(166, AY, 214, 22);
    } else {
        l.Edit->setGeometry(52, AY, 360, 22);
        l.Parcourir = new TVqbsSkinButton(c);
        l.Parcourir->setObjectName(QStringLiteral("BtnParcourir%1").arg(ACle));
        l.Parcourir->SetCaption(QTexte(u"Parcourir"));
        l.Parcourir->setGeometry(418, AY, 90, 22);
        QObject::connect(l.Parcourir, &QPushButton::clicked, this, [this, ACle] { ParcourirClick(ACle); });
        QObject::connect(l.Edit, &QLineEdit::textChanged, this, [this] { ActualiserAvertissements(); });
    }
    AY += 30;
    return l;
}

void TFicheExportationAutoVarenta::ConstruireEtablissements(int& AY) {
    TXiEtablissementBase& table = *FBase->XiEtablissementBase();
    if (!table.EstMultiEtablissement()) {
        Ligne(cCleEtabUnique, QString(), AY, false);
    } else {
        RBUnSeulJeu = fabrique::Radio(QTexte(u"1 seul jeu de fichiers pour les 2 établissements"),
                                      QStringLiteral("RBUnSeulJeu"), 2, Client());
        RBUnSeulJeu->setGeometry(12, AY, cLargeur - 24, 20);
        RBUnSeulJeu->OnClick = [this] { AppliquerActivation(); };
        AY += 24;
        Ligne(cCleTousEtabs, QString(), AY, false);
        RBUnJeuParEtab = fabrique::Radio(QTexte(u"1 jeu de fichiers par établissement"),
                                         QStringLiteral("RBUnJeuParEtab"), 2, Client());
        RBUnJeuParEtab->setGeometry(12, AY, cLargeur - 24, 20);
        RBUnJeuParEtab->OnClick = [this] { AppliquerActivation(); };
        AY += 24;
        auto parcours = table.GetEnumerator();
        while (parcours.Suivant()) {
            TypeEtablissementBase e{};
            table.TryLireArticle(parcours.Numero(), e);
            Ligne(parcours.Numero(), QTexte(NomCompletEtablissement(*FBase, e.NumeroEtablissement)), AY,
                  true);
        }
    }
    if (FDejaHeberge) {
        LabelDejaHeberge = Rouge(
            new QLabel(QTexte(u"Lancez la commande \"Fichier > Vers VARENTA HEBERGE > Export automatisé\" "
                              u"pour désactiver cet export."),
                       Client()),
            true);
        LabelDejaHeberge->setWordWrap(true);
        LabelDejaHeberge->setGeometry(12, AY, cLargeur - 24, 34);
        AY += 38;
    }
}

uint32_t TFicheExportationAutoVarenta::EtablissementDeLigne(uint32_t ACle) const {
    return ACle == cCleTousEtabs || ACle == cCleEtabUnique ? FBase->XiEtablissementBase()->NumeroEtablissementPrincipal()
                                                           : ACle;
}

void TFicheExportationAutoVarenta::Afficher() {
    const bool socle = FMode == MEAV_SocleENT;
    const TypeExportAutoVarenta p = socle ? TypeExportAutoVarenta(FBase->ParametresTachesAuto()->Valeurs().ExportSocleEnt[1])
                                          : FBase->ParametresTachesAuto()->Valeurs().ExportVarenta[1];
    if (socle) {
        const TypeSocleEntPartenaire choisi = FBase->ParametresTachesAuto()->Valeurs().ExportSocleEnt[1].SocleEntPartenaire;
        TypeTabInfosPartenaireENT partenaires;
        ListePartenairesENT(partenaires);
        int selection = -1, aucun = -1;
        QSignalBlocker bloque(ComboBoxSocleENT);
        for (const TypeInfosPartenaireENT& info : partenaires) {
            if (info.SocleEntPartenaire == choisi) selection = int(FPartenaires.size());
            if (!info.Activable && aucun < 0) aucun = int(FPartenaires.size());
            FPartenaires.push_back(uint8_t(info.SocleEntPartenaire));
            FActivables.push_back(info.Activable);
            ComboBoxSocleENT->addItem(QTexte(info.StrNomAffiche));
        }
        ComboBoxSocleENT->setCurrentIndex(selection >= 0 ? selection : aucun);
        const int i = ComboBoxSocleENT->currentIndex();
        CBActiver->SetCheckedSansClic(i >= 0 && FActivables[size_t(i)]);
    } else {
        CBActiver->SetCheckedSansClic(p.Activer);
    }
    CBModifTLX->SetCheckedSansClic(p.TypeModif.Contains(MEAVA_TLX));
    CBModifABS->SetCheckedSansClic(p.TypeModif.Contains(MEAVA_ABS));
    CBModifGAEV->SetCheckedSansClic(p.TypeModif.Contains(MEAVA_GAEV));
    CBModifRESS->SetCheckedSansClic(p.TypeModif.Contains(MEAVA_RESS));
    RBChaqueEnregistrement->SetCheckedSansClic(p.ExportOnSave);
    RBChaqueFermeture->SetCheckedSansClic(!p.ExportOnSave);
    RBHeureFixe->SetCheckedSansClic(p.HeureFixe);
    RBToutesLes->SetCheckedSansClic(!p.HeureFixe);
    EditHeure->SetHeure(double(p.HeureExport % 1440) / 1440.0);
    CBPeriode->setCurrentIndex(ItemDuree(p.PeriodeExport.FValeur));
    if (RBUnSeulJeu) (p.ExportPourTousEtabs ? RBUnSeulJeu : RBUnJeuParEtab)->SetCheckedSansClic(true);
    TXiEtablissementBase& table = *FBase->XiEtablissementBase();
    for (auto& [cle, ligne] : FEtabs) {
        TypeEtablissementBase e{};
        table.TryLireArticle(EtablissementDeLigne(cle), e);
        const String cible = FMode == MEAV_Heberge ? e.NumeroHebergement
                             : socle               ? e.CheminExportationSocleEnt
                                                   : e.CheminExportationVarenta;
        if (ligne.Edit) {
            QSignalBlocker bloque(ligne.Edit);
            ligne.Edit->setText(QTexte(cible));
        }
        if (ligne.Coche) ligne.Coche->SetCheckedSansClic(!cible.empty());
    }
    AppliquerActivation();
}

std::vector<uint32_t> TFicheExportationAutoVarenta::EtablissementsSelectionnes() const {
    std::vector<uint32_t> choisis;
    if (!CBActiver->Checked()) return choisis;
    TXiEtablissementBase& table = *FBase->XiEtablissementBase();
    if (!RBUnSeulJeu) return {table.NumeroEtablissementPrincipal()};
    if (RBUnSeulJeu->Checked()) {
        auto parcours = table.GetEnumerator();
        while (parcours.Suivant()) choisis.push_back(parcours.Numero());
        return choisis;
    }
    for (const auto& [cle, ligne] : FEtabs)
        if (ligne.Coche && ligne.Coche->isEnabled() && ligne.Coche->Checked()) choisis.push_back(cle);
    return choisis;
}

uint32_t TFicheExportationAutoVarenta::HeureSaisie() const {
    int heures = 0, minutes = 0;
    TVqEditHeure::LireHeure(EditHeure->text(), heures, minutes);
    return uint32_t(heures * 60 + minutes);
}

void TFicheExportationAutoVarenta::ChoixHeureClick() {
    uint32_t minutes = HeureSaisie();
    if (TFicheChoixHeure::Choisir(QString::fromUtf16(u"Heure de l'export"), minutes))
        EditHeure->SetHeure(double(minutes) / 1440.0);
}

void TFicheExportationAutoVarenta::AppliquerActivation() {
    const bool actif = CBActiver->Checked();
    for (QWidget* w : std::initializer_list<QWidget*>{LabelSi, CBModifTLX, CBModifABS, CBModifGAEV, CBModifRESS,
                                                      RBChaqueFermeture, RBChaqueEnregistrement, RBHeureFixe, RBToutesLes})
        w->setEnabled(actif);
    EditHeure->setEnabled(actif && RBHeureFixe->Checked());
    BtnChoixHeure->setEnabled(EditHeure->isEnabled());
    CBPeriode->setEnabled(actif && RBToutesLes->Checked());
    if (RBUnSeulJeu) {
        RBUnSeulJeu->setEnabled(actif);
        RBUnJeuParEtab->setEnabled(actif);
    }
    const bool tous = RBUnSeulJeu && RBUnSeulJeu->Checked();
    const bool parEtab = RBUnJeuParEtab && RBUnJeuParEtab->Checked();
    for (auto& [cle, ligne] : FEtabs) {
        bool active = actif;
        if (cle == cCleTousEtabs) active = actif && tous;
        else if (cle != cCleEtabUnique) {
            active = actif && parEtab;
            if (ligne.Coche) ligne.Coche->setEnabled(active);
            if (ligne.Libelle) ligne.Libelle->setEnabled(active);
            active = active && ligne.Coche && ligne.Coche->Checked();
        }
        for (QWidget* w : std::initializer_list<QWidget*>{ligne.Edit, ligne.Parcourir, ligne.LabelHebergement})
            if (w) w->setEnabled(active);
    }
    const bool conditions =
        CBModifTLX->Checked() || CBModifABS->Checked() || CBModifGAEV->Checked() || CBModifRESS->Checked();
    BtnValider->setEnabled(!FDejaHeberge && (!actif || (!EtablissementsSelectionnes().empty() && conditions)));
    ActualiserAvertissements();
}

void TFicheExportationAutoVarenta::ActualiserAvertissements() {
    if (FMode == MEAV_Heberge || FDansAvertissements) return;
    FDansAvertissements = true;
    bool ligneSansLibelle = false;
    for (auto& [cle, ligne] : FEtabs) {
        if (!ligne.Edit) continue;
        const String message =
            ligne.Edit->isEnabled()
                ? MessageAvertissement(VerifierDossierExportAuto(STexte(ligne.Edit->text())))
                : String();
        for (QWidget* w : std::initializer_list<QWidget*>{ligne.Edit, ligne.Libelle, ligne.Parcourir})
            if (w) w->setToolTip(QTexte(message));
        // The shared and single rows have no label of their own: the panel's says it.
        if (ligne.Libelle) Rouge(ligne.Libelle, !message.empty());
        else ligneSansLibelle |= !message.empty();
    }
    LabelExporterVers->setStyleSheet(ligneSansLibelle ? QStringLiteral("font-weight: bold; color: #c00000;")
                                                      : QStringLiteral("font-weight: bold;"));
    FDansAvertissements = false;
}

namespace {
// The folder a dialog opens in: the one typed, else the exports root.
QString& DossierOuRacine(QString& AChemin) {
    if (AChemin.trimmed().isEmpty()) AChemin = QTexte(TExportationVarenta::RacineExports);
    return AChemin;
}
} // namespace

void TFicheExportationAutoVarenta::ParcourirClick(uint32_t ACle) {
    TypeComposantsEtabs& ligne = FEtabs.at(ACle);
    QString chemin = ligne.Edit->text();
    const auto valider = [](const QString& ADossier, bool) {
        const TypeRefusDossierExport refus = VerifierDossierExportAuto(STexte(ADossier));
        if (refus == RDE_Aucun) return true;
        const char16_t* texte = refus == RDE_Vide         ? u"Le répertoire doit être renseigné"
                                : refus == RDE_HorsRacine ? u"Le répertoire doit être sous le dossier des exports du serveur"
                                : refus == RDE_Inexistant ? u"Le répertoire d'export n'existe pas ou est inaccessible sur le serveur."
                                                          : u"Le serveur n'a pas les droits pour créer des fichiers dans ce répertoire";
        MessageSimple(true, texte, String(), GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
        return false;
    };
    // The remote controller chooses among the server's folders; the server itself in a local
    // dialog. Either way only a folder under the exports root is taken.
    const bool choisi =
        FGenre == GP_Controleur
            ? ChoisirDossierReseau(QTexte(u"Choix d'un répertoire réseau accessible par le serveur"), chemin, true,
                                   valider, QTexte(TExportationVarenta::RacineExports))
            : TVqDialogueFichiers::ChoisirRepertoire(DossierOuRacine(chemin), QTexte(u"Choix du répertoire d'export"),
                                                     QTexte(u"Valider"), this, false) &&
                  valider(chemin, true);
    if (choisi) ligne.Edit->setText(chemin.endsWith(QLatin1Char('/')) ? chemin : chemin + QLatin1Char('/'));
}

bool TFicheExportationAutoVarenta::VerifierDossierAvecMessages(const String& ADossier) const {
    const TypeRefusDossierExport refus = VerifierDossierExportAuto(ADossier);
    if (refus == RDE_Aucun) return true;
    if (CBActiver->Checked()) {
        const String message =
            refus == RDE_Vide         ? String(u"Vous devez désigner le répertoire dans lequel vont être exportées les données.")
            : refus == RDE_HorsRacine ? Format(u"Le répertoire %s n'est pas sous le dossier des exports du serveur (%s).",
                                               ADossier, TExportationVarenta::RacineExports)
            // The remote controller's user is told the folder is the server's.
            : refus == RDE_Inexistant ? Format(FGenre == GP_Controleur ? u"Le répertoire %s n'existe pas sur le serveur."
                                                                       : u"Le répertoire %s n'existe pas.",
                                               ADossier)
                                      : Format(FGenre == GP_Controleur
                                                   ? u"Vous n'avez pas les droits pour créer des fichiers dans le répertoire du serveur %s"
                                                   : u"Vous n'avez pas les droits pour créer des fichiers dans le répertoire %s",
                                               ADossier);
        MessageSimple(true, message, STitreIncomplet, GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
    }
    return false;
}

bool TFicheExportationAutoVarenta::StockerCible(uint32_t AEtablissement, const String& ACible) const {
    try {
        const ComPtr<IServiceEtablissementBase> service = GetServiceEtablissementBase(FBase->ListeServices());
        if (!service) throw Exception(u"Service non recensé IServiceEtablissementBase");
        if (FMode == MEAV_Heberge) {
            service->ModifierNumeroHebergement(AEtablissement, ACible);
            return true;
        }
        // A folder target replaces the hosted upload.
        service->ModifierNumeroHebergement(AEtablissement, String());
        if (FMode == MEAV_SocleENT)
            service->ModifierCheminExportSocleEnt(AEtablissement, ACible);
        else
            service->ModifierCheminExportVarenta(AEtablissement, ACible);
        return true;
    } catch (const Exception& e) {
        MessageSimple(true, e.Message(), STitreIncomplet, GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
        return false;
    }
}

void TFicheExportationAutoVarenta::BtnValiderClick() {
    if (!BtnValider->isEnabled()) return;
    const bool actif = CBActiver->Checked();
    const bool socle = FMode == MEAV_SocleENT;
    const bool parEtab = RBUnJeuParEtab && RBUnJeuParEtab->Checked();
    bool arret = false;
    for (auto& [cle, ligne] : FEtabs) {
        if (!ligne.Edit) continue;
        const uint32_t etablissement = EtablissementDeLigne(cle);
        String cible;
        if (parEtab && ligne.Coche && !ligne.Coche->Checked()) {
            // Not exported: its target is emptied.
        } else if (!ligne.Edit->isEnabled()) {
            continue;
        } else {
            cible = Trim(STexte(ligne.Edit->text()));
            if (FMode == MEAV_Heberge) {
                if (cible.empty()) continue;
            } else if (!VerifierDossierAvecMessages(cible)) {
                if (actif) {
                    arret = true;
                    break;
                }
                continue;
            }
        }
        if (!StockerCible(etablissement, cible)) {
            arret = true;
            break;
        }
    }
    if (arret) return;
    const int item = ComboBoxSocleENT->currentIndex();
    const TypeSocleEntPartenaire partenaire =
        socle && item >= 0 && size_t(item) < FPartenaires.size() ? TypeSocleEntPartenaire(FPartenaires[size_t(item)]) : TSEP_Aucun;
    if (socle && partenaire != TSEP_Aucun) {
        TExportationVarenta verification(FBase, TypeModeImportExport::ExportDBase);
        if (!verification.ExportENTPossible(partenaire, EtablissementsSelectionnes(), true)) return;
    }
    TypeModificationsExportAutoVA modifications;
    if (CBModifTLX->Checked()) modifications.Include(MEAVA_TLX);
    if (CBModifABS->Checked()) modifications.Include(MEAVA_ABS);
    if (CBModifGAEV->Checked()) modifications.Include(MEAVA_GAEV);
    if (CBModifRESS->Checked()) modifications.Include(MEAVA_RESS);
    const bool pourTous = RBUnSeulJeu && RBUnSeulJeu->isEnabled() && RBUnSeulJeu->Checked();
    const uint32_t heure = HeureSaisie();
    const double periode = DureeItem(CBPeriode->currentIndex());
    try {
        const ComPtr<IServiceParametresTachesAuto> service = GetServiceParametresTachesAuto(FBase->ListeServices());
        if (!service) throw Exception(u"Service non recensé IServiceParametresTachesAuto");
        if (socle)
            service->ModifierExportationSocleEnt(true, actif, modifications, RBChaqueEnregistrement->Checked(), pourTous,
                                                 heure, RBHeureFixe->Checked(), periode, partenaire);
        else
            service->ModifierExportationVarenta(true, actif, modifications, RBChaqueEnregistrement->Checked(), pourTous,
                                                heure, RBHeureFixe->Checked(), periode);
    } catch (const Exception& e) {
        MessageSimple(true, e.Message(), STitreIncomplet, GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
        return;
    }
    SetModalResult(cResultatOK);
}
