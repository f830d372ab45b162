#include "data/persistence/GestionnaireResultatVerrouillageFichier.h"

#include "data/persistence/ExceptionNet.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Erreur.h"

#include <sys/stat.h>
#include <unistd.h>

TLX_CLASS_IMPL(TCustomGestionnaireResultatVerrouillageFichier)

namespace {

// Read-only as the file itself says (no write permission for anyone, as the read-only
// attribute would) or for this process (permissions, a read-only file system).
bool LectureSeule(const std::string& AChemin, const struct stat& AEtat) {
    return (AEtat.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(AChemin.c_str(), W_OK) != 0;
}

} // namespace

void TCustomGestionnaireResultatVerrouillageFichier::ApresVerrouillage(TNetBase*, uint8_t) {}

void TCustomGestionnaireResultatVerrouillageFichier::DeclencherErreurVerrouillage(TNetBase*, const String& AFichier,
                                                                                 bool AAfficher) {
    const std::string chemin = ToUtf8(AFichier);
    struct stat etat {};
    String texte;
    if (::stat(chemin.c_str(), &etat) == 0)
        texte = Format(LectureSeule(chemin, etat) ? SBaseLectureSeule : SBaseEnCoursUtilisation, AFichier);
    else
        texte = Format(SDroitsEcritureBase, AFichier);
    if (AAfficher && !Silencieux)
        MessageSimple(true, texte, String(), GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, nullptr, true, true);
    throw EExceptionVerrouillageFichier(ComPtr<IResultat>(new TErreur(texte)).get());
}
