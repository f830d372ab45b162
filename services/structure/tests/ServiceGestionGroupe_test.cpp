// The components of groups: through the data server an addition and a removal are one commit each
// that the other logged-in client receives and the journal replays, refusals come back as their
// exception classes with the base unchanged, the checks are local-only; in process the checks'
// masks and the substitutes a removal changes.

#include "services/structure/tests/GroupesEssai.h"

#include "declarations/ErreursLienParties.h"
#include "declarations/ErreursServicesCours.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Service.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_groupes;

// Class 4A (trimestrial) with a partition of two parts, Anglais and Allemand; an empty group.
struct TComposantesEssai {
    explicit TComposantesEssai(TBaseGroupesEssai& AB) : B(AB), Pile(AB) {
        Classe4A = B.NouvelleClasse(u"4A");
        Langues = B.NouvellePartition(Classe4A, u"Langues");
        Anglais = B.NouvellePartie(Langues, u"Anglais");
        Allemand = B.NouvellePartie(Langues, u"Allemand");
        Groupe = B.NouveauGroupe(u"Anglais 4A");
    }
    TBaseGroupesEssai& B;
    TPartitionsEssai Pile;
    uint32_t Classe4A = 0, Langues = 0, Anglais = 0, Allemand = 0, Groupe = 0;
};

// The class of the exception the call raised, as the client decoded it; empty when none.
template <class E>
bool LeveLaClasse(const std::function<void()>& AAppel) {
    try {
        AAppel();
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
    return false;
}

class ServiceGestionGroupeServeur : public GroupesServeur {};

} // namespace

TEST_F(ServiceGestionGroupeServeur, AComponentIsAddedAndRemovedInOneCommitEachAndRefusalsChangeNothing) {
    TComposantesEssai s(B);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceGestionGroupe> service = Distant<IServiceGestionGroupe>(auteur);
    ComPtr<IServiceGestionGroupe> brut = Distant<IServiceGestionGroupe>(auteur, true);
    TXiRelationGroupeComposante* composantes = B.Base()->XiRelationGroupeComposante();
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);

    // The first component: the group takes its class's level and marking kind, and is marked
    // changed over the year.
    service->AjouterUneComposanteAuGroupe(s.Groupe, s.Anglais, PartieDivision, false, true);
    EXPECT_TRUE(composantes->ExisteRelation(s.Groupe, PartieDivision, s.Anglais));
    EXPECT_EQ(B.Groupe(s.Groupe).NumeroNiveau, B.Base()->XiNiveau()->Niveau4EME());
    EXPECT_EQ(B.Groupe(s.Groupe).GenreNotation, TypeGenreNotation::Trimestrielle);
    EXPECT_FALSE(B.SemainesMarquees(GroupeEx, s.Groupe, gmrTlx).EstVide());
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";

    // Refusals, decoded on the client as their classes; nothing written.
    essaitcp::Traiter(50);
    vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const size_t lignes = composantes->NombreArticles();
    const uint32_t salle = B.NouvelleSalle(u"S1", 5001);
    const uint32_t identGroupe = B.Base()->XiGroupe()->IdentDeNumero(s.Groupe);
    const uint32_t identClasse = B.Base()->XiClasse()->IdentDeNumero(s.Classe4A);
    essaitcp::Traiter(50);
    vues = Notifications(autre);
    struct Cas {
        const char* Libelle;
        std::function<bool()> Refuse;
    };
    const Cas cas[] = {
        {"a class added to a group holding its part", [&] {
             return LeveLaClasse<EErreurGroupeComposanteLieeGroupe>(
                 [&] { service->AjouterUneComposanteAuGroupe(s.Groupe, s.Classe4A, Classe, false, true); });
         }},
        {"the component already there", [&] {
             return LeveLaClasse<EErreurGroupeComposanteDansGroupe>(
                 [&] { service->AjouterUneComposanteAuGroupe(s.Groupe, s.Anglais, PartieDivision, false, true); });
         }},
        {"a room as component", [&] {
             return LeveLaClasse<EErreurGroupeComposanteMauvaisGenre>(
                 [&] { service->AjouterUneComposanteAuGroupe(s.Groupe, salle, Salle, false, true); });
         }},
        {"an unknown group", [&] {
             return !MessageDuRefus([&] { brut->AjouterUneComposanteAuGroupe(999999, identClasse, Classe, false, true); })
                         .empty();
         }},
        {"a component not in the group", [&] {
             return !MessageDuRefus([&] { service->SupprimerUneComposanteDuGroupe(s.Groupe, s.Allemand, PartieDivision,
                                                                                 false, true); })
                         .empty();
         }},
        {"a consulting user", [&] {
             return !MessageDuRefus([&] {
                         Distant<IServiceGestionGroupe>(lecteur)->AjouterUneComposanteAuGroupe(
                             s.Groupe, s.Allemand, PartieDivision, false, true);
                     }).empty();
         }},
        {"the checks from a peer", [&] {
             return MessageDuRefus([&] { AppelerEnProcessusADistance(auteur, IServiceIntegriteGestionGroupe::IID); }) ==
                    u"L'invocation à distance n'est pas autorisée pour ce type de service";
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_TRUE(c.Refuse());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(composantes->NombreArticles(), lignes);

    // The removal: one commit, the marking kind back to none.
    service->SupprimerUneComposanteDuGroupe(s.Groupe, s.Anglais, PartieDivision, false, true);
    EXPECT_TRUE(composantes->EstSansComposante(s.Groupe));
    EXPECT_EQ(B.Groupe(s.Groupe).GenreNotation, TypeGenreNotation::Aucun);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
    EXPECT_FALSE(B.Base()->EnTransaction());

    auto relue = Relue("copie.tlx");
    const uint32_t g = relue->BaseXi->XiGroupe()->NumeroDeIdent(identGroupe);
    ASSERT_NE(g, 0u);
    EXPECT_TRUE(relue->BaseXi->XiRelationGroupeComposante()->EstSansComposante(g));
    EXPECT_EQ(relue->BaseXi->XiGroupe()->GetArticleExistant(g)->Contenu().NumeroNiveau,
              relue->BaseXi->XiNiveau()->Niveau4EME());
}

// The addition check's mask, the base left as it was whatever it reports.
TEST(ServiceGestionGroupe, TheAdditionCheckReportsItsCauseAndChangesNothing) {
    TBaseGroupesEssai b;
    TComposantesEssai s(b);
    b.Composer(s.Groupe, s.Anglais, PartieDivision);
    const uint32_t gaev = b.NouveauGroupe(u"GAEV");
    const uint32_t partieGaev =
        b.NouvellePartie(b.NouvellePartition(b.NouvelleClasse(u"4B"), u"Variable", true), u"Variable 1");
    b.Composer(gaev, partieGaev, PartieDivision);
    const uint32_t classeSeule = b.NouvelleClasse(u"3C");
    ComPtr<IServiceIntegriteGestionGroupe> i;
    GetServiceDeListe(b.Liste.get(), i);
    const struct {
        const char* Cas;
        uint32_t Groupe;
        TypeGenreRessource Genre;
        uint32_t Composante;
        uint8_t Masque;
        size_t Liees;
    } cas[] = {
        {"accepted", s.Groupe, Classe, classeSeule, 0, 0},
        {"already there", s.Groupe, PartieDivision, s.Anglais, 1, 1},
        {"its class with its part there", s.Groupe, Classe, s.Classe4A, 2, 2},
        {"a fixed part into a variable group", gaev, PartieDivision, s.Allemand, 4, 1},
        {"a room", s.Groupe, Salle, 1, 32, 0},
    };
    const size_t lignes = b.Base()->XiRelationGroupeComposante()->NombreArticles();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TypeListeGenreRessourceEtNumero liees;
        EXPECT_EQ(i->TesterAjoutComposante(c.Genre, c.Composante, c.Groupe, liees), c.Masque);
        EXPECT_EQ(size_t(liees.Count()), c.Liees);
        EXPECT_EQ(b.Base()->XiRelationGroupeComposante()->NombreArticles(), lignes);
        EXPECT_FALSE(b.Base()->EnTransaction());
    }
    EXPECT_EQ(b.Groupe(s.Groupe).NumeroNiveau, 0u) << "no level set by a check";

    // The parts of two groups in a class: a missing number, and a group with two parts there.
    const uint32_t deuxParties = b.NouveauGroupe(u"Deux parties");
    b.Composer(deuxParties, s.Anglais, PartieDivision);
    b.Composer(deuxParties, s.Allemand, PartieDivision);
    EXPECT_EQ(i->TesterPartiesDeGroupes(0, s.Groupe, s.Classe4A), 4096);
    EXPECT_EQ(i->TesterPartiesDeGroupes(deuxParties, s.Groupe, s.Classe4A), 2048);
    // One part each: the part links' check judges the two parts, its causes mapped to the mask.
    const uint32_t allemand = b.NouveauGroupe(u"Allemand 4A");
    b.Composer(allemand, s.Allemand, PartieDivision);
    b.Integrite->Codes[{s.Anglais, s.Allemand}] = 0x0440;
    EXPECT_EQ(i->TesterPartiesDeGroupes(s.Groupe, allemand, s.Classe4A), 0x1040);
    b.Integrite->Codes[{s.Anglais, s.Allemand}] = 0xFFFF;
    EXPECT_EQ(i->TesterPartiesDeGroupes(s.Groupe, allemand, s.Classe4A), 4096) << "a check that raises";

    // Each cause of the link check from 0 to 9 keeps its bit, the substitutes in common (6)
    // included; causes 10 to 15 give bit 12.
    const std::pair<uint16_t, uint16_t> bits[] = {
        {0x0001, 0x0001}, {0x0040, 0x0040}, {0x0200, 0x0200}, {0x0400, 0x1000}, {0x8041, 0x1041}, {0, 0}};
    for (const auto& [causes, attendu] : bits) EXPECT_EQ(TServiceGestionGroupe::ResultatDesCausesDeLien(causes), attendu);
}

// Removing the last component of a group in a substitute course: the component leaves it, and so
// does the group unless it is kept empty in its courses.
TEST(ServiceGestionGroupe, TheLastComponentRemovedTakesTheGroupOutOfItsSubstitutesUnlessKept) {
    for (const bool garder : {false, true}) {
        SCOPED_TRACE(garder ? "kept" : "emptied");
        TBaseGroupesEssai b;
        TComposantesEssai s(b);
        b.Composer(s.Groupe, s.Anglais, PartieDivision);
        const uint32_t substitut = b.NouveauCoursPlace(CDomainePlein, EnseignementRemplacement);
        b.Lier(substitut, s.Groupe, Groupe, CDomainePlein);
        b.Service<IServiceGestionGroupe>()->SupprimerUneComposanteDuGroupe(s.Groupe, s.Anglais, PartieDivision, garder,
                                                                           true);
        std::vector<TSubstitutStructureEssai::TChangement> attendu = {{PartieDivision, s.Anglais, 0}};
        if (!garder) attendu.push_back({Groupe, s.Groupe, 0});
        EXPECT_EQ(s.Pile.Substituts->Changements, attendu);
        EXPECT_TRUE(b.Base()->XiRelationGroupeComposante()->EstSansComposante(s.Groupe));
    }
}

// Substitutes in the way of a normal course of the group: the check reports them, the addition
// refuses unless their removal is allowed.
TEST(ServiceGestionGroupe, SubstitutesInTheWayOfANormalCourseAreReportedByTheCheck) {
    TBaseGroupesEssai b;
    TComposantesEssai s(b);
    const uint32_t cours = b.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 10));
    b.Lier(cours, s.Groupe, Groupe, TBaseCoursEssai::Semaines(1, 10));
    TRemplacantEssai& ressources = b.Remplacer<IServiceRessourceCoursDirect>();
    ressources.Actions[IServiceRessourceCoursDirect::kNumero_ModifierRessources] = [](TCadreAppel c) {
        *static_cast<TypeRefusMultiple*>(c[0]) = TypeRefusMultiple{{CODE_REFUS_FAIRE_PLACE_SUBSTITUT, 1}};
    };
    ComPtr<IServiceIntegriteGestionGroupe> i;
    GetServiceDeListe(b.Liste.get(), i);
    TypeListeGenreRessourceEtNumero liees;
    EXPECT_EQ(i->TesterAjoutComposante(PartieDivision, s.Anglais, s.Groupe, liees), 16);
    ComPtr<IServiceGestionGroupe> gestion = b.Service<IServiceGestionGroupe>();
    EXPECT_TRUE(LeveLaClasse<EErreurGroupeComposanteSubstituts>(
        [&] { gestion->AjouterUneComposanteAuGroupe(s.Groupe, s.Anglais, PartieDivision, false, false); }));
    gestion->AjouterUneComposanteAuGroupe(s.Groupe, s.Anglais, PartieDivision, true, false);
    EXPECT_TRUE(b.Base()->XiRelationGroupeComposante()->ExisteRelation(s.Groupe, PartieDivision, s.Anglais));
}

// A component that a substitute of the group cannot take: absent on a week, the group leaves the
// substitute that week instead; a substitute in the way is cancelled that week when allowed,
// otherwise the addition is refused.
TEST(ServiceGestionGroupe, ASubstituteThatCannotTakeTheComponentIsAdjustedWeekByWeek) {
    using TChangement = TSubstitutStructureEssai::TChangement;
    struct Cas {
        const char* Nom;
        TypeObstacleSuperposition Obstacle;
        bool Suppression;
        size_t Annulations;
        bool Refusee;
    };
    for (const Cas& c : {Cas{"absent on week 4", rasRessourceAbsente, false, 0, false},
                         Cas{"a substitute in the way on week 4, removal allowed", rasGenantsSimplesDontSubstituts, true,
                             1, false},
                         Cas{"a substitute in the way, removal not allowed", rasGenantsSimplesDontSubstituts, false, 0,
                             true}}) {
        SCOPED_TRACE(c.Nom);
        TBaseGroupesEssai b;
        TComposantesEssai s(b);
        const uint32_t substitut = b.NouveauCoursPlace(TBaseCoursEssai::Semaines(3, 4), EnseignementRemplacement);
        b.Lier(substitut, s.Groupe, Groupe, TBaseCoursEssai::Semaines(3, 4));
        TSubstitutStructureEssai* substituts = s.Pile.Substituts;
        substituts->Refus = [&](const TChangement& AChangement, const TypeDomaine& ASemaines) {
            if (AChangement.Genre != PartieDivision || !ASemaines.Contient(4)) return;
            const uint32_t genants[] = {substitut};
            throw EErreurPoseSubstitutFairePlace(b.Base()->XiCours(), genants, TypeObstaclesSuperposition{c.Obstacle},
                                                 TypePlaceEtDuree{});
        };
        ComPtr<IServiceGestionGroupe> gestion = b.Service<IServiceGestionGroupe>();
        const bool refusee = LeveLaClasse<EErreurGroupeComposanteSubstituts>(
            [&] { gestion->AjouterUneComposanteAuGroupe(s.Groupe, s.Anglais, PartieDivision, c.Suppression, false); });
        EXPECT_EQ(refusee, c.Refusee);
        if (c.Refusee) continue;
        // Week 3 takes the component; week 4 is the one adjusted.
        std::vector<TChangement> attendus = {{PartieDivision, 0, s.Anglais}};
        if (c.Obstacle == rasRessourceAbsente) attendus.push_back({Groupe, s.Groupe, 0});
        EXPECT_EQ(substituts->Changements, attendus);
        ASSERT_EQ(substituts->Annulations.size(), c.Annulations);
        if (c.Annulations) {
            EXPECT_EQ(substituts->Annulations[0], TBaseCoursEssai::Semaines(4, 4));
        }
    }
}

// With the services' update asked, a component added gives each of the group's teaching services
// its counterpart for the component's class (unless it has one), and a component removed takes
// the group's services of that class away.
TEST(ServiceGestionGroupe, TheGroupsTeachingServicesFollowTheComponentsClassWhenAsked) {
    TBaseGroupesEssai b;
    TComposantesEssai s(b);
    TXiService* services = b.Base()->XiService();
    auto service = [&](uint32_t AClasse) {
        TypeService r{};
        services->RemplirArticleDefaut(r);
        r.Ident = services->ProchainIdent();
        r.GenreService = GS_Matiere;
        r.NumeroGroupe = s.Groupe;
        r.NumeroClasse = AClasse;
        return services->CreerArticleSansControle(r);
    };
    const uint32_t duGroupe = service(0);
    TRemplacantEssai& serviceServices = b.Remplacer<IServiceService>();
    std::vector<std::pair<uint32_t, uint32_t>> crees;
    serviceServices.Actions[IServiceService::kNumero_CreerServicePartieGroupePourClasse] = [&](TCadreAppel c) {
        crees.emplace_back(*static_cast<uint32_t*>(c[1]), *static_cast<uint32_t*>(c[2]));
    };
    std::vector<uint32_t> supprimes;
    serviceServices.Actions[IServiceService::kNumero_SupprimerTableau] = [&](TCadreAppel c) {
        const auto& liste = *static_cast<std::span<const uint32_t>*>(c[1]);
        supprimes.assign(liste.begin(), liste.end());
    };
    ComPtr<IServiceGestionGroupe> gestion = b.Service<IServiceGestionGroupe>();
    gestion->AjouterUneComposanteAuGroupe(s.Groupe, s.Anglais, PartieDivision, false, false);
    EXPECT_TRUE(crees.empty()) << "not asked";
    gestion->SupprimerUneComposanteDuGroupe(s.Groupe, s.Anglais, PartieDivision, true, false);
    gestion->AjouterUneComposanteAuGroupe(s.Groupe, s.Anglais, PartieDivision, false, true);
    EXPECT_EQ(crees, (std::vector<std::pair<uint32_t, uint32_t>>{{duGroupe, s.Classe4A}}));

    const uint32_t pourLaClasse = service(s.Classe4A);
    crees.clear();
    gestion->SupprimerUneComposanteDuGroupe(s.Groupe, s.Anglais, PartieDivision, true, false);
    EXPECT_TRUE(supprimes.empty()) << "not asked";
    gestion->AjouterUneComposanteAuGroupe(s.Groupe, s.Anglais, PartieDivision, false, true);
    EXPECT_TRUE(crees.empty()) << "the class has its service already";
    gestion->SupprimerUneComposanteDuGroupe(s.Groupe, s.Anglais, PartieDivision, true, true);
    EXPECT_EQ(supprimes, std::vector<uint32_t>{pourLaClasse});

    // Both parts of the class in the group: the first one leaving keeps the class's services, the
    // last one takes them.
    gestion->AjouterUneComposanteAuGroupe(s.Groupe, s.Anglais, PartieDivision, false, false);
    gestion->AjouterUneComposanteAuGroupe(s.Groupe, s.Allemand, PartieDivision, false, false);
    supprimes.clear();
    gestion->SupprimerUneComposanteDuGroupe(s.Groupe, s.Anglais, PartieDivision, true, true);
    EXPECT_TRUE(supprimes.empty()) << "Allemand of the class is still in the group";
    gestion->SupprimerUneComposanteDuGroupe(s.Groupe, s.Allemand, PartieDivision, true, true);
    EXPECT_EQ(supprimes, std::vector<uint32_t>{pourLaClasse});
}

// A normal course of the group takes the component added to the group, over the group's weeks in
// it (widened to the calendar's periods, as every resource change of a course).
TEST_F(ServiceGestionGroupeServeur, TheGroupsNormalCoursesTakeTheAddedComponent) {
    TComposantesEssai s(B);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceGestionGroupe> service = Distant<IServiceGestionGroupe>(auteur);
    TXiRelationCoursRessource* liens = B.Base()->XiRelationCoursRessource();
    const TypeDomaine semaines = TBaseCoursEssai::Semaines(1, 30);
    const uint32_t cours = B.NouveauCoursPlace(semaines);
    B.Lier(cours, s.Groupe, Groupe, semaines);
    essaitcp::Traiter(50);

    service->AjouterUneComposanteAuGroupe(s.Groupe, s.Anglais, PartieDivision, false, true);
    const uint32_t lien = liens->ChercherRelation(cours, PartieDivision, s.Anglais);
    ASSERT_NE(lien, 0u) << "the course holds the component";
    EXPECT_TRUE(semaines <= B.Lien(lien).DomaineRelation) << "over the group's weeks";
    EXPECT_NE(liens->ChercherRelation(cours, Groupe, s.Groupe), 0u) << "the group kept in the course";
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A component removed from the group leaves the group's normal courses, and so does the emptied
// group unless kept; a course left with no resource on those weeks (the group and its component
// its only ones: a removed part does not count the groups made of it) refuses, keeps both, and
// ends the walk, with no exception to the client.
TEST_F(ServiceGestionGroupeServeur, TheRemovedComponentLeavesTheGroupsNormalCourses) {
    const struct {
        const char* Cas;
        bool AvecProf;
        bool GarderGroupe;
        bool PartieRestee, GroupeReste;
    } cas[] = {
        {"the emptied group leaves too", true, false, false, false},
        {"the emptied group kept", true, true, false, true},
        {"the course would keep no resource", false, false, true, true},
    };
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceGestionGroupe> service = Distant<IServiceGestionGroupe>(auteur);
    TXiRelationCoursRessource* liens = B.Base()->XiRelationCoursRessource();
    // A change of resources goes by whole periods of the course's calendar: the group lies on all
    // of them, so that its weeks are those the component leaves.
    const TypeDomaine semaines = CDomainePlein;
    TComposantesEssai s(B);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        s.Groupe = B.NouveauGroupe(Format(u"Anglais %d", {int32_t(&c - cas)}));
        const uint32_t cours = B.NouveauCoursPlace(semaines);
        B.Lier(cours, s.Groupe, Groupe, semaines);
        const uint32_t prof = B.NouveauProfesseur(Format(u"Martin %d", {int32_t(&c - cas)}));
        if (c.AvecProf) B.Lier(cours, prof, Professeur, semaines);
        essaitcp::Traiter(50);
        service->AjouterUneComposanteAuGroupe(s.Groupe, s.Anglais, PartieDivision, false, true);
        ASSERT_NE(liens->ChercherRelation(cours, PartieDivision, s.Anglais), 0u);

        EXPECT_EQ(MessageDuRefus([&] {
                      service->SupprimerUneComposanteDuGroupe(s.Groupe, s.Anglais, PartieDivision, c.GarderGroupe, true);
                  }),
                  String());
        EXPECT_TRUE(B.Base()->XiRelationGroupeComposante()->EstSansComposante(s.Groupe)) << "the group loses it";
        EXPECT_EQ(liens->ChercherRelation(cours, PartieDivision, s.Anglais) != 0, c.PartieRestee);
        EXPECT_EQ(liens->ChercherRelation(cours, Groupe, s.Groupe) != 0, c.GroupeReste);
        if (c.AvecProf) {
            EXPECT_NE(liens->ChercherRelation(cours, Professeur, prof), 0u);
        }
        EXPECT_FALSE(B.Base()->EnTransaction());
    }
}
