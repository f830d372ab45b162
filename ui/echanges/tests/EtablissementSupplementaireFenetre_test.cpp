// The further establishment's import in window mode on a base in service: the document carries no
// national number, so the entry form asks for the second establishment's; what the user enters
// there becomes that establishment's record, every change a commit a logged-in client receives,
// the base verifier finding nothing; the wait screen follows the import and goes at its end. The
// windows are driven from PiloteSTS_test.cpp.

#include "exchange/echangenational/base/tests/ImportSTSEssai.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "ui/echanges/tests/PiloteSTSEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;
using namespace echange_national;
namespace d = documents_sts_essai;

class EtablissementSupplementaireFenetre : public TImportSTSServeurEssai {};

} // namespace

TEST_F(EtablissementSupplementaireFenetre, TheFormsEntriesBecomeTheSecondEstablishmentsRecord) {
    TBaseXiBrv* b = B.Base();
    Dialogues.Choix = choix_import_sts::ParDefaut | choix_import_sts::ServicesAvecEnseignants;
    ASSERT_TRUE(Importer(d::Document(d::EcoleEssai()), TG_ConstruireBase));
    ASSERT_EQ(Messages(), std::vector<std::string>{});
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    // A second school whose document carries no number.
    d::TEcole ecole;
    ecole.UAJ = "";
    ecole.Nom = "ECOLE";
    ecole.Complement = "MOLIERE";
    d::TIndividu petit{"2001", "epp", "1", "PETIT", "", "Luc", "1980-01-01", "CERT", "ENS", {}, {}};
    ecole.Individus = {petit};
    ecole.Divisions = {{"5A", "30", "10310019110", {{"020700", "CG", "2", false, {{"2001", "2", ""}}}}}};
    const std::string chemin = Dossier.Ecrire("sts_emp_2.xml", d::Document(ecole));
    TResultatPiloteSTS r;
    {
        TBaseEnServiceEssai enService(b, 7);
        r = PiloterEtablissementSupplementaire(b, chemin, "LYCEE DES LILAS", "0750003CXYZ", "LYCEE");
    }
    ASSERT_TRUE(r.Importe);
    EXPECT_EQ(r.Messages, std::vector<std::string>{});
    EXPECT_EQ(r.Vues, (std::vector<std::string>{"FicheChoixImportSTS", "FicheSaisieEtablissement", "FicheSelection",
                                                "FicheSelection", "FicheRapportSTSWEB"}));
    EXPECT_EQ(r.Choix, echange_national::choix_import_sts::ParDefaut);
    EXPECT_EQ(r.Rapport, (std::vector<std::string>{
                             "A l'issue de la construction à partir de STSWEB, Tlx a récupéré les données suivantes :",
                             "1 professeurs", "1 classes et leurs services", "Les données complémentaires",
                             "  - AHE", "  - Civilités", "  - Indemnités des professeurs", "  - Taux de pondération",
                             "  - Modalités de cours", "  - Type de contrats"}))
        << "the controller's report";
    EXPECT_EQ(r.Caption, "Informations sur le 2e établissement");
    EXPECT_EQ(r.Titre, "Pour importer ces données, vous devez renseigner les informations suivantes relatives au 2e "
                       "établissement :");
    EXPECT_EQ(r.NomInitial, "ECOLE MOLIERE") << "the document's name";
    EXPECT_EQ(r.TitreTypes, "Types d'établissement");
    EXPECT_EQ(r.FermerTypes, "Fermer");
    std::vector<std::string> genres;
    for (auto p = b->XiGenreEtablissement()->GetEnumerator(); p.Suivant();)
        genres.push_back(p.Numero() == b->XiGenreEtablissement()->NumeroGenreVide() ? "Aucun" : ToUtf8(p.Article().Libelle));
    EXPECT_EQ(r.Types, genres) << "every kind in the order of their key, the reserved one as \"Aucun\"";
    EXPECT_TRUE(r.TypeGardeALaFermeture) << "a line selected, then the window closed: the kind as it was";
    EXPECT_TRUE(r.SelectionResteOuverte) << "modal over the form: the form's activation does not cancel it";
    EXPECT_EQ(r.TypeAffiche, "LYCEE");
    EXPECT_EQ(r.Numero, "0750003C") << "at most 8 characters";
    EXPECT_TRUE(r.TextesPatience.count("Récupération des données de STSWEB")) << "the wait screen followed the import";
    EXPECT_TRUE(r.PatienceTerminee);

    const uint32_t seconde = b->RequetesEtablissementBase()->EtablissementBaseDeRNE(u"0750003C");
    ASSERT_NE(seconde, 0u);
    const TypeEtablissement e = Etablissement(seconde);
    EXPECT_EQ(e.Nom, u"LYCEE DES LILAS") << "the name typed, which the record's transfer keeps";
    uint32_t lycee = 0;
    for (auto p = b->XiGenreEtablissement()->GetEnumerator(); p.Suivant();)
        if (p.Article().Libelle == u"LYCEE") lycee = p.Numero();
    ASSERT_NE(lycee, 0u);
    EXPECT_EQ(e.NumeroGenreEtablissement, lycee);
    EXPECT_EQ(b->XiEtablissementBase()->NombreArticles(), 2u);
    EXPECT_EQ(Etablissement(B.Principal).NumeroRNE, u"0750001A") << "the first establishment as it was";
    const uint32_t a5 = b->XiClasse()->ChercherParNom(u"5A");
    ASSERT_NE(a5, 0u);
    EXPECT_EQ(b->XiClasse()->GetArticleExistant(a5)->Contenu().NumeroEtablissementBase, seconde);

    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; }));
    essaitcp::Traiter(50);
    EXPECT_EQ(Verification(), "");
    const auto relue = Relue("copie.tlx");
    EXPECT_NE(relue->BaseXi->RequetesEtablissementBase()->EtablissementBaseDeRNE(u"0750003C"), 0u);
}

TEST_F(EtablissementSupplementaireFenetre, TheMainEstablishmentsFormWritesItsNumberThroughTheService) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);
    const String nom = Etablissement(B.Principal).Nom;
    ASSERT_TRUE(Etablissement(B.Principal).NumeroRNE.empty());
    std::string montre;
    {
        TBaseEnServiceEssai enService(b, 7);
        ASSERT_TRUE(PiloterEtablissementPrincipal(b, B.Principal, "0750009Z", montre));
    }
    EXPECT_EQ(montre, ToUtf8(nom)) << "the establishment's own name";
    EXPECT_EQ(Etablissement(B.Principal).NumeroRNE, u"0750009Z");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; }));
}

// The choice of the data starts the import of the kinds chosen: without the teachers, the
// document's teacher is not imported, the classes are.
TEST_F(EtablissementSupplementaireFenetre, TheChoiceOfTheDataDecidesWhatIsImported) {
    TBaseXiBrv* b = B.Base();
    ASSERT_TRUE(Importer(d::Document(d::EcoleEssai()), TG_ConstruireBase));
    d::TEcole ecole;
    ecole.UAJ = "0750003C";
    ecole.Nom = "ECOLE";
    d::TIndividu petit{"2001", "epp", "1", "PETIT", "", "Luc", "1980-01-01", "CERT", "ENS", {}, {}};
    ecole.Individus = {petit};
    ecole.Divisions = {{"5A", "30", "10310019110", {{"020700", "CG", "2", false, {{"2001", "2", ""}}}}}};
    TResultatPiloteSTS r;
    {
        TBaseEnServiceEssai enService(b, 7);
        r = PiloterEtablissementSupplementaire(b, Dossier.Ecrire("sts_emp_3.xml", d::Document(ecole)), "ECOLE",
                                               "0750003C", "LY", true);
    }
    ASSERT_TRUE(r.Importe) << (r.Messages.empty() ? std::string() : r.Messages[0]);
    EXPECT_EQ(r.Vues, (std::vector<std::string>{"FicheChoixImportSTS", "FicheRapportSTSWEB"}));
    namespace c = echange_national::choix_import_sts;
    EXPECT_EQ(r.Choix, c::MEF | c::Classes | c::Groupes | c::Services);
    EXPECT_NE(b->XiClasse()->ChercherParNom(u"5A"), 0u);
    EXPECT_EQ(b->XiProfesseur()->ChercherParNomEtPrenom(u"PETIT", u"Luc"), 0u) << "the teachers were left out";
}
