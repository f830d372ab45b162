// The text import from the window of a server that is stopped, on the base the server's own
// instantiator opened from its file: the console's super user is offered every kind, the pupils
// also on a new base not yet managed per pupil (their import asks the head-count question and
// switches it); the pupils imported reach no journal, so the base is marked modified ("Enregistrer" is offered), and
// putting it in service writes it first: the file the clients take holds them. The windows are
// driven from PiloteImportTexte_test.cpp.

#include "data/persistence/ListeNetBases.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "foundation/memory/Stockage.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/miseenservice/UtilitairesAdminServeurPublication.h"
#include "server/miseenservice/tests/ServeurFichiersEssai.h"
#include "tables/people/TableBrv_Eleve.h"
#include "transport/ContexteDesactivation.h"
#include "ui/echanges/tests/PiloteImportTexteEssai.h"
#include "users/DroitDeTlx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

class ImportTexteServeurArrete : public essai_fichiers_serveur::ServeurFichiersEssai {
protected:
    ImportTexteServeurArrete() { AvecServicesBase = true; }
    void SetUp() override {
        // The external files' root the start-up gives, where the import reports are kept.
        RacineAvant = TInstanciateurBaseServeur::SetRacineFichiersExternes(Dossier.Nom("fichiers"));
        ServeurFichiersEssai::SetUp();
        EmpilerNumeroBaseCourante();
        SetNumeroBaseCourante(0);
        // As the server's own log-in leaves them.
        InstallerDroitDeTlx();
        InitialiserDroitsSuperUtilisateurLocal(*GetDroitDeTlx());
    }
    void TearDown() override {
        TypeLoginChiffre personne;
        personne.DeChaine(u"");
        GetDroitDeTlx()->Initialiser(NonAutorise, TypeDroitsFonctionnelsTlx(), personne, nullptr, 0, {}, 0, 0);
        DepilerNumeroBaseCourante();
        ServeurFichiersEssai::TearDown();
        TInstanciateurBaseServeur::SetRacineFichiersExternes(RacineAvant);
    }
    String RacineAvant;
    // The pupils of a base file read back (a copy: the server keeps its file open).
    std::vector<std::string> ElevesDuFichier(const String& AFichier) {
        const String copie = Dossier.Nom("lue.tlx");
        std::filesystem::copy_file(ToUtf8(AFichier), ToUtf8(copie), std::filesystem::copy_options::overwrite_existing);
        TNetBase* lue = Bases->CreerBase(1, nullptr);
        ComPtr<IResultat> resultat;
        lue->LireBase(copie, {2}, nullptr, resultat);
        std::vector<std::string> noms;
        TXiEleve* eleves = dynamic_cast<TBaseXiBrv*>(lue->BaseXi())->XiEleve();
        for (uint32_t n : *eleves) {
            const TypeEleve& e = eleves->GetArticleExistant(n)->Contenu();
            if (!e.Nom.empty()) noms.push_back(ToUtf8(e.Nom + u" " + e.Prenom));
        }
        lue->Fermer(false);
        Bases->SupprimerBase(1);
        std::sort(noms.begin(), noms.end());
        return noms;
    }
};

TEST_F(ImportTexteServeurArrete, PupilsImportedWithTheServerStoppedReachTheFileTheClientsTake) {
    TNetBase* net = BaseEnService();
    ASSERT_TRUE(net);
    auto* base = dynamic_cast<TBaseXiBrv*>(net->BaseXi());
    // A new base, not managed per pupil: the import offers the pupils all the same.
    ASSERT_FALSE(base->ParametresConfiguration()->Valeurs().GestionParEleves);
    ComPtr<IResultat> ecrite;
    net->Enregistrer(nullptr, ecrite);
    // The network server stopped: the base's changes reach no journal, as its module has them.
    ASSERT_TRUE(ArreterServeur(Serveur.get(), MDA_Silencieux, true));
    net->SetCommandesActives(false);
    ASSERT_FALSE(NetBaseModifiee(0));

    const std::string fichier = ToUtf8(Dossier.Nom("eleves.csv"));
    std::ofstream(fichier) << "DURAND;Léa\r\nMARTIN;Hugo\r\n";
    const TResultatPiloteImportTexte r =
        PiloterImportTexte({.Fichier = fichier, .Colonnes = {{0, "NOM"}, {1, "PRENOM"}}, .VoirRapport = true, .Type = "Elèves"});
    ASSERT_TRUE(r.Montree);
    EXPECT_EQ(r.Types, (std::vector<std::string>{"Matières", "Professeurs", "Classes", "Salles", "Cours", "MEF",
                                                 "Elèves", "Planning"}))
        << "the super user is offered every kind";
    EXPECT_EQ(std::count_if(r.Vues.begin(), r.Vues.end(), [](const std::string& V) { return V.starts_with("boîte: "); }),
              2)
        << "the head-count question, then the offer to save the mapping made, each answered by Escape";
    EXPECT_EQ(r.Notice, "L'import s'est déroulé avec succès.");
    EXPECT_TRUE(base->ParametresConfiguration()->Valeurs().GestionParEleves) << "the base now managed per pupil";
    EXPECT_EQ(r.Onglets, std::vector<std::string>{"Nouveaux élèves créés (2)"}) << "the report stored with the base";
    EXPECT_TRUE(NetBaseModifiee(0)) << "\"Enregistrer\" is offered";
    EXPECT_TRUE(ElevesDuFichier(net->NomFichier()).empty()) << "not in the file yet";

    // Put in service: the base is written first, then served.
    ASSERT_TRUE(PeutMettreEnService(FichierBase, false, true));
    EXPECT_FALSE(NetBaseModifiee(0));
    Serveur->Activer();
    net->SetCommandesActives(true);
    ASSERT_TRUE(Serveur->TcpActif());
    Connecte(u"marie", u"mdp-marie");
    EXPECT_EQ(ElevesDuFichier(net->NomFichier()), (std::vector<std::string>{"DURAND Léa", "MARTIN Hugo"}));
}

} // namespace
