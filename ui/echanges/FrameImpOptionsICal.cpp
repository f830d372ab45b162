#include "ui/echanges/FrameImpOptionsICal.h"

#include "printing/commun/OptionsCibleICALBrv.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqGroupBox.h"
#include "ui/controls/VqSkinTreeControl.h"
#include "ui/impression/ImpChoixRendu.h"

#include <QLabel>

namespace {

QString Entoure(const char16_t* ATexte) { return QStringLiteral(" ") + QTexte(ATexte) + QStringLiteral(" "); }

TVqSkinCheckBox* Case(QWidget* AParent, const char* ANom) {
    auto* c = new TVqSkinCheckBox(AParent);
    c->setObjectName(QString::fromLatin1(ANom));
    return c;
}

void Mettre(TypeOptionsFiltreCours& AFiltre, TypeOptionFiltreCours AElement, bool AValeur) {
    if (AValeur) AFiltre.Include(AElement);
    else AFiltre.Exclude(AElement);
}

// The label's and the details' contents for a kind; AAvecMemo for the details.
void Remplir(TImpChoixRendu& AChoix, TypeExportICal AGenre, bool ADetails, uint32_t ASites) {
    AChoix.Reinitialiser();
    AChoix.AjouterListe({impContenuMatiere, impContenuPonderation, impContenuLibelleCours, impContenuEffectif});
    AChoix.AjouterContenuProfesseur(!ADetails && AGenre == teiCal_Prof ? u"Autres professeurs" : u"Professeur");
    if (AGenre == teiCal_Classe) {
        AChoix.AjouterContenuClasse(u"Groupe/Partie", false);
        AChoix.AjouterContenuAutresClasse();
    } else {
        AChoix.AjouterContenuClasse(u"Classe/Groupe/Partie", true);
    }
    AChoix.AjouterContenuSalle();
    if (ASites > 1) AChoix.AjouterContenuSite();
    if (ADetails) AChoix.AjouterMemo();
}

constexpr int cLargeurArbres = 300;

} // namespace

TFrameImpOptionsICal::TFrameImpOptionsICal(QWidget* AOwner) : TVqSkinFrame(AOwner) {
    // Built here, not by the frame's layout function, which runs before this class exists.
    Construire();
    setObjectName(QStringLiteral("FrameImpOptionsICal"));
    FChoixEvenement = std::make_unique<TImpChoixRendu>(TCLibEvenement);
    FChoixDetails = std::make_unique<TImpChoixRendu>(TCDetails);
}

TFrameImpOptionsICal::~TFrameImpOptionsICal() = default;

void TFrameImpOptionsICal::Construire() {
    resize(700, 420);
    PanelTreeViews = new QWidget(this);
    PanelTreeViews->setGeometry(0, 0, cLargeurArbres + 8, 420);
    GBLibEvenement = new TVqSkinGroupBox(PanelTreeViews);
    GBLibEvenement->setGeometry(4, 4, cLargeurArbres, 200);
    TCLibEvenement = new TVqSkinTreeControl(GBLibEvenement);
    TCLibEvenement->setObjectName(QStringLiteral("TCLibEvenement"));
    GBDetails = new TVqSkinGroupBox(PanelTreeViews);
    GBDetails->setGeometry(4, 210, cLargeurArbres, 206);
    TCDetails = new TVqSkinTreeControl(GBDetails);
    TCDetails->setObjectName(QStringLiteral("TCDetails"));
    for (auto [boite, arbre] : {std::pair{GBLibEvenement, TCLibEvenement}, std::pair{GBDetails, TCDetails}}) {
        arbre->SetAvecGlisserDeplacer(true);
        arbre->SetAvecChoixReduction(true);
        const int haut = boite->HauteurTitre() + 4;
        arbre->setGeometry(6, haut, boite->width() - 12, boite->height() - haut - 6);
    }

    PanelOptions = new QWidget(this);
    PanelOptions->setGeometry(cLargeurArbres + 8, 0, 700 - cLargeurArbres - 8, 420);
    const int largeur = PanelOptions->width() - 8;
    GroupBoxCalendrierVide = new TVqSkinGroupBox(PanelOptions);
    GroupBoxCalendrierVide->setGeometry(4, 4, largeur, GroupBoxCalendrierVide->HauteurTitre() + 34);
    CBIgnorerCalendrierVide = Case(GroupBoxCalendrierVide, "CBIgnorerCalendrierVide");
    CBIgnorerCalendrierVide->setGeometry(8, GroupBoxCalendrierVide->HauteurTitre() + 6, largeur - 16, 22);
    // Its caption goes on a second line in a font wider than the skin's, within the box.
    CBIgnorerCalendrierVide->SetWordWrap(true);

    GroupBoxCoursAImprimer = new TVqSkinGroupBox(PanelOptions);
    GroupBoxCoursAImprimer->setGeometry(4, GroupBoxCalendrierVide->geometry().bottom() + 8, largeur, 220);
    const int hautCours = GroupBoxCoursAImprimer->HauteurTitre() + 4;
    PanelGroupe = new QWidget(GroupBoxCoursAImprimer);
    PanelGroupe->setGeometry(6, hautCours, largeur - 12, 48);
    LabelPourUnGroupe = new QLabel(PanelGroupe);
    LabelPourUnGroupe->setGeometry(0, 0, largeur - 12, 20);
    CheckBoxPourGroupeCoursComposante = Case(PanelGroupe, "CheckBoxPourGroupeCoursComposante");
    CheckBoxPourGroupeCoursComposante->setGeometry(16, 22, largeur - 28, 20);
    PanelClasseSeul = new QWidget(GroupBoxCoursAImprimer);
    PanelClasseSeul->setGeometry(6, hautCours, largeur - 12, 120);
    LabelPourUneClasse = new QLabel(PanelClasseSeul);
    LabelPourUneClasse->setGeometry(0, 0, largeur - 12, 20);
    CheckBoxPourClasseCoursClasse = Case(PanelClasseSeul, "CheckBoxPourClasseCoursClasse");
    CheckBoxPourClasseCoursClasse->setGeometry(16, 22, largeur - 28, 20);
    CheckBoxPourClasseCoursPartie = Case(PanelClasseSeul, "CheckBoxPourClasseCoursPartie");
    CheckBoxPourClasseCoursPartie->setGeometry(16, 44, largeur - 28, 20);
    LabelPourUnePartie = new QLabel(PanelClasseSeul);
    LabelPourUnePartie->setGeometry(0, 70, largeur - 12, 20);
    CheckBoxPourPartieCoursClasse = Case(PanelClasseSeul, "CheckBoxPourPartieCoursClasse");
    CheckBoxPourPartieCoursClasse->setGeometry(16, 92, largeur - 28, 20);
    CheckBoxPourPartieCoursPartie = Case(PanelClasseSeul, "CheckBoxPourPartieCoursPartie");
    CheckBoxPourPartieCoursPartie->setGeometry(16, 114, largeur - 28, 20);
    PanelClasseSeul->resize(PanelClasseSeul->width(), 138);
    PanelCoursAnnules = new QWidget(PanelOptions);
    CheckBoxAvecCoursAnnules = Case(PanelCoursAnnules, "CheckBoxAvecCoursAnnules");
    CheckBoxAvecCoursAnnules->setGeometry(8, 0, largeur - 16, 20);

    CBIgnorerCalendrierVide->OnClick = [this] { CBIgnorerCalendrierVideClick(); };
    for (TVqSkinCheckBox* c : {CheckBoxPourGroupeCoursComposante, CheckBoxPourClasseCoursClasse,
                               CheckBoxPourClasseCoursPartie, CheckBoxPourPartieCoursClasse,
                               CheckBoxPourPartieCoursPartie})
        c->OnClick = [this] { CheckBoxFiltreCoursClick(); };
    CheckBoxAvecCoursAnnules->OnClick = [this] { CheckBoxAvecCoursAnnulesClick(); };
    TCLibEvenement->OnMouseUp = [this](TVqSkinTreeControl*) { TCLibEvenementMouseUp(); };
    TCDetails->OnMouseUp = [this](TVqSkinTreeControl*) { TCDetailsMouseUp(); };
}

void TFrameImpOptionsICal::Initialiser(TypeExportICal AGenre, TOptionsCibleICALAutoBrv* AOptions) {
    FGenre = AGenre;
    FOptions = AOptions;
    AppliquerTextes();
    AfficherPanneaux();
    AfficherFiltres();
    RemplirArbres();
}

void TFrameImpOptionsICal::AppliquerTextes() {
    GBLibEvenement->SetCaption(Entoure(u"Le libellé d'événement"));
    GBDetails->SetCaption(Entoure(u"Les détails"));
    GroupBoxCoursAImprimer->SetCaption(Entoure(u"Cours à imprimer"));
    CheckBoxAvecCoursAnnules->SetCaption(QTexte(u"Cours annulés"));
    LabelPourUnGroupe->setText(QTexte(u"Pour un groupe"));
    CheckBoxPourGroupeCoursComposante->SetCaption(QTexte(u"Cours des composantes"));
    LabelPourUneClasse->setText(QTexte(u"Pour une classe"));
    CheckBoxPourClasseCoursClasse->SetCaption(QTexte(u"Cours de la classe"));
    CheckBoxPourClasseCoursPartie->SetCaption(QTexte(u"Cours des parties"));
    LabelPourUnePartie->setText(QTexte(u"Pour une partie"));
    CheckBoxPourPartieCoursClasse->SetCaption(QTexte(u"Cours de la classe"));
    CheckBoxPourPartieCoursPartie->SetCaption(QTexte(u"Cours des parties liées"));
    CBIgnorerCalendrierVide->SetCaption(
        QTexte(u"Ne pas générer de fichier au format iCal si l'emploi du temps est vide"));
}

void TFrameImpOptionsICal::AfficherPanneaux() {
    const bool classe = FGenre == teiCal_Classe || FGenre == teiCal_Groupe;
    const bool groupe = FGenre == teiCal_Groupe;
    // The empty calendars' box as tall as its caption takes, the courses' box under it.
    GroupBoxCalendrierVide->resize(GroupBoxCalendrierVide->width(), CBIgnorerCalendrierVide->geometry().bottom() + 7);
    GroupBoxCoursAImprimer->move(GroupBoxCoursAImprimer->x(), GroupBoxCalendrierVide->geometry().bottom() + 8);
    PanelClasseSeul->setVisible(classe);
    PanelGroupe->setVisible(groupe);
    PanelClasseSeul->move(PanelClasseSeul->x(), PanelGroupe->y() + (groupe ? PanelGroupe->height() : 0));
    // The box holds what shows, the cancelled courses below it.
    int bas = GroupBoxCoursAImprimer->HauteurTitre() + 4;
    if (groupe) bas = PanelGroupe->geometry().bottom() + 1;
    if (classe) bas = PanelClasseSeul->geometry().bottom() + 1;
    GroupBoxCoursAImprimer->setVisible(classe);
    GroupBoxCoursAImprimer->resize(GroupBoxCoursAImprimer->width(), bas + 6);
    const int y = classe ? GroupBoxCoursAImprimer->geometry().bottom() + 8 : GroupBoxCoursAImprimer->y();
    PanelCoursAnnules->setGeometry(4, y, PanelOptions->width() - 8, 22);
}

void TFrameImpOptionsICal::AfficherFiltres() {
    if (!FOptions) return;
    const TypeOptionsFiltreCours& f = FOptions->FiltreCours;
    CheckBoxAvecCoursAnnules->SetCheckedSansClic(f.Contains(impAvecCoursAnnules));
    CheckBoxPourClasseCoursClasse->SetCheckedSansClic(f.Contains(impAvecClassePourClasse));
    CheckBoxPourClasseCoursPartie->SetCheckedSansClic(f.Contains(impAvecPartiePourClasse));
    CheckBoxPourPartieCoursClasse->SetCheckedSansClic(f.Contains(impAvecClassePourPartie));
    CheckBoxPourPartieCoursPartie->SetCheckedSansClic(f.Contains(impAvecPartiePourPartie));
    CBIgnorerCalendrierVide->SetCheckedSansClic(FOptions->IgnorerCalendrierVide);
    if (FGenre == teiCal_Groupe)
        CheckBoxPourGroupeCoursComposante->SetCheckedSansClic(f.Contains(impAvecComposantePourGroupe));
}

void TFrameImpOptionsICal::RemplirArbres() {
    if (!FOptions) return;
    const uint32_t sites = NombreSites ? NombreSites() : 0;
    Remplir(*FChoixEvenement, FGenre, false, sites);
    Remplir(*FChoixDetails, FGenre, true, sites);
    for (auto [choix, rendu] : {std::pair{FChoixEvenement.get(), &FOptions->RenduEvenement},
                                std::pair{FChoixDetails.get(), &FOptions->RenduCours}}) {
        choix->DeployerTree(*rendu);
        choix->InitialiserTreeSelonRendu(*rendu);
        rendu->Effacer();
        // What the tree does not offer ends inactive.
        choix->InitialiserRenduSelonTree(*rendu);
    }
}

void TFrameImpOptionsICal::CBIgnorerCalendrierVideClick() {
    if (FOptions) FOptions->IgnorerCalendrierVide = CBIgnorerCalendrierVide->Checked();
}

void TFrameImpOptionsICal::CheckBoxFiltreCoursClick() {
    if (!FOptions) return;
    TypeOptionsFiltreCours& f = FOptions->FiltreCours;
    Mettre(f, impAvecComposantePourGroupe, CheckBoxPourGroupeCoursComposante->Checked());
    Mettre(f, impAvecClassePourClasse, CheckBoxPourClasseCoursClasse->Checked());
    Mettre(f, impAvecPartiePourClasse, CheckBoxPourClasseCoursPartie->Checked());
    Mettre(f, impAvecClassePourPartie, CheckBoxPourPartieCoursClasse->Checked());
    Mettre(f, impAvecPartiePourPartie, CheckBoxPourPartieCoursPartie->Checked());
}

void TFrameImpOptionsICal::CheckBoxAvecCoursAnnulesClick() {
    if (FOptions) Mettre(FOptions->FiltreCours, impAvecCoursAnnules, CheckBoxAvecCoursAnnules->Checked());
}

void TFrameImpOptionsICal::TCLibEvenementMouseUp() {
    if (FOptions) FChoixEvenement->InitialiserRenduSelonTree(FOptions->RenduEvenement);
}

void TFrameImpOptionsICal::TCDetailsMouseUp() {
    if (FOptions) FChoixDetails->InitialiserRenduSelonTree(FOptions->RenduCours);
}
