#pragma once
// What a questionnaire's service derives from its rows: the name of its content file and the
// mark a respondent's answers earn.
//
// The content file lies in its owner's folder ("prof<ident>\" or "perso<ident>\"), named after
// the label with its extension (from a last dot that no separator or colon follows) replaced by
// ".xml". A separator, a colon or a NUL of the label becomes "_" in the name, which so never
// reaches outside the owner's folder; only an empty label makes no name.
// Two labels that differ only after their last dot would share one name ("Chap. 1", "Chap. 2"
// both give "Chap.xml"): the later one gets the first free name "Chap (2).xml", "Chap (3).xml"...
// so that no questionnaire's content ever replaces another's.
//
// The mark: the solutions and the answers are documents of the same shape (a root whose
// "question" children carry the question's number in "id" and the text as content); an answer
// is right when its text, trimmed, equals its question's solution, trimmed. The mark is the
// assignment's scale times the right answers over the questionnaire's number of questions.
// Only the text and CDATA children of a "question" count: an entity reference is never
// expanded.
//
// Answers and solutions come from clients: a document declaring a DTD or referring to an
// entity is refused before it is stored (an entity's text would otherwise be expanded by every
// later reader, without bound for nested ones).

#include "data/valuetypes/XMLCompresse.h"
#include "foundation/rtl/String.h"
#include "tables/questionnaires/TableBrv_Questionnaire.h"

#include <cstdint>

class TXiFichierExterne;

class TCorrectionQuestionnaire {
public:
    // The kind of external files that hold questionnaires' contents.
    static constexpr uint32_t GenreFichierContenu = 12;

    // The label's name in its folder ("Quiz" and "Quiz.txt" give "Quiz.xml", "Chap. 3 : bilan"
    // "Chap. 3 _ bilan.xml"); empty for an empty label.
    static String NomDansLeDossier(const String& ALibelle);
    // A relative name for a new content file, in the owner's folder, that no row of the store
    // and no file on disk holds yet; empty when the label is refused.
    static String NomFichierLibre(TXiFichierExterne* AFichiers, const String& ADossier, const String& ALibelle);
    // EXMLCompresseInvalide for a document with a DTD or an entity reference.
    static void VerifierDocument(const TypeXMLCompresse& AValeur);
    // The mark of the answers on the scale ABareme (a mark value), from the questions 1 to the
    // questionnaire's number only; 0 for a questionnaire without questions.
    static uint16_t NoteDesReponses(const TypeQuestionnaire& AQuestionnaire, const TypeXMLCompresse& AReponses,
                                    uint16_t ABareme);
};
