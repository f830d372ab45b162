#include "ui/texte/RtfDocument.h"

#include "ui/controls/ChainesQt.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

TStyleRtf StyleDe(const QTextCharFormat& AFormat) {
    TStyleRtf style;
    style.Gras = AFormat.fontWeight() >= QFont::Bold;
    style.Italique = AFormat.fontItalic();
    style.Souligne = AFormat.fontUnderline();
    if (AFormat.hasProperty(QTextFormat::FontPointSize)) style.DemiPoints = qRound(AFormat.fontPointSize() * 2);
    if (AFormat.hasProperty(QTextFormat::ForegroundBrush)) style.Couleur = AFormat.foreground().color().rgb() & 0xFFFFFF;
    return style;
}

QTextCharFormat FormatDe(const TStyleRtf& AStyle) {
    QTextCharFormat format;
    format.setFontWeight(AStyle.Gras ? QFont::Bold : QFont::Normal);
    format.setFontItalic(AStyle.Italique);
    format.setFontUnderline(AStyle.Souligne);
    if (AStyle.DemiPoints > 0) format.setFontPointSize(AStyle.DemiPoints / 2.0);
    if (AStyle.Couleur) format.setForeground(QColor::fromRgb(QRgb(0xFF000000u | *AStyle.Couleur)));
    return format;
}

} // namespace

TTexteRtf TexteDeDocument(const QTextDocument& ADocument) {
    TTexteRtf texte;
    for (QTextBlock bloc = ADocument.begin(); bloc.isValid(); bloc = bloc.next()) {
        TParagrapheRtf paragraphe;
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.text().isEmpty()) continue;
            const TStyleRtf style = StyleDe(fragment.charFormat());
            const String morceau = STexte(fragment.text());
            if (!paragraphe.Segments.empty() && paragraphe.Segments.back().Style == style)
                paragraphe.Segments.back().Texte += morceau;
            else
                paragraphe.Segments.push_back({morceau, style});
        }
        texte.push_back(std::move(paragraphe));
    }
    // An empty document still has its one block: no paragraph.
    if (texte.size() == 1 && texte.front().Segments.empty()) texte.clear();
    return texte;
}

void RemplirDocument(QTextDocument& ADocument, const TTexteRtf& ATexte) {
    ADocument.clear();
    QTextCursor curseur(&ADocument);
    for (size_t i = 0; i < ATexte.size(); ++i) {
        if (i > 0) curseur.insertBlock();
        for (const auto& segment : ATexte[i].Segments)
            curseur.insertText(QTexte(segment.Texte), FormatDe(segment.Style));
    }
}
