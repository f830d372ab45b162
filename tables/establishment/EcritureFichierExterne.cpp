#include "tables/establishment/EcritureFichierExterne.h"

#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Streams.h"
#include "platform/ProgressiveReplacement.h"

#include <sys/stat.h>

bool EcrireContenuFichierExterne(const String& AChemin, TStream& AFlux, unsigned AMode, bool AGarderDroits,
                                 bool AExclusif) {
    const std::string chemin = CheminSysteme(AChemin);
    struct stat etat {};
    if (AExclusif && ::lstat(chemin.c_str(), &etat) == 0) return false;
    platform::ProgressiveReplacement nouveau;
    if (!nouveau.Open(chemin, AMode, AGarderDroits)) return false;
    const int64_t position = AFlux.Position();
    AFlux.SetPosition(0);
    bool reussi = true;
    char tampon[65536];
    int64_t ecrits = 0;
    for (int32_t lus; reussi && (lus = AFlux.Read(tampon, sizeof tampon)) > 0; ecrits += lus)
        reussi = nouveau.Write(tampon, size_t(lus), ecrits);
    AFlux.SetPosition(position);
    return reussi && nouveau.Commit();
}
