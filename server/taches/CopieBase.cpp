#include "server/taches/CopieBase.h"

#include "data/persistence/NetBase.h"
#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"
#include "host/ApplicationVeltrane.h"
#include "platform/FileSystem.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Flushes the file's bytes to the disk and makes it private; False when either fails.
bool SynchroniserCopieBase(const std::string& AChemin) {
    const int fd = ::open(AChemin.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fchmod(fd, 0600) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

ComPtr<IErreur> ErreurCopieBase(const String& ANom, const String& ACause) {
    return ComPtr<IErreur>(new TErreur(Format(copie_base_messages::SCopieImpossible, ANom, ACause)));
}

} // namespace

ComPtr<IErreur> EnregistrerUneCopieSous(TNetBase* ANetBase, const String& ANom) {
    if (!ANetBase) return ErreurCopieBase(ANom, u"aucune base");
    const String partiel = ANom + copie_base_messages::SSuffixeEcriture;
    const std::string cheminPartiel = CheminSysteme(partiel);
    ::unlink(cheminPartiel.c_str());
    ComPtr<IResultat> resultat;
    try {
        ANetBase->EnregistrerUneCopieSous(partiel, resultat, false, TypeOptionsFichiersAnnexes{});
    } catch (const Exception& e) {
        ::unlink(cheminPartiel.c_str());
        return ErreurCopieBase(ANom, e.Message());
    }
    if (resultat && resultat->EstErreur()) {
        ::unlink(cheminPartiel.c_str());
        String libelle;
        resultat->GetLibelle(libelle);
        return ErreurCopieBase(ANom, libelle);
    }
    const std::string chemin = CheminSysteme(ANom);
    if (!SynchroniserCopieBase(cheminPartiel) || ::rename(cheminPartiel.c_str(), chemin.c_str()) != 0) {
        const String cause = SysErrorMessage(errno);
        ::unlink(cheminPartiel.c_str());
        return ErreurCopieBase(ANom, cause);
    }
    platform::SyncFolder(CheminSysteme(ExtractFilePath(ANom)));
    return nullptr;
}

bool RepertoireCopiesExiste(const String& ARepertoire) {
    std::error_code erreur;
    return !ARepertoire.empty() && std::filesystem::is_directory(CheminSysteme(ARepertoire), erreur);
}

bool CreerRepertoireCopies(const String& ARepertoire) {
    if (ARepertoire.empty()) return false;
    std::filesystem::path chemin(CheminSysteme(ARepertoire));
    std::filesystem::path partiel;
    for (const auto& element : chemin) {
        partiel /= element;
        if (partiel.empty() || element == "/") continue;
        if (::mkdir(partiel.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return RepertoireCopiesExiste(ARepertoire);
}

String CombinerChemin(const String& ARepertoire, const String& ANom) {
    return IncludeTrailingPathDelimiter(ARepertoire) + ANom;
}

void AfficherHorsService(const String& ATitre, const String& ATexte) {
    try {
        TApplicationVeltrane* application = GetApplicationVeltrane();
        if (!application->EstLanceEnServiceNT()) application->AfficherMessage(ATitre, ATexte);
    } catch (const Exception&) {
        // No application object: nobody to show it to.
    }
}
