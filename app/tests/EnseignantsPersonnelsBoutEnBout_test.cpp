// Teachers and staff of the base the real server publishes log in with their own login and
// password, given to them through the services, under the guest of the user base: the login the
// client programs know ("INV") with the person's login makes the identification key. A teacher
// changes his own password and is refused a colleague's login; a wrong password and the guest
// account's own direct identification are refused; a staff member gets the restricted
// modification from the marks product only.

#include "app/tests/ServeurReel.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "users/GestionBaseUtilisateurs.h"

using namespace essai_reel;

namespace {

String LoginTransport(const String& AClair) {
    TypeLoginChiffre l;
    l.DeChaine(AClair);
    return l.EnChaineHexa();
}

String MotDePasseTransport(const String& AClair) {
    TypeMotDePasseChiffre m;
    m.DeChaine(AClair);
    return m.EnChaineHexa();
}

} // namespace

TEST_F(ServeurBoutEnBout, TeachersAndStaffLogInUnderTheGuestWithTheirOwnLoginAndPassword) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& secretariat = NouveauClient();
    ASSERT_EQ(secretariat.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    const TGUID liste =
        ServiceDistant<IServiceBasePubliee>(secretariat, TGUID{})->IdentifiantReseauBasePubliee();
    ComPtr<IServiceProfesseur> profs = ServiceDistant<IServiceProfesseur>(secretariat, liste);
    ComPtr<IServicePersonnel> personnels = ServiceDistant<IServicePersonnel>(secretariat, liste);
    uint32_t moi = 0, collegue = 0, surveillante = 0;
    profs->Creer(u"Dupont", u"Jean", moi);
    profs->Creer(u"Martin", u"Paul", collegue);
    personnels->Creer(u"Durand", u"Marie", surveillante);
    ASSERT_NE(moi, 0u);
    ASSERT_NE(surveillante, 0u);
    profs->ModifierLoginInternet(moi, LoginTransport(u"jdupont"));
    profs->ModifierMotDePasseInternet(moi, MotDePasseTransport(u"mdp-jean"), true);
    profs->ModifierLoginInternet(collegue, LoginTransport(u"pmartin"));
    personnels->ModifierLoginInternet(surveillante, LoginTransport(u"mdurand"));
    personnels->ModifierMotDePasseInternet(surveillante, MotDePasseTransport(u"mdp-marie"), true);

    // The teacher: the guest status he asks is decided on him, and gives modification.
    TClientServeurEssai& prof = NouveauClient();
    ASSERT_EQ(prof.SeConnecterPersonne(ML_ModeEnseignant, u"INV", u"jdupont", u"mdp-jean", DemandeInvite),
              AutoriseModif);
    EXPECT_EQ(prof.IdentEtendu, moi);
    ComPtr<IServiceProfesseur> sesProfs = ServiceDistant<IServiceProfesseur>(prof, liste);
    EXPECT_EQ(MessageDuRefus(
                  [&] { sesProfs->ModifierMotDePasseInternet(moi, MotDePasseTransport(u"nouveau"), true); }),
              u"");
    EXPECT_EQ(MessageDuRefus([&] { sesProfs->ModifierLoginInternet(collegue, LoginTransport(u"pirate")); }),
              u"Droits insuffisants");

    // What logs in and what does not; each failure costs the address points, so they come last.
    struct TCas {
        const char* Cas;
        TypeModeDeLogin Mode;
        const char16_t* Login;
        const char16_t* MotDePasse;
        TypeStatutConnection Demande;
        TypeStatutConnection Statut;
    };
    const TCas statuts[] = {
        {"the new password", ML_ModeEnseignant, u"jdupont", u"nouveau", DemandeInvite, AutoriseModif},
        // The guest's login may not modify plainly, a person's log-in neither.
        {"a teacher asking plain modification", ML_ModeEnseignant, u"jdupont", u"nouveau", DemandeModif,
         NonAutorise},
        // The guest status is decided on teachers only: a staff member's stays pending.
        {"a staff member asking the guest status", ML_VieScolaire, u"mdurand", u"mdp-marie", DemandeInvite,
         DemandeInvite},
        // This product gives no restricted modification to staff.
        {"a staff member from this product", ML_VieScolaire, u"mdurand", u"mdp-marie", DemandeModifRestreinte,
         NonAutorise},
    };
    for (const TCas& c : statuts) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(NouveauClient().SeConnecterPersonne(c.Mode, u"INV", c.Login, c.MotDePasse, c.Demande),
                  c.Statut);
    }

    // The staff member from the marks product: restricted modification, as himself.
    Clients.push_back(std::make_unique<TClientServeurEssai>(PortTcp, GP_Client, PVQ_VARENTA));
    TClientServeurEssai& vieScolaire = *Clients.back();
    ASSERT_NE(vieScolaire.Connexion, 0);
    EXPECT_EQ(vieScolaire.SeConnecterPersonne(ML_VieScolaire, u"INV", u"mdurand", u"mdp-marie",
                                              DemandeModifRestreinte),
              AutoriseModifRestreinte);
    EXPECT_EQ(vieScolaire.IdentEtendu, surveillante);
    // The accounts still log in as themselves.
    EXPECT_EQ(NouveauClient().SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult),
              AutoriseConsult);

    // The guest account itself is never identified directly, even with its own password.
    std::string motDePasseInvite;
    std::getline(std::ifstream(DossierDonnees() / cNomFichierMotDePasseInvite), motDePasseInvite);
    ASSERT_EQ(motDePasseInvite.size(), 16u);
    EXPECT_EQ(NouveauClient().Identifier(u"INV", FromUtf8(motDePasseInvite)), LoginInconnu);
    // The teacher's former password: identified by his login, refused at the challenge.
    TClientServeurEssai& ancien = NouveauClient();
    ASSERT_EQ(ancien.IdentifierPersonne(ML_ModeEnseignant, u"INV", u"jdupont", u"mdp-jean"), LoginOk);
    EXPECT_EQ(ancien.Authentifier(), MotDePasseIncorrect);
    EXPECT_EQ(ancien.Login(DemandeInvite).first, NonAutorise);

    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}
