#include "services/questionnaires/CorrectionQuestionnaire.h"

#include "data/valuetypes/Notes.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"
#include "foundation/xml/DocumentXML.h"
#include "tables/establishment/CheminFichierExterne.h"
#include "tables/establishment/TableCP_FichierExterne.h"

#include <filesystem>
#include <map>

String TCorrectionQuestionnaire::NomDansLeDossier(const String& ALibelle) {
    if (ALibelle.empty()) return {};
    // The extension runs from the last dot when no separator or colon comes after it.
    const size_t point = ALibelle.rfind(u'.');
    const size_t separateur = ALibelle.find_last_of(String(u"/\\:", 3));
    const bool extension = point != String::npos && (separateur == String::npos || point > separateur);
    String nom = extension ? ALibelle.substr(0, point) : ALibelle;
    // A separator, a colon or a NUL is a plain character of a title ("Chapitre 2 : les fractions",
    // "Révisions 4e/3e"): in the file's name it becomes "_", so that the name stays one name in the
    // owner's folder. Ending in ".xml", the name is never "." nor "..".
    for (char16_t& c : nom)
        if (c == u'/' || c == u'\\' || c == u':' || c == u'\0') c = u'_';
    return nom + u".xml";
}

String TCorrectionQuestionnaire::NomFichierLibre(TXiFichierExterne* AFichiers, const String& ADossier,
                                                 const String& ALibelle) {
    const String nom = NomDansLeDossier(ALibelle);
    if (nom.empty()) return {};
    const String radical = nom.substr(0, nom.size() - 4);
    auto libre = [&](const String& ARelatif) {
        if (!NomRelatifFichierExterneSur(ARelatif)) return false;
        if (AFichiers->ExisteFichier(GenreFichierContenu, ARelatif)) return false;
        const String chemin = AFichiers->CheminCompletDuGenre(GenreFichierContenu, ARelatif);
        std::error_code erreur;
        return chemin.empty() || !std::filesystem::exists(CheminSysteme(chemin), erreur);
    };
    String relatif = ADossier + nom;
    for (int32_t rang = 2; !libre(relatif); ++rang) {
        if (!NomRelatifFichierExterneSur(relatif)) return {};
        relatif = ADossier + radical + Format(u" (%d).xml", int64_t(rang));
    }
    return relatif;
}

namespace correction_questionnaire {

String TexteDirect(const TNoeudXML& ANoeud) {
    String texte;
    for (TNoeudXML n = ANoeud.FirstChild(); n; n = n.NextSibling())
        if (n.NodeType() == ntTexte || n.NodeType() == ntCDATA) texte += n.NodeValue();
    return texte;
}

std::map<String, String> TextesParQuestion(const TypeXMLCompresse& AValeur) {
    TDocumentXML document;
    AValeur.GetDocument(document);
    std::map<String, String> textes;
    if (TNoeudXML racine = document.DocumentElement())
        for (const TNoeudXML& q : racine.SelectNodes(u"question"))
            textes.emplace(q.GetAttribute(u"id"), Trim(TexteDirect(q)));
    return textes;
}

// The parser's own bound keeps the depth at some 256 levels.
bool AvecEntite(const TNoeudXML& ANoeud) {
    for (TNoeudXML n = ANoeud.FirstChild(); n; n = n.NextSibling())
        if (n.NodeType() == ntTypeDocument || n.NodeType() == ntReferenceEntite || AvecEntite(n)) return true;
    return false;
}

} // namespace correction_questionnaire

void TCorrectionQuestionnaire::VerifierDocument(const TypeXMLCompresse& AValeur) {
    TDocumentXML document;
    AValeur.GetDocument(document);
    if (correction_questionnaire::AvecEntite(document.Node()))
        throw EXMLCompresseInvalide(u"Document XML refusé : DTD ou entité");
}

uint16_t TCorrectionQuestionnaire::NoteDesReponses(const TypeQuestionnaire& AQuestionnaire,
                                                   const TypeXMLCompresse& AReponses, uint16_t ABareme) {
    if (AQuestionnaire.NombreDeQuestions <= 0) return 0;
    const auto solutions = correction_questionnaire::TextesParQuestion(AQuestionnaire.Solutions);
    int32_t justes = 0;
    for (const auto& [id, texte] : correction_questionnaire::TextesParQuestion(AReponses)) {
        // An answer kept from a question the content no longer holds earns nothing.
        int32_t numero = 0;
        if (!TryStrToInt(id, numero) || numero < 1 || numero > AQuestionnaire.NombreDeQuestions) continue;
        const auto s = solutions.find(id);
        if (s != solutions.end() && s->second == texte) ++justes;
    }
    justes = std::min(justes, AQuestionnaire.NombreDeQuestions);
    return ReelEnNoteSansSigne(NoteSansSigneEnReel(ABareme) * justes / AQuestionnaire.NombreDeQuestions);
}
