#include "ui/echanges/importtexte/FicheRapportDetaille.h"

#include "exchange/framework/ChampsStandards.h"
#include "exchange/framework/SimulationImport.h"
#include "exchange/timetable/RapportDetaille.h"
#include "queries/schema/BaseXiBrv.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Format.h"
#include "ui/controls/GestionSkin.h"
#include "ui/shell/CacheImages.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/formes/VqMessagesNCheckBox.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/echanges/FicheModaleEchange.h"
#include "ui/echanges/importtexte/MagasinPlacementsRegistre.h"
#include "ui/echanges/importtexte/ViewImportBaseTlx.h"
#include "ui/principale/DialogueFichiers.h"
#include "ui/echanges/fusion/FicheChoixOptionsFusion.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <map>
#include <span>

namespace frame_rapport_detaille {

// The tabs' captions by the main entity's code, kinds 0 to 5, for one line and for several,
// each agreeing with its noun.
struct TypeTexteOngletParEntite {
    const char16_t* Code;
    const char16_t* Textes[6];
};
const TypeTexteOngletParEntite cSingulier[] = {
    {u"Matiere", {u"Nouvelle matière créée", u"Matière importée après correction", u"Matière modifiée", u"Matière supprimée", u"Matière refusée", u"Matière déjà présente"}},
    {u"Professeur", {u"Nouveau professeur créé", u"Professeur importé après correction", u"Professeur modifié", u"Professeur supprimé", u"Professeur refusé", u"Professeur déjà présent"}},
    {u"Eleve", {u"Nouvel élève créé", u"Elève importé après correction", u"Elève modifié", u"Elève supprimé", u"Elève refusé", u"Elève déjà présent"}},
    {u"Classe", {u"Nouvelle classe créée", u"Classe importée après correction", u"Classe modifiée", u"Classe supprimée", u"Classe refusée", u"Classe déjà présente"}},
    {u"Salle", {u"Nouvelle salle créée", u"Salle importée après correction", u"Salle modifiée", u"Salle supprimée", u"Salle refusée", u"Salle déjà présente"}},
    {u"Cours", {u"Nouveau cours créé", u"Cours importé après correction", u"Cours modifié", u"Cours supprimé", u"Cours refusé", u"Cours déjà présent"}},
    {u"MEF", {u"Nouveau MEF créé", u"MEF importé après correction", u"MEF modifié", u"MEF supprimé", u"MEF refusé", u"MEF déjà présent"}},
};
const TypeTexteOngletParEntite cPluriel[] = {
    {u"Matiere", {u"Nouvelles matières créées", u"Matières importées après correction", u"Matières modifiées", u"Matières supprimées", u"Matières refusées", u"Matières déjà présentes"}},
    {u"Professeur", {u"Nouveaux professeurs créés", u"Professeurs importés après correction", u"Professeurs modifiés", u"Professeurs supprimés", u"Professeurs refusés", u"Professeurs déjà présents"}},
    {u"Eleve", {u"Nouveaux élèves créés", u"Elèves importés après correction", u"Elèves modifiés", u"Elèves supprimés", u"Elèves refusés", u"Elèves déjà présents"}},
    {u"Classe", {u"Nouvelles classes créées", u"Classes importées après correction", u"Classes modifiées", u"Classes supprimées", u"Classes refusées", u"Classes déjà présentes"}},
    {u"Salle", {u"Nouvelles salles créées", u"Salles importées après correction", u"Salles modifiées", u"Salles supprimées", u"Salles refusées", u"Salles déjà présentes"}},
    {u"Cours", {u"Nouveaux cours créés", u"Cours importés après correction", u"Cours modifiés", u"Cours supprimés", u"Cours refusés", u"Cours déjà présents"}},
    {u"MEF", {u"Nouveaux MEF créés", u"MEF importés après correction", u"MEF modifiés", u"MEF supprimés", u"MEF refusés", u"MEF déjà présents"}},
};

String Caption(const String& ACode, int AGenre, int32_t ANombre) {
    for (const TypeTexteOngletParEntite& t : ANombre == 1 ? std::span(cSingulier) : std::span(cPluriel))
        if (ACode == t.Code) return Format(u"%s (%d)", {String(t.Textes[AGenre]), ANombre});
    return {};
}

// The list of each kind of line, 0 to 5.
constexpr const char16_t* NomsListes[] = {u"ListeCreation",     u"ListeCorrection", u"ListeModification",
                                          u"ListeSuppression", u"ListeRefus",      u"ListeExistant"};

// The explanation box's title by kind and solution.
QString TitreBoite(int AGenre, int32_t ASolution) {
    if (AGenre == tlrSuppression || ASolution == SEI_ImportImpossible) return {};
    switch (ASolution) {
    case SEI_OK:
        return AGenre == tlrModification ? QStringLiteral("Donnée existante modifiée")
                                         : QStringLiteral("Ces données existent déjà dans la base.");
    case SEI_Modification:
    case SEI_ValeurDefaut: return QStringLiteral("Donnée modifiée :");
    case SEI_AIgnorer: return QStringLiteral("Donnée non importée :");
    case SEI_PasDeSolution: return QStringLiteral("Ligne entière non importée :");
    default: return {};
    }
}

// A level-1 row's glyph: folded (pointing right) or deployed (pointing down).
QIcon GlypheDeploiement(bool ADeploye) {
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x50, 0x50, 0x50));
    const QPolygonF ouvert({QPointF(2, 4), QPointF(10, 4), QPointF(6, 9)});
    const QPolygonF ferme({QPointF(4, 2), QPointF(9, 6), QPointF(4, 10)});
    painter.drawPolygon(ADeploye ? ouvert : ferme);
    return QIcon(p);
}

// A row's sort colour: a small rectangle filled and outlined in it.
QIcon PastilleTri(uint32_t ACouleur) {
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    const QColor c(int(ACouleur & 0xFF), int((ACouleur >> 8) & 0xFF), int((ACouleur >> 16) & 0xFF));
    painter.setPen(c);
    painter.setBrush(c);
    painter.drawRect(3, 2, 5, 7);
    return QIcon(p);
}

// Each column as wide as its title and the values of the first 25 rows need, at most the list's
// width less 100; when they leave the list room, the room is shared out among them.
void AjusterColonnes(QTableView* AListe) {
    const QAbstractItemModel* m = AListe ? AListe->model() : nullptr;
    if (!m || m->columnCount() == 0) return;
    QFont gras = AListe->font();
    gras.setBold(true);
    const QFontMetrics titre(gras), cellule(AListe->font());
    const int largeurListe = AListe->width();
    const int plafond = std::max(largeurListe - 100, 50);
    const int lignes = std::min(m->rowCount(), 25);
    std::vector<int> largeurs;
    int total = 0;
    for (int c = 0; c < m->columnCount(); ++c) {
        int largeur = titre.horizontalAdvance(m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) + 20;
        for (int r = 0; r < lignes; ++r)
            largeur = std::max(largeur, cellule.horizontalAdvance(m->index(r, c).data().toString()) + 15);
        largeurs.push_back(std::min(largeur, plafond));
        total += largeurs.back();
    }
    if (total < largeurListe) {
        const int ajout = int(std::nearbyint(double(largeurListe - total - 20) / double(largeurs.size())));
        for (int& largeur : largeurs) largeur += ajout;
    }
    for (size_t c = 0; c < largeurs.size(); ++c) AListe->setColumnWidth(int(c), largeurs[c]);
}

} // namespace frame_rapport_detaille

// The detail of another entity: its visible rows, a level-1 row with children folded or
// deployed by a click, deeper rows indented under it.
class TModeleDetailAutres : public QAbstractTableModel {
public:
    TModeleDetailAutres(TRapportDetaille* ARapport, TypeLigneDeRapport AGenre)
        : FRapport(ARapport), FGenre(AGenre) {}
    void Entite(const String& AEntite) {
        beginResetModel();
        FEntite = AEntite;
        FColonnes = FRapport->ListeColonnesEntite(FGenre, AEntite);
        FLignes = FRapport->GetNombrePourTypeLigne(FGenre, AEntite, true);
        endResetModel();
    }
    const String& EntiteCourante() const { return FEntite; }
    void RapportDeployerLigne(int ARow) {
        FRapport->DeployerAutreEntiteLigne(FGenre, FEntite, ARow + 1);
        Recompter();
    }
    void RapportDeployerTout(bool ADeployer) {
        FRapport->DeployerAutreEntite(FGenre, FEntite, ADeployer);
        Recompter();
    }
    // The visible rows counted again (after a fold or a deployment).
    void Recompter() {
        beginResetModel();
        FLignes = FRapport->GetNombrePourTypeLigne(FGenre, FEntite, true);
        endResetModel();
    }
    TypeAffichageRapport Element(int ARow) const {
        TypeAffichageRapport e;
        FRapport->GetElementAutreEntite(FGenre, FEntite, ARow + 1, e);
        return e;
    }
    // A click on that row turns it over: only a level-1 row with children has any.
    bool Deployable(int ARow) const {
        const TypeAffichageRapport e = Element(ARow);
        return e.Niveau == 1 && e.NombreFils > 0;
    }
    bool Modifie(int ARow, int AColonne) const {
        return FGenre == tlrModificationAutre && AColonne >= 0 && AColonne < columnCount() &&
               FRapport->ExisteModificationLigneColonne(FGenre, FEntite, ARow + 1,
                                                        FColonnes[size_t(AColonne)]);
    }
    int rowCount(const QModelIndex& P = {}) const override { return P.isValid() ? 0 : FLignes; }
    int columnCount(const QModelIndex& P = {}) const override {
        return P.isValid() ? 0 : int(FColonnes.size());
    }
    QVariant headerData(int S, Qt::Orientation O, int R) const override {
        if (O != Qt::Horizontal || S >= columnCount()) return {};
        if (R == Qt::DisplayRole) return QTexte(FRapport->GetLibelleColonne(FColonnes[size_t(S)]));
        if (R == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    }
    QVariant data(const QModelIndex& I, int R) const override {
        namespace f = frame_rapport_detaille;
        if (!I.isValid() || I.row() >= FLignes) return {};
        const TypeAffichageRapport e = Element(I.row());
        switch (R) {
        case Qt::DisplayRole: {
            const QString v = QTexte(
                FRapport->GetValeurLigneColonne(FGenre, FEntite, I.row() + 1, FColonnes[size_t(I.column())]));
            // A deeper row's text starts further right, under its level-1 row.
            return I.column() == 0 && e.Niveau > 1 ? QStringLiteral("      ") + v : v;
        }
        case Qt::DecorationRole:
            if (I.column() != 0) return {};
            if (e.Niveau == 1 && e.NombreFils > 0) return f::GlypheDeploiement(e.EstDeployee);
            if (e.Niveau > 1 && e.CouleurTri != 0) return f::PastilleTri(e.CouleurTri);
            return {};
        case Qt::ForegroundRole:
            return Modifie(I.row(), I.column()) ? QVariant(QBrush(QColor(0, 0x80, 0))) : QVariant();
        case Qt::FontRole: {
            if (I.column() != 0 || e.EstCree) return {};
            QFont fo;
            fo.setBold(true); // a parent row gathers the rows under it
            return fo;
        }
        default:
            return {};
        }
    }

private:
    TRapportDetaille* FRapport;
    TypeLigneDeRapport FGenre;
    String FEntite;
    std::vector<String> FColonnes;
    int32_t FLignes = 0;
};

// A list whose pointer shows a hand where a click does something: AActif tells it for a cell.
class TListeRapport : public QTableView {
public:
    explicit TListeRapport(QWidget* AParent) : QTableView(AParent) {
        setMouseTracking(true);
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        verticalHeader()->hide();
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
        // The frame fits the columns to the list (the room shared out among them).
        horizontalHeader()->setDefaultSectionSize(50);
    }
    std::function<bool(const QModelIndex&)> Actif;
    // The pointer has left the list.
    std::function<void()> Quittee;

protected:
    void leaveEvent(QEvent* AEvent) override {
        QTableView::leaveEvent(AEvent);
        if (Quittee) Quittee();
    }
    // The window resized, or the list's tab shown: its columns fitted to its width.
    void resizeEvent(QResizeEvent* AEvent) override {
        QTableView::resizeEvent(AEvent);
        frame_rapport_detaille::AjusterColonnes(this);
    }
    void mouseMoveEvent(QMouseEvent* AEvent) override {
        const QModelIndex i = indexAt(AEvent->position().toPoint());
        if (i.isValid() && Actif && Actif(i))
            viewport()->setCursor(Qt::PointingHandCursor);
        else
            viewport()->unsetCursor();
        QTableView::mouseMoveEvent(AEvent);
    }
};

// A kind's lines over the report's queries; its columns the main entity's, and for the refused
// lines, last, the reason each was refused (what the import's preview tells in the cell's hint).
class TModeleRapportDetaille : public QAbstractTableModel {
public:
    TModeleRapportDetaille(TRapportDetaille* ARapport, TypeLigneDeRapport AGenre)
        : FRapport(ARapport), FGenre(AGenre), FColonnes(ARapport->ListeColonnesEntitePrincipale()),
          FLignes(ARapport->GetNombrePourTypeLigne(AGenre)), FTri1(ARapport->GetNomChampTri(1, AGenre)),
          FTri2(ARapport->GetNomChampTri(2, AGenre)) {}
    int rowCount(const QModelIndex& P = {}) const override { return P.isValid() ? 0 : FLignes; }
    int columnCount(const QModelIndex& P = {}) const override {
        return P.isValid() ? 0 : int(FColonnes.size()) + (FGenre == tlrRefus ? 1 : 0);
    }
    // The report's row of a list's row (from 0).
    int32_t Ligne(int ARow) const { return FRapport->GetLigneTri(FGenre, ARow + 1, FTri1, FTri2); }
    // The sort columns the report names for the kind ("tri 1", "tri 2"), none, one or two.
    int NombreTris() const { return int(!FTri1.empty()) + int(!FTri2.empty()); }
    // The field of a column; none for the reason's.
    String Colonne(int C) const { return size_t(C) < FColonnes.size() ? FColonnes[size_t(C)] : String(); }
    bool EstMotif(int C) const { return FGenre == tlrRefus && size_t(C) == FColonnes.size(); }
    TypeLigneDeRapport Genre() const { return FGenre; }
    // Why the report's row was refused: its own messages, then its fields', each once.
    std::vector<String> Motifs(int32_t ALigne) const {
        std::vector<String> motifs;
        const auto ajouter = [&](const String& AColonne) {
            for (const String& m : FRapport->GetMessageLigneColonne(FGenre, ALigne, AColonne))
                if (std::ranges::find(motifs, m) == motifs.end()) motifs.push_back(m);
        };
        ajouter(String());
        for (const String& c : FColonnes) ajouter(c);
        return motifs;
    }

    QVariant headerData(int S, Qt::Orientation O, int R) const override {
        if (O != Qt::Horizontal || S >= columnCount()) return {};
        if (R == Qt::DisplayRole)
            return EstMotif(S) ? QStringLiteral("Motif du refus") : QTexte(FRapport->GetLibelleColonne(Colonne(S)));
        if (R == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    }
    QVariant data(const QModelIndex& I, int R) const override {
        if (!I.isValid()) return {};
        const int32_t l = Ligne(I.row());
        if (EstMotif(I.column())) return DonneeMotif(l, R);
        const String c = Colonne(I.column());
        const bool corrige = (FGenre == tlrCreationAvecCorrection || FGenre == tlrModification) &&
                             !FRapport->GetValeurCorrigeeLigneColonne(FGenre, l, c).empty();
        switch (R) {
        case Qt::DisplayRole: {
            const String v = corrige ? FRapport->GetValeurCorrigeeLigneColonne(FGenre, l, c)
                                     : FRapport->GetValeurLigneColonne(FGenre, l, c);
            return QTexte(v);
        }
        case Qt::ForegroundRole:
            if (corrige) return QBrush(Qt::red);
            if (FGenre == tlrModification && FRapport->ExisteModificationLigneColonne(FGenre, l, c))
                return QBrush(QColor(0, 0x80, 0));
            if (FGenre == tlrRefus && FRapport->ExisteMessageLigneColonne(FGenre, l, c)) return QBrush(Qt::red);
            return {};
        case Qt::ToolTipRole: {
            const String h = FRapport->GetHintLigneColonne(FGenre, l, c);
            if (!h.empty()) return QTexte(h);
            // A refused line's cell tells why, as the reason's column does.
            return FGenre == tlrRefus ? DonneeMotif(l, R) : QVariant();
        }
        default: return {};
        }
    }

private:
    // The reason's cell: the messages on one line, whole in its hint, one a line.
    QVariant DonneeMotif(int32_t ALigne, int R) const {
        if (R != Qt::DisplayRole && R != Qt::ToolTipRole && R != Qt::ForegroundRole) return {};
        if (R == Qt::ForegroundRole) return QBrush(Qt::red);
        QStringList textes;
        for (const String& m : Motifs(ALigne)) textes << QTexte(m);
        if (R == Qt::ToolTipRole) return textes.isEmpty() ? QVariant() : QVariant(textes.join(QLatin1Char('\n')));
        QString ligne = textes.join(QStringLiteral(" ; "));
        ligne.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return ligne;
    }

    TRapportDetaille* FRapport;
    TypeLigneDeRapport FGenre;
    std::vector<String> FColonnes;
    int32_t FLignes;
    String FTri1, FTri2;
};

TFrameRapportDetailleTlx::TFrameRapportDetailleTlx(QWidget* AParent) : QWidget(AParent) {
    setObjectName(QStringLiteral("FrameRapportDetaille"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    l->addWidget(PageControl);
    QObject::connect(PageControl, &QTabWidget::currentChanged, this, [this] { AjusterColonnesOngletActif(); });
}

void TFrameRapportDetailleTlx::AjusterColonnesOngletActif() {
    const int onglet = PageControl->currentIndex();
    if (onglet < 0 || size_t(onglet) >= Listes.size()) return;
    if (Genres[size_t(onglet)] == tlrCreationAutre || Genres[size_t(onglet)] == tlrModificationAutre) {
        const size_t detail = size_t(onglet) - FModeles.size();
        if (detail < Details.size()) frame_rapport_detaille::AjusterColonnes(Details[detail]);
        return;
    }
    frame_rapport_detaille::AjusterColonnes(Listes[size_t(onglet)]);
}


TFrameRapportDetailleTlx::~TFrameRapportDetailleTlx() {
    // A box already closed waits for its deletion among the children, which go once this part
    // of the frame is gone: their end is no longer the frame's to hear.
    for (QObject* enfant : children()) QObject::disconnect(enfant, &QObject::destroyed, this, nullptr);
    delete FExplication;
    // The tabs go with the frame: no fitting of lists already gone.
    QObject::disconnect(PageControl, nullptr, this, nullptr);
    for (QTableView* v : Listes) v->setModel(nullptr);
    for (QTableView* v : Details) v->setModel(nullptr);
}

void TFrameRapportDetailleTlx::AfficherRapport(TRapportDetaille* ARapport) {
    namespace f = frame_rapport_detaille;
    FermerExplication();
    for (QTableView* v : Listes) v->setModel(nullptr);
    for (QTableView* v : Details) v->setModel(nullptr);
    // Forgotten before their tabs go: a tab removed makes another current, whose list is fitted.
    Listes.clear();
    Genres.clear();
    Details.clear();
    while (PageControl->count() > 0) {
        QWidget* page = PageControl->widget(0);
        PageControl->removeTab(0);
        delete page;
    }
    FModeles.clear();
    FModelesDetail.clear();
    FRapport = ARapport;
    PageControl->setVisible(ARapport != nullptr);
    if (!ARapport) return;
    const String code = ARapport->GetEntiteCode();
    // The main entity's kinds, then the other data.
    for (TypeLigneDeRapport genre : {tlrCreation, tlrCreationAvecCorrection, tlrModification, tlrSuppression, tlrRefus,
                                     tlrExistants}) {
        const int32_t n = ARapport->GetNombrePourTypeLigne(genre);
        if (n <= 0) continue;
        auto modele = std::make_unique<TModeleRapportDetaille>(ARapport, genre);
        auto* vue = new TListeRapport(PageControl);
        vue->setObjectName(QString::fromUtf16(f::NomsListes[genre]));
        vue->setModel(modele.get());
        // A refused line's cells, and any cell with a message, open their explanation.
        TModeleRapportDetaille* m = modele.get();
        if (genre != tlrCreation && genre != tlrExistants)
            vue->Actif = [this, m](const QModelIndex& I) {
                return m->Genre() == tlrRefus || FRapport->ExisteMessageLigneColonne(
                                                     m->Genre(), m->Ligne(I.row()), m->Colonne(I.column()));
            };
        const int onglet = int(Listes.size());
        vue->Quittee = [this, vue] { QuitterListe(vue); };
        QObject::connect(vue, &QTableView::clicked, this, [this, onglet](const QModelIndex& I) {
            ExpliquerCellule(onglet, I.row(), I.column());
        });
        PageControl->addTab(vue, QTexte(f::Caption(code, genre, n)));
        Listes.push_back(vue);
        Genres.push_back(genre);
        FModeles.push_back(std::move(modele));
    }
    for (TypeLigneDeRapport genre : {tlrCreationAutre, tlrModificationAutre}) {
        // The entities of the kind (no lines of their own).
        const int32_t n = ARapport->GetNombrePourTypeLigne(genre, {}, false);
        if (n <= 0) continue;
        // The other entities: their quantity and name, in lower case, plural above one; beside
        // them the detail of the one chosen.
        auto* page = new QWidget(PageControl);
        page->setObjectName(genre == tlrCreationAutre ? QStringLiteral("TabAutresCrees") : QStringLiteral("TabAutresModifies"));
        auto* ligne = new QHBoxLayout(page);
        ligne->setContentsMargins(4, 4, 4, 4);
        auto* gauche = new QVBoxLayout;
        auto* titre =
            new QLabel(genre == tlrCreationAutre ? QStringLiteral("D'autres données ont été crées")
                                                 : QStringLiteral("D'autres données ont été modifiées"),
                       page);
        titre->setObjectName(genre == tlrCreationAutre ? QStringLiteral("LblAutresCrees")
                                                       : QStringLiteral("LblAutresMod"));
        gauche->addWidget(titre);
        auto* vue = new QTableWidget(n, 2, page);
        vue->setObjectName(genre == tlrCreationAutre ? QStringLiteral("ListeAutres")
                                                     : QStringLiteral("ListeAutresMod"));
        vue->setHorizontalHeaderLabels({QStringLiteral("Quantite"), QStringLiteral("Entite")});
        vue->setSelectionMode(QAbstractItemView::NoSelection);
        vue->setEditTriggers(QAbstractItemView::NoEditTriggers);
        vue->verticalHeader()->hide();
        vue->horizontalHeader()->setStretchLastSection(true);
        vue->setColumnWidth(0, 50);
        vue->setFixedWidth(220);
        for (int32_t i = 0; i < n; ++i) {
            const int32_t quantite = ARapport->GetQuantiteAutreEntiteLigne(genre, i);
            const String nom = ARapport->GetNomAutreEntiteLigne(genre, i);
            vue->setItem(i, 0, new QTableWidgetItem(QString::number(quantite)));
            vue->setItem(i, 1, new QTableWidgetItem(
                                   QTexte(quantite > 1 ? ARapport->GetEntitePluriel(nom) : nom).toLower()));
        }
        gauche->addWidget(vue, 1);
        ligne->addLayout(gauche);
        auto* droite = new QVBoxLayout;
        auto* deploiement = new QToolButton(page);
        deploiement->setObjectName(QStringLiteral("BoutonDeploiement"));
        deploiement->setText(QStringLiteral("Tout déployer"));
        deploiement->setCheckable(true);
        droite->addWidget(deploiement, 0, Qt::AlignLeft);
        auto* detail = new TListeRapport(page);
        detail->setObjectName(genre == tlrCreationAutre ? QStringLiteral("ListeDetailAutres")
                                                        : QStringLiteral("ListeDetailAutresMod"));
        auto modeleDetail = std::make_unique<TModeleDetailAutres>(ARapport, genre);
        TModeleDetailAutres* md = modeleDetail.get();
        detail->setModel(md);
        detail->Actif = [md](const QModelIndex& I) {
            const TypeAffichageRapport e = md->Element(I.row());
            return (e.Niveau == 1 && e.NombreFils > 0) || (e.Niveau > 1 && md->Modifie(I.row(), I.column()));
        };
        droite->addWidget(detail, 1);
        ligne->addLayout(droite, 1);
        const auto montrer = [ARapport, genre, md, detail, deploiement](int ALigne) {
            md->Entite(ARapport->GetNomAutreEntiteLigne(genre, ALigne));
            deploiement->setVisible(ARapport->AvecDeploiementAutreEntite(genre, md->EntiteCourante()));
            deploiement->setChecked(false);
            frame_rapport_detaille::AjusterColonnes(detail);
        };
        montrer(0);
        QObject::connect(vue, &QTableWidget::cellClicked, page,
                         [montrer](int ALigne, int) { montrer(ALigne); });
        QObject::connect(detail, &QTableView::clicked, page, [md](const QModelIndex& I) {
            if (!md->Deployable(I.row())) return;
            md->RapportDeployerLigne(I.row());
        });
        QObject::connect(deploiement, &QToolButton::toggled, page, [md, deploiement](bool ADeployer) {
            deploiement->setText(ADeployer ? QStringLiteral("Tout replier")
                                           : QStringLiteral("Tout déployer"));
            md->RapportDeployerTout(ADeployer);
        });
        PageControl->addTab(page, genre == tlrCreationAutre ? QStringLiteral("Autres données crées")
                                                            : QStringLiteral("Autres données modifiées"));
        Listes.push_back(vue);
        Genres.push_back(genre);
        Details.push_back(detail);
        FModelesDetail.push_back(std::move(modeleDetail));
    }
    if (PageControl->count() > 0) PageControl->setCurrentIndex(0);
    AjusterColonnesOngletActif();
}

bool TFrameRapportDetailleTlx::ExpliquerCellule(int AOnglet, int ALigne, int AColonne, QString* ATitre, QString* ATexte) {
    namespace f = frame_rapport_detaille;
    FermerExplication();
    if (!FRapport || AOnglet < 0 || AOnglet >= int(FModeles.size())) return false;
    TModeleRapportDetaille& m = *FModeles[size_t(AOnglet)];
    if (ALigne < 0 || ALigne >= m.rowCount() || AColonne < 0 || AColonne >= m.columnCount()) return false;
    const TypeLigneDeRapport genre = m.Genre();
    if (genre == tlrCreation) return false;
    const int32_t l = m.Ligne(ALigne);
    // The reason's column explains the line, as its other cells do.
    const String colonne = genre == tlrSuppression ? String() : m.Colonne(AColonne);
    if (genre != tlrRefus && !FRapport->ExisteMessageLigneColonne(genre, l, colonne)) return false;
    const QString titre = f::TitreBoite(genre, FRapport->GetSolutionLigneColonne(genre, l, colonne));
    String texte = FRapport->GetMessageValeurLigneColonne(genre, l, colonne);
    if (!texte.empty()) texte += u"\r\n\r\n";
    for (const String& message : FRapport->GetMessageLigneColonne(genre, l, colonne)) texte += message + u"\r\n";
    if (ATitre) *ATitre = titre;
    if (ATexte) *ATexte = QTexte(texte);
    // Beside the pointer, over the report and without holding it: it goes when the pointer leaves
    // the list, another cell is clicked or the report goes.
    auto* boite = new TVqInformationNCheckBox(this, SkinDataFenetres());
    boite->setObjectName(QStringLiteral("BoiteExplication"));
    boite->SetTitreMessage(titre);
    boite->SetTexteMessage(QTexte(texte));
    boite->SetLargeur(320);
    boite->SetHauteurMin(50);
    boite->setWindowFlag(Qt::WindowStaysOnTopHint);
    boite->setModal(false);
    boite->adjustSize();
    const QPoint pointeur = QCursor::pos();
    const QRect onglets(PageControl->mapToGlobal(QPoint(0, 0)), PageControl->size());
    boite->move(std::max(pointeur.x() - boite->width(), onglets.left()), std::min(pointeur.y(), onglets.bottom()));
    boite->show();
    boite->installEventFilter(this);
    FExplication = boite;
    connect(boite, &QObject::destroyed, this, [this, boite] {
        if (FExplication != boite) return;
        FExplication = nullptr;
        FListeExplication = nullptr;
    });
    FListeExplication = AOnglet < int(Listes.size()) ? Listes[size_t(AOnglet)] : nullptr;
    return true;
}

namespace frame_rapport_detaille {

// Whether the pointer is over that widget or one of its children.
bool PointeurSur(const QWidget* AWidget) {
    for (const QWidget* w = QApplication::widgetAt(QCursor::pos()); AWidget && w; w = w->parentWidget())
        if (w == AWidget) return true;
    return false;
}

} // namespace frame_rapport_detaille

void TFrameRapportDetailleTlx::QuitterListe(QWidget* AListe) {
    // The box shown under the pointer takes it from the list: the pointer has not left then.
    if (AListe == FListeExplication && !frame_rapport_detaille::PointeurSur(FExplication)) FermerExplication();
}

bool TFrameRapportDetailleTlx::eventFilter(QObject* AObjet, QEvent* AEvent) {
    // From the box, the pointer going anywhere but back to the list leaves the list.
    if (AObjet == FExplication && AEvent->type() == QEvent::Leave && !frame_rapport_detaille::PointeurSur(FListeExplication))
        FermerExplication();
    return QWidget::eventFilter(AObjet, AEvent);
}

void TFrameRapportDetailleTlx::FermerExplication() {
    if (!FExplication) return;
    FExplication->hide();
    FExplication->deleteLater();
    FExplication = nullptr;
    FListeExplication = nullptr;
}

TFicheRapportDetaille::TFicheRapportDetaille(TBaseXiBrv* ABase, QWidget* AOwner)
    : TFormeArrondieModale(AOwner), FBase(ABase) {
    setObjectName(QStringLiteral("FicheRapportDetaille"));
    SetCaption(QStringLiteral("Rapport détaillé"));
    SetResizeable(true);
    MagasinPlacements = &TMagasinPlacementsRegistre::Instance();
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(12, 10, 12, 10);
    QFont gras = font();
    gras.setBold(true);

    PanelChoixTable = new QWidget(Client());
    PanelChoixTable->setObjectName(QStringLiteral("PanelChoixTable"));
    auto* choix = new QHBoxLayout(PanelChoixTable);
    choix->setContentsMargins(0, 0, 0, 0);
    choix->setSpacing(5);
    LabelTitreTypeDonneesImport = new QLabel(QStringLiteral("Rapport détaillé de l'import :"), PanelChoixTable);
    LabelTitreTypeDonneesImport->setObjectName(QStringLiteral("LabelTitreTypeDonneesImport"));
    LabelTitreTypeDonneesImport->setFont(gras);
    CBChoixDonnees = new TVqbsSkinComboBox(PanelChoixTable);
    CBChoixDonnees->setObjectName(QStringLiteral("CBChoixDonnees"));
    CBChoixDonnees->setMinimumWidth(180);
    choix->addWidget(LabelTitreTypeDonneesImport);
    choix->addWidget(CBChoixDonnees);
    choix->addStretch();
    PanelChoixTable->hide();
    colonne->addWidget(PanelChoixTable);
    QObject::connect(CBChoixDonnees, &QComboBox::currentIndexChanged, this, [this](int I) {
        if (!FViewBase || I < 0) return;
        FNomRapport = FViewBase->GetLibelleTableParPosition(I);
        ChargerRapport();
    });

    auto* recap = new QHBoxLayout;
    recap->setSpacing(5);
    LblNomFichier = new QLabel(QStringLiteral("Fichier importé :"), Client());
    LblNomFichier->setObjectName(QStringLiteral("LblNomFichier"));
    LblAutreTexte = new QLabel(Client());
    LblAutreTexte->setObjectName(QStringLiteral("LblAutreTexte"));
    NomFichier = new QLabel(Client());
    NomFichier->setObjectName(QStringLiteral("NomFichier"));
    NomFichier->setFont(gras);
    NomFichier->setWordWrap(true);
    NomFichier->setToolTip(QStringLiteral("Double-cliquez sur le nom du fichier pour y accéder"));
    NomFichier->installEventFilter(this);
    recap->addWidget(LblNomFichier);
    recap->addWidget(LblAutreTexte);
    recap->addWidget(NomFichier, 1);
    colonne->addLayout(recap);
    Frame = new TFrameRapportDetailleTlx(Client());
    // The client area no narrower than 600 and the tabs no lower than 300.
    Frame->setMinimumSize(600 - colonne->contentsMargins().left() - colonne->contentsMargins().right(), 300);
    colonne->addWidget(Frame, 1);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    BtnFermer = new TVqbsSkinButton(Client());
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    BtnFermer->SetCaption(QStringLiteral("Fermer"));
    BtnFermer->SetDefault(true);
    BtnFermer->SetCancel(true);
    BtnFermer->setMinimumWidth(90);
    QObject::connect(BtnFermer, &QPushButton::clicked, this, [this] { SetModalResult(cResultatOK); });
    bas->addWidget(BtnFermer);
    // The corner that resizes the window.
    auto* retaillage = new QLabel(Client());
    retaillage->setObjectName(QStringLiteral("ImageResizeBox"));
    if (const QImage* image = ImageDuCache(QStringLiteral("RetaillageFenetre"))) retaillage->setPixmap(QPixmap::fromImage(*image));
    bas->addWidget(retaillage, 0, Qt::AlignBottom);
    colonne->addLayout(bas);
    Montrer(false);
    AjusterClient(*this, colonne, 660);
    BornerTaille();
}

void TFicheRapportDetaille::BornerTaille() {
    // The form lays out its client area itself: its minimum is the client's and the frame around.
    setMinimumSize(Client()->layout()->minimumSize() + QSize(width() - ClientWidth(), height() - ClientHeight()));
}

TFicheRapportDetaille::~TFicheRapportDetaille() {
    if (FMontree) SauverPlacementFenetre(MagasinPlacements, this, QStringLiteral("TFicheRapportDetaille"));
    // The frame reads the report while it lives.
    Frame->AfficherRapport(nullptr);
}

void TFicheRapportDetaille::InitialiserRapport(const String& ANomRapport) {
    FAvecChoix = false;
    FNomRapport = ANomRapport;
    ChargerRapport();
}

void TFicheRapportDetaille::AfficherRapport(std::unique_ptr<TRapportDetaille> ARapport) {
    FAvecChoix = false;
    Frame->AfficherRapport(nullptr);
    FRapport = std::move(ARapport);
    Montrer(FRapport != nullptr);
}

void TFicheRapportDetaille::showEvent(QShowEvent* AEvent) {
    if (FAvecChoix && !FViewBase) {
        FViewBase = TViewImportExportBase::Creer<TViewImportBaseTlx>(tsiTexteAvecSeparateur, FBase);
        const QSignalBlocker bloque(CBChoixDonnees);
        for (int32_t i = 0; i < FViewBase->GetNombreTables(); ++i)
            CBChoixDonnees->addItem(QTexte(FViewBase->GetLibelleTableParPosition(i)));
        const int32_t position = FViewBase->ChoisirTableSelonContexte(0);
        CBChoixDonnees->setCurrentIndex(position);
        FNomRapport = position >= 0 ? FViewBase->GetLibelleTableParPosition(position) : String();
        PanelChoixTable->show();
        ChargerRapport();
        // The chooser's band takes its place above the rest.
        AjusterClient(*this, Client()->layout(), 660);
        BornerTaille();
    }
    // Without a placement kept, over the window that opened it (on the main window's screen).
    RestaurerPlacementFenetre(MagasinPlacements, this, QStringLiteral("TFicheRapportDetaille"), ppCentreProprietaire);
    FMontree = true;
    TFormeArrondieModale::showEvent(AEvent);
}

bool TFicheRapportDetaille::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AObjet == NomFichier && AEvent->type() == QEvent::MouseButtonDblClick && FRapport) {
        const String dossier = FRapport->GetRepertoireFichierSource();
        if (!dossier.empty()) TVqDialogueFichiers::OuvrirRepertoire(QTexte(dossier));
        return true;
    }
    return TFormeArrondieModale::eventFilter(AObjet, AEvent);
}

void TFicheRapportDetaille::ChargerRapport() {
    Frame->AfficherRapport(nullptr);
    FRapport = std::make_unique<TRapportDetaille>();
    Montrer(FBase && !FNomRapport.empty() && FRapport->RestaurerDepuisFichier(FBase, FNomRapport));
}

void TFicheRapportDetaille::Montrer(bool ARestaure) {
    Frame->AfficherRapport(ARestaure ? FRapport.get() : nullptr);
    bool avecFichier = false;
    if (!ARestaure) {
        SetCaption(QStringLiteral("Rapport détaillé"));
        LblAutreTexte->setText(QStringLiteral("Aucun fichier rapport pour cet import"));
    } else {
        SetCaption(QTexte(Format(u"Rapport détaillé de l'import des %s du %s",
                                 {FRapport->GetEntitePluriel(), FRapport->GetStrDate()})));
        const String source = FRapport->GetNomFichierSource();
        switch (FRapport->GetOrigineSource()) {
        case tsiTexteAvecSeparateur:
            avecFichier = source != rapport_messages::RS_CopierColler;
            NomFichier->setText(QTexte(source.substr(source.find_last_of(u"/\\") + 1)));
            if (!avecFichier) LblAutreTexte->setText(QStringLiteral("Données importées par Copier/Coller"));
            break;
        case tsiLDAP: LblAutreTexte->setText(QStringLiteral("Données importées depuis un LDAP")); break;
        case tsiSQL: LblAutreTexte->setText(QStringLiteral("Données importées par une requête SQL")); break;
        default: LblAutreTexte->setText(QStringLiteral("Données importées par Copier/Coller")); break;
        }
    }
    NomFichier->setVisible(avecFichier);
    LblNomFichier->setVisible(avecFichier);
    LblAutreTexte->setVisible(!avecFichier);
}

void AfficherRapportDetailleImport(TBaseXiBrv* ABase, const String& ANomRapport, QWidget* AParent) {
    TFicheRapportDetaille fiche(ABase, AParent);
    fiche.InitialiserRapport(ANomRapport);
    fiche.ShowModal();
}
