#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/serialisation/Erreur.h"
#include "transport/orders/ParametresTransport.h"
#include "transport/orders/tests/OctetsOrdres.h"

#include <cmath>
#include <functional>
#include <memory>

namespace {

const TypeClasseFormatSerialisation kComplet = &TFSComplet::ClassInfo;

TEST(ParametresTransport, CompleteFormBytesAndReadBack) {
    const struct {
        const char* Cas;
        std::function<TCustomParametre*()> Creer;
        const char* Identite;
        TBytes Valeur;
    } cas[] = {
        {"single", [] { return new TParametreSingle(u"S", 1.5f); }, "TPARAMETRESINGLE", Hex("00 00 00 00 00 00 F8 3F")},
        {"duration", [] { return new TParametreDuree(u"D", TypeDuree(0.25)); }, "TPARAMETREDUREE",
         Hex("00 00 00 00 00 00 D0 3F")},
        {"no interface", [] { return new TParametreInterface(u"I", nullptr); }, "TPARAMETREINTERFACE", Chaine("NIL")},
        {"result", [] { return new TParametreInterface(u"I", ComPtr<IInterface>(new TErreur(u"x"))); },
         "TPARAMETREINTERFACE", Chaine("TERREUR") + Hex("00 00 00 00") + Chaine("x")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        ComPtr<ICustomParametre> ecrit(c.Creer());
        const TBytes octets = EcrireObjet(ecrit->GetParametre(), kComplet);
        EXPECT_EQ(octets, Chaine(c.Identite) + ParametreComplet(std::string(1, char(ecrit->GetNom()[0])), c.Valeur));
        std::unique_ptr<TObject> lu(LireObjet(octets, kComplet));
        ASSERT_TRUE(Is<TCustomParametre>(lu.get()));
        EXPECT_EQ(EcrireObjet(lu.get(), kComplet), octets);
    }
}

TEST(ParametresTransport, ASingleTravelsAsADoubleAndIsNarrowedOnReading) {
    TMemoryStream flux;
    Remplir(flux, Hex("9A 99 99 99 99 99 F1 3F")); // 1.1 as a double
    TBinaryFormatter formateur(nullptr, true, &flux, false);
    EXPECT_EQ(TMethodesSingle::Deserialiser(&formateur, kComplet), 1.1f);
}

TEST(ParametresTransport, NullValues) {
    EXPECT_TRUE(TMethodesDuree::EstValeurNulle(TypeDuree::Nan()));
    EXPECT_FALSE(TMethodesDuree::EstValeurNulle(TypeDuree(0)));
    EXPECT_TRUE(TMethodesSingle::EstValeurNulle(std::nanf("")));
    EXPECT_TRUE(TMethodesInterface::EstValeurNulle(nullptr));
}

TEST(ParametresTransport, InterfacesCompareByReferenceAndMode1Reverses) {
    ComPtr<IInterface> a(new TErreur(u"a")), b(new TErreur(u"b"));
    if (b.get() < a.get()) std::swap(a, b);
    EXPECT_EQ(TMethodesInterface::Comparer(a, b, 0, nullptr), -1);
    EXPECT_EQ(TMethodesInterface::Comparer(a, b, 1, nullptr), 1);
    EXPECT_EQ(TMethodesInterface::Comparer(a, a, 1, nullptr), 0);
}

TEST(ParametresTransport, InterfaceTraces) {
    TCustomTraceur traceur;
    EXPECT_NE(TMethodesInterface::Tracer(nullptr, false, &traceur).find(u"NIL"), String::npos);
    const String trace = TMethodesInterface::Tracer(ComPtr<IInterface>(new TErreur(u"a")), false, &traceur);
    EXPECT_NE(trace.find(u"Interface non traçable"), String::npos);
    EXPECT_NE(TMethodesDuree::Tracer(TypeDuree(1.5), false, &traceur).find(u"1.5 soit 1 jour 12 heures"),
              String::npos);
}

} // namespace
