#pragma once
// A list's export as delimited text: the list is drawn once more, cell by cell, on a canvas
// that draws nothing and records the texts written into each cell and the last picture drawn
// there; each row becomes one line (the creation line excepted). A cell that shows only a
// picture gets its text from the owner's hook, else from the picture converter.

#include <QChar>
#include <QImage>
#include <QStringList>

#include <functional>

class QObject;
class TTlxCustomAbstractList;

// The text of a cell shown as a picture: AColonne the display rank, ALigne the line; ANomCol
// receives the column's name.
using TSurAccederHintEvent =
    std::function<QString(QObject* ASender, int AColonne, int ALigne, QString& ANomCol, int& ALargeurSup)>;

// Gives a text for a picture drawn in a cell.
class IConvertisseurImageTexte {
public:
    virtual bool TexteImage(const QImage& AGraphic, QString& ATexte) = 0;

protected:
    ~IConvertisseurImageTexte() = default;
};

// The library's replacement-text provider for pictures, which the skinned list's copy as text
// asks: the image cache, set at start-up; null until set.
IConvertisseurImageTexte*& FournisseurTexteRemplacementGlobal();

// ALignes: one line per exported row; ANombreColonnes: the list's column count. ANomsColonnes,
// when given, collects the names of the columns whose picture cells found no text.
void ExporterListeEnTexte(TTlxCustomAbstractList& AListe, QChar ADelimiteur, QObject* ASender, QStringList& ALignes,
                          QStringList* ANomsColonnes, int& ANombreColonnes, const TSurAccederHintEvent& ASurAccederHint,
                          IConvertisseurImageTexte* AConvertisseur);
// The texts joined by the delimiter; a text holding the delimiter, a double quote or a
// character from 1 to 32 is quoted (its quotes doubled); a single empty text gives "".
QString TexteDelimite(const QStringList& ATextes, QChar ADelimiteur);
