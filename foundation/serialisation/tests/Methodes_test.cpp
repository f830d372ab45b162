#include "foundation/diagnostics/CustomTracable.h"
#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/CustomComparable.h"
#include "foundation/serialisation/FormatSerialisation.h"
#include "foundation/serialisation/MethodesObject.h"
#include "foundation/serialisation/MethodesTypesSimples.h"
#include "foundation/serialisation/tests/Octets.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

// An object that orders itself by its value and remembers how it was asked.
class TValeurComparable : public TCustomComparable {
    TLX_CLASS(TValeurComparable, TCustomComparable)
public:
    explicit TValeurComparable(int32_t AValeur) : TCustomComparable(false), Valeur(AValeur) {}
    TypeResultatComparaison CompareTo(TObject* AObjet, int32_t AMode) override {
        ++Appels;
        auto* autre = dynamic_cast<TValeurComparable*>(AObjet);
        const int32_t b = autre ? autre->Valeur : 0;
        return AppliquerModeComparaison(Valeur < b ? -1 : Valeur > b ? 1 : 0, AMode);
    }
    int32_t Valeur;
    int Appels = 0;
};
TLX_CLASS_IMPL(TValeurComparable)

// Tells when it is destroyed.
class TTemoin : public TObject {
public:
    explicit TTemoin(bool* ADetruit) : FDetruit(ADetruit) {}
    ~TTemoin() override { *FDetruit = true; }

private:
    bool* FDetruit;
};

namespace {

using M = TMethodesObject;

// A Boolean whose byte is AOctet, as a record read from a file may hold: only its address is
// handed on (a C++ bool holding 2 must never be loaded as a bool).
const bool& Booleen(uint8_t AOctet) {
    static uint8_t octets[256];
    octets[AOctet] = AOctet;
    return reinterpret_cast<const bool&>(octets[AOctet]);
}

TEST(Methodes, ComparisonsAndTheReversedMode) {
    TObject objets[2];
    TObject* premier = &objets[0];
    TObject* second = &objets[1];
    struct TCas {
        const char* Nom;
        std::function<TypeResultatComparaison(int32_t)> Comparer;
        TypeResultatComparaison Naturel;
    };
    const TCas cas[] = {
        {"Booleans as bytes 1 and 2",
         [](int32_t m) { return TMethodesBooleen::Comparer(Booleen(1), Booleen(2), m, nullptr); }, -1},
        {"False before True", [](int32_t m) { return TMethodesBooleen::Comparer(false, true, m, nullptr); },
         -1},
        {"Cardinal unsigned",
         [](int32_t m) { return TMethodesCardinal::Comparer(0xFFFFFFFF, 1, m, nullptr); }, 1},
        {"Cardinal equal", [](int32_t m) { return TMethodesCardinal::Comparer(9, 9, m, nullptr); }, 0},
        {"dates within the tolerance",
         [](int32_t m) { return TMethodesDateTime::Comparer(1.0, 1.0 + 1e-13, m, nullptr); }, 0},
        {"dates beyond it", [](int32_t m) { return TMethodesDateTime::Comparer(0.0, 1e-11, m, nullptr); },
         -1},
        {"Int64 signed 64-bit",
         [](int32_t m) { return TMethodesInt64::Comparer(-1, int64_t(1) << 40, m, nullptr); }, -1},
        {"Integer signed", [](int32_t m) { return TMethodesInteger::Comparer(3, -5, m, nullptr); }, 1},
        {"reals 1 and 1 + 1E-13",
         [](int32_t m) { return TMethodesReal::Comparer(1.0, 1.0 + 1e-13, m, nullptr); }, 0},
        {"reals 0 and 1E-13", [](int32_t m) { return TMethodesReal::Comparer(0.0, 1e-13, m, nullptr); }, 0},
        {"reals 0 and 1E-11", [](int32_t m) { return TMethodesReal::Comparer(0.0, 1e-11, m, nullptr); }, -1},
        {"strings ignoring case",
         [](int32_t m) { return TMethodesString::Comparer(u"abc", u"ABC", m, nullptr); }, 0},
        {"strings in order", [](int32_t m) { return TMethodesString::Comparer(u"a", u"B", m, nullptr); }, -1},
        {"objects by address", [=](int32_t m) { return M::Comparer(second, premier, m, nullptr); }, 1},
        {"no object first", [=](int32_t m) { return M::Comparer(nullptr, premier, m, nullptr); }, -1},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        for (int32_t mode : {0, 1, 2, -1}) {
            SCOPED_TRACE(mode);
            EXPECT_EQ(c.Comparer(mode), mode == 1 ? -c.Naturel : c.Naturel);
        }
    }
}

TEST(Methodes, ComparableObjectsOrderThemselves) {
    TValeurComparable trois(3), cinq(5);
    TObject objet;
    TObject* simple = &objet;
    struct TCas {
        const char* Nom;
        TObject* A;
        TObject* B;
        int32_t Mode;
        TypeResultatComparaison Attendu;
    };
    const TCas cas[] = {
        {"the first one's CompareTo", &trois, &cinq, 0, -1},
        {"the mode is CompareTo's, applied once", &trois, &cinq, 1, 1},
        {"the opposite of the second one's", simple, &cinq, 0, -1},
        {"the second one's in reverse mode", simple, &cinq, 1, 1},
        {"against no object", &trois, nullptr, 0, 1},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(TCustomComparable::ComparerObjets(c.A, c.B, c.Mode), c.Attendu);
    }
    EXPECT_EQ(cinq.Appels, 2); // asked only when the first was not comparable
}

TEST(Methodes, EmptyAndNullValues) {
    bool b = true;
    TMethodesBooleen::Vider(b, true);
    EXPECT_FALSE(b);
    uint32_t u = 5;
    TMethodesCardinal::Vider(u, false);
    EXPECT_EQ(u, 0u);
    TDateTime d = 12.5;
    TMethodesDateTime::Vider(d, false);
    EXPECT_EQ(d.Valeur, 0.0);
    int64_t i64 = 5;
    TMethodesInt64::Vider(i64, false);
    EXPECT_EQ(i64, 0);
    int32_t i = 5;
    TMethodesInteger::Vider(i, false);
    EXPECT_EQ(i, 0);
    double r = 5;
    TMethodesReal::Vider(r, false);
    EXPECT_EQ(r, 0.0);
    String s = u"x";
    TMethodesString::Vider(s, true);
    EXPECT_EQ(s, u"");

    EXPECT_FALSE(TMethodesBooleen::EstValeurNulle(false));
    EXPECT_FALSE(TMethodesCardinal::EstValeurNulle(0));
    EXPECT_FALSE(TMethodesDateTime::EstValeurNulle(0.0)); // 30 December 1899 is a date
    EXPECT_TRUE(TMethodesDateTime::EstValeurNulle(NAN));
    EXPECT_FALSE(TMethodesInt64::EstValeurNulle(0));
    EXPECT_FALSE(TMethodesInteger::EstValeurNulle(0));
    EXPECT_FALSE(TMethodesReal::EstValeurNulle(0.0));
    EXPECT_TRUE(TMethodesReal::EstValeurNulle(NAN));
    EXPECT_TRUE(TMethodesString::EstValeurNulle(u""));
    EXPECT_FALSE(TMethodesString::EstValeurNulle(u" "));
    EXPECT_TRUE(M::EstValeurNulle(nullptr));
}

TEST(Methodes, ObjectsAreFreedOnlyWhenAsked) {
    bool detruit = false;
    TObject* objet = new TTemoin(&detruit);
    TObject* variable = objet;
    M::Vider(variable, false);
    EXPECT_EQ(variable, nullptr);
    EXPECT_FALSE(detruit);
    EXPECT_FALSE(M::EstValeurNulle(objet));

    variable = objet;
    M::Vider(variable, true);
    EXPECT_EQ(variable, nullptr);
    EXPECT_TRUE(detruit);
}

TEST(Methodes, Traces) {
    TCustomTraceur traceur;
    TCustomTracable tracable;
    TObject objet;
    TObject* simple = &objet;
    auto adresse = [](const void* p) { return u"$" + IntToHex(reinterpret_cast<uintptr_t>(p), 8); };
    struct TCas {
        const char* Nom;
        String Obtenu;
        String Attendu;
    };
    const TCas cas[] = {
        {"Boolean", TMethodesBooleen::Tracer(true, false, &traceur), u"BOOLEAN\r\nValeur = TRUE\r\n"},
        {"Boolean False", TMethodesBooleen::Tracer(false, false, &traceur), u"BOOLEAN\r\nValeur = FALSE\r\n"},
        {"Cardinal unsigned", TMethodesCardinal::Tracer(4294967295u, false, &traceur),
         u"CARDINAL\r\nValeur = 4294967295\r\n"},
        {"date-time", TMethodesDateTime::Tracer(EncodeDateTime(2024, 3, 5, 14, 30, 0, 0), false, &traceur),
         u"TDateTime\r\nValeur = 05/03/2024 14:30:00\r\n"},
        {"Int64", TMethodesInt64::Tracer(-9000000000, false, &traceur), u"INT64\r\nValeur = -9000000000\r\n"},
        {"Integer", TMethodesInteger::Tracer(-2, false, &traceur), u"INTEGER\r\nValeur = -2\r\n"},
        {"Real", TMethodesReal::Tracer(1.5, false, &traceur), u"REAL\r\nValeur = 1,5\r\n"},
        {"String", TMethodesString::Tracer(u"élève", false, &traceur), u"STRING\r\nValeur = élève\r\n"},
        {"no object", M::Tracer(nullptr, false, &traceur), u"TOBJECT\r\nValeur = $00000000\r\nNIL\r\n"},
        {"an object that cannot trace itself", M::Tracer(simple, false, &traceur),
         u"TOBJECT\r\nValeur = " + adresse(simple) + u"\r\nObjet non traçable\r\n"},
        {"a traceable object", M::Tracer(&tracable, true, &traceur),
         u"TOBJECT\r\nValeur = " + adresse(&tracable) + u"\r\nTCustomTracable\r\n"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(c.Obtenu, c.Attendu);
    }
}

TEST(Methodes, SerialisedBytes) {
    struct TCas {
        const char* Nom;
        std::function<void(IFormatter*)> Ecrire;
        std::function<void(IFormatter*)> Relire; // checks the value read
        const char* Octets;
    };
    const TCas cas[] = {
        {"Boolean", [](IFormatter* f) { TMethodesBooleen::Serialiser(true, f, nullptr); },
         [](IFormatter* f) { EXPECT_TRUE(TMethodesBooleen::Deserialiser(f, nullptr)); }, "01"},
        {"Cardinal", [](IFormatter* f) { TMethodesCardinal::Serialiser(0xFFFFFFFE, f, nullptr); },
         [](IFormatter* f) { EXPECT_EQ(TMethodesCardinal::Deserialiser(f, nullptr), 0xFFFFFFFE); },
         "FE FF FF FF"},
        {"date-time", [](IFormatter* f) { TMethodesDateTime::Serialiser(45000.5, f, nullptr); },
         [](IFormatter* f) { EXPECT_EQ(TMethodesDateTime::Deserialiser(f, nullptr).Valeur, 45000.5); },
         "00 00 00 00 10 F9 E5 40"},
        {"Int64", [](IFormatter* f) { TMethodesInt64::Serialiser(-2, f, nullptr); },
         [](IFormatter* f) { EXPECT_EQ(TMethodesInt64::Deserialiser(f, nullptr), -2); },
         "FE FF FF FF FF FF FF FF"},
        {"Integer", [](IFormatter* f) { TMethodesInteger::Serialiser(0x01020304, f, nullptr); },
         [](IFormatter* f) { EXPECT_EQ(TMethodesInteger::Deserialiser(f, nullptr), 0x01020304); },
         "04 03 02 01"},
        {"Real", [](IFormatter* f) { TMethodesReal::Serialiser(1.5, f, nullptr); },
         [](IFormatter* f) { EXPECT_EQ(TMethodesReal::Deserialiser(f, nullptr), 1.5); },
         "00 00 00 00 00 00 F8 3F"},
        {"String", [](IFormatter* f) { TMethodesString::Serialiser(u"Aé", f, nullptr); },
         [](IFormatter* f) { EXPECT_EQ(TMethodesString::Deserialiser(f, nullptr), u"Aé"); },
         "03 00 00 00 41 C3 A9"},
        {"no object", [](IFormatter* f) { M::Serialiser(nullptr, f, &TFSComplet::ClassInfo); },
         [](IFormatter* f) { EXPECT_EQ(M::Deserialiser(f, &TFSComplet::ClassInfo), nullptr); },
         "03 00 00 00 4E 49 4C"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TMemoryStream flux;
        TBinaryFormatter formateur(nullptr, true, &flux, false);
        c.Ecrire(&formateur);
        EXPECT_EQ(Contenu(flux), Hex(c.Octets));
        flux.SetPosition(0);
        c.Relire(&formateur);
        EXPECT_EQ(flux.Position(), flux.Size());
    }
}

TEST(Methodes, RegistryEntries) {
    struct TCas {
        const char* Nom;
        ComPtr<IMetaInfo> Entree;
        const char16_t* NomEntree;
        TGUID Guid;
        TStringDynArray Alias;
    };
    const TCas cas[] = {
        {"Boolean",
         TMethodesBooleen::DeclarerMetaInfo(),
         u"BOOLEAN",
         TGUID::Parse("{D5381AE6-CC50-4DE4-A078-91796D74706F}"),
         {}},
        {"Cardinal",
         TMethodesCardinal::DeclarerMetaInfo(),
         u"CARDINAL",
         TGUID::Parse("{D4B4E294-DF27-413D-9616-D75D69765B60}"),
         {u"LONGWORD", u"longcard", u"UINT32"}},
        {"TDateTime",
         TMethodesDateTime::DeclarerMetaInfo(),
         u"TDateTime",
         TGUID::Parse("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}"),
         {}},
        {"Int64",
         TMethodesInt64::DeclarerMetaInfo(),
         u"INT64",
         TGUID::Parse("{D15B85B0-D6DE-4430-BC7C-300B6B69116C}"),
         {}},
        {"Integer",
         TMethodesInteger::DeclarerMetaInfo(),
         u"INTEGER",
         TGUID::Parse("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"),
         {u"LONGINT"}},
        {"Real",
         TMethodesReal::DeclarerMetaInfo(),
         u"REAL",
         TGUID::Parse("{D7216D02-09B3-4B38-9C83-F7435A77B025}"),
         {u"DOUBLE"}},
        {"String",
         TMethodesString::DeclarerMetaInfo(),
         u"STRING",
         TGUID::Parse("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}"),
         {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(c.Entree);
        String nom;
        c.Entree->GetNom(nom);
        EXPECT_EQ(nom, c.NomEntree);
        TGUID guid;
        Supports<IGuidMetaInfo>(c.Entree)->GetGuid(guid);
        EXPECT_EQ(guid, c.Guid);
        EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(c.NomEntree), c.Entree);
        for (const String& alias : c.Alias) EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(alias), c.Entree);
    }
    EXPECT_EQ(TMethodesReal::DeclarerMetaInfo(), TMethodesReal::DeclarerMetaInfo());

    auto classe = Supports<IMetaInfoClasse>(M::DeclarerMetaInfo());
    ASSERT_TRUE(classe);
    EXPECT_EQ(classe->GetClasse(), ClassOf<TObject>());
}

TEST(Methodes, ClassReferencesCallTheMostDerivedMethods) {
    TClasseMethodes methodes = &TMethodesInteger::ClassInfo;
    String nom;
    methodes->DeclarerMetaInfo()->GetNom(nom);
    EXPECT_EQ(nom, u"INTEGER");
    EXPECT_TRUE(methodes->InheritsFrom(&_METHODES_Classe<int32_t>::ClassInfo));

    const TDescripteurMethodesValeur<TDateTime>& dates = TMethodesDateTime::ClassInfo;
    EXPECT_TRUE(dates.EstValeurNulle(NAN));
    EXPECT_EQ(dates.Comparer(2.0, 1.0, 1, nullptr), -1);
    TDateTime d = 3;
    dates.Vider(d, false); // inherited from TMethodes<TDateTime>
    EXPECT_EQ(d.Valeur, 0.0);

    // TMethodes<T> answers zero values and no null; the rest is abstract.
    const auto& abstraites = TMethodes<int32_t>::ClassInfo;
    int32_t i = 4;
    abstraites.Vider(i, false);
    EXPECT_EQ(i, 0);
    EXPECT_FALSE(abstraites.EstValeurNulle(0));
    EXPECT_THROW(abstraites.Comparer(1, 2, 0, nullptr), EAbstractError);
    EXPECT_THROW(abstraites.Deserialiser(nullptr, nullptr), EAbstractError);
    EXPECT_THROW(abstraites.DeclarerMetaInfo(), EAbstractError);
}

} // namespace
