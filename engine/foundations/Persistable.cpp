#include "engine/foundations/Persistable.h"

TypeModeCommit TPersistable::GetModeCommit() const {
    if (!FEstPersistant) return cCommitLocal;
    ComPtr<IModeCommit> mode = ::GetModeCommit();
    return mode ? mode->GetModeCommit() : cCommitInterdit;
}
