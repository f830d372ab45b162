#include "foundation/text/SautsDeLigne.h"

namespace {

// Wraps a text that holds no separator, line after line.
void CouperSegment(StringView ASegment, StringView ASeparateur, size_t ALargeur, String& AResultat) {
    while (ASegment.size() > ALargeur) {
        const size_t espace = ASegment.substr(0, ALargeur).rfind(u' ');
        const size_t coupure = espace == StringView::npos ? ALargeur : espace + 1;
        AResultat.append(ASegment.substr(0, coupure)).append(ASeparateur);
        ASegment.remove_prefix(coupure);
    }
    AResultat.append(ASegment);
}

} // namespace

String SautsDeLigneEnHtml(const String& ATexte) {
    return ReplaceAll(ATexte, u"\r\n", u"<br>\r\n");
}

String AjusterSautsDeLigne(const String& ATexte, TypeStyleSautDeLigne AStyle) {
    const StringView separateur = SeparateursSautDeLigne[AStyle];
    String r;
    r.reserve(ATexte.size());
    for (size_t i = 0; i < ATexte.size(); ++i) {
        const char16_t c = ATexte[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') ++i;
            r += separateur;
        } else {
            r += c;
        }
    }
    return r == ATexte ? ATexte : r;
}

String AjusterSautsDeLigneParDefaut(const String& ATexte) {
    return AjusterSautsDeLigne(ATexte, StyleSautDeLigneParDefaut);
}

String CouperLignes(const String& ATexte, StringView ASeparateur, int32_t ALargeur) {
    if (ALargeur < 1 || size_t(ALargeur) >= ATexte.size()) return ATexte;
    // Wrapping before and after each separator already in the text, one segment at a time.
    String r;
    StringView reste = ATexte;
    for (;;) {
        const size_t separateur = ASeparateur.empty() ? StringView::npos : reste.find(ASeparateur);
        if (separateur == StringView::npos) break;
        CouperSegment(reste.substr(0, separateur), ASeparateur, size_t(ALargeur), r);
        r.append(ASeparateur);
        reste.remove_prefix(separateur + ASeparateur.size());
    }
    CouperSegment(reste, ASeparateur, size_t(ALargeur), r);
    return r;
}

String CouperLignesSelonStyle(const String& ATexte, int32_t ALargeur, TypeStyleSautDeLigne AStyle) {
    return CouperLignes(ATexte, SeparateursSautDeLigne[AStyle], ALargeur);
}

String CouperLignesParDefaut(const String& ATexte, int32_t ALargeur) {
    return CouperLignesSelonStyle(ATexte, ALargeur, StyleSautDeLigneParDefaut);
}
