// A base and its companion files added to a zip archive.

#include "data/persistence/CompresseurZip.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FichierNetBase.h"
#include "data/persistence/FichiersAnnexes.h"
#include "data/persistence/NetBase.h"
#include "foundation/serialisation/Erreur.h"

bool TNetBase::AjouterAuZip(TCompresseurZip* ACompresseur, std::span<const String> AExtensions,
                            bool AExclusion, bool ARepertoire) {
    // A base without a file object: its file as it lies on the disk.
    if (!FFichier)
        return AjouterFichierBaseAuZip(FNomFichier, ACompresseur, AExtensions, ARepertoire, AExclusion);
    const std::vector<String> annexes =
        ListerFichiersAnnexes(FNomFichier, AExtensions, FFichier.get(), ARepertoire, AExclusion);
    return ZipperFichiersBase(ACompresseur, annexes, FFichier.get());
}

bool TNetBase::AjouterFichierBaseAuZip(const String& ANomFichier, TCompresseurZip* ACompresseur,
                                       std::span<const String> AExtensions, bool ARepertoire,
                                       bool AExclusion) {
    bool tout = false;
    try {
        tout = ACompresseur->AjouterFichier(ANomFichier, false);
    } catch (const Exception& e) {
        throw EExceptionNet(ComPtr<IResultat>(new TErreur(e.Message())).get());
    }
    const std::vector<String> annexes =
        ListerFichiersAnnexes(ANomFichier, AExtensions, nullptr, ARepertoire, AExclusion);
    return ZipperFichiersBase(ACompresseur, annexes, nullptr) && tout;
}
