// The gallery's server: its listening settings as a fresh server holds them, out of service. In
// a unit of its own, apart from the windows' headers.

#include "server/application/tests/ServeurEssai.h"

IServeur* ServeurGalerie() {
    static essaiapplication::TServeurEssai serveur;
    return &serveur;
}
