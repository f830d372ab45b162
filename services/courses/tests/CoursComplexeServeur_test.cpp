// Complex-course sessions driven by a logged-in client over the data server, on a base holding
// every service the server declares: a class halved by its automatic partition, then a placed
// course of four places divided between two teachers alternating over the two halves: four
// sessions, each with its teacher, half and final group, the father placed back; one commit
// each, which the other client receives and a restart replays. Refused requests change nothing.

#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/people/TableBrv_Professeur.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Ressources.h"
#include "services/courses/tests/ParcoursCoursEssai.h"
#include "services/courses/tests/SubstitutEssai.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "users/tests/BaseUtilisateursEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class CoursComplexeServeur : public essai_parcours::TParcoursCoursServeurEssai {
protected:
    void SetUp() override {
        TParcoursCoursServeurEssai::SetUp();
        Prof2 = B.NouveauProfesseur(u"Martin");
        Classe3A = NouvelleClasse(u"3A");
        SalleProf2 = B.NouvelleSalle(u"S12", 7001);

        // A user whose group may modify but holds no course right.
        using namespace essai_utilisateurs;
        TBaseXiUtilisateurs& utilisateurs = FGestion.Base();
        TypeGroupeUtilisateurs g;
        utilisateurs.Groupes()->InitialiserArticle(&g);
        g.Nom = u"Sans cours";
        g.Autorisations = GA_Modif;
        g.DroitsTlx.assign(80, 0);
        const uint32_t groupe = utilisateurs.Groupes()->CreerArticle(g);
        const uint32_t luc = AjouterUtilisateur(utilisateurs, u"luc", u"Luc", false, u"mdp-luc");
        Affecter(utilisateurs, luc, groupe, Profil);
    }
    uint32_t NouvelleClasse(const String& ANom) {
        TBaseXiBrv* b = B.Base();
        TypeClasse c{};
        b->XiClasse()->RemplirArticleDefaut(c);
        c.Nom = ANom;
        c.Ident = b->XiClasse()->ProchainIdent();
        return b->XiClasse()->CreerArticleSansControle(c);
    }
    void Connecter() {
        Auteur = &NouveauClient();
        Autre = &NouveauClient();
        Lecteur = &NouveauClient();
        ASSERT_EQ(Auteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(Autre->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        ASSERT_EQ(Lecteur->SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
        SansDroit = &NouveauClient();
        ASSERT_EQ(SansDroit->SeConnecter(u"luc", u"mdp-luc"), AutoriseModif);
        Service = Distant<IServiceCoursComplexe>(*Auteur);
        essaitcp::Traiter(50);
    }
    void TearDown() override {
        Service = nullptr;
        TParcoursCoursServeurEssai::TearDown();
    }
    // The class halved by its automatic partition, through the client: its two halves.
    void DedoublerClasse3A(std::vector<uint32_t>& AMoities) {
        uint32_t partition = 0;
        UnCommit("the class halved", [&] { partition = Service->CreerPartitionAutomatique(Classe3A, GAPDedoublement); });
        AMoities = B.Base()->XiPartieDeClasse()->NumerosPartiesDeLaPartition(partition);
        ASSERT_EQ(AMoities.size(), 2u);
    }
    // A course of four places with the first teacher, placed at APlace, through the client.
    uint32_t PereDeQuatrePlaces(uint32_t APlace = 10) {
        ComPtr<IServiceCoursDirect> cours = Distant<IServiceCoursDirect>(*Auteur);
        ComPtr<IServicePlacementCoursDirect> placement = Distant<IServicePlacementCoursDirect>(*Auteur);
        const uint32_t profs[] = {B.Prof};
        TCardinalDynArray crees;
        UnCommit("the course created", [&] {
            crees = cours->CreerCoursSimples(1, SemaineAB, CDomainePlein.FSemaines, 4, B.Matiere, profs, Professeur, 0,
                                             false, 0);
        });
        EXPECT_EQ(crees.size(), 1u);
        TCardinalDynArray cousins;
        UnCommit("placed", [&] {
            EXPECT_TRUE(placement->Placer(crees.at(0), APlace, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins).Empty());
        });
        return crees.at(0);
    }
    // Two teachers (the second with a room) over the two given halves, each half a group precision.
    struct TDivision {
        TypeRecNumerosRessourcesParGenre Eleves;
        TInfoGenerationSeances::TPrecisionProfDynArray Profs;
        TInfoGenerationSeances::TPrecisionGroupeDynArray Groupes;
    };
    TDivision DeuxProfsSurDeuxMoities(uint32_t AMoitie1, uint32_t AMoitie2) {
        TDivision d;
        d.Eleves = TypeRecNumerosRessourcesParGenre(TGenreRessourceEtNumeroDynArray{
            InitGenreRessourceEtNumero(PartieDivision, AMoitie1), InitGenreRessourceEtNumero(PartieDivision, AMoitie2)});
        d.Profs = {{B.Prof, B.Matiere, 0, 0, {}}, {Prof2, B.Matiere, 0, 0, {SalleProf2}}};
        d.Groupes = {{u"", 0, {{true, 0}}}, {u"", 0, {{true, 1}}}};
        return d;
    }
    // The father divided by the client in one commit, in the mode given: its sessions.
    TCardinalDynArray Diviser(uint32_t APere, const TDivision& ADivision,
                              TypeModeRepartitionCours AMode = rModeRepartitionAlternance) {
        TCardinalDynArray groupes, fils;
        UnCommit("divided", [&] {
            EXPECT_TRUE(Service->CreerSeancesCours(APere, CDomainePlein, AMode, {}, {}, {}, ADivision.Eleves,
                                                   ADivision.Profs, ADivision.Groupes, groupes, fils));
        });
        return fils;
    }
    // A manual cancellation of the course on a week, written to its table.
    void AnnulerManuellement(uint32_t ACours, uint32_t ASemaine) {
        TypeAnnulationCours annulation{};
        B.Base()->XiAnnulationCours()->RemplirArticleDefaut(annulation);
        annulation.NumeroCours = ACours;
        annulation.GenreCauseAnnulation = cacManuelle;
        annulation.DomaineAnnulation = TBaseCoursEssai::Semaines(ASemaine, ASemaine);
        B.Base()->XiAnnulationCours()->CreerArticle(annulation);
        essaitcp::Traiter(50);
    }
    // A lesson-book entry of the course on a week, written to its table: its ident.
    uint32_t EcrireCahier(uint32_t ACours, uint32_t ASemaine, const String& ATexte = u"Chapitre 3 : l’Empire carolingien") {
        TXiCahierDeTexte* cahiers = B.Base()->XiCahierDeTexte();
        TypeCahierDeTexte cahier{};
        cahiers->RemplirArticleDefaut(cahier);
        cahier.NumeroCours = ACours;
        cahier.Domaine = TBaseCoursEssai::Semaines(ASemaine, ASemaine);
        cahier.CommentairePrive = ATexte;
        const uint32_t ident = cahiers->GetArticle(cahiers->CreerArticle(cahier), 2)->Contenu().Ident;
        essaitcp::Traiter(50);
        return ident;
    }
    // The course of the lesson-book entry of that ident; 0 once it is gone.
    uint32_t CoursDuCahier(uint32_t AIdent) {
        TXiCahierDeTexte* cahiers = B.Base()->XiCahierDeTexte();
        const uint32_t n = cahiers->NumeroDeIdent(AIdent);
        return n ? cahiers->GetArticle(n, 2)->Contenu().NumeroCours : 0u;
    }
    // A group written to its table, made of the classes and parts given.
    uint32_t GroupeDe(const String& ANom, bool AParRepartition, std::initializer_list<uint32_t> AClasses,
                      std::initializer_list<uint32_t> AParties = {}) {
        TBaseXiBrv* b = B.Base();
        TypeGroupe g{};
        b->XiGroupe()->RemplirArticleDefaut(g);
        g.NomTlx = g.NomVarenta = ANom;
        g.CreeParRepartition = AParRepartition;
        g.Ident = b->XiGroupe()->ProchainIdent();
        const uint32_t n = b->XiGroupe()->CreerArticleSansControle(g);
        auto composante = [&](TypeGenreRessource AGenre, uint32_t AComposante) {
            TypeRelationGroupeComposante r{};
            r.NumeroGroupe = n;
            r.GenreComposante = AGenre;
            r.NumeroComposante = AComposante;
            r.Ident = b->XiRelationGroupeComposante()->ProchainIdent();
            b->XiRelationGroupeComposante()->CreerArticleSansControle(r);
        };
        for (uint32_t c : AClasses) composante(Classe, c);
        for (uint32_t p : AParties) composante(PartieDivision, p);
        return n;
    }
    // A course of the subject holding the classes and parts, written to the tables.
    uint32_t SeanceDe(std::initializer_list<uint32_t> AClasses, std::initializer_list<uint32_t> AParties = {}) {
        TypeCours c = B.ModeleCours();
        c.Duree = 1;
        c.Periode = SemaineAB;
        c.NumeroMatiere = B.Matiere;
        c.Place = B.Base()->ParametresGrille()->PlacesParSemaine();
        const uint32_t n = B.Base()->XiCours()->CreerArticle(c);
        c.NumeroCoursPere = n;
        B.Base()->XiCours()->ModifierArticle(n, c);
        for (uint32_t k : AClasses) B.Lier(n, k, Classe, CDomainePlein);
        for (uint32_t p : AParties) B.Lier(n, p, PartieDivision, CDomainePlein);
        return n;
    }
    String NomGroupe(uint32_t AGroupe) { return B.Base()->XiGroupe()->GetArticle(AGroupe, 2)->Contenu().NomTlx; }
    // The course's resources of a kind over the year.
    TypeEnsembleCardinal Ressources(uint32_t ACours, TypeGenreRessource AGenre) {
        return B.Base()->XiRelationCoursRessource()->EnsembleRessourcesDuCoursParGenre(ACours, AGenre);
    }
    static TypeEnsembleCardinal Ensemble(std::initializer_list<uint32_t> ANumeros) {
        TypeEnsembleCardinal e;
        for (uint32_t n : ANumeros) e.Add(n);
        return e;
    }

    TClientServeurEssai* Auteur = nullptr;
    TClientServeurEssai* Lecteur = nullptr;
    TClientServeurEssai* SansDroit = nullptr;
    ComPtr<IServiceCoursComplexe> Service;
    uint32_t Prof2 = 0, Classe3A = 0, SalleProf2 = 0;
};

} // namespace

TEST_F(CoursComplexeServeur, AnAlternatedCourseOfTwoTeachersOverTwoHalvesGetsFourSessionsWithFinalGroups) {
    Connecter();
    TBaseXiBrv* b = B.Base();

    // The class's halving: a partition with its two halves.
    uint32_t partition = 0;
    UnCommit("the class halved", [&] { partition = Service->CreerPartitionAutomatique(Classe3A, GAPDedoublement); });
    ASSERT_NE(partition, 0u);
    EXPECT_EQ(b->XiPartition()->GetArticle(partition, 2)->Contenu().GenerationAutomatique, GAPDedoublement);
    const std::vector<uint32_t> moities = b->XiPartieDeClasse()->NumerosPartiesDeLaPartition(partition);
    ASSERT_EQ(moities.size(), 2u);
    std::vector<std::pair<int, uint32_t>> genres;
    for (uint32_t p : moities) {
        const TypePartieDeClasse partie = b->XiPartieDeClasse()->GetArticle(p, 2)->Contenu();
        genres.emplace_back(int(partie.GenerationAutomatique), partie.ValeurGeneration);
        EXPECT_EQ(partie.NumeroClasse, Classe3A);
    }
    std::sort(genres.begin(), genres.end());
    EXPECT_EQ(genres, (std::vector<std::pair<int, uint32_t>>{{GAPDedoublement, 1}, {GAPDedoublement, 2}}));

    const uint32_t pere = PereDeQuatrePlaces();
    const TDivision d = DeuxProfsSurDeuxMoities(moities[0], moities[1]);
    TCardinalDynArray groupes, fils;
    bool cree = false;
    UnCommit("the sessions created", [&] {
        cree = Service->CreerSeancesCours(pere, CDomainePlein, rModeRepartitionAlternance, {}, {}, {}, d.Eleves, d.Profs,
                                          d.Groupes, groupes, fils);
    });
    ASSERT_TRUE(cree);
    ASSERT_EQ(fils.size(), 4u);
    ASSERT_EQ(groupes.size(), 2u);

    // Each half's final group is a new group made of that half alone.
    for (size_t g = 0; g < 2; ++g) {
        SCOPED_TRACE(g);
        ASSERT_NE(groupes[g], 0u);
        EXPECT_EQ(b->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupe(groupes[g]),
                  std::vector<uint32_t>{moities[g]});
        EXPECT_TRUE(b->XiRelationGroupeComposante()->NumerosClassesComposantesDuGroupe(groupes[g]).empty());
        EXPECT_TRUE(b->XiGroupe()->GetArticle(groupes[g], 2)->Contenu().CreeParRepartition);
    }
    EXPECT_NE(groupes[0], groupes[1]);

    // Teacher i meets the halves in turn: {teacher, half, start, length}.
    struct Attendu {
        uint32_t prof, moitie, debut, duree;
    };
    const Attendu attendus[] = {{B.Prof, 0, 0, 2}, {B.Prof, 1, 2, 2}, {Prof2, 1, 0, 2}, {Prof2, 0, 2, 2}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TypeCours seance = B.Cours(fils[i]);
        EXPECT_EQ(seance.Parente, CoursFils);
        EXPECT_EQ(seance.NumeroCoursPere, pere);
        EXPECT_EQ(seance.Place, attendus[i].debut);
        EXPECT_EQ(seance.Duree, attendus[i].duree);
        EXPECT_EQ(Ressources(fils[i], Professeur), Ensemble({attendus[i].prof}));
        EXPECT_EQ(Ressources(fils[i], PartieDivision), Ensemble({moities[attendus[i].moitie]}));
        EXPECT_EQ(Ressources(fils[i], Groupe), Ensemble({groupes[attendus[i].moitie]}));
        EXPECT_EQ(Ressources(fils[i], Salle), attendus[i].prof == Prof2 ? Ensemble({SalleProf2}) : TypeEnsembleCardinal{});
    }
    const TypeCours p = B.Cours(pere);
    EXPECT_EQ(p.Parente, CoursPere);
    EXPECT_EQ(p.Etat, Pose) << "placed back";
    EXPECT_EQ(p.Place, 10u);
    EXPECT_EQ(p.ModeRepartitionReel, TypeModeRepartition::Alterne);
    EXPECT_EQ(p.ImpressionSeancesProfs, TISP_Parties);

    // A session's final group is found again, nothing made.
    const uint32_t groupesAvant = b->XiGroupe()->NombreArticles();
    EXPECT_EQ(Service->ChercherGroupeFinalCours(fils[3], u"", 0), groupes[0]);
    EXPECT_EQ(b->XiGroupe()->NombreArticles(), groupesAvant);

    // What a restart replays.
    auto relue = Relue("seances.tlx");
    TXiCours* relus = relue->BaseXi->XiCours();
    const uint32_t pereRelu = relus->NumeroDeIdent(Ident(pere));
    ASSERT_NE(pereRelu, 0u);
    EXPECT_EQ(relus->NumerosCoursFils(pereRelu).size(), 4u);
    EXPECT_EQ(relue->BaseXi->XiGroupe()->NumeroDeIdent(b->XiGroupe()->IdentDeNumero(groupes[1])) != 0, true);
}

TEST_F(CoursComplexeServeur, RefusedRequestsChangeNothing) {
    Connecter();
    TBaseXiBrv* b = B.Base();
    std::vector<uint32_t> moities;
    ASSERT_NO_FATAL_FAILURE(DedoublerClasse3A(moities));
    const uint32_t pere = PereDeQuatrePlaces();
    const TDivision d = DeuxProfsSurDeuxMoities(moities[0], moities[1]);
    ComPtr<IServiceCoursComplexe> brut = Distant<IServiceCoursComplexe>(*Auteur, true);
    ComPtr<IServiceCoursComplexe> lecteur = Distant<IServiceCoursComplexe>(*Lecteur);
    TDivision troisGroupes = d;
    troisGroupes.Groupes.push_back(d.Groupes[0]);
    TDivision entiteHorsBornes = d;
    entiteHorsBornes.Groupes[1].LstEleves[0].Ref = 7;

    essaitcp::Traiter(50);
    const size_t vues = Notifications(*Autre);
    const uintmax_t taille = TailleBase();
    const size_t cours = b->XiCours()->NombreArticles(), groupes = b->XiGroupe()->NombreArticles();
    const size_t partitions = b->XiPartition()->NombreArticles();
    const TypeCours avant = B.Cours(pere);

    TCardinalDynArray g, f;
    struct Cas {
        const char* quoi;
        std::function<void()> appel;
        const char16_t* message;
    };
    const Cas cas[] = {
        {"a consulting user",
         [&] { lecteur->CreerSeancesCours(pere, CDomainePlein, rModeRepartitionAlternance, {}, {}, {}, d.Eleves, d.Profs,
                                          d.Groupes, g, f); }, u"droits suffisants"},
        {"a user without the course right",
         [&] { Distant<IServiceCoursComplexe>(*SansDroit)->CreerSeancesCours(pere, CDomainePlein,
                                                                            rModeRepartitionAlternance, {}, {}, {},
                                                                            d.Eleves, d.Profs, d.Groupes, g, f); },
         u"insuffisants"},
        {"a final group asked by a user without the course right",
         [&] { Distant<IServiceCoursComplexe>(*SansDroit)->ChercherGroupeFinalCours(pere, u"", 0); },
         u"insuffisants"},
        {"a consulting user's halving", [&] { lecteur->CreerPartitionAutomatique(Classe3A, GAPFillesGarcons); }, u"droits suffisants"},
        {"an unknown course",
         [&] { brut->CreerSeancesCours(999999, CDomainePlein, rModeRepartitionAlternance, {}, {}, {}, d.Eleves, d.Profs,
                                       d.Groupes, g, f); }, u"Article inexistant"},
        {"a room's ident for the course",
         [&] { brut->CreerSeancesCours(7001, CDomainePlein, rModeRepartitionAlternance, {}, {}, {}, d.Eleves, d.Profs,
                                       d.Groupes, g, f); }, u"Article inexistant"},
        {"an unknown session", [&] { brut->ChercherGroupeFinalCours(999999, u"", 0); }, u"Article inexistant"},
        {"a pupil entity beyond the resources",
         [&] { Service->CreerSeancesCours(pere, CDomainePlein, rModeRepartitionAlternance, {}, {}, {}, d.Eleves,
                                          d.Profs, entiteHorsBornes.Groupes, g, f); }, u"ressource d'élèves 7"},
        {"a layout naming a teacher not sent",
         [&] { Service->CreerSeancesCours(pere, CDomainePlein, rModeRepartitionStd, {}, {}, {}, d.Eleves, d.Profs,
                                          troisGroupes.Groupes, g, f); }, u"ne suffisent pas"},
        {"fortnights with three groups",
         [&] { Service->CreerSeancesCours(pere, CDomainePlein, rModeRepartitionQuinzaines, {}, {}, {}, d.Eleves,
                                          d.Profs, troisGroupes.Groupes, g, f); }, u"2 professeurs"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const String m = MessageDuRefus(c.appel);
        EXPECT_NE(m.find(c.message), String::npos) << ToUtf8(m);
        EXPECT_TRUE(g.empty());
        EXPECT_TRUE(f.empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiCours()->NombreArticles(), cours);
    EXPECT_EQ(b->XiGroupe()->NombreArticles(), groupes);
    EXPECT_EQ(b->XiPartition()->NombreArticles(), partitions);
    EXPECT_TRUE(TXiCours_Base::ChampsModifies(avant, B.Cours(pere)).Empty());
    EXPECT_FALSE(b->EnTransaction());

    // A kind of partition that is not automatic makes nothing.
    EXPECT_EQ(Service->CreerPartitionAutomatique(Classe3A, GAPMatiere), 0u);
    EXPECT_EQ(b->XiPartition()->NombreArticles(), partitions);
}

// The final group of a session: found among the groups of exactly its classes and parts, else
// made under the base's pattern or the prefix asked, numbered until free.
TEST_F(CoursComplexeServeur, FinalGroupsAreFoundOrMadeUnderAFreeName) {
    TBaseXiBrv* b = B.Base();
    TypeNommageGroupe pattern{{eongClasse, eongCodeMatiere, eongNum123, eongVide}, u""};
    b->ParametresRessources()->SetNommageGroupes(pattern);
    Connecter();
    std::vector<uint32_t> moities;
    ASSERT_NO_FATAL_FAILURE(DedoublerClasse3A(moities));
    const uint32_t a = Classe3A, bb = NouvelleClasse(u"3B"), c4 = NouvelleClasse(u"4C");
    const uint32_t parRepartition = GroupeDe(u"GR3AB", true, {a, bb});
    const uint32_t saisi = GroupeDe(u"SAISI3AB", false, {a, bb});
    GroupeDe(u"3ABC", false, {a, bb, c4});
    GroupeDe(u"LATIN", false, {});

    struct Cas {
        const char* quoi;
        uint32_t seance;
        const char16_t* prefixe;
        uint32_t existant;    // the group found; 0 for a new one or none
        const char16_t* nom;  // the new group's name; nullptr for none
    };
    const Cas cas[] = {
        {"one whole class: no group", SeanceDe({c4}), u"", 0, nullptr},
        {"two groups of exactly 3A and 3B: the one the user made", SeanceDe({a, bb}), u"", saisi, nullptr},
        {"the prefix chooses among them", SeanceDe({a, bb}), u"gr", parRepartition, nullptr},
        {"a prefix matching none keeps them all", SeanceDe({a, bb}), u"ZZ", saisi, nullptr},
        {"3B and 4C: a new group, numbered from 1", SeanceDe({bb, c4}), u"", 0, u"MHIST1"},
        {"3A and 4C: the next number", SeanceDe({a, c4}), u"", 0, u"MHIST2"},
        {"a prefix already taken: numbered after an underscore", SeanceDe({}, {moities[0]}), u"LATIN", 0, u"LATIN_1"},
        {"and again", SeanceDe({}, {moities[1]}), u"LATIN", 0, u"LATIN_2"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const uint32_t avant = b->XiGroupe()->NombreArticles();
        uint32_t groupe = 0;
        if (c.nom) {
            UnCommit("a group made", [&] { groupe = Service->ChercherGroupeFinalCours(c.seance, c.prefixe, 0); });
        } else {
            groupe = Service->ChercherGroupeFinalCours(c.seance, c.prefixe, 0);
        }
        if (!c.nom) {
            EXPECT_EQ(groupe, c.existant);
            EXPECT_EQ(b->XiGroupe()->NombreArticles(), avant) << "nothing made";
            continue;
        }
        ASSERT_NE(groupe, 0u);
        EXPECT_EQ(NomGroupe(groupe), String(c.nom));
        EXPECT_TRUE(b->XiGroupe()->GetArticle(groupe, 2)->Contenu().CreeParRepartition);
        for (TypeGenreRessource genre : {Classe, PartieDivision}) {
            TypeEnsembleCardinal composantes;
            for (uint32_t k : b->XiRelationGroupeComposante()->NumerosComposantesDuGroupeDeGenre(genre, groupe))
                composantes.Add(k);
            EXPECT_EQ(composantes, Ressources(c.seance, genre)) << "made of the session's classes and parts";
        }
    }
}

// Partitions and parts made by the call (the halving's missing half added), a group reused as
// it is given, and a father that was not placed: two standard sessions.
TEST_F(CoursComplexeServeur, PartsMadeByTheCallAndAReusedGroupGoToTheirSessions) {
    TBaseXiBrv* b = B.Base();
    const uint32_t classe3B = NouvelleClasse(u"3B");
    const uint32_t latinistes = GroupeDe(u"LATINISTES", false, {Classe3A});
    Connecter();
    ComPtr<IServiceCoursDirect> direct = Distant<IServiceCoursDirect>(*Auteur);
    const uint32_t profs[] = {B.Prof};
    TCardinalDynArray crees;
    UnCommit("the course created", [&] {
        crees = direct->CreerCoursSimples(1, SemaineAB, CDomainePlein.FSemaines, 2, B.Matiere, profs, Professeur, 0,
                                          false, 0);
    });
    ASSERT_EQ(crees.size(), 1u);
    const uint32_t pere = crees[0];
    const size_t partitionsAvant = b->XiPartition()->NombreArticles();

    const TInfoGenerationSeances::TInfoPartitionDynArray partitions{{classe3B, GAPDedoublement, u"Demi", false}};
    const TInfoGenerationSeances::TInfoPartieDynArray parties{{u"3B g&#", classe3B, 0, GAPDedoublement, 1}};
    const TypeRecNumerosRessourcesParGenre eleves(
        TGenreRessourceEtNumeroDynArray{InitGenreRessourceEtNumero(Classe, Classe3A)});
    const TInfoGenerationSeances::TPrecisionProfDynArray precisionsProfs{{B.Prof, B.Matiere, 0, 0, {}},
                                                                         {Prof2, B.Matiere, 0, 0, {}}};
    const TInfoGenerationSeances::TPrecisionGroupeDynArray precisionsGroupes{{u"", 0, {{false, 0}}},
                                                                             {u"", latinistes, {{true, 0}}}};
    // Closed weeks are opened for the creation and closed again after it.
    const TypeParametresVerrouSemaines verrou{TBaseCoursEssai::Semaines(1, 4), false};
    b->ParametresConfiguration()->SetVerrouSemaines(verrou);
    essaitcp::Traiter(50);
    TCardinalDynArray groupes, fils;
    bool cree = false;
    UnCommit("the sessions created", [&] {
        cree = Service->CreerSeancesCours(pere, CDomainePlein, rModeRepartitionStd, partitions, {}, parties, eleves,
                                          precisionsProfs, precisionsGroupes, groupes, fils);
    });
    EXPECT_EQ(b->ParametresConfiguration()->Valeurs().VerrouSemaines, verrou);
    ASSERT_TRUE(cree);
    ASSERT_EQ(fils.size(), 2u);
    ASSERT_EQ(groupes.size(), 2u);

    // The new halving of 3B holds the half asked and the other one.
    ASSERT_EQ(b->XiPartition()->NombreArticles(), partitionsAvant + 1);
    const uint32_t demi = b->XiPartition()->ChercherParNom(classe3B, u"Demi");
    ASSERT_NE(demi, 0u);
    const std::vector<uint32_t> moities = b->XiPartieDeClasse()->NumerosPartiesDeLaPartition(demi);
    ASSERT_EQ(moities.size(), 2u);
    std::vector<uint32_t> valeurs;
    uint32_t premiere = 0;
    for (uint32_t m : moities) {
        const TypePartieDeClasse partie = b->XiPartieDeClasse()->GetArticle(m, 2)->Contenu();
        valeurs.push_back(partie.ValeurGeneration);
        if (partie.ValeurGeneration == 1) premiere = m;
        EXPECT_EQ(partie.GenerationAutomatique, GAPDedoublement);
    }
    std::sort(valeurs.begin(), valeurs.end());
    EXPECT_EQ(valeurs, (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(b->XiPartieDeClasse()->GetArticle(premiere, 2)->Contenu().Nom, u"3B g1");

    // The first session teaches the half made, under a final group of it; the second the class
    // under the group given.
    EXPECT_EQ(Ressources(fils[0], Professeur), Ensemble({B.Prof}));
    EXPECT_EQ(Ressources(fils[0], PartieDivision), Ensemble({premiere}));
    ASSERT_NE(groupes[0], 0u);
    EXPECT_EQ(Ressources(fils[0], Groupe), Ensemble({groupes[0]}));
    EXPECT_EQ(b->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupe(groupes[0]),
              std::vector<uint32_t>{premiere});
    EXPECT_EQ(groupes[1], latinistes);
    EXPECT_EQ(Ressources(fils[1], Professeur), Ensemble({Prof2}));
    EXPECT_EQ(Ressources(fils[1], Classe), Ensemble({Classe3A}));
    EXPECT_EQ(Ressources(fils[1], Groupe), Ensemble({latinistes}));
    for (uint32_t f : fils) {
        EXPECT_EQ(B.Cours(f).Place, 0u);
        EXPECT_EQ(B.Cours(f).Duree, 2u);
    }
    const TypeCours p = B.Cours(pere);
    EXPECT_EQ(p.Parente, CoursPere);
    EXPECT_EQ(p.Etat, APoser) << "left off the grid";
    EXPECT_EQ(p.ModeRepartitionReel, TypeModeRepartition::Simple);
    EXPECT_TRUE(p.ImpressionMonoBloc.Empty()) << "halves only";
    EXPECT_EQ(p.ImpressionSeancesProfs, TISP_Parties) << "the teachers' sessions print by the halves";
}

// A father that cannot be placed back (a locked course of its teacher took its place meanwhile)
// answers False and the whole call is undone: no child, no group, the father as it was.
TEST_F(CoursComplexeServeur, AFatherThatCannotBePlacedBackUndoesTheWholeCall) {
    Connecter();
    TBaseXiBrv* b = B.Base();
    std::vector<uint32_t> moities;
    ASSERT_NO_FATAL_FAILURE(DedoublerClasse3A(moities));
    const uint32_t pere = PereDeQuatrePlaces();
    // Written straight to the tables: a locked course of the same teacher at the same place.
    TypeCours obstacle = B.Cours(pere);
    obstacle.Etat = Impose;
    obstacle.Ident = 0;
    const uint32_t n = b->XiCours()->CreerArticle(obstacle);
    obstacle = B.Cours(n);
    obstacle.NumeroCoursPere = n;
    b->XiCours()->ModifierArticle(n, obstacle);
    B.Lier(n, B.Prof, Professeur, CDomainePlein);

    essaitcp::Traiter(50);
    const size_t vues = Notifications(*Autre);
    const size_t cours = b->XiCours()->NombreArticles(), groupes = b->XiGroupe()->NombreArticles();
    const TypeCours avant = B.Cours(pere);
    const TDivision d = DeuxProfsSurDeuxMoities(moities[0], moities[1]);
    TCardinalDynArray g{1}, f{1};
    EXPECT_FALSE(Service->CreerSeancesCours(pere, CDomainePlein, rModeRepartitionAlternance, {}, {}, {}, d.Eleves,
                                            d.Profs, d.Groupes, g, f));
    EXPECT_TRUE(g.empty());
    EXPECT_TRUE(f.empty());
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), vues) << "nothing committed";
    EXPECT_EQ(b->XiCours()->NombreArticles(), cours);
    EXPECT_EQ(b->XiGroupe()->NombreArticles(), groupes);
    EXPECT_TRUE(TXiCours_Base::ChampsModifies(avant, B.Cours(pere)).Empty());
    EXPECT_FALSE(b->EnTransaction());
}

// A session whose teacher is absent at its time is cancelled for the absence on those weeks,
// through the substitutes' service (stood in here); the other sessions are left alone.
TEST_F(CoursComplexeServeur, SessionsMeetingAnAbsenceOfTheirTeacherAreCancelledOnItsWeeks) {
    TBaseXiBrv* b = B.Base();
    auto* substituts = new TSubstitutEssai(B.Liste.get());
    RecenserEssai<IServiceSubstitut>(B.Liste.get(), substituts);
    Connecter();
    std::vector<uint32_t> moities;
    ASSERT_NO_FATAL_FAILURE(DedoublerClasse3A(moities));
    const uint32_t pere = PereDeQuatrePlaces();

    // The second teacher absent the whole of week 10.
    TypeMotifAbsenceRessource m{};
    b->XiMotifAbsenceRessource()->RemplirArticleDefaut(m);
    m.Libelle = u"Absence d essai";
    const uint32_t motif = b->XiMotifAbsenceRessource()->CreerArticle(m);
    TRequetesPlaces* places = b->RequetesPlaces();
    const uint32_t derniere = b->ParametresGrille()->PlacesParSemaine() - 1;
    TypeAbsenceRessource a{b->XiAbsenceRessource()->ProchainIdent(),
                           uint32_t(places->PlaceAnneeDeLaPlaceCours(0, 10)),
                           uint32_t(places->PlaceAnneeDeLaPlaceCours(derniere, 10)), motif, Professeur, Prof2, {}};
    const uint32_t absence = b->XiAbsenceRessource()->CreerArticleSansControle(a);
    essaitcp::Traiter(50);

    const TDivision d = DeuxProfsSurDeuxMoities(moities[0], moities[1]);
    TCardinalDynArray groupes, fils;
    UnCommit("the sessions created", [&] {
        EXPECT_TRUE(Service->CreerSeancesCours(pere, CDomainePlein, rModeRepartitionAlternance, {}, {}, {}, d.Eleves,
                                               d.Profs, d.Groupes, groupes, fils));
    });
    ASSERT_EQ(fils.size(), 4u);
    std::vector<uint32_t> annules;
    for (const auto& c : substituts->CoursAnnules) {
        annules.push_back(c.Cours);
        EXPECT_EQ(c.Domaine, TBaseCoursEssai::Semaines(10, 10));
        EXPECT_EQ(c.Options, (TypeOptionsAnnulationCours{cInterdireAnnulationSousJoursFeries, cAutoriserAnnulerCoursPere}));
    }
    std::sort(annules.begin(), annules.end());
    EXPECT_EQ(annules, (std::vector<uint32_t>{fils[2], fils[3]})) << "the second teacher's sessions";
    EXPECT_EQ(b->XiAnnulationCours()->DomaineAnnulationDuCoursEtDeLaCause(fils[2], cacAbsence, absence),
              TBaseCoursEssai::Semaines(10, 10));
}

// The father's cancellations reach every session.
TEST_F(CoursComplexeServeur, TheFathersCancellationsReachEverySession) {
    TBaseXiBrv* b = B.Base();
    auto* substituts = new TSubstitutEssai(B.Liste.get());
    RecenserEssai<IServiceSubstitut>(B.Liste.get(), substituts);
    Connecter();
    std::vector<uint32_t> moities;
    ASSERT_NO_FATAL_FAILURE(DedoublerClasse3A(moities));
    const uint32_t pere = PereDeQuatrePlaces();
    TypeAnnulationCours annulation{};
    b->XiAnnulationCours()->RemplirArticleDefaut(annulation);
    annulation.NumeroCours = pere;
    annulation.GenreCauseAnnulation = cacManuelle;
    annulation.DomaineAnnulation = TBaseCoursEssai::Semaines(5, 6);
    b->XiAnnulationCours()->CreerArticle(annulation);
    essaitcp::Traiter(50);

    const TDivision d = DeuxProfsSurDeuxMoities(moities[0], moities[1]);
    TCardinalDynArray groupes, fils;
    UnCommit("the sessions created", [&] {
        EXPECT_TRUE(Service->CreerSeancesCours(pere, CDomainePlein, rModeRepartitionAlternance, {}, {}, {}, d.Eleves,
                                               d.Profs, d.Groupes, groupes, fils));
    });
    ASSERT_EQ(fils.size(), 4u);
    for (uint32_t f : fils)
        EXPECT_EQ(b->XiAnnulationCours()->DomaineAnnulationDuCoursEtDeLaCause(f, cacManuelle, 0),
                  TBaseCoursEssai::Semaines(5, 6))
            << f;
}

// Fortnights, alternation in fortnights and class fortnights: each teacher takes the halves in
// turn on weeks A and B, each session with its teacher and half.
TEST_F(CoursComplexeServeur, FortnightSessionsSwapTheHalvesBetweenWeeksAAndB) {
    Connecter();
    std::vector<uint32_t> moities;
    ASSERT_NO_FATAL_FAILURE(DedoublerClasse3A(moities));
    const TDivision d = DeuxProfsSurDeuxMoities(moities[0], moities[1]);
    struct Seance {
        uint32_t prof, moitie;
        TypeGenrePeriode semaines;
        uint32_t debut, duree;
    };
    struct Cas {
        const char* quoi;
        TypeModeRepartitionCours mode;
        TypeModeRepartition reel;
        uint32_t place;
        std::vector<Seance> seances;
    };
    const uint32_t p1 = B.Prof, p2 = Prof2;
    const Cas cas[] = {
        {"fortnights", rModeRepartitionQuinzaines, TypeModeRepartition::SimpleQ, 10,
         {{p1, 0, SemaineA, 0, 4}, {p1, 1, SemaineB, 0, 4}, {p2, 1, SemaineA, 0, 4}, {p2, 0, SemaineB, 0, 4}}},
        {"alternation in fortnights", rModeRepartitionAlternanceQuinzaines, TypeModeRepartition::AlterneQ, 20,
         {{p1, 0, SemaineA, 0, 2}, {p1, 1, SemaineA, 2, 2}, {p1, 1, SemaineB, 0, 2}, {p1, 0, SemaineB, 2, 2},
          {p2, 1, SemaineA, 0, 2}, {p2, 0, SemaineA, 2, 2}, {p2, 0, SemaineB, 0, 2}, {p2, 1, SemaineB, 2, 2}}},
        {"class fortnights, two teachers, two pupil resources: as fortnights", rModeRepartitionQuinzainesClasses,
         TypeModeRepartition::QuinzainesClasses, 30,
         {{p1, 0, SemaineA, 0, 4}, {p1, 1, SemaineB, 0, 4}, {p2, 1, SemaineA, 0, 4}, {p2, 0, SemaineB, 0, 4}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const uint32_t pere = PereDeQuatrePlaces(c.place);
        TCardinalDynArray groupes, fils;
        UnCommit("the sessions created", [&] {
            EXPECT_TRUE(Service->CreerSeancesCours(pere, CDomainePlein, c.mode, {}, {}, {}, d.Eleves, d.Profs,
                                                   d.Groupes, groupes, fils));
        });
        ASSERT_EQ(fils.size(), c.seances.size());
        for (size_t i = 0; i < fils.size(); ++i) {
            SCOPED_TRACE(i);
            const TypeCours seance = B.Cours(fils[i]);
            EXPECT_EQ(seance.Periode, c.seances[i].semaines);
            EXPECT_EQ(seance.Place, c.seances[i].debut);
            EXPECT_EQ(seance.Duree, c.seances[i].duree);
            EXPECT_EQ(Ressources(fils[i], Professeur), Ensemble({c.seances[i].prof}));
            EXPECT_EQ(Ressources(fils[i], PartieDivision), Ensemble({moities[c.seances[i].moitie]}));
        }
        EXPECT_EQ(B.Cours(pere).ModeRepartitionReel, c.reel);
        EXPECT_EQ(B.Cours(pere).Etat, Pose);
        EXPECT_EQ(B.Cours(pere).Place, c.place);
    }
}

// Standard sessions of two teachers of different subjects: each new final group is named with
// its teacher's subject; with the same subject, with the father's.
TEST_F(CoursComplexeServeur, ANewFinalGroupTakesItsTeachersSubjectWhereItTellsTheTeachersApart) {
    TBaseXiBrv* b = B.Base();
    b->ParametresRessources()->SetNommageGroupes({{eongClasse, eongCodeMatiere, eongNum123, eongVide}, u""});
    TypeMatiere latin{};
    b->XiMatiere()->RemplirArticleDefaut(latin);
    latin.Code = u"LAT";
    latin.Libelle = u"Latin";
    const uint32_t matiereLatin = b->XiMatiere()->CreerArticle(latin);
    Connecter();
    struct Cas {
        const char* quoi;
        const char16_t* niveau;
        uint32_t place, matiere2;
        std::vector<String> noms;
    };
    const Cas cas[] = {
        {"different subjects: each its own", u"5", 10, matiereLatin, {u"5HIST1", u"5LAT1"}},
        {"the same subject: the father's", u"6", 20, B.Matiere, {u"6HIST1", u"6HIST2"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Two groups of two classes of the level each.
        TGenreRessourceEtNumeroDynArray classes;
        for (const char16_t* lettre : {u"A", u"B", u"C", u"D"})
            classes.push_back(InitGenreRessourceEtNumero(Classe, NouvelleClasse(String(c.niveau) + lettre)));
        const TypeRecNumerosRessourcesParGenre eleves(classes);
        const TInfoGenerationSeances::TPrecisionGroupeDynArray precisionsGroupes{
            {u"", 0, {{true, 0}, {true, 1}}}, {u"", 0, {{true, 2}, {true, 3}}}};
        const uint32_t pere = PereDeQuatrePlaces(c.place);
        const TInfoGenerationSeances::TPrecisionProfDynArray profs{{B.Prof, B.Matiere, 0, 0, {}},
                                                                   {Prof2, c.matiere2, 0, 0, {}}};
        TCardinalDynArray groupes, fils;
        UnCommit("the sessions created", [&] {
            EXPECT_TRUE(Service->CreerSeancesCours(pere, CDomainePlein, rModeRepartitionStd, {}, {}, {}, eleves, profs,
                                                   precisionsGroupes, groupes, fils));
        });
        ASSERT_EQ(groupes.size(), 2u);
        EXPECT_EQ((std::vector<String>{NomGroupe(groupes[0]), NomGroupe(groupes[1])}), c.noms);
    }
}

// The timetabler changes the division of a placed course: the sessions made before give way to
// the new ones, which alone hold the father's pupils; the father stays at its place.
TEST_F(CoursComplexeServeur, ANewDivisionReplacesTheSessionsOfTheLastOne) {
    Connecter();
    TBaseXiBrv* b = B.Base();
    std::vector<uint32_t> moities;
    ASSERT_NO_FATAL_FAILURE(DedoublerClasse3A(moities));
    const uint32_t pere = PereDeQuatrePlaces();
    const TDivision d = DeuxProfsSurDeuxMoities(moities[0], moities[1]);
    TCardinalDynArray groupes, anciens;
    UnCommit("the first division", [&] {
        EXPECT_TRUE(Service->CreerSeancesCours(pere, CDomainePlein, rModeRepartitionAlternance, {}, {}, {}, d.Eleves,
                                               d.Profs, d.Groupes, groupes, anciens));
    });
    ASSERT_EQ(anciens.size(), 4u);
    std::vector<uint32_t> identsAnciens;
    for (uint32_t f : anciens) identsAnciens.push_back(Ident(f));
    TCardinalDynArray fils;
    UnCommit("the second division", [&] {
        EXPECT_TRUE(Service->CreerSeancesCours(pere, CDomainePlein, rModeRepartitionStd, {}, {}, {}, d.Eleves, d.Profs,
                                               d.Groupes, groupes, fils));
    });
    ASSERT_EQ(fils.size(), 2u);
    // Numbers are given again: the last division's sessions are known by their idents.
    for (uint32_t ident : identsAnciens)
        EXPECT_EQ(b->XiCours()->NumeroDeIdent(ident), 0u) << "the last division's sessions are gone";
    std::vector<uint32_t> enfants = b->XiCours()->NumerosCoursFils(pere);
    std::sort(enfants.begin(), enfants.end());
    std::vector<uint32_t> attendus(fils.begin(), fils.end());
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(enfants, attendus);
    const uint32_t profs[] = {B.Prof, Prof2};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TypeCours seance = B.Cours(fils[i]);
        EXPECT_EQ(seance.Place, 0u);
        EXPECT_EQ(seance.Duree, 4u);
        EXPECT_EQ(Ressources(fils[i], Professeur), Ensemble({profs[i]}));
        EXPECT_EQ(Ressources(fils[i], PartieDivision), Ensemble({moities[i]}));
        EXPECT_EQ(Ressources(fils[i], Groupe), Ensemble({groupes[i]}));
    }
    const TypeCours p = B.Cours(pere);
    EXPECT_EQ(p.Parente, CoursPere);
    EXPECT_EQ(p.Etat, Pose);
    EXPECT_EQ(p.Place, 10u);
    EXPECT_EQ(p.ModeRepartitionReel, TypeModeRepartition::Simple);
    auto relue = Relue("redivision.tlx");
    const uint32_t pereRelu = relue->BaseXi->XiCours()->NumeroDeIdent(Ident(pere));
    ASSERT_NE(pereRelu, 0u);
    EXPECT_EQ(relue->BaseXi->XiCours()->NumerosCoursFils(pereRelu).size(), 2u);
}

// A teacher of two of the sessions leaves the school: his sessions go with his links, the other
// teacher's sessions stay under the father with their halves.
TEST_F(CoursComplexeServeur, ATeacherOfSomeSessionsDeletedTakesHisSessionsOnly) {
    Connecter();
    TBaseXiBrv* b = B.Base();
    std::vector<uint32_t> moities;
    ASSERT_NO_FATAL_FAILURE(DedoublerClasse3A(moities));
    const uint32_t pere = PereDeQuatrePlaces();
    const TDivision d = DeuxProfsSurDeuxMoities(moities[0], moities[1]);
    TCardinalDynArray groupes, fils;
    UnCommit("the sessions created", [&] {
        EXPECT_TRUE(Service->CreerSeancesCours(pere, CDomainePlein, rModeRepartitionAlternance, {}, {}, {}, d.Eleves,
                                               d.Profs, d.Groupes, groupes, fils));
    });
    ASSERT_EQ(fils.size(), 4u);
    std::vector<uint32_t> idents;
    for (uint32_t f : fils) idents.push_back(Ident(f));
    ComPtr<IServiceProfesseur> profs = Distant<IServiceProfesseur>(*Auteur);
    UnCommit("the teacher deleted", [&] { profs->Supprimer(Prof2); });
    EXPECT_FALSE(b->XiProfesseur()->Existe(Prof2));
    EXPECT_TRUE(b->XiRelationCoursRessource()->NumerosRelationsDeLaRessource(Prof2, Professeur).empty());
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(b->XiCours()->Existe(fils[i]));
        EXPECT_EQ(B.Cours(fils[i]).NumeroCoursPere, pere);
        EXPECT_EQ(Ressources(fils[i], Professeur), Ensemble({B.Prof}));
        EXPECT_EQ(Ressources(fils[i], PartieDivision), Ensemble({moities[i]}));
    }
    for (size_t i = 2; i < 4; ++i) EXPECT_EQ(b->XiCours()->NumeroDeIdent(idents[i]), 0u) << i;
    EXPECT_EQ(b->XiCours()->NumerosCoursFils(pere).size(), 2u);
    EXPECT_EQ(Ressources(pere, Professeur), Ensemble({B.Prof}));
    EXPECT_EQ(B.Cours(pere).Parente, CoursPere);
    EXPECT_EQ(B.Cours(pere).Etat, Pose);
    EXPECT_EQ(B.Cours(pere).Place, 10u);
    auto relue = Relue("prof-supprime.tlx");
    EXPECT_EQ(relue->BaseXi->XiCours()->NombreArticles(), b->XiCours()->NombreArticles());
    EXPECT_EQ(relue->BaseXi->XiRelationCoursRessource()->NombreArticles(),
              b->XiRelationCoursRessource()->NombreArticles());
}

// A complex course worked on as a timetable is built: moved, taken off and put back, copied,
// its copy's sessions made simple courses, the original made one simple course at its place.
// Each change is one commit; the sessions keep their places relative to their father.
TEST_F(CoursComplexeServeur, AComplexCourseMovedCopiedAndDissolvedKeepsItsSessionsTogether) {
    Connecter();
    TBaseXiBrv* b = B.Base();
    std::vector<uint32_t> moities;
    ASSERT_NO_FATAL_FAILURE(DedoublerClasse3A(moities));
    const uint32_t pere = PereDeQuatrePlaces();
    const TDivision d = DeuxProfsSurDeuxMoities(moities[0], moities[1]);
    TCardinalDynArray groupes, fils;
    UnCommit("the sessions created", [&] {
        EXPECT_TRUE(Service->CreerSeancesCours(pere, CDomainePlein, rModeRepartitionAlternance, {}, {}, {}, d.Eleves,
                                               d.Profs, d.Groupes, groupes, fils));
    });
    ASSERT_EQ(fils.size(), 4u);
    ComPtr<IServicePlacementCoursDirect> placement = Distant<IServicePlacementCoursDirect>(*Auteur);
    ComPtr<IServiceCoursDirect> direct = Distant<IServiceCoursDirect>(*Auteur);
    const uint32_t relatives[] = {0, 2, 0, 2};
    auto sessionsALeurPlace = [&](uint32_t APere, const TCardinalDynArray& AFils, TypeEtatCours AEtat) {
        for (size_t i = 0; i < AFils.size(); ++i) {
            SCOPED_TRACE(i);
            const TypeCours s = B.Cours(AFils[i]);
            EXPECT_EQ(s.NumeroCoursPere, APere);
            EXPECT_EQ(s.Place, relatives[i]);
            EXPECT_EQ(b->XiCours()->EtatEffectif(AFils[i]), AEtat);
        }
    };

    TCardinalDynArray cousins;
    UnCommit("moved", [&] {
        EXPECT_TRUE(placement->Placer(pere, 20, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins).Empty());
    });
    EXPECT_EQ(B.Cours(pere).Place, 20u);
    sessionsALeurPlace(pere, fils, Pose);
    const uint32_t seul[] = {pere};
    UnCommit("taken off", [&] { EXPECT_TRUE(placement->Deposer(seul, CDomainePlein, CDomaineVide, {}).empty()); });
    EXPECT_EQ(B.Cours(pere).Etat, APoser);
    EXPECT_EQ(b->XiCours()->NumerosCoursFils(pere).size(), 4u);
    UnCommit("put back", [&] {
        EXPECT_TRUE(placement->Placer(pere, 10, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins).Empty());
    });
    EXPECT_EQ(B.Cours(pere).Place, 10u);
    sessionsALeurPlace(pere, fils, Pose);

    TCardinalDynArray copie;
    UnCommit("copied", [&] { copie = direct->Dupliquer(seul, 0, CDomainePlein.FSemaines, 0, dupCreerSurModele); });
    ASSERT_EQ(copie.size(), 1u);
    ASSERT_NE(copie[0], 0u);
    std::vector<uint32_t> seancesCopie = b->XiCours()->NumerosCoursFils(copie[0]);
    ASSERT_EQ(seancesCopie.size(), 4u);
    std::vector<std::pair<uint32_t, uint32_t>> profsCopie, profsModele;
    for (uint32_t s : seancesCopie)
        for (uint32_t p : Ressources(s, Professeur)) profsCopie.emplace_back(p, B.Cours(s).Place);
    for (uint32_t s : fils)
        for (uint32_t p : Ressources(s, Professeur)) profsModele.emplace_back(p, B.Cours(s).Place);
    std::sort(profsCopie.begin(), profsCopie.end());
    std::sort(profsModele.begin(), profsModele.end());
    EXPECT_EQ(profsCopie, profsModele) << "each session copied with its teacher at its relative place";

    TCardinalDynArray simples;
    const uint32_t peresCopie[] = {copie[0]};
    UnCommit("the copy's sessions made simple", [&] {
        EXPECT_TRUE(direct->CoursFilsEnSimples(peresCopie, simples).empty());
    });
    EXPECT_EQ(simples.size(), 4u);
    EXPECT_FALSE(b->XiCours()->Existe(copie[0]) && b->XiCours()->EstCoursPere(copie[0]));
    for (uint32_t s : simples) {
        SCOPED_TRACE(s);
        EXPECT_EQ(B.Cours(s).Parente, CoursSimple);
        EXPECT_EQ(B.Cours(s).NumeroCoursPere, s);
        EXPECT_EQ(Ressources(s, Professeur).Count(), 1u);
    }

    UnCommit("the original made one simple course", [&] { EXPECT_TRUE(direct->CoursPeresEnSimples(seul, false).empty()); });
    const TypeCours p = B.Cours(pere);
    EXPECT_EQ(p.Parente, CoursSimple);
    EXPECT_EQ(p.Etat, Pose);
    EXPECT_EQ(p.Place, 10u);
    EXPECT_TRUE(b->XiCours()->NumerosCoursFils(pere).empty());
    EXPECT_EQ(Ressources(pere, Professeur), Ensemble({B.Prof, Prof2}));
    EXPECT_EQ(Ressources(pere, PartieDivision), Ensemble({moities[0], moities[1]}));
    auto relue = Relue("aout.tlx");
    EXPECT_EQ(relue->BaseXi->XiCours()->NombreArticles(), b->XiCours()->NombreArticles());
    EXPECT_EQ(relue->BaseXi->XiRelationCoursRessource()->NombreArticles(),
              b->XiRelationCoursRessource()->NombreArticles());
}

// A course whose teachers each take two sessions, one of them cancelled on a week of the
// second semester, is split at the end of the first: the cancellation and the lesson book go
// with the weeks to the copy of that very session, not to the teacher's other session in the
// copy, and come back to it when the pieces merge.
TEST_F(CoursComplexeServeur, ASplitGivesEachSessionsCancellationsToItsOwnCopy) {
    Connecter();
    TBaseXiBrv* b = B.Base();
    std::vector<uint32_t> moities;
    ASSERT_NO_FATAL_FAILURE(DedoublerClasse3A(moities));
    const uint32_t pere = PereDeQuatrePlaces();
    const TCardinalDynArray fils = Diviser(pere, DeuxProfsSurDeuxMoities(moities[0], moities[1]));
    ASSERT_EQ(fils.size(), 4u);
    // The first teacher's second session (the second half, places 2-3) off on week 30, and its
    // teacher's lesson book written ahead for week 31.
    AnnulerManuellement(fils[1], 30);
    const uint32_t ident = EcrireCahier(fils[1], 31);

    ComPtr<IServiceCoursDirect> direct = Distant<IServiceCoursDirect>(*Auteur);
    uint32_t copie = 0;
    UnCommit("split", [&] {
        EXPECT_TRUE(direct->Fractionner(pere, TBaseCoursEssai::Semaines(1, 26).FSemaines, copie).Empty());
    });
    ASSERT_NE(copie, 0u);
    const std::vector<uint32_t> seancesCopie = b->XiCours()->NumerosCoursFils(copie);
    ASSERT_EQ(seancesCopie.size(), 4u);
    TXiAnnulationCours* annulations = b->XiAnnulationCours();
    EXPECT_TRUE(annulations->DomaineAnnulationDuCoursEtDeLaCause(fils[1], cacManuelle, 0).EstVide())
        << "the week went to the copy";
    uint32_t sa = 0;
    for (uint32_t s : seancesCopie) {
        const TypeCours seance = B.Cours(s);
        const bool sienne = Ressources(s, Professeur) == Ensemble({B.Prof}) && seance.Place == 2;
        SCOPED_TRACE(sienne ? "the cancelled session's copy" : "another session");
        EXPECT_EQ(annulations->DomaineAnnulationDuCoursEtDeLaCause(s, cacManuelle, 0),
                  sienne ? TBaseCoursEssai::Semaines(30, 30) : TypeDomaine{});
        if (sienne) sa = s;
    }
    ASSERT_NE(sa, 0u);
    EXPECT_EQ(CoursDuCahier(ident), sa) << "the lesson book of week 31 on that session's copy";

    // Merged back, the session takes its week back; the teacher's other session stays whole.
    bool fusionnes = false;
    UnCommit("merged", [&] { fusionnes = direct->ForcerCompactageCours(pere, copie); });
    ASSERT_TRUE(fusionnes);
    ASSERT_EQ(b->XiCours()->NumerosCoursFils(pere).size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(annulations->DomaineAnnulationDuCoursEtDeLaCause(fils[i], cacManuelle, 0),
                  i == 1 ? TBaseCoursEssai::Semaines(30, 30) : TypeDomaine{})
            << i;
    EXPECT_EQ(CoursDuCahier(ident), fils[1]) << "the lesson book kept on the session";
}

// A course cancelled on a week for its teacher's absence is divided: the absent teacher's
// sessions stay cancelled for it, the other teacher's sessions, held that week, are not.
TEST_F(CoursComplexeServeur, AnAbsenceCancellationOfTheFatherStaysWithTheAbsentTeachersSessions) {
    TBaseXiBrv* b = B.Base();
    Connecter();
    std::vector<uint32_t> moities;
    ASSERT_NO_FATAL_FAILURE(DedoublerClasse3A(moities));
    const uint32_t pere = PereDeQuatrePlaces();
    TypeMotifAbsenceRessource m{};
    b->XiMotifAbsenceRessource()->RemplirArticleDefaut(m);
    m.Libelle = u"Stage de formation";
    const uint32_t motif = b->XiMotifAbsenceRessource()->CreerArticle(m);
    TRequetesPlaces* places = b->RequetesPlaces();
    const uint32_t derniere = b->ParametresGrille()->PlacesParSemaine() - 1;
    TypeAbsenceRessource a{b->XiAbsenceRessource()->ProchainIdent(),
                           uint32_t(places->PlaceAnneeDeLaPlaceCours(0, 10)),
                           uint32_t(places->PlaceAnneeDeLaPlaceCours(derniere, 10)), motif, Professeur, B.Prof, {}};
    const uint32_t absence = b->XiAbsenceRessource()->CreerArticleSansControle(a);
    TypeAnnulationCours annulation{};
    b->XiAnnulationCours()->RemplirArticleDefaut(annulation);
    annulation.NumeroCours = pere;
    annulation.GenreCauseAnnulation = cacAbsence;
    annulation.NumeroCauseAnnulation = absence;
    annulation.DomaineAnnulation = TBaseCoursEssai::Semaines(10, 10);
    b->XiAnnulationCours()->CreerArticle(annulation);
    essaitcp::Traiter(50);

    const TCardinalDynArray fils = Diviser(pere, DeuxProfsSurDeuxMoities(moities[0], moities[1]));
    ASSERT_EQ(fils.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(b->XiAnnulationCours()->DomaineAnnulationDuCoursEtDeLaCause(fils[i], cacAbsence, absence),
                  i < 2 ? TBaseCoursEssai::Semaines(10, 10) : TypeDomaine{})
            << i;
}

// The lesson book a teacher keeps on a session stays with the course when the sessions go: a new
// division of the course, or the course made one simple course again.
TEST_F(CoursComplexeServeur, ASessionsLessonBookStaysWithTheCourseWhenTheSessionsGo) {
    Connecter();
    std::vector<uint32_t> moities;
    ASSERT_NO_FATAL_FAILURE(DedoublerClasse3A(moities));
    const uint32_t pere = PereDeQuatrePlaces();
    const TDivision d = DeuxProfsSurDeuxMoities(moities[0], moities[1]);
    TCardinalDynArray fils = Diviser(pere, d);
    ASSERT_EQ(fils.size(), 4u);
    const uint32_t premier = EcrireCahier(fils[2], 5);
    fils = Diviser(pere, d, rModeRepartitionStd);
    ASSERT_EQ(fils.size(), 2u);
    EXPECT_EQ(CoursDuCahier(premier), pere) << "kept on the course after a new division";

    const uint32_t second = EcrireCahier(fils[1], 6);
    const uint32_t seul[] = {pere};
    ComPtr<IServiceCoursDirect> direct = Distant<IServiceCoursDirect>(*Auteur);
    UnCommit("made simple", [&] { EXPECT_TRUE(direct->CoursPeresEnSimples(seul, false).empty()); });
    EXPECT_EQ(B.Cours(pere).Parente, CoursSimple);
    EXPECT_EQ(CoursDuCahier(premier), pere);
    EXPECT_EQ(CoursDuCahier(second), pere) << "kept on the simple course";
}

// The second teacher hands one of his sessions to a colleague from the second semester on: the
// course is split there, and the first semester's cancellation of his other session stays with
// that session's piece.
TEST_F(CoursComplexeServeur, ASessionsTeacherChangedForASemesterKeepsTheOtherSessionsCancellations) {
    Connecter();
    TBaseXiBrv* b = B.Base();
    const uint32_t prof3 = B.NouveauProfesseur(u"Lefèvre-d’Aubigné");
    std::vector<uint32_t> moities;
    ASSERT_NO_FATAL_FAILURE(DedoublerClasse3A(moities));
    const uint32_t pere = PereDeQuatrePlaces();
    const TCardinalDynArray fils = Diviser(pere, DeuxProfsSurDeuxMoities(moities[0], moities[1]));
    ASSERT_EQ(fils.size(), 4u);
    // The second teacher's second session (places 2-3, the first half) off on week 5.
    AnnulerManuellement(fils[3], 5);

    const std::vector<uint32_t> avant = b->XiCours()->TousLesNumeros();
    const uint32_t seance[] = {fils[2]};
    TypeRefusMultiple refus;
    UnCommit("the teacher replaced from week 27", [&] {
        refus = Distant<IServiceRessourceCoursDirect>(*Auteur)->ModifierRessources(
            seance, Professeur, {Prof2}, {prof3}, TBaseCoursEssai::Semaines(27, 52).FSemaines, {});
    });
    EXPECT_TRUE(refus.empty());
    EXPECT_EQ(Ressources(fils[2], Professeur), Ensemble({prof3}));
    uint32_t copie = 0;
    for (uint32_t c : Nouveaux(avant))
        if (B.Cours(c).Parente == CoursPere) copie = c;
    ASSERT_NE(copie, 0u) << "the first semester split off";
    EXPECT_EQ(B.Cours(copie).DomainePotentiel, TBaseCoursEssai::Semaines(1, 26));
    for (uint32_t s : b->XiCours()->NumerosCoursFils(copie)) {
        const bool sienne = Ressources(s, Professeur) == Ensemble({Prof2}) && B.Cours(s).Place == 2;
        SCOPED_TRACE(sienne ? "the cancelled session's piece" : "another session");
        EXPECT_EQ(Ressources(s, Professeur).Count(), 1u);
        EXPECT_EQ(b->XiAnnulationCours()->DomaineAnnulationDuCoursEtDeLaCause(s, cacManuelle, 0),
                  sienne ? TBaseCoursEssai::Semaines(5, 5) : TypeDomaine{});
    }
}

// The lesson book of September, kept on the course before it was divided, is still there when its
// sessions are made courses of their own.
TEST_F(CoursComplexeServeur, TheLessonBookOfTheUndividedCourseOutlivesItsFather) {
    Connecter();
    std::vector<uint32_t> moities;
    ASSERT_NO_FATAL_FAILURE(DedoublerClasse3A(moities));
    const uint32_t pere = PereDeQuatrePlaces();
    const uint32_t ident = EcrireCahier(pere, 2, u"Rentrée : présentation du programme");
    Diviser(pere, DeuxProfsSurDeuxMoities(moities[0], moities[1]), rModeRepartitionStd);
    TCardinalDynArray simples;
    const uint32_t seul[] = {pere};
    UnCommit("the sessions made courses", [&] {
        EXPECT_TRUE(Distant<IServiceCoursDirect>(*Auteur)->CoursFilsEnSimples(seul, simples).empty());
    });
    ASSERT_EQ(simples.size(), 2u);
    const uint32_t cours = CoursDuCahier(ident);
    ASSERT_NE(cours, 0u) << "the lesson book is kept";
    EXPECT_TRUE(cours == simples[0] || cours == simples[1]) << cours;
}
