#pragma once
// What the net base relies on of its base file: the object that holds the file of one base
// (its sections, its journal, its locking). The file layer implements it; the base's
// customisation creates it. The same object answers IFichierNetBaseFormatter (its name and
// the formatter over its stream, for the net formatters) and INetEnvoiPartiel (partial
// sending on every block registered with it).

#include "data/persistence/FichierReseau.h"
#include "data/xi/TransactionBase.h"

#include <span>
#include <vector>

class TBinaryFormatterWithSize;
class TCompresseurZip;
class TCustomNetDonnee;
class TGestionnaireInvocateursMultiples;
class TNetBase;
struct IProgression;
struct IResultat;

struct IFichierNetBase : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{2383A4CD-9EA5-4F6E-8BBD-B02975A063AF}");
    // The full file name.
    virtual void SetNom(const String& ANom) = 0;
    virtual String GetNom() = 0;
    virtual String GetNomAffichage() = 0;
    // Associates the file with a new name; a result means refused, and the old name stays.
    virtual void Renommer(const String& ANom, bool AFlag, ComPtr<IResultat>& AResultat) = 0;
    // Companion files are handled with the base file.
    virtual bool GereFichiersAnnexes() = 0;
    // The kind of the file, which selects its open operation.
    virtual int32_t GetGenre() = 0;
    virtual bool PeutSupprimerHomonymes() = 0;
    // The TFichierReseau holding the open file; nil while closed. Setting one frees nothing:
    // the read-stream providers lend the file a memory copy and take it back. The file frees
    // the one it holds when it closes.
    virtual TFichierReseau* GetFichierReseau() = 0;
    virtual void SetFichierReseau(TFichierReseau* AFichier) = 0;
    // Copies the base file itself, then its journal part.
    virtual void CopierVers(const String& ACible, ComPtr<IResultat>& AResultat) = 0;
    virtual void CopierJournalVers(const String& ACible, bool AFlag, ComPtr<IResultat>& AResultat) = 0;
    virtual void EcrireDansFormatter(TBinaryFormatterWithSize* AFormateur) = 0;
    virtual bool AjouterAuZip(TCompresseurZip* ACompresseur) = 0;
    // Creates the file and opens it; opens an existing file. A result means failure.
    virtual void Creer(TModeOuvertureFichier AMode, ComPtr<IResultat>& AResultat) = 0;
    virtual void Ouvrir(TModeOuvertureFichier AMode, bool AFlag, ComPtr<IResultat>& AResultat) = 0;
    virtual void FermerFichier() = 0;
    // Raises EExceptionEcritureFichierPhysique when the system refuses.
    virtual void FlushFichier() = 0;
    // Raises on failure.
    virtual void Reouvrir(bool AFlag) = 0;
    // The block takes part in the file's reads and writes (until it is destroyed).
    virtual void EnregistrerNetDonnee(TCustomNetDonnee* ANetDonnee) = 0;
    virtual bool EcrituresEnAttente() = 0;
    // Appends command sections to the journal.
    virtual void EcrireCommandes(std::span<const TypeCommandeSerialisee> ACommandes) = 0;
    virtual void SetInvocateurs(TGestionnaireInvocateursMultiples* AInvocateurs) = 0;
    // The header with the base parameters, every data section into the block of its name, then
    // every journal command. ANomsTables: the class names of the tables read. Raises
    // EExceptionFormatFichierInconnu, EExceptionLectureFichier,
    // EExceptionLectureCommandesSurConversion.
    virtual void LireTout(std::vector<String>& ANomsTables, IProgression* AProgression,
                          ComPtr<IResultat>& AResultat) = 0;
    // The header and parameters, every block, and an empty journal. ASource: the base whose
    // working copy writes, nil for the base itself.
    virtual void EcrireTout(TNetBase* ASource, IProgression* AProgression, ComPtr<IResultat>& AResultat,
                            bool AFlag) = 0;
    // Starts the disk's write of the commands appended since the last FlushFichier, which then
    // still waits for them: true when started. A file without a disk of its own says false.
    virtual bool LancerSynchronisation() { return false; }
};

// A base file that puts the image of a full save on disk while the image is made: a block
// tells it between runs of rows, with the stream the block writes to, which it takes up only
// when that stream is the image being made.
struct IEcritureImageProgressive : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{77C6D176-69A9-4566-9601-64DFE8A8BDF8}");
    virtual void ImageAvancee(TStream* AFlux) = 0;
};
