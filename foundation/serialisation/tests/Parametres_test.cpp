#include "foundation/calendar/MethodesDomaine.h"
#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "foundation/serialisation/FormatSerialisation.h"
#include "foundation/serialisation/Parametres.h"
#include "foundation/serialisation/tests/Octets.h"

#include <functional>
#include <gtest/gtest.h>

// A second parameter class for integers, declared after TParametreInteger.
TLX_PARAMETRE(TParametreEntierBis, int32_t, TMethodesInteger)
TLX_CLASS_IMPL(TParametreEntierBis)

namespace {

TypeDomaine DomaineParametres(StringView ATexte) {
    TypeDomaine d;
    d.FromString(ATexte);
    return d;
}

TBytes Ecrire(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) {
    TMemoryStream flux;
    TBinaryFormatter formateur(nullptr, true, &flux, false);
    formateur.WriteInterface(AObjet, AFormat);
    return Contenu(flux);
}

// Reads one parameter written as an object, which must take every byte.
ComPtr<ICustomParametre> Lire(const TBytes& AOctets, TypeClasseFormatSerialisation AFormat) {
    TMemoryStream flux;
    Remplir(flux, AOctets);
    TBinaryFormatter formateur(nullptr, true, &flux, false);
    ComPtr<ICustomParametre> parametre = Supports<ICustomParametre>(formateur.ReadInterface(AFormat));
    EXPECT_EQ(flux.Position(), flux.Size());
    return parametre;
}

struct TCasParametre {
    const char* Nom;
    std::function<TCustomParametre*()> Creer;
    const char* Identite;
    const char* Entete; // marker, name, LibererValeur, Reserve
    const char* Valeur;
};

const TCasParametre kParametres[] = {
    {"Boolean", [] { return new TParametreBooleen(u"B", true); }, "TPARAMETREBOOLEEN",
     "00 01 00 00 00 42 00 00 00 00 00", "01"},
    {"Cardinal, owned, reserve -1",
     [] {
         auto* p = new TParametreCardinal(u"C", 0xFFFFFFFE);
         p->LibererValeur = true;
         p->Reserve = -1;
         return p;
     },
     "TPARAMETRECARDINAL", "00 01 00 00 00 43 01 FF FF FF FF", "FE FF FF FF"},
    {"date-time", [] { return new TParametreDateTime(u"D", 45000.5); }, "TPARAMETREDATETIME",
     "00 01 00 00 00 44 00 00 00 00 00", "00 00 00 00 10 F9 E5 40"},
    {"domain", [] { return new TParametreDomaine(u"S", DomaineParametres(u"[1..5,8]")); }, "TPARAMETREDOMAINE",
     "00 01 00 00 00 53 00 00 00 00 00", "3E 01 00 00 00 00 00 00"},
    {"Int64", [] { return new TParametreInt64(u"I", -2); }, "TPARAMETREINT64",
     "00 01 00 00 00 49 00 00 00 00 00", "FE FF FF FF FF FF FF FF"},
    {"Integer", [] { return new TParametreInteger(u"N", 5); }, "TPARAMETREINTEGER",
     "00 01 00 00 00 4E 00 00 00 00 00", "05 00 00 00"},
    {"Real", [] { return new TParametreReal(u"R", 1.5); }, "TPARAMETREREAL",
     "00 01 00 00 00 52 00 00 00 00 00", "00 00 00 00 00 00 F8 3F"},
    {"string, unnamed", [] { return new TParametreString(u"", u"Aé"); }, "TPARAMETRESTRING",
     "00 00 00 00 00 00 00 00 00 00", "03 00 00 00 41 C3 A9"},
};

TEST(Parametres, CompleteFormBytesAndReadBack) {
    for (const TCasParametre& c : kParametres) {
        SCOPED_TRACE(c.Nom);
        ComPtr<ICustomParametre> ecrit(c.Creer());
        const TBytes octets = Ecrire(ecrit.get(), &TFSComplet::ClassInfo);
        EXPECT_EQ(octets, Chaine(c.Identite) + Hex(c.Entete) + Hex(c.Valeur));

        ComPtr<ICustomParametre> lu = Lire(octets, &TFSComplet::ClassInfo);
        ASSERT_TRUE(lu);
        TCustomParametre* p = lu->GetParametre();
        EXPECT_EQ(p->ClassType(), ecrit->GetParametre()->ClassType());
        EXPECT_EQ(lu->GetNom(), ecrit->GetNom());
        EXPECT_EQ(p->LibererValeur, ecrit->GetParametre()->LibererValeur);
        EXPECT_EQ(p->Reserve, ecrit->GetParametre()->Reserve);
        EXPECT_EQ(Ecrire(lu.get(), &TFSComplet::ClassInfo), octets); // the value read back too
    }
}

TEST(Parametres, ElementsFormIsTheValueAlone) {
    for (const TCasParametre& c : kParametres) {
        SCOPED_TRACE(c.Nom);
        ComPtr<ICustomParametre> ecrit(c.Creer());
        const TBytes octets = Ecrire(ecrit.get(), &TFSElements::ClassInfo);
        EXPECT_EQ(octets, Chaine(c.Identite) + Hex(c.Valeur));

        ComPtr<ICustomParametre> lu = Lire(octets, &TFSElements::ClassInfo);
        ASSERT_TRUE(lu);
        EXPECT_EQ(lu->GetNom(), u""); // the container gives it its name
        EXPECT_EQ(Ecrire(lu.get(), &TFSElements::ClassInfo), octets);
    }
}

TEST(Parametres, ValuesReadBack) {
    ComPtr<ICustomParametre> lu =
        Lire(Ecrire(ComPtr<ICustomParametre>(new TParametreDomaine(u"S", DomaineParametres(u"[2,52]"))).get(),
                    &TFSComplet::ClassInfo),
             &TFSComplet::ClassInfo);
    auto* domaine = dynamic_cast<TParametreDomaine*>(lu->GetParametre());
    ASSERT_TRUE(domaine);
    EXPECT_EQ(domaine->GetValeur(), DomaineParametres(u"[2,52]"));
    EXPECT_EQ(domaine->Nom, u"S");

    lu = Lire(Ecrire(ComPtr<ICustomParametre>(new TParametreString(u"Clé", u"élève")).get(),
                     &TFSComplet::ClassInfo),
              &TFSComplet::ClassInfo);
    auto* chaine = dynamic_cast<TParametreString*>(lu->GetParametre());
    ASSERT_TRUE(chaine);
    EXPECT_EQ(chaine->GetValeur(), u"élève");
    EXPECT_EQ(chaine->Nom, u"Clé");
}

TEST(Parametres, SizedBinaryFormPrefixesEachFixedValue) {
    ComPtr<ICustomParametre> p(new TParametreInteger(u"N", 5));
    TMemoryStream flux;
    TBinaryFormatterWithSize formateur(nullptr, true, &flux, false);
    formateur.WriteInterface(p.get(), &TFSComplet::ClassInfo);
    EXPECT_EQ(Contenu(flux), Chaine("TPARAMETREINTEGER") + Hex("01 00 00 00 00"             // marker
                                                               "01 00 00 00 4E"             // Nom
                                                               "01 00 00 00 00"             // LibererValeur
                                                               "04 00 00 00 00 00 00 00"    // Reserve
                                                               "04 00 00 00 05 00 00 00")); // value

    flux.SetPosition(0);
    TBinaryFormatterWithSize lecteur(nullptr, true, &flux, false);
    auto lu = Supports<ICustomParametre>(lecteur.ReadInterface(&TFSComplet::ClassInfo));
    ASSERT_TRUE(lu);
    EXPECT_EQ(dynamic_cast<TParametreInteger*>(lu->GetParametre())->GetValeur(), 5);
    EXPECT_EQ(flux.Position(), flux.Size());
}

// The settings-change command writes each name, then the parameter in the elements form.
TEST(Parametres, AContainerWritesTheNameItself) {
    ComPtr<ICustomParametre> p(new TParametreBooleen(u"Actif", true));
    TMemoryStream flux;
    TBinaryFormatter formateur(nullptr, true, &flux, false);
    formateur.WriteString(p->GetNom());
    formateur.WriteInterface(p.get(), &TFSElements::ClassInfo);
    EXPECT_EQ(Contenu(flux), Chaine("Actif") + Chaine("TPARAMETREBOOLEEN") + Hex("01"));

    flux.SetPosition(0);
    String nom;
    formateur.ReadString(nom);
    auto lu = Supports<ICustomParametre>(formateur.ReadInterface(&TFSElements::ClassInfo));
    ASSERT_TRUE(lu);
    lu->GetParametre()->Nom = nom;
    EXPECT_EQ(lu->GetNom(), u"Actif");
    EXPECT_TRUE(dynamic_cast<TParametreBooleen*>(lu->GetParametre())->GetValeur());
}

TEST(Parametres, ReadingFailures) {
    struct TCas {
        const char* Nom;
        TBytes Octets;
        const char16_t* Message; // null: EReadError
    };
    const TCas cas[] = {
        {"unknown class", Chaine("TPARAMETREINCONNU") + Hex("01"),
         u"Les méta-informations de nom \"TPARAMETREINCONNU\" sont incomplètes ou manquantes."},
        {"value cut short", Chaine("TPARAMETREINTEGER") + Hex("00 01 00 00 00 4E 00 00 00 00 00 05 00"),
         nullptr},
        {"name longer than the stream", Chaine("TPARAMETREINTEGER") + Hex("00 FF FF 00 00 4E"), nullptr},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TMemoryStream flux;
        Remplir(flux, c.Octets);
        TBinaryFormatter formateur(nullptr, true, &flux, false);
        try {
            formateur.ReadInterface(&TFSComplet::ClassInfo);
            ADD_FAILURE() << "no exception";
        } catch (const EReadError&) {
            EXPECT_EQ(c.Message, nullptr);
        } catch (const Exception& e) {
            ASSERT_NE(c.Message, nullptr);
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
}

// Registry ------------------------------------------------------------------------------------

ComPtr<IMetaInfoClasse> ClasseDuType(const String& ANomType) {
    auto lien = Supports<IAvecClasseParametre>(TSingletonMetaInfo::GetMetaInfoParNom(ANomType));
    if (!lien) return nullptr;
    ComPtr<IMetaInfoClasse> classe;
    lien->GetMetaInfoClasseParametre(classe);
    return classe;
}

TEST(Parametres, TheParameterClassOfATypeIsFoundByTheTypesName) {
    struct TCas {
        const char16_t* Type;
        TClass Classe;
    };
    const TCas cas[] = {
        {u"BOOLEAN", ClassOf<TParametreBooleen>()},     {u"Cardinal", ClassOf<TParametreCardinal>()},
        {u"UINT32", ClassOf<TParametreCardinal>()},     {u"TDateTime", ClassOf<TParametreDateTime>()},
        {u"TypeDomaine", ClassOf<TParametreDomaine>()}, {u"INT64", ClassOf<TParametreInt64>()},
        {u"Integer", ClassOf<TParametreInteger>()},     {u"LONGINT", ClassOf<TParametreInteger>()},
        {u"REAL", ClassOf<TParametreReal>()},           {u"Double", ClassOf<TParametreReal>()},
        {u"string", ClassOf<TParametreString>()},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Type));
        ComPtr<IMetaInfoClasse> classe = ClasseDuType(c.Type);
        ASSERT_TRUE(classe);
        EXPECT_EQ(classe->GetClasse(), c.Classe);

        // And back: the class's entry names the type's entry.
        ComPtr<IMetaInfo> type;
        Supports<IAvecMetaInfoTypeDonnee>(classe)->GetMetaInfoTypeDonnee(type);
        EXPECT_EQ(type, TSingletonMetaInfo::GetMetaInfoParNom(c.Type));

        auto instanciateur = Supports<IInstanciateurParametre>(classe);
        ASSERT_TRUE(instanciateur);
        ComPtr<ICustomParametre> p = instanciateur->Instancier(u"Nouveau");
        ASSERT_TRUE(p);
        EXPECT_EQ(p->GetNom(), u"Nouveau");
        EXPECT_EQ(p->GetParametre()->ClassType(), c.Classe);
        EXPECT_TRUE(p->GetParametre()->AvecComptageReferences());
    }
}

TEST(Parametres, TheFirstParameterClassOfATypeKeepsTheLink) {
    ComPtr<IMetaInfoClasse> bis = TParametreEntierBis::ClassInfo.DeclarerMetaInfoClasse();
    ComPtr<IMetaInfo> type;
    Supports<IAvecMetaInfoTypeDonnee>(bis)->GetMetaInfoTypeDonnee(type);
    EXPECT_EQ(type, TSingletonMetaInfo::GetMetaInfoParNom(u"INTEGER"));
    EXPECT_EQ(ClasseDuType(u"INTEGER")->GetClasse(), ClassOf<TParametreInteger>());
    // Declaring again changes nothing.
    EXPECT_EQ(TParametreEntierBis::ClassInfo.DeclarerMetaInfoClasse(), bis);
    EXPECT_EQ(TParametreInteger::ClassInfo.DeclarerMetaInfoClasse(), ClasseDuType(u"INTEGER"));
}

TEST(Parametres, TheBackLinkIsClearedWhenTheClassEntryGoes) {
    ComPtr<IMetaInfo> type(new TMetaInfo(TGUID::Parse("{0F6A1C2E-3B4D-4E5F-8A9B-0C1D2E3F4A5B}"), true, u"T"));
    ComPtr<IMetaInfoClasse> classe(new TMetaInfoClasse(u"C", ClassOf<TParametreInteger>(), nullptr));
    ASSERT_TRUE(type->AjouterInterface(IAvecClasseParametre::IID, new TAvecClasseParametre(classe.get())));
    ASSERT_TRUE(classe->AjouterInterface(IAvecMetaInfoTypeDonnee::IID,
                                         new TAvecMetaInfoTypeDonnee(type.get(), classe.get())));
    auto lien = Supports<IAvecClasseParametre>(type);
    ComPtr<IMetaInfoClasse> c;
    lien->GetMetaInfoClasseParametre(c);
    EXPECT_EQ(c, classe);
    c = nullptr;

    classe = nullptr; // the class entry and its link go
    lien->GetMetaInfoClasseParametre(c);
    EXPECT_FALSE(c);
}

TEST(Parametres, InstantiatorsMakeCountedParameters) {
    ComPtr<IMetaInfoClasse> classe = TParametreString::ClassInfo.DeclarerMetaInfoClasse();
    auto instanciateur = Supports<IInstanciateur>(classe);
    ASSERT_TRUE(instanciateur);
    ComPtr<ICustomParametre> p(dynamic_cast<TParametreString*>(instanciateur->Instancier()));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetNom(), u"");
    EXPECT_EQ(dynamic_cast<TParametreString*>(p->GetParametre())->GetValeur(), u"");
    EXPECT_TRUE(p->GetParametre()->AvecComptageReferences());
    EXPECT_FALSE(Supports<IInstanciateurObjetSerialisable>(classe)); // replaced, not added to

    // The constructors through class references.
    std::unique_ptr<TCustomParametre> possede(TParametreReal::ClassInfo.Construire(u"R", false));
    EXPECT_EQ(possede->Nom, u"R");
    EXPECT_FALSE(possede->AvecComptageReferences());
    std::unique_ptr<TObjetSerialisable> serialisable(TParametreReal::ClassInfo.Construire(false));
    EXPECT_TRUE(Is<TParametreReal>(serialisable.get()));
    EXPECT_EQ(TCustomParametre::ClassInfo.Construire(u"X", false), nullptr); // abstract
    EXPECT_THROW(TCustomParametre::ClassInfo.GetMetaInfoTypeDonnee(), EAbstractError);
}

// Values --------------------------------------------------------------------------------------

TEST(Parametres, AssignCopiesNameValueAndOwnershipButNotTheReserve) {
    ComPtr<ICustomParametre> source(new TParametreString(u"Source", u"valeur"));
    source->GetParametre()->LibererValeur = true;
    source->GetParametre()->Reserve = 4;
    ComPtr<ICustomParametre> cible(new TParametreString(u"Cible", u"ancienne"));
    cible->GetParametre()->Reserve = 9;

    cible->GetParametre()->Assign(source->GetParametre());
    auto* c = dynamic_cast<TParametreString*>(cible->GetParametre());
    EXPECT_EQ(c->Nom, u"Source");
    EXPECT_EQ(c->GetValeur(), u"valeur");
    EXPECT_TRUE(c->LibererValeur);
    EXPECT_EQ(c->Reserve, 9);

    // From another class: the invalid type-cast error, and nothing changes.
    ComPtr<ICustomParametre> entier(new TParametreInteger(u"Entier", 3));
    try {
        c->Assign(entier->GetParametre());
        ADD_FAILURE() << "no exception";
    } catch (const EInvalidCast& e) {
        EXPECT_EQ(e.Message(), u"Transtypage de classe incorrect");
    }
    EXPECT_EQ(c->Nom, u"Source");
    EXPECT_EQ(c->GetValeur(), u"valeur");
}

TEST(Parametres, SetValeurEmptiesTheOldValueFirst) {
    TParametreString p(TCreationParametre{}, u"S", false);
    EXPECT_EQ(p.GetValeur(), u""); // the virtual constructor gives the zero value
    p.LibererValeur = true;
    p.SetValeur(u"première");
    p.SetValeur(u"seconde");
    EXPECT_EQ(p.GetValeur(), u"seconde");

    TParametreDomaine d(TCreationParametre{}, u"D", false);
    EXPECT_EQ(d.GetValeur(), CDomaineVide);
    d.SetValeur(DomaineParametres(u"[3..4]"));
    EXPECT_EQ(d.GetValeur(), DomaineParametres(u"[3..4]"));
}

TEST(Parametres, Traces) {
    TCustomTraceur plat;
    TTraceurTexte texte;
    ComPtr<ICustomParametre> entier(new TParametreInteger(u"N", 5));
    ComPtr<ICustomParametre> domaine(new TParametreDomaine(u"S", DomaineParametres(u"[1..5,8]")));
    auto tracable = Supports<ITracable>(entier);
    ASSERT_TRUE(tracable);
    EXPECT_TRUE(tracable->GetTracageActif());

    struct TCas {
        const char* Nom;
        String Obtenu;
        String Attendu;
    };
    const TCas cas[] = {
        {"one level deeper", tracable->Tracer(true, &plat),
         u"TParametreInteger\r\n  INTEGER\r\n  Valeur = 5\r\n"},
        {"paragraphs indent their content", tracable->Tracer(false, &texte),
         u"TParametreInteger\r\n    INTEGER\r\n      Valeur = 5\r\n"},
        {"the value's trace alone", tracable->TracerAttributs(&plat), u"INTEGER\r\nValeur = 5\r\n"},
        {"no detail", tracable->TracerElements(true, &plat), u""},
        {"domain", Supports<ITracable>(domaine)->Tracer(false, &plat),
         u"TParametreDomaine\r\n  TypeDomaine\r\n  Valeur = [1..5,8]\r\n"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(c.Obtenu, c.Attendu);
    }
    EXPECT_EQ(plat.Indentation(), 0);
    EXPECT_EQ(texte.Indentation(), 0);

    TCustomTraceur* parDefaut = TTraceurParDefaut::TraceurParDefaut();
    const int32_t lignes = parDefaut->LigneCourante();
    EXPECT_EQ(tracable->DescriptionTrace(), u"TParametreInteger\r\n  INTEGER\r\n  Valeur = 5\r\n");
    EXPECT_EQ(parDefaut->LigneCourante(), lignes + 3);

    tracable->SetTracageActif(false);
    EXPECT_EQ(tracable->Tracer(true, &plat), u"");
    EXPECT_EQ(tracable->TracerAttributs(&plat), u"");
}

} // namespace
