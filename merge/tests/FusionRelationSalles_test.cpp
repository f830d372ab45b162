// Rooms joining room groups: a room the destination group can take comes in after the
// destination's own priorities; one it cannot take stays out, takes the availabilities of its
// source group and marks the run's results; a second run adds nothing.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "merge/CustomFusionBasesTlx.h"
#include "merge/tables/FusionRelationSalles.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceDisponibilite.h"
#include "services/courses/tests/CoursEssai.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace essai_fusion_relation_salles {

class TFusionRelationSallesEssai : public TCustomFusionBasesTlx {
public:
    using TCustomFusionBasesTlx::TCustomFusionBasesTlx;
    void InitialiserFusionsTables() override {
        AjouterFusionTable(new TFusionRelationSalles({MF_Fusion, MF_Conversion}));
    }
    using TCustomFusionBasesTlx::SetParametresFusion;
};

struct Salle {
    const char16_t* Nom;
    int32_t Occurrences;
    uint32_t Capacite = 0;
    bool AutreSite = false;
};

class FusionRelationSalles : public ::testing::Test {
protected:
    void SetUp() override {
        TServiceInvocable::Creer<TServiceDisponibilite>(Dest.Liste.get(), Dest.Base());
        for (TBaseCoursEssai* b : {&Src, &Dest}) {
            TParametresGrille* g = b->Base()->ParametresGrille();
            g->ChargerPremierJourSemaine(2);
            g->ChargerDecoupage(8, 1);
            g->ChargerDureeSequence(DureeDepuisEntierSurEntier(60, 1440));
            g->ChargerJoursOuvres({true, true, true, true, true, false, false});
            b->Base()->ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 3),
                                                                    EncodeDate(2025, 9, 1));
        }
        Record.Initialiser();
        Parametres = std::make_unique<TNetParametresFusion>(MF_Fusion, &Record);
        Parametres->SetModeEnCours(MF_Fusion);
        Fusion = TFusionBases::Creer<TFusionRelationSallesEssai>(Src.Couple.Net.get(), Dest.Couple.Net.get());
        Fusion->SetParametresFusion(Parametres.get());
    }
    void TearDown() override { Fusion->SetParametresFusion(nullptr); }

    static uint32_t Creer(TBaseCoursEssai& B, const Salle& AS) {
        TXiSalle* t = B.Base()->XiSalle();
        TypeSalle s{};
        t->RemplirArticleDefaut(s);
        s.Ident = t->ProchainIdent();
        s.Nom = AS.Nom;
        s.NombreDOccurences = AS.Occurrences;
        s.Capacite = AS.Capacite;
        s.NumeroSite = B.Base()->XiSite()->NumeroSitePrincipal();
        if (AS.AutreSite) {
            TypeSite autre{};
            B.Base()->XiSite()->RemplirArticleDefaut(autre);
            autre.Ident = B.Base()->XiSite()->ProchainIdent();
            autre.Nom = u"Annexe";
            s.NumeroSite = B.Base()->XiSite()->CreerArticleSansControle(autre);
        }
        return t->CreerArticleSansControle(s);
    }
    // The room in both bases, translated.
    uint32_t Commune(const Salle& AS, const Salle& ADest) {
        const uint32_t src = Creer(Src, AS);
        Fusion->AjouterTranslation(ClassOf<TXiSalle>(), src, Creer(Dest, ADest));
        return src;
    }
    uint32_t Commune(const Salle& AS) { return Commune(AS, AS); }
    static void Relier(TBaseCoursEssai& B, uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite) {
        TXiRelationSalles* t = B.Base()->XiRelationSalles();
        ASSERT_NE(
            t->CreerArticleSansControle(TypeRelationSalles{t->ProchainIdent(), AGroupe, ASalle, APriorite}),
            0u);
    }
    uint32_t Dst(uint32_t ASrc) { return Fusion->TranslaterCle(ClassOf<TXiSalle>(), ASrc, true) ? ASrc : 0; }
    void Passe() {
        TFusionTable_* m = Fusion->FusionTable(ClassOf<TXiRelationSalles>());
        m->InitialiserTables();
        ComPtr<IErreur> erreur;
        m->PreparerFusion(erreur);
        ASSERT_EQ(erreur.get(), nullptr);
        m->FusionnerArticles(erreur);
        EXPECT_EQ(erreur.get(), nullptr);
        m->TerminerFusion(erreur);
        EXPECT_EQ(Record.ParametreLocal, nullptr);
    }
    // "group room" -> priority in the destination.
    std::map<std::string, uint32_t> Relations() {
        std::map<std::string, uint32_t> r;
        TBaseXiBrv* b = Dest.Base();
        for (uint32_t n : *b->XiRelationSalles()) {
            TypeRelationSalles rel{};
            b->XiRelationSalles()->LireArticle(n, rel);
            TypeSalle g{}, s{};
            b->XiSalle()->LireArticle(rel.NumeroGroupe, g);
            b->XiSalle()->LireArticle(rel.NumeroSalle, s);
            r[ToUtf8(g.Nom) + " " + ToUtf8(s.Nom)] = rel.PrioriteSalle;
        }
        return r;
    }

    TBaseCoursEssai Src;
    TBaseCoursEssai Dest;
    TypeParametreTlxFusion Record;
    std::unique_ptr<TNetParametresFusion> Parametres;
    std::unique_ptr<TFusionRelationSallesEssai> Fusion;
};

TEST_F(FusionRelationSalles,
       UneSalleAdmiseVientApresLesPrioritesDeLaDestinationUneRefuseePrendLesDisponibilitesDuGroupe) {
    const uint32_t labos = Commune({u"Labos", 5});
    const uint32_t vide = Commune({u"Vide", 2});
    for (auto [nom, priorite] : {std::pair{u"L1", 1u}, {u"L2", 2u}, {u"L3", 3u}})
        Relier(Dest, Dst(labos), Creer(Dest, {nom, 1}), priorite);
    const uint32_t l4 = Commune({u"L4", 1});
    const uint32_t v1 = Commune({u"V1", 1});
    // Four occurrences where the destination's group has one left.
    const uint32_t gros = Commune({u"Gros", 4});
    Relier(Src, labos, l4, 1);
    Relier(Src, vide, v1, 1);
    Relier(Src, labos, gros, 2);
    // The source group's availability, given to the room that stays out.
    TXiDisponibilite* dispos = Src.Base()->XiDisponibilite();
    TypeDisponibilite d{dispos->ProchainIdent(),         GA_Salle, labos, 2, 4, GD_IndisponibiliteDure,
                        TBaseCoursEssai::Semaines(1, 30)};
    ASSERT_NE(dispos->CreerArticleSansControle(d), 0u);

    Passe();
    const std::map<std::string, uint32_t> attendu{
        {"Labos L1", 1}, {"Labos L2", 2}, {"Labos L3", 3}, {"Labos L4", 1 + 3 + 1}, {"Vide V1", 1}};
    EXPECT_EQ(Relations(), attendu);
    EXPECT_TRUE(Record.ResultatsFusion.FusionRelationSallesEnErreur);
    const std::vector<uint32_t> recues =
        Dest.Base()->XiDisponibilite()->NumerosDisponibilitesDeLArticle(Dst(gros), GA_Salle);
    ASSERT_EQ(recues.size(), 1u);
    TypeDisponibilite r{};
    Dest.Base()->XiDisponibilite()->LireArticle(recues[0], r);
    EXPECT_EQ(std::pair(r.PlaceDebut, r.PlaceFin), std::pair(2u, 4u));
    EXPECT_EQ(r.GenreDisponibilite, GD_IndisponibiliteDure);

    Passe();
    EXPECT_EQ(Relations(), attendu) << "merged again: nothing added";
    EXPECT_EQ(Dest.Base()->XiDisponibilite()->NumerosDisponibilitesDeLArticle(Dst(gros), GA_Salle).size(), 1u)
        << "the refused room keeps one copy";
}

TEST_F(FusionRelationSalles, LeTestDAdmission) {
    TBaseXiBrv* b = Dest.Base();
    const uint32_t groupe = Creer(Dest, {u"G", 4, 20});
    const uint32_t autre = Creer(Dest, {u"Autre", 3});
    const uint32_t sousGroupe = Creer(Dest, {u"SG", 2});
    Relier(Dest, groupe, sousGroupe, 1); // two of its four occurrences taken
    const uint32_t dansAutre = Creer(Dest, {u"DansAutre", 1});
    Relier(Dest, autre, dansAutre, 1);
    const uint32_t porteur = Creer(Dest, {u"Porteur", 2});
    const uint32_t interne = Creer(Dest, {u"Interne", 2});
    Relier(Dest, porteur, interne, 1);
    // The group is unavailable at places 10 to 12; wishes never conflict.
    auto dispo = [&](uint32_t ASalle, uint32_t ADebut, uint32_t AFin, TypeGenreDisponibilite AGenre) {
        TXiDisponibilite* t = b->XiDisponibilite();
        TypeDisponibilite d{
            t->ProchainIdent(), GA_Salle, ASalle, ADebut, AFin, AGenre, TBaseCoursEssai::Semaines(1, 30)};
        EXPECT_NE(t->CreerArticleSansControle(d), 0u);
        return ASalle;
    };
    dispo(groupe, 10, 12, GD_IndisponibiliteSouple);
    // A group of two occurrences with two placed courses at the first place on weeks 1 to 10,
    // one of them up to week 30.
    const uint32_t plein = Creer(Dest, {u"Plein", 2});
    Dest.Lier(Dest.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 30)), plein, ::Salle,
              TBaseCoursEssai::Semaines(1, 30));
    Dest.Lier(Dest.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 10)), plein, ::Salle,
              TBaseCoursEssai::Semaines(1, 10));
    auto avecCours = [&](const char16_t* ANom, uint32_t ADebut, uint32_t AFin) {
        const uint32_t salle = Creer(Dest, {ANom, 1});
        Dest.Lier(Dest.NouveauCoursPlace(TBaseCoursEssai::Semaines(ADebut, AFin)), salle, ::Salle,
                  TBaseCoursEssai::Semaines(ADebut, AFin));
        return salle;
    };
    // A room with a course placed at place 10, where the group is unavailable.
    auto coursALaPlace10 = [&](const char16_t* ANom) {
        const uint32_t salle = Creer(Dest, {ANom, 1});
        const uint32_t n = Dest.NouveauCoursPlace(TBaseCoursEssai::Semaines(20, 25));
        TypeCours c = Dest.Cours(n);
        c.Place = 10;
        b->XiCours()->ModifierArticle(n, c);
        Dest.Lier(n, salle, ::Salle, TBaseCoursEssai::Semaines(20, 25));
        return salle;
    };
    // A group of one occurrence that a course, not placed, already takes with the room.
    const uint32_t seul = Creer(Dest, {u"Seul", 1});
    auto partageAvecSeul = [&](const char16_t* ANom) {
        const uint32_t salle = Creer(Dest, {ANom, 1});
        TypeCours c = Dest.ModeleCours();
        c.DomaineCours = c.DomainePotentiel = TBaseCoursEssai::Semaines(1, 30);
        const uint32_t n = b->XiCours()->CreerArticle(c);
        c.NumeroCoursPere = n;
        b->XiCours()->ModifierArticle(n, c);
        Dest.Lier(n, seul, ::Salle, TBaseCoursEssai::Semaines(1, 30));
        Dest.Lier(n, salle, ::Salle, TBaseCoursEssai::Semaines(1, 30));
        return salle;
    };
    struct Cas {
        const char* Nom;
        uint32_t Salle;
        uint32_t Groupe;
        bool Admise;
    } cas[] = {
        {"a free room of the group's site", Creer(Dest, {u"S", 1, 30}), groupe, true},
        {"no capacity given", Creer(Dest, {u"S0", 1, 0}), groupe, true},
        {"two occurrences where two are left", Creer(Dest, {u"D", 2}), groupe, true},
        {"the group itself", groupe, groupe, false},
        {"a missing room", 9999, groupe, false},
        {"another site", Creer(Dest, {u"Ailleurs", 1, 0, true}), groupe, false},
        {"a smaller capacity", Creer(Dest, {u"Petite", 1, 10}), groupe, false},
        {"already in another group", dansAutre, groupe, false},
        {"more occurrences than the group", Creer(Dest, {u"Grande", 5}), groupe, false},
        {"more occurrences than are left", Creer(Dest, {u"Trois", 3}), groupe, false},
        {"several occurrences into a group in a group", Creer(Dest, {u"D2", 2}), sousGroupe, false},
        {"a group holding a multi-occurrence room", porteur, autre, false},
        {"a wish where the group is unavailable", dispo(Creer(Dest, {u"Voeu", 1}), 11, 11, GD_Voeu), groupe,
         true},
        {"unavailable elsewhere", dispo(Creer(Dest, {u"Ailleurs2", 1}), 13, 15, GD_IndisponibiliteDure),
         groupe, true},
        {"a placed course where the group has an occurrence left", avecCours(u"Libre", 20, 25), plein, true},
        {"a placed course where the group is full", avecCours(u"Occupee", 5, 6), plein, false},
        {"a placed course where the group is unavailable", coursALaPlace10(u"Indispo"), groupe, false},
        {"a placed course elsewhere", avecCours(u"Ailleurs3", 20, 25), groupe, true},
        {"an unplaced course already taking the group's occurrence", partageAvecSeul(u"Partagee"), seul, false},
        {"a free room into the one-occurrence group", Creer(Dest, {u"Libre2", 1}), seul, true},
        {"unavailable where the group is", dispo(Creer(Dest, {u"Dure", 1}), 12, 14, GD_IndisponibiliteDure),
         groupe, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(TFusionRelationSalles::SalleAdmissibleDansGroupe(b, c.Salle, c.Groupe), c.Admise);
    }
}

} // namespace essai_fusion_relation_salles
