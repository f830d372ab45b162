#include "ui/echanges/importtexte/FrameImportSelectionChamps.h"

#include "exchange/framework/SimulationImport.h"
#include "foundation/rtl/Format.h"
#include "ui/echanges/FicheModaleEchange.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QStaticText>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace frame_selection_champs {

const QColor cFondIgnore(0xE8, 0xEA, 0xD8);

QString TexteSolution(TypeSolutionErreurImportation ASolution) {
    switch (ASolution) {
    case SEI_Modification: return QStringLiteral("Ce champ sera modifié !");
    case SEI_AIgnorer:
    case SEI_ValeurDefaut: return QStringLiteral("Ce champ ne sera pas importé !");
    case SEI_PasDeSolution: return QStringLiteral("Cette ligne ne sera pas importée !");
    case SEI_ImportImpossible: return QStringLiteral("Import impossible");
    default: return {};
    }
}

bool Perdue(TypeSolutionErreurImportation ASolution) {
    return ASolution == SEI_PasDeSolution || ASolution == SEI_ImportImpossible;
}

QIcon Pastille(const QColor& ACouleur) {
    QPixmap p(10, 10);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.fillRect(1, 1, 8, 8, ACouleur);
    return QIcon(p);
}

} // namespace frame_selection_champs

// The grid's model: every cell read from the preview when it is drawn, nothing copied.
class TModeleSelectionChamps : public QAbstractTableModel {
public:
    TViewImportSimulation* Vue = nullptr;
    TViewImportExportTable* Table = nullptr;
    TCorrespondanceImport* Correspondance = nullptr;

    // What each cell shows, read once from the preview after each run.
    struct TCellule {
        QString Texte;
        TypeSolutionErreurImportation Solution = SEI_OK;
        // The text laid out once and drawn again as long as it and its font stay.
        QStaticText Dessin;
        bool Prepare = false;
    };
    std::vector<TCellule> Cellules;
    std::vector<bool> AvecChamp;
    int NbColonnes = 0, NbLignes = 0;

    // The columns whose cells or field changed since the last capture.
    std::vector<bool> Changees;

    void Capturer() {
        NbColonnes = Correspondance ? Correspondance->NbChampsSources() : 0;
        NbLignes = Vue && NbColonnes ? Vue->GetNbLignes() : 0;
        // The same grid keeps its cells: a text that did not change keeps its layout.
        if (Cellules.size() != size_t(NbColonnes) * size_t(NbLignes))
            Cellules.assign(size_t(NbColonnes) * size_t(NbLignes), {});
        AvecChamp.resize(size_t(NbColonnes), false);
        Changees.assign(size_t(NbColonnes), false);
        String valeur;
        for (int c = 0; c < NbColonnes; ++c) {
            const bool avecChamp = Champ(c) != nullptr;
            if (AvecChamp[size_t(c)] != avecChamp) Changees[size_t(c)] = true;
            AvecChamp[size_t(c)] = avecChamp;
            const String nom = Colonne(c);
            for (int l = 0; l < NbLignes; ++l) {
                TCellule& cellule = Cellules[size_t(l) * size_t(NbColonnes) + size_t(c)];
                valeur.clear();
                const TypeSolutionErreurImportation avant = cellule.Solution;
                Vue->GetInfosChamp(nom, l + 1, valeur, cellule.Solution, nullptr);
                if (cellule.Solution != avant) Changees[size_t(c)] = true;
                const QString texte = valeur.empty() ? QStringLiteral("<vide>") : QTexte(valeur);
                if (!cellule.Prepare || texte != cellule.Texte) {
                    cellule.Prepare = true;
                    Changees[size_t(c)] = true;
                    cellule.Texte = texte;
                    cellule.Dessin = QStaticText(texte);
                    cellule.Dessin.setTextFormat(Qt::PlainText);
                    cellule.Dessin.setPerformanceHint(QStaticText::AggressiveCaching);
                }
            }
        }
    }
    const TCellule& Lire(int L, int C) const { return Cellules[size_t(L) * size_t(NbColonnes) + size_t(C)]; }
    // The whole model read again (its columns changed).
    void Recharger() {
        beginResetModel();
        Cellules.clear();
        AvecChamp.clear();
        Capturer();
        endResetModel();
    }
    // The same columns and lines, other values and titles.
    // Only what changed is drawn again.
    void Rafraichir(int AColonneChoisie) {
        Capturer();
        if (AColonneChoisie >= 0 && AColonneChoisie < NbColonnes) Changees[size_t(AColonneChoisie)] = true;
        for (int c = 0; c < NbColonnes; ++c) {
            if (!Changees[size_t(c)]) continue;
            if (NbLignes > 0) emit dataChanged(index(0, c), index(NbLignes - 1, c));
            emit headerDataChanged(Qt::Horizontal, c, c);
        }
    }
    int rowCount(const QModelIndex& AParent = {}) const override { return AParent.isValid() ? 0 : NbLignes; }
    int columnCount(const QModelIndex& AParent = {}) const override { return AParent.isValid() ? 0 : NbColonnes; }
    String Colonne(int C) const { return Correspondance->GetChampSource(C); }
    TChampImport* Champ(int C) const { return Correspondance->GetAssocie(C); }

    void Cellule(int L, int C, String& AValeur, TypeSolutionErreurImportation& ASolution, String& AMessage) const {
        ASolution = SEI_OK;
        Vue->GetInfosChamp(Colonne(C), L + 1, AValeur, ASolution, &AMessage);
    }
    QString TitreColonne(int C) const {
        TChampImport* champ = Champ(C);
        if (!champ) return QStringLiteral("Champ ignoré");
        String libelle = Table ? Table->GetLibelleChampParNom(champ->GetPath(), false) : String();
        if (libelle.empty()) libelle = champ->Nom();
        return (champ->EstObligatoire() ? QStringLiteral("* ") : QString()) + QTexte(libelle);
    }
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole) const override {
        if (AOrientation != Qt::Horizontal || ASection >= columnCount()) return {};
        if (ARole == Qt::DisplayRole) return TitreColonne(ASection);
        if (ARole == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
        if (ARole == Qt::ToolTipRole) return QTexte(Colonne(ASection));
        return {};
    }
    QVariant data(const QModelIndex& AIndex, int ARole) const override {
        namespace f = frame_selection_champs;
        if (!AIndex.isValid()) return {};
        const int l = AIndex.row(), c = AIndex.column();
        if (l >= NbLignes || c >= NbColonnes) return {};
        if (ARole == Qt::BackgroundRole) return AvecChamp[size_t(c)] ? QVariant() : QVariant(QBrush(f::cFondIgnore));
        if (ARole != Qt::DisplayRole && ARole != Qt::ForegroundRole && ARole != Qt::FontRole && ARole != Qt::ToolTipRole)
            return {};
        const TCellule& cellule = Lire(l, c);
        const TypeSolutionErreurImportation solution = cellule.Solution;
        switch (ARole) {
        case Qt::DisplayRole: return cellule.Texte;
        case Qt::ForegroundRole: return solution == SEI_OK ? QVariant() : QVariant(QBrush(Qt::red));
        case Qt::FontRole: {
            if (solution == SEI_OK) return {};
            QFont fo;
            if (f::Perdue(solution))
                fo.setBold(true);
            else
                fo.setItalic(true);
            return fo;
        }
        default: {
            if (solution == SEI_OK) return {};
            String valeur, message;
            TypeSolutionErreurImportation s;
            Cellule(l, c, valeur, s, message);
            return f::TexteSolution(solution) + QStringLiteral("\n") + QTexte(message);
        }
        }
    }
};

// The grid: the table view's headers, scrolling and sizes, its visible cells painted here in
// one pass from the model's copy (no item delegate, no style call per cell), then its lines.
class TGrilleApercu : public QTableView {
public:
    TGrilleApercu(TModeleSelectionChamps* AModele, QWidget* AParent) : QTableView(AParent), FModele(AModele) {
        // Every pixel of a repainted zone is painted here: nothing behind it is drawn first.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* AEvent) override {
        namespace f = frame_selection_champs;
        QPainter p(viewport());
        const QRect zone = AEvent->rect();
        p.fillRect(zone, palette().color(QPalette::Base));
        const int lignes = FModele->NbLignes, colonnes = FModele->NbColonnes;
        if (lignes == 0 || colonnes == 0) return;
        int l0 = rowAt(zone.top()), l1 = rowAt(zone.bottom());
        int c0 = columnAt(zone.left()), c1 = columnAt(zone.right());
        if (l0 < 0) l0 = 0;
        if (l1 < 0) l1 = lignes - 1;
        if (c0 < 0) c0 = 0;
        if (c1 < 0) c1 = colonnes - 1;
        if (FPolices.empty() || FPolices[0] != font()) {
            FPolices = {font(), font(), font()};
            FPolices[1].setBold(true);
            FPolices[2].setItalic(true);
            FHauteurTexte = QFontMetrics(font()).height();
        }
        const QColor texte = palette().color(QPalette::Text);
        int police = -1;
        bool rouge = false;
        p.setPen(texte);
        for (int c = c0; c <= c1; ++c) {
            const int x = columnViewportPosition(c), largeur = columnWidth(c);
            if (largeur <= 0) continue;
            if (!FModele->AvecChamp[size_t(c)]) {
                const int haut = rowViewportPosition(l0);
                p.fillRect(QRect(x, haut, largeur, rowViewportPosition(l1) + rowHeight(l1) - haut), f::cFondIgnore);
            }
            for (int l = l0; l <= l1; ++l) {
                const TModeleSelectionChamps::TCellule& cellule = FModele->Lire(l, c);
                const int voulue = cellule.Solution == SEI_OK ? 0 : f::Perdue(cellule.Solution) ? 1 : 2;
                if (voulue != police) {
                    p.setFont(FPolices[size_t(voulue)]);
                    police = voulue;
                }
                if ((cellule.Solution != SEI_OK) != rouge) {
                    rouge = !rouge;
                    p.setPen(rouge ? QColor(Qt::red) : texte);
                }
                const QRect r(x + 3, rowViewportPosition(l), largeur - 6, rowHeight(l));
                p.setClipRect(r);
                p.drawStaticText(QPoint(r.left(), r.top() + (r.height() - FHauteurTexte) / 2), cellule.Dessin);
            }
        }
        p.setClipping(false);
        // The grid's lines at each cell's right and bottom edges.
        p.setPen(palette().color(QPalette::Mid));
        const int bas = rowViewportPosition(l1) + rowHeight(l1) - 1;
        const int droite = columnViewportPosition(c1) + columnWidth(c1) - 1;
        for (int c = c0; c <= c1; ++c) {
            const int x = columnViewportPosition(c) + columnWidth(c) - 1;
            p.drawLine(x, 0, x, bas);
        }
        for (int l = l0; l <= l1; ++l) {
            const int y = rowViewportPosition(l) + rowHeight(l) - 1;
            p.drawLine(0, y, droite, y);
        }
    }

private:
    TModeleSelectionChamps* FModele;
    std::vector<QFont> FPolices; // plain, bold (the line or the import lost), italic
    int FHauteurTexte = 0;
};

TFrameImportSelectionChamps::TFrameImportSelectionChamps(QWidget* AParent)
    : QWidget(AParent), FModele(std::make_unique<TModeleSelectionChamps>()) {
    setObjectName(QStringLiteral("FrameImportSelectionChamps"));
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(4);
    AffListe = new TGrilleApercu(FModele.get(), this);
    AffListe->setObjectName(QStringLiteral("AffListe"));
    AffListe->setModel(FModele.get());
    AffListe->setSelectionMode(QAbstractItemView::NoSelection);
    AffListe->verticalHeader()->hide();
    AffListe->horizontalHeader()->setSectionsClickable(true);
    AffListe->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    AffListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AffListe->setWordWrap(false);
    AffListe->verticalHeader()->setDefaultSectionSize(AffListe->fontMetrics().height() + 6);
    colonne->addWidget(AffListe, 1);
    PanelMessage = new QWidget(this);
    PanelMessage->setObjectName(QStringLiteral("PanelMessage"));
    auto* ligne = new QHBoxLayout(PanelMessage);
    ligne->setContentsMargins(4, 2, 4, 2);
    ligne->setSpacing(10);
    LabelChampsObligatoires = new QLabel(QStringLiteral("* Au moins un de ces champs est obligatoire"), PanelMessage);
    LabelChampsObligatoires->setObjectName(QStringLiteral("LabelChampsObligatoires"));
    LabelMessageErreur = new QLabel(PanelMessage);
    LabelMessageErreur->setObjectName(QStringLiteral("LabelMessageErreur"));
    QPalette p = LabelMessageErreur->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    LabelMessageErreur->setPalette(p);
    ligne->addWidget(LabelChampsObligatoires);
    ligne->addWidget(LabelMessageErreur, 1);
    colonne->addWidget(PanelMessage);
    QObject::connect(AffListe->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int ASection) {
        QMenu* menu = MenuColonne(ASection);
        const QPoint coin(AffListe->columnViewportPosition(ASection), 0);
        menu->popup(AffListe->viewport()->mapToGlobal(coin));
    });
    // A width the user gives a column stays with its name until the source is read again.
    QObject::connect(AffListe->horizontalHeader(), &QHeaderView::sectionResized, this,
                     [this](int ASection, int, int ALargeur) {
                         if (FCorrespondance && ASection < FCorrespondance->NbChampsSources())
                             FLargeursColonnes[FCorrespondance->GetChampSource(ASection)] = ALargeur;
                     });
}

TFrameImportSelectionChamps::~TFrameImportSelectionChamps() {
    // The view reads the model while it goes.
    AffListe->setModel(nullptr);
}

void TFrameImportSelectionChamps::Afficher(TViewImportSimulation* AViewSimulation, TViewImportExportTable* AViewTable,
                                           bool AReinitialiser, TCorrespondanceImport* AMemorisee, TImport* AImport) {
    FViewSimulation = AViewSimulation;
    FViewTable = AViewTable;
    FCorrespondanceMemorisee = AMemorisee;
    FImport = AImport;
    if (FViewSimulation) FViewSimulation->SetViewTable(AViewTable);
    if ((AReinitialiser || !FCorrespondance) && FViewSimulation) {
        // The source names its columns; each takes the field the remembered mapping gives its name.
        auto correspondance = std::make_unique<TCorrespondanceImport>(true);
        if (std::unique_ptr<TSourceImport> source = FViewSimulation->InitSourceImport(true, FTexteClipboard)) {
            TCorrespondanceImport* c = correspondance.get();
            source->InitialiserCorrespondance(c);
            FViewSimulation->ViewSource()->FSource = nullptr;
        }
        if (FCorrespondanceMemorisee && FImport)
            for (int32_t i = 0; i < correspondance->NbChampsSources(); ++i) {
                const String nom = correspondance->GetChampSource(i);
                if (TChampImport* champ = FCorrespondanceMemorisee->GetAssocie(nom)) correspondance->Associer(nom, champ);
            }
        FModele->Correspondance = nullptr;
        FCorrespondance = std::move(correspondance);
        AReinitialiser = true;
    }
    Reconstruire(AReinitialiser);
}

void TFrameImportSelectionChamps::Vider() {
    AffListe->hide();
    FModele->Correspondance = nullptr;
    FModele->Recharger();
    PanelMessage->hide();
}

void TFrameImportSelectionChamps::Reconstruire(bool AReinitialiser) {
    if (AReinitialiser) FLargeursColonnes.clear();
    const int colonne = AffListe->columnAt(0), ligne = AffListe->rowAt(0);
    FModele->Table = FViewTable;
    FModele->Vue = FViewSimulation;
    FModele->Correspondance = FCorrespondance.get();
    Simuler();
    FModele->Recharger();
    CalculerLargeurs();
    if (colonne >= 0 && colonne < FModele->columnCount() && ligne >= 0 && ligne < FModele->rowCount())
        AffListe->scrollTo(FModele->index(ligne, colonne), QAbstractItemView::PositionAtTop);
    AffListe->show();
    PanelMessage->show();
}

void TFrameImportSelectionChamps::Simuler() {
    if (!FViewSimulation || !FImport || !FCorrespondance) {
        if (FViewSimulation) FViewSimulation->InitSimulation(nullptr);
    } else {
        FViewSimulation->Previsualiser(FImport, FCorrespondance.get(), FTexteClipboard);
    }
    const int32_t manquants = FViewSimulation ? FViewSimulation->NbChampsObligatoiresManquants() : 0;
    LabelMessageErreur->setText(manquants ? QTexte(Format(u"%d champ(s) manquant(s).", {manquants})) : QString());
}

void TFrameImportSelectionChamps::CalculerLargeurs() {
    const QFontMetrics titre(AffListe->horizontalHeader()->font());
    const QFontMetrics cellule(AffListe->font());
    // A grid not laid out yet caps nothing below its usual size.
    const int maximum = std::max(400, AffListe->viewport()->width() - 100);
    QFont gras = AffListe->horizontalHeader()->font();
    gras.setBold(true);
    const QFontMetrics titreGras(gras);
    for (int c = 0; c < FModele->columnCount(); ++c) {
        const String nom = FModele->Colonne(c);
        auto it = FLargeursColonnes.find(nom);
        int largeur = 0;
        if (it != FLargeursColonnes.end()) {
            largeur = it->second;
        } else {
            largeur = titreGras.horizontalAdvance(FModele->TitreColonne(c)) + 50;
            for (int l = 0; l < FModele->rowCount(); ++l)
                largeur = std::max(largeur, cellule.horizontalAdvance(FModele->Lire(l, c).Texte) + 15);
            largeur = std::min(largeur, maximum);
        }
        QSignalBlocker bloque(AffListe->horizontalHeader());
        AffListe->setColumnWidth(c, largeur);
        FLargeursColonnes[nom] = largeur;
    }
}

void TFrameImportSelectionChamps::ChoisirChamp(int AColonne, int APositionChamp) {
    if (!FCorrespondance || !FImport || AColonne < 0 || AColonne >= FCorrespondance->NbChampsSources()) return;
    TChampImport* champ = nullptr;
    if (APositionChamp >= 0 && FViewTable) champ = FImport->GetChampParPath(FViewTable->GetNomChampParPosition(APositionChamp));
    const String nom = FCorrespondance->GetChampSource(AColonne);
    // The field leaves the column that had it, unless it allows several.
    FCorrespondance->Associer(nom, champ);
    if (FCorrespondanceMemorisee) FCorrespondanceMemorisee->Associer(nom, champ);
    Simuler();
    FModele->Rafraichir(AColonne);
    if (FSurChangement) FSurChangement();
}

QMenu* TFrameImportSelectionChamps::MenuColonne(int AColonne) {
    namespace f = frame_selection_champs;
    delete FMenu;
    FMenu = new QMenu(this);
    FMenu->setObjectName(QStringLiteral("PopupChoixColonne"));
    QAction* ignore = FMenu->addAction(QStringLiteral("  Champ ignoré"));
    QObject::connect(ignore, &QAction::triggered, this, [this, AColonne] { ChoisirChamp(AColonne, cChampIgnore); });
    FMenu->addSeparator();
    if (!FViewTable || !FImport) return FMenu;
    std::map<QMenu*, bool> requis; // a submenu reads "* " when a field inside it is required
    for (int32_t i = 0; i < FViewTable->GetNombreChamps(); ++i) {
        TChampImport* champ = FImport->GetChampParPath(FViewTable->GetNomChampParPosition(i));
        QMenu* parent = FMenu;
        std::vector<QMenu*> chemin;
        for (const String& categorie : FViewTable->GetCategoriesChampParPosition(i)) {
            const QString titre = QStringLiteral("  ") + QTexte(categorie);
            QMenu* sous = nullptr;
            for (QAction* a : parent->actions())
                if (a->menu() && a->menu()->title().trimmed().remove(QStringLiteral("* ")).compare(titre.trimmed(), Qt::CaseInsensitive) == 0)
                    sous = a->menu();
            if (!sous) sous = parent->addMenu(titre);
            chemin.push_back(sous);
            parent = sous;
        }
        const bool requiert = champ && FCorrespondance && FCorrespondance->RequiertChamp(champ);
        const QString libelle = QTexte(FViewTable->GetLibelleChampParPosition(i, false));
        QAction* a = parent->addAction((requiert ? QStringLiteral("* ") : QStringLiteral("  ")) + libelle);
        a->setData(i);
        if (champ && FCorrespondance && FCorrespondance->ChampEstManquant(champ)) a->setIcon(f::Pastille(Qt::red));
        if (champ && FCorrespondance && FCorrespondance->ConcerneChamp(champ)) {
            QFont fo = a->font();
            fo.setBold(true);
            a->setFont(fo);
        }
        if (requiert)
            for (QMenu* m : chemin) requis[m] = true;
        QObject::connect(a, &QAction::triggered, this, [this, AColonne, i] { ChoisirChamp(AColonne, i); });
    }
    for (auto& [menu, oui] : requis)
        if (oui) menu->setTitle(QStringLiteral("* ") + menu->title().trimmed());
    return FMenu;
}

int TFrameImportSelectionChamps::NombreColonnes() const { return FModele->columnCount(); }
int TFrameImportSelectionChamps::NombreLignes() const { return FModele->rowCount(); }
QString TFrameImportSelectionChamps::Titre(int AColonne) const { return FModele->TitreColonne(AColonne); }
QString TFrameImportSelectionChamps::Texte(int L, int C) const {
    return FModele->data(FModele->index(L, C), Qt::DisplayRole).toString();
}
QString TFrameImportSelectionChamps::Hint(int L, int C) const {
    return FModele->data(FModele->index(L, C), Qt::ToolTipRole).toString();
}
bool TFrameImportSelectionChamps::EnRouge(int L, int C) const {
    return FModele->data(FModele->index(L, C), Qt::ForegroundRole).isValid();
}
bool TFrameImportSelectionChamps::EnGras(int L, int C) const {
    const QVariant f = FModele->data(FModele->index(L, C), Qt::FontRole);
    return f.isValid() && f.value<QFont>().bold();
}
bool TFrameImportSelectionChamps::EnItalique(int L, int C) const {
    const QVariant f = FModele->data(FModele->index(L, C), Qt::FontRole);
    return f.isValid() && f.value<QFont>().italic();
}
bool TFrameImportSelectionChamps::FondClair(int AColonne) const {
    return FModele->columnCount() > AColonne && !FModele->Champ(AColonne);
}
