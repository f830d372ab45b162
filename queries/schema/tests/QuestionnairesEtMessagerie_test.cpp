// Questionnaires with their users and respondents, the subjects and rooms of parents' meetings,
// text messages sent, signatures, page statistics and mail templates in a new base: the genres,
// the integrity checks, the recorded answers and the finders that carry a rule.

#include "foundation/rtl/Format.h"
#include "foundation/xml/DocumentXML.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/homework/TableBrv_TravailAFaire.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableBrv_RelationSessionRencontreProfSalle.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/messaging/TableBrv_MailType.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/messaging/TableBrv_Signature.h"
#include "tables/messaging/TableBrv_StatsPageInternet.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/questionnaires/TableBrv_Questionnaire.h"
#include "tables/questionnaires/TableBrv_RelationQuestionnaireExploitant.h"
#include "tables/questionnaires/TableBrv_RelationQuestionnaireRepondant.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using TNumeros = std::vector<uint32_t>;

class QuestionnairesEtMessagerie : public ::testing::Test, public TSchemaEssai {
protected:
    QuestionnairesEtMessagerie() : TSchemaEssai(u"quiz") {}
    void SetUp() override { B->XiPeriodeCalendrier()->CreerPeriodeAnneeComplete(); }

    uint32_t Fichier(const String& AChemin) {
        TypeFichierExterne f{};
        f.CheminRelatif = Format(u"%d/%s", int32_t(++FFichiers), AChemin);
        return B->XiFichierExterne()->CreerArticle(f);
    }
    TypeQuestionnaire QuestionnaireDe(TypeGenreProprietaireQuestionnaire AGenre, uint32_t AProprietaire,
                                      const String& ALibelle) {
        TypeQuestionnaire q;
        B->XiQuestionnaire()->InitialiserArticle(&q);
        q.GenreProprietaire = AGenre;
        q.NumeroProprietaire = AProprietaire;
        q.Libelle = ALibelle;
        q.NumeroFichierExterne = Fichier(ALibelle + u".xml");
        return q;
    }
    uint32_t Questionnaire(TypeGenreProprietaireQuestionnaire AGenre, uint32_t AProprietaire,
                           const String& ALibelle) {
        TypeQuestionnaire q = QuestionnaireDe(AGenre, AProprietaire, ALibelle);
        return B->XiQuestionnaire()->CreerArticle(q);
    }
    uint32_t Matiere(const String& ALibelle) {
        TypeMatiere m;
        B->XiMatiere()->InitialiserArticle(&m);
        m.Libelle = ALibelle;
        m.Code = ALibelle.substr(0, 3);
        return B->XiMatiere()->CreerArticle(m);
    }

    int32_t FFichiers = 0;
};

TEST_F(QuestionnairesEtMessagerie, TheQuestionnaireGenresNameTheirTables) {
    struct {
        const TTypeInfo* Genre;
        int64_t Valeur;
        TXiClientServeur_* Attendue;
    } const cas[] = {
        {TypeInfo<TypeGenreProprietaireQuestionnaire>(), GPQ_Professeur, B->XiProfesseur()},
        {TypeInfo<TypeGenreProprietaireQuestionnaire>(), GPQ_Personnel, B->XiPersonnel()},
        {TypeInfo<TypeGenreRepondantQuestionnaire>(), GRQ_Eleve, B->XiEleve()},
        {TypeInfo<TypeGenreRepondantQuestionnaire>(), GRQ_Responsable, B->XiResponsable()},
        {TypeInfo<TypeGenreExploitantQuestionnaire>(), GEQ_TravailAFaire, B->XiTravailAFaire()},
        {TypeInfo<TypeGenreExploitantQuestionnaire>(), GEQ_Devoir, B->XiDevoir()},
        {TypeInfo<TypeGenreExploitantQuestionnaire>(), GEQ_Competence, B->XiRelationEvaluationSousItem()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(GetEnumName(c.Genre, c.Valeur)));
        ASSERT_NE(c.Attendue, nullptr);
        EXPECT_EQ(B->AssocGenre()->TableDuGenre(c.Genre, c.Valeur), c.Attendue);
    }
}

TEST_F(QuestionnairesEtMessagerie, AQuestionnaireStartsWithEveryExerciseAndNeedsItsOwnerAndFile) {
    TypeQuestionnaire q;
    B->XiQuestionnaire()->InitialiserArticle(&q);
    EXPECT_EQ(q.NombreExosSoumis, 2147483647);
    EXPECT_EQ(q.ModeFonctionnement, MQZ_Sommatif);
    EXPECT_EQ(q.Pagination, PQZ_ListeHorizontale);
    EXPECT_EQ(q.FormatIndiceReponse, FIR_IndiceChiffre);
    EXPECT_GT(q.DateDeCreation, 0.0);
    EXPECT_TRUE(q.Solutions.FBuffer.empty());

    const uint32_t prof = Professeur(u"Pascal");
    const uint32_t autreProf = Professeur(u"Fermat");
    const uint32_t quiz = Questionnaire(GPQ_Professeur, prof, u"Fractions");
    ASSERT_NE(quiz, 0u);
    Questionnaire(GPQ_Professeur, autreProf, u"Fractions"); // another owner may use the title
    Questionnaire(GPQ_Personnel, Personnel(), u"Fractions");

    struct {
        const char* Libelle;
        TypeGenreProprietaireQuestionnaire Genre;
        uint32_t Proprietaire;
        bool SansFichier;
    } const refuses[] = {
        {"a second title of one owner", GPQ_Professeur, prof, false},
        {"no content file", GPQ_Professeur, Professeur(u"Euler"), true},
        {"a staff member that does not exist", GPQ_Personnel, autreProf + 100, false},
        {"no owner", GPQ_Professeur, 0, false},
    };
    for (const auto& c : refuses) {
        SCOPED_TRACE(c.Libelle);
        TypeQuestionnaire r = QuestionnaireDe(c.Genre, c.Proprietaire, u"Fractions");
        if (c.SansFichier) r.NumeroFichierExterne = 0;
        EXPECT_THROW(B->XiQuestionnaire()->CreerArticle(r), EOperationImpossibleCS);
    }
    EXPECT_EQ(B->XiQuestionnaire()->QuestionnaireDeLibelle(GPQ_Professeur, prof, u"Fractions"), quiz);
    EXPECT_EQ(B->XiQuestionnaire()->NoteDuQuestionnaire(quiz, TypeXMLCompresse{}), 0.0);
}

TEST_F(QuestionnairesEtMessagerie, TheOwnersFolderAndTheContentFileStayInsideIt) {
    B->XiProfesseur()->SetCompteurIdent(41);
    const uint32_t prof = Professeur(u"Pascal");
    TXiQuestionnaire* q = B->XiQuestionnaire();
    EXPECT_EQ(q->NomDossierProprietaire(GPQ_Professeur, prof), u"prof42\\");
    const uint32_t perso = Personnel();
    EXPECT_EQ(q->NomDossierProprietaire(GPQ_Personnel, perso),
              Format(u"perso%d\\", int64_t(B->XiPersonnel()->GetArticleExistant(perso)->Contenu().Ident)));
    EXPECT_THROW(q->NomDossierProprietaire(GPQ_Professeur, prof + 50), EExceptionArticleInexistant);

    struct {
        const char16_t* Libelle;
        const char16_t* Attendu;
    } const cas[] = {
        {u"Fractions", u"prof42/Fractions.xml"},
        {u"Chapitre 2\\Révision", u"prof42/Chapitre 2/Révision.xml"},
        {u"..\\..\\config", u""},
        {u"a\\..\\..\\perso1\\x", u""},
        {u"\\\\serveur\\partage", u""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Libelle));
        EXPECT_EQ(q->NomFichierQuestionnaire(GPQ_Professeur, prof, c.Libelle), c.Attendu);
    }
}

TEST_F(QuestionnairesEtMessagerie, RecordedAnswersKeepOneTrimmedTextPerQuestion) {
    struct {
        int32_t Question;
        const char16_t* Texte;
        int32_t Nombre;
    } const etapes[] = {
        {3, u"  oui \t\r\n", 1},
        {5, u"Réponse à côté", 2},
        {3, u"peut-être", 2},
        {12, u"", 3},
    };
    TypeXMLCompresse reponses;
    for (const auto& e : etapes)
        EXPECT_EQ(TXiRelationQuestionnaireRepondant::EnregistrerReponse(reponses, e.Question, e.Texte),
                  e.Nombre)
            << e.Question;

    TDocumentXML document;
    reponses.GetDocument(document);
    const TNoeudXML racine = document.DocumentElement();
    ASSERT_TRUE(racine);
    EXPECT_EQ(racine.NodeName(), u"reponses");
    const TListeNoeudsXML questions = racine.SelectNodes(u"question");
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[0].GetAttribute(u"id"), u"3");
    EXPECT_EQ(questions[0].Text(), u"peut-être");
    EXPECT_EQ(questions[1].Text(), u"Réponse à côté");
    EXPECT_EQ(questions[2].GetAttribute(u"id"), u"12");

    // Answers that cannot be read are refused and left as they were.
    TypeXMLCompresse abimees{{0x78, 0x9C, 1, 2, 3}};
    const TypeXMLCompresse avant = abimees;
    EXPECT_THROW(TXiRelationQuestionnaireRepondant::EnregistrerReponse(abimees, 1, u"oui"),
                 EXMLCompresseInvalide);
    EXPECT_EQ(abimees, avant);
}

// An answer holding a character the stored answers cannot keep is refused and the answers
// stay as they were, every earlier one readable; what they can keep reads back exactly.
TEST_F(QuestionnairesEtMessagerie, AnswersReadBackExactlyOrAreRefusedLeavingTheOthers) {
    TypeXMLCompresse reponses;
    const String gardees[] = {u"ligne 1\r\nligne 2", u"a\rb", u"x\ty\nz", u"\U0001F600 \uFFFD", u"Élève"};
    int32_t question = 0;
    for (const String& texte : gardees)
        EXPECT_EQ(TXiRelationQuestionnaireRepondant::EnregistrerReponse(reponses, ++question, texte), question);
    const TypeXMLCompresse avant = reponses;
    std::vector<String> refusees;
    for (char16_t c = 0; c < 0x20; ++c)
        if (c != u'\t' && c != u'\n' && c != u'\r') refusees.push_back(u"oui" + String(1, c) + u"non");
    for (const char16_t* t : {u"oui\xD800non", u"oui\xDC00non", u"oui\uFFFEnon", u"oui\uFFFFnon"}) refusees.push_back(t);
    for (const String& texte : refusees) {
        EXPECT_THROW(TXiRelationQuestionnaireRepondant::EnregistrerReponse(reponses, 1, texte), EXMLCompresseInvalide)
            << int(texte[3]);
        EXPECT_THROW(TXiRelationQuestionnaireRepondant::EnregistrerReponse(reponses, 99, texte), EXMLCompresseInvalide)
            << int(texte[3]);
        EXPECT_EQ(reponses, avant);
    }
    TDocumentXML document;
    reponses.GetDocument(document);
    const TListeNoeudsXML questions = document.DocumentElement().SelectNodes(u"question");
    ASSERT_EQ(questions.size(), std::size(gardees));
    for (size_t i = 0; i < questions.size(); ++i) EXPECT_EQ(questions[i].Text(), gardees[i]) << i;
}

TEST_F(QuestionnairesEtMessagerie, RespondentsAreCheckedInTheTableOfTheirKind) {
    const uint32_t quiz = Questionnaire(GPQ_Professeur, Professeur(u"Pascal"), u"Fractions");
    const uint32_t eleve = Eleve(u"Martin");
    const uint32_t responsable = Responsable(u"Durand");
    TXiRelationQuestionnaireRepondant* t = B->XiRelationQuestionnaireRepondant();
    auto repondant = [&](TypeGenreRepondantQuestionnaire AGenre, uint32_t ANumero) {
        TypeRelationQuestionnaireRepondant r;
        t->InitialiserArticle(&r);
        r.NumeroQuestionnaire = quiz;
        r.GenreRepondant = AGenre;
        r.NumeroRepondant = ANumero;
        return t->CreerArticle(r);
    };
    const uint32_t ligneEleve = repondant(GRQ_Eleve, eleve);
    const uint32_t ligneResponsable = repondant(GRQ_Responsable, responsable);
    EXPECT_EQ(t->GetArticleExistant(ligneEleve)->Contenu().EtatQuestionnaire, EQR_EnCours);
    const uint32_t pasUnResponsable = std::max(eleve, responsable) + 10;
    EXPECT_THROW(repondant(GRQ_Responsable, pasUnResponsable), EExceptionReferencementInvalide);
    EXPECT_THROW(repondant(GRQ_Eleve, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(repondant(GRQ_Eleve, eleve), EExceptionCreationImpossible);
    EXPECT_EQ(t->NumerosRepondantsDeQuestionnaire(quiz), (TNumeros{ligneEleve, ligneResponsable}));
    EXPECT_EQ(t->RelationDeRepondant(quiz, GRQ_Responsable, responsable), ligneResponsable);
    EXPECT_THROW(B->XiQuestionnaire()->Supprimer(quiz), EExceptionReferencementArticleSurSuppression);
}

TEST_F(QuestionnairesEtMessagerie, UsersOfAQuestionnaireByKind) {
    const uint32_t quiz = Questionnaire(GPQ_Professeur, Professeur(u"Pascal"), u"Fractions");
    TXiRelationQuestionnaireExploitant* t = B->XiRelationQuestionnaireExploitant();
    // The users' own tables are not the point here: the links go in unchecked.
    for (const TypeRelationQuestionnaireExploitant lien : {
             TypeRelationQuestionnaireExploitant{1, quiz, GEQ_Devoir, 7},
             TypeRelationQuestionnaireExploitant{2, quiz, GEQ_Devoir, 4},
             TypeRelationQuestionnaireExploitant{3, quiz, GEQ_TravailAFaire, 9},
             TypeRelationQuestionnaireExploitant{4, quiz + 1, GEQ_Devoir, 2},
         })
        ASSERT_NE(t->CreerArticleSansControle(lien), 0u);
    EXPECT_EQ(t->ExploitantsDeQuestionnaire(quiz, GEQ_Devoir), (TNumeros{4, 7}));
    EXPECT_EQ(t->ExploitantsDeQuestionnaire(quiz, GEQ_TravailAFaire), (TNumeros{9}));
    EXPECT_TRUE(t->ExploitantsDeQuestionnaire(quiz, GEQ_Competence).empty());
    EXPECT_EQ(t->NumerosExploitantsDeQuestionnaire(quiz).size(), 3u);
    EXPECT_EQ(t->CreerArticleSansControle({5, quiz, GEQ_Devoir, 7}), 0u); // one link per user

    TypeRelationQuestionnaireExploitant sansDevoir{0, quiz, GEQ_Devoir, 1};
    EXPECT_THROW(t->CreerArticle(sansDevoir), EExceptionReferencementInvalide);
}

TEST_F(QuestionnairesEtMessagerie, TheSubjectsOfAMeeting) {
    const uint32_t anglais = Matiere(u"Anglais"); // made first: the lowest number
    const uint32_t zoologie = Matiere(u"Zoologie");
    const uint32_t biologie = Matiere(u"Biologie");
    const uint32_t vide = B->XiMatiere()->NumeroMatiereVide();
    ASSERT_NE(vide, 0u);
    TXiRelationRencontreMatiere* t = B->XiRelationRencontreMatiere();
    const uint32_t rencontre = 1; // the meeting's own table is not the point here
    uint32_t ident = 0;
    auto lien = [&](uint32_t AMatiere, uint32_t AMatiereUtilisateur) {
        return t->CreerArticleSansControle({++ident, rencontre, AMatiere, AMatiereUtilisateur});
    };
    const uint32_t sujet = lien(zoologie, 0);
    lien(anglais, biologie); // the user's subject stands for the link's
    const uint32_t sansSujet = lien(0, vide);
    const uint32_t sansRien = lien(0, 0);
    const uint32_t choisi = lien(0, biologie);
    lien(biologie, 0); // the same subject again, through another link
    EXPECT_NE(sujet, 0u);
    EXPECT_EQ(lien(zoologie, 0), 0u); // one link per subject
    EXPECT_NE(lien(0, 0), 0u);        // any number without one

    EXPECT_EQ(t->MatieresDeRencontre(rencontre, false), (TNumeros{zoologie, biologie}));
    EXPECT_EQ(t->MatieresDeRencontre(rencontre, true), (TNumeros{biologie, zoologie}));
    EXPECT_EQ(t->NumerosMatieresDeRencontre(rencontre), (TNumeros{anglais, zoologie, biologie}));
    const TNumeros sans = t->RelationsSansMatiereDeRencontre(rencontre);
    EXPECT_EQ(sans.size(), 3u);
    EXPECT_TRUE(std::find(sans.begin(), sans.end(), sansSujet) != sans.end());
    EXPECT_TRUE(std::find(sans.begin(), sans.end(), sansRien) != sans.end());
    EXPECT_TRUE(std::find(sans.begin(), sans.end(), choisi) == sans.end());
    EXPECT_TRUE(std::is_sorted(sans.begin(), sans.end()));
    EXPECT_TRUE(t->MatieresDeRencontre(rencontre + 1, true).empty());

    TypeRelationRencontreMatiere orphelin{0, 999, zoologie, 0};
    EXPECT_THROW(t->CreerArticle(orphelin), EExceptionReferencementInvalide);
}

TEST_F(QuestionnairesEtMessagerie, ASessionRoomNeverGoesToTheReservedTeacher) {
    TXiRelationSessionRencontreProfSalle* t = B->XiRelationSessionRencontreProfSalle();
    TypeRelationSessionRencontreProfSalle r;
    t->InitialiserArticle(&r);
    EXPECT_EQ(r.NumeroProfesseur, B->XiProfesseur()->NumeroProfesseurReserve());
    EXPECT_EQ(r.NumeroSalle, B->XiSalle()->NumeroSalleVide());
    TypeSessionRencontre s;
    B->XiSessionRencontre()->InitialiserArticle(&s);
    s.Libelle = u"Réunion 6e";
    r.NumeroSessionRencontre = B->XiSessionRencontre()->CreerArticle(s);
    EXPECT_THROW(t->CreerArticle(r), EOperationImpossibleCS);
    r.NumeroProfesseur = Professeur(u"Pascal");
    const uint32_t lien = t->CreerArticle(r);
    EXPECT_EQ(t->NumerosSallesDeProfesseurEnSession(r.NumeroProfesseur, r.NumeroSessionRencontre),
              TNumeros{lien});
    EXPECT_EQ(t->NumerosRelationsDeSession(r.NumeroSessionRencontre), TNumeros{lien});
    EXPECT_THROW(t->CreerArticle(r), EExceptionCreationImpossible);
}

TEST_F(QuestionnairesEtMessagerie, TheRecipientOfAnSMSIsCheckedByKind) {
    const uint32_t eleve = Eleve(u"Martin");
    const uint32_t responsable = Responsable(u"Durand");
    TXiSMSEnvoye* t = B->XiSMSEnvoye();
    int32_t envois = 0;
    auto sms = [&](int32_t AGenre, uint32_t ANumero) {
        TypeSMSEnvoyeCP s;
        t->InitialiserArticle(&s);
        s.VASMID = Format(u"id%d", int32_t(++envois));
        s._GenreDestinataire = AGenre;
        s.NumeroDestinataire = ANumero;
        return t->CreerArticle(s);
    };
    struct {
        const char* Libelle;
        int32_t Genre;
        uint32_t Numero;
        bool Accepte;
    } const cas[] = {
        {"a pupil", GIM_Eleve, eleve, true},
        {"a guardian", GIM_Responsable, responsable, true},
        {"no one, of any kind", GIM_MaitreDeStage, 0, true},
        {"no one, of a kind outside the list", 99, 0, true},
        {"a pupil's number as a guardian", GIM_Responsable, std::max(eleve, responsable) + 10, false},
        {"a number of a kind outside the list", 99, eleve, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        if (c.Accepte)
            EXPECT_NE(sms(c.Genre, c.Numero), 0u);
        else
            EXPECT_THROW(sms(c.Genre, c.Numero), EExceptionReferencementInvalide);
    }
    const TNumeros deLEleve = t->NumerosSMSEnvoyesADestinataire(eleve, GIM_Eleve);
    ASSERT_EQ(deLEleve.size(), 1u);
    EXPECT_EQ(TXiSMSEnvoye::GenreDestinataire(t->GetArticleExistant(deLEleve[0])->Contenu()), GIM_Eleve);
    EXPECT_TRUE(t->NumerosSMSEnvoyesADestinataire(eleve, GIM_Professeur).empty());
    EXPECT_THROW(t->NumerosSMSEnvoyesADestinataire(eleve, TypeGenreIndividuMessage(7)), ERangeError);
    // A kind stored outside the list is never read back as one.
    auto horsListe = t->GetEnumerator();
    uint32_t trouve = 0;
    while (horsListe.Suivant())
        if (horsListe.Article()._GenreDestinataire == 99) trouve = horsListe.Numero();
    ASSERT_NE(trouve, 0u);
    EXPECT_THROW(TXiSMSEnvoye::GenreDestinataire(t->GetArticleExistant(trouve)->Contenu()), ERangeError);

    TypeSMSEnvoyeCP doublon;
    t->InitialiserArticle(&doublon);
    doublon.VASMID = u"id1";
    EXPECT_THROW(t->CreerArticle(doublon), EExceptionCreationImpossible);
    EXPECT_EQ(t->NumerosSMSEnvoyesDeModele(0).size(), size_t(envois - 2));
}

TEST_F(QuestionnairesEtMessagerie, SignaturesHaveDistinctLabelsAndOneMainAtMost) {
    TXiSignature* t = B->XiSignature();
    auto signature = [&](const String& ALibelle, TypeOrigineCreationEntete AOrigine) {
        TypeSignatureCP s{0, AOrigine, ALibelle, {}};
        return t->CreerArticle(s);
    };
    const uint32_t principale = signature(u"Proviseur", OCE_Pre_Principal);
    signature(u"Adjoint", OCE_Utilisateur);
    signature(u"CPE", OCE_Utilisateur);
    EXPECT_THROW(signature(u"Intendant", OCE_Pre_Principal), EExceptionCreationImpossible);
    EXPECT_THROW(signature(u"Adjoint", OCE_Utilisateur), EExceptionCreationImpossible);
    EXPECT_EQ(t->SignaturePrincipale(), principale);
    EXPECT_EQ(t->SignatureDeLibelle(u"Proviseur"), principale);
    EXPECT_EQ(t->SignatureDeLibelle(u"Inconnue"), 0u);
}

TEST_F(QuestionnairesEtMessagerie, TheInitialSignaturesOfANewBase) {
    struct {
        const char* Libelle;
        std::vector<String> Existantes;
        bool ProduitNotes;
        std::vector<String> Attendues;
    } const cas[] = {
        {"empty", {}, false, {u"Signature 1", u"Signature 2"}},
        {"one signature", {u"Direction"}, false, {u"Direction", u"Signature 2"}},
        {"already Signature 2", {u"Signature 2"}, false, {u"Signature 2"}},
        {"two signatures", {u"A", u"B"}, false, {u"A", u"B"}},
        {"marks, one of them", {u"Signature 1", u"X"}, true, {u"Signature 1", u"Signature 2", u"X"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TXiSignature* t = B->XiSignature();
        t->Vider();
        for (const String& libelle : c.Existantes) {
            TypeSignatureCP s{0, OCE_Utilisateur, libelle, {}};
            t->CreerArticle(s);
        }
        EXPECT_TRUE(t->CreerSignaturesInitiales(c.ProduitNotes, true).empty());
        t->CreerSignaturesInitiales(c.ProduitNotes, false);
        std::vector<String> libelles;
        for (auto p = t->IndexLibelle->GetEnumerator(); p.Suivant();) libelles.push_back(p.Article().Libelle);
        EXPECT_EQ(libelles, c.Attendues);
    }
}

TEST_F(QuestionnairesEtMessagerie, PageStatisticsAndMailTemplatesAreUniquePerKey) {
    TXiStatsPageInternet* stats = B->XiStatsPageInternet();
    auto stat = [&](TypeGenreEspace AEspace, TDate ADate) {
        TypeStatsPageInternet s{0, Onglet_General_VieEtablissement, AEspace, ADate, 3, 4, 0.01};
        return stats->CreerArticle(s);
    };
    const uint32_t parents = stat(Espace_Parent, 46000);
    stat(Espace_Eleve, 46000);
    stat(Espace_Parent, 46001);
    EXPECT_THROW(stat(Espace_Parent, 46000), EExceptionCreationImpossible);
    EXPECT_EQ(stats->StatsDePage(Onglet_General_VieEtablissement, Espace_Parent, 46000), parents);
    EXPECT_EQ(stats->NumerosStatsDeLEspace(Espace_Parent).size(), 2u);

    TXiMailType* mails = B->XiMailType();
    auto mail = [&](TypeCategorieModeleMail ACategorie, const String& ALibelle) {
        TypeMailTypeCP m{};
        m._Categorie = CategorieEnEntier(ACategorie);
        m.Libelle = ALibelle;
        return mails->CreerArticle(m);
    };
    const uint32_t divers = mail(CMM_Divers, u"Rappel");
    mail(CMM_FicheCours, u"Rappel");
    EXPECT_THROW(mail(CMM_Divers, u"Rappel"), EExceptionCreationImpossible);
    EXPECT_EQ(mails->MailTypeDe(CMM_Divers, u"Rappel"), divers);
    EXPECT_EQ(CategorieEnEntier(CMM_Divers), 4);
    EXPECT_THROW(CategorieEnEntier(TypeCategorieModeleMail(5)), ERangeError);
    TypeMailTypeCP abime{};
    abime._Categorie = 200;
    EXPECT_THROW(TXiMailTypeCP::CategorieDe(abime), ERangeError);
}

} // namespace
