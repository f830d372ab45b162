// The national pupil import in window mode on a base in service: the file choice, the wait
// screen following the files' reading, the size-replacement question as a box, the class
// correspondence window where one division is matched to an existing class and another left to
// be created; every change a commit a logged-in client receives, replayed from the journal, the
// base verifier finding nothing; the headless run of the same files gives the same rows. The
// windows are driven from PiloteImportSconet_test.cpp (the server's and the windows' headers do
// not meet in one unit).

#include "data/settings/ParametresBrv_Configuration.h"
#include "data/verification/OptionsVerification.h"
#include "exchange/nationalbase/tests/ImportSconetEssai.h"
#include "queries/eleves/RequetesEleve.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "ui/echanges/tests/PiloteImportSconetEssai.h"
#include "verification/VerificateurBaseBrv.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;
namespace ese = exports_sconet_essai;

class ImportSconetFenetre : public essai_services::TServeurBaseEssai<TBaseImportSconetEssai> {
protected:
    std::string Verification() {
        auto verificateur =
            TVerificateurBase::Creer<TVerificateurBaseBrv>(B.Base(), false, TypeOptionsVerification{OV_AvecMessage});
        ComPtr<IErreur> resultat;
        verificateur->Verifier(CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle}).get(), resultat);
        return ToUtf8(TexteResultats(resultat.get(), true, u"\n"));
    }
};

} // namespace

TEST_F(ImportSconetFenetre, TheWindowsImportTheExportsAndTheCorrespondenceMatchesOneDivisionAndCreatesAnother) {
    TBaseXiBrv* b = B.Base();
    B.Exports.Divisions = {"3A", "3B", "3C"};
    B.Exports.Eleves[2].Division = "3C";
    uint32_t bleu = 0;
    B.Service<IServiceClasse>()->Creer(u"3 Bleu", false, bleu);
    ASSERT_NE(bleu, 0u);
    ese::TDossierSconetEssai dossier;
    dossier.EcrireSept(B.Exports);
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);
    const uintmax_t taille = TailleBase();

    TResultatPiloteSconet r;
    {
        TBaseEnServiceEssai enService(b, 7);
        r = PiloterImportSconet(b, dossier.Chemin);
    }
    ASSERT_TRUE(r.Importe);
    EXPECT_FALSE(b->EnTransaction());
    EXPECT_EQ(r.Vues, (std::vector<std::string>{"FicheImportSconet", "boîte: Confirmation", "FicheCorrespondanceClasse",
                                                "FicheSelection", "FicheSelection",
                                                "boîte: Information"}));
    EXPECT_EQ(r.Questions, 1u) << "the size-replacement question, answered yes";
    EXPECT_EQ(r.Descriptions.size(), 7u);
    EXPECT_TRUE(r.TextesPatience.count("Lecture du fichier ElevesSansAdresses.xml")) << "the wait screen followed";
    EXPECT_NE(r.Trace.find("Importation du fichier"), std::string::npos) << r.Trace;
    EXPECT_TRUE(r.FinAnnoncee) << "with the journal, the wait screen waits for the user at the end";
    EXPECT_NE(r.Trace.find("Le traitement a réussi."), std::string::npos) << r.Trace;
    EXPECT_TRUE(r.PatienceTerminee) << "the wait screen gone with the import";

    // The classes: 3B matched and renamed, its entered size cleared; 3C created from its division.
    const uint32_t d3B = b->XiDivisionGEP()->ChercherParEtablissementPartieEtNom(B.Principal, false, u"3B");
    const uint32_t d3C = b->XiDivisionGEP()->ChercherParEtablissementPartieEtNom(B.Principal, false, u"3C");
    ASSERT_NE(d3B, 0u);
    const TypeClasse classe3B = b->XiClasse()->GetArticleExistant(bleu)->Contenu();
    EXPECT_EQ(classe3B.Nom, u"3B");
    EXPECT_EQ(classe3B.NumeroDivisionGEP, d3B);
    const uint32_t classe3C = b->XiClasse()->ChercherParNom(u"3C");
    ASSERT_NE(classe3C, 0u);
    EXPECT_EQ(b->XiClasse()->GetArticleExistant(classe3C)->Contenu().NumeroDivisionGEP, d3C);
    EXPECT_TRUE(b->ParametresConfiguration()->Valeurs().GestionParEleves);
    EXPECT_EQ(b->XiEleve()->NombreArticles(), 3u);
    EXPECT_EQ(b->XiResponsable()->NombreArticles(), 3u);
    TypeEleve eleve;
    const std::vector<uint32_t> tom =
        NumerosParChamp(b->XiEleveGEP()->IndexNumeroNational, &TypeEleveGEP::NumeroNational, String(u"070000002AB"));
    ASSERT_EQ(tom.size(), 1u);
    const uint32_t eleveTom = b->XiEleve()->ChercherParEleveGEP(tom[0], eleve);
    EXPECT_TRUE(b->RequetesEleve()->ClassesDeLEleveSurLAnnee(eleveTom).Contains(bleu));

    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; }));
    essaitcp::Traiter(50);
    EXPECT_GT(TailleBase(), taille) << "journaled";
    EXPECT_EQ(Verification(), "");
    const auto relue = Relue("copie.tlx");
    TBaseXiBrv* x = relue->BaseXi.get();
    EXPECT_EQ(x->XiEleve()->NombreArticles(), 3u);
    const uint32_t relu3B = x->XiClasse()->ChercherParNom(u"3B");
    ASSERT_NE(relu3B, 0u);
    EXPECT_EQ(x->XiClasse()->IdentDeNumero(relu3B), b->XiClasse()->IdentDeNumero(bleu));
    EXPECT_NE(x->XiClasse()->ChercherParNom(u"3C"), 0u);

    // The same files headless, on a base of the same start: the same mirror and pupils.
    TBaseImportSconetEssai autre;
    autre.Exports = B.Exports;
    TOptionsImportSconet options;
    options.AvecGroupes = true;
    ese::TDossierSconetEssai dossierAutre;
    options.Fichiers = dossierAutre.EcrireSept(autre.Exports);
    ASSERT_TRUE(autre.Importer(options).Reussi);
    TBaseXiBrv* a = autre.Base();
    EXPECT_EQ(a->XiEleveGEP()->NombreArticles(), b->XiEleveGEP()->NombreArticles());
    EXPECT_EQ(a->XiDivisionGEP()->NombreArticles(), b->XiDivisionGEP()->NombreArticles());
    EXPECT_EQ(a->XiResponsableGEP()->NombreArticles(), b->XiResponsableGEP()->NombreArticles());
    EXPECT_EQ(a->XiEleve()->NombreArticles(), b->XiEleve()->NombreArticles());
    EXPECT_EQ(a->XiResponsable()->NombreArticles(), b->XiResponsable()->NombreArticles());
}

TEST_F(ImportSconetFenetre, ASizeReplacementQuestionAnsweredNoStopsThePupilRunBeforeAnyChange) {
    TBaseXiBrv* b = B.Base();
    ese::TDossierSconetEssai dossier;
    dossier.EcrireSept(B.Exports);
    const uint32_t classes = b->XiClasse()->NombreArticles();
    TResultatPiloteSconet r;
    {
        TBaseEnServiceEssai enService(b, 7);
        r = PiloterImportSconet(b, dossier.Chemin, true);
    }
    EXPECT_EQ(r.Questions, 1u);
    EXPECT_EQ(r.Vues, (std::vector<std::string>{"FicheImportSconet", "boîte: Confirmation"}))
        << "neither the correspondence nor the report";
    EXPECT_FALSE(b->ParametresConfiguration()->Valeurs().GestionParEleves);
    EXPECT_EQ(b->XiEleve()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiClasse()->NombreArticles(), classes);
}
