#include "tables/questionnaires/TableBrv_RelationQuestionnaireRepondant.h"

#include "foundation/rtl/Format.h"
#include "foundation/xml/DocumentXML.h"
#include "foundation/xml/XMLFormateur.h"
#include "tables/questionnaires/TableBrv_Questionnaire.h"

TLX_CLASS_IMPL(TXiRelationQuestionnaireRepondant_Base)
TLX_CLASS_IMPL(TXiRelationQuestionnaireRepondant)

TXiRelationQuestionnaireRepondant_Base::TXiRelationQuestionnaireRepondant_Base(
    TXiEleve* AEleves, TXiQuestionnaire* AQuestionnaires, TXiResponsable* AResponsables)
    : FEleves(AEleves), FQuestionnaires(AQuestionnaires), FResponsables(AResponsables) {
    IndexQuestionnaireRepondant =
        DeclarerIndex(true, {u"NumeroQuestionnaire", u"GenreRepondant", u"NumeroRepondant"});
    IndexRepondant = DeclarerIndex(false, {u"GenreRepondant", u"NumeroRepondant"});
}

void TXiRelationQuestionnaireRepondant_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FQuestionnaires) DeclarerReferencement(u"NumeroQuestionnaire", FQuestionnaires, false);
    DeclarerReferencementParGenre<TypeGenreRepondantQuestionnaire>(u"NumeroRepondant", u"GenreRepondant",
                                                                   false);
}

void TXiRelationQuestionnaireRepondant::RemplirArticleDefaut(TypeRelationQuestionnaireRepondant& ARecord) {
    TXiRelationQuestionnaireRepondant_Base::RemplirArticleDefaut(ARecord);
    ARecord.EtatQuestionnaire = EQR_EnCours;
    ARecord.Reponses.Clear();
}

std::vector<uint32_t>
TXiRelationQuestionnaireRepondant::NumerosRepondantsDeQuestionnaire(uint32_t AQuestionnaire) {
    return NumerosParChamp(IndexQuestionnaireRepondant,
                           &TypeRelationQuestionnaireRepondant::NumeroQuestionnaire, AQuestionnaire);
}

uint32_t TXiRelationQuestionnaireRepondant::RelationDeRepondant(uint32_t AQuestionnaire,
                                                                TypeGenreRepondantQuestionnaire AGenre,
                                                                uint32_t ARepondant) {
    TypeRelationQuestionnaireRepondant cle{};
    cle.NumeroQuestionnaire = AQuestionnaire;
    cle.GenreRepondant = AGenre;
    cle.NumeroRepondant = ARepondant;
    return IndexQuestionnaireRepondant->Chercher(cle, 3);
}

std::vector<uint32_t>
TXiRelationQuestionnaireRepondant::NumerosQuestionnairesDeRepondant(TypeGenreRepondantQuestionnaire AGenre,
                                                                    uint32_t ARepondant) {
    TypeRelationQuestionnaireRepondant cle{};
    cle.GenreRepondant = AGenre;
    cle.NumeroRepondant = ARepondant;
    return IndexRepondant->NumerosCorrespondants(cle, 2);
}

int32_t TXiRelationQuestionnaireRepondant::EnregistrerReponse(TypeXMLCompresse& AReponses, int32_t AQuestion,
                                                              const String& ATexte, int32_t ADerniereQuestion) {
    const String valeur = Trim(ATexte);
    // Before the document: it could not hold a NUL or a lone surrogate to be refused later.
    TypeXMLCompresse::VerifierTexte(valeur);
    TDocumentXML document;
    AReponses.GetDocument(document);
    const String id = IntToStr(AQuestion);
    TNoeudXML racine = document.DocumentElement();
    TNoeudXML question;
    if (!racine) {
        racine = document.CreateElement(u"reponses");
        document.SetDocumentElement(racine);
    } else {
        // The number is written in decimal by us: nothing from outside enters the expression.
        question = racine.SelectSingleNode(Format(u"question[@id='%s']", id));
    }
    if (!question) {
        question = TXMLFormateur::AjouterElement(racine, u"question", -1);
        question.SetAttribute(u"id", id);
    }
    TNoeudXML texte;
    for (TNoeudXML enfant = question.FirstChild(); enfant; enfant = enfant.NextSibling())
        if (enfant.NodeType() == ntTexte) {
            texte = enfant;
            break;
        }
    if (texte)
        texte.SetNodeValue(valeur);
    else
        question.AppendChild(document.CreateTextNode(valeur));
    int32_t nombre = 0;
    for (const TNoeudXML& q : racine.SelectNodes(u"question")) {
        int32_t n = 0;
        if (TryStrToInt(q.GetAttribute(u"id"), n) && n >= 1 && n <= ADerniereQuestion) ++nombre;
    }
    AReponses.SetDocument(document);
    return nombre;
}
