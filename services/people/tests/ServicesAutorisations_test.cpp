// The rights profiles of the staff and the teachers over a real school base: each staff right
// with the rights that depend on it, in its mode only; input allowed again resetting a mode's
// rights; a deleted profile's people moved to the predefined profile and a teacher profile's
// right precisions deleted; the predefined profiles keeping their labels. Through the data
// server: an administrator's changes are commits the other clients receive and a restart
// replays, a modifying non-administrator and a consulting user are refused.

#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/rtl/Format.h"
#include "services/people/tests/PersonnesServeurEssai.h"
#include "storage/tests/TailleJournalEssai.h"
#include "tables/people/TableBrv_AutorisationPersonnel.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

bool MemesDroitsAutorisation(const TypeRubriqueAutorisation& A, const TypeRubriqueAutorisation& B) {
    return std::memcmp(&A, &B, sizeof A) == 0;
}

// Every right of a rubric set to AValeur.
TypeRubriqueAutorisation RubriqueUniformeAutorisation(bool AValeur) {
    TypeRubriqueAutorisation r;
    std::memset(&r, AValeur ? 1 : 0, sizeof r);
    return r;
}

class ServicesAutorisations : public ::testing::Test {
protected:
    TXiAutorisationPersonnel* Personnels() const { return B.Base()->XiAutorisationPersonnel(); }
    TXiAutorisationProfesseur* Professeurs() const { return B.Base()->XiAutorisationProfesseur(); }
    TypeAutorisationPersonnel ProfilPersonnel(uint32_t N) const {
        TypeAutorisationPersonnel p;
        Personnels()->LireArticle(N, p);
        return p;
    }
    TypeAutorisationProfesseur ProfilProfesseur(uint32_t N) const {
        TypeAutorisationProfesseur p;
        Professeurs()->LireArticle(N, p);
        return p;
    }
    // A staff profile whose two modes hold the given rights.
    uint32_t ProfilPersonnelDe(const TypeRubriqueAutorisation& AVarenta,
                               const TypeRubriqueAutorisation& ANet) {
        TypeAutorisationPersonnel p{};
        Personnels()->RemplirArticleDefaut(p);
        p.Libelle = Format(u"Vie scolaire %d", int(Personnels()->NombreArticles()));
        p.Autorisations[MCP_Varenta] = AVarenta;
        p.Autorisations[MCP_Net] = ANet;
        uint32_t n = 0;
        B.Service<IServiceAutorisationPersonnel>()->CreerSurModele(p, n);
        return n;
    }
    uint32_t PersonnelDeProfil(uint32_t AProfil) {
        TypePersonnel p{};
        B.Base()->XiPersonnel()->RemplirArticleDefaut(p);
        p.Nom = Format(u"Durand%d", int(B.Base()->XiPersonnel()->NombreArticles()));
        p.NumeroAutorisation = AProfil;
        p.Ident = 9001 + uint32_t(B.Base()->XiPersonnel()->NombreArticles()); // idents are the caller's
        return B.Base()->XiPersonnel()->CreerArticleSansControle(p);
    }
    uint32_t ProfesseurDeProfil(uint32_t AProfil) {
        TXiProfesseur* t = B.Base()->XiProfesseur();
        TypeProfesseur p{};
        t->RemplirArticleDefaut(p);
        p.Nom = Format(u"Dupont%d", int(t->NombreArticles()));
        p.NumeroAutorisation = AProfil;
        p.Ident = 9001 + uint32_t(t->NombreArticles());
        return t->CreerArticleSansControle(p);
    }

    TBasePersonnesEssai B;
};

// Each setter sets its right in the mode it names, with the rights that depend on it, and
// nothing else: the other mode never moves.
TEST_F(ServicesAutorisations, EachStaffRightCarriesItsDependantsInItsModeOnly) {
    using TRubrique = TypeRubriqueAutorisation;
    IServiceAutorisationPersonnel* s = B.Service<IServiceAutorisationPersonnel>().get();
    struct Cas {
        const char* Libelle;
        bool Depart; // every right of the mode before the call
        std::function<void(uint32_t, TypeModeConnectionPersonnel)> Appel;
        std::function<void(TRubrique&)> Attendu; // applied to the rights before the call
    };
    const Cas cas[] = {
        {"a pillar opens the competences", false,
         [&](uint32_t n, auto m) { s->ModifierAutCompetence_AccesPilier3(n, m, true); },
         [](TRubrique& r) { r.AutCompetence.AccesPilier3 = r.AutCompetence.AccesCompetences = true; }},
        {"a pillar closed leaves the competences open", true,
         [&](uint32_t n, auto m) { s->ModifierAutCompetence_AccesPilierPerso(n, m, false); },
         [](TRubrique& r) { r.AutCompetence.AccesPilierPerso = false; }},
        {"the competences closed close every pillar and the evaluations", true,
         [&](uint32_t n, auto m) { s->ModifierAutCompetence_AccesCompetences(n, m, false); },
         [](TRubrique& r) { r.AutCompetence = {}; }},
        {"the competences opened open every pillar only", false,
         [&](uint32_t n, auto m) { s->ModifierAutCompetence_AccesCompetences(n, m, true); },
         [](TRubrique& r) {
             auto& c = r.AutCompetence;
             c.AccesCompetences = c.AccesPilier1 = c.AccesPilier2 = c.AccesPilier3 = c.AccesPilier4 =
                 c.AccesPilier5 = c.AccesPilier6 = c.AccesPilier7 = c.AccesPilierPerso = true;
         }},
        {"the agenda closed takes my events only, not the agenda input", true,
         [&](uint32_t n, auto m) { s->ModifierAutVieEtablissement_ConsulterAgenda(n, m, false); },
         [](TRubrique& r) {
             r.AutVieEtablissement.ConsulterAgenda = r.AutVieEtablissement.UniquementMesEvenements = false;
         }},
        {"the agenda input opens the agenda", false,
         [&](uint32_t n, auto m) { s->ModifierAutVieEtablissement_ModifierAgendas(n, m, true); },
         [](TRubrique& r) {
             r.AutVieEtablissement.AutoriserSaisieAgendas = r.AutVieEtablissement.ConsulterAgenda = true;
         }},
        {"news input opens the news", false,
         [&](uint32_t n, auto m) { s->ModifierAutVieEtablissement_SaisirActualites(n, m, true); },
         [](TRubrique& r) {
             r.AutVieEtablissement.SaisirActualites = r.AutVieEtablissement.ConsulterActualites = true;
         }},
        {"the news closed close their input", true,
         [&](uint32_t n, auto m) { s->ModifierAutVieEtablissement_ConsulterActualites(n, m, false); },
         [](TRubrique& r) {
             r.AutVieEtablissement.ConsulterActualites = r.AutVieEtablissement.SaisirActualites = false;
         }},
        {"absence input closed closes reasons, meals and boarding", true,
         [&](uint32_t n, auto m) { s->ModifierAutAbsence_AutoriserSaisieAbsence(n, m, false); },
         [](TRubrique& r) {
             auto& a = r.AutAbsence;
             a.AutoriserSaisie_Absence = a.ModifierMotifs_Absence = a.AutoriserSaisie_AbsenceRepas =
                 a.AutoriserSaisie_AbsenceInternat = false;
         }},
        {"the roll call closed closes its simplified input", true,
         [&](uint32_t n, auto m) { s->ModifierAutAbsence_AutoriserSaisie_FeuilleAppel(n, m, false); },
         [](TRubrique& r) {
             r.AutAbsence.AutoriserSaisie_FeuilleAppel = r.AutAbsence.SaisieSimplifiee_FeuilleAppel = false;
         }},
        {"the simplified roll call alone is accepted", false,
         [&](uint32_t n, auto m) { s->ModifierAutAbsence_SaisieSimplifiee(n, m, true); },
         [](TRubrique& r) { r.AutAbsence.SaisieSimplifiee_FeuilleAppel = true; }},
        {"the photo board", false,
         [&](uint32_t n, auto m) { s->ModifierAutEleve_ConsultationTrombinoscope(n, m, true); },
         [](TRubrique& r) { r.AutEleve.ConsulterTrombinoscope = true; }},
        {"the client download", true,
         [&](uint32_t n, auto m) { s->ModifierAutInfos_EstAutoriseATelechargerClient(n, m, false); },
         [](TRubrique& r) { r.AutInfos.EstAutoriseATelechargerClient = false; }},
    };
    for (const Cas& c : cas) {
        for (TypeModeConnectionPersonnel mode : {MCP_Varenta, MCP_Net}) {
            SCOPED_TRACE(std::string(c.Libelle) + (mode == MCP_Net ? ", web" : ", client"));
            const TRubrique depart = RubriqueUniformeAutorisation(c.Depart);
            const TRubrique autre = RubriqueUniformeAutorisation(!c.Depart);
            const uint32_t n =
                mode == MCP_Varenta ? ProfilPersonnelDe(depart, autre) : ProfilPersonnelDe(autre, depart);
            c.Appel(n, mode);
            TRubrique attendu = depart;
            c.Attendu(attendu);
            const TypeAutorisationPersonnel p = ProfilPersonnel(n);
            EXPECT_TRUE(MemesDroitsAutorisation(p.Autorisations[mode], attendu));
            EXPECT_TRUE(
                MemesDroitsAutorisation(p.Autorisations[mode == MCP_Varenta ? MCP_Net : MCP_Varenta], autre));
        }
    }
}

// Input allowed again resets the absence, school-life and competence rights of that mode to a
// new profile's; the pupil, punishment and information rights stay. Input refused takes every
// right of the mode.
TEST_F(ServicesAutorisations, InputAllowedAgainResetsTheModesRightsAndRefusedTakesThemAll) {
    IServiceAutorisationPersonnel* s = B.Service<IServiceAutorisationPersonnel>().get();
    TypeAutorisationPersonnel neuf{};
    Personnels()->RemplirArticleDefaut(neuf);
    const TypeRubriqueAutorisation tout = RubriqueUniformeAutorisation(true);
    const uint32_t n = ProfilPersonnelDe(tout, tout);

    s->ModifierSaisieAutorisee(n, MCP_Net, true);
    TypeRubriqueAutorisation attendu = neuf.Autorisations[MCP_Net];
    attendu.AutEleve = tout.AutEleve;
    attendu.AutPunition = tout.AutPunition;
    attendu.AutInfos = tout.AutInfos;
    EXPECT_TRUE(MemesDroitsAutorisation(ProfilPersonnel(n).Autorisations[MCP_Net], attendu));
    EXPECT_FALSE(ProfilPersonnel(n).Autorisations[MCP_Net].AutAbsence.AutoriserSaisie_Absence)
        << "a client right only";
    EXPECT_TRUE(MemesDroitsAutorisation(ProfilPersonnel(n).Autorisations[MCP_Varenta], tout));

    s->ModifierSaisieAutorisee(n, MCP_Varenta, false);
    EXPECT_TRUE(MemesDroitsAutorisation(ProfilPersonnel(n).Autorisations[MCP_Varenta],
                                        RubriqueUniformeAutorisation(false)));
    EXPECT_TRUE(MemesDroitsAutorisation(ProfilPersonnel(n).Autorisations[MCP_Net], attendu));
}

TEST_F(ServicesAutorisations, ADeletedStaffProfileSendsItsPeopleToThePredefinedOne) {
    IServiceAutorisationPersonnel* s = B.Service<IServiceAutorisationPersonnel>().get();
    const uint32_t predefini = Personnels()->NumeroProfilParDefaut();
    ASSERT_NE(predefini, 0u);
    uint32_t profil = 0, vide = 0;
    s->Creer(u"Surveillance", profil);
    s->Creer(u"Inutilisé", vide);
    EXPECT_EQ(ProfilPersonnel(profil).Libelle, u"Surveillance");
    const uint32_t a = PersonnelDeProfil(profil), b = PersonnelDeProfil(profil);

    s->Supprimer(profil);
    EXPECT_FALSE(Personnels()->Existe(profil));
    for (uint32_t p : {a, b}) {
        TypePersonnel l;
        B.Base()->XiPersonnel()->LireArticle(p, l);
        EXPECT_EQ(l.NumeroAutorisation, predefini);
    }
    EXPECT_FALSE(s->SupprimerTableau(std::vector<uint32_t>{vide}, OOT_AnnulerSiErreur)) << "no failure";
    EXPECT_FALSE(Personnels()->Existe(vide)) << "a profile of no one";

    // The predefined profile: its label and its row are kept; its rights may change.
    EXPECT_TRUE(
        LeveResultat<TResultatBaseArticleParDefaut>([&] { s->ModifierLibelle(predefini, u"Autre"); }));
    EXPECT_TRUE(LeveResultat<TResultatBaseArticleParDefaut>([&] { s->Supprimer(predefini); }));
    s->ModifierAutPunition_ConsulterRetenuesEtTIG(predefini, MCP_Net, true);
    EXPECT_TRUE(ProfilPersonnel(predefini).Autorisations[MCP_Net].AutPunition.ConsulterRetenuesEtTIG);
    EXPECT_THROW(s->ModifierAutPunition_ConsulterRetenuesEtTIG(999999, MCP_Net, true),
                 EExceptionArticleInexistant);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesAutorisations, ADeletedTeacherProfileSendsItsTeachersToProfile1AndTakesItsPrecisions) {
    IServiceAutorisationProfesseur* s = B.Service<IServiceAutorisationProfesseur>().get();
    const uint32_t profil1 = Professeurs()->NumeroProfil1();
    ASSERT_NE(profil1, 0u);
    TypeAutorisationProfesseur modele = ProfilProfesseur(profil1);
    modele.OrigineCreation = OCAPr_Utilisateur;
    modele.Libelle = u"Remplaçants";
    uint32_t profil = 0;
    s->CreerSurModele(modele, profil);
    const uint32_t a = ProfesseurDeProfil(profil), b = ProfesseurDeProfil(profil1);

    s->ModifierOngletPublie(profil, Onglet_Agenda, true);
    s->ModifierOngletPublie(profil, Onglet_Agenda, true);
    EXPECT_TRUE(ProfilProfesseur(profil).OngletsPublies.Contains(Onglet_Agenda)) << "published once";
    s->ModifierOngletPublie(profil, Onglet_Agenda, false);
    EXPECT_FALSE(ProfilProfesseur(profil).OngletsPublies.Contains(Onglet_Agenda));
    s->ModifierOptionsDeconnexionAutomatique(profil1, true, 15); // the predefined profile accepts it
    EXPECT_TRUE(ProfilProfesseur(profil1).DeconnexionAuto);
    EXPECT_EQ(ProfilProfesseur(profil1).DelaiDeconnexion, 15u);

    // Precisions of the profile and of a teacher on a room.
    TypeSalle salle{};
    B.Base()->XiSalle()->RemplirArticleDefaut(salle);
    salle.Nom = u"S1";
    salle.Ident = 9201;
    const uint32_t numeroSalle = B.Base()->XiSalle()->CreerArticleSansControle(salle);
    TXiPrecisionDroit* precisions = B.Base()->XiPrecisionDroit();
    const uint32_t duProfil = precisions->CreerArticleSansControle(TypePrecisionDroit{
        0, GPD_ReservationSalleHebdo, {GPDP_ProfilProfesseur, profil}, {GPDS_Salle, numeroSalle}});
    const uint32_t duProfesseur = precisions->CreerArticleSansControle(
        TypePrecisionDroit{9102, GPD_ReservationSalleHebdo, {GPDP_Professeur, a}, {GPDS_Salle, numeroSalle}});

    s->Supprimer(profil);
    EXPECT_FALSE(Professeurs()->Existe(profil));
    for (uint32_t p : {a, b}) {
        TypeProfesseur l;
        B.Base()->XiProfesseur()->LireArticle(p, l);
        EXPECT_EQ(l.NumeroAutorisation, profil1);
    }
    EXPECT_FALSE(precisions->Existe(duProfil));
    EXPECT_TRUE(precisions->Existe(duProfesseur));

    EXPECT_TRUE(LeveResultat<TResultatBaseArticleParDefaut>([&] { s->ModifierLibelle(profil1, u"Autre"); }));
    EXPECT_TRUE(LeveResultat<TResultatBaseArticleParDefaut>([&] { s->Supprimer(profil1); }));
    EXPECT_EQ(ProfilProfesseur(profil1).Libelle, u"Profil 1");
    EXPECT_FALSE(B.Base()->EnTransaction());
}

String LibelleProfilProfesseurServeur(TXiAutorisationProfesseur* ATable, uint32_t ANumero) {
    TypeAutorisationProfesseur p;
    ATable->LireArticle(ANumero, p);
    return p.Libelle;
}

class ServicesAutorisationsServeur : public essai_serveur::ServeurPersonnesEssai {};

// An administrator renames and deletes a teacher profile and changes a staff right: each a
// commit the other client receives, replayed from the file; a modifying non-administrator and a
// consulting user are refused with nothing written.
TEST_F(ServicesAutorisationsServeur, AnAdministratorsChangesReachTheOthersAndOthersAreRefused) {
    using namespace essai_serveur;
    TXiAutorisationProfesseur* profils = B.Base()->XiAutorisationProfesseur();
    TypeAutorisationProfesseur modele;
    profils->LireArticle(profils->NumeroProfil1(), modele);
    modele.OrigineCreation = OCAPr_Utilisateur;
    modele.Libelle = u"Remplaçants";
    uint32_t profil = 0;
    B.Service<IServiceAutorisationProfesseur>()->CreerSurModele(modele, profil);
    const uint32_t ident = profils->IdentDeNumero(profil);
    TXiAutorisationPersonnel* personnels = B.Base()->XiAutorisationPersonnel();
    const uint32_t identPersonnel = personnels->IdentDeNumero(personnels->NumeroProfilParDefaut());

    TClientServeurEssai& admin = NouveauClient();
    TClientServeurEssai& modificateur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ASSERT_EQ(modificateur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    const auto taille = TailleJournal(B.Dossier.Chemin + "/ecole.tlx");

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas refus[] = {
        {"a modifying non-administrator",
         [&] { Distant<IServiceAutorisationProfesseur>(modificateur)->ModifierLibelle(ident, u"X"); }},
        {"a modifying non-administrator on a staff right",
         [&] {
             Distant<IServiceAutorisationPersonnel>(modificateur)
                 ->ModifierAutInfos_ModifierFichePersonnel(identPersonnel, MCP_Net, true);
         }},
        {"a consulting user", [&] { Distant<IServiceAutorisationProfesseur>(autre)->Supprimer(ident); }},
        {"the predefined profile's label",
         [&] {
             Distant<IServiceAutorisationProfesseur>(admin)->ModifierLibelle(
                 profils->IdentDeNumero(profils->NumeroProfil1()), u"X");
         }},
        {"an unknown profile", [&] { Distant<IServiceAutorisationProfesseur>(admin)->Supprimer(999999); }},
        {"a connection mode beyond the profile's two",
         [&] {
             Distant<IServiceAutorisationPersonnel>(admin)->ModifierAutInfos_ModifierFichePersonnel(
                 identPersonnel, TypeModeConnectionPersonnel(200), true);
         }},
        {"input allowed in a mode beyond the profile's two",
         [&] {
             Distant<IServiceAutorisationPersonnel>(admin)->ModifierSaisieAutorisee(
                 identPersonnel, TypeModeConnectionPersonnel(2), false);
         }},
    };
    for (const Cas& c : refus) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 0u);
    EXPECT_EQ(TailleJournal(B.Dossier.Chemin + "/ecole.tlx"), taille);
    EXPECT_EQ(LibelleProfilProfesseurServeur(profils, profil), u"Remplaçants");

    Distant<IServiceAutorisationProfesseur>(admin)->ModifierLibelle(ident, u"Suppléants");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 1; }));
    Distant<IServiceAutorisationPersonnel>(admin)->ModifierAutInfos_ModifierFichePersonnel(identPersonnel,
                                                                                           MCP_Net, true);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 2; }));
    const auto renomme = Relue();
    const uint32_t relu = renomme->BaseXi->XiAutorisationProfesseur()->NumeroDeIdent(ident);
    EXPECT_EQ(LibelleProfilProfesseurServeur(renomme->BaseXi->XiAutorisationProfesseur(), relu),
              u"Suppléants");

    Distant<IServiceAutorisationProfesseur>(admin)->Supprimer(ident);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 3; })) << "one commit";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 3u);
    const auto relue = Relue();
    EXPECT_EQ(relue->BaseXi->XiAutorisationProfesseur()->NumeroDeIdent(ident), 0u);
    TypeAutorisationPersonnel p;
    relue->BaseXi->XiAutorisationPersonnel()->LireArticle(
        relue->BaseXi->XiAutorisationPersonnel()->NumeroDeIdent(identPersonnel), p);
    EXPECT_TRUE(p.Autorisations[MCP_Net].AutInfos.ModifierFichePersonnel);
}

} // namespace
