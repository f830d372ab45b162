#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/serialisation/tests/Octets.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

int g_noeudsCrees = 0;
int g_noeudsDetruits = 0;
int g_declarationsInstanciateurs = 0;

// A tree of serialisable objects; children may be nil.
class TNoeud : public TObjetSerialisable {
    TLX_CLASS(TNoeud, TObjetSerialisable)
public:
    explicit TNoeud(bool AvecComptageReferences, String ANom = u"", int32_t AValeur = 0)
        : TObjetSerialisable(AvecComptageReferences), Nom(std::move(ANom)), Valeur(AValeur) {
        ++g_noeudsCrees;
    }
    ~TNoeud() override { ++g_noeudsDetruits; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        DernierMode = AFormat;
        EcrireMarqueur(AFormateur);
        AFormateur->WriteString(Nom);
        AFormateur->WriteInteger(Valeur);
        AFormateur->WriteInteger(int32_t(Enfants.size()));
        for (auto& enfant : Enfants) AFormateur->WriteObject(enfant.get(), AFormat);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        DernierMode = AFormat;
        LireMarqueur(AFormateur);
        AFormateur->ReadString(Nom);
        AFormateur->ReadInteger(Valeur);
        int32_t n = 0;
        AFormateur->ReadInteger(n);
        for (int32_t i = 0; i < n; ++i)
            Enfants.emplace_back(dynamic_cast<TNoeud*>(AFormateur->ReadObject(AFormat)));
    }

    TNoeud* Ajouter(TNoeud* AEnfant) {
        Enfants.emplace_back(AEnfant);
        return AEnfant;
    }

    String Nom;
    int32_t Valeur;
    std::vector<std::unique_ptr<TNoeud>> Enfants;
    TypeClasseFormatSerialisation DernierMode = nullptr;
};

// Its reduced form (IFSElements) is its value alone.
class TParametre : public TObjetSerialisable, public virtual IFSElements {
    TLX_CLASS(TParametre, TObjetSerialisable)
    TLX_INTERFACES(IFSElements)
public:
    using TObjetSerialisable::TObjetSerialisable;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        if (!AFormat->Est<TFSElements>()) AFormateur->WriteString(u"nom");
        AFormateur->WriteInteger(42);
    }
    void Deserialiser(IFormatter*, TypeClasseFormatSerialisation) override {}
};

// Creates reference-counted instances.
class TInstanciateurCompte : public TCustomInstanciateur {
    TLX_CLASS(TInstanciateurCompte, TCustomInstanciateur)
public:
    using TCustomInstanciateur::TCustomInstanciateur;
    TObject* Instancier() override {
        return static_cast<TClasseObjetSerialisable>(FClasse)->Construire(true);
    }
};

// Overrides a class method; its subclass inherits the override.
class TNoeudCompte : public TNoeud {
    TLX_CLASS(TNoeudCompte, TNoeud)
public:
    using TNoeud::TNoeud;
    static void DeclarerInstanciateurs(TClasseObjetSerialisable Self, IMetaInfoClasse* AMetaInfo) {
        ++g_declarationsInstanciateurs;
        AMetaInfo->AjouterInterface(IInstanciateur::IID, new TInstanciateurCompte(Self));
    }
};
class TNoeudCompteFils : public TNoeudCompte {
    TLX_CLASS(TNoeudCompteFils, TNoeudCompte)
public:
    using TNoeudCompte::TNoeudCompte;
};

// Answers no IAvecMetaInfoClasse: it cannot say what it is.
class TMuet : public TObjetInterfacable {
    TLX_CLASS(TMuet, TObjetInterfacable)
public:
    TMuet() : TObjetInterfacable(false) {}
};

TLX_CLASS_IMPL(TNoeud)
TLX_CLASS_IMPL(TParametre)
TLX_CLASS_IMPL(TInstanciateurCompte)
TLX_CLASS_IMPL(TNoeudCompte)
TLX_CLASS_IMPL(TNoeudCompteFils)
TLX_CLASS_IMPL(TMuet)

const TypeClasseFormatSerialisation kCompletObjetSerialisable = &TFSComplet::ClassInfo;

std::unique_ptr<TBinaryFormatter> CreerFormateur(bool AAvecTaille, TStream* AFlux) {
    if (AAvecTaille) return std::make_unique<TBinaryFormatterWithSize>(nullptr, true, AFlux, false);
    return std::make_unique<TBinaryFormatter>(nullptr, true, AFlux, false);
}

void ExpectEgaux(const TNoeud* AAttendu, const TNoeud* ALu) {
    ASSERT_EQ(AAttendu == nullptr, ALu == nullptr);
    if (!AAttendu) return;
    EXPECT_EQ(ALu->ClassType(), AAttendu->ClassType());
    EXPECT_EQ(ALu->Nom, AAttendu->Nom);
    EXPECT_EQ(ALu->Valeur, AAttendu->Valeur);
    ASSERT_EQ(ALu->Enfants.size(), AAttendu->Enfants.size());
    for (size_t i = 0; i < AAttendu->Enfants.size(); ++i)
        ExpectEgaux(AAttendu->Enfants[i].get(), ALu->Enfants[i].get());
}

// A graph of three levels with a nil child, and the bytes it makes.
std::unique_ptr<TNoeud> Arbre() {
    auto racine = std::make_unique<TNoeud>(false, u"racine", 1);
    TNoeud* a = racine->Ajouter(new TNoeud(false, u"élève", -7));
    racine->Ajouter(nullptr);
    a->Ajouter(new TNoeud(false, u"", 3));
    racine->Ajouter(new TNoeud(false, u"dernier", 4));
    return racine;
}

class Serialisables : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        g_noeudsCrees = g_noeudsDetruits = 0;
        TNoeud::ClassInfo.DeclarerMetaInfoClasse(); // what the unit's initialisation does
    }
};

TEST_P(Serialisables, AGraphWithNilReadsBackEqual) {
    auto arbre = Arbre();
    TMemoryStream flux;
    CreerFormateur(GetParam(), &flux)->WriteObject(arbre.get(), kCompletObjetSerialisable);
    flux.SetPosition(0);
    std::unique_ptr<TObject> lu(CreerFormateur(GetParam(), &flux)->ReadObject(kCompletObjetSerialisable));
    EXPECT_EQ(flux.Position(), flux.Size());
    ExpectEgaux(arbre.get(), dynamic_cast<TNoeud*>(lu.get()));
    EXPECT_FALSE(dynamic_cast<TNoeud*>(lu.get())->AvecComptageReferences()); // owned by the reader
}

TEST_P(Serialisables, ATruncatedStreamIsAReadErrorAndLeavesNothingBehind) {
    auto arbre = Arbre();
    TMemoryStream flux;
    CreerFormateur(GetParam(), &flux)->WriteObject(arbre.get(), kCompletObjetSerialisable);
    const TBytes complet = Contenu(flux);
    for (size_t longueur = 0; longueur < complet.size(); ++longueur) {
        SCOPED_TRACE(longueur);
        Remplir(flux, TBytes(complet.begin(), complet.begin() + longueur));
        g_noeudsCrees = g_noeudsDetruits = 0;
        EXPECT_THROW(CreerFormateur(GetParam(), &flux)->ReadObject(kCompletObjetSerialisable), EReadError);
        EXPECT_EQ(g_noeudsDetruits, g_noeudsCrees); // every object made before the failure is freed
    }
}

TEST_P(Serialisables, AnUnknownClassInsideAGraphRaisesTheMetaInformationError) {
    auto arbre = std::make_unique<TNoeud>(false, u"r", 1);
    arbre->Ajouter(new TNoeud(false, u"e", 2));
    TMemoryStream flux;
    CreerFormateur(GetParam(), &flux)->WriteObject(arbre.get(), kCompletObjetSerialisable);
    TBytes octets = Contenu(flux);
    // The child's identity "TNOEUD" becomes "TNOEUX".
    const TBytes nom = Hex("54 4E 4F 45 55 44");
    auto second = std::search(octets.begin() + 1, octets.end(), nom.begin(), nom.end());
    ASSERT_NE(second, octets.end());
    second[5] = 'X';
    Remplir(flux, octets);
    g_noeudsCrees = g_noeudsDetruits = 0;
    try {
        CreerFormateur(GetParam(), &flux)->ReadObject(kCompletObjetSerialisable);
        ADD_FAILURE() << "Exception expected";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Les méta-informations de nom \"TNOEUX\" sont incomplètes ou manquantes.");
    }
    EXPECT_EQ(g_noeudsDetruits, g_noeudsCrees);
}

INSTANTIATE_TEST_SUITE_P(Formateurs, Serialisables, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "AvecTaille" : "Simple"); });

TEST(ObjetSerialisable, AnObjectIsItsClassIdentityThenItsContents) {
    TNoeud feuille(false, u"A", 1);
    TMemoryStream flux;
    TBinaryFormatter f(nullptr, true, &flux, false);
    f.WriteObject(&feuille, kCompletObjetSerialisable);
    EXPECT_EQ(Contenu(flux), Hex("06 00 00 00 54 4E 4F 45 55 44" // "TNOEUD"
                                 "00"                            // the marker
                                 "01 00 00 00 41 01 00 00 00 00 00 00 00"));
    EXPECT_EQ(feuille.DernierMode, kCompletObjetSerialisable);
}

TEST(ObjetSerialisable, ModesPassThemselvesAndFallBackToTheFullContents) {
    struct TCas {
        const char* Nom;
        TypeClasseFormatSerialisation Mode;
        const char* Octets; // after the class identity
    };
    const TCas cas[] = {
        {"full", &TFSComplet::ClassInfo, "03 00 00 00 6E 6F 6D 2A 00 00 00"},
        {"reduced", &TFSElements::ClassInfo, "2A 00 00 00"},
        {"commands: no IFSFichierCommandes, full", &TFSFichierCommandes::ClassInfo,
         "03 00 00 00 6E 6F 6D 2A 00 00 00"},
    };
    const TBytes identite = Hex("0A 00 00 00 54 50 41 52 41 4D 45 54 52 45"); // "TPARAMETRE"
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TParametre parametre(false);
        TMemoryStream flux;
        TBinaryFormatter(nullptr, true, &flux, false).WriteObject(&parametre, c.Mode);
        TBytes attendus = identite;
        TBytes contenu = Hex(c.Octets);
        attendus.insert(attendus.end(), contenu.begin(), contenu.end());
        EXPECT_EQ(Contenu(flux), attendus);
    }

    // An object without IFSElements gets its full contents written, with TFSElements passed on.
    TNoeud noeud(false, u"n", 1);
    noeud.Ajouter(new TNoeud(false, u"e", 2));
    TMemoryStream flux;
    TBinaryFormatter(nullptr, true, &flux, false).WriteObject(&noeud, &TFSElements::ClassInfo);
    EXPECT_EQ(noeud.DernierMode, &TFSElements::ClassInfo);
    EXPECT_EQ(noeud.Enfants[0]->DernierMode, &TFSElements::ClassInfo);
}

TEST(ObjetSerialisable, WhatCannotSayItsClassWritesNothingAndWhatHasNoInstantiatorReadsAsNone) {
    TMuet muet;
    ComPtr<IMetaInfo> entree =
        TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{D5381AE6-CC50-4DE4-A078-91796D747101}"), u"MuetTest");
    TMemoryStream flux;
    {
        TBinaryFormatter f(nullptr, true, &flux, false);
        f.WriteObject(&muet, kCompletObjetSerialisable);           // nothing at all
        f.WriteInterface(entree.get(), kCompletObjetSerialisable); // identity only: an entry has no IFSComplet
        f.WriteInteger(5);
    }
    EXPECT_EQ(Contenu(flux), Hex("09 00 00 00 54 4D 45 54 41 49 4E 46 4F 05 00 00 00"));
    flux.SetPosition(0);
    TBinaryFormatter f(nullptr, true, &flux, false);
    EXPECT_FALSE(f.ReadInterface(kCompletObjetSerialisable)); // no instantiator: none, nothing more read
    int32_t v = 0;
    f.ReadInteger(v);
    EXPECT_EQ(v, 5);
}

TEST(ObjetSerialisable, ClassMethodsDispatchOnTheClassReference) {
    g_declarationsInstanciateurs = 0;
    TClasseObjetSerialisable fils = &TNoeudCompteFils::ClassInfo;
    ComPtr<IMetaInfoClasse> entree = fils->DeclarerMetaInfoClasse();
    EXPECT_EQ(g_declarationsInstanciateurs, 1); // TNoeudCompte's, inherited
    EXPECT_EQ(entree->GetClasse(), ClassOf<TNoeudCompteFils>());
    fils->DeclarerMetaInfoClasse();
    EXPECT_EQ(g_declarationsInstanciateurs, 1); // once only
    EXPECT_FALSE(Supports<IInstanciateurObjetSerialisable>(entree));

    // Its objects are created counted; the reader of ReadObject owns them all the same.
    TNoeudCompteFils objet(false, u"f", 9);
    TMemoryStream flux;
    TBinaryFormatter(nullptr, true, &flux, false).WriteObject(&objet, kCompletObjetSerialisable);
    flux.SetPosition(0);
    std::unique_ptr<TObject> lu(TBinaryFormatter(nullptr, true, &flux, false).ReadObject(kCompletObjetSerialisable));
    ASSERT_TRUE(Is<TNoeudCompteFils>(lu.get()));
    EXPECT_EQ(static_cast<TNoeud*>(lu.get())->Valeur, 9);
}

TEST(ObjetSerialisable, TheDefaultInstantiatorsCreateOwnedOrCountedObjects) {
    ComPtr<IMetaInfoClasse> entree = TNoeud::ClassInfo.DeclarerMetaInfoClasse();
    std::unique_ptr<TObject> possede(Supports<IInstanciateur>(entree)->Instancier());
    ASSERT_TRUE(Is<TNoeud>(possede.get()));
    EXPECT_FALSE(static_cast<TNoeud*>(possede.get())->AvecComptageReferences());

    g_noeudsDetruits = 0;
    {
        ComPtr<IFSComplet> compte(Supports<IInstanciateurObjetSerialisable>(entree)->Instancier(true));
        ASSERT_TRUE(compte);
    }
    EXPECT_EQ(g_noeudsDetruits, 1);
}

TEST(ObjetSerialisable, ClassesAndContentsWithoutIdentity) {
    TMemoryStream flux;
    TBinaryFormatter f(nullptr, true, &flux, false);
    f.WriteClass(ClassOf<TNoeud>());
    TNoeud noeud(false, u"x", 3);
    SerialiserContenu(kCompletObjetSerialisable, &noeud, &f);
    flux.SetPosition(0);
    TClass classe = nullptr;
    f.ReadClass(classe);
    EXPECT_EQ(classe, ClassOf<TNoeud>());
    TNoeud relu(false);
    DeserialiserContenu(kCompletObjetSerialisable, &relu, &f);
    EXPECT_EQ(relu.Nom, u"x");
    EXPECT_EQ(relu.Valeur, 3);
    EXPECT_EQ(flux.Position(), flux.Size());
}

TEST(FormatSerialisation, ModesAreClassesOfTheRegistryAndTheBaseIsAbstract) {
    for (TClass mode : {ClassOf<TFSComplet>(), ClassOf<TFSElements>(), ClassOf<TFSFichierCommandes>()}) {
        // Registered at start-up; again here, as other tests may have finalised the registry.
        TSingletonMetaInfo::GetMetaInfoClasse(mode);
        auto entree = Supports<IMetaInfoClasse>(TSingletonMetaInfo::GetMetaInfoParNom(String(mode->Name)));
        ASSERT_TRUE(entree) << ToUtf8(mode->Name);
        EXPECT_EQ(entree->GetClasse(), mode);
    }
    TNoeud noeud(false);
    EXPECT_THROW(TCustomFormatSerialisation::ClassInfo.Serialiser(InterfaceDe(&noeud), nullptr),
                 EAbstractError);
}

TEST(CustomFormatter, CarriesItsContext) {
    TBinaryFormatter f(nullptr, true, nullptr, false);
    EXPECT_FALSE(f.GetContexte());
    ComPtr<IContexteSerialisation> contexte(new TContexteSerialisation);
    f.SetContexte(contexte.get());
    EXPECT_EQ(f.GetContexte(), contexte);
    f.SetContexte(nullptr);
    EXPECT_FALSE(f.GetContexte());
}

} // namespace

namespace {

int g_declarationsMeta = 0;

ComPtr<IMetaInfoClasse> DeclarerEnComptant(TClasseObjetSerialisable) {
    ++g_declarationsMeta;
    return TSingletonMetaInfo::GetMetaInfoClasse(&TNoeud::ClassInfo);
}

} // namespace

// A class's meta information is declared once per thread, even when another class whose
// descriptor falls in the same set of the look-up's cache is taken in turn with it.
TEST(ObjetSerialisable, TwoClassesOfOneCacheSetTakenInTurnAreDeclaredOnceEach) {
    // Descriptors 1 KiB apart fall in the same set.
    alignas(1024) static unsigned char place[2048];
    static_assert(sizeof(TDescripteurObjetSerialisable) <= 1024);
    auto* a = new (place) TDescripteurObjetSerialisable(TNoeud::ClassInfo);
    auto* b = new (place + 1024) TDescripteurObjetSerialisable(TNoeud::ClassInfo);
    a->FDeclarerMetaInfoClasse = b->FDeclarerMetaInfoClasse = &DeclarerEnComptant;
    g_declarationsMeta = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(a->DeclarerMetaInfoClasse());
        EXPECT_TRUE(b->DeclarerMetaInfoClasse());
    }
    EXPECT_EQ(g_declarationsMeta, 2);
}
