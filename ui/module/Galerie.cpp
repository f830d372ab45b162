// The gallery program: loads the window module this build made, as the server loads it (a
// trusted file of its folder), and asks it to render a gallery.
//
//   tlx_galerie <gallery> <folder> [font family]

#include "host/ChargeurModuleFenetres.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <galerie> <dossier> [police]\n", argv[0]);
        return 2;
    }
    std::string erreur;
    const TlxModuleFenetres* table = ChargerModuleFenetres(TLX_DOSSIER_FENETRES, erreur);
    if (!table) {
        std::fprintf(stderr, "%s\n", erreur.c_str());
        return 1;
    }
    return table->RendreGalerie(argv[1], argv[2], argc > 3 ? argv[3] : nullptr);
}
