#pragma once
// The base of engine objects whose changes follow the application's commit mode (the
// relaxations, the management of violations): a persistent object's changes are applied
// locally, sent to the server or refused as the application says; another's are always local.

#include "host/ModeCommit.h"

class TPersistable {
public:
    explicit TPersistable(bool AEstPersistant) : FEstPersistant(AEstPersistant) {}
    TPersistable(const TPersistable&) = delete;
    TPersistable& operator=(const TPersistable&) = delete;
    virtual ~TPersistable() { FEstPersistant = false; }

    // Asked of the application each time: its mode may change between two calls. Refused
    // when the application has no commit mode.
    TypeModeCommit GetModeCommit() const;

    bool FEstPersistant;
};
