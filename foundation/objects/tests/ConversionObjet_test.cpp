#include "foundation/objects/ConversionObjet.h"
#include "foundation/objects/ObjetInterfacable.h"

#include <gtest/gtest.h>

namespace {

// Classes of the casts: a virtual base, an interface, two leaves of one parent.
struct IMarque : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{5C0B1E2A-7D34-4B8E-9F61-2A3C4D5E6F70}");
};
class TParent : public TObjetInterfacable {
public:
    TParent() : TObjetInterfacable(false) {}
    int Valeur = 1;
};
class TMarque : public TParent, public virtual IMarque {
    TLX_INTERFACES(IMarque)
public:
    using inherited = TParent;
};
class TAutreFeuille : public TParent {};

TEST(ConversionObjet, AnswersAsDynamicCastOnEveryCallOfEveryClass) {
    TMarque marque;
    TAutreFeuille feuille;
    TParent parent;
    // Twice each: the second answer comes from the kept distance.
    for (int tour = 0; tour < 2; ++tour) {
        for (TObject* objet : {static_cast<TObject*>(&marque), static_cast<TObject*>(&feuille),
                               static_cast<TObject*>(&parent)}) {
            EXPECT_EQ(ConversionObjet<IMarque>(objet), dynamic_cast<IMarque*>(objet));
            EXPECT_EQ(ConversionObjet<TMarque>(objet), dynamic_cast<TMarque*>(objet));
            EXPECT_EQ(ConversionObjet<TParent>(objet), dynamic_cast<TParent*>(objet));
            EXPECT_EQ(ConversionObjet<TObjetInterfacable>(objet), dynamic_cast<TObjetInterfacable*>(objet));
        }
        EXPECT_NE(ConversionObjet<IMarque>(&marque), nullptr);
        EXPECT_EQ(ConversionObjet<IMarque>(&feuille), nullptr);
        EXPECT_EQ(ConversionObjet<TParent>(&feuille)->Valeur, 1);
    }
    EXPECT_EQ(ConversionObjet<TParent>(nullptr), nullptr);
}

} // namespace
