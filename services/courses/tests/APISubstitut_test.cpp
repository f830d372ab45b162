// The substitute API of the server's own code, over a stand-in of the direct substitute
// service: what it checks before forwarding, how it turns its arguments into the direct
// service's, the temporary substitutes it makes and frees, the trials it always takes back, and
// what it computes on the tables (complementary stretches, unlocked weeks, reference courses,
// lunch services). A peer never reaches it.

#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/ErreursServicesCours.h"
#include "declarations/courses/ServiceSubstitutDirect.h"
#include "engine/constraints/ContraintesInitialisation.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "services/courses/APISubstitut.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct TBaseAPISubstitutEssai : TBaseCoursEssai {
    TBaseAPISubstitutEssai() : Direct(Remplacer<IServiceSubstitutDirect>()) {
        TServiceInvocable::Creer<TAPISubstitut>(Liste.get(), Base());
    }
    ComPtr<IServiceSubstitut> Api() const { return Service<IServiceSubstitut>(); }
    uint32_t CoursA(uint32_t APlace, uint32_t ADuree, TypeStatutCours AStatut = EnseignementNormal,
                    TypeEtatCours AEtat = Pose, const TypeDomaine& ASemaines = Semaines(1, 52)) {
        const uint32_t n = NouveauCoursPlace(ASemaines, AStatut);
        TypeCours c = Cours(n);
        c.Place = APlace;
        c.Duree = ADuree;
        c.Etat = AEtat;
        Base()->XiCours()->ModifierArticle(n, c);
        return n;
    }
    uint32_t NouvelleClasseAPI(const String& ANom) {
        TypeClasse c{};
        Base()->XiClasse()->RemplirArticleDefaut(c);
        c.Nom = ANom;
        TypeContraintesClasse contraintes;
        Base()->XiContraintesClasse()->InitialiserArticle(&contraintes);
        c.NumeroContraintes = Base()->XiContraintesClasse()->CreerArticle(contraintes);
        return Base()->XiClasse()->CreerArticle(c);
    }
    TRemplacantEssai& Direct;
};

String MessageAPISubstitut(const std::function<void()>& AAppel) {
    return essai_serveur::MessageDuRefus(AAppel);
}

TypeDomaine SemainesAPI(std::initializer_list<uint32_t> ASemaines) {
    TypeDomaine d;
    for (uint32_t s : ASemaines) d.AjouterSemaine(s);
    return d;
}

} // namespace

TEST(APISubstitut, RefusalsBeforeForwarding) {
    TBaseAPISubstitutEssai B;
    const uint32_t pere = B.CoursA(0, 2);
    TypeCours c = B.Cours(pere);
    c.Parente = CoursPere;
    B.Base()->XiCours()->ModifierArticle(pere, c);
    const uint32_t normal = B.CoursA(0, 1);
    const uint32_t ppj = B.Base()->ParametresGrille()->PlacesParJour();
    ASSERT_GT(ppj, 0u);
    const uint32_t lundi = B.CoursA(1, 1), mardi = B.CoursA(ppj + 1, 1),
                   nonPlace = B.CoursA(3 * ppj, 1, EnseignementNormal, APoser);
    // Last: a number freed is given again.
    const uint32_t disparu = B.CoursA(0, 1);
    B.Base()->XiCours()->Supprimer(disparu);
    ComPtr<IServiceSubstitut> api = B.Api();
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
        String Message;
    } cas[] = {
        {"cancelling a father course", [&] { api->AnnulerCours(pere, CDomainePlein, cacManuelle, 0, {}); },
         u"Le cours est invalide"},
        {"a missing course's resource",
         [&] { api->ModifierRessourceSubstitut(disparu, Salle, 0, 0, 0, {}, {}, 0, 1, false, {}); },
         u"Le cours est invalide"},
        {"a temporary substitute without weeks",
         [&] { api->CreerSubstitutTmp(normal, CDomainePlein, TypeDomaine(), 1); },
         u"Création cours sans domaine "},
        {"a reference course gone",
         [&] {
             uint32_t n = 0;
             TypeDomaine d;
             api->RemplacementCoursRefEnAnnulationCoursNormal(disparu, CDomainePlein, n, d);
         },
         u"Cours réf inexistant: " + IntToStr(disparu)},
        {"a trial of a placed course", [&] { api->SubstitutTmpEstPlacable(normal, 0, 0, {}); },
         u"SubstitutTmpEstPlacable appelé sur autre que substitut tmp"},
        {"courses of two days moved together",
         [&] {
             const std::vector<uint32_t> deux{lundi, nonPlace, mardi};
             api->DeplacerCoursSolidairementSurJourAHeure(deux, {}, {}, {}, 2, 0, false, false);
         },
         u"Les cours ne sont pas tous du même jour initial"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Libelle);
        EXPECT_EQ(MessageAPISubstitut(k.Appel), k.Message);
    }
    EXPECT_TRUE(B.Direct.Appels.empty()) << "nothing forwarded";
    uint32_t sansNormal = 0;
    TypeDomaine sansSemaines;
    EXPECT_THROW(api->RemplacementCoursRefEnAnnulationCoursNormal(disparu, {}, sansNormal, sansSemaines),
                 EErreurPoseSubstitut);

    // A father course cancelled when asked; courses not placed do not count for the day.
    api->AnnulerCours(pere, CDomainePlein, cacManuelle, 0, {cAutoriserAnnulerCoursPere});
    EXPECT_EQ(B.Direct.Nombre(IServiceSubstitutDirect::kNumero_AnnulerCours), 1u);
    int32_t delta = 0;
    B.Direct.Actions[IServiceSubstitutDirect::kNumero_DeplacerCoursSolidairement] = [&](TCadreAppel a) {
        delta = *static_cast<int32_t*>(a[5]);
    };
    const std::vector<uint32_t> un{mardi, nonPlace};
    api->DeplacerCoursSolidairementSurJourAHeure(un, {}, {}, {}, 3, 2, false, false);
    EXPECT_EQ(delta, int32_t(2 + 2 * ppj)) << "from Tuesday to the fourth day, at its third place";
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// The room argument: 0 keeps the rooms, all bits set takes them, any other value replaces them.
TEST(APISubstitut, TheRoomArgumentBecomesTheDirectServicesPair) {
    TBaseAPISubstitutEssai B;
    const uint32_t cours = B.CoursA(0, 1);
    std::vector<std::pair<bool, uint32_t>> recus;
    B.Direct.Actions[IServiceSubstitutDirect::kNumero_ModifierRessourceSubstitut] = [&](TCadreAppel a) {
        recus.push_back({*static_cast<bool*>(a[5]), *static_cast<uint32_t*>(a[6])});
        *static_cast<uint32_t*>(a[0]) = 77;
    };
    B.Direct.Actions[IServiceSubstitutDirect::kNumero_TransfererElevesVersCours] = [&](TCadreAppel a) {
        recus.push_back({*static_cast<bool*>(a[5]), *static_cast<uint32_t*>(a[6])});
    };
    ComPtr<IServiceSubstitut> api = B.Api();
    for (uint32_t salle : {0u, 0xFFFFFFFFu, 7u})
        EXPECT_EQ(api->ModifierRessourceSubstitut(cours, Professeur, 1, 2, salle, {}, {}, 0, 1, false, {}),
                  77u);
    api->TransfererElevesVersCours(cours, cours, {}, {}, 0xFFFFFFFFu, false);
    // Placing a substitute is the same change with no resource.
    EXPECT_EQ(api->PlacerSubstitut(cours, {}, {}, 0, 1, false), 77u);
    const std::vector<std::pair<bool, uint32_t>> attendus{
        {false, 0}, {true, 0}, {true, 7}, {true, 0}, {false, 0}};
    EXPECT_EQ(recus, attendus);
}

TEST(APISubstitut, ALockedWeekIsNotRemovedFromASubstitute) {
    TBaseAPISubstitutEssai B;
    const uint32_t substitut = B.CoursA(0, 1, EnseignementRemplacement, Pose, SemainesAPI({3, 4, 5}));
    TypeParametresVerrouSemaines verrou;
    verrou.FDomaineVerrouillage = SemainesAPI({4});
    B.Base()->ParametresConfiguration()->SetVerrouSemaines(verrou);
    ComPtr<IServiceSubstitut> api = B.Api();
    EXPECT_EQ(api->DomaineNonVerrouille(SemainesAPI({3, 4, 60})), SemainesAPI({3}));
    EXPECT_FALSE(api->EnleverDomaineSubstitut(substitut, SemainesAPI({3, 4}), 0));
    EXPECT_EQ(B.Direct.Nombre(IServiceSubstitutDirect::kNumero_EnleverDomaineSubstitut), 1u) << "week 3 goes";
    EXPECT_TRUE(api->EnleverDomaineSubstitut(substitut, SemainesAPI({5}), 0));
    EXPECT_FALSE(api->EnleverDomaineSubstitut(substitut, SemainesAPI({4}), 0));
    EXPECT_EQ(B.Direct.Nombre(IServiceSubstitutDirect::kNumero_EnleverDomaineSubstitut), 2u)
        << "nothing left to remove";
}

// The longest stretch of the course its substitutes of the week leave free, the first of equal ones.
TEST(APISubstitut, AComplementarySubstituteTakesTheLongestFreeStretch) {
    const struct {
        const char* Libelle;
        std::vector<std::pair<uint32_t, uint32_t>> Substituts; // place, duration
        uint32_t Place, Duree;
    } cas[] = {
        {"one place taken", {{11, 1}}, 12, 2},           {"nothing taken", {}, 10, 4},
        {"every place taken", {{9, 3}, {12, 4}}, 10, 4}, {"two equal stretches", {{11, 2}}, 10, 1},
        {"a substitute of no length", {{10, 0}}, 10, 4},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Libelle);
        TBaseAPISubstitutEssai B;
        const uint32_t cours = B.CoursA(10, 4);
        for (const auto& [p, d] : k.Substituts) {
            const uint32_t s = B.CoursA(p, d, EnseignementRemplacement, Pose, SemainesAPI({5}));
            TypeRelationCoursSubstitut r{0, cours, s, SemainesAPI({5})};
            B.Base()->XiRelationCoursSubstitut()->CreerArticle(r);
        }
        // A substitute of another week does not count.
        const uint32_t autre = B.CoursA(10, 4, EnseignementRemplacement, Pose, SemainesAPI({6}));
        TypeRelationCoursSubstitut r{0, cours, autre, SemainesAPI({6})};
        B.Base()->XiRelationCoursSubstitut()->CreerArticle(r);
        uint32_t place = 0, duree = 0;
        B.Direct.Actions[IServiceSubstitutDirect::kNumero_CreerSubstitutPlace] = [&](TCadreAppel a) {
            place = *static_cast<uint32_t*>(a[4]);
            duree = *static_cast<uint32_t*>(a[5]);
            *static_cast<uint32_t*>(a[7]) = 99;
        };
        EXPECT_EQ(B.Api()->CreerSubstitutComplementaire(cours, 5, false), 99u);
        EXPECT_EQ(place, k.Place);
        EXPECT_EQ(duree, k.Duree);
    }
}

// A study hall made of a course: forced for a substitute, 0 when the direct service refuses.
TEST(APISubstitut, AStudyHallIsZeroWhenRefused) {
    TBaseAPISubstitutEssai B;
    const uint32_t normal = B.CoursA(0, 1), substitut = B.CoursA(2, 1, EnseignementRemplacement);
    std::vector<std::pair<bool, bool>> recus; // forced, for a study hall
    bool refuser = false;
    B.Direct.Actions[IServiceSubstitutDirect::kNumero_CreerSubstitutPlace] = [&](TCadreAppel a) {
        recus.push_back({*static_cast<bool*>(a[6]), *static_cast<bool*>(a[8])});
        if (refuser) throw EErreurPoseSubstitut(u"refus");
        *static_cast<uint32_t*>(a[7]) = 42;
    };
    ComPtr<IServiceSubstitut> api = B.Api();
    EXPECT_EQ(api->MettreEnPermanence(normal, SemainesAPI({3}), 0, 1), 42u);
    EXPECT_EQ(api->MettreEnPermanence(substitut, SemainesAPI({3}), 2, 1), 42u);
    refuser = true;
    EXPECT_EQ(api->MettreEnPermanence(normal, SemainesAPI({3}), 0, 1), 0u);
    EXPECT_EQ(recus, (std::vector<std::pair<bool, bool>>{{false, true}, {true, true}, {false, true}}));
}

// A temporary substitute copies its model's links and takes a deletion right; freed, nothing of
// it is left.
TEST(APISubstitut, ATemporarySubstituteIsMadeAndFreed) {
    TBaseAPISubstitutEssai B;
    TBaseXiBrv* b = B.Base();
    const uint32_t modele = B.CoursA(0, 2);
    const uint32_t prof = B.NouveauProfesseur(u"DUPONT"), salle = B.NouvelleSalle(u"S1", 500);
    B.Lier(modele, prof, Professeur, TBaseCoursEssai::Semaines(1, 52));
    B.Lier(modele, salle, Salle, TBaseCoursEssai::Semaines(30, 40));
    const uint32_t cours = b->XiCours()->NombreArticles(),
                   liens = b->XiRelationCoursRessource()->NombreArticles();
    const uint32_t precisions = b->XiPrecisionDroit()->NombreArticles();
    ComPtr<IServiceSubstitut> api = B.Api();
    const uint32_t t =
        api->CreerSubstitutTmpAvecDroitSuppression(modele, TBaseCoursEssai::Semaines(1, 10), SemainesAPI({4}),
                                                   1, TypePrecisionDroitPour{GPDP_Professeur, prof});
    const TypeCours tmp = B.Cours(t);
    EXPECT_EQ(tmp.StatutCours, EnseignementRemplacement);
    EXPECT_EQ(tmp.Etat, APoser);
    EXPECT_EQ(tmp.Place, b->ParametresGrille()->PlacesParSemaine());
    EXPECT_TRUE(tmp.DomaineCours.EstVide());
    EXPECT_EQ(tmp.DomainePotentiel, SemainesAPI({4}));
    // Only the links meeting the model's weeks, on the substitute's weeks.
    const std::vector<uint32_t> copies = b->XiRelationCoursRessource()->NumerosRelationsDuCours(t);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(B.Lien(copies[0]).NumeroRessource, prof);
    EXPECT_EQ(B.Lien(copies[0]).DomaineRelation, SemainesAPI({4}));
    ASSERT_EQ(b->XiPrecisionDroit()->NumerosParCours(t).size(), 1u);
    EXPECT_EQ(b->XiPrecisionDroit()
                  ->GetArticleExistant(b->XiPrecisionDroit()->NumerosParCours(t)[0])
                  ->Contenu()
                  .Genre,
              GPD_SuppressionCours);

    // Placing it hands its three models to the direct service.
    TypeModeleSubstitutTmp modeleRecu;
    TypeRecModelesRCRTmp liensRecus;
    B.Direct.Actions[IServiceSubstitutDirect::kNumero_PoserModeleSubstitutTmp] = [&](TCadreAppel a) {
        modeleRecu = *static_cast<TypeModeleSubstitutTmp*>(a[1]);
        liensRecus = *static_cast<TypeRecModelesRCRTmp*>(a[2]);
        *static_cast<uint32_t*>(a[0]) = 123;
    };
    uint32_t reference = modele;
    EXPECT_EQ(api->PoserSubstitutTmp(t, reference, SemainesAPI({4}), 3, false, false), 123u);
    EXPECT_EQ(modeleRecu.Duree, 1u);
    EXPECT_EQ(modeleRecu.Domaine, SemainesAPI({4}));
    ASSERT_EQ(liensRecus.ModelesProfesseur.size(), 1u);
    EXPECT_EQ(liensRecus.ModelesProfesseur[0].NumeroRessource, prof);
    EXPECT_TRUE(liensRecus.ModelesSalle.empty());

    api->LibererSubstitutTmp(t);
    EXPECT_EQ(b->XiCours()->NombreArticles(), cours);
    EXPECT_EQ(b->XiRelationCoursRessource()->NombreArticles(), liens);
    EXPECT_EQ(b->XiPrecisionDroit()->NombreArticles(), precisions);
    EXPECT_FALSE(b->EnTransaction());
}

// With the trace of the course being placed on, placing a temporary substitute writes what it
// places and what it became.
TEST(APISubstitut, PlacingATemporarySubstituteIsTracedWhenItsKindIsOn) {
    TBaseAPISubstitutEssai B;
    const uint32_t normal = B.CoursA(0, 2);
    ComPtr<IServiceSubstitut> api = B.Api();
    const uint32_t t = api->CreerSubstitutTmp(normal, SemainesAPI({4}), SemainesAPI({4, 5}), 1);
    B.Direct.Actions[IServiceSubstitutDirect::kNumero_PoserModeleSubstitutTmp] = [&](TCadreAppel a) {
        *static_cast<uint32_t*>(a[0]) = normal;
    };
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("tlx-trace-substitut-" + std::to_string(getpid()));
    std::filesystem::create_directories(dossier);
    const bool actif = OptionsLibrairies.trace.actif;
    LibererTracesCalcul();
    OptionsLibrairies.trace.actif = true;
    TracesCalculateur()->TracesActives = {tcPoserCoursCourant};
    TracesCalculateur()->OuvrirFichier(FromUtf8(dossier.string()));
    uint32_t reference = normal;
    api->PoserSubstitutTmp(t, reference, SemainesAPI({4}), 3, false, false);
    LibererTracesCalcul();
    OptionsLibrairies.trace.actif = actif;

    std::ifstream f(dossier / "TraceC.txt", std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    String texte;
    for (size_t i = 0; i + 1 < octets.size(); i += 2)
        texte += char16_t(uint8_t(octets[i]) | uint8_t(octets[i + 1]) << 8);
    std::filesystem::remove_all(dossier);
    const uint32_t horsGrille = B.Base()->ParametresGrille()->PlacesParSemaine();
    const String attendu =
        Format(u"<pose substitut tmp %u place %u durée 1 dom %s (normal %u annulé sur %s, dont nouveau %s)>\r\n",
               {t, horsGrille, SemainesAPI({4, 5}).ToString(), normal, SemainesAPI({4}).ToString(),
                SemainesAPI({4}).ToString()}) +
        Format(u"<substitut tmp devenu %u, compacté sur %s>\r\n", {normal, B.Cours(normal).DomaineCours.ToString()});
    EXPECT_EQ(texte, attendu);
    api->LibererSubstitutTmp(t);
}

// The trial of a place is always taken back, whether the direct service makes room or refuses.
TEST(APISubstitut, ATrialChangesNothing) {
    TBaseAPISubstitutEssai B;
    const uint32_t tmp = B.CoursA(0, 1, EnseignementRemplacement, APoser, SemainesAPI({4}));
    const uint32_t normal = B.CoursA(0, 1);
    bool refuser = false;
    B.Direct.Actions[IServiceSubstitutDirect::kNumero_FairePlaceSubstitut] = [&](TCadreAppel) {
        TypeCours c = B.Cours(normal);
        c.Duree = 5;
        B.Base()->XiCours()->ModifierArticle(normal, c);
        if (refuser) throw EErreurPoseSubstitut(u"pas de place");
    };
    ComPtr<IServiceSubstitut> api = B.Api();
    EXPECT_TRUE(api->SubstitutTmpEstPlacable(tmp, 0, 0, {}));
    EXPECT_EQ(B.Cours(normal).Duree, 1u);
    refuser = true;
    EXPECT_FALSE(api->SubstitutTmpEstPlacable(tmp, 0, 0, {}));
    EXPECT_EQ(B.Cours(normal).Duree, 1u);
    EXPECT_EQ(B.Direct.Nombre(IServiceSubstitutDirect::kNumero_FairePlaceSubstitut), 2u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST(APISubstitut, TheReferenceCourseNamesTheNormalCourseReplaced) {
    TBaseAPISubstitutEssai B;
    const uint32_t n1 = B.CoursA(0, 1), n2 = B.CoursA(2, 1);
    const uint32_t s = B.CoursA(0, 1, EnseignementRemplacement, Pose, SemainesAPI({3, 4, 8}));
    TypeRelationCoursSubstitut r1{0, n1, s, SemainesAPI({3, 4})}, r2{0, n2, s, SemainesAPI({8})};
    B.Base()->XiRelationCoursSubstitut()->CreerArticle(r1);
    B.Base()->XiRelationCoursSubstitut()->CreerArticle(r2);
    ComPtr<IServiceSubstitut> api = B.Api();
    uint32_t normal = 99;
    TypeDomaine annule = SemainesAPI({1});
    api->RemplacementCoursRefEnAnnulationCoursNormal(0, CDomainePlein, normal, annule);
    EXPECT_EQ(normal, 0u);
    EXPECT_TRUE(annule.EstVide());
    api->RemplacementCoursRefEnAnnulationCoursNormal(n1, SemainesAPI({5}), normal, annule);
    EXPECT_EQ(normal, n1);
    EXPECT_EQ(annule, SemainesAPI({5}));
    // The last link decides: its weeks met, or all of them when they do not meet.
    api->RemplacementCoursRefEnAnnulationCoursNormal(s, SemainesAPI({8, 9}), normal, annule);
    EXPECT_EQ(normal, n2);
    EXPECT_EQ(annule, SemainesAPI({8}));
    api->RemplacementCoursRefEnAnnulationCoursNormal(s, SemainesAPI({3}), normal, annule);
    EXPECT_EQ(annule, SemainesAPI({8}));
}

// Who replaces a course: the one new teacher of a substitute with as many teachers, a study hall
// without teacher under teacher 0; a substitute changing no teacher replaces nobody.
TEST(APISubstitut, TheReplacementsOfACourse) {
    TBaseAPISubstitutEssai B;
    TBaseXiBrv* b = B.Base();
    const TypeDomaine semaine = SemainesAPI({5});
    const uint32_t classe = B.NouvelleClasseAPI(u"4A");
    const uint32_t p1 = B.NouveauProfesseur(u"UN"), p2 = B.NouveauProfesseur(u"DEUX"),
                   p3 = B.NouveauProfesseur(u"TROIS");
    TypeMatiere m{};
    b->XiMatiere()->RemplirArticleDefaut(m);
    m.Code = m.Libelle = u"ANG";
    const uint32_t anglais = b->XiMatiere()->CreerArticle(m);
    const uint32_t normal = B.CoursA(4, 2);
    for (uint32_t p : {p1, p2}) B.Lier(normal, p, Professeur, TBaseCoursEssai::Semaines(1, 52));
    B.Lier(normal, classe, Classe, TBaseCoursEssai::Semaines(1, 52));
    auto substitut = [&](TypeStatutCours AStatut, std::vector<uint32_t> AProfs, uint32_t APlace) {
        const uint32_t q = B.CoursA(APlace, 1, AStatut, Pose, semaine);
        for (uint32_t p : AProfs) B.Lier(q, p, Professeur, semaine);
        B.Lier(q, classe, Classe, semaine);
        TypeRelationCoursSubstitut r{0, normal, q, semaine};
        b->XiRelationCoursSubstitut()->CreerArticle(r);
        return q;
    };
    const uint32_t remplace = substitut(EnseignementRemplacement, {p1, p3}, 5);
    TypeRelationCoursRessource lien =
        B.Lien(b->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenre(remplace, Professeur).back());
    ASSERT_EQ(lien.NumeroRessource, p3);
    lien.NumeroMatiere = anglais;
    b->XiRelationCoursRessource()->ModifierArticle(
        b->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenre(remplace, Professeur).back(), lien);
    const uint32_t permanence = substitut(EnseignementPermanence, {}, 4);
    substitut(EnseignementRemplacement, {p1, p2}, 4);
    substitut(EnseignementRemplacement, {p3}, 8);

    ComPtr<IServiceSubstitut> api = B.Api();
    TMultiAssociationCardinalCardinal parRemplacant(0, false);
    TTableauIndices remplacants, matieres;
    api->AjouterRemplacantsPourCours(normal, semaine, drRemplacantsSimplesSeulement, &parRemplacant,
                                     &remplacants, &matieres);
    std::vector<std::pair<uint32_t, uint32_t>> couples;
    uint32_t p = 0, q = 0;
    for (bool encore = parRemplacant.PremierCouple(p, q); encore; encore = parRemplacant.CoupleSuivant(p, q))
        couples.push_back({p, q});
    EXPECT_EQ(couples, (std::vector<std::pair<uint32_t, uint32_t>>{{0, permanence}, {p3, remplace}}));
    ASSERT_EQ(remplacants.Count(), 1);
    EXPECT_EQ(remplacants.GetElement0(0), p3);
    ASSERT_EQ(matieres.Count(), 1);
    EXPECT_EQ(matieres.GetElement0(0), anglais) << "the subject of his link";
    EXPECT_EQ(api->GetMatierePourSubstitut(p1, remplace), B.Cours(remplace).NumeroMatiere)
        << "the course's own";
    // Those within the course's time, once each, in ascending number.
    EXPECT_EQ(api->RemplacantsSurPlacePourCours(normal, semaine), (TCardinalDynArray{remplace, permanence}));
}

TEST(APISubstitut, LunchServicesCountTheClassesLeftOneService) {
    TBaseAPISubstitutEssai B;
    TBaseXiBrv* b = B.Base();
    TParametresGrille* g = b->ParametresGrille();
    const uint32_t ppj = g->PlacesParJour();
    ASSERT_GE(ppj, 8u);
    const uint32_t classe = B.NouvelleClasseAPI(u"4A");
    // Tuesday, places 4 and 5 of the day: services 0 and 1 of the three.
    const uint32_t cours = B.CoursA(ppj + 4, 2, EnseignementNormal, Pose, SemainesAPI({5}));
    B.Lier(cours, classe, Classe, SemainesAPI({5}));
    ComPtr<IServiceSubstitut> api = B.Api();
    EXPECT_EQ(api->GetRemplissageServices(CDomainePlein), TypeTableauRemplissage{}) << "lunch management off";
    g->SetDemiPensionDebutFin(4, 7);
    for (uint32_t s = 0; s < 3; ++s) {
        g->SetDemiPensionServiceActif(s, true);
        g->SetDemiPensionServiceDebutFin(s, 4 + s, 5 + s);
    }
    g->SetDemiPensionActivations(true, true);
    const TypeTableauRemplissage r = api->GetRemplissageServices(CDomainePlein);
    TypeTableauRemplissage attendu{};
    attendu[2][5 - 1][1] = 1;
    EXPECT_EQ(r, attendu);
    // What the engine's substitute constraints read.
    ASSERT_TRUE(G_RemplissageServicesSubstituts);
    EXPECT_EQ(G_RemplissageServicesSubstituts->GetRemplissageServices(b, CDomainePlein), attendu);
}

// A peer is refused the API of the server's own code.
class APISubstitutServeur : public essai_services::TServeurBaseEssai<TBaseAPISubstitutEssai> {};

TEST_F(APISubstitutServeur, APeerCallingItIsRefused) {
    essai_serveur::TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    const uintmax_t taille = TailleBase();
    EXPECT_FALSE(essai_serveur::MessageDuRefus([&] {
                     AppelerEnProcessusADistance(client, IServiceSubstitut::IID);
                 }).empty());
    EXPECT_TRUE(B.Direct.Appels.empty());
    EXPECT_EQ(TailleBase(), taille);
}
