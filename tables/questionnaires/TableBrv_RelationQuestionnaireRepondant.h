#pragma once
// Who answers a questionnaire: a pupil or a guardian, named by number in the table its kind
// selects (the base's genre associations of TypeGenreRepondantQuestionnaire), with where the
// respondent stands, the time spent and the answers. One row per questionnaire, kind and
// respondent.
//
// The answers are a compressed XML document: the root "reponses" holds one element "question"
// per question answered, its attribute "id" the question's number, its text the answer. The
// document is read within the inflating cap of compressed values and without any DTD or
// outside resource.

#include "data/valuetypes/Duree.h"
#include "data/valuetypes/XMLCompresse.h"
#include "tables/pattern/TablePattern.h"

#include <limits>
#include <vector>

class TXiEleve;
class TXiQuestionnaire;
class TXiResponsable;

enum TypeGenreRepondantQuestionnaire : uint8_t { GRQ_Eleve, GRQ_Responsable };
TLX_ENUM(TypeGenreRepondantQuestionnaire, GRQ_Eleve, GRQ_Responsable)

enum TypeEtatQuestionnairePourRepondant : uint8_t {
    EQR_EnCours,
    EQR_Termine,
    EQR_ClotureDemandee,
    EQR_DureeMaxDepassee
};
TLX_ENUM(TypeEtatQuestionnairePourRepondant, EQR_EnCours, EQR_Termine, EQR_ClotureDemandee,
         EQR_DureeMaxDepassee)

struct TypeRelationQuestionnaireRepondant {
    uint32_t Ident;
    uint32_t NumeroQuestionnaire;
    TypeGenreRepondantQuestionnaire GenreRepondant;
    uint32_t NumeroRepondant; // in the table of its kind
    TypeEtatQuestionnairePourRepondant EtatQuestionnaire;
    TypeDuree DureeDeResponse;
    TypeXMLCompresse Reponses;
};
TLX_RECORD(TypeRelationQuestionnaireRepondant, Ident, NumeroQuestionnaire, GenreRepondant, NumeroRepondant,
           EtatQuestionnaire, DureeDeResponse, Reponses)

class TXiRelationQuestionnaireRepondant_Base : public TXiClientServeur<TypeRelationQuestionnaireRepondant> {
    TLX_CLASS(TXiRelationQuestionnaireRepondant_Base, TXiClientServeur<TypeRelationQuestionnaireRepondant>)
public:
    TXiRelationQuestionnaireRepondant_Base(TXiEleve* AEleves, TXiQuestionnaire* AQuestionnaires,
                                           TXiResponsable* AResponsables);

    void DeclarerReferencements() override;

    TXiEleve* Eleves() const { return FEleves; }
    TXiQuestionnaire* Questionnaires() const { return FQuestionnaires; }
    TXiResponsable* Responsables() const { return FResponsables; }

    TIndexComparaison<TypeRelationQuestionnaireRepondant>* IndexQuestionnaireRepondant; // unique
    TIndexComparaison<TypeRelationQuestionnaireRepondant>* IndexRepondant;

protected:
    TXiEleve* FEleves;
    TXiQuestionnaire* FQuestionnaires;
    TXiResponsable* FResponsables;
};

class TXiRelationQuestionnaireRepondant : public TXiRelationQuestionnaireRepondant_Base {
    TLX_CLASS(TXiRelationQuestionnaireRepondant, TXiRelationQuestionnaireRepondant_Base)
public:
    using TXiRelationQuestionnaireRepondant_Base::TXiRelationQuestionnaireRepondant_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationQuestionnaireRepondant(FEleves, FQuestionnaires, FResponsables);
    }
    // In progress, no answers.
    void RemplirArticleDefaut(TypeRelationQuestionnaireRepondant& ARecord) override;

    // The respondents' rows of that questionnaire, in the order of the unique index.
    std::vector<uint32_t> NumerosRepondantsDeQuestionnaire(uint32_t AQuestionnaire);
    // The row of that respondent for that questionnaire; 0 when none.
    uint32_t RelationDeRepondant(uint32_t AQuestionnaire, TypeGenreRepondantQuestionnaire AGenre,
                                 uint32_t ARepondant);
    // The rows of that respondent, in the order of the second index.
    std::vector<uint32_t> NumerosQuestionnairesDeRepondant(TypeGenreRepondantQuestionnaire AGenre,
                                                           uint32_t ARepondant);

    // Records the answer to question AQuestion in the answers: the question's element is made
    // when missing (the root too, for empty answers), its first text becomes the answer trimmed
    // of blanks and control characters. Returns the number of questions answered among 1 to
    // ADerniereQuestion: answers kept from questions a shortened questionnaire no longer holds
    // do not count. Raises
    // EXMLCompresseInvalide, changing nothing, when the answers cannot be read, or when the
    // answer holds a character that they cannot keep (TypeXMLCompresse::VerifierTexte) or
    // would grow past the size they may have.
    static int32_t EnregistrerReponse(TypeXMLCompresse& AReponses, int32_t AQuestion, const String& ATexte,
                                      int32_t ADerniereQuestion = std::numeric_limits<int32_t>::max());
};
