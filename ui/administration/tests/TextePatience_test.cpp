// The text of a wait window, for the tests whose server fixture cannot include the window's
// header beside its own.

#include "ui/formes/VqEcranPatience.h"

#include <optional>

std::optional<QString> TexteFichePatience(const QObject* AObjet) {
    if (auto* f = dynamic_cast<const TFichePatience*>(AObjet)) return f->Texte();
    return std::nullopt;
}
