// The stored timetable publications and web settings tree, web-space content, questionnaires and
// web statistics, meeting links and attached documents: layouts and first versions by product,
// exact bytes, a round trip through a real file by ident, the older layouts, kinds that name
// nobody, broken sections, the predefined settings tree and categories, and the external files'
// rollback around reads and writes.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/xml/DocumentXML.h"
#include "storedtables/tests/BasesWebEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storage/SqueletteNetFichier.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

template <class T>
T LigneWeb(TXiClientServeur<T>& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

bool ContientWeb(const String& ATexte, const String& AMorceau) {
    return ATexte.find(AMorceau) != String::npos;
}

// The application information the settings tree's factory asks for: a program of that kind.
class TInformationWebEssai : public TObjetInterfacable, public virtual IInformationApplication {
    TLX_CLASS(TInformationWebEssai, TObjetInterfacable)
    TLX_INTERFACES(IInformationApplication)
public:
    explicit TInformationWebEssai(TypeInfoBaseTypeApplication AGenre) : TObjetInterfacable(true), FGenre(AGenre) {}
    TypeInfoBaseTypeApplication GetGenreProgramme() override { return FGenre; }
    TypeVersion GetVersion() override { return TypeVersion({22, 0, 1, 11}, u"TLX"); }
    String GetNomProduitCourt() override { return u"TLX"; }
    String GetTexteVersion(int32_t, uint32_t) override { return {}; }
    String GetNomProduitLong() override { return {}; }
    String GetTitre() override { return {}; }
    String TexteVersion(const TypeVersion&, int32_t, uint32_t) override { return {}; }
    String TexteVersionProduit(const TypeVersion&, int32_t, TypeInfoBaseTypeApplication, TypeProduitVeltrane,
                               uint32_t) override {
        return {};
    }
    int32_t VersionMajeureVoisine(TypeProduitVeltrane, int32_t, int32_t) override { return 0; }
    String GetNomApplication() override { return {}; }
    String GetSousRepertoire() override { return {}; }
    String GetAnnee() override { return {}; }
    String GetCodeLangue() override { return {}; }
    TypeProduitVeltrane GetProduit() override { return PVQ_TLX; }
    bool GetDrapeau() override { return false; }
    void GetRepertoire(int32_t, int32_t, String&, bool) override {}

private:
    TypeInfoBaseTypeApplication FGenre;
};
TLX_CLASS_IMPL(TInformationWebEssai)

struct TApplicationWebEssai {
    explicit TApplicationWebEssai(TypeInfoBaseTypeApplication AGenre) {
        ComPtr<IInformationApplication> info(new TInformationWebEssai(AGenre));
        TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, info.get());
    }
    ~TApplicationWebEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID); }
};

TEST(NetTablesWeb, FactoriesPickTheLayoutAndFirstVersionOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        // In the order of cTablesWebEssai, without the "TNet" prefix; "-" when not stored, "=" for
        // the current class named after the table.
        std::vector<const char*> Classes;
    };
    const Cas cas[] = {
        {PVQ_VARENTA,
         {10, 5, 0, 0},
         {"-", "InternetAlimentBrvAvant2000", "InternetCategorieVRTAvantBrivel", "InternetEnumereBrvAvant2000",
          "InternetListeReponseBrvAvant2000", "InternetRepasBrvAvant2000", "=", "=", "-", "=",
          "DocumentJointVRTAvant12_0_0", "InternetEvenementBrvAvant2000", "InternetInfosDiversesVRTAvant12_0_0", "-",
          "-", "-", "-", "InternetReponseQuestVRTAvant12_0_0", "-", "-", "-", "-", "-", "-",
          "StatsUtilisateurInternetVRTAvant12_0_0"}},
        // Audiences from 11 (old agents translated), attached establishment documents from 12.
        {PVQ_VARENTA,
         {11, 9, 0, 0},
         {"-", "InternetAlimentBrvAvant2000", "InternetCategorieVRTAvantBrivel", "InternetEnumereBrvAvant2000",
          "InternetListeReponseBrvAvant2000", "InternetRepasBrvAvant2000", "=", "=", "-", "=",
          "DocumentJointVRTAvant12_0_0", "InternetEvenementBrvAvant2000", "InternetInfosDiversesVRTAvant12_0_0", "-",
          "-", "-", "-", "InternetReponseQuestVRTAvant12_0_0", "InternetRelationActualitePublicVRTAvant12_0_0",
          "InternetRelationEvenementPublicVRTAvant12_0_0", "-", "-", "-", "-",
          "StatsUtilisateurInternetVRTAvant12_0_0"}},
        {PVQ_VARENTA,
         {12, 0, 0, 0},
         {"=", "InternetAlimentBrvAvant2000", "InternetCategorieVRTAvantBrivel", "InternetEnumereBrvAvant2000",
          "InternetListeReponseBrvAvant2000", "InternetRepasBrvAvant2000", "=", "=", "-", "=", "=",
          "InternetEvenementBrvAvant2000", "InternetInfosDiversesBrivelAvant21_0_0", "=", "=", "-", "-", "=", "=",
          "=", "-", "-", "-", "-", "="}},
        // Page statistics from 16 for this product, user statistics from 20.
        {PVQ_TLX,
         {16, 0, 0, 0},
         {"-", "InternetAlimentBrvAvant2000", "-", "InternetEnumereBrvAvant2000", "InternetListeReponseBrvAvant2000",
          "InternetRepasBrvAvant2000", "=", "-", "-", "=", "-", "InternetEvenementBrvAvant2000", "-", "-", "-", "-",
          "=", "-", "-", "-", "PublicationTlxAvantBrivel", "-", "-", "-", "-"}},
        // Any version 21 stores no questionnaire.
        {PVQ_TLX,
         {21, 9, 0, 0},
         {"=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "-", "=", "=", "=", "=", "=", "-",
          "=", "-", "="}},
        {PVQ_BRIVEL,
         {19, 9, 0, 0},
         {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-",
          "-", "-", "-"}},
        {PVQ_BRIVEL,
         {20, 0, 0, 0},
         {"=", "=", "=", "=", "=", "=", "=", "=", "-", "=", "=", "InternetEvenementAvant21_0_0",
          "InternetInfosDiversesBrivelAvant21_0_0", "=", "=", "-", "=", "=", "=", "=", "=", "-", "=", "-", "="}},
        {PVQ_BRIVEL,
         {22, 0, 0, 0},
         {"=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "=", "=",
          "=", "=", "="}},
    };
    auto courante = [](const char16_t* ATable) {
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
        return ToUtf8(c.Net->GetNetTableParNom(ATable)->ClassName());
    };
    std::vector<std::string> courantes;
    for (const char16_t* table : web_essai::cTablesWebEssai) courantes.push_back(courante(table));
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        ASSERT_EQ(k.Classes.size(), std::size(web_essai::cTablesWebEssai));
        for (size_t i = 0; i < k.Classes.size(); ++i) {
            TNetXi* net = c.Net->GetNetTableParNom(web_essai::cTablesWebEssai[i]);
            const std::string attendue = std::string(k.Classes[i]) == "-"   ? "-"
                                         : std::string(k.Classes[i]) == "=" ? courantes[i]
                                                                            : "TNet" + std::string(k.Classes[i]);
            EXPECT_EQ(net ? ToUtf8(net->ClassName()) : std::string("-"), attendue)
                << ToUtf8(web_essai::cTablesWebEssai[i]);
        }
    }
    // The current classes are named after their tables.
    EXPECT_EQ(courantes[7], "TNetPublicationSurInternet");
    EXPECT_EQ(courantes[8], "TNetSourceImportAuto");
    EXPECT_EQ(courantes[16], "TNetRelationSessionRencontreProfSalle");
}

TEST(NetTablesWeb, RecordsHaveTheirExactBytes) {
    using stockes_essai::OctetsEnregistrement;
    const TypeNetPublicationSurInternet noeud{7,    3, u"Theme", 1,    TypeHttpCardinal, u"9", u"5", true,
                                              2,    0, false,    true, false,            true};
    EXPECT_EQ(OctetsEnregistrement(noeud),
              TBytes(Octets()
                         .U32(7)
                         .U32(3)
                         .Chaine("Theme")
                         .U32(1)
                         .U32(1)
                         .Chaine("9")
                         .Chaine("5")
                         .U8(1)
                         .U32(2)
                         .U32(0)
                         .U8(0)
                         .U8(1)
                         .U8(0)
                         .U8(1)));
    // The count of the answers' bytes closes the respondent's 26 bytes; no answers: a count 0.
    const TypeNetRelationQuestionnaireRepondant repondant{1, 2, GRQ_Responsable, 3, EQR_DureeMaxDepassee,
                                                          TypeDuree(0.5), {}};
    EXPECT_EQ(OctetsEnregistrement(repondant),
              TBytes(Octets().U32(1).U32(2).U8(1).U32(3).U8(3).F64(0.5).U32(0)));
    TypeNetStatsUtilisateurInternet statistique{4, Espace_Etablissement, 5, 6, {}};
    statistique.Connexion.FValeurs[0] = {1};
    statistique.Connexion.FValeurs[11] = {31};
    Octets mois;
    mois.U32(4).U8(13).U32(5).U32(6).U32(0x2);
    for (int i = 1; i < 11; ++i) mois.U32(0);
    mois.U32(0x80000000u);
    EXPECT_EQ(OctetsEnregistrement(statistique), TBytes(mois));
    const TypeNetDocumentJoint document{8, 9, {1, u"A", u"B", 10}};
    EXPECT_EQ(OctetsEnregistrement(document),
              TBytes(Octets().U32(8).U32(9).U16(1).Chaine("A").Chaine("B").U32(10)));
    const TypeNetSourceImportAuto source{1, u"E", true, TDateTime(2.5), u"C", u"N", TDateTime(3), {PVQ_TLX}};
    EXPECT_EQ(OctetsEnregistrement(source),
              TBytes(Octets().U32(1).Chaine("E").U8(1).F64(2.5).Chaine("C").Chaine("N").F64(3).U8(0x04)));
    const TypeNetInternetRelationActualitePublic audience{1, 2, 3, InternetPublic_Personnel, true};
    EXPECT_EQ(OctetsEnregistrement(audience), TBytes(Octets().U32(1).U32(2).U32(3).U8(7).U8(1)));
    EXPECT_EQ(OctetsEnregistrement(TypeNetRelationSessionRencontreProfSalle{1, 2, 3, 4}),
              TBytes(Octets().U32(1).U32(2).U32(3).U32(4)));
    // The older teachers' documents: 4 + 1 + 2 x 512 + 4 + 4 bytes.
    EXPECT_EQ(anciennes_essai::RecordAncien(TypeNetDocumentJointVRTAvant12_0_0{}).size(), 1037u);
}

// A filled base through a real file: every reference comes back by ident to rows whose numbers
// moved; read back and written again, every section keeps its bytes; a partial copy without
// some of these tables reads back.
TEST(NetTablesWeb, EveryTableRoundTripsThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("web.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const web_essai::TypeWebEssai r = web_essai::RemplirWebEssai(A);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto dansB = [](TXiClientServeur_* ATableA, TXiClientServeur_* ATableB, uint32_t ANumero) {
        const uint32_t numero = ATableB->NumeroDeIdent(ATableA->IdentDeNumero(ANumero));
        EXPECT_NE(numero, 0u);
        return numero;
    };
    auto ident = [](TXiClientServeur_* ATable, uint32_t ANumero) { return ATable->IdentDeNumero(ANumero); };
    const uint32_t eleve = dansB(A.XiEleve(), B.XiEleve(), r.Eleve);
    EXPECT_NE(eleve, ident(A.XiEleve(), r.Eleve)); // the pupil read back has another number than its ident
    const uint32_t professeur = dansB(A.XiProfesseur(), B.XiProfesseur(), r.Professeur);
    const uint32_t fichier = dansB(A.XiFichierExterne(), B.XiFichierExterne(), r.Fichier);

    const TypePublication publication = LigneWeb(*B.XiPublication(), ident(A.XiPublication(), r.Publication));
    EXPECT_EQ(publication.GenreRessourceEx, ResponsableEx);
    EXPECT_EQ(publication.NumeroRessource, dansB(A.XiResponsable(), B.XiResponsable(), r.Responsable));
    EXPECT_EQ(publication.GenrePublication, gpTlxActualiseHTML);
    EXPECT_EQ(double(publication.DatePublication(1)), 46000.5);
    EXPECT_EQ(double(publication.DatePublication(52)), 46100.25);
    EXPECT_EQ(publication.NumeroCalendrier, 0u);
    const TypePublicationSurInternet noeud =
        LigneWeb(*B.XiPublicationSurInternet(), ident(A.XiPublicationSurInternet(), r.Noeud));
    EXPECT_EQ(noeud.IdentPere, A.XiPublicationSurInternet()->GetArticleExistant(r.Noeud)->Contenu().IdentPere);
    EXPECT_EQ(noeud.TypeVariable, TypeHttpString);
    EXPECT_EQ(noeud.Valeur, u"web@lycee.fr");
    EXPECT_TRUE(noeud.ValeurModifie && noeud.RangModifie && noeud.PublieModifie);
    EXPECT_EQ(noeud.Rang, 3u);

    const TypeInternetInfosDiverses info = LigneWeb(*B.XiInternetInfosDiverses(), ident(A.XiInternetInfosDiverses(), r.Info));
    EXPECT_EQ(info.NumeroCategorie, dansB(A.XiInternetCategorie(), B.XiInternetCategorie(), r.Categorie));
    EXPECT_EQ(info.NumeroEnumere, dansB(A.XiInternetEnumere(), B.XiInternetEnumere(), r.Enumere));
    EXPECT_EQ(info.GenreReponse, TypeGenreReponseInternetInfosDiverses::Enumere);
    EXPECT_EQ(info.TexteQuestion, u"Merci de répondre");
    EXPECT_EQ(info.ListePublics, (TypeListeInternetPublics{InternetPublic_Parent, InternetPublic_Eleve}));
    EXPECT_EQ(info.GenreIndividu, tGI_Professeur);
    EXPECT_EQ(info.NumeroIndividu, professeur);
    const TypeInternetCategorie categorie =
        B.XiInternetCategorie()->GetArticleExistant(info.NumeroCategorie)->Contenu();
    EXPECT_EQ(categorie.NumeroFichierExterne, fichier);
    EXPECT_EQ(categorie.OrigineCreation, OCIC_Utilisateur);
    const TypeInternetEvenement evenement =
        LigneWeb(*B.XiInternetEvenement(), ident(A.XiInternetEvenement(), r.Evenement));
    EXPECT_EQ(evenement.NumeroIndividu, dansB(A.XiInspecteurPedagogique(), B.XiInspecteurPedagogique(), r.Inspecteur));
    EXPECT_EQ(evenement.Couleur, TColor(0x00FF00));
    EXPECT_EQ(evenement.IdentTlxSession, 7u);
    EXPECT_TRUE(evenement.Verrouille);
    const TypeInternetRelationRepasAliment menu = LigneWeb(*B.XiInternetRelationRepasAliment(), 1);
    EXPECT_EQ(menu.NumeroInternetAliment, dansB(A.XiInternetAliment(), B.XiInternetAliment(), r.Aliment));
    EXPECT_EQ(LigneWeb(*B.XiInternetRelationActualitePublic(), 1).NumeroPublic, eleve);
    EXPECT_EQ(LigneWeb(*B.XiInternetRelationEvenementPublic(), 1).NumeroPublic,
              dansB(A.XiClasse(), B.XiClasse(), r.Classe));
    const TypeDocJointEtablissement docEtablissement =
        LigneWeb(*B.XiDocJointEtablissement(), ident(A.XiDocJointEtablissement(), r.DocEtablissement));
    EXPECT_EQ(docEtablissement.LienExterne, (TypeLienExterne{DJ_Fichier, u"Menu", u"menu.pdf", fichier}));
    EXPECT_EQ(LigneWeb(*B.XiInternetRelationEvenementDocJointEtablissement(), 1).NumeroDocJointEtablissement,
              dansB(A.XiDocJointEtablissement(), B.XiDocJointEtablissement(), r.DocEtablissement));
    const TypeInternetReponseQuest reponse = LigneWeb(*B.XiInternetReponseQuest(), 1);
    EXPECT_EQ(reponse.NumeroEleve, eleve);
    EXPECT_EQ(reponse.ReponseEnumere, (TypeDomaineHebdomadaire{2, 52}));

    const TypeQuestionnaire questionnaire =
        LigneWeb(*B.XiQuestionnaire(), ident(A.XiQuestionnaire(), r.Questionnaire));
    EXPECT_EQ(questionnaire.NumeroProprietaire, dansB(A.XiPersonnel(), B.XiPersonnel(), r.Personnel));
    EXPECT_EQ(questionnaire.NumeroFichierExterne, fichier);
    EXPECT_EQ(questionnaire.Solutions.FBuffer, (TBytes{1, 2, 3}));
    EXPECT_EQ(questionnaire.FormatIndiceReponse, FIR_IndiceMajuscule);
    EXPECT_EQ(double(questionnaire.DureeMaxReponse), 0.25);
    const TypeRelationQuestionnaireExploitant exploitant = LigneWeb(*B.XiRelationQuestionnaireExploitant(), 1);
    EXPECT_EQ(exploitant.NumeroExploitant, dansB(A.XiTravailAFaire(), B.XiTravailAFaire(), r.Travail));
    EXPECT_EQ(LigneWeb(*B.XiRelationQuestionnaireRepondant(), 2).Reponses.FBuffer, (TBytes{9, 8}));
    EXPECT_EQ(LigneWeb(*B.XiRelationQuestionnaireRepondant(), 2).NumeroRepondant, eleve);
    const TypeStatsUtilisateurInternet statistique = LigneWeb(*B.XiStatsUtilisateurInternet(), 1);
    EXPECT_EQ(statistique.NumeroUtilisateur, eleve);
    EXPECT_EQ(statistique.Connexion.FValeurs[11], (TypeDomaineJours{15}));
    EXPECT_EQ(LigneWeb(*B.XiStatsPageInternet(), 1).Onglet, Onglet_Agenda);
    const TypeRelationRencontreMatiere rencontre = LigneWeb(*B.XiRelationRencontreMatiere(), 1);
    EXPECT_EQ(rencontre.NumeroMatiere, dansB(A.XiMatiere(), B.XiMatiere(), r.Matiere));
    EXPECT_EQ(rencontre.NumeroMatiereUtilisateur, 0u);
    const TypeRelationSessionRencontreProfSalle salle = LigneWeb(*B.XiRelationSessionRencontreProfSalle(), 1);
    EXPECT_EQ(salle.NumeroSalle, dansB(A.XiSalle(), B.XiSalle(), r.Salle));
    EXPECT_EQ(salle.NumeroProfesseur, professeur);
    const TypeDocumentJoint document = LigneWeb(*B.XiDocumentJoint(), ident(A.XiDocumentJoint(), r.DocumentJoint));
    EXPECT_EQ(document.NumeroProfesseur, professeur);
    EXPECT_EQ(document.LienExterne.AdressePhysique, u"https://exemple.test/cours");
    const TypeRelationDocumentJointTAF lienTravail = LigneWeb(*B.XiRelationDocumentJointTAF(), 1);
    EXPECT_EQ(lienTravail.NumeroDocumentJoint, dansB(A.XiDocumentJoint(), B.XiDocumentJoint(), r.DocumentJoint));
    const TypeSourceImportAuto source = LigneWeb(*B.XiSourceImportAuto(), ident(A.XiSourceImportAuto(), r.Source));
    EXPECT_EQ(source.NomFichier, u"eleves.xml");
    EXPECT_TRUE(source.SansErreur);
    EXPECT_EQ(source.LignesOK, 0);
    EXPECT_EQ(source.CauseErreur, u"");
    EXPECT_EQ(source.ProduitsUtilisateurs, (TypeProduitsMessage{PVQ_BRIVEL, PVQ_TLX}));

    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    EXPECT_EQ(s1.Noms(), SectionsBaseEssai());
    ASSERT_EQ(s2.Noms(), SectionsBaseEssai());
    for (const char16_t* table : cSectionsTablesEssai) EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);

    // Without the news items' audiences and the questionnaires' respondents.
    TBinaryFormatter partielle(TEncoding::UTF8(), true, new TMemoryStream, true);
    EcrireCopiePartielle(s1.Formateur.get(), *s1.Squelette, &partielle,
                         {u"INTERNETRELATIONACTUALITEPUBLIC", u"RELATIONQUESTIONNAIREREPONDANT"});
    const String nomPartiel = dossier.Nom("partiel.tlx");
    EcrireFichierCatalogueEssai(nomPartiel, net_essai::Contenu(*static_cast<TMemoryStream*>(partielle.GetStream())));
    TCoupleBrvEssai c;
    c.Lire(nomPartiel);
    EXPECT_EQ(c.BaseXi->XiInternetRelationActualitePublic()->NombreArticles(), 0u);
    EXPECT_EQ(c.BaseXi->XiRelationQuestionnaireRepondant()->NombreArticles(), 0u);
    EXPECT_EQ(c.BaseXi->XiQuestionnaire()->NombreArticles(), 1u);
    EXPECT_EQ(c.BaseXi->XiInternetInfosDiverses()->NombreArticles(), 1u);
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(nomPartiel)).Noms(),
              SectionsBaseEssai({u"INTERNETRELATIONACTUALITEPUBLIC", u"RELATIONQUESTIONNAIREREPONDANT"}));
}

// A respondent's answers through the file and two restarts. What XML 1.0 carries comes back
// exactly: line breaks of every kind, tabs, characters beyond the 16-bit range, an answer of
// 8 million characters. An answer holding any other character (each other control character,
// a lone high or low surrogate, U+FFFE, U+FFFF) or one the parser would not read back is
// refused, on an answered question as on a new one, changing nothing; the answers recorded
// before, and those recorded beside them after a restart, all read back.
TEST(NetTablesWeb, AnswersComeBackExactlyFromTheFile) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("reponses.tlx");
    using Reponses = TXiRelationQuestionnaireRepondant;
    const std::vector<String> premieres = {u"ligne 1\r\nligne 2\rligne 3\nfin", u"a\tb", u"\U0001F600\uFFFD\uE000",
                                           u"Élève"};
    const std::vector<String> suivantes = {u"\x85\x7F\u2028\uFFFD", u"oui"};
    std::vector<String> refusees;
    for (char16_t c = 0; c < 0x20; ++c)
        if (c != u'\t' && c != u'\n' && c != u'\r') refusees.push_back(u"oui" + String(1, c) + u"non");
    for (const char16_t* t : {u"oui\xD800non", u"oui\xDBFF", u"oui\xDBFF\xDBFF\xDC00", u"\xDC00non",
                              u"oui\xDFFF\xD800non", u"oui\uFFFEnon", u"oui\uFFFFnon"})
        refusees.push_back(t);
    const auto relues = [](const TypeXMLCompresse& AReponses) {
        TDocumentXML document;
        AReponses.GetDocument(document);
        std::vector<String> textes;
        if (document.DocumentElement())
            for (const TNoeudXML& q : document.DocumentElement().SelectNodes(u"question")) textes.push_back(q.Text());
        return textes;
    };

    uint32_t ident = 0;
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TBaseXiBrvEssai& A = *a.BaseXi;
        const web_essai::TypeWebEssai r = web_essai::RemplirWebEssai(A);
        TXiRelationQuestionnaireRepondant* t = A.XiRelationQuestionnaireRepondant();
        const uint32_t numero = t->RelationDeRepondant(r.Questionnaire, GRQ_Responsable, r.Responsable);
        ASSERT_NE(numero, 0u);
        TypeRelationQuestionnaireRepondant lien = t->GetArticleExistant(numero)->Contenu();
        int32_t question = 0;
        for (const String& texte : premieres) Reponses::EnregistrerReponse(lien.Reponses, ++question, texte);
        ASSERT_TRUE(t->ModifierArticle(numero, lien));
        ident = t->IdentDeNumero(numero);
        a.Enregistrer();
    }

    // What the last restart must find: the first answers and those recorded beside them.
    std::vector<String> attendues = premieres;
    attendues.insert(attendues.end(), suivantes.begin(), suivantes.end());
    {
        TCoupleBrvEssai b;
        b.Lire(nom);
        TXiRelationQuestionnaireRepondant* t = b.BaseXi->XiRelationQuestionnaireRepondant();
        const uint32_t numero = t->NumeroDeIdent(ident);
        TypeRelationQuestionnaireRepondant lien = LigneWeb(*t, ident);
        ASSERT_EQ(relues(lien.Reponses), premieres);
        const TypeXMLCompresse avant = lien.Reponses;
        for (const String& texte : refusees) {
            SCOPED_TRACE(testing::PrintToString(std::vector<int>(texte.begin(), texte.end())));
            EXPECT_THROW(Reponses::EnregistrerReponse(lien.Reponses, 1, texte), EXMLCompresseInvalide);
            EXPECT_THROW(Reponses::EnregistrerReponse(lien.Reponses, 99, texte), EXMLCompresseInvalide);
            EXPECT_EQ(lien.Reponses, avant);
        }
        int32_t question = int32_t(premieres.size());
        for (const String& texte : suivantes) Reponses::EnregistrerReponse(lien.Reponses, ++question, texte);
        // An answer the parser would not read back (16 million characters, past its bounds)
        // is refused, though within the size allowed.
        const TypeXMLCompresse avecSuivantes = lien.Reponses;
        EXPECT_THROW(Reponses::EnregistrerReponse(lien.Reponses, question + 1, String(16'000'000, u'z')),
                     EXMLCompresseInvalide);
        EXPECT_EQ(lien.Reponses, avecSuivantes);
        // An answer of 8 million characters, which the parser takes.
        attendues.push_back(u"[" + String(8'000'000, u'x') + u"]");
        EXPECT_EQ(Reponses::EnregistrerReponse(lien.Reponses, ++question, attendues.back()), question);
        ASSERT_TRUE(t->ModifierArticle(numero, lien));
        b.Enregistrer();
    }

    TCoupleBrvEssai c;
    c.Lire(nom);
    const std::vector<String> lues = relues(LigneWeb(*c.BaseXi->XiRelationQuestionnaireRepondant(), ident).Reponses);
    ASSERT_EQ(lues.size(), attendues.size());
    for (size_t i = 0; i < lues.size(); ++i)
        EXPECT_TRUE(lues[i] == attendues[i]) << i << ": " << ToUtf8(lues[i].substr(0, 40));
}

// The older layouts, each read by the class a base of its product and version picks.
TEST(NetTablesWeb, OlderLayoutsFillWhatTheyLack) {
    // Categories of the marks product before 20: the origin from the default name.
    struct CasCategorie {
        const char16_t* NomParDefaut;
        TypeOrigineCreationInternetCategorie Origine;
    };
    const CasCategorie categories[] = {{u"sports", OCIC_Pre_EvenementsSportifs}, {u"SORTIES", OCIC_Pre_Sorties},
                                       {u"Arts", OCIC_Pre_EvenementsArtistiques}, {u"Divers", OCIC_Pre_Divers},
                                       {u"Sport", OCIC_Utilisateur},             {u"", OCIC_Utilisateur}};
    uint32_t identCategorie = 10;
    for (const CasCategorie& k : categories) {
        SCOPED_TRACE(ToUtf8(k.NomParDefaut));
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
        const TypeNetInternetCategorieVRTAvantBrivel ancienne{++identCategorie, TypeChaineCourte<50>(u"Nom lu"),
                                                              TypeChaineCourte<50>(k.NomParDefaut), true, false, 0};
        LireSection(c, u"INTERNETCATEGORIE", Section({anciennes_essai::RecordAncien(ancienne)}, true));
        const TypeInternetCategorie lue = LigneWeb(*c.BaseXi->XiInternetCategorie(), identCategorie);
        EXPECT_EQ(lue.OrigineCreation, k.Origine);
        EXPECT_EQ(lue.Nom, u"Nom lu");
        EXPECT_FALSE(lue.Publiee);
    }

    // Publications of this product before 20: the older resource kinds.
    TCoupleBrvEssai t19;
    VersionEssai(t19, PVQ_TLX, {19, 0, 0, 0});
    const uint32_t responsable = conseils_essai::Responsable(*t19.BaseXi, u"Peeters");
    TypeNetPublicationTlxAvantBrivel ancienne{};
    ancienne.Ident = 5;
    ancienne.GenreRessource = grpResponsable;
    ancienne.IdentRessource = t19.BaseXi->XiResponsable()->IdentDeNumero(responsable);
    ancienne.DatesPublication[3] = TDateTime(46000.0);
    EXPECT_EQ(Arbre(LireSection(t19, u"PUBLICATION", Section({anciennes_essai::RecordAncien(ancienne)}, true)).get()),
              u"nil");
    const TypePublication publication = LigneWeb(*t19.BaseXi->XiPublication(), 5);
    EXPECT_EQ(publication.GenreRessourceEx, ResponsableEx);
    EXPECT_EQ(publication.NumeroRessource, responsable);
    EXPECT_EQ(double(publication.DatePublication(4)), 46000.0);
    ancienne.Ident = 6;
    ancienne.GenreRessource = TypeGenreRessourceExTlxAvantBrivelPublication(9);
    EXPECT_TRUE(ContientWeb(
        Arbre(LireSection(t19, u"PUBLICATION", Section({anciennes_essai::RecordAncien(ancienne)}, true)).get()),
        u"Ressource inexistante"));
    EXPECT_EQ(t19.BaseXi->XiPublication()->NumeroDeIdent(6), 0u); // a row of no resource table is refused

    // The marks product before 12: old agents translated to inspectors and staff; texts from the
    // old text table.
    TCoupleBrvEssai v11;
    VersionEssai(v11, PVQ_VARENTA, {11, 0, 0, 0});
    TBaseXiBrvEssai& V = *v11.BaseXi;
    const uint32_t inspecteur = web_essai::Inspecteur(V, u"Durand");
    const uint32_t personnel = conseils_essai::Personnel(V, u"Morel");
    TDictionnaireConvertisseurs* dictionnaire = v11.Net->DictionnaireConvertisseurs();
    ASSERT_NE(dictionnaire, nullptr);
    for (const char16_t* nom : {u"AgentVrtEnInspecteurPedagogique", u"AgentVrtEnPersonnel"})
        if (!dictionnaire->Get(nom)) dictionnaire->AjouterTranslateurCardinal(nom);
    dictionnaire->AjouterTranslation(u"AgentVrtEnInspecteurPedagogique", 88,
                                     V.XiInspecteurPedagogique()->IdentDeNumero(inspecteur));
    dictionnaire->AjouterTranslation(u"AgentVrtEnPersonnel", 77, V.XiPersonnel()->IdentDeNumero(personnel));
    for (const anciennes_essai::TypeSectionAncienne& section : anciennes_essai::BaseWebVarenta11().Sections) {
        SCOPED_TRACE(section.Nom);
        EXPECT_EQ(ToUtf8(v11.Net->GetNetTableParNom(FromUtf8(section.Nom))->ClassName()), section.Classe);
        LireSection(v11, FromUtf8(section.Nom), section.Contenu);
    }
    EXPECT_EQ(LigneWeb(*V.XiInternetCategorie(), 1).OrigineCreation, OCIC_Pre_EvenementsSportifs);
    const TypeInternetInfosDiverses info = LigneWeb(*V.XiInternetInfosDiverses(), 2);
    EXPECT_EQ(info.Titre, u"Tournoi");
    EXPECT_EQ(info.GenreReponse, TypeGenreReponseInternetInfosDiverses::OuiNon);
    EXPECT_EQ(info.TexteQuestion, u"Qui vient ?");
    EXPECT_EQ(LigneWeb(*V.XiInternetReponseQuest(), 6).TexteReponse, u"Qui vient ?");
    EXPECT_EQ(info.GenreIndividu, tGI_Administratif);
    EXPECT_EQ(LigneWeb(*V.XiInternetRelationActualitePublic(), 3).NumeroPublic, personnel);
    EXPECT_EQ(LigneWeb(*V.XiStatsUtilisateurInternet(), 4).NumeroUtilisateur, inspecteur);
    EXPECT_EQ(LigneWeb(*V.XiInternetRelationEvenementPublic(), 7).NumeroPublic, inspecteur);

    const TypeDocumentJoint document = LigneWeb(*V.XiDocumentJoint(), 5);
    EXPECT_EQ(document.LienExterne.AdressePhysique, u"https://exemple.test");
    EXPECT_EQ(document.LienExterne.NatureDocument, DJ_URL);
    // The establishment's space keeps no user, without error.
    const TypeNetStatsUtilisateurInternet etablissement{9, Espace_Etablissement, 77, 0, {}};
    EXPECT_EQ(Arbre(LireSection(v11, u"STATSUTILISATEURINTERNET",
                                Section({anciennes_essai::RecordAncien(etablissement)}, true))
                        .get()),
              u"nil");
    EXPECT_EQ(LigneWeb(*V.XiStatsUtilisateurInternet(), 9).NumeroUtilisateur, 0u);

    // This product at 19 and the common format at 20: short strings, the author and lock missing.
    for (const anciennes_essai::TypeBaseAncienne& base : {anciennes_essai::BaseWebTlx19(), anciennes_essai::BaseWebBrivel20()}) {
        TCoupleBrvEssai c;
        VersionEssai(c, base.Produit, {uint8_t(base.Version[0]), uint8_t(base.Version[1]), 0, 0});
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections) {
            SCOPED_TRACE(base.Nom + " " + section.Nom);
            EXPECT_EQ(ToUtf8(c.Net->GetNetTableParNom(FromUtf8(section.Nom))->ClassName()), section.Classe);
            LireSection(c, FromUtf8(section.Nom), section.Contenu);
        }
        if (base.Produit == PVQ_TLX) {
            EXPECT_EQ(LigneWeb(*c.BaseXi->XiInternetListeReponse(), 3).Texte, u"Oui");
            EXPECT_EQ(LigneWeb(*c.BaseXi->XiInternetListeReponse(), 3).NumeroEnumere,
                      c.BaseXi->XiInternetEnumere()->NumeroDeIdent(2));
            const TypeInternetEvenement evenement = LigneWeb(*c.BaseXi->XiInternetEvenement(), 4);
            EXPECT_EQ(evenement.Commentaire, u"Cour");
            EXPECT_EQ(evenement.Couleur, TColor(-1));
            EXPECT_FALSE(evenement.Verrouille);
            EXPECT_EQ(LigneWeb(*c.BaseXi->XiInternetAliment(), 6).Nom, u"Soupe");
            EXPECT_EQ(LigneWeb(*c.BaseXi->XiInternetRepas(), 5).Nom, u"Soir");
        } else {
            const TypeInternetInfosDiverses i = LigneWeb(*c.BaseXi->XiInternetInfosDiverses(), 1);
            EXPECT_EQ(i.TexteQuestion, u"Question");
            EXPECT_EQ(i.GenreReponse, TypeGenreReponseInternetInfosDiverses::Textuelle);
            EXPECT_EQ(LigneWeb(*c.BaseXi->XiInternetEvenement(), 2).GenreIndividu, tGI_Administratif);
        }
    }
}

// A kind outside what a table accepts names nobody: with the table's error text, both ways, the
// row kept with its other fields; some kinds name nobody without error.
TEST(NetTablesWeb, KindsOutsideTheirTablesNameNobody) {
    TCoupleBrvEssai c;
    c.Net->InitialiserBaseVide({}, false);
    TBaseXiBrvEssai& B = *c.BaseXi;
    const uint32_t inspecteur = web_essai::Inspecteur(B, u"Durand");
    const uint32_t eleve = conseils_essai::Eleve(B, u"Peeters");
    const uint32_t identInspecteur = B.XiInspecteurPedagogique()->IdentDeNumero(inspecteur);
    const uint32_t identEleve = B.XiEleve()->IdentDeNumero(eleve);
    auto net = [&](const char16_t* ANom) { return c.Net->GetNetTableParNom(ANom); };
    struct Cas {
        const char* Nom;
        uint32_t Numero;     // read
        const char16_t* Erreur; // nil: none
    };
    auto lire = [&](auto* ANet, const auto& AStocke, auto& AArticle) {
        ComPtr<IResultat> erreur;
        ANet->StockeVersArticle(AStocke, AArticle, 0, erreur);
        return Arbre(erreur.get());
    };
    auto verifier = [](const char* ANom, const String& AArbre, uint32_t ANumero, uint32_t AAttendu,
                       const char16_t* AErreur) {
        SCOPED_TRACE(ANom);
        EXPECT_EQ(ANumero, AAttendu);
        if (AErreur)
            EXPECT_TRUE(ContientWeb(AArbre, AErreur)) << ToUtf8(AArbre);
        else
            EXPECT_EQ(AArbre, u"nil");
    };
    {
        auto* evenements = CoucheDe<TNetInternetEvenement>(net(u"INTERNETEVENEMENT"));
        TypeNetInternetEvenement stocke{};
        stocke.GenreIndividu = tGI_Inspecteur;
        stocke.IdentIndividu = identInspecteur;
        TypeInternetEvenement e{};
        const String arbre = lire(evenements, stocke, e);
        verifier("event by an inspector", arbre, e.NumeroIndividu, inspecteur, nullptr);
        auto* infos = CoucheDe<TNetInternetInfosDiverses>(net(u"INTERNETINFOSDIVERSES"));
        TypeNetInternetInfosDiverses stockeInfo{};
        stockeInfo.GenreIndividu = tGI_Inspecteur;
        stockeInfo.IdentIndividu = identInspecteur;
        stockeInfo.Titre = u"Gardé";
        TypeInternetInfosDiverses i{};
        const String arbreInfo = lire(infos, stockeInfo, i);
        verifier("news item by an inspector", arbreInfo, i.NumeroIndividu, 0, u"Individu inexistant");
        EXPECT_EQ(i.Titre, u"Gardé");
        TypeNetInternetInfosDiverses ecrit;
        ComPtr<IResultat> erreur;
        i.NumeroIndividu = inspecteur;
        infos->ArticleVersStocke(i, ecrit, 1, 0, erreur);
        verifier("news item by an inspector, written", Arbre(erreur.get()), ecrit.IdentIndividu, 0,
                 u"Individu inexistant");
    }
    {
        TypeInternetEvenement fete{};
        fete.Titre = u"Fête";
        const uint32_t identFete = B.XiInternetEvenement()->IdentDeNumero(B.XiInternetEvenement()->CreerArticle(fete));
        auto* evenements = CoucheDe<TNetInternetRelationEvenementPublic>(net(u"INTERNETRELATIONEVENEMENTPUBLIC"));
        auto* infos = CoucheDe<TNetInternetRelationActualitePublic>(net(u"INTERNETRELATIONACTUALITEPUBLIC"));
        TypeInternetRelationEvenementPublic e{};
        verifier("event for a pupil", lire(evenements, TypeNetInternetRelationEvenementPublic{1, identFete, identEleve, InternetPublic_Eleve}, e),
                 e.NumeroPublic, 0, nullptr);
        verifier("event for a kind beyond",
                 lire(evenements, TypeNetInternetRelationEvenementPublic{1, identFete, identEleve, TypeGenreInternetPublic(9)}, e),
                 e.NumeroPublic, 0, nullptr);
        TypeInternetRelationActualitePublic i{};
        const String arbre = lire(infos, TypeNetInternetRelationActualitePublic{1, 0, identEleve, InternetPublic_Eleve, false}, i);
        EXPECT_EQ(i.NumeroPublic, eleve);
    }
    {
        auto* questionnaires = CoucheDe<TNetQuestionnaire>(net(u"QUESTIONNAIRE"));
        TypeNetQuestionnaire stocke{};
        stocke.GenreProprietaire = TypeGenreProprietaireQuestionnaire(2);
        stocke.IdentProprietaire = 1;
        stocke.Libelle = u"Quiz";
        stocke.Solutions.FBuffer = {5, 6};
        TypeQuestionnaire q{};
        verifier("questionnaire owned by kind 2", lire(questionnaires, stocke, q), q.NumeroProprietaire, 0,
                 u"ProprietaireQuestionnaire inexistant");
        EXPECT_EQ(q.Libelle, u"Quiz");
        EXPECT_EQ(q.Solutions.FBuffer, (TBytes{5, 6}));
        auto* repondants = CoucheDe<TNetRelationQuestionnaireRepondant>(net(u"RELATIONQUESTIONNAIREREPONDANT"));
        TypeNetRelationQuestionnaireRepondant stockeRepondant{1, 0, TypeGenreRepondantQuestionnaire(2), identEleve,
                                                             EQR_ClotureDemandee, TypeDuree(2.0), {}};
        stockeRepondant.Reponses.FBuffer = {7};
        TypeRelationQuestionnaireRepondant rq{};
        verifier("respondent of kind 2", lire(repondants, stockeRepondant, rq), rq.NumeroRepondant, 0,
                 u"RepondantQuestionnaire inexistant");
        EXPECT_EQ(rq.EtatQuestionnaire, EQR_ClotureDemandee);
        EXPECT_EQ(double(rq.DureeDeResponse), 2.0);
        EXPECT_EQ(rq.Reponses.FBuffer, (TBytes{7}));
        TypeNetRelationQuestionnaireRepondant ecrit;
        ComPtr<IResultat> erreur;
        repondants->ArticleVersStocke(rq, ecrit, 1, 0, erreur);
        verifier("respondent of kind 2, written", Arbre(erreur.get()), ecrit.IdentRepondant, 0,
                 u"RepondantQuestionnaire inexistant");
        auto* exploitants = CoucheDe<TNetRelationQuestionnaireExploitant>(net(u"RELATIONQUESTIONNAIREEXPLOITANT"));
        TypeRelationQuestionnaireExploitant rx{};
        verifier("user of kind 3",
                 lire(exploitants, TypeNetRelationQuestionnaireExploitant{1, 0, TypeGenreExploitantQuestionnaire(3), 4}, rx),
                 rx.NumeroExploitant, 0, u"ExploitantQuestionnaire inexistant");
    }
    {
        // A space without people of its own: read leaves the row's user, write stores 0.
        auto* statistiques = CoucheDe<TNetStatsUtilisateurInternet>(net(u"STATSUTILISATEURINTERNET"));
        TypeStatsUtilisateurInternet s{};
        s.NumeroUtilisateur = 42;
        verifier("user statistics of the common space",
                 lire(statistiques, TypeNetStatsUtilisateurInternet{1, Espace_Commun, 9, 0, {}}, s), s.NumeroUtilisateur,
                 42, nullptr);
        TypeNetStatsUtilisateurInternet ecrit;
        ComPtr<IResultat> erreur;
        statistiques->ArticleVersStocke(s, ecrit, 1, 0, erreur);
        verifier("user statistics of the common space, written", Arbre(erreur.get()), ecrit.IdentUtilisateur, 0,
                 nullptr);
    }
}

// Records cut short and counts beyond the bytes are errors of the file, nothing allocated beyond
// what is left.
TEST(NetTablesWeb, BrokenSectionsAreErrors) {
    auto coupe = [](const TBytes& AOctets) { return TBytes(AOctets.begin(), AOctets.end() - 1); };
    struct Rupture {
        std::string Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        String Table;
        TBytes Contenu;
    };
    std::vector<Rupture> ruptures;
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesWebAnciennes()) {
        const TypeVersion version({uint8_t(base.Version[0]), uint8_t(base.Version[1]), 0, 0});
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections) {
            // The section's one record, without its header and canary.
            const TBytes record(section.Contenu.begin() + 12, section.Contenu.end());
            ruptures.push_back({base.Nom + " " + section.Nom + " cut short", base.Produit, version,
                                FromUtf8(section.Nom), Section({coupe(record)}, true)});
            ruptures.push_back({base.Nom + " " + section.Nom + " counted beyond", base.Produit, version,
                                FromUtf8(section.Nom), Section({record}, true, 0x7FFFFFFF)});
        }
    }
    ruptures.push_back({"answers counted beyond their bytes", PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONQUESTIONNAIREREPONDANT",
                        Section({Octets().U32(1).U32(0).U8(0).U32(0).U8(0).F64(0).I32(0x7FFFFFF0).U8(1)}, true)});
    ruptures.push_back({"solutions counted negative", PVQ_BRIVEL, {22, 0, 0, 0}, u"QUESTIONNAIRE",
                        Section({Octets().U32(1).Chaine("Q").U8(0).U32(0).U32(0).F64(0).F64(0).F64(0).U8(0).U8(0).U8(0)
                                     .F64(0).U8(0).U8(0).I32(0).I32(0).U8(0).U8(0).I32(-2)},
                                true)});
    ruptures.push_back({"node name beyond the bytes", PVQ_BRIVEL, {22, 0, 0, 0}, u"PUBLICATIONSURINTERNET",
                        Section({Octets().U32(1).U32(0).I32(1000).Texte("AB")}, true)});
    ruptures.push_back({"negative count of publications", PVQ_BRIVEL, {22, 0, 0, 0}, u"PUBLICATION",
                        stockes_essai::SectionCompteEssai(-1, {})});
    ruptures.push_back({"meeting subject link cut short", PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONRENCONTREMATIERE",
                        Section({Octets().U32(1).U32(1).U32(0)}, true)});
    for (const Rupture& k : ruptures) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai d;
        VersionEssai(d, k.Produit, k.Version);
        EXPECT_THROW(LireSection(d, k.Table, k.Contenu), EExceptionNet);
    }
}

// The settings tree ---------------------------------------------------------------------------------

uint32_t NoeudWeb(TXiPublicationSurInternet& ATable, std::initializer_list<std::pair<const char16_t*, uint32_t>> AChemin) {
    uint32_t ident = 0, numero = 0;
    for (const auto& [nom, indice] : AChemin) {
        numero = ATable.ChercherNoeud(ident, nom, indice);
        if (numero == 0) return 0;
        ident = ATable.IdentDeNumero(numero);
    }
    return numero;
}

// Refuses to insert the nodes of one name.
class THookRefusNoeudEssai : public THookXi {
public:
    THookRefusNoeudEssai(TXi* ATable, String ANom) : THookXi(ATable), FNom(std::move(ANom)) {}
    bool AvantInsertion(uint32_t, const void* ARecord) override {
        return static_cast<const TypePublicationSurInternet*>(ARecord)->Nom != FNom;
    }
    THookXi* DebutNiveau() override { return nullptr; }
    void AnnulerNiveau(THookXi*) override {}
    void ValiderNiveau(THookXi*) override {}

private:
    String FNom;
};

// A new base receives the whole tree; reopening keeps what the user changed, resets the rest,
// makes again a node whose kind changed and prunes what is not in the tree.
TEST(NetTablesWeb, ANewBaseReceivesTheSettingsTreeAndReopeningPrunesIt) {
    TApplicationWebEssai application(IBTA_Serveur);
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("arbre.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TXiPublicationSurInternet& T = *a.BaseXi->XiPublicationSurInternet();
    auto ligne = [&](uint32_t ANumero) { return T.GetArticleExistant(ANumero)->Contenu(); };
    const uint32_t total = T.NombreArticles();
    EXPECT_GT(total, 240u);
    const uint32_t webmaster = NoeudWeb(T, {{u"Divers", 0}, {u"EnvoiEmail", 0}, {u"Webmaster", 0}});
    ASSERT_NE(webmaster, 0u);
    EXPECT_EQ(ligne(webmaster).TypeVariable, TypeHttpString);
    const uint32_t theme = NoeudWeb(T, {{u"Espace", Espace_Eleve}, {u"Theme", 0}});
    EXPECT_EQ(ligne(theme).Valeur, u"21");
    EXPECT_FALSE(ligne(NoeudWeb(T, {{u"Espace", Espace_Eleve}})).Publie);
    // A tab of a tab, with its rank; the options' child tab and its settings.
    const uint32_t devoirs = NoeudWeb(T, {{u"Espace", Espace_Professeur}, {u"Onglet", 0}, {u"Onglet", 61}, {u"Onglet", 17}});
    ASSERT_NE(devoirs, 0u);
    EXPECT_EQ(ligne(devoirs).Rang, 4u);
    const uint32_t port = NoeudWeb(T, {{u"Espace", Espace_Professeur}, {u"Onglet", 0}, {u"Onglet", 32}, {u"Onglet", 33},
                                       {u"PortTCP", 0}});
    EXPECT_NE(port, 0u);
    EXPECT_NE(NoeudWeb(T, {{u"Espace", Espace_Academie}, {u"Onglet", 0}, {u"Onglet", 32}, {u"Onglet", 54},
                           {u"AvecParametres", 0}}),
              0u);
    const uint32_t jours = NoeudWeb(T, {{u"Onglets", 0}, {u"Onglet", 10}, {u"JoursActif", 1}});
    EXPECT_EQ(ligne(jours).TypeVariable, TypeHttpEnsemble);
    EXPECT_EQ(ligne(NoeudWeb(T, {{u"Onglets", 0}, {u"Onglet", 15}, {u"LibelleBouton", 0}})).Valeur, u"Information");
    EXPECT_EQ(ligne(NoeudWeb(T, {{u"Onglets", 0}, {u"Onglet", 34}, {u"DatePublicationHDA", 0}})).TypeVariable,
              TypeHttpDateTime);

    // The user changes a value and a flag; the program's own rank of another node drifted; a
    // foreign node and a node of the same key but another kind.
    TypePublicationSurInternet w = ligne(webmaster);
    w.Valeur = u"web@lycee.fr";
    w.ValeurModifie = true;
    w.Publie = false; // not flagged: reset
    T.ModifierArticle(webmaster, w);
    TypePublicationSurInternet t = ligne(theme);
    t.Valeur = u"3";
    T.ModifierArticle(theme, t);
    const uint32_t identEleve = T.IdentDeNumero(NoeudWeb(T, {{u"Espace", Espace_Eleve}}));
    TypePublicationSurInternet etranger{0, identEleve, u"Ancien", 0, TypeHttpBoolean, u"true", u"true", false, 0, 0,
                                        false, true, true, false};
    T.CreerArticle(etranger);
    TypePublicationSurInternet p = ligne(port);
    T.Supprimer(port);
    p.TypeVariable = TypeHttpCardinal;
    const uint32_t identAncienPort = T.IdentDeNumero(T.CreerArticle(p));
    // The user publishes a tab under a tab that is not: the parent tab gets published.
    const uint32_t releve = NoeudWeb(T, {{u"Espace", Espace_Parent}, {u"Onglet", 0}, {u"Onglet", 39}, {u"Onglet", 12}});
    TypePublicationSurInternet r = ligne(releve);
    r.Publie = r.PublieModifie = true;
    T.ModifierArticle(releve, r);
    a.Enregistrer();
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, LireFichierCatalogueEssai(nom));

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TXiPublicationSurInternet& U = *b.BaseXi->XiPublicationSurInternet();
    auto ligneB = [&](uint32_t ANumero) { return U.GetArticleExistant(ANumero)->Contenu(); };
    EXPECT_EQ(U.NombreArticles(), total);
    const TypePublicationSurInternet wb = ligneB(NoeudWeb(U, {{u"Divers", 0}, {u"EnvoiEmail", 0}, {u"Webmaster", 0}}));
    EXPECT_EQ(wb.Valeur, u"web@lycee.fr");
    EXPECT_TRUE(wb.ValeurModifie);
    EXPECT_TRUE(wb.Publie);
    EXPECT_EQ(ligneB(NoeudWeb(U, {{u"Espace", Espace_Eleve}, {u"Theme", 0}})).Valeur, u"21");
    EXPECT_EQ(NoeudWeb(U, {{u"Espace", Espace_Eleve}, {u"Ancien", 0}}), 0u);
    const uint32_t portB = NoeudWeb(U, {{u"Espace", Espace_Professeur}, {u"Onglet", 0}, {u"Onglet", 32}, {u"Onglet", 33},
                                        {u"PortTCP", 0}});
    ASSERT_NE(portB, 0u);
    EXPECT_EQ(ligneB(portB).TypeVariable, TypeHttpString);
    EXPECT_EQ(U.NumeroDeIdent(identAncienPort), 0u);
    const TypePublicationSurInternet resultats = ligneB(NoeudWeb(U, {{u"Espace", Espace_Parent}, {u"Onglet", 0}, {u"Onglet", 39}}));
    EXPECT_TRUE(resultats.Publie);
    EXPECT_FALSE(resultats.PublieModifie);
    EXPECT_FALSE(ligneB(NoeudWeb(U, {{u"Espace", Espace_Parent}, {u"Onglet", 0}, {u"Onglet", 5}})).Publie);
}

// The web server's own program declares no manager; a node that cannot be made takes its subtree
// with it, none of it hung from the root, and the next opening makes it.
TEST(NetTablesWeb, TheTreeIsLeftToTheWebServerAndAFailedNodeKeepsItsChildrenAway) {
    {
        TApplicationWebEssai application(IBTA_Kelvora);
        TCoupleBrvEssai c;
        c.Net->InitialiserBaseVide({}, false);
        EXPECT_EQ(c.BaseXi->XiPublicationSurInternet()->NombreArticles(), 0u);
    }
    TApplicationWebEssai application(IBTA_Monoposte);
    TCoupleBrvEssai c;
    TXiPublicationSurInternet& T = *c.BaseXi->XiPublicationSurInternet();
    auto* refus = new THookRefusNoeudEssai(&T, u"EnvoiEmail");
    T.AjouterHook(refus);
    TGestionnaireArticlesInitiauxPublicationSurInternet gestionnaire(c.BaseXi.get());
    gestionnaire.Creer(false);
    EXPECT_NE(NoeudWeb(T, {{u"Divers", 0}}), 0u);
    EXPECT_EQ(NoeudWeb(T, {{u"Divers", 0}, {u"EnvoiEmail", 0}}), 0u);
    EXPECT_EQ(T.ChercherNoeud(0, u"Webmaster", 0), 0u);
    EXPECT_EQ(T.ChercherNoeud(0, u"Secretariat", 0), 0u);
    const uint32_t total = T.NombreArticles();
    T.RetirerHook(refus);
    delete refus;
    gestionnaire.Creer(false);
    EXPECT_NE(NoeudWeb(T, {{u"Divers", 0}, {u"EnvoiEmail", 0}, {u"Webmaster", 0}}), 0u);
    EXPECT_EQ(T.NombreArticles(), total + 3);
    // Only looking changes nothing.
    T.Supprimer(NoeudWeb(T, {{u"Divers", 0}, {u"EnvoiEmail", 0}, {u"Webmaster", 0}}));
    gestionnaire.Creer(true);
    EXPECT_EQ(T.NombreArticles(), total + 2);
}

// The predefined categories -----------------------------------------------------------------------

TEST(NetTablesWeb, TheFourCategoriesAreFoundByOriginThenByName) {
    TCoupleBrvEssai c;
    c.Net->InitialiserBaseVide({}, false);
    TXiInternetCategorie& T = *c.BaseXi->XiInternetCategorie();
    EXPECT_EQ(T.NombreArticles(), 4u);
    const std::pair<TypeOrigineCreationInternetCategorie, const char16_t*> attendues[] = {
        {OCIC_Pre_Sorties, u"Sorties"},
        {OCIC_Pre_EvenementsSportifs, u"Sports"},
        {OCIC_Pre_EvenementsArtistiques, u"Arts"},
        {OCIC_Pre_Divers, u"Divers"}};
    for (const auto& [origine, nom] : attendues) {
        const uint32_t numero = ChercherParOrigine(T.IndexOrigine, origine);
        ASSERT_NE(numero, 0u);
        const TypeInternetCategorie categorie = T.GetArticleExistant(numero)->Contenu();
        EXPECT_EQ(categorie.Nom, nom);
        EXPECT_TRUE(categorie.AvecReponse && categorie.Publiee);
        EXPECT_EQ(categorie.NumeroFichierExterne, 0u);
    }

    // A base whose "Sports" is a user's: it becomes the predefined one, not a second "Sports".
    TCoupleBrvEssai d;
    VersionEssai(d, PVQ_BRIVEL, {22, 0, 0, 0});
    TXiInternetCategorie& U = *d.BaseXi->XiInternetCategorie();
    TypeInternetCategorie sports{0, OCIC_Utilisateur, u"Sports", false, false, 0};
    const uint32_t numeroSports = U.CreerArticle(sports);
    struct TGestionnaireTrace : TGestionnaireArticlesInitiauxInternetCategorie {
        using TGestionnaireArticlesInitiauxInternetCategorie::TGestionnaireArticlesInitiauxInternetCategorie;
        void ArticleInitialTraite(bool, uint32_t ANumero) override { Numeros.push_back(ANumero); }
        std::vector<uint32_t> Numeros;
    };
    ComPtr<TGestionnaireTrace> seul(new TGestionnaireTrace(d.BaseXi.get(), false));
    seul->Creer(true);
    EXPECT_EQ(seul->Numeros, (std::vector<uint32_t>{0, 0, 0, 0}));
    EXPECT_EQ(U.NombreArticles(), 1u);
    ComPtr<TGestionnaireTrace> gestionnaire(new TGestionnaireTrace(d.BaseXi.get(), true));
    gestionnaire->Creer(false);
    EXPECT_EQ(U.NombreArticles(), 4u);
    EXPECT_EQ(ChercherParOrigine(U.IndexOrigine, OCIC_Pre_EvenementsSportifs), numeroSports);
    EXPECT_EQ(gestionnaire->Numeros[1], numeroSports);
    EXPECT_FALSE(U.GetArticleExistant(numeroSports)->Contenu().Publiee); // nothing else changed
    seul->Numeros.clear();
    seul->Creer(true);
    EXPECT_EQ(seul->Numeros, gestionnaire->Numeros);
}

// External files' rollback ------------------------------------------------------------------------

int g_rollBacksWeb = 0;
int g_suppressionsWeb = 0;

class TServiceFichierExterneWebEssai : public TObjetInterfacable {
    TLX_CLASS(TServiceFichierExterneWebEssai, TObjetInterfacable)
public:
    TServiceFichierExterneWebEssai() : TObjetInterfacable(true) {}
};
TLX_CLASS_IMPL(TServiceFichierExterneWebEssai)

class TListeServicesWebEssai : public TObjetInterfacable, public virtual IListeServicesInvocables {
    TLX_CLASS(TListeServicesWebEssai, TObjetInterfacable)
    TLX_INTERFACES(IListeServicesInvocables)
public:
    TListeServicesWebEssai() : TObjetInterfacable(true), FService(new TServiceFichierExterneWebEssai) {}
    void GetService(const TGUID& AGuid, ComPtr<IInterface>& AService) override {
        AService = AGuid == IIDServiceFichierExterneStocke ? ComPtr<IInterface>(static_cast<IInterface*>(FService.get()))
                                                           : nullptr;
    }

private:
    ComPtr<TServiceFichierExterneWebEssai> FService;
};
TLX_CLASS_IMPL(TListeServicesWebEssai)

struct TAppelsFichiersExternesEssai {
    TAppelsFichiersExternesEssai() {
        g_rollBacksWeb = g_suppressionsWeb = 0;
        InstallerAppelsServiceFichierExterne({[](IInterface*) { ++g_rollBacksWeb; },
                                              [](IInterface*) { ++g_suppressionsWeb; }});
    }
    ~TAppelsFichiersExternesEssai() { InstallerAppelsServiceFichierExterne({}); }
};

// The previous contents come back after a read of a file of this program's version (first three
// numbers), not of another, nor without the service; writing the table drops them.
TEST(NetTablesWeb, ExternalFilesRollBackAfterAReadOfThisVersionAndDropTheirCopiesOnWrite) {
    TAppelsFichiersExternesEssai appels;
    ComPtr<TListeServicesWebEssai> liste(new TListeServicesWebEssai);
    struct Cas {
        TypeVersion Version;
        bool AvecService;
        int RollBacks;
    };
    for (const Cas& k : {Cas{{22, 0, 1, 0}, true, 1}, Cas{{22, 0, 0, 0}, true, 0}, Cas{{22, 0, 1, 11}, false, 0}}) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")));
        g_rollBacksWeb = 0;
        TCoupleBrvEssai c;
        if (k.AvecService) c.Net->SetListeServicesPropre(liste.get());
        VersionEssai(c, PVQ_BRIVEL, k.Version);
        LireSection(c, u"FICHIEREXTERNE", Section({}, true));
        ComPtr<IResultat> resultat;
        c.Net->GetNetTableParNom(u"FICHIEREXTERNE")->TraiterPostLecture(resultat);
        EXPECT_EQ(g_rollBacksWeb, k.RollBacks);
        c.Net->SetListeServicesPropre(nullptr);
    }

    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("fichiers.tlx");
    TCoupleBrvEssai a;
    a.Net->SetListeServicesPropre(liste.get());
    a.Creer(nom);
    g_suppressionsWeb = 0;
    a.Enregistrer();
    EXPECT_EQ(g_suppressionsWeb, 1);
    a.Net->SetListeServicesPropre(nullptr);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, LireFichierCatalogueEssai(nom));
    TCoupleBrvEssai b;
    b.Net->SetListeServicesPropre(liste.get());
    g_rollBacksWeb = 0;
    b.Lire(copie);
    EXPECT_EQ(g_rollBacksWeb, 1);
    b.Net->SetListeServicesPropre(nullptr);
}

} // namespace
