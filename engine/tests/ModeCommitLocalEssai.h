#pragma once
// The application's commit mode for engine tests and benchmarks that write through the base's
// services: installed when the process has none, taken off again by the guard that installed it.

#include "foundation/objects/DictionnaireExtensions.h"
#include "host/ModeCommit.h"

class TModeCommitLocalEssai {
public:
    TModeCommitLocalEssai() {
        if (::GetModeCommit()) return;
        FModeCommit = ComPtr<TModeCommitApplication>(new TModeCommitApplication);
        TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID,
                                                           static_cast<IModeCommit*>(FModeCommit.get()));
    }
    ~TModeCommitLocalEssai() {
        if (FModeCommit) TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
    }
    TModeCommitLocalEssai(const TModeCommitLocalEssai&) = delete;
    TModeCommitLocalEssai& operator=(const TModeCommitLocalEssai&) = delete;

private:
    ComPtr<TModeCommitApplication> FModeCommit;
};
