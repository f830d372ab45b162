// Forecast and historical classes: through the data server the forecast classes made from the
// live classes are one commit the other logged-in client receives and the journal replays, a second
// run makes nothing, refusals change nothing; in process what a change of level carries along.

#include "services/structure/tests/GroupesEssai.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_groupes;

class ServicesClassesPrevServeur : public GroupesServeur {};

std::vector<String> NomsClassesPrev(TXiClassePrev* ATable) {
    std::vector<uint32_t> numeros;
    ATable->TousLesNumeros(numeros);
    std::vector<String> noms;
    for (uint32_t n : numeros)
        if (n != ATable->NumeroClassePrevVide()) noms.push_back(ATable->GetArticleExistant(n)->Contenu().Nom);
    std::sort(noms.begin(), noms.end());
    return noms;
}

} // namespace

TEST_F(ServicesClassesPrevServeur, ForecastClassesAreMadeFromTheClassesOnceInOneCommit) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceClassePrev> service = Distant<IServiceClassePrev>(auteur);
    ComPtr<IServiceClassePrev> brut = Distant<IServiceClassePrev>(auteur, true);
    TXiClassePrev* prev = B.Base()->XiClassePrev();
    const uint32_t classe4A = B.NouvelleClasse(u"4A");
    B.NouvelleClasse(u"3B");
    // 4A of 25 pupils follows two study codes: each receives the whole headcount.
    ModifierLigneLue<TypeClasse>(B.Base()->XiClasse(), classe4A, [](TypeClasse& c) { c.Effectif = 25; });
    std::vector<uint32_t> mefs;
    for (const char16_t* code : {u"4GEN", u"4BIL"}) {
        TypeMEF m{};
        B.Base()->XiMEF()->RemplirArticleDefaut(m);
        m.Code = code;
        mefs.push_back(B.Base()->XiMEF()->CreerArticle(m));
        TypeRelationClasseMEF l{};
        B.Base()->XiRelationClasseMEF()->RemplirArticleDefaut(l);
        l.NumeroClasse = classe4A;
        l.NumeroMEF = mefs.back();
        B.Base()->XiRelationClasseMEF()->CreerArticle(l);
    }
    ASSERT_NE(B.Base()->XiClasse()->NumeroClasseVide(), 0u);
    uint32_t existante = 0;
    TypeClassePrev p;
    prev->RemplirArticleDefaut(p);
    p.Nom = u"3B";
    existante = prev->CreerArticle(p);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    // One forecast class per class without one, the reserved class left out, with its level.
    service->CreerAPartirDesClasses();
    EXPECT_EQ(NomsClassesPrev(prev), (std::vector<String>{u"3B", u"4A"}));
    const uint32_t quatre = prev->NumeroClassePrevDeNom(u"4A");
    EXPECT_EQ(prev->GetArticleExistant(quatre)->Contenu().NumeroNiveau, B.Base()->XiNiveau()->Niveau4EME());
    for (uint32_t mef : mefs)
        EXPECT_EQ(B.Base()->XiRelationClassePrevMEF()->EffectifDeLaClassePrevPourMEF(quatre, mef), 25u);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    service->CreerAPartirDesClasses();
    EXPECT_EQ(NomsClassesPrev(prev), (std::vector<String>{u"3B", u"4A"})) << "nothing the second time";

    // Refusals change nothing.
    essaitcp::Traiter(50);
    const size_t apres = Notifications(autre);
    const uintmax_t taille = TailleBase();
    uint32_t cree = 0;
    const std::function<void()> refus[] = {
        [&] { service->Creer(u"4A", cree); },
        [&] { service->ModifierNom(existante, u"4A"); },
        [&] { brut->ModifierNom(999999, u"X"); },
        [&] { brut->ModifierNiveau(prev->IdentDeNumero(quatre), 999999); },
        [&] { Distant<IServiceClassePrev>(lecteur)->Creer(u"Lu", cree); },
        [&] { Distant<IServiceClasseHistorique>(lecteur)->Creer(u"Ancienne", B.Base()->XiNiveau()->Niveau5EME(), cree); },
    };
    for (size_t k = 0; k < std::size(refus); ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(MessageDuRefus(refus[k]).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), apres);
    EXPECT_EQ(TailleBase(), taille);
    EXPECT_EQ(prev->GetArticleExistant(existante)->Contenu().Nom, u"3B");

    // A historical class made and deleted, each one commit.
    ComPtr<IServiceClasseHistorique> historiques = Distant<IServiceClasseHistorique>(auteur);
    uint32_t ancienne = 0;
    historiques->Creer(u"5C", B.Base()->XiNiveau()->Niveau5EME(), ancienne);
    ASSERT_TRUE(B.Base()->XiClasseHistorique()->Existe(ancienne));
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == apres + 1; }));

    auto relue = Relue("copie.tlx");
    EXPECT_EQ(NomsClassesPrev(relue->BaseXi->XiClassePrev()), (std::vector<String>{u"3B", u"4A"}));
    EXPECT_NE(relue->BaseXi->XiClasseHistorique()->NumeroDeIdent(B.Base()->XiClasseHistorique()->IdentDeNumero(ancienne)),
              0u);
}

// A change of level detaches the forecast services from their alignments and moves their
// forecast courses, unless the level is the same.
TEST(ServiceClassePrev, ALevelChangeCarriesToTheForecastServicesAndCourses) {
    struct Cas {
        const char* Libelle;
        bool MemeNiveau;
        bool NiveauZero;
        bool AvecCours;
    };
    const Cas cas[] = {
        {"the same level", true, false, true},
        {"another level", false, false, true},
        {"level 0", false, true, true},
        {"a service without a forecast course", false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TBaseGroupesEssai b;
        TRemplacantEssai& services = b.Remplacer<IServiceServicePrevisionnel>();
        TRemplacantEssai& cours = b.Remplacer<IServiceCoursPrevisionnel>();
        std::vector<std::pair<uint32_t, uint32_t>> niveaux;
        cours.Actions[IServiceCoursPrevisionnel::kNumero_ModifierNiveau] = [&](TCadreAppel a) {
            niveaux.emplace_back(*static_cast<uint32_t*>(a[1]), *static_cast<uint32_t*>(a[2]));
        };
        TXiNiveau* n = b.Base()->XiNiveau();
        TXiClassePrev* prev = b.Base()->XiClassePrev();
        TypeClassePrev p;
        prev->RemplirArticleDefaut(p);
        p.Nom = u"4A";
        p.NumeroNiveau = n->Niveau4EME();
        const uint32_t classe = prev->CreerArticle(p);
        TypeServicePrevisionnel s{};
        b.Base()->XiServicePrevisionnel()->RemplirArticleDefaut(s);
        s.Ident = b.Base()->XiServicePrevisionnel()->ProchainIdent();
        s.NumeroClassePrev = classe;
        const uint32_t service = b.Base()->XiServicePrevisionnel()->CreerArticleSansControle(s);
        uint32_t coursPrev = 0;
        if (c.AvecCours) {
            TypeCoursPrevisionnel cp{};
            b.Base()->XiCoursPrevisionnel()->RemplirArticleDefaut(cp);
            cp.Ident = b.Base()->XiCoursPrevisionnel()->ProchainIdent();
            cp.NumeroServicePrev = service;
            cp.NumeroNiveau = n->Niveau4EME();
            coursPrev = b.Base()->XiCoursPrevisionnel()->CreerArticleSansControle(cp);
        }
        const uint32_t nouveau = c.MemeNiveau ? n->Niveau4EME() : c.NiveauZero ? 0 : n->Niveau3EME();
        b.Service<IServiceClassePrev>()->ModifierNiveau(classe, nouveau);
        EXPECT_EQ(prev->GetArticleExistant(classe)->Contenu().NumeroNiveau, nouveau);
        EXPECT_EQ(services.Nombre(IServiceServicePrevisionnel::kNumero_DetacherDAlignement), c.MemeNiveau ? 0u : 1u);
        std::vector<std::pair<uint32_t, uint32_t>> attendus;
        if (!c.MemeNiveau && c.AvecCours) attendus.emplace_back(coursPrev, nouveau);
        EXPECT_EQ(niveaux, attendus);
    }
}

// The deletion of a forecast class takes its root forecast services through their service; a
// historical class goes alone.
TEST(ServiceClassePrev, DeletionsTakeTheRootServicesAlong) {
    TBaseGroupesEssai b;
    TRemplacantEssai& services = b.Remplacer<IServiceServicePrevisionnel>();
    TXiServicePrevisionnel* t = b.Base()->XiServicePrevisionnel();
    // The stand-in deletes a root with the services under it, as the forecast services do.
    std::vector<uint32_t> supprimes;
    services.Actions[IServiceServicePrevisionnel::kNumero_SupprimerTableau] = [&](TCadreAppel a) {
        const auto& tableau = *static_cast<std::span<const uint32_t>*>(a[1]);
        supprimes.assign(tableau.begin(), tableau.end());
        std::vector<uint32_t> tous;
        t->TousLesNumeros(tous);
        for (uint32_t racine : supprimes) {
            for (uint32_t n : tous)
                if (n != racine && t->Existe(n) && t->GetArticleExistant(n)->Contenu().NumeroServicePere == racine)
                    t->Supprimer(n);
            t->Supprimer(racine);
        }
    };
    TXiClassePrev* prev = b.Base()->XiClassePrev();
    uint32_t classe = 0;
    b.Service<IServiceClassePrev>()->Creer(u"4A", classe);
    auto service = [&](bool APere, uint32_t APereDe) {
        TypeServicePrevisionnel s{};
        t->RemplirArticleDefaut(s);
        s.Ident = t->ProchainIdent();
        s.NumeroClassePrev = classe;
        s.EstPere = APere;
        const uint32_t n = t->CreerArticleSansControle(s);
        s.NumeroServicePere = APereDe ? APereDe : n;
        t->ModifierArticleSansControle(n, s);
        return n;
    };
    const uint32_t racine = service(true, 0);
    service(true, racine);  // a father under the root: not a root
    service(false, racine); // a son
    b.Service<IServiceClassePrev>()->Supprimer(classe);
    EXPECT_FALSE(prev->Existe(classe));
    EXPECT_EQ(supprimes, std::vector<uint32_t>{racine});

    uint32_t ancienne = 0;
    ComPtr<IServiceClasseHistorique> h = b.Service<IServiceClasseHistorique>();
    h->Creer(u"5C", b.Base()->XiNiveau()->Niveau5EME(), ancienne);
    h->Supprimer(ancienne);
    EXPECT_FALSE(b.Base()->XiClasseHistorique()->Existe(ancienne));
}
