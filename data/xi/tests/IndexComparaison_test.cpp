#include "data/xi/IndexComparaison.h"
#include "data/xi/tests/XiEssai.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/serialisation/ComparateurChamps.h"
#include "foundation/serialisation/InfosChamps.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <random>
#include <vector>

enum TypeCouleur : uint8_t { Rouge, Vert, Bleu, Noir };
TLX_ENUM(TypeCouleur, Rouge, Vert, Bleu, Noir)

struct TypeCles {
    TypeCouleur Couleur;
    uint16_t Mot;
    int32_t Entier;
    uint32_t Cardinal;
    int64_t Long;
    TDateTime Date;
    bool Actif;
};
TLX_RECORD(TypeCles, Couleur, Mot, Entier, Cardinal, Long, Date, Actif)

namespace {

using Numeros = std::vector<uint32_t>;

class TVerifIndexes {
public:
    TVerifIndexes() : FAncienne(OptionsLibrairies.xi.verifindexes) {
        OptionsLibrairies.xi.verifindexes = true;
    }
    ~TVerifIndexes() { OptionsLibrairies.xi.verifindexes = FAncienne; }

private:
    bool FAncienne;
};

TEST(IndexComparaison, UniqueIndexRefusesDuplicateKeys) {
    TVerifIndexes verif;
    TXiEssai t;
    TIndexEssai* index = IndexSur(&t, &ComparerNom, true);
    EXPECT_EQ(t.Ins(Essai(u"A")), 1u);
    EXPECT_EQ(t.Ins(Essai(u"A")), 0u);
    EXPECT_EQ(t.DernierResultat(), resultat_xi::InsertionRefusee);
    EXPECT_EQ(t.HookRefusant(), index);
    EXPECT_EQ(t.Ins(Essai(u"B")), 2u);
    EXPECT_FALSE(t.Rempl(2, Essai(u"A")));
    EXPECT_EQ(t.DernierResultat(), resultat_xi::RemplacementRefuse);
    EXPECT_EQ(t.HookRefusant(), index);
    EXPECT_EQ(t.Lire(2).Nom, u"B");
    // Re-keying moves the number within the list.
    EXPECT_TRUE(t.Rempl(1, Essai(u"C")));
    EXPECT_EQ(Ordre(index), (Numeros{2, 1}));
    EXPECT_TRUE(t.Rempl(1, Essai(u"0")));
    EXPECT_EQ(Ordre(index), (Numeros{1, 2}));
    EXPECT_EQ(index->Chercher(Essai(u"B")), 2u);
    EXPECT_EQ(index->RangDeNumero(2), 2);
}

TEST(IndexComparaison, NonUniqueIndexOrdersEqualKeysByNumber) {
    TVerifIndexes verif;
    TXiEssai t;
    TIndexEssai* index = IndexSur(&t, &ComparerCle, false);
    for (int32_t cle : {3, 1, 2, 1}) t.Ins(Essai(u"x", cle));
    EXPECT_EQ(index->EnAttente().Count(), 4); // nothing sorted until read
    EXPECT_EQ(Ordre(index), (Numeros{2, 4, 3, 1}));
    EXPECT_EQ(index->EnAttente().Count(), 0);
    t.Rempl(1, Essai(u"x", 1));
    EXPECT_EQ(index->NombreDansIndex(), 4);
    EXPECT_EQ(Ordre(index), (Numeros{1, 2, 4, 3}));
    int32_t premier;
    EXPECT_EQ(index->CompterEgaux(Essai(u"", 1), 0, premier), 3);
    EXPECT_EQ(premier, 1);
    t.Retirer(2);
    Numeros egaux;
    index->NumerosCorrespondants(Essai(u"", 1), 0, egaux);
    EXPECT_EQ(egaux, (Numeros{1, 4}));
}

TEST(IndexComparaison, LargeBatchesOfPendingNumbersAreMergedInOrder) {
    TVerifIndexes verif;
    TXiEssai t;
    TIndexEssai* index = IndexSur(&t, &ComparerCle, false);
    for (int32_t i = 0; i < 40; ++i) t.Ins(Essai(u"x", (i * 7) % 13));
    EXPECT_EQ(index->NombreDansIndex(), 40);
    for (int32_t i = 0; i < 50; ++i) t.Ins(Essai(u"y", (i * 5) % 11));
    Numeros ordre = Ordre(index);
    ASSERT_EQ(ordre.size(), 90u);
    for (size_t i = 1; i < ordre.size(); ++i) {
        const TypeEssai &a = t.Lire(ordre[i - 1]), &b = t.Lire(ordre[i]);
        EXPECT_TRUE(a.Cle < b.Cle || (a.Cle == b.Cle && ordre[i - 1] < ordre[i]));
    }
}

TEST(IndexComparaison, ATableWorthOfPendingNumbersGivesItsBlockBackOnceSortedIn) {
    TXiEssai t;
    TIndexEssai* index = IndexSur(&t, &ComparerCle, false);
    constexpr int32_t nombre = 5000;
    for (int32_t i = 0; i < nombre; ++i) t.Ins(Essai(u"x", (i * 7919) % 101));
    // Sorted in within an open level (a change opens it), then rolled back: the journal holds
    // the pending block meanwhile.
    t.OuvrirTransaction();
    t.Ins(Essai(u"y", 50));
    EXPECT_EQ(index->NombreDansIndex(), nombre + 1);
    t.AnnulerTransaction();
    EXPECT_EQ(index->EnAttente().Count(), nombre);
    EXPECT_EQ(index->ListeTriee().Count(), 0);
    // Outside a level the emptied set keeps no block, and takes numbers again.
    EXPECT_EQ(index->NombreDansIndex(), nombre);
    EXPECT_EQ(index->EnAttente().Capacity(), 0);
    t.Ins(Essai(u"x", -1));
    EXPECT_EQ(index->EnAttente().Count(), 1);
    const Numeros ordre = Ordre(index);
    ASSERT_EQ(ordre.size(), size_t(nombre) + 1);
    EXPECT_EQ(ordre.front(), uint32_t(nombre) + 1);
    for (size_t i = 1; i < ordre.size(); ++i) {
        const TypeEssai &a = t.Lire(ordre[i - 1]), &b = t.Lire(ordre[i]);
        ASSERT_TRUE(a.Cle < b.Cle || (a.Cle == b.Cle && ordre[i - 1] < ordre[i]));
    }
}

TEST(IndexComparaison, FilteredIndexHoldsOnlyTheRecordsItsFieldSelects) {
    TXiEssai t;
    TIndexEssai* actifs = IndexFiltreActif(&t, &ComparerNom, true, false);
    TIndexEssai* inactifs = IndexFiltreActif(&t, &ComparerNom, false, true);
    t.Ins(Essai(u"B", 0, true));
    t.Ins(Essai(u"A", 0, true));
    t.Ins(Essai(u"C", 0, false));
    EXPECT_EQ(Ordre(actifs), (Numeros{2, 1}));
    EXPECT_EQ(Ordre(inactifs), (Numeros{3}));
    t.Rempl(2, Essai(u"A", 0, false));
    EXPECT_EQ(Ordre(actifs), (Numeros{1}));
    EXPECT_EQ(Ordre(inactifs), (Numeros{2, 3}));
    // A duplicate key outside the filter is no duplicate.
    EXPECT_EQ(t.Ins(Essai(u"B", 0, false)), 4u);
    EXPECT_FALSE(actifs->EstNonFiltre());
    Numeros filtres;
    actifs->Filtrer(Numeros{4, 1, 9, 1, 3}, filtres, true);
    EXPECT_EQ(filtres, (Numeros{1}));
    inactifs->Filtrer(Numeros{4, 3, 2, 4}, filtres, false);
    EXPECT_EQ(filtres, (Numeros{2, 4, 4, 3}));
}

TEST(IndexComparaison, SearchesAnswerTheLowerBound) {
    TXiEssai t;
    TIndexEssai* index = IndexSur(&t, &ComparerCleNom, true);
    t.Ins(Essai(u"b", 2));
    t.Ins(Essai(u"a", 2));
    t.Ins(Essai(u"c", 5));
    struct Cas {
        int32_t Cle;
        const char16_t* Nom;
        int32_t N;
        int32_t Rang;
        bool Trouve;
        uint32_t Premier;
    } cas[] = {{2, u"", 1, 1, true, 2},  {2, u"b", 0, 2, true, 1},   {3, u"", 1, 3, false, 0},
               {9, u"", 1, 4, false, 0}, {0, u"zz", 0, 1, false, 0}, {5, u"a", 0, 3, false, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Cle);
        bool trouve;
        EXPECT_EQ(index->ChercherRang(Essai(c.Nom, c.Cle), c.N, trouve), c.Rang);
        EXPECT_EQ(trouve, c.Trouve);
        EXPECT_EQ(index->Chercher(Essai(c.Nom, c.Cle), c.N), c.Premier);
    }
    EXPECT_EQ(index->NombreCorrespondants(Essai(u"", 2), 1), 2);
    EXPECT_EQ(index->NumeroDeRang(0), 0u);
    EXPECT_EQ(index->NumeroDeRang(4), 0u);
}

TEST(IndexComparaison, WalkFollowsAnArticleReKeyedForwardAndEndsBackward) {
    TXiEssai t;
    TIndexEssai* index = IndexSur(&t, &ComparerCle, false);
    for (int32_t cle : {10, 20, 30, 40, 50}) t.Ins(Essai(u"x", cle));
    TParcoursIndex<TypeEssai> p;
    p.Debut(index);
    ASSERT_TRUE(p.Suivant());
    ASSERT_TRUE(p.Suivant());
    EXPECT_EQ(p.Numero(), 2u);
    t.Rempl(2, Essai(u"x", 45)); // further on: the walk goes on after its new place
    ASSERT_TRUE(p.Suivant());
    EXPECT_EQ(p.Numero(), 5u);
    EXPECT_FALSE(p.Suivant());
    EXPECT_EQ(p.Article().Cle, 0); // the default article
    EXPECT_FALSE(p.Suivant());

    p.Debut(index);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(p.Suivant());
    EXPECT_EQ(p.Numero(), 2u);
    t.Rempl(2, Essai(u"x", 5)); // backward: the walk ends
    EXPECT_FALSE(p.Suivant());

    TypeEssai lu;
    EXPECT_TRUE(p.DepuisCle(index, Essai(u"", 30)));
    ASSERT_TRUE(p.SuivantEtLire(lu));
    EXPECT_EQ(lu.Cle, 30);
    EXPECT_FALSE(p.DepuisCle(index, Essai(u"", 99)));
    EXPECT_FALSE(p.Suivant());
}

TEST(IndexComparaison, RollbackRestoresTheSortedListAndThePendingSet) {
    TXiEssai t;
    TIndexEssai* index = IndexSur(&t, &ComparerCle, false);
    for (int32_t cle : {5, 3, 4}) t.Ins(Essai(u"x", cle));
    EXPECT_EQ(Ordre(index), (Numeros{2, 3, 1}));
    t.Ins(Essai(u"x", 1)); // pending
    const Numeros liste = index->ListeTriee().Items(), attente = index->EnAttente().Items();
    t.OuvrirTransaction();
    t.Rempl(1, Essai(u"x", 0));
    t.Retirer(3);
    t.Ins(Essai(u"x", 2));
    EXPECT_EQ(Ordre(index), (Numeros{1, 4, 3, 2}));
    t.AnnulerTransaction();
    EXPECT_EQ(index->ListeTriee().Items(), liste);
    EXPECT_EQ(index->EnAttente().Items(), attente);
    EXPECT_EQ(Ordre(index), (Numeros{4, 2, 3, 1}));
}

TEST(IndexComparaison, VerificationReportsAnUnsortedList) {
    TVerifIndexes verif;
    TXiEssai t;
    TIndexEssai* index = IndexSur(&t, &ComparerCle, false);
    t.Ins(Essai(u"x", 1));
    t.Ins(Essai(u"x", 2));
    index->NombreDansIndex();
    // Changed behind the index's back: the next sort finds the list out of order.
    t.ModifierSansHooks(1, Essai(u"x", 3));
    t.Ins(Essai(u"x", 0));
    try {
        index->NombreDansIndex();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Erreur de tri !");
    }
}

// An index on one plain field compares by value; it orders and finds exactly as the same
// index through its field comparer, for every plain type, signed, unsigned, descending.
TEST(IndexComparaison, PlainKeysCompareByValueAsTheirFieldComparer) {
    TVerifIndexes verif;
    const struct {
        const char16_t* Champ;
        TypeCleDirecte Genre;
    } cas[] = {{u"Couleur", cleU8}, {u"Mot", cleU16},   {u"Entier", cleI32}, {u"!Entier", cleI32},
               {u"Cardinal", cleU32}, {u"Long", cleI64}, {u"Date", cleF64},  {u"!Date", cleF64},
               {u"Actif", cleU8}};
    std::mt19937 gen(7);
    auto aleatoire = [&] {
        TypeCles r{};
        r.Couleur = TypeCouleur(gen() % 4);
        r.Mot = uint16_t(gen() % 3 ? gen() % 5 : 65535 - gen() % 5);
        r.Entier = int32_t(gen() % 9) - 4;
        r.Cardinal = gen() % 2 ? gen() % 5 : 0xFFFFFFF0u + gen() % 5;
        r.Long = (int64_t(gen() % 5) - 2) << 40;
        const double jour = double(int(gen() % 7) - 3) / 2;
        r.Date = TDateTime(jour == 0 && gen() % 2 ? -0.0 : jour); // -0 equals 0, other bytes
        r.Actif = gen() % 2;
        return r;
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Champ));
        TXi t(ClasseArticle<TypeCles>());
        const String noms[] = {c.Champ};
        auto* direct = new TIndexComparaison_(&t, nullptr, DeclIndex(false),
                                              FournisseurChampsXi().ComparateurNoms(TypeInfo<TypeCles>(), noms));
        TComparateurXi generique = FournisseurChampsXi().ComparateurNoms(TypeInfo<TypeCles>(), noms);
        generique.Directe = {};
        auto* parComparateur = new TIndexComparaison_(&t, nullptr, DeclIndex(false), std::move(generique));
        ASSERT_EQ(direct->CleDirecte().Genre, c.Genre);
        ASSERT_EQ(parComparateur->CleDirecte().Genre, cleAucune);
        EXPECT_EQ(direct->ToString(), parComparateur->ToString());
        for (int i = 0; i < 300; ++i) {
            const TypeCles r = aleatoire();
            if (gen() % 4 && t.NombreLogique() > 0)
                t.Remplacer(1 + gen() % t.NombreLogique(), &r);
            else if (gen() % 5 == 0 && t.NombreLogique() > 0)
                t.Retirer(1 + gen() % t.NombreLogique());
            else
                t.Inserer(&r);
            const TypeCles cle = aleatoire();
            int32_t premierDirect = 0, premierComparateur = 0;
            ASSERT_EQ(direct->CompterEgaux(&cle, 0, premierDirect),
                      parComparateur->CompterEgaux(&cle, 0, premierComparateur));
            ASSERT_EQ(premierDirect, premierComparateur);
        }
        EXPECT_EQ(Ordre(direct), Ordre(parComparateur));
        EXPECT_GT(direct->NombreDansIndex(), 20);
    }
}

// A comparer whose keys are all plain fields compares them by value in one pass: on every level
// it orders records as the field comparers do, descending keys included.
TEST(IndexComparaison, SeveralPlainKeysCompareAsTheirFieldComparers) {
    const std::vector<std::vector<String>> listes = {
        {u"Couleur", u"Mot", u"Cardinal"}, {u"!Entier", u"Long", u"Actif"}, {u"Cardinal", u"!Date", u"Mot", u"Entier"}};
    std::mt19937 gen(11);
    auto aleatoire = [&] {
        // Few values per field, so that the later keys decide often.
        TypeCles r{};
        r.Couleur = TypeCouleur(gen() % 2);
        r.Mot = uint16_t(gen() % 2 ? 1 : 65535);
        r.Entier = int32_t(gen() % 3) - 1;
        r.Cardinal = gen() % 2 ? 2 : 0xFFFFFFF0u;
        r.Long = (int64_t(gen() % 3) - 1) << 40;
        r.Date = TDateTime(double(int(gen() % 3) - 1) / 2);
        r.Actif = gen() % 2;
        return r;
    };
    auto signe = [](int32_t c) { return c < 0 ? -1 : c > 0 ? 1 : 0; };
    const TInfosChamps infos(TypeInfo<TypeCles>());
    for (const std::vector<String>& noms : listes) {
        SCOPED_TRACE(ToUtf8(noms[0]));
        const TComparateurXi compile = FournisseurChampsXi().ComparateurNoms(TypeInfo<TypeCles>(), noms);
        const TComparateurChamps generique =
            TComparateurChamps::CreerDepuisChamps(TStringDynArray(noms.begin(), noms.end()), infos);
        ASSERT_NE(compile.Fonction, nullptr);
        for (int i = 0; i < 2000; ++i) {
            const TypeCles a = aleatoire(), b = aleatoire();
            for (int32_t n = -1; n <= int32_t(noms.size()) + 1; ++n)
                ASSERT_EQ(signe(compile.Fonction(compile.Objet.get(), &a, &b, n)),
                          signe(generique.ComparerArticles(&a, &b, n)))
                    << n;
        }
    }
}

TEST(IndexNaturel, RanksFollowTheFreeNumbers) {
    for (int nbLibres : {3, 10}) {
        SCOPED_TRACE(nbLibres);
        TXiEssai t;
        for (int i = 0; i < 30; ++i) t.Ins(Essai(u"x"));
        for (int i = 0; i < nbLibres; ++i) t.Retirer(uint32_t(2 + 2 * i));
        Numeros tous;
        t.TousLesNumeros(tous);
        TIndexCreation_* index = t.IndexNaturel();
        ASSERT_EQ(index->NombreDansIndex(), int32_t(tous.size()));
        for (size_t r = 0; r < tous.size(); ++r) {
            EXPECT_EQ(index->NumeroDeRang(int32_t(r + 1)), tous[r]);
            EXPECT_EQ(index->RangDeNumero(tous[r]), int32_t(r + 1));
        }
        EXPECT_EQ(index->NumeroDeRang(0), 0u);
        EXPECT_EQ(index->NumeroDeRang(int32_t(tous.size() + 1)), 0u);
        EXPECT_EQ(index->RangDeNumero(2), 0);
        EXPECT_EQ(Ordre(index), tous);
    }
}

} // namespace

namespace {
// Counts the replacement notifications it is given.
class THookRemplacementsIndexEssai : public THookXi {
public:
    using THookXi::THookXi;
    bool AvantRemplacement(uint32_t, const void*, const void*) override {
        ++Avant;
        return true;
    }
    void ApresRemplacement(uint32_t) override { ++Apres; }
    THookXi* DebutNiveau() override { return nullptr; }
    void AnnulerNiveau(THookXi*) override {}
    void ValiderNiveau(THookXi*) override {}

    int Avant = 0, Apres = 0;
};
} // namespace

// Replacements that keep the key of an index on one integer field pass it by; one that
// changes it, or is refused, is handled as ever, and the other hooks are told of each.
TEST(IndexComparaison, ReplacementsKeepingAPlainKeyLeaveTheIndexAlone) {
    TVerifIndexes verif;
    TXi t(ClasseArticle<TypeCles>());
    auto index = [&](const char16_t* AChamp) {
        const String noms[] = {AChamp};
        return new TIndexComparaison_(&t, nullptr, DeclIndex(true),
                                      FournisseurChampsXi().ComparateurNoms(TypeInfo<TypeCles>(), noms));
    };
    TIndexComparaison_* parEntier = index(u"Entier");
    TIndexComparaison_* parCardinal = index(u"Cardinal");
    auto* trace = new THookRemplacementsIndexEssai(&t);
    t.AjouterHook(trace);
    for (int32_t i = 1; i <= 3; ++i) {
        TypeCles r{};
        r.Entier = 10 * i;
        r.Cardinal = uint32_t(4 - i);
        t.Inserer(&r);
    }
    t.OuvrirTransaction();
    TypeCles r = *static_cast<const TypeCles*>(t.RecordDe(2));
    r.Long = 7;
    EXPECT_TRUE(t.Remplacer(2, &r));
    EXPECT_EQ(Ordre(parEntier), (Numeros{1, 2, 3}));
    r.Entier = 5;
    EXPECT_TRUE(t.Remplacer(2, &r));
    EXPECT_EQ(Ordre(parEntier), (Numeros{2, 1, 3}));
    EXPECT_EQ(Ordre(parCardinal), (Numeros{3, 2, 1}));
    EXPECT_EQ(parEntier->Chercher(&r, 0), 2u);
    r = *static_cast<const TypeCles*>(t.RecordDe(1));
    r.Entier = 5;
    EXPECT_FALSE(t.Remplacer(1, &r));
    EXPECT_EQ(t.HookRefusant(), parEntier);
    EXPECT_EQ(static_cast<const TypeCles*>(t.RecordDe(1))->Entier, 10);
    EXPECT_EQ(trace->Avant, 2);
    EXPECT_EQ(trace->Apres, 2);
    t.AnnulerTransaction();
    EXPECT_EQ(Ordre(parEntier), (Numeros{1, 2, 3}));
    EXPECT_EQ(static_cast<const TypeCles*>(t.RecordDe(2))->Long, 0);
}

// Rows inserted as a table's read brings them (keys mostly ascending, the last one compared
// first) and otherwise: the index holds exactly the numbers that a full sort of the rows by
// key, then number, gives, whichever order they came in and whichever numbers they got.
TEST(IndexComparaison, InsertionsInAnyOrderGiveTheOrderOfAFullSort) {
    struct TCas {
        const char* Nom;
        std::vector<int32_t> Cles;     // inserted first
        std::vector<uint32_t> Retraits; // numbers removed then
        std::vector<int32_t> Ensuite;  // inserted last (into the numbers freed first)
    };
    const TCas cas[] = {
        {"ascending", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {}, {}},
        {"descending", {9, 8, 7, 6, 5, 4, 3, 2, 1}, {}, {}},
        {"out of order", {5, 3, 9, 1, 7, 2, 8}, {}, {}},
        {"equal keys", {1, 1, 2, 2, 2, 3, 3}, {}, {}},
        {"equal to the last, then greater", {4, 4, 5, 5, 6}, {}, {}},
        {"equal to the first, before the first, equal to the last", {2, 3, 4, 2, 1, 4, 1, 5}, {}, {}},
        {"after removing the last and a middle one", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {10, 3}, {10, 11, 4, 12}},
        {"after removing the first ones", {1, 2, 3, 4, 5, 6}, {1, 2}, {7, 7, 0}},
    };
    TVerifIndexes verif;
    for (const TCas& c : cas)
        for (const bool unique : {true, false}) {
            SCOPED_TRACE(std::string(c.Nom) + (unique ? ", unique" : ", non-unique"));
            TXiEssai t;
            TIndexEssai* index = IndexSur(&t, &ComparerCle, unique);
            auto inserer = [&](int32_t cle) {
                bool present = false;
                for (TypeEnumerateurNumerosXi e = t.EnumerateurNumeros(); e.MoveNext();) present |= t.Lire(e.Current()).Cle == cle;
                const uint32_t numero = t.Ins(Essai(u"x", cle));
                EXPECT_EQ(numero == 0, unique && present) << "key " << cle;
            };
            for (int32_t cle : c.Cles) inserer(cle);
            for (uint32_t numero : c.Retraits) ASSERT_TRUE(t.Retirer(numero));
            for (int32_t cle : c.Ensuite) inserer(cle);

            Numeros attendu;
            for (TypeEnumerateurNumerosXi e = t.EnumerateurNumeros(); e.MoveNext();) attendu.push_back(e.Current());
            std::sort(attendu.begin(), attendu.end(), [&](uint32_t a, uint32_t b) {
                return std::pair(t.Lire(a).Cle, a) < std::pair(t.Lire(b).Cle, b);
            });
            EXPECT_EQ(Ordre(index), attendu);
            for (uint32_t numero : attendu) {
                bool trouve = false;
                const int32_t rang = index->ChercherRang(&t.Lire(numero), 0, trouve);
                EXPECT_TRUE(trouve);
                EXPECT_EQ(t.Lire(index->NumeroDeRang(rang)).Cle, t.Lire(numero).Cle);
                EXPECT_TRUE(rang == 1 || t.Lire(index->NumeroDeRang(rang - 1)).Cle < t.Lire(numero).Cle);
            }
        }
}

TEST(IndexComparaison, AnInsertionAfterASearchForItsKeyGoesWhereTheListHasItNow) {
    // A search for a free key leaves its place for the next insertion, which must still land in
    // order and refuse a duplicate whatever changed in between.
    struct TCas {
        const char* Nom;
        std::vector<int32_t> Avant; // keys inserted first, named "a"
        TypeEssai Cherche;
        int32_t N;                      // key fields compared by the search
        std::vector<int32_t> Entre;     // keys inserted between the search and the insertion
        std::vector<uint32_t> Retraits; // numbers removed between them
        TypeEssai Insere;
        bool Accepte;
    };
    const TCas cas[] = {
        {"the key searched", {1, 3}, Essai(u"a", 2), 0, {}, {}, Essai(u"a", 2), true},
        {"before the first", {1, 3}, Essai(u"a", 0), 0, {}, {}, Essai(u"a", 0), true},
        {"after the last", {1, 3}, Essai(u"a", 9), 0, {}, {}, Essai(u"a", 9), true},
        {"another key", {1, 3, 5}, Essai(u"a", 2), 0, {}, {}, Essai(u"a", 4), true},
        {"an insertion before it in between", {1, 3}, Essai(u"a", 2), 0, {0}, {}, Essai(u"a", 2), true},
        {"its neighbour removed in between", {1, 3, 5}, Essai(u"a", 4), 0, {}, {2}, Essai(u"a", 4), true},
        {"its key inserted in between", {1, 3}, Essai(u"a", 2), 0, {2}, {}, Essai(u"a", 2), false},
        {"a first field searched, a held key inserted", {2}, Essai(u"", 3), 1, {}, {}, Essai(u"a", 2), false},
        {"a first field found, another name inserted", {2}, Essai(u"", 2), 1, {}, {}, Essai(u"b", 2), true},
    };
    TVerifIndexes verif;
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TXiEssai t;
        TIndexEssai* index = IndexSur(&t, &ComparerCleNom, true);
        for (int32_t cle : c.Avant) ASSERT_NE(t.Ins(Essai(u"a", cle)), 0u);
        bool trouve = false;
        index->ChercherRang(c.Cherche, c.N, trouve);
        for (int32_t cle : c.Entre) ASSERT_NE(t.Ins(Essai(u"a", cle)), 0u);
        for (uint32_t numero : c.Retraits) ASSERT_TRUE(t.Retirer(numero));
        EXPECT_EQ(t.Ins(c.Insere) != 0, c.Accepte);

        Numeros attendu;
        for (TypeEnumerateurNumerosXi e = t.EnumerateurNumeros(); e.MoveNext();)
            attendu.push_back(e.Current());
        std::sort(attendu.begin(), attendu.end(), [&](uint32_t a, uint32_t b) {
            return std::pair(t.Lire(a).Cle, t.Lire(a).Nom) < std::pair(t.Lire(b).Cle, t.Lire(b).Nom);
        });
        EXPECT_EQ(Ordre(index), attendu);
    }
}

TEST(IndexComparaison, AnIndexTakesTheTableLevelsAtItsFirstChangeInThem) {
    TXiEssai t;
    TIndexEssai* noms = IndexSur(&t, &ComparerNom, true);
    TIndexEssai* cles = IndexSur(&t, &ComparerCle, false);
    t.Ins(Essai(u"a", 5));
    t.Ins(Essai(u"b", 3));
    t.Ins(Essai(u"c", 4));
    EXPECT_EQ(Ordre(noms), (Numeros{1, 2, 3}));
    EXPECT_EQ(Ordre(cles), (Numeros{2, 3, 1}));

    // Each level changes the table; the names change first in the third.
    t.OuvrirTransaction();
    t.Rempl(1, Essai(u"a", 1));
    EXPECT_EQ(Ordre(cles), (Numeros{1, 2, 3}));
    EXPECT_EQ(noms->ListeTriee().Journal(), nullptr);
    t.OuvrirTransaction();
    t.Rempl(2, Essai(u"b", 6));
    t.OuvrirTransaction();
    t.Rempl(3, Essai(u"0", 4));
    EXPECT_EQ(Ordre(noms), (Numeros{3, 1, 2}));
    EXPECT_EQ(Ordre(cles), (Numeros{1, 3, 2}));

    t.ValiderTransaction(); // into the second level
    EXPECT_EQ(Ordre(noms), (Numeros{3, 1, 2}));
    t.AnnulerTransaction(); // the second level, with the third's changes
    EXPECT_EQ(Ordre(noms), (Numeros{1, 2, 3}));
    EXPECT_EQ(Ordre(cles), (Numeros{1, 2, 3}));
    EXPECT_EQ(t.Lire(3).Nom, u"c");
    t.AnnulerTransaction();
    EXPECT_EQ(Ordre(cles), (Numeros{2, 3, 1}));
    EXPECT_EQ(t.Lire(1).Cle, 5);
    for (TIndexEssai* index : {noms, cles}) {
        EXPECT_EQ(index->ListeTriee().Journal(), nullptr);
        EXPECT_EQ(index->EnAttente().Journal(), nullptr);
    }

    // A first change in an inner level, committed through the outer one, stays.
    t.OuvrirTransaction();
    t.Rempl(1, Essai(u"a", 2));
    t.OuvrirTransaction();
    t.Rempl(2, Essai(u"z", 3));
    t.ValiderTransaction();
    t.ValiderTransaction();
    EXPECT_EQ(Ordre(noms), (Numeros{1, 3, 2}));
    EXPECT_EQ(Ordre(cles), (Numeros{1, 2, 3}));
    EXPECT_EQ(noms->ListeTriee().Journal(), nullptr);
}
