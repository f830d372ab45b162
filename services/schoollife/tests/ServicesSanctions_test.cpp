// The sanction and precedent services in process: days counted at creation, the end date of an
// exclusion from its days, suspension and revoked precedents, the suspension's changes, the clicks
// of the day grid, an exclusion's planned meals, a definitive exclusion's consequences, and a
// pupil's deletion taking his sanctions.

#include "services/schoollife/tests/SanctionsEssai.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_ControleDemiPension.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_RelationSanctionSanctionsPrecedentes.h"

#include <gtest/gtest.h>

namespace {

using TSanctionsEssai = std::vector<std::tuple<double, double, float>>;

class ServicesSanctions : public ::testing::Test {
protected:
    TBaseSanctionsEssai B;
    TBaseXiBrv* X = B.Base();
    ComPtr<IServiceSanction> Sanctions = B.Service<IServiceSanction>();
    // Monday 3 November 2025, after the held clock.
    const double D = double(EncodeDate(2025, 11, 3));
    static TDateTime J(double AJour) { return TDateTime(AJour); }
};

TEST_F(ServicesSanctions, ACreationCountsItsDaysFromItsDatesAndTakesItsNaturesTemplates) {
    TypeLettreTypeCP l{};
    X->XiLettreType()->RemplirArticleDefaut(l);
    l.Libelle = u"Avertissement";
    l.Ident = X->XiLettreType()->ProchainIdent();
    const uint32_t lettre = X->XiLettreType()->CreerArticleSansControle(l);
    const uint32_t nature = B.NatureSanction(u"Avertissement écrit", GS_Avertissement);
    ModifierLigneLue<TypeNatureSanction>(X->XiNatureSanction(), nature,
                                         [&](TypeNatureSanction& n) { n.NumeroLettreType = lettre; });
    const uint32_t eleve = B.NouvelEleve(u"Averti");

    TypeSanction s{};
    X->XiSanction()->RemplirArticleDefaut(s);
    s.NumeroEleve = eleve;
    s.NumeroNatureSanction = nature;
    s.NumeroObjetDossier = B.ObjetDossier;
    s.DateDebut = EncodeDate(2026, 3, 1);
    s.DateFin = EncodeDate(2026, 3, 3);
    uint32_t n = 0;
    Sanctions->Creer(s, n);
    const TypeSanction lue = B.LigneSanction(n);
    EXPECT_EQ(lue.NombreDeJours, 3.0f) << "1 to 3 March";
    EXPECT_EQ(lue.NumeroLettreType, lettre) << "the nature's";

    const uint32_t nombre = X->XiSanction()->NombreArticles();
    s.NumeroEleve = 999999;
    EXPECT_THROW(Sanctions->Creer(s, n), Exception) << "an unknown pupil";
    s.NumeroEleve = eleve;
    s.NumeroNatureSanction = 0;
    EXPECT_THROW(Sanctions->Creer(s, n), Exception) << "a sanction has a nature";
    EXPECT_EQ(X->XiSanction()->NombreArticles(), nombre);
    EXPECT_FALSE(X->EnTransaction());
}

TEST_F(ServicesSanctions, TheEndDateOfATemporaryExclusionComesFromItsDaysAndSuspension) {
    struct Cas {
        const char* Libelle;
        TypeGenreSanction Genre;
        float Jours, Sursis;
        double FinAvant; // from D
        double FinApres; // from D, or -1 for none
    };
    const Cas cas[] = {
        {"2.5 days, one suspended", GS_ExclusionTemporaireEtablissement, 2.5f, 1, 0, 1},
        {"three days from a class", GS_ExclusionTemporaireClasse, 3, 0, 0, 2},
        {"half a day, boarding", GS_ExclusionInternat, 0.5f, 0, 4, 0},
        {"more suspended than given: no end", GS_Autre_Exclusion, 1, 2, 0, -1},
        {"a reprimand ending before it starts", GS_Blame, 2, 0, -3, 2},
        {"a reprimand keeps its end", GS_Blame, 2, 0, 5, 5},
        {"a definitive exclusion is not temporary", GS_ExclusionDefinitive, 2, 0, -1, 2},
    };
    const uint32_t eleve = B.NouvelEleve(u"Exclu");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t nature = B.NatureSanction(FromUtf8(c.Libelle), c.Genre);
        const uint32_t n = B.Sanction(eleve, nature, J(D), J(D + c.FinAvant), 1);
        ModifierLigneLue<TypeSanction>(X->XiSanction(), n,
                                       [&](TypeSanction& s) { s.DureeSursis = c.Sursis; });
        Sanctions->ModifierNombreDeJour(n, c.Jours, true);
        const TypeSanction s = B.LigneSanction(n);
        EXPECT_EQ(s.NombreDeJours, c.Jours);
        EXPECT_EQ(double(s.DateFin), c.FinApres < 0 ? 0.0 : D + c.FinApres);
    }
}

TEST_F(ServicesSanctions, TheSuspensionsLengthDecidesWhetherItIsTotalPartialOrNone) {
    struct Cas {
        const char* Libelle;
        float Duree;
        TypeGenreSursis Sursis;
        float DureeGardee;
        double Debut, Fin; // from D, or -1 for none
    };
    const Cas cas[] = {
        {"at least the days: total, no dates", 5, GSU_SursisTotal, 3, -1, -1},
        {"exactly the days: total", 3, GSU_SursisTotal, 3, -1, -1},
        {"one day: partial, a day shorter", 1, GSU_SursisPartiel, 1, 0, 1},
        {"none", 0, GSU_SansSursis, 0, 0, 2},
    };
    const uint32_t nature =
        B.NatureSanction(u"Exclusion de trois jours", GS_ExclusionTemporaireEtablissement);
    const uint32_t eleve = B.NouvelEleve(u"Sursis");
    auto date = [&](double AJour) { return AJour < 0 ? 0.0 : D + AJour; };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t n = B.Sanction(eleve, nature, J(D), J(D + 2));
        Sanctions->ModifierDureeSursis(n, c.Duree);
        const TypeSanction s = B.LigneSanction(n);
        EXPECT_EQ(s.Sursis, c.Sursis);
        EXPECT_EQ(s.DureeSursis, c.DureeGardee);
        EXPECT_EQ(double(s.DateDebut), date(c.Debut));
        EXPECT_EQ(double(s.DateFin), date(c.Fin));
        Sanctions->Supprimer(n);
    }
    const uint32_t n = B.Sanction(eleve, nature, J(D), J(D + 2));
    Sanctions->ModifierSursis(n, GSU_SursisTotal);
    EXPECT_EQ(B.LigneSanction(n).DureeSursis, 3.0f);
    EXPECT_EQ(double(B.LigneSanction(n).DateDebut), 0.0) << "a wholly suspended sanction is not carried out";
    EXPECT_THROW(Sanctions->ModifierSursis(n, TypeGenreSursis(7)), Exception);
    EXPECT_EQ(B.LigneSanction(n).Sursis, GSU_SursisTotal);
}

TEST_F(ServicesSanctions, APrecedentRevokesItsSuspensionAndLengthensTheLaterSanction) {
    const uint32_t nature = B.NatureSanction(u"Exclusion au jour", GS_ExclusionTemporaireEtablissement);
    const uint32_t eleve = B.NouvelEleve(u"Récidive");
    const uint32_t precedente = B.Sanction(eleve, nature, EncodeDate(2025, 10, 6), EncodeDate(2025, 10, 9));
    Sanctions->ModifierDureeSursis(precedente, 2);
    ASSERT_EQ(B.LigneSanction(precedente).Sursis, GSU_SursisPartiel);
    const uint32_t sanction = B.Sanction(eleve, nature, J(D), J(D + 2));
    ComPtr<IServiceRelationSanctionSanctionsPrecedentes> liens =
        B.Service<IServiceRelationSanctionSanctionsPrecedentes>();

    uint32_t lien = 0;
    liens->Creer(sanction, precedente, lien);
    EXPECT_EQ(B.LigneSanction(precedente).Sursis, GSU_SursisLeve);
    EXPECT_EQ(double(B.LigneSanction(sanction).DateFin), D + 4) << "two suspended days added";
    liens->Supprimer(lien);
    EXPECT_FALSE(X->XiRelationSanctionSanctionsPrecedentes()->Existe(lien));
    EXPECT_EQ(B.LigneSanction(precedente).Sursis, GSU_SursisPartiel) << "four days, two suspended";
    EXPECT_EQ(double(B.LigneSanction(sanction).DateFin), D + 2);

    liens->Creer(sanction, precedente, lien);
    Sanctions->Supprimer(sanction);
    EXPECT_FALSE(X->XiRelationSanctionSanctionsPrecedentes()->Existe(lien)) << "its links go with it";
    EXPECT_EQ(B.LigneSanction(precedente).Sursis, GSU_SursisPartiel) << "its suspension given back";
    EXPECT_THROW(liens->Creer(999999, precedente, lien), Exception);
    EXPECT_EQ(B.LigneSanction(precedente).Sursis, GSU_SursisPartiel);

    // The precedent itself deleted: its links go and the later sanction is shortened again.
    const uint32_t suivante = B.Sanction(eleve, nature, J(D), J(D + 2));
    liens->Creer(suivante, precedente, lien);
    ASSERT_EQ(double(B.LigneSanction(suivante).DateFin), D + 4);
    Sanctions->Supprimer(precedente);
    EXPECT_FALSE(X->XiSanction()->Existe(precedente));
    EXPECT_FALSE(X->XiRelationSanctionSanctionsPrecedentes()->Existe(lien));
    EXPECT_EQ(double(B.LigneSanction(suivante).DateFin), D + 2);
    EXPECT_FALSE(X->EnTransaction());
}

TEST_F(ServicesSanctions, AClickOnTheDayGridAddsTheDayOrTakesItOut) {
    struct Cas {
        const char* Libelle;
        std::vector<std::pair<double, double>> Avant; // from D, the clicked nature
        double Jour;                                  // from D
        TSanctionsEssai Apres;                        // from D
        float Jours = 0;                              // of the sanctions before, else from their dates
    };
    const Cas cas[] = {
        {"the middle of five days: split", {{0, 4}}, 2, {{0, 1, 2}, {3, 4, 2}}},
        {"a one-day sanction: deleted", {{2, 2}}, 2, {}},
        {"a half-day sanction of that day: deleted", {{2, 2}}, 2, {}, 0.5f},
        {"between two: merged into the first", {{0, 1}, {3, 4}}, 2, {{0, 4, 5}}},
        {"a free day: a new one-day sanction", {}, 2, {{2, 2, 1}}},
        {"its first day: starts a day later", {{0, 4}}, 0, {{1, 4, 4}}},
        {"its last day: ends a day sooner", {{0, 4}}, 4, {{0, 3, 4}}},
        {"the Monday after: over the weekend", {{0, 4}}, 7, {{0, 7, 6}}},
        {"the Friday before: starts then", {{7, 8}}, 4, {{4, 8, 3}}},
    };
    const uint32_t nature = B.NatureSanction(u"Exclusion au jour", GS_ExclusionTemporaireEtablissement);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t eleve = B.NouvelEleve(FromUtf8(c.Libelle));
        for (const auto& [debut, fin] : c.Avant) B.Sanction(eleve, nature, J(D + debut), J(D + fin), c.Jours);
        Sanctions->AjouterModifierOuSupprimerDeLEleveALaDate(eleve, J(D + c.Jour), nature, B.ObjetDossier, 0);
        TSanctionsEssai attendu;
        for (const auto& [debut, fin, jours] : c.Apres) attendu.emplace_back(D + debut, D + fin, jours);
        EXPECT_EQ(B.Sanctions(eleve), attendu);
        for (uint32_t n : X->XiSanction()->SanctionsDEleve(eleve)) {
            EXPECT_EQ(B.LigneSanction(n).NumeroNatureSanction, nature);
            EXPECT_EQ(B.LigneSanction(n).NumeroObjetDossier, B.ObjetDossier);
        }
    }
    if (B.Dossiers) {
        EXPECT_EQ(B.Dossiers->Nombre(IServiceDossier::kNumero_CreerPourElementDeGenre), 2u)
            << "the split's second part and the new sanction, each in its file";
    }

    // Another nature of the same genre on the next day: the day gets its own sanction.
    const uint32_t autre = B.NatureSanction(u"Exclusion longue", GS_ExclusionTemporaireEtablissement);
    const uint32_t eleve = B.NouvelEleve(u"Voisin");
    B.Sanction(eleve, autre, J(D), J(D + 1));
    Sanctions->AjouterModifierOuSupprimerDeLEleveALaDate(eleve, J(D + 2), nature, B.ObjetDossier, 0);
    EXPECT_EQ(B.Sanctions(eleve), (TSanctionsEssai{{D, D + 1, 2}, {D + 2, D + 2, 1}}));
    EXPECT_THROW(
        Sanctions->AjouterModifierOuSupprimerDeLEleveALaDate(999999, J(D), nature, B.ObjetDossier, 0),
        Exception);
    EXPECT_FALSE(X->EnTransaction());
}

TEST_F(ServicesSanctions, ADefinitiveExclusionEndsWithTheYearAndThePupilLeaves) {
    const uint32_t nature = B.NatureSanction(u"Renvoi définitif", GS_ExclusionDefinitive);
    const uint32_t eleve = B.NouvelEleve(u"Parti");
    TypeSanction s{};
    X->XiSanction()->RemplirArticleDefaut(s);
    s.NumeroEleve = eleve;
    s.NumeroNatureSanction = nature;
    s.NumeroObjetDossier = B.ObjetDossier;
    s.DateDebut = EncodeDate(2025, 11, 10);
    s.NombreDeJours = 1;
    uint32_t n = 0;
    Sanctions->Creer(s, n);
    EXPECT_EQ(double(B.LigneSanction(n).DateFin), double(EncodeDate(2026, 7, 3)));
    EXPECT_EQ(double(B.Eleve(eleve).DateSortieEtablissement), double(EncodeDate(2025, 11, 10)));

    // Outside the year nothing follows.
    Sanctions->ModifierDateDebut(n, EncodeDate(2026, 8, 1), false);
    EXPECT_EQ(double(B.LigneSanction(n).DateFin), double(EncodeDate(2026, 7, 3)));
    EXPECT_EQ(double(B.Eleve(eleve).DateSortieEtablissement), double(EncodeDate(2025, 11, 10)));
}

TEST_F(ServicesSanctions, AnExclusionsMealsChangeFromTodayUnlessLockedOrStillCancelledByAnother) {
    // The pupil's meals planned absent, as the meal service stored them.
    using TRepas = std::pair<double, TypeGenreRepasEleve>;
    TXiAbsenceRepas* absences = X->XiAbsenceRepas();
    auto prevus = [&](uint32_t AEleve) {
        std::vector<TRepas> r;
        for (uint32_t a : absences->AbsencesRepasDEleve(AEleve)) {
            const TypeAbsenceRepas& l = absences->GetArticleExistant(a)->Contenu();
            for (TypeGenreRepasEleve g : {RepasMidi, RepasSoir})
                if (l.GenreAbsenceRepas[g].Contains(EAR_Prevue)) r.emplace_back(double(l.DateRepas), g);
        }
        std::sort(r.begin(), r.end());
        return r;
    };
    const double mercredi = double(EncodeDate(2025, 10, 15)); // today
    const uint32_t eleve = B.NouvelEleve(u"Cantine");
    B.MangeurDeToutRepas(eleve);
    TypeControleDemiPension verrou{};
    X->XiControleDemiPension()->RemplirArticleDefaut(verrou);
    verrou.Date = TDateTime(mercredi + 1);
    verrou.Verrouille[RepasMidi] = true;
    X->XiControleDemiPension()->CreerArticle(verrou);

    // Monday to Friday of this week, from the school.
    const uint32_t etablissement =
        B.NatureSanction(u"Exclusion de la semaine", GS_ExclusionTemporaireEtablissement);
    TypeSanction s{};
    X->XiSanction()->RemplirArticleDefaut(s);
    s.NumeroEleve = eleve;
    s.NumeroNatureSanction = etablissement;
    s.NumeroObjetDossier = B.ObjetDossier;
    s.DateDebut = TDateTime(mercredi - 2);
    s.DateFin = TDateTime(mercredi + 2);
    uint32_t n = 0;
    Sanctions->Creer(s, n);
    EXPECT_TRUE(X->XiSanction()->Existe(n));
    EXPECT_EQ(prevus(eleve), (std::vector<TRepas>{{mercredi, RepasMidi},
                                                  {mercredi + 1, RepasSoir},
                                                  {mercredi + 2, RepasMidi},
                                                  {mercredi + 2, RepasSoir}}))
        << "nothing before today, on Wednesday's free afternoon, nor Thursday's locked lunch";

    // A canteen exclusion on Thursday and Friday still cancels those meals.
    B.Sanction(eleve, B.NatureSanction(u"Exclusion de la cantine", GS_ExclusionDP), TDateTime(mercredi + 1),
               TDateTime(mercredi + 2));
    Sanctions->Supprimer(n);
    EXPECT_EQ(prevus(eleve),
              (std::vector<TRepas>{
                  {mercredi + 1, RepasSoir}, {mercredi + 2, RepasMidi}, {mercredi + 2, RepasSoir}}));

    // A one-day boarding exclusion whose first day has no dinner (Wednesday's free afternoon):
    // its days up to its end are walked instead, so the next day's dinner is cancelled.
    const uint32_t pensionnaire = B.NouvelEleve(u"Interne");
    B.MangeurDeToutRepas(pensionnaire);
    B.Sanction(pensionnaire, B.NatureSanction(u"Exclusion de l'internat", GS_ExclusionInternat),
               TDateTime(mercredi + 7), TDateTime(mercredi + 8), 1);
    const uint32_t interne = X->XiSanction()->SanctionsDEleve(pensionnaire).front();
    Sanctions->ModifierDateFin(interne, TDateTime(mercredi + 8));
    EXPECT_EQ(prevus(pensionnaire), (std::vector<TRepas>{{mercredi + 8, RepasSoir}}));
    EXPECT_FALSE(X->EnTransaction());
}

TEST_F(ServicesSanctions, APupilsDeletionTakesItsSanctionsThroughTheirService) {
    const uint32_t nature = B.NatureSanction(u"Exclusion au jour", GS_ExclusionTemporaireEtablissement);
    const uint32_t parti = B.NouvelEleve(u"Parti"), reste = B.NouvelEleve(u"Reste");
    const uint32_t precedente = B.Sanction(parti, nature, EncodeDate(2025, 10, 6), EncodeDate(2025, 10, 9));
    Sanctions->ModifierDureeSursis(precedente, 2);
    const uint32_t sanction = B.Sanction(parti, nature, J(D), J(D + 2));
    uint32_t lien = 0;
    B.Service<IServiceRelationSanctionSanctionsPrecedentes>()->Creer(sanction, precedente, lien);
    const uint32_t gardee = B.Sanction(reste, nature, J(D), J(D));

    // A pupil definitively excluded goes whole: his exclusion's deletion on the way gives back an
    // exit date to a pupil who is going.
    const uint32_t renvoye = B.NouvelEleve(u"Renvoyé");
    TypeSanction definitive{};
    X->XiSanction()->RemplirArticleDefaut(definitive);
    definitive.NumeroEleve = renvoye;
    definitive.NumeroNatureSanction = B.NatureSanction(u"Renvoi définitif", GS_ExclusionDefinitive);
    definitive.NumeroObjetDossier = B.ObjetDossier;
    definitive.DateDebut = EncodeDate(2025, 11, 10);
    definitive.NombreDeJours = 1;
    uint32_t renvoi = 0;
    Sanctions->Creer(definitive, renvoi);
    ASSERT_EQ(double(B.Eleve(renvoye).DateSortieEtablissement), double(EncodeDate(2025, 11, 10)));

    B.Service<IServiceEleve>()->Supprimer(parti, false);
    B.Service<IServiceEleve>()->Supprimer(renvoye, false);
    EXPECT_FALSE(X->XiEleve()->Existe(parti));
    EXPECT_FALSE(X->XiEleve()->Existe(renvoye));
    EXPECT_FALSE(X->XiSanction()->Existe(renvoi));
    EXPECT_FALSE(X->XiSanction()->Existe(sanction));
    EXPECT_FALSE(X->XiSanction()->Existe(precedente));
    EXPECT_FALSE(X->XiRelationSanctionSanctionsPrecedentes()->Existe(lien));
    EXPECT_TRUE(X->XiSanction()->Existe(gardee)) << "the other pupil keeps his";
    EXPECT_FALSE(X->EnTransaction());
}

} // namespace
