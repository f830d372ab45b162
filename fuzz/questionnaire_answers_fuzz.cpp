// An answer to a questionnaire as a respondent types it, recorded beside earlier answers in
// the compressed XML value that keeps them: the first byte picks the question (an answered
// one or a new one), the rest is the answer's text in UTF-16 (little-endian), so that any
// unit, a NUL or a lone surrogate among them, can come. The answer is either refused, the
// value unchanged, or recorded: then the value reads back with the answer trimmed in its
// question and every earlier answer as it was; anything else stops the run.

#include "data/valuetypes/XMLCompresse.h"
#include "foundation/xml/DocumentXML.h"
#include "fuzz/CibleFuzz.h"
#include "tables/questionnaires/TableBrv_RelationQuestionnaireRepondant.h"

#include <cstdlib>
#include <map>

namespace {

const char16_t* const cPremieres[] = {u"ligne 1\r\nligne 2\rfin", u"a\tb", u"\U0001F600 \uFFFD", u"Élève"};

// The answers by question, as the value reads back.
std::map<String, String> ReponsesLues(const TypeXMLCompresse& AReponses) {
    TDocumentXML document;
    AReponses.GetDocument(document);
    std::map<String, String> lues;
    if (!document.DocumentElement()) std::abort(); // the answers became unreadable
    for (const TNoeudXML& q : document.DocumentElement().SelectNodes(u"question"))
        lues[q.GetAttribute(u"id")] = q.Text();
    return lues;
}

const TypeXMLCompresse& PremieresReponses() {
    static const TypeXMLCompresse reponses = [] {
        TypeXMLCompresse r;
        int32_t question = 0;
        for (const char16_t* texte : cPremieres)
            TXiRelationQuestionnaireRepondant::EnregistrerReponse(r, ++question, texte);
        return r;
    }();
    return reponses;
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(questionnaire_answers)(const uint8_t* AData, size_t ATaille) {
    if (ATaille == 0) return 0;
    const int32_t question = 1 + AData[0] % 8;
    String texte((ATaille - 1) / 2, u'\0');
    for (size_t i = 0; i < texte.size(); ++i) texte[i] = char16_t(AData[1 + 2 * i] | AData[2 + 2 * i] << 8);
    TypeXMLCompresse reponses = PremieresReponses();
    std::map<String, String> attendues = ReponsesLues(reponses);
    try {
        TXiRelationQuestionnaireRepondant::EnregistrerReponse(reponses, question, texte);
    } catch (const Exception&) {
        if (!(reponses == PremieresReponses())) std::abort(); // refused, yet changed
        return 0;
    }
    attendues[IntToStr(question)] = Trim(texte);
    if (ReponsesLues(reponses) != attendues) std::abort();
    return 0;
}

void TLX_FUZZ_GRAINES(questionnaire_answers)(std::vector<TGraine>& AGraines) {
    const char16_t* textes[] = {u"oui", u"ligne 1\r\nligne 2", u"a\rb", u"  Élève \U0001F600  ", u""};
    int n = 0;
    for (const char16_t* t : textes) {
        const StringView texte(t);
        TBytes octets{uint8_t(n)};
        for (char16_t c : texte) {
            octets.push_back(uint8_t(c));
            octets.push_back(uint8_t(c >> 8));
        }
        AGraines.push_back({"answer-" + std::to_string(++n), octets});
    }
}
