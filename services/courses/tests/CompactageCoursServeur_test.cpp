// The merge of the pieces of a split course behind the data server: the pieces merge when the
// compaction hold falls back to 0 and not while it is held, a remote hold counts for the
// calling connection, a rolled-back hold is given back, a client forces the merge of two
// courses, and the rules of which pieces may merge; the course API stays out of a peer's reach.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/xi/TransactionBase.h"
#include "declarations/courses/ServicesCours.h"
#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "foundation/rtl/DateTime.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "server/core/ModeExclusif.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/CompactageCours.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/tests/APICoursEssai.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include "transport/EvenementsPointAcces.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class CompactageCoursServeur : public essai_services::TServeurBaseEssai<TBaseCoursEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
        // Server counters following the connections, as the base's wiring makes them.
        TGestionnaireInvocateursMultiples* connexions = Serveur->GetGestionnaireInvocateursMultiples();
        Compteurs = TCompteursVerrouillagesBrivel::Creer(
            B.Base(), std::make_unique<TGestionCompteurVerrouillageServeur>(connexions, nullptr, Serveur.get()),
            std::make_unique<TGestionCompteurVerrouillageServeur>(connexions, nullptr, Serveur.get()));
        Direct = TServiceInvocable::Creer<TServiceCoursDirectAPIEssai>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TAPICoursNormal>(B.Liste.get(), B.Base());
        Prof = B.NouveauProfesseur(u"Dupont");
    }
    void TearDown() override {
        Compteurs->OublierServeur();
        TServeurBaseEssai::TearDown();
    }

    // A piece of the split course 77: placed at the start of the week on its weeks, with the
    // teacher on them.
    uint32_t Morceau(const TypeDomaine& ASemaines, uint32_t AIdentifiant = 77) {
        const uint32_t c = B.NouveauCoursPlace(ASemaines);
        TypeCours k = B.Cours(c);
        k.IdentifiantCours = AIdentifiant;
        k.AlternanceAutomatique = true;
        B.Base()->XiCours()->ModifierArticleSansControle(c, k);
        B.Lier(c, Prof, Professeur, ASemaines);
        return c;
    }
    // A father with its children at the given offsets, all on the weeks.
    uint32_t Pere(const TypeDomaine& ASemaines, std::initializer_list<uint32_t> AFils, uint32_t AIdentifiant) {
        const uint32_t p = Morceau(ASemaines, AIdentifiant);
        TypeCours k = B.Cours(p);
        k.Parente = CoursPere;
        B.Base()->XiCours()->ModifierArticleSansControle(p, k);
        uint32_t rang = 0;
        for (uint32_t place : AFils) {
            const uint32_t f = Morceau(ASemaines, AIdentifiant * 10 + ++rang);
            TypeCours e = B.Cours(f);
            e.Parente = CoursFils;
            e.NumeroCoursPere = p;
            e.Place = place;
            B.Base()->XiCours()->ModifierArticleSansControle(f, e);
        }
        return p;
    }
    int32_t Compteur() const { return Compteurs->FPourCompactageCours->FCompteur; }
    bool Existe(uint32_t ACours) const { return B.Base()->XiCours()->Existe(ACours); }

    TCompteursVerrouillagesBrivel* Compteurs = nullptr;
    TServiceCoursDirectAPIEssai* Direct = nullptr;
    uint32_t Prof = 0;
};

TEST_F(CompactageCoursServeur, PiecesMergeWhenTheHoldFallsBackToZero) {
    const uint32_t a = Morceau(TBaseCoursEssai::Semaines(1, 20));
    const uint32_t b = Morceau(TBaseCoursEssai::Semaines(21, 52));
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceCoursDirect> service = Distant<IServiceCoursDirect>(auteur);

    // Held: a recompaction asked meanwhile is not remembered.
    service->VerrouillerCompactage(1, {}, 0);
    EXPECT_EQ(Compteur(), 1);
    service->VerrouillerCompactage(0, std::vector<uint32_t>{b}, 0);
    EXPECT_TRUE(Existe(a) && Existe(b));

    const size_t vues = Notifications(autre);
    service->VerrouillerCompactage(-1, std::vector<uint32_t>{b}, 0);
    EXPECT_EQ(Compteur(), 0);
    // Merged into the family root the recompaction was asked for.
    ASSERT_TRUE(Existe(b));
    EXPECT_FALSE(Existe(a));
    const TypeCours fusion = B.Cours(b);
    EXPECT_EQ(fusion.DomaineCours, TBaseCoursEssai::Semaines(1, 52));
    EXPECT_EQ(fusion.DomainePotentiel, TBaseCoursEssai::Semaines(1, 52));
    EXPECT_TRUE(fusion.AlternanceAutomatique);
    EXPECT_EQ(fusion.NumeroAlternance, B.Base()->RequetesAlternance()->AlternanceDuCours(fusion));
    const std::vector<uint32_t> liens = B.Base()->XiRelationCoursRessource()->NumerosRelationsDuCours(b);
    ASSERT_EQ(liens.size(), 1u);
    EXPECT_EQ(B.Lien(liens[0]).DomaineRelation, TBaseCoursEssai::Semaines(1, 52));
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) > vues; })) << "the merge is committed";
}

TEST_F(CompactageCoursServeur, TheApiRecompactsEveryCourseOrThoseNamed) {
    const uint32_t a1 = Morceau(TBaseCoursEssai::Semaines(1, 20), 77), a2 = Morceau(TBaseCoursEssai::Semaines(21, 52), 77);
    const uint32_t b1 = Morceau(TBaseCoursEssai::Semaines(1, 10), 78), b2 = Morceau(TBaseCoursEssai::Semaines(11, 52), 78);
    const uint32_t c1 = Morceau(TBaseCoursEssai::Semaines(1, 10), 79), c2 = Morceau(TBaseCoursEssai::Semaines(11, 52), 79);
    ComPtr<IServiceCours> api;
    GetServiceCours(B.Liste.get(), api);
    api->RecompacterCours(std::vector<uint32_t>{c2});
    EXPECT_EQ(Existe(c1) + Existe(c2), 1);
    EXPECT_TRUE(Existe(a1) && Existe(a2) && Existe(b1) && Existe(b2)) << "only the family named";

    // Held by the API, released by the API: the courses named then merge.
    api->VerrouillerCompactage();
    api->RecompacterTousCours();
    EXPECT_TRUE(Existe(a1) && Existe(a2));
    api->DeverrouillerCompactageCours(std::vector<uint32_t>{a1});
    EXPECT_EQ(Existe(a1) + Existe(a2), 1);
    EXPECT_TRUE(Existe(b1) && Existe(b2));
    api->RecompacterTousCours();
    EXPECT_EQ(Existe(b1) + Existe(b2), 1);
    EXPECT_EQ(Compteur(), 0);
}

TEST_F(CompactageCoursServeur, ARemoteHoldCountsForTheCallingConnection) {
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceCoursDirect> service = Distant<IServiceCoursDirect>(auteur);
    const std::vector<int32_t> connexions = ConnexionsServeur();
    ASSERT_EQ(connexions.size(), 1u);

    const uint32_t autreConnexion = uint32_t(connexions[0]) + 1000;
    service->VerrouillerCompactage(1, {}, autreConnexion);
    auto& parts = static_cast<TGestionCompteurVerrouillageServeur&>(*Compteurs->FPourCompactageCours).FOriginesVerrous;
    EXPECT_EQ(parts[uint32_t(connexions[0])], 1);
    EXPECT_FALSE(parts.contains(autreConnexion));
    EXPECT_EQ(Compteur(), 1);
}

// The user holding the compaction has his rights lowered to consultation, or his assignment
// taken away, while connected: his release would be refused, so his hold goes at once (another's
// stays), as it would with his connection.
TEST_F(CompactageCoursServeur, AHoldOfAUserWhoseRightsAreWithdrawnIsGivenBack) {
    using namespace essai_utilisateurs;
    TBaseXiUtilisateurs& base = FGestion.Base();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    Distant<IServiceCoursDirect>(autre)->VerrouillerCompactage(1, {}, 0);
    const std::function<void(uint32_t, uint32_t)> retraits[] = {
        [&](uint32_t AGroupe, uint32_t) {
            TypeGroupeUtilisateurs g;
            base.Groupes()->LireArticle(AGroupe, g);
            g.Autorisations = GA_Consult;
            base.Groupes()->ModifierArticle(AGroupe, g);
            NotifiersChangementGroupesUtilisateurs().Notifier(GM_Modification, g.Ident, base.Groupes());
        },
        [&](uint32_t, uint32_t AAffectation) {
            const uint32_t ident = base.Affectations()->IdentDeNumero(AAffectation);
            base.Affectations()->Supprimer(AAffectation);
            NotifiersChangementAffectationsUtilisateurs().Notifier(GM_Suppression, ident, base.Affectations());
        },
    };
    for (size_t i = 0; i < std::size(retraits); ++i) {
        SCOPED_TRACE(i);
        const String login = u"planificateur" + String(1, char16_t(u'0' + i));
        const uint32_t groupe = AjouterGroupe(base, login, GA_Modif);
        const uint32_t compte = AjouterUtilisateur(base, login, login, false, u"mdp");
        const uint32_t affectation = Affecter(base, compte, groupe, Profil);
        TClientServeurEssai& auteur = NouveauClient();
        ASSERT_EQ(auteur.SeConnecter(login, u"mdp"), AutoriseModif);
        Distant<IServiceCoursDirect>(auteur)->VerrouillerCompactage(2, {}, 0);
        EXPECT_EQ(Compteur(), 3);

        retraits[i](groupe, affectation);
        EXPECT_EQ(Compteur(), 1) << "the other's hold stays";
        EXPECT_FALSE(MessageDuRefus([&] { Distant<IServiceCoursDirect>(auteur)->VerrouillerCompactage(-2, {}, 0); })
                         .empty());
        EXPECT_EQ(Compteur(), 1);
    }
}

TEST_F(CompactageCoursServeur, TheHoldPassesWhileAnotherConnectionWorksAlone) {
    const uint32_t a = Morceau(TBaseCoursEssai::Semaines(1, 20));
    const uint32_t b = Morceau(TBaseCoursEssai::Semaines(21, 52));
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& detenteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(detenteur.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TDemanderModeExclusif demande(nullptr, 1);
    ASSERT_TRUE(detenteur.EnvoyerOrdre(demande));
    ASSERT_TRUE(demande.Accepte);
    ComPtr<IServiceCoursDirect> service = Distant<IServiceCoursDirect>(auteur);
    EXPECT_EQ(MessageDuRefus([&] { service->VerrouillerCompactage(1, {}, 0); }), String());
    EXPECT_EQ(Compteur(), 1);
    // A merge is no hold: it waits for the base to be shared again.
    EXPECT_EQ(MessageDuRefus([&] { service->ForcerCompactageCours(a, b); }),
              u"Opération impossible : un autre utilisateur travaille en mode exclusif.");
}

TEST_F(CompactageCoursServeur, ARolledBackHoldIsGivenBack) {
    const uint32_t a = Morceau(TBaseCoursEssai::Semaines(1, 20));
    const uint32_t b = Morceau(TBaseCoursEssai::Semaines(21, 52));
    ComPtr<ITransactionBase> transaction;
    B.Base()->DebuterTransaction(false, transaction);
    // As the server's network base does for each of its transactions.
    std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> infos = Compteurs->CreateInfosRollback();
    std::vector<TInfosTransactionSupplementaire*> brutes;
    for (auto& i : infos) brutes.push_back(i.release());
    transaction->AjouterInfosSupplementaires(brutes);

    Direct->VerrouillerCompactage(1, {}, 0);
    Direct->VerrouillerCompactage(1, {}, 0);
    Direct->VerrouillerCompactage(-1, std::vector<uint32_t>{a}, 0);
    EXPECT_EQ(Compteur(), 1);
    EXPECT_TRUE(Existe(b)) << "still held";
    transaction->Annuler();
    EXPECT_EQ(Compteur(), 0);
}

TEST_F(CompactageCoursServeur, AClientForcesTheMergeOfTwoCourses) {
    const uint32_t a = Morceau(TBaseCoursEssai::Semaines(1, 20), 5);
    const uint32_t b = Morceau(TBaseCoursEssai::Semaines(21, 30), 6);
    const uint32_t ailleurs = Morceau(TBaseCoursEssai::Semaines(31, 40), 7);
    TypeCours k = B.Cours(ailleurs);
    k.Place = 4;
    B.Base()->XiCours()->ModifierArticleSansControle(ailleurs, k);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceCoursDirect> service = Distant<IServiceCoursDirect>(auteur);

    EXPECT_FALSE(service->ForcerCompactageCours(a, ailleurs));
    EXPECT_TRUE(Existe(ailleurs));
    EXPECT_TRUE(service->ForcerCompactageCours(a, b));
    EXPECT_FALSE(Existe(b));
    EXPECT_EQ(B.Cours(a).DomaineCours, TBaseCoursEssai::Semaines(1, 30));
    // A number that is no course does not travel.
    EXPECT_EQ(MessageDuRefus([&] { service->ForcerCompactageCours(a, 999); }), u"Article inexistant");
}

TEST_F(CompactageCoursServeur, WeeksCoveringTheSchoolYearAreKeptAsTheWholeYear) {
    // 36 weeks from Monday 1 September.
    B.Base()->ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2026, 5, 8), EncodeDate(2025, 9, 1));
    B.Base()->RequetesDomaines()->InvaliderDomaineAnnee();
    const TypeDomaine annee = B.Base()->ParametresAnnee()->DomaineAnnee();
    ASSERT_EQ(annee, TBaseCoursEssai::Semaines(1, 36));
    const uint32_t a = Morceau(TBaseCoursEssai::Semaines(1, 20));
    const uint32_t b = Morceau(TBaseCoursEssai::Semaines(21, 36));
    ASSERT_TRUE(CompacterCoursSiPossible(B.Base(), a, b));
    const TypeCours fusion = B.Cours(a);
    EXPECT_EQ(fusion.DomainePotentiel, TBaseCoursEssai::Semaines(1, 52));
    EXPECT_EQ(fusion.DomaineCours, annee) << "the weeks of the course stay as they are";
    EXPECT_EQ(B.Lien(B.Base()->XiRelationCoursRessource()->NumerosRelationsDuCours(a)[0]).DomaineRelation,
              TBaseCoursEssai::Semaines(1, 52));
}

TEST_F(CompactageCoursServeur, WhichPiecesMayMerge) {
    struct TCas {
        const char* Nom;
        std::function<void(TypeCours&)> Modifier;
        bool Compactables;
    };
    const std::vector<TCas> cas{
        {"the same course on other weeks", [](TypeCours&) {}, true},
        {"moved to another place", [](TypeCours& k) { k.Place = 5; }, false},
        {"another duration", [](TypeCours& k) { k.Duree = 2; }, false},
        {"another week kind", [](TypeCours& k) { k.Periode = k.Periode == SemaineB ? SemaineA : SemaineB; }, false},
        {"weeks in common", [](TypeCours& k) { k.DomaineCours = k.DomainePotentiel = TBaseCoursEssai::Semaines(15, 30); }, false},
        {"alternation no longer automatic", [](TypeCours& k) { k.AlternanceAutomatique = false; }, false},
        {"failed and to place", [](TypeCours& k) { k.Etat = EnEchec; }, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t a = Morceau(TBaseCoursEssai::Semaines(1, 20));
        const uint32_t b = Morceau(TBaseCoursEssai::Semaines(21, 52));
        TypeCours k = B.Cours(b);
        c.Modifier(k);
        B.Base()->XiCours()->ModifierArticleSansControle(b, k);
        EXPECT_EQ(CoursCompactables(B.Base(), a, b), c.Compactables);
        Direct->Supprimer(std::vector<uint32_t>{a, b}, {});
    }

    // A teacher's blank subject on one piece reads as the course's own on the other; another
    // subject does not.
    const uint32_t blanche = B.Base()->XiMatiere()->TrouverOuCreerMatiereVide(false);
    const auto matiere = [&](const char16_t* ALibelle) {
        TypeMatiere m;
        B.Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return B.Base()->XiMatiere()->CreerArticleSansControle(m);
    };
    const uint32_t maths = matiere(u"MATHS"), physique = matiere(u"PHYS");
    for (const uint32_t autre : {maths, physique}) {
        SCOPED_TRACE(autre);
        const uint32_t a = Morceau(TBaseCoursEssai::Semaines(1, 20));
        const uint32_t b = Morceau(TBaseCoursEssai::Semaines(21, 52));
        for (const uint32_t c : {a, b}) {
            TypeCours k = B.Cours(c);
            k.NumeroMatiere = maths;
            B.Base()->XiCours()->ModifierArticleSansControle(c, k);
        }
        TXiRelationCoursRessource* liens = B.Base()->XiRelationCoursRessource();
        const uint32_t lienA = liens->NumerosRelationsDuCours(a)[0], lienB = liens->NumerosRelationsDuCours(b)[0];
        TypeRelationCoursRessource la = B.Lien(lienA), lb = B.Lien(lienB);
        la.NumeroMatiere = blanche;
        lb.NumeroMatiere = autre;
        liens->ModifierArticleSansControle(lienA, la);
        liens->ModifierArticleSansControle(lienB, lb);
        EXPECT_EQ(CoursCompactables(B.Base(), a, b), autre == maths);
        Direct->Supprimer(std::vector<uint32_t>{a, b}, {});
    }
}

TEST_F(CompactageCoursServeur, FathersMergeOnlyWithTheirChildrenPairedOff) {
    struct TCas {
        const char* Nom;
        std::initializer_list<uint32_t> FilsA, FilsB;
        bool Fusion;
    };
    for (const TCas& c : {TCas{"no children", {}, {}, true}, TCas{"three and two", {0, 1, 2}, {0, 1}, false},
                          TCas{"children paired in another order", {0, 1}, {1, 0}, true},
                          TCas{"a child without partner", {0, 1}, {0, 3}, false}}) {
        SCOPED_TRACE(c.Nom);
        const uint32_t a = Pere(TBaseCoursEssai::Semaines(1, 20), c.FilsA, 8);
        const uint32_t b = Pere(TBaseCoursEssai::Semaines(21, 52), c.FilsB, 9);
        const size_t avant = B.Base()->XiCours()->NombreArticles();
        EXPECT_EQ(CompacterCoursSiPossible(B.Base(), a, b), c.Fusion);
        EXPECT_EQ(Existe(b), !c.Fusion);
        if (c.Fusion) {
            EXPECT_EQ(B.Base()->XiCours()->NombreArticles(), avant - 1 - c.FilsB.size());
            for (uint32_t f : B.Base()->XiCours()->NumerosCoursFils(a))
                EXPECT_EQ(B.Cours(f).DomaineCours, TBaseCoursEssai::Semaines(1, 52));
        }
        Direct->Supprimer(std::vector<uint32_t>{a, b}, {});
    }
    // A child is never merged on its own.
    const uint32_t p = Pere(TBaseCoursEssai::Semaines(1, 20), {0}, 8);
    const uint32_t q = Pere(TBaseCoursEssai::Semaines(21, 52), {0}, 8);
    EXPECT_FALSE(CompacterCoursSiPossible(B.Base(), B.Base()->XiCours()->NumerosCoursFils(p)[0],
                                          B.Base()->XiCours()->NumerosCoursFils(q)[0]));
    // Recompacting the father's family merges the children with it.
    CompacterFamille(B.Base(), B.Base()->XiCours()->NumerosCoursFils(q)[0]);
    EXPECT_NE(Existe(p), Existe(q));
}

TEST_F(CompactageCoursServeur, ACourseKeptApartIsNotRecompacted) {
    const uint32_t a = Morceau(TBaseCoursEssai::Semaines(1, 20));
    const uint32_t b = Morceau(TBaseCoursEssai::Semaines(21, 52));
    Direct->DesactiverRecompactageCoursNumero(b);
    // The low-level path gives the course an identifier of its own.
    EXPECT_NE(B.Cours(b).IdentifiantCours, 77u);
    EXPECT_EQ(B.Cours(a).IdentifiantCours, 77u);
    Direct->VerrouillerCompactage(0, std::vector<uint32_t>{a, b}, 0);
    EXPECT_TRUE(Existe(a) && Existe(b));
}

TEST_F(CompactageCoursServeur, APeerCannotCallTheCourseApi) {
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    EXPECT_EQ(MessageDuRefus([&] { AppelerEnProcessusADistance(auteur, IServiceCours::IID); }),
              u"L'invocation à distance n'est pas autorisée pour ce type de service");
}

} // namespace
