#include "exchange/importdb/ArrayOfBaseEtTable.h"
#include "exchange/importdb/ArrayOfBooleen.h"
#include "exchange/importdb/ArrayOfDateTime.h"
#include "exchange/importdb/ArrayOfDuree.h"
#include "exchange/importdb/ArrayOfInt64.h"
#include "exchange/importdb/ArrayOfInteger.h"
#include "exchange/importdb/ArrayOfInterface.h"
#include "exchange/importdb/ArrayOfObject.h"
#include "exchange/importdb/ArrayOfReal.h"
#include "exchange/importdb/ArrayOfReferenceArticle.h"
#include "exchange/importdb/ArrayOfSingle.h"
#include "exchange/importdb/Base.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/tests/Octets.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

std::vector<int32_t> Valeurs(const TArrayOfInteger& ATableau) {
    std::vector<int32_t> v;
    for (int32_t i = 0; i < ATableau.GetNombreElements(); ++i) v.push_back(ATableau.GetElement(i));
    return v;
}

std::unique_ptr<TArrayOfInteger> Tableau(std::initializer_list<int32_t> AValeurs, bool AToujoursTrie,
                                         bool ADoublons = true) {
    auto t = std::make_unique<TArrayOfInteger>(0, 100);
    for (int32_t v : AValeurs) t->Ajouter(v);
    if (AToujoursTrie) t->SetToujoursTrie(true);
    if (!ADoublons) t->SetDoublonsAutorises(false);
    return t;
}

// An object whose destruction is counted.
class TObjetCompteTableau : public TObject {
public:
    explicit TObjetCompteTableau(int& ALiberes) : FLiberes(ALiberes) {}
    ~TObjetCompteTableau() override { ++FLiberes; }

private:
    int& FLiberes;
};

// A base whose destruction is counted, read back by its class name.
class TBaseCompteeTableau : public TBase {
    TLX_CLASS(TBaseCompteeTableau, TBase)
public:
    using TBase::TBase;
    ~TBaseCompteeTableau() override { ++Liberees; }
    static inline int Liberees = 0;
};

// The contents written by Serialiser and read back by Deserialiser into a new array.
template <class A>
std::unique_ptr<A> AllerRetour(A& ATableau, TBytes* AOctets = nullptr) {
    TMemoryStream flux;
    {
        TBinaryFormatter formateur(nullptr, true, &flux, false);
        ATableau.Serialiser(&formateur, &TFSComplet::ClassInfo);
    }
    if (AOctets) *AOctets = Contenu(flux);
    flux.SetPosition(0);
    auto lu = std::make_unique<A>(0, 100);
    TBinaryFormatter lecteur(nullptr, true, &flux, false);
    lu->Deserialiser(&lecteur, &TFSComplet::ClassInfo);
    EXPECT_EQ(flux.Position(), flux.Size());
    return lu;
}

} // namespace

TLX_CLASS_IMPL(TBaseCompteeTableau)

TEST(TableauxNoyau, HorsDesBornesLaValeurVide) {
    TArrayOfInteger entiers(0, 100);
    entiers.Ajouter(4);
    TArrayOfReferenceArticle references(0, 100);
    TArrayOfBaseEtTable paires(0, 100);
    TArrayOfReal reels(0, 100);
    TArrayOfObject objets(0, 100);
    TArrayOfBooleen booleens(0, 100);
    booleens.Ajouter(true);
    for (int32_t i : {-1, 1}) {
        EXPECT_EQ(entiers.GetElement(i), 0);
        EXPECT_EQ(references.GetElement(i), ReferenceArticleNulle);
        EXPECT_EQ(paires.GetElement(i), TypeBaseEtTable{});
        EXPECT_EQ(reels.GetElement(i), 0.0);
        EXPECT_EQ(objets.GetElement(i), nullptr);
        EXPECT_FALSE(booleens.GetElement(i));
        EXPECT_TRUE(entiers.EstValeurNulle(i));
    }
    EXPECT_TRUE(booleens.GetElement(0));
    // The empty value of reals is not null; NaN is.
    reels.Ajouter(0.0);
    reels.Ajouter(std::nan(""));
    EXPECT_FALSE(reels.EstValeurNulle(0));
    EXPECT_TRUE(reels.EstValeurNulle(1));
    EXPECT_FALSE(paires.EstValeurNulle(0) && paires.GetNombreElements() > 0);
}

TEST(TableauxNoyau, PositionsTriEtDoublons) {
    struct Cas {
        const char* Nom;
        std::function<int32_t(TArrayOfInteger&)> Operation;
        std::initializer_list<int32_t> Depart;
        bool ToujoursTrie;
        bool Doublons;
        int32_t Reponse;
        std::vector<int32_t> Apres;
    } cas[] = {
        {"Ajouter trié",
         [](TArrayOfInteger& t) { return t.Ajouter(5); },
         {1, 3, 7},
         true,
         true,
         2,
         {1, 3, 5, 7}},
        {"Ajouter doublon refusé",
         [](TArrayOfInteger& t) { return t.Ajouter(3); },
         {1, 3, 7},
         true,
         false,
         1,
         {1, 3, 7}},
        {"Ajouter doublon admis",
         [](TArrayOfInteger& t) { return t.Ajouter(3); },
         {1, 3, 7},
         true,
         true,
         1,
         {1, 3, 3, 7}},
        {"SetElement refusé",
         [](TArrayOfInteger& t) {
             t.SetElement(0, 9);
             return 0;
         },
         {1, 3, 7},
         true,
         true,
         0,
         {1, 3, 7}},
        {"InsererA refusé",
         [](TArrayOfInteger& t) {
             t.InsererA(9, 0);
             return 0;
         },
         {1, 3, 7},
         true,
         true,
         0,
         {1, 3, 7}},
        {"Deplacer refusé",
         [](TArrayOfInteger& t) {
             t.Deplacer(0, 2);
             return 0;
         },
         {1, 3, 7},
         true,
         true,
         0,
         {1, 3, 7}},
        {"Deplacer",
         [](TArrayOfInteger& t) {
             t.Deplacer(0, 2);
             return 0;
         },
         {1, 2, 3},
         false,
         true,
         0,
         {2, 3, 1}},
        {"Enlever tous",
         [](TArrayOfInteger& t) { return t.SupprimerValeur(5, -1); },
         {5, 2, 5},
         false,
         true,
         2,
         {2}},
        {"Enlever un",
         [](TArrayOfInteger& t) { return t.SupprimerValeur(5, 1); },
         {5, 2, 5},
         false,
         true,
         1,
         {2, 5}},
        {"Supprimer hors bornes",
         [](TArrayOfInteger& t) {
             t.Supprimer(3);
             return 0;
         },
         {5, 2, 5},
         false,
         true,
         0,
         {5, 2, 5}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto t = Tableau(c.Depart, c.ToujoursTrie, c.Doublons);
        EXPECT_EQ(c.Operation(*t), c.Reponse);
        EXPECT_EQ(Valeurs(*t), c.Apres);
    }
}

// The sort against std::sort, on values drawn from ranges small enough to repeat; many equal
// elements must cost no more than distinct ones (65,536 equal values, a count a stream may
// announce for elements without bytes, sorted once quadratically).
TEST(TableauxNoyau, TriAvecDesValeursEgales) {
    std::mt19937 alea(123);
    for (int32_t etendue : {1, 2, 3, 50, 1'000'000}) {
        for (int32_t nombre : {0, 1, 2, 3, 17, 1000, 65'536}) {
            if (nombre == 65'536 && etendue > 2) continue;
            SCOPED_TRACE(testing::Message() << nombre << " valeurs parmi " << etendue);
            TArrayOfInteger t(0, 100);
            std::vector<int32_t> attendu;
            for (int32_t i = 0; i < nombre; ++i) {
                const int32_t v = int32_t(alea() % uint32_t(etendue));
                t.Ajouter(v);
                attendu.push_back(v);
            }
            std::sort(attendu.begin(), attendu.end());
            t.SetDoublonsAutorises(false); // sorts, then looks for duplicates
            EXPECT_EQ(Valeurs(t), attendu);
            EXPECT_EQ(t.DoublonsAutorises(),
                      std::adjacent_find(attendu.begin(), attendu.end()) != attendu.end());
        }
    }
}

TEST(TableauxNoyau, Recherches) {
    struct Cas {
        const char* Nom;
        bool Trie;
        int32_t Valeur;
        int32_t Debut;
        bool VersLaFin;
        bool Trouve;
        int32_t Indice;
    } cas[] = {
        {"entre deux, en avant", true, 4, 0, true, false, 2},
        {"entre deux, en arrière", true, 4, 2, false, false, 1},
        {"après le dernier", true, 9, 0, true, false, 3},
        {"départ au-delà", true, 3, 3, true, false, 3},
        {"départ négatif", true, 3, -1, true, false, -1},
        {"non trié, en avant", false, 5, 1, true, true, 2},
        {"non trié, en arrière", false, 5, 1, false, true, 0},
        {"non trié, absent", false, 4, 0, true, false, 3},
        {"non trié, absent en arrière", false, 4, 2, false, false, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto t = c.Trie ? Tableau({1, 3, 7}, true) : Tableau({5, 2, 5}, false);
        int32_t indice = 99;
        EXPECT_EQ(t->Chercher(c.Valeur, t->ModeComparaison(), nullptr, indice, c.Debut, c.VersLaFin),
                  c.Trouve);
        EXPECT_EQ(indice, c.Indice);
    }
}

TEST(TableauxNoyau, CompacterGardeLesElements) {
    TArrayOfInteger t(300, 100);
    for (int32_t i = 0; i < 250; ++i) t.Ajouter(i);
    for (int32_t i = 0; i < 150; ++i) t.Supprimer(0);
    t.Compacter();
    ASSERT_EQ(t.GetNombreElements(), 100);
    EXPECT_EQ(t.GetElement(0), 150);
    EXPECT_EQ(t.GetElement(99), 249);
}

TEST(TableauxNoyau, ObjetsLibereesEtAffectationRefusee) {
    int liberes = 0;
    {
        TArrayOfObject t(0, 100);
        t.LibererElements = true;
        for (int i = 0; i < 3; ++i) t.Ajouter(new TObjetCompteTableau(liberes));
        TObject* premier = t.GetElement(0);
        t.Deplacer(0, 2); // a move frees nothing
        EXPECT_EQ(liberes, 0);
        EXPECT_EQ(t.GetElement(2), premier);
        TArrayOfObject copie(0, 100);
        EXPECT_THROW(copie.Assign(&t), EInvalidOperation);
        EXPECT_THROW(std::unique_ptr<TCustomArray>(t.Cloner()), EInvalidOperation);
        EXPECT_EQ(copie.GetNombreElements(), 0);
        t.Supprimer(0);
        EXPECT_EQ(liberes, 1);
    }
    EXPECT_EQ(liberes, 3);
}

TEST(TableauxNoyau, OctetsDUnTableauDEntiers) {
    TArrayOfInteger t(0, 100);
    t.Ajouter(1);
    t.Ajouter(-1);
    TBytes octets;
    auto lu = AllerRetour(t, &octets);
    EXPECT_EQ(octets, Hex("64 00 00 00 64 00 00 00 00 00 00 00 00 00 03 00 00 00 4E 49 4C 00 01 01 "
                          "02 00 00 00 01 00 00 00 FF FF FF FF"));
    EXPECT_EQ(Valeurs(*lu), (std::vector<int32_t>{1, -1}));
}

TEST(TableauxNoyau, ChaqueTypeFaitLAllerRetour) {
    {
        TArrayOfBooleen t(0, 100);
        t.Ajouter(true);
        t.Ajouter(false);
        auto lu = AllerRetour(t);
        EXPECT_TRUE(lu->GetElement(0));
        EXPECT_FALSE(lu->GetElement(1));
    }
    {
        TArrayOfInt64 t(0, 100);
        t.Ajouter(-(int64_t(1) << 40));
        EXPECT_EQ(AllerRetour(t)->GetElement(0), -(int64_t(1) << 40));
    }
    {
        TArrayOfReal t(0, 100);
        t.Ajouter(2.5);
        t.Ajouter(std::nan(""));
        auto lu = AllerRetour(t);
        EXPECT_EQ(lu->GetElement(0), 2.5);
        EXPECT_TRUE(std::isnan(lu->GetElement(1)));
    }
    {
        TArrayOfSingle t(0, 100);
        t.Ajouter(0.5f);
        EXPECT_EQ(AllerRetour(t)->GetElement(0), 0.5f);
    }
    {
        TArrayOfDateTime t(0, 100);
        t.Ajouter(TDateTime(45000.25));
        EXPECT_EQ(double(AllerRetour(t)->GetElement(0)), 45000.25);
    }
    {
        TArrayOfDuree t(0, 100);
        t.Ajouter(TypeDuree(1.0 / 48));
        EXPECT_EQ(AllerRetour(t)->GetElement(0).FValeur, 1.0 / 48);
    }
    {
        TArrayOfInterface t(0, 100);
        t.Ajouter(ComPtr<IInterface>(static_cast<IErreur*>(new TErreur(u"erreur lue"))));
        t.Ajouter(nullptr);
        // An object whose life its count does not rule: the array that reads it frees it.
        TBaseCompteeTableau::ClassInfo.DeclarerMetaInfoClasse();
        TBaseCompteeTableau base(u"sans compte", false);
        t.Ajouter(ComPtr<IInterface>(InterfaceDe(&base)));
        const int liberees = TBaseCompteeTableau::Liberees;
        auto lu = AllerRetour(t);
        auto erreur = Supports<IErreur>(lu->GetElement(0).get());
        ASSERT_TRUE(erreur);
        String libelle;
        erreur->GetLibelle(libelle);
        EXPECT_EQ(libelle, u"erreur lue");
        EXPECT_FALSE(lu->GetElement(1));
        auto* relue = dynamic_cast<TBaseCompteeTableau*>(ObjetDe(lu->GetElement(2).get()));
        ASSERT_TRUE(relue);
        EXPECT_EQ(relue->Nom(), u"sans compte");
        lu.reset();
        EXPECT_EQ(TBaseCompteeTableau::Liberees, liberees + 1);
    }
    {
        TArrayOfObject t(0, 100);
        t.LibererElements = true;
        t.Ajouter(new TBase(u"objet", false));
        auto lu = AllerRetour(t);
        EXPECT_TRUE(lu->LibererElements);
        auto* relu = dynamic_cast<TBase*>(lu->GetElement(0));
        ASSERT_TRUE(relu);
        EXPECT_EQ(relu->Nom(), u"objet");
    }
    {
        // A reference writes nothing: the count comes back, every element null.
        TArrayOfReferenceArticle t(0, 100);
        t.Ajouter({3, &t});
        t.Ajouter({5, &t});
        auto lu = AllerRetour(t);
        ASSERT_EQ(lu->GetNombreElements(), 2);
        EXPECT_EQ(lu->GetElement(1), ReferenceArticleNulle);
    }
    {
        TBase base(u"paire", true);
        TArrayOfBaseEtTable t(0, 100);
        t.Ajouter({&base, nullptr});
        t.Ajouter({nullptr, nullptr});
        auto lu = AllerRetour(t);
        ASSERT_EQ(lu->GetNombreElements(), 2);
        TBase* relue = lu->GetElement(0).Base; // held by the array that read it
        ASSERT_TRUE(relue);
        EXPECT_EQ(relue->Nom(), u"paire");
        EXPECT_TRUE(relue->ReferencementInterne());
    }
}

// A count is checked against the bytes that remain before any place is made for it.
TEST(TableauxNoyau, UnNombreAuDelaDesOctetsRestantsEstUneErreurDeLecture) {
    const TBytes entete = Hex("00 00 00 00 64 00 00 00 00 00 00 00 00 00 03 00 00 00 4E 49 4C 00 01 01");
    struct Cas {
        const char* Nom;
        std::function<TCustomArray*()> Creer;
        TBytes Suite;
        bool Erreur;
    } cas[] = {
        {"entiers, 2^31-1 annoncés", [] { return new TArrayOfInteger(0, 100); },
         Hex("FF FF FF 7F 01 00 00 00"), true},
        {"entiers, 3 annoncés, 2 octets", [] { return new TArrayOfInteger(0, 100); },
         Hex("03 00 00 00 01 00"), true},
        {"références, au-delà du plafond", [] { return new TArrayOfReferenceArticle(0, 100); },
         Hex("01 00 01 00"), true},
        {"références, 3 sans octet", [] { return new TArrayOfReferenceArticle(0, 100); }, Hex("03 00 00 00"),
         false},
        {"booléens, 2^31-1 annoncés", [] { return new TArrayOfBooleen(0, 100); }, Hex("FF FF FF 7F"), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        std::unique_ptr<TCustomArray> t(c.Creer());
        TMemoryStream flux;
        Remplir(flux, entete + c.Suite);
        TBinaryFormatter lecteur(nullptr, true, &flux, false);
        if (!c.Erreur) {
            t->Deserialiser(&lecteur, &TFSComplet::ClassInfo);
            EXPECT_EQ(t->GetNombreElements(), 3);
            continue;
        }
        try {
            t->Deserialiser(&lecteur, &TFSComplet::ClassInfo);
            FAIL();
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
        }
        EXPECT_EQ(t->GetNombreElements(), 0);
    }
}
