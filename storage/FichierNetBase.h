#pragma once
// The base file object: how a net base reaches its file on disk. It holds the open file, reads
// the whole file into the net base (headers, parameters, data sections, then the journal
// replayed), writes a complete new image, appends committed commands to the journal and forces
// them to disk. It keeps the blocks a full save writes, in registration order.
//
// Durability:
//   - an append is written in one piece at the end of the journal; FlushFichier forces it with
//     fdatasync. The journal's end lies in space the file holds ahead (EspaceJournal.h), cut
//     off by every other use of the file and when it closes. LancerSynchronisation may start
//     the disk's write first, for a FlushFichier that comes later (a commit's wait put off
//     until its reply leaves); closing or lending the file meanwhile waits for it there. A
//     failed write or sync closes the file: Reouvrir opens it anew, and the next append first
//     cuts the file back to its last synced size, so that a failed sync is never taken for a
//     success and no half-written section stays in the middle of the journal;
//   - a full save builds the image in memory, writes it to a new file beside the base, syncs
//     it, renames it over the base and syncs the folder (platform::ReplaceFileContent), then
//     reopens the base in the same mode: a crash leaves the old base or the new one, whole. The
//     own file on disk has its image written to the new file while it is made, in pieces
//     (platform::ProgressiveReplacement, ImageAvancee, TEcrivainImage), the memory holding one
//     piece at a time; the sizes of sections that began in a piece already gone are written at
//     the end; the sync and the rename come only after the last byte, as ever. A save whose
//     rename went through but whose folder sync failed is reported failed, the file held open
//     being the new one by then (the journal never goes on in the replaced file);
//   - a journal whose end is torn (a crash during an append) loads every complete command;
//     the torn bytes are copied beside the base ("<base>.<n>.tronque"), cut off the file and
//     reported (result and event journal); the space a crash left after the last command is
//     cut off without a word. A broken section followed by a complete one anywhere after it (a
//     bit changed in a section's size, a block of zeros from a failed copy) is no torn end: the
//     read is refused and the file left as it is, unless a sector of the journal's space lies
//     between them, which only appends written together and never synced leave;
//   - a school base's table whose DATA section is cut short, read from this file
//     (NetDatabaseFormatter.h), keeps the rows read before the cut: the file as it was read is
//     first copied whole beside the base ("<base>.<n>.tronque"), since the next save writes the
//     rows kept over it.

#include "data/persistence/FichierNetBase.h"
#include "data/persistence/NetDonnee.h"
#include "storage/NetDatabaseFormatter.h"

#include <memory>
#include <vector>

class TEcrivainImage;
class THandleStream;
class TStream;
namespace platform {
class ProgressiveReplacement;
}

class TFichierNetBase : public TObjetInterfacable,
                        public virtual IFichierNetBase,
                        public virtual IFichierNetBaseFormatter,
                        public virtual IFichierNetBaseSections,
                        public virtual INetEnvoiPartiel,
                        public virtual IEcritureImageProgressive {
    TLX_CLASS(TFichierNetBase, TObjetInterfacable)
    TLX_INTERFACES(IFichierNetBase, IFichierNetBaseFormatter, IFichierNetBaseSections, INetEnvoiPartiel,
                   IEcritureImageProgressive)
public:
    // Reference-counted: its net base holds it through IFichierNetBase. The formatter class of the
    // physical file: nil for TBinaryFormatter.
    TFichierNetBase(TNetBase* ANetBase, TClasseFormatter AClassePhysique, const String& AExtension);
    ~TFichierNetBase() override;

    // The name takes the stored extension, or gives it its own with AAdopterExtension.
    void SetNomFichier(const String& ANom, bool AAdopterExtension, ComPtr<IResultat>& AResultat);
    void SetExtension(const String& AExtension);
    const String& GetExtension() const { return FExtension; }
    // A file is open and its handle still answers.
    bool EstOuvert();
    bool Existe();
    // True when the file no longer exists.
    bool Supprimer();
    // The open file's size, else the size on disk (-1 when there is none).
    int64_t Taille();
    // Mode 1: the file on disk; mode 0: the open file's content. Error "Impossible de copier le
    // fichier %s en %s" otherwise.
    void Copier(const String& ACible, int32_t AMode, ComPtr<IResultat>& AResultat);
    // An existing file of that name becomes empty (opened GOF_LectureEcriture, then closed).
    void ViderFichier(const String& ANom, ComPtr<IResultat>& AResultat);
    int32_t GetParametreEcriture() { return 0; }
    const std::vector<TCustomNetDonnee*>& NetDonnees() const { return FNetDonnees; }
    // The size of the file that is known to be on disk; -1 while unknown.
    int64_t TailleSynchronisee() const { return FTailleSynchronisee; }
    // The last read took one whole image of the current layout and version, holding every
    // block of the base, and reported nothing, and no row or setting changed since
    // (TNetBase::NombreModifications): the base is the image as it stands.
    bool ImageLueIntacte() const;
    // The last read kept the rows of a table whose section was cut short: the file still holds
    // that section until a full save.
    bool SectionsCoupeesLues() const { return FSectionsCoupeesLues; }
    // The bytes of that image, for the next full save to write as they stand (renamed into
    // place) instead of making the image anew, when the last read was intact; the caller keeps
    // them readable until that save and answers for the base being unchanged since the read.
    // Used once; null withdraws them, and any image being prepared.
    void ProposerImage(const void* AOctets, int64_t ATaille);
    // Starts writing the bytes of an image the base is about to be read from to a new file
    // beside the base, synced, on a thread of its own, so that the full save that may follow
    // an intact read (ProposerImage with the same bytes) only renames it into place; the read
    // and that writing run at once. Any other save, and withdrawing the proposal, drop it. The
    // caller keeps the bytes readable until then (the proposal's own rule).
    void PreparerImage(const void* AOctets, int64_t ATaille);
    // The new file of an image that comes in pieces (a base received from a client), opened
    // beside the base where PreparerImage would prepare one; nil elsewhere or on failure. The
    // caller writes the image's bytes to it in order, then hands it over with the bytes
    // (PreparerImageEcrite) or drops it (which removes it).
    std::unique_ptr<platform::ProgressiveReplacement> OuvrirImageProgressive();
    // PreparerImage for an image already written whole to AEcrite, opened by
    // OuvrirImageProgressive for the base's present name: only its sync is left to the thread.
    void PreparerImageEcrite(const void* AOctets, int64_t ATaille,
                             std::unique_ptr<platform::ProgressiveReplacement> AEcrite);
    // From this size on, a base file replaced on disk is let go on a thread of its own: its last
    // descriptor gives its pages back to the system as it closes, about a tenth of a
    // millisecond per MiB, which the save that replaced it need not wait for.
    static inline int64_t TailleFermetureRemplaceDifferee = int64_t(16) << 20;
    // The last full save put the proposed image in place as it stands: the file is its bytes.
    bool ImageMiseEnPlace() const { return FImageMiseEnPlace; }
    // A full save of the own file on disk writes its image to the new file as it is made, in
    // pieces of at least this size (ImageAvancee), each written on a thread of its own while
    // the next is made in the same memory; a size written after its contents once they had
    // gone is written at the end. The new file is synced and renamed as ever.
    static inline int64_t TailleMorceauImageProgressive = int64_t(1) << 20;
    // The space an append that goes past it draws ahead of the journal's end (EspaceJournal.h),
    // rounded up to a page; none with 0.
    static inline int64_t TailleEspaceJournal = int64_t(1) << 20;

    // IEcritureImageProgressive: the stream, once it holds a piece, goes to the writer and
    // starts again empty.
    void ImageAvancee(TStream* AFlux) override;

    // IFichierNetBase.
    void SetNom(const String& ANom) override { FNom = ANom; }
    String GetNom() override { return FNom; }
    String GetNomAffichage() override { return FNom; }
    // Renames the file on disk when it exists.
    void Renommer(const String& ANom, bool AFlag, ComPtr<IResultat>& AResultat) override;
    bool GereFichiersAnnexes() override { return true; }
    int32_t GetGenre() override { return 0; }
    bool PeutSupprimerHomonymes() override { return true; }
    // The journal's space is cut off first, as by every use of the file but an append.
    TFichierReseau* GetFichierReseau() override;
    // A file set while none is held becomes the object's own; nil gives the own one away
    // without freeing it; any other is lent until the own one is set back.
    void SetFichierReseau(TFichierReseau* AFichier) override;
    // Mode 1 copy.
    void CopierVers(const String& ACible, ComPtr<IResultat>& AResultat) override;
    // The journal is inside the base file, which CopierVers copied: nothing.
    void CopierJournalVers(const String& ACible, bool AFlag, ComPtr<IResultat>& AResultat) override;
    void EcrireDansFormatter(TBinaryFormatterWithSize* AFormateur) override;
    bool AjouterAuZip(TCompresseurZip* ACompresseur) override;
    void Creer(TModeOuvertureFichier AMode, ComPtr<IResultat>& AResultat) override;
    void Ouvrir(TModeOuvertureFichier AMode, bool AFlag, ComPtr<IResultat>& AResultat) override;
    void FermerFichier() override;
    void FlushFichier() override;
    bool LancerSynchronisation() override;
    void Reouvrir(bool AFlag) override;
    void EnregistrerNetDonnee(TCustomNetDonnee* ANetDonnee) override;
    bool EcrituresEnAttente() override { return FJournalEcrit; }
    void EcrireCommandes(std::span<const TypeCommandeSerialisee> ACommandes) override;
    void SetInvocateurs(TGestionnaireInvocateursMultiples* AInvocateurs) override { FInvocateurs = AInvocateurs; }
    void LireTout(std::vector<String>& ANomsTables, IProgression* AProgression,
                  ComPtr<IResultat>& AResultat) override;
    void EcrireTout(TNetBase* ASource, IProgression* AProgression, ComPtr<IResultat>& AResultat,
                    bool AFlag) override;

    // IFichierNetBaseFormatter.
    IBinaryFormatter* GetFormatter() override;

    // IFichierNetBaseSections. The parameter blocks: none here; the product's file fills them.
    TNetBase* GetNetBase() override { return FNetBase; }
    // The datums written: those registered, but the ones left out (OmiseALEcriture).
    int32_t NombreNetDonneesEnregistrees() override;
    void LireParametres(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) override;
    void EcrireParametres(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) override;

    // INetEnvoiPartiel: the state is passed on to every registered block.
    void DebuterEnvoiPartiel() override { SetEnvoiPartiel(true); }
    void TerminerEnvoiPartiel() override { SetEnvoiPartiel(false); }
    bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
    void SetEnvoiPartiel(bool AValeur) override;

    TGestionnaireInvocateursMultiples* Invocateurs() const { return FInvocateurs; }

protected:
    // Whether a full save keeps the permissions the file has on disk (a new file is 0600
    // either way); a file that must stay private whatever an older version left says False.
    virtual bool ConserverDroitsFichier() const { return true; }
    // The system calls, which tests replace to make them fail. False with errno set.
    virtual bool EcrireDisque(int AHandle, const uint8_t* AOctets, size_t ATaille, int64_t APosition);
    virtual bool SynchroniserDisque(int AHandle);
    // Starts the write of the bytes [ADebut, AFin) without waiting for it: a hint, which a
    // system may not take (FlushFichier then does the whole write).
    virtual void CommencerEcritureDisque(int AHandle, int64_t ADebut, int64_t AFin);
    virtual bool TronquerDisque(int AHandle, int64_t ATaille);

private:
    static void SurDestructionNetDonnee(void* ADonnees, TCustomNetDonnee* ANetDonnee);
    // The descriptor of the file this object opened; -1 when none is open on disk.
    int HandleDisque() const;
    // The same when the own file is the one in use (appends and syncs go through it); else -1.
    int HandleEnUsage() const;
    // The size, then the file lent by reference, when the formatter's stream can take it and
    // the file is the own one on disk, whole as synced; false, nothing written, otherwise.
    bool PreterDansFormatter(TBinaryFormatterWithSize* AFormateur);
    // Reads the sections and the journal with the formatter; see LireTout.
    void LireSections(TNetFormatter* AFormateur, std::vector<String>& ANomsTables, IProgression* AProgression,
                      ComPtr<IResultat>& AResultat);
    void LireJournal(TNetFormatter* AFormateur, ComPtr<IResultat>& AResultat);
    // The section that begins at ADebut failed, or is no section: where the first complete
    // section after it begins, when one does and no sector of the journal's space lies between
    // them (the journal is damaged, not torn by a crash); -1 otherwise.
    static int64_t CommandeCompleteApres(TStream* AFlux, int64_t ADebut);
    // Keeps a copy of the bytes from AFin to AEspace (where the journal's space begins, else
    // the end), cuts everything from AFin off the file on disk and reports.
    void RetirerFinDechiree(TStream* AFlux, int64_t AFin, int64_t AEspace, ComPtr<IResultat>& AResultat);
    // The journal's space that a crash left from AFin on, cut off the file on disk.
    void RetirerEspace(TStream* AFlux, int64_t AFin);
    // A table read from a section cut short: the file as it was read, kept whole beside the
    // base before a save can write over it, and the copy's name reported; a copy that cannot be
    // made refuses the read.
    void GarderFichierSectionsCoupees(TStream* AFlux, ComPtr<IResultat>& AResultat);
    // The descriptor of the file this object opened for writing when it is the one AFlux reads;
    // else -1.
    int HandleLuEnEcriture(TStream* AFlux) const;
    // The journal's space cut off the own file, whose size becomes that of its journal.
    void RendreEspace();
    // Any failure of the file on disk: the file is closed, so that Reouvrir opens it anew.
    [[noreturn]] void EchecDisque(const String& ATexte, bool APhysique);
    // A started append waited for before its descriptor goes (closed or lent).
    void AttendreSynchronisationLancee();
    // Every registered block with a class name is among those read.
    bool TousLesBlocsLus(const std::vector<String>& ANomsTables) const;
    // The bytes become the file on disk (new file, sync, rename, folder sync), opened again in
    // its mode; on a failure before the rename nothing changed on disk and AActuel stays the
    // file in use.
    void RemplacerSurDisque(const uint8_t* AOctets, size_t ATaille, TFichierReseau* AActuel);
    // A replacement of ATaille bytes failed: raises the write error, after reopening the file
    // first when its new file was renamed into place all the same (the folder's sync failed),
    // so that the journal goes on in the file the base's name now gives, not in the replaced one.
    [[noreturn]] void EchecRemplacement(size_t ATaille);
    // Whether the file on disk already holds exactly these bytes (then synced): it stays as it
    // is, its node and its lock ranges with it, instead of being replaced by the same bytes.
    bool GarderImageSurDisque(const uint8_t* AOctets, size_t ATaille);
    // The base file reopened in its mode once ATaille bytes were put in its place.
    void RouvrirApresRemplacement(size_t ATaille);
    // The base's name no longer gives the file held open (a new file was renamed over it).
    bool NomDonneUnAutreFichier() const;

    bool FEnvoiPartiel = false;
    // Ouvrir called by Reouvrir: the file is this object's already, and so are the new files
    // beside it.
    bool FReouverture = false;
    TGestionnaireInvocateursMultiples* FInvocateurs = nullptr;
    String FExtension;
    TClasseFormatter FClassePhysique;
    String FNom;
    std::vector<TCustomNetDonnee*> FNetDonnees;
    ComPtr<IListeNetFormatterClass> FClasses;
    bool FJournalEcrit = false;
    TNetBase* FNetBase;
    ComPtr<IContexteSerialisation> FContexte;
    TFichierReseau* FFichierReseau = nullptr; // the one in use: the own one, or one lent
    std::unique_ptr<TFichierReseau> FPropre;
    TModeOuvertureFichier FMode = 0;
    int64_t FTailleSynchronisee = -1;
    int64_t FTailleEcrite = -1;
    bool FImageLueIntacte = false;
    bool FSectionsCoupeesLues = false;
    bool FImageMiseEnPlace = false;
    uint64_t FModificationsALaLecture = 0;
    const void* FImageProposee = nullptr;
    int64_t FTailleImageProposee = 0;
    struct TImagePreparee;
    std::unique_ptr<TImagePreparee> FImagePreparee; // its thread is joined when it goes
    // While a full save makes its image: the writer of its pieces to the new file (nil when
    // the save writes it whole at the end), where the stream lies in the image, the stream, a
    // piece that could not be handed over.
    TEcrivainImage* FEcrivainImage = nullptr;
    TNetDatabaseFormatter::TFenetre* FFenetreImage = nullptr;
    TStream* FImageProgressive = nullptr;
    bool FEchecImageProgressive = false;
    // The own file's descriptor ends at FTailleEcrite, as this object's last append on it left
    // it: the next append writes there without asking the system for the size. Anything that
    // opens, closes, lends or cuts the file forgets it, and the next append looks again.
    bool FFinConnue = false;
    // While FFinConnue, the own file's size on disk, the journal's space included. The bytes of
    // an append's write.
    int64_t FTailleDisque = -1;
    TBytes FTamponEcriture;
    // The commands of a commit that journals several, joined for one write; its room kept for the
    // next such commit up to the size of the space.
    TBytes FCommandesJointes;
    // An append whose write LancerSynchronisation started, not waited for yet; the error of
    // that wait when the file closed or was lent before FlushFichier, which reports it.
    bool FSynchronisationLancee = false;
    int FErreurSynchronisationPerdue = 0;
    // The own file's descriptor as HandleDisque last found it; forgotten whenever the own file
    // changes.
    mutable int FHandle = -1;
    mutable bool FHandleConnu = false;
};

// The school base's file: ".tlx".
class TFichierNetBaseBrv : public TFichierNetBase {
    TLX_CLASS(TFichierNetBaseBrv, TFichierNetBase)
public:
    static constexpr const char16_t* SExtension = u".tlx";
    explicit TFichierNetBaseBrv(TNetBase* ANetBase) : TFichierNetBase(ANetBase, nullptr, SExtension) {}
};

namespace fichier_netbase_messages {
inline constexpr const char16_t* SErreurLecture = u"TNetFichier.Lire : Erreur de lecture %s";
inline constexpr const char16_t* SFormatInconnu = u"TNetFichier.Lire : Format de fichier inconnu";
inline constexpr const char16_t* SErreurLectureDonnees = u"Erreur de lecture donnees";
inline constexpr const char16_t* SErreurLectureJournal = u"%s : Erreur de lecture";
inline constexpr const char16_t* SErreurEcriture = u"TNetFichier.Ecrire : Erreur sur écriture %s";
inline constexpr const char16_t* SAucuneClasseEcriture = u"TNetFichier.Ecrire : Aucune classe d'écriture trouvée";
inline constexpr const char16_t* SErreurEcritureDonnees = u"%s : Erreur d'écriture";
inline constexpr const char16_t* SErreurEcritureCommandes = u"TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s";
inline constexpr const char16_t* SImpossibleOuvrir = u"Impossible d'ouvrir le fichier %s";
inline constexpr const char16_t* SFichierInexistant = u"Le fichier %s n'existe pas";
inline constexpr const char16_t* SFichierOuvertInvalide = u"Fichier ouvert invalide";
inline constexpr const char16_t* SReouvertureImpossible = u"RéOuverture fichier impossible";
inline constexpr const char16_t* SImpossibleCopier = u"Impossible de copier le fichier %s en %s";
inline constexpr const char16_t* SImpossibleRenommer = u"Impossible de renommer le fichier %s en %s";
inline constexpr const char16_t* SEcritureDisque = u"Écriture du fichier %s impossible : %s";
inline constexpr const char16_t* SSynchronisationDisque = u"Synchronisation du fichier %s impossible : %s";
inline constexpr const char16_t* SFinDechiree =
    u"Fin du journal de %s incomplète : %d octets retirés après la dernière commande complète (copie : %s)";
inline constexpr const char16_t* SJournalAbime =
    u"Journal de %s abîmé : la commande à l'octet %d ne se lit pas et une commande complète la suit à l'octet %d ; "
    u"la base n'est pas ouverte et son fichier reste tel quel";
inline constexpr const char16_t* SCommandeDonneeInconnue = u"Commande de la donnée inconnue %s ignorée";
inline constexpr const char16_t* SFinDechireeTitre = u"Journal de la base incomplet";
inline constexpr const char16_t* SFinDechireeNonRetiree =
    u"Fin du journal de %s incomplète : %d octets ignorés après la dernière commande complète";
inline constexpr const char16_t* SRetraitFinImpossible = u"Impossible de retirer la fin incomplète du journal de %s : %s";
inline constexpr const char16_t* SCopieSectionsCoupees = u"%s lu avec des sections coupées, copié tel quel dans %s";
inline constexpr const char16_t* SCopieSectionsCoupeesImpossible =
    u"%s a des sections coupées et ne peut être copié tel quel : %s";
} // namespace fichier_netbase_messages
