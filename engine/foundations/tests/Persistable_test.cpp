// A persistable object's commit mode: local unless persistent, then the application's, asked
// at each call.

#include "engine/foundations/Persistable.h"

#include "foundation/objects/DictionnaireExtensions.h"

#include <gtest/gtest.h>

namespace {

class TModeCommitEssai : public TObjetInterfacable, public virtual IModeCommit {
    TLX_CLASS(TModeCommitEssai, TObjetInterfacable)
    TLX_INTERFACES(IModeCommit)
public:
    TModeCommitEssai() : TObjetInterfacable(true) {}
    TypeModeCommit GetModeCommit() override { return Mode; }
    TypeModeCommit Mode = cCommitDistant;
};
TLX_CLASS_IMPL(TModeCommitEssai)

TEST(Persistable, ModeCommit) {
    TPersistable local(false);
    TPersistable persistant(true);
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
    EXPECT_EQ(local.GetModeCommit(), cCommitLocal);
    EXPECT_EQ(persistant.GetModeCommit(), cCommitInterdit);

    ComPtr<TModeCommitEssai> mode(new TModeCommitEssai);
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID, static_cast<IModeCommit*>(mode.get()));
    EXPECT_EQ(local.GetModeCommit(), cCommitLocal);
    EXPECT_EQ(persistant.GetModeCommit(), cCommitDistant);
    mode->Mode = cCommitInterdit;
    EXPECT_EQ(persistant.GetModeCommit(), cCommitInterdit);
    mode->Mode = cCommitLocal;
    EXPECT_EQ(persistant.GetModeCommit(), cCommitLocal);
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
}

} // namespace
