#include "foundation/serialisation/DictionnaireParametres.h"
#include "foundation/serialisation/ExceptionLectureFichier.h"
#include "foundation/serialisation/Parametres.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

TypeDomaine Domaine(StringView ATexte) {
    TypeDomaine d;
    d.FromString(ATexte);
    return d;
}

class DictionnaireParametres : public ::testing::Test {
protected:
    void SetUp() override {
        Ajouter(new TParametreBooleen(u"Booleen", true));
        Ajouter(new TParametreInteger(u"Integer", -7));
        Ajouter(new TParametreCardinal(u"Cardinal", 4000000000u));
        Ajouter(new TParametreString(u"Chaine", u"élève"));
        Ajouter(new TParametreReal(u"Real", 2.5));
        Ajouter(new TParametreDateTime(u"DateTime", 45000.25));
        Ajouter(new TParametreInt64(u"Int64", -(int64_t(1) << 40)));
        Ajouter(new TParametreDomaine(u"Domaine", Domaine(u"[1..5,8]")));
        Ajouter(new TParametreInteger(u"", 1)); // the single unnamed value
    }
    void Ajouter(TCustomParametre* AParametre) {
        Parametres.Add(AParametre->Nom, ComPtr<ICustomParametre>(AParametre));
    }

    TDictionnaireParametres Parametres;
};

TEST_F(DictionnaireParametres, TypedGettersAnswerTheValueOfTheirName) {
    const auto& p = Parametres;
    EXPECT_EQ(p.Count(), 9);
    EXPECT_EQ(p.GetBoolean(u"Booleen"), true);
    EXPECT_EQ(p.GetInteger(u"Integer"), -7);
    EXPECT_EQ(p.GetCardinal(u"Cardinal"), 4000000000u);
    EXPECT_EQ(p.GetChaine(u"Chaine"), u"élève");
    EXPECT_EQ(p.GetReal(u"Real"), 2.5);
    EXPECT_EQ(p.GetDateTime(u"DateTime").Valeur, 45000.25);
    EXPECT_EQ(p.GetInt64(u"Int64"), -(int64_t(1) << 40));
    EXPECT_EQ(p.GetDomaine(u"Domaine"), Domaine(u"[1..5,8]"));
    EXPECT_EQ(p.GetInteger(u""), 1);

    bool b = false;
    int32_t i = 0;
    uint32_t u = 0;
    String s;
    double r = 0;
    TDateTime d;
    int64_t i64 = 0;
    TypeDomaine dom;
    EXPECT_TRUE(p.TryGetBoolean(u"Booleen", b) && b);
    EXPECT_TRUE(p.TryGetInteger(u"Integer", i) && i == -7);
    EXPECT_TRUE(p.TryGetCardinal(u"Cardinal", u) && u == 4000000000u);
    EXPECT_TRUE(p.TryGetChaine(u"Chaine", s) && s == u"élève");
    EXPECT_TRUE(p.TryGetReal(u"Real", r) && r == 2.5);
    EXPECT_TRUE(p.TryGetDateTime(u"DateTime", d) && d.Valeur == 45000.25);
    EXPECT_TRUE(p.TryGetInt64(u"Int64", i64) && i64 == -(int64_t(1) << 40));
    EXPECT_TRUE(p.TryGetDomaine(u"Domaine", dom) && dom == Domaine(u"[1..5,8]"));

    EXPECT_EQ(p.GetParametre(u"Real")->ClassType(), ClassOf<TParametreReal>());
    EXPECT_EQ(p.GetParametre(u"Absent"), nullptr);
}

TEST_F(DictionnaireParametres, AMissingNameLeavesTheVariableOrRaises) {
    struct TCas {
        const char* Nom;
        const char16_t* Cle;
    };
    const TCas cas[] = {{"absent", u"Absent"}, {"case counts", u"integer"}, {"no trimming", u"Integer "}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        int32_t valeur = 42;
        EXPECT_FALSE(Parametres.TryGetInteger(c.Cle, valeur));
        EXPECT_EQ(valeur, 42);
        try {
            Parametres.GetInteger(c.Cle);
            ADD_FAILURE() << "no exception";
        } catch (const EExceptionLectureFichier& e) {
            EXPECT_EQ(e.Message(), u"Nom de paramètres inconnu");
            ASSERT_TRUE(e.Resultat());
            EXPECT_TRUE(e.Resultat()->EstErreur());
            String libelle;
            e.Resultat()->GetLibelle(libelle);
            EXPECT_EQ(libelle, u"Nom de paramètres inconnu");
        }
    }
}

TEST_F(DictionnaireParametres, AParameterOfAnotherClassIsAnInvalidCast) {
    struct TCas {
        const char* Nom;
        std::function<void()> Lire;
    };
    const TCas cas[] = {
        {"Integer as Cardinal", [this] { Parametres.GetCardinal(u"Integer"); }},
        {"Real as DateTime", [this] { Parametres.GetDateTime(u"Real"); }},
        {"DateTime as Real",
         [this] {
             double r;
             Parametres.TryGetReal(u"DateTime", r);
         }},
        {"Domaine as Int64",
         [this] {
             int64_t v;
             Parametres.TryGetInt64(u"Domaine", v);
         }},
        {"Chaine as Boolean", [this] { Parametres.GetBoolean(u"Chaine"); }},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        try {
            c.Lire();
            ADD_FAILURE() << "no exception";
        } catch (const EInvalidCast& e) {
            EXPECT_EQ(e.Message(), u"Transtypage de classe incorrect");
        }
    }
}

TEST_F(DictionnaireParametres, FillingAndEnumerating) {
    EXPECT_THROW(Parametres.Add(u"Integer", ComPtr<ICustomParametre>(new TParametreInteger(u"Integer", 2))),
                 EListError);
    EXPECT_EQ(Parametres.GetInteger(u"Integer"), -7); // the first one stays

    Parametres.AddOrSetValue(u"Integer", ComPtr<ICustomParametre>(new TParametreInteger(u"Integer", 2)));
    EXPECT_EQ(Parametres.GetInteger(u"Integer"), 2);
    Parametres.Remove(u"Integer");
    EXPECT_FALSE(Parametres.ContainsKey(u"Integer"));

    int32_t nombre = 0;
    for (const auto& [nom, parametre] : Parametres) {
        EXPECT_EQ(parametre->GetNom(), nom);
        ++nombre;
    }
    EXPECT_EQ(nombre, Parametres.Count());
    Parametres.Clear();
    EXPECT_EQ(Parametres.Count(), 0);
}

} // namespace
