#include "foundation/objects/MetaInfo.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Set.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "foundation/serialisation/FormatSerialisation.h"
#include "foundation/serialisation/tests/Octets.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

enum TypeQuatre : uint8_t { Q0, Q1, Q2, Q3 };
TLX_ENUM(TypeQuatre, Q0, Q1, Q2, Q3)
// An enumeration whose C++ type is signed: its values are positive, so it is unsigned as a
// typed value.
enum class TypeSigne : int { S0, S1, S2 };
TLX_ENUM(TypeSigne, TypeSigne::S0, TypeSigne::S1, TypeSigne::S2)

namespace {

using TypeEnsemble09 = TSet<uint8_t, 0, 9>;
using TypeSemaines = TSet<uint8_t, 1, 52>;

std::unique_ptr<TBinaryFormatter> Creer(bool AAvecTaille, TStream* AFlux, bool AStrict = true) {
    if (AAvecTaille) return std::make_unique<TBinaryFormatterWithSize>(nullptr, AStrict, AFlux, false);
    return std::make_unique<TBinaryFormatter>(nullptr, AStrict, AFlux, false);
}

const char* NomFormateur(bool AAvecTaille) {
    return AAvecTaille ? "TBinaryFormatterWithSize" : "TBinaryFormatter";
}

// Some writes (objects) answer nothing.
constexpr int32_t kSansResultat = INT32_MIN;

struct TCasEncodage {
    const char* Nom;
    std::function<int32_t(TBinaryFormatter&)> Ecrire;
    // Reads the value back, checks it and answers the read's result.
    std::function<int32_t(TBinaryFormatter&)> Relire;
    const char* Simple;
    const char* AvecTaille;
};

template <class T>
std::function<int32_t(TBinaryFormatter&)> RelireType(T AAttendu) {
    return [AAttendu](TBinaryFormatter& f) {
        T lu{};
        int32_t r = f.Read(lu);
        EXPECT_TRUE(lu == AAttendu);
        return r;
    };
}

const TGUID kGuid = TGUID::Parse("{00112233-4455-6677-8899-AABBCCDDEEFF}");

const TCasEncodage kCas[] = {
    {"string Ab", [](auto& f) { return f.WriteString(u"Ab"); }, RelireType<String>(u"Ab"),
     "02 00 00 00 41 62", "02 00 00 00 41 62"},
    {"string é (its UTF-8 byte count)", [](auto& f) { return f.WriteString(u"é"); }, RelireType<String>(u"é"),
     "02 00 00 00 C3 A9", "02 00 00 00 C3 A9"},
    {"empty string", [](auto& f) { return f.WriteString(u""); }, RelireType<String>(u""), "00 00 00 00",
     "00 00 00 00"},
    {"no object",
     [](auto& f) {
         f.WriteObject(nullptr, &TFSComplet::ClassInfo);
         return kSansResultat;
     },
     [](auto& f) {
         EXPECT_EQ(f.ReadObject(&TFSComplet::ClassInfo), nullptr);
         return kSansResultat;
     },
     "03 00 00 00 4E 49 4C", "03 00 00 00 4E 49 4C"},
    {"Integer -2", [](auto& f) { return f.WriteInteger(-2); },
     [](auto& f) {
         int32_t v = 0;
         int32_t r = f.ReadInteger(v);
         EXPECT_EQ(v, -2);
         return r;
     },
     "FE FF FF FF", "04 00 00 00 FE FF FF FF"},
    {"Bool True", [](auto& f) { return f.WriteBool(true); },
     [](auto& f) {
         bool v = false;
         int32_t r = f.ReadBool(v);
         EXPECT_TRUE(v);
         return r;
     },
     "01", "01 00 00 00 01"},
    {"GUID", [](auto& f) { return f.WriteGUID(kGuid); },
     [](auto& f) {
         TGUID g;
         int32_t r = f.ReadGUID(g);
         EXPECT_EQ(g, kGuid);
         return r;
     },
     "33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF",
     "10 00 00 00 33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF"},
    {"typed enumeration of ordinal 2", [](auto& f) { return f.Write(Q2); }, RelireType(Q2), "02 00 00 00",
     "04 00 00 00 02 00 00 00"},
    {"typed enumeration of a signed C++ type", [](auto& f) { return f.Write(TypeSigne::S2); },
     RelireType(TypeSigne::S2), "02 00 00 00", "04 00 00 00 02 00 00 00"},
    {"typed Boolean: 4 bytes", [](auto& f) { return f.Write(true); }, RelireType(true), "01 00 00 00",
     "04 00 00 00 01 00 00 00"},
    {"typed set of 0..9 holding 0 and 9",
     [](auto& f) {
         return f.Write(TypeEnsemble09{0, 9});
     },
     RelireType(TypeEnsemble09{0, 9}), "01 02", "02 00 00 00 01 02"},
    {"typed set of 1..52 holding 1 and 52: 7 bytes",
     [](auto& f) {
         return f.Write(TypeSemaines{1, 52});
     },
     RelireType(TypeSemaines{1, 52}), "02 00 00 00 00 00 10", "07 00 00 00 02 00 00 00 00 00 10"},
    {"typed dynamic array of Integer 5, 6",
     [](auto& f) {
         return f.Write(std::vector<int32_t>{5, 6});
     },
     RelireType(std::vector<int32_t>{5, 6}), "02 00 00 00 05 00 00 00 06 00 00 00",
     "04 00 00 00 02 00 00 00 04 00 00 00 05 00 00 00 04 00 00 00 06 00 00 00"},
    {"typed empty dynamic array", [](auto& f) { return f.Write(std::vector<int32_t>{}); },
     RelireType(std::vector<int32_t>{}), "00 00 00 00", "04 00 00 00 00 00 00 00"},
    {"typed dynamic array of strings",
     [](auto& f) {
         return f.Write(std::vector<String>{u"a", u""});
     },
     RelireType(std::vector<String>{u"a", u""}), "02 00 00 00 01 00 00 00 61 00 00 00 00",
     "04 00 00 00 02 00 00 00 01 00 00 00 61 00 00 00 00"},
    {"typed SmallInt", [](auto& f) { return f.Write(int16_t(-2)); }, RelireType(int16_t(-2)), "FE FF",
     "02 00 00 00 FE FF"},
    {"typed Cardinal", [](auto& f) { return f.Write(uint32_t(0x80000001u)); },
     RelireType(uint32_t(0x80000001u)), "01 00 00 80", "04 00 00 00 01 00 00 80"},
    {"typed Int64", [](auto& f) { return f.Write(int64_t(-2)); }, RelireType(int64_t(-2)),
     "FE FF FF FF FF FF FF FF", "08 00 00 00 FE FF FF FF FF FF FF FF"},
    {"typed date-time goes as a double", [](auto& f) { return f.Write(TDateTime(36526.5)); },
     RelireType(TDateTime(36526.5)), "00 00 00 00 D0 D5 E1 40", "08 00 00 00 00 00 00 00 D0 D5 E1 40"},
    {"typed class reference", [](auto& f) { return f.Write(ClassOf<TObject>()); },
     RelireType(ClassOf<TObject>()), "07 00 00 00 54 4F 42 4A 45 43 54", "07 00 00 00 54 4F 42 4A 45 43 54"},
    {"Char", [](auto& f) { return f.WriteChar(u'é'); },
     [](auto& f) {
         char16_t c = 0;
         int32_t r = f.ReadChar(c);
         EXPECT_EQ(c, u'é');
         return r;
     },
     "E9 00", "02 00 00 00 E9 00"},
    {"ShortInt", [](auto& f) { return f.WriteShortInt(-1); }, RelireType(int8_t(-1)), "FF", "01 00 00 00 FF"},
    {"Byte", [](auto& f) { return f.WriteByte(0xAB); }, RelireType(uint8_t(0xAB)), "AB", "01 00 00 00 AB"},
    {"Word", [](auto& f) { return f.WriteWord(0x1234); }, RelireType(uint16_t(0x1234)), "34 12",
     "02 00 00 00 34 12"},
    {"Single", [](auto& f) { return f.WriteSingle(1.0f); }, RelireType(1.0f), "00 00 80 3F",
     "04 00 00 00 00 00 80 3F"},
    {"Real", [](auto& f) { return f.WriteReal(-2.5); },
     [](auto& f) {
         double v = 0;
         int32_t r = f.ReadReal(v);
         EXPECT_EQ(v, -2.5);
         return r;
     },
     "00 00 00 00 00 00 04 C0", "08 00 00 00 00 00 00 00 00 00 04 C0"},
    {"Extended: the x87 80-bit format", [](auto& f) { return f.WriteExtended(1.0L); }, RelireType(1.0L),
     "00 00 00 00 00 00 00 80 FF 3F", "0A 00 00 00 00 00 00 00 00 00 00 80 FF 3F"},
    {"DateTime", [](auto& f) { return f.WriteDateTime(36526.5); },
     [](auto& f) {
         TDateTime v = 0;
         int32_t r = f.ReadDateTime(v);
         EXPECT_EQ(v, 36526.5);
         return r;
     },
     "00 00 00 00 D0 D5 E1 40", "08 00 00 00 00 00 00 00 D0 D5 E1 40"},
    {"no class", [](auto& f) { return f.WriteClass(nullptr); }, RelireType<TClass>(nullptr),
     "03 00 00 00 4E 49 4C", "03 00 00 00 4E 49 4C"},
    {"Buffer",
     [](auto& f) {
         const uint8_t octets[] = {1, 2, 3};
         return f.WriteBuffer(octets, 3);
     },
     [](auto& f) {
         uint8_t octets[3] = {};
         int32_t r = f.ReadBuffer(octets, 3);
         EXPECT_EQ(TBytes(octets, octets + 3), Hex("01 02 03"));
         return r;
     },
     "01 02 03", "03 00 00 00 01 02 03"},
    {"whole stream, whatever its position",
     [](auto& f) {
         TMemoryStream source;
         Remplir(source, Hex("01 02 03"));
         source.Seek(0, soEnd);
         return f.WriteStream(&source);
     },
     [](auto& f) {
         TMemoryStream cible;
         Remplir(cible, Hex("AA"));
         cible.Seek(0, soEnd); // the bytes read are appended at the position
         int32_t r = f.ReadStream(&cible);
         EXPECT_EQ(Contenu(cible), Hex("AA 01 02 03"));
         return r;
     },
     "03 00 00 00 01 02 03", "03 00 00 00 01 02 03"},
    {"empty stream",
     [](auto& f) {
         TMemoryStream source;
         return f.WriteStream(&source);
     },
     [](auto& f) {
         TMemoryStream cible;
         Remplir(cible, Hex("AA"));
         int32_t r = f.ReadStream(&cible);
         EXPECT_EQ(Contenu(cible), Hex("AA")); // untouched
         EXPECT_EQ(cible.Position(), 0);
         return r;
     },
     "00 00 00 00", "00 00 00 00"},
};

class EncodageBinaire : public ::testing::TestWithParam<bool> {};

TEST_P(EncodageBinaire, EachOperationWritesItsExactBytesAndReadsThemBack) {
    const bool avecTaille = GetParam();
    for (const TCasEncodage& cas : kCas) {
        SCOPED_TRACE(cas.Nom);
        const TBytes attendus = Hex(avecTaille ? cas.AvecTaille : cas.Simple);
        TMemoryStream flux;
        int32_t ecrits = cas.Ecrire(*Creer(avecTaille, &flux));
        EXPECT_EQ(Contenu(flux), attendus);
        if (ecrits != kSansResultat) {
            EXPECT_EQ(ecrits, int32_t(attendus.size()));
        }

        flux.SetPosition(0);
        int32_t lus = cas.Relire(*Creer(avecTaille, &flux));
        if (lus != kSansResultat) {
            EXPECT_EQ(lus, int32_t(attendus.size()));
        }
        EXPECT_EQ(flux.Position(), flux.Size()); // exactly what was written
    }
}

// A memory stream of a derived class: the formatter goes through its Read and Write.
class TFluxDerive : public TMemoryStream {
public:
    int32_t Write(const void* ABuffer, int32_t ACount) override {
        ++FEcritures;
        return TMemoryStream::Write(ABuffer, ACount);
    }
    int32_t Read(void* ABuffer, int32_t ACount) override {
        ++FLectures;
        return TMemoryStream::Read(ABuffer, ACount);
    }
    int FEcritures = 0, FLectures = 0;
};

// Over a memory stream values go straight to its buffer, over any other stream through its
// calls; both give the same bytes, also when the memory stream grows mid-way.
TEST_P(EncodageBinaire, TheDirectPathAndTheStreamCallsGiveTheSameBytes) {
    const bool avecTaille = GetParam();
    for (const TCasEncodage& cas : kCas) {
        SCOPED_TRACE(cas.Nom);
        const TBytes attendus = Hex(avecTaille ? cas.AvecTaille : cas.Simple);
        TFluxDerive derive;
        cas.Ecrire(*Creer(avecTaille, &derive));
        EXPECT_EQ(Contenu(derive), attendus);
        derive.SetPosition(0);
        cas.Relire(*Creer(avecTaille, &derive));
        EXPECT_EQ(derive.Position(), derive.Size());
        if (!attendus.empty()) {
            EXPECT_GT(derive.FEcritures, 0);
            EXPECT_GT(derive.FLectures, 0);
        }

        TPointerStream vue(attendus.data(), int64_t(attendus.size()));
        cas.Relire(*Creer(avecTaille, &vue));
        EXPECT_EQ(vue.Position(), vue.Size());
    }
    // 5000 values cross the memory stream's first capacity (8 KiB).
    TMemoryStream memoire;
    TFluxDerive derive;
    for (TStream* flux : {static_cast<TStream*>(&memoire), static_cast<TStream*>(&derive)}) {
        auto f = Creer(avecTaille, flux);
        for (int32_t i = 0; i < 5000; ++i) {
            f->WriteInteger(i);
            f->WriteString(i % 7 ? u"abc" : u"é");
        }
    }
    EXPECT_EQ(Contenu(memoire), Contenu(derive));
    memoire.SetPosition(0);
    auto f = Creer(avecTaille, &memoire);
    int32_t v = 0;
    String s;
    for (int32_t i = 0; i < 5000; ++i) {
        ASSERT_GT(f->ReadInteger(v), 0);
        ASSERT_EQ(v, i);
        ASSERT_GT(f->ReadString(s), 0);
        ASSERT_EQ(s, i % 7 ? u"abc" : u"é");
    }
    EXPECT_EQ(memoire.Position(), memoire.Size());
}

TEST_P(EncodageBinaire, ReadingShortFailsStrictlyOrAnswersMinusOne) {
    const bool avecTaille = GetParam();
    const std::function<int32_t(TBinaryFormatter&)> lectures[] = {
        [](auto& f) {
            int32_t v;
            return f.ReadInteger(v);
        },
        [](auto& f) {
            double v;
            return f.ReadDouble(v);
        },
        [](auto& f) {
            TGUID v;
            return f.ReadGUID(v);
        },
        [](auto& f) {
            String v;
            return f.ReadString(v);
        },
    };
    for (const auto& lire : lectures) {
        TMemoryStream flux;
        Remplir(flux, Hex("01 00"));
        try {
            lire(*Creer(avecTaille, &flux));
            ADD_FAILURE() << "a strict formatter raises";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
        }
        flux.SetPosition(0);
        EXPECT_EQ(lire(*Creer(avecTaille, &flux, false)), -1);
    }
}

// A run of integers reads as that many ReadInteger calls: in one copy from a memory stream,
// value by value from any other stream or through a framing formatter.
TEST_P(EncodageBinaire, ARunOfIntegersReadsAsThatManyCalls) {
    const bool avecTaille = GetParam();
    TMemoryStream memoire;
    TFluxDerive derive;
    for (TStream* flux : {static_cast<TStream*>(&memoire), static_cast<TStream*>(&derive)}) {
        auto f = Creer(avecTaille, flux);
        for (int32_t v : {7, -1, 0x01020304}) f->WriteInteger(v);
        flux->SetPosition(0);
    }
    const TBytes octets = Contenu(memoire);
    EXPECT_EQ(octets, Hex(avecTaille ? "04 00 00 00 07 00 00 00 04 00 00 00 FF FF FF FF 04 00 00 00 04 03 02 01"
                                     : "07 00 00 00 FF FF FF FF 04 03 02 01"));
    TPointerStream vue(octets.data(), int64_t(octets.size()));
    for (TStream* flux : {static_cast<TStream*>(&memoire), static_cast<TStream*>(&derive), static_cast<TStream*>(&vue)}) {
        int32_t lus[3] = {};
        EXPECT_EQ(Creer(avecTaille, flux)->ReadIntegers(lus), int64_t(octets.size()));
        EXPECT_EQ(std::vector<int32_t>(lus, lus + 3), (std::vector<int32_t>{7, -1, 0x01020304}));
        EXPECT_EQ(flux->Position(), flux->Size());
    }
    EXPECT_GT(derive.FLectures, 0);

    // Two values and a half: the two are read, then the third fails as ReadInteger fails.
    for (const bool strict : {true, false}) {
        const TBytes court(octets.begin(), octets.end() - 2);
        TMemoryStream flux;
        flux.WriteBuffer(court.data(), int32_t(court.size()));
        flux.SetPosition(0);
        int32_t lus[3] = {};
        auto f = Creer(avecTaille, &flux, strict);
        if (strict)
            EXPECT_THROW(f->ReadIntegers(lus), EReadError);
        else
            EXPECT_EQ(f->ReadIntegers(lus), -1);
        EXPECT_EQ(lus[0], 7);
        EXPECT_EQ(lus[1], -1);
        EXPECT_EQ(lus[2], 0);
    }
    EXPECT_EQ(Creer(avecTaille, &memoire)->ReadIntegers({}), 0);
}

TEST_P(EncodageBinaire, WritingShortFailsStrictlyOrAnswersMinusOne) {
    const bool avecTaille = GetParam();
    TPointerStream lectureSeule(nullptr, 0); // takes no byte
    try {
        Creer(avecTaille, &lectureSeule)->WriteInteger(1);
        ADD_FAILURE() << "a strict formatter raises";
    } catch (const EWriteError& e) {
        EXPECT_EQ(e.Message(), u"Erreur d'écriture dans le flux");
    }
    auto f = Creer(avecTaille, &lectureSeule, false);
    EXPECT_EQ(f->WriteInteger(1), -1);
    EXPECT_EQ(f->WriteString(u"abc"), -1);
}

// Counts read from the stream are untrusted: they are checked against what remains before
// anything is allocated, strict or not.
TEST_P(EncodageBinaire, HugeCountsInAShortStreamAreReadErrors) {
    const bool avecTaille = GetParam();
    const char* prefixeTableau = avecTaille ? "04 00 00 00 " : "";
    struct TCas {
        const char* Nom;
        std::string Octets;
        std::function<void(TBinaryFormatter&)> Lire;
    };
    const TCas cas[] = {
        {"string", "00 94 35 77 41 42 43 44 45 46",
         [](auto& f) {
             String s;
             f.ReadString(s);
         }},
        {"string of 5000 in 6 bytes", "88 13 00 00 41 42",
         [](auto& f) {
             String s;
             f.ReadString(s);
         }},
        {"stream", "00 94 35 77 41 42 43 44 45 46",
         [](auto& f) {
             TMemoryStream cible;
             f.ReadStream(&cible);
             EXPECT_EQ(cible.Size(), 0);
         }},
        {"dynamic array", std::string(prefixeTableau) + "00 94 35 77 01 00 00 00",
         [](auto& f) {
             std::vector<int32_t> v;
             f.Read(v);
             EXPECT_TRUE(v.empty());
         }},
        {"dynamic array of 3 Integers in 8 bytes", std::string(prefixeTableau) + "03 00 00 00 01 00 00 00",
         [](auto& f) {
             std::vector<int32_t> v;
             f.Read(v);
         }},
    };
    for (bool strict : {true, false})
        for (const TCas& c : cas) {
            SCOPED_TRACE(c.Nom);
            TMemoryStream flux;
            Remplir(flux, Hex(c.Octets));
            auto f = Creer(avecTaille, &flux, strict);
            try {
                c.Lire(*f);
                ADD_FAILURE() << "the count exceeds the stream";
            } catch (const EReadError& e) {
                EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
            }
        }
}

TEST_P(EncodageBinaire, ANegativeCountIsAnEmptyStringOfFourBytes) {
    TMemoryStream flux;
    Remplir(flux, Hex("FB FF FF FF 41 42"));
    String s = u"ancien texte";
    EXPECT_EQ(Creer(GetParam(), &flux)->ReadString(s), 4);
    EXPECT_EQ(s, u"");
    EXPECT_EQ(flux.Position(), 4);
}

TEST_P(EncodageBinaire, EnumerationsAndSetsOutOfTheirRange) {
    const bool avecTaille = GetParam();
    const std::string prefixe4 = avecTaille ? "04 00 00 00 " : "";
    const std::string prefixe7 = avecTaille ? "07 00 00 00 " : "";
    auto erreur = [](const std::function<void()>& AOperation, const char16_t* AMessage) {
        try {
            AOperation();
            ADD_FAILURE() << "ERangeError expected";
        } catch (const ERangeError& e) {
            EXPECT_EQ(e.Message(), AMessage);
        }
    };
    TMemoryStream flux;
    Remplir(flux, Hex(prefixe4 + "07 00 00 00"));
    erreur(
        [&] {
            TypeQuatre q;
            Creer(avecTaille, &flux, false)->Read(q);
        },
        u"Erreur de lecture du flux");

    TypeSemaines horsBornes{1};
    horsBornes.Data()[0] |= 1; // week 0: below the range
    Remplir(flux, Hex(prefixe7 + "03 00 00 00 00 00 00"));
    erreur(
        [&] {
            TypeSemaines s;
            Creer(avecTaille, &flux, false)->Read(s);
        },
        u"Erreur de lecture du flux");
    Remplir(flux, Hex(prefixe7 + "02 00 00 00 00 00 20")); // week 53: above it
    erreur(
        [&] {
            TypeSemaines s;
            Creer(avecTaille, &flux, false)->Read(s);
        },
        u"Erreur de lecture du flux");

    flux.Clear();
    erreur([&] { Creer(avecTaille, &flux)->Write(horsBornes); }, u"Erreur d'écriture dans le flux");
    erreur([&] { Creer(avecTaille, &flux)->Write(TypeQuatre(9)); }, u"Erreur d'écriture dans le flux");
    EXPECT_EQ(flux.Size(), 0);
    // Not strict: written as they are.
    auto f = Creer(avecTaille, &flux, false);
    f->Write(TypeQuatre(9));
    f->Write(horsBornes);
    EXPECT_EQ(Contenu(flux), Hex(prefixe4 + "09 00 00 00 " + prefixe7 + "03 00 00 00 00 00 00"));
}

TEST_P(EncodageBinaire, UnsupportedKindsRaiseBeforeAnythingMoves) {
    const bool avecTaille = GetParam();
    const String formateur = FromAscii(NomFormateur(avecTaille));
    const TTypeInfo record{tkRecord, u"TypeX", 8};
    uint8_t valeur[8] = {};
    struct TSansTypeInfo {
        int x;
    };
    struct TCas {
        const char* Nom;
        std::function<void(TBinaryFormatter&)> Operation;
        String Message;
    };
    const TCas cas[] = {
        {"record write", [&](auto& f) { f.Write(valeur, &record); },
         formateur + u".Write () ne sait pas écrire une donnée de type tkRecord"},
        {"record read", [&](auto& f) { f.Read(valeur, &record); },
         formateur + u".Read () ne sait pas lire une donnée de type tkRecord"},
        {"char write", [](auto& f) { f.Write(u'x'); },
         formateur + u".Write () ne sait pas écrire une donnée de type tkWChar"},
        {"array without element type", [](auto& f) { f.Write(std::vector<TSansTypeInfo>(2)); },
         u"Les éléments d'un tableau de type TArray n'ont pas d'informations de type à l'exécution"},
        {"array without element type, read",
         [](auto& f) {
             std::vector<TSansTypeInfo> v;
             f.Read(v);
         },
         u"Les éléments d'un tableau de type TArray n'ont pas d'informations de type à l'exécution"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TMemoryStream flux;
        Remplir(flux, Hex("02 00 00 00"));
        try {
            c.Operation(*Creer(avecTaille, &flux));
            ADD_FAILURE() << "Exception expected";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        EXPECT_EQ(flux.Position(), 0);
        EXPECT_EQ(flux.Size(), 4);
    }
}

TEST_P(EncodageBinaire, CurrencyIsNeitherWrittenNorRead) {
    TTypeInfo currency{tkFloat, u"Currency", 8};
    currency.FloatType = ftCurr;
    int64_t valeur = 12345;
    TMemoryStream flux;
    auto f = Creer(GetParam(), &flux);
    EXPECT_EQ(f->Write(&valeur, &currency), 0);
    EXPECT_EQ(f->Read(&valeur, &currency), 0);
    EXPECT_EQ(flux.Size(), 0);
    EXPECT_EQ(valeur, 12345);
}

// Currency is written as nothing: an array of it is its count alone, even at the end of a
// stream; its memory is what bounds the count.
TEST_P(EncodageBinaire, ArraysOfElementsWrittenAsNothingAreTheirCountAlone) {
    const bool avecTaille = GetParam();
    TTypeInfo currency{tkFloat, u"Currency", 8};
    currency.FloatType = ftCurr;
    TTypeInfo tableau = TTypeInfoOf<std::vector<int64_t>>::Info;
    tableau.ElType = &currency;
    const std::string prefixe = avecTaille ? "04 00 00 00 " : "";
    const int64_t maximum = TBinaryFormatter::MemoireMaximaleElementsSansOctets / 8;

    TMemoryStream flux;
    auto f = Creer(avecTaille, &flux);
    const std::vector<int64_t> ecrit{1, 2, 3};
    EXPECT_EQ(f->Write(&ecrit, &tableau), avecTaille ? 8 : 4);
    EXPECT_EQ(Contenu(flux), Hex(prefixe + "03 00 00 00"));
    flux.SetPosition(0);
    std::vector<int64_t> lu;
    EXPECT_EQ(f->Read(&lu, &tableau), avecTaille ? 8 : 4);
    EXPECT_EQ(lu.size(), 3u);

    // The bound holds over the formatter's reads, strict or not.
    for (bool strict : {true, false}) {
        TMemoryStream flux;
        auto f = Creer(avecTaille, &flux, strict);
        for (int64_t n : {maximum - 3, int64_t(3), int64_t(1), int64_t(INT32_MAX)}) f->WriteInteger(int32_t(n));
        flux.SetPosition(0);
        f->Read(&lu, &tableau);
        f->Read(&lu, &tableau);
        EXPECT_EQ(lu.size(), 3u);
        EXPECT_THROW(f->Read(&lu, &tableau), EReadError);
        auto autre = Creer(avecTaille, &flux, strict);
        EXPECT_THROW(autre->Read(&lu, &tableau), EReadError);
    }
}

TEST_P(EncodageBinaire, AnUnknownClassNameRaisesAndReleasesTheRegistryLock) {
    TMemoryStream flux;
    Remplir(flux, Hex("0B 00 00 00 43 4C 41 53 53 45 49 4E 43 4F 4E 01 02"));
    TClass classe = ClassOf<TObject>();
    try {
        Creer(GetParam(), &flux)->ReadClass(classe);
        ADD_FAILURE() << "Exception expected";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"Les méta-informations de nom \"CLASSEINCON\" sont incomplètes ou manquantes.");
    }
    EXPECT_EQ(flux.Position(), 15); // after the name
    std::thread autre([] { TVerrouMetaInfo verrou; });
    autre.join();
}

TEST_P(EncodageBinaire, StringsInOtherEncodings) {
    TMemoryStream flux;
    auto f = Creer(GetParam(), &flux);
    f->SetEncoding(TEncoding::Unicode());
    EXPECT_EQ(f->WriteString(u"Aé"), 8);
    f->SetEncoding(TEncoding::UTF8());
    EXPECT_EQ(f->WriteString(u"€"), 7);
    EXPECT_EQ(Contenu(flux), Hex("04 00 00 00 41 00 E9 00 03 00 00 00 E2 82 AC"));
    flux.SetPosition(0);
    String s;
    f->SetEncoding(TEncoding::Unicode());
    f->ReadString(s);
    EXPECT_EQ(s, u"Aé");
    f->SetEncoding(TEncoding::UTF8());
    f->ReadString(s);
    EXPECT_EQ(s, u"€");
}

INSTANTIATE_TEST_SUITE_P(Formateurs, EncodageBinaire, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "AvecTaille" : "Simple"); });

TEST(BinaryFormatter, WithoutAStreamItOwnsAMemoryStreamOfItsOwn) {
    TBinaryFormatter f(nullptr, true, nullptr, false);
    EXPECT_TRUE(f.OwnsStream());
    EXPECT_EQ(f.GetEncoding(), TEncoding::UTF8());
    f.WriteInteger(1);
    EXPECT_EQ(f.GetStream()->Size(), 4);
    EXPECT_EQ(f.TailleEnteteBloc(), 0);
    EXPECT_EQ(f.BeginWriteSection(u"Ignore"), 0);
    EXPECT_EQ(f.EndWriteSection(), 0);
    EXPECT_EQ(f.GetStream()->Size(), 4); // sections write nothing here
}

TEST(BinaryFormatter, IsCreatedThroughItsClassReference) {
    TMemoryStream flux;
    std::unique_ptr<TCustomFormatter> f(
        TBinaryFormatterWithSize::ClassInfo.Construire(TEncoding::UTF8(), true, &flux, false));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ClassType(), ClassOf<TBinaryFormatterWithSize>());
    EXPECT_TRUE(Supports<IBinaryFormatter>(static_cast<IFormatter*>(f.get())));
    f->WriteBool(true);
    EXPECT_EQ(Contenu(flux), Hex("01 00 00 00 01"));
}

} // namespace
