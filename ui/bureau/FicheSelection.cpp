#include "ui/bureau/FicheSelection.h"

#include "host/Patience.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ServicesBase.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "ui/bureau/FicheListeEdition.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"
#include "users/DroitDeTlx.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

TLX_CLASS_IMPL(TFicheSelection)

namespace fiche_selection {

constexpr int cHauteurLigne = 17;
constexpr int cCibleGenresEtablissement = 15;
// Filling the classes of a large base takes a moment: it runs under the wait window.
constexpr const char16_t* SSelectionEnCours = u"Sélection en cours.";

TVqbsSkinButton* Bouton(const QString& ACaption, const char* ANom, int ALargeur, QWidget* AParent) {
    TVqbsSkinButton* b = fabrique::Bouton(ACaption, ANom, AParent);
    b->setFixedSize(ALargeur, 24);
    return b;
}

// The windows that take the focus while the selection goes on: the drag ghost and the wait window.
bool FenetreSansEffet(QWidget* AFenetre) {
    if (!AFenetre || qobject_cast<QMenu*>(AFenetre)) return true;
    const QString classe = QString::fromLatin1(AFenetre->metaObject()->className());
    return classe.compare(QLatin1String("TFantome"), Qt::CaseInsensitive) == 0 ||
           classe.compare(QLatin1String("TVqSkinPatience"), Qt::CaseInsensitive) == 0 ||
           AFenetre->objectName().compare(QLatin1String("TFantome"), Qt::CaseInsensitive) == 0 ||
           AFenetre->objectName().compare(QLatin1String("TVqSkinPatience"), Qt::CaseInsensitive) == 0;
}

TFicheSelection* g_fiche = nullptr;

std::vector<TColonneSelection> ColonnesParDefaut(TypeModeSelection AMode) {
    if (AMode == msCorrespondanceClasses) return {{QString(), 180}, {QString(), 50, 0, true}};
    return {{QString(), 180}};
}

// The texts of a column start at its left margin; the selection's background fills the cell.
class TDelegueMarges : public QStyledItemDelegate {
public:
    TDelegueMarges(const std::vector<TColonneSelection>& AColonnes, QObject* AParent)
        : QStyledItemDelegate(AParent), FColonnes(AColonnes) {}
    void paint(QPainter* APeintre, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
        const int marge = AIndex.column() < int(FColonnes.size()) ? FColonnes[size_t(AIndex.column())].Marge : 0;
        if (marge == 0) {
            QStyledItemDelegate::paint(APeintre, AOption, AIndex);
            return;
        }
        QStyleOptionViewItem fond = AOption;
        initStyleOption(&fond, AIndex);
        const QWidget* liste = AOption.widget;
        QStyle* style = liste ? liste->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &fond, APeintre, liste);
        QStyleOptionViewItem texte = AOption;
        texte.rect.setLeft(texte.rect.left() + marge);
        QStyledItemDelegate::paint(APeintre, texte, AIndex);
    }

private:
    const std::vector<TColonneSelection>& FColonnes;
};

} // namespace fiche_selection

bool DroitSelectionAccorde(uint8_t ACategorie, uint8_t ANumero) {
    if (ACategorie == 0 && ANumero == 0) return true;
    if (ACategorie != 0) return false;
    const ComPtr<IDroitDeTlx> droits = GetDroitDeTlx();
    return droits && droits->Option(ANumero);
}

TFicheSelection* FicheSelection() {
    if (!fiche_selection::g_fiche) fiche_selection::g_fiche = new TFicheSelection(nullptr);
    return fiche_selection::g_fiche;
}

void LibererFicheSelection() {
    delete fiche_selection::g_fiche;
    fiche_selection::g_fiche = nullptr;
}

TFicheSelection::TFicheSelection(QWidget* AOwner) : TVqSkinFormArrondie(AOwner), FTable(new TXiSelection) {
    namespace f = fiche_selection;
    setObjectName(QStringLiteral("FicheSelection"));
    SetCaption(QStringLiteral("Sélectionner"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setMinimumSize(100, 100);
    // Sized to its list and panels at each showing: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(8, 8, 8, 8);
    colonne->setSpacing(6);

    FPanelCorrespondance1 = new QWidget(Client());
    FPanelCorrespondance1->setObjectName(QStringLiteral("PanelCorrespondance1"));
    auto* haut = new QVBoxLayout(FPanelCorrespondance1);
    haut->setContentsMargins(0, 0, 0, 0);
    haut->setSpacing(2);
    FRadioCreer = fabrique::Case<TVqSkinRadioButton>(QString(), "RadioButtonCreer", FPanelCorrespondance1);
    FRadioIgnorer = fabrique::Case<TVqSkinRadioButton>(QStringLiteral("N'établir aucune correspondance"),
                                                       "RadioButtonIgnorer", FPanelCorrespondance1);
    FRadioCorrespondance =
        fabrique::Case<TVqSkinRadioButton>(QStringLiteral("Mettre en correspondance avec ..."),
                                           "RadioButtonCorrespondance", FPanelCorrespondance1);
    FCaseSansCorrespondance =
        fabrique::Case<TVqSkinCheckBox>(QStringLiteral("Uniquement les classes Tlx sans correspondance"),
                                        "CBClassesTlxSansCorrespondance", FPanelCorrespondance1);
    for (auto* r : {FRadioCreer, FRadioIgnorer, FRadioCorrespondance}) {
        r->SetGroupeIndex(1);
        haut->addWidget(r);
    }
    haut->addWidget(FCaseSansCorrespondance);
    colonne->addWidget(FPanelCorrespondance1);

    FPanelTri = new QWidget(Client());
    FPanelTri->setObjectName(QStringLiteral("PanelTri"));
    auto* tri = new QHBoxLayout(FPanelTri);
    tri->setContentsMargins(0, 0, 0, 0);
    FFrameTri = new TFrameOptionsTri(this, FPanelTri);
    tri->addWidget(FFrameTri);
    FPanelTri->setFixedHeight(f::cHauteurLigne);
    colonne->addWidget(FPanelTri);

    FListe = new QTableWidget(0, 2, Client());
    FListe->setObjectName(QStringLiteral("ListeSelection"));
    FListe->verticalHeader()->hide();
    FListe->horizontalHeader()->hide();
    FListe->verticalHeader()->setDefaultSectionSize(f::cHauteurLigne + 1);
    FListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    FListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FListe->setItemDelegate(new f::TDelegueMarges(FColonnes, FListe));
    FColonnes = f::ColonnesParDefaut(FMode);
    AppliquerColonnes();
    FListe->installEventFilter(this);
    colonne->addWidget(FListe, 1);

    FPanelCorrespondance2 = new QWidget(Client());
    FPanelCorrespondance2->setObjectName(QStringLiteral("PanelCorrespondance2"));
    auto* bas = new QVBoxLayout(FPanelCorrespondance2);
    bas->setContentsMargins(20, 0, 0, 0);
    bas->setSpacing(2);
    FRadioNomTlx = fabrique::Case<TVqSkinRadioButton>(QStringLiteral("Conserver le nom Tlx"),
                                                      "RadioButtonNomTlx", FPanelCorrespondance2);
    FRadioNomGEP = fabrique::Case<TVqSkinRadioButton>(QString(), "RadioButtonNomGEP", FPanelCorrespondance2);
    for (auto* r : {FRadioNomTlx, FRadioNomGEP}) {
        r->SetGroupeIndex(2);
        bas->addWidget(r);
    }
    colonne->addWidget(FPanelCorrespondance2);

    auto* boutons = new QHBoxLayout;
    FBoutonNouveau = f::Bouton(QStringLiteral("Nouveau"), "BoutonNouveau", 77, Client());
    FBoutonAnnuler = f::Bouton(QStringLiteral("Annuler"), "BoutonAnnuler", 75, Client());
    FBoutonAnnuler->SetCancel(true);
    FBoutonValider = f::Bouton(QStringLiteral("Valider"), "BoutonValider", 75, Client());
    boutons->addWidget(FBoutonNouveau);
    boutons->addStretch();
    boutons->addWidget(FBoutonAnnuler);
    boutons->addWidget(FBoutonValider);
    colonne->addLayout(boutons);

    QObject::connect(FBoutonValider, &QAbstractButton::clicked, this, [this] { Valider(); });
    QObject::connect(FBoutonAnnuler, &QAbstractButton::clicked, this, [this] { Annuler(); });
    QObject::connect(FBoutonNouveau, &QAbstractButton::clicked, this, [this] {
        if (FNouvelleCible != f::cCibleGenresEtablissement || !EditerGenresEtablissement) return;
        FDeactivationActive = false;
        hide();
        EditerGenresEtablissement(FBase, pos());
        show();
        FDeactivationActive = true;
        RepositionnerListe(NombreLignesAppelant ? NombreLignesAppelant() : FLignesAppelant);
    });
    QObject::connect(FListe, &QTableWidget::itemSelectionChanged, this, [this] { Selection(); });
    QObject::connect(FListe, &QTableWidget::cellPressed, this, [this](int ARow, int) { CliquerLigne(ARow + 1); });
    // A double click asks to modify the line: it validates, when the user may choose.
    QObject::connect(FListe, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        if (FAvecDroit && FBoutonValider->isEnabled()) Terminer(cSelectionValidee);
    });
    FRadioCorrespondance->OnClick = [this] { MettreAJourChoix(); };
    FRadioCreer->OnClick = [this] { MettreAJourChoix(); };
    FRadioIgnorer->OnClick = [this] { MettreAJourChoix(); };
    FCaseSansCorrespondance->OnClick = [this] {
        ReAfficherSelection();
        FBoutonValider->setEnabled(!(FRadioCorrespondance->Checked() && PremiereLigneSelectionnee() == 0));
    };
    EditerGenresEtablissement = [](TBaseXiBrv* ABase, const QPoint& APosition) {
        return EditerEtSelectionnerGenreEtablissement(ABase, APosition);
    };
    MettreAJourPanneaux();
}

TFicheSelection::~TFicheSelection() = default;

void TFicheSelection::ReInitialiserSelection(TBaseXiBrv* ABase, TypeModeSelection AMode, uint8_t ANouvelleCible,
                                             bool, bool, bool AAvecNouveau, uint8_t ACategorieDroit,
                                             uint8_t ANumeroDroit) {
    FBase = ABase;
    FOptionsTri = std::make_unique<TAffichageOptionsTri>(ABase);
    FMode = AMode;
    FDroits[FMode & 15] = {ACategorieDroit, ANumeroDroit};
    FPanelTri->setVisible(FMode == msCorrespondanceClasses);
    if (FMode == msCorrespondanceClasses) InitialiserMenuTri();
    FTable = std::make_unique<TXiSelection>();
    FColonnes = fiche_selection::ColonnesParDefaut(FMode);
    TexteCelluleAppelant = {};
    AppliquerColonnes();
    FTexteTape.clear();
    FNouvelleCible = ANouvelleCible;
    FAvecNouveau = AAvecNouveau;
    FLignesAppelant = 0;
    FResultat = 0;
    if (FMode == msCorrespondanceClasses) {
        // Each use starts on the matching choice, the Tlx name kept; the box is the caller's, set
        // before, since the classes listed depend on it.
        FRadioCorrespondance->SetCheckedSansClic(true);
        FRadioNomTlx->SetCheckedSansClic(true);
        MettreAJourChoix();
        const bool deactivation = FDeactivationActive;
        FDeactivationActive = false;
        ExecuterAvecPatience(fiche_selection::SSelectionEnCours, [this] { RemplirSelection(); });
        FDeactivationActive = deactivation;
    }
    MettreAJourPanneaux();
    FListe->clearSelection();
    Redessiner();
}

void TFicheSelection::InitialiserMenuTri() {
    FOptionsTri->RemplirMenuOptionsTri(TypesOptionsTri{toptDefaut, toptFamille}, FAM_Classe);
    int& choisie = FOptionsTriChoisies[FMode & 15];
    if (choisie >= int(FOptionsTri->OptionsMenuTri().size())) choisie = 0;
    std::vector<QString> libelles;
    for (const String& l : FOptionsTri->Libelles()) libelles.push_back(QTexte(l));
    FFrameTri->RemplirMenu(libelles, choisie);
}

void TFicheSelection::RemplirSelection() {
    FTable = std::make_unique<TXiSelection>();
    if (FMode == msCorrespondanceClasses) RemplirClassesCorrespondance(FCaseSansCorrespondance->Checked());
}

void TFicheSelection::RemplirClassesCorrespondance(bool ASansCorrespondance) {
    if (!FBase) return;
    TXiClasse* classes = FBase->XiClasse();
    // The display order of classes is their names' order.
    std::map<uint32_t, int32_t> rangs;
    int32_t rang = 0;
    for (TParcoursIndex<TypeClasse> p = classes->IndexNom->GetEnumerator(); p.Suivant();) rangs[p.Numero()] = ++rang;
    const int option = FOptionsTriChoisies[FMode & 15];
    const TFournisseurCategories categories = [this, classes, option](const TypeSelection& ALigne) {
        TCategoriesRessource c;
        if (FPanelTri->isVisibleTo(this) && FOptionsTri)
            c.Noms = FOptionsTri->GetNomsCategorieDeClassement(classes->GetArticleExistant(ALigne.NumeroPointeur)->Contenu().Nom,
                                                               ALigne.NumeroPointeur, FAM_Classe, option,
                                                               c.ValeurSpeciale);
        return c;
    };
    for (TParcoursIndex<TypeClasse> p = classes->GetEnumerator(); p.Suivant();) {
        if (p.Numero() == classes->NumeroClasseVide()) continue;
        if (ASansCorrespondance &&
            (p.Article().NumeroDivisionGEP != 0 || (ClasseTenueParAppelant && ClasseTenueParAppelant(p.Numero()))))
            continue;
        TypeSelection ligne;
        ligne.EstExtrait = true;
        ligne.GenrePointeur = Classe;
        ligne.NumeroPointeur = p.Numero();
        ligne.ValeurTriRessource = 100 * rangs[p.Numero()];
        FTable->AjouterLigne(ligne, {}, categories);
    }
}

void TFicheSelection::MettreAJourPanneaux() {
    const bool correspondance = FMode == msCorrespondanceClasses;
    const QString logiciel = QTexte(NomLogicielAdministratif(0));
    FRadioCreer->SetCaption(QStringLiteral("Créer la classe %1 dans Tlx").arg(logiciel));
    FRadioCreer->setMinimumWidth(FRadioCreer->fontMetrics().horizontalAdvance(FRadioCreer->Caption()) + 28);
    FRadioNomGEP->SetCaption(QStringLiteral("Remplacer par le nom %1").arg(logiciel));
    FRadioNomGEP->setMinimumWidth(FRadioNomGEP->fontMetrics().horizontalAdvance(FRadioNomGEP->Caption()) + 28);
    for (QWidget* w : {FPanelCorrespondance1, FPanelCorrespondance2}) {
        w->setVisible(correspondance);
        w->setEnabled(correspondance);
    }
    FBoutonNouveau->setVisible(FAvecNouveau);
}

void TFicheSelection::DeclarerColonnes(std::vector<TColonneSelection> AColonnes) {
    FColonnes = std::move(AColonnes);
    AppliquerColonnes();
    Redessiner();
}

void TFicheSelection::AppliquerColonnes() {
    FListe->setColumnCount(int(FColonnes.size()));
    QStringList titres;
    bool avecTitres = false;
    for (int c = 0; c < int(FColonnes.size()); ++c) {
        FListe->setColumnWidth(c, FColonnes[size_t(c)].Largeur);
        titres << FColonnes[size_t(c)].Titre;
        avecTitres |= !FColonnes[size_t(c)].Titre.isEmpty();
    }
    FListe->setHorizontalHeaderLabels(titres);
    FListe->horizontalHeader()->setVisible(avecTitres);
    // The first column absorbs what the window's width adds to the columns'.
    if (!FColonnes.empty()) FListe->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void TFicheSelection::MettreAJourChoix() {
    const bool correspondance = FRadioCorrespondance->Checked();
    FRadioNomTlx->setEnabled(correspondance);
    FRadioNomGEP->setEnabled(correspondance);
    if (correspondance) {
        if (!FRadioNomGEP->Checked()) FRadioNomTlx->SetCheckedSansClic(true);
        FBoutonValider->setEnabled(PremiereLigneSelectionnee() != 0);
    } else {
        if (FRadioCreer->Checked()) FRadioNomGEP->SetCheckedSansClic(true);
        else {
            FRadioNomTlx->SetCheckedSansClic(false);
            FRadioNomGEP->SetCheckedSansClic(false);
        }
        FBoutonValider->setEnabled(true);
        FListe->clearSelection();
    }
    FListe->setEnabled(correspondance);
}

void TFicheSelection::Redessiner() {
    const int lignes = FMode == msListeAppelant ? FLignesAppelant : FTable->NombreLignesAffichees();
    const int colonnes = int(FColonnes.size());
    const QColor fondEntete(0xE8, 0xE8, 0xE0);
    const QSignalBlocker bloque(FListe);
    FListe->clearContents();
    FListe->setRowCount(lignes);
    for (int r = 1; r <= lignes; ++r) {
        std::vector<QString> textes(static_cast<size_t>(colonnes));
        bool entete = false;
        if (FMode == msListeAppelant) {
            if (TexteCelluleAppelant)
                for (int c = 0; c < colonnes; ++c) textes[size_t(c)] = TexteCelluleAppelant(r, c);
        } else {
            const TypeSelection& l = FTable->LigneAuRang(r);
            entete = l.InfosCategorie.EstCategorie;
            if (entete)
                textes[0] = QStringLiteral("%1 %2").arg(l.InfosCategorie.EstDeployee ? QStringLiteral("▾") : QStringLiteral("▸"),
                                                        QTexte(l.NomCategorieAffichage()));
            else if (TexteCelluleAppelant)
                for (int c = 0; c < colonnes; ++c) textes[size_t(c)] = TexteCelluleAppelant(r, c);
            else if (FBase && l.GenrePointeur == Classe) {
                const TypeClasse classe = FBase->XiClasse()->GetArticleExistant(l.NumeroPointeur)->Contenu();
                textes[0] = QTexte(classe.Nom);
                if (colonnes > 1) textes[1] = QString::number(classe.Effectif);
            }
            // A class under a header is indented by its level.
            if (!entete && colonnes > 0) textes[0].prepend(QString(int(l.InfosCategorie.Niveau) * 3, QChar(' ')));
        }
        for (int c = 0; c < colonnes; ++c) {
            auto* item = new QTableWidgetItem(textes[size_t(c)]);
            if (FColonnes[size_t(c)].Nombre) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (entete) {
                QFont gras = item->font();
                gras.setBold(true);
                item->setFont(gras);
                item->setBackground(fondEntete);
            }
            FListe->setItem(r - 1, c, item);
        }
    }
}

void TFicheSelection::RepositionnerListe(int ALignes) {
    FResultat = 0;
    FLignesAppelant = ALignes;
    FListe->clearSelection();
    Redessiner();
    AjusterTaille();
}

void TFicheSelection::AjusterTaille() {
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    const int h = (ecran ? ecran->availableGeometry().height() : 800) - 40;
    const int ligne = fiche_selection::cHauteurLigne + 1;
    const int entete = FListe->horizontalHeader()->isVisibleTo(FListe) ? FListe->horizontalHeader()->sizeHint().height() : 0;
    int liste = std::max(9 * ligne, FListe->rowCount() * ligne) + 2 * FListe->frameWidth() + entete;
    if (liste > 2 * h / 3) liste = 2 * h / 3;
    FListe->setFixedHeight(liste);
    int largeur = 2 * FListe->frameWidth() + 18;
    for (const TColonneSelection& c : FColonnes) largeur += c.Largeur;
    // The window is as wide as the columns, or as the buttons and the panels when they are wider:
    // the list then spans it, its first column taking the difference.
    FListe->setMinimumWidth(largeur);
    FListe->setMaximumWidth(QWIDGETSIZE_MAX);
    Client()->layout()->activate();
    const QSize voulue(Client()->layout()->minimumSize().width(), Client()->layout()->sizeHint().height());
    SetClientWidth(std::max(voulue.width(), 100));
    SetClientHeight(voulue.height());
}

int TFicheSelection::AfficherSelection(const QRect& ARect, int ANombreLignes, const std::function<bool()>&,
                                       const std::function<int(const QString&)>&, bool, bool) {
    FResultat = 0;
    // Without the mode's right the list loses its options: one row at a time, no grid, no
    // modification, and nothing it selects enables "Valider".
    const auto [categorie, numero] = FDroits[FMode & 15];
    FAvecDroit = DroitSelectionAccorde(categorie, numero);
    FListe->setSelectionMode(FAvecDroit ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    FListe->setShowGrid(FAvecDroit);
    FListe->clearSelection();
    FLignesAppelant = FMode == msListeAppelant ? ANombreLignes : 0;
    Redessiner();
    AjusterTaille();
    if (!FDejaAffichee) {
        FDejaAffichee = true;
        const QScreen* ecran = QGuiApplication::primaryScreen();
        const QRect travail = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
        if (ARect.top() > 0) move(x(), ARect.top() - 12);
        if (y() + height() > travail.height()) move(travail.center() - rect().center());
        if (ARect.left() != 0) {
            int gauche = ARect.right() + width() < travail.width() ? ARect.right() : ARect.left() - width();
            if (gauche < 1) gauche = travail.center().x() - width() / 2;
            move(gauche, y());
        }
    }
    FBoutonValider->setEnabled(false);
    FTexteTape.clear();
    // Over a modal window (the establishment form, the class correspondence) the selection is
    // modal too: that window's modality would otherwise keep the input from it.
    if (isVisible()) hide();
    setWindowModality(QApplication::activeModalWidget() ? Qt::ApplicationModal : Qt::NonModal);
    show();
    raise();
    activateWindow();
    FListe->setFocus();
    FDeactivationActive = true;
    QEventLoop boucle;
    while (FResultat == 0 && isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
    FDeactivationActive = false;
    if (FResultat == 0) FResultat = cSelectionAnnulee;
    hide();
    return FResultat;
}

void TFicheSelection::ReAfficherSelection() {
    const bool garder = FOptionsTriChoisies[FMode & 15] != 0;
    const TypeDynArrayOfTypeInfosCategoriesPourFicSelec deployees =
        garder ? FTable->CategoriesDeployees() : TypeDynArrayOfTypeInfosCategoriesPourFicSelec{};
    const bool deactivation = FDeactivationActive;
    FDeactivationActive = false;
    ExecuterAvecPatience(fiche_selection::SSelectionEnCours, [&] {
        RemplirSelection();
        if (garder) FTable->RedeployerCategories(deployees);
    });
    FDeactivationActive = deactivation;
    MettreAJourPanneaux();
    RepositionnerListe(FLignesAppelant);
    FBoutonValider->setEnabled(PremiereLigneSelectionnee() != 0);
    if (FListe->isVisible() && FListe->isEnabled()) FListe->setFocus();
}

void TFicheSelection::ChoisirOptionTri(int AOption) {
    FOptionsTriChoisies[FMode & 15] = AOption;
    RemplirSelection();
    RepositionnerListe(FLignesAppelant);
}

int TFicheSelection::NombreLignesSelectionnees() const {
    return int(FListe->selectionModel()->selectedRows().size());
}

int TFicheSelection::PremiereLigneSelectionnee() const {
    int premiere = 0;
    for (const QTableWidgetSelectionRange& plage : FListe->selectedRanges())
        if (premiere == 0 || plage.topRow() + 1 < premiere) premiere = plage.topRow() + 1;
    return premiere;
}

uint32_t TFicheSelection::ClasseChoisie() const {
    const int r = PremiereLigneSelectionnee();
    if (FMode != msCorrespondanceClasses || r == 0 || r > FTable->NombreLignesAffichees()) return 0;
    const TypeSelection& l = FTable->LigneAuRang(r);
    return l.InfosCategorie.EstCategorie || l.GenrePointeur != Classe ? 0 : l.NumeroPointeur;
}

TypeChoixCorrespondance TFicheSelection::ChoixCorrespondance() const {
    if (FRadioCreer->Checked()) return TypeChoixCorrespondance::Creer;
    if (FRadioIgnorer->Checked()) return TypeChoixCorrespondance::Ignorer;
    return TypeChoixCorrespondance::Correspondance;
}

bool TFicheSelection::NomTlxConserve() const {
    return FRadioNomTlx->Checked();
}

bool TFicheSelection::UniquementSansCorrespondance() const {
    return FCaseSansCorrespondance->Checked();
}

int TFicheSelection::ChercherParNom(const QString& ATexte) {
    if (FMode != msCorrespondanceClasses || !FBase) return -1;
    TXiClasse* classes = FBase->XiClasse();
    const String texte = STexte(ATexte);
    bool trouvee = false;
    for (TParcoursIndex<TypeClasse> p = classes->IndexNom->GetEnumerator(); p.Suivant();) {
        if (!trouvee && CompareText(p.Article().Nom, texte) < 0) continue;
        trouvee = true;
        if (const int32_t rang = FTable->RangDeLaRessource(Classe, p.Numero())) return rang;
    }
    return FTable->NombreLignesAffichees();
}

void TFicheSelection::CliquerLigne(int ARow) {
    if (FMode != msCorrespondanceClasses || ARow < 1 || !FTable->AccederALigne(ARow)) return;
    TypeSelection& ligne = FTable->Contenu();
    if (!ligne.InfosCategorie.EstCategorie) return;
    ligne.InfosCategorie.EstDeployee = !ligne.InfosCategorie.EstDeployee;
    const TypeSelection entete = ligne;
    FTable->EcrireCourant();
    FTable->DeployerCategorie(entete.InfosCategorie.EstDeployee, entete);
    RepositionnerListe(FLignesAppelant);
}

void TFicheSelection::Selection() {
    FTexteTape.clear();
    if (!FAvecDroit) return;
    // Creating or ignoring needs no line.
    if (FMode == msCorrespondanceClasses && !FRadioCorrespondance->Checked()) return;
    FBoutonValider->setEnabled(PremiereLigneSelectionnee() != 0);
}

void TFicheSelection::Valider() {
    if (!FBoutonValider->isEnabled()) return;
    Terminer(cSelectionValidee);
}

void TFicheSelection::Annuler() {
    Terminer(cSelectionAnnulee);
}

void TFicheSelection::Terminer(int AResultat) {
    if (FResultat == 0) FResultat = AResultat;
    hide();
}

void TFicheSelection::changeEvent(QEvent* AEvent) {
    TVqSkinFormArrondie::changeEvent(AEvent);
    if (AEvent->type() != QEvent::ActivationChange || !FDeactivationActive || isActiveWindow() || !isVisible()) return;
    // Modal over its caller, no other window of the program takes the input from it: what the
    // windows below receive as activation (the caller's, as it opened the selection) is not the
    // user's leaving it.
    if (windowModality() != Qt::NonModal) return;
    QWidget* active = QApplication::activeWindow();
    if (active && active != this && !fiche_selection::FenetreSansEffet(active)) Terminer(cSelectionAnnulee);
}

void TFicheSelection::Fleche(int AEtape) {
    FEtape = AEtape;
    if (!FAvecDroit) return;
    const int premiere = PremiereLigneSelectionnee();
    if (premiere == 0) {
        FBoutonValider->setEnabled(false);
        return;
    }
    if (FMode == msListeAppelant) {
        FBoutonValider->setEnabled(true);
        return;
    }
    // The line the move reaches becomes the table's current one; at either end the list stays.
    int rang = premiere + AEtape;
    if (rang <= 0 || rang > FTable->NombreLignesAffichees()) rang = premiere;
    FBoutonValider->setEnabled(FTable->AccederALigne(rang) && FTable->Contenu().EstLibre);
}

void TFicheSelection::hideEvent(QHideEvent* AEvent) {
    FTexteTape.clear();
    FEtape = 0;
    TVqSkinFormArrondie::hideEvent(AEvent);
}

void TFicheSelection::keyPressEvent(QKeyEvent* AEvent) {
    if (AEvent->key() == Qt::Key_Escape) {
        Annuler();
        return;
    }
    TVqSkinFormArrondie::keyPressEvent(AEvent);
}

bool TFicheSelection::eventFilter(QObject* AObjet, QEvent* AEvenement) {
    if (AObjet == FListe && AEvenement->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(AEvenement);
        FEtape = 0;
        if (touche->key() == Qt::Key_Up || touche->key() == Qt::Key_Down) {
            // The list's own move, then its selection event, also when the move ends at either
            // end and selects nothing new.
            Fleche(touche->key() == Qt::Key_Up ? -1 : 1);
            static_cast<QObject*>(FListe)->event(AEvenement);
            Selection();
            return true;
        }
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
            // A class line is not free: Enter moves on to "Valider" only for the caller's lines.
            if (FMode == msListeAppelant && PremiereLigneSelectionnee() != 0) FBoutonValider->setFocus();
            return true;
        }
        const QString texte = touche->text();
        if (FMode == msCorrespondanceClasses && !texte.isEmpty() && texte.at(0).isPrint()) {
            const QString cherche = FTexteTape + texte;
            const int rang = ChercherParNom(cherche);
            FListe->clearSelection();
            if (rang >= 1 && rang <= FListe->rowCount()) {
                FListe->selectRow(rang - 1);
                FListe->scrollToItem(FListe->item(rang - 1, 0));
            }
            FTexteTape = cherche; // after the selection, which clears it
            return true;
        }
    }
    return TVqSkinFormArrondie::eventFilter(AObjet, AEvenement);
}
