#include "foundation/properties/EncodageSetOf.h"
#include "foundation/properties/Proprietes.h"
#include "foundation/properties/Sauvegardeur.h"
#include "foundation/rtl/Streams.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TypeValeurProp = TProprietes::TypeValeurProp;

std::vector<String> Feuilles(const TProprietes& p) {
    std::vector<String> r;
    auto e = p.GetEnumerator();
    while (e.MoveNext()) r.push_back(e.GetCurrent().PathProp);
    return r;
}

template <class E>
String MessageDe(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const E& e) {
        return e.Message();
    }
    return u"(pas d'exception)";
}

TEST(Proprietes, AjouterRefusesAnExistingNameAndAffecterReplacesIt) {
    TProprietes p;
    p.Ajouter(u"Limite", 1);
    EXPECT_THROW(p.Ajouter(u"limite", 2), EListError);
    EXPECT_EQ(p.Get(u"LIMITE", 0), 1);
    p.Affecter(u"limite", u"texte");
    EXPECT_EQ(p.NbProprietes(), 1);
    EXPECT_EQ(p.Get(u"limite", String()), u"texte");
    // The entry keeps the name it was added with.
    String nom;
    TypeValeurProp v;
    p.GetPropNumero(0, nom, v);
    EXPECT_EQ(nom, u"Limite");
}

TEST(Proprietes, PathsAddressSubTreesAndMisplacedSeparatorsFail) {
    TProprietes p;
    p.Ajouter(u"affichage.numero_cours", true);
    p.Ajouter(u"affichage.place.", 3); // a final "." addresses the entry itself
    EXPECT_EQ(p.NbProprietes(), 1);
    EXPECT_TRUE(p.Get(u"affichage.numero_cours.", false));
    EXPECT_EQ(p.Get(u"affichage.place", 0), 3);
    EXPECT_TRUE(p.ProprieteExiste(u"Affichage.Place"));
    EXPECT_FALSE(p.ProprieteExiste(u"affichage.place.x")); // through a leaf: no error here

    EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { p.Get(u".a", 0); }),
              u"Séparateur \".\" mal placé dans \".a\"");
    EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { p.Ajouter(u"affichage..x", 0); }),
              u"Séparateur \".\" mal placé dans \".x\"");
    EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { p.Ajouter(u"affichage.place.x", 0); }),
              u"Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)");
    EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { p.Get(u"affichage.place.x", 0); }),
              u"Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)");
    EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { p.GetAvecException(u"affichage.absent"); }),
              u"Propriété non trouvée : affichage.absent");
    String nom;
    TypeValeurProp v;
    EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { p.GetPropNumero(1, nom, v); }),
              u"Index propriété hors limites (1)");
    EXPECT_EQ(MessageDe<EExceptionProprieteTypeMismatch>([&] { p.Get(u"affichage.place", String()); }),
              u"Type mismatch : 4 attendu 0 trouvé");
}

TEST(Proprietes, EntriesStaySortedWithoutRegardToCase) {
    TProprietes p;
    for (const char16_t* nom : {u"b", u"C", u"a", u"B2", u"é"}) p.Ajouter(nom, 0);
    p.Ajouter(u"s.z", 0);
    p.Ajouter(u"s.Y", 0);
    p.Ajouter(u"vide.x", 0);
    p.Supprimer(u"vide.x", false); // leaves an empty sub-tree, which yields no leaf
    EXPECT_EQ(Feuilles(p), (std::vector<String>{u"a", u"b", u"B2", u"C", u"é", u"s.Y", u"s.z"}));
}

TEST(Proprietes, EveryKindKeepsItsValue) {
    TProprietes p;
    const uint8_t octets[] = {1, 0, 255};
    TProprietes::TypeByteSet s{0, 9, 255};
    p.Ajouter(u"i", -5);
    p.Ajouter(u"c", 4000000000u);
    p.Ajouter(u"l", int64_t(99999999999));
    p.Ajouter(u"e", 3.14159265358979323846L);
    p.Ajouter(u"d", TDateTime(37200.5));
    p.Ajouter(u"b", true);
    p.AjouterSet(u"s", s.Data(), 32);
    p.AjouterBlob(u"o", octets, 3);
    EXPECT_EQ(p.Get(u"i", 0), -5);
    EXPECT_EQ(p.Get(u"c", 0u), 4000000000u);
    EXPECT_EQ(p.Get(u"l", int64_t(0)), 99999999999);
    EXPECT_EQ(p.Get(u"e", 0.0L), 3.14159265358979323846L);
    EXPECT_EQ(p.Get(u"d", TDateTime()).Valeur, 37200.5);
    EXPECT_TRUE(p.Get(u"b", false));
    EXPECT_EQ(p.GetBlob(u"o"), TBytes(octets, octets + 3));
    EXPECT_TRUE(p.GetBlob(u"absent").empty());
    TProprietes::TypeByteSet lu;
    EXPECT_TRUE(p.GetSet(u"s", lu.Data(), 32));
    EXPECT_EQ(lu, s);
    uint8_t deux[2] = {0xFF, 0xFF};
    EXPECT_FALSE(p.GetSet(u"absent", deux, 2));
    EXPECT_EQ(deux[0], 0xFF);
    EXPECT_THROW(p.GetSet(u"s", deux, 33), ERangeError);
    // A date-time is no real, and a real no date-time: no conversion between kinds.
    EXPECT_THROW(p.Get(u"d", 0.0L), EExceptionProprieteTypeMismatch);
    EXPECT_THROW(p.Get(u"e", TDateTime()), EExceptionProprieteTypeMismatch);
}

TEST(Proprietes, EqualityFollowsTheKind) {
    EXPECT_EQ(TypeValeurProp(1.0L), TypeValeurProp(1.0L + 5E-20L));
    EXPECT_NE(TypeValeurProp(1.0L), TypeValeurProp(1.0L + 1E-17L));
    EXPECT_EQ(TypeValeurProp(0.0L), TypeValeurProp(5E-20L)); // at least 1E-19
    EXPECT_NE(TypeValeurProp(1), TypeValeurProp(1u));
    EXPECT_NE(TypeValeurProp(u"a"), TypeValeurProp(u"A"));
    EXPECT_EQ(TypeValeurProp::Blob({1, 2}), TypeValeurProp::Blob({1, 2}));
    EXPECT_NE(TypeValeurProp::Blob({1, 2}), TypeValeurProp::Blob({1}));
    EXPECT_EQ(TypeValeurProp::Blob({}), TypeValeurProp::Blob({}));
}

TEST(Proprietes, ArraysReadBackInTheOrderTheyWereWritten) {
    TProprietes p;
    std::vector<int32_t> douze{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    p.Lier(u"t", douze, TProprietes::sEcrire);
    std::vector<int32_t> lu;
    p.Lier(u"t", lu, TProprietes::sLire);
    EXPECT_EQ(lu, douze);
    p.AjouterStrings(u"s", {u"x", u"y"});
    EXPECT_EQ(p.GetStrings(u"s", {}), (TStringDynArray{u"x", u"y"}));
    EXPECT_EQ(p.GetIntegers(u"absent", {7}), std::vector<int32_t>{7});
}

TEST(Proprietes, BindingsReadOnlyWhatIsPresent) {
    TProprietes p;
    int32_t n = 4;
    uint8_t e = 2;
    String s = u"x";
    p.Lier(u"n", n, TProprietes::sEcrire);
    p.LierEnum(u"e", e, TProprietes::sEcrire);
    EXPECT_THROW(p.Lier(u"n", n, TProprietes::sEcrire), EListError);
    n = 0;
    e = 0;
    p.Lier(u"n", n, TProprietes::sLire);
    p.LierEnum(u"e", e, TProprietes::sLire);
    p.Lier(u"absent", s, TProprietes::sLire);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(e, 2);
    EXPECT_EQ(s, u"x");
    EXPECT_THROW(p.Lier(u"n", s, TProprietes::sLire), EExceptionProprieteTypeMismatch);

    TMemoryStream flux;
    flux.WriteBuffer("abcdef", 6);
    flux.SetPosition(0);
    p.LierBlob(u"o", flux, TProprietes::sEcrire);
    flux.SetPosition(2);
    p.LierBlob(u"o", flux, TProprietes::sEcrire); // replaces, from the stream's position
    EXPECT_EQ(p.GetBlob(u"o"), (TBytes{'c', 'd', 'e', 'f'}));
    TMemoryStream sortie;
    p.LierBlob(u"o", sortie, TProprietes::sLire);
    EXPECT_EQ(sortie.Size(), 4);
    EXPECT_EQ(sortie.Position(), 0);
}

TEST(Proprietes, SupprimerAndDetach) {
    TProprietes p;
    p.Ajouter(u"b.c", 1);
    p.Ajouter(u"b.d", 2);
    EXPECT_FALSE(p.Supprimer(u"x", true));
    EXPECT_TRUE(p.Supprimer(u"b.c", true));
    EXPECT_TRUE(p.ProprieteExiste(u"b"));
    EXPECT_TRUE(p.Supprimer(u"b.d", true)); // b is now empty and goes
    EXPECT_FALSE(p.ProprieteExiste(u"b"));

    p.Ajouter(u"s.t.u", 5);
    std::unique_ptr<TProprietes> t = p.DetacherSousPropriete(u"s.t");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Get(u"u", 0), 5);
    EXPECT_FALSE(p.ProprieteExiste(u"s.t"));
    EXPECT_FALSE(p.DetacherSousPropriete(u"absent"));
    // The detached tree can be stored again: it has no owner any more.
    p.Ajouter(u"r", t.release());
    EXPECT_EQ(p.Get(u"r.u", 0), 5);
}

TEST(Proprietes, ASubTreeNeverHasTwoOwners) {
    TProprietes p;
    p.Ajouter(u"a.x", 1);
    TProprietes* a = p.Get(u"a", static_cast<TProprietes*>(nullptr));
    p.Ajouter(u"b", a);  // stored as a copy
    p.Affecter(u"a", a); // the very same tree replaces itself: copied before the old one goes
    p.Affecter(u"b.x", 2);
    EXPECT_EQ(p.Get(u"a.x", 0), 1);
    EXPECT_EQ(p.Get(u"b.x", 0), 2);

    auto copie = p.CreerCopie();
    copie->Affecter(u"a.x", 9);
    EXPECT_EQ(p.Get(u"a.x", 0), 1);
    EXPECT_EQ(Feuilles(*copie), Feuilles(p));
}

TEST(Proprietes, UpdateTakesTheSourceValuesOfKnownPaths) {
    TProprietes ref, source;
    ref.Ajouter(u"a", 1);
    ref.Ajouter(u"b.c", 1);
    ref.Ajouter(u"f", 1);
    source.Ajouter(u"a", 2);
    source.Ajouter(u"b.c", 3);
    source.Ajouter(u"d", 4);
    source.Ajouter(u"f.g", 5); // a sub-tree where the reference has a leaf: copied deep
    ref.Update(source, true);
    EXPECT_EQ(ref.Get(u"a", 0), 2);
    EXPECT_EQ(ref.Get(u"b.c", 0), 3);
    EXPECT_EQ(ref.Get(u"f.g", 0), 5);
    EXPECT_EQ(Feuilles(source), std::vector<String>{u"d"});
}

// A store over a tree in memory, to drive MettreAJour.
class TSauvegardeurMemoire : public TSauvegardeur {
public:
    explicit TSauvegardeurMemoire(const TProprietes& AContenu) : FContenu(AContenu) {}
    int32_t Lire(TProprietes& AProps) override {
        AProps.Vider();
        auto e = FContenu.GetEnumerator();
        while (e.MoveNext()) AProps.Ajouter(e.GetCurrent().PathProp, e.GetCurrent().ValeurProp);
        return 7;
    }
    void Ecrire(const TProprietes&) override {}
    void Rewind() override {}

private:
    const TProprietes& FContenu;
};

TEST(Proprietes, MettreAJourLeavesOnlyTheUnknownEntries) {
    TProprietes stocke;
    stocke.Ajouter(u"a", 10);
    stocke.Ajouter(u"b.c", 20);
    stocke.Ajouter(u"d", 30);
    TProprietes ref, inconnues;
    ref.Ajouter(u"a", 1);
    ref.Ajouter(u"b.c", 2);
    inconnues.Ajouter(u"ancien", 0); // emptied first
    TSauvegardeurMemoire s(stocke);
    EXPECT_EQ(s.MettreAJour(ref, &inconnues), 7);
    EXPECT_EQ(ref.Get(u"a", 0), 10);
    EXPECT_EQ(ref.Get(u"b.c", 0), 20);
    EXPECT_EQ(Feuilles(inconnues), std::vector<String>{u"d"});
    EXPECT_EQ(inconnues.NbProprietes(), 1);

    TProprietes ref2;
    ref2.Ajouter(u"d", 0);
    s.MettreAJour(ref2, nullptr);
    EXPECT_EQ(ref2.Get(u"d", 0), 30);
}

TEST(EncodageSetOf, TextFormOfSets) {
    struct Cas {
        std::initializer_list<uint8_t> Elements;
        const char16_t* Texte;
    };
    const Cas cas[] = {{{}, u"[]"},
                       {{1, 2, 3, 5, 7, 8}, u"[1..3,5,7..8]"},
                       {{255}, u"[255]"},
                       {{0, 254, 255}, u"[0,254..255]"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        TProprietes::TypeByteSet s;
        for (uint8_t e : c.Elements) s.Include(e);
        String texte;
        EXPECT_TRUE(TEncodageSetOf::EncoderSetOfEnCHaine(texte, s));
        EXPECT_EQ(texte, c.Texte);
        TProprietes::TypeByteSet lu{4};
        EXPECT_TRUE(TEncodageSetOf::DecoderChaineEnSetOf(texte, lu));
        EXPECT_EQ(lu, s);
    }
}

TEST(EncodageSetOf, DecodingAcceptsBlanksAndRefusesMalformedText) {
    struct Cas {
        const char16_t* Texte;
        bool Correct;
        std::initializer_list<uint8_t> Elements;
    };
    const Cas cas[] = {
        {u"[254..255]", true, {254, 255}},
        {u"  [ 1,3 ]\t", true, {1, 3}},
        {u"[5..3]", true, {}},
        {u"[256,-1]", true, {0, 255}},
        {u"[250..260]", true, {250, 251, 252, 253, 254, 255, 0, 1, 2, 3, 4}},
        {u"[0..2000000000]", true, {}}, // every element: checked below
        {u"[1..2..3]", false, {}},
        {u"1,2", false, {}},
        {u"[1,x,2]", false, {1}}, // what was read before the fault stays
        {u"[1,,2]", false, {1}},
        {u"[", false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        TProprietes::TypeByteSet s{7};
        EXPECT_EQ(TEncodageSetOf::DecoderChaineEnSetOf(c.Texte, s), c.Correct);
        if (StringView(c.Texte) == u"[0..2000000000]") {
            EXPECT_EQ(s.Count(), 256);
            continue;
        }
        TProprietes::TypeByteSet attendu;
        for (uint8_t e : c.Elements) attendu.Include(e);
        EXPECT_EQ(s, attendu);
    }
}

} // namespace
