#include "ui/echanges/importtexte/FrameImportSelectionChamps.h"

#include "engine/meetings/DomainesAnnee.h"
#include "exchange/framework/SimulationImport.h"
#include "exchange/timetable/ChampImportGrilleTlx.h"
#include "exchange/timetable/ImportPlanning.h"
#include "foundation/graphics/VqConstantes.h"
#include "foundation/rtl/Format.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqGraphicType.h"
#include "ui/echanges/FicheModaleEchange.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QStaticText>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <optional>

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

// Default widths of the planning's columns: a field, a grid cell, another source column.
constexpr int cLargeurChamp = 120, cLargeurGrille = 30, cLargeurAutre = 100;

// The skin's medium shade: the days' lines and the titles of what no column feeds.
QColor CouleurMoyenne() {
    return VersQColor(JeuCouleurs(JeuCouleursDefaut).CouleurMoyen1);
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
    // The planning's grid: its grid fields, and the source column each column shows.
    TImportPlanning* Planning = nullptr;
    std::vector<String> Sources;

    // What each cell shows, read once from the preview after each run.
    struct TCellule {
        String Valeur; // as the preview gave it: a value that stays is not converted again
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
        NbColonnes = !Correspondance ? 0 : Planning ? int(Sources.size()) : Correspondance->NbChampsSources();
        NbLignes = Vue && NbColonnes ? Vue->GetNbLignes() : 0;
        // The same grid keeps its cells: a text that did not change keeps its layout.
        if (Cellules.size() != size_t(NbColonnes) * size_t(NbLignes))
            Cellules.assign(size_t(NbColonnes) * size_t(NbLignes), {});
        AvecChamp.resize(size_t(NbColonnes), false);
        Changees.assign(size_t(NbColonnes), false);
        for (int c = 0; c < NbColonnes; ++c) {
            const bool avecChamp = Champ(c) != nullptr;
            if (AvecChamp[size_t(c)] != avecChamp) Changees[size_t(c)] = true;
            AvecChamp[size_t(c)] = avecChamp;
            const String nom = Colonne(c);
            bool changee = false;
            auto lire = [&](int32_t l, const String& AValeur, TypeSolutionErreurImportation ASolution) {
                if (l >= NbLignes) return;
                TCellule& cellule = Cellules[size_t(l) * size_t(NbColonnes) + size_t(c)];
                if (cellule.Solution != ASolution) changee = true;
                cellule.Solution = ASolution;
                if (cellule.Prepare && AValeur == cellule.Valeur && nom.empty() == cellule.Texte.isEmpty())
                    return;
                // A cell holds one line: a value's line breaks are shown by their sign.
                const QString texte = nom.empty()       ? QString()
                                      : AValeur.empty() ? QStringLiteral("<vide>")
                                                        : QTexte(AValeur)
                                                              .replace(QLatin1String("\r\n"), QStringLiteral("\u21B5"))
                                                              .replace(QLatin1Char('\r'), QChar(0x21B5))
                                                              .replace(QLatin1Char('\n'), QChar(0x21B5));
                cellule.Valeur = AValeur;
                if (cellule.Prepare && texte == cellule.Texte) return;
                cellule.Prepare = true;
                changee = true;
                cellule.Texte = texte;
                cellule.Dessin = QStaticText(texte);
                cellule.Dessin.setTextFormat(Qt::PlainText);
                cellule.Dessin.setPerformanceHint(QStaticText::AggressiveCaching);
            };
            if (nom.empty()) {
                // A grid cell that no source column feeds.
                static const String vide;
                for (int l = 0; l < NbLignes; ++l) lire(l, vide, SEI_OK);
            } else {
                Vue->ParcourirColonne(nom, lire);
            }
            if (changee) Changees[size_t(c)] = true;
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
    // Only what changed is drawn again: the chosen column's title, and the cells of the columns
    // whose values, outcomes or field changed (cells that read the same stay as drawn).
    void Rafraichir(int AColonneChoisie) {
        Capturer();
        for (int c = 0; c < NbColonnes; ++c) {
            if (Changees[size_t(c)] && NbLignes > 0) emit dataChanged(index(0, c), index(NbLignes - 1, c));
            if (Changees[size_t(c)] || c == AColonneChoisie) emit headerDataChanged(Qt::Horizontal, c, c);
        }
    }
    int rowCount(const QModelIndex& AParent = {}) const override { return AParent.isValid() ? 0 : NbLignes; }
    int columnCount(const QModelIndex& AParent = {}) const override { return AParent.isValid() ? 0 : NbColonnes; }
    String Colonne(int C) const { return Planning ? Sources[size_t(C)] : Correspondance->GetChampSource(C); }
    TChampImport* Champ(int C) const {
        if (!Planning) return Correspondance->GetAssocie(C);
        return Sources[size_t(C)].empty() ? nullptr : Correspondance->GetAssocie(Sources[size_t(C)]);
    }
    // The planning's grid field of a column; nil for the other columns.
    TChampImportGrilleTlx* ChampGrille(int C) const {
        if (!Planning || C < TFrameImportSelectionPlanning::cNbColonnesChamps) return nullptr;
        return Planning->GetChampGrille(C - TFrameImportSelectionPlanning::cNbColonnesChamps);
    }

    void Cellule(int L, int C, String& AValeur, TypeSolutionErreurImportation& ASolution, String& AMessage) const {
        ASolution = SEI_OK;
        const String nom = Colonne(C);
        if (!nom.empty()) Vue->GetInfosChamp(nom, L + 1, AValeur, ASolution, &AMessage);
    }
    QString TitreColonne(int C) const {
        if (const TChampImportGrilleTlx* grille = ChampGrille(C))
            return QString::number(grille->FNumeroSequence);
        TChampImport* champ = Champ(C);
        if (!champ) return QStringLiteral("Champ ignoré");
        String libelle = Table ? Table->GetLibelleChampParNom(champ->GetPath(), false) : String();
        if (libelle.empty()) libelle = champ->Nom();
        return (champ->EstObligatoire() ? QStringLiteral("* ") : QString()) + QTexte(libelle);
    }
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole) const override {
        if (AOrientation != Qt::Horizontal || ASection >= columnCount()) return {};
        if (ARole == Qt::DisplayRole) return TitreColonne(ASection);
        // A sequence that no source column feeds: in italic and greyed.
        const bool eteinte = ChampGrille(ASection) && !Champ(ASection);
        if (ARole == Qt::FontRole) {
            QFont f;
            if (eteinte)
                f.setItalic(true);
            else
                f.setBold(true);
            return f;
        }
        if (ARole == Qt::ForegroundRole)
            return eteinte ? QVariant(QBrush(frame_selection_champs::CouleurMoyenne()))
                           : QVariant();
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

// The titles: one row, or in the planning two, the day's name over its sequences' numbers.
class TEnteteApercu : public QHeaderView {
public:
    TEnteteApercu(TModeleSelectionChamps* AModele, QWidget* AParent)
        : QHeaderView(Qt::Horizontal, AParent), FModele(AModele) {
        setMouseTracking(true);
    }
    // A double click on a grid column's title: the column, and whether on the day's row.
    std::function<void(int, bool)> SurDoubleClicGrille;

    // The first and last columns of that grid column's day.
    std::pair<int, int> Jour(int AColonne) const {
        int debut = AColonne, fin = AColonne;
        const TChampImportGrilleTlx* g = FModele->ChampGrille(AColonne);
        while (g && FModele->ChampGrille(debut - 1) &&
               FModele->ChampGrille(debut - 1)->FNumeroJour == g->FNumeroJour)
            --debut;
        while (g && FModele->ChampGrille(fin + 1) &&
               FModele->ChampGrille(fin + 1)->FNumeroJour == g->FNumeroJour)
            ++fin;
        return {debut, fin};
    }

protected:
    // A title drawn flat, its text centred and cut to its width, a line at its right and bottom
    // edges; a grid column's number on the lower row (the day's row is drawn over all its
    // columns).
    void paintSection(QPainter* APainter, const QRect& ARect, int ASection) const override {
        const QRect r = FModele->ChampGrille(ASection) ? ARect.adjusted(0, ARect.height() / 2, 0, 0) : ARect;
        APainter->save();
        APainter->fillRect(r, palette().color(QPalette::Button));
        APainter->setPen(palette().color(QPalette::Mid));
        APainter->drawLine(r.topRight(), r.bottomRight());
        APainter->drawLine(r.bottomLeft(), r.bottomRight());
        const QVariant police = FModele->headerData(ASection, Qt::Horizontal, Qt::FontRole);
        const QFont f = police.isValid() ? police.value<QFont>() : font();
        const QVariant couleur = FModele->headerData(ASection, Qt::Horizontal, Qt::ForegroundRole);
        APainter->setFont(f);
        APainter->setPen(couleur.isValid() ? couleur.value<QBrush>().color()
                                           : palette().color(QPalette::ButtonText));
        const QRect texte = r.adjusted(4, 0, -4, 0);
        const QString titre = FModele->headerData(ASection, Qt::Horizontal, Qt::DisplayRole).toString();
        APainter->drawText(texte, Qt::AlignCenter,
                           QFontMetrics(f).elidedText(titre, Qt::ElideRight, texte.width()));
        // A field's title carries the mark that its menu opens from: in the planning on the lower
        // half of the title it spans.
        if (!FModele->Planning || ASection < TFrameImportSelectionPlanning::cNbColonnesChamps)
            APainter->drawImage(QPoint(r.left() + r.width() - 25, r.top() + (FModele->Planning ? r.height() / 2 : 0) + 4),
                                FImageTri);
        APainter->restore();
    }
    void paintEvent(QPaintEvent* AEvent) override {
        QHeaderView::paintEvent(AEvent);
        if (!FModele->Planning) return;
        QPainter p(viewport());
        const int haut = height() / 2;
        const QColor moyenne = frame_selection_champs::CouleurMoyenne();
        for (int c = 0; c < count(); ++c) {
            const TChampImportGrilleTlx* g = FModele->ChampGrille(c);
            if (!g || Jour(c).first != c) continue;
            const auto [debut, fin] = Jour(c);
            const int x = sectionViewportPosition(debut);
            const int largeur = sectionViewportPosition(fin) + sectionSize(fin) - x;
            bool avecChamp = false;
            for (int k = debut; k <= fin; ++k) avecChamp = avecChamp || FModele->Champ(k);
            const QRect zone(x, 0, largeur, haut);
            p.fillRect(zone, palette().color(QPalette::Button));
            p.setPen(moyenne);
            p.drawLine(zone.bottomLeft(), zone.bottomRight());
            p.drawLine(x, 0, x, height() - 1); // the day's first column, on both rows
            QFont f = font();
            f.setBold(avecChamp);
            f.setItalic(!avecChamp);
            p.setFont(f);
            p.setPen(avecChamp ? palette().color(QPalette::ButtonText) : moyenne);
            const QString nom = QTexte(largeur <= 60 ? g->GetNomJourCourt() : g->GetNomJourLong());
            p.drawText(zone.adjusted(2, 0, -2, 0), Qt::AlignCenter,
                       QFontMetrics(f).elidedText(nom, Qt::ElideRight, largeur - 4));
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override {
        const int colonne = logicalIndexAt(AEvent->position().toPoint());
        if (AEvent->button() == Qt::LeftButton && FModele->ChampGrille(colonne) && SurDoubleClicGrille) {
            SurDoubleClicGrille(colonne, AEvent->position().y() < height() / 2);
            return;
        }
        QHeaderView::mouseDoubleClickEvent(AEvent);
    }
    void mouseMoveEvent(QMouseEvent* AEvent) override {
        // Over a grid column's titles the pointer tells that a double click maps or unmaps.
        if (FModele->ChampGrille(logicalIndexAt(AEvent->position().toPoint())))
            setCursor(Qt::PointingHandCursor);
        else
            unsetCursor();
        QHeaderView::mouseMoveEvent(AEvent);
    }

private:
    TModeleSelectionChamps* FModele;
    const QImage FImageTri = CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("TriCurseur"));
};

// The grid: the table view's headers, scrolling and sizes; its visible cells painted here from
// the model's copy (no item delegate, no style call per cell). Each column's visible cells are
// drawn once into an image of their own, put together into the viewport's picture, which a repaint
// puts back at once: only a column whose cells, width or visible lines changed is drawn again, only
// a column drawn again or moved is put back into the picture.
class TGrilleApercu : public QTableView {
public:
    TGrilleApercu(TModeleSelectionChamps* AModele, QWidget* AParent) : QTableView(AParent), FModele(AModele) {
        // Every pixel of a repainted zone is painted here: nothing behind it is drawn first.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void reset() override {
        FImages.clear();
        FPlaces.clear();
        QTableView::reset();
    }

protected:
    void dataChanged(const QModelIndex& AHautGauche, const QModelIndex& ABasDroite,
                     const QList<int>& ARoles) override {
        for (int c = AHautGauche.column(); c <= ABasDroite.column(); ++c)
            if (c >= 0 && size_t(c) < FImages.size()) {
                FImages[size_t(c)].Valide = false;
                if (size_t(c) < FPlaces.size()) FPlaces[size_t(c)] = cHorsImage;
            }
        QTableView::dataChanged(AHautGauche, ABasDroite, ARoles);
    }

    void paintEvent(QPaintEvent* AEvent) override {
        QPainter p(viewport());
        const QRect zone = AEvent->rect();
        const QColor fond = palette().color(QPalette::Base);
        const int lignes = FModele->NbLignes, colonnes = FModele->NbColonnes;
        if (lignes == 0 || colonnes == 0) {
            p.fillRect(zone, fond);
            return;
        }
        // The images hold the lines the viewport shows, whatever part of it is repainted.
        int l0 = rowAt(0), l1 = rowAt(viewport()->height() - 1);
        if (l0 < 0) l0 = 0;
        if (l1 < 0) l1 = lignes - 1;
        int c0 = columnAt(zone.left()), c1 = columnAt(zone.right());
        if (c0 < 0) c0 = 0;
        if (c1 < 0) c1 = colonnes - 1;
        const int haut = rowViewportPosition(l0), bas = rowViewportPosition(l1) + rowHeight(l1);
        const QColor texte = palette().color(QPalette::Text), lignesGrille = palette().color(QPalette::Mid);
        const qreal ratio = devicePixelRatioF();
        const QSize taille(int(viewport()->width() * ratio), int(viewport()->height() * ratio));
        const int finColonnes = columnViewportPosition(colonnes - 1) + columnWidth(colonnes - 1);
        if (FImages.size() != size_t(colonnes) || FL0 != l0 || FL1 != l1 || FPolice != font() ||
            FFond != fond || FTexte != texte || FLignesGrille != lignesGrille) {
            FImages.assign(size_t(colonnes), {});
            FL0 = l0;
            FL1 = l1;
            FPolice = font();
            FFond = fond;
            FTexte = texte;
            FLignesGrille = lignesGrille;
            FPolices = {font(), font(), font()};
            FPolices[1].setBold(true);
            FPolices[2].setItalic(true);
            FHauteurTexte = QFontMetrics(font()).height();
            FPlaces.clear();
        }
        // The columns' places: the same scroll and widths put each column where it was.
        std::vector<int> disposition{horizontalOffset()};
        for (int c = 0; c < colonnes; ++c) disposition.push_back(columnWidth(c));
        if (FImage.size() != taille || FFinColonnes != finColonnes || FBas != bas || FHaut != haut ||
            disposition != FDisposition) {
            // The picture made again: the background beyond the cells, every column to put back.
            FImage = QPixmap(taille);
            FImage.setDevicePixelRatio(ratio);
            FImage.fill(fond);
            FFinColonnes = finColonnes;
            FBas = bas;
            FHaut = haut;
            FDisposition = std::move(disposition);
            FPlaces.clear();
        }
        FPlaces.resize(size_t(colonnes), cHorsImage);
        std::optional<QPainter> image;
        for (int c = c0; c <= c1; ++c) {
            const int x = columnViewportPosition(c), largeur = columnWidth(c);
            if (largeur <= 0) continue;
            TImageColonne& colonne = FImages[size_t(c)];
            if (!colonne.Valide || colonne.Largeur != largeur) {
                Dessiner(c, largeur, haut, bas - haut, colonne);
                FPlaces[size_t(c)] = cHorsImage;
            }
            if (FPlaces[size_t(c)] == x) continue;
            if (!image) image.emplace(&FImage);
            image->drawPixmap(x, haut, colonne.Dessin);
            FPlaces[size_t(c)] = x;
        }
        image.reset();
        p.drawPixmap(zone.topLeft(), FImage,
                     QRectF(QPointF(zone.topLeft()) * ratio, QSizeF(zone.size()) * ratio));
    }

private:
    struct TImageColonne {
        QPixmap Dessin;
        int Largeur = 0;
        bool Valide = false;
    };

    // The column's visible cells, its lines at each cell's right and bottom edges, and in the
    // planning its day's and lunch break's lines.
    void Dessiner(int AColonne, int ALargeur, int AHaut, int AHauteur, TImageColonne& AImage) {
        namespace f = frame_selection_champs;
        const qreal ratio = devicePixelRatioF();
        const QSize taille(int(ALargeur * ratio), int(std::max(1, AHauteur) * ratio));
        // The image of the same size is drawn over again.
        if (AImage.Dessin.size() != taille) {
            AImage.Dessin = QPixmap(taille);
            AImage.Dessin.setDevicePixelRatio(ratio);
        }
        AImage.Dessin.fill(FModele->AvecChamp[size_t(AColonne)] ? FFond : f::cFondIgnore);
        QPainter p(&AImage.Dessin);
        int police = -1;
        bool rouge = false;
        p.setPen(FTexte);
        for (int l = FL0; l <= FL1; ++l) {
            const TModeleSelectionChamps::TCellule& cellule = FModele->Lire(l, AColonne);
            if (cellule.Texte.isEmpty()) continue;
            const int voulue = cellule.Solution == SEI_OK ? 0 : f::Perdue(cellule.Solution) ? 1 : 2;
            if (voulue != police) {
                p.setFont(FPolices[size_t(voulue)]);
                police = voulue;
            }
            if ((cellule.Solution != SEI_OK) != rouge) {
                rouge = !rouge;
                p.setPen(rouge ? QColor(Qt::red) : FTexte);
            }
            const QRect r(3, rowViewportPosition(l) - AHaut, ALargeur - 6, rowHeight(l));
            // Only a text wider than its cell is cut.
            const bool coupe = cellule.Dessin.size().width() > r.width();
            if (coupe) p.setClipRect(r);
            p.drawStaticText(QPoint(r.left(), r.top() + (r.height() - FHauteurTexte) / 2), cellule.Dessin);
            if (coupe) p.setClipping(false);
        }
        p.setPen(FLignesGrille);
        p.drawLine(ALargeur - 1, 0, ALargeur - 1, AHauteur - 1);
        for (int l = FL0; l <= FL1; ++l) {
            const int y = rowViewportPosition(l) - AHaut + rowHeight(l) - 1;
            p.drawLine(0, y, ALargeur - 1, y);
        }
        if (FModele->Planning) TracerJourEtDemiPension(p, AColonne, ALargeur, AHauteur);
        AImage.Largeur = ALargeur;
        AImage.Valide = true;
    }

    // A day's first column has a line at its left; the lunch break's first and last sequences
    // one inside the day, in the lunch break's colour.
    void TracerJourEtDemiPension(QPainter& APainter, int AColonne, int ALargeur, int AHauteur) const {
        const TChampImportGrilleTlx* g = FModele->ChampGrille(AColonne);
        if (!g) return;
        const auto couleur = uint32_t(CouleurDemiPension());
        const QColor demiPension(int(couleur & 0xFF), int((couleur >> 8) & 0xFF),
                                 int((couleur >> 16) & 0xFF));
        const TChampImportGrilleTlx* avant = FModele->ChampGrille(AColonne - 1);
        const TChampImportGrilleTlx* apres = FModele->ChampGrille(AColonne + 1);
        const bool premier = !avant || avant->FNumeroJour != g->FNumeroJour;
        const bool dernier = !apres || apres->FNumeroJour != g->FNumeroJour;
        if (premier) {
            APainter.setPen(frame_selection_champs::CouleurMoyenne());
            APainter.drawLine(0, 0, 0, AHauteur - 1);
        } else if (g->GetDebutDemiPension()) {
            APainter.setPen(demiPension);
            APainter.drawLine(0, 0, 0, AHauteur - 1);
        }
        if (!dernier && g->GetFinDemiPension()) {
            APainter.setPen(demiPension);
            APainter.drawLine(ALargeur - 2, 0, ALargeur - 2, AHauteur - 1);
        }
    }

    static constexpr int cHorsImage = INT32_MIN;

    TModeleSelectionChamps* FModele;
    std::vector<TImageColonne> FImages;
    // The viewport's picture, and where each column was put in it (cHorsImage: not there).
    QPixmap FImage;
    std::vector<int> FPlaces;
    int FFinColonnes = -1, FBas = -1, FHaut = -1;
    std::vector<int> FDisposition;
    int FL0 = -1, FL1 = -1;
    QFont FPolice;
    QColor FFond, FTexte, FLignesGrille;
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
    auto* entete = new TEnteteApercu(FModele.get(), AffListe);
    entete->SurDoubleClicGrille = [this](int AColonne, bool ALeJour) {
        BasculerGrille(AColonne - TFrameImportSelectionPlanning::cNbColonnesChamps, ALeJour);
    };
    AffListe->setHorizontalHeader(entete);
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
    QObject::connect(AffListe, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& AIndex) {
        if (FModele->ChampGrille(AIndex.column()))
            BasculerGrille(AIndex.column() - TFrameImportSelectionPlanning::cNbColonnesChamps, false);
    });
    QObject::connect(AffListe->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int ASection) {
        // The planning's menu is its two fields' only.
        if (FModePlanning && ASection >= TFrameImportSelectionPlanning::cNbColonnesChamps) return;
        QMenu* menu = MenuColonne(ASection);
        const QPoint coin(AffListe->columnViewportPosition(ASection), 0);
        menu->popup(AffListe->viewport()->mapToGlobal(coin));
    });
    // A width the user gives a column stays with its name until the source is read again.
    QObject::connect(AffListe->horizontalHeader(), &QHeaderView::sectionResized, this,
                     [this](int ASection, int, int ALargeur) {
                         if (FModePlanning)
                             FLargeursColonnes[IntToStr(ASection)] = ALargeur;
                         else if (FCorrespondance && ASection < FCorrespondance->NbChampsSources())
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
    FImportPlanning = FModePlanning ? dynamic_cast<TImportPlanning*>(AImport) : nullptr;
    if (FModePlanning && !FImportPlanning) FImport = nullptr; // this frame maps a planning only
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
    // The planning's widths stay with their column's number as long as the frame lives.
    if (AReinitialiser && !FModePlanning) FLargeursColonnes.clear();
    const int colonne = AffListe->columnAt(0), ligne = AffListe->rowAt(0);
    FModele->Table = FViewTable;
    FModele->Vue = FViewSimulation;
    FModele->Correspondance = FCorrespondance.get();
    FModele->Planning = FImportPlanning;
    AffListe->horizontalHeader()->setMinimumHeight(
        FImportPlanning ? 2 * (AffListe->fontMetrics().height() + 6) : 0);
    CalculerColonnesSource();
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

std::vector<String> ColonnesSourceDansLOrdre(const TCorrespondanceImport& ACorrespondance) {
    std::vector<String> noms;
    bool numeros = true;
    for (int32_t i = 0; i < ACorrespondance.NbChampsSources(); ++i) {
        noms.push_back(ACorrespondance.GetChampSource(i));
        numeros = numeros && !noms.back().empty() && noms.back().size() < 10 &&
                  std::all_of(noms.back().begin(), noms.back().end(),
                              [](char16_t C) { return C >= u'0' && C <= u'9'; });
    }
    if (numeros)
        std::stable_sort(noms.begin(), noms.end(), [](const String& A, const String& B) {
            return A.size() != B.size() ? A.size() < B.size() : A < B;
        });
    return noms;
}

void TFrameImportSelectionChamps::CalculerColonnesSource() {
    FModele->Sources.clear();
    if (!FImportPlanning || !FCorrespondance) return;
    const std::vector<String> ordre = ColonnesSourceDansLOrdre(*FCorrespondance);
    const int sources = int(ordre.size());
    const int grille = FImportPlanning->GetNbChampsGrille();
    int associees = 0;
    for (int i = 0; i < sources; ++i)
        if (dynamic_cast<TChampImportGrilleTlx*>(FCorrespondance->GetAssocie(i))) ++associees;
    const int champs = TFrameImportSelectionPlanning::cNbColonnesChamps;
    const int autres = std::max(0, sources - champs - associees);
    // R source columns still to show: the fields' own, the grid cells' mapped ones, the rest.
    int reste = sources;
    for (int i = 0; i < champs + grille + autres; ++i) {
        String source;
        if (reste > 0) {
            if (i < champs)
                source = ordre[size_t(i)];
            else if (i < champs + grille)
                source = FCorrespondance->ChampSourceOf(FImportPlanning->GetChampGrille(i - champs));
            else
                source = ordre[size_t(sources - reste)];
            if (!source.empty()) --reste;
        }
        FModele->Sources.push_back(source);
    }
}

void TFrameImportSelectionChamps::BasculerGrille(int APositionGrille, bool ALeJour) {
    if (!FImportPlanning || !FCorrespondance || !FViewSimulation) return;
    TCorrespondanceImport& c = *FCorrespondance;
    const std::vector<TChampImportGrilleTlx*>& grille = FImportPlanning->FGrille;
    const std::vector<String> ordre = ColonnesSourceDansLOrdre(c);
    const int nb = int(grille.size()), sources = int(ordre.size());
    if (APositionGrille < 0 || APositionGrille >= nb) return;
    auto position = [&](TChampImportGrilleTlx* AChamp) {
        const String nom = c.ChampSourceOf(AChamp);
        for (int i = 0; !nom.empty() && i < sources; ++i)
            if (ordre[size_t(i)] == nom) return i;
        return -1;
    };
    auto basculer = [&](int k) {
        const int actuelle = position(grille[size_t(k)]);
        if (actuelle >= 0) {
            // Unmapped: the later mapped cells move back by one source column.
            int col = actuelle;
            c.Associer(ordre[size_t(col)], nullptr);
            for (int j = k + 1; j < nb && col < sources; ++j) {
                const int ancienne = position(grille[size_t(j)]);
                if (ancienne < 0) continue;
                // A list field may sit in several columns: it leaves its own first.
                c.Associer(ordre[size_t(ancienne)], nullptr);
                c.Associer(ordre[size_t(col++)], grille[size_t(j)]);
            }
            return;
        }
        // Mapped: it takes the column of the first mapped cell after it, the later ones moving on.
        std::vector<TChampImportGrilleTlx*> suivants;
        for (int j = k + 1; j < nb; ++j)
            if (position(grille[size_t(j)]) >= 0) suivants.push_back(grille[size_t(j)]);
        int col = suivants.empty() ? -1 : position(suivants.front());
        for (int i = TFrameImportSelectionPlanning::cNbColonnesChamps; col < 0 && i < sources; ++i)
            if (!c.GetAssocie(ordre[size_t(i)])) col = i;
        if (col < 0 || col >= sources) return;
        TChampImportGrilleTlx* enAttente = grille[size_t(k)];
        for (TChampImportGrilleTlx* suivant : suivants) {
            c.Associer(ordre[size_t(col)], enAttente);
            enAttente = suivant;
            if (++col >= sources) return; // the last one ends unmapped
        }
        c.Associer(ordre[size_t(col)], enAttente);
    };
    if (!ALeJour) {
        basculer(APositionGrille);
    } else {
        int debut = APositionGrille, fin = APositionGrille;
        FImportPlanning->GetIndiceDebutFinJour(grille[size_t(APositionGrille)], debut, fin);
        bool aucun = true;
        for (int k = debut; k <= fin; ++k) aucun = aucun && position(grille[size_t(k)]) < 0;
        for (int k = debut; k <= fin; ++k)
            if ((position(grille[size_t(k)]) < 0) == aucun) basculer(k);
    }
    Reconstruire(false);
}

void TFrameImportSelectionChamps::CalculerLargeurs() {
    if (FImportPlanning) {
        // No automatic sizing: each column keeps its number's width.
        for (int c = 0; c < FModele->columnCount(); ++c) {
            const String cle = IntToStr(c);
            auto it = FLargeursColonnes.find(cle);
            const int largeur = it != FLargeursColonnes.end() ? it->second
                                : c < TFrameImportSelectionPlanning::cNbColonnesChamps
                                    ? frame_selection_champs::cLargeurChamp
                                : FModele->ChampGrille(c) ? frame_selection_champs::cLargeurGrille
                                                          : frame_selection_champs::cLargeurAutre;
            QSignalBlocker bloque(AffListe->horizontalHeader());
            AffListe->setColumnWidth(c, largeur);
            FLargeursColonnes[cle] = largeur;
        }
        return;
    }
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
    const String nom =
        FImportPlanning ? FModele->Colonne(AColonne) : FCorrespondance->GetChampSource(AColonne);
    if (nom.empty()) return;
    // The field leaves the column that had it, unless it allows several.
    FCorrespondance->Associer(nom, champ);
    if (FCorrespondanceMemorisee) FCorrespondanceMemorisee->Associer(nom, champ);
    Simuler();
    if (FImportPlanning) {
        const size_t avant = FModele->Sources.size();
        CalculerColonnesSource();
        if (FModele->Sources.size() != avant) {
            FModele->Recharger();
            CalculerLargeurs();
        } else {
            FModele->Rafraichir(AColonne);
        }
    } else {
        FModele->Rafraichir(AColonne);
    }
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
QString TFrameImportSelectionChamps::ColonneSource(int AColonne) const {
    return AColonne >= 0 && AColonne < FModele->columnCount() ? QTexte(FModele->Colonne(AColonne))
                                                              : QString();
}

TFrameImportSelectionPlanning::TFrameImportSelectionPlanning(QWidget* AParent)
    : TFrameImportSelectionChamps(AParent) {
    setObjectName(QStringLiteral("FrameImportSelectionPlanning"));
    FModePlanning = true;
}

int TFrameImportSelectionPlanning::NbColonnesGrille() const {
    return FImportPlanning ? FImportPlanning->GetNbChampsGrille() : 0;
}

QString TFrameImportSelectionPlanning::Jour(int AColonne) const {
    const TChampImportGrilleTlx* g =
        FImportPlanning ? FImportPlanning->GetChampGrille(AColonne - cNbColonnesChamps) : nullptr;
    return g && AColonne >= cNbColonnesChamps ? QTexte(g->GetNomJourLong()) : QString();
}

void TFrameImportSelectionPlanning::BasculerChampGrille(int APositionGrille) {
    BasculerGrille(APositionGrille, false);
}
void TFrameImportSelectionPlanning::BasculerColonne(int APositionGrille) {
    BasculerGrille(APositionGrille, true);
}
