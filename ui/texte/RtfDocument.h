#pragma once
// RTF to a Qt text document and back, through the reader and writer of TexteRtf.h: a block per
// paragraph, a character format per run (bold, italic, underline, point size, colour).

#include "ui/texte/TexteRtf.h"

class QTextDocument;

TTexteRtf TexteDeDocument(const QTextDocument& ADocument);
// Replaces the document's contents.
void RemplirDocument(QTextDocument& ADocument, const TTexteRtf& ATexte);

inline std::string RtfDeDocument(const QTextDocument& ADocument) { return EcrireRtf(TexteDeDocument(ADocument)); }
inline void ChargerRtf(QTextDocument& ADocument, const std::string& ARtf) { RemplirDocument(ADocument, LireRtf(ARtf)); }
