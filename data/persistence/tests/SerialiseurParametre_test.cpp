#include "data/persistence/SerialiseurParametre.h"
#include "data/persistence/tests/NetEssai.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/RecordPartage.h"
#include "foundation/rtl/Set.h"
#include "foundation/rtl/TexteCompact.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/text/ChaineCourte.h"

#include <gtest/gtest.h>

#include <cstring>

// Types must be declared at global scope for their type information.
enum TypeCouleurEssai : uint8_t { ceRouge, ceVert, ceBleu };
TLX_ENUM(TypeCouleurEssai, ceRouge, ceVert, ceBleu)

struct TypeSousEssai {
    int16_t Petit;
    TDateTime Date;
    bool operator==(const TypeSousEssai&) const = default;
};
TLX_RECORD(TypeSousEssai, Petit, Date)

struct TypeToutEssai {
    uint32_t Ident;
    bool Actif;
    char16_t Lettre;
    TypeCouleurEssai Couleur;
    TSet<TypeCouleurEssai> Couleurs;
    int64_t Grand;
    long double Etendu;
    TGUID Guid;
    TypeSousEssai Sous;
    int32_t Paire[2];
    String Nom;
    std::vector<uint16_t> Liste;
    bool operator==(const TypeToutEssai&) const = default;
};
TLX_RECORD(TypeToutEssai, Ident, Actif, Lettre, Couleur, Couleurs, Grand, Etendu, Guid, Sous, Paire, Nom,
           Liste)

// A stored row whose texts are compact, and its twin with Strings: the same bytes.
struct TypeCompactStockeEssai {
    uint32_t Ident;
    TTexteCompact Nom;
    TypeSousEssai Sous;
    TTexteCompact Vide;
};
TLX_RECORD(TypeCompactStockeEssai, Ident, Nom, Sous, Vide)

struct TypeLongStockeEssai {
    uint32_t Ident;
    String Nom;
    TypeSousEssai Sous;
    String Vide;
};
TLX_RECORD(TypeLongStockeEssai, Ident, Nom, Sous, Vide)

// The short strings of older stored layouts, among other fields.
struct TypeCourtEssai {
    TypeChaineCourte10 Nom;
    TypeChaineCourte3Ansi Code;
    uint32_t Fin;
};
TLX_RECORD(TypeCourtEssai, Nom, Code, Fin)

// Arrays of plain elements between other fields, as the enciphered logins of a login row.
struct TypeTableauxEssai {
    uint8_t Debut;
    TBytes Bloc;
    std::vector<int32_t> Entiers;
    uint16_t Fin;
};
TLX_RECORD(TypeTableauxEssai, Debut, Bloc, Entiers, Fin)

// Every kind of field whose bytes a record can be stepped over by (Sauter).
struct TypeSautEssai {
    uint32_t Ident;
    bool Actif;
    char16_t Lettre;
    TypeCouleurEssai Couleur;
    TSet<TypeCouleurEssai> Couleurs;
    TGUID Guid;
    TypeSousEssai Sous;
    int32_t Paire[2];
    String Nom;
    TypeChaineCourte10 Court;
    TTexteCompact Note;
    TypeChaineCourte3Ansi Code;
};
TLX_RECORD(TypeSautEssai, Ident, Actif, Lettre, Couleur, Couleurs, Guid, Sous, Paire, Nom, Court, Note, Code)

// A record shared by the rows that hold equal ones, in a row and in its twin that holds it whole.
struct TypePartageEssai {
    TTexteCompact Nom;
    TypeSousEssai Sous;
    uint32_t Numero;
    TTexteCompact Titre;
    bool operator==(const TypePartageEssai&) const = default;
};
TLX_RECORD(TypePartageEssai, Nom, Sous, Numero, Titre)
size_t HachageRecordPartage(const TypePartageEssai& AValeur) {
    return CombinerHachage(CombinerHachage(AValeur.Nom.Hachage(), AValeur.Titre.Hachage()), AValeur.Numero);
}

struct TypeLignePartageEssai {
    TRecordPartage<TypePartageEssai> Application;
    uint32_t Ident;
    TTexteCompact Texte;
    TRecordPartage<TypeSousEssai> Sous;
};
TLX_RECORD(TypeLignePartageEssai, Ident, Application, Texte, Sous)
size_t HachageRecordPartage(const TypeSousEssai& AValeur) {
    return CombinerHachage(size_t(AValeur.Petit), std::hash<double>{}(double(AValeur.Date)));
}

struct TypeLigneEntiereEssai {
    TypePartageEssai Application;
    uint32_t Ident;
    TTexteCompact Texte;
    TypeSousEssai Sous;
};
TLX_RECORD(TypeLigneEntiereEssai, Ident, Application, Texte, Sous)

namespace {

using net_essai::Contenu;
using net_essai::Octets;

TEST(SerialiseurParametre, WritesEveryFieldKindInDeclarationOrderAndReadsItBack) {
    auto serialiseur = CreerSerialiseurParametre<TypeToutEssai>();
    EXPECT_EQ(serialiseur->GetTaille(), int32_t(sizeof(TypeToutEssai)));
    auto conteneur = serialiseur->CreerConteneur(u"Tout");
    EXPECT_EQ(conteneur->Nom(), u"Tout");
    auto& valeur = *static_cast<TypeToutEssai*>(conteneur->Valeur());
    EXPECT_EQ(valeur, TypeToutEssai{}); // built at its zero value
    valeur = {0x01020304,           true,    u'é',   ceBleu,
              {ceRouge, ceBleu},    -2,      1.0L,   TGUID::Parse("{00112233-4455-6677-8899-AABBCCDDEEFF}"),
              {-3, TDateTime(2.5)}, {5, -6}, u"Zoé", {7, 8}};

    TMemoryStream flux;
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    serialiseur->ConteneurVersFormateur(conteneur.get(), &f, true);
    const TBytes attendu = Octets()
                               .U32(0x01020304)
                               .U8(1) // Boolean: one byte
                               .U8(0xE9)
                               .U8(0x00)  // Char: its UTF-16 unit
                               .U8(2)     // enumeration: its byte
                               .U8(0b101) // set: its memory image
                               .I32(-2)
                               .I32(-1) // Int64
                               .U32(0)
                               .U32(0x80000000)
                               .U8(0xFF)
                               .U8(0x3F) // Extended 1.0
                               .U32(0x00112233)
                               .U8(0x55)
                               .U8(0x44)
                               .U8(0x77)
                               .U8(0x66)
                               .U8(0x88)
                               .U8(0x99)
                               .U8(0xAA)
                               .U8(0xBB)
                               .U8(0xCC)
                               .U8(0xDD)
                               .U8(0xEE)
                               .U8(0xFF)
                               .U8(0xFD)
                               .U8(0xFF) // SmallInt -3
                               .U32(0)
                               .U32(0x40040000) // Double 2.5
                               .I32(5)
                               .I32(-6)              // static array: each element
                               .Chaine("Zo\xC3\xA9") // string
                               .I32(2)
                               .U8(7)
                               .U8(0)
                               .U8(8)
                               .U8(0); // dynamic array: count, elements
    EXPECT_EQ(Contenu(flux), attendu);

    flux.SetPosition(0);
    auto relu = serialiseur->CreerConteneur(u"Relu");
    serialiseur->FormateurVersConteneur(relu.get(), &f, true);
    EXPECT_EQ(*static_cast<TypeToutEssai*>(relu->Valeur()), valeur);
    EXPECT_EQ(flux.Position(), flux.Size());

    serialiseur->ReinitialiserMemoire(relu->Valeur());
    EXPECT_EQ(*static_cast<TypeToutEssai*>(relu->Valeur()), TypeToutEssai{});
}

TEST(SerialiseurParametre, CompactTextsWriteAndReadAsStrings) {
    auto compact = CreerSerialiseurParametre<TypeCompactStockeEssai>();
    auto conteneur = compact->CreerConteneur(u"Compact");
    auto& valeur = *static_cast<TypeCompactStockeEssai*>(conteneur->Valeur());
    valeur.Ident = 9;
    valeur.Nom = u"Zoé \u20AC";
    valeur.Sous = {-3, TDateTime(2.5)};
    TMemoryStream flux;
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    compact->ConteneurVersFormateur(conteneur.get(), &f, true);
    const TBytes attendu = Octets()
                               .U32(9)
                               .Chaine("Zo\xC3\xA9 \xE2\x82\xAC")
                               .U8(0xFD)
                               .U8(0xFF)
                               .U32(0)
                               .U32(0x40040000)
                               .I32(0); // the empty text: its count
    EXPECT_EQ(Contenu(flux), attendu);

    // The String twin reads those bytes, and the compact form reads the twin's.
    auto longue = CreerSerialiseurParametre<TypeLongStockeEssai>();
    auto twin = longue->CreerConteneur(u"Long");
    flux.SetPosition(0);
    longue->FormateurVersConteneur(twin.get(), &f, true);
    const auto& lu = *static_cast<TypeLongStockeEssai*>(twin->Valeur());
    EXPECT_EQ(lu.Nom, u"Zoé \u20AC");
    EXPECT_EQ(flux.Position(), flux.Size());
    auto relu = compact->CreerConteneur(u"Relu");
    static_cast<TypeCompactStockeEssai*>(relu->Valeur())->Vide = u"ancien";
    flux.SetPosition(0);
    compact->FormateurVersConteneur(relu.get(), &f, true);
    const auto& r = *static_cast<TypeCompactStockeEssai*>(relu->Valeur());
    EXPECT_EQ(r.Nom.Texte(), u"Zoé \u20AC");
    EXPECT_TRUE(r.Vide.empty());
    EXPECT_EQ(r.Sous, valeur.Sous);
}

TEST(SerialiseurParametre, UntrustedBytesAreCheckedBeforeUse) {
    auto serialiseur = CreerSerialiseurParametre<TypeToutEssai>();
    auto conteneur = serialiseur->CreerConteneur(u"Tout");
    auto& valeur = *static_cast<TypeToutEssai*>(conteneur->Valeur());
    TMemoryStream flux;
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    serialiseur->ConteneurVersFormateur(conteneur.get(), &f, true);
    TBytes octets = Contenu(flux);

    // A Boolean byte other than 0 or 1 reads as True.
    octets[4] = 7;
    {
        TPointerStream lecture(octets.data(), int64_t(octets.size()));
        TBinaryFormatter l(TEncoding::UTF8(), true, &lecture, false);
        serialiseur->FormateurVersConteneur(conteneur.get(), &l, true);
        EXPECT_TRUE(valeur.Actif);
    }
    // A dynamic array's count beyond what remains is refused before anything is allocated.
    octets[octets.size() - 4] = 0xFF;
    octets[octets.size() - 3] = 0xFF;
    octets[octets.size() - 2] = 0xFF;
    octets[octets.size() - 1] = 0x7F;
    TPointerStream lecture(octets.data(), int64_t(octets.size()));
    TBinaryFormatter l(TEncoding::UTF8(), true, &lecture, false);
    EXPECT_THROW(serialiseur->FormateurVersConteneur(conteneur.get(), &l, true), EReadError);
    EXPECT_TRUE(valeur.Liste.empty());
}

// A stream the formatter does not copy from in place (its class is not exactly a memory
// stream's): values take the field-by-field path, the reference for the one in place.
class TFluxLentEssai : public TPointerStream {
public:
    using TPointerStream::TPointerStream;
};

// Whatever the point where the bytes stop, a read from the buffer in place ends as the field-by-field
// read does: the same fields read, the same position, the same error (a count read before
// the bytes it counts is given back to the formatter).
TEST(SerialiseurParametre, AReadInPlaceCutShortEndsAsTheFieldByFieldRead) {
    auto serialiseur = CreerSerialiseurParametre<TypeToutEssai>();
    auto conteneur = serialiseur->CreerConteneur(u"Tout");
    *static_cast<TypeToutEssai*>(conteneur->Valeur()) = {
        7, true, u'a', ceVert, {ceBleu}, -2, 1.0L, TGUID{}, {-3, TDateTime(2.5)}, {5, -6}, u"Zoe", {7, 8}};
    TMemoryStream flux;
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    serialiseur->ConteneurVersFormateur(conteneur.get(), &f, true);
    const TBytes octets = Contenu(flux);
    for (size_t taille = 0; taille <= octets.size(); ++taille) {
        SCOPED_TRACE(taille);
        for (bool strict : {true, false}) {
            TPointerStream direct(octets.data(), int64_t(taille));
            TFluxLentEssai lent(octets.data(), int64_t(taille));
            TBinaryFormatter d(TEncoding::UTF8(), strict, &direct, false);
            TBinaryFormatter l(TEncoding::UTF8(), strict, &lent, false);
            auto valeurDirecte = serialiseur->CreerConteneur(u"D");
            auto valeurLente = serialiseur->CreerConteneur(u"L");
            bool echecDirect = false, echecLent = false;
            try {
                serialiseur->FormateurVersConteneur(valeurDirecte.get(), &d, true);
            } catch (const EReadError&) {
                echecDirect = true;
            }
            try {
                serialiseur->FormateurVersConteneur(valeurLente.get(), &l, true);
            } catch (const EReadError&) {
                echecLent = true;
            }
            EXPECT_EQ(echecDirect, echecLent);
            // Strict, any cut fails; not strict, the counts checked against what remains do.
            if (strict || taille == octets.size()) {
                EXPECT_EQ(echecDirect, taille < octets.size());
            }
            EXPECT_EQ(direct.Position(), lent.Position());
            EXPECT_EQ(*static_cast<TypeToutEssai*>(valeurDirecte->Valeur()),
                      *static_cast<TypeToutEssai*>(valeurLente->Valeur()));
        }
    }
}

// Whichever way a record's texts are read, from the buffer in place (ASCII) or field by field, as
// Strings or compact texts, its formatter counts their bytes: what bounds the texts of a call.
TEST(SerialiseurParametre, TheBytesOfTheTextsReadAreCountedByTheFormatter) {
    auto longue = CreerSerialiseurParametre<TypeLongStockeEssai>();
    auto compact = CreerSerialiseurParametre<TypeCompactStockeEssai>();
    auto conteneur = longue->CreerConteneur(u"Long");
    auto& valeur = *static_cast<TypeLongStockeEssai*>(conteneur->Valeur());
    for (const String& nom : {String(u"Zoe"), String(u"Zoé \u20AC")}) {
        SCOPED_TRACE(ToUtf8(nom));
        valeur = {9, nom, {-3, TDateTime(2.5)}, u"abcd"};
        TMemoryStream flux;
        TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
        longue->ConteneurVersFormateur(conteneur.get(), &f, true);
        const TBytes octets = Contenu(flux);
        const uint64_t attendu = ToUtf8(nom).size() + 4;
        for (TSerialiseurParametre* serialiseur : {longue.get(), compact.get()})
            for (bool enPlace : {true, false}) {
                TPointerStream direct(octets.data(), int64_t(octets.size()));
                TFluxLentEssai lent(octets.data(), int64_t(octets.size()));
                TBinaryFormatter l(TEncoding::UTF8(), true, enPlace ? static_cast<TStream*>(&direct) : &lent, false);
                auto relu = serialiseur->CreerConteneur(u"Relu");
                serialiseur->FormateurVersConteneur(relu.get(), &l, true);
                EXPECT_EQ(l.OctetsTextesLus(), attendu) << enPlace;
            }
    }
}

// Written in place or value by value, a record gives the same bytes, ASCII texts or not; read
// back either way (over a row holding other texts), it gives the same record.
TEST(SerialiseurParametre, AWriteInPlaceGivesTheBytesOfTheFieldByFieldWrite) {
    auto compact = CreerSerialiseurParametre<TypeCompactStockeEssai>();
    auto conteneur = compact->CreerConteneur(u"Compact");
    auto& valeur = *static_cast<TypeCompactStockeEssai*>(conteneur->Valeur());
    const String textes[] = {u"",          u"Zoe",         u"Zo\u00e9 \u20AC",     u"\u007F\u0001~",
                             u"a\u0080",   u"\u00FF",  u"abcdefg\u00E9xyz",      String(63, u'c'),      String(64, u'c'),
                             String(64, u'\u00E9'), String(200, u'z'),
                             // Their only bytes above ASCII last: in fewer than eight bytes, and past
                             // the last whole eight of ten and of eighteen.
                             u"abcde\u00E9", u"abcdefgh\u00E9", u"abcdefghijklmnop\u00E9"};
    for (const String& texte : textes) {
        SCOPED_TRACE(ToUtf8(texte));
        valeur = {9, texte, {-3, TDateTime(2.5)}, u"fin"};
        TMemoryStream enPlace;
        TBinaryFormatter f(TEncoding::UTF8(), true, &enPlace, false);
        compact->ConteneurVersFormateur(conteneur.get(), &f, true);
        // A stream of another class: the formatter writes value by value.
        class TFluxEcritureLentEssai : public TMemoryStream {};
        TFluxEcritureLentEssai lent;
        TBinaryFormatter l(TEncoding::UTF8(), true, &lent, false);
        compact->ConteneurVersFormateur(conteneur.get(), &l, true);
        const TBytes octets = Contenu(enPlace);
        EXPECT_EQ(octets, Contenu(lent));
        EXPECT_EQ(octets, Octets().U32(9).Chaine(ToUtf8(texte)).U8(0xFD).U8(0xFF).U32(0).U32(0x40040000).Chaine("fin").B);

        for (bool direct : {true, false}) {
            SCOPED_TRACE(direct);
            TPointerStream flux(octets.data(), int64_t(octets.size()));
            TFluxLentEssai fluxLent(octets.data(), int64_t(octets.size()));
            TBinaryFormatter r(TEncoding::UTF8(), true, direct ? static_cast<TStream*>(&flux) : &fluxLent, false);
            auto relu = compact->CreerConteneur(u"Relu");
            auto& row = *static_cast<TypeCompactStockeEssai*>(relu->Valeur());
            row = {1, String(texte.size(), u'q'), {}, u"\u0100\u0101\u0102"};
            compact->FormateurVersConteneur(relu.get(), &r, true);
            EXPECT_TRUE(row.Nom == valeur.Nom); // the same block, header included
            EXPECT_TRUE(row.Vide == valeur.Vide);
            EXPECT_EQ(row.Ident, 9u);
            EXPECT_EQ(row.Sous, valeur.Sous);
            EXPECT_EQ((direct ? flux.Position() : fluxLent.Position()), int64_t(octets.size()));
        }
    }
}

// A base of another product's encoding (Windows-1252, UTF-16 without a mark): a text whose last
// bytes are the only ones above ASCII is not taken in place as ASCII or Latin-1 bytes; the
// formatter decodes it, read from memory or from a stream of another class.
TEST(SerialiseurParametre, TextsOfEveryEncodingReadBackWhereverTheirBytesAboveAsciiLie) {
    auto compact = CreerSerialiseurParametre<TypeCompactStockeEssai>();
    auto longue = CreerSerialiseurParametre<TypeLongStockeEssai>();
    const String textes[] = {u"", u"abcde\u20AC", u"abcdefgh\u20AC", u"abcdefghijklmnop\u20AC",
                             u"abcdefgh\u00E9", u"\u00E9abcdefghijklmnop", u"Zo\u00E9"};
    for (TEncoding* encodage : {TEncoding::UTF8(), TEncoding::Default(), TEncoding::Unicode()}) {
        for (const String& texte : textes) {
            SCOPED_TRACE(ToUtf8(texte));
            auto conteneur = compact->CreerConteneur(u"Compact");
            *static_cast<TypeCompactStockeEssai*>(conteneur->Valeur()) = {9, texte, {-3, TDateTime(2.5)}, u"fin"};
            TMemoryStream ecrit;
            TBinaryFormatter f(encodage, true, &ecrit, false);
            compact->ConteneurVersFormateur(conteneur.get(), &f, true);
            const TBytes octets = Contenu(ecrit);
            if (encodage == TEncoding::Default() && texte == u"abcdefgh\u20AC") {
                EXPECT_EQ(octets, Octets().U32(9).Chaine("abcdefgh\x80").U8(0xFD).U8(0xFF).U32(0).U32(0x40040000)
                                      .Chaine("fin").B);
            }
            for (bool direct : {true, false}) {
                SCOPED_TRACE(direct);
                TPointerStream flux(octets.data(), int64_t(octets.size()));
                TFluxLentEssai lent(octets.data(), int64_t(octets.size()));
                TStream* source = direct ? static_cast<TStream*>(&flux) : &lent;
                TBinaryFormatter r(encodage, true, source, false);
                auto relu = compact->CreerConteneur(u"Relu");
                compact->FormateurVersConteneur(relu.get(), &r, true);
                EXPECT_EQ(static_cast<TypeCompactStockeEssai*>(relu->Valeur())->Nom.Texte(), texte);
                source->SetPosition(0);
                auto twin = longue->CreerConteneur(u"Long");
                longue->FormateurVersConteneur(twin.get(), &r, true);
                EXPECT_EQ(static_cast<TypeLongStockeEssai*>(twin->Valeur())->Nom, texte);
                EXPECT_EQ(source->Position(), int64_t(octets.size()));
            }
        }
    }
}

// Arrays of plain elements written in place are their count then their elements' bytes, as
// value by value, empty or not; they read back.
TEST(SerialiseurParametre, ArraysOfPlainElementsWrittenInPlaceAreTheirCountThenTheirBytes) {
    auto serialiseur = CreerSerialiseurParametre<TypeTableauxEssai>();
    auto conteneur = serialiseur->CreerConteneur(u"Tableaux");
    auto& valeur = *static_cast<TypeTableauxEssai*>(conteneur->Valeur());
    for (size_t n : {size_t(0), size_t(1), size_t(37)}) {
        SCOPED_TRACE(n);
        valeur = {0xA1, TBytes(n, 0x5C), std::vector<int32_t>(n, -2), 0xB2C3};
        Octets attendu;
        attendu.U8(0xA1).I32(int32_t(n));
        for (size_t i = 0; i < n; ++i) attendu.U8(0x5C);
        attendu.I32(int32_t(n));
        for (size_t i = 0; i < n; ++i) attendu.I32(-2);
        attendu.U16(0xB2C3);
        TMemoryStream enPlace;
        TBinaryFormatter f(TEncoding::UTF8(), true, &enPlace, false);
        serialiseur->ConteneurVersFormateur(conteneur.get(), &f, true);
        class TFluxEcritureLentEssai : public TMemoryStream {};
        TFluxEcritureLentEssai lent;
        TBinaryFormatter l(TEncoding::UTF8(), true, &lent, false);
        serialiseur->ConteneurVersFormateur(conteneur.get(), &l, true);
        EXPECT_EQ(Contenu(enPlace), attendu.B);
        EXPECT_EQ(Contenu(lent), attendu.B);

        enPlace.SetPosition(0);
        auto relu = serialiseur->CreerConteneur(u"Relu");
        serialiseur->FormateurVersConteneur(relu.get(), &f, true);
        const auto& lu = *static_cast<TypeTableauxEssai*>(relu->Valeur());
        EXPECT_EQ(lu.Bloc, valeur.Bloc);
        EXPECT_EQ(lu.Entiers, valeur.Entiers);
        EXPECT_EQ(lu.Fin, valeur.Fin);
    }
}

// A short string is its length and all its characters, whatever the length; a length word
// above the capacity is cut to it and reported, and the rest of the record is still read.
TEST(SerialiseurParametre, ShortStringsAreTheirFixedBytes) {
    auto serialiseur = CreerSerialiseurParametre<TypeCourtEssai>();
    auto conteneur = serialiseur->CreerConteneur(u"Court");
    auto& valeur = *static_cast<TypeCourtEssai*>(conteneur->Valeur());
    valeur = {u"AB", u"ab", 7};
    TMemoryStream flux;
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    serialiseur->ConteneurVersFormateur(conteneur.get(), &f, true);
    const TBytes attendu = Octets().U16(2).U16(u'A').U16(u'B').Zeros(16).U8(2).U8('a').U8('b').U8(0).U32(7);
    EXPECT_EQ(Contenu(flux), attendu);

    struct Cas {
        uint16_t Longueur;
        uint8_t LongueurAnsi;
        const char16_t* Erreur;
        size_t LongueurLue;
    };
    const Cas cas[] = {
        {2, 2, u"", 2},
        {10, 3, u"", 10},
        {11, 2, u"Une chaîne courte de taille 11 ne peut être traitée en tant que TypeChaineCourte10", 10},
        {0xFFFF, 200, u"Une chaîne courte de taille 65535 ne peut être traitée en tant que TypeChaineCourte10", 10},
        {2, 4, u"Une chaîne courte ANSI de taille 4 ne peut être traitée en tant que TypeChaineCourte3Ansi", 2},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Longueur);
        TBytes octets = attendu;
        octets[0] = uint8_t(k.Longueur);
        octets[1] = uint8_t(k.Longueur >> 8);
        octets[22] = k.LongueurAnsi;
        TPointerStream lecture(octets.data(), int64_t(octets.size()));
        TBinaryFormatter l(TEncoding::UTF8(), true, &lecture, false);
        serialiseur->FormateurVersConteneur(conteneur.get(), &l, true);
        EXPECT_EQ(serialiseur->ErreurLecture(), k.Erreur);
        EXPECT_EQ(valeur.Nom.FLongueur, k.LongueurLue);
        EXPECT_LE(valeur.Code.FLongueur, 3);
        EXPECT_EQ(valeur.Fin, 7u);
        EXPECT_NO_THROW(valeur.Nom.EnChaine());
    }
    // Cut short: the reader's error.
    TPointerStream courte(attendu.data(), 20);
    TBinaryFormatter l(TEncoding::UTF8(), true, &courte, false);
    EXPECT_THROW(serialiseur->FormateurVersConteneur(conteneur.get(), &l, true), EReadError);
}

// A record stepped over ends where its strict read ends, and cannot be stepped over whenever that
// read fails: cut at any byte, or a string longer than the formatter's bound. A record with a
// field of no fixed size in the stream (an Extended, a dynamic array) is never stepped over.
TEST(SerialiseurParametre, ARecordSteppedOverEndsWhereItsReadEnds) {
    TSerialiseurParametreRecord serialiseur(TypeInfo<TypeSautEssai>(), TOperationsValeur::De<TypeSautEssai>());
    ASSERT_TRUE(serialiseur.SautPossible());
    const std::string tresLong(300, 't');
    TMemoryStream flux;
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    std::vector<int64_t> fins;
    for (const String& nom : {String(), String(u"Zoe"), String(u"Léa"), FromUtf8(tresLong)}) {
        TypeSautEssai valeur{7, true, u'a', ceVert, {ceBleu}, TGUID{}, {-3, TDateTime(2.5)}, {5, -6}, nom,
                             u"AB", TTexteCompact(nom + u"!"), u"ab"};
        serialiseur.Ecrire(&valeur, &f);
        fins.push_back(flux.Position());
    }
    const TBytes octets = Contenu(flux);
    const auto taille = int64_t(octets.size());
    int64_t debut = 0;
    for (int64_t fin : fins) {
        SCOPED_TRACE(debut);
        EXPECT_EQ(serialiseur.Sauter(octets.data(), debut, taille, 0), fin);
        for (int64_t coupe = debut; coupe < fin; ++coupe) {
            ASSERT_EQ(serialiseur.Sauter(octets.data(), debut, coupe, 0), -1) << coupe;
            TPointerStream court(octets.data(), coupe);
            court.SetPosition(debut);
            TBinaryFormatter l(TEncoding::UTF8(), true, &court, false);
            TypeSautEssai lu{};
            EXPECT_ANY_THROW(serialiseur.Lire(&lu, TFluxEnPlace(&l))) << coupe;
        }
        debut = fin;
    }
    // The third record's longest text, "Léa!", takes five bytes: past a bound of four, its read
    // refuses it.
    EXPECT_EQ(serialiseur.Sauter(octets.data(), fins[1], taille, 5), fins[2]);
    EXPECT_EQ(serialiseur.Sauter(octets.data(), fins[1], taille, 4), -1);
    // A negative count is an empty string of four bytes.
    TBytes negatif(octets.begin(), octets.begin() + fins[0]);
    const int64_t compte = fins[0] - 4 - 22 - 5 - 4; // the empty name's count: before Court, Note "!" and Code
    const int32_t moins = -5;
    std::memcpy(negatif.data() + compte, &moins, 4);
    EXPECT_EQ(serialiseur.Sauter(negatif.data(), 0, int64_t(negatif.size()), 0), fins[0]);

    EXPECT_FALSE(TSerialiseurParametreRecord(TypeInfo<TypeToutEssai>(), TOperationsValeur::De<TypeToutEssai>())
                     .SautPossible());
    TSerialiseurParametreRecord tableaux(TypeInfo<TypeTableauxEssai>(), TOperationsValeur::De<TypeTableauxEssai>());
    EXPECT_FALSE(tableaux.SautPossible());
    EXPECT_EQ(tableaux.Sauter(octets.data(), 0, taille, 0), -1);
}

} // namespace

namespace {

// A shared record writes the bytes of the record it stands for, through the direct streams and
// field by field, and reads back into a handle of an equal value: rows read in turn that repeat,
// change and empty their shared values (a text longer, shorter, gone, beyond ASCII) each get
// their own, whatever the thread's buffer held from the row before. Stepped over, it ends where
// its read ends.
TEST(SerialiseurParametre, ASharedRecordTravelsAsTheRecordItStandsFor) {
    TSerialiseurParametreRecord partage(TypeInfo<TypeLignePartageEssai>(), TOperationsValeur::De<TypeLignePartageEssai>());
    TSerialiseurParametreRecord entier(TypeInfo<TypeLigneEntiereEssai>(), TOperationsValeur::De<TypeLigneEntiereEssai>());
    ASSERT_TRUE(partage.SautPossible());
    EXPECT_TRUE(partage.LitChaqueChamp());
    EXPECT_TRUE(partage.AvecTextesCompacts());
    const TypePartageEssai applications[] = {
        {u"TLX", {-3, TDateTime(2.5)}, 22, u"TLX 2026"},
        {u"TLX", {-3, TDateTime(2.5)}, 22, u"TLX 2026"},
        {u"TLX", {-3, TDateTime(2.5)}, 22, u"TLX 2026 édition longue"},
        {u"", {}, 0, u""},
        {u"Zoé \u20AC", {7, TDateTime(1.0)}, 1, u"x"},
        {u"TLX", {-3, TDateTime(2.5)}, 22, u"TLX 2026"},
    };
    std::vector<TypeLigneEntiereEssai> entieres;
    std::vector<TypeLignePartageEssai> lignes;
    for (uint32_t i = 0; i < std::size(applications); ++i) {
        entieres.push_back({applications[i], i + 1, TTexteCompact(u"ligne " + IntToStr(int32_t(i))), {int16_t(i), TDateTime(3.0)}});
        lignes.push_back({applications[i], i + 1, entieres.back().Texte, entieres.back().Sous});
    }
    EXPECT_TRUE(lignes[0].Application == lignes[1].Application);
    EXPECT_TRUE(lignes[0].Application == lignes[5].Application);
    EXPECT_FALSE(lignes[0].Application == lignes[2].Application);
    const TBytes zero(sizeof(TRecordPartage<TypePartageEssai>), 0);
    EXPECT_EQ(std::memcmp(&lignes[3].Application, zero.data(), zero.size()), 0); // the empty value: zero

    TMemoryStream attendu;
    {
        TBinaryFormatter f(TEncoding::UTF8(), true, &attendu, false);
        for (const auto& e : entieres) entier.Ecrire(&e, &f);
    }
    const TBytes octets = Contenu(attendu);
    for (const bool direct : {true, false}) {
        SCOPED_TRACE(direct ? "direct streams" : "field by field");
        // A stream of another class: the formatter writes value by value.
        class TFluxEcritureLentEssai : public TMemoryStream {};
        TMemoryStream enPlace;
        TFluxEcritureLentEssai lent;
        TMemoryStream& flux = direct ? enPlace : lent;
        TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
        for (const auto& l : lignes) partage.Ecrire(&l, TFluxEnPlace(&f));
        EXPECT_EQ(Contenu(flux), octets);

        TPointerStream lecture(octets.data(), int64_t(octets.size()));
        TFluxLentEssai lectureLente(octets.data(), int64_t(octets.size()));
        TBinaryFormatter r(TEncoding::UTF8(), true, direct ? static_cast<TStream*>(&lecture) : &lectureLente, false);
        int64_t debut = 0;
        for (size_t i = 0; i < lignes.size(); ++i) {
            SCOPED_TRACE(i);
            TypeLignePartageEssai lu{};
            partage.Lire(&lu, TFluxEnPlace(&r));
            EXPECT_EQ(lu.Ident, lignes[i].Ident);
            EXPECT_TRUE(lu.Application == lignes[i].Application);
            EXPECT_TRUE(lu.Application.Valeur() == applications[i]);
            EXPECT_TRUE(lu.Texte == lignes[i].Texte);
            EXPECT_TRUE(lu.Sous == lignes[i].Sous);
            const int64_t fin = direct ? lecture.Position() : lectureLente.Position();
            EXPECT_EQ(partage.Sauter(octets.data(), debut, int64_t(octets.size()), 0), fin);
            debut = fin;
        }
        EXPECT_EQ(debut, int64_t(octets.size()));
    }
}

} // namespace
