// Head counts of classes, parts, groups and rooms: entered counts first, then the counts
// computed from the memberships on today's date within the school year, -1 for pupils that
// change over the year, and the pupils of one week for those when asked per week.

#include "engine/occupation/WinEffectif.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "engine/resources/WinClasse.h"
#include "engine/tests/BaseMoteurEssai.h"

#include <gtest/gtest.h>

namespace {

// The clock the tests set; the school year runs from Monday 1 September 2025 to Friday 3 July
// 2026.
TDateTime g_Aujourdhui = 0;
TDateTime Horloge() {
    return g_Aujourdhui;
}

class Effectifs : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        g_Aujourdhui = EncodeDate(2025, 10, 15);
        DefinirHorloge(&Horloge);
        B->ParametresConfiguration()->SetGestionParEleves(true);
    }
    void TearDown() override {
        DefinirHorloge(nullptr);
        LibererTableEffectifs();
        BaseMoteurEssai::TearDown();
    }

    TDateTime Debut() const { return B->ParametresAnnee()->PremiereDate(); }
    TDateTime Fin() const { return B->ParametresAnnee()->DerniereDate(); }
    // Monday and Sunday of a week of the year.
    TDateTime Lundi(uint32_t ASemaine) const {
        return double(B->ParametresAnnee()->DateDebutPremiereSemaine()) + 7.0 * (ASemaine - 1);
    }
    TDateTime Dimanche(uint32_t ASemaine) const { return double(Lundi(ASemaine)) + 6; }

    void Saisir(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t AEffectif) {
        switch (AGenre) {
        case Classe: {
            TypeClasse c;
            B->XiClasse()->LireArticle(ANumero, c);
            c.Effectif = AEffectif;
            B->XiClasse()->ModifierArticleSansControle(ANumero, c);
            break;
        }
        case PartieDivision: {
            TypePartieDeClasse p;
            B->XiPartieDeClasse()->LireArticle(ANumero, p);
            p.Effectif = AEffectif;
            B->XiPartieDeClasse()->ModifierArticleSansControle(ANumero, p);
            break;
        }
        case Groupe: {
            TypeGroupe g;
            B->XiGroupe()->LireArticle(ANumero, g);
            g.Effectif = AEffectif;
            B->XiGroupe()->ModifierArticleSansControle(ANumero, g);
            break;
        }
        default: {
            TypeSalle s;
            B->XiSalle()->LireArticle(ANumero, s);
            s.Capacite = AEffectif;
            B->XiSalle()->ModifierArticleSansControle(ANumero, s);
            break;
        }
        }
    }
    uint32_t PartitionGaev(uint32_t AClasse) {
        const uint32_t d = UnePartition(AClasse);
        TypePartition p;
        B->XiPartition()->LireArticle(d, p);
        p.Gaev = true;
        B->XiPartition()->ModifierArticleSansControle(d, p);
        return d;
    }
    // ANombre pupils of the resource over [ADebut, AFin].
    void Eleves(TypeGenreRessource AGenre, uint32_t ARessource, int ANombre, TDateTime ADebut, TDateTime AFin) {
        for (int i = 0; i < ANombre; ++i) Membre(AGenre, ARessource, UnEleve(), ADebut, AFin);
    }
    static int32_t Compte(TypeGenreRessource AGenre, uint32_t ANumero) { return EffectifRessource(AGenre, ANumero, false, 0); }
};

// Entered counts win; without one the class answers its pupils on today's date, which is
// brought within the school year first.
TEST_F(Effectifs, ClassesAnswerEnteredOrCountedOnTheClampedDate) {
    const uint32_t saisie = UneClasse(), comptee = UneClasse();
    Saisir(Classe, saisie, 28);
    Eleves(Classe, saisie, 3, Debut(), Fin());
    Eleves(Classe, comptee, 2, Debut(), Fin());                                // all year
    Eleves(Classe, comptee, 1, EncodeDate(2025, 10, 1), Fin());                // arrives in October
    Eleves(Classe, comptee, 4, Debut(), EncodeDate(2026, 6, 30));              // leaves before the end
    Eleves(Classe, comptee, 8, EncodeDate(2025, 6, 1), EncodeDate(2025, 8, 31)); // the year before
    struct Cas {
        TDateTime aujourdhui;
        int32_t attendu;
    };
    const Cas cas[] = {{EncodeDate(2025, 3, 1), 6},  // before the year: its first day
                       {EncodeDate(2025, 10, 15), 7}, // in the year
                       {EncodeDate(2026, 8, 20), 3}}; // after the year: its last day
    for (const Cas& c : cas) {
        g_Aujourdhui = c.aujourdhui;
        CalculerEffectifs(false);
        EXPECT_EQ(Compte(Classe, saisie), 28) << ToUtf8(DateToStr(c.aujourdhui));
        EXPECT_EQ(Compte(Classe, comptee), c.attendu) << ToUtf8(DateToStr(c.aujourdhui));
        EXPECT_EQ(TEffectif::EffectifCalculeDeRessourceNumero(Classe, saisie), 3);
    }
}

// The class helpers' head counts: the entered one wins over the computed one.
TEST_F(Effectifs, RetainedHeadCountOfAClass) {
    const uint32_t saisie = UneClasse(), comptee = UneClasse();
    Saisir(Classe, saisie, 28);
    Eleves(Classe, saisie, 3, Debut(), Fin());
    Eleves(Classe, comptee, 2, Debut(), Fin());
    CalculerEffectifs(false);
    EXPECT_EQ(TClasse::NombreEleves(saisie), 3);
    EXPECT_EQ(TClasse::EffectifRetenu(saisie), 28);
    EXPECT_EQ(TClasse::NombreEleves(comptee), 2);
    EXPECT_EQ(TClasse::EffectifRetenu(comptee), 2);
    EXPECT_EQ(TClasse::EffectifRetenu(9999), 0);
}

// A pupil whose two memberships of one class or part (ending on different days: the key refuses
// the same day) both hold on the date is one pupil of it, whether the two rows follow each other
// (the part) or rows of other resources and a removed row come between them (the class); the
// classes and parts around it keep their own pupils.
TEST_F(Effectifs, APupilTwiceInAClassCountsOnce) {
    const uint32_t avant = UneClasse(), k = UneClasse(), apres = UneClasse();
    const uint32_t p = Partie(k);
    const uint32_t e = UnEleve();
    Membre(Classe, k, e, Debut(), Fin());
    Membre(Classe, k, UnEleve(), Debut(), Fin());
    Membre(Classe, avant, e, Debut(), Fin());
    Membre(PartieDivision, p, e, Debut(), Fin());
    ASSERT_TRUE(Membre(PartieDivision, p, e, EncodeDate(2025, 9, 15), EncodeDate(2026, 6, 30)));
    const uint32_t retire = Membre(Classe, k, UnEleve(), Debut(), Fin());
    ASSERT_TRUE(Membre(Classe, k, e, EncodeDate(2025, 9, 15), EncodeDate(2026, 6, 30)));
    Eleves(Classe, avant, 2, Debut(), Fin());
    Eleves(Classe, apres, 3, Debut(), Fin());
    ASSERT_TRUE(B->XiRelationRessourceEleve()->Retirer(retire)); // its slot left empty
    CalculerEffectifs(false);
    EXPECT_EQ(Compte(Classe, k), 2);
    EXPECT_EQ(Compte(PartieDivision, p), 1);
    EXPECT_EQ(Compte(Classe, avant), 3);
    EXPECT_EQ(Compte(Classe, apres), 3);
}

// A part of a GAEV partition is not meaningful, and neither is a group holding it; other groups
// sum their members, entered or computed.
TEST_F(Effectifs, VariablePartsAndTheGroupsHoldingThem) {
    const uint32_t k = UneClasse(), gaev = Partie(k, PartitionGaev(k)), d = UnePartition(k);
    const uint32_t saisie = Partie(k, d), comptee = Partie(k, d);
    Saisir(PartieDivision, saisie, 5);
    Eleves(Classe, k, 4, Debut(), Fin());
    Eleves(PartieDivision, comptee, 3, Debut(), Fin());
    Eleves(PartieDivision, gaev, 2, Debut(), Fin());
    const uint32_t avecGaev = UnGroupe(), sansGaev = UnGroupe(), saisi = UnGroupe(), vide = UnGroupe();
    for (auto [g, genre, n] : {std::tuple{avecGaev, Classe, k}, {avecGaev, PartieDivision, gaev},
                               {sansGaev, Classe, k}, {sansGaev, PartieDivision, saisie},
                               {sansGaev, PartieDivision, comptee}, {saisi, PartieDivision, gaev}})
        Composante(g, genre, n);
    Saisir(Groupe, saisi, 12);
    CalculerEffectifs(false);

    EXPECT_EQ(Compte(PartieDivision, gaev), -1);
    EXPECT_EQ(TexteEffectifRessource(PartieDivision, gaev, false, 0), u"-");
    EXPECT_EQ(Compte(Groupe, avecGaev), -1);
    EXPECT_EQ(Compte(Groupe, sansGaev), 4 + 5 + 3);
    EXPECT_EQ(TexteEffectifRessource(Groupe, sansGaev, false, 0), u"12");
    EXPECT_EQ(Compte(Groupe, saisi), 12);
    EXPECT_EQ(Compte(Groupe, vide), 0);
}

// Per week, a GAEV group or part answers the pupils it holds that week, whatever was entered;
// weeks outside the year, or not asking per week, give the ordinary count. The year's weeks
// are those its dates cover (44, to Friday 3 July 2026), not its counted weeks (36).
TEST_F(Effectifs, PerWeekForPupilsThatChange) {
    const uint32_t k = UneClasse(), p = Partie(k, PartitionGaev(k)), g = UnGroupe();
    Composante(g, PartieDivision, p);
    Saisir(Groupe, g, 30);
    Eleves(PartieDivision, p, 1, Lundi(1), Dimanche(2));
    Eleves(PartieDivision, p, 2, Lundi(3), Dimanche(4));
    Eleves(PartieDivision, p, 4, Lundi(40), Dimanche(40));
    Eleves(PartieDivision, p, 3, Debut(), Fin());
    const uint32_t fixe = UnGroupe(), q = Partie(k);
    Composante(fixe, PartieDivision, q);
    Saisir(Groupe, fixe, 9);
    CalculerEffectifs(false);

    struct Cas {
        bool parSemaine;
        uint32_t semaine;
        int32_t groupe, partie;
    };
    ASSERT_EQ(B->ParametresAnnee()->NombreSemaines(), 36);
    const Cas cas[] = {{true, 1, 4, 4},    {true, 3, 5, 5},   {true, 36, 3, 3},  {true, 40, 7, 7},
                       {true, 44, 3, 3},   {false, 3, 30, -1}, {true, 0, 30, -1}, {true, 45, 30, -1}};
    for (const Cas& c : cas) {
        EXPECT_EQ(EffectifRessource(Groupe, g, c.parSemaine, c.semaine), c.groupe) << c.semaine;
        EXPECT_EQ(EffectifRessource(PartieDivision, p, c.parSemaine, c.semaine), c.partie) << c.semaine;
        EXPECT_EQ(EffectifRessource(Groupe, fixe, c.parSemaine, c.semaine), 9) << c.semaine;
    }
}

TEST_F(Effectifs, RoomsTeachersAndMissingResources) {
    const uint32_t s = UneSalle(), prof = Prof(), k = UneClasse();
    Saisir(Salle, s, 35);
    CalculerEffectifs(false);
    EXPECT_EQ(Compte(Salle, s), 35);
    EXPECT_EQ(Compte(Professeur, prof), 0);
    EXPECT_EQ(Compte(Classe, 9999), 0);
    EXPECT_EQ(Compte(Classe, 0), 0);
    // The resource is made current for the count and the table's cursor put back.
    B->XiClasse()->GestionCourant()->Acceder(k);
    const uint32_t salleCourante = B->XiSalle()->GestionCourant()->NumeroArticleCourant();
    ASSERT_NE(salleCourante, s);
    EXPECT_EQ(Compte(Salle, s), 35);
    EXPECT_EQ(B->XiSalle()->GestionCourant()->NumeroArticleCourant(), salleCourante);
    EXPECT_EQ(Compte(Classe, 9999), 0);
    EXPECT_EQ(B->XiClasse()->GestionCourant()->NumeroArticleCourant(), k);
    // The current article's count.
    B->XiSalle()->GestionCourant()->Acceder(s);
    EXPECT_EQ(EffectifRessourcePourSemaine(Salle, false, 0), 35);
}

// Rows are made classes first, then parts, then groups, in article-number order; a base not
// managed per pupil gets group rows only and its classes without entered count answer 0.
TEST_F(Effectifs, RowsOfTheTableAndBasesNotManagedPerPupil) {
    const uint32_t k = UneClasse(), p = Partie(k), g = UnGroupe();
    Composante(g, Classe, k);
    Eleves(Classe, k, 2, Debut(), Fin());
    CalculerEffectifs(false);
    std::vector<std::tuple<TypeGenreRessource, uint32_t, int32_t>> lignes;
    for (uint32_t n = 1; TEffectif::Existe(n); ++n) {
        const TypeEffectif e = TEffectif::Get(n);
        lignes.emplace_back(e.GenreRessource, e.NumeroRessource, e.EffectifCalcule);
    }
    ASSERT_GE(lignes.size(), 3u);
    EXPECT_EQ(std::get<0>(lignes.front()), Classe);
    EXPECT_EQ(lignes.back(), std::tuple(Groupe, g, 2));
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), std::tuple(Classe, k, 2)), lignes.end());
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), std::tuple(PartieDivision, p, 0)), lignes.end());
    EXPECT_FALSE(TEffectif::Existe(0));
    EXPECT_EQ(TEffectif::Get(uint32_t(lignes.size()) + 1).NumeroRessource, 0u);

    B->ParametresConfiguration()->SetGestionParEleves(false);
    CalculerEffectifs(false);
    EXPECT_EQ(TableEffectifs()->Chercher(Classe, k), 0u);
    EXPECT_EQ(TableEffectifs()->Chercher(PartieDivision, p), 0u);
    EXPECT_EQ(Compte(Classe, k), 0);
    EXPECT_EQ(Compte(Groupe, g), 0);
    EXPECT_NE(TableEffectifs()->Chercher(Groupe, g), 0u);
}

// CalculerEffectifs(True) refreshes an existing table only; without a table every computed
// count is 0.
TEST_F(Effectifs, TableLifeCycle) {
    const uint32_t k = UneClasse();
    Eleves(Classe, k, 2, Debut(), Fin());
    CalculerEffectifs(true);
    EXPECT_EQ(TableEffectifs(), nullptr);
    EXPECT_EQ(Compte(Classe, k), 0);
    CreerTableEffectifs();
    EXPECT_EQ(TableEffectifs()->NombreArticles(), 0);
    CalculerEffectifs(true);
    EXPECT_EQ(Compte(Classe, k), 2);
    Eleves(Classe, k, 1, Debut(), Fin());
    EXPECT_EQ(Compte(Classe, k), 2); // never updated row by row
    CalculerEffectifs(true);
    EXPECT_EQ(Compte(Classe, k), 3);
    LibererTableEffectifs();
    EXPECT_EQ(Compte(Classe, k), 0);
}

// The key index finds every row whatever the order rows were made in: one by one, then in a
// batch whose genres and numbers come unsorted.
TEST(TableEffectifs, TheKeyIndexFindsRowsMadeInAnyOrder) {
    TXiEffectif table;
    EXPECT_EQ(table.Creer({Classe, 5, 1}), 1u);
    EXPECT_EQ(table.Creer({Groupe, 2, 2}), 2u);
    EXPECT_EQ(table.Creer({Classe, 5, 9}), 0u); // the key has its row
    table.CreerLignes({{PartieDivision, 4, 3}, {Classe, 1, 4}, {PartieDivision, 2, 5}, {Groupe, 1, 6},
                       {Classe, 9, 7}, {Salle, 3, 8}});
    ASSERT_EQ(table.NombreArticles(), 8);
    for (uint32_t n = 1; n <= 8; ++n) {
        const TypeEffectif& e = table.Get(n);
        EXPECT_EQ(table.Chercher(e.GenreRessource, e.NumeroRessource), n);
        EXPECT_EQ(e.EffectifCalcule, int32_t(n));
    }
    EXPECT_EQ(table.Chercher(Classe, 4), 0u);
    EXPECT_EQ(table.Chercher(Professeur, 1), 0u);
}

TEST_F(Effectifs, ClassPartFields) {
    const uint32_t k = UneClasse(), d = UnePartition(k), p = Partie(k, d);
    TypePartieDeClasse t;
    B->XiPartieDeClasse()->LireArticle(p, t);
    t.GenerationAutomatique = GAPMatiere;
    t.ValeurGeneration = 7;
    B->XiPartieDeClasse()->ModifierArticleSansControle(p, t);
    EXPECT_EQ(PartitionDePartie(p), d);
    EXPECT_EQ(GenerationAutomatiqueDePartie(p), GAPMatiere);
    EXPECT_EQ(ValeurGenerationDePartie(p), 7u);
    EXPECT_EQ(PartitionDePartie(9999), 0u);
    EXPECT_EQ(GenerationAutomatiqueDePartie(9999), GAPAucun);
    EXPECT_EQ(ValeurGenerationDePartie(9999), 0u);
}

} // namespace
