// The conversions of constraint counts between grids, the fitting of durations to the
// destination's places, and the constraint mergers on two small school bases (the classes,
// subjects and teachers they refer to stand in both bases, translated as their own mergers
// would).

#include "data/settings/ParametresBrv_Grille.h"
#include "merge/ConversionsGrilleFusion.h"
#include "merge/CustomFusionBasesTlx.h"
#include "merge/tables/FusionContrainteMatiereClasse.h"
#include "merge/tables/FusionContraintesClasse.h"
#include "merge/tables/FusionContraintesProfesseur.h"
#include "merge/tables/FusionPrefsOptim.h"
#include "merge/tables/FusionRelationAssouplissementMatiereRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/tests/CoursEssai.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

namespace c = conversions_grille_fusion;

class TFusionContraintesEssai : public TCustomFusionBasesTlx {
public:
    using TCustomFusionBasesTlx::TCustomFusionBasesTlx;
    void InitialiserFusionsTables() override {
        const TypeModesFusion modes{MF_Fusion, MF_Conversion};
        AjouterFusionTable(new TFusionContraintesClasse(modes));
        AjouterFusionTable(new TFusionContraintesProfesseur(modes));
        AjouterFusionTable(new TFusionContrainteMatiereClasse(modes));
        AjouterFusionTable(new TFusionPrefsOptim(modes));
        AjouterFusionTable(new TFusionRelationAssouplissementMatiereRessource(modes));
    }
    using TCustomFusionBasesTlx::SetParametresFusion;
};

// Sequences of the day, places of a sequence, minutes of a place, lunch break bounds.
void Grille(TBaseXiBrv* ABase, uint32_t ASequences, uint32_t APlacesParSequence, int32_t AMinutesPlace,
            uint32_t ADebutMidi = 0, uint32_t AFinMidi = 0) {
    TParametresGrille* g = ABase->ParametresGrille();
    g->ChargerDecoupage(ASequences, APlacesParSequence);
    g->ChargerDureeSequence(DureeDepuisEntierSurEntier(AMinutesPlace * int32_t(APlacesParSequence), 1440));
    g->ChargerJoursOuvres({true, true, true, true, true, false, false});
    TypeDemiPension midi = g->DemiPension();
    midi.FDebutDemiPension = ADebutMidi;
    midi.FFinDemiPension = AFinMidi;
    g->ChargerDemiPension(midi);
}

class FusionContraintes : public ::testing::Test {
protected:
    void SetUp() override {
        Grille(Src.Base(), 8, 1, 60);
        Grille(Dest.Base(), 8, 1, 60);
        Record.Initialiser();
        Parametres = std::make_unique<TNetParametresFusion>(MF_Fusion, &Record);
        Parametres->SetModeEnCours(MF_Fusion);
        Fusion = TFusionBases::Creer<TFusionContraintesEssai>(Src.Couple.Net.get(), Dest.Couple.Net.get());
        Fusion->SetParametresFusion(Parametres.get());
    }
    void TearDown() override {
        Fusion->SetParametresFusion(nullptr);
        c::DefinirRapportConversionDuree(1.0);
    }

    // One pass of the merger of table X over the source.
    template <class X>
    void Fusionner() {
        TFusionTable_* m = Fusion->FusionTable(ClassOf<X>());
        m->InitialiserTables();
        ComPtr<IErreur> erreur;
        m->FusionnerArticles(erreur);
        EXPECT_EQ(erreur.get(), nullptr);
    }
    // A subject, a class and a teacher of the same names in both bases, translated.
    template <class X, class T>
    uint32_t Paire(X* (TBaseXiBrv::*ATable)() const, const std::function<void(T&)>& ARemplir) {
        uint32_t numeros[2] = {};
        TBaseXiBrv* bases[2] = {Src.Base(), Dest.Base()};
        for (int i = 0; i < 2; ++i) {
            X* table = (bases[i]->*ATable)();
            T article{};
            table->RemplirArticleDefaut(article);
            ARemplir(article);
            article.Ident = table->ProchainIdent();
            numeros[i] = table->CreerArticleSansControle(article);
        }
        Fusion->AjouterTranslation(ClassOf<X>(), numeros[0], numeros[1]);
        return numeros[0];
    }
    uint32_t Matiere(const String& ALibelle) {
        return Paire<TXiMatiere, TypeMatiere>(&TBaseXiBrv::XiMatiere,
                                              [&](TypeMatiere& m) { m.Libelle = ALibelle; });
    }
    uint32_t ClasseEssai(const String& ANom) {
        return Paire<TXiClasse, TypeClasse>(&TBaseXiBrv::XiClasse, [&](TypeClasse& k) { k.Nom = ANom; });
    }
    uint32_t Prof(const String& ANom) {
        return Paire<TXiProfesseur, TypeProfesseur>(&TBaseXiBrv::XiProfesseur,
                                                    [&](TypeProfesseur& p) { p.Nom = ANom; });
    }

    TBaseCoursEssai Src;
    TBaseCoursEssai Dest;
    TypeParametreTlxFusion Record;
    std::unique_ptr<TNetParametresFusion> Parametres;
    std::unique_ptr<TFusionContraintesEssai> Fusion;
};

} // namespace

TEST_F(FusionContraintes, DailyMaximaAndShortenedDaysFitTheDestinationDay) {
    struct {
        const char* Cas;
        uint32_t Sequences, MinutesPlace, DebutMidi, FinMidi;
        uint32_t Jour, Matin, ApresMidi;
        std::tuple<uint32_t, uint32_t, uint32_t> Attendu;
    } maxima[] = {
        {"a longer day keeps the maximum", 10, 60, 4, 5, 8, 0, 0, {8, 0, 0}},
        {"a shorter day lowers it", 6, 60, 3, 3, 8, 0, 0, {6, 0, 0}},
        {"half-days bounded by the midday place", 10, 60, 4, 5, 0, 5, 7, {0, 4, 6}},
        {"half-days bounded by the day maximum", 10, 60, 4, 5, 3, 5, 7, {3, 3, 3}},
        {"half-hour places double the counts", 16, 30, 8, 8, 4, 2, 0, {8, 4, 0}},
    };
    for (const auto& m : maxima) {
        SCOPED_TRACE(m.Cas);
        Grille(Dest.Base(), m.Sequences, 1, int32_t(m.MinutesPlace), m.DebutMidi, m.FinMidi);
        uint32_t jour = m.Jour, matin = m.Matin, apresMidi = m.ApresMidi;
        c::ConvertirMaximumsHoraires(jour, matin, apresMidi, Dest.Base(), Src.Base());
        EXPECT_EQ(std::make_tuple(jour, matin, apresMidi), m.Attendu);
    }

    // One sequence more before the source's first, two places a sequence in both grids.
    Grille(Src.Base(), 8, 2, 30);
    Grille(Dest.Base(), 8, 2, 30);
    Record.NbSequencesDebut = 1;
    struct {
        std::tuple<uint32_t, uint32_t, uint32_t, uint32_t> Avant, Apres;
    } ecourtees[] = {
        {{3, 2, 4, 2}, {3, 4, 4, 0}},
        {{7, 0, 0, 6}, {5, 0, 0, 4}},
    };
    for (const auto& e : ecourtees) {
        auto [jt, ht, jd, hd] = e.Avant;
        c::ConvertirJourneesEcourtees(jt, ht, jd, hd, Record, Dest.Base(), Src.Base());
        EXPECT_EQ(std::make_tuple(jt, ht, jd, hd), e.Apres);
    }
}

TEST_F(FusionContraintes, DurationsFitTheDestinationPlaces) {
    Grille(Dest.Base(), 8, 1, 55);
    const auto minutes = [](int32_t AMinutes) { return DureeDepuisEntierSurEntier(AMinutes, 1440); };
    struct {
        double Rapport;
        int32_t Avant, Apres;
        bool Arrondi;
    } cas[] = {{1, 120, 110, true},  {1, 30, 55, true},   {1, 0, 0, false},
               {1, 110, 110, false}, {2, 55, 110, false}, {0.5, 110, 55, false}};
    for (const auto& d : cas) {
        SCOPED_TRACE(d.Avant);
        c::DefinirRapportConversionDuree(d.Rapport);
        TypeDuree duree = minutes(d.Avant);
        EXPECT_EQ(c::AjusterDureeALaGrille(duree, Dest.Base()), d.Arrondi);
        EXPECT_EQ(DureeFoisEntierArrondi(duree, 1440), d.Apres);
    }
    c::DefinirRapportConversionDuree(1.0);
    EXPECT_EQ(c::ConvertirNombrePlaces(3, Src.Base(), Dest.Base()), 3u);
    c::DefinirRapportConversionDuree(2.0);
    EXPECT_EQ(c::ConvertirNombrePlaces(3, Src.Base(), Dest.Base()), 6u);
}

TEST_F(FusionContraintes, ConstraintsAreCarriedWithTheirReferencesTranslated) {
    // Destination places of half an hour: counts of places double.
    Grille(Dest.Base(), 16, 1, 30, 8, 9);
    const uint32_t maths = Matiere(u"MATHS"), francais = Matiere(u"FRANCAIS");
    const uint32_t classe = ClasseEssai(u"6A");
    const uint32_t prof = Prof(u"Dupont");
    uint32_t matiereSeule = 0;
    {
        TypeMatiere m{};
        Src.Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = u"SEULE";
        m.Ident = Src.Base()->XiMatiere()->ProchainIdent();
        matiereSeule = Src.Base()->XiMatiere()->CreerArticleSansControle(m); // not merged
    }
    TBaseXiBrv* s = Src.Base();
    TBaseXiBrv* d = Dest.Base();

    TypeContraintesClasse cc{};
    s->XiContraintesClasse()->RemplirArticleDefaut(cc);
    cc.MaxHeuresParJour = 6;
    cc.MaxHeuresMatin = 5;
    cc.MaxHeuresApresMidi = 0;
    cc.MaxMatinsTravailles = 4;
    cc.Ident = s->XiContraintesClasse()->ProchainIdent();
    s->XiContraintesClasse()->CreerArticleSansControle(cc);

    TypeContrainteMatiereClasse cm{};
    s->XiContrainteMatiereClasse()->RemplirArticleDefaut(cm);
    cm.NumeroClasse = classe;
    cm.NumeroMatiere1 = maths;
    cm.NumeroMatiere2 = francais;
    cm.MaxHeures = 3;
    cm.Ident = s->XiContrainteMatiereClasse()->ProchainIdent();
    s->XiContrainteMatiereClasse()->CreerArticleSansControle(cm);
    TypeContrainteMatiereClasse sansTraduction = cm;
    sansTraduction.NumeroMatiere2 = matiereSeule;
    sansTraduction.Ident = s->XiContrainteMatiereClasse()->ProchainIdent();
    s->XiContrainteMatiereClasse()->CreerArticleSansControle(sansTraduction);

    TypePrefsOptim po{};
    s->XiPrefsOptim()->RemplirArticleDefaut(po);
    po.GenreRessource = Professeur;
    po.NumeroRessource = prof;
    po.Preference = paoCondenser;
    po.NbTrous = 1;
    po.Ident = s->XiPrefsOptim()->ProchainIdent();
    s->XiPrefsOptim()->CreerArticleSansControle(po);

    TypeRelationAssouplissementMatiereRessource ra{};
    ra.Diagnostic = DiagVoeuRessource;
    ra.GenreRessource = Professeur;
    ra.NumeroRessource = prof;
    ra.NumeroMatiere = maths;
    ra.Ident = s->XiRelationAssouplissementMatiereRessource()->ProchainIdent();
    s->XiRelationAssouplissementMatiereRessource()->CreerArticleSansControle(ra);

    const auto nombres = [&] {
        return std::make_tuple(d->XiContraintesClasse()->NombreArticles(),
                               d->XiContrainteMatiereClasse()->NombreArticles(),
                               d->XiPrefsOptim()->NombreArticles(),
                               d->XiRelationAssouplissementMatiereRessource()->NombreArticles());
    };
    const auto avant = nombres();
    const auto fusionner = [&] {
        Fusionner<TXiContraintesClasse>();
        Fusionner<TXiContrainteMatiereClasse>();
        Fusionner<TXiPrefsOptim>();
        Fusionner<TXiRelationAssouplissementMatiereRessource>();
    };
    fusionner();
    const uint32_t nouvelles = s->XiContraintesClasse()->NombreArticles();
    EXPECT_EQ(nombres(), std::make_tuple(std::get<0>(avant) + nouvelles, std::get<1>(avant) + 1,
                                         std::get<2>(avant) + 1, std::get<3>(avant) + 1));

    // The class constraint converted: day 12 of 16 places, morning 10 within the midday place 8.
    bool trouve = false;
    for (uint32_t n = 1; n <= d->XiContraintesClasse()->NombreLogique() && !trouve; ++n) {
        TypeContraintesClasse r{};
        if (!d->XiContraintesClasse()->Existe(n)) continue;
        d->XiContraintesClasse()->LireArticle(n, r);
        if (r.MaxMatinsTravailles == 4 && r.MaxHeuresParJour == 12) {
            trouve = true;
            EXPECT_EQ(std::make_tuple(r.MaxHeuresMatin, r.MaxHeuresApresMidi), std::make_tuple(8u, 0u));
        }
    }
    EXPECT_TRUE(trouve);

    // The subject constraint: its references translated, its maximum doubled.
    TypeContrainteMatiereClasse lu{};
    uint32_t numero = cm.NumeroClasse;
    Fusion->TranslaterCle(ClassOf<TXiClasse>(), numero, true);
    bool cmTrouvee = false;
    for (uint32_t n : d->XiContrainteMatiereClasse()->ContraintesDeLaClasse(numero)) {
        d->XiContrainteMatiereClasse()->LireArticle(n, lu);
        cmTrouvee = true;
    }
    ASSERT_TRUE(cmTrouvee);
    uint32_t m1 = maths, m2 = francais;
    Fusion->TranslaterCle(ClassOf<TXiMatiere>(), m1, true);
    Fusion->TranslaterCle(ClassOf<TXiMatiere>(), m2, true);
    EXPECT_EQ(std::make_tuple(lu.NumeroMatiere1, lu.NumeroMatiere2, lu.MaxHeures),
              std::make_tuple(m1, m2, 6u));

    uint32_t profDest = prof;
    Fusion->TranslaterCle(ClassOf<TXiProfesseur>(), profDest, true);
    TypePrefsOptim prefs{};
    d->XiPrefsOptim()->PreferencesDeRessource(Professeur, profDest, prefs);
    EXPECT_EQ(std::make_tuple(prefs.Preference, prefs.NbTrous), std::make_tuple(paoCondenser, 1));

    // Merged again: the constraint records are created anew, nothing else is added.
    fusionner();
    EXPECT_EQ(nombres(), std::make_tuple(std::get<0>(avant) + 2 * nouvelles, std::get<1>(avant) + 1,
                                         std::get<2>(avant) + 1, std::get<3>(avant) + 1));
}
