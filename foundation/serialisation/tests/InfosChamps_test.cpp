#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/serialisation/DebugStream.h"
#include "foundation/serialisation/InfosChamps.h"

#include <gtest/gtest.h>

// A text form for a code, and one that fails.
class TStringReprCodeChamps : public TStringReprDecl {
    TLX_CLASS(TStringReprCodeChamps, TStringReprDecl)
public:
    static String ToStringRepr(TClassStringReprDecl, const void* AContenu) {
        const auto* lettres = static_cast<const char16_t*>(AContenu);
        return String(lettres, 2);
    }
};
TLX_CLASS_IMPL(TStringReprCodeChamps)

class TStringReprEchecChamps : public TStringReprDecl {
    TLX_CLASS(TStringReprEchecChamps, TStringReprDecl)
public:
    static String ToStringRepr(TClassStringReprDecl, const void*) { throw EConvertError(u"illisible"); }
};
TLX_CLASS_IMPL(TStringReprEchecChamps)

enum TypeGenreChamps : uint8_t { gA, gB };
TLX_ENUM(TypeGenreChamps, gA, gB)
enum TypeImportChamps : uint8_t { ImportBaseProfesseur, ImportBaseEleve, ImportSconet };
TLX_ENUM(TypeImportChamps, ImportBaseProfesseur, ImportBaseEleve, ImportSconet)
enum TypeTroueeChamps : uint8_t { TC_Un = 1, TC_Trois = 3 };
TLX_ENUM_BORNES(TypeTroueeChamps, TC_Un, TC_Trois)

struct TypeInfosChamps {
    TDateTime Date;
    String Nom;
};
TLX_RECORD(TypeInfosChamps, Date, Nom)

// The example of the field walk: Ident, Infos, Infos.Date, Infos.Nom, Etat, Etat[gA], Etat[gB].
struct TypeExempleChamps {
    uint32_t Ident;
    TypeInfosChamps Infos;
    TTableauIndexe<TypeGenreChamps, bool> Etat;
};
TLX_RECORD(TypeExempleChamps, Ident, Infos, Etat)

struct TypeCodeChamps {
    char16_t Lettres[2];
};
TLX_RECORD(TypeCodeChamps, Lettres)
TLX_ATTRIBUTS(TypeCodeChamps, DefaultStringRepr(&TStringReprCodeChamps::ClassInfo))

struct TypeEchecChamps {
    int32_t Valeur;
};
TLX_TYPEINFO(TypeEchecChamps, detail::Ordinal<int32_t>(tkInteger, u"TypeEchecChamps", INT32_MIN, INT32_MAX))
TLX_ATTRIBUTS(TypeEchecChamps, DefaultStringRepr(&TStringReprEchecChamps::ClassInfo))

struct TypeLigneChamps {
    uint32_t Ident;
    String Nom;
    TTableauIndexe<TypeImportChamps, TypeInfosChamps> InfosRecuperees;
    TypeCodeChamps Code;
    uint8_t Octets[4];
    TTableauIndexe<TypeTroueeChamps, int32_t> Trous;
    TypeEchecChamps Echec;
    TypeGenreChamps Genre;
};
TLX_RECORD(TypeLigneChamps, Ident, Nom, InfosRecuperees, Code, Octets, Trous, Echec, Genre)

namespace {

using C = TBaseComparer;

int32_t Place(size_t ABase, size_t ADecalage = 0) {
    return int32_t(ABase + ADecalage);
}

TEST(InfosChamps, RecordsAreWalkedFieldsFirstThenTheirPartsAndElements) {
    TInfosChamps infos(TypeInfo<TypeExempleChamps>());
    struct TAttendu {
        const char16_t* Nom;
        int32_t Offset;
        int32_t Size;
        TTypeKind Kind;
        const char16_t* Parent;
        TComparateur_ Comparateur;
    };
    const size_t infosPlace = offsetof(TypeExempleChamps, Infos), etat = offsetof(TypeExempleChamps, Etat);
    const TAttendu attendus[] = {
        {u"Ident", 0, 4, tkInteger, nullptr, &C::ComparerCardinal},
        {u"Infos", Place(infosPlace), int32_t(sizeof(TypeInfosChamps)), tkRecord, nullptr, nullptr},
        {u"Infos.Date", Place(infosPlace, offsetof(TypeInfosChamps, Date)), 8, tkFloat, u"Infos",
         &C::ComparerDate},
        {u"Infos.Nom", Place(infosPlace, offsetof(TypeInfosChamps, Nom)), int32_t(sizeof(String)), tkUString,
         u"Infos", &C::ComparerTexte},
        {u"Etat", Place(etat), 2, tkArray, nullptr, nullptr},
        {u"Etat[gA]", Place(etat), 1, tkEnumeration, u"Etat", &C::ComparerBoolean},
        {u"Etat[gB]", Place(etat, 1), 1, tkEnumeration, u"Etat", &C::ComparerBoolean},
    };
    const TInfoChampDynArray champs = infos.GetListeChamps();
    ASSERT_EQ(champs.size(), std::size(attendus));
    for (size_t i = 0; i < champs.size(); ++i) {
        const TAttendu& a = attendus[i];
        SCOPED_TRACE(ToUtf8(a.Nom));
        EXPECT_EQ(champs[i]->NomChamp(), a.Nom);
        EXPECT_EQ(champs[i]->Offset(), a.Offset);
        EXPECT_EQ(champs[i]->Size(), a.Size);
        EXPECT_EQ(champs[i]->TypeKind(), a.Kind);
        EXPECT_EQ(champs[i]->Parent() ? champs[i]->Parent()->NomChamp() : String(),
                  a.Parent ? a.Parent : u"");
        EXPECT_EQ(champs[i]->Comparateur(), a.Comparateur);
    }
    EXPECT_EQ(champs[4]->ValeursEnum(), (TStringDynArray{u"gA", u"gB"}));
    EXPECT_TRUE(champs[0]->ValeursEnum().empty());
    EXPECT_EQ(champs[2]->Serialiseur(), &TBaseSerialiseur::SerialiserTDateTime);
}

TEST(InfosChamps, ElementsOnlyForArraysIndexedByNamedEnumerations) {
    TInfosChamps infos(TypeInfo<TypeLigneChamps>());
    TStringDynArray noms;
    for (TInfoChamp* champ : infos.GetListeChamps()) noms.push_back(champ->NomChamp());
    const TStringDynArray attendus = {
        u"Ident",
        u"Nom",
        u"InfosRecuperees",
        u"InfosRecuperees[ImportBaseProfesseur]",
        u"InfosRecuperees[ImportBaseProfesseur].Date",
        u"InfosRecuperees[ImportBaseProfesseur].Nom",
        u"InfosRecuperees[ImportBaseEleve]",
        u"InfosRecuperees[ImportBaseEleve].Date",
        u"InfosRecuperees[ImportBaseEleve].Nom",
        u"InfosRecuperees[ImportSconet]",
        u"InfosRecuperees[ImportSconet].Date",
        u"InfosRecuperees[ImportSconet].Nom",
        u"Code",
        u"Code.Lettres",
        u"Octets",
        u"Trous", // its enumeration has no names
        u"Echec",
        u"Genre",
    };
    EXPECT_EQ(noms, attendus);

    const TInfoChamp* date = infos.GetInfoChamp(u"InfosRecuperees[ImportSconet].Date");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->Offset(), Place(offsetof(TypeLigneChamps, InfosRecuperees),
                                    2 * sizeof(TypeInfosChamps) + offsetof(TypeInfosChamps, Date)));
    EXPECT_EQ(date->Parent()->NomChamp(), u"InfosRecuperees[ImportSconet]");
    EXPECT_EQ(date->Parent()->Parent()->NomChamp(), u"InfosRecuperees");
}

TEST(InfosChamps, NamesAreFoundWithoutRegardToCase) {
    TInfosChamps infos(TypeInfo<TypeLigneChamps>());
    struct TCas {
        const char16_t* Nom;
        const char16_t* Trouve; // null: none
    };
    const TCas cas[] = {
        {u"nom", u"Nom"},
        {u"IDENT", u"Ident"},
        {u"infosrecuperees[importsconet].DATE", u"InfosRecuperees[ImportSconet].Date"},
        {u"GENRE", u"Genre"},
        {u"Absent", nullptr},
        {u"Infos", nullptr}, // the start of names, no name
        {u"zzz", nullptr},   // after every name
        {u"", nullptr},
        {u"InfosRecuperees[Inconnu]", nullptr},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Nom));
        const TInfoChamp* champ = infos.GetInfoChamp(c.Nom);
        EXPECT_EQ(champ ? champ->NomChamp() : String(), c.Trouve ? c.Trouve : u"");
    }
}

TEST(InfosChamps, StarNamesEveryElementOfAnArray) {
    TInfosChamps infos(TypeInfo<TypeLigneChamps>());
    auto noms = [&](StringView ANom) {
        TStringDynArray resultat;
        for (TInfoChamp* champ : infos.GetChamps(ANom))
            resultat.push_back(champ ? champ->NomChamp() : u"(nil)");
        return resultat;
    };
    EXPECT_EQ(noms(u"InfosRecuperees[*]"),
              (TStringDynArray{u"InfosRecuperees[ImportBaseProfesseur]", u"InfosRecuperees[ImportBaseEleve]",
                               u"InfosRecuperees[ImportSconet]"}));
    EXPECT_EQ(
        noms(u"infosrecuperees[*].Date"),
        (TStringDynArray{u"InfosRecuperees[ImportBaseProfesseur].Date",
                         u"InfosRecuperees[ImportBaseEleve].Date", u"InfosRecuperees[ImportSconet].Date"}));
    EXPECT_EQ(noms(u"InfosRecuperees[*].Absent"), (TStringDynArray{u"(nil)", u"(nil)", u"(nil)"}));
    EXPECT_EQ(noms(u"Absent[*]"), TStringDynArray{});
    EXPECT_EQ(noms(u"Octets[*]"), TStringDynArray{}); // indexed by numbers
    EXPECT_EQ(noms(u"Nom"), TStringDynArray{u"Nom"});
    EXPECT_EQ(noms(u"Absent"), TStringDynArray{u"(nil)"});
}

struct TFixtureLigne : ::testing::Test {
    TFixtureLigne() : Infos(TypeInfo<TypeLigneChamps>()) {
        A.Ident = 42;
        A.Nom = u"Dupont";
        A.InfosRecuperees[ImportSconet].Date = EncodeDate(2024, 3, 5);
        A.InfosRecuperees[ImportSconet].Nom = u"Sconet";
        A.Code = {{u'A', u'B'}};
        A.Echec.Valeur = 1;
        A.Genre = gB;
        B = A;
    }
    TStringDynArray Noms(const TInfoChampDynArray& AChamps) {
        TStringDynArray noms;
        for (TInfoChamp* champ : AChamps) noms.push_back(champ->NomChamp());
        return noms;
    }
    TInfosChamps Infos;
    TypeLigneChamps A{}, B{};
};

TEST_F(TFixtureLigne, ChangedFieldsReportTheirEnclosingFields) {
    // Copies hold equal strings in buffers of their own: not a change.
    EXPECT_EQ(Noms(Infos.CompareContenus(&A, &B)), TStringDynArray{});

    B.InfosRecuperees[ImportSconet].Nom = u"SCONET";
    B.Octets[3] = 1;
    EXPECT_EQ(Noms(Infos.CompareContenus(&A, &B)),
              (TStringDynArray{u"InfosRecuperees", u"InfosRecuperees[ImportSconet]",
                               u"InfosRecuperees[ImportSconet].Nom", u"Octets"}));
}

TEST_F(TFixtureLigne, FieldTexts) {
    const TStringDynArray textes = Infos.StrContenu(&A, true);
    ASSERT_EQ(textes.size(), Infos.GetListeChamps().size());
    EXPECT_EQ(textes[0], u"Ident:42");
    EXPECT_EQ(textes[1], u"Nom:Dupont");
    EXPECT_EQ(textes[2], u"InfosRecuperees:(array)");
    EXPECT_EQ(textes[3], u"InfosRecuperees[ImportBaseProfesseur]:(record)");
    EXPECT_EQ(textes[10], u"InfosRecuperees[ImportSconet].Date:" + DateTimeToStr(EncodeDate(2024, 3, 5)));
    EXPECT_EQ(textes[12], u"Code:AB");
    EXPECT_EQ(textes[16], u"Echec:<Invalide, exception dans TInfoChamp.StrContenuChamp>");
    EXPECT_EQ(textes[17], u"Genre:gB");
    EXPECT_EQ(Infos.StrContenu(&A, false)[0], u"42");

    EXPECT_EQ(Infos.GetInfoChamp(u"Nom")->ToString(),
              u"Nom @" + IntToStr(offsetof(TypeLigneChamps, Nom)) + u" : tkUString");
    TInfosChamps exemple(TypeInfo<TypeExempleChamps>());
    const String infos = IntToStr(offsetof(TypeExempleChamps, Infos));
    const String nom = IntToStr(offsetof(TypeExempleChamps, Infos) + offsetof(TypeInfosChamps, Nom));
    const String etat = IntToStr(offsetof(TypeExempleChamps, Etat));
    const String etatB = IntToStr(offsetof(TypeExempleChamps, Etat) + 1);
    EXPECT_EQ(exemple.ToString(), u"Ident @0 : tkInteger; Infos @" + infos + u" : tkRecord; Infos.Date @" +
                                      infos + u" : tkFloat; Infos.Nom @" + nom + u" : tkUString; Etat @" +
                                      etat + u" : tkArray; Etat[gA] @" + etat +
                                      u" : tkEnumeration; Etat[gB] @" + etatB + u" : tkEnumeration; ");
}

TEST_F(TFixtureLigne, DumpsShowFieldsCoveredByNoTextForm) {
    // mfStd leaves out records without text form (their parts show) and the parts of a field
    // that has one.
    const TStringDynArray attendus = {
        u"Ident",
        u"Nom",
        u"InfosRecuperees",
        u"InfosRecuperees[ImportBaseProfesseur].Date",
        u"InfosRecuperees[ImportBaseProfesseur].Nom",
        u"InfosRecuperees[ImportBaseEleve].Date",
        u"InfosRecuperees[ImportBaseEleve].Nom",
        u"InfosRecuperees[ImportSconet].Date",
        u"InfosRecuperees[ImportSconet].Nom",
        u"Code",
        u"Octets",
        u"Trous",
        u"Echec",
        u"Genre",
    };
    TDebugStream noms;
    Infos.AjouterNomsChamps(noms, mfStd);
    TStringDynArray lus =
        TDebugStream::Decoder(static_cast<const uint8_t*>(noms.Memory()), int32_t(noms.Size()));
    ASSERT_EQ(lus.size(), attendus.size());
    for (size_t i = 0; i < lus.size(); ++i) {
        EXPECT_EQ(lus[i], Infos.GetInfoChamp(attendus[i])->ToString());
    }

    TDebugStream contenus;
    Infos.AjouterStrContenu(&A, contenus, mfStd);
    lus = TDebugStream::Decoder(static_cast<const uint8_t*>(contenus.Memory()), int32_t(contenus.Size()));
    ASSERT_EQ(lus.size(), attendus.size());
    EXPECT_EQ(lus[9], u"AB");

    TDebugStream tous, vides;
    Infos.AjouterNomsChamps(tous, mfRaw);
    Infos.AjouterContenuInexistant(vides, mfRaw);
    EXPECT_EQ(TDebugStream::Decoder(static_cast<const uint8_t*>(tous.Memory()), int32_t(tous.Size())).size(),
              Infos.GetListeChamps().size());
    EXPECT_EQ(TDebugStream::Decoder(static_cast<const uint8_t*>(vides.Memory()), int32_t(vides.Size())),
              TStringDynArray(Infos.GetListeChamps().size(), u"<>"));
}

} // namespace
