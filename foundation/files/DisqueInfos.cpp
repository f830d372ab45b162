#include "foundation/files/DisqueInfos.h"

#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"

#include <cerrno>
#include <iterator>

TLX_CLASS_IMPL(TDisqueInfos)

namespace {

// One text per status; the others take the system's message for the failure met.
constexpr const char16_t* MessagesStatut[] = {
    RS_Inconnu, u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"",
};
static_assert(std::size(MessagesStatut) == DS_NetworkUnReachable + 1);

// The failures of reading a folder, as the drive states they stand for.
EDiskStatus StatutDeErreur(int AErreur) {
    switch (AErreur) {
    case 0:
        return DS_DiskHasFiles;
    case ENODATA:
        return DS_DiskIsEmpty;
    case ENOENT:
    case ENOTDIR:
        return DS_PathNotFound;
    case ENOMEDIUM:
        return DS_NoDiskInDrive;
    case EIO:
        return DS_DiskIsUnAccessible;
    case ENOSPC:
    case EDQUOT:
        return DS_DiskIsFull;
    case ENETUNREACH:
    case ENETDOWN:
    case EHOSTUNREACH:
    case EHOSTDOWN:
    case ECONNABORTED:
    case ECONNRESET:
    case ENOTCONN:
    case ETIMEDOUT:
    case ESTALE:
        return DS_NetworkUnReachable;
    case EUCLEAN:
        return DS_DiskIsCorrupted;
    case EMEDIUMTYPE:
        return DS_DiskIsUnFormatted;
    case EROFS:
        return DS_DiskIsWriteProtected;
    default:
        return DS_UnKnown;
    }
}

// "//server/share" of "//server/share/...", with the path's own separator.
String PartieReseau(const String& AChemin) {
    const char16_t separateur = AChemin[0];
    const size_t finServeur = AChemin.find(separateur, 2);
    if (finServeur == String::npos) return AChemin;
    return AChemin.substr(0, AChemin.find(separateur, finServeur + 1));
}

String SansSeparateurFinal(String AChemin) {
    while (AChemin.size() > 1 && AChemin.back() == PathDelim) AChemin.pop_back();
    return AChemin;
}

String LecteurDe(const String& ALecteurOuChemin, bool AEstUnLecteur) {
    return AEstUnLecteur ? ALecteurOuChemin : TDisqueInfos::PartieLecteur(ALecteurOuChemin);
}

} // namespace

TDisqueInfos::TDisqueInfos(const String& ALecteurOuChemin) : FStrLecteur(PartieLecteur(ALecteurOuChemin)) {}

String TDisqueInfos::PartieLecteur(const String& AChemin) {
    if (TFile::EstCheminUNC(AChemin)) return PartieReseau(AChemin);
    if (!EstCheminAbsolu(AChemin)) return {};
    const auto montages = platform::CurrentMounts();
    const auto* montage =
        platform::MountOf(montages, CheminSysteme(SansSeparateurFinal(ExpandFileName(AChemin))));
    return montage ? CheminDeSysteme(montage->mountPoint) : String(u"/");
}

EDiskStatus TDisqueInfos::GetStatutDisque(const String& ALecteurOuChemin, String* AMessage,
                                          bool AEstUnLecteur) {
    // No system box can open for a missing medium here: no error mode to switch around the probe.
    const String lecteur = LecteurDe(ALecteurOuChemin, AEstUnLecteur);
    const int erreur = platform::ProbeFolder(CheminSysteme(lecteur));
    const EDiskStatus statut = StatutDeErreur(erreur);
    if (AMessage && erreur != 0) {
        const StringView texte = MessagesStatut[statut];
        *AMessage = (texte.empty() ? SysErrorMessage(erreur) : String(texte)) +
                    Format(u" (%s)", IncludeTrailingPathDelimiter(lecteur));
    }
    return statut;
}

EDiskStatus TDisqueInfos::GetStatutDisque(String* AMessage) const {
    return GetStatutDisque(FStrLecteur, AMessage, true);
}

platform::DriveType TDisqueInfos::GetTypeDisque(const String& ALecteurOuChemin, bool AEstUnLecteur) {
    const String lecteur = LecteurDe(ALecteurOuChemin, AEstUnLecteur);
    if (!EstCheminAbsolu(lecteur) || TFile::EstCheminUNC(lecteur)) return platform::DRIVE_NO_ROOT_DIR;
    const std::string racine = CheminSysteme(SansSeparateurFinal(ExpandFileName(lecteur)));
    const auto montages = platform::CurrentMounts();
    const auto* montage = platform::MountOf(montages, racine);
    if (!montage || montage->mountPoint != racine) return platform::DRIVE_NO_ROOT_DIR;
    return platform::DriveTypeOf(*montage);
}

platform::DriveType TDisqueInfos::GetTypeDisque() const {
    return GetTypeDisque(FStrLecteur, true);
}

bool TDisqueInfos::LeDisqueEstPret(const String& ALecteurOuChemin, String* AMessage, bool AEstUnLecteur) {
    switch (GetStatutDisque(ALecteurOuChemin, AMessage, AEstUnLecteur)) {
    case DS_Success:
    case DS_FileNotFound:
    case DS_DiskHasFiles:
    case DS_DiskIsEmpty:
    case DS_DiskIsFull:
        return true;
    default:
        return false;
    }
}

bool TDisqueInfos::LeDisqueEstPret(String* AMessage) const {
    return LeDisqueEstPret(FStrLecteur, AMessage, true);
}
