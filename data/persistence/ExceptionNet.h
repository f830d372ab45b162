#pragma once
// The failures of reading and writing bases. Each one carries the full report of the
// operation as a result tree (an EResultat), so that the report reaches the caller and,
// through the service layer, the client.
//
//     if (rapport) throw EExceptionAbandonLecture(ErreurInconnue, rapport.get());

#include "foundation/product/Version.h"
#include "foundation/serialisation/ExceptionLectureFichier.h"

// EExceptionNet, the root, and EExceptionLectureFichier are declared with the foundation's readers.

// Raised when: the user refused a choice (save-as file); a data block's read steps, or write
// steps, gave errors; a header or section could not be read from the stream; a file or a
// record could not be read; no formatter class accepts the file; a file that must exist is
// missing; the journal of a file could not be replayed after its conversion.
TLX_DECLARE_EXCEPTION(EExceptionAbandonUtilisateur, EExceptionNet)
TLX_DECLARE_EXCEPTION(EExceptionDeserializationNetDonnee, EExceptionNet)
TLX_DECLARE_EXCEPTION(EExceptionSerializationNetDonnee, EExceptionNet)
TLX_DECLARE_EXCEPTION(EExceptionLectureStream, EExceptionNet)
TLX_DECLARE_EXCEPTION(EExceptionFormatFichierInconnu, EExceptionNet)
TLX_DECLARE_EXCEPTION(EExceptionFichierManquant, EExceptionNet)
TLX_DECLARE_EXCEPTION(EExceptionLectureCommandesSurConversion, EExceptionNet)

// A write failed; the operating system refused a write or a flush; the disk is not ready.
TLX_DECLARE_EXCEPTION(EExceptionEcritureFichier, EExceptionNet)
TLX_DECLARE_EXCEPTION(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier)
TLX_DECLARE_EXCEPTION(EExceptionEcritureDisqueNonPret, EExceptionEcritureFichier)

// A command section could not be written; a stored table could not convert an article for
// writing, or an article read; a file could not be locked; a post-read controller refused
// the base; a pre-write controller refused the write.
TLX_DECLARE_EXCEPTION(EExceptionEcritureCommande, EExceptionNet)
TLX_DECLARE_EXCEPTION(EExceptionSerialisationArticle, EExceptionNet)
TLX_DECLARE_EXCEPTION(EExceptionDeserialisationArticle, EExceptionNet)
TLX_DECLARE_EXCEPTION(EExceptionVerrouillageFichier, EExceptionNet)
TLX_DECLARE_EXCEPTION(EExceptionControlePostLecture, EExceptionNet)
TLX_DECLARE_EXCEPTION(EExceptionControlePreEcriture, EExceptionNet)

enum TypeCauseAbandonLecture : uint8_t {
    PasDErreur,
    VersionUlterieure,  // the base was written by a later version
    ResterSilencieux,   // the read ends without a message
    CausePreRenseignee, // the message was given beforehand
    ErreurInconnue
};
TLX_ENUM(TypeCauseAbandonLecture, PasDErreur, VersionUlterieure, ResterSilencieux, CausePreRenseignee,
         ErreurInconnue)

// The read of a base is abandoned; its message and title are what the user is shown.
class EExceptionAbandonLecture : public EExceptionNet {
    TLX_EXCEPTION(EExceptionAbandonLecture, EExceptionNet)
public:
    using EExceptionNet::EExceptionNet;
    EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, IResultat* AResultat);

    void AffecterMessageEtTitre(const String& AMessage, const String& ATitre);
    // ResterSilencieux, and CausePreRenseignee with a message, leave message and title as
    // they are; any other cause gives the texts of an unreadable base.
    virtual void DeterminerMessageEtTitreSelonCause();

    TypeCauseAbandonLecture Cause() const { return FCause; }
    const String& Titre() const { return FTitre; }

protected:
    TypeCauseAbandonLecture FCause = PasDErreur;
    String FTitre;
};

// The base was written by a later version: the user is told to update.
class EExceptionAbandonLectureVersionUlterieure : public EExceptionAbandonLecture {
    TLX_EXCEPTION(EExceptionAbandonLectureVersionUlterieure, EExceptionAbandonLecture)
public:
    using EExceptionAbandonLecture::EExceptionAbandonLecture;
    // ACommandeMAJ: the application offers an update command, named in the message in place
    // of the web address.
    EExceptionAbandonLectureVersionUlterieure(const TypeVersion& AVersionLue, IResultat* AResultat,
                                              bool ACommandeMAJ, const String& AURLSiteWeb);

    void DeterminerMessageEtTitreSelonCause() override;

    const TypeVersion& VersionLue() const { return FVersionLue; }
    const String& URLSiteWeb() const { return FURLSiteWeb; }
    bool CommandeMAJ() const { return FCommandeMAJ; }

private:
    TypeVersion FVersionLue;
    String FURLSiteWeb;
    bool FCommandeMAJ = false;
};

// A read is abandoned so that the backup file is read instead.
class EExceptionAbandonPourRecuperationBackup : public EExceptionNet {
    TLX_EXCEPTION(EExceptionAbandonPourRecuperationBackup, EExceptionNet)
public:
    using EExceptionNet::EExceptionNet;
    EExceptionAbandonPourRecuperationBackup(const String& ANomFichierBackup, IResultat* AResultat)
        : EExceptionNet(AResultat), FNomFichierBackup(ANomFichierBackup) {}

    const String& NomFichierBackup() const { return FNomFichierBackup; }

private:
    String FNomFichierBackup;
};

// Answered by the exceptions after which the server must take the base out of service.
struct IArretServeurNecessaire : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{511D0675-E0BC-4961-9430-12E78C7B8C2E}");
};

// The server must stop serving the base (its journal could not be flushed).
class EExceptionArretServeurNecessaire : public EExceptionNet, public virtual IArretServeurNecessaire {
    TLX_EXCEPTION(EExceptionArretServeurNecessaire, EExceptionNet)
    TLX_INTERFACES(IArretServeurNecessaire)
public:
    using EExceptionNet::EExceptionNet;
};

namespace net_messages {
inline constexpr const char16_t* STitreLectureImpossible = u"Lecture de la base impossible";
inline constexpr const char16_t* SLectureImpossible = u"Lecture de ce fichier de données impossible !";
inline constexpr const char16_t* STitreMettreAJour = u"Mettez à jour %s !";
inline constexpr const char16_t* SInstallerDerniereVersion =
    u"Pour pouvoir ouvrir cette base, vous devez installer la dernière version de";
inline constexpr const char16_t* SAssistance = u"Assistance";
inline constexpr const char16_t* SMettreAJour = u"Mettre à jour %s";
} // namespace net_messages
