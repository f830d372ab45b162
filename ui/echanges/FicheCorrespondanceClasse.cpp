#include "ui/echanges/FicheCorrespondanceClasse.h"

#include "exchange/nationalbuild/CorrespondanceClasses.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "ui/bureau/FicheSelection.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqSkinMemo.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinControles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

TLX_CLASS_IMPL(TFicheCorrespondanceClasse)

namespace fiche_correspondance_classe {

constexpr int cLargeurs[7] = {130, 30, 80, 170, 30, 80, 100};
const QColor cGris(0xF0, 0xF0, 0xF0);

QTableWidget* Liste(int AColonnes, QWidget* AParent) {
    auto* l = new QTableWidget(0, AColonnes, AParent);
    l->verticalHeader()->hide();
    l->verticalHeader()->setDefaultSectionSize(20);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->horizontalHeader()->setFixedHeight(20);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont gras = l->horizontalHeader()->font();
    gras.setBold(true);
    l->horizontalHeader()->setFont(gras);
    return l;
}

QTableWidgetItem* Cellule(const QString& ATexte, bool ANombre) {
    auto* item = new QTableWidgetItem(ATexte);
    item->setTextAlignment((ANombre ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return item;
}

QString Niveau(TBaseXiBrv* ABase, uint32_t ANiveau) {
    return ANiveau == 0 ? QString() : QTexte(ABase->XiNiveau()->LibelleNiveau(ANiveau, false));
}

} // namespace fiche_correspondance_classe

// --- The correspondence window

TFicheCorrespondanceClasse::TFicheCorrespondanceClasse(QWidget* AOwner, TBaseXiBrv* ABase,
                                                       TTableAff_CorrespondanceClasse& ATable, const QString& ASource)
    : TFicheModaleEchange(AOwner), FBase(ABase), FTable(ATable), FSource(ASource) {
    namespace f = fiche_correspondance_classe;
    setObjectName(QStringLiteral("FicheCorrespondanceClasse"));
    SetCaption(QTexte(STitreCorrespondanceClasses));
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(8, 8, 8, 8);
    colonne->setSpacing(6);
    FMemo = new TVqSkinMemo(Client());
    FMemo->setObjectName(QStringLiteral("MemoInstructions"));
    FMemo->setReadOnly(true);
    FMemo->setPlainText(
        QStringLiteral("La récupération des élèves depuis %1 a mis en évidence que certaines classes existant dans %1 "
                       "n'existent pas dans TLX.\n"
                       "Pour chaque classe %1, indiquez sa correspondante TLX ou s'il s'agit d'une classe à créer.\n"
                       "Pour les classes ayant une correspondante, précisez si vous souhaitez conserver le nom "
                       "utilisé dans TLX ou celui qui est utilisé dans %1 pour faire l'emploi du temps.")
            .arg(FSource));
    FMemo->setFixedHeight(86);
    colonne->addWidget(FMemo);
    FEntete = new QLabel(QStringLiteral("CLASSES DE %1 N'AYANT PAS DE CORRESPONDANT DANS TLX").arg(FSource), Client());
    FEntete->setObjectName(QStringLiteral("LabelEntete"));
    FEntete->setAlignment(Qt::AlignCenter);
    QFont gras = FEntete->font();
    gras.setBold(true);
    FEntete->setFont(gras);
    colonne->addWidget(FEntete);

    // The first header row, over the column groups.
    auto* groupes = new QWidget(Client());
    auto* rangee = new QHBoxLayout(groupes);
    rangee->setContentsMargins(1, 0, 1, 0);
    rangee->setSpacing(0);
    const QString titres[3] = {QStringLiteral("Classes %1 sans correspondant").arg(FSource),
                               QStringLiteral("Classes TLX correspondante"), QStringLiteral("Nom utilisé")};
    const int largeurs[3] = {f::cLargeurs[0] + f::cLargeurs[1] + f::cLargeurs[2],
                             f::cLargeurs[3] + f::cLargeurs[4] + f::cLargeurs[5], f::cLargeurs[6]};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(titres[i], groupes);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(gras);
        l->setFixedWidth(largeurs[i]);
        l->setFrameShape(QFrame::Box);
        rangee->addWidget(l);
    }
    rangee->addStretch();
    colonne->addWidget(groupes);

    FListe = f::Liste(7, Client());
    FListe->setObjectName(QStringLiteral("ListeClasses"));
    FListe->setHorizontalHeaderLabels({QStringLiteral("Nom"), QStringLiteral("Eff."), QStringLiteral("Niveau"),
                                       QStringLiteral("Nom"), QStringLiteral("Eff."), QStringLiteral("Niveau"),
                                       QStringLiteral("dans TLX")});
    int largeur = 2 * FListe->frameWidth();
    for (int c = 0; c < 7; ++c) {
        FListe->setColumnWidth(c, f::cLargeurs[c]);
        largeur += f::cLargeurs[c];
    }
    FListe->setFixedWidth(largeur + 18);
    colonne->addWidget(FListe, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    FBtnValider = fabrique::Bouton(QStringLiteral("Valider"), "BoutonValider", Client());
    FBtnValider->SetDefault(true);
    FBtnAnnuler = fabrique::Bouton(QStringLiteral("Annuler"), "Annuler", Client());
    FBtnAnnuler->SetCancel(true);
    boutons->addWidget(FBtnValider);
    boutons->addWidget(FBtnAnnuler);
    colonne->addLayout(boutons);
    QObject::connect(FBtnValider, &QAbstractButton::clicked, FBtnValider, [this] { Terminer(cModalOK); });
    QObject::connect(FBtnAnnuler, &QAbstractButton::clicked, FBtnAnnuler, [this] { Terminer(cModalAnnuler); });
    // A double click also activates the cell: the class's editor opens on the activation alone
    // (a double click or Enter), the name toggles on a double click.
    QObject::connect(FListe, &QTableWidget::cellDoubleClicked, FListe, [this](int ALigne, int AColonne) {
        if (AColonne == ColNomChoisi) BasculerNom(ALigne);
    });
    QObject::connect(FListe, &QTableWidget::cellActivated, FListe, [this](int ALigne, int AColonne) {
        if (AColonne == ColNomTlx) EditerClasse(ALigne);
    });
    Redessiner();
    SetClientWidth(662);
    SetClientHeight(453);
    // Laid out for its size: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);
    if (QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
}

TFicheCorrespondanceClasse::~TFicheCorrespondanceClasse() = default;

void TFicheCorrespondanceClasse::Redessiner() {
    namespace f = fiche_correspondance_classe;
    const int courante = FListe->currentRow();
    FListe->setRowCount(FTable.NombreLignes());
    for (int r = 0; r < FTable.NombreLignes(); ++r) {
        const TypeCorrespondanceClasse& l = FTable.Ligne(r);
        const bool correspond = l.Correspondance == CORR_Correspondance;
        QTableWidgetItem* cellules[7] = {
            f::Cellule(QTexte(l.NomClasseGEP), false),
            f::Cellule(QString::number(l.EffectifClasseGEP), true),
            f::Cellule(f::Niveau(FBase, l.NiveauClasseGEP), false),
            f::Cellule(QTexte(FTable.TexteClasse(r, STexte(FSource))), false),
            f::Cellule(correspond ? QString::number(l.EffectifClasseTlx) : QString(), true),
            f::Cellule(correspond ? f::Niveau(FBase, l.NiveauClasseTlx) : QString(), false),
            f::Cellule(QTexte(FTable.NomChoisi(r)), false)};
        for (int c : {0, 1, 2}) cellules[c]->setBackground(f::cGris);
        if (!correspond) cellules[6]->setBackground(f::cGris);
        for (int c = 0; c < 7; ++c) FListe->setItem(r, c, cellules[c]);
    }
    if (courante >= 0 && courante < FListe->rowCount()) FListe->setCurrentCell(courante, ColNomTlx);
}

bool TFicheCorrespondanceClasse::EditerClasse(int ALigne) {
    if (ALigne < 0 || ALigne >= FTable.NombreLignes()) return false;
    TFicheSelection* selection = FicheSelection();
    selection->hide();
    selection->SetCaption(QStringLiteral("Classes TLX"));
    selection->BoutonAnnuler()->SetCaption(QStringLiteral("Annuler"));
    // The box decides what the preparation lists: set first, as the user left it last time.
    selection->CBClassesTlxSansCorrespondance()->SetCheckedSansClic(FSansCorrespondant);
    selection->ClasseTenueParAppelant = [this](uint32_t AClasse) { return FTable.ClasseTenue(AClasse); };
    selection->ReInitialiserSelection(FBase, msCorrespondanceClasses, 0, false, false, false, 0, 0);
    selection->DeclarerColonnes({{QStringLiteral("Nom"), 150}, {QStringLiteral("Eff."), 40, 0, true},
                                 {QStringLiteral("Niv."), 80}});
    selection->TexteCelluleAppelant = [this](int ARow, int AColonne) { return TexteClasseSelection(ARow, AColonne); };
    const int resultat = selection->AfficherSelection(geometry(), selection->Table().NombreLignesAffichees());
    selection->TexteCelluleAppelant = {};
    selection->ClasseTenueParAppelant = {};
    FSansCorrespondant = selection->UniquementSansCorrespondance();
    if (resultat != cSelectionValidee) return false;
    const uint32_t division = FTable.Ligne(ALigne).NumeroClasseGEP;
    const TypeNomUtilise nom = selection->NomTlxConserve() ? NomTlx : NomGEP;
    switch (selection->ChoixCorrespondance()) {
    case TypeChoixCorrespondance::Creer:
        FTable.Choisir(ALigne, 0, nom, CORR_Creation);
        break;
    case TypeChoixCorrespondance::Ignorer:
        FTable.Choisir(ALigne, 0, nom, CORR_Ignorer);
        break;
    case TypeChoixCorrespondance::Correspondance: {
        // A match needs exactly one class.
        const uint32_t classe = selection->ClasseChoisie();
        if (classe == 0 || selection->NombreLignesSelectionnees() != 1) return false;
        FTable.Choisir(ALigne, classe, nom, CORR_Correspondance);
        break;
    }
    }
    Redessiner();
    // The list keeps its line: the same division's, wherever the names put it now.
    const int ligne = FTable.LigneDeDivision(division);
    if (ligne >= 0) FListe->setCurrentCell(ligne, ColNomTlx);
    return true;
}

QString TFicheCorrespondanceClasse::TexteClasseSelection(int ARow, int AColonne) const {
    namespace f = fiche_correspondance_classe;
    TXiSelection& table = FicheSelection()->Table();
    if (ARow < 1 || ARow > table.NombreLignesAffichees()) return QString();
    const TypeSelection& l = table.LigneAuRang(ARow);
    if (l.GenrePointeur != Classe) return QString();
    const TypeClasse c = FBase->XiClasse()->GetArticleExistant(l.NumeroPointeur)->Contenu();
    switch (AColonne) {
    case 0: return QTexte(c.Nom);
    case 1: return QString::number(c.Effectif);
    default: return f::Niveau(FBase, c.NumeroNiveau);
    }
}

void TFicheCorrespondanceClasse::BasculerNom(int ALigne) {
    if (ALigne < 0 || ALigne >= FTable.NombreLignes()) return;
    FTable.BasculerNom(ALigne);
    Redessiner();
}
