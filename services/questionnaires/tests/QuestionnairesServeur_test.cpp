// Questionnaires, their respondents and their users behind the data server, called by logged-in
// clients over real loopback connections: each modifying call is one commit the other client
// receives and the base file's journal replays; refusals come back with the base unchanged.

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "server/donnees/IdentificationPersonnes.h"
#include "foundation/xml/DocumentXML.h"
#include "services/questionnaires/CorrectionQuestionnaire.h"
#include "services/questionnaires/tests/QuestionnairesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/homework/TableBrv_TravailAFaire.h"
#include "tables/timetable/TableBrv_Classe.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <map>
#include <vector>

TLX_CLASS_IMPL(TConfigurationQuestionnairesEssai)
TLX_CLASS_IMPL(TInstanciateurQuestionnairesEssai)

namespace {

using namespace essai_serveur;

class QuestionnairesServeur : public essai_services::TServeurBaseEssai<TBaseQuestionnairesEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        FAuteur = &NouveauClient();
        FAutre = &NouveauClient();
        ASSERT_EQ(FAuteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(FAutre->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        Questionnaires = Distant<IServiceQuestionnaire>(*FAuteur);
        essaitcp::Traiter(50);
        Vues = Notifications(*FAutre);
    }
    void TearDown() override {
        Questionnaires = nullptr;
        TServeurBaseEssai::TearDown();
    }
    // The next modifying call's one commit has reached the other client.
    bool UnCommit() {
        ++Vues;
        return essaitcp::Attendre([&] { return Notifications(*FAutre) == Vues; });
    }
    uint32_t Creer(const String& ALibelle, const std::string& AContenu, int32_t AQuestions = 3) {
        auto flux = FluxDocumentsEssai(AContenu);
        uint32_t q = 0;
        Questionnaires->Creer(ALibelle, GPQ_Professeur, B.Professeur, flux.get(), AQuestions, q);
        return q;
    }
    TypeQuestionnaire Lu(uint32_t AQuestionnaire) const {
        TypeQuestionnaire q{};
        B.Base()->XiQuestionnaire()->LireArticle(AQuestionnaire, q);
        return q;
    }
    // The respondent's link (0 for none).
    uint32_t Lien(uint32_t AQuestionnaire, TypeGenreRepondantQuestionnaire AGenre, uint32_t ARepondant) const {
        return B.Base()->XiRelationQuestionnaireRepondant()->RelationDeRepondant(AQuestionnaire, AGenre, ARepondant);
    }
    TypeRelationQuestionnaireRepondant LienLu(uint32_t ALien) const {
        return B.Base()->XiRelationQuestionnaireRepondant()->GetArticleExistant(ALien)->Contenu();
    }
    // A questionnaire whose solutions are "a", "b", "c" and that the quiz assignment uses.
    uint32_t QuizDuDevoir(int32_t AExosSoumis = TXiQuestionnaire::TousLesExos) {
        const uint32_t q = Creer(u"Quiz", "<quiz/>");
        EXPECT_TRUE(UnCommit());
        TypeQuestionnaire r = Lu(q);
        r.Solutions = ReponsesEssai({u"a", u"b", u"c"});
        r.NombreExosSoumis = AExosSoumis;
        Questionnaires->Modifier(q, r);
        EXPECT_TRUE(UnCommit());
        Questionnaires->RelierAUnExploitant(q, GEQ_Devoir, B.DevoirQuiz);
        EXPECT_TRUE(UnCommit());
        return q;
    }
    void Repondre(uint32_t AQuestionnaire, TypeGenreRepondantQuestionnaire AGenre, uint32_t ARepondant,
                  uint32_t AQuestion, const String& ATexte, int32_t AMinutes = 1) {
        Questionnaires->RepondreALaQuestion(AQuestionnaire, AGenre, ARepondant, AQuestion,
                                            TypeDuree(AMinutes), ATexte);
    }

    // A new teacher, made through the server, whose own login ("jmartin", "mdp-jean") the
    // persons account lets in: his number.
    uint32_t ProfesseurQuiSeConnecte() {
        TBaseXiUtilisateurs& utilisateurs = FGestion.Base();
        const uint32_t comptePersonnes =
            essai_utilisateurs::AjouterUtilisateur(utilisateurs, u"PERSONNES", u"Personnes", false, u"");
        essai_utilisateurs::Affecter(utilisateurs, comptePersonnes, GroupeModification, Profil);
        Serveur->NumeroComptePersonnes = comptePersonnes;
        Identification.DefinirBase(B.Base());
        Identification.Installer(*Serveur);
        B.Remplacer<IServiceDisponibilite>();
        B.Remplacer<IServiceRelationProfNiveau>();
        B.Remplacer<IServiceRelationPersonnelRessource>();
        ComPtr<IServiceProfesseur> profs = Distant<IServiceProfesseur>(*FAuteur);
        uint32_t moi = 0;
        profs->Creer(u"Martin", u"Jean", moi);
        EXPECT_TRUE(UnCommit());
        profs->ModifierLoginInternet(moi, B.LoginHexa(u"jmartin"));
        EXPECT_TRUE(UnCommit());
        profs->ModifierMotDePasseInternet(moi, B.MotDePasseHexa(u"mdp-jean"), true);
        EXPECT_TRUE(UnCommit());
        return moi;
    }

    // The base's teachers and staff logging in, once a test installs it.
    TIdentificationPersonnes Identification;
    TClientServeurEssai* FAuteur = nullptr;
    TClientServeurEssai* FAutre = nullptr;
    ComPtr<IServiceQuestionnaire> Questionnaires;
    size_t Vues = 0;
};

// The answers of a link, by question.
std::map<String, String> Reponses(const TypeRelationQuestionnaireRepondant& ALien) {
    TDocumentXML document;
    ALien.Reponses.GetDocument(document);
    std::map<String, String> r;
    if (TNoeudXML racine = document.DocumentElement())
        for (const TNoeudXML& q : racine.SelectNodes(u"question")) r[q.GetAttribute(u"id")] = q.Text();
    return r;
}

// A compressed value holding the text as it is (UTF-16 little-endian, deflated), as a client
// may send it without going through a document.
TypeXMLCompresse ValeurBrute(const std::u16string& ATexte) {
    std::string octets;
    for (char16_t c : ATexte) {
        octets.push_back(char(c & 0xFF));
        octets.push_back(char(c >> 8));
    }
    uLongf taille = compressBound(uLong(octets.size()));
    TypeXMLCompresse v;
    v.FBuffer.resize(taille);
    compress2(v.FBuffer.data(), &taille, reinterpret_cast<const Bytef*>(octets.data()), uLong(octets.size()),
              Z_DEFAULT_COMPRESSION);
    v.FBuffer.resize(taille);
    return v;
}

} // namespace

TEST_F(QuestionnairesServeur, AQuestionnaireCreatedAnsweredAndClosedMarksItsAssignmentInOneCommitEach) {
    TBaseXiBrv* b = B.Base();
    const uint32_t q = QuizDuDevoir();
    EXPECT_EQ(B.NomDuFichier(q), B.DossierDuProfesseur() + u"Quiz.xml");
    EXPECT_EQ(B.Contenu(q), "<quiz/>");
    const uint32_t albert = B.Eleves[0], berthe = B.Eleves[1];

    // A new respondent's link is in progress with the first duration; a second answer adds its
    // duration; answering a question again keeps one element with the last text.
    Repondre(q, GRQ_Eleve, albert, 1, u"  a \t", 2);
    ASSERT_TRUE(UnCommit());
    const uint32_t lien = Lien(q, GRQ_Eleve, albert);
    ASSERT_NE(lien, 0u);
    EXPECT_EQ(LienLu(lien).EtatQuestionnaire, EQR_EnCours);
    EXPECT_EQ(LienLu(lien).DureeDeResponse, TypeDuree(2));
    Repondre(q, GRQ_Eleve, albert, 2, u"faux", 3);
    ASSERT_TRUE(UnCommit());
    Repondre(q, GRQ_Eleve, albert, 2, u"b", 1);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(LienLu(lien).DureeDeResponse, TypeDuree(6));
    EXPECT_EQ(Reponses(LienLu(lien)), (std::map<String, String>{{u"1", u"a"}, {u"2", u"b"}}));
    EXPECT_EQ(LienLu(lien).EtatQuestionnaire, EQR_EnCours);
    EXPECT_EQ(B.NoteDe(B.NotesDuControle[0]), NoteEssai(1)) << "no mark while in progress";

    // The third distinct answer closes the link and writes the pupil's mark: two right of three
    // on 20.
    Repondre(q, GRQ_Eleve, albert, 3, u"x");
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(LienLu(lien).EtatQuestionnaire, EQR_Termine);
    EXPECT_EQ(B.NoteDe(B.NotesDuControle[0]), NoteEssai(13, 33));
    EXPECT_NE(B.LeDevoir(B.DevoirQuiz).Moyenne, NoteNonCalculable) << "the assignment recomputed";

    // A guardian's closing changes only the state.
    Repondre(q, GRQ_Responsable, B.Parent, 1, u"a");
    ASSERT_TRUE(UnCommit());
    const uint32_t lienParent = Lien(q, GRQ_Responsable, B.Parent);
    const auto notesAvant = b->XiNoteDEleve()->NombreArticles();
    Questionnaires->CloturerPourRepondant(lienParent, EQR_ClotureDemandee);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(LienLu(lienParent).EtatQuestionnaire, EQR_ClotureDemandee);
    EXPECT_EQ(b->XiNoteDEleve()->NombreArticles(), notesAvant);

    // A pupil closed by request: every answer right but one missing.
    Repondre(q, GRQ_Eleve, berthe, 1, u"a");
    ASSERT_TRUE(UnCommit());
    Repondre(q, GRQ_Eleve, berthe, 2, u"b");
    ASSERT_TRUE(UnCommit());
    Questionnaires->CloturerPourRepondant(Lien(q, GRQ_Eleve, berthe), EQR_DureeMaxDepassee);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(B.NoteDe(B.NotesDuControle[1]), NoteEssai(13, 33));

    // The content goes back to a client as stored, and is replaced.
    auto lire = [&] {
        TFluxSerialisable* lu = nullptr;
        Distant<IServiceQuestionnaireServeur>(*FAutre)->RecupererContenuSurLeClient(q, lu);
        std::unique_ptr<TFluxSerialisable> garde(lu);
        return lu ? ContenuDocumentsEssai(*lu) : std::string("(none)");
    };
    EXPECT_EQ(lire(), "<quiz/>");
    auto nouveau = FluxDocumentsEssai("<quiz><q/><q/><q/><q/></quiz>");
    Questionnaires->ModifierContenuSurLeServeur(q, nouveau.get(), 4);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(lire(), "<quiz><q/><q/><q/><q/></quiz>");
    EXPECT_EQ(Lu(q).NombreDeQuestions, 4);

    // A restart replays every commit.
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    const uint32_t qr = r->XiQuestionnaire()->NumeroDeIdent(Lu(q).Ident);
    ASSERT_NE(qr, 0u);
    EXPECT_EQ(r->XiQuestionnaire()->GetArticleExistant(qr)->Contenu().NombreDeQuestions, 4);
    const uint32_t lienRelu = r->XiRelationQuestionnaireRepondant()->NumeroDeIdent(LienLu(lien).Ident);
    ASSERT_NE(lienRelu, 0u);
    EXPECT_EQ(r->XiRelationQuestionnaireRepondant()->GetArticleExistant(lienRelu)->Contenu().EtatQuestionnaire,
              EQR_Termine);
    EXPECT_EQ(r->XiRelationQuestionnaireExploitant()->NombreArticles(), 1u);
    const uint32_t noteRelue = r->XiNoteDEleve()->NumeroDeIdent(b->XiNoteDEleve()->IdentDeNumero(B.NotesDuControle[0]));
    EXPECT_EQ(r->XiNoteDEleve()->GetArticleExistant(noteRelue)->Contenu().Note, NoteEssai(13, 33));

    // The deletion takes the links and the content file, in one commit.
    const std::string chemin = ToUtf8(b->XiFichierExterne()->CheminComplet(Lu(q).NumeroFichierExterne));
    Questionnaires->Supprimer(q);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b->XiQuestionnaire()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiRelationQuestionnaireRepondant()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiRelationQuestionnaireExploitant()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiFichierExterne()->NombreArticles(), 0u);
    EXPECT_FALSE(std::filesystem::exists(chemin));
    EXPECT_EQ(B.NoteDe(B.NotesDuControle[0]), NoteEssai(13, 33)) << "the marks written stay";
}

TEST_F(QuestionnairesServeur, ARespondentIsClosedOnceTheQuestionsPutToHimAreAnswered) {
    const struct {
        int32_t ExosSoumis;
        uint32_t ClosAuRang; // the distinct answer that closes
    } cas[] = {{TXiQuestionnaire::TousLesExos, 3}, {2, 2}, {1, 1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ExosSoumis);
        const uint32_t q = QuizDuDevoir(c.ExosSoumis);
        const uint32_t eleve = B.Eleves[2];
        for (uint32_t question = 1; question <= c.ClosAuRang; ++question) {
            EXPECT_EQ(Lien(q, GRQ_Eleve, eleve) == 0 ? EQR_EnCours : LienLu(Lien(q, GRQ_Eleve, eleve)).EtatQuestionnaire,
                      EQR_EnCours);
            Repondre(q, GRQ_Eleve, eleve, question, u"a");
            ASSERT_TRUE(UnCommit());
        }
        EXPECT_EQ(LienLu(Lien(q, GRQ_Eleve, eleve)).EtatQuestionnaire, EQR_Termine);
        EXPECT_EQ(B.NoteDe(B.NotesDuControle[2]), NoteEssai(6, 66)) << "one right of three, hundredths cut";
        Questionnaires->Supprimer(q);
        ASSERT_TRUE(UnCommit());
    }
}

// A teacher shortens his quiz while a pupil is half-way, the solutions left as they were: the
// answers the pupil gave to the questions taken away neither close his link early, nor keep it
// open for ever, nor earn him points.
TEST_F(QuestionnairesServeur, AnswersToQuestionsTakenAwayCountNeitherTowardsCompletionNorTheMark) {
    // Every question put, or four of the five: once three are left, all three are put.
    for (const int32_t exosSoumis : {TXiQuestionnaire::TousLesExos, 4}) {
        SCOPED_TRACE(exosSoumis);
        const uint32_t q = Creer(u"Quiz", "<quiz/>", 5);
        ASSERT_TRUE(UnCommit());
        TypeQuestionnaire r = Lu(q);
        r.Solutions = ReponsesEssai({u"a", u"b", u"c", u"d", u"e"});
        r.NombreExosSoumis = exosSoumis;
        Questionnaires->Modifier(q, r);
        ASSERT_TRUE(UnCommit());
        Questionnaires->RelierAUnExploitant(q, GEQ_Devoir, B.DevoirQuiz);
        ASSERT_TRUE(UnCommit());
        const uint32_t eleve = B.Eleves[2];
        Repondre(q, GRQ_Eleve, eleve, 4, u"d");
        ASSERT_TRUE(UnCommit());
        Repondre(q, GRQ_Eleve, eleve, 5, u"e");
        ASSERT_TRUE(UnCommit());

        auto flux = FluxDocumentsEssai("<quiz court=\"1\"/>");
        Questionnaires->ModifierContenuSurLeServeur(q, flux.get(), 3);
        ASSERT_TRUE(UnCommit());
        const char16_t* textes[] = {u"a", u"x", u"x"};
        for (uint32_t question = 1; question <= 3; ++question) {
            SCOPED_TRACE(question);
            EXPECT_EQ(LienLu(Lien(q, GRQ_Eleve, eleve)).EtatQuestionnaire, EQR_EnCours);
            Repondre(q, GRQ_Eleve, eleve, question, textes[question - 1]);
            ASSERT_TRUE(UnCommit());
        }
        EXPECT_EQ(LienLu(Lien(q, GRQ_Eleve, eleve)).EtatQuestionnaire, EQR_Termine);
        EXPECT_EQ(Reponses(LienLu(Lien(q, GRQ_Eleve, eleve))).size(), 5u) << "the earlier answers are kept";
        EXPECT_EQ(B.NoteDe(B.NotesDuControle[2]), NoteEssai(6, 66)) << "one right of the three questions put";
        Questionnaires->Supprimer(q);
        ASSERT_TRUE(UnCommit());
    }
}

TEST_F(QuestionnairesServeur, UsersAreLinkedDetachedAndMarkedWhenAnAssignmentComesAfterTheAnswers) {
    TBaseXiBrv* b = B.Base();
    const uint32_t q = Creer(u"Sans devoir", "<quiz/>", 1);
    ASSERT_TRUE(UnCommit());
    TypeQuestionnaire r = Lu(q);
    r.Solutions = ReponsesEssai({u"oui"});
    Questionnaires->Modifier(q, r);
    ASSERT_TRUE(UnCommit());
    Repondre(q, GRQ_Eleve, B.Eleves[0], 1, u"oui");
    ASSERT_TRUE(UnCommit());
    Repondre(q, GRQ_Eleve, B.Eleves[1], 1, u"non");
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(B.NoteDe(B.NotesDuControle[0]), NoteEssai(1)) << "no assignment uses it yet";

    Questionnaires->RelierAUnExploitant(q, GEQ_Devoir, B.DevoirQuiz);
    ASSERT_TRUE(UnCommit()) << "the marks and the recomputed assignment in one commit";
    EXPECT_EQ(B.NoteDe(B.NotesDuControle[0]), NoteEssai(20));
    EXPECT_EQ(B.NoteDe(B.NotesDuControle[1]), NoteEssai(0));
    EXPECT_EQ(B.NoteDe(B.NotesDuControle[2]), NoteEssai(1)) << "no answers, no mark";
    EXPECT_EQ(B.LeDevoir(B.DevoirQuiz).Moyenne, NoteEssai(7));

    // A mark written on demand.
    Questionnaires->AttribuerUneNoteAuRepondantPourLeDevoir(Lien(q, GRQ_Eleve, B.Eleves[1]), B.DevoirQuiz, true);
    ASSERT_TRUE(UnCommit());

    // Detaching a link that does not exist does nothing; the one that does goes, the marks stay.
    const uintmax_t taille = TailleBase();
    Questionnaires->DetacherDunExploitant(q, GEQ_Devoir, B.AutreDevoir);
    essaitcp::Traiter(30);
    EXPECT_EQ(TailleBase(), taille) << "nothing to detach, nothing journaled";
    EXPECT_EQ(b->XiRelationQuestionnaireExploitant()->NombreArticles(), 1u);
    Questionnaires->DetacherDunExploitant(q, GEQ_Devoir, B.DevoirQuiz);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b->XiRelationQuestionnaireExploitant()->NombreArticles(), 0u);
    EXPECT_EQ(B.NoteDe(B.NotesDuControle[0]), NoteEssai(20));

    // The link services themselves.
    ComPtr<IServiceRelationQuestionnaireExploitant> exploitants = Distant<IServiceRelationQuestionnaireExploitant>(*FAuteur);
    ComPtr<IServiceRelationQuestionnaireRepondant> repondants = Distant<IServiceRelationQuestionnaireRepondant>(*FAuteur);
    TypeRelationQuestionnaireExploitant e{};
    e.NumeroQuestionnaire = q;
    e.GenreExploitant = GEQ_Devoir;
    e.NumeroExploitant = B.DevoirQuiz;
    uint32_t le = 0;
    exploitants->CreerSurModele(e, le);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b->XiRelationQuestionnaireExploitant()->GetArticleExistant(le)->Contenu().NumeroExploitant, B.DevoirQuiz);
    exploitants->Supprimer(le);
    ASSERT_TRUE(UnCommit());
    TypeRelationQuestionnaireRepondant p{};
    b->XiRelationQuestionnaireRepondant()->RemplirArticleDefaut(p);
    p.NumeroQuestionnaire = q;
    p.GenreRepondant = GRQ_Responsable;
    p.NumeroRepondant = B.Parent;
    p.Reponses = ReponsesEssai({u"peut-être"});
    uint32_t lp = 0;
    repondants->CreerSurModele(p, lp);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(Reponses(LienLu(lp)), (std::map<String, String>{{u"1", u"peut-être"}}));
    repondants->Supprimer(lp);
    ASSERT_TRUE(UnCommit());
    const std::vector<uint32_t> deux{Lien(q, GRQ_Eleve, B.Eleves[0]), Lien(q, GRQ_Eleve, B.Eleves[1])};
    EXPECT_EQ(repondants->SupprimerTableau(deux, OOT_AnnulerSiErreur), nullptr);
    ASSERT_TRUE(UnCommit()) << "an array form is one commit";
    EXPECT_EQ(b->XiRelationQuestionnaireRepondant()->NombreArticles(), 0u);
    const std::vector<uint32_t> un{q};
    EXPECT_EQ(Questionnaires->SupprimerTableau(un, OOT_AnnulerSiErreur), nullptr);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b->XiQuestionnaire()->NombreArticles(), 0u);
}

// A content file's name is the owner's folder and the label with its extension replaced; labels
// that share one name never share one file. Titles holding a colon or a slash, as French titles
// do, are labels like any other: those characters become "_" in the file's name, which never
// leaves the owner's folder. Only an empty label is refused.
TEST_F(QuestionnairesServeur, ContentFilesStayInTheOwnersFolderAndNeverReplaceAnothersContent) {
    const String dossier = B.DossierDuProfesseur();
    const struct {
        const char16_t* Libelle;
        const char* Contenu;
        String Nom;
    } crees[] = {
        {u"Quiz", "<q>quiz</q>", dossier + u"Quiz.xml"},
        {u"Chap. 1", "<q>un</q>", dossier + u"Chap.xml"},
        {u"Chap. 2", "<q>deux</q>", dossier + u"Chap (2).xml"},
        {u"Chap", "<q>trois</q>", dossier + u"Chap (3).xml"},
        {u"notes.txt", "<q>notes</q>", dossier + u"notes.xml"},
        {u"Séquence 1 : l'épistolaire", "<q>lettres</q>", dossier + u"Séquence 1 _ l'épistolaire.xml"},
        {u"Chap. 3 : les fractions", "<q>fractions</q>", dossier + u"Chap. 3 _ les fractions.xml"},
        {u"Révisions 4e/3e", "<q>révisions</q>", dossier + u"Révisions 4e_3e.xml"},
        {u"..\\x", "<q>1</q>", dossier + u".._x.xml"},
        {u"a/b", "<q>2</q>", dossier + u"a_b.xml"},
        {u"..", "<q>3</q>", dossier + u"..xml"},
        {u".", "<q>4</q>", dossier + u".xml"},
        {u"x\\y", "<q>5</q>", dossier + u"x_y.xml"},
        {u"c:x", "<q>6</q>", dossier + u"c_x.xml"},
        {u"../Quiz.v2", "<q>7</q>", dossier + u".._Quiz.xml"},
    };
    std::vector<uint32_t> numeros;
    for (const auto& c : crees) {
        SCOPED_TRACE(ToUtf8(c.Libelle));
        numeros.push_back(Creer(c.Libelle, c.Contenu));
        ASSERT_TRUE(UnCommit());
        EXPECT_EQ(B.NomDuFichier(numeros.back()), c.Nom);
    }
    for (size_t i = 0; i < numeros.size(); ++i) EXPECT_EQ(B.Contenu(numeros[i]), crees[i].Contenu);

    const uintmax_t taille = TailleBase();
    const auto lignes = B.Base()->XiQuestionnaire()->NombreArticles();
    EXPECT_EQ(MessageDuRefus([&] { Creer(u"", "<q/>"); }), u"Contexte d'appel incorrect");
    TypeQuestionnaire r = Lu(numeros[0]);
    r.Libelle = String();
    EXPECT_EQ(MessageDuRefus([&] { Questionnaires->Modifier(numeros[0], r); }),
              u"Contexte d'appel incorrect");
    essaitcp::Traiter(30);
    EXPECT_EQ(Notifications(*FAutre), Vues);
    EXPECT_EQ(TailleBase(), taille);
    EXPECT_EQ(B.Base()->XiQuestionnaire()->NombreArticles(), lignes);
    EXPECT_EQ(B.Base()->FichiersExternes->NombreArticles(), lignes);
    EXPECT_FALSE(std::filesystem::exists(B.Racine().parent_path() / "x"));
    EXPECT_FALSE(std::filesystem::exists(B.Racine().parent_path() / "Quiz.xml"));

    // A label renamed to a title with a colon keeps its content file.
    r = Lu(numeros[0]);
    r.Libelle = u"Quiz : le retour";
    Questionnaires->Modifier(numeros[0], r);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(Lu(numeros[0]).Libelle, u"Quiz : le retour");
    EXPECT_EQ(B.NomDuFichier(numeros[0]), dossier + u"Quiz.xml");
}

TEST_F(QuestionnairesServeur, RefusalsComeBackAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    const uint32_t q = QuizDuDevoir();
    Repondre(q, GRQ_Eleve, B.Eleves[0], 1, u"a");
    ASSERT_TRUE(UnCommit());
    const uint32_t lien = Lien(q, GRQ_Eleve, B.Eleves[0]);
    // Another client deletes a questionnaire just made.
    const uint32_t parti = Creer(u"Parti", "<q/>");
    ASSERT_TRUE(UnCommit());
    const uint32_t identParti = b->XiQuestionnaire()->IdentDeNumero(parti);
    Distant<IServiceQuestionnaire>(*FAutre)->Supprimer(parti);
    ASSERT_TRUE(UnCommit());

    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceQuestionnaire> brut = Distant<IServiceQuestionnaire>(*FAuteur, true);
    const uint32_t identQ = b->XiQuestionnaire()->IdentDeNumero(q);
    // A class whose ident no respondent link bears.
    TXiRelationQuestionnaireRepondant* liens = b->XiRelationQuestionnaireRepondant();
    uint32_t identClasse = b->XiClasse()->IdentDeNumero(B.Classe);
    for (int32_t k = 0; k < 8 && liens->NumeroDeIdent(identClasse) != 0; ++k)
        identClasse = b->XiClasse()->IdentDeNumero(B.NouvelleClasse(String(u"AUTRE ") + String(1, char16_t(u'A' + k))));
    ASSERT_EQ(liens->NumeroDeIdent(identClasse), 0u);
    const uint32_t identEleve = b->XiEleve()->IdentDeNumero(B.Eleves[1]);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(*FAutre);
    const uintmax_t taille = TailleBase();
    const TypeRelationQuestionnaireRepondant avant = LienLu(lien);

    const auto duree = TypeDuree(1);
    const String droits = u"Vous n'avez pas les droits suffisants pour effectuer cette opération.";
    const String inexistant = u"Article inexistant";
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
        String Message;
    } cas[] = {
        {"a consulting user's answer",
         [&] { Distant<IServiceQuestionnaire>(lecteur)->RepondreALaQuestion(q, GRQ_Eleve, B.Eleves[0], 2, duree, u"b"); },
         droits},
        {"a consulting user's creation",
         [&] {
             auto f = FluxDocumentsEssai("<q/>");
             uint32_t n;
             Distant<IServiceQuestionnaire>(lecteur)->Creer(u"Lu", GPQ_Professeur, B.Professeur, f.get(), 1, n);
         },
         droits},
        {"an unknown questionnaire", [&] { brut->RepondreALaQuestion(999999, GRQ_Eleve, identEleve, 1, duree, u"a"); },
         inexistant},
        {"a class's ident for a respondent link", [&] { brut->CloturerPourRepondant(identClasse, EQR_Termine); },
         inexistant},
        {"a by-genre respondent sent without its genre",
         [&] { brut->RepondreALaQuestion(identQ, GRQ_Eleve, identEleve, 1, duree, u"a"); }, u"Erreur de lecture du flux"},
        {"a state beyond its range",
         [&] { brut->CloturerPourRepondant(liens->IdentDeNumero(lien), TypeEtatQuestionnairePourRepondant(4)); },
         u"Valeur hors limites : 4"},
        {"a user's genre beyond its range",
         [&] { Questionnaires->DetacherDunExploitant(q, TypeGenreExploitantQuestionnaire(3), B.DevoirQuiz); },
         u"Erreur de vérification d'étendue"},
        {"a question numbered 0", [&] { Repondre(q, GRQ_Eleve, B.Eleves[0], 0, u"a"); }, u"Valeur hors limites : 0"},
        {"a question past the last", [&] { Repondre(q, GRQ_Eleve, B.Eleves[0], 4, u"a"); }, u"Valeur hors limites : 4"},
        {"an answer holding a NUL", [&] { Repondre(q, GRQ_Eleve, B.Eleves[0], 2, String(u"a\0b", 3)); },
         u"Le caractère U+0000 (position 2) ne peut pas être enregistré dans un document XML"},
        {"a questionnaire another client deleted",
         [&] { brut->RepondreALaQuestion(identParti, GRQ_Eleve, identEleve, 1, duree, u"a"); }, inexistant},
        {"a second questionnaire of one label", [&] { Creer(u"Quiz", "<autre/>"); },
         u"Erreur : création de l'article impossible"},
        {"an assignment linked twice", [&] { Questionnaires->RelierAUnExploitant(q, GEQ_Devoir, B.DevoirQuiz); },
         u"Cet article existe déjà"},
        {"a second link of one respondent",
         [&] {
             TypeRelationQuestionnaireRepondant r = avant;
             uint32_t n;
             Distant<IServiceRelationQuestionnaireRepondant>(*FAuteur)->CreerSurModele(r, n);
         },
         u"Cet article existe déjà"},
        {"a mark for an unknown assignment",
         [&] { brut->AttribuerUneNoteAuRepondantPourLeDevoir(liens->IdentDeNumero(lien), 999999, true); }, inexistant},
        {"the content of a deleted questionnaire",
         [&] {
             TFluxSerialisable* f = nullptr;
             Distant<IServiceQuestionnaireServeur>(*FAuteur, true)->RecupererContenuSurLeClient(identParti, f);
             delete f;
         },
         inexistant},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_EQ(MessageDuRefus(c.Appel), c.Message);
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*FAutre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiQuestionnaire()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiFichierExterne()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiRelationQuestionnaireRepondant()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiRelationQuestionnaireExploitant()->NombreArticles(), 1u);
    EXPECT_EQ(LienLu(lien).Reponses, avant.Reponses);
    EXPECT_EQ(LienLu(lien).EtatQuestionnaire, avant.EtatQuestionnaire);
    EXPECT_EQ(LienLu(lien).DureeDeResponse, avant.DureeDeResponse);
    EXPECT_EQ(B.Contenu(q), "<quiz/>");
    EXPECT_FALSE(b->EnTransaction());
}

// Answers and solutions a client sends whole: a DTD or an external entity is refused, 300 levels
// of elements read as no answers at all, and the next answer starts a document of its own.
TEST_F(QuestionnairesServeur, AnswerDocumentsWithADtdAnEntityOrDeepNestingHaveNoEffect) {
    const uint32_t q = QuizDuDevoir();
    const std::string secret = (std::filesystem::path(B.Dossier.Chemin) / "secret.txt").string();
    EcrireFichierDocumentsEssai(secret, "a");
    std::u16string profond;
    for (int i = 0; i < 300; ++i) profond += u"<question id=\"1\">";
    profond += u"a";
    for (int i = 0; i < 300; ++i) profond += u"</question>";
    const struct {
        const char* Libelle;
        std::u16string Document;
        bool Refuse;
    } cas[] = {
        {"an internal entity",
         u"<!DOCTYPE reponses [<!ENTITY x \"a\">]><reponses><question id=\"1\">&x;</question></reponses>", true},
        {"an external entity",
         u"<!DOCTYPE reponses [<!ENTITY e SYSTEM \"file://" + FromUtf8(secret) +
             u"\">]><reponses><question id=\"1\">&e;</question></reponses>",
         true},
        {"a DTD alone", u"<!DOCTYPE reponses SYSTEM \"http://127.0.0.1:9/r.dtd\"><reponses/>", true},
        {"300 levels", u"<reponses>" + profond + u"</reponses>", false},
    };
    ComPtr<IServiceRelationQuestionnaireRepondant> repondants =
        Distant<IServiceRelationQuestionnaireRepondant>(*FAuteur);
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].Libelle);
        const uint32_t eleve = B.Eleves[i % B.Eleves.size()];
        TypeRelationQuestionnaireRepondant r{};
        B.Base()->XiRelationQuestionnaireRepondant()->RemplirArticleDefaut(r);
        r.NumeroQuestionnaire = q;
        r.GenreRepondant = GRQ_Eleve;
        r.NumeroRepondant = eleve;
        r.EtatQuestionnaire = EQR_Termine;
        r.Reponses = ValeurBrute(cas[i].Document);
        TypeQuestionnaire solutions = Lu(q);
        solutions.Solutions = r.Reponses;
        uint32_t lien = 0;
        if (cas[i].Refuse) {
            const uintmax_t taille = TailleBase();
            EXPECT_FALSE(MessageDuRefus([&] { repondants->CreerSurModele(r, lien); }).empty());
            EXPECT_FALSE(MessageDuRefus([&] { Questionnaires->Modifier(q, solutions); }).empty());
            essaitcp::Traiter(20);
            EXPECT_EQ(TailleBase(), taille);
            EXPECT_EQ(Lien(q, GRQ_Eleve, eleve), 0u);
            continue;
        }
        repondants->CreerSurModele(r, lien);
        ASSERT_TRUE(UnCommit());
        Questionnaires->AttribuerUneNoteAuRepondantPourLeDevoir(lien, B.DevoirQuiz, true);
        ASSERT_TRUE(UnCommit());
        EXPECT_EQ(B.NoteDe(B.NotesDuControle[i % B.Eleves.size()]), NoteEssai(0)) << "no answer read";
        Repondre(q, GRQ_Eleve, eleve, 2, u"b");
        ASSERT_TRUE(UnCommit());
        EXPECT_EQ(Reponses(LienLu(lien)), (std::map<String, String>{{u"2", u"b"}}));
    }
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// An entity a stored document refers to earns nothing: only the text the answer holds counts.
TEST(Questionnaires, TheMarkCountsTheAnswersTextsOnly) {
    TypeQuestionnaire q{};
    q.NombreDeQuestions = 2;
    q.Solutions = ReponsesEssai({u"a", u"b"});
    const struct {
        const char* Libelle;
        TypeXMLCompresse Reponses;
        uint16_t Note;
    } cas[] = {
        {"both right, trimmed", ReponsesEssai({u" a ", u"b\t"}), NoteEssai(20)},
        {"one right", ReponsesEssai({u"a", u"c"}), NoteEssai(10)},
        {"none", TypeXMLCompresse(), 0},
        {"an entity standing for the solution",
         ValeurBrute(u"<!DOCTYPE r [<!ENTITY x \"a\">]><r><question id=\"1\">&x;</question></r>"), 0},
        {"a CDATA section", ValeurBrute(u"<r><question id=\"2\"><![CDATA[b]]></question></r>"), NoteEssai(10)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_EQ(TCorrectionQuestionnaire::NoteDesReponses(q, c.Reponses, NoteEssai(20)), c.Note);
    }
    q.NombreDeQuestions = 0;
    EXPECT_EQ(TCorrectionQuestionnaire::NoteDesReponses(q, ReponsesEssai({u"a"}), NoteEssai(20)), 0);
}

// A teacher logged in with his own login writes his own questionnaires; another teacher's, and
// one made for another teacher, are refused with nothing written.
TEST_F(QuestionnairesServeur, ATeacherLoggedInWritesOnlyHisOwnQuestionnaires) {
    const uint32_t moi = ProfesseurQuiSeConnecte();
    auto flux = FluxDocumentsEssai("<q/>");
    uint32_t sien = 0;
    Questionnaires->Creer(u"Du collègue", GPQ_Professeur, B.Collegue, flux.get(), 1, sien);
    ASSERT_TRUE(UnCommit());

    TClientServeurEssai& prof = NouveauClient();
    ASSERT_EQ(prof.SeConnecterPersonne(ML_ModeEnseignant, u"PERSONNES", u"jmartin", u"mdp-jean"), AutoriseModif);
    ComPtr<IServiceQuestionnaire> siens = Distant<IServiceQuestionnaire>(prof);
    uint32_t mien = 0;
    auto f = FluxDocumentsEssai("<mien/>");
    siens->Creer(u"Le mien", GPQ_Professeur, moi, f.get(), 1, mien);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(B.Contenu(mien), "<mien/>");

    const uintmax_t taille = TailleBase();
    TypeQuestionnaire donne = Lu(mien);
    donne.NumeroProprietaire = B.Collegue;
    const std::function<void()> refus[] = {
        [&] {
            uint32_t n;
            auto g = FluxDocumentsEssai("<q/>");
            siens->Creer(u"Pour lui", GPQ_Professeur, B.Collegue, g.get(), 1, n);
        },
        [&] {
            auto g = FluxDocumentsEssai("<pirate/>");
            siens->ModifierContenuSurLeServeur(sien, g.get(), 1);
        },
        [&] { siens->Supprimer(sien); },
        [&] { siens->Modifier(mien, donne); },
        [&] {
            TypeQuestionnaire r = Lu(sien);
            siens->Modifier(sien, r);
        },
    };
    for (size_t i = 0; i < std::size(refus); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(refus[i]));
    }
    essaitcp::Traiter(30);
    EXPECT_EQ(Notifications(*FAutre), Vues);
    EXPECT_EQ(TailleBase(), taille);
    EXPECT_EQ(B.Contenu(sien), "<q/>");
    EXPECT_EQ(B.Base()->XiQuestionnaire()->NombreArticles(), 2u);
}

// A teacher logged in with his own login hands out his own questionnaires, to the assignments he
// marks (his own service's, a co-taught one's); a colleague's questionnaire, or a colleague's
// assignment whose marks the link would write, is refused with nothing written, and so is taking
// a colleague's questionnaire off a colleague's assignment, or writing its respondents' links. A
// colleague's questionnaire leaves his own assignment with it, and the administration links and
// unlinks any.
TEST_F(QuestionnairesServeur, ATeacherLoggedInHandsOutOnlyHisOwnQuestionnairesToAssignmentsHeMarks) {
    TBaseXiBrv* b = B.Base();
    TXiRelationQuestionnaireExploitant* liens = b->XiRelationQuestionnaireExploitant();
    const uint32_t moi = ProfesseurQuiSeConnecte();
    // His own service and one he teaches with the fixture's teacher, an assignment in each.
    uint32_t monService = 0, coEnseigne = 0;
    TypeService modele = B.Modele(B.MatiereDuGroupe(u"SVT", B.Groupe), B.Classe, 0, moi);
    Distant<IServiceService>(*FAuteur)->Creer(modele, {}, monService);
    modele = B.Modele(B.MatiereDuGroupe(u"LATIN", B.Groupe), B.Classe, 0, B.Professeur, true);
    const std::vector<uint32_t> coEnseignants{moi};
    Distant<IServiceService>(*FAuteur)->Creer(modele, coEnseignants, coEnseigne);
    ComPtr<IServiceDevoir> devoirsAdmin = Distant<IServiceDevoir>(*FAuteur);
    uint32_t monDevoir = 0, coDevoir = 0;
    devoirsAdmin->CreerSimple(monService, TDateTime(45000.0), 256, false, false, false, u"", NoteEssai(20), false,
                              TDateTime(45000.0), monDevoir);
    devoirsAdmin->CreerSimple(coEnseigne, TDateTime(45000.0), 256, false, false, false, u"", NoteEssai(20), false,
                              TDateTime(45000.0), coDevoir);
    // The colleague's questionnaire, used by the colleague's assignment and by his own.
    auto flux = FluxDocumentsEssai("<q/>");
    uint32_t sien = 0;
    Questionnaires->Creer(u"Du collègue", GPQ_Professeur, B.Collegue, flux.get(), 1, sien);
    Questionnaires->RelierAUnExploitant(sien, GEQ_Devoir, B.DevoirQuiz);
    Questionnaires->RelierAUnExploitant(sien, GEQ_Devoir, monDevoir);
    uint32_t sonLien = 0;
    for (uint32_t l : liens->NumerosExploitantsDeQuestionnaireEtGenre(sien, GEQ_Devoir))
        if (liens->GetArticleExistant(l)->Contenu().NumeroExploitant == B.DevoirQuiz) sonLien = l;
    ASSERT_NE(sonLien, 0u);
    // A pupil and a guardian have answered his one question, which closed their links.
    Repondre(sien, GRQ_Eleve, B.Eleves[0], 1, u"a");
    Repondre(sien, GRQ_Responsable, B.Parent, 1, u"a");
    // Counted from here.
    essaitcp::Traiter(50);
    Vues = Notifications(*FAutre);

    TClientServeurEssai& prof = NouveauClient();
    ASSERT_EQ(prof.SeConnecterPersonne(ML_ModeEnseignant, u"PERSONNES", u"jmartin", u"mdp-jean"), AutoriseModif);
    ComPtr<IServiceQuestionnaire> siens = Distant<IServiceQuestionnaire>(prof);
    ComPtr<IServiceRelationQuestionnaireExploitant> sesLiens = Distant<IServiceRelationQuestionnaireExploitant>(prof);
    uint32_t mien = 0;
    auto f = FluxDocumentsEssai("<mien/>");
    siens->Creer(u"Le mien", GPQ_Professeur, moi, f.get(), 1, mien);
    ASSERT_TRUE(UnCommit());
    for (uint32_t devoir : {monDevoir, coDevoir}) {
        siens->RelierAUnExploitant(mien, GEQ_Devoir, devoir);
        EXPECT_TRUE(UnCommit());
    }
    siens->DetacherDunExploitant(mien, GEQ_Devoir, coDevoir);
    EXPECT_TRUE(UnCommit());
    ASSERT_EQ(liens->NombreArticles(), 3u);
    // A pupil's link to his own questionnaire, closed again by him.
    Repondre(mien, GRQ_Eleve, B.Eleves[1], 1, u"b");
    EXPECT_TRUE(UnCommit());
    siens->CloturerPourRepondant(Lien(mien, GRQ_Eleve, B.Eleves[1]), EQR_ClotureDemandee);
    EXPECT_TRUE(UnCommit());
    EXPECT_EQ(LienLu(Lien(mien, GRQ_Eleve, B.Eleves[1])).EtatQuestionnaire, EQR_ClotureDemandee);
    const uint32_t saReponse = Lien(sien, GRQ_Eleve, B.Eleves[0]), sonParent = Lien(sien, GRQ_Responsable, B.Parent);
    ASSERT_NE(saReponse, 0u);
    ASSERT_NE(sonParent, 0u);
    ComPtr<IServiceRelationQuestionnaireRepondant> sesRepondants =
        Distant<IServiceRelationQuestionnaireRepondant>(prof);

    const uintmax_t taille = TailleBase();
    const std::vector<uint32_t> sonLienSeul{sonLien};
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } refus[] = {
        {"his questionnaire handed out", [&] { siens->RelierAUnExploitant(sien, GEQ_Devoir, coDevoir); }},
        {"mine on his assignment", [&] { siens->RelierAUnExploitant(mien, GEQ_Devoir, B.AutreDevoir); }},
        {"his taken off his assignment", [&] { siens->DetacherDunExploitant(sien, GEQ_Devoir, B.DevoirQuiz); }},
        {"his linked through the links",
         [&] {
             TypeRelationQuestionnaireExploitant l{};
             liens->RemplirArticleDefaut(l);
             l.NumeroQuestionnaire = sien;
             l.GenreExploitant = GEQ_Devoir;
             l.NumeroExploitant = coDevoir;
             uint32_t n;
             sesLiens->CreerSurModele(l, n);
         }},
        {"his link deleted", [&] { sesLiens->Supprimer(sonLien); }},
        {"his guardian's link closed", [&] { siens->CloturerPourRepondant(sonParent, EQR_ClotureDemandee); }},
        {"his respondent's answers deleted", [&] { sesRepondants->Supprimer(saReponse); }},
        {"a respondent given to his",
         [&] {
             TypeRelationQuestionnaireRepondant r = LienLu(saReponse);
             r.NumeroRepondant = B.Eleves[2];
             uint32_t n;
             sesRepondants->CreerSurModele(r, n);
         }},
    };
    for (const auto& c : refus) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(c.Appel));
    }
    const ComPtr<IResultat> tableau = sesLiens->SupprimerTableau(sonLienSeul, OOT_ContinuerSiErreur);
    ASSERT_TRUE(tableau);
    EXPECT_TRUE(tableau->EstErreur());
    essaitcp::Traiter(30);
    EXPECT_EQ(Notifications(*FAutre), Vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(liens->NombreArticles(), 3u);
    EXPECT_TRUE(liens->Existe(sonLien));
    EXPECT_EQ(LienLu(saReponse).EtatQuestionnaire, EQR_Termine);
    EXPECT_EQ(LienLu(sonParent).EtatQuestionnaire, EQR_Termine);
    EXPECT_EQ(Lien(sien, GRQ_Eleve, B.Eleves[2]), 0u);

    // His own assignment goes with the links of both questionnaires.
    Distant<IServiceDevoir>(prof)->Supprimer(monDevoir);
    EXPECT_TRUE(UnCommit());
    EXPECT_EQ(liens->NombreArticles(), 1u);
    EXPECT_TRUE(liens->Existe(sonLien));
    // The administration hands out and takes back anyone's.
    Questionnaires->RelierAUnExploitant(sien, GEQ_Devoir, B.AutreDevoir);
    EXPECT_TRUE(UnCommit());
    Questionnaires->DetacherDunExploitant(sien, GEQ_Devoir, B.DevoirQuiz);
    EXPECT_TRUE(UnCommit());
    EXPECT_FALSE(liens->Existe(sonLien));
    EXPECT_EQ(liens->ExploitantsDeQuestionnaire(sien, GEQ_Devoir), std::vector<uint32_t>{B.AutreDevoir});
}

// A teacher leaving the school takes his questionnaires with him, as a staff member does: their
// answers, their links and their content files go in the deletion's one commit; a colleague's
// questionnaire stays.
TEST_F(QuestionnairesServeur, ATeachersDeletionTakesHisQuestionnairesWithTheirAnswersAndFiles) {
    // The deletion's steps that reach the competence results, which this fixture does not serve.
    B.Remplacer<IServiceRelationEleveCompetence>();
    B.Remplacer<IServiceRelationEleveSousItem>();
    TBaseXiBrv* b = B.Base();
    const uint32_t sien = QuizDuDevoir();
    Repondre(sien, GRQ_Eleve, B.Eleves[0], 1, u"a");
    ASSERT_TRUE(UnCommit());
    auto flux = FluxDocumentsEssai("<q/>");
    uint32_t duCollegue = 0;
    Questionnaires->Creer(u"Du collègue", GPQ_Professeur, B.Collegue, flux.get(), 1, duCollegue);
    ASSERT_TRUE(UnCommit());
    const String fichier = B.Base()->FichiersExternes->CheminComplet(Lu(sien).NumeroFichierExterne);
    ASSERT_TRUE(std::filesystem::exists(ToUtf8(fichier)));

    Distant<IServiceProfesseur>(*FAuteur)->Supprimer(B.Professeur);
    ASSERT_TRUE(UnCommit());
    EXPECT_FALSE(b->XiProfesseur()->Existe(B.Professeur));
    EXPECT_FALSE(b->XiQuestionnaire()->Existe(sien));
    EXPECT_EQ(b->XiRelationQuestionnaireRepondant()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiRelationQuestionnaireExploitant()->NombreArticles(), 0u);
    EXPECT_FALSE(std::filesystem::exists(ToUtf8(fichier)));
    EXPECT_EQ(B.Contenu(duCollegue), "<q/>");
}

// An assignment that a questionnaire marks is deleted with its marks in one commit: the
// questionnaire stays, no longer used by it.
TEST_F(QuestionnairesServeur, AnAssignmentAQuestionnaireMarksIsDeletedAndTheQuestionnaireStays) {
    TBaseXiBrv* b = B.Base();
    const uint32_t q = QuizDuDevoir();
    ASSERT_EQ(b->XiRelationQuestionnaireExploitant()->NombreArticles(), 1u);
    Distant<IServiceDevoir>(*FAuteur)->Supprimer(B.DevoirQuiz);
    ASSERT_TRUE(UnCommit());
    EXPECT_FALSE(b->XiDevoir()->Existe(B.DevoirQuiz));
    EXPECT_EQ(b->XiNoteDEleve()->NotesDuDevoir(B.DevoirQuiz).size(), 0u);
    EXPECT_EQ(b->XiRelationQuestionnaireExploitant()->NombreArticles(), 0u);
    EXPECT_TRUE(b->XiQuestionnaire()->Existe(q));
    EXPECT_FALSE(b->EnTransaction());
}

// A homework item or a competence evaluation a questionnaire is handed out with is deleted in one
// commit, the questionnaire kept: the link no longer refuses the deletion.
TEST_F(QuestionnairesServeur, AHomeworkItemOrAnEvaluationAQuestionnaireIsHandedOutWithIsDeleted) {
    TBaseXiBrv* b = B.Base();
    const uint32_t q = Creer(u"Quiz de révision", "<quiz/>");
    ASSERT_TRUE(UnCommit());
    TypeTravailAFaire travail{};
    b->XiTravailAFaire()->RemplirArticleDefaut(travail);
    travail.Libelle = u"Faire le quiz avant jeudi";
    travail.Ident = b->XiTravailAFaire()->ProchainIdent();
    const uint32_t aFaire = b->XiTravailAFaire()->CreerArticleSansControle(travail);
    TypeRelationEvaluationSousItem evaluation{};
    b->XiRelationEvaluationSousItem()->RemplirArticleDefaut(evaluation);
    evaluation.Ident = b->XiRelationEvaluationSousItem()->ProchainIdent();
    const uint32_t evalue = b->XiRelationEvaluationSousItem()->CreerArticleSansControle(evaluation);
    essaitcp::Traiter(30);
    Vues = Notifications(*FAutre);

    const struct {
        const char* Libelle;
        TypeGenreExploitantQuestionnaire Genre;
        uint32_t Exploitant;
        std::function<void()> Suppression;
        TXiClientServeur_* Table;
    } cas[] = {
        {"a homework item", GEQ_TravailAFaire, aFaire,
         [&] { Distant<IServiceTravailAFaire>(*FAuteur)->Supprimer(aFaire, true); }, b->XiTravailAFaire()},
        {"a competence evaluation", GEQ_Competence, evalue,
         [&] { Distant<IServiceRelationEvaluationSousItem>(*FAuteur)->Supprimer(evalue); },
         b->XiRelationEvaluationSousItem()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        Questionnaires->RelierAUnExploitant(q, c.Genre, c.Exploitant);
        ASSERT_TRUE(UnCommit());
        ASSERT_EQ(b->XiRelationQuestionnaireExploitant()->NombreArticles(), 1u);
        c.Suppression();
        ASSERT_TRUE(UnCommit());
        EXPECT_FALSE(c.Table->Existe(c.Exploitant));
        EXPECT_EQ(b->XiRelationQuestionnaireExploitant()->NombreArticles(), 0u);
        EXPECT_TRUE(b->XiQuestionnaire()->Existe(q));
        EXPECT_FALSE(b->EnTransaction());
    }
}
