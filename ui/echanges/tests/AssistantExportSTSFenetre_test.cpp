// The export wizard in window mode on a base in service built from the test school document: a
// clean base walks to the services list, whose rows are the exchange tables', and writes a
// document the reader accepts with the same services; each fault of the checks' table stops the
// wizard on its check's page with its text. The windows are driven from PiloteAssistantSTS_test.cpp.

#include "exchange/echangenational/CertificatSynchro.h"
#include "exchange/echangenational/ServicesSTS.h"
#include "exchange/echangenational/base/ExportBaseSTS.h"
#include "exchange/echangenational/base/tests/ExportSTSEssai.h"
#include "exchange/echangenational/base/tests/ServeurSynchroEssai.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "ui/echanges/tests/PiloteAssistantSTSEssai.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace echange_national;
using namespace essai_export_sts;

class AssistantExportSTS : public ExportSTS {
public:
    void SetUp() override {
        ExportSTS::SetUp();
        // The national data received today for the base's school year: the year, number and date
        // checks pass.
        Modifier(b->XiEtablissementBase(), B.Principal, [&](auto& e) {
            e.AnneeScolaireSconet = base_sts::AnneeDebutScolaire(b);
            e.DateFichiersSconet = Date();
        });
    }
    void Prive() {
        const uint32_t e = b->RequetesEtablissementBase()->NumeroEtablissementDeBase(B.Principal);
        Modifier(b->XiEtablissement(), e, [](auto& r) { r.Statut = SE_Prive; });
    }
    TResultatAssistantSTS Piloter(const std::set<std::string>& APassantes,
                                  const std::string& ACaptures = {}) {
        TBaseEnServiceEssai enService(b, 7);
        return PiloterAssistantExportSTS(b, B.Principal, Dossier.Chemin, APassantes, ACaptures);
    }
    // The rows of the services table built headless from the exchange tables, as the driver writes them.
    std::vector<std::string> LignesTableServices() {
        TImportExport controleur(b, &Dialogues);
        controleur.SetTraitement(IE_STSWEB, TG_ExporterAvecAssistant);
        controleur.FNumeroEtablissementBase = B.Principal;
        ComPtr<IErreurStatut> erreur;
        controleur.OuvrirLesTables(erreur);
        controleur.ConstruireTablesSTSWEB(erreur);
        EXPECT_EQ(erreur, nullptr);
        TAffTlxServicesSTS table;
        table.SetImportExport(&controleur);
        table.Remplir();
        std::vector<std::string> lignes;
        for (int32_t i = 0; i < table.NombreLignesVisibles(); ++i) {
            const auto* l = table.LigneDeRang(i);
            lignes.push_back(ToUtf8(l->NomProf + u"|" + l->NomStructure + u"|" + l->NomMatiere + u"|" +
                                    FloatToStr(double(l->Duree) * 24) + u"|" +
                                    TAffTlxServicesSTS::CellulePonderation(*l)));
        }
        controleur.FermerLesTables();
        return lignes;
    }
    static std::vector<std::string> NomsPages(const TResultatAssistantSTS& R) {
        std::vector<std::string> noms;
        for (const auto& p : R.Pages) noms.push_back(p.Page);
        return noms;
    }
};

const std::set<std::string> cPassantes = {"PA_Accueil", "PA_ControleServices", "PA_ChoixFichier"};

TEST_F(AssistantExportSTS, ACleanBaseWalksToTheServicesAndWritesADocumentTheReaderTakesBack) {
    const TResultatAssistantSTS r = Piloter(cPassantes);
    EXPECT_EQ(NomsPages(r), (std::vector<std::string>{"PA_Accueil", "PA_ControleServices", "PA_ChoixFichier",
                                                      "PA_EcritureFichier"}))
        << "the year and every check passed unseen";
    EXPECT_EQ(r.Etapes,
              (std::vector<std::string>{
                  "1. Contrôle de l'année scolaire et du numéro établissement",
                  "2. Contrôle des cours\nnon transférables", "3. Contrôle des dates de votre fichier STSWEB",
                  "4. Contrôle\ndes ressources", "5. Conformité des AHEs", "6. Conformité aux MEF",
                  "7. Vérification des noms de groupes", "8. Voir les services STSWEB",
                  "9. Choix du fichier\nde destination", "10. Ecriture du fichier XML pour STSWEB"}))
        << "a public establishment: no contract step, the services take 8";
    ASSERT_EQ(r.Pages.size(), 4u);
    EXPECT_EQ(r.Pages[0].Fermer, "&Fermer");
    EXPECT_EQ(r.Pages[0].Suivant, "&Suivant >");
    EXPECT_EQ(r.Pages[1].Niveau, 8);
    EXPECT_EQ(r.Pages[1].Textes.front(), "ETAPE 8. VOIR LES SERVICES STSWEB");

    // The list shows the exchange tables' rows, one per teacher of each service.
    const std::vector<std::string> attendues = LignesTableServices();
    EXPECT_EQ(r.Services, attendues);
    EXPECT_EQ(r.LignesListe, int32_t(attendues.size()));
    ASSERT_EQ(attendues.size(), 5u);
    // The class filter keeps each class's rows.
    EXPECT_EQ(r.ParClasse, (std::vector<std::pair<std::string, int32_t>>{{"3A", 3}, {"3B", 2}}));
    EXPECT_EQ(r.Professeurs, (std::vector<std::string>{"<Tous>", "DUPONT J.", "LEROY P.", "MARTIN S."}))
        << "no row without teacher: no <Aucun>";

    // The document written where proposed, read back by the reader with the same services.
    const std::string nom =
        "TLX_vers_STS_0750001A_" + std::to_string(base_sts::AnneeDebutScolaire(b)) + ".xml";
    EXPECT_EQ(r.Chemin, Dossier.Chemin + "/" + nom);
    ASSERT_TRUE(std::filesystem::exists(r.Chemin));
    EXPECT_EQ(r.Pages[3].Textes,
              (std::vector<std::string>{"ETAPE 10. ECRITURE DU FICHIER XML POUR STSWEB",
                                        "La procédure d'export pour STSWEB est terminée dans Tlx",
                                        "Fichier écrit :"}));
    EXPECT_EQ(r.Pages[3].Fermer, "Terminer");
    EXPECT_EQ(r.TextesPatience,
              (std::set<std::string>{"Ecriture du fichier XML pour STSWEB", "Récupération des données de STSWEB",
                                     "Création de la structure XML"}))
        << "the wait screen, its text the wizard's, the tables' preparation's, then the writer's";
    EXPECT_EQ(r.Vues, (std::vector<std::string>{"FicheSTSWEBAssistantExport", "boîte: Information"}))
        << "the export's notice";

    TImportExport tables(b, &Dialogues);
    tables.SetTraitement(IE_STSWEB, TG_ExporterAvecAssistant);
    tables.FNumeroEtablissementBase = B.Principal;
    ComPtr<IErreurStatut> erreur;
    tables.OuvrirLesTables(erreur);
    tables.ConstruireTablesSTSWEB(erreur);
    ASSERT_EQ(erreur, nullptr);
    const auto tri = [](std::vector<TServiceTables> A) {
        std::sort(A.begin(), A.end(), [](const auto& X, const auto& Y) {
            return std::tie(X.Structure, X.Matiere) < std::tie(Y.Structure, Y.Matiere);
        });
        return A;
    };
    const std::vector<TServiceTables> exportes = tri(tables.ServicesDesTables());
    TImportExport relecture(b, &Dialogues);
    relecture.SetTraitement(IE_STSWEB, TG_ImporterFichier_STS_Tlx);
    relecture.OuvrirLesTables(erreur);
    ASSERT_EQ(erreur, nullptr);
    relecture.LireDocument(FromUtf8(r.Chemin), erreur);
    ASSERT_EQ(erreur, nullptr) << ToUtf8(MessageSTS(erreur.get())) << " (the schema's validation included)";
    EXPECT_EQ(tri(relecture.ServicesDesTables()), exportes);
}

TEST_F(AssistantExportSTS, TheYearAndNumberPageShowsOnlyWhenTheyDisagree) {
    Modifier(b->XiEtablissementBase(), B.Principal, [&](auto& e) { e.AnneeScolaireSconet = 0; });
    const uint32_t etablissement = b->RequetesEtablissementBase()->NumeroEtablissementDeBase(B.Principal);
    Modifier(b->XiEtablissement(), etablissement, [](auto& e) { e.NumeroRNE = u"075001A"; });
    Modifier(b->XiEtablissementBase(), B.Principal, [](auto& e) { e.NumeroRNESconet = u""; });
    const TResultatAssistantSTS r = Piloter(cPassantes);
    ASSERT_EQ(NomsPages(r), std::vector<std::string>{"PA_AnneeRNE"});
    const auto& t = r.Pages[0].Textes;
    const auto montre = [&](const char* ATexte) { return std::find(t.begin(), t.end(), ATexte) != t.end(); };
    EXPECT_FALSE(montre("Année scolaire récupérée de STSWEB :")) << "no national year";
    EXPECT_FALSE(montre("Numéro d'établissement récupéré de STSWEB :"))
        << "7 characters and no national number";
    EXPECT_TRUE(montre("075001A"));
    EXPECT_EQ(r.Pages[0].Fermer, "Interrompre l'export");
    EXPECT_EQ(r.Pages[0].Suivant, "") << "no way forward";
}

TEST_F(AssistantExportSTS, NationalDataOfAnotherDayShowTheDatePageWithAWayOn) {
    Modifier(b->XiEtablissementBase(), B.Principal, [&](auto& e) { e.DateFichiersSconet = Date() - 3; });
    const TResultatAssistantSTS r = Piloter({"PA_Accueil", "PA_CtrlDate"});
    ASSERT_EQ(NomsPages(r), (std::vector<std::string>{"PA_Accueil", "PA_CtrlDate", "PA_ControleServices"}));
    EXPECT_EQ(r.Pages[1].Suivant, "Suivant >");
    EXPECT_EQ(r.Pages[1].Fermer, "Interrompre l'export");
    EXPECT_EQ(r.Pages[1].Textes[2], ToUtf8(FormatDateTime(u"dd mmmm yyyy", Date() - 3)));
}

// Each fault of the checks' table stops the wizard on its check's page with the check's text; the
// establishment is private, so that the contracts' page is in the sequence.
class AssistantExportSTSFautes : public AssistantExportSTS,
                                 public ::testing::WithParamInterface<TFauteExport> {};

TEST_P(AssistantExportSTSFautes, TheFaultStopsTheWizardOnItsPageWithItsText) {
    Prive();
    GetParam().Fausser(*this);
    const TResultatAssistantSTS r = Piloter({"PA_Accueil"});
    ASSERT_GE(r.Pages.size(), 1u);
    EXPECT_EQ(r.Pages.front().Page, "PA_Accueil");
    const std::string& controle = GetParam().Attendu.Controle;
    if (controle.empty()) {
        ASSERT_EQ(NomsPages(r), (std::vector<std::string>{"PA_Accueil", "PA_ControleServices"}));
        EXPECT_EQ(r.Pages[1].Niveau, 9) << "a private establishment: the contracts take 8";
        return;
    }
    const std::map<std::string, std::pair<std::string, int>> pages = {
        {"cours", {"PA_CtrlCours", 2}},    {"conformite", {"PA_CtrlConformite", 4}},
        {"ahe", {"PA_CtrlARE", 5}},        {"mef", {"PA_CtrlMEF", 6}},
        {"groupes", {"PA_CtrlGroupe", 7}}, {"contrats", {"PA_CtrlContratGroupe", 8}}};
    ASSERT_EQ(r.Pages.size(), 2u);
    const TPageAssistantVue& page = r.Pages[1];
    EXPECT_EQ(page.Page, pages.at(controle).first);
    EXPECT_EQ(page.Niveau, pages.at(controle).second);
    std::string texte = GetParam().Attendu.Texte;
    std::erase(texte, '\r');
    EXPECT_TRUE(std::any_of(page.Textes.begin(), page.Textes.end(), [&](const std::string& t) {
        return t.rfind(texte, 0) == 0;
    })) << texte;
    EXPECT_NE(std::find(page.Textes.begin(), page.Textes.end(), "Contrôle terminé"), page.Textes.end());
    if (controle == "groupes") {
        EXPECT_EQ(page.Suivant, "Suivant >") << "renamed groups let the export go on";
        EXPECT_EQ(page.Fermer, "Fermer");
    } else if (controle == "mef") {
        EXPECT_EQ(page.Suivant, "Suivant >") << "courses off their MEF let the export go on";
        EXPECT_TRUE(page.SuivantActif);
        EXPECT_EQ(page.Fermer, "Extraire les cours non conformes");
    } else {
        EXPECT_EQ(page.Fermer, "Interrompre l'export");
        EXPECT_NE(page.Suivant.rfind("Extraire", 0), std::string::npos) << page.Suivant;
    }
}

INSTANTIATE_TEST_SUITE_P(Fautes, AssistantExportSTSFautes, ::testing::ValuesIn(cFautes),
                         [](const auto& AInfo) { return std::string(AInfo.param.Cas); });

// A course of 3A given a subject that no MEF of 3A teaches: the MEF page's first choice keeps it
// among the services, the second leaves it out of them, the third holds the export on the page.
TEST_F(AssistantExportSTS, TheMEFPageKeepsIgnoresOrHoldsTheCoursesOffTheirMEF) {
    const uint32_t latin = MatiereNationale(u"LATIN", u"020100");
    Modifier(b->XiCours(), CoursDeClasse(u"3A"), [&](TypeCours& c) { c.NumeroMatiere = latin; });
    // The course's service: DUPONT's in 3A (the document's nomenclature has no name for the subject).
    const auto latinEnvoye = [](const TResultatAssistantSTS& R) {
        return std::count_if(R.Services.begin(), R.Services.end(),
                             [](const std::string& l) { return l.rfind("DUPONT J.|3A|", 0) == 0; });
    };
    const std::vector<std::string> jusquAuxServices = {"PA_Accueil", "PA_CtrlMEF", "PA_ControleServices"};

    const TResultatAssistantSTS garder = Piloter({"PA_Accueil", "PA_CtrlMEF", "RadioButtonCtrlMEFExport"});
    ASSERT_EQ(NomsPages(garder), jusquAuxServices);
    EXPECT_EQ(garder.Pages[1].Niveau, 6);
    EXPECT_NE(std::find(garder.Pages[1].Textes.begin(), garder.Pages[1].Textes.end(),
                        "Votre base comporte 1 cours non conformes aux MEF."),
              garder.Pages[1].Textes.end());
    EXPECT_EQ(latinEnvoye(garder), 1) << "kept";

    const TResultatAssistantSTS ignorer = Piloter({"PA_Accueil", "PA_CtrlMEF", "RadioButtonCtrlMEFIgnore"});
    ASSERT_EQ(NomsPages(ignorer), jusquAuxServices);
    EXPECT_EQ(latinEnvoye(ignorer), 0) << "left out";
    EXPECT_EQ(ignorer.Services.size() + 1, garder.Services.size()) << "the other services stay";

    const TResultatAssistantSTS corriger = Piloter({"PA_Accueil", "PA_CtrlMEF", "RadioButtonCtrlMEFCorriger"});
    ASSERT_EQ(NomsPages(corriger), (std::vector<std::string>{"PA_Accueil", "PA_CtrlMEF"}));
    EXPECT_EQ(corriger.Pages[1].Suivant, "Suivant >");
    EXPECT_FALSE(corriger.Pages[1].SuivantActif) << "no way on until the courses conform";
}

TEST_F(AssistantExportSTS, TheGroupPageOpensTheCorrectionListOfRenamedAndOversizedGroups) {
    const uint32_t cours = CoursDeClasse(u"3A");
    GroupeDuCours(u"Français 1ère", cours);
    // Of 3A and 3B: a group of 3A alone would be replaced on the course by the first, as the
    // export's preparation gives a course the group made of exactly its classes.
    const uint32_t grand = GroupeDuCours(u"GRAND", cours);
    Ligne<TypeRelationGroupeComposante>(b->XiRelationGroupeComposante(), [&](auto& r) {
        r.NumeroGroupe = grand;
        r.NumeroComposante = b->XiClasse()->ChercherParNom(u"3B");
        r.GenreComposante = Classe;
    });
    Modifier(b->XiGroupe(), grand, [](TypeGroupe& r) { r.Effectif = 120; });
    const TResultatAssistantSTS r = Piloter({"PA_Accueil", "PA_CorrectionGroupe"});
    EXPECT_EQ(NomsPages(r), (std::vector<std::string>{"PA_Accueil", "PA_CtrlGroupe", "PA_CorrectionGroupe",
                                                      "PA_ControleServices"}))
        << "the sequence goes on after the correction list";
    EXPECT_EQ(r.CorrectionGroupes,
              (std::vector<std::string>{"Français 1ère|0|FRANCAIS|0", "GRAND|120|GRAND|99"}));
}

// The sending mode: no services, file or writing page, the sending page takes the services' step;
// an academy that cannot be reached (the establishment has no certificate) fails the sending,
// which leaves "Terminer" alone.
TEST_F(AssistantExportSTS, TheSendingModeSkipsTheFilePagesAndReportsAFailedSending) {
    const TResultatAssistantSTS r = [&] {
        TBaseEnServiceEssai enService(b, 7);
        return PiloterAssistantEnvoiSTS(b, B.Principal, "https://127.0.0.1:9", {"PA_Accueil"});
    }();
    ASSERT_EQ(NomsPages(r), (std::vector<std::string>{"PA_Accueil", "PA_EnvoieDonnees"}));
    EXPECT_EQ(r.Etapes.back(), "8. Envoi des données");
    EXPECT_EQ(r.Etapes.size(), 8u);
    const TPageAssistantVue& envoi = r.Pages[1];
    EXPECT_EQ(envoi.Niveau, 8);
    EXPECT_EQ(envoi.Textes[1],
              "L'envoi des emplois du temps vers le serveur de synchronisation de l'académie "
              "(https://127.0.0.1:9) a échoué.");
    EXPECT_EQ(envoi.Fermer, "Terminer");
    EXPECT_EQ(envoi.Suivant, "");
    EXPECT_EQ(r.TextesPatience,
              (std::set<std::string>{"Envoi des données vers STSWEB", "Récupération des données de STSWEB",
                                     "Création de la structure XML"}))
        << "the wait screen";
}

// The sending mode against the academy's server the test stands up: the document the wizard writes
// arrives with the establishment's certificate, the reader takes it back with the tables'
// services, and the page reports the success with the steps' details.
TEST_F(AssistantExportSTS, TheSendingModeSendsTheDocumentOfTheTablesToTheAcademy) {
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS back end";
    essai_certificats::TPkiEssai pki;
    Modifier(b->XiEtablissementBase(), B.Principal, [&](auto& e) {
        e.CertificatSynchroSconetChiffre = TCertificatsSynchroSconet::ChiffrerCertificat(
            pki.Pkcs12(essai_certificats::SujetEtablissement("0750001A"), "mdp"));
        e.MotDePasseSynchroSconet.DeChaine(u"mdp");
    });
    const QSslConfiguration defaut = QSslConfiguration::defaultConfiguration();
    QSslConfiguration confiance = defaut;
    confiance.addCaCertificates({QSslCertificate(QByteArray::fromStdString(pki.AutoritePem()))});
    QSslConfiguration::setDefaultConfiguration(confiance);
    TResultatAssistantSTS r;
    std::vector<essai_synchro::TRequeteRecue> recues;
    {
        essai_synchro::TServeurSynchro serveur(
            pki, {essai_synchro::Reponse("202 Accepted", essai_synchro::Tache("REUSSI"))});
        TBaseEnServiceEssai enService(b, 7);
        r = PiloterAssistantEnvoiSTS(b, B.Principal, "https://127.0.0.1:" + std::to_string(serveur.Port()),
                                     {"PA_Accueil"});
        recues = serveur.Recues();
    }
    QSslConfiguration::setDefaultConfiguration(defaut);
    ASSERT_EQ(NomsPages(r), (std::vector<std::string>{"PA_Accueil", "PA_EnvoieDonnees"}));
    const TPageAssistantVue& envoi = r.Pages[1];
    EXPECT_TRUE(std::any_of(envoi.Textes.begin(), envoi.Textes.end(), [](const std::string& t) {
        return t.find("s'est déroulé avec succès") != std::string::npos;
    })) << ::testing::PrintToString(envoi.Textes);
    EXPECT_EQ(envoi.Fermer, "Terminer");
    EXPECT_NE(r.DetailsEnvoi.find("Terminé avec succès"), std::string::npos) << r.DetailsEnvoi;
    ASSERT_EQ(recues.size(), 1u);
    EXPECT_EQ(recues[0].Client, QStringLiteral("VELTRANE.TLX.0750001A"));

    // What arrived is the tables' document, which the reader takes back.
    TImportExport tables(b, &Dialogues);
    tables.SetTraitement(IE_STSWEB, TG_AssistantSynchroSTS);
    tables.FNumeroEtablissementBase = B.Principal;
    ComPtr<IErreurStatut> erreur;
    tables.OuvrirLesTables(erreur);
    tables.ConstruireTablesSTSWEB(erreur);
    ASSERT_EQ(erreur, nullptr);
    const std::vector<TServiceTables> exportes = tables.ServicesDesTables();
    ASSERT_FALSE(exportes.empty());
    TImportExport relecture(b, &Dialogues);
    relecture.SetTraitement(IE_STSWEB, TG_ImporterFichier_STS_Tlx);
    relecture.OuvrirLesTables(erreur);
    relecture.LireDocument(FromUtf8(Dossier.Ecrire("recu.xml", recues[0].Corps.toStdString())), erreur);
    ASSERT_EQ(erreur, nullptr) << ToUtf8(MessageSTS(erreur.get()));
    EXPECT_EQ(relecture.ServicesDesTables().size(), exportes.size());
}

TEST_F(AssistantExportSTS, TheExtractionClosesTheWizardAndNamesTheListToOpen) {
    // A subject the nation does not know, on a course.
    const uint32_t m = Ligne<TypeMatiere>(b->XiMatiere(), [](auto& r) { r.Libelle = r.Code = u"THEATRE"; });
    Modifier(b->XiCours(), CoursDeClasse(u"3A"), [&](TypeCours& c) { c.NumeroMatiere = m; });
    const TResultatAssistantSTS r = Piloter({"PA_Accueil", "PA_CtrlConformite"});
    ASSERT_EQ(NomsPages(r), (std::vector<std::string>{"PA_Accueil", "PA_CtrlConformite"}));
    EXPECT_EQ(r.Adresse, "GEP.MAT");
}

} // namespace
