// The replacement requests and the resource-change marks behind the data server, called by
// logged-in clients over real loopback connections: each modifying call commits once and reaches
// the other logged-in clients; refusals come back as exceptions with the base unchanged.

#include "declarations/courses/ServicesCours.h"
#include "services/courses/ServiceDisponibilite.h"
#include "services/courses/ServicePrioriteRessourceGroupeDeSalles.h"
#include "services/courses/ServicesSuiviRessources.h"
#include "services/people/tests/PersonnesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"
#include "transport/invocation/NotificationsReseau.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace essai_serveur;

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

class ServicesSuiviRessourcesServeur : public essai_services::TServeurBaseEssai<TBasePersonnesEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        TServiceInvocable::Creer<TServiceInfosDemandeRemplacement>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceModificationRessource>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServicePrioriteRessourceGroupeDeSalles>(B.Liste.get(), B.Base());

        // A teacher and a room, a course taught by the teacher on weeks 3 and 4 with the room all
        // year, and a cancellation of the course.
        Prof = NouveauProfesseur(u"Dupont", 7001);
        TypeSalle s{};
        B.Base()->XiSalle()->RemplirArticleDefaut(s);
        s.Nom = u"S1";
        s.Ident = 5001; // an ident no teacher bears (idents are counted per table)
        UneSalle = B.Base()->XiSalle()->CreerArticleSansControle(s);
        Cours = NouveauCours();
        Lier(Prof, Professeur, Semaines(3, 4));
        Lier(UneSalle, Salle, Semaines(1, 52));
        TypeAnnulationCours annulation{0, Cours, cacManuelle, 0, {}};
        annulation.DomaineAnnulation.AjouterIntervalle(10, 12);
        Annulation = B.Base()->XiAnnulationCours()->CreerArticle(annulation);
    }
    uint32_t NouveauCours() {
        TypeCours cours;
        B.Base()->XiCours()->RemplirArticleDefaut(cours);
        cours.NumeroSite = B.Base()->XiSite()->NumeroSitePrincipal();
        return B.Base()->XiCours()->CreerArticle(cours);
    }
    uint32_t NouveauProfesseur(const String& ANom, uint32_t AIdent) {
        TypeProfesseur p{};
        B.Base()->XiProfesseur()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.Ident = AIdent;
        return B.Base()->XiProfesseur()->CreerArticleSansControle(p);
    }
    uint32_t Lier(uint32_t ARessource, TypeGenreRessource AGenre, const TypeDomaine& ADomaine, uint32_t ACours = 0) {
        TypeRelationCoursRessource r{};
        B.Base()->XiRelationCoursRessource()->RemplirArticleDefaut(r);
        r.NumeroCours = ACours ? ACours : Cours;
        r.NumeroRessource = ARessource;
        r.GenreRessource = AGenre;
        r.DomaineRelation = ADomaine;
        return B.Base()->XiRelationCoursRessource()->CreerArticle(r);
    }
    TXiInfosDemandeRemplacement* Demandes() const { return B.Base()->XiInfosDemandeRemplacement(); }
    TXiModificationRessource* Marques() const { return B.Base()->XiModificationRessource(); }
    TypeInfosDemandeRemplacement Demande(uint32_t ANumero) const {
        TypeInfosDemandeRemplacement d;
        Demandes()->LireArticle(ANumero, d);
        return d;
    }
    TypeModificationRessource Marque(TypeGenreRessourceEx AGenre, uint32_t ARessource,
                                     TypeGenreModificationRessource AModification) const {
        TypeModificationRessource m{};
        if (const uint32_t n = Marques()->ChercherModification(AGenre, ARessource, AModification))
            Marques()->LireArticle(n, m);
        return m;
    }

    uint32_t Prof = 0, UneSalle = 0, Cours = 0, Annulation = 0;
};

} // namespace

TEST_F(ServicesSuiviRessourcesServeur, AReplacementRequestIsKeptChangedAndDroppedByAClient) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceInfosDemandeRemplacement> demandes = Distant<IServiceInfosDemandeRemplacement>(auteur);

    uint32_t cree = 0;
    demandes->Creer(Annulation, 11, Prof, false, 0, cree);
    ASSERT_TRUE(Demandes()->Existe(cree));
    EXPECT_EQ(Demande(cree).NumeroAnnulation, Annulation);
    EXPECT_EQ(Demande(cree).SemaineRemplacement, 11u);
    EXPECT_EQ(Demande(cree).NumeroProfesseur, Prof);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 1; }));

    demandes->ModifierEstProfesseurExclu(cree, true);
    EXPECT_TRUE(Demande(cree).EstProfesseurExclu);
    // 0 designates no request: a new one is made from the record, its number answered.
    TypeInfosDemandeRemplacement modele = Demande(cree);
    modele.SemaineRemplacement = 12;
    uint32_t seconde = 0;
    demandes->ModifierSinonCreerSurModele(0, modele, seconde);
    ASSERT_NE(seconde, cree);
    EXPECT_EQ(Demande(seconde).SemaineRemplacement, 12u);
    EXPECT_NE(Demande(seconde).Ident, Demande(cree).Ident);
    // An existing one is rewritten, its ident kept.
    modele.EstProfesseurExclu = false;
    modele.Ident += 1000;
    uint32_t meme = 0;
    demandes->ModifierSinonCreerSurModele(seconde, modele, meme);
    EXPECT_EQ(meme, seconde);
    EXPECT_FALSE(Demande(seconde).EstProfesseurExclu);
    EXPECT_EQ(Demandes()->IdentDeNumero(seconde), Demande(seconde).Ident);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 4; }));

    EXPECT_FALSE(demandes->SupprimerTableau(std::vector<uint32_t>{cree, seconde}, OOT_ContinuerSiErreur));
    EXPECT_EQ(Demandes()->NombreArticles(), 0u);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 5; })) << Notifications(autre);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// Marks of one resource by genre and of the resources of a course: one row per resource and kind,
// dated on the weeks asked only, each call one commit.
TEST_F(ServicesSuiviRessourcesServeur, ResourcesAreMarkedOnTheirWeeksOnly) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceModificationRessource> marques = Distant<IServiceModificationRessource>(auteur);
    const TypeGenresModificationRessource tlx{gmrTlx}, lesDeux{gmrTlx, gmrTlxActualise};

    marques->MarquerModifieeALaDateRessourceDuGenre(ProfesseurEx, Prof, tlx, Semaines(5, 5));
    marques->MarquerModifieeALaDateRessourceDuGenre(ProfesseurEx, Prof, tlx, Semaines(7, 8));
    EXPECT_EQ(Marques()->NombreArticles(), 1u) << "one row holds both marks";
    const TypeModificationRessource m = Marque(ProfesseurEx, Prof, gmrTlx);
    for (uint32_t semaine = 1; semaine <= 10; ++semaine)
        EXPECT_EQ(m.DateModification(semaine) != TDateTime(0), semaine == 5 || semaine == 7 || semaine == 8)
            << "week " << semaine;
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 2; }));

    // The teacher's link covers weeks 3 and 4, the room's the whole year: asked for weeks 1 to
    // 10, the teacher gets 3 and 4 (and keeps 5, 7, 8), the room 1 to 10; both kinds, in one commit.
    marques->MarquerModifieeALaDateRessourcesDeCours(Cours, lesDeux, Semaines(1, 10));
    EXPECT_EQ(Marques()->NombreArticles(), 4u);
    const TypeModificationRessource prof = Marque(ProfesseurEx, Prof, gmrTlxActualise);
    const TypeModificationRessource salle = Marque(SalleEx, UneSalle, gmrTlx);
    for (uint32_t semaine = 1; semaine <= 12; ++semaine) {
        EXPECT_EQ(prof.DateModification(semaine) != TDateTime(0), semaine == 3 || semaine == 4) << semaine;
        EXPECT_EQ(salle.DateModification(semaine) != TDateTime(0), semaine <= 10) << semaine;
    }
    EXPECT_NE(Marque(ProfesseurEx, Prof, gmrTlx).DateModification(5), TDateTime(0));
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 3; }));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesSuiviRessourcesServeur, RefusalsChangeNothing) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceInfosDemandeRemplacement> demandes = Distant<IServiceInfosDemandeRemplacement>(auteur);
    ComPtr<IServiceModificationRessource> marques = Distant<IServiceModificationRessource>(auteur);
    uint32_t demande = 0, supprimee = 0;
    demandes->Creer(Annulation, 11, Prof, false, 0, demande);
    demandes->Creer(Annulation, 12, Prof, false, 0, supprimee);
    // The client still holds the number of a request another client deleted.
    const uint32_t identSupprimee = Demandes()->IdentDeNumero(supprimee);
    Distant<IServiceInfosDemandeRemplacement>(autre)->Supprimer(supprimee);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 3; }));
    const size_t demandes0 = Demandes()->NombreArticles(), marques0 = Marques()->NombreArticles();
    const TypeInfosDemandeRemplacement avant = Demande(demande);
    const TypeGenresModificationRessource tlx{gmrTlx};

    // Raw idents, as a client holding no copy of the tables would send them.
    ComPtr<IServiceInfosDemandeRemplacement> brut = Distant<IServiceInfosDemandeRemplacement>(auteur, true);
    const uint32_t identDemande = Demandes()->IdentDeNumero(demande);
    const uint32_t identSalle = B.Base()->XiSalle()->IdentDeNumero(UneSalle);
    ASSERT_EQ(B.Base()->XiProfesseur()->NumeroDeIdent(identSalle), 0u);
    uint32_t cree = 0;
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas cas[] = {
        {"an unknown request", [&] { brut->ModifierEstProfesseurExclu(999999, true); }},
        {"a deleted request", [&] { brut->ModifierLettreEnvoyee(identSupprimee, 0); }},
        {"a room's ident where a teacher is expected",
         [&] { brut->Creer(B.Base()->XiAnnulationCours()->IdentDeNumero(Annulation), 13, identSalle, false, 0, cree); }},
        {"the same cancellation, week and teacher twice",
         [&] { demandes->Creer(Annulation, 11, Prof, true, 0, cree); }},
        {"a request deleted meanwhile, in an array",
         [&] { brut->SupprimerTableau(std::vector<uint32_t>{identDemande, identSupprimee}, OOT_AnnulerSiErreur); }},
        {"a resource genre beyond the tables",
         [&] { marques->MarquerModifieeALaDateRessourceDuGenre(TypeGenreRessourceEx(12), Prof, tlx, Semaines(1, 1)); }},
        {"a consulting user",
         [&] { Distant<IServiceInfosDemandeRemplacement>(lecteur)->ModifierEstProfesseurExclu(demande, true); }},
        {"a consulting user marking",
         [&] { Distant<IServiceModificationRessource>(lecteur)->MarquerModifieeALaDateRessourcesDeCours(Cours, tlx, Semaines(1, 2)); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(autre), 3u) << "nothing committed";
        EXPECT_EQ(Demandes()->NombreArticles(), demandes0);
        EXPECT_EQ(Marques()->NombreArticles(), marques0);
        EXPECT_EQ(Demande(demande).EstProfesseurExclu, avant.EstProfesseurExclu);
    }
}

// The priorities of a room group follow the teachers and classes of its courses: the ranked keep
// their order, a newcomer follows, one gone loses its row, a row of another genre goes; when the
// users are those ranked, nothing is written.
TEST_F(ServicesSuiviRessourcesServeur, ARoomGroupsPrioritiesFollowItsCourses) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    TXiPrioriteRessourceGroupeDeSalles* priorites = B.Base()->XiPrioriteRessourceGroupeDeSalles();
    const uint32_t p2 = NouveauProfesseur(u"P2", 7002), p5 = NouveauProfesseur(u"P5", 7005),
                   p3 = NouveauProfesseur(u"P3", 7003);
    TypeClasse classe{};
    B.Base()->XiClasse()->RemplirArticleDefaut(classe);
    classe.Nom = u"C1";
    classe.Ident = 8001;
    const uint32_t c1 = B.Base()->XiClasse()->CreerArticleSansControle(classe);
    ASSERT_TRUE(B.Base()->XiClasse()->Existe(c1));
    // A room of its own as the group: the fixture's room serves the fixture's course.
    TypeSalle g{};
    B.Base()->XiSalle()->RemplirArticleDefaut(g);
    g.Nom = u"G";
    g.Ident = 5002;
    const uint32_t groupe = B.Base()->XiSalle()->CreerArticleSansControle(g);
    const uint32_t cours = NouveauCours();
    const TypeDomaine annee = Semaines(1, 52);
    Lier(groupe, Salle, annee, cours);
    const uint32_t lienP2 = Lier(p2, Professeur, annee, cours);
    Lier(p5, Professeur, annee, cours);
    Lier(c1, Classe, annee, cours);
    ComPtr<IServicePrioriteRessourceGroupeDeSalles> service = Distant<IServicePrioriteRessourceGroupeDeSalles>(auteur);
    // The fixture's own writes commit too: each count is taken once they have arrived.
    size_t vues = 0;
    auto stable = [&] {
        essaitcp::Traiter(50);
        vues = Notifications(autre);
    };
    stable();
    uint32_t cree = 0;
    service->Creer(groupe, p5, Professeur, 1, cree);
    service->Creer(groupe, p2, Professeur, 2, cree);
    service->Creer(groupe, c1, Classe, 1, cree);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; }));
    // The ranked resource of each genre, in order.
    auto rangs = [&] {
        std::vector<std::pair<uint32_t, uint32_t>> r;
        for (uint32_t n : priorites->PrioritesDeGroupeDeSalles(groupe)) {
            TypePrioriteRessourceGroupeDeSalles p;
            priorites->LireArticle(n, p);
            r.emplace_back(p.NumeroRessource, p.PrioriteRessource);
        }
        return r;
    };
    using V = std::vector<std::pair<uint32_t, uint32_t>>;

    stable();
    service->MiseAJourDeGroupeDeSalles(groupe);
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues) << "nothing changed, nothing written";

    const uint32_t second = NouveauCours();
    Lier(groupe, Salle, annee, second);
    Lier(p3, Professeur, Semaines(5, 6), second);
    stable();
    service->MiseAJourDeGroupeDeSalles(groupe);
    EXPECT_EQ(rangs(), (V{{p5, 1}, {p2, 2}, {p3, 3}, {c1, 1}}));
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";

    B.Base()->XiRelationCoursRessource()->Supprimer(lienP2);
    stable();
    service->MiseAJourDeGroupeDeSalles(groupe);
    EXPECT_EQ(rangs(), (V{{p5, 1}, {p3, 2}, {c1, 1}}));

    // A row of another genre is never kept.
    service->Creer(groupe, groupe, Salle, 1, cree);
    service->MiseAJourDeGroupeDeSalles(groupe);
    EXPECT_EQ(rangs(), (V{{p5, 1}, {p3, 2}, {c1, 1}}));
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; }));
    stable();

    const size_t lignes = priorites->NombreArticles();
    EXPECT_FALSE(MessageDuRefus([&] { Distant<IServicePrioriteRessourceGroupeDeSalles>(lecteur)->MiseAJourDeGroupeDeSalles(groupe); }).empty());
    EXPECT_FALSE(MessageDuRefus([&] { service->Creer(groupe, p5, Professeur, 9, cree); }).empty()) << "p5 is ranked already";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues);
    EXPECT_EQ(priorites->NombreArticles(), lignes);
}

// The array forms answer, when asked, a summary of the elements done: the replacement requests
// count them, the resource-change marks, availabilities and room-group priorities do not; a copy
// of availabilities answers a creation's summary.
TEST_F(ServicesSuiviRessourcesServeur, ArrayFormsCountTheirElementsDoneOnlyWhereTheyDo) {
    TServiceInvocable::Creer<TServiceDisponibilite>(B.Liste.get(), B.Base());
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceInfosDemandeRemplacement> demandes = Distant<IServiceInfosDemandeRemplacement>(auteur);
    ComPtr<IServiceModificationRessource> marques = Distant<IServiceModificationRessource>(auteur);
    ComPtr<IServiceDisponibilite> dispos = Distant<IServiceDisponibilite>(auteur);
    ComPtr<IServicePrioriteRessourceGroupeDeSalles> priorites =
        Distant<IServicePrioriteRessourceGroupeDeSalles>(auteur);

    uint32_t demande = 0, marque = 0, dispo = 0, priorite = 0;
    demandes->Creer(Annulation, 11, Prof, false, 0, demande);
    marques->Creer(ProfesseurEx, Prof, gmrTlx, Semaines(1, 2), marque);
    dispos->Creer(GA_Professeur, Prof, GD_IndisponibiliteDure, 0, 3, Semaines(1, 52), dispo);
    priorites->Creer(UneSalle, Prof, Professeur, 1, priorite);
    const uint32_t autreProf = NouveauProfesseur(u"Martin", 7002);

    struct TCas {
        const char* Nom;
        std::function<ComPtr<IResultat>()> Appel;
        int32_t Reussites;
        const char16_t* Message;
    };
    const char16_t* modification = u"Erreur(s) lors de la modification d'un tableau d'articles";
    const char16_t* suppression = u"Erreur(s) lors de la suppression d'un tableau d'articles";
    const TCas cas[] = {
        {"requests: letter", [&] { return demandes->ModifierLettreEnvoyeeTableau(
                                       std::vector<uint32_t>{demande}, 0, OOT_ContinuerSiErreurRetourSucces); },
         1, modification},
        {"marks: dates", [&] { return marques->ModifierDatesModificationTableau(
                                   std::vector<uint32_t>{marque}, Semaines(3, 3), OOT_ContinuerSiErreurRetourSucces); },
         0, modification},
        {"availabilities: places", [&] { return dispos->ModifierPlacesTableau(
                                             std::vector<uint32_t>{dispo}, 1, 2, OOT_ContinuerSiErreurRetourSucces); },
         0, modification},
        {"availabilities: copy", [&] { return dispos->CopierArticle(GA_Professeur, Prof, autreProf,
                                                                    OOT_ContinuerSiErreurRetourSucces); },
         0, u"Erreur(s) lors de la création d'un tableau d'articles"},
        {"availabilities: deletion", [&] { return dispos->SupprimerTableau(
                                               std::vector<uint32_t>{dispo}, OOT_ContinuerSiErreurRetourSucces); },
         0, suppression},
        {"marks: deletion", [&] { return marques->SupprimerTableau(
                                      std::vector<uint32_t>{marque}, OOT_ContinuerSiErreurRetourSucces); },
         0, suppression},
        {"priorities: deletion", [&] { return priorites->SupprimerTableau(
                                           std::vector<uint32_t>{priorite}, OOT_ContinuerSiErreurRetourSucces); },
         0, suppression},
        {"requests: deletion", [&] { return demandes->SupprimerTableau(
                                         std::vector<uint32_t>{demande}, OOT_ContinuerSiErreurRetourSucces); },
         1, suppression},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const ComPtr<IResultat> r = c.Appel();
        ComPtr<IResultatOperationTableau> resume = Supports<IResultatOperationTableau>(r);
        ASSERT_TRUE(resume);
        EXPECT_FALSE(r->EstErreur());
        EXPECT_EQ(resume->NombreReussites(), c.Reussites);
        String message;
        r->GetLibelle(message);
        EXPECT_EQ(message, c.Message);
    }
    EXPECT_EQ(B.Base()->XiDisponibilite()->NumerosDisponibilitesDeLArticle(autreProf, GA_Professeur).size(), 1u);
    EXPECT_FALSE(Demandes()->Existe(demande));
    EXPECT_FALSE(B.Base()->XiDisponibilite()->Existe(dispo));
}
