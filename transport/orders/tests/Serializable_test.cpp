#include "data/settings/ParametreObject.h"
#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/serialisation/Erreur.h"
#include "foundation/serialisation/Parametres.h"
#include "transport/orders/ParametresTransport.h"
#include "transport/orders/Serializable.h"
#include "transport/orders/tests/OctetsOrdres.h"

#include <functional>
#include <memory>

namespace {

const TypeClasseFormatSerialisation kCompletSerializable = &TFSComplet::ClassInfo;

class TSerialisableSansPropriete : public TSerializable {
    TLX_CLASS(TSerialisableSansPropriete, TSerializable)
public:
    using TSerializable::TSerializable;
};

class TSerialisableEssai : public TSerializable {
    TLX_CLASS(TSerialisableEssai, TSerializable)
    TLX_PROPRIETES_PUBLIEES((0, Nom, String),
                            (1, Compte, uint32_t),
                            (2, Actif, bool),
                            (3, Rapport, IResultat))
public:
    using TSerializable::TSerializable;
};

// Inherits numbers 0 to 3 and adds 4.
class TSerialisableFille : public TSerialisableEssai {
    TLX_CLASS(TSerialisableFille, TSerialisableEssai)
    TLX_PROPRIETES_PUBLIEES((4, Note, String))
public:
    using TSerialisableEssai::TSerialisableEssai;
};

// Skips number 4.
class TSerialisableTrou : public TSerialisableEssai {
    TLX_CLASS(TSerialisableTrou, TSerialisableEssai)
    TLX_PROPRIETES_PUBLIEES((5, Loin, String))
public:
    using TSerialisableEssai::TSerialisableEssai;
};

// Properties whose types have no accessors, declared by hand, and one whose type has no
// parameter class.
class TSerialisableTypes : public TSerializable {
    TLX_CLASS(TSerialisableTypes, TSerializable)
public:
    using TSerializable::TSerializable;
    static TDeclarationsProprietes ProprietesPubliees() {
        static constexpr TDeclarationPropriete kProprietes[] = {
            {0, u"Entier", u"Integer", tkInteger, nullptr},
            {1, u"Grand", u"Int64", tkInt64, nullptr},
            {2, u"Reel", u"Double", tkFloat, nullptr},
            {3, u"Simple", u"Single", tkFloat, nullptr},
            {4, u"Duree", u"TypeDuree", tkRecord, nullptr},
            {5, u"Date", u"TDateTime", tkFloat, nullptr},
            {6, u"Objet", u"TSerialisableEssai", tkClass, &TSerialisableEssai::ClassInfo},
            {7, u"Curseur", u"TCustomTraceur", tkClass, &TCustomTraceur::ClassInfo},
            {8, u"Interface", u"IResultat", tkInterface, nullptr},
        };
        return kProprietes;
    }
};

class TSerialisableTypeInconnu : public TSerializable {
    TLX_CLASS(TSerialisableTypeInconnu, TSerializable)
public:
    using TSerializable::TSerializable;
    static TDeclarationsProprietes ProprietesPubliees() {
        static constexpr TDeclarationPropriete kProprietes[] = {{0, u"X", u"TypeSansParametre", tkRecord, nullptr}};
        return kProprietes;
    }
};

TLX_CLASS_IMPL(TSerialisableSansPropriete)
TLX_CLASS_IMPL(TSerialisableEssai)
TLX_CLASS_IMPL(TSerialisableFille)
TLX_CLASS_IMPL(TSerialisableTrou)
TLX_CLASS_IMPL(TSerialisableTypes)
TLX_CLASS_IMPL(TSerialisableTypeInconnu)

std::vector<TClass> ClassesDesParametres(TSerializable& AObjet) {
    std::vector<TClass> classes;
    for (int32_t i = 0; i < AObjet.NombreParametres(); ++i)
        classes.push_back(AObjet.Parametre(i)->GetParametre()->ClassType());
    return classes;
}

TEST(Serializable, ParametersFollowTheInheritedThenTheOwnProperties) {
    TSerialisableFille objet(false);
    ASSERT_EQ(objet.NombreParametres(), 5);
    const char16_t* noms[] = {u"Nom", u"Compte", u"Actif", u"Rapport", u"Note"};
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(objet.Parametre(i)->GetNom(), noms[i]);
    EXPECT_EQ(ClassesDesParametres(objet),
              (std::vector<TClass>{&TParametreString::ClassInfo, &TParametreCardinal::ClassInfo,
                                   &TParametreBooleen::ClassInfo, &TParametreInterface::ClassInfo,
                                   &TParametreString::ClassInfo}));
    EXPECT_EQ(TSerialisableSansPropriete(false).NombreParametres(), 0);
}

TEST(Serializable, EachTypeFindsItsParameterClass) {
    TSerialisableTypes objet(false);
    EXPECT_EQ(ClassesDesParametres(objet),
              (std::vector<TClass>{&TParametreInteger::ClassInfo, &TParametreInt64::ClassInfo,
                                   &TParametreReal::ClassInfo, &TParametreSingle::ClassInfo,
                                   &TParametreDuree::ClassInfo, &TParametreDateTime::ClassInfo,
                                   &TParametreObject::ClassInfo, &TParametreObject::ClassInfo,
                                   &TParametreInterface::ClassInfo}));
}

TEST(Serializable, AClassThatCannotBeDescribedFailsAtEachUse) {
    const struct {
        const char* Cas;
        std::function<void()> Utiliser;
        const char16_t* Message;
    } cas[] = {
        {"skipped number", [] { TSerialisableTrou(false).NombreParametres(); },
         u"Les méta-informations de nom \"\" sont incomplètes ou manquantes."},
        {"type without parameter class", [] { TSerialisableTypeInconnu(false).Parametre(0); },
         u"Les méta-informations de nom \"TypeSansParametre\" sont incomplètes ou manquantes."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        for (int essai = 0; essai < 2; ++essai) {
            try {
                c.Utiliser();
                ADD_FAILURE() << "Exception expected";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), c.Message);
            }
        }
    }
}

TEST(Serializable, ListOfPublishedPropertiesLeavesAnEmptyEntryForASkippedNumber) {
    TListeProprietesPubliees liste(&TSerialisableTrou::ClassInfo);
    ASSERT_EQ(liste.Count(), 6u);
    EXPECT_EQ(liste[0]->ClasseParente, &TSerialisableEssai::ClassInfo);
    EXPECT_EQ(liste[3]->NomDuType, u"IResultat");
    EXPECT_EQ(liste[3]->Type, tkInterface);
    EXPECT_EQ(liste[4]->Libelle, u"");
    EXPECT_EQ(liste[4]->NomDuType, u"");
    EXPECT_EQ(liste[5]->Libelle, u"Loin");
    EXPECT_EQ(liste[5]->ClasseParente, &TSerialisableTrou::ClassInfo);
}

TEST(Serializable, CompleteFormIsEachParameterInNumberOrder) {
    TSerialisableEssai ecrit(false);
    ecrit.SetNom(u"é");
    ecrit.SetCompte(0x01020304);
    ecrit.SetActif(true);
    ecrit.SetRapport(new TErreur(u"x"));
    const TBytes octets = EcrireObjet(&ecrit, kCompletSerializable);
    EXPECT_EQ(octets, Chaine("TSERIALISABLEESSAI") + ParametreComplet("Nom", Hex("02 00 00 00 C3 A9")) +
                          ParametreComplet("Compte", Hex("04 03 02 01")) + ParametreComplet("Actif", Hex("01")) +
                          ParametreComplet("Rapport", Chaine("TERREUR") + Hex("00 00 00 00") + Chaine("x")));

    TSerialisableEssai::ClassInfo.DeclarerMetaInfoClasse();
    std::unique_ptr<TObject> objet(LireObjet(octets, kCompletSerializable));
    auto* lu = dynamic_cast<TSerialisableEssai*>(objet.get());
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetNom(), u"é");
    EXPECT_EQ(lu->GetCompte(), 0x01020304u);
    EXPECT_TRUE(lu->GetActif());
    ASSERT_TRUE(lu->GetRapport());
    String libelle;
    lu->GetRapport()->GetLibelle(libelle);
    EXPECT_EQ(libelle, u"x");
}

TEST(Serializable, AccessorsCheckTheNumberAndTheType) {
    TSerialisableEssai objet(false);
    EXPECT_THROW(objet.GetCardinal(0), EInvalidCast);
    EXPECT_THROW(objet.SetChaine(4, u"x"), ERangeError);
    EXPECT_THROW(objet.GetBooleen(-1), ERangeError);
    EXPECT_FALSE(objet.GetRapport());
}

TEST(Serializable, TraceHoldsTheParametersWhileTracingIsOn) {
    TSerialisableEssai objet(false);
    objet.SetCompte(42);
    TCustomTraceur traceur;
    const String trace = objet.Tracer(false, &traceur);
    EXPECT_NE(trace.find(u"TSerialisableEssai"), String::npos);
    EXPECT_NE(trace.find(u"Valeur = 42"), String::npos);
    EXPECT_NE(objet.DescriptionTrace(), u"");
    objet.SetTracageActif(false);
    EXPECT_EQ(objet.DescriptionTrace(), u"");
    EXPECT_EQ(objet.Tracer(false, &traceur).find(u"Valeur"), String::npos);
}

} // namespace
