// Teachers and staff of the school base logged in under the persons account while another user
// changes their rows or their logins: what their connection may still do follows the base at once,
// and no login is given that their log-in could not tell from another person's.

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "server/core/tests/ServeurEssai.h"
#include "server/userbase/ServicesUtilisateurs.h"
#include "transport/EvenementsPointAcces.h"
#include "services/people/tests/PersonnesServeurEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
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

    TypeStatutConnection ConnexionPersonne(TypeModeDeLogin AMode, const String& ALogin) {
        return NouveauClient().SeConnecterPersonne(AMode, u"PERSONNES", ALogin, u"mdp");
    }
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

// The log-in finds a teacher or a staff member by a key that reads their login without case or
// accents and every letter outside the Latin ones as one same sign. Teachers and staff alike:
// another script's word of the same length is refused, the login kept and the first person still
// logs in; a Latin letter or a digit tells them apart. The log-in of teachers does not try staff
// logins, so a staff member may take what a teacher's login reads as.
TEST_F(PersonnesConnecteesServeur, ALoginTheLogInCannotTellFromAnotherPersonsIsRefused) {
    TClientServeurEssai& administration = NouveauClient();
    ASSERT_EQ(administration.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceProfesseur> profs = Distant<IServiceProfesseur>(administration);
    ComPtr<IServicePersonnel> personnels = Distant<IServicePersonnel>(administration);
    TBaseXiBrv* b = B.Base();

    struct TCas {
        const char* Libelle;
        TypeModeDeLogin Mode;
        const char16_t* Premier;
        const char16_t* Second;
    };
    const TCas cas[] = {
        {"teachers", ML_ModeEnseignant, u"иван", u"петр"},
        {"staff", ML_VieScolaire, u"мария", u"софья"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        auto creer = [&](const String& ANom, const String& ALogin) {
            uint32_t personne = 0;
            if (c.Mode == ML_ModeEnseignant) {
                profs->Creer(ANom, u"Anne", personne);
                profs->ModifierLoginInternet(personne, B.LoginHexa(ALogin));
                profs->ModifierMotDePasseInternet(personne, B.MotDePasseHexa(u"mdp"), true);
            } else {
                personnels->Creer(ANom, u"Anne", personne);
                personnels->ModifierLoginInternet(personne, B.LoginHexa(ALogin));
                personnels->ModifierMotDePasseInternet(personne, B.MotDePasseHexa(u"mdp"), true);
            }
            return personne;
        };
        auto renommer = [&](uint32_t APersonne, const String& ALogin) {
            return MessageDuRefus([&] {
                if (c.Mode == ML_ModeEnseignant)
                    profs->ModifierLoginInternet(APersonne, B.LoginHexa(ALogin));
                else
                    personnels->ModifierLoginInternet(APersonne, B.LoginHexa(ALogin));
            });
        };
        auto loginDe = [&](uint32_t APersonne) {
            const uint32_t numero = c.Mode == ML_ModeEnseignant
                                        ? b->XiProfesseur()->GetArticle(b->XiProfesseur()->NumeroDeIdent(APersonne), 0)
                                              ->Contenu()
                                              .NumeroAuthentifiant
                                        : b->XiPersonnel()->GetArticle(b->XiPersonnel()->NumeroDeIdent(APersonne), 0)
                                              ->Contenu()
                                              .NumeroAuthentifiant;
            TypeAuthentifiant a;
            b->XiAuthentifiant()->LireArticle(numero, a);
            return a.Login.EnChaine();
        };

        creer(u"Premier", c.Premier);
        const String propre = c.Mode == ML_ModeEnseignant ? u"second-prof" : u"second-vs";
        const uint32_t second = creer(u"Second", propre);
        EXPECT_EQ(renommer(second, c.Second), services_utilisateurs_messages::SLoginIndistinct);
        EXPECT_EQ(loginDe(second), propre);
        EXPECT_EQ(ConnexionPersonne(c.Mode, c.Premier), AutoriseModif);

        EXPECT_EQ(ToUtf8(renommer(second, String(c.Second) + u"2")), "");
        EXPECT_EQ(ConnexionPersonne(c.Mode, String(c.Second) + u"2"), AutoriseModif);
        EXPECT_EQ(ConnexionPersonne(c.Mode, c.Premier), AutoriseModif);
    }

    // A teacher's login against a staff member's: each log-in tries its own kind only.
    uint32_t personnel = 0;
    personnels->Creer(u"Autre", u"Anne", personnel);
    EXPECT_EQ(ToUtf8(MessageDuRefus([&] { personnels->ModifierLoginInternet(personnel, B.LoginHexa(u"олег")); })),
              "");
    personnels->ModifierMotDePasseInternet(personnel, B.MotDePasseHexa(u"mdp"), true);
    EXPECT_EQ(ConnexionPersonne(ML_VieScolaire, u"олег"), AutoriseModif);
    EXPECT_EQ(ConnexionPersonne(ML_ModeEnseignant, u"иван"), AutoriseModif);
}
