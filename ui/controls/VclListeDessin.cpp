// The list control's painting: the lines and cells of its six zones, the data-row walk that
// lets the owner keep a cursor on its data, and the creation line's label.

#include "ui/controls/CanevasListe.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/VclListe.h"
#include "ui/controls/VqbsSkinData.h"

#include <QPainter>
#include <QPaintEvent>

void TTlxCustomAbstractList::paintEvent(QPaintEvent* AEvent) {
    QPainter p(viewport());
    p.setFont(font());
    TCanevasQPainter canvas(p, AEvent->rect());
    canvas.Police = font();
    FCanevasEcran = &canvas;
    try {
        Peindre(FCanvasDessin ? *FCanvasDessin : canvas, AEvent->rect());
    } catch (...) {
        FCanevasEcran = nullptr;
        throw;
    }
    FCanevasEcran = nullptr;
    // The line of a column being resized or moved, and a cell about to be edited.
    if (FEtatSouris == 3 || FEtatSouris == 2) {
        p.fillRect(QRect(FPosRedim, 0, 1, viewport()->height()), Qt::black);
    } else if ((FEtatSouris == 5 || FEtatSouris == 4) && FLigneDeplacementVisible) {
        InfosDessin info;
        CalculerInfosDessin(info);
        if (FEtatSouris == 5) {
            const int x = PositionColonne(FNumeroArrivee, info);
            p.fillRect(QRect(x - 1, 0, 2, info.LimiteGrilleV), Qt::black);
        } else {
            const int y = PositionLigne(FNumeroArrivee, info);
            p.fillRect(QRect(0, y - 1, info.LimiteGrilleH, 2), Qt::black);
        }
    }
    if (!FCelluleBlanche.isEmpty()) p.fillRect(FCelluleBlanche, Qt::white);
}

TCanevasListe* TTlxCustomAbstractList::GetCanvasDessin() const { return FCanvasDessin ? FCanvasDessin : FCanevasEcran; }

void TTlxCustomAbstractList::DebuterParcours(bool& ADebute, TListCoord ACellule) {
    if (!ADebute) {
        ADebute = true;
        if (SurSauverPointeurs) SurSauverPointeurs(this);
        if (SurAccederAuPremier) SurAccederAuPremier(this, ACellule);
    } else if (SurAvancer) {
        SurAvancer(this, ACellule);
    }
}

void TTlxCustomAbstractList::TerminerParcours(bool ADebute) {
    if (ADebute && SurRestaurerPointeurs) SurRestaurerPointeurs(this);
}

void TTlxCustomAbstractList::Peindre(TCanevasListe& ACanvas, const QRect&) {
    if (SurAfficherInfos) SurAfficherInfos(this);
    InfosDessin info;
    CalculerInfosDessin(info);
    const TObjetSkin& skin = TVqbsSkinData::Standard().Objet(QStringLiteral("liste"));
    const QColor argent(0xC0, 0xC0, 0xC0);
    const QColor lignes = VersQColor(FColor) == argent ? skin.Couleur(QStringLiteral("lignesSurArgent"))
                                                       : VersQColor(CouleurLignes());
    const QColor lignesFixes = VersQColor(CouleurLignesFixes()), fixe = VersQColor(FFixedColor), fond = VersQColor(FColor);
    const int32_t premiereDroite = FColCount - FRightFixedCols;

    // Lines of a zone: horizontal then vertical when vertical lines are on, else the reverse.
    const auto dessinerLignes = [&](bool AVert, bool AHorz, int32_t ACol, int32_t ARow, QRect AZone, const QColor& AOn,
                                    const QColor& AOff) {
        const int gauche = AZone.x(), haut = AZone.y(), droite = AZone.x() + AZone.width(), bas = AZone.y() + AZone.height();
        if ((info.LargeurLigneH == 0 && info.LargeurLigneV == 0) || gauche == droite || haut == bas) return;
        ACanvas.LargeurStylo = std::max(1, info.LargeurLigneH);
        const auto verticales = [&] {
            if (info.LargeurLigneH <= 0 || ACol >= FColCount) return;
            ACanvas.CouleurStylo = AVert ? AOn : AOff;
            int32_t c = ACol;
            int x = gauche + GetColWidths(c) + info.LargeurLigneH / 2;
            do {
                ACanvas.Ligne({x, haut}, {x, bas});
                ++c;
                if (c >= FColCount) break;
                x += GetColWidths(c) + info.LargeurLigneH;
            } while (x <= droite);
        };
        const auto horizontales = [&] {
            if (info.LargeurLigneV <= 0 || ARow >= FRowCount) return;
            ACanvas.CouleurStylo = AHorz ? AOn : AOff;
            ACanvas.LargeurStylo = std::max(1, info.LargeurLigneV);
            int32_t r = ARow;
            int y = haut + GetRowHeights(r) + info.LargeurLigneV / 2;
            do {
                ACanvas.Ligne({gauche, y}, {droite, y});
                ++r;
                if (r >= FRowCount) break;
                y += GetRowHeights(r) + info.LargeurLigneV;
            } while (y <= bas);
            ACanvas.LargeurStylo = std::max(1, info.LargeurLigneH);
        };
        if (AVert) {
            horizontales();
            verticales();
        } else {
            verticales();
            horizontales();
        }
    };
    const auto zone = [](int l, int t, int r, int b) { return QRect(l, t, std::max(0, r - l), std::max(0, b - t)); };
    const bool fv = FOptions.Contains(goFixedVertLine), fh = FOptions.Contains(goFixedHorzLine);
    const bool vv = FOptions.Contains(goVertLine), hh = FOptions.Contains(goHorzLine);

    // Cells of a zone, walking the owner's data over its data rows.
    const auto dessinerCellules = [&](int32_t ACol, int32_t ARow, int AX0, int AY0, int AX1, int AY1, const QColor& AFond,
                                      TListTlxDrawState AEtat) {
        if (ACol >= FColCount) return;
        bool debute = false;
        int y = AY0;
        for (int32_t r = ARow; r < FRowCount && y < AY1; ++r) {
            const int h = GetRowHeights(r);
            const bool creation = FTlxOptions.Contains(AvecCreation) && r == FFixedRows - 1;
            if (FFixedRows == 0 || r >= FFixedRows) DebuterParcours(debute, {ACol, r});
            int x = AX0;
            for (int32_t c = ACol; c < FColCount && x < AX1; ++c) {
                const int w = GetColWidths(c);
                QRect rect(x, y, w, h);
                if (ACanvas.RectVisible(rect)) {
                    TListTlxDrawState etat = AEtat;
                    if (r >= FFixedRows - 1 && !FTlxOptions.Contains(SansSelection) &&
                        EstLigneSelectionnee(uint32_t(r - FFixedRows + 1)))
                        etat.Include(gdSelected);
                    QColor couleurFond = AFond, couleurTexte = palette().color(QPalette::WindowText);
                    if (FDefaultDrawing) {
                        ACanvas.Police = font();
                        if (c < FFixedCols || (r < FFixedRows && !creation)) couleurTexte = VersQColor(CouleurTexteFixe());
                        if (etat.Contains(gdSelected) && c >= FFixedCols && c < premiereDroite) {
                            couleurFond = VersQColor(CouleurSelection());
                            couleurTexte = palette().color(QPalette::HighlightedText);
                        } else if (creation) {
                            couleurFond = VersQColor(FCreateColor);
                            couleurTexte = VersQColor(CouleurTexteCreation());
                        }
                        ACanvas.CouleurPinceau = couleurFond;
                        ACanvas.PinceauVide = false;
                        ACanvas.CouleurPolice = couleurTexte;
                        ACanvas.FillRect(rect);
                    }
                    QRect contenu = rect;
                    DessinerUneCellule(c, r, contenu, etat);
                    if (FDefaultDrawing && etat.Contains(gdFixed) && !creation) {
                        ACanvas.CouleurStylo = palette().color(QPalette::Light);
                        ACanvas.LargeurStylo = 1;
                        if (fv || c == ACol)
                            ACanvas.Polyligne({QPoint(rect.left(), rect.bottom()), rect.topLeft(), rect.topRight()});
                        else
                            ACanvas.Ligne({rect.left() - 1, rect.top()}, rect.topRight());
                    }
                    if (FDefaultDrawing) {
                        ACanvas.CouleurPinceau = couleurFond;
                        ACanvas.CouleurPolice = couleurTexte;
                    }
                }
                x += w + info.LargeurLigneH;
            }
            y += h + info.LargeurLigneV;
        }
        TerminerParcours(debute);
    };

    dessinerLignes(fv, fh, 0, 0, zone(0, 0, info.LimiteFixeH, info.LimiteFixeV), lignesFixes, fixe);
    dessinerLignes(fv, fh, FHautGauche.X, 0, zone(info.LimiteFixeH, 0, info.LimiteDefilementH, info.LimiteFixeV), lignesFixes,
                   fixe);
    dessinerLignes(fv, fh, 0, FHautGauche.Y, zone(0, info.LimiteFixeV, info.LimiteFixeH, info.LimiteGrilleV), lignesFixes,
                   fixe);
    dessinerLignes(vv, hh, FHautGauche.X, FHautGauche.Y,
                   zone(info.LimiteFixeH, info.LimiteFixeV, info.LimiteDefilementH, info.LimiteGrilleV), lignes, fond);
    dessinerLignes(fv, fh, premiereDroite, 0, zone(info.LimiteDefilementH, 0, info.LimiteGrilleH, info.LimiteFixeV2),
                   lignesFixes, fixe);
    dessinerLignes(fv, fh, premiereDroite, FHautGauche.Y,
                   zone(info.LimiteDefilementH, info.LimiteFixeV2, info.LimiteGrilleH, info.LimiteGrilleV), lignesFixes, fixe);

    dessinerCellules(0, 0, 0, 0, info.LimiteFixeH, info.LimiteFixeV, fixe, {gdFixed});
    dessinerCellules(FHautGauche.X, 0, info.LimiteFixeH - FDecalageColonne, 0, info.LimiteDefilementH, info.LimiteFixeV2,
                     fixe, {gdFixed});
    dessinerCellules(0, FHautGauche.Y, 0, info.LimiteFixeV, info.LimiteFixeH, info.LimiteGrilleV, fixe, {gdFixed});
    dessinerCellules(FHautGauche.X, FHautGauche.Y, info.LimiteFixeH - FDecalageColonne, info.LimiteFixeV,
                     info.LimiteDefilementH, info.LimiteGrilleV, fond, {});
    dessinerCellules(premiereDroite, 0, info.LimiteDefilementH, 0, info.LimiteGrilleH, info.LimiteFixeV2, fixe, {gdFixed});
    dessinerCellules(premiereDroite, FHautGauche.Y, info.LimiteDefilementH, info.LimiteFixeV2, info.LimiteGrilleH,
                     info.LimiteGrilleV, fixe, {gdFixed});

    ACanvas.CouleurPinceau = VersQColor(CouleurFond());
    ACanvas.PinceauVide = false;
    if (info.LimiteGrilleH < info.LimiteDefilementH)
        ACanvas.FillRect(zone(info.LimiteGrilleH, 0, info.LimiteDefilementH, info.LimiteGrilleV));
    if (info.LimiteGrilleV < info.EtendueV) ACanvas.FillRect(zone(0, info.LimiteGrilleV, info.EtendueH, info.EtendueV));

    // The creation line's label.
    if (FModeSkinne && FTlxOptions.Contains(AvecCreation) && FModeGlisser != 2 &&
        !(LibelleCreation.isEmpty() && LibelleCreationLong.isEmpty()) && FFixedRows >= 1) {
        const int32_t r = FFixedRows - 1;
        const int y = PositionLigne(r, info);
        const int droite = (info.DerniereColonneVisible == FColCount - 1 ? info.LimiteVisibleH : info.EtendueH) - 1;
        const QRect rect(0, y, droite, GetRowHeights(r));
        QFont gras = font();
        gras.setBold(true);
        ACanvas.Police = gras;
        ACanvas.CouleurPinceau = VersQColor(FCreateColor);
        ACanvas.CouleurPolice = VersQColor(CouleurTexteCreation());
        const QString longue = QStringLiteral("< %1 >").arg(LibelleCreationLong);
        const QString courte = QStringLiteral("< %1 >").arg(LibelleCreation);
        const QString texte =
            (!LibelleCreationLong.isEmpty() && ACanvas.LargeurTexte(longue) < rect.width()) ? longue : courte;
        DessinerTexteCellule(ACanvas, rect, 3, Qt::AlignLeft | Qt::AlignTop, texte, 2);
        ACanvas.Police = font();
    }
}
