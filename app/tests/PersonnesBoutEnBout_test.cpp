// The pupils of the base the real server publishes, changed by clients made of the project's
// client-side classes: a logged-in client creates pupils and sets their fields singly and over
// arrays, their address and login; a second client that took the base receives each commit;
// refusals come back decoded and commit nothing; a consulting client is refused; the imported
// pupils' service refuses every peer; a pupil's week of meals is set and a pupil deleted; after a
// restart the rows are in the base, replayed from its journal.

#include "app/tests/ServeurReel.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/pupils/ServiceEleve.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Coordonnees.h"

using namespace essai_reel;

namespace {

String LoginHexaBoutEnBout(const String& AClair) {
    TypeLoginChiffre l;
    l.DeChaine(AClair);
    return l.EnChaineHexa();
}

} // namespace

TEST_F(ServeurBoutEnBout, PupilsCreatedAndChangedByAClientReachTheOthersAndOutliveARestart) {
    const fs::path base = DossierDonnees() / "BaseServeur.tlx";
    uint32_t martin = 0, durand = 0, petit = 0;
    {
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        TClientServeurEssai& auteur = NouveauClient();
        TClientServeurEssai& lecteur = NouveauClient();
        ASSERT_EQ(auteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
        ASSERT_EQ(lecteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult), AutoriseConsult);
        EXPECT_FALSE(TTransfertsBoutEnBout(lecteur).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()).empty());
        const TGUID liste = ServiceDistant<IServiceBasePubliee>(auteur, TGUID{})->IdentifiantReseauBasePubliee();
        ComPtr<IServiceEleve> eleves = ServiceDistant<IServiceEleve>(auteur, liste);
        size_t commits = 0;
        auto recu = [&] { return essaitcp::Attendre([&] { return Notifications(lecteur) == commits; }); };

        eleves->Creer(u" Martin ", u"Léa", TDateTime(40000), martin);
        ++commits;
        eleves->Creer(u"Durand", u"Paul", TDateTime(40100), durand);
        ++commits;
        ASSERT_NE(martin, 0u);
        ASSERT_NE(durand, 0u);
        EXPECT_TRUE(recu());
        eleves->ModifierSexe(martin, true);
        ++commits;
        // An array operation is one commit, whatever the number of pupils.
        eleves->ModifierRedoublantTableau(std::vector<uint32_t>{martin, durand}, true, OOT_AnnulerSiErreur);
        ++commits;
        eleves->ModifierCodePostal(martin, u"97400");
        ++commits;
        eleves->ModifierTelephonePortable(martin, u"0692 12 34 56");
        ++commits;
        eleves->ModifierLogin(durand, LoginHexaBoutEnBout(u"paul.durand"));
        ++commits;
        // The week of meals, and a pupil deleted with all that hangs on it: one commit each.
        eleves->ModifierRegimeHebdomadaire(martin, TypeRepasEleve{RepasMidi, RepasSoir}, false);
        ++commits;
        eleves->ModifierRepasDuJour(martin, 0, RepasSoir, false, false);
        ++commits;
        eleves->Creer(u"Petit", u"Jean", TDateTime(40200), petit);
        ++commits;
        eleves->Supprimer(petit, true);
        ++commits;
        EXPECT_TRUE(recu()) << Notifications(lecteur) << " commits received of " << commits;

        // Refusals: decoded on the client, nothing committed.
        uint32_t refuse = 0;
        EXPECT_EQ(MessageDuRefus([&] { eleves->Creer(u"Martin", u"Léa", TDateTime(40000), refuse); }),
                  u"Cet article existe déjà");
        EXPECT_FALSE(MessageDuRefus([&] { eleves->ModifierAppel(999999, true); }).empty());
        EXPECT_FALSE(MessageDuRefus([&] { eleves->ModifierAPS(martin, Type3Etats(7)); }).empty());
        EXPECT_FALSE(MessageDuRefus([&] { eleves->ModifierRegimeQuotidien(martin, TypeRepasEleve{}, 7, false); }).empty());
        EXPECT_FALSE(MessageDuRefus([&] { eleves->Supprimer(petit, true); }).empty()) << "a pupil deleted before";
        EXPECT_EQ(MessageDuRefus([&] { eleves->ModifierLogin(martin, LoginHexaBoutEnBout(u"paul.durand")); }),
                  u"Cet identifiant est déjà utilisé !");
        EXPECT_FALSE(MessageDuRefus([&] {
                         ServiceDistant<IServiceEleve>(lecteur, liste)->Creer(u"Petit", u"Jean", TDateTime(40000), refuse);
                     }).empty())
            << "a consulting client modifies nothing";
        EXPECT_EQ(MessageDuRefus([&] { ServiceDistant<IServiceEleveGEP>(auteur, liste)->MarquerTousANePasTraiter(); }),
                  u"L'invocation à distance n'est pas autorisée pour ce type de service");
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(lecteur), commits) << "the refusals committed nothing";

        eleves = nullptr; // before the proxy that holds it
        Proxies.clear();
        Clients.clear();
        EXPECT_EQ(serveur.Arreter(), 0);
    }
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    const fs::path copie = Dossier / "copie.tlx";
    fs::copy_file(base, copie);
    TCoupleBrvEssai lue;
    lue.Lire(FromUtf8(copie.string()));
    TXiEleve* eleves = lue.BaseXi->XiEleve();
    const uint32_t m = eleves->NumeroDeIdent(martin), d = eleves->NumeroDeIdent(durand);
    ASSERT_NE(m, 0u);
    ASSERT_NE(d, 0u);
    TypeEleve e;
    eleves->LireArticle(m, e);
    EXPECT_EQ(e.Nom, u"Martin");
    EXPECT_TRUE(e.InfoNaissance.Sexe);
    EXPECT_TRUE(e.ScolariteActive.Redoublant);
    TypeCoordonnees c;
    lue.BaseXi->XiCoordonnees()->LireArticle(e.NumeroCoordonnees, c);
    EXPECT_EQ(c.CodePostal, u"97400");
    EXPECT_EQ(c.TelephonePortable.Indicatif, u"+262");
    eleves->LireArticle(d, e);
    TypeAuthentifiant login;
    lue.BaseXi->XiAuthentifiant()->LireArticle(e.NumeroAuthentifiant, login);
    EXPECT_TRUE(login.Login.MemeValeurQue(String(u"paul.durand")));
    EXPECT_EQ(eleves->ChercherParIdentite(u"Martin", u"Léa", TDateTime(40000)), m) << "no second Martin";
    EXPECT_EQ(eleves->NumeroDeIdent(petit), 0u) << "the deletion replayed";
    EXPECT_EQ(eleves->ChercherParIdentite(u"Petit", u"Jean", TDateTime(40200)), 0u);
    eleves->LireArticle(m, e);
    const TypeJoursOuvres& ouvres = lue.BaseXi->ParametresGrille()->JoursOuvres();
    for (uint32_t j = 0; j < 7; ++j) {
        const TypeRepasEleve attendu = !ouvres[j] ? TypeRepasEleve{}
                                       : j == 0   ? TypeRepasEleve{RepasMidi}
                                                  : TypeRepasEleve{RepasMidi, RepasSoir};
        EXPECT_TRUE(e.RegimeHebdomadaire[j] == attendu) << "day " << j;
    }
    EXPECT_EQ(serveur.Arreter(), 0);
}
