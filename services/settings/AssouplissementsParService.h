#pragma once
// The engine's relaxations change their stored state through the calculator-parameters service
// of their base (so that the change is journaled and published like any other): this forwards
// the engine's relaxation operations to that service, found in the base's service list.
// Installed once for the process when a base's settings services are made.

#include "engine/constraints/Assouplissement.h"

class TAssouplissementsParService : public IServiceAssouplissements {
public:
    // Raise what the service raises, and when the base has no such service.
    void ModifierAssouplissement_SetActif(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre, bool AActif) override;
    void ModifierAssouplissement_SetNbViolations(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre,
                                                 uint8_t ANbViolations) override;
    void ModifierAssouplissement_SetSeuil1(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre, int8_t AVal) override;
    void ModifierAssouplissement_SetSeuils(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre, int8_t AVal1,
                                           int8_t AVal2) override;
};

// Makes the process's forwarder the engine's G_ServiceAssouplissements.
void InstallerAssouplissementsParService();
