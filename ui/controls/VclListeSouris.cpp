// The user's side of the list control: a press selects lines (alone, a Shift range, a Ctrl
// toggle), starts an edit, resizes or moves a column, or starts a drag that deletes the line
// when it is dropped outside the list (once the owner agrees) or hands a move to the owner; the
// keyboard moves the selection, deletes a line and finds one from typed text. A drag shows the
// ghost window; a right press over a title shows its hint.

#include "ui/controls/CouleursQt.h"
#include "ui/controls/VclListe.h"
#include "ui/controls/VqbsSkinData.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {

const TObjetSkin& SkinListeSouris() { return TVqbsSkinData::Standard().Objet(QStringLiteral("liste")); }
QColor CouleurListeSouris(const char* AClef) { return SkinListeSouris().Couleur(QString::fromLatin1(AClef)); }

// A coordinate after an entry moved from AOrigine to ACible: the origin becomes the target,
// those between move by one towards the origin.
int32_t Decaler(int32_t AValeur, int32_t AOrigine, int32_t ACible) {
    if (AValeur == AOrigine) return ACible;
    if (AOrigine < ACible && AValeur > AOrigine && AValeur <= ACible) return AValeur - 1;
    if (AOrigine > ACible && AValeur >= ACible && AValeur < AOrigine) return AValeur + 1;
    return AValeur;
}

} // namespace

// --- Ghosts

void TTlxCustomAbstractList::SuspendreBulles(bool ARestaurer) {
    if (!ARestaurer && !FBullesSuspendues) {
        FBullesSuspendues = true;
        FShowHintSauve = !toolTip().isEmpty();
        QToolTip::hideText();
    } else if (ARestaurer && FBullesSuspendues) {
        FBullesSuspendues = false;
    }
}

void TTlxCustomAbstractList::CreerFantomeSelection() {
    LibererFantome(FFenetreFantome);
    FFenetreFantome = new TFantome;
    FFenetreFantome->SetCaption(QStringLiteral("Sélection"));
    FFenetreFantome->SetCouleur(CouleurListeSouris(FModeGlisser == 4 ? "fantomeSupprimer" : "fantomeDeplacer"));
    FFenetreFantome->StyleBulle = FModeSkinne;
    FFenetreFantome->SansCadre = true;
    FFenetreFantome->MultiLigne = false;
    FFenetreFantome->AvecPointe = false;
    FFenetreFantome->setGeometry(0, 0, FDefaultColWidth + (FModeSkinne ? 16 : 0), FDefaultRowHeight);
    FFenetreFantome->setFont(font());
    FFenetreFantome->SetCouleurTexte(Qt::white);
}

void TTlxCustomAbstractList::CreerFantomeBulle(bool AAncreEnBas) {
    LibererFantome(FFenetreFantome);
    FFenetreFantome = new TFantome;
    FFenetreFantome->AncreEnBas = AAncreEnBas;
    FFenetreFantome->StyleBulle = FModeSkinne;
    FFenetreFantome->SansCadre = true;
    FFenetreFantome->AvecPointe = true;
    FFenetreFantome->MultiLigne = false;
    FFenetreFantome->resize(FModeSkinne ? QSize(FDefaultColWidth + 21, FDefaultRowHeight + 5)
                                        : QSize(FDefaultColWidth, FDefaultRowHeight));
    FFenetreFantome->setFont(TVqbsSkinData::Standard().GetPolice(0));
    FFenetreFantome->SetCouleurTexte(Qt::black);
    FFenetreFantome->SetCouleur(FModeSkinne ? QColor(Qt::white) : CouleurListeSouris("bulle"));
}

void TTlxCustomAbstractList::FermerFantome() {
    LibererFantome(FFenetreFantome);
    FFantomeVisible = false;
    FBulleVisible = false;
    SuspendreBulles(true);
}

QString TTlxCustomAbstractList::TexteBulle(int32_t ACol, int32_t ARow) {
    QString texte = OnTlxHint ? OnTlxHint(this, ACol, ARow) : QString();
    if (texte.isEmpty() && ColonneAvecBulleTitre(ACol + 1)) texte = HintCelluleTitre(ACol + 1);
    return texte;
}

void TTlxCustomAbstractList::CouleursFantomeParDefaut(QColor& AFond, QColor& AForme, QPoint APointClient) const {
    AForme = Qt::white;
    if (rect().contains(APointClient))
        AFond = CouleurListeSouris("fantomeDedans");
    else
        AFond = CouleurListeSouris(FModeGlisser == 4 ? "fantomeSupprimer" : "fantomeDeplacer");
}

// A title's hint in the library's balloon (with its tail, anchored at its bottom): above the cell
// in the skinned mode, else at the cell below (the cell itself when the list has no room below
// its titles). The balloon made by the press is reused as the pointer moves over the titles.
void TTlxCustomAbstractList::PlacerBulle(TListCoord ACellule) {
    const QString texte = TexteBulle(ACellule.X, ACellule.Y);
    if (texte.isEmpty()) return;
    if (!FBulleVisible || !FFenetreFantome) {
        SuspendreBulles(false);
        CreerFantomeBulle(true);
    }
    FFenetreFantome->SetCaption(texte);
    const QRect cellule = RectangleCellule(ACellule.X, ACellule.Y);
    QPoint point;
    if (FModeSkinne) {
        point = QPoint(cellule.center().x() - FFenetreFantome->width() / 2, cellule.top() - FFenetreFantome->height());
    } else {
        const bool basse = viewport()->height() < (FFixedRows + 1) * FDefaultRowHeight;
        const QRect dessous = basse ? cellule : RectangleCellule(ACellule.X, ACellule.Y + 1);
        point = (dessous.isEmpty() ? cellule : dessous).topLeft();
    }
    PlacerFantome(FFenetreFantome, viewport()->mapToGlobal(point), true);
    FFenetreFantome->show();
    FFenetreFantome->raise();
    FFenetreFantome->update();
    FBulleVisible = true;
}

bool TTlxCustomAbstractList::viewportEvent(QEvent* AEvent) {
    // The tool tips are the list's own (its title hints).
    if (AEvent->type() == QEvent::ToolTip) return true;
    return QAbstractScrollArea::viewportEvent(AEvent);
}

// --- Mouse

void TTlxCustomAbstractList::mouseDoubleClickEvent(QMouseEvent* AEvent) {
    const uint8_t modeAvant = FModeGlisser;
    const bool editionPossible = AEvent->button() == Qt::LeftButton && FTlxOptions.Contains(AvecModification) &&
                                 FEditable && !(AEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    const QPoint p = AEvent->position().toPoint();
    const TListCoord cellule = CelluleALaPosition(p.x(), p.y());
    if (editionPossible && cellule.Y >= FFixedRows && cellule.X >= FFixedCols) {
        // A double click on a data cell of a list that modifies its lines.
        if (!EstLigneSelectionnee(uint32_t(cellule.Y - FFixedRows + 1))) SelectionnerLigne(cellule);
        EditerLigne(p.x(), p.y());
        (void)modeAvant;
        return;
    }
    mousePressEvent(AEvent);
    if (AEvent->button() == Qt::LeftButton && OnDblClick) OnDblClick(this);
}

void TTlxCustomAbstractList::mousePressEvent(QMouseEvent* AEvent) {
    const QPoint p = AEvent->position().toPoint();
    const int X = p.x(), Y = p.y();
    if (IControleDynamiqueSaisie* saisie = ControleDynamiqueCourant(); saisie && saisie->EstEnCours()) {
        saisie->TerminerSaisie(true);
        return;
    }
    if (SaisieDynamiqueEnCours() || FEditionEnCours) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    if (AEvent->button() == Qt::LeftButton && FBulleVisible) return;
    FTexteRecherche.clear();
    DernierEtatShift = AEvent->modifiers();
    if (focusPolicy() != Qt::NoFocus && isEnabled()) setFocus(Qt::MouseFocusReason);

    if (AEvent->button() == Qt::RightButton && FShowTlxHint) {
        const TListCoord c = CelluleALaPosition(X, Y);
        if (c.Y >= 0 && (ColonneAvecBulleTitre(c.X + 1) || (OnTlxHint && !OnTlxHint(this, c.X, c.Y).isEmpty()))) {
            const bool titre = c.Y < FFixedRows && !(FTlxOptions.Contains(AvecCreation) && c.Y == FFixedRows - 1);
            if (titre || c.Y == 0) PlacerBulle(c);
        }
    } else if (AEvent->button() == Qt::LeftButton) {
        InfosDessin info;
        int32_t decalage = 0, position = 0, numero = -1;
        uint8_t etat = 0;
        CalculerEtatRedimensionnement(X, Y, info, decalage, position, numero, etat);
        if (etat != 0) {
            FEtatSouris = etat;
            FNumeroRedim = numero;
            FPosRedim = position;
            FDecalRedim = decalage;
            viewport()->update();
            if (OnMouseDown) OnMouseDown(this, AEvent->button(), AEvent->modifiers(), X, Y);
            return;
        }
        CalculerInfosDessin(info);
        const TListCoord c = CoordonneesCellule(X, Y, info);
        if (c.Y < 0 || Y > info.LimiteGrilleV) {
            if (OnMouseDown) OnMouseDown(this, AEvent->button(), AEvent->modifiers(), X, Y);
            return;
        }
        const Qt::KeyboardModifiers m = AEvent->modifiers();
        if (c.X < FFixedCols || c.Y < FFixedRows) {
            if (FTlxOptions.Contains(AvecCreation) && c.Y == FFixedRows - 1 && FEditable) {
                EditerCreation(X, Y);
            } else if (c.X < FFixedCols && c.Y >= FFixedRows && FOptions.Contains(goRowMoving)) {
                FEtatSouris = 4;
                FNumeroDepart = FNumeroArrivee = c.Y;
                FLigneDeplacementVisible = true;
                viewport()->update();
            } else if (c.Y < FFixedRows && c.X >= FFixedCols && FOptions.Contains(goColMoving)) {
                FEtatSouris = 5;
                FNumeroDepart = FNumeroArrivee = c.X;
                FLigneDeplacementVisible = true;
                viewport()->update();
            }
        } else {
            FModeGlisser = 0;
            FOptions.Exclude(goEditing);
            FOptions.Include(goRangeSelect);
            const uint32_t ligne = uint32_t(c.Y - FFixedRows + 1);
            const auto demarrerGlisser = [&](int ADelai) {
                delete FMinuterieGlisser;
                FMinuterieGlisser = new QTimer(this);
                FMinuterieGlisser->setSingleShot(true);
                FMinuterieGlisser->setInterval(ADelai);
                FPointPression = viewport()->mapToGlobal(p);
                FCellulePression = c;
                FDerniereCelluleFantome = c;
                QObject::connect(FMinuterieGlisser, &QTimer::timeout, this, [this] { AfficherFantome(); });
                FMinuterieGlisser->start();
            };
            if ((m & Qt::ControlModifier) && (m & Qt::AltModifier)) {
                if (FTlxOptions.Contains(AvecDeplacement)) {
                    FModeGlisser = 64;
                    demarrerGlisser(SkinListeSouris().Entier(QStringLiteral("delaiDeplacement")));
                }
            } else if ((m & Qt::ShiftModifier) && FTlxOptions.Contains(AvecMultiSelec)) {
                EtendreSelection(c);
            } else if (((m & Qt::ControlModifier) || FTlxOptions.Contains(AvecToggle)) &&
                       (FTlxOptions.Contains(AvecMultiSelec) || EstLigneSelectionnee(ligne))) {
                BasculerLigne(c);
            } else {
                SelectionnerLigne(c);
                if (FEditable && FTlxOptions.Contains(AvecSuppression)) {
                    FModeGlisser = 4;
                    demarrerGlisser(SkinListeSouris().Entier(QStringLiteral("delaiSuppression")));
                }
            }
            if (OnClick) OnClick(this);
        }
    }
    if (!FBulleVisible && focusPolicy() != Qt::NoFocus && isVisible()) setFocus(Qt::MouseFocusReason);
    if (OnMouseDown) {
        try {
            OnMouseDown(this, AEvent->button(), AEvent->modifiers(), X, Y);
        } catch (...) {
            if (FEtatSouris == 4 || FEtatSouris == 5) {
                FLigneDeplacementVisible = false;
                FEtatSouris = 0;
                viewport()->update();
            }
        }
    }
}

void TTlxCustomAbstractList::EtendreSelection(TListCoord ACellule) {
    const uint32_t ligne = uint32_t(ACellule.Y - FFixedRows + 1);
    if (FSelection.FCount == 0 || EstLigneSelectionnee(ligne)) return;
    const uint32_t premiere = FSelection.FItems[0], derniere = FSelection.FItems[size_t(FSelection.FCount - 1)];
    const uint32_t de = ligne > derniere ? premiere : ligne, a = ligne > derniere ? ligne : derniere;
    TypeEnsembleCardinal nouvelle;
    for (uint32_t n = de; n <= a; ++n)
        if (PeutSelectionner({ACellule.X, int32_t(n) + FFixedRows - 1})) nouvelle.Add(n);
    AffecterSelection(nouvelle);
    SignalerSelection(this);
}

void TTlxCustomAbstractList::BasculerLigne(TListCoord ACellule) {
    if (ACellule.Y < FFixedRows) return;
    FModeGlisser = 0;
    FOptions.Exclude(goEditing);
    FOptions.Include(goRangeSelect);
    const uint32_t ligne = uint32_t(ACellule.Y - FFixedRows + 1);
    TypeEnsembleCardinal nouvelle = FSelection;
    if (EstLigneSelectionnee(ligne))
        nouvelle.Remove(ligne);
    else if (PeutSelectionner(ACellule))
        nouvelle.Add(ligne);
    AffecterSelection(nouvelle);
    SignalerSelection(this);
}

void TTlxCustomAbstractList::AfficherFantome() {
    if (FMinuterieGlisser) FMinuterieGlisser->stop();
    const bool permis = (FModeGlisser == 4 && PeutSupprimer(FCellulePression)) ||
                        (FModeGlisser == 64 && PeutDeplacer(FCellulePression));
    if (permis) {
        SuspendreBulles(false);
        FFantomeVisible = true;
        CreerFantomeSelection();
        QString texte = SurAccederInfoFantome ? SurAccederInfoFantome(this, FCellulePression.X, FCellulePression.Y) : QString();
        if (texte.isEmpty()) texte = QString(12, u' ');
        FFenetreFantome->SetCaption(texte);
        if (FShowTlxLigne && SurAccederInfoFantome) {
            ColorerFantome(FFenetreFantome, FPointPression, mapFromGlobal(FPointPression), width(), height());
        } else {
            QColor fond = FFenetreFantome->Couleur(), forme = FFenetreFantome->CouleurTexte();
            if (SurAccederCouleursFantome)
                SurAccederCouleursFantome(this, fond, forme);
            else
                CouleursFantomeParDefaut(fond, forme, mapFromGlobal(FPointPression));
            FFenetreFantome->SetCouleur(fond);
            FFenetreFantome->SetCouleurTexte(forme);
            PlacerFantome(FFenetreFantome, FPointPression, false);
        }
        FFenetreFantome->show();
        FFenetreFantome->raise();
    }
    if (FMinuterieGlisser) FMinuterieGlisser->deleteLater();
    FMinuterieGlisser = nullptr;
}

void TTlxCustomAbstractList::mouseMoveEvent(QMouseEvent* AEvent) {
    DernierEtatShift = AEvent->modifiers();
    const QPoint p = AEvent->position().toPoint();
    const QPoint global = viewport()->mapToGlobal(p);
    if (FFantomeVisible && FFenetreFantome) {
        if (FShowTlxLigne && SurAccederInfoFantome) {
            const TListCoord c = CelluleALaPosition(p.x(), p.y());
            if (!(c == FDerniereCelluleFantome)) {
                FDerniereCelluleFantome = c;
                QString texte = SurAccederInfoFantome(this, c.X, c.Y);
                FFenetreFantome->SetCaption(texte.isEmpty() ? QString(12, u' ') : texte);
            }
            ColorerFantome(FFenetreFantome, global, mapFromGlobal(global), width(), height());
        } else if (!FFenetreFantome->Caption().isEmpty()) {
            QColor fond = FFenetreFantome->Couleur(), forme = FFenetreFantome->CouleurTexte();
            if (SurAccederCouleursFantome)
                SurAccederCouleursFantome(this, fond, forme);
            else
                CouleursFantomeParDefaut(fond, forme, mapFromGlobal(global));
            FFenetreFantome->SetCouleur(fond);
            FFenetreFantome->SetCouleurTexte(forme);
            PlacerFantome(FFenetreFantome, global, false);
        }
        return;
    }
    const int seuil = SkinListeSouris().Entier(QStringLiteral("seuilGlisser"));
    if (MinuterieGlisserActive() &&
        (std::abs(global.x() - FPointPression.x()) > seuil || std::abs(global.y() - FPointPression.y()) > seuil)) {
        AfficherFantome();
        return;
    }
    switch (FEtatSouris) {
    case 2:
    case 3:
        FPosRedim = (FEtatSouris == 2 ? p.y() : p.x()) + FDecalRedim;
        viewport()->update();
        break;
    case 4:
    case 5: {
        const QPoint dedans(std::clamp(p.x(), 0, viewport()->width() - 1), std::clamp(p.y(), 0, viewport()->height() - 1));
        const TListCoord c = CelluleALaPosition(dedans.x(), dedans.y());
        const int32_t cible = FEtatSouris == 4 ? c.Y : c.X;
        if (cible >= 0 && cible != FNumeroArrivee && cible >= (FEtatSouris == 4 ? FFixedRows : FFixedCols)) {
            FNumeroArrivee = cible;
            viewport()->update();
        }
        break;
    }
    default:
        viewport()->setCursor(EstSurZoneRedimensionnement(p.x(), p.y()) ? Qt::SplitHCursor : FCurseurNormal);
        if (FShowTlxHint) {
            const TListCoord c = CelluleALaPosition(p.x(), p.y());
            const bool titre = c.Y >= 0 && c.Y < FFixedRows && !(FTlxOptions.Contains(AvecCreation) && c.Y == FFixedRows - 1);
            if (titre && !TexteBulle(c.X, c.Y).isEmpty()) {
                viewport()->setCursor(Qt::PointingHandCursor);
                if (FBulleVisible && FFenetreFantome && FFenetreFantome->Caption() != TexteBulle(c.X, c.Y))
                    PlacerBulle(c);
            } else if (FBulleVisible && FFenetreFantome) {
                // Hidden while the pointer is off the titles, closed once it leaves the list.
                FFenetreFantome->hide();
                FFenetreFantome->SetCaption(QString());
                if (!viewport()->rect().contains(p)) FermerFantome();
            }
        }
        break;
    }
}

void TTlxCustomAbstractList::mouseReleaseEvent(QMouseEvent* AEvent) {
    const QPoint p = AEvent->position().toPoint();
    if (FMinuterieGlisser) {
        FMinuterieGlisser->stop();
        FMinuterieGlisser->deleteLater();
        FMinuterieGlisser = nullptr;
    }
    DernierEtatShift = AEvent->modifiers();
    if (AEvent->button() == Qt::RightButton && FBulleVisible) {
        FermerFantome();
        return;
    }
    if (!FFantomeVisible) {
        const uint8_t etat = FEtatSouris;
        FEtatSouris = 0;
        FLigneDeplacementVisible = false;
        InfosDessin info;
        CalculerInfosDessin(info);
        if (etat == 2 || etat == 3) {
            const bool lignes = etat == 2;
            int32_t bord = lignes ? info.LimiteFixeV : info.LimiteFixeH;
            for (int32_t i = lignes ? FHautGauche.Y : FHautGauche.X; i < FNumeroRedim; ++i)
                bord += (lignes ? GetRowHeights(i) + info.LargeurLigneV : GetColWidths(i) + info.LargeurLigneH);
            const int32_t taille = FPosRedim - bord;
            if (taille > 1) {
                if (lignes)
                    SetRowHeights(FNumeroRedim, taille);
                else
                    SetColWidths(FNumeroRedim, taille);
            }
            viewport()->update();
        } else if ((etat == 4 || etat == 5) && FNumeroArrivee != FNumeroDepart) {
            const int32_t de = FNumeroDepart, a = FNumeroArrivee;
            if (etat == 5) {
                if (!FLargeursColonnes.empty()) {
                    DeplacerDansEtendue(FLargeursColonnes, de + 1, a + 1);
                    DeplacerDansEtendue(FTabStops, de + 1, a + 1);
                }
                FCourant.X = Decaler(FCourant.X, de, a);
                FAncre.X = Decaler(FAncre.X, de, a);
                ColonneDeplacee(de, a);
                LargeursColonnesChangees();
            } else {
                if (!FHauteursLignes.empty()) {
                    DeplacerDansEtendue(FHauteursLignes, de + 1, a + 1);
                    HauteursLignesChangees();
                }
                FCourant.Y = Decaler(FCourant.Y, de, a);
                FAncre.Y = Decaler(FAncre.Y, de, a);
                LigneDeplacee(de, a);
            }
            viewport()->update();
        } else if (etat != 0) {
            viewport()->update();
        }
        return;
    }
    FermerFantome();
    const QPoint dansListe = mapFromGlobal(viewport()->mapToGlobal(p));
    if (FModeGlisser == 4 && (FSuppressionPartout || !QRect(0, 0, width(), height()).contains(dansListe)))
        SignalerSuppression();
    else
        SignalerDeplacement(AEvent->button(), AEvent->modifiers(), p.x(), p.y());
    FModeGlisser = 0;
}

// --- Keyboard

void TTlxCustomAbstractList::keyPressEvent(QKeyEvent* AEvent) {
    DernierEtatShift = AEvent->modifiers();
    int cle = AEvent->key();
    if (OnKeyDown) OnKeyDown(this, cle, AEvent->modifiers());
    if (!ToucheAcceptee(cle, AEvent->modifiers())) cle = 0;
    InfosDessin info;
    CalculerInfosDessin(info);
    TListCoord cible = FCourant, hautGauche = FHautGauche;
    const int32_t page = PageVisible(info);
    bool selectionner = false, editionFinie = false;
    const bool ctrl = AEvent->modifiers() & Qt::ControlModifier;
    if (ctrl) {
        switch (cle) {
        case Qt::Key_PageUp: cible.Y = FHautGauche.Y; break;
        case Qt::Key_PageDown: cible.Y = info.DerniereLigneVisible; break;
        case Qt::Key_End: cible = {FColCount - 1, FRowCount - 1}; break;
        case Qt::Key_Home: cible = {FFixedCols, FFixedRows}; break;
        case Qt::Key_Up: --hautGauche.Y; break;
        case Qt::Key_Down: ++hautGauche.Y; break;
        default: break;
        }
    } else {
        if (FSelection.FCount != 0) cible.Y = int32_t(FSelection.FItems[0]) + FFixedRows - 1;
        switch (cle) {
        case Qt::Key_Escape:
            if (EditionPossible() && FModeGlisser == 2) {
                SignalerSelection(this);
                editionFinie = true;
            }
            break;
        case Qt::Key_PageUp:
            cible.Y = cible.Y - page < FFixedRows ? FFixedRows : cible.Y - page;
            selectionner = true;
            break;
        case Qt::Key_PageDown:
            cible.Y = cible.Y >= FRowCount - page - 1 ? FRowCount - 1 : cible.Y + page;
            selectionner = true;
            break;
        case Qt::Key_End:
            cible.Y = FRowCount - 1;
            selectionner = true;
            break;
        case Qt::Key_Home:
            cible.Y = FFixedRows;
            selectionner = true;
            break;
        case Qt::Key_Up:
            if (cible.Y > FFixedRows) --cible.Y;
            selectionner = true;
            break;
        case Qt::Key_Down:
            // With nothing selected the current line gets selected without moving.
            if (cible.Y < FRowCount - 1 && FSelection.FCount != 0) ++cible.Y;
            selectionner = true;
            break;
        case Qt::Key_Delete:
            if (FSelection.FCount != 0) {
                const TListCoord c{FFixedCols, int32_t(FSelection.FItems[0]) + FFixedRows - 1};
                if (PeutSupprimer(c)) SignalerSuppression();
            }
            AEvent->accept();
            return;
        default: break;
        }
    }
    // Escape is the window's (a rounded form closes on it) unless it ended the list's own edit.
    const bool pourLaFenetre = cle == Qt::Key_Escape && !editionFinie;
    if (FFixedRows >= FRowCount) {
        AEvent->setAccepted(!pourLaFenetre);
        return;
    }
    if (selectionner) {
        FTexteRecherche.clear();
        SelectionnerLigne(cible);
        if (cible.Y < hautGauche.Y || cible.Y > hautGauche.Y + page - 1) hautGauche.Y = cible.Y;
    }
    if (cle != 0 && (selectionner || ctrl || cle == Qt::Key_Escape)) {
        AppliquerCibleClavier(cible, hautGauche, !(AEvent->modifiers() & Qt::ShiftModifier));
        AEvent->accept();
    }
    if (cle == Qt::Key_Escape) {
        AEvent->setAccepted(!pourLaFenetre);
        return;
    }
    // The characters: Enter while editing is possible, and the typed search.
    const QString texte = AEvent->text();
    if (cle == Qt::Key_Return || cle == Qt::Key_Enter) {
        AEvent->accept();
        return;
    }
    if (!texte.isEmpty() && !ctrl) TaperRecherche(texte[0], cle == Qt::Key_Backspace);
}

void TTlxCustomAbstractList::AppliquerCibleClavier(TListCoord ACible, TListCoord AHautGauche, bool ADeplacerAncre) {
    InfosDessin info;
    CalculerInfosDessin(info);
    const TListCoord max = CalculerHautGaucheMax({FColCount - 1, FRowCount - 1}, info);
    AHautGauche.X = std::clamp(AHautGauche.X, FFixedCols, std::max(FFixedCols, max.X));
    AHautGauche.Y = std::clamp(AHautGauche.Y, FFixedRows, std::max(FFixedRows, max.Y));
    if (!(AHautGauche == FHautGauche)) DeplacerHautGauche(AHautGauche.X, AHautGauche.Y);
    ACible.X = std::clamp(ACible.X, FFixedCols, std::max(FFixedCols, FColCount - 1));
    ACible.Y = std::clamp(ACible.Y, FFixedRows, std::max(FFixedRows, FRowCount - 1));
    if (ACible.X < FColCount && ACible.Y < FRowCount &&
        (ACible.X != FCourant.X || (ACible.Y != FCourant.Y && !EditionPossible())))
        ActiverCellule(ACible.X, ACible.Y, ADeplacerAncre);
    if (focusPolicy() != Qt::NoFocus && isVisible()) setFocus(Qt::OtherFocusReason);
}

void TTlxCustomAbstractList::TaperRecherche(QChar ACaractere, bool AEffacement) {
    if (!SurParseur) return;
    const bool accepte = ACaractere.isLetterOrNumber() || ACaractere.isPunct() || ACaractere == u' ' || AEffacement;
    if (!accepte) return;
    const TDateTime maintenant = ::Now();
    const double delai = SkinListeSouris().Entier(QStringLiteral("delaiRecherche")) / MSecsPerDay;
    if (double(maintenant) - double(FHeureDerniereFrappe) > delai) FTexteRecherche.clear();
    if (AEffacement)
        FTexteRecherche.chop(1);
    else
        FTexteRecherche += ACaractere;
    FHeureDerniereFrappe = maintenant;
    const int32_t ligne = SurParseur(this, FTexteRecherche);
    if (ligne < 0 || FFixedRows >= FRowCount) return;
    const int32_t ligneGrille = std::clamp(ligne + FFixedRows - 1, FFixedRows, FRowCount - 1);
    const int32_t premiere = FSelection.FCount ? int32_t(FSelection.FItems[0]) + FFixedRows - 1 : -1;
    if (ligneGrille == premiere && FSelection.FCount != 0) return;
    InfosDessin info;
    CalculerInfosDessin(info);
    const int32_t page = PageVisible(info);
    TListCoord hautGauche = FHautGauche;
    const TListCoord cible{FCourant.X, ligneGrille};
    SelectionnerLigne(cible);
    if (ligneGrille < hautGauche.Y || ligneGrille > hautGauche.Y + page - 1) hautGauche.Y = ligneGrille;
    AppliquerCibleClavier(cible, hautGauche, true);
}

void TTlxCustomAbstractList::SetPopupMenu(QMenu* AMenu) { FPopupMenu = AMenu; }

QMenu* TTlxCustomAbstractList::ContextMenuPopup() const { return FPopupMenu; }

void TTlxCustomAbstractList::contextMenuEvent(QContextMenuEvent* AEvent) {
    // A mouse request comes through the viewport, in its coordinates; a keyboard one to the list.
    const QPoint p = AEvent->reason() == QContextMenuEvent::Mouse ? AEvent->pos() : viewport()->mapFrom(this, AEvent->pos());
    if (AEvent->reason() == QContextMenuEvent::Mouse && !viewport()->rect().contains(p)) {
        QAbstractScrollArea::contextMenuEvent(AEvent);
        return;
    }
    const QPoint point = AEvent->reason() == QContextMenuEvent::Mouse ? p : QPoint(0, 0);
    const TListCoord c = CelluleALaPosition(point.x(), point.y());
    // The menu is about the line under the mouse: a line not selected yet is selected alone
    // first, as a click selects it; a line of the selection keeps the selection whole.
    if (AEvent->reason() == QContextMenuEvent::Mouse && c.X >= 0 && c.Y >= FFixedRows && c.Y < FRowCount &&
        !EstLigneSelectionnee(uint32_t(c.Y - FFixedRows + 1))) {
        SelectionnerLigne(c);
        if (OnClick) OnClick(this);
    }
    if (OnContextPopup && OnContextPopup(this, p)) return;
    // The list's menu pops up only over a selected line.
    if (c.Y < FFixedRows || !EstLigneSelectionnee(uint32_t(c.Y - FFixedRows + 1))) return;
    if (FPopupMenu) {
        FEtatSouris = 0;
        FPopupMenu->popup(viewport()->mapToGlobal(point));
    }
    AEvent->accept();
}

void TTlxCustomAbstractList::focusInEvent(QFocusEvent* AEvent) {
    QAbstractScrollArea::focusInEvent(AEvent);
    InvaliderZone(RectangleSelection());
}

void TTlxCustomAbstractList::focusOutEvent(QFocusEvent* AEvent) {
    if (FFantomeVisible) FermerFantome();
    QAbstractScrollArea::focusOutEvent(AEvent);
    InvaliderZone(RectangleSelection());
}

void TTlxCustomAbstractList::enterEvent(QEnterEvent* AEvent) {
    QAbstractScrollArea::enterEvent(AEvent);
    if (OnMouseEnter) OnMouseEnter(this);
}

void TTlxCustomAbstractList::leaveEvent(QEvent* AEvent) {
    QAbstractScrollArea::leaveEvent(AEvent);
    if (FFantomeVisible && !(QApplication::mouseButtons() & Qt::LeftButton)) FermerFantome();
    if (OnMouseLeave) OnMouseLeave(this);
}

// --- Edits (a list without editing order; the string list walks its columns)

void TTlxCustomAbstractList::OffsetCreation(TypeToucheDeValidation ATouche, TListCoord& AOffset) {
    AOffset = ATouche == tvRetour ? TListCoord{1, 0} : TListCoord{0, 0};
}

void TTlxCustomAbstractList::OffsetModification(TypeToucheDeValidation ATouche, TListCoord& AOffset) {
    switch (ATouche) {
    case tvRetour:
    case tvFlecheBas:
    case tvPageBas: AOffset = {0, 1}; break;
    case tvTabulationArriere:
    case tvDebut:
    case tvFlecheGauche: AOffset = {-1, 0}; break;
    case tvFlecheHaut:
    case tvPageHaut: AOffset = {0, -1}; break;
    case tvTabulationAvant:
    case tvFin:
    case tvFlecheDroite: AOffset = {1, 0}; break;
    default: AOffset = {0, 0}; break;
    }
}

void TTlxCustomAbstractList::OffsetEditionParDefaut(TListCoord, TypeToucheDeValidation ATouche, TListCoord& AOffset) const {
    if (FModeGlisser == 2)
        OffsetCreation(ATouche, AOffset);
    else
        OffsetModification(ATouche, AOffset);
}

void TTlxCustomAbstractList::DebuterEdition(uint8_t AMode) {
    FModeGlisser = AMode;
    FOptions.Exclude(goRangeSelect);
    FOptions.Include(goEditing);
}

void TTlxCustomAbstractList::FinirEdition() {
    FModeGlisser = 0;
    FOptions.Exclude(goEditing);
    FOptions.Include(goRangeSelect);
}

void TTlxCustomAbstractList::EditerUneCellule(int32_t AColonne, TListCoord ACellule, bool AModification, bool& AContinuer,
                                              TypeToucheDeValidation& ATouche) {
    DeplacerCourant(ACellule.X, ACellule.Y, true);
    if (FBlancAvantEdition) {
        FCelluleBlanche = RectangleCellule(ACellule.X, ACellule.Y);
        viewport()->update(FCelluleBlanche);
    }
    FEditionEnCours = true;
    if (AModification) SuspendreBulles(false);
    FDerniereCelluleEditee = ACellule;
    const auto nettoyer = [&] {
        FEditionEnCours = false;
        FDerniereCelluleEditee = {-1, -1};
        SuspendreBulles(true);
        if (!FCelluleBlanche.isEmpty()) viewport()->update(FCelluleBlanche);
        FCelluleBlanche = QRect();
    };
    try {
        AppliquerEdition(AColonne, ACellule.X, ACellule.Y, AContinuer, ATouche);
    } catch (...) {
        nettoyer();
        throw;
    }
    nettoyer();
}

void TTlxCustomAbstractList::EditerCreation(int32_t AX, int32_t AY) {
    const TListCoord c = CelluleALaPosition(AX, AY);
    if (!PeutCreer(c)) {
        if (OnClick) OnClick(this);
        return;
    }
    ViderSelection();
    DebuterEdition(2);
    DeplacerCourant(c.X, c.Y, true);
    if (OnClick) OnClick(this);
}

void TTlxCustomAbstractList::EditerLigne(int32_t AX, int32_t AY) {
    const TListCoord c = CelluleALaPosition(AX, AY);
    if (!PeutModifier(c)) {
        if (OnDblClick) OnDblClick(this);
        return;
    }
    SignalerModification();
    DebuterEdition(8);
    TypeEnsembleCardinal une;
    une.Add(uint32_t(c.Y - FFixedRows + 1));
    AffecterSelection(une);
    DeplacerCourant(c.X, c.Y, true);
    RendreSelectionVisible();
    SignalerSelection(this);
    FinirEdition();
    if (OnDblClick) OnDblClick(this);
}
