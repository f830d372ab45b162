#include "ui/echanges/FicheExportation.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/base/OperationsBaseSTS.h"
#include "exchange/exports/ExportationVarenta.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"
#include "host/PreferencesSession.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/PartenairesENT.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "ui/controls/GardeClic.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/echanges/TextesEtablissement.h"
#include "ui/shell/CacheImages.h"

#include <QDateEdit>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <filesystem>

namespace {

namespace en = echange_national;

constexpr int cLargeur = 540;

void Refuser(const String& AMessage, const QString& ATitre) {
    MessageSimple(true, AMessage, STexte(ATitre), GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr,
                  false, true);
}

QDate VersQDate(TDateTime ADate) {
    int a = 0, m = 0, j = 0;
    DecodeDate(ADate, a, m, j);
    return QDate(a, m, j);
}
TDateTime DepuisQDate(const QDate& ADate) { return EncodeDate(ADate.year(), ADate.month(), ADate.day()); }

QVBoxLayout* Colonne(QWidget* APanel) {
    auto* c = new QVBoxLayout(APanel);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(4);
    return c;
}

bool EstHeberge(const TExportationVarenta& AExport) { return AExport.FDestinationExport == DEV_Distant; }
bool EstSocle(const TExportationVarenta& AExport) { return AExport.FDestinationExport == DEV_SocleENT; }
bool EstCharlemagne(const TExportationVarenta& AExport) {
    return AExport.FTypeExport == TypeModeImportExport::ExportCharlemagne;
}

struct TPeriodeProposee {
    uint32_t Numero;
    QString Libelle;
};

// The periods of every calendar, calendar by calendar in rank order, each calendar's in the
// order of their weeks (the whole year left out of a calendar that has others); the calendar
// named after the period when there are several.
std::vector<TPeriodeProposee> PeriodesDesCalendriers(TBaseXiBrv& ABase) {
    std::vector<TPeriodeProposee> liste;
    TXiCalendrier* calendriers = ABase.XiCalendrier();
    TXiPeriodeCalendrier* periodes = ABase.XiPeriodeCalendrier();
    TXiRelationAlternancePeriodeCalendrierCalendrier* relations = ABase.XiRelationAlternancePeriodeCalendrierCalendrier();
    if (!calendriers || !periodes || !relations) return liste;
    const uint32_t nombre = calendriers->NombreArticles();
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        const uint32_t calendrier = calendriers->CalendrierDeRang(rang);
        if (calendrier == 0) break;
        std::vector<std::tuple<int, QString, uint32_t>> tries;
        for (uint32_t n : relations->NumerosPeriodesDuCalendrier(calendrier, mpcSansAnneeCompleteSiAutres).Items()) {
            TypePeriodeCalendrier p{};
            if (!periodes->TryLireArticle(n, p)) continue;
            int premiere = 99;
            for (int s = 1; s <= 55 && premiere == 99; ++s)
                if (p.DomainePeriode.FSemaines.Contains(uint8_t(s))) premiere = s;
            tries.emplace_back(premiere, QTexte(p.Libelle), n);
        }
        std::sort(tries.begin(), tries.end());
        for (const auto& [premiere, libelle, n] : tries)
            liste.push_back({n, nombre > 1 ? libelle + QStringLiteral(" (") +
                                                 QTexte(calendriers->GetLibelleCalendrier(calendrier)) +
                                                 QLatin1Char(')')
                                           : libelle});
    }
    return liste;
}

// The save dialog of a file of that filter and extension: empty when cancelled.
QString ChoisirFichierSauvegarde(QWidget* AParent, const QString& ATitre, const QString& AInitial,
                                 const QString& AFiltre, const QString& AExtension) {
    QFileDialog dialogue(AParent, ATitre);
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setNameFilter(AFiltre);
    dialogue.setDefaultSuffix(AExtension);
    dialogue.setLabelText(QFileDialog::Accept, QTexte(u"&Exporter"));
    if (!AInitial.isEmpty()) dialogue.selectFile(AInitial);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return QString();
    return dialogue.selectedFiles().constFirst();
}
QString ChoisirFichierTexte(QWidget* AParent, const QString& ATitre, const QString& AInitial) {
    return ChoisirFichierSauvegarde(AParent, ATitre, AInitial, QTexte(u"Fichiers texte (*.TXT)"), QStringLiteral("TXT"));
}

// The hosting number of the establishment of the export, or of the main one for all.
uint32_t EtablissementHeberge(const TExportationVarenta& AExport) {
    return AExport.FNumeroEtablissement == uint32_t(-1)
               ? AExport.Base()->XiEtablissementBase()->NumeroEtablissementPrincipal()
               : AExport.FNumeroEtablissement;
}

// The preference's partner, 0 when it is not one of the ten.
uint8_t PartenairePrefere() {
    const int32_t n = StrToIntDef(LirePreferenceSession(u"Export Socle ENT Partenaire"), -1);
    return n >= 0 && n <= 9 ? uint8_t(n) : 0;
}

} // namespace

TFicheExportation::TFicheExportation(TExportationVarenta& AExport, QWidget* AOwner)
    : TFormeArrondieModale(AOwner), FExport(&AExport) {
    Construire();
    Afficher();
}

TFicheExportation::TFicheExportation(echange_national::TImportExport& AExportAdministration, QWidget* AOwner)
    : TFormeArrondieModale(AOwner), FExportAdministration(&AExportAdministration) {
    Construire();
    AfficherExportAdministration();
}

void TFicheExportation::Construire() {
    setObjectName(QStringLiteral("FicheExportation"));
    QWidget* c = Client();
    auto* colonne = new QVBoxLayout(c);
    colonne->setContentsMargins(12, 10, 12, 10);
    colonne->setSpacing(10);

    PanelSocleENT = new QWidget(c);
    LabelChoixSocleENT = fabrique::TexteGras(QTexte(u"Choisissez votre socle ENT : "), PanelSocleENT);
    LabelMessageSocleENT =
        fabrique::Texte(QTexte(u"Seuls les socles ayant signé un accord garantissant la confidentialité des "
                               u"données sont présents dans cette liste "),
                        PanelSocleENT);
    ComboBoxSocleENT = new TVqbsSkinComboBox(PanelSocleENT);
    ComboBoxSocleENT->setObjectName(QStringLiteral("ComboBoxSocleENT"));
    QVBoxLayout* socle = Colonne(PanelSocleENT);
    for (QWidget* w : {static_cast<QWidget*>(LabelChoixSocleENT), static_cast<QWidget*>(LabelMessageSocleENT),
                       static_cast<QWidget*>(ComboBoxSocleENT)})
        socle->addWidget(w);

    PanelPeriode = new QWidget(c);
    LabelChoixPeriode = fabrique::TexteGras(
        QTexte(u"Choisissez la période dont vous souhaitez exporter l'emploi du temps :"), PanelPeriode);
    ComboBoxPeriode = new TVqbsSkinComboBox(PanelPeriode);
    ComboBoxPeriode->setObjectName(QStringLiteral("ComboBoxPeriode"));
    QVBoxLayout* periode = Colonne(PanelPeriode);
    periode->addWidget(LabelChoixPeriode);
    periode->addWidget(ComboBoxPeriode);

    PanelTitre1 = new QWidget(c);
    LabelTitre1 = fabrique::TexteGras(QString(), PanelTitre1);
    Colonne(PanelTitre1)->addWidget(LabelTitre1);

    PanelTitre2 = new QWidget(c);
    LabelTitre2 = fabrique::Texte(
        QTexte(u"Choisissez la date à partir de laquelle l'emploi du temps sera exporté : "), PanelTitre2);
    LabelMessage1 = fabrique::Texte(QTexte(u"Quelle que soit la date, toutes les données seront exportées."),
                                    PanelTitre2);
    EditDate = new QDateEdit(PanelTitre2);
    EditDate->setObjectName(QStringLiteral("EditDate"));
    EditDate->setCalendarPopup(true);
    EditDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    QVBoxLayout* titre2 = Colonne(PanelTitre2);
    titre2->addWidget(LabelTitre2);
    titre2->addWidget(LabelMessage1);
    titre2->addWidget(EditDate, 0, Qt::AlignLeft);

    PanelText = new QWidget(c);
    LabelTitre = fabrique::Texte(
        QTexte(u"Les cours seront exportés en fonction du statut que vous leur avez affecté dans la liste "
               u"des cours :"),
        PanelText);
    LabelMessage = fabrique::Texte(QString(), PanelText);
    LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    // One line per status: the pictures stand in the blanks that open the lines.
    LabelMessage->setWordWrap(false);
    LabelMessage->installEventFilter(this);
    const std::pair<QLabel**, const char*> images[] = {{&Imageservice, "CoursExportVACours&Service"},
                                                       {&ImageTLX, "CoursExportVACours"},
                                                       {&ImageQueService, "CoursExportVAService"},
                                                       {&ImagePasExporter, "CocheCroixRouge"}};
    for (const auto& [image, nom] : images) {
        *image = new QLabel(LabelMessage);
        (*image)->setObjectName(QString::fromLatin1(nom));
        if (const QImage* i = ImageDuCache(QString::fromLatin1(nom)); i && !i->isNull())
            (*image)->setPixmap(PixmapGraphique(*i));
    }
    PanelCtrl = new QWidget(PanelText);
    CtrlCheckBox = fabrique::Case<TVqSkinCheckBox>(QTexte(u"Exporter les cours non conformes aux MEF"),
                                                   QStringLiteral("CtrlCheckBox"), PanelCtrl);
    CtrlCheckBox->OnClick = [this] { CtrlCheckBoxClick(); };
    Colonne(PanelCtrl)->addWidget(CtrlCheckBox);
    PanelCtrl->hide();
    QVBoxLayout* texte = Colonne(PanelText);
    texte->addWidget(LabelTitre);
    texte->addWidget(LabelMessage);
    texte->addWidget(PanelCtrl);

    PanelCommun = new QWidget(c);
    LabelExporterDans = fabrique::TexteGras(QTexte(u"Exporter dans :"), PanelCommun);
    LabelNumeroHebergement = new QLabel(QTexte(u"N° hébergement : "), PanelCommun);
    EditPath = new TVqbsSkinEdit(PanelCommun);
    EditPath->setObjectName(QStringLiteral("EditPath"));
    BtnParcourir = new TVqbsSkinButton(PanelCommun);
    BtnParcourir->setObjectName(QStringLiteral("BtnParcourir"));
    // The picture's first two frames: the dots, enabled then disabled.
    if (const QImage* points = ImageDuCache(QStringLiteral("Btn3Points")); points && !points->isNull()) {
        BtnParcourir->SetGlyph(points->copy(0, 0, 2 * points->height(), points->height()));
        BtnParcourir->SetNumGlyphs(2);
    } else
        BtnParcourir->SetCaption(QStringLiteral("..."));
    BtnParcourir->setFixedWidth(30);
    QVBoxLayout* commun = Colonne(PanelCommun);
    commun->addWidget(LabelExporterDans);
    auto* ligne = new QHBoxLayout;
    ligne->setSpacing(4);
    ligne->addWidget(LabelNumeroHebergement);
    ligne->addWidget(EditPath, 1);
    ligne->addWidget(BtnParcourir);
    commun->addLayout(ligne);

    auto* boutons = new QHBoxLayout;
    BtnAnnuler = new TVqbsSkinButton(c);
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnAnnuler->SetCaption(QTexte(u"&Annuler"));
    BtnExporter = new TVqbsSkinButton(c);
    BtnExporter->setObjectName(QStringLiteral("BtnExporter"));
    BtnExporter->SetCaption(QTexte(u"&Exporter"));
    BtnExporter->SetDefault(true);
    boutons->addStretch(1);
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnExporter);

    for (QWidget* p : {PanelSocleENT, PanelPeriode, PanelTitre1, PanelTitre2, PanelText, PanelCommun}) colonne->addWidget(p);
    colonne->addStretch(1);
    colonne->addLayout(boutons);

    QObject::connect(ComboBoxSocleENT, &QComboBox::currentIndexChanged, this,
                     [this](int AIndex) { ComboBoxSocleENTChange(AIndex); });
    QObject::connect(ComboBoxPeriode, &QComboBox::currentIndexChanged, this,
                     [this](int AIndex) { ComboBoxPeriodeChange(AIndex); });
    QObject::connect(EditDate, &QDateEdit::dateChanged, this, [this](const QDate& ADate) { FDate = DepuisQDate(ADate); });
    QObject::connect(BtnParcourir, &QPushButton::clicked, this, [this] { BtnParcourirClick(); });
    QObject::connect(BtnAnnuler, &QPushButton::clicked, this, [this] { SetModalResult(cResultatAnnuler); });
    ConnecterClicGarde(BtnExporter, this, [this] { BtnExporterClick(); });
}

TFicheExportation::~TFicheExportation() = default;

QString TFicheExportation::Titre() const {
    if (FExport) return QTexte(FExport->GetTitre());
    return QTexte(Format(u"Exportation %s", en::base_sts::NomLogicielAdministratif(FExportAdministration->FModeImportExport)));
}
QString TFicheExportation::EditText() const { return EditPath->text(); }

void TFicheExportation::showEvent(QShowEvent* AEvent) {
    TFormeArrondieModale::showEvent(AEvent);
    if (FAffiche) return;
    FAffiche = true;
    Ajuster();
    EditPath->setFocus();
}

bool TFicheExportation::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AObjet == LabelMessage && (AEvent->type() == QEvent::Resize || AEvent->type() == QEvent::FontChange))
        PlacerImages();
    return TFormeArrondieModale::eventFilter(AObjet, AEvent);
}

void TFicheExportation::PlacerImages() {
    const QFontMetrics mesure(LabelMessage->font());
    const int ligne = mesure.lineSpacing();
    // The text's lines as the label lays them out, centred in its height.
    const int haut = LabelMessage->contentsRect().top() +
                     std::max(0, (LabelMessage->contentsRect().height() - 4 * ligne) / 2) *
                         ((LabelMessage->alignment() & Qt::AlignVCenter) ? 1 : 0);
    int rang = 0;
    for (QLabel* image : {Imageservice, ImageTLX, ImageQueService, ImagePasExporter}) {
        // No higher than its line, so that a picture never runs onto its neighbour's.
        const QSize taille = image->sizeHint().boundedTo(QSize(image->sizeHint().width(), ligne));
        image->setGeometry(2, haut + rang * ligne + (ligne - taille.height()) / 2, taille.width(), taille.height());
        ++rang;
    }
}

void TFicheExportation::Afficher() {
    SetCaption(Titre());
    TBaseXiBrv& base = *FExport->Base();
    FDate = FExport->FDateValiditeExportationVARENTA;
    {
        QSignalBlocker bloque(EditDate);
        const QDate premiere = VersQDate(base.ParametresAnnee()->PremiereDate());
        const QDate derniere = VersQDate(base.ParametresAnnee()->DerniereDate());
        if (premiere.isValid() && derniere.isValid() && premiere <= derniere) EditDate->setDateRange(premiere, derniere);
        EditDate->setDate(VersQDate(FDate));
    }
    const bool heberge = EstHeberge(*FExport);
    if (heberge) {
        TypeEtablissementBase etablissement{};
        base.XiEtablissementBase()->TryLireArticle(EtablissementHeberge(*FExport), etablissement);
        EditPath->setText(QTexte(etablissement.NumeroHebergement));
        LabelExporterDans->setText(QTexte(u"Exporter vers un serveur hébergé par Veltrane"));
        EditPath->setFixedWidth(215);
    } else {
        EditPath->setText(QTexte(FExport->GetFileOrPathParDefaut()));
    }
    LabelNumeroHebergement->setVisible(heberge);
    BtnParcourir->setVisible(!heberge);
    PanelSocleENT->setVisible(EstSocle(*FExport));
    if (EstSocle(*FExport)) RemplirSocles();
    const bool charlemagne = EstCharlemagne(*FExport);
    PanelPeriode->setVisible(charlemagne);
    for (QWidget* p : {PanelTitre1, PanelTitre2, PanelText}) p->setVisible(!charlemagne);
    if (charlemagne)
        RemplirPeriodes();
    else
        RemplirStatuts();
}

void TFicheExportation::RemplirPeriodes() {
    TBaseXiBrv& base = *FExport->Base();
    FPeriodes.clear();
    QSignalBlocker bloque(ComboBoxPeriode);
    ComboBoxPeriode->clear();
    ComboBoxPeriode->addItem(QTexte(u"Choisissez une période"));
    int choisi = 0;
    const uint32_t courante = FExport->FNumeroPeriodeCalendrierExport;
    const bool anneeComplete = courante == 0 || base.XiPeriodeCalendrier()->EstPeriodeAnneeComplete(courante);
    for (const TPeriodeProposee& p : PeriodesDesCalendriers(base)) {
        FPeriodes.push_back(p.Numero);
        ComboBoxPeriode->addItem(p.Libelle);
        if (!anneeComplete && choisi == 0 && p.Numero == courante) choisi = int(FPeriodes.size());
    }
    ComboBoxPeriode->setCurrentIndex(choisi);
    ComboBoxPeriodeChange(choisi);
}

void TFicheExportation::ComboBoxPeriodeChange(int AIndex) {
    const bool valide = AIndex >= 1 && size_t(AIndex) <= FPeriodes.size();
    if (valide) FExport->FNumeroPeriodeCalendrierExport = FPeriodes[size_t(AIndex - 1)];
    BtnExporter->setEnabled(valide);
}

void TFicheExportation::RemplirSocles() {
    FPartenaire = PartenairePrefere();
    TypeTabInfosPartenaireENT partenaires;
    ListePartenairesENT(partenaires);
    FPartenaires.clear();
    FActivables.clear();
    int choisi = -1, aucun = -1;
    QSignalBlocker bloque(ComboBoxSocleENT);
    ComboBoxSocleENT->clear();
    for (const TypeInfosPartenaireENT& p : partenaires) {
        if (uint8_t(p.SocleEntPartenaire) == FPartenaire) choisi = int(FPartenaires.size());
        if (!p.Activable && aucun < 0) aucun = int(FPartenaires.size());
        FPartenaires.push_back(uint8_t(p.SocleEntPartenaire));
        FActivables.push_back(p.Activable);
        ComboBoxSocleENT->addItem(QTexte(p.StrNomAffiche));
    }
    ComboBoxSocleENT->setCurrentIndex(choisi >= 0 ? choisi : aucun);
    ComboBoxSocleENTChange(ComboBoxSocleENT->currentIndex());
}

void TFicheExportation::ComboBoxSocleENTChange(int AIndex) {
    const bool valide = AIndex >= 0 && size_t(AIndex) < FPartenaires.size();
    FPartenaire = valide ? FPartenaires[size_t(AIndex)] : 0;
    BtnExporter->setEnabled(valide && FActivables[size_t(AIndex)]);
}

void TFicheExportation::RemplirStatuts() {
    TBaseXiBrv& base = *FExport->Base();
    if (FExport->FAvecFiltreEtablissement) {
        TypeEtablissementBase etablissement{};
        base.XiEtablissementBase()->TryLireArticle(FExport->FNumeroEtablissement, etablissement);
        LabelTitre1->setText(QTexte(Format(u"Export pour l'établissement : %s",
                                      NomCompletEtablissement(base, etablissement.NumeroEtablissement))));
    }
    PanelTitre1->setVisible(FExport->FAvecFiltreEtablissement);
    const TypeComptesCoursStatut comptes = FExport->CompterCoursParStatut();
    const std::pair<const char16_t*, TypeStatusExportationVarenta> lignes[] = {
        {u"Exporter le cours et créer le service de notation correspondant (%d/%d),", SVA_ExporterNotation},
        {u"Exporter le cours uniquement pour l'emploi du temps (%d/%d),", SVA_ExporterTlx},
        {u"- Créer uniquement le service de notation correspondant (%d/%d),", SVA_ExporterSeulementNotation},
        {u"Ne pas exporter le cours (%d/%d).", SVA_NonExporte}};
    QStringList texte;
    for (const auto& [format, statut] : lignes)
        texte << QStringLiteral("       ") +
                     QTexte(Format(format, comptes.ParStatut[size_t(statut)], comptes.Total));
    LabelMessage->setText(texte.join(QLatin1Char('\n')));
}

void TFicheExportation::Ajuster() {
    Client()->layout()->activate();
    const QSize taille = Client()->layout()->sizeHint();
    SetClientWidth(std::max(cLargeur, taille.width()));
    SetClientHeight(Client()->layout()->hasHeightForWidth()
                        ? Client()->layout()->heightForWidth(std::max(cLargeur, taille.width()))
                        : taille.height());
    // Laid out for its size: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);
}

void TFicheExportation::BtnParcourirClick() {
    if (!FExport) {
        const QString choisi = ChoisirFichierSauvegarde(this, Titre(), EditPath->text(), QTexte(u"Fichiers xml (*.xml *.XML)"),
                                                        QStringLiteral("XML"));
        if (!choisi.isEmpty()) EditPath->setText(choisi);
        return;
    }
    if (EstCharlemagne(*FExport)) {
        const QString choisi = ChoisirFichierTexte(this, Titre(), EditPath->text());
        if (!choisi.isEmpty()) EditPath->setText(choisi);
        return;
    }
    const QString choisi = QFileDialog::getExistingDirectory(this, Titre(), EditPath->text());
    if (!choisi.isEmpty()) EditPath->setText(choisi.endsWith(QLatin1Char('/')) ? choisi : choisi + QLatin1Char('/'));
}

void TFicheExportation::BtnExporterClick() {
    if (!FExport) {
        BtnExporterAdministrationClick();
        return;
    }
    const String texte = STexte(EditPath->text());
    TBaseXiBrv& base = *FExport->Base();
    if (EstSocle(*FExport) && !FExport->ExportENTPossible(TypeSocleEntPartenaire(FPartenaire),
                                                        FExport->GetEtablissementsBaseTraites(), true))
        return;
    if (EstCharlemagne(*FExport)) {
        EcrirePreferenceSession(u"Export Charlemagne", texte);
        SetModalResult(cResultatOK);
        return;
    }
    if (EstHeberge(*FExport)) {
        // A refused change of a hosting number does not stop the export.
        if (FExport->FNumeroEtablissement == uint32_t(-1)) {
            auto parcours = base.XiEtablissementBase()->GetEnumerator();
            while (parcours.Suivant()) ModifierNumeroHebergementEtablissementBase(parcours.Numero(), texte);
        } else {
            ModifierNumeroHebergementEtablissementBase(FExport->FNumeroEtablissement, texte);
        }
    } else if (!TExportationVarenta::EstUneAdresseHttpDeServiceWeb(texte)) {
        std::error_code e;
        if (texte.empty()) {
            Refuser(u"Vous devez saisir un nom de répertoire !", Titre());
            return;
        }
        if (!std::filesystem::is_directory(std::filesystem::path(ToUtf8(texte)), e)) {
            Refuser(Format(u"Le répertoire %s n'existe pas !", texte), Titre());
            return;
        }
        if (EstSocle(*FExport)) {
            EcrirePreferenceSession(u"Export Socle ENT", texte);
            EcrirePreferenceSession(u"Export Socle ENT Partenaire", IntToStr(FPartenaire));
        } else {
            EcrirePreferenceSession(u"Export Varenta", texte);
        }
    }
    SetModalResult(cResultatOK);
}

void TFicheExportation::Fermeture() {
    if (!FExport) return;
    const String texte = STexte(EditPath->text());
    if (TExportationVarenta::EstUneAdresseHttpDeServiceWeb(texte)) {
        FExport->FDestinationExport = DEV_Distant;
        FExport->FAdresseServiceWeb = texte;
    }
}

bool TFicheExportation::ChoisirCibleExport(TExportationVarenta& AExport) {
    if (EstCharlemagne(AExport) && PeriodesDesCalendriers(*AExport.Base()).size() <= 1) {
        // Nothing to choose but the file.
        const QString fichier = ChoisirFichierTexte(nullptr, QTexte(AExport.GetTitre()),
                                                    QTexte(AExport.GetFileOrPathParDefaut()));
        if (fichier.isEmpty()) return false;
        AExport.FFileOrPathToExport = STexte(fichier);
        EcrirePreferenceSession(u"Export Charlemagne", AExport.FFileOrPathToExport);
        return true;
    }
    TFicheExportation fiche(AExport);
    if (fiche.ShowModal() != cResultatOK) return false;
    const String texte = STexte(fiche.EditText());
    if (TExportationVarenta::EstUneAdresseHttpDeServiceWeb(texte)) {
        // The upload goes to the address; the hosting number stays the establishment's.
        AExport.FFileOrPathToExport.clear();
        AExport.FNumeroHebergement.clear();
    } else if (AExport.FDestinationExport == DEV_Distant) {
        AExport.FNumeroHebergement = texte;
    } else {
        AExport.FFileOrPathToExport = texte;
    }
    AExport.SetDateValiditeExportationVarenta(fiche.DateValidite());
    AExport.FSocleEntPartenaire = TypeSocleEntPartenaire(fiche.Partenaire());
    return true;
}

void TFicheExportation::AfficherExportAdministration() {
    en::TImportExport& export_ = *FExportAdministration;
    TBaseXiBrv& base = *export_.Base();
    SetCaption(Titre());
    String chemin;
    export_.GetDefaultFilePathExport(chemin);
    EditPath->setText(QTexte(chemin));
    LabelNumeroHebergement->hide();
    for (QWidget* p : {PanelSocleENT, PanelPeriode, PanelTitre1, PanelTitre2}) p->hide();
    for (QLabel* image : {Imageservice, ImageTLX, ImageQueService, ImagePasExporter}) image->hide();
    TypeEtablissementBase etablissement{};
    if (!base.XiEtablissementBase()->TryLireArticle(export_.FNumeroEtablissementBase, etablissement))
        base.XiEtablissementBase()->TryLireArticle(base.XiEtablissementBase()->NumeroEtablissementPrincipal(),
                                                    etablissement);
    LabelTitre->setText(QTexte(
        Format(u"Export pour l'établissement : %s", NomCompletEtablissement(base, etablissement.NumeroEtablissement))));
    // Files never read have no date to warn about.
    const double import = std::trunc(double(etablissement.DateFichiersSconet));
    const bool ancien = import > 0 && import != std::trunc(double(Date()));
    if (ancien) {
        const String nom = en::base_sts::NomLogicielAdministratif(export_.FModeImportExport);
        const String avis = Format(
            u"Attention !%0:sLe fichier *.XML issu de %3:s date du %1:s.%2:sIl est conseillé de procéder à un nouveau "
            u"import depuis %3:s avec la commande \"Fichier > Etablir les correspondances\", si vous avez modifié les "
            u"données dans %4:s depuis cette date.",
            {String(u"\n"), FormatDateTime(u"dd mmmm yyyy", etablissement.DateFichiersSconet), String(u"\n"), nom, nom});
        LabelMessage->setWordWrap(true);
        LabelMessage->setText(QTexte(u"\n" + avis + u"\n"));
    }
    LabelMessage->setVisible(ancien);
    PanelCtrl->setVisible(export_.FModeImportExport != IE_PROECO);
    CtrlCheckBox->SetCheckedSansClic(!export_.FTestConformiteAuxMEF);
}

void TFicheExportation::CtrlCheckBoxClick() {
    if (FExportAdministration) FExportAdministration->FTestConformiteAuxMEF = !CtrlCheckBox->Checked();
}

void TFicheExportation::BtnExporterAdministrationClick() {
    const QString texte = EditPath->text();
    const qsizetype separateur = texte.lastIndexOf(QLatin1Char('/'));
    const QString fichier = texte.mid(separateur + 1);
    const QString dossier = separateur < 0 ? QString() : texte.left(std::max<qsizetype>(separateur, 1));
    if (fichier.trimmed().isEmpty()) {
        Refuser(u"Vous devez saisir un nom de fichier !", Titre());
        return;
    }
    if (dossier.isEmpty()) {
        Refuser(u"Vous devez saisir un nom de répertoire !", Titre());
        return;
    }
    std::error_code e;
    if (!std::filesystem::is_directory(std::filesystem::path(dossier.toStdString()), e)) {
        Refuser(Format(u"Le répertoire %s n'existe pas !", STexte(dossier)), Titre());
        return;
    }
    SetModalResult(cResultatOK);
}

bool TFicheExportation::ChoisirFichierExportAdministration(en::TImportExport& AExport, String& AChemin) {
    TFicheExportation fiche(AExport);
    if (!AChemin.empty()) fiche.EditPath->setText(QTexte(AChemin));
    if (fiche.ShowModal() != cResultatOK) return false;
    AChemin = STexte(fiche.EditText());
    return true;
}

namespace {

// The export run with the dialog as its choice of target, the previous choice back after it.
bool AvecFiche(TBaseXiBrv* ABase, TypeModeImportExport AType, uint32_t AEtablissement, bool AVersSocleENT,
               bool AVersHeberge) {
    const auto avant = TExportationVarenta::ChoixCible;
    TExportationVarenta::ChoixCible = &TFicheExportation::ChoisirCibleExport;
    struct TRestauration {
        decltype(TExportationVarenta::ChoixCible) Avant;
        ~TRestauration() { TExportationVarenta::ChoixCible = Avant; }
    } restauration{avant};
    return TExportationVarenta::LancerExportation(ABase, AType, AEtablissement, AVersSocleENT, AVersHeberge);
}

} // namespace

bool ExecuterExportation(TBaseXiBrv* ABase, uint32_t AEtablissement, bool AVersSocleENT, bool AVersHeberge) {
    return AvecFiche(ABase, TypeModeImportExport::ExportDBase, AEtablissement, AVersSocleENT, AVersHeberge);
}

bool ExecuterExportationCharlemagne(TBaseXiBrv* ABase) {
    return AvecFiche(ABase, TypeModeImportExport::ExportCharlemagne, 0, false, false);
}
