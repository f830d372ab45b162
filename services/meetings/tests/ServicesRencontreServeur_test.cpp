// The meetings services behind the data server, called by logged-in clients over real loopback
// connections: a class's meetings generated for a session in one commit the other client
// receives and a copy of the base file replays; refusals come back decoded with the base
// unchanged.

#include "engine/meetings/ImplTlx_CalculateurRencontres.h"
#include "engine/meetings/WinCalculRencontres.h"
#include "services/meetings/tests/RencontresServicesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/common/ExceptionsServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace essai_serveur;

// Two teachers of the class, one subject each, and a session over the period.
struct TBaseRencontresServeurEssai : TBaseRencontresEssai {
    TBaseRencontresServeurEssai() {
        Maths = NouvelleMatiere(u"MATHS");
        Anglais = NouvelleMatiere(u"ANG");
        ProfMaths = NouveauProfesseur(u"Martin");
        ProfAnglais = NouveauProfesseur(u"Smith");
        Enseigner(ProfMaths, Maths, Classe1);
        Enseigner(ProfAnglais, Anglais, Classe1);
        Separer(Eleve1, true);
        Session = NouvelleSession(u"Novembre", GCMR_LaPlusEnseignee);
    }
    uint32_t Maths = 0, Anglais = 0, ProfMaths = 0, ProfAnglais = 0, Session = 0;
};

class ServicesRencontreServeur : public essai_services::TServeurBaseEssai<TBaseRencontresServeurEssai> {
protected:
    void Connecter() {
        Auteur = &NouveauClient();
        Lecteur = &NouveauClient();
        Autre = &NouveauClient();
        ASSERT_EQ(Auteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(Lecteur->SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
        ASSERT_EQ(Autre->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        essaitcp::Traiter(50);
    }
    TClientServeurEssai* Auteur = nullptr;
    TClientServeurEssai* Lecteur = nullptr;
    TClientServeurEssai* Autre = nullptr;
};

} // namespace

TEST_F(ServicesRencontreServeur, AClassJoiningASessionGetsItsMeetingsInOneCommitReceivedAndReplayed) {
    ASSERT_NO_FATAL_FAILURE(Connecter());
    const size_t vues = Notifications(*Autre);
    const uintmax_t taille = TailleBase();
    uint32_t lien = 0;
    Distant<IServiceRelationClasseSessionRencontre>(*Auteur)->CreerEtActualiserRencontres(B.Classe1, B.Session, lien);
    essaitcp::Attendre([&] { return Notifications(*Autre) >= vues + 1; }, 3);
    essaitcp::Traiter(100);
    ASSERT_EQ(Notifications(*Autre), vues + 1) << "one commit; meetings " << B.RencontresDe(B.Session, B.Eleve1).size();
    EXPECT_GT(TailleBase(), taille) << "journaled";
    EXPECT_FALSE(B.Base()->EnTransaction());
    // Two subjects, guardians apart: one meeting per teacher and guardian.
    const std::vector<uint32_t> rencontres = B.RencontresDe(B.Session, B.Eleve1);
    ASSERT_EQ(rencontres.size(), 4u);
    std::map<uint32_t, std::vector<uint32_t>> responsablesParProf;
    for (uint32_t r : rencontres) {
        ASSERT_EQ(B.Responsables(r).size(), 1u);
        responsablesParProf[B.Rencontre(r).NumeroProfesseur].push_back(B.Responsables(r)[0]);
        EXPECT_EQ(B.Matieres(r),
                  std::vector<uint32_t>{B.Rencontre(r).NumeroProfesseur == B.ProfMaths ? B.Maths : B.Anglais});
        EXPECT_EQ(B.Rencontre(r).Duree, 10u);
    }
    for (auto& [prof, responsables] : responsablesParProf) {
        std::sort(responsables.begin(), responsables.end());
        EXPECT_EQ(responsables, (std::vector<uint32_t>{B.Pere, B.Mere})) << prof;
    }

    auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiRencontre()->NombreArticles(), 4u);
    EXPECT_EQ(r->XiRelationRencontreResponsable()->NombreArticles(), 4u);
    EXPECT_EQ(r->XiRelationRencontreMatiere()->NombreArticles(), 4u);
    EXPECT_EQ(r->XiRelationClasseSessionRencontre()->NombreArticles(), 1u);
    const uint32_t relue0 = r->XiRencontre()->NumeroDeIdent(B.Base()->XiRencontre()->IdentDeNumero(rencontres[0]));
    ASSERT_NE(relue0, 0u);
    // The fixture's rows were written straight to the tables (not journaled): what the commit
    // carried is checked.
    EXPECT_EQ(r->XiRencontre()->GetArticleExistant(relue0)->Contenu().Duree, 10u);
    EXPECT_EQ(r->XiRelationRencontreResponsable()->ResponsablesDeLaRencontre(relue0).size(), 1u);
}

TEST_F(ServicesRencontreServeur, RefusalsComeBackDecodedAndChangeNothing) {
    const uint32_t gardee = B.CreerRencontre(B.Session, B.Eleve1, B.ProfMaths, {B.Pere}, {B.Maths});
    const uint32_t effacee = B.CreerRencontre(B.Session, B.Eleve1, B.ProfAnglais, {B.Mere});
    ASSERT_NO_FATAL_FAILURE(Connecter());
    ComPtr<IServiceRencontre> rencontres = Distant<IServiceRencontre>(*Auteur);
    // Another client deletes a meeting the author still names.
    size_t vues = Notifications(*Autre);
    Distant<IServiceRencontre>(*Autre)->Supprimer(effacee);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(*Auteur) >= 1 && !B.Base()->XiRencontre()->Existe(effacee); }));
    essaitcp::Traiter(50);
    vues = Notifications(*Autre);
    const uintmax_t taille = TailleBase();
    const uint32_t nombre = B.Base()->XiRencontre()->NombreArticles();
    const uint32_t liens = B.Base()->XiRelationRencontreResponsable()->NombreArticles();
    const TypeRencontre avant = B.Rencontre(gardee);

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu = {};
    };
    const Cas cas[] = {
        {"a consulting user's generation",
         [&] { Distant<IServiceRencontre>(*Lecteur)->ActualiserDeSession(B.Session); }},
        {"a consulting user's length", [&] { Distant<IServiceRencontre>(*Lecteur)->ModifierDuree(gardee, 20); }},
        {"a meeting just deleted", [&] { rencontres->ModifierDuree(effacee, 20); }},
        {"a state beyond its range", [&] { rencontres->ModifierEtat(gardee, TypeEtatCours(9)); },
         u"Valeur hors limites : 9"},
        {"a wish beyond its range", [&] { rencontres->ModifierVoeuEleve(gardee, TypeVoeuRencontre(4)); },
         u"Valeur hors limites : 4"},
        {"a subject choice beyond its range",
         [&] {
             Distant<IServiceSessionRencontre>(*Auteur)->ModifierChoixMatiereRencontre(
                 B.Session, TypeGenreChoixMatiereRencontre(7));
         },
         u"Valeur hors limites : 7"},
        {"a second guardian link for the same pair",
         [&] {
             uint32_t n = 0;
             Distant<IServiceRelationRencontreResponsable>(*Auteur)->Creer(gardee, B.Pere, n);
         }},
        {"a calendar period of 0",
         [&] { Distant<IServiceSessionRencontre>(*Auteur)->ModifierPeriodeCalendrier(B.Session, 0); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (!c.Attendu.empty()) {
            EXPECT_EQ(message, c.Attendu);
        }
    }
    EXPECT_THROW(rencontres->ModifierEtat(gardee, TypeEtatCours(9)), EArgumentInvalide);
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiRencontre()->NombreArticles(), nombre);
    EXPECT_EQ(B.Base()->XiRelationRencontreResponsable()->NombreArticles(), liens);
    EXPECT_EQ(B.Rencontre(gardee).Duree, avant.Duree);
    EXPECT_EQ(B.Rencontre(gardee).Etat, avant.Etat);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesRencontreServeur, EachServiceCalledByAClientCommitsOnceReceived) {
    const uint32_t salle = B.NouvelleSalle(u"B12", 12);
    const uint32_t r = B.CreerRencontre(B.Session, B.Eleve1, B.ProfMaths, {B.Pere});
    ASSERT_NO_FATAL_FAILURE(Connecter());
    uint32_t session = 0, lienSalle = 0, lienMatiere = 0, lienResponsable = 0;
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas cas[] = {
        {"a session",
         [&] {
             Distant<IServiceSessionRencontre>(*Auteur)->Creer(u"Mars", Date(), 1020, 120, 5, B.Periode, false, false,
                                                               GCMR_Toutes, GCCR_Toutes, session);
         }},
        {"a teacher's room",
         [&] {
             Distant<IServiceRelationSessionRencontreProfSalle>(*Auteur)
                 ->AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(B.ProfMaths, session, salle, lienSalle);
         }},
        {"a subject link", [&] { Distant<IServiceRelationRencontreMatiere>(*Auteur)->Creer(r, B.Maths, lienMatiere); }},
        {"a guardian link",
         [&] { Distant<IServiceRelationRencontreResponsable>(*Auteur)->Creer(r, B.Mere, lienResponsable); }},
        {"a wish", [&] { Distant<IServiceRencontre>(*Auteur)->ModifierVoeuProfesseur(r, Indispensable); }},
        {"the session's deletion", [&] { Distant<IServiceSessionRencontre>(*Auteur)->Supprimer(session); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        essaitcp::Traiter(20);
        const size_t vues = Notifications(*Autre);
        c.Appel();
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(*Autre) == vues + 1; }, 5)) << "one commit";
    }
    EXPECT_EQ(B.Responsables(r), (std::vector<uint32_t>{B.Pere, B.Mere}));
    EXPECT_EQ(B.Matieres(r), std::vector<uint32_t>{B.Maths});
    EXPECT_EQ(B.Rencontre(r).VoeuProfesseur, Indispensable);
    EXPECT_FALSE(B.Base()->XiSessionRencontre()->Existe(session));
    EXPECT_FALSE(B.Base()->XiRelationSessionRencontreProfSalle()->Existe(lienSalle));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A guardian who leaves hands his meetings to come to the one who takes his place; where that
// one already attends the meeting with him (a joint meeting), he simply leaves it.
TEST_F(ServicesRencontreServeur, AGuardianWhoLeavesHandsHisJointMeetingsToTheOtherGuardian) {
    const double aujourdhui = std::floor(double(Date()));
    uint32_t demain = 0;
    B.Service<IServiceSessionRencontre>()->Creer(u"Demain", TDateTime(aujourdhui + 1), 1020, 120, 5, B.Periode, false,
                                                 false, GCMR_LaPlusEnseignee, GCCR_Toutes, demain);
    const uint32_t commune = B.CreerRencontre(demain, B.Eleve1, B.ProfMaths, {B.Pere, B.Mere}, {B.Maths});
    const uint32_t seul = B.CreerRencontre(demain, B.Eleve1, B.ProfAnglais, {B.Pere}, {B.Anglais});
    ASSERT_NO_FATAL_FAILURE(Connecter());
    const size_t vues = Notifications(*Autre);
    Distant<IServiceRencontre>(*Auteur)->RemplacerResponsableAVenirDEleve(B.Eleve1, B.Pere, B.Mere);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(*Autre) == vues + 1; }, 5)) << "one commit";
    EXPECT_EQ(B.Responsables(commune), std::vector<uint32_t>{B.Mere});
    EXPECT_EQ(B.Responsables(seul), std::vector<uint32_t>{B.Mere});
    EXPECT_EQ(B.Matieres(commune), std::vector<uint32_t>{B.Maths});
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A meeting's own unavailable minutes belong to it alone: the meeting goes with them, and so
// the pupil's, the teacher's or the session's deletions that take the meeting are not refused.
TEST_F(ServicesRencontreServeur, AMeetingGoesWithItsOwnUnavailableMinutes) {
    const uint32_t r = B.CreerRencontre(B.Session, B.Eleve1, B.ProfMaths, {B.Pere}, {B.Maths});
    const uint32_t autre = B.CreerRencontre(B.Session, B.Eleve1, B.ProfAnglais, {B.Pere});
    auto dispos = B.Service<IServiceDisponibiliteRencontre>();
    uint32_t propre = 0, autrePropre = 0, pere = 0;
    dispos->Creer(B.Session, GR_Rencontre, r, {}, propre);
    dispos->Creer(B.Session, GR_Rencontre, autre, {}, autrePropre);
    dispos->Creer(B.Session, GR_Responsable, B.Pere, {}, pere);
    ASSERT_NO_FATAL_FAILURE(Connecter());
    const size_t vues = Notifications(*Autre);
    Distant<IServiceRencontre>(*Auteur)->Supprimer(r);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(*Autre) == vues + 1; }, 5)) << "one commit";
    TXiDisponibiliteRencontre* t = B.Base()->XiDisponibiliteRencontre();
    EXPECT_FALSE(B.Base()->XiRencontre()->Existe(r));
    EXPECT_FALSE(t->Existe(propre));
    EXPECT_TRUE(t->Existe(autrePropre)) << "another meeting's";
    EXPECT_TRUE(t->Existe(pere)) << "the guardian's";
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A session moved half an hour later: its placed meetings follow, and those that now fall in
// the session's own break, or in the minutes a guardian said he cannot come past the session's
// former end, are unplaced.
TEST_F(ServicesRencontreServeur, AMeetingShiftedWithItsSessionIntoItsBreakOrItsGuardiansUnavailableMinutesIsUnplaced) {
    RecenserCalculateurRencontres();
    // The process's calculator is made for this base: it goes before the base does.
    struct TLiberer {
        ~TLiberer() { LibererCalculateurRencontres(); }
    } liberer;
    const uint32_t tard = B.CreerRencontre(B.Session, B.Eleve1, B.ProfMaths, {B.Pere});
    const uint32_t tot = B.CreerRencontre(B.Session, B.Eleve1, B.ProfAnglais, {B.Mere});
    const uint32_t pause = B.CreerRencontre(B.Session, B.Eleve1, B.ProfAnglais, {B.Mere});
    B.Placer(tard, 1125);
    B.Placer(tot, 1030);
    B.Placer(pause, 1050);
    auto indisponible = [](uint32_t ADebut, uint32_t AFin) {
        TypeDynArrayIndisponibiliteRencontre minutes(45, 0u);
        for (uint32_t m = ADebut; m < AFin; ++m) minutes[m / 32] |= 1u << (m % 32);
        return minutes;
    };
    uint32_t dispo = 0;
    // The father cannot come from 19:10 to 19:30 (the session ends at 19:00 until it moves); the
    // session breaks from 18:00 to 18:10.
    B.Service<IServiceDisponibiliteRencontre>()->Creer(B.Session, GR_Responsable, B.Pere, indisponible(1150, 1170), dispo);
    B.Service<IServiceDisponibiliteRencontre>()->Creer(B.Session, GR_Session, B.Session, indisponible(1080, 1090), dispo);
    ASSERT_NO_FATAL_FAILURE(Connecter());
    Distant<IServiceRencontre>(*Auteur)->RecalerPlaceApresModifDebutSession(B.Session, 1050);
    Distant<IServiceSessionRencontre>(*Auteur)->ModifierDebut(B.Session, 1050);
    EXPECT_EQ(B.Rencontre(tot).Place, 1060u);
    EXPECT_EQ(B.Rencontre(tot).Etat, Pose);
    EXPECT_EQ(B.Rencontre(tard).Place, PlaceRencontreNonPlacee) << "19:25 to 19:35, the father away";
    EXPECT_EQ(B.Rencontre(tard).Etat, APoser);
    EXPECT_EQ(B.Rencontre(pause).Place, PlaceRencontreNonPlacee) << "18:00 to 18:10, the break";
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// Parents who met the teachers apart come together again: the session regenerated by a client
// in one commit makes one joint meeting per teacher, and the meetings the mother alone had asked
// for with the English and history teachers stay for both, the first in its place, the second
// unplaced as the father cannot come then.
TEST_F(ServicesRencontreServeur, ParentsMetApartThenTogetherKeepTheMeetingsOnlyOneOfThemHad) {
    RecenserCalculateurRencontres();
    // The process's calculator is made for this base: it goes before the base does.
    struct TLiberer {
        ~TLiberer() { LibererCalculateurRencontres(); }
    } liberer;
    const uint32_t histoire = B.NouvelleMatiere(u"HIST"), profHistoire = B.NouveauProfesseur(u"N'Diaye");
    B.Enseigner(profHistoire, histoire, B.Classe1);
    B.LierClasse(B.Classe1, B.Session);
    B.CreerRencontre(B.Session, B.Eleve1, B.ProfMaths, {B.Pere}, {B.Maths});
    B.CreerRencontre(B.Session, B.Eleve1, B.ProfMaths, {B.Mere}, {B.Maths});
    const uint32_t anglais = B.CreerRencontre(B.Session, B.Eleve1, B.ProfAnglais, {B.Mere}, {B.Anglais});
    const uint32_t hist = B.CreerRencontre(B.Session, B.Eleve1, profHistoire, {B.Mere}, {histoire});
    B.Placer(anglais, 1030);
    B.Placer(hist, 1100);
    TypeDynArrayIndisponibiliteRencontre minutes(45, 0u);
    for (uint32_t m = 1100; m < 1110; ++m) minutes[m / 32] |= 1u << (m % 32);
    uint32_t dispo = 0;
    B.Service<IServiceDisponibiliteRencontre>()->Creer(B.Session, GR_Responsable, B.Pere, minutes, dispo);
    B.Separer(B.Eleve1, false);
    ASSERT_NO_FATAL_FAILURE(Connecter());
    const size_t vues = Notifications(*Autre);
    Distant<IServiceRencontre>(*Auteur)->ActualiserDeSession(B.Session);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(*Autre) == vues + 1; }, 5)) << "one commit";
    const std::vector<uint32_t> rencontres = B.RencontresDe(B.Session, B.Eleve1);
    ASSERT_EQ(rencontres.size(), 3u);
    for (uint32_t r : rencontres) EXPECT_EQ(B.Responsables(r), (std::vector<uint32_t>{B.Pere, B.Mere}));
    ASSERT_TRUE(B.Base()->XiRencontre()->Existe(anglais));
    EXPECT_EQ(B.Rencontre(anglais).Place, 1030u);
    EXPECT_EQ(B.Matieres(anglais), std::vector<uint32_t>{B.Anglais});
    ASSERT_TRUE(B.Base()->XiRencontre()->Existe(hist));
    EXPECT_EQ(B.Rencontre(hist).Place, PlaceRencontreNonPlacee) << "the father away from 18:20 to 18:30";
    EXPECT_FALSE(B.Base()->EnTransaction());
}
