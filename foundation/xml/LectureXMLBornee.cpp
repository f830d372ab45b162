#include "foundation/xml/LectureXMLBornee.h"

#include <utility>
#include <vector>

TDocumentXML TLectureXMLBornee::Charger(const std::string& AOctets, const TLimitesLectureXML& ALimites,
                                        bool AConserverBlancs) {
    if (AOctets.empty() || uint64_t(AOctets.size()) > ALimites.Taille) return {};
    // An internal subset may declare entities that expand without bound: refused before parsing.
    if (AOctets.find("<!DOCTYPE") != std::string::npos || AOctets.find("<!ENTITY") != std::string::npos) return {};
    TDocumentXML document = TDocumentXML::Creer();
    document.SetPreserveWhiteSpace(AConserverBlancs);
    if (!document.LoadOctets(AOctets) || !DocumentAdmis(document, ALimites.Profondeur)) return {};
    return document;
}

bool TLectureXMLBornee::DocumentAdmis(const TDocumentXML& ADocument, int32_t AProfondeur) {
    // Another encoding hides the declaration from the byte search: the parsed tree tells.
    for (TNoeudXML n = ADocument.Node().FirstChild(); n; n = n.NextSibling())
        if (n.NodeType() == ntTypeDocument) return false;
    std::vector<std::pair<TNoeudXML, int32_t>> pile{{ADocument.DocumentElement(), 1}};
    while (!pile.empty()) {
        auto [noeud, profondeur] = pile.back();
        pile.pop_back();
        if (!noeud) continue;
        if (profondeur > AProfondeur) return false;
        for (TNoeudXML e = noeud.FirstChild(); e; e = e.NextSibling())
            if (e.NodeType() == ntElement) pile.emplace_back(e, profondeur + 1);
    }
    return true;
}
