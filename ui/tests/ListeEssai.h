#pragma once
// What the list control's tests share: a string list over a small owner (lines of texts), laid
// out without frame or scroll bars so that its viewport is the widget.

#include "ui/controls/CanevasListe.h"
#include "ui/controls/TlxStringList.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <vector>

struct TListeEssai {
    explicit TListeEssai(std::vector<QString> ANoms = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                         int ALignes = 10) {
        Liste = std::make_unique<TTlxStringList>();
        Liste->SetBorderStyleSingle(false);
        Liste->SetScrollBars(ssNone);
        for (const QString& nom : ANoms)
            Liste->AjouterColonneObj(
                nom, 60,
                [nom](TTlxStringList* L, int, int, QRect& R, TListTlxDrawState) { DessinerTexteCellule(*L->GetCanvasDessin(), R, 3, 0, nom, 2); },
                {},
                [this, nom](TTlxStringList* L, int, int ARow, QRect& R, TListTlxDrawState) {
                    DessinerTexteCellule(*L->GetCanvasDessin(), R, 3, 0, Texte(nom, ARow - L->FixedRows() + 1), 2);
                },
                {});
        Liste->SetFixedCols(0);
        Liste->DefinirNombreLignes(ALignes, 0, 0);
        Liste->show();
        Liste->resize(200, 200);
    }
    static QString Texte(const QString& AColonne, int ALigne) { return AColonne + QString::number(ALigne); }

    // The centre of a cell in the viewport.
    QPoint Centre(int ACol, int ARow) const { return Liste->RectangleCellule(ACol, ARow).center(); }
    QPoint Ligne(int ALigne, int ACol = 0) const { return Centre(ACol, ALigne + Liste->FixedRows() - 1); }
    void Cliquer(int ALigne, Qt::KeyboardModifiers AMod = {}) {
        QTest::mouseClick(Liste->viewport(), Qt::LeftButton, AMod, Ligne(ALigne));
    }
    std::vector<uint32_t> Selection() const {
        std::vector<uint32_t> lignes;
        for (uint32_t n : Liste->Selection()) lignes.push_back(n);
        return lignes;
    }

    std::unique_ptr<TTlxStringList> Liste;
};
