// Teachers and staff of the school base logged in under the persons account while another user
// changes their rows: what their connection may still do follows the base at once.

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "server/core/tests/ServeurEssai.h"
#include "transport/EvenementsPointAcces.h"
#include "services/people/tests/PersonnesServeurEssai.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class PersonnesConnecteesServeur : public ServeurPersonnesEssai {
protected:
    void SetUp() override {
        ServeurPersonnesEssai::SetUp();
        B.Remplacer<IServiceDisponibilite>();
        B.Remplacer<IServiceRelationProfNiveau>();
        B.Remplacer<IServiceRelationPersonnelRessource>();
        B.Remplacer<IServiceRelationEleveCompetence>();
        B.Remplacer<IServiceRelationEleveSousItem>();
        TBaseXiUtilisateurs& utilisateurs = FGestion.Base();
        const uint32_t comptePersonnes =
            essai_utilisateurs::AjouterUtilisateur(utilisateurs, u"PERSONNES", u"Personnes", false, u"");
        GroupePersonnes = essai_utilisateurs::AjouterGroupe(utilisateurs, u"Personnes", GA_Modif);
        essai_utilisateurs::Affecter(utilisateurs, comptePersonnes, GroupePersonnes, Profil);
        Serveur->NumeroComptePersonnes = comptePersonnes;
        Identification.DefinirBase(B.Base());
        Identification.Installer(*Serveur);
    }
    uint32_t GroupePersonnes = 0;
};

} // namespace

// A teacher or a staff member deleted while logged in, or the persons account they logged in
// under lowered to consultation: the next change the connection asks for is refused and nothing
// of it is committed; a deleted person's connection is no longer logged in.
TEST_F(PersonnesConnecteesServeur, APersonDeletedOrLoweredIsRefusedTheNextChange) {
    TClientServeurEssai& administration = NouveauClient();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(administration.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(temoin.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceProfesseur> profs = Distant<IServiceProfesseur>(administration);
    ComPtr<IServicePersonnel> personnels = Distant<IServicePersonnel>(administration);

    struct TCas {
        const char* Libelle;
        TypeModeDeLogin Mode;
        std::function<void(uint32_t)> Retirer;
        TypeStatutConnection Apres;
    };
    auto abaisserComptePersonnes = [&](uint32_t) {
        TBaseXiUtilisateurs& utilisateurs = FGestion.Base();
        TypeGroupeUtilisateurs g;
        utilisateurs.Groupes()->LireArticle(GroupePersonnes, g);
        g.Autorisations = GA_Consult;
        utilisateurs.Groupes()->ModifierArticle(GroupePersonnes, g);
        NotifiersChangementGroupesUtilisateurs().Notifier(GM_Modification, g.Ident, utilisateurs.Groupes());
    };
    // The last lowers every person.
    const TCas cas[] = {
        {"a teacher deleted", ML_ModeEnseignant, [&](uint32_t AIdent) { profs->Supprimer(AIdent); }, NonAutorise},
        {"a staff member deleted", ML_VieScolaire, [&](uint32_t AIdent) { personnels->Supprimer(AIdent); },
         NonAutorise},
        {"the persons account lowered", ML_ModeEnseignant, abaisserComptePersonnes, AutoriseConsult},
    };
    int n = 0;
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String login = u"personne" + String(1, char16_t(u'0' + n++));
        uint32_t personne = 0;
        if (c.Mode == ML_ModeEnseignant) {
            profs->Creer(u"Dupont", login, personne);
            profs->ModifierLoginInternet(personne, B.LoginHexa(login));
            profs->ModifierMotDePasseInternet(personne, B.MotDePasseHexa(u"mdp"), true);
        } else {
            personnels->Creer(u"Durand", login, personne);
            personnels->ModifierLoginInternet(personne, B.LoginHexa(login));
            personnels->ModifierMotDePasseInternet(personne, B.MotDePasseHexa(u"mdp"), true);
        }
        TClientServeurEssai& client = NouveauClient();
        ASSERT_EQ(client.SeConnecterPersonne(c.Mode, u"PERSONNES", login, u"mdp"), AutoriseModif);
        auto creerEleve = [&](const String& ANom) {
            return MessageDuRefus([&] {
                uint32_t eleve = 0;
                Distant<IServiceEleve>(client)->Creer(ANom, login, TDateTime(40000), eleve);
            });
        };
        EXPECT_EQ(ToUtf8(creerEleve(u"Avant")), "");

        c.Retirer(personne);
        essaitcp::Traiter(20);
        const size_t vues = Notifications(temoin);
        const size_t eleves = B.Eleves()->NombreArticles();
        EXPECT_FALSE(creerEleve(u"Après").empty());
        essaitcp::Traiter(20);
        EXPECT_EQ(B.Eleves()->NombreArticles(), eleves);
        EXPECT_EQ(Notifications(temoin), vues) << "nothing committed";
        EXPECT_EQ(LigneServeur(ConnexionsServeur().back()).Statut, c.Apres);
    }
}
