#include "data/settings/ParametreObject.h"
#include "foundation/serialisation/CustomParametre.h"

#include <gtest/gtest.h>

namespace {

int g_detruits = 0;

class TObjetCompte : public TObject {
public:
    ~TObjetCompte() override { ++g_detruits; }
};

TEST(ParametreObject, OwnsItsValueAndFreesTheReplacedOne) {
    g_detruits = 0;
    {
        ComPtr<ICustomParametre> p(new TParametreObject(u"O", new TObjetCompte));
        auto* parametre = static_cast<TParametreObject*>(p->GetParametre());
        EXPECT_TRUE(parametre->LibererValeur);
        parametre->SetValeur(new TObjetCompte);
        EXPECT_EQ(g_detruits, 1);
    }
    EXPECT_EQ(g_detruits, 2);
}

TEST(ParametreObject, ACopySharesTheObjectWithoutOwningIt) {
    g_detruits = 0;
    {
        ComPtr<ICustomParametre> source(new TParametreObject(u"O", new TObjetCompte));
        ComPtr<ICustomParametre> copie(TParametreObject::ClassInfo.Construire(u"", true));
        copie->GetParametre()->Assign(source->GetParametre());
        auto* p = static_cast<TParametreObject*>(copie->GetParametre());
        EXPECT_EQ(p->GetValeur(), static_cast<TParametreObject*>(source->GetParametre())->GetValeur());
        EXPECT_EQ(p->Nom, u"O");
        EXPECT_FALSE(p->LibererValeur);
    }
    EXPECT_EQ(g_detruits, 1);
}

TEST(ParametreObject, TheObjectClassEntryLeadsToIt) {
    auto lien = Supports<IAvecClasseParametre>(TSingletonMetaInfo::GetMetaInfoClasse(&TObject::ClassInfo));
    ASSERT_TRUE(lien);
    ComPtr<IMetaInfoClasse> classe;
    lien->GetMetaInfoClasseParametre(classe);
    ASSERT_TRUE(classe);
    EXPECT_EQ(classe->GetClasse(), &TParametreObject::ClassInfo);
}

} // namespace
