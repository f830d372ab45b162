#pragma once
// Web publication, web-space content, questionnaires, meeting links and attached documents for
// the tests and the fuzz seeds: a base filled with one or two rows of each table, their
// references pointing at rows whose numbers and idents part, and the older bases holding those
// tables in their older layouts.

#include "storedtables/tables/NetTableBrv_DocumentJoint.h"
#include "storedtables/tables/NetTableBrv_FichierExterne.h"
#include "storedtables/tables/NetTableBrv_HorairesLiensRencontre.h"
#include "storedtables/tables/NetTableBrv_Internet.h"
#include "storedtables/tables/NetTableBrv_LecturesVrtAnciennes.h"
#include "storedtables/tables/NetTableBrv_Publication.h"
#include "storedtables/tables/NetTableBrv_Questionnaire.h"
#include "storedtables/tests/BasesAnciennesEssai.h"
#include "storedtables/tests/BasesRencontresEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/homework/TableBrv_RelationDocumentJointTAF.h"
#include "tables/homework/TableBrv_TravailAFaire.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <vector>

namespace web_essai {

// The rows the filled base holds, by number.
struct TypeWebEssai {
    uint32_t Professeur, Eleve, Responsable, Personnel, Inspecteur, Classe, Salle, Matiere, Session, Rencontre;
    uint32_t Fichier, Publication, Noeud, Categorie, Enumere, Info, Evenement, Repas, Aliment, DocEtablissement;
    uint32_t Questionnaire, Travail, DocumentJoint, Source;
};

// The tables of this family, in the catalogue's order.
inline constexpr const char16_t* cTablesWebEssai[] = {
    u"DOCJOINTETABLISSEMENT", u"INTERNETALIMENT", u"INTERNETCATEGORIE", u"INTERNETENUMERE",
    u"INTERNETLISTEREPONSE", u"INTERNETREPAS", u"INTERNETRELATIONREPASALIMENT", u"PUBLICATIONSURINTERNET",
    u"SOURCEIMPORTAUTO", u"STATSPAGEINTERNET", u"DOCUMENTJOINT", u"INTERNETEVENEMENT", u"INTERNETINFOSDIVERSES",
    u"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT", u"INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT",
    u"QUESTIONNAIRE", u"RELATIONSESSIONRENCONTREPROFSALLE", u"INTERNETREPONSEQUEST",
    u"INTERNETRELATIONACTUALITEPUBLIC", u"INTERNETRELATIONEVENEMENTPUBLIC", u"PUBLICATION",
    u"RELATIONQUESTIONNAIREREPONDANT", u"RELATIONRENCONTREMATIERE", u"RELATIONQUESTIONNAIREEXPLOITANT",
    u"STATSUTILISATEURINTERNET"};

inline uint32_t Inspecteur(TBaseXiBrvEssai& B, const String& ANom) {
    TypeInspecteurPedagogique i;
    B.XiInspecteurPedagogique()->RemplirArticleDefaut(i);
    i.Nom = ANom;
    i.NumeroAuthentifiant = conseils_essai::Login(B, GConnex_Academie, GAut_Brivel, ANom);
    i.NumeroAuthentifiantENT = conseils_essai::Login(B, GConnex_Academie, GAut_ENT, u"ENT" + ANom);
    return B.XiInspecteurPedagogique()->CreerArticle(i);
}

inline uint32_t Classe(TBaseXiBrvEssai& B, const String& ANom) {
    TypeContraintesClasse contraintes;
    B.XiContraintesClasse()->RemplirArticleDefaut(contraintes);
    TypeClasse c;
    B.XiClasse()->RemplirArticleDefaut(c);
    c.Nom = ANom;
    c.NumeroContraintes = B.XiContraintesClasse()->CreerArticle(contraintes);
    return B.XiClasse()->CreerArticle(c);
}

// Rows made and deleted first, so that the numbers and idents of the rows kept part.
template <class T>
void Decaler(TXiClientServeur<T>& ATable, T AModele) {
    ATable.Supprimer(ATable.CreerArticle(AModele));
}

inline TypeWebEssai RemplirWebEssai(TBaseXiBrvEssai& B) {
    TypeWebEssai r{};
    conseils_essai::Eleve(B, u"Weg");
    r.Professeur = rencontres_essai::Professeur(B, u"Pauli");
    r.Eleve = conseils_essai::Eleve(B, u"Wyns");
    B.XiEleve()->Supprimer(B.XiEleve()->NumeroDeIdent(1));
    r.Responsable = conseils_essai::Responsable(B, u"Wyns");
    r.Personnel = conseils_essai::Personnel(B, u"Mertens");
    r.Inspecteur = Inspecteur(B, u"Durand");
    r.Classe = Classe(B, u"3W");
    TypeSalle salle;
    B.XiSalle()->RemplirArticleDefaut(salle);
    salle.Nom = u"W12";
    r.Salle = B.XiSalle()->CreerArticle(salle);
    TypeMatiere matiere;
    B.XiMatiere()->RemplirArticleDefaut(matiere);
    matiere.Code = u"WEBM";
    matiere.Libelle = u"Mathématiques";
    r.Matiere = B.XiMatiere()->CreerArticle(matiere);
    r.Session = rencontres_essai::SessionRencontre(B, u"Rencontres parents");
    r.Rencontre = rencontres_essai::Rencontre(B, r.Session, r.Eleve, r.Professeur, Souhaite);

    TypeFichierExterne fichier{0, 6, u"docs/menu.pdf", 10, u"0123456789ABCDEF0123456789ABCDEF"};
    Decaler(*B.XiFichierExterne(), TypeFichierExterne{0, 6, u"docs/efface.pdf", 0, u""});
    r.Fichier = B.XiFichierExterne()->CreerArticle(fichier);

    TypePublication publication{};
    publication.GenreRessourceEx = ResponsableEx;
    publication.NumeroRessource = r.Responsable;
    publication.GenrePublication = gpTlxActualiseHTML;
    publication.DatesPublication[0] = TDateTime(46000.5);
    publication.DatesPublication[51] = TDateTime(46100.25);
    r.Publication = B.XiPublication()->CreerArticle(publication);

    TypePublicationSurInternet racine{0, 0, u"Divers", 0, TypeHttpCategorie, u"", u"", false, 0, 0, false,
                                      true, true, false};
    const uint32_t identRacine = B.XiPublicationSurInternet()->IdentDeNumero(B.XiPublicationSurInternet()->CreerArticle(racine));
    TypePublicationSurInternet noeud{0,  identRacine, u"Webmaster", 2,     TypeHttpString, u"web@lycee.fr", u"", true,
                                     3,  1,           true,         false, true,           true};
    r.Noeud = B.XiPublicationSurInternet()->CreerArticle(noeud);

    TypeInternetCategorie categorie{0, OCIC_Utilisateur, u"Voyages", false, true, r.Fichier};
    r.Categorie = B.XiInternetCategorie()->CreerArticle(categorie);
    TypeInternetEnumere enumere{0, u"Oui, non, peut-être", true};
    Decaler(*B.XiInternetEnumere(), TypeInternetEnumere{0, u"Efface", false});
    r.Enumere = B.XiInternetEnumere()->CreerArticle(enumere);
    TypeInternetListeReponse reponse{0, r.Enumere, 2, u"Peut-être"};
    B.XiInternetListeReponse()->CreerArticle(reponse);

    TypeInternetInfosDiverses info{};
    info.NumeroCategorie = r.Categorie;
    info.NumeroEnumere = r.Enumere;
    info.Titre = u"Sortie au musée";
    info.TitreQuestion = u"Participerez-vous ?";
    info.Signataire = u"La direction";
    info.GenreReponse = TypeGenreReponseInternetInfosDiverses::Enumere;
    info.DateCreation = TDateTime(46001.0);
    info.DateDePublicationDebut = TDateTime(46002.0);
    info.DateDePublicationFin = TDateTime(46010.0);
    info.InfoPubliee = true;
    info.TexteQuestion = u"Merci de répondre";
    info.TailleReponse = 100;
    info.ListePublics = {InternetPublic_Parent, InternetPublic_Eleve};
    info.GenreIndividu = tGI_Professeur;
    info.NumeroIndividu = r.Professeur;
    r.Info = B.XiInternetInfosDiverses()->CreerArticle(info);
    TypeInternetReponseQuest reponseQuest{0, r.Info, r.Eleve, TDateTime(46003.5), {2, 52}, u"Oui", true};
    B.XiInternetReponseQuest()->CreerArticle(reponseQuest);

    TypeInternetEvenement evenement{};
    evenement.Titre = u"Portes ouvertes";
    evenement.DateDeDebut = TDateTime(46020.0);
    evenement.DateDeFin = TDateTime(46020.0);
    evenement.HeureDeDebut = TDateTime(0.375);
    evenement.HeureDeFin = TDateTime(0.5);
    evenement.Couleur = TColor(0x00FF00);
    evenement.Commentaire = u"Hall";
    evenement.Publie = true;
    evenement.Genre = GIE_Autres;
    evenement.IdentTlxSession = 7;
    evenement.ListePublics = {InternetPublic_Classe};
    evenement.GenreIndividu = tGI_Inspecteur;
    evenement.NumeroIndividu = r.Inspecteur;
    evenement.Verrouille = true;
    r.Evenement = B.XiInternetEvenement()->CreerArticle(evenement);

    TypeInternetRepas repas{0, TDateTime(46001.5), u"Midi", true};
    r.Repas = B.XiInternetRepas()->CreerArticle(repas);
    TypeInternetAliment aliment{0, u"Gratin", TypeGenrePlat::PlatPrincipal};
    Decaler(*B.XiInternetAliment(), TypeInternetAliment{0, u"Efface", TypeGenrePlat::Dessert});
    r.Aliment = B.XiInternetAliment()->CreerArticle(aliment);
    TypeInternetRelationRepasAliment menu{0, r.Repas, r.Aliment};
    B.XiInternetRelationRepasAliment()->CreerArticle(menu);
    TypeInternetRelationActualitePublic publicInfo{0, r.Info, r.Eleve, InternetPublic_Eleve, true};
    B.XiInternetRelationActualitePublic()->CreerArticle(publicInfo);
    TypeInternetRelationEvenementPublic publicEvenement{0, r.Evenement, r.Classe, InternetPublic_Classe};
    B.XiInternetRelationEvenementPublic()->CreerArticle(publicEvenement);
    TypeDocJointEtablissement document{0, {DJ_Fichier, u"Menu", u"menu.pdf", r.Fichier}};
    r.DocEtablissement = B.XiDocJointEtablissement()->CreerArticle(document);
    TypeInternetRelationActualiteDocJointEtablissement docInfo{0, r.DocEtablissement, r.Info};
    B.XiInternetRelationActualiteDocJointEtablissement()->CreerArticle(docInfo);
    TypeInternetRelationEvenementDocJointEtablissement docEvenement{0, r.DocEtablissement, r.Evenement};
    B.XiInternetRelationEvenementDocJointEtablissement()->CreerArticle(docEvenement);

    TypeQuestionnaire questionnaire;
    B.XiQuestionnaire()->RemplirArticleDefaut(questionnaire);
    questionnaire.Libelle = u"Fractions";
    questionnaire.GenreProprietaire = GPQ_Personnel;
    questionnaire.NumeroProprietaire = r.Personnel;
    questionnaire.NumeroFichierExterne = r.Fichier;
    questionnaire.DateDeCreation = TDateTime(46004.0);
    questionnaire.DateDePublication = TDateTime(46005.0);
    questionnaire.DureeEnLigne = TypeDuree(1.5);
    questionnaire.ModeFonctionnement = MQZ_Anonyme;
    questionnaire.AccesFeedback = FBQ_Jamais;
    questionnaire.DureeMaxReponse = TypeDuree(0.25);
    questionnaire.Pagination = PQZ_ListeVerticale;
    questionnaire.NombreDeQuestions = 4;
    questionnaire.NombreExosSoumis = 3;
    questionnaire.FormatIndiceReponse = FIR_IndiceMajuscule;
    questionnaire.MelangerLesReponses = true;
    questionnaire.Solutions.FBuffer = {1, 2, 3};
    r.Questionnaire = B.XiQuestionnaire()->CreerArticle(questionnaire);
    TypeStatsPageInternet page{0, Onglet_Agenda, Espace_Parent, TDateTime(46006.0), 3, 4, TDateTime(0.01)};
    B.XiStatsPageInternet()->CreerArticle(page);
    TypeStatsUtilisateurInternet utilisateur{};
    utilisateur.Espace = Espace_Eleve;
    utilisateur.NumeroUtilisateur = r.Eleve;
    utilisateur.RangUtilisateur = 1;
    utilisateur.Connexion.FValeurs[0] = {1, 31};
    utilisateur.Connexion.FValeurs[11] = {15};
    B.XiStatsUtilisateurInternet()->CreerArticle(utilisateur);

    TypeTravailAFaire travail{0, TDateTime(46030.0), u"Exercices", G2_AFaire, u""};
    r.Travail = B.XiTravailAFaire()->CreerArticle(travail);
    TypeRelationQuestionnaireExploitant exploitant{0, r.Questionnaire, GEQ_TravailAFaire, r.Travail};
    B.XiRelationQuestionnaireExploitant()->CreerArticle(exploitant);
    TypeRelationQuestionnaireRepondant repondant{0, r.Questionnaire, GRQ_Responsable, r.Responsable,
                                                 EQR_Termine, TypeDuree(0.5), {}};
    B.XiRelationQuestionnaireRepondant()->CreerArticle(repondant);
    repondant = {0, r.Questionnaire, GRQ_Eleve, r.Eleve, EQR_EnCours, TypeDuree(0), {}};
    repondant.Reponses.FBuffer = {9, 8};
    B.XiRelationQuestionnaireRepondant()->CreerArticle(repondant);

    TypeRelationRencontreMatiere rencontreMatiere{0, r.Rencontre, r.Matiere, 0};
    B.XiRelationRencontreMatiere()->CreerArticle(rencontreMatiere);
    TypeRelationSessionRencontreProfSalle profSalle{0, r.Professeur, r.Salle, r.Session};
    B.XiRelationSessionRencontreProfSalle()->CreerArticle(profSalle);

    TypeDocumentJoint documentJoint;
    B.XiDocumentJoint()->RemplirArticleDefaut(documentJoint);
    documentJoint.NumeroProfesseur = r.Professeur;
    documentJoint.LienExterne = {DJ_URL, u"Cours", u"https://exemple.test/cours", 0};
    r.DocumentJoint = B.XiDocumentJoint()->CreerArticle(documentJoint);
    TypeRelationDocumentJointTAF lienTravail{0, r.DocumentJoint, tGECDT_TravailAFaire, r.Travail};
    B.XiRelationDocumentJointTAF()->CreerArticle(lienTravail);
    TypeSourceImportAuto source{};
    source.TypeDonnees = u"Eleves";
    source.DateDImport = TDateTime(46007.25);
    source.SansErreur = true;
    source.LignesOK = 12;
    source.CauseErreur = u"non stockée";
    source.CheminFichier = u"/imports";
    source.NomFichier = u"eleves.xml";
    source.DateModifFichier = TDateTime(46007.0);
    source.ProduitsUtilisateurs = {PVQ_BRIVEL, PVQ_TLX};
    r.Source = B.XiSourceImportAuto()->CreerArticle(source);
    return r;
}

} // namespace web_essai

namespace anciennes_essai {

// The marks product at 11: categories by their default names, news items and answers naming their
// texts, audiences of old agents, user statistics and documents in their layouts before 12.
inline TypeBaseAncienne BaseWebVarenta11() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"web-varenta-11", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat, {11, 0, 0, 0},
                       {},           {}};
    const TypeNetInternetCategorieVRTAvantBrivel sport{1, TypeChaineCourte<50>(u"Sport"), TypeChaineCourte<50>(u"sports"),
                                                       true, true, 0};
    TypeNetInternetInfosDiversesVRTAvant12_0_0 info{};
    info.Ident = 2;
    info.IdentCategorie = 1;
    info.Titre = TypeChaineCourte<254>(u"Tournoi");
    info.GenreReponse = TypeGenreReponseInternetInfosDiverses::OuiNon;
    info.IdentTexteQuestion = 9;
    const TypeNetInternetRelationActualitePublic audience{3, 2, 77, InternetPublic_Personnel, false};
    const TypeNetStatsUtilisateurInternet statistique{4, Espace_Academie, 88, 0, {}};
    const TypeNetInternetReponseQuestVRTAvant12_0_0 reponse{6, 2, 1, TDateTime(46003.0), {1}, 9, true};
    const TypeNetInternetRelationEvenementPublic audienceEvenement{7, 1, 88, InternetPublic_Inspecteur};
    const TypeNetDocumentJointVRTAvant12_0_0 document{5, DJ_URL, TypeChaineCourte<255>(u"Lien"),
                                                      TypeChaineCourte<255>(u"https://exemple.test"), 0, 0};
    TypeNetInternetEvenementBrvAvant2000 evenement{};
    evenement.Ident = 1;
    evenement.Titre = TypeChaineCourte<50>(u"Cross");
    const TypeNetTexteVrtAvant1200 texte{9, u"Qui vient ?"};
    b.Sections = {
        {"TEXTE", "TNetTexteVrtAvant1200", Section({RecordAncien(texte)}, true, -1, 9)},
        {"INTERNETCATEGORIE", "TNetInternetCategorieVRTAvantBrivel", Section({RecordAncien(sport)}, true, -1, 1)},
        {"DOCUMENTJOINT", "TNetDocumentJointVRTAvant12_0_0", Section({RecordAncien(document)}, true, -1, 5)},
        {"INTERNETEVENEMENT", "TNetInternetEvenementBrvAvant2000", Section({RecordAncien(evenement)}, true, -1, 1)},
        {"INTERNETINFOSDIVERSES", "TNetInternetInfosDiversesVRTAvant12_0_0", Section({RecordAncien(info)}, true, -1, 2)},
        {"INTERNETREPONSEQUEST", "TNetInternetReponseQuestVRTAvant12_0_0", Section({RecordAncien(reponse)}, true, -1, 6)},
        {"INTERNETRELATIONACTUALITEPUBLIC", "TNetInternetRelationActualitePublicVRTAvant12_0_0",
         Section({RecordAncien(audience)}, true, -1, 3)},
        {"INTERNETRELATIONEVENEMENTPUBLIC", "TNetInternetRelationEvenementPublicVRTAvant12_0_0",
         Section({RecordAncien(audienceEvenement)}, true, -1, 7)},
        {"STATSUTILISATEURINTERNET", "TNetStatsUtilisateurInternetVRTAvant12_0_0",
         Section({RecordAncien(statistique)}, true, -1, 4)},
    };
    return b;
}

// This product at 19: publications of the older resource kinds, answer lists, events, meals and
// dishes with short strings.
inline TypeBaseAncienne BaseWebTlx19() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"web-tlx-19", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {19, 1, 0, 0}, {}, {}};
    TypeNetPublicationTlxAvantBrivel publication{};
    publication.Ident = 1;
    publication.GenreRessource = grpResponsable;
    publication.GenrePublication = gpTlxHTML;
    const TypeNetInternetEnumereBrvAvant2000 enumere{2, TypeChaineCourte<20>(u"Choix"), false};
    const TypeNetInternetListeReponseBrvAvant2000 reponse{3, 2, 1, TypeChaineCourte<30>(u"Oui")};
    TypeNetInternetEvenementBrvAvant2000 evenement{};
    evenement.Ident = 4;
    evenement.Titre = TypeChaineCourte<50>(u"Kermesse");
    evenement.Commentaire = TypeChaineCourte<255>(u"Cour");
    evenement.Couleur = -1;
    const TypeNetInternetRepasBrvAvant2000 repas{5, TDateTime(46001.5), TypeChaineCourte<150>(u"Soir"), true};
    const TypeNetInternetAlimentBrvAvant2000 aliment{6, TypeChaineCourte<100>(u"Soupe"), TypeGenrePlat::Entree};
    b.Sections = {
        {"PUBLICATION", "TNetPublicationTlxAvantBrivel", Section({RecordAncien(publication)}, true, -1, 1)},
        {"INTERNETENUMERE", "TNetInternetEnumereBrvAvant2000", Section({RecordAncien(enumere)}, true, -1, 2)},
        {"INTERNETLISTEREPONSE", "TNetInternetListeReponseBrvAvant2000", Section({RecordAncien(reponse)}, true, -1, 3)},
        {"INTERNETEVENEMENT", "TNetInternetEvenementBrvAvant2000", Section({RecordAncien(evenement)}, true, -1, 4)},
        {"INTERNETREPAS", "TNetInternetRepasBrvAvant2000", Section({RecordAncien(repas)}, true, -1, 5)},
        {"INTERNETALIMENT", "TNetInternetAlimentBrvAvant2000", Section({RecordAncien(aliment)}, true, -1, 6)},
    };
    return b;
}

// The family's common format at 20: news items and events before 21 (no author).
inline TypeBaseAncienne BaseWebBrivel20() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"web-brivel-20", PVQ_BRIVEL, TNetFormatterBrv22::SignatureFormat, {20, 0, 0, 0},
                       {},           {}};
    TypeNetInternetInfosDiversesBrivelAvant21_0_0 info{};
    info.Ident = 1;
    info.Titre = u"Info";
    info.TexteQuestion = u"Question";
    info.GenreReponse = 0x101; // the low byte only: Textuelle
    TypeNetInternetEvenementAvant21_0_0 evenement{};
    evenement.Ident = 2;
    evenement.Titre = u"Fête";
    b.Sections = {
        {"INTERNETINFOSDIVERSES", "TNetInternetInfosDiversesBrivelAvant21_0_0", Section({RecordAncien(info)}, true, -1, 1)},
        {"INTERNETEVENEMENT", "TNetInternetEvenementAvant21_0_0", Section({RecordAncien(evenement)}, true, -1, 2)},
    };
    return b;
}

inline std::vector<TypeBaseAncienne> BasesWebAnciennes() {
    return {BaseWebVarenta11(), BaseWebTlx19(), BaseWebBrivel20()};
}

} // namespace anciennes_essai
