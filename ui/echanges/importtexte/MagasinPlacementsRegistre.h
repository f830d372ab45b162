#pragma once
// Window placements kept in the settings store, in the running user's part, under the program's
// key ("Software\Veltrane\" and the placement's key).

#include "ui/shell/PlacementFenetres.h"

class TMagasinPlacementsRegistre : public IMagasinPlacements {
public:
    QString Lire(const QString& ACle, const QString& ANom) override;
    void Ecrire(const QString& ACle, const QString& ANom, const QString& AValeur) override;
    // The process's one store.
    static TMagasinPlacementsRegistre& Instance();
};
