#pragma once
// The state of a drive: ready, empty, full, unreachable... with a message for the user.
//
// A drive is a mounted file system (platform/Volumes.h). The drive part of a path is:
// - for a network name ("//server/share/..." or "\\server\share\..."), its two separators
//   with the server and share names;
// - for an absolute path, the mount point of the file system that holds it;
// - empty for a relative path.
// The class methods take a drive or a path (AEstUnLecteur False: its drive part is taken
// first); an object answers for the drive part of the path it was created with.

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/TypeInfo.h"
#include "platform/Volumes.h"

enum EDiskStatus : uint8_t {
    DS_UnKnown,
    DS_Success,
    DS_FileNotFound,
    DS_PathNotFound,
    DS_DriveIsInvalid,
    DS_DiskHasFiles,
    DS_DiskIsEmpty,
    DS_NoDiskInDrive,
    DS_DiskIsUnAccessible,
    DS_DiskIsFull,
    DS_DiskIsCorrupted,
    DS_DiskIsUnFormatted,
    DS_DiskIsWriteProtected,
    DS_NetworkUnReachable,
};
TLX_ENUM(EDiskStatus, DS_UnKnown, DS_Success, DS_FileNotFound, DS_PathNotFound, DS_DriveIsInvalid,
         DS_DiskHasFiles, DS_DiskIsEmpty, DS_NoDiskInDrive, DS_DiskIsUnAccessible, DS_DiskIsFull,
         DS_DiskIsCorrupted, DS_DiskIsUnFormatted, DS_DiskIsWriteProtected, DS_NetworkUnReachable)

inline constexpr const char16_t* RS_Inconnu = u"Le disque est inaccessible.";

class TDisqueInfos : public TObject {
    TLX_CLASS(TDisqueInfos, TObject)
public:
    explicit TDisqueInfos(const String& ALecteurOuChemin);

    static String PartieLecteur(const String& AChemin);

    // Reads one entry of the drive's root and maps the failure met, if any, to a status:
    // DS_DiskHasFiles when an entry was read. When the read failed and AMessage is given,
    // it receives the status's text (or the system's message for the failure) followed by
    // " (drive/)". Never raises.
    static EDiskStatus GetStatutDisque(const String& ALecteurOuChemin, String* AMessage = nullptr,
                                       bool AEstUnLecteur = false);
    EDiskStatus GetStatutDisque(String* AMessage = nullptr) const;

    // The type of the drive; DRIVE_NO_ROOT_DIR when the drive is not a mount point.
    static platform::DriveType GetTypeDisque(const String& ALecteurOuChemin, bool AEstUnLecteur = false);
    platform::DriveType GetTypeDisque() const;

    // True for DS_Success, DS_FileNotFound, DS_DiskHasFiles, DS_DiskIsEmpty and DS_DiskIsFull.
    static bool LeDisqueEstPret(const String& ALecteurOuChemin, String* AMessage = nullptr,
                                bool AEstUnLecteur = false);
    bool LeDisqueEstPret(String* AMessage = nullptr) const;

    const String& Lecteur() const { return FStrLecteur; }

private:
    String FStrLecteur;
};
