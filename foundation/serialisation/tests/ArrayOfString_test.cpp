#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/serialisation/ArrayOfString.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "foundation/serialisation/Erreur.h"
#include "foundation/serialisation/FormatSerialisation.h"
#include "foundation/serialisation/Parametres.h"
#include "foundation/serialisation/tests/Octets.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Another element type, for the checks of class, and a second array class of strings.
TLX_ARRAY(TArrayOfEntiersTest, int32_t, TMethodesInteger)
TLX_CLASS_IMPL(TArrayOfEntiersTest)
TLX_ARRAY(TArrayOfChainesTest, String, TMethodesString)
TLX_CLASS_IMPL(TArrayOfChainesTest)

namespace {

using TChaines = std::vector<String>;

std::unique_ptr<TArrayOfString> Tableau(const TChaines& AValeurs, int32_t ATaille = 0,
                                        int32_t AIncrement = 100) {
    auto tableau = std::make_unique<TArrayOfString>(ATaille, AIncrement);
    for (const String& valeur : AValeurs) tableau->Ajouter(valeur);
    return tableau;
}

TChaines Elements(const TArrayOfString& ATableau) {
    TChaines valeurs;
    for (auto it = ATableau.GetEnumerator(); it.MoveNext();) valeurs.push_back(it.GetCurrent());
    return valeurs;
}

TBytes Ecrire(TObject* AObjet) {
    TMemoryStream flux;
    TBinaryFormatter formateur(nullptr, true, &flux, false);
    formateur.WriteObject(AObjet, &TFSComplet::ClassInfo);
    return Contenu(flux);
}

std::unique_ptr<TArrayOfString> Lire(const TBytes& AOctets) {
    TMemoryStream flux;
    Remplir(flux, AOctets);
    TBinaryFormatter formateur(nullptr, true, &flux, false);
    std::unique_ptr<TObject> objet(formateur.ReadObject(&TFSComplet::ClassInfo));
    EXPECT_EQ(flux.Position(), flux.Size());
    auto* tableau = dynamic_cast<TArrayOfString*>(objet.get());
    if (tableau) objet.release();
    return std::unique_ptr<TArrayOfString>(tableau);
}

const TBytes kIdentite = Chaine("TARRAYOFSTRING");
const TBytes kNil = Chaine("NIL");

TEST(ArrayOfString, CreateSetsTheDefaults) {
    TArrayOfString tableau(5, 2);
    EXPECT_EQ(tableau.GetTaille(), 5);
    EXPECT_EQ(tableau.IncrementTaille, 2);
    EXPECT_EQ(tableau.GetNombreElements(), 0);
    EXPECT_TRUE(tableau.Trie());
    EXPECT_TRUE(tableau.DoublonsAutorises());
    EXPECT_TRUE(tableau.Tracable);
    EXPECT_FALSE(tableau.LibererElements);
    EXPECT_FALSE(tableau.ToujoursTrie());
    EXPECT_EQ(tableau.ModeComparaison(), 0);
    EXPECT_EQ(tableau.ParamComparaison(), nullptr);
    EXPECT_FALSE(tableau.AvecComptageReferences());
}

TEST(ArrayOfString, SerialisedBytes) {
    struct TCas {
        const char* Nom;
        std::function<std::unique_ptr<TArrayOfString>()> Creer;
        TBytes Octets; // after the class identity
    };
    const TCas cas[] = {
        {"empty, as its instantiator makes it",
         [] {
             std::unique_ptr<TObject> objet(
                 Supports<IInstanciateur>(TArrayOfString::ClassInfo.DeclarerMetaInfoClasse())->Instancier());
             return std::unique_ptr<TArrayOfString>(dynamic_cast<TArrayOfString*>(objet.release()));
         },
         Hex("00 00 00 00 64 00 00 00 00 01 00 00 00 00") + kNil + Hex("00 01 01 00 00 00 00")},
        {"appended, so no longer sorted",
         [] {
             return Tableau({u"b", u"A"}, 0, 2);
         },
         Hex("02 00 00 00 02 00 00 00 00 00 00 00 00 00") + kNil + Hex("00 01 01 02 00 00 00") + Chaine("b") +
             Chaine("A")},
        {"always sorted, descending, no duplicates, owned, not traced",
         [] {
             auto t = Tableau({u"b", u"a", u"c"}, 10, 5);
             t->SetToujoursTrie(true);
             t->SetModeComparaison(1);
             t->SetDoublonsAutorises(false);
             t->LibererElements = true;
             t->Tracable = false;
             return t;
         },
         Hex("0A 00 00 00 05 00 00 00 01 01 01 00 00 00") + kNil + Hex("01 00 00 03 00 00 00") + Chaine("c") +
             Chaine("b") + Chaine("a")},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto ecrit = c.Creer();
        ASSERT_TRUE(ecrit);
        const TBytes octets = Ecrire(ecrit.get());
        EXPECT_EQ(octets, kIdentite + c.Octets);
        auto lu = Lire(octets);
        ASSERT_TRUE(lu);
        EXPECT_EQ(Elements(*lu), Elements(*ecrit));
        EXPECT_EQ(Ecrire(lu.get()), octets);
    }
}

TEST(ArrayOfString, SizedBinaryForm) {
    auto tableau = Tableau({u"é"}, 0, 1);
    TMemoryStream flux;
    TBinaryFormatterWithSize formateur(nullptr, true, &flux, false);
    formateur.WriteObject(tableau.get(), &TFSComplet::ClassInfo);
    EXPECT_EQ(Contenu(flux), kIdentite +
                                 Hex("04 00 00 00 01 00 00 00"    // Taille
                                     "04 00 00 00 01 00 00 00"    // IncrementTaille
                                     "01 00 00 00 00"             // LibererElements
                                     "01 00 00 00 00"             // Trie
                                     "04 00 00 00 00 00 00 00") + // ModeComparaison
                                 kNil +
                                 Hex("01 00 00 00 00"          // ToujoursTrie
                                     "01 00 00 00 01"          // DoublonsAutorises
                                     "01 00 00 00 01"          // Tracable
                                     "04 00 00 00 01 00 00 00" // count
                                     "02 00 00 00 C3 A9"));    // "é"
    flux.SetPosition(0);
    TBinaryFormatterWithSize lecteur(nullptr, true, &flux, false);
    std::unique_ptr<TObject> lu(lecteur.ReadObject(&TFSComplet::ClassInfo));
    ASSERT_TRUE(Is<TArrayOfString>(lu.get()));
    EXPECT_EQ(Elements(*static_cast<TArrayOfString*>(lu.get())), (TChaines{u"é"}));
    EXPECT_EQ(flux.Position(), flux.Size());
}

TEST(ArrayOfString, AComparisonParameterReadIsTheArrays) {
    ComPtr<IResultat> erreur(new TErreur(u"x"));
    auto tableau = Tableau({u"a"});
    tableau->Trier(0, ObjetDe(erreur.get()));
    const TBytes octets = Ecrire(tableau.get());
    EXPECT_EQ(octets, kIdentite + Hex("64 00 00 00 64 00 00 00 00 01 00 00 00 00") + Chaine("TERREUR") +
                          Hex("00 00 00 00") + Chaine("x") + Hex("00 01 01 01 00 00 00") + Chaine("a"));
    auto lu = Lire(octets);
    ASSERT_TRUE(lu);
    ASSERT_TRUE(Is<TErreur>(lu->ParamComparaison()));
    EXPECT_NE(lu->ParamComparaison(), ObjetDe(erreur.get()));
    EXPECT_TRUE(lu->Trie());
    EXPECT_EQ(Ecrire(lu.get()), octets);

    // A copy keeps the parameter alive after the array that read it is gone.
    auto copie = Tableau({});
    copie->Assign(lu.get());
    lu.reset();
    ASSERT_TRUE(Is<TErreur>(copie->ParamComparaison()));
    String libelle;
    static_cast<TErreur*>(copie->ParamComparaison())->GetLibelle(libelle);
    EXPECT_EQ(libelle, u"x");
}

TEST(ArrayOfString, ReadingChecksTheCount) {
    const TBytes avantNombre =
        kIdentite + Hex("00 00 00 00 64 00 00 00 00 01 00 00 00 00") + kNil + Hex("00 01 01");
    struct TCas {
        const char* Nom;
        TBytes Octets;
        bool Range; // ERangeError, else EReadError
    };
    const TCas cas[] = {
        {"negative count", avantNombre + Hex("FF FF FF FF"), true},
        {"count beyond the stream", avantNombre + Hex("00 00 00 10") + Chaine("a"), false},
        {"element cut short", avantNombre + Hex("01 00 00 00 05 00 00 00 61"), false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        if (c.Range)
            EXPECT_THROW(Lire(c.Octets), ERangeError);
        else
            EXPECT_THROW(Lire(c.Octets), EReadError);
    }

    // A large capacity takes no memory and travels back as it came.
    const TBytes grand =
        kIdentite + Hex("FF FF FF 7F 64 00 00 00 00 01 00 00 00 00") + kNil + Hex("00 01 01 00 00 00 00");
    auto lu = Lire(grand);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetTaille(), 0x7FFFFFFF);
    EXPECT_EQ(Ecrire(lu.get()), grand);
}

// Sorting and searching ------------------------------------------------------------------------

TEST(ArrayOfString, AlwaysSortedInsertsBeforeTheEqualOnes) {
    auto tableau = Tableau({u"c", u"a", u"b"});
    EXPECT_FALSE(tableau->Trie());
    tableau->SetToujoursTrie(true);
    EXPECT_EQ(Elements(*tableau), (TChaines{u"a", u"b", u"c"}));
    EXPECT_TRUE(tableau->Trie());

    EXPECT_EQ(tableau->Ajouter(u"B"), 1); // equal to "b", ignoring case: before it
    EXPECT_EQ(Elements(*tableau), (TChaines{u"a", u"B", u"b", u"c"}));
    EXPECT_EQ(tableau->Ajouter(u"d"), 4);
    EXPECT_EQ(tableau->Ajouter(u"0"), 0);
    EXPECT_TRUE(tableau->Trie());
}

TEST(ArrayOfString, DuplicatesRefusedAnswerTheEqualPosition) {
    auto tableau = Tableau({u"c", u"a"});
    tableau->SetDoublonsAutorises(false);
    EXPECT_TRUE(tableau->ToujoursTrie());
    EXPECT_FALSE(tableau->DoublonsAutorises());
    EXPECT_EQ(tableau->Ajouter(u"C"), 1);
    EXPECT_EQ(tableau->Ajouter(u"b"), 1);
    EXPECT_EQ(Elements(*tableau), (TChaines{u"a", u"b", u"c"}));

    tableau->SetToujoursTrie(false); // allows duplicates again
    EXPECT_TRUE(tableau->DoublonsAutorises());
    EXPECT_EQ(tableau->Ajouter(u"a"), 3);
}

TEST(ArrayOfString, DuplicatesPresentKeepThemAllowed) {
    auto tableau = Tableau({u"b", u"a", u"B"});
    tableau->SetDoublonsAutorises(false);
    EXPECT_TRUE(tableau->ToujoursTrie());
    EXPECT_TRUE(tableau->Trie());
    EXPECT_TRUE(tableau->DoublonsAutorises());
    EXPECT_EQ(tableau->GetElement(0), u"a");
}

TEST(ArrayOfString, SortingMeetsEqualElementsAndAllowsThem) {
    // An array read with duplicates refused, unsorted, holding two equal elements.
    const TBytes octets = kIdentite + Hex("00 00 00 00 64 00 00 00 00 00 00 00 00 00") + kNil +
                          Hex("00 00 01 03 00 00 00") + Chaine("b") + Chaine("a") + Chaine("B");
    auto tableau = Lire(octets);
    ASSERT_TRUE(tableau);
    EXPECT_FALSE(tableau->DoublonsAutorises());
    EXPECT_TRUE(tableau->ContientDoublons(0, nullptr));
    tableau->Trier(0, nullptr);
    EXPECT_TRUE(tableau->DoublonsAutorises());
    EXPECT_EQ(tableau->GetElement(0), u"a");
}

TEST(ArrayOfString, ModesOrderTheArray) {
    auto tableau = Tableau({u"d", u"a", u"e", u"c", u"b"});
    tableau->SetModeComparaison(1); // not always sorted: only marks it unsorted
    EXPECT_EQ(Elements(*tableau), (TChaines{u"d", u"a", u"e", u"c", u"b"}));
    EXPECT_FALSE(tableau->Trie());
    tableau->SetToujoursTrie(true);
    EXPECT_EQ(Elements(*tableau), (TChaines{u"e", u"d", u"c", u"b", u"a"}));
    tableau->SetModeComparaison(0); // always sorted: sorts again
    EXPECT_EQ(Elements(*tableau), (TChaines{u"a", u"b", u"c", u"d", u"e"}));

    // A larger array, every order of insertion.
    auto grand = std::make_unique<TArrayOfString>(0, 100);
    for (int32_t i = 0; i < 500; ++i) grand->Ajouter(IntToStr((i * 7919) % 500 + 1000));
    grand->Trier(1, nullptr);
    for (int32_t i = 0; i + 1 < 500; ++i) ASSERT_EQ(grand->ComparerElements(i, i + 1, 1, nullptr), -1) << i;
    EXPECT_FALSE(grand->ContientDoublons(1, nullptr));
}

TEST(ArrayOfString, Chercher) {
    auto trie = Tableau({u"c", u"b", u"a", u"b"});
    trie->Trier(0, nullptr); // a, b, b, c
    ASSERT_EQ(Elements(*trie), (TChaines{u"a", u"b", u"b", u"c"}));
    struct TCas {
        const char* Nom;
        const char16_t* Valeur;
        int32_t Mode;
        int32_t Depart;
        bool Premier;
        bool Trouve;
        int32_t Indice;
    };
    const TCas cas[] = {
        {"first b", u"b", 0, 0, true, true, 1},
        {"last b up to 3", u"b", 0, 3, false, true, 2},
        {"bb: its insertion place", u"bb", 0, 0, true, false, 3},
        {"case ignored", u"B", 0, 0, true, true, 1},
        {"after all", u"d", 0, 0, true, false, 4},
        {"from the middle", u"a", 0, 2, true, false, 2},
        {"none not greater", u"0", 0, 3, false, false, -1},
        {"last not greater than bb", u"bb", 0, 3, false, false, 2},
        {"start below 0", u"a", 0, -1, true, false, -1},
        {"start at the count", u"a", 0, 4, false, false, 4},
        {"another mode: upwards", u"b", 1, 0, true, true, 1},
        {"another mode: downwards", u"b", 1, 3, false, true, 2},
        {"another mode: none upwards", u"z", 1, 0, true, false, 4},
        {"another mode: none downwards", u"z", 1, 3, false, false, -1},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        int32_t indice = 99;
        EXPECT_EQ(trie->Chercher(c.Valeur, c.Mode, nullptr, indice, c.Depart, c.Premier), c.Trouve);
        EXPECT_EQ(indice, c.Indice);
    }
}

// Positions -------------------------------------------------------------------------------------

TEST(ArrayOfString, PositionalOperations) {
    auto tableau = Tableau({u"a", u"b", u"c"});
    tableau->Trier(0, nullptr);
    tableau->SetElement(1, u"x");
    EXPECT_FALSE(tableau->Trie());
    tableau->SetElement(3, u"hors");
    tableau->SetElement(-1, u"hors");
    tableau->InsererA(u"d", 3); // at the end
    tableau->InsererA(u"0", 0);
    tableau->InsererA(u"hors", 6);
    tableau->InsererA(u"hors", -1);
    EXPECT_EQ(Elements(*tableau), (TChaines{u"0", u"a", u"x", u"c", u"d"}));
    EXPECT_EQ(tableau->GetElement(5), u"");
    EXPECT_EQ(tableau->GetElement(-1), u"");
    EXPECT_TRUE(tableau->EstValeurNulle(5));
    EXPECT_FALSE(tableau->EstValeurNulle(0));
    tableau->Supprimer(1);
    tableau->Supprimer(9);
    EXPECT_EQ(Elements(*tableau), (TChaines{u"0", u"x", u"c", u"d"}));

    tableau->Echanger(0, 3);
    tableau->Echanger(2, 2);
    EXPECT_EQ(Elements(*tableau), (TChaines{u"d", u"x", u"c", u"0"}));
    try {
        tableau->Echanger(0, 4);
        ADD_FAILURE() << "no exception";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), u"Index de liste hors limites (4)");
    }

    tableau->Deplacer(0, 3);
    EXPECT_EQ(Elements(*tableau), (TChaines{u"x", u"c", u"0", u"d"}));
    tableau->Deplacer(3, 1);
    EXPECT_EQ(Elements(*tableau), (TChaines{u"x", u"d", u"c", u"0"}));
    tableau->Deplacer(0, 4); // nowhere to put it: it stays
    tableau->Deplacer(4, 0);
    EXPECT_EQ(Elements(*tableau), (TChaines{u"x", u"d", u"c", u"0"}));

    // An always-sorted array refuses positional changes, moves included.
    tableau->SetToujoursTrie(true);
    tableau->SetElement(0, u"z");
    tableau->InsererA(u"z", 0);
    tableau->InsererVideA(0);
    tableau->Deplacer(0, 3);
    EXPECT_EQ(Elements(*tableau), (TChaines{u"0", u"c", u"d", u"x"}));

    // An empty text inserted in place: at the end, inside, nowhere out of range.
    tableau->SetToujoursTrie(false);
    tableau->Trier(0, nullptr);
    tableau->InsererVideA(4);
    tableau->InsererVideA(1);
    tableau->InsererVideA(7);
    tableau->InsererVideA(-1);
    EXPECT_EQ(Elements(*tableau), (TChaines{u"0", u"", u"c", u"d", u"x", u""}));
    EXPECT_FALSE(tableau->Trie());
}

TEST(ArrayOfString, ACopyMadeInTheElementIsTheValueWhateverTheElementHeld) {
    // Texts longer and shorter than the last, past the inline buffer and within it, and empty.
    auto tableau = Tableau({u"a", u"b", u"c"});
    tableau->Trier(0, nullptr);
    for (const String valeur : {u"xy", u"un texte bien plus long que le tampon", u"court", u"",
                                u"encore un texte long, plus que le premier des longs"}) {
        SCOPED_TRACE(ToUtf8(valeur));
        tableau->CopierDansElement(1, valeur);
        EXPECT_EQ(Elements(*tableau), (TChaines{u"a", valeur, u"c"}));
        EXPECT_FALSE(tableau->Trie());
    }
    // Nothing out of range, nor in an always-sorted array.
    tableau->CopierDansElement(3, u"hors");
    tableau->CopierDansElement(-1, u"hors");
    tableau->SetToujoursTrie(true);
    tableau->CopierDansElement(0, u"z");
    EXPECT_EQ(Elements(*tableau), (TChaines{u"a", u"c", u"encore un texte long, plus que le premier des longs"}));
}

TEST(ArrayOfString, Capacity) {
    auto tableau = Tableau({u"a", u"b", u"c"}, 0, 2); // grows to 2, then to 4
    EXPECT_EQ(tableau->GetTaille(), 4);
    struct TCas {
        int32_t Taille;
        int32_t Attendue;
    };
    for (const TCas& c : {TCas{3, 4}, TCas{2, 4}, TCas{5, 5}, TCas{4, 4}, TCas{3, 4}}) {
        SCOPED_TRACE(c.Taille);
        tableau->SetTaille(c.Taille);
        EXPECT_EQ(tableau->GetTaille(), c.Attendue);
    }
    tableau->Compacter(); // SetTaille(count): unchanged
    EXPECT_EQ(tableau->GetTaille(), 4);
    tableau->Vider();
    EXPECT_EQ(tableau->GetNombreElements(), 0);
    EXPECT_EQ(tableau->GetTaille(), 4);

    // No increment still makes room.
    auto sansIncrement = Tableau({u"a", u"b"}, 1, 0);
    EXPECT_EQ(Elements(*sansIncrement), (TChaines{u"a", u"b"}));
    EXPECT_EQ(sansIncrement->GetTaille(), 2);
}

TEST(ArrayOfString, RemovingValues) {
    struct TCas {
        const char* Nom;
        int32_t Nombre;
        int32_t Supprimes;
        TChaines Reste;
    };
    const TCas cas[] = {
        {"all", -1, 3, {u"a", u"c"}},
        {"none", 0, 0, {u"b", u"a", u"B", u"c", u"b"}},
        {"the first two", 2, 2, {u"a", u"c", u"b"}},
        {"more than there are", 9, 3, {u"a", u"c"}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto tableau = Tableau({u"b", u"a", u"B", u"c", u"b"});
        EXPECT_EQ(tableau->SupprimerValeur(u"b", c.Nombre), c.Supprimes);
        EXPECT_EQ(Elements(*tableau), c.Reste);
    }
    auto tableau = Tableau({u"a"});
    EXPECT_FALSE(tableau->SupprimerToutes(u"z"));
    EXPECT_TRUE(tableau->SupprimerToutes(u"A"));
}

TEST(ArrayOfString, WholeArrays) {
    auto tableau = Tableau({u"a", u"b", u"c", u"a"});
    auto autres = Tableau({u"A", u"z"});
    tableau->SupprimerTableau(autres.get());
    EXPECT_EQ(Elements(*tableau), (TChaines{u"b", u"c"}));
    tableau->AjouterTableau(autres.get());
    EXPECT_EQ(Elements(*tableau), (TChaines{u"b", u"c", u"A", u"z"}));
    tableau->AjouterTableau(tableau.get()); // itself: its elements as they were
    EXPECT_EQ(Elements(*tableau), (TChaines{u"b", u"c", u"A", u"z", u"b", u"c", u"A", u"z"}));
    tableau->SupprimerTableau(tableau.get());
    EXPECT_EQ(Elements(*tableau), TChaines{});

    TArrayOfEntiersTest entiers(0, 10);
    EXPECT_THROW(tableau->AjouterTableau(&entiers), EInvalidCast);
    EXPECT_THROW(tableau->SupprimerTableau(&entiers), EInvalidCast);
}

TEST(ArrayOfString, AssignAndClone) {
    auto source = Tableau({u"b", u"a"}, 50, 7);
    source->SetToujoursTrie(true);
    source->LibererElements = true;
    source->Tracable = false;

    std::unique_ptr<TCustomArray> copie(source->Cloner());
    ASSERT_TRUE(Is<TArrayOfString>(copie.get()));
    auto& clone = static_cast<TArrayOfString&>(*copie);
    EXPECT_EQ(Elements(clone), (TChaines{u"a", u"b"}));
    EXPECT_EQ(clone.GetTaille(), 2); // exactly the count
    EXPECT_EQ(clone.IncrementTaille, 7);
    EXPECT_TRUE(clone.ToujoursTrie());
    EXPECT_TRUE(clone.Trie());
    EXPECT_TRUE(clone.LibererElements);
    EXPECT_FALSE(clone.Tracable);
    source->Assign(source.get()); // itself: cut to the count
    EXPECT_EQ(source->GetTaille(), 2);
    EXPECT_EQ(Ecrire(&clone), Ecrire(source.get()));

    TArrayOfEntiersTest entiers(0, 10);
    EXPECT_THROW(clone.Assign(&entiers), EInvalidCast);
    EXPECT_EQ(Elements(clone), (TChaines{u"a", u"b"}));
}

TEST(ArrayOfString, ThroughTypedParameters) {
    auto tableau = Tableau({u"a", u"c"});
    tableau->SetToujoursTrie(true);
    TParametreString b(TCreationParametre{}, u"P", false);
    b.SetValeur(u"b");
    EXPECT_EQ(tableau->AjouterParametre(&b), 1);
    int32_t indice = -1;
    EXPECT_TRUE(tableau->ChercherParametre(&b, 0, nullptr, indice, 0, true));
    EXPECT_EQ(indice, 1);
    tableau->GetElementDansParametre(2, &b);
    EXPECT_EQ(b.GetValeur(), u"c");
    EXPECT_EQ(tableau->SupprimerParametre(&b, -1), 1);
    EXPECT_EQ(Elements(*tableau), (TChaines{u"a", u"b"}));

    tableau->SetToujoursTrie(false);
    TParametreString x(TCreationParametre{}, u"X", false);
    x.SetValeur(u"x");
    tableau->SetElementDepuisParametre(0, &x);
    tableau->InsererParametre(&x, 0);
    EXPECT_EQ(Elements(*tableau), (TChaines{u"x", u"x", u"b"}));

    TParametreInteger entier(TCreationParametre{}, u"N", false);
    EXPECT_THROW(tableau->AjouterParametre(&entier), EInvalidCast);
    EXPECT_THROW(tableau->GetElementDansParametre(0, &entier), EInvalidCast);
    EXPECT_THROW(tableau->GetElementDansParametre(0, nullptr), EInvalidCast);
}

TEST(ArrayOfString, Trace) {
    auto tableau = Tableau({u"a", u"b"}, 0, 3);
    TCustomTraceur traceur;
    EXPECT_EQ(tableau->Tracer(true, &traceur), u"TArrayOfString\r\n"
                                               u"NombreElements = 2\r\n"
                                               u"Taille = 3\r\n"
                                               u"IncrementTaille = 3\r\n"
                                               u"LibererElements = 0\r\n"
                                               u"Trie = 0\r\n"
                                               u"ModeComparaison = 0\r\n"
                                               u"ToujoursTrie = 0\r\n"
                                               u"DoublonsAutorises = 1\r\n"
                                               u"ParamComparaison\r\n"
                                               u"TOBJECT\r\n"
                                               u"Valeur = $00000000\r\n"
                                               u"NIL\r\n"
                                               u"Elements\r\n"
                                               u"0\r\n"
                                               u"STRING\r\n"
                                               u"Valeur = a\r\n"
                                               u"1\r\n"
                                               u"STRING\r\n"
                                               u"Valeur = b\r\n");
    TTraceurTexte texte;
    EXPECT_EQ(tableau->TracerElements(false, &texte), u"ParamComparaison\r\n"
                                                      u"  TOBJECT\r\n"
                                                      u"    Valeur = $00000000\r\n"
                                                      u"    NIL\r\n"
                                                      u"Elements\r\n"
                                                      u"  0\r\n"
                                                      u"    STRING\r\n"
                                                      u"      Valeur = a\r\n"
                                                      u"  1\r\n"
                                                      u"    STRING\r\n"
                                                      u"      Valeur = b\r\n");
    auto tracable = Supports<ITracable>(InterfaceDe(tableau.get()));
    ASSERT_TRUE(tracable);
    tracable->SetTracageActif(false);
    EXPECT_FALSE(tableau->Tracable);
    EXPECT_EQ(tableau->Tracer(true, &traceur), u"");
}

TEST(ArrayOfString, RegistryLinksTheArrayClassAndItsElementType) {
    auto lien = Supports<IAvecClasseArray>(TSingletonMetaInfo::GetMetaInfoParNom(u"STRING"));
    ASSERT_TRUE(lien);
    ComPtr<IMetaInfoClasse> classe;
    lien->GetMetaInfoClasseArray(classe);
    ASSERT_TRUE(classe);
    EXPECT_EQ(classe->GetClasse(), ClassOf<TArrayOfString>());
    ComPtr<IMetaInfo> type;
    Supports<IAvecMetaInfoTypeElements>(classe)->GetMetaInfoTypeElements(type);
    EXPECT_EQ(type, TSingletonMetaInfo::GetMetaInfoParNom(u"STRING"));

    auto instanciateur = Supports<IInstanciateurArray>(classe);
    ASSERT_TRUE(instanciateur);
    std::unique_ptr<TCustomArray> tableau(instanciateur->Instancier(8, 4));
    ASSERT_TRUE(Is<TArrayOfString>(tableau.get()));
    EXPECT_EQ(tableau->GetTaille(), 8);
    EXPECT_EQ(tableau->IncrementTaille, 4);
    EXPECT_FALSE(tableau->AvecComptageReferences());

    // A second class for the same element type does not take the link.
    ComPtr<IMetaInfoClasse> bis = TArrayOfChainesTest::ClassInfo.DeclarerMetaInfoClasse();
    Supports<IAvecMetaInfoTypeElements>(bis)->GetMetaInfoTypeElements(type);
    EXPECT_EQ(type, TSingletonMetaInfo::GetMetaInfoParNom(u"STRING"));
    lien->GetMetaInfoClasseArray(classe);
    EXPECT_EQ(classe->GetClasse(), ClassOf<TArrayOfString>());
    EXPECT_EQ(TArrayOfString::ClassInfo.GetMetaInfoTypeElements(),
              TSingletonMetaInfo::GetMetaInfoParNom(u"STRING"));
    EXPECT_THROW(TCustomArray::ClassInfo.GetMetaInfoTypeElements(), EAbstractError);
}

} // namespace
