// The course API of the server's own code over stand-ins of the services it forwards to: the
// subscribers learn of each course before and after the call (also when the call raises), with
// the course's own path switched off and the API's notifications held back meanwhile; nothing
// is told in simulation; the duplications that must make one course refuse to make several;
// a split over the whole year does nothing; the unplacing holds the compaction.

#include "data/xi/Publisher.h"
#include "data/xi/TransactionBase.h"
#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/ServiceLibelleCours.h"
#include "services/courses/tests/APICoursEssai.h"
#include "services/courses/tests/CoursEssai.h"
#include "tables/timetable/TableBrv_LibelleCours.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <gtest/gtest.h>

namespace {

struct TEvenementRecu {
    String Objet;
    int32_t Operation;
    uint32_t Article;
    bool AvecArgument;
    bool operator==(const TEvenementRecu&) const = default;
};

class APICoursNormal : public ::testing::Test {
protected:
    APICoursNormal() {
        Direct = TServiceInvocable::Creer<TServiceCoursDirectAPIEssai>(B.Liste.get(), B.Base());
        Api = TServiceInvocable::Creer<TAPICoursNormal>(B.Liste.get(), B.Base());
        Placement = new TPlacementCoursAPIEssai(B.Base());
        RecenserEssai<IServicePlacementCoursDirect>(B.Liste.get(), Placement.get());
        TCompteursVerrouillagesBrivel::Creer(B.Base(), std::make_unique<TGestionCompteurVerrouillage>(),
                                             std::make_unique<TGestionCompteurVerrouillage>());
        const String api[] = {evenements::API};
        B.Base()->Publisher()->Abonner(api, {&Recevoir, this});
    }
    ~APICoursNormal() override {
        const String api[] = {evenements::API};
        B.Base()->Publisher()->Desabonner(api, {&Recevoir, this});
    }
    static void Recevoir(void* AObjet, TPublisher*, std::span<const String> AEvenement, void* AArg) {
        auto* moi = static_cast<APICoursNormal*>(AObjet);
        if (AEvenement.empty()) return;
        int32_t operation = 0;
        uint32_t article = 0;
        TPublisherStd::OpEtArticle(AEvenement.subspan(1), operation, article);
        moi->Recus.push_back({AEvenement[0], operation, article, AArg != nullptr});
    }
    std::vector<TEvenementRecu> RecusDe(const char16_t* AObjet) const {
        std::vector<TEvenementRecu> r;
        for (const TEvenementRecu& e : Recus)
            if (e.Objet == AObjet) r.push_back(e);
        return r;
    }
    IServiceCours* Cours() { return Api; }
    static TypeDomaine Annee() { return TBaseCoursEssai::Semaines(1, 52); }

    TBaseCoursEssai B;
    TServiceCoursDirectAPIEssai* Direct = nullptr;
    TAPICoursNormal* Api = nullptr;
    ComPtr<TPlacementCoursAPIEssai> Placement;
    std::vector<TEvenementRecu> Recus;
};

constexpr const char16_t* kCours = evenements::APICoursNormal;

TEST_F(APICoursNormal, CreationTellsEachNewCourseAfterwardsAndNothingInSimulation) {
    const TCardinalDynArray crees =
        Cours()->CreerCoursSimples(2, SemaineAB, Annee(), 1, 0, {}, Professeur, 0, false, 0);
    ASSERT_EQ(crees.size(), 2u);
    EXPECT_EQ(RecusDe(kCours), (std::vector<TEvenementRecu>{{kCours, opApresCreation, crees[0], true},
                                                            {kCours, opApresCreation, crees[1], true}}));
    EXPECT_FALSE(B.Base()->Publisher()->GetBlocageApi());
    EXPECT_EQ(Cours()->CreerCoursSimple(SemaineAB, Annee(), 1, 0, {}, Professeur, 0, false, 0), crees[1] + 1);

    Recus.clear();
    ComPtr<ITransactionBase> simulation;
    B.Base()->DebuterTransaction(true, simulation);
    const TCardinalDynArray simules =
        Cours()->CreerCoursSimples(1, SemaineAB, Annee(), 1, 0, {}, Professeur, 0, false, 0);
    EXPECT_EQ(simules.size(), 1u);
    EXPECT_TRUE(B.Base()->XiCours()->Existe(simules[0]));
    simulation->Annuler();
    EXPECT_TRUE(Recus.empty());
    EXPECT_FALSE(B.Base()->Publisher()->GetBlocageApi());
}

TEST_F(APICoursNormal, ModificationFramesTheCallEvenWhenItRaises) {
    const uint32_t c = B.NouveauCoursPlace(Annee());
    bool bloqueePendant = false;
    Direct->PendantAppel = [&] {
        bloqueePendant = B.Base()->Publisher()->GetBlocageApi();
        // The course's own after-path is off during the call: nobody hears this one.
        B.Base()->Publisher()->NotifierApi(kCours, opApresModification, nullptr, c);
    };
    EXPECT_TRUE(Cours()->ModifierAlternanceCours(c, Annee(), 3).Empty());
    EXPECT_TRUE(bloqueePendant);
    EXPECT_EQ(RecusDe(kCours), (std::vector<TEvenementRecu>{{kCours, opAvantModification, c, true},
                                                            {kCours, opApresModification, c, true}}));
    EXPECT_EQ(B.Cours(c).NumeroAlternance, 3u);

    // The path is on again afterwards.
    Recus.clear();
    B.Base()->Publisher()->NotifierApi(kCours, opApresModification, nullptr, c);
    EXPECT_EQ(RecusDe(kCours).size(), 1u);

    Recus.clear();
    Direct->PendantAppel = nullptr;
    Direct->CoursRefuse = c;
    EXPECT_THROW(Cours()->ModifierAlternanceCours(c, Annee(), 4), Exception);
    EXPECT_EQ(RecusDe(kCours), (std::vector<TEvenementRecu>{{kCours, opAvantModification, c, true},
                                                            {kCours, opApresModification, c, true}}));
    EXPECT_FALSE(B.Base()->Publisher()->GetBlocageApi());

    // A course missing when modified is told as deleted; its refusal comes back as a set.
    Recus.clear();
    Direct->CoursRefuse = 0;
    const TypeRefus refus = Cours()->ModifierAlternanceCours(999, Annee(), 4);
    EXPECT_TRUE(refus.Contains(CODE_REFUS_COURS_INEXISTANT));
    EXPECT_EQ(RecusDe(kCours), (std::vector<TEvenementRecu>{{kCours, opAvantSuppression, 999, false},
                                                            {kCours, opApresSuppression, 999, false}}));
}

TEST_F(APICoursNormal, DeletionTellsTheResourcesFirstThenTheCourseGone) {
    const uint32_t c = B.NouveauCoursPlace(Annee());
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    B.Lier(c, prof, Professeur, Annee());
    std::vector<uint32_t> profsAnnonces;
    const String ressource[] = {evenements::API, evenements::RESSOURCE};
    struct TCapture {
        static void Recevoir(void* AObjet, TPublisher*, std::span<const String>, void* AArg) {
            auto* e = static_cast<TEvenementRessourcesCours*>(AArg);
            if (e->Genre == Professeur) *static_cast<std::vector<uint32_t>*>(AObjet) = e->Ressources;
        }
    };
    B.Base()->Publisher()->Abonner(ressource, {&TCapture::Recevoir, &profsAnnonces});

    EXPECT_TRUE(Cours()->SupprimerCours(c, {}).Empty());
    B.Base()->Publisher()->Desabonner(ressource, {&TCapture::Recevoir, &profsAnnonces});
    EXPECT_EQ(profsAnnonces, std::vector<uint32_t>{prof});
    EXPECT_EQ(RecusDe(kCours), (std::vector<TEvenementRecu>{{kCours, opAvantSuppression, c, true},
                                                            {kCours, opApresSuppression, c, false}}));
    EXPECT_EQ(Direct->Supprimes, std::vector<uint32_t>{c});
}

TEST_F(APICoursNormal, DuplicationsOfOneCourseAnswerOneOrRaise) {
    const uint32_t modele = B.NouveauCoursPlace(Annee());
    EXPECT_NE(Cours()->DupliquerUnique(modele, Annee(), 1, true), 0u);
    EXPECT_EQ(Direct->DernierMode, dupCreerSurModeleSansLesSalles);
    Direct->CopiesParDuplication = 0;
    EXPECT_EQ(Cours()->DupliquerCoursEnSimple(modele, Annee(), 1), 0u);
    EXPECT_EQ(Direct->DernierMode, dupDupliquerEnSimple);

    Direct->CopiesParDuplication = 2;
    for (const bool enSimple : {false, true}) {
        SCOPED_TRACE(enSimple);
        try {
            enSimple ? Cours()->DupliquerCoursEnSimple(modele, Annee(), 1) : Cours()->DupliquerUnique(modele, Annee(), 1, false);
            ADD_FAILURE() << "two courses made";
        } catch (ETropCoursCrees& e) {
            EXPECT_EQ(e.Message(), String(enSimple ? u"TAPICoursNormal.DupliquerCoursEnSimple" : u"TAPICoursNormal.DupliquerUnique") +
                                       u" a anormalement créé plus d'un cours");
            EXPECT_EQ(e.FListeCours.size(), 2u);
        }
        EXPECT_EQ(Direct->DernierMode, enSimple ? dupDupliquerEnSimple : dupCreerSurModele);
    }
    // The courses made are told all the same.
    EXPECT_EQ(RecusDe(kCours).back().Operation, opApresCreation);
}

TEST_F(APICoursNormal, SplitHappensOnlyWhenACourseReachesOutsideTheWeeks) {
    const uint32_t c = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 20));
    struct TCas {
        TypeDomaine Domaine;
        int32_t Fractionnements;
        const char* Nom;
    };
    for (const TCas& cas : {TCas{Annee(), 0, "the whole year"}, TCas{TBaseCoursEssai::Semaines(1, 30), 0, "around the course"},
                            TCas{TBaseCoursEssai::Semaines(1, 10), 1, "inside the course"}}) {
        SCOPED_TRACE(cas.Nom);
        Direct->Fractionnements = 0;
        Recus.clear();
        uint32_t cree = 99;
        EXPECT_TRUE(Cours()->Fractionner(c, cas.Domaine, cree).Empty());
        EXPECT_EQ(cree, 0u);
        EXPECT_EQ(Direct->Fractionnements, cas.Fractionnements);
        EXPECT_EQ(RecusDe(kCours).size(), size_t(2 * cas.Fractionnements));
    }
}

TEST_F(APICoursNormal, CalendarAlternationsGoCourseByCourse) {
    std::vector<uint32_t> cours;
    for (int i = 0; i < 4; ++i) {
        const uint32_t c = B.NouveauCoursPlace(Annee());
        TypeCours k = B.Cours(c);
        k.NumeroCalendrier = i == 3 ? 0 : 1;
        k.AlternanceAutomatique = i != 1;
        B.Base()->XiCours()->ModifierArticleSansControle(c, k);
        cours.push_back(c);
    }
    Direct->CoursRefuse = cours[0];
    Cours()->MajAlternancesCoursDuCalendrier(Annee(), 1, true);
    EXPECT_EQ(Direct->Alternances, std::vector<uint32_t>{cours[2]});
    Direct->Alternances.clear();
    Direct->CoursRefuse = 0;
    Cours()->MajAlternancesCoursDuCalendrier(Annee(), 1, false);
    EXPECT_EQ(Direct->Alternances, (std::vector<uint32_t>{cours[0], cours[1], cours[2]}));
}

TEST_F(APICoursNormal, UnplacingHoldsTheCompactionAndPlacingReportsTheObstacles) {
    const uint32_t c = B.NouveauCoursPlace(Annee());
    EXPECT_TRUE(Cours()->DeposerCours(c, Annee(), {}).Empty());
    EXPECT_TRUE(Placement->CompactageTenuPendantDepose);
    EXPECT_FALSE(GetCompteursVerrouillages(B.Base())->FPourCompactageCours->EstVerrouille());
    EXPECT_EQ(Placement->Deposes, std::vector<uint32_t>{c});

    TypeResultatPlacement resultat;
    Cours()->Placer(c, 3, SemaineAB, 1, Annee(), {}, resultat);
    EXPECT_EQ(resultat.ConditionsBloquantes, TypeObstaclesSuperposition{rasGenantsSimples});
    EXPECT_EQ(resultat.CousinsGenants, std::vector<uint32_t>{7});

    // Making room for a substitute is a study: the placement's answer, the hold given back.
    TypeResultatPlacement etude;
    Cours()->FairePlacePourSubstitut(c, TypePlaceEtDuree{3, 1, SemaineAB, {}}, Annee(), 0, etude);
    EXPECT_EQ(etude.ConditionsBloquantes, TypeObstaclesSuperposition{rasGenantsSimples});
    EXPECT_FALSE(GetCompteursVerrouillages(B.Base())->FPourCompactageCours->EstVerrouille());
    // It refuses the unreliable cancellations.
    EXPECT_THROW(Cours()->FairePlacePourSubstitut(c, {}, Annee(), 1u << 4, resultat), EArgumentInvalide);
}

// The services that must take a row out of courses before deleting it go through the API.
TEST_F(APICoursNormal, ALabelGoesOnceItsCoursesLostItThroughTheApi) {
    TServiceLibelleCours* libelles = TServiceInvocable::Creer<TServiceLibelleCours>(B.Liste.get(), B.Base());
    const auto libelle = [&] {
        uint32_t n = 0;
        libelles->Creer(u"TP", n);
        return n;
    };
    const auto porteur = [&](uint32_t ALibelle) {
        const uint32_t c = B.NouveauCoursPlace(Annee());
        TypeCours k = B.Cours(c);
        k.NumeroLibelle = ALibelle;
        B.Base()->XiCours()->ModifierArticleSansControle(c, k);
        return c;
    };
    const uint32_t tp = libelle();
    const uint32_t c = porteur(tp);
    libelles->Supprimer(tp);
    EXPECT_FALSE(B.Base()->XiLibelleCours()->Existe(tp));
    EXPECT_EQ(B.Cours(c).NumeroLibelle, 0u);

    const uint32_t garde = libelle();
    const uint32_t verrouille = porteur(garde);
    Direct->CoursRefuse = verrouille;
    EXPECT_THROW(libelles->Supprimer(garde), Exception);
    EXPECT_TRUE(B.Base()->XiLibelleCours()->Existe(garde));
}

} // namespace
