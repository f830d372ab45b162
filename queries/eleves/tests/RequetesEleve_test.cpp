// Pupils' memberships of classes, class parts and groups between two dates, against a scan of
// the dated links, and the edge cases of periods, weeks and reference dates.

#include "data/xi/SetupBaseXi.h"
#include "queries/calendrier/tests/CalendrierEssai.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/eleves/RequetesRessource.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <map>
#include <random>
#include <set>

namespace {

class Appartenances : public CalendrierEssai {
protected:
    TRequetesEleve* R() const { return B->RequetesEleve(); }

    uint32_t UneClasse(uint32_t ANiveau = 0, TypeGenreNotation ANotation = TypeGenreNotation::Aucun,
                       uint32_t ACalendrier = 0) {
        TypeClasse c;
        B->XiClasse()->InitialiserArticle(&c);
        c.Nom = u"C" + IntToStr(++FCompteur);
        c.NumeroNiveau = ANiveau;
        c.GenreNotation = ANotation;
        c.NumeroCalendrierPreferentiel = ACalendrier;
        return Inserer(B->XiClasse(), c);
    }
    uint32_t Partie(uint32_t AClasse, bool AGaev, uint32_t APartition = 0) {
        if (APartition != 0) {
            TypePartieDeClasse p{};
            p.Nom = u"P" + IntToStr(++FCompteur);
            p.NumeroClasse = AClasse;
            p.NumeroPartition = APartition;
            return Inserer(B->XiPartieDeClasse(), p);
        }
        TypePartition t{};
        t.Nom = u"T" + IntToStr(++FCompteur);
        t.NumeroClasse = AClasse;
        t.Gaev = AGaev;
        const uint32_t partition = Inserer(B->XiPartition(), t);
        TypePartieDeClasse p{};
        p.Nom = u"P" + IntToStr(++FCompteur);
        p.NumeroClasse = AClasse;
        p.NumeroPartition = partition;
        return Inserer(B->XiPartieDeClasse(), p);
    }
    uint32_t UnGroupe(std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> AComposantes) {
        TypeGroupe g;
        B->XiGroupe()->InitialiserArticle(&g);
        g.NomTlx = g.NomVarenta = u"G" + IntToStr(++FCompteur);
        const uint32_t n = Inserer(B->XiGroupe(), g);
        for (auto [genre, c] : AComposantes) Composante(n, genre, c);
        return n;
    }
    void Composante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante) {
        TypeRelationGroupeComposante r{};
        r.NumeroGroupe = AGroupe;
        r.GenreComposante = AGenre;
        r.NumeroComposante = AComposante;
        Inserer(B->XiRelationGroupeComposante(), r);
    }
    uint32_t Lien(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve, double ADebut,
                  double AFin) {
        TypeRelationRessourceEleve l{};
        l.GenreRessource = AGenre;
        l.NumeroRessource = ARessource;
        l.NumeroEleve = AEleve;
        l.DateDebut = ADebut;
        l.DateFin = AFin;
        return Inserer(B->XiRelationRessourceEleve(), l);
    }
    uint32_t PartitionDe(uint32_t APartie) {
        TypePartieDeClasse p;
        B->XiPartieDeClasse()->LireArticle(APartie, p);
        return p.NumeroPartition;
    }
    uint32_t UneSalle(int32_t AOccurrences = 1) {
        TypeSalle s;
        B->XiSalle()->InitialiserArticle(&s);
        s.Nom = u"S" + IntToStr(++FCompteur);
        s.NombreDOccurences = AOccurrences;
        return Inserer(B->XiSalle(), s);
    }
    void DansGroupeDeSalles(uint32_t AGroupe, uint32_t ASalle) {
        TypeRelationSalles r{};
        r.NumeroGroupe = AGroupe;
        r.NumeroSalle = ASalle;
        Inserer(B->XiRelationSalles(), r);
    }
    TRequetesGroupe* G() const { return B->RequetesGroupe(); }
    TRequetesRessource* Rs() const { return B->RequetesRessource(); }
    int FCompteur = 0;
};

std::vector<uint32_t> Vecteur(const TypeEnsembleCardinal& A) {
    std::vector<uint32_t> v;
    for (uint32_t n : A) v.push_back(n);
    return v;
}

// A base of random classes, parts (some of GAEV partitions) and groups, and links scattered over
// a year; every answer against a plain scan of the links.
TEST_F(Appartenances, PupilsOfResourcesMatchAScanOfTheLinks) {
    std::mt19937 alea(45105);
    struct TLienModele {
        TypeGenreRessource Genre;
        uint32_t Ressource, Eleve;
        double Debut, Fin;
    };
    for (int iteration = 0; iteration < 6; ++iteration) {
        SCOPED_TRACE(iteration);
        SetUp();
        std::vector<uint32_t> classes, parties;
        std::map<uint32_t, uint32_t> classeDe;
        std::set<uint32_t> gaev;
        for (int i = 0; i < 4; ++i) classes.push_back(UneClasse());
        for (int i = 0; i < 6; ++i) {
            const uint32_t c = classes[alea() % classes.size()];
            const bool g = alea() % 3 == 0;
            const uint32_t p = Partie(c, g);
            parties.push_back(p);
            classeDe[p] = c;
            if (g) gaev.insert(p);
        }
        std::vector<std::vector<std::pair<TypeGenreRessource, uint32_t>>> composantes;
        std::vector<uint32_t> groupes;
        for (int i = 0; i < 4; ++i) {
            const uint32_t g = UnGroupe({});
            std::vector<std::pair<TypeGenreRessource, uint32_t>> cs;
            std::set<std::pair<int, uint32_t>> vus;
            for (int k = 0; k < 1 + int(alea() % 3); ++k) {
                const bool classe = alea() % 2;
                const uint32_t n =
                    classe ? classes[alea() % classes.size()] : parties[alea() % parties.size()];
                if (!vus.insert({classe, n}).second) continue;
                Composante(g, classe ? Classe : PartieDivision, n);
                cs.push_back({classe ? Classe : PartieDivision, n});
            }
            groupes.push_back(g);
            composantes.push_back(cs);
        }
        const double debut = EncodeDate(2025, 9, 1);
        std::vector<TLienModele> liens;
        for (uint32_t e = 1; e <= 25; ++e)
            for (int k = 0; k < 3; ++k) {
                const bool classe = alea() % 2;
                const uint32_t r =
                    classe ? classes[alea() % classes.size()] : parties[alea() % parties.size()];
                const double de = debut + double(alea() % 300), a = de + double(alea() % 120);
                // Two links of a pupil to a resource never end the same day.
                bool doublon = false;
                for (const TLienModele& l : liens)
                    doublon = doublon || (l.Eleve == e && l.Ressource == r &&
                                          l.Genre == (classe ? Classe : PartieDivision) && l.Fin == a);
                if (doublon) continue;
                liens.push_back({classe ? Classe : PartieDivision, r, e, de, a});
                Lien(liens.back().Genre, r, e, de, a);
            }

        const auto scan = [&](TypeGenreRessource G, uint32_t Rs, double D1, double D2) {
            std::set<uint32_t> s;
            for (const TLienModele& l : liens)
                if (l.Genre == G && l.Ressource == Rs && l.Debut <= D2 && l.Fin >= D1) s.insert(l.Eleve);
            return s;
        };
        std::function<std::set<uint32_t>(TypeGenreRessource, uint32_t, double, double, int)> modele =
            [&](TypeGenreRessource G, uint32_t Rs, double D1, double D2, int K) -> std::set<uint32_t> {
            if (G == Classe) return scan(Classe, Rs, D1, D2);
            if (G == PartieDivision) {
                const bool g = gaev.count(Rs) != 0;
                if ((K == 1 && g) || (K == 3 && !g)) return {};
                if (K == 2 && g) return scan(Classe, classeDe[Rs], D1, D2);
                return scan(PartieDivision, Rs, D1, D2);
            }
            const size_t i = size_t(std::find(groupes.begin(), groupes.end(), Rs) - groupes.begin());
            bool g = false;
            for (auto [genre, c] : composantes[i]) g = g || (genre == PartieDivision && gaev.count(c));
            if (composantes[i].empty()) g = false; // kept up to date by the timetable: not set here
            if ((K == 1 && g) || (K == 3 && !g)) return {};
            std::set<uint32_t> r;
            for (auto [genre, c] : composantes[i]) {
                std::set<uint32_t> s = K == 2 && g ? scan(Classe, genre == Classe ? c : classeDe[c], D1, D2)
                                                   : modele(genre, c, D1, D2, K);
                r.insert(s.begin(), s.end());
            }
            return r;
        };
        for (int q = 0; q < 60; ++q) {
            const int genre = int(alea() % 3);
            const TypeGenreRessource g = genre == 0 ? Classe : genre == 1 ? PartieDivision : Groupe;
            const uint32_t r = g == Classe           ? classes[alea() % classes.size()]
                               : g == PartieDivision ? parties[alea() % parties.size()]
                                                     : groupes[alea() % groupes.size()];
            const double d1 = debut + double(alea() % 400), d2 = d1 + double(alea() % 60);
            const int kind = int(alea() % 4);
            SCOPED_TRACE(testing::Message() << "genre " << genre << " kind " << kind);
            TypeEnsembleCardinal e;
            R()->ElevesDeLaRessource(e, g, r, d1, d2, uint8_t(kind));
            const std::set<uint32_t> attendu = modele(g, r, d1, d2, kind);
            EXPECT_EQ(Vecteur(e), std::vector<uint32_t>(attendu.begin(), attendu.end()));
            // The converse: the pupil's resources of that genre hold the resource when the pupil
            // belongs to it.
            for (uint32_t eleve : attendu) {
                TypeEnsembleCardinal rs;
                R()->RessourcesDeLEleve(rs, g, eleve, d1, d2, uint8_t(kind));
                EXPECT_TRUE(rs.Contains(r)) << eleve;
                EXPECT_TRUE(R()->EleveDansLaRessource(eleve, g, r, d1, d2, uint8_t(kind))) << eleve;
            }
        }
    }
}

TEST_F(Appartenances, MembershipKindsOfAGaevPart) {
    const uint32_t c = UneClasse();
    const uint32_t p = Partie(c, true), q = Partie(c, false);
    const double d = EncodeDate(2025, 10, 1);
    Lien(Classe, c, 1, d - 30, d + 30);
    Lien(Classe, c, 2, d - 30, d + 30);
    Lien(PartieDivision, p, 1, d - 30, d + 30);
    Lien(PartieDivision, q, 2, d - 30, d + 30);
    struct Cas {
        uint32_t Partie;
        uint8_t Genre;
        std::vector<uint32_t> Eleves;
    } cas[] = {{p, 0, {1}}, {p, 1, {}}, {p, 2, {1, 2}}, {p, 3, {1}}, {q, 1, {2}}, {q, 2, {2}}, {q, 3, {}}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << k.Partie << " " << int(k.Genre));
        EXPECT_EQ(Vecteur(R()->ElevesDeLaPartie(k.Partie, k.Genre, d, d)), k.Eleves);
    }
    // Kind 2: a pupil of the class is in every GAEV part of it.
    EXPECT_EQ(Vecteur(R()->PartiesDeClasseDeLEleve(2, 2, d, d)), (std::vector<uint32_t>{p, q}));
    EXPECT_EQ(Vecteur(R()->PartiesDeClasseDeLEleve(1, 1, d, d)), std::vector<uint32_t>{});
    // Another genre leaves the caller's set alone.
    TypeEnsembleCardinal inchange;
    inchange.Add(99u);
    R()->ElevesDeLaRessource(inchange, Professeur, c, d, d, 0);
    EXPECT_EQ(Vecteur(inchange), std::vector<uint32_t>{99});
}

TEST_F(Appartenances, DatesAndClassesOfAPupil) {
    const uint32_t c1 = UneClasse(), c2 = UneClasse();
    const double d = EncodeDate(2025, 10, 1);
    // Overlap at the ends, not the day before.
    Lien(Classe, c1, 1, d - 10, d);
    EXPECT_TRUE(R()->EleveDansLaClasse(1, c1, d, d + 5, 0));
    EXPECT_TRUE(R()->EleveDansLaClasse(1, c1, d - 20, d - 10, 0));
    EXPECT_FALSE(R()->EleveDansLaClasse(1, c1, d + 1, d + 5, 0));
    // Two classes at a date: the lower number; the last class: the one ending last.
    Lien(Classe, c2, 1, d - 5, d + 20);
    EXPECT_EQ(R()->ClasseDeLEleveALaDate(1, d), std::min(c1, c2));
    EXPECT_EQ(R()->DerniereClasseDeLEleve(1, 0, TRequetesEleve::ToutTemps), c2);
    Lien(Classe, c1, 1, d + 15, d + 20); // both end the same day: the lower number
    EXPECT_EQ(R()->DerniereClasseDeLEleve(1, 0, TRequetesEleve::ToutTemps), std::min(c1, c2));
    EXPECT_EQ(double(R()->PremiereDateDeClasseDeLEleve(1, 0, TRequetesEleve::ToutTemps)), d - 10);
    EXPECT_EQ(double(R()->DerniereDateDeClasseDeLEleve(1, 0, TRequetesEleve::ToutTemps)), d + 20);
    EXPECT_EQ(double(R()->PremiereDateDeClasseDeLEleve(5, 0, TRequetesEleve::ToutTemps)),
              TRequetesEleve::ToutTemps);
    std::vector<uint32_t> toutes;
    R()->RessourcesDeLEleveToutesDates(toutes, 1, Classe);
    EXPECT_EQ(std::count(toutes.begin(), toutes.end(), c1), 2);

    // The whole period: touching links merge, a gap does not, a longer link is clipped.
    struct Cas {
        std::vector<std::pair<int, int>> Liens;
        int D1, D2;
        bool Entier;
    } cas[] = {
        {{{1, 10}, {11, 20}}, 1, 20, true}, {{{1, 10}, {12, 20}}, 1, 20, false}, {{{1, 25}}, 5, 20, true}};
    uint32_t eleve = 10;
    for (const Cas& k : cas) {
        ++eleve;
        for (auto [de, a] : k.Liens) Lien(Classe, c1, eleve, d + de, d + a);
        EXPECT_EQ(R()->EleveDansLaClasse(eleve, c1, d + k.D1, d + k.D2, 1), k.Entier) << eleve;
    }
    EXPECT_FALSE(R()->ElevesTousDansLaRessourceALaDate({}, c1, Classe, d));
    const uint32_t deux[] = {11, 12};
    EXPECT_TRUE(R()->ElevesTousDansLaRessourceALaDate(deux, c1, Classe, d + 5));
    EXPECT_FALSE(R()->ElevesTousDansLaRessourceALaDate(deux, c1, Classe, d + 11));
}

TEST_F(Appartenances, WeeksOfAPupil) {
    const uint32_t c = UneClasse();
    const uint32_t g = UnGroupe({{Classe, c}});
    const double lundi = B->ParametresAnnee()->DateDebutPremiereSemaine();
    const auto semaine = [&](int W) { return lundi + 7.0 * (W - 1); };
    // A link from before the year to after it: weeks 1 to the last.
    Lien(Classe, c, 1, lundi - 100, lundi + 1000);
    EXPECT_EQ(R()->DomaineDeLEleveDansLaClasse(1, c, 0, TRequetesEleve::ToutTemps, false), Semaines(1, 44));
    // In the group in weeks 3 to 10: asked over weeks 5 to 6 without clipping, the whole run.
    Lien(Classe, c, 2, semaine(3), semaine(10) + 4);
    EXPECT_EQ(R()->DomaineDeLEleveDansLeGroupe(2, g, semaine(5), semaine(6) + 4, false, 0), Semaines(3, 10));
    EXPECT_EQ(R()->DomaineDeLEleveDansLeGroupe(2, g, semaine(5), semaine(6) + 4, true, 0), Semaines(5, 6));
    EXPECT_TRUE(R()->DomaineDeLEleveDansLeGroupe(2, g, semaine(12), semaine(14) + 4, false, 0).EstVide());
    EXPECT_EQ(R()->PeriodesDeLEleveDansLeGroupe(2, g, semaine(5), semaine(6), false).size(), 1u);
}

// A group's periods gather those of each of its components the pupil is in: a class, a part of
// another class, a group made of a class; a class of no component of the group counts for nothing.
TEST_F(Appartenances, PeriodsOfAPupilInAGroupFollowItsComponents) {
    const double d = EncodeDate(2025, 10, 1);
    const uint32_t c1 = UneClasse(), c2 = UneClasse(), c3 = UneClasse(), c4 = UneClasse();
    const uint32_t p = Partie(c2, false);
    const uint32_t g = UnGroupe({{Classe, c1}});
    const uint32_t h = UnGroupe({{Groupe, g}, {PartieDivision, p}, {Classe, c4}});
    Lien(Classe, c1, 1, d, d + 10);
    Lien(Classe, c2, 1, d + 20, d + 40);
    Lien(PartieDivision, p, 1, d + 20, d + 30);
    Lien(Classe, c3, 1, d + 50, d + 60);
    auto paires = [](const TIntervalDatetimeDynArray& AIntervalles) {
        std::vector<std::pair<double, double>> v;
        for (const auto& i : AIntervalles) v.emplace_back(i.DateDebut, i.DateFin);
        return v;
    };
    using Paires = std::vector<std::pair<double, double>>;
    EXPECT_EQ(paires(R()->PeriodesDeLEleveDansLeGroupe(1, g, 0, TRequetesEleve::ToutTemps, false)),
              (Paires{{d, d + 10}}));
    EXPECT_EQ(paires(R()->PeriodesDeLEleveDansLeGroupe(1, h, 0, TRequetesEleve::ToutTemps, false)),
              (Paires{{d, d + 10}, {d + 20, d + 30}}));
    EXPECT_EQ(paires(R()->PeriodesDeLEleveDansLeGroupe(1, h, d + 5, d + 25, true)),
              (Paires{{d + 5, d + 10}, {d + 20, d + 25}}));
    EXPECT_TRUE(R()->PeriodesDeLEleveDansLeGroupe(2, h, 0, TRequetesEleve::ToutTemps, false).empty());
}

TEST_F(Appartenances, ReferenceDatesAndEstablishments) {
    const double d = EncodeDate(2025, 10, 1);
    TypeIntervalDateTime i1, i2;
    i1.DateDebut = d;
    i1.DateFin = d + 5;
    i2.DateDebut = d + 10;
    i2.DateFin = d + 15;
    const TypeIntervalDateTime liste[] = {i2, i1};
    struct Cas {
        double X, Attendu;
    } cas[] = {{d + 2.5, d + 2}, {d + 7, d + 10}, {d + 20, d + 15}, {d - 3, d}};
    for (const Cas& k : cas)
        EXPECT_EQ(double(R()->DateDeReferenceDansIntervalles(liste, k.X)), k.Attendu) << k.X;

    // Without a class at the date, in a base of one establishment: the by-default flag.
    TypeEleve e;
    B->XiEleve()->InitialiserArticle(&e);
    e.NumeroDefautEtablissementBase = 12345;
    const uint32_t eleve = Inserer(B->XiEleve(), e);
    EXPECT_TRUE(R()->EleveDeLEtablissementALaDate(eleve, 1, d, true));
    EXPECT_FALSE(R()->EleveDeLEtablissementALaDate(eleve, 1, d, false));
}

// Groups through their components and through their pupils.
TEST_F(Appartenances, GroupsLevelsAndMarkingKinds) {
    TXiNiveau* n = B->XiNiveau();
    const uint32_t c3 = UneClasse(n->Niveau3EME(), TypeGenreNotation::Trimestrielle);
    const uint32_t c2 = UneClasse(n->Niveau2NDE(), TypeGenreNotation::Semestrielle);
    const uint32_t p3 = Partie(c3, false);
    // A class and a part of it: the class once.
    const uint32_t g = UnGroupe({{Classe, c3}, {PartieDivision, p3}});
    EXPECT_EQ(Vecteur(G()->ClassesDuGroupe(g)), std::vector<uint32_t>{c3});
    EXPECT_EQ(G()->GenreNotationDuGroupe(g), TypeGenreNotation::Trimestrielle);
    const uint32_t g2 = UnGroupe({{Classe, c3}, {Classe, c2}});
    EXPECT_EQ(G()->NiveauLePlusAvanceDuGroupe(g2), n->Niveau2NDE());
    EXPECT_EQ(G()->GenreNotationDuGroupe(g2), TypeGenreNotation::Multiple);
    EXPECT_EQ(Vecteur(G()->GroupesDeLaClasse(c3)), (std::vector<uint32_t>{g, g2}));

    // Pupils of one level, then of two.
    const double d = EncodeDate(2025, 10, 1);
    Lien(Classe, c3, 1, d - 10, d + 10);
    EXPECT_EQ(G()->NiveauDesElevesDuGroupe(g2, d, d), n->Niveau3EME());
    Lien(Classe, c2, 2, d - 10, d + 10);
    EXPECT_EQ(G()->NiveauDesElevesDuGroupe(g2, d, d), 0u);
    EXPECT_EQ(Vecteur(G()->ClassesDesElevesDuGroupe(g2, d, d)), (std::vector<uint32_t>{c3, c2}));

    struct Cas {
        std::initializer_list<TypeGenreNotation> Genres;
        TypeGenreNotation Attendu;
    } cas[] = {
        {{}, TypeGenreNotation::Aucun},
        {{TypeGenreNotation::Trimestrielle}, TypeGenreNotation::Trimestrielle},
        {{TypeGenreNotation::Trimestrielle, TypeGenreNotation::Semestrielle}, TypeGenreNotation::Multiple},
        {{TypeGenreNotation::Aucun}, TypeGenreNotation::Aucun},
        {{TypeGenreNotation::Aucun, TypeGenreNotation::Annuelle}, TypeGenreNotation::Multiple}};
    for (const Cas& k : cas)
        EXPECT_EQ(TRequetesGroupe::GenreNotationDeLEnsemble(TypeGenresNotation(k.Genres)), k.Attendu);
}

// Asked again after any change of what it is read from (a partition's flag, a part's partition,
// the group's components, a rollback), a group's kind follows.
TEST_F(Appartenances, AGroupsGaevKindFollowsTheChangesOfWhatItIsReadFrom) {
    const uint32_t c = UneClasse();
    const uint32_t ordinaire = Partie(c, false), gaev = Partie(c, true);
    const uint32_t g = UnGroupe({{PartieDivision, ordinaire}});
    EXPECT_FALSE(R()->EstGroupeGAEV(g));
    auto marquer = [&](bool AGaev) {
        TypePartition t;
        B->XiPartition()->LireArticle(PartitionDe(ordinaire), t);
        t.Gaev = AGaev;
        B->XiPartition()->ModifierArticle(PartitionDe(ordinaire), t);
    };
    marquer(true);
    EXPECT_TRUE(R()->EstGroupeGAEV(g));
    marquer(false);
    EXPECT_FALSE(R()->EstGroupeGAEV(g));

    TypePartieDeClasse p;
    B->XiPartieDeClasse()->LireArticle(ordinaire, p);
    const uint32_t propre = p.NumeroPartition;
    p.NumeroPartition = PartitionDe(gaev);
    B->XiPartieDeClasse()->ModifierArticle(ordinaire, p);
    EXPECT_TRUE(R()->EstGroupeGAEV(g));
    p.NumeroPartition = propre;
    B->XiPartieDeClasse()->ModifierArticle(ordinaire, p);
    EXPECT_FALSE(R()->EstGroupeGAEV(g));

    TypeTransactionBaseXi transaction;
    TSetupBaseXi::DebuterTransactionTables(B, transaction);
    Composante(g, PartieDivision, gaev);
    EXPECT_TRUE(R()->EstGroupeGAEV(g));
    TSetupBaseXi::AnnulerTransactionTables(transaction);
    EXPECT_FALSE(R()->EstGroupeGAEV(g));

    // Without components, the group's own flag says.
    B->XiRelationGroupeComposante()->Supprimer(
        B->XiRelationGroupeComposante()->ChercherRelation(g, PartieDivision, ordinaire));
    TypeGroupe groupe;
    B->XiGroupe()->LireArticle(g, groupe);
    groupe.MAJAutoDepuisTlx = true;
    B->XiGroupe()->ModifierArticle(g, groupe);
    EXPECT_TRUE(R()->EstGroupeGAEV(g));
    Composante(g, PartieDivision, ordinaire);
    EXPECT_FALSE(R()->EstGroupeGAEV(g));
}

TEST_F(Appartenances, GaevGroupsSiblingPartsAndContainment) {
    const uint32_t c = UneClasse();
    const uint32_t a1 = Partie(c, false);
    const uint32_t a2 = Partie(c, false, PartitionDe(a1)), a3 = Partie(c, false, PartitionDe(a1));
    const uint32_t ga1 = UnGroupe({{PartieDivision, a1}}), ga2 = UnGroupe({{PartieDivision, a2}}),
                   ga3 = UnGroupe({{PartieDivision, a3}});
    EXPECT_EQ(Vecteur(G()->GroupesDesPartiesSoeurs(ga1)), (std::vector<uint32_t>{ga2, ga3}));

    // GAEV by its parts' partition, or, without components, by the timetable's flag.
    const uint32_t gaev = UnGroupe({{PartieDivision, Partie(c, true)}});
    EXPECT_TRUE(G()->EstGAEV(gaev));
    EXPECT_FALSE(G()->EstGAEV(ga1));
    TypeGroupe vide;
    B->XiGroupe()->InitialiserArticle(&vide);
    vide.NomTlx = vide.NomVarenta = u"vide";
    vide.MAJAutoDepuisTlx = true;
    EXPECT_TRUE(G()->EstGAEV(Inserer(B->XiGroupe(), vide)));

    // A group of the whole class holds each of its parts; a group of a linked part holds it too.
    const uint32_t gc = UnGroupe({{Classe, c}});
    EXPECT_TRUE(G()->GroupeContientLaPartie(gc, a1));
    TypeRelationPartiesDeClasse l{};
    l.NumeroPartie1 = a1;
    l.NumeroPartie2 = a2;
    Inserer(B->XiRelationPartiesDeClasse(), l);
    EXPECT_TRUE(G()->GroupeContientLaPartie(ga2, a1));
    EXPECT_FALSE(G()->GroupeContientLaPartie(ga3, a1));
    EXPECT_FALSE(G()->GroupeContientUneDesParties(ga1, {}));
    const uint32_t une[] = {a3, a1};
    EXPECT_TRUE(G()->GroupeContientUneDesParties(ga1, une));
}

TEST_F(Appartenances, LinkedResources) {
    const uint32_t c = UneClasse(0, TypeGenreNotation::Aucun, 4);
    const uint32_t p = Partie(c, false), q = Partie(c, false);
    TypeRelationPartiesDeClasse l{};
    l.NumeroPartie1 = p;
    l.NumeroPartie2 = q;
    Inserer(B->XiRelationPartiesDeClasse(), l);
    const uint32_t g = UnGroupe({{PartieDivision, p}});
    const auto liste = [](const TypeListeGenreRessourceEtNumero& L) {
        std::vector<std::pair<int, uint32_t>> v;
        for (const TypeGenreRessourceEtNumero& r : L) v.push_back({int(r.Genre), r.Numero});
        return v;
    };
    TypeListeGenreRessourceEtNumero r;
    // A part: its groups, its class, itself, its linked parts.
    Rs()->RessourcesLiees(PartieDivision, p, true, true, true, false, r);
    EXPECT_EQ(liste(r), (std::vector<std::pair<int, uint32_t>>{
                            {Groupe, g}, {Classe, c}, {PartieDivision, p}, {PartieDivision, q}}));
    EXPECT_TRUE(Rs()->RessourcesSontLiees(PartieDivision, p, q));

    // A group with its members, extended: each member brings its parents and members even when
    // the group's own parents are not asked for, ordered by genre then number.
    std::vector<TypeGenreRessourceEtNumero> etendues;
    Rs()->RessourcesLieesEtendues(Groupe, g, true, false, false, false, etendues);
    std::vector<std::pair<int, uint32_t>> vues;
    for (const TypeGenreRessourceEtNumero& e : etendues) vues.push_back({int(e.Genre), e.Numero});
    EXPECT_EQ(vues, (std::vector<std::pair<int, uint32_t>>{
                        {Groupe, g}, {Classe, c}, {PartieDivision, p}, {PartieDivision, q}}));

    // Rooms: a single room alone; a room group G2 inside G1.
    const uint32_t seule = UneSalle();
    Rs()->RessourcesLiees(Salle, seule, true, true, true, true, r);
    EXPECT_EQ(liste(r), (std::vector<std::pair<int, uint32_t>>{{Salle, seule}}));
    const uint32_t g1 = UneSalle(3), g2 = UneSalle(2), s1 = UneSalle(), s2 = UneSalle(), s3 = UneSalle();
    DansGroupeDeSalles(g1, g2);
    DansGroupeDeSalles(g1, s3);
    DansGroupeDeSalles(g2, s1);
    DansGroupeDeSalles(g2, s2);
    Rs()->RessourcesLiees(Salle, g2, true, true, false, false, r);
    ASSERT_GE(r.Count(), 3);
    EXPECT_EQ(liste(r)[0], (std::pair<int, uint32_t>{Salle, g1}));
    EXPECT_EQ(liste(r)[1], (std::pair<int, uint32_t>{Salle, g2}));
    Rs()->RessourcesLiees(Salle, s1, false, false, false, true, r);
    EXPECT_EQ(liste(r)[0], (std::pair<int, uint32_t>{Salle, g1}));
    EXPECT_TRUE(Rs()->RessourcesSontLiees(Salle, g1, s1));

    // Occurrences and reserved resources.
    EXPECT_EQ(Rs()->NombreDOccurences(Classe, c), 1);
    EXPECT_EQ(Rs()->NombreDOccurences(Professeur, 9999), 0);
    EXPECT_EQ(Rs()->NombreDOccurences(Salle, g1), 3);
    EXPECT_TRUE(Rs()->EstMultiOccurrence(Salle, g1));
    EXPECT_EQ(Rs()->RessourceReservee(Salle), B->XiSalle()->NumeroSalleVide());

    // Preferred calendars: a group of two classes of one calendar, then of two.
    const uint32_t c4 = UneClasse(0, TypeGenreNotation::Aucun, 4),
                   c7 = UneClasse(0, TypeGenreNotation::Aucun, 7);
    EXPECT_EQ(Rs()->CalendrierPreferentielDeLaRessource(Groupe, UnGroupe({{Classe, c}, {Classe, c4}})), 4u);
    EXPECT_EQ(Rs()->CalendrierPreferentielDeLaRessource(Groupe, UnGroupe({{Classe, c}, {Classe, c7}})), 0u);
    EXPECT_EQ(Rs()->CalendrierPreferentielDeLaRessource(PartieDivision, p), 4u);
    bool plusieurs = false;
    TypeGenreRessourceEtNumero trois[3];
    trois[0].Init(Classe, c);
    trois[1].Init(Classe, c4);
    trois[2].Init(Classe, c7);
    EXPECT_EQ(Rs()->CalendrierPreferentielCommun(trois, plusieurs), 4u);
    EXPECT_TRUE(plusieurs);
    EXPECT_EQ(Rs()->CalendrierPreferentielCommun(std::span(trois).subspan(1), plusieurs), 0u);
    EXPECT_TRUE(plusieurs);

    // Groups covering resources.
    const uint32_t gc = UnGroupe({{Classe, c}});
    EXPECT_TRUE(Rs()->RessourceDansLeGroupe(PartieDivision, p, gc));
    EXPECT_TRUE(Rs()->GroupeRecouvreLeGroupe(gc, g));
    EXPECT_FALSE(Rs()->GroupeRecouvreLeGroupe(g, g));
}

} // namespace

namespace {

using PaireLiee = std::pair<int, uint32_t>;

// Random classes, parts, links between parts, groups and a forest of room groups; the linked
// resources of each, under every combination of the four flags, against a closure over the
// rows themselves (compared as sets: the order is checked by LinkedResources).
class LiensAleatoires : public Appartenances {};

TEST_F(LiensAleatoires, LinkedResourcesMatchAClosureOverTheRows) {
    std::mt19937 alea(20251215);
    for (int base = 0; base < 3; ++base) {
        std::map<uint32_t, std::vector<uint32_t>> partiesDe;      // class -> parts
        std::map<uint32_t, uint32_t> classeDe;                    // part -> class
        std::map<uint32_t, std::vector<uint32_t>> liees;          // part -> parts linked from it
        std::map<uint32_t, std::set<PaireLiee>> composantes;     // group -> components
        std::map<uint32_t, uint32_t> parentSalle;                 // room -> its room group
        std::map<uint32_t, bool> estGroupeSalle;
        std::vector<uint32_t> parties;
        for (int i = 0; i < 4; ++i) {
            const uint32_t c = UneClasse();
            partiesDe[c];
            for (int j = int(alea() % 4); j > 0; --j) {
                const uint32_t p = Partie(c, false);
                partiesDe[c].push_back(p);
                classeDe[p] = c;
                parties.push_back(p);
            }
        }
        for (int i = 0; i < 5 && parties.size() > 1; ++i) {
            const uint32_t a = parties[alea() % parties.size()], b = parties[alea() % parties.size()];
            if (a == b || std::find(liees[a].begin(), liees[a].end(), b) != liees[a].end()) continue;
            TypeRelationPartiesDeClasse l{};
            l.NumeroPartie1 = a;
            l.NumeroPartie2 = b;
            Inserer(B->XiRelationPartiesDeClasse(), l);
            liees[a].push_back(b);
        }
        for (int i = 0; i < 5; ++i) {
            std::set<PaireLiee> choix;
            for (int j = int(alea() % 4); j > 0; --j) {
                if (alea() % 2 || parties.empty()) {
                    auto it = partiesDe.begin();
                    std::advance(it, alea() % partiesDe.size());
                    choix.insert({Classe, it->first});
                } else {
                    choix.insert({PartieDivision, parties[alea() % parties.size()]});
                }
            }
            std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> vide{};
            const uint32_t g = UnGroupe(vide);
            for (auto [genre, n] : choix) Composante(g, TypeGenreRessource(genre), n);
            composantes[g] = choix;
        }
        std::vector<uint32_t> groupesSalles, salles;
        for (int i = 0; i < 12; ++i) {
            const bool groupe = alea() % 3 == 0;
            const uint32_t s = UneSalle(groupe ? 2 + int(alea() % 2) : 1);
            estGroupeSalle[s] = groupe;
            if (!groupesSalles.empty() && alea() % 3 != 0) {
                const uint32_t parent = groupesSalles[alea() % groupesSalles.size()];
                DansGroupeDeSalles(parent, s);
                parentSalle[s] = parent;
            }
            if (groupe) groupesSalles.push_back(s);
            salles.push_back(s);
        }

        // A group's walk: its rooms and sub-groups, and the single rooms of its sub-groups, one
        // level down.
        const auto descendants = [&](uint32_t AGroupe) {
            std::set<PaireLiee> r;
            for (auto [s, parent] : parentSalle) {
                if (parent != AGroupe) continue;
                r.insert({Salle, s});
                if (estGroupeSalle[s])
                    for (auto [t, parentT] : parentSalle)
                        if (parentT == s && !estGroupeSalle[t]) r.insert({Salle, t});
            }
            return r;
        };
        const auto parentDe = [&](uint32_t S) { return parentSalle.count(S) ? parentSalle.at(S) : 0u; };
        const auto modele = [&](TypeGenreRessource AGenre, uint32_t R, bool M, bool P, bool G, bool F) {
            std::set<PaireLiee> r;
            switch (AGenre) {
            case Groupe:
                r.insert({Groupe, R});
                if (M) r.insert(composantes[R].begin(), composantes[R].end());
                break;
            case Classe:
                r.insert({Classe, R});
                if (G)
                    for (const auto& [g, cs] : composantes)
                        for (auto [genre, n] : cs)
                            if ((genre == Classe && n == R) || (genre == PartieDivision && classeDe[n] == R))
                                r.insert({Groupe, g});
                if (M)
                    for (uint32_t p : partiesDe[R]) r.insert({PartieDivision, p});
                break;
            case PartieDivision:
                if (G)
                    for (const auto& [g, cs] : composantes)
                        if (cs.count({PartieDivision, R})) r.insert({Groupe, g});
                if (P) r.insert({Classe, classeDe[R]});
                r.insert({PartieDivision, R});
                if (M)
                    for (uint32_t q : liees[R]) r.insert({PartieDivision, q});
                break;
            case Salle: {
                const uint32_t parent = parentDe(R);
                if (!estGroupeSalle[R] && parent == 0) {
                    r.insert({Salle, R});
                } else if (F) {
                    uint32_t racine = R;
                    while (parentDe(racine) != 0) racine = parentDe(racine);
                    r = descendants(racine);
                    r.insert({Salle, racine});
                } else {
                    if (P && parent != 0) r.insert({Salle, parent});
                    if (M && (P || estGroupeSalle[R])) {
                        const uint32_t groupe = estGroupeSalle[R] ? R : parent;
                        if (estGroupeSalle[R]) r.insert({Salle, R});
                        if (groupe != 0) {
                            const std::set<PaireLiee> d = descendants(groupe);
                            r.insert(d.begin(), d.end());
                        }
                    } else {
                        r.insert({Salle, R});
                    }
                }
                break;
            }
            default:
                r.insert({AGenre, R});
            }
            return r;
        };

        std::vector<std::pair<TypeGenreRessource, uint32_t>> ressources{{Professeur, 1}};
        for (const auto& [c, ps] : partiesDe) ressources.push_back({Classe, c});
        for (uint32_t p : parties) ressources.push_back({PartieDivision, p});
        for (const auto& [g, cs] : composantes) ressources.push_back({Groupe, g});
        for (uint32_t s : salles) ressources.push_back({Salle, s});
        for (auto [genre, n] : ressources)
            for (int drapeaux = 0; drapeaux < 16; ++drapeaux) {
                const bool m = drapeaux & 1, p = drapeaux & 2, g = drapeaux & 4, f = drapeaux & 8;
                TypeListeGenreRessourceEtNumero liste;
                Rs()->RessourcesLiees(genre, n, m, p, g, f, liste);
                std::set<PaireLiee> obtenu;
                for (const TypeGenreRessourceEtNumero& r : liste) obtenu.insert({int(r.Genre), r.Numero});
                EXPECT_EQ(obtenu, modele(genre, n, m, p, g, f))
                    << "base " << base << " genre " << int(genre) << " " << n << " flags " << drapeaux;
                EXPECT_EQ(size_t(liste.Count()), obtenu.size()) << "repeats, genre " << int(genre) << " " << n;
            }
    }
}

// Random groups of classes and parts and pupils' dated links; the classes and levels of a
// group's pupils and the groups of a class's pupils between two dates, each pupil taken over
// its own periods in the resource, against a scan of the links.
TEST_F(Appartenances, ClassesAndGroupsOfPupilsMatchAScanOfTheLinks) {
    std::mt19937 alea(10106);
    struct TLienModele {
        TypeGenreRessource Genre;
        uint32_t Ressource, Eleve;
        double Debut, Fin;
    };
    for (int iteration = 0; iteration < 5; ++iteration) {
        SCOPED_TRACE(iteration);
        SetUp();
        std::vector<uint32_t> classes, parties;
        std::map<uint32_t, uint32_t> niveauDe;
        for (int i = 0; i < 5; ++i) {
            const uint32_t niveau = 1 + alea() % 3;
            classes.push_back(UneClasse(niveau));
            niveauDe[classes.back()] = niveau;
        }
        for (int i = 0; i < 6; ++i) parties.push_back(Partie(classes[alea() % classes.size()], false));
        std::vector<uint32_t> groupes;
        std::map<uint32_t, std::set<std::pair<TypeGenreRessource, uint32_t>>> composantes;
        for (int i = 0; i < 5; ++i) {
            const uint32_t g = UnGroupe({});
            for (int k = 0; k < 1 + int(alea() % 3); ++k) {
                const bool classe = alea() % 2;
                const std::pair<TypeGenreRessource, uint32_t> c{
                    classe ? Classe : PartieDivision,
                    classe ? classes[alea() % classes.size()] : parties[alea() % parties.size()]};
                if (composantes[g].insert(c).second) Composante(g, c.first, c.second);
            }
            groupes.push_back(g);
        }
        const double debut = EncodeDate(2025, 9, 1);
        std::vector<TLienModele> liens;
        for (uint32_t e = 1; e <= 30; ++e)
            for (int k = 0; k < 4; ++k) {
                const bool classe = alea() % 2;
                const TypeGenreRessource genre = classe ? Classe : PartieDivision;
                const uint32_t r = classe ? classes[alea() % classes.size()] : parties[alea() % parties.size()];
                const double de = debut + double(alea() % 300), a = de + double(alea() % 120);
                bool doublon = false;
                for (const TLienModele& l : liens)
                    doublon = doublon || (l.Eleve == e && l.Ressource == r && l.Genre == genre && l.Fin == a);
                if (doublon) continue;
                liens.push_back({genre, r, e, de, a});
                Lien(genre, r, e, de, a);
            }

        // Each link of a pupil to the resource (or to a component of the group) cut to the dates,
        // then what the pupil's links overlapping that piece reach.
        const auto dans = [&](TypeGenreRessource G, uint32_t R, const TLienModele& L) {
            if (G != Groupe) return L.Genre == G && L.Ressource == R;
            return composantes[R].count({L.Genre, L.Ressource}) != 0;
        };
        const auto modele = [&](TypeGenreRessource AVoulu, TypeGenreRessource G, uint32_t R, double D1, double D2) {
            std::set<uint32_t> r;
            for (const TLienModele& l : liens) {
                if (!dans(G, R, l) || l.Debut > D2 || l.Fin < D1) continue;
                const double de = std::max(l.Debut, D1), a = std::min(l.Fin, D2);
                for (const TLienModele& m : liens) {
                    if (m.Eleve != l.Eleve || m.Debut > a || m.Fin < de) continue;
                    if (AVoulu == Classe && m.Genre == Classe) r.insert(m.Ressource);
                    if (AVoulu == Groupe)
                        for (uint32_t g : groupes)
                            if (composantes[g].count({m.Genre, m.Ressource})) r.insert(g);
                }
            }
            return r;
        };
        for (int q = 0; q < 40; ++q) {
            const double d1 = debut + double(alea() % 400), d2 = d1 + double(alea() % 90);
            const uint32_t g = groupes[alea() % groupes.size()];
            const std::set<uint32_t> classesAttendues = modele(Classe, Groupe, g, d1, d2);
            EXPECT_EQ(Vecteur(G()->ClassesDesElevesDuGroupe(g, d1, d2)),
                      std::vector<uint32_t>(classesAttendues.begin(), classesAttendues.end()));
            std::set<uint32_t> niveaux;
            for (uint32_t c : classesAttendues) niveaux.insert(niveauDe[c]);
            EXPECT_EQ(Vecteur(G()->NiveauxDesElevesDuGroupe(g, d1, d2)),
                      std::vector<uint32_t>(niveaux.begin(), niveaux.end()));
            EXPECT_EQ(G()->NiveauDesElevesDuGroupe(g, d1, d2), niveaux.size() == 1 ? *niveaux.begin() : 0u);
            const uint32_t c = classes[alea() % classes.size()];
            const std::set<uint32_t> groupesAttendus = modele(Groupe, Classe, c, d1, d2);
            EXPECT_EQ(Vecteur(G()->GroupesDesElevesDeLaClasse(c, d1, d2)),
                      std::vector<uint32_t>(groupesAttendus.begin(), groupesAttendus.end()));
        }
    }
}

} // namespace
