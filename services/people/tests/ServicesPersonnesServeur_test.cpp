// The people services of a base behind the data server, called by logged-in clients over real
// loopback connections: each modification commits in one transaction, answers idents and reaches
// the logged-in clients; refusals come back as the service's exception with the base unchanged;
// the levels of the services and the local-only services hold.

#include "data/settings/FluxSerialisable.h"
#include "foundation/rtl/Format.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/assessment/ServiceIndisponibiliteParticipantConseil.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesEleves.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/references/ServicesReferences.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "server/core/tests/ServeurEssai.h"
#include "server/donnees/IdentificationPersonnes.h"
#include "services/documents/tests/DocumentsEssai.h"
#include "services/people/ServiceEleve.h"
#include "services/people/tests/PersonnesServeurEssai.h"
#include "storage/tests/TailleJournalEssai.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "transport/invocation/NotificationsReseau.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace {

using namespace essai_serveur;

class ServicesPersonnesServeur : public ServeurPersonnesEssai {};

} // namespace

TEST_F(ServicesPersonnesServeur, APupilCreatedAndChangedByAClientReachesTheOthersAsIdents) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceEleve> eleves = Distant<IServiceEleve>(auteur);

    uint32_t ident = 0;
    eleves->Creer(u" Martin ", u"Léa", TDateTime(40000), ident);
    const uint32_t numero = B.Eleves()->NumeroDeIdent(ident);
    ASSERT_NE(numero, 0u) << "the answer is the new pupil's ident";
    EXPECT_EQ(B.Eleve(numero).Nom, u"Martin");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 1; }));

    eleves->ModifierSexeTableau(std::vector<uint32_t>{ident}, true, OOT_AnnulerSiErreur);
    eleves->ModifierCivilite(ident, 0); // the number 0 travels as ident 0
    eleves->ModifierCodePostal(ident, u"97400");
    eleves->ModifierLogin(ident, B.LoginHexa(u"lea.martin"));
    EXPECT_TRUE(B.Eleve(numero).InfoNaissance.Sexe);
    EXPECT_EQ(B.Coordonnees(B.Eleve(numero).NumeroCoordonnees).CodePostal, u"97400");
    EXPECT_EQ(B.Eleve(numero).NumeroCivilite, 0u);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 5; }));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// Each refusal travels back to the client as the service's message, commits nothing and changes
// nothing.
TEST_F(ServicesPersonnesServeur, RefusalsReachTheClientAndChangeNothing) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceEleve> eleves = Distant<IServiceEleve>(auteur);
    uint32_t a = 0, b = 0;
    eleves->Creer(u"Martin", u"Léa", TDateTime(40000), a);
    eleves->Creer(u"Durand", u"Paul", TDateTime(40000), b);
    eleves->ModifierNumeroNational(a, u"1234567890A");
    uint32_t ancien = 0;
    Distant<IServiceEleveHistorique>(auteur)->Creer(u"Petit", u"Jean", TDateTime(39000), u"", ancien);
    Distant<IServiceEleveHistorique>(autre)->Supprimer(ancien);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 5; }));

    TXiProfesseur* profs = B.Base()->XiProfesseur();
    const uint32_t professeurReserve = profs->IdentDeNumero(profs->NumeroProfesseurReserve());
    // A teacher whose ident no pupil bears (idents are counted per table).
    TypeProfesseur p{};
    profs->RemplirArticleDefaut(p);
    p.Nom = u"Dupont";
    p.Ident = 5001;
    const uint32_t professeur = profs->IdentDeNumero(profs->CreerArticleSansControle(p));
    ASSERT_EQ(B.Eleves()->NumeroDeIdent(professeur), 0u);
    const size_t eleves0 = B.Eleves()->NombreArticles(), logins0 = B.Base()->XiAuthentifiant()->NombreArticles();
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    uint32_t cree = 0;
    const Cas cas[] = {
        {"a pupil of the same identity", [&] { eleves->Creer(u"Martin", u"Léa", TDateTime(40000), cree); }},
        {"a national number held", [&] { eleves->ModifierNumeroNational(b, u"1234567890A"); }},
        {"an unknown ident", [&] { eleves->ModifierAppel(999999, true); }},
        {"a teacher's ident as a pupil", [&] { eleves->ModifierAppel(professeur, true); }},
        {"a three-state value 7", [&] { eleves->ModifierAPS(b, Type3Etats(7)); }},
        {"a historical pupil deleted meanwhile",
         [&] { eleves->ReintegrerLesAnciensEleves(std::vector<uint32_t>{ancien}, OOT_AnnulerSiErreur); }},
        {"the reserved teacher",
         [&] { Distant<IServiceProfesseur>(auteur)->ModifierAbreviationNom(professeurReserve, u"X"); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(autre), 5u) << "nothing committed";
    }
    EXPECT_EQ(MessageDuRefus([&] { eleves->Creer(u"Martin", u"Léa", TDateTime(40000), cree); }), u"Cet article existe déjà");
    EXPECT_EQ(MessageDuRefus([&] { Distant<IServiceProfesseur>(auteur)->ModifierAbreviationNom(professeurReserve, u"X"); }),
              u"Le traitement n'est pas autorisé sur un article par défaut");
    EXPECT_EQ(B.Eleves()->NombreArticles(), eleves0);
    EXPECT_EQ(B.Base()->XiAuthentifiant()->NombreArticles(), logins0);
    EXPECT_EQ(B.Eleve(B.Eleves()->NumeroDeIdent(b)).NumeroNational, u"");
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 5u) << "nothing committed";
}

TEST_F(ServicesPersonnesServeur, TheLevelsAndTheLocalServicesHold) {
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& modificateur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(modificateur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    const size_t eleves0 = B.Eleves()->NombreArticles();
    uint32_t cree = 0;
    EXPECT_THROW(Distant<IServiceEleve>(lecteur)->Creer(u"A", u"B", TDateTime(40000), cree), Exception);
    EXPECT_EQ(B.Eleves()->NombreArticles(), eleves0);
    // One modification of each people service: refused before it reaches the service.
    const auto taille0 = TailleJournal(B.Dossier.Chemin + "/ecole.tlx");
    const std::function<void()> modifications[] = {
        [&] { Distant<IServiceProfesseur>(lecteur)->Creer(u"Dupont", u"Jean", cree); },
        [&] { Distant<IServicePersonnel>(lecteur)->Creer(u"Durand", u"Marie", cree); },
        [&] { Distant<IServiceCivilite>(lecteur)->Creer(u"M.", cree); },
        [&] { Distant<IServiceDepartement>(lecteur)->Creer(u"974", u"Réunion", cree); },
        [&] { Distant<IServiceEleveHistorique>(lecteur)->Creer(u"Petit", u"Jean", TDateTime(39000), u"", cree); },
        [&] { Distant<IServiceCoordonnees>(lecteur)->ModifierCodePostal(1, u"97400"); },
        [&] { Distant<IServiceAuthentifiant>(lecteur)->ModifierMasquerMotDePasse(1, true); },
    };
    for (size_t i = 0; i < std::size(modifications); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(MessageDuRefus(modifications[i]).empty());
    }
    EXPECT_EQ(TailleJournal(B.Dossier.Chemin + "/ecole.tlx"), taille0) << "nothing journaled";

    uint32_t eleve = 0;
    Distant<IServiceEleve>(modificateur)->Creer(u"A", u"B", TDateTime(40000), eleve);
    const uint32_t login = B.Base()->XiAuthentifiant()->IdentDeNumero(B.Eleve(B.Eleves()->NumeroDeIdent(eleve)).NumeroAuthentifiant);
    EXPECT_THROW(Distant<IServiceAuthentifiant>(modificateur)->ModifierMasquerMotDePasse(login, true), Exception);
    EXPECT_FALSE(B.Authentifiant(B.Base()->XiAuthentifiant()->NumeroDeIdent(login)).MasquerMDP);

    EXPECT_EQ(MessageDuRefus([&] { Distant<IServiceEleveGEP>(modificateur)->MarquerTousANePasTraiter(); }),
              u"L'invocation à distance n'est pas autorisée pour ce type de service");
}

// A pupil made from a model with its address: the rows travel whole; a model that would change
// the pupil's logins comes back refused.
TEST_F(ServicesPersonnesServeur, APupilMadeFromAModelWithItsAddress) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceEleve> eleves = DistantAvecDescripteur<IServiceEleve>(auteur);
    TypeEleve modele{};
    B.Eleves()->RemplirArticleDefaut(modele);
    modele.Nom = u"Martin";
    modele.Prenom = u"Léa";
    modele.InfoNaissance.Date = TDateTime(40000);
    TypeCoordonnees adresse{};
    B.Base()->XiCoordonnees()->RemplirArticleDefaut(adresse);
    adresse.Adresse1 = u"1 rue Haute";
    uint32_t cree = 0;
    eleves->CreerSurModeleAvecCoordonnees(modele, adresse, cree);
    ASSERT_NE(cree, 0u);
    EXPECT_EQ(B.Eleve(cree).Nom, u"Martin");
    EXPECT_EQ(B.Coordonnees(B.Eleve(cree).NumeroCoordonnees).Adresse1, u"1 rue Haute");
    EXPECT_NE(B.Eleve(cree).NumeroAuthentifiant, 0u);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 1; }));

    // The identity is a creation's: blanks around the names do not make another pupil of it, and
    // a model whose names carry them keeps them.
    const size_t pupilles = B.Eleves()->NombreArticles(), logins = B.Base()->XiAuthentifiant()->NombreArticles(),
                 adresses = B.Base()->XiCoordonnees()->NombreArticles();
    TypeEleve double_ = modele;
    double_.Nom = u" Martin ";
    double_.NumeroAuthentifiant = double_.NumeroAuthentifiantENT = 0;
    uint32_t refuse = 0;
    EXPECT_EQ(MessageDuRefus([&] { eleves->CreerSurModeleAvecCoordonnees(double_, adresse, refuse); }),
              u"Cet article existe déjà");
    EXPECT_EQ(B.Eleves()->NombreArticles(), pupilles);
    EXPECT_EQ(B.Base()->XiAuthentifiant()->NombreArticles(), logins);
    EXPECT_EQ(B.Base()->XiCoordonnees()->NombreArticles(), adresses);
    TypeEleve blancs = double_;
    blancs.Nom = u" Durand ";
    uint32_t durand = 0;
    eleves->CreerSurModeleAvecCoordonnees(blancs, adresse, durand);
    EXPECT_EQ(B.Eleve(durand).Nom, u" Durand ");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 2; }));

    TypeEleve change = B.Eleve(cree);
    change.Prenom2 = u"Marie";
    change.NumeroAuthentifiantENT = change.NumeroAuthentifiant;
    EXPECT_EQ(MessageDuRefus([&] { eleves->ModifierSurModele(cree, change, false, false, false, false, false); }),
              u"Modification illicite");
    EXPECT_EQ(B.Eleve(cree).Prenom2, u"");
    change = B.Eleve(cree);
    change.Prenom2 = u"Marie";
    change.Ident += 1000; // the stored ident is kept
    eleves->ModifierSurModele(cree, change, false, false, false, false, false);
    EXPECT_EQ(B.Eleves()->IdentDeNumero(cree), B.Eleve(cree).Ident);
    EXPECT_EQ(B.Eleve(cree).Prenom2, u"Marie");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 3; }));

    const auto relue = Relue();
    TXiEleve* relus = relue->BaseXi->XiEleve();
    TypeEleve e;
    const uint32_t relu = relus->NumeroDeIdent(B.Eleves()->IdentDeNumero(cree));
    ASSERT_NE(relu, 0u);
    relus->LireArticle(relu, e);
    EXPECT_EQ(e.Prenom2, u"Marie");
    TypeCoordonnees c;
    relue->BaseXi->XiCoordonnees()->LireArticle(e.NumeroCoordonnees, c);
    EXPECT_EQ(c.Adresse1, u"1 rue Haute");
    EXPECT_TRUE(relue->BaseXi->XiAuthentifiant()->Existe(e.NumeroAuthentifiant));
}

// Right precisions through the server: the numbers of either side travel as idents of the table
// of their kind, so a number of another table is refused before the service is reached; only an
// administrator reaches the service; each change reaches the other client.
TEST_F(ServicesPersonnesServeur, RightPrecisionsAreAnAdministratorsAndNameRowsOfTheirKindsTables) {
    TClientServeurEssai& admin = NouveauClient();
    TClientServeurEssai& modificateur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ASSERT_EQ(modificateur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    TXiProfesseur* profs = B.Base()->XiProfesseur();
    // The client reads the server's descriptor, in which these numbers travel with their kind
    // (a client's numbers are those of its copy: here the base itself).
    auto professeur = [&](const String& ANom, uint32_t AIdent) {
        TypeProfesseur p{};
        profs->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.Ident = AIdent;
        return profs->CreerArticleSansControle(p);
    };
    const uint32_t dupont = professeur(u"Dupont", 5001), martin = professeur(u"Martin", 5002);
    TypeSalle s{};
    B.Base()->XiSalle()->RemplirArticleDefaut(s);
    uint32_t salle = 0;
    for (int i = 1; salle == 0 || profs->Existe(salle); ++i) { // a room whose number no teacher has
        ASSERT_LT(i, 1000);
        s.Nom = Format(u"S%d", i);
        s.Ident = 7000 + uint32_t(i);
        salle = B.Base()->XiSalle()->CreerArticleSansControle(s);
    }
    ComPtr<IServicePrecisionDroit> precisions = DistantAvecDescripteur<IServicePrecisionDroit>(admin);
    TXiPrecisionDroit* table = B.Base()->XiPrecisionDroit();

    uint32_t cree = 0;
    precisions->Creer(GPD_ReservationSalleHebdo, {GPDP_Professeur, dupont}, {GPDS_Salle, salle}, cree);
    const uint32_t numero = cree;
    ASSERT_TRUE(table->Existe(numero));
    TypePrecisionDroit p;
    table->LireArticle(numero, p);
    EXPECT_EQ(p.Pour.NumeroPour, dupont);
    EXPECT_EQ(p.Sur.NumeroSur, salle);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 1; }));
    precisions->ModifierPour(cree, {GPDP_Professeur, martin});
    table->LireArticle(numero, p);
    EXPECT_EQ(p.Pour.NumeroPour, martin);
    EXPECT_EQ(p.Genre, GPD_ReservationSalleHebdo);
    EXPECT_EQ(p.Sur.Genre, GPDS_Salle);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 2; }));

    uint32_t refuse = 0;
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas cas[] = {
        {"a room's number as a teacher's",
         [&] { precisions->Creer(GPD_SuppressionCours, {GPDP_Professeur, salle}, {GPDS_Salle, salle}, refuse); }},
        {"an unknown precision", [&] { precisions->ModifierPour(999999, {GPDP_Professeur, dupont}); }},
        {"a modifying non-administrator",
         [&] {
             DistantAvecDescripteur<IServicePrecisionDroit>(modificateur)
                 ->Creer(GPD_SuppressionCours, {GPDP_Professeur, dupont}, {GPDS_Salle, salle}, refuse);
         }},
        {"a consulting user", [&] { DistantAvecDescripteur<IServicePrecisionDroit>(autre)->Supprimer(cree); }},
        {"a teacher's password of 2^31 characters",
         [&] { DistantAvecDescripteur<IServiceProfesseur>(admin)->ModifierAleatoirementMotDePasseInternet(dupont, false, 0x80000000u); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    EXPECT_EQ(table->NombreArticles(), 1u);
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 2u) << "nothing committed";

    EXPECT_FALSE(precisions->Supprimer(cree)) << "a nil result";
    EXPECT_EQ(table->NombreArticles(), 0u);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 3; }));

    // A teacher rights profile's number travels with the table of those profiles.
    TypeProfesseur d{};
    profs->RemplirArticleDefaut(d);
    ASSERT_TRUE(B.Base()->XiAutorisationProfesseur()->Existe(d.NumeroAutorisation));
    precisions->Creer(GPD_SuppressionCours, {GPDP_ProfilProfesseur, d.NumeroAutorisation}, {GPDS_Salle, salle}, cree);
    table->LireArticle(cree, p);
    EXPECT_EQ(p.Pour.Genre, GPDP_ProfilProfesseur);
    EXPECT_EQ(p.Pour.NumeroPour, d.NumeroAutorisation);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 4; }));

    const auto relue = Relue();
    TXiPrecisionDroit* relues = relue->BaseXi->XiPrecisionDroit();
    ASSERT_EQ(relues->NombreArticles(), 1u) << "the deletion and the creation replayed";
    relues->LireArticle(relues->NumeroDeIdent(table->IdentDeNumero(cree)), p);
    EXPECT_EQ(p.Pour.Genre, GPDP_ProfilProfesseur);
    EXPECT_EQ(p.Genre, GPD_SuppressionCours);
}

// A pupil deleted through the server leaves its history under a historical pupil, in one commit;
// the same ident again is refused.
TEST_F(ServicesPersonnesServeur, APupilDeletedByAClientKeepsItsHistory) {
    B.RecenserHistorique();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceEleve> eleves = Distant<IServiceEleve>(auteur);
    uint32_t ident = 0;
    eleves->Creer(u"Martin", u"Léa", TDateTime(40000), ident);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 1; }));
    TypeHistorique h{};
    B.Base()->XiHistorique()->RemplirArticleDefaut(h);
    h.GenreEleveHistorique = EH_Eleve;
    h.NumeroEleve = B.Eleves()->NumeroDeIdent(ident);
    const uint32_t entree = B.Base()->XiHistorique()->CreerArticle(h);
    essaitcp::Traiter(20);
    const size_t recus = Notifications(autre);
    EXPECT_FALSE(MessageDuRefus([&] { Distant<IServiceEleve>(autre)->Supprimer(ident, true); }).empty());
    eleves->Supprimer(ident, true);
    EXPECT_EQ(B.Eleves()->NumeroDeIdent(ident), 0u);
    B.Base()->XiHistorique()->LireArticle(entree, h);
    EXPECT_EQ(h.GenreEleveHistorique, EH_EleveHistorique);
    EXPECT_NE(B.Base()->XiEleveHistorique()->ChercherParIdentite(u"Martin", u"Léa", TDateTime(40000)), 0u);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == recus + 1; })) << "one commit";
    EXPECT_FALSE(MessageDuRefus([&] { eleves->Supprimer(ident, true); }).empty()) << "a pupil deleted meanwhile";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), recus + 1);
}

// The week of meals through the server: a regime fills the grid's working days only, a day's set
// is written whatever the grid says, the weekly array forms leave forecast meal absences alone; a
// day outside the grid, an unknown regime, a consulting client, and a change that would remove a
// forecast absence (its service is not served here) are refused with nothing written.
TEST_F(ServicesPersonnesServeur, TheWeekOfMealsFollowsTheGridAndLeavesForecastAbsencesToTheirService) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceEleve> eleves = Distant<IServiceEleve>(auteur);
    TParametresGrille* grille = B.Base()->ParametresGrille();
    TypeJoursOuvres ouvres{true, true, false, true, true, false, false}; // Wednesday off
    grille->ChargerJoursOuvres(ouvres);
    TypeRegimeEleve r{};
    B.Base()->XiRegimeEleve()->RemplirArticleDefaut(r);
    r.LibelleLong = u"DEMI-PENSION COMPLETE";
    r.GenreRegime = {RepasMidi, RepasSoir};
    const uint32_t regime = B.Base()->XiRegimeEleve()->IdentDeNumero(B.Base()->XiRegimeEleve()->CreerArticle(r));
    uint32_t ident = 0;
    eleves->Creer(u"Martin", u"Léa", TDateTime(40000), ident);
    const uint32_t numero = B.Eleves()->NumeroDeIdent(ident);
    auto semaine = [&] {
        std::array<TypeRepasEleve, 7> s;
        const TypeEleve e = B.Eleve(numero);
        std::copy(std::begin(e.RegimeHebdomadaire), std::end(e.RegimeHebdomadaire), s.begin());
        return s;
    };
    const TypeRepasEleve deux{RepasMidi, RepasSoir}, midi{RepasMidi}, soir{RepasSoir}, aucun{};

    // A forecast absence of the evening meal alone, to come, on the grid's day 0.
    const TParametresAnnee* annee = B.Base()->ParametresAnnee();
    TDateTime jour0(std::clamp(double(Date()), double(annee->PremiereDate()), double(annee->DerniereDate())));
    while (grille->JourGrilleDeDate(jour0) != 0) jour0 += 1;
    TypeAbsenceRepas a{};
    B.Base()->XiAbsenceRepas()->RemplirArticleDefaut(a);
    a.NumeroEleve = numero;
    a.DateRepas = jour0;
    a.GenreAbsenceRepas[RepasSoir] = {EAR_Prevue};
    B.Base()->XiAbsenceRepas()->CreerArticle(a);
    essaitcp::Traiter(20);
    size_t commits = Notifications(autre); // the rows written here are committed too

    struct Pas {
        const char* Libelle;
        std::function<void()> Appel;
        std::array<TypeRepasEleve, 7> Attendu;
    };
    const std::vector<uint32_t> tous{ident};
    const Pas pas[] = {
        {"the regime's meals on working days, without removing absences",
         [&] { eleves->ModifierRegimeEleve(ident, regime, false); },
         {deux, deux, aucun, deux, deux, aucun, aucun}},
        {"a day off written as asked", [&] { eleves->ModifierRegimeQuotidien(ident, midi, 2, true); },
         {deux, deux, midi, deux, deux, aucun, aucun}},
        {"a meal taken off a day without its absence on it",
         [&] { eleves->ModifierRepasDuJour(ident, 1, RepasSoir, false, true); },
         {deux, midi, midi, deux, deux, aucun, aucun}},
        {"the evening meal taken off every day leaves the absences",
         [&] { eleves->ModifierRepasSoirTableau(tous, false, OOT_AnnulerSiErreur); },
         {midi, midi, midi, midi, midi, aucun, aucun}},
        {"the evening meal given to every day", [&] { eleves->ModifierRepasSoirTableau(tous, true, OOT_AnnulerSiErreur); },
         {deux, deux, deux, deux, deux, soir, soir}},
    };
    for (const Pas& p : pas) {
        SCOPED_TRACE(p.Libelle);
        p.Appel();
        ++commits;
        EXPECT_EQ(semaine(), p.Attendu);
        ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == commits; }));
    }
    EXPECT_EQ(B.Eleve(numero).ScolariteActive.NumeroRegimeEleve, B.Base()->XiRegimeEleve()->NumeroDeIdent(regime));

    const auto avant = semaine();
    const Pas refus[] = {
        {"day 7", [&] { eleves->ModifierRegimeQuotidien(ident, aucun, 7, false); }, avant},
        {"day 2^31 of an array", [&] { eleves->ModifierRepasDuJourTableau(tous, 0x80000000u, RepasMidi, true, false, OOT_ContinuerSiErreur); }, avant},
        {"an unknown regime", [&] { eleves->ModifierRegimeEleve(ident, 999999, false); }, avant},
        {"a consulting client", [&] { Distant<IServiceEleve>(autre)->ModifierRegimeQuotidien(ident, aucun, 0, false); }, avant},
        {"the evening meal of day 0 taken with its forecast absence",
         [&] { eleves->ModifierRepasDuJour(ident, 0, RepasSoir, false, true); }, avant},
        {"a regime without meals removing the forecast absences",
         [&] { eleves->ModifierRegimeEleve(ident, 0, true); }, avant},
    };
    for (const Pas& p : refus) {
        SCOPED_TRACE(p.Libelle);
        EXPECT_FALSE(MessageDuRefus(p.Appel).empty());
        EXPECT_EQ(semaine(), p.Attendu);
    }
    EXPECT_NE(Pos(u"Service non recensé", MessageDuRefus([&] { eleves->ModifierRepasDuJour(ident, 0, RepasSoir, false, true); })), 0u);
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), commits) << "nothing committed";
    EXPECT_EQ(B.Base()->XiAbsenceRepas()->NombreArticles(), 1u);
}

// Entry and exit dates through the server: a date that would lose a real mark moves to it, an
// exit cleared to 0 is the open end and clears the reason, a delegate leaving later keeps its
// status; a pupil whose class memberships would change (their service is not served here), an
// unknown pupil and a consulting client are refused with nothing written.
TEST_F(ServicesPersonnesServeur, EntryAndExitDatesKeepRealMarksAndTheOpenEnd) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceEleve> eleves = Distant<IServiceEleve>(auteur);
    const double p = B.Base()->ParametresAnnee()->PremiereDate();
    uint32_t libre = 0, note = 0, classe = 0;
    eleves->Creer(u"Libre", u"Léa", TDateTime(40000), libre);
    eleves->Creer(u"Note", u"Paul", TDateTime(40000), note);
    eleves->Creer(u"Classe", u"Jean", TDateTime(40000), classe);
    auto numero = [&](uint32_t AIdent) { return B.Eleves()->NumeroDeIdent(AIdent); };
    // A real mark on day 20 of the year.
    TypeDevoir d{};
    B.Base()->XiDevoir()->RemplirArticleDefaut(d);
    d.Ident = B.Base()->XiDevoir()->ProchainIdent();
    d.DateDevoir = TDateTime(p + 20);
    TypeNoteDEleve n{0, 1500, numero(note), B.Base()->XiDevoir()->CreerArticleSansControle(d)};
    n.Ident = B.Base()->XiNoteDEleve()->ProchainIdent();
    B.Base()->XiNoteDEleve()->CreerArticleSansControle(n);
    // A class from the year's first day on.
    TypeClasse c{};
    B.Base()->XiClasse()->RemplirArticleDefaut(c);
    c.Nom = u"6A";
    c.Ident = B.Base()->XiClasse()->ProchainIdent();
    TypeRelationRessourceEleve lien{0, Classe, B.Base()->XiClasse()->CreerArticleSansControle(c), numero(classe),
                                    TDateTime(p), TDateTime(DateFinOuverte)};
    lien.Ident = B.Base()->XiRelationRessourceEleve()->ProchainIdent();
    B.Base()->XiRelationRessourceEleve()->CreerArticleSansControle(lien);
    TypeMotifDeSortie m{};
    B.Base()->XiMotifDeSortie()->RemplirArticleDefaut(m);
    m.LibelleLong = u"Déménagement";
    const uint32_t motif = B.Base()->XiMotifDeSortie()->IdentDeNumero(B.Base()->XiMotifDeSortie()->CreerArticle(m));
    eleves->ModifierMotifDeSortie(libre, motif);
    eleves->ModifierEstDelegue(libre, true);
    essaitcp::Traiter(20);
    size_t commits = Notifications(autre);

    struct Pas {
        const char* Libelle;
        std::function<void()> Appel;
        uint32_t Eleve;
        double Entree, Sortie;
        bool Delegue;
    };
    const double demain = double(Date()) + 1, hier = double(Date()) - 1;
    const Pas pas[] = {
        {"an entry without marks nor classes", [&] { eleves->ModifierDateEntreeEtablissement(libre, TDateTime(p + 10), true); },
         libre, p + 10, 0, true},
        {"an entry after the first real mark goes back to it",
         [&] { eleves->ModifierDateEntreeEtablissement(note, TDateTime(p + 30), false); }, note, p + 20, 0, false},
        {"an exit before the last real mark goes forward to it",
         [&] { eleves->ModifierDateSortieEtablissement(note, TDateTime(p + 10), false); }, note, p + 20, p + 20, false},
        {"a model's managed dates keep the real mark too",
         [&] {
             TypeEleve modele = B.Eleve(numero(note));
             modele.Prenom2 = u"Modèle";
             modele.DateEntreeEtablissement = TDateTime(p + 30);
             modele.DateSortieEtablissement = TDateTime(p + 10);
             DistantAvecDescripteur<IServiceEleve>(auteur)->ModifierSurModele(numero(note), modele, false, true, false,
                                                                              true, false);
         },
         note, p + 20, p + 20, false},
        {"a delegate leaving tomorrow stays one",
         [&] { eleves->ModifierDateSortieEtablissement(libre, TDateTime(demain), false); }, libre, p + 10, demain, true},
        {"an exit cleared is the open end", [&] { eleves->ModifierDateSortieEtablissementTableau(std::vector<uint32_t>{libre}, TDateTime(0), false, OOT_AnnulerSiErreur); },
         libre, p + 10, 0, true},
        {"a delegate who left yesterday is one no more",
         [&] { eleves->ModifierDateSortieEtablissement(libre, TDateTime(hier), false); }, libre, p + 10, hier, false},
    };
    for (const Pas& c : pas) {
        SCOPED_TRACE(c.Libelle);
        c.Appel();
        const TypeEleve e = B.Eleve(numero(c.Eleve));
        EXPECT_EQ(double(e.DateEntreeEtablissement), c.Entree);
        EXPECT_EQ(double(e.DateSortieEtablissement), c.Sortie);
        EXPECT_EQ(e.EstDelegue, c.Delegue);
        ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) > commits; }));
        commits = Notifications(autre);
    }
    EXPECT_EQ(B.Eleve(numero(libre)).NumeroMotifDeSortie, 0u) << "the reason went with the exit cleared";
    EXPECT_EQ(B.Base()->XiNoteDEleve()->NombreArticles(), 1u) << "no mark deleted";

    const Pas refus[] = {
        {"a pupil whose classes it would leave",
         [&] { eleves->ModifierDateEntreeEtablissement(classe, TDateTime(p + 10), true); }, classe, 0, 0, false},
        {"an exit out of its classes", [&] { eleves->ModifierDateSortieEtablissement(classe, TDateTime(p + 40), false); },
         classe, 0, 0, false},
        {"an unknown pupil", [&] { eleves->ModifierDateEntreeEtablissement(999999, TDateTime(p + 10), true); }, classe, 0, 0, false},
        {"a consulting client",
         [&] { Distant<IServiceEleve>(autre)->ModifierDateEntreeEtablissement(classe, TDateTime(p + 10), true); }, classe, 0, 0, false},
    };
    for (const Pas& c : refus) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
        const TypeEleve e = B.Eleve(numero(c.Eleve));
        EXPECT_EQ(double(e.DateEntreeEtablissement), c.Entree);
        EXPECT_EQ(double(e.DateSortieEtablissement), c.Sortie);
    }
    EXPECT_NE(Pos(u"Service non recensé",
                  MessageDuRefus([&] { eleves->ModifierDateEntreeEtablissement(classe, TDateTime(p + 10), true); })), 0u);
    EXPECT_EQ(B.Base()->XiRelationRessourceEleve()->NombreArticles(), 1u);
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), commits) << "nothing committed";

    const auto relue = Relue();
    TXiEleve* relus = relue->BaseXi->XiEleve();
    for (const auto& [ident, entree, sortie] : {std::tuple{libre, p + 10, hier}, std::tuple{note, p + 20, p + 20}}) {
        ASSERT_NE(relus->NumeroDeIdent(ident), 0u);
        TypeEleve e;
        relus->LireArticle(relus->NumeroDeIdent(ident), e);
        EXPECT_EQ(double(e.DateEntreeEtablissement), entree);
        EXPECT_EQ(double(e.DateSortieEtablissement), sortie);
    }
}

// The change of school year through the server: a pupil not kept is deleted with its history
// kept, one that left before the end of its schooling too when asked; one carried with its
// schooling has last year's as its previous one; one carried without hands its memberships to the
// change-of-year treatment with the four dates, old first, new first, old last, new last; without
// that treatment a pupil with memberships is refused with nothing written. The course services'
// treatment puts each membership at the same point of the new year.
TEST_F(ServicesPersonnesServeur, TheChangeOfYearDeletesOrCarriesEachPupil) {
    B.RecenserHistorique();
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceEleve> eleves = Distant<IServiceEleve>(auteur);
    const TParametresAnnee* annee = B.Base()->ParametresAnnee();
    const double p = annee->PremiereDate(), d = annee->DerniereDate();
    const TDateTime ancienneP(p - 365), ancienneD(d - 365);
    uint32_t quitte = 0, sorti = 0, transfere = 0, membre = 0;
    eleves->Creer(u"Quitte", u"Léa", TDateTime(40000), quitte);
    eleves->Creer(u"Sorti", u"Paul", TDateTime(40000), sorti);
    eleves->Creer(u"Transfere", u"Jean", TDateTime(40000), transfere);
    eleves->Creer(u"Membre", u"Luc", TDateTime(40000), membre);
    auto numero = [&](uint32_t AIdent) { return B.Eleves()->NumeroDeIdent(AIdent); };
    TypeHistorique h{};
    B.Base()->XiHistorique()->RemplirArticleDefaut(h);
    h.GenreEleveHistorique = EH_Eleve;
    h.NumeroEleve = numero(quitte);
    const uint32_t entree = B.Base()->XiHistorique()->CreerArticle(h);
    eleves->ModifierDateSortieEtablissement(sorti, TDateTime(double(ancienneD) - 30), false);
    TypeEleve e = B.Eleve(numero(transfere));
    e.ScolariteActive.Redoublant = true;
    e.ScolariteActive.DateDebutScolarite = ancienneP;
    e.ScolariteActive.DateFinScolarite = ancienneD;
    B.Eleves()->ModifierArticle(numero(transfere), e);
    TypeClasse c{};
    B.Base()->XiClasse()->RemplirArticleDefaut(c);
    c.Nom = u"6A";
    c.Ident = B.Base()->XiClasse()->ProchainIdent();
    // The member changed class after 100 days.
    TypeRelationRessourceEleve lien{0, Classe, B.Base()->XiClasse()->CreerArticleSansControle(c), numero(membre),
                                    ancienneP, TDateTime(double(ancienneP) + 99)};
    lien.Ident = B.Base()->XiRelationRessourceEleve()->ProchainIdent();
    const uint32_t avantChangement = B.Base()->XiRelationRessourceEleve()->CreerArticleSansControle(lien);
    c.Nom = u"6B";
    c.Ident = B.Base()->XiClasse()->ProchainIdent();
    lien = {0, Classe, B.Base()->XiClasse()->CreerArticleSansControle(c), numero(membre),
            TDateTime(double(ancienneP) + 100), ancienneD};
    lien.Ident = B.Base()->XiRelationRessourceEleve()->ProchainIdent();
    const uint32_t apresChangement = B.Base()->XiRelationRessourceEleve()->CreerArticleSansControle(lien);
    const uint32_t identAvant = B.Base()->XiRelationRessourceEleve()->IdentDeNumero(avantChangement);
    const uint32_t identApres = B.Base()->XiRelationRessourceEleve()->IdentDeNumero(apresChangement);

    // Refused while nobody treats the memberships.
    const TTraitementAppartenancesSurChangementAnnee cours = RecenserTraitementAppartenancesSurChangementAnnee(nullptr);
    ASSERT_TRUE(cours) << "the course services give theirs";
    EXPECT_FALSE(MessageDuRefus([&] {
                     eleves->TtSurChangementAnneeScolaire(membre, true, false, false, false, false, ancienneP, ancienneD);
                 }).empty());
    EXPECT_NE(numero(membre), 0u);

    eleves->TtSurChangementAnneeScolaire(quitte, false, false, false, false, false, ancienneP, ancienneD);
    EXPECT_EQ(numero(quitte), 0u);
    B.Base()->XiHistorique()->LireArticle(entree, h);
    EXPECT_EQ(h.GenreEleveHistorique, EH_EleveHistorique) << "its history kept";
    eleves->TtTableauSurChangementAnneeScolaire(std::vector<uint32_t>{sorti}, true, true, false, true, false, ancienneP,
                                                ancienneD, OOT_AnnulerSiErreur);
    EXPECT_EQ(numero(sorti), 0u) << "left before the end of its schooling";

    eleves->TtSurChangementAnneeScolaire(transfere, true, true, false, true, false, ancienneP, ancienneD);
    e = B.Eleve(numero(transfere));
    EXPECT_EQ(double(e.ScolaritePrecedente.DateDebutScolarite), double(ancienneP));
    EXPECT_EQ(double(e.ScolaritePrecedente.DateFinScolarite), double(ancienneD));
    EXPECT_FALSE(e.ScolariteActive.Redoublant);
    EXPECT_EQ(double(e.ScolariteActive.DateDebutScolarite), p);
    EXPECT_EQ(double(e.ScolariteActive.DateFinScolarite), d);

    std::vector<double> dates;
    uint32_t traite = 0;
    RecenserTraitementAppartenancesSurChangementAnnee(
        [&](TBaseXiBrv*, uint32_t AEleve, TDateTime A1, TDateTime A2, TDateTime A3, TDateTime A4) {
            traite = AEleve;
            dates = {double(A1), double(A2), double(A3), double(A4)};
        });
    eleves->TtSurChangementAnneeScolaire(membre, true, false, false, false, false, ancienneP, ancienneD);
    RecenserTraitementAppartenancesSurChangementAnnee(cours);
    EXPECT_EQ(traite, numero(membre));
    EXPECT_EQ(dates, (std::vector<double>{double(ancienneP), p, double(ancienneD), d}));

    // The course services' treatment: each membership at the same point of the new year.
    {
        ComPtr<ITransactionBase> transaction;
        B.Base()->DebuterTransaction(false, transaction);
        cours(B.Base(), numero(membre), ancienneP, TDateTime(p), ancienneD, TDateTime(d));
        transaction->Valider();
    }
    auto bornes = [&](TXiRelationRessourceEleve* ALiens, uint32_t AIdent) {
        const TypeRelationRessourceEleve& l = ALiens->GetArticleExistant(ALiens->NumeroDeIdent(AIdent))->Contenu();
        return std::pair<double, double>{double(l.DateDebut), double(l.DateFin)};
    };
    EXPECT_EQ(bornes(B.Base()->XiRelationRessourceEleve(), identAvant), std::make_pair(p, p + 99));
    EXPECT_EQ(bornes(B.Base()->XiRelationRessourceEleve(), identApres), std::make_pair(p + 100, d));

    const auto relue = Relue();
    TXiEleve* relus = relue->BaseXi->XiEleve();
    EXPECT_EQ(relus->NumeroDeIdent(quitte), 0u);
    EXPECT_EQ(relus->NumeroDeIdent(sorti), 0u);
    ASSERT_NE(relus->NumeroDeIdent(transfere), 0u);
    relus->LireArticle(relus->NumeroDeIdent(transfere), e);
    EXPECT_EQ(double(e.ScolaritePrecedente.DateDebutScolarite), double(ancienneP));
    EXPECT_EQ(double(e.ScolariteActive.DateDebutScolarite), p);
    EXPECT_NE(relue->BaseXi->XiEleveHistorique()->ChercherParIdentite(u"Quitte", u"Léa", TDateTime(40000)), 0u)
        << "its history kept";
}

// Teachers and staff through the server, their later providers stood in for (the availability
// copy, the teacher's default level links, the staff's class links): each creation and change is
// one commit that reaches the other client; the maxima stay coupled, the rendered service under
// the quota; bad parameters and a consulting client are refused with nothing written; a copy of
// the base file replays every change.
TEST_F(ServicesPersonnesServeur, TeachersAndStaffChangedByAClientReachTheOthersAndAreReplayed) {
    B.Remplacer<IServiceDisponibilite>();
    B.Remplacer<IServiceRelationProfNiveau>();
    B.Remplacer<IServiceRelationPersonnelRessource>();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceProfesseur> profs = Distant<IServiceProfesseur>(auteur);
    ComPtr<IServicePersonnel> personnels = Distant<IServicePersonnel>(auteur);
    size_t commits = 0;
    auto recu = [&] { return essaitcp::Attendre([&] { return Notifications(autre) == commits; }); };

    uint32_t prof = 0, personnel = 0;
    const std::function<void()> pas[] = {
        [&] { profs->Creer(u"Dupont", u"Jean", prof); },
        [&] { personnels->Creer(u"Durand", u"Marie", personnel); },
        [&] { profs->ModifierMaxHeuresMatin(prof, 8); },
        [&] { profs->ModifierMaxHeuresParJour(prof, 6); }, // the morning maximum follows
        [&] { profs->ModifierQuotiteService(prof, TypeDuree(18)); },
        [&] { profs->ModifierQuotiteServiceRendu(prof, TypeDuree(20)); }, // capped at the quota
        [&] { profs->ModifierMotDePasseInternet(prof, B.MotDePasseHexa(u"secret"), true); },
        [&] { personnels->ModifierNom(personnel, u"Durant"); },
    };
    for (size_t i = 0; i < std::size(pas); ++i) {
        SCOPED_TRACE(i);
        pas[i]();
        ++commits;
        ASSERT_TRUE(recu());
    }
    TXiProfesseur* tableProfs = B.Base()->XiProfesseur();
    ASSERT_NE(tableProfs->NumeroDeIdent(prof), 0u) << "the answer is the new teacher's ident";
    ASSERT_NE(B.Base()->XiPersonnel()->NumeroDeIdent(personnel), 0u);

    const uint32_t reserve = tableProfs->IdentDeNumero(tableProfs->NumeroProfesseurReserve());
    const std::function<void()> refus[] = {
        [&] { profs->ModifierMaxHeuresMatin(999999, 3); },
        [&] { profs->ModifierLoginInternetSelonMode(prof, TypeModeCalculLogin(3)); },
        [&] { profs->ModifierAleatoirementMotDePasseInternet(prof, false, 0x80000000u); },
        [&] { profs->ModifierMaxHeuresMatin(reserve, 3); },
        [&] { Distant<IServiceProfesseur>(autre)->ModifierMotDePasseInternet(prof, B.MotDePasseHexa(u"pirate"), false); },
        [&] { Distant<IServicePersonnel>(autre)->ModifierNom(personnel, u"Pirate"); },
    };
    for (size_t i = 0; i < std::size(refus); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(MessageDuRefus(refus[i]).empty());
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), commits) << "nothing committed";

    const auto relue = Relue();
    TXiProfesseur* relus = relue->BaseXi->XiProfesseur();
    TypeProfesseur p;
    ASSERT_NE(relus->NumeroDeIdent(prof), 0u);
    relus->LireArticle(relus->NumeroDeIdent(prof), p);
    EXPECT_EQ(p.Nom, u"Dupont");
    EXPECT_EQ(double(p.QuotiteService), 18.0);
    EXPECT_EQ(double(p.QuotiteServiceRendu), 18.0);
    TypeContraintesProfesseur k;
    ASSERT_TRUE(relue->BaseXi->XiContraintesProfesseur()->Existe(p.NumeroContraintes));
    relue->BaseXi->XiContraintesProfesseur()->LireArticle(p.NumeroContraintes, k);
    EXPECT_EQ(k.MaxHeuresParJour, 6u);
    EXPECT_EQ(k.MaxHeuresMatin, 6u);
    TypeAuthentifiant a;
    relue->BaseXi->XiAuthentifiant()->LireArticle(p.NumeroAuthentifiant, a);
    EXPECT_TRUE(a.MotDePasse.MemeValeurQue(String(u"secret")));
    EXPECT_TRUE(a.MasquerMDP);
    TypePersonnel s;
    ASSERT_NE(relue->BaseXi->XiPersonnel()->NumeroDeIdent(personnel), 0u);
    relue->BaseXi->XiPersonnel()->LireArticle(relue->BaseXi->XiPersonnel()->NumeroDeIdent(personnel), s);
    EXPECT_EQ(s.Nom, u"Durant");
    EXPECT_NE(s.NumeroAuthentifiant, 0u);
}

// A teacher's row replaced by a copy of a colleague's record (his names put back) would take the
// colleague's constraints, address and logins: the one's constraints changed with the other's,
// the one's deletion taking them from the other. Refused with nothing written while the copy
// names one of them; the copy carrying the teacher's own records passes, the colleague untouched.
TEST_F(ServicesPersonnesServeur, ATeacherReplacedByACopyOfAColleaguesRecordSharesNoneOfHisRecords) {
    B.Remplacer<IServiceDisponibilite>();
    B.Remplacer<IServiceRelationProfNiveau>();
    TBaseXiBrvEssai* b = B.Base();
    ComPtr<IServiceProfesseur> local = B.Service<IServiceProfesseur>();
    uint32_t dupont = 0, martin = 0;
    local->Creer(u"Dupont", u"Jean", dupont);
    local->Creer(u"Martin", u"Hélène", martin);
    local->ModifierEmail(martin, u"helene.martin@college.fr", true);
    local->ModifierMaxHeuresParJour(martin, 5);
    local->ModifierInfos(martin, u"Remplaçante, zone de Lyon");
    auto ligne = [&](uint32_t ANumero) {
        TypeProfesseur p;
        b->XiProfesseur()->LireArticle(ANumero, p);
        return p;
    };
    const TypeProfesseur sienne = ligne(dupont), collegue = ligne(martin);
    ASSERT_NE(collegue.NumeroCoordonnees, 0u);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceProfesseur> profs = DistantAvecDescripteur<IServiceProfesseur>(auteur);
    essaitcp::Traiter(20);
    const size_t vues = Notifications(autre);

    // The copy with Dupont's own records but the one named.
    TypeProfesseur propre = collegue;
    propre.Nom = sienne.Nom;
    propre.Prenom = sienne.Prenom;
    propre.NumeroContraintes = sienne.NumeroContraintes;
    propre.NumeroCoordonnees = sienne.NumeroCoordonnees;
    propre.NumeroAuthentifiant = sienne.NumeroAuthentifiant;
    propre.NumeroAuthentifiantENT = sienne.NumeroAuthentifiantENT;
    propre.NumeroAuthentifiantKelvora = sienne.NumeroAuthentifiantKelvora;
    propre.NumeroAuthentifiantCAS = sienne.NumeroAuthentifiantCAS;
    const struct {
        const char* Cas;
        std::function<void(TypeProfesseur&)> Prendre;
    } partages[] = {
        {"the whole record",
         [&](TypeProfesseur& C) {
             C = collegue;
             C.Nom = sienne.Nom;
             C.Prenom = sienne.Prenom;
         }},
        {"his constraints", [&](TypeProfesseur& C) { C.NumeroContraintes = collegue.NumeroContraintes; }},
        {"his address", [&](TypeProfesseur& C) { C.NumeroCoordonnees = collegue.NumeroCoordonnees; }},
        {"his login", [&](TypeProfesseur& C) { C.NumeroAuthentifiant = collegue.NumeroAuthentifiant; }},
        {"his workspace login", [&](TypeProfesseur& C) { C.NumeroAuthentifiantENT = collegue.NumeroAuthentifiantENT; }},
    };
    for (const auto& p : partages) {
        SCOPED_TRACE(p.Cas);
        TypeProfesseur c = propre;
        p.Prendre(c);
        EXPECT_EQ(MessageDuRefus([&] { profs->ModifierSurModele(dupont, c, false); }), u"Modification impossible");
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(ligne(dupont).NumeroContraintes, sienne.NumeroContraintes);
    EXPECT_EQ(ligne(dupont).NumeroAuthentifiant, sienne.NumeroAuthentifiant);

    profs->ModifierSurModele(dupont, propre, false);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
    const TypeProfesseur copiee = ligne(dupont);
    EXPECT_EQ(copiee.Infos, u"Remplaçante, zone de Lyon");
    EXPECT_EQ(copiee.NumeroContraintes, sienne.NumeroContraintes);
    EXPECT_EQ(copiee.NumeroCoordonnees, sienne.NumeroCoordonnees);
    EXPECT_EQ(copiee.NumeroAuthentifiantENT, sienne.NumeroAuthentifiantENT);
    // His constraints are his own: the colleague's day maximum stays.
    profs->ModifierMaxHeuresParJour(dupont, 3);
    TypeContraintesProfesseur k;
    b->XiContraintesProfesseur()->LireArticle(collegue.NumeroContraintes, k);
    EXPECT_EQ(k.MaxHeuresParJour, 5u);
}

// The same for a staff member: a copy of a colleague's record naming his workspace login, kept as
// received where the other logins are checked, is refused with nothing written; with his own it
// passes and the colleague keeps his.
TEST_F(ServicesPersonnesServeur, AStaffMemberReplacedByACopyOfAColleaguesRecordKeepsHisOwnWorkspaceLogin) {
    B.Remplacer<IServiceRelationPersonnelRessource>();
    TBaseXiBrvEssai* b = B.Base();
    ComPtr<IServicePersonnel> local = B.Service<IServicePersonnel>();
    uint32_t durand = 0, morel = 0;
    local->Creer(u"Durand", u"Marie", durand);
    local->Creer(u"Morel", u"Anne-Sophie", morel);
    auto ligne = [&](uint32_t ANumero) {
        TypePersonnel p;
        b->XiPersonnel()->LireArticle(ANumero, p);
        return p;
    };
    const TypePersonnel sienne = ligne(durand), collegue = ligne(morel);
    ASSERT_NE(collegue.NumeroAuthentifiantENT, 0u);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServicePersonnel> personnels = DistantAvecDescripteur<IServicePersonnel>(auteur);
    essaitcp::Traiter(20);
    const size_t vues = Notifications(autre);

    TypePersonnel copie = collegue;
    copie.Nom = sienne.Nom;
    copie.Prenom = sienne.Prenom;
    copie.NumeroCoordonnees = sienne.NumeroCoordonnees;
    copie.NumeroAuthentifiant = sienne.NumeroAuthentifiant;
    copie.NumeroAuthentifiantCAS = sienne.NumeroAuthentifiantCAS;
    EXPECT_EQ(MessageDuRefus([&] { personnels->ModifierSurModele(durand, copie); }), u"Modification impossible");
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(ligne(durand).NumeroAuthentifiantENT, sienne.NumeroAuthentifiantENT);

    copie.NumeroAuthentifiantENT = sienne.NumeroAuthentifiantENT;
    personnels->ModifierSurModele(durand, copie);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
    EXPECT_EQ(ligne(durand).NumeroAuthentifiantENT, sienne.NumeroAuthentifiantENT);
    EXPECT_TRUE(b->XiAuthentifiant()->Existe(sienne.NumeroAuthentifiantENT));
    EXPECT_EQ(ligne(morel).NumeroAuthentifiantENT, collegue.NumeroAuthentifiantENT);
}

// A teacher or staff member created whole with the address or a login record a colleague holds
// would share it: the one's address changed with the other's, the one's deletion taking it from
// the other, one login opening both rows. Refused with nothing written.
TEST_F(ServicesPersonnesServeur, APersonCreatedWholeTakesNoAddressOrLoginAColleagueHolds) {
    B.Remplacer<IServiceDisponibilite>();
    B.Remplacer<IServiceRelationProfNiveau>();
    B.Remplacer<IServiceRelationPersonnelRessource>();
    TBaseXiBrvEssai* b = B.Base();
    uint32_t martin = 0, morel = 0;
    B.Service<IServiceProfesseur>()->Creer(u"Martin", u"Hélène", martin);
    B.Service<IServiceProfesseur>()->ModifierEmail(martin, u"helene.martin@college.fr", true);
    B.Service<IServicePersonnel>()->Creer(u"Morel", u"Anne-Sophie", morel);
    B.Service<IServicePersonnel>()->ModifierEmail(morel, u"vie.scolaire@college.fr", true);
    TypeProfesseur prof;
    b->XiProfesseur()->LireArticle(martin, prof);
    TypePersonnel personnel;
    b->XiPersonnel()->LireArticle(morel, personnel);
    ASSERT_NE(prof.NumeroCoordonnees, 0u);
    ASSERT_NE(personnel.NumeroCoordonnees, 0u);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceProfesseur> profs = DistantAvecDescripteur<IServiceProfesseur>(auteur);
    ComPtr<IServicePersonnel> personnels = DistantAvecDescripteur<IServicePersonnel>(auteur);
    essaitcp::Traiter(20);
    const size_t vues = Notifications(autre);
    const uint32_t profs0 = b->XiProfesseur()->NombreArticles(), personnels0 = b->XiPersonnel()->NombreArticles();

    TypeProfesseur d{};
    b->XiProfesseur()->RemplirArticleDefaut(d);
    auto professeur = [&](uint32_t ACoordonnees) {
        uint32_t n = 0;
        profs->CreerAvecInfosCompletAvecAuthEtContraintesDef(
            u"Dupré", u"Éloïse", u"ED", u"", 1, 0, 0, u"", d.NumeroStatut, TypeDuree(0), TypeDuree(0), TypeDuree(0),
            TypeDuree(0), false, 0, 0, TDateTime(0), 0, u"", u"", u"", TDateTime(0), 0.0, 0, d.NumeroMatierePref,
            d.NumeroAutorisation, ACoordonnees, u"", 0, 0, 0, 0, 0, 0, 0, TypeSupport{}, TDateTime(0), TDateTime(0),
            TDateTime(0), 0, u"", u"", false, u"", TDateTime(0), TypeTableauTentativeConnexionCompte{}, true, false, n);
    };
    auto membre = [&](uint32_t AAuthentifiant, uint32_t ACas, uint32_t ACoordonnees) {
        uint32_t n = 0;
        personnels->CreerEntierement(OCPe_Utilisateur, u"D'Almeida", u"Joël", 0, 0, AAuthentifiant, ACas, ACoordonnees,
                                     0, false, false, true, false, n);
    };
    const struct {
        const char* Cas;
        std::function<void()> Creer;
    } partages[] = {
        {"a teacher with a teacher's address", [&] { professeur(prof.NumeroCoordonnees); }},
        {"a teacher with a staff member's address", [&] { professeur(personnel.NumeroCoordonnees); }},
        {"a staff member with a staff member's address", [&] { membre(0, 0, personnel.NumeroCoordonnees); }},
        {"a staff member with a staff member's login", [&] { membre(personnel.NumeroAuthentifiant, 0, 0); }},
        {"a staff member with a teacher's login as single sign-on", [&] { membre(0, prof.NumeroAuthentifiant, 0); }},
    };
    for (const auto& p : partages) {
        SCOPED_TRACE(p.Cas);
        EXPECT_EQ(MessageDuRefus(p.Creer), u"Modification impossible");
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(b->XiProfesseur()->NombreArticles(), profs0);
    EXPECT_EQ(b->XiPersonnel()->NombreArticles(), personnels0);
}

// Teachers and staff log in with their own login and password, checked against the base's login
// rows, under the persons account of the user base. A teacher's connection changes its own
// password, in one commit the other client receives; another teacher's login, password and
// address are refused with nothing written. A wrong password, the former one, an unknown login
// and a teacher's login in the staff mode are refused, each failure counted.
TEST_F(ServicesPersonnesServeur, ATeacherLoggedInWithTheirOwnLoginChangesTheirOwnRowOnly) {
    B.Remplacer<IServiceDisponibilite>();
    B.Remplacer<IServiceRelationProfNiveau>();
    B.Remplacer<IServiceRelationPersonnelRessource>();
    TBaseXiUtilisateurs& utilisateurs = FGestion.Base();
    const uint32_t comptePersonnes =
        essai_utilisateurs::AjouterUtilisateur(utilisateurs, u"PERSONNES", u"Personnes", false, u"");
    essai_utilisateurs::Affecter(utilisateurs, comptePersonnes, GroupeModification, Profil);
    Serveur->NumeroComptePersonnes = comptePersonnes;
    Identification.DefinirBase(B.Base());
    Identification.Installer(*Serveur);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceProfesseur> profs = Distant<IServiceProfesseur>(auteur);
    ComPtr<IServicePersonnel> personnels = Distant<IServicePersonnel>(auteur);
    uint32_t moi = 0, collegue = 0, personnel = 0;
    const std::function<void()> preparation[] = {
        [&] { profs->Creer(u"Dupont", u"Jean", moi); },
        [&] { profs->Creer(u"Martin", u"Paul", collegue); },
        [&] { personnels->Creer(u"Durand", u"Marie", personnel); },
        [&] { profs->ModifierLoginInternet(moi, B.LoginHexa(u"jdupont")); },
        [&] { profs->ModifierMotDePasseInternet(moi, B.MotDePasseHexa(u"mdp-jean"), true); },
        [&] { profs->ModifierLoginInternet(collegue, B.LoginHexa(u"pmartin")); },
        [&] { personnels->ModifierLoginInternet(personnel, B.LoginHexa(u"mdurand")); },
        [&] { personnels->ModifierMotDePasseInternet(personnel, B.MotDePasseHexa(u"mdp-marie-d"), true); },
    };
    size_t commits = 0;
    for (size_t i = 0; i < std::size(preparation); ++i) {
        SCOPED_TRACE(i);
        preparation[i]();
        ++commits;
        essaitcp::Traiter(20);
        ASSERT_EQ(Notifications(autre), commits);
    }

    TClientServeurEssai& prof = NouveauClient();
    ASSERT_EQ(prof.SeConnecterPersonne(ML_ModeEnseignant, u"PERSONNES", u"jdupont", u"mdp-jean"), AutoriseModif);
    EXPECT_EQ(prof.IdentEtendu, moi);
    EXPECT_EQ(prof.IdentUtilisateur, IdentDe(comptePersonnes));
    // The server's record of the newest connection.
    auto derniere = [&] { return LigneServeur(ConnexionsServeur().back()); };
    const TypeClientIP ligne = derniere();
    EXPECT_EQ(ligne.GenreUtilisateur, ML_ModeEnseignant);
    EXPECT_EQ(ligne.IdentEtendu, moi);
    EXPECT_EQ(ligne.StrIdentiteClient, u"Dupont Jean") << "the teacher's label";

    ComPtr<IServiceProfesseur> sesProfs = Distant<IServiceProfesseur>(prof);
    sesProfs->ModifierMotDePasseInternet(moi, B.MotDePasseHexa(u"nouveau"), true);
    ++commits;
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == commits; }));

    TXiProfesseur* tableProfs = B.Base()->XiProfesseur();
    TypeProfesseur avant, apres;
    tableProfs->LireArticle(tableProfs->NumeroDeIdent(collegue), avant);
    const auto taille = TailleJournal(B.Dossier.Chemin + "/ecole.tlx");
    const std::function<void()> refus[] = {
        [&] { sesProfs->ModifierLoginInternet(collegue, B.LoginHexa(u"pirate")); },
        [&] { sesProfs->ModifierMotDePasseInternet(collegue, B.MotDePasseHexa(u"pirate"), false); },
        [&] { sesProfs->ModifierAdresse1(collegue, u"1 rue des Pirates"); },
        [&] { sesProfs->ModifierEmail(collegue, u"pirate@example.org", true); },
    };
    for (size_t i = 0; i < std::size(refus); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(refus[i]));
        EXPECT_EQ(MessageDuRefus(refus[i]), u"Droits insuffisants");
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), commits) << "nothing committed";
    EXPECT_EQ(TailleJournal(B.Dossier.Chemin + "/ecole.tlx"), taille) << "nothing journaled";
    tableProfs->LireArticle(tableProfs->NumeroDeIdent(collegue), apres);
    EXPECT_EQ(apres.NumeroCoordonnees, avant.NumeroCoordonnees);
    const TypeAuthentifiant login = B.Authentifiant(apres.NumeroAuthentifiant);
    EXPECT_TRUE(login.Login.MemeValeurQue(StringView(u"pmartin")));
    EXPECT_FALSE(login.MotDePasse.MemeValeurQue(StringView(u"pirate")));

    // The staff member in the staff mode.
    TClientServeurEssai& secretaire = NouveauClient();
    ASSERT_EQ(secretaire.SeConnecterPersonne(ML_VieScolaire, u"PERSONNES", u"mdurand", u"mdp-marie-d"),
              AutoriseModif);
    EXPECT_EQ(secretaire.IdentEtendu, personnel);
    EXPECT_EQ(derniere().GenreUtilisateur, ML_VieScolaire);

    struct TRefus {
        const char* Cas;
        TypeModeDeLogin Mode;
        const char16_t* Login;
        const char16_t* MotDePasse;
        uint8_t Identification;
        uint32_t Echecs; // an identification that fails, then the challenge left unanswered
    };
    const TRefus cas[] = {
        {"a wrong password", ML_ModeEnseignant, u"jdupont", u"pirate", LoginOk, 1},
        {"the former password", ML_ModeEnseignant, u"jdupont", u"mdp-jean", LoginOk, 1},
        {"an unknown login", ML_ModeEnseignant, u"inconnu", u"mdp-jean", LoginInconnu, 2},
        {"a teacher's login as staff", ML_VieScolaire, u"jdupont", u"nouveau", LoginInconnu, 2},
    };
    for (const TRefus& c : cas) {
        SCOPED_TRACE(c.Cas);
        TClientServeurEssai& client = NouveauClient();
        EXPECT_EQ(client.IdentifierPersonne(c.Mode, u"PERSONNES", c.Login, c.MotDePasse), c.Identification);
        EXPECT_EQ(client.Authentifier(), MotDePasseIncorrect);
        EXPECT_EQ(derniere().NbEchecsConnexionConsecutifs, c.Echecs) << "the failures counted";
        EXPECT_NE(derniere().Statut, AutoriseModif);
    }
    EXPECT_EQ(Serveur->LimiteurAuthentifications.NbPaires(), 1u) << "the teacher's failures slow its next attempts";
    TClientServeurEssai& encore = NouveauClient();
    EXPECT_EQ(encore.SeConnecterPersonne(ML_ModeEnseignant, u"PERSONNES", u"jdupont", u"nouveau"), AutoriseModif)
        << "the new password";
    EXPECT_EQ(Serveur->LimiteurAuthentifications.NbPaires(), 0u);
}

// The decisions the server asks on persons of the published base: a guest status from a client
// program goes to a teacher of the identifier, from the marks product only with the teacher's own
// login and an authorisation profile that lets the teacher mode enter marks; restricted
// modification goes only to a staff member of the marks product with that member's own login.
// Every refusal gives the reason "connection refused".
TEST_F(ServicesPersonnesServeur, GuestAndRestrictedStatusesOfPersonsFollowTheirRowsAndRights) {
    B.Remplacer<IServiceDisponibilite>();
    B.Remplacer<IServiceRelationProfNiveau>();
    B.Remplacer<IServiceRelationPersonnelRessource>();
    Identification.DefinirBase(B.Base());
    Identification.Installer(*Serveur);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceProfesseur> profs = Distant<IServiceProfesseur>(auteur);
    ComPtr<IServicePersonnel> personnels = Distant<IServicePersonnel>(auteur);
    uint32_t prof = 0, personnel = 0;
    profs->Creer(u"Dupont", u"Jean", prof);
    personnels->Creer(u"Durand", u"Marie", personnel);
    profs->ModifierLoginInternet(prof, B.LoginHexa(u"jdupont"));
    personnels->ModifierLoginInternet(personnel, B.LoginHexa(u"mdurand"));
    essaitcp::Traiter(20);

    TXiProfesseur* tableProfs = B.Base()->XiProfesseur();
    TypeProfesseur p;
    tableProfs->LireArticle(tableProfs->NumeroDeIdent(prof), p);
    TXiPersonnel* tablePersonnels = B.Base()->XiPersonnel();
    TypePersonnel m;
    tablePersonnels->LireArticle(tablePersonnels->NumeroDeIdent(personnel), m);
    const TypeLoginChiffre loginProf = B.Authentifiant(p.NumeroAuthentifiant).Login;
    const TypeLoginChiffre loginPersonnel = B.Authentifiant(m.NumeroAuthentifiant).Login;
    TXiAutorisationProfesseur* autorisations = B.Base()->XiAutorisationProfesseur();
    ASSERT_TRUE(autorisations->Existe(p.NumeroAutorisation));
    auto saisieNotes = [&](bool AValeur) {
        TypeAutorisationProfesseur a;
        autorisations->LireArticle(p.NumeroAutorisation, a);
        a.AutModeEnseignant.SaisieNotes = AValeur;
        autorisations->ModifierArticle(p.NumeroAutorisation, a);
    };

    struct TCas {
        const char* Nom;
        bool Restreinte; // the restricted modification, else the guest status
        bool SaisieNotes;
        TypeProduitVeltrane Produit;
        uint32_t Ident;
        const TypeLoginChiffre* Login;
        bool Accorde;
    };
    const TCas cas[] = {
        {"a teacher of this product", false, false, PVQ_TLX, prof, &loginPersonnel, true},
        {"a teacher of the marks product who may enter marks", false, true, PVQ_VARENTA, prof, &loginProf, true},
        {"one who may not", false, false, PVQ_VARENTA, prof, &loginProf, false},
        {"one under another's login", false, true, PVQ_VARENTA, prof, &loginPersonnel, false},
        {"nobody's identifier", false, true, PVQ_TLX, 0x7FFFFFF0, &loginProf, false},
        {"another product", false, true, PVQ_STV, prof, &loginProf, false},
        {"a staff member of the marks product", true, false, PVQ_VARENTA, personnel, &loginPersonnel, true},
        {"one of this product", true, false, PVQ_TLX, personnel, &loginPersonnel, false},
        {"one under another's login", true, false, PVQ_VARENTA, personnel, &loginProf, false},
        {"nobody's identifier", true, false, PVQ_VARENTA, 0x7FFFFFF0, &loginPersonnel, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(std::string(c.Restreinte ? "restricted: " : "guest: ") + c.Nom);
        saisieNotes(c.SaisieNotes);
        uint8_t raison = 0xFF;
        const auto& decision = c.Restreinte ? Serveur->SurAutoriserModifRestreinte : Serveur->SurAutoriserInviteClient;
        ASSERT_TRUE(decision);
        EXPECT_EQ(decision(c.Produit, c.Ident, raison, *c.Login), c.Accorde);
        EXPECT_EQ(raison, c.Accorde ? uint8_t(LoginOk) : uint8_t(ConnexionRefusee));
    }
}

// Guardians and delegates through the server, with the guardians' own services: an isolated
// legal guardian detached with the flag goes with its relation, a delegate's status changes, each
// in one commit; a guardian's ident as a pupil's, and a pupil another client deleted, are refused
// with nothing written; a copy of the base file replays the changes.
TEST_F(ServicesPersonnesServeur, AGuardianDetachedAndADelegateAreCommittedAndReplayed) {
    TBaseXiBrvEssai* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceEleve> eleves = Distant<IServiceEleve>(auteur);
    uint32_t a = 0, parti = 0;
    eleves->Creer(u"Martin", u"Léa", TDateTime(40000), a);
    eleves->Creer(u"Durand", u"Paul", TDateTime(40000), parti);
    // A guardian whose ident no pupil bears (idents are counted per table), legal guardian 1 of a.
    TypeResponsable r{};
    b->XiResponsable()->RemplirArticleDefaut(r);
    r.Nom = u"Isolé";
    r.Ident = 5001;
    const uint32_t responsable = b->XiResponsable()->CreerArticleSansControle(r);
    ASSERT_EQ(B.Eleves()->NumeroDeIdent(r.Ident), 0u);
    TypeRelationEleveResponsable lien{};
    b->XiRelationEleveResponsable()->RemplirArticleDefaut(lien);
    lien.NumeroEleve = B.Eleves()->NumeroDeIdent(a);
    lien.NumeroResponsable = responsable;
    lien.ResponsableLegal = 1;
    lien.Ident = b->XiRelationEleveResponsable()->ProchainIdent();
    b->XiRelationEleveResponsable()->CreerArticleSansControle(lien);
    essaitcp::Traiter(20);
    size_t commits = Notifications(autre) + 1;
    Distant<IServiceEleve>(autre)->Supprimer(parti, true);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == commits; }));

    const std::function<void()> refus[] = {
        [&] { eleves->DetacherDeSonResponsableLegal(r.Ident, 1, true); },
        [&] { eleves->ChangerStatutDelegue(r.Ident, true, false, TDateTime(1.0)); },
        [&] { eleves->ChangerStatutDelegue(parti, true, false, TDateTime(1.0)); },
        [&] { eleves->DetacherDuResponsable(parti, r.Ident, true); },
    };
    for (size_t i = 0; i < std::size(refus); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(MessageDuRefus(refus[i]).empty());
    }
    EXPECT_TRUE(b->XiResponsable()->Existe(responsable));
    EXPECT_EQ(b->XiRelationEleveResponsable()->NombreArticles(), 1u);
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), commits) << "nothing committed";

    eleves->DetacherDeSonResponsableLegal(a, 1, true);
    EXPECT_FALSE(b->XiResponsable()->Existe(responsable)) << "isolated: the guardian goes";
    EXPECT_EQ(b->XiRelationEleveResponsable()->NombreArticles(), 0u);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == commits + 1; })) << "one commit";
    eleves->ChangerStatutDelegue(a, true, false, TDateTime(1.0));
    EXPECT_TRUE(B.Eleve(B.Eleves()->NumeroDeIdent(a)).EstDelegue);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == commits + 2; }));

    const auto relue = Relue();
    TypeEleve e;
    ASSERT_NE(relue->BaseXi->XiEleve()->NumeroDeIdent(a), 0u);
    relue->BaseXi->XiEleve()->LireArticle(relue->BaseXi->XiEleve()->NumeroDeIdent(a), e);
    EXPECT_TRUE(e.EstDelegue);
    EXPECT_EQ(relue->BaseXi->XiResponsable()->NumeroDeIdent(r.Ident), 0u);
    EXPECT_EQ(relue->BaseXi->XiRelationEleveResponsable()->NombreArticles(), 0u);
    EXPECT_EQ(relue->BaseXi->XiEleve()->NumeroDeIdent(parti), 0u);
}

// A guardian no longer a delegate but kept in the former councils loses the convocations to the
// councils of sessions not ended yet, one ending today included whatever the hour, and keeps
// those of a session ended yesterday; in one commit.
TEST_F(ServicesPersonnesServeur, ADelegateKeptInFormerCouncilsLosesThoseOfASessionEndingToday) {
    TBaseXiBrvEssai* b = B.Base();
    TRemplacantEssai& convocations = B.Remplacer<IServiceConvocationConseil>();
    convocations.Actions[IServiceConvocationConseil::kNumero_SupprimerTableau] = [b](TCadreAppel c) {
        for (uint32_t n : *static_cast<const std::span<const uint32_t>*>(c[1])) b->XiConvocationConseil()->Supprimer(n);
    };
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    TypeResponsable r{};
    b->XiResponsable()->RemplirArticleDefaut(r);
    r.Nom = u"Délégué";
    r.EstDelegue = true;
    r.Ident = b->XiResponsable()->ProchainIdent();
    const uint32_t responsable = b->XiResponsable()->CreerArticleSansControle(r);
    auto convocation = [&](double AFin) {
        TypeSessionConseil s{};
        b->XiSessionConseil()->RemplirArticleDefaut(s);
        s.Libelle = u"S" + IntToStr(int32_t(AFin));
        s.DateDebut = TDateTime(AFin - 4);
        s.DateFin = TDateTime(AFin);
        s.Ident = b->XiSessionConseil()->ProchainIdent();
        TypeConseilDeClasse k{};
        b->XiConseilDeClasse()->RemplirArticleDefaut(k);
        k.NumeroSession = b->XiSessionConseil()->CreerArticleSansControle(s);
        k.Ident = b->XiConseilDeClasse()->ProchainIdent();
        k.NumeroCours = k.Ident; // one council per course
        TypeConvocationConseil c{};
        b->XiConvocationConseil()->RemplirArticleDefaut(c);
        c.NumeroConseil = b->XiConseilDeClasse()->CreerArticleSansControle(k);
        c.GenreConvoque = GCC_Responsable;
        c.NumeroConvoque = responsable;
        c.Ident = b->XiConvocationConseil()->ProchainIdent();
        return b->XiConvocationConseil()->CreerArticleSansControle(c);
    };
    const double aujourdhui = double(Date());
    const uint32_t hier = convocation(aujourdhui - 1), ceJour = convocation(aujourdhui),
                   demain = convocation(aujourdhui + 1);
    essaitcp::Traiter(20);
    const size_t commits = Notifications(autre);

    Distant<IServiceResponsable>(auteur)->EnleverContraintesDelegue(r.Ident, true);
    EXPECT_TRUE(b->XiConvocationConseil()->Existe(hier));
    EXPECT_FALSE(b->XiConvocationConseil()->Existe(ceJour));
    EXPECT_FALSE(b->XiConvocationConseil()->Existe(demain));
    EXPECT_EQ(convocations.Nombre(IServiceConvocationConseil::kNumero_SupprimerTableau), 1u);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == commits + 1; })) << "one commit";
}

// A delegate kept in the former councils of a session still running: each council is judged by
// its own day in the session, so the convocation to a council held earlier in the session stays,
// those of the councils today, later and not placed yet go; a pupil and a guardian alike.
TEST_F(ServicesPersonnesServeur, ADelegateKeptInFormerCouncilsKeepsThoseAlreadyHeldInARunningSession) {
    TBaseXiBrvEssai* b = B.Base();
    TRemplacantEssai& convocations = B.Remplacer<IServiceConvocationConseil>();
    convocations.Actions[IServiceConvocationConseil::kNumero_SupprimerTableau] = [b](TCadreAppel c) {
        for (uint32_t n : *static_cast<const std::span<const uint32_t>*>(c[1])) b->XiConvocationConseil()->Supprimer(n);
    };
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);

    // One council a day, one place a day: a council's place is its working day in the session.
    const double aujourdhui = double(Date());
    TypeSessionConseil s{};
    b->XiSessionConseil()->RemplirArticleDefaut(s);
    s.Libelle = u"Conseils du 2e trimestre";
    s.DateDebut = TDateTime(aujourdhui - 10);
    s.DateFin = TDateTime(aujourdhui + 10);
    s.DureeParJour = 1;
    s.Ident = b->XiSessionConseil()->ProchainIdent();
    const uint32_t session = b->XiSessionConseil()->CreerArticleSansControle(s);
    int32_t hier = -1, demain = -1, ceJour = -1;
    for (int32_t j = 0; j < 20; ++j) {
        const double d = double(DateOf(b->ParametresGrille()->AjouterJoursOuvres(j, s.DateDebut)));
        if (d < aujourdhui) hier = j;
        if (d == aujourdhui) ceJour = j;
        if (d > aujourdhui && demain < 0) demain = j;
    }
    ASSERT_GE(hier, 0);
    ASSERT_GE(demain, 0);
    auto conseil = [&](int32_t AJour) {
        TypeCours c{};
        b->XiCours()->RemplirArticleDefaut(c);
        c.StatutCours = ConseilDeClasse;
        c.Etat = AJour < 0 ? APoser : Pose;
        c.Place = AJour < 0 ? 0 : uint32_t(AJour);
        c.Duree = 1;
        c.Ident = b->XiCours()->ProchainIdent();
        TypeConseilDeClasse k{};
        b->XiConseilDeClasse()->RemplirArticleDefaut(k);
        k.NumeroSession = session;
        k.NumeroCours = b->XiCours()->CreerArticleSansControle(c);
        k.Ident = b->XiConseilDeClasse()->ProchainIdent();
        return b->XiConseilDeClasse()->CreerArticleSansControle(k);
    };
    const uint32_t tenu = conseil(hier), aVenir = conseil(demain), nonPlace = conseil(-1),
                   duJour = ceJour >= 0 ? conseil(ceJour) : 0;
    auto convoquer = [&](TypeGenreConvocationConseil AGenre, uint32_t APersonne, uint32_t AConseil) {
        TypeConvocationConseil c{};
        b->XiConvocationConseil()->RemplirArticleDefaut(c);
        c.NumeroConseil = AConseil;
        c.GenreConvoque = AGenre;
        c.NumeroConvoque = APersonne;
        c.Ident = b->XiConvocationConseil()->ProchainIdent();
        return b->XiConvocationConseil()->CreerArticleSansControle(c);
    };

    TypeResponsable r{};
    b->XiResponsable()->RemplirArticleDefaut(r);
    r.Nom = u"D'Aubigné-Lefèvre";
    r.EstDelegue = true;
    r.Ident = b->XiResponsable()->ProchainIdent();
    const uint32_t responsable = b->XiResponsable()->CreerArticleSansControle(r);
    uint32_t identEleve = 0;
    Distant<IServiceEleve>(auteur)->Creer(u"N'Diaye", u"Aïssatou", TDateTime(40000), identEleve);
    const uint32_t eleve = B.Eleves()->NumeroDeIdent(identEleve);
    const std::array<std::tuple<TypeGenreConvocationConseil, uint32_t, std::function<void()>>, 2> cas{{
        {GCC_Responsable, responsable,
         [&] { Distant<IServiceResponsable>(auteur)->EnleverContraintesDelegue(r.Ident, true); }},
        {GCC_Eleve, eleve,
         [&] { Distant<IServiceEleve>(auteur)->EnleverContraintesDelegue(identEleve, true, TDateTime(1.0)); }},
    }};
    for (const auto& [genre, personne, enlever] : cas) {
        SCOPED_TRACE(int(genre));
        const uint32_t cTenu = convoquer(genre, personne, tenu), cAVenir = convoquer(genre, personne, aVenir),
                       cNonPlace = convoquer(genre, personne, nonPlace),
                       cDuJour = duJour ? convoquer(genre, personne, duJour) : 0;
        essaitcp::Traiter(20);
        enlever();
        EXPECT_TRUE(b->XiConvocationConseil()->Existe(cTenu)) << "held earlier in the session";
        EXPECT_FALSE(b->XiConvocationConseil()->Existe(cAVenir));
        EXPECT_FALSE(b->XiConvocationConseil()->Existe(cNonPlace)) << "not held yet";
        if (cDuJour) {
            EXPECT_FALSE(b->XiConvocationConseil()->Existe(cDuJour)) << "today";
        }
    }
}

// A delegate's exit date takes him out of the councils held after it only: the councils he sat
// on, and the one on his exit day, keep his convocation and his unavailabilities; clearing a
// mistaken exit date, or moving it past the session, takes nothing.
TEST_F(ServicesPersonnesServeur, AnExitDateTakesTheDelegateOutOfTheCouncilsAfterItOnly) {
    TBaseXiBrvEssai* b = B.Base();
    TRemplacantEssai& convocations = B.Remplacer<IServiceConvocationConseil>();
    convocations.Actions[IServiceConvocationConseil::kNumero_SupprimerTableau] = [b](TCadreAppel c) {
        for (uint32_t n : *static_cast<const std::span<const uint32_t>*>(c[1]))
            b->XiConvocationConseil()->Supprimer(n);
    };
    TRemplacantEssai& indispos = B.Remplacer<IServiceIndisponibiliteParticipantConseil>();
    indispos.Actions[IServiceIndisponibiliteParticipantConseil::kNumero_SupprimerTableau] =
        [b](TCadreAppel c) {
            for (uint32_t n : *static_cast<const std::span<const uint32_t>*>(c[1]))
                b->XiIndisponibiliteParticipantConseil()->Supprimer(n);
        };
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);

    // One place a day: a council's place is its working day in the session.
    const double aujourdhui = double(Date());
    TypeSessionConseil s{};
    b->XiSessionConseil()->RemplirArticleDefaut(s);
    s.Libelle = u"Conseils du 3e trimestre";
    s.DateDebut = TDateTime(aujourdhui - 10);
    s.DateFin = TDateTime(aujourdhui + 10);
    s.DureeParJour = 1;
    s.Ident = b->XiSessionConseil()->ProchainIdent();
    const uint32_t session = b->XiSessionConseil()->CreerArticleSansControle(s);
    auto conseil = [&](int32_t AJour) {
        TypeCours c{};
        b->XiCours()->RemplirArticleDefaut(c);
        c.StatutCours = ConseilDeClasse;
        c.Etat = AJour < 0 ? APoser : Pose;
        c.Place = AJour < 0 ? 0 : uint32_t(AJour);
        c.Duree = 1;
        c.Ident = b->XiCours()->ProchainIdent();
        TypeConseilDeClasse k{};
        b->XiConseilDeClasse()->RemplirArticleDefaut(k);
        k.NumeroSession = session;
        k.NumeroCours = b->XiCours()->CreerArticleSansControle(c);
        k.Ident = b->XiConseilDeClasse()->ProchainIdent();
        return b->XiConseilDeClasse()->CreerArticleSansControle(k);
    };
    const uint32_t tenu = conseil(1), jourDeSortie = conseil(2), apres = conseil(5), nonPlace = conseil(-1);
    const double sortie = double(DateOf(b->ParametresGrille()->AjouterJoursOuvres(2, s.DateDebut)));

    uint32_t identEleve = 0;
    Distant<IServiceEleve>(auteur)->Creer(u"Le Bihan", u"Maël", TDateTime(40000), identEleve);
    const uint32_t eleve = B.Eleves()->NumeroDeIdent(identEleve);
    TypeEleve e;
    B.Eleves()->LireArticle(eleve, e);
    e.EstDelegue = true;
    B.Eleves()->ModifierArticle(eleve, e);

    struct Cas {
        const char* Nom;
        double Sortie;
        bool ApresGardes; // the convocations and unavailability after the exit day
    };
    const Cas cas[] = {
        {"an exit within the session", sortie, false},
        {"a mistaken exit cleared", 0, true},
        {"an exit after the session", aujourdhui + 15, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        std::map<uint32_t, uint32_t> convoque; // council -> convocation
        for (uint32_t k : {tenu, jourDeSortie, apres, nonPlace}) {
            TypeConvocationConseil v{};
            b->XiConvocationConseil()->RemplirArticleDefaut(v);
            v.NumeroConseil = k;
            v.GenreConvoque = GCC_Eleve;
            v.NumeroConvoque = eleve;
            v.Ident = b->XiConvocationConseil()->ProchainIdent();
            convoque[k] = b->XiConvocationConseil()->CreerArticleSansControle(v);
        }
        auto indisponible = [&](uint32_t APlace) {
            TypeIndisponibiliteParticipantConseil r{};
            b->XiIndisponibiliteParticipantConseil()->RemplirArticleDefaut(r);
            r.NumeroSession = session;
            r.PlaceDebut = r.PlaceFin = APlace;
            r.GenreParticipant = PC_Eleve;
            r.NumeroParticipant = eleve;
            r.Ident = b->XiIndisponibiliteParticipantConseil()->ProchainIdent();
            return b->XiIndisponibiliteParticipantConseil()->CreerArticleSansControle(r);
        };
        const uint32_t indispoAvant = indisponible(1), indispoApres = indisponible(5);
        essaitcp::Traiter(20);

        Distant<IServiceEleve>(auteur)->ModifierDateSortieEtablissement(identEleve, TDateTime(c.Sortie),
                                                                        false);
        B.Eleves()->LireArticle(eleve, e);
        EXPECT_EQ(double(e.DateSortieEtablissement), c.Sortie);
        EXPECT_TRUE(b->XiConvocationConseil()->Existe(convoque[tenu])) << "held before he left";
        EXPECT_TRUE(b->XiConvocationConseil()->Existe(convoque[jourDeSortie])) << "held on his exit day";
        EXPECT_EQ(b->XiConvocationConseil()->Existe(convoque[apres]), c.ApresGardes);
        EXPECT_EQ(b->XiConvocationConseil()->Existe(convoque[nonPlace]), c.ApresGardes) << "not held yet";
        EXPECT_TRUE(b->XiIndisponibiliteParticipantConseil()->Existe(indispoAvant));
        EXPECT_EQ(b->XiIndisponibiliteParticipantConseil()->Existe(indispoApres), c.ApresGardes);
        for (const auto& [k, n] : convoque)
            if (b->XiConvocationConseil()->Existe(n)) b->XiConvocationConseil()->Supprimer(n);
        for (uint32_t n : {indispoAvant, indispoApres})
            if (b->XiIndisponibiliteParticipantConseil()->Existe(n))
                b->XiIndisponibiliteParticipantConseil()->Supprimer(n);
    }
}

// A pupil's photo through the server and the base's file store: stored as received under
// "ELEVES\<ident>.jpg" of genre 10 in one commit, read back by a consulting client, also while
// another connection holds the base alone, when no modification passes; a copy of the base file
// replays the photo's file row.
TEST_F(ServicesPersonnesServeur, APhotoStoredByAClientIsReadBackByAConsultingOneAlsoInExclusiveMode) {
    Instanciateur = new TInstanciateurDocumentsEssai;
    Controle = new TControleBaseDocumentsEssai;
    TXiFichierExterne* fichiers = B.Base()->FichiersExternes;
    fichiers->SetInstanciateurConfiguration(Instanciateur.get());
    fichiers->InitialiserConfiguration(B.Dossier.Nom("ecole"));
    CreerServicesDocuments(B.Liste.get(), B.Base(), Controle.get());
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceEleve> eleves = Distant<IServiceEleve>(auteur);
    uint32_t ident = 0;
    eleves->Creer(u"Martin", u"Léa", TDateTime(40000), ident);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(lecteur) == 1; }));

    const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\xFF\xD9", 14);
    TFluxSerialisable photo;
    photo.WriteBuffer(jpeg.data(), int32_t(jpeg.size()));
    photo.SetPosition(0);
    eleves->AffecterPhoto(ident, &photo);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(lecteur) == 2; })) << "one commit";
    TypeFichierExterne f;
    const uint32_t fichier = B.Eleve(B.Eleves()->NumeroDeIdent(ident)).NumeroFichierExternePhoto;
    ASSERT_TRUE(fichiers->Existe(fichier));
    fichiers->LireArticle(fichier, f);
    EXPECT_EQ(f.CheminRelatif, Format(u"ELEVES\\%u.jpg", ident));
    EXPECT_EQ(f.Genre, 10u);
    EXPECT_EQ(LireFichierDocumentsEssai(std::filesystem::path(ToUtf8(fichiers->GetRepertoireRacine(10))) / "ELEVES" /
                                        (std::to_string(ident) + ".jpg")),
              jpeg)
        << "the file holds the bytes as received";

    auto lire = [&] {
        TFluxSerialisable* lue = nullptr;
        Distant<IServicePhotoEleve>(lecteur)->LirePhotoEleve(ident, lue);
        std::unique_ptr<TFluxSerialisable> garde(lue);
        if (!lue) return std::string("(none)");
        std::string s(size_t(lue->Size()), '\0');
        lue->SetPosition(0);
        lue->ReadBuffer(s.data(), int32_t(s.size()));
        return s;
    };
    EXPECT_EQ(lire(), jpeg) << "the bytes as received";

    TClientServeurEssai& detenteur = NouveauClient();
    ASSERT_EQ(detenteur.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TDemanderModeExclusif demande(nullptr, 1);
    ASSERT_TRUE(detenteur.EnvoyerOrdre(demande));
    ASSERT_TRUE(demande.Accepte);
    EXPECT_EQ(lire(), jpeg) << "read while another connection holds the base";
    EXPECT_FALSE(MessageDuRefus([&] { eleves->SupprimerPhoto(ident); }).empty());
    EXPECT_EQ(fichiers->NombreArticles(), 1u);

    const auto relue = Relue();
    TypeEleve e;
    ASSERT_NE(relue->BaseXi->XiEleve()->NumeroDeIdent(ident), 0u);
    relue->BaseXi->XiEleve()->LireArticle(relue->BaseXi->XiEleve()->NumeroDeIdent(ident), e);
    TypeFichierExterne g;
    ASSERT_TRUE(relue->BaseXi->XiFichierExterne()->Existe(e.NumeroFichierExternePhoto));
    relue->BaseXi->XiFichierExterne()->LireArticle(e.NumeroFichierExternePhoto, g);
    EXPECT_EQ(g.CheminRelatif, f.CheminRelatif);
    EXPECT_EQ(g.Taille, int64_t(jpeg.size()));
}

// A pupil's form saved from a copy read before another user gave him a photo: the form's
// changes are written and the photo stays, its file still his, so a new photo replaces it.
TEST_F(ServicesPersonnesServeur, AFormSavedFromACopyWithoutThePhotoKeepsThePupilsPhoto) {
    Instanciateur = new TInstanciateurDocumentsEssai;
    Controle = new TControleBaseDocumentsEssai;
    TXiFichierExterne* fichiers = B.Base()->FichiersExternes;
    fichiers->SetInstanciateurConfiguration(Instanciateur.get());
    fichiers->InitialiserConfiguration(B.Dossier.Nom("ecole"));
    CreerServicesDocuments(B.Liste.get(), B.Base(), Controle.get());
    TClientServeurEssai& photographe = NouveauClient();
    TClientServeurEssai& secretaire = NouveauClient();
    ASSERT_EQ(photographe.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(secretaire.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    uint32_t ident = 0;
    Distant<IServiceEleve>(photographe)->Creer(u"Martin", u"Léa", TDateTime(40000), ident);
    const uint32_t numero = B.Eleves()->NumeroDeIdent(ident);
    const TypeEleve copie = B.Eleve(numero);

    TFluxSerialisable photo;
    photo.WriteBuffer("\xFF\xD8\xFF\xD9", 4);
    photo.SetPosition(0);
    Distant<IServiceEleve>(photographe)->AffecterPhoto(ident, &photo);
    const uint32_t fichier = B.Eleve(numero).NumeroFichierExternePhoto;
    ASSERT_TRUE(fichiers->Existe(fichier));

    TypeEleve formulaire = copie;
    formulaire.Prenom2 = u"Marie";
    DistantAvecDescripteur<IServiceEleve>(secretaire)->ModifierSurModele(ident, formulaire, false, false, false, false, false);
    EXPECT_EQ(B.Eleve(numero).Prenom2, u"Marie");
    EXPECT_EQ(B.Eleve(numero).NumeroFichierExternePhoto, fichier) << "the photo stays his";

    photo.SetPosition(0);
    EXPECT_EQ(MessageDuRefus([&] { Distant<IServiceEleve>(photographe)->AffecterPhoto(ident, &photo); }), u"")
        << "a new photo replaces it";
    EXPECT_EQ(fichiers->NombreArticles(), 1u) << "no file left without its pupil";

    TypeEleve soeur = B.Eleve(numero);
    soeur.Prenom = u"Zoé";
    soeur.NumeroAuthentifiant = soeur.NumeroAuthentifiantENT = 0;
    TypeCoordonnees adresse{};
    B.Base()->XiCoordonnees()->RemplirArticleDefaut(adresse);
    uint32_t cree = 0;
    EXPECT_EQ(MessageDuRefus([&] {
                  DistantAvecDescripteur<IServiceEleve>(secretaire)->CreerSurModeleAvecCoordonnees(soeur, adresse, cree);
              }),
              u"")
        << "a pupil made from a copy of one with a photo";
    EXPECT_EQ(B.Eleve(B.Eleves()->NumeroDeIdent(cree)).NumeroFichierExternePhoto, 0u);
    EXPECT_NE(B.Eleve(numero).NumeroFichierExternePhoto, 0u) << "the photo stays the first one's";
}

// A pupil dropped at the change of school year takes its photo out of the base, but not its file:
// the former year's base, kept to be looked at, names the same file outside the base file. A
// pupil deleted otherwise takes its photo's file with it.
TEST_F(ServicesPersonnesServeur, APupilDroppedAtTheChangeOfYearLeavesItsPhotosFileForTheFormerYear) {
    Instanciateur = new TInstanciateurDocumentsEssai;
    Controle = new TControleBaseDocumentsEssai;
    TXiFichierExterne* fichiers = B.Base()->FichiersExternes;
    fichiers->SetInstanciateurConfiguration(Instanciateur.get());
    fichiers->InitialiserConfiguration(B.Dossier.Nom("ecole"));
    CreerServicesDocuments(B.Liste.get(), B.Base(), Controle.get());
    B.RecenserHistorique();
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceEleve> eleves = Distant<IServiceEleve>(auteur);
    const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\xFF\xD9", 14);
    const auto avecPhoto = [&](const String& ANom) {
        uint32_t ident = 0;
        eleves->Creer(ANom, u"Léa", TDateTime(40000), ident);
        TFluxSerialisable photo;
        photo.WriteBuffer(jpeg.data(), int32_t(jpeg.size()));
        photo.SetPosition(0);
        eleves->AffecterPhoto(ident, &photo);
        return ident;
    };
    const auto fichierPhoto = [&](uint32_t AIdent) {
        return std::filesystem::path(ToUtf8(fichiers->GetRepertoireRacine(10))) / "ELEVES" / (std::to_string(AIdent) + ".jpg");
    };
    const uint32_t quitte = avecPhoto(u"Quitte"), supprime = avecPhoto(u"Supprime");
    ASSERT_EQ(fichiers->NombreArticles(), 2u);
    ASSERT_EQ(LireFichierDocumentsEssai(fichierPhoto(quitte)), jpeg);
    const TParametresAnnee* annee = B.Base()->ParametresAnnee();
    eleves->TtSurChangementAnneeScolaire(quitte, false, false, false, false, false,
                                         TDateTime(double(annee->PremiereDate()) - 365),
                                         TDateTime(double(annee->DerniereDate()) - 365));
    EXPECT_EQ(B.Eleves()->NumeroDeIdent(quitte), 0u);
    EXPECT_EQ(fichiers->NombreArticles(), 1u) << "the photo's row goes with the pupil";
    EXPECT_EQ(LireFichierDocumentsEssai(fichierPhoto(quitte)), jpeg) << "the former year's base still names the file";

    eleves->Supprimer(supprime, false);
    EXPECT_EQ(fichiers->NombreArticles(), 0u);
    EXPECT_FALSE(std::filesystem::exists(fichierPhoto(supprime)));
    const auto relue = Relue();
    EXPECT_EQ(relue->BaseXi->XiFichierExterne()->NombreArticles(), 0u) << "replayed";
}
