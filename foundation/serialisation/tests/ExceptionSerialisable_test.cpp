#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "foundation/serialisation/tests/Octets.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

const TypeClasseFormatSerialisation kCompletExceptionSerialisable = &TFSComplet::ClassInfo;

int g_declarations = 0;

// Overrides a class method; its subclass inherits the override.
class EDeclarationComptee : public EExceptionSerialisable {
    TLX_EXCEPTION(EDeclarationComptee, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
    static void DeclarerInstanciateurs(TClasseExceptionSerialisable Self, IMetaInfoClasse* AMetaInfo) {
        ++g_declarations;
        EExceptionSerialisable::DeclarerInstanciateurs(Self, AMetaInfo);
    }
};
TLX_DECLARE_EXCEPTION(EDeclarationCompteeFille, EDeclarationComptee)
TLX_DECLARE_EXCEPTION(EExceptionTest, EExceptionSerialisable)

TLX_CLASS_IMPL(EDeclarationComptee)
TLX_CLASS_IMPL(EDeclarationCompteeFille)
TLX_CLASS_IMPL(EExceptionTest)

TEST(ExceptionSerialisable, IsItsClassIdentityThenItsMessage) {
    EExceptionTest e(u"élève");
    TMemoryStream flux;
    TBinaryFormatter(nullptr, true, &flux, false).WriteObject(&e, kCompletExceptionSerialisable);
    EXPECT_EQ(Contenu(flux), Hex("0E 00 00 00 45 45 58 43 45 50 54 49 4F 4E 54 45 53 54" // "EEXCEPTIONTEST"
                                 "07 00 00 00 C3 A9 6C C3 A8 76 65"));
}

TEST(ExceptionSerialisable, ReadBackItRaisesItsOwnClassWithItsMessage) {
    EExceptionTest::ClassInfo.DeclarerMetaInfoClasse();
    EExceptionTest original(u"refusé");
    TMemoryStream flux;
    TBinaryFormatter(nullptr, true, &flux, false).WriteObject(&original, kCompletExceptionSerialisable);
    flux.SetPosition(0);
    std::unique_ptr<TObject> lu(TBinaryFormatter(nullptr, true, &flux, false).ReadObject(kCompletExceptionSerialisable));
    ASSERT_TRUE(Is<Exception>(lu.get()));
    EXPECT_EQ(flux.Position(), flux.Size());
    try {
        static_cast<Exception*>(lu.get())->Raise();
    } catch (const EExceptionTest& e) {
        EXPECT_EQ(e.Message(), u"refusé");
        EXPECT_STREQ(e.what(), "refusé");
    } catch (...) {
        ADD_FAILURE() << "EExceptionTest expected";
    }
}

TEST(ExceptionSerialisable, ReadingReplacesTheMessage) {
    TMemoryStream flux;
    Remplir(flux, Hex("03 00 00 00 6E 65 77"));
    EExceptionSerialisable e(u"ancien message");
    TBinaryFormatter f(nullptr, true, &flux, false);
    DeserialiserContenu(kCompletExceptionSerialisable, &e, &f);
    EXPECT_EQ(e.Message(), u"new");
}

TEST(ExceptionSerialisable, AnswersItsInterfacesWithoutCounting) {
    EExceptionSerialisable e(u"m");
    IInterface* i = InterfaceDe(&e);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->_AddRef(), 1);
    EXPECT_EQ(i->_Release(), 1);
    EXPECT_TRUE(Supports<IFSComplet>(i));
    EXPECT_TRUE(Supports<IAvecMetaInfoClasse>(i));
    EXPECT_EQ(ObjetDe(i), &e);
    void* autre = &e;
    EXPECT_EQ(i->QueryInterface(IInstanciateur::IID, &autre), E_NOINTERFACE);
    EXPECT_EQ(autre, nullptr);

    ComPtr<IMetaInfoClasse> meta;
    Supports<IAvecMetaInfoClasse>(i)->GetMetaInfoClasse(meta);
    EXPECT_EQ(meta->GetClasse(), ClassOf<EExceptionSerialisable>());
}

TEST(ExceptionSerialisable, DeclaringTheClassTwiceAddsTheInstantiatorOnce) {
    g_declarations = 0;
    TClasseExceptionSerialisable fille = &EDeclarationCompteeFille::ClassInfo; // used by this test only
    ComPtr<IMetaInfoClasse> entree = fille->DeclarerMetaInfoClasse();
    fille->DeclarerMetaInfoClasse();
    EXPECT_EQ(g_declarations, 1); // the parent's override, inherited, and once only
    std::unique_ptr<TObject> cree(Supports<IInstanciateur>(entree)->Instancier());
    ASSERT_TRUE(Is<EDeclarationCompteeFille>(cree.get()));
    EXPECT_EQ(static_cast<Exception*>(cree.get())->Message(), u"");
}

} // namespace
