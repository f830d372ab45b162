#include "storage/FichierNetBase.h"


#include "data/persistence/CommandeModification.h"
#include "data/persistence/CompresseurZip.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FluxEmprunteur.h"
#include "data/persistence/FournisseurFluxLecture.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/Rapport.h"
#include "data/xi/ParametresBase.h"
#include "foundation/files/File.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/objects/Progression.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "foundation/serialisation/Erreur.h"
#include "platform/FileSystem.h"
#include "platform/ProgressiveReplacement.h"
#include "storage/EcrivainImage.h"
#include "storage/EspaceJournal.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <unistd.h>
#include <utility>

TLX_CLASS_IMPL(TFichierNetBase)
TLX_CLASS_IMPL(TFichierNetBaseBrv)

using namespace fichier_netbase_messages;

namespace {

// The rights of a new file put in the base's place, unless the base keeps its file's own.
constexpr int ModeFichierRemplace = 0600;

// A duplicate of the replaced file's descriptor, taken before the file object closes its own so
// that that close is not the last; nothing (-1) for a small file or when no duplicate is had.
int GarderRemplacePourFermetureDifferee(int AFichier) {
    struct stat etat;
    if (AFichier < 0 || ::fstat(AFichier, &etat) != 0 ||
        etat.st_size < TFichierNetBase::TailleFermetureRemplaceDifferee)
        return -1;
    return ::fcntl(AFichier, F_DUPFD_CLOEXEC, 0);
}

// While the new file's last bytes reach the disk, the pages the system keeps of the file it
// replaces are let go by a thread beside: freed at the last close, they held up the end of the
// process that stops after its save (100 MB took some 60 ms), where the sync's wait leaves
// time enough. The file's bytes are not changed, only its cache: the base goes on with it
// whole should the replacement fail.
void LibererCacheRemplaceEnArrierePlan(int AFichier) {
    const int copie = GarderRemplacePourFermetureDifferee(AFichier);
    if (copie < 0) return;
    try {
        std::thread([copie] {
            (void)::posix_fadvise(copie, 0, 0, POSIX_FADV_DONTNEED);
            ::close(copie);
        }).detach();
    } catch (const std::system_error&) {
        ::close(copie);
    }
}

void FermerRemplaceEnArrierePlan(int AFichier) {
    if (AFichier < 0) return;
    try {
        std::thread([AFichier] { ::close(AFichier); }).detach();
    } catch (const std::system_error&) {
        ::close(AFichier); // no thread to be had: closed here
    }
}

// Whether the file holds exactly these bytes, with the rights AMode (any when negative) that its
// replacement would have: a base saved as it was read (the user base at each start) makes the
// same image again, and the file it would replace serves as it stands.
bool FichierContient(int AFichier, const uint8_t* AOctets, size_t ATaille, int AMode) {
    struct stat etat;
    if (AFichier < 0 || ::fstat(AFichier, &etat) != 0 || !S_ISREG(etat.st_mode) || uint64_t(etat.st_size) != ATaille ||
        (AMode >= 0 && int(etat.st_mode & 07777) != AMode))
        return false;
    uint8_t tampon[16384];
    for (size_t fait = 0; fait < ATaille;) {
        const ssize_t n = ::pread(AFichier, tampon, std::min(sizeof tampon, ATaille - fait), off_t(fait));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || std::memcmp(tampon, AOctets + fait, size_t(n)) != 0) return false;
        fait += size_t(n);
    }
    return true;
}

String ErreurSysteme(int AErreur) {
    return SysErrorMessage(AErreur);
}

// The write of an append that draws the journal's space: a mebibyte and more, drawn by the first
// append of each file opened for appends. One buffer serves the whole process and stays, so
// that each new base's first commit fills pages already in memory instead of a fresh mapping
// faulted in page by page and handed back at once; it is not zeroed, every byte of a write
// being written over. An append that finds it taken by another thread, or that needs more than
// twice the space, makes a buffer of its own.
class TTamponEspaceJournal {
public:
    uint8_t* Prendre(size_t ATaille) {
        if (ATaille <= 2 * size_t(TFichierNetBase::TailleEspaceJournal)) {
            FVerrou = std::unique_lock<std::mutex>(Partage().Verrou, std::try_to_lock);
            if (FVerrou.owns_lock()) {
                TPartage& p = Partage();
                if (p.Taille < ATaille) {
                    p.Octets.reset();
                    p.Octets.reset(new uint8_t[ATaille]);
                    p.Taille = ATaille;
                    p.Origine = -1;
                }
                return p.Octets.get();
            }
        }
        FPropre.reset(new uint8_t[ATaille]);
        return FPropre.get();
    }

    // The space's bytes in [ADebut, AFin) of the buffer taken, whose first byte lies at
    // AOrigine in the file. The shared buffer still holds what its last drawing drew past the
    // bytes written before it: where that drawing was for the same place in the file (a new
    // base's first commit lands where the one before it did), that run is not drawn again.
    void DessinerEspace(uint8_t* ATampon, int64_t AOrigine, size_t ADebut, size_t AFin) {
        const auto dessiner = [&](size_t ADe, size_t AA) {
            if (ADe < AA) espace_journal::RemplirEspace(ATampon + ADe, AOrigine + int64_t(ADe), AA - ADe);
        };
        if (!FVerrou.owns_lock()) {
            dessiner(ADebut, AFin);
            return;
        }
        TPartage& p = Partage();
        const size_t debutGarde = std::max(ADebut, p.DebutMotif), finGarde = std::min(AFin, p.FinMotif);
        if (p.Origine != AOrigine || debutGarde >= finGarde) {
            dessiner(ADebut, AFin);
        } else {
            dessiner(ADebut, debutGarde);
            dessiner(finGarde, AFin);
        }
        p.Origine = AOrigine;
        p.DebutMotif = ADebut;
        p.FinMotif = AFin;
    }

private:
    struct TPartage {
        std::mutex Verrou;
        std::unique_ptr<uint8_t[]> Octets;
        size_t Taille = 0;
        // The run [DebutMotif, FinMotif) of the buffer holds the space's bytes for the file's
        // place Origine + offset; none when Origine is -1.
        int64_t Origine = -1;
        size_t DebutMotif = 0;
        size_t FinMotif = 0;
    };
    static TPartage& Partage() {
        static TPartage partage;
        return partage;
    }
    std::unique_lock<std::mutex> FVerrou;
    std::unique_ptr<uint8_t[]> FPropre;
};

// The result as the child of a new error headed by ATexte.
ComPtr<IResultat> ErreurAvec(const String& ATexte, IResultat* AEnfant) {
    ComPtr<IResultat> erreur = NouvelleErreur(ATexte);
    if (AEnfant) erreur->AjouterResultat(AEnfant);
    return erreur;
}

// Failures of a read step: an abandon passes with its result under the step's error, any other
// failure of the net layer or of the program becomes EExceptionLectureFichier.
[[noreturn]] void RelancerLecture(const String& ATexte) {
    try {
        throw;
    } catch (EExceptionAbandonLecture& e) {
        e.AjouterResultatParent(NouvelleErreur(ATexte).get());
        throw;
    } catch (const EExceptionLectureCommandesSurConversion&) {
        throw;
    } catch (const EExceptionNet& e) {
        throw EExceptionLectureFichier(ErreurAvec(ATexte, e.Resultat().get()).get());
    } catch (const Exception& e) {
        throw EExceptionLectureFichier(ErreurAvec(ATexte, NouvelleErreur(e.Message()).get()).get());
    } catch (const std::exception& e) {
        throw EExceptionLectureFichier(ErreurAvec(ATexte, NouvelleErreur(FromUtf8(e.what())).get()).get());
    }
}

void Journaliser(const String& ATitre, const String& ATexte) {
    if (ComPtr<IJournauxEvenements> journaux; TrouverJournauxEvenements(journaux))
        journaux->Ecrire(u"Base", priorites_journal::Anomalie, ATitre, ATexte, 1);
}

// A new file "<base>.<n>.tronque" holding the bytes, synced with its folder; its name.
std::string GarderCopie(const std::string& ABase, const uint8_t* AOctets, size_t ATaille) {
    for (int n = 1; n < 1000; ++n) {
        const std::string nom = ABase + "." + std::to_string(n) + ".tronque";
        const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return {};
        }
        size_t fait = 0;
        while (fait < ATaille) {
            const ssize_t r = ::write(fd, AOctets + fait, ATaille - fait);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) break;
            fait += size_t(r);
        }
        bool ok = fait == ATaille && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        ok = ok && platform::SyncFolder(std::filesystem::path(ABase).parent_path().string());
        if (!ok) {
            // The read is refused for want of the copy: no part of one stays to pass for it (and
            // to fill the disk a little more at each attempt).
            const int erreur = errno;
            ::unlink(nom.c_str());
            errno = erreur;
            return {};
        }
        return nom;
    }
    return {};
}

} // namespace

TFichierNetBase::TFichierNetBase(TNetBase* ANetBase, TClasseFormatter AClassePhysique, const String& AExtension)
    : TObjetInterfacable(true), FExtension(AExtension), FClassePhysique(AClassePhysique), FNetBase(ANetBase) {
    if (FNetBase) {
        FClasses = FNetBase->ListeNetFormatterClass();
        FContexte = FNetBase->Contexte();
    }
}

// An image written ahead to its new file (PreparerImage). The thread touches nothing but its
// own file and the bytes lent; it is joined before the new file is used or dropped.
struct TFichierNetBase::TImagePreparee {
    const void* Octets;
    int64_t Taille;
    platform::PreparedReplacement Remplacement;
    // The new file when the image came written already (PreparerImageEcrite).
    std::unique_ptr<platform::ProgressiveReplacement> Progressif;
    bool Ecrite = false;
    std::thread Fil;

    ~TImagePreparee() { Attendre(); }
    // Whether the new file is written and synced.
    bool Attendre() {
        if (Fil.joinable()) Fil.join();
        return Ecrite;
    }
    bool Commit() { return Progressif ? Progressif->Commit() : Remplacement.Commit(); }
};

TFichierNetBase::~TFichierNetBase() {
    FImagePreparee.reset();
    for (TCustomNetDonnee* donnee : FNetDonnees) donnee->EnleverOnDelete({&SurDestructionNetDonnee, this});
    FermerFichier();
}

// Names and the file on disk --------------------------------------------------------------------

void TFichierNetBase::SetNomFichier(const String& ANom, bool AAdopterExtension, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (ANom.empty()) return;
    if (AAdopterExtension && !ExtractFileExt(ANom).empty()) FExtension = ExtractFileExt(ANom);
    FNom = ChangeFileExt(ANom, FExtension);
}

void TFichierNetBase::SetExtension(const String& AExtension) {
    FExtension = AExtension;
    if (!FNom.empty()) FNom = ChangeFileExt(FNom, FExtension);
}

bool TFichierNetBase::EstOuvert() {
    return FFichierReseau && FFichierReseau->FichierValide();
}

bool TFichierNetBase::Existe() {
    return !FNom.empty() && TFile::Exists(FNom);
}

bool TFichierNetBase::Supprimer() {
    if (Existe()) TFile::Delete(FNom);
    return !Existe();
}

int64_t TFichierNetBase::Taille() {
    RendreEspace();
    if (FFichierReseau && FFichierReseau->Stream()) return FFichierReseau->Stream()->Size();
    platform::FileInfo infos;
    return !FNom.empty() && platform::GetFileInfo(ToUtf8(FNom), infos) ? infos.size : -1;
}

void TFichierNetBase::Renommer(const String& ANom, bool, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (ANom == FNom) return;
    if (!FNom.empty() && Existe()) {
        std::error_code erreur;
        std::filesystem::rename(ToUtf8(FNom), ToUtf8(ANom), erreur);
        if (erreur || !platform::SyncFolder(std::filesystem::path(ToUtf8(ANom)).parent_path().string())) {
            AResultat = NouvelleErreur(Format(SImpossibleRenommer, FNom, ANom));
            return;
        }
    }
    FNom = ANom;
}

TFichierReseau* TFichierNetBase::GetFichierReseau() {
    RendreEspace();
    return FFichierReseau;
}

void TFichierNetBase::SetFichierReseau(TFichierReseau* AFichier) {
    RendreEspace();
    FFinConnue = false;
    if (!AFichier) {
        AttendreSynchronisationLancee();
        (void)FPropre.release();
        FHandleConnu = false;
        FFichierReseau = nullptr;
    } else if (!FPropre) {
        FPropre.reset(AFichier);
        FHandleConnu = false;
        FFichierReseau = AFichier;
        if (const int fd = HandleDisque(); fd >= 0) FTailleSynchronisee = FTailleEcrite = AFichier->Stream()->Size();
    } else {
        FFichierReseau = AFichier;
    }
}

int TFichierNetBase::HandleDisque() const {
    // A file's stream and its descriptor stay what they were made with: the cast is asked once
    // for each own file, not on each append and sync of a commit.
    if (!FHandleConnu) {
        auto* flux = FPropre ? dynamic_cast<THandleStream*>(FPropre->Stream()) : nullptr;
        FHandle = flux ? flux->Handle() : -1;
        FHandleConnu = true;
    }
    return FHandle;
}

int TFichierNetBase::HandleEnUsage() const {
    return FFichierReseau == FPropre.get() ? HandleDisque() : -1;
}

void TFichierNetBase::Copier(const String& ACible, int32_t AMode, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    RendreEspace();
    bool copie = false;
    try {
        if (AMode == 1 && Existe()) {
            std::string octets;
            copie = platform::ReadFileNoFollow(ToUtf8(FNom), octets, SIZE_MAX) &&
                    platform::ReplaceFileContent(ToUtf8(ACible), octets.data(), octets.size(), 0600);
        } else if (AMode == 0 && FFichierReseau) {
            TFichierReseau cible(FFichierReseau, FClassePhysique, false, true, true, 2, ACible);
            copie = SynchroniserDisque(static_cast<THandleStream*>(cible.Stream())->Handle());
        }
    } catch (const Exception&) {
        copie = false;
    }
    if (!copie) AResultat = NouvelleErreur(Format(SImpossibleCopier, FNom, ACible));
}

void TFichierNetBase::CopierVers(const String& ACible, ComPtr<IResultat>& AResultat) {
    Copier(ACible, 1, AResultat);
}

void TFichierNetBase::CopierJournalVers(const String&, bool, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}

void TFichierNetBase::ViderFichier(const String& ANom, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (!TFile::Exists(ANom)) return;
    try {
        TFichierReseau vide(ANom, false, true, true, FClassePhysique, 2);
    } catch (const Exception&) {
        AResultat = NouvelleErreur(Format(SImpossibleCopier, FNom, ANom));
    }
}

bool TFichierNetBase::PreterDansFormatter(TBinaryFormatterWithSize* AFormateur) {
    TStream* cible = AFormateur->GetStream();
    auto* emprunteur = dynamic_cast<IFluxEmprunteur*>(cible);
    const int fd = HandleEnUsage();
    if (!emprunteur || fd < 0) return false;
    // A commit written whose sync is owed (its reply waits for it): the sync is made now, and
    // the owed wait finds it done, rather than the whole base copied on this thread while the
    // other clients wait. A failed one is the owed wait's failure, and the base is copied.
    if (FJournalEcrit && FTailleSynchronisee >= 0 && FTailleEcrite > FTailleSynchronisee &&
        FErreurSynchronisationPerdue == 0) {
        FSynchronisationLancee = false;
        if (SynchroniserDisque(fd))
            FTailleSynchronisee = FTailleEcrite;
        else
            FErreurSynchronisationPerdue = errno ? errno : EIO;
    }
    // Only a file whole as synced: bytes past that size are those of an append that failed,
    // which the next append cuts off in place, or the journal's space, which is not lent.
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || FTailleEcrite <= 0 || FTailleEcrite > INT32_MAX ||
        etat.st_size != (FFinConnue ? FTailleDisque : FTailleEcrite) || FTailleEcrite != FTailleSynchronisee)
        return false;
    const int32_t n = int32_t(FTailleEcrite);
    AFormateur->WriteRaw(&n, 4);
    if (emprunteur->EmprunterFichier(fd, 0, n)) return true;
    // Not taken: the bytes are copied after the size already written.
    TStream* source = FFichierReseau->Stream();
    source->SetPosition(0);
    if (cible->CopyFrom(*source, n) != n) throw EWriteError(rtl_messages::SWriteError);
    return true;
}

void TFichierNetBase::EcrireDansFormatter(TBinaryFormatterWithSize* AFormateur) {
    // The base's own file on disk is lent rather than copied to a stream that can take it: a
    // commit only appends past the run lent, and a save renames a new file over the base's
    // name, so the run never changes under its borrower.
    if (PreterDansFormatter(AFormateur)) return;
    RendreEspace();
    const bool ouvert = FFichierReseau != nullptr;
    if (!ouvert) {
        ComPtr<IResultat> resultat;
        Ouvrir(1, true, resultat);
        if (resultat) throw EExceptionLectureFichier(resultat.get());
    }
    try {
        AFormateur->WriteStream(FFichierReseau->Stream());
    } catch (...) {
        if (!ouvert) FermerFichier();
        throw;
    }
    if (!ouvert) FermerFichier();
}

bool TFichierNetBase::AjouterAuZip(TCompresseurZip* ACompresseur) {
    RendreEspace();
    return ACompresseur->AjouterFichier(FNom, false);
}

// Opening and closing --------------------------------------------------------------------------------

void TFichierNetBase::Creer(TModeOuvertureFichier AMode, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    FermerFichier();
    FPropre = std::make_unique<TFichierReseau>(FNom, false, true, true, FClassePhysique, AMode);
    FHandleConnu = false;
    FFichierReseau = FPropre.get();
    FMode = AMode;
    FTailleSynchronisee = FTailleEcrite = 0;
}

void TFichierNetBase::Ouvrir(TModeOuvertureFichier AMode, bool AFlag, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (FFichierReseau) return;
    if (!Existe()) {
        AResultat = NouvelleErreur(Format(SFichierInexistant, FNom));
        return;
    }
    try {
        FPropre = std::make_unique<TFichierReseau>(FNom, AFlag, false, false, FClassePhysique, AMode);
        FHandleConnu = false;
    } catch (const Exception& e) {
        AResultat = ErreurAvec(Format(SImpossibleOuvrir, FNom), NouvelleErreur(e.Message()).get());
        return;
    }
    FFichierReseau = FPropre.get();
    FMode = AMode;
    // Held for writing with writers kept out, the base is this object's alone: the temporary
    // files of a full save that a dead process left beside it can go. Not when this object
    // opens its file again after a failure: the new file of an image on its way (a base being
    // received, an image prepared) is its own.
    if ((AMode == 2 || AMode == 3) && !FReouverture) platform::RemoveStaleReplacements(ToUtf8(FNom));
    // What an earlier process left in the page cache is forced to disk before it counts as the
    // synced size (a read-only descriptor may sync too).
    const int fd = HandleDisque();
    const int64_t taille = FFichierReseau->Stream()->Size();
    FTailleSynchronisee = FTailleEcrite = fd >= 0 && SynchroniserDisque(fd) ? taille : -1;
    FFinConnue = false;
}

void TFichierNetBase::AttendreSynchronisationLancee() {
    if (!std::exchange(FSynchronisationLancee, false)) return;
    const int fd = HandleEnUsage();
    if (fd < 0) return;
    if (SynchroniserDisque(fd))
        FTailleSynchronisee = FTailleEcrite;
    else
        FErreurSynchronisationPerdue = errno ? errno : EIO;
}

void TFichierNetBase::FermerFichier() {
    AttendreSynchronisationLancee();
    RendreEspace();
    FFichierReseau = nullptr;
    FPropre.reset();
    FHandleConnu = false;
    FFinConnue = false;
}

void TFichierNetBase::Reouvrir(bool AFlag) {
    if (EstOuvert()) return;
    if (!AFlag) throw EExceptionEcritureFichier(NouvelleErreur(SFichierOuvertInvalide).get());
    FermerFichier();
    // What was synced before the failure stays the reference: anything past it is cut before
    // the next append.
    const int64_t synchronisee = FTailleSynchronisee;
    ComPtr<IResultat> resultat;
    FReouverture = true;
    try {
        Ouvrir(FNetBase ? FNetBase->ModeOuverture() : FMode, false, resultat);
    } catch (...) {
        FReouverture = false;
        throw;
    }
    FReouverture = false;
    if (resultat) throw EExceptionEcritureFichier(ErreurAvec(SReouvertureImpossible, resultat.get()).get());
    if (synchronisee >= 0) FTailleSynchronisee = FTailleEcrite = synchronisee;
}

void TFichierNetBase::EchecDisque(const String& ATexte, bool APhysique) {
    // The descriptor is dropped: whatever it holds unsynced is not trusted again.
    FermerFichier();
    FTailleEcrite = FTailleSynchronisee;
    ComPtr<IResultat> erreur = NouvelleErreur(ATexte);
    if (APhysique) throw EExceptionEcritureFichierPhysique(erreur.get());
    throw EExceptionEcritureFichier(erreur.get());
}

bool TFichierNetBase::EcrireDisque(int AHandle, const uint8_t* AOctets, size_t ATaille, int64_t APosition) {
    return platform::WriteAllAt(AHandle, AOctets, ATaille, APosition);
}

bool TFichierNetBase::SynchroniserDisque(int AHandle) {
    return ::fdatasync(AHandle) == 0;
}

void TFichierNetBase::CommencerEcritureDisque(int AHandle, int64_t ADebut, int64_t AFin) {
    ::sync_file_range(AHandle, off_t(ADebut), off_t(AFin - ADebut), SYNC_FILE_RANGE_WRITE);
}

bool TFichierNetBase::TronquerDisque(int AHandle, int64_t ATaille) {
    return ::ftruncate(AHandle, off_t(ATaille)) == 0;
}

void TFichierNetBase::RendreEspace() {
    if (!FFinConnue || FTailleDisque <= FTailleEcrite) return;
    // Not cut: the next append looks at the file again, and cuts it there.
    if (const int fd = HandleDisque(); fd < 0 || !TronquerDisque(fd, FTailleEcrite)) {
        FFinConnue = false;
        return;
    }
    FTailleDisque = FTailleEcrite;
}

// The journal ------------------------------------------------------------------------------------------

void TFichierNetBase::EcrireCommandes(std::span<const TypeCommandeSerialisee> ACommandes) {
    FImageLueIntacte = false; // the base has changed since its read
    if (!FFichierReseau)
        throw EExceptionEcritureFichier(NouvelleErreur(Format(SErreurEcritureCommandes, FNom)).get());
    // The usual commit journals one command: its bytes are written from where they lie.
    const TBytes* seule = nullptr;
    TBytes& jointes = FCommandesJointes;
    jointes.clear();
    for (const TypeCommandeSerialisee& commande : ACommandes) {
        if (!commande.Actions.Contains(ACS_EcritureDansFichier) || commande.Flux.empty()) continue;
        if (!seule) {
            seule = &commande.Flux;
            continue;
        }
        if (jointes.empty()) jointes = *seule;
        jointes.insert(jointes.end(), commande.Flux.begin(), commande.Flux.end());
    }
    FJournalEcrit = true;
    if (!seule) return;
    const TBytes& octets = jointes.empty() ? *seule : jointes;
    const int fd = HandleEnUsage();
    if (fd < 0) {
        // A file in memory (a base read from a stream).
        TStream* flux = FFichierReseau->Stream();
        flux->Seek(0, soEnd);
        if (flux->Write(octets.data(), int32_t(octets.size())) != int32_t(octets.size()))
            throw EExceptionEcritureFichier(NouvelleErreur(Format(SErreurEcritureCommandes, FNom)).get());
        return;
    }
    int64_t fin = FTailleEcrite;
    if (!FFinConnue || fin < 0) {
        struct stat etat {};
        if (::fstat(fd, &etat) != 0) EchecDisque(Format(SEcritureDisque, FNom, ErreurSysteme(errno)), false);
        fin = etat.st_size;
        // Bytes past what was written whole are those of an append that failed: never
        // acknowledged, they go before anything follows them.
        if (FTailleEcrite >= 0 && fin != FTailleEcrite) {
            if (!TronquerDisque(fd, FTailleEcrite))
                EchecDisque(Format(SEcritureDisque, FNom, ErreurSysteme(errno)), false);
            fin = FTailleEcrite;
        }
        FTailleDisque = fin;
    }
    const int64_t finCommandes = fin + int64_t(octets.size());
    int64_t finEcrite = finCommandes;
    const uint8_t* ecrits = octets.data();
    TTamponEspaceJournal tamponEspace; // released once the write is done
    if (TailleEspaceJournal > 0) {
        // The rest of the last sector is written with the commands; past the space the file
        // holds, the space is drawn further in the same write.
        const int64_t page = 4096;
        uint8_t* tampon;
        if (finCommandes > FTailleDisque) {
            finEcrite = (finCommandes + TailleEspaceJournal + page - 1) / page * page;
            tampon = tamponEspace.Prendre(size_t(finEcrite - fin));
        } else {
            finEcrite = finCommandes + int64_t(espace_journal::TailleFinSecteur(finCommandes));
            // Grown only, and never zeroed again: each write covers its own bytes.
            if (FTamponEcriture.size() < size_t(finEcrite - fin)) FTamponEcriture.resize(size_t(finEcrite - fin));
            tampon = FTamponEcriture.data();
        }
        std::memcpy(tampon, octets.data(), octets.size());
        uint8_t* suite = tampon + octets.size();
        const size_t finSecteur = espace_journal::RemplirFinSecteur(suite, finCommandes);
        const size_t debutEspace = octets.size() + finSecteur, finEspace = size_t(finEcrite - fin);
        if (finCommandes > FTailleDisque)
            tamponEspace.DessinerEspace(tampon, fin, debutEspace, finEspace);
        else
            espace_journal::RemplirEspace(tampon + debutEspace, fin + int64_t(debutEspace),
                                          finEspace - debutEspace);
        ecrits = tampon;
    }
    if (!EcrireDisque(fd, ecrits, size_t(finEcrite - fin), fin)) {
        // A disk too full for the space still takes the commands alone.
        const bool plein = errno == ENOSPC || errno == EDQUOT || errno == EFBIG;
        if (!plein || finEcrite <= FTailleDisque || !TronquerDisque(fd, fin) ||
            !EcrireDisque(fd, octets.data(), octets.size(), fin))
            EchecDisque(Format(SEcritureDisque, FNom, ErreurSysteme(errno)), false);
        finEcrite = FTailleDisque = finCommandes;
    }
    // A commit of more than the space's size does not leave its buffer behind.
    if (FTamponEcriture.capacity() > size_t(TailleEspaceJournal)) TBytes().swap(FTamponEcriture);
    if (jointes.capacity() > size_t(TailleEspaceJournal)) TBytes().swap(jointes);
    FTailleEcrite = finCommandes;
    FTailleDisque = std::max(FTailleDisque, finEcrite);
    FFinConnue = true;
}

void TFichierNetBase::FlushFichier() {
    FJournalEcrit = false;
    FSynchronisationLancee = false;
    if (const int perdue = std::exchange(FErreurSynchronisationPerdue, 0))
        EchecDisque(Format(SSynchronisationDisque, FNom, ErreurSysteme(perdue)), true);
    const int fd = HandleEnUsage();
    if (fd < 0) return;
    if (!SynchroniserDisque(fd)) EchecDisque(Format(SSynchronisationDisque, FNom, ErreurSysteme(errno)), true);
    FTailleSynchronisee = FTailleEcrite;
}

bool TFichierNetBase::LancerSynchronisation() {
    const int fd = HandleEnUsage();
    if (fd < 0 || FTailleEcrite < 0 || FTailleSynchronisee < 0) return false;
    CommencerEcritureDisque(fd, FTailleSynchronisee, FTailleEcrite);
    FSynchronisationLancee = true;
    return true;
}

// Blocks -----------------------------------------------------------------------------------------------

int32_t TFichierNetBase::NombreNetDonneesEnregistrees() {
    return int32_t(std::count_if(FNetDonnees.begin(), FNetDonnees.end(),
                                 [](const TCustomNetDonnee* ADonnee) { return !ADonnee->OmiseALEcriture(); }));
}

void TFichierNetBase::EnregistrerNetDonnee(TCustomNetDonnee* ANetDonnee) {
    if (std::find(FNetDonnees.begin(), FNetDonnees.end(), ANetDonnee) != FNetDonnees.end()) return;
    FNetDonnees.push_back(ANetDonnee);
    ANetDonnee->AjouterOnDelete({&SurDestructionNetDonnee, this});
}

void TFichierNetBase::SurDestructionNetDonnee(void* ADonnees, TCustomNetDonnee* ANetDonnee) {
    std::erase(static_cast<TFichierNetBase*>(ADonnees)->FNetDonnees, ANetDonnee);
}

void TFichierNetBase::SetEnvoiPartiel(bool AValeur) {
    if (AValeur == FEnvoiPartiel) return;
    FEnvoiPartiel = AValeur;
    for (TCustomNetDonnee* donnee : FNetDonnees) donnee->SetEnvoiPartiel(AValeur);
}

IBinaryFormatter* TFichierNetBase::GetFormatter() {
    return FFichierReseau ? FFichierReseau->Formatter() : nullptr;
}

void TFichierNetBase::LireParametres(IFormatter*, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}

void TFichierNetBase::EcrireParametres(IFormatter*, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}

// Reading ----------------------------------------------------------------------------------------------

void TFichierNetBase::LireTout(std::vector<String>& ANomsTables, IProgression* AProgression,
                               ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    FImageLueIntacte = false;
    FSectionsCoupeesLues = false;
    // The count is still while the base reads its file: what moves it later changes the base.
    FModificationsALaLecture = FNetBase ? FNetBase->NombreModifications() : 0;
    const String erreurLecture = Format(SErreurLecture, FNom);
    std::unique_ptr<TNetFormatter> formateur;
    const bool avecTraduction = FNetBase && !(FNetBase->EtatInclus(etats_netbase::LectureFlux) &&
                                              !FNetBase->EtatInclus(etats_netbase::SansEffetLectureFlux));
    try {
        TClasseNetFormatter classe = FClasses && FFichierReseau ? FClasses->ChoisirClassePourFichier(this) : nullptr;
        if (!classe) throw EExceptionFormatFichierInconnu(NouvelleErreur(SFormatInconnu).get());
        if (FNetBase && FNetBase->EtatInclus(etats_netbase::LectureFlux))
            FNetBase->SetProduitEcriture(classe->GetProduitEcriture());
        formateur = TNetFormatter::CreerSurFichier(classe, this);
        formateur->SetContexte(FContexte.get());
        if (avecTraduction) FNetBase->SetTranslateur(formateur.get());
        LireSections(formateur.get(), ANomsTables, AProgression, AResultat);
        FImageLueIntacte = !AResultat && FNetBase && classe == FClasses->GetClasseCourante() &&
                           FNetBase->GetVersionEcriture() == FNetBase->GetVersionProgramme() &&
                           TousLesBlocsLus(ANomsTables);
    } catch (const EExceptionLectureCommandesSurConversion&) {
        if (avecTraduction) FNetBase->SetTranslateur(nullptr);
        throw;
    } catch (const EExceptionFichierManquant&) {
        if (avecTraduction) FNetBase->SetTranslateur(nullptr);
        throw;
    } catch (EExceptionFormatFichierInconnu& e) {
        if (avecTraduction && formateur) FNetBase->SetTranslateur(nullptr);
        e.AjouterResultatParent(NouvelleErreur(erreurLecture).get());
        throw;
    } catch (...) {
        if (avecTraduction && formateur) FNetBase->SetTranslateur(nullptr);
        RelancerLecture(erreurLecture);
    }
    if (avecTraduction) FNetBase->SetTranslateur(nullptr);
}

bool TFichierNetBase::ImageLueIntacte() const {
    return FImageLueIntacte && (!FNetBase || FNetBase->NombreModifications() == FModificationsALaLecture);
}

bool TFichierNetBase::TousLesBlocsLus(const std::vector<String>& ANomsTables) const {
    // A block missing from the file gets its initial rows after the read.
    const std::unordered_set<String> lues(ANomsTables.begin(), ANomsTables.end());
    return std::all_of(FNetDonnees.begin(), FNetDonnees.end(), [&](TCustomNetDonnee* ADonnee) {
        const String classe = ADonnee->GetNomDeLaClasse();
        return classe.empty() || lues.contains(classe);
    });
}

void TFichierNetBase::LireSections(TNetFormatter* AFormateur, std::vector<String>& ANomsTables,
                                   IProgression* AProgression, ComPtr<IResultat>& AResultat) {
    const String erreurLecture = Format(SErreurLecture, FNom);
    ComPtr<IResultat> resultat;
    AFormateur->LireEnteteFichier(resultat);
    AjouterResultatSous(AResultat, resultat.get(), erreurLecture);
    ComPtr<IResultat> donnees;
    // A mapped file lets go of the sections read (their rows are in the tables now).
    auto* memoire = dynamic_cast<TCustomMemoryStream*>(AFormateur->GetStream());
    try {
        while (AFormateur->DonneeSuivante()) {
            if (memoire) LectureAvancee(static_cast<const uint8_t*>(memoire->Memory()) + memoire->Position());
            TCustomNetDonnee* donnee = nullptr;
            AFormateur->LireNetDonnee(donnee, resultat);
            if (donnee) {
                const String classe = donnee->GetNomDeLaClasse();
                if (!classe.empty()) ANomsTables.push_back(classe);
            }
            AjouterResultatSous(donnees, resultat.get(), SErreurLectureDonnees);
            if (AProgression) AProgression->Avancer(1);
        }
    } catch (...) {
        RelancerLecture(SErreurLectureDonnees);
    }
    if (auto* format = dynamic_cast<TNetDatabaseFormatter*>(AFormateur); format && format->SectionsCoupees() > 0) {
        GarderFichierSectionsCoupees(AFormateur->GetStream(), donnees);
        FSectionsCoupeesLues = true;
    }
    AjouterResultatSous(AResultat, donnees.get(), erreurLecture);
    ComPtr<IResultat> journal;
    try {
        LireJournal(AFormateur, journal);
    } catch (...) {
        RelancerLecture(Format(SErreurLectureJournal, FNom));
    }
    AjouterResultatSous(AResultat, journal.get(), erreurLecture);
}

void TFichierNetBase::GarderFichierSectionsCoupees(TStream* AFlux, ComPtr<IResultat>& AResultat) {
    // Only the file this object may write over needs the copy: what it read stays on disk
    // until a save replaces it.
    if (HandleLuEnEcriture(AFlux) < 0) return;
    auto* memoire = dynamic_cast<TCustomMemoryStream*>(AFlux);
    const std::string copie =
        memoire ? GarderCopie(ToUtf8(FNom), static_cast<const uint8_t*>(memoire->Memory()), size_t(memoire->Size()))
                : std::string();
    if (copie.empty()) {
        const String texte = Format(SCopieSectionsCoupeesImpossible, FNom, ErreurSysteme(errno));
        Journaliser(SErreurLectureDonnees, texte);
        throw EExceptionLectureFichier(NouvelleErreur(texte).get());
    }
    AjouterResultatSous(AResultat, NouvelleErreur(Format(SCopieSectionsCoupees, FNom, FromUtf8(copie))).get(),
                        SErreurLectureDonnees);
}

void TFichierNetBase::LireJournal(TNetFormatter* AFormateur, ComPtr<IResultat>& AResultat) {
    // The commands of the file's journal were committed by this base: each is taken back, even
    // by the blocks that do not take the changes broadcast by other copies.
    TPorteeRejeuJournal rejeu;
    TStream* flux = AFormateur->GetStream();
    const String titre = Format(SErreurLectureJournal, FNom);
    int64_t fin = flux->Position();
    bool premiere = true;
    for (;;) {
        const int64_t debut = flux->Position();
        if (!AFormateur->CommandeSuivante()) break;
        if (premiere && FNetBase) {
            premiere = false;
            const TypeVersion lue = FNetBase->GetVersionEcriture();
            if (lue < TypeVersion(FNetBase->GetVersionProgramme(), 3))
                throw EExceptionLectureCommandesSurConversion(NouvelleErreur(titre).get());
        }
        std::unique_ptr<TCommandeModification> commande;
        ComPtr<IResultat> resultat;
        try {
            AFormateur->LireCommande(commande, resultat);
        } catch (const Exception& e) {
            if (const int64_t suivante = CommandeCompleteApres(flux, debut); suivante >= 0) {
                // Where, then what the command's read said: both reach whoever reads the leaves.
                const auto* net = dynamic_cast<const EExceptionNet*>(&e);
                ComPtr<IResultat> refus = NouvelleErreur(titre);
                refus->AjouterResultat(NouvelleErreur(Format(SJournalAbime, FNom, debut, suivante)).get());
                refus->AjouterResultat(net && net->Resultat() ? net->Resultat().get()
                                                              : NouvelleErreur(e.Message()).get());
                throw EExceptionLectureFichier(refus.get());
            }
            flux->SetPosition(debut);
            break;
        }
        // A sector of the journal's space still in it: its append never reached the disk whole.
        if (espace_journal::ContientSecteurEspace(flux, debut, flux->Position())) {
            flux->SetPosition(debut);
            break;
        }
        AjouterResultatSous(AResultat, resultat.get(), titre);
        if (commande && commande->NetDonnee()) {
            commande->NetDonnee()->TraiterCommande(commande.get(), resultat);
            AjouterResultatSous(AResultat, resultat.get(), titre);
        } else if (commande) {
            AjouterResultatSous(AResultat, NouvelleErreur(Format(SCommandeDonneeInconnue, commande->NomDonnee())).get(),
                                titre);
        }
        fin = flux->Position();
    }
    if (flux->Size() <= fin) return;
    const int64_t espace = espace_journal::DebutEspaceFinal(flux, fin);
    if (espace == fin) {
        RetirerEspace(flux, fin);
        return;
    }
    if (const int64_t suivante = CommandeCompleteApres(flux, fin); suivante >= 0)
        throw EExceptionLectureFichier(NouvelleErreur(Format(SJournalAbime, FNom, fin, suivante)).get());
    RetirerFinDechiree(flux, fin, espace, AResultat);
}

int64_t TFichierNetBase::CommandeCompleteApres(TStream* AFlux, int64_t ADebut) {
    // Marker "CMD" (4 + 3 bytes), then the size.
    static constexpr uint8_t marqueur[7] = {3, 0, 0, 0, 'C', 'M', 'D'};
    const int64_t taille = AFlux->Size();
    if (ADebut + 1 >= taille) return -1;
    // A complete section within the first 2 GiB after the broken one says enough.
    TBytes suite(size_t(std::min<int64_t>(taille - ADebut - 1, INT32_MAX)));
    AFlux->SetPosition(ADebut + 1);
    if (AFlux->Read(suite.data(), int32_t(suite.size())) != int32_t(suite.size())) return -1;
    const auto marqueurA = [&](int64_t APosition) {
        const int64_t i = APosition - ADebut - 1;
        return i >= 0 && i + 7 <= int64_t(suite.size()) && std::memcmp(suite.data() + i, marqueur, 7) == 0;
    };
    for (auto it = suite.begin();;) {
        it = std::search(it, suite.end(), std::begin(marqueur), std::end(marqueur));
        if (it == suite.end()) return -1;
        const int64_t position = ADebut + 1 + (it - suite.begin());
        ++it;
        int32_t s = -1;
        if (position + 11 > ADebut + 1 + int64_t(suite.size())) return -1;
        std::memcpy(&s, suite.data() + (position + 7 - ADebut - 1), 4);
        if (s < 0 || position + 11 + s > taille) continue;
        // Whole: the file, its journal's space or the next section's marker begins right after.
        const int64_t fin = position + 11 + s;
        if (fin != taille && !marqueurA(fin) && espace_journal::DebutEspaceFinal(AFlux, fin) != fin) continue;
        // The space's bytes before it (a sector of the space, or what the append that ended at
        // ADebut wrote after itself): the appends from ADebut on were written together and never
        // all reached the disk, so none of them was acknowledged.
        const bool nonEcrit = espace_journal::FinSecteurEcriteApres(AFlux, ADebut) ||
                              espace_journal::ContientSecteurEspace(AFlux, ADebut, position);
        return nonEcrit ? -1 : position;
    }
}

int TFichierNetBase::HandleLuEnEcriture(TStream* AFlux) const {
    const int fd = HandleDisque();
    struct stat etat {};
    const bool ecriture = fd >= 0 && (::fcntl(fd, F_GETFL) & O_ACCMODE) != O_RDONLY;
    return ecriture && ::fstat(fd, &etat) == 0 && etat.st_size == AFlux->Size() ? fd : -1;
}

void TFichierNetBase::RetirerEspace(TStream* AFlux, int64_t AFin) {
    // Left in place when it cannot be cut: it reads as the space again.
    if (const int fd = HandleLuEnEcriture(AFlux); fd >= 0 && TronquerDisque(fd, AFin)) {
        FTailleSynchronisee = FTailleEcrite = AFin;
        FFinConnue = false;
    }
    AFlux->SetPosition(AFin);
}

void TFichierNetBase::RetirerFinDechiree(TStream* AFlux, int64_t AFin, int64_t AEspace, ComPtr<IResultat>& AResultat) {
    const int32_t retires = int32_t(AEspace - AFin);
    // Only the file this object opened for writing is cut, and only when it is the one read.
    const int fd = HandleLuEnEcriture(AFlux);
    if (fd < 0) {
        const String texte = Format(SFinDechireeNonRetiree, FNom, retires);
        Journaliser(SFinDechireeTitre, texte);
        AjouterResultatSous(AResultat, NouvelleErreur(texte).get(), Format(SErreurLectureJournal, FNom));
        return;
    }
    TBytes queue(static_cast<size_t>(retires)); // without the space that follows
    AFlux->SetPosition(AFin);
    const bool lu = AFlux->Read(queue.data(), retires) == retires;
    const std::string copie = lu ? GarderCopie(ToUtf8(FNom), queue.data(), queue.size()) : std::string();
    if (copie.empty() || !TronquerDisque(fd, AFin) || !SynchroniserDisque(fd)) {
        const String texte = Format(SRetraitFinImpossible, FNom, ErreurSysteme(errno));
        Journaliser(SFinDechireeTitre, texte);
        throw EExceptionLectureFichier(NouvelleErreur(texte).get());
    }
    FTailleSynchronisee = FTailleEcrite = AFin;
    FFinConnue = false;
    const String texte = Format(SFinDechiree, FNom, retires, FromUtf8(copie));
    Journaliser(SFinDechireeTitre, texte);
    AjouterResultatSous(AResultat, NouvelleErreur(texte).get(), Format(SErreurLectureJournal, FNom));
    AFlux->SetPosition(AFin);
}

// Writing ----------------------------------------------------------------------------------------------

void TFichierNetBase::EcrireTout(TNetBase*, IProgression* AProgression, ComPtr<IResultat>& AResultat, bool) {
    AResultat = nullptr;
    if (!FFichierReseau) Reouvrir(true);
    RendreEspace();
    // The image the base was just read from, of the current layout and untouched since: it is
    // the file already, written as it stands rather than made again row by row.
    const void* proposee = std::exchange(FImageProposee, nullptr);
    const int64_t tailleProposee = std::exchange(FTailleImageProposee, 0);
    // Whatever this save writes, an image prepared ahead is used now or dropped.
    const std::unique_ptr<TImagePreparee> preparee = std::move(FImagePreparee);
    FImageMiseEnPlace = false;
    if (proposee && ImageLueIntacte() && HandleEnUsage() >= 0) {
        FJournalEcrit = false;
        if (preparee && preparee->Octets == proposee && preparee->Taille == tailleProposee && preparee->Attendre()) {
            if (!preparee->Commit()) EchecRemplacement(size_t(tailleProposee));
            RouvrirApresRemplacement(size_t(tailleProposee));
        } else {
            RemplacerSurDisque(static_cast<const uint8_t*>(proposee), size_t(tailleProposee), FFichierReseau);
        }
        FImageLueIntacte = false;
        FImageMiseEnPlace = true;
        return;
    }
    FImageLueIntacte = false;
    const String erreurEcriture = Format(SErreurEcriture, FNom);
    // The image is made in memory before the file is touched, or, for the own file on disk,
    // written to its new file piece by piece as it is made.
    TFichierReseau* misDeCote = FFichierReseau;
    auto tampon = std::make_unique<TMemoryStream>();
    TMemoryStream* imageEnCours = tampon.get();
    auto memoire = std::make_unique<TFichierReseau>(std::move(tampon), FClassePhysique, true);
    FFichierReseau = memoire.get();
    struct TRestauration {
        TFichierNetBase* Fichier;
        TFichierReseau* Reseau;
        ~TRestauration() {
            if (Fichier) Fichier->FFichierReseau = Reseau;
        }
    } restauration{this, misDeCote};

    TClasseNetFormatter classe = FClasses ? FClasses->GetClasseCourante() : nullptr;
    if (!classe) {
        AResultat = NouvelleErreur(SAucuneClasseEcriture);
        return;
    }
    // The own file on disk: the image goes to its new file while it is made, when the formatter
    // keeps the sizes it writes after their contents for bytes already gone (the only bytes it
    // goes back to). The stream then holds one piece at a time, its memory used again for the
    // next, and a thread writes each piece while the next is made.
    std::unique_ptr<platform::ProgressiveReplacement> progressif;
    std::unique_ptr<TEcrivainImage> ecrivain;
    TNetDatabaseFormatter::TFenetre fenetre;
    struct TFinImageProgressive {
        TFichierNetBase* Fichier;
        ~TFinImageProgressive() {
            Fichier->FEcrivainImage = nullptr;
            Fichier->FFenetreImage = nullptr;
            Fichier->FImageProgressive = nullptr;
        }
    } finProgressif{this};
    {
        std::unique_ptr<TNetFormatter> formateur = TNetFormatter::CreerSurFichier(classe, this);
        auto* formateurTailles = dynamic_cast<TNetDatabaseFormatter*>(formateur.get());
        if (formateurTailles && misDeCote && misDeCote == FPropre.get() && HandleDisque() >= 0) {
            progressif = std::make_unique<platform::ProgressiveReplacement>();
            if (progressif->Open(ToUtf8(FNom), ModeFichierRemplace, ConserverDroitsFichier())) {
                ecrivain = std::make_unique<TEcrivainImage>(*progressif);
                formateurTailles->SetFenetre(&fenetre);
                FEcrivainImage = ecrivain.get();
                FFenetreImage = &fenetre;
                FImageProgressive = imageEnCours;
                FEchecImageProgressive = false;
            } else {
                progressif.reset(); // the image is made whole, then written
            }
        }
        // Room for an image about the size of the file it replaces (pages never written cost
        // nothing) rather than a block grown and copied step by step; when it goes to the file
        // piece by piece, for a piece and the rows that may follow it before it is taken.
        const int64_t taillePrecedente = misDeCote && misDeCote->Stream() ? misDeCote->Stream()->Size() : 0;
        int64_t reserve = taillePrecedente > 0 ? taillePrecedente + taillePrecedente / 8 : 0;
        const int64_t morceau = TailleMorceauImageProgressive;
        if (progressif && morceau < reserve) reserve = std::min(reserve, morceau + morceau / 4);
        if (reserve > 0) imageEnCours->Reserver(reserve);
        formateur->SetContexte(FContexte.get());
        formateur->GetStream()->SetPosition(0);
        ComPtr<IResultat> resultat;
        formateur->EcrireEnteteFichier(resultat);
        AjouterResultatSous(AResultat, resultat.get(), erreurEcriture);
        const std::vector<TCustomNetDonnee*> donnees = FNetDonnees;
        const String erreurDonnees = Format(SErreurEcritureDonnees, FNom);
        for (TCustomNetDonnee* donnee : donnees) {
            if (donnee->OmiseALEcriture()) continue;
            try {
                formateur->EcrireNetDonnee(donnee, resultat);
            } catch (const EExceptionNet& e) {
                throw EExceptionEcritureFichier(ErreurAvec(erreurDonnees, e.Resultat().get()).get());
            } catch (const Exception& e) {
                throw EExceptionEcritureFichier(ErreurAvec(erreurDonnees, NouvelleErreur(e.Message()).get()).get());
            }
            AjouterResultatSous(AResultat, resultat.get(), erreurDonnees);
            if (AProgression) AProgression->Avancer(1);
        }
    }
    FEcrivainImage = nullptr;
    FFenetreImage = nullptr;
    FImageProgressive = nullptr;
    auto* image = static_cast<TMemoryStream*>(memoire->Stream());
    const auto* octets = static_cast<const uint8_t*>(image->Memory());
    const size_t taille = size_t(image->Size());
    FJournalEcrit = false;
    if (!misDeCote || misDeCote != FPropre.get() || HandleDisque() < 0) {
        // A file in memory is rewritten in place.
        if (!misDeCote) return;
        TStream* flux = misDeCote->Stream();
        flux->SetSize(0);
        flux->SetPosition(0);
        if (taille && flux->Write(octets, int32_t(taille)) != int32_t(taille))
            throw EExceptionEcritureFichierPhysique(NouvelleErreur(erreurEcriture).get());
        return;
    }
    restauration.Fichier = nullptr; // from here the replacement sets the file in use
    if (progressif) {
        // The pieces on their way, the rest of the image, then the sizes that came after their
        // pieces had gone; the sync and the rename only after the last byte.
        bool ok = ecrivain->Terminer();
        if (ok && fenetre.Debut == 0 && fenetre.Differees.empty() && GarderImageSurDisque(octets, taille)) {
            progressif->Discard();
            FFichierReseau = misDeCote;
            return;
        }
        ok = ok && progressif->Write(octets, taille, fenetre.Debut);
        for (const auto& [position, valeur] : fenetre.Differees)
            if (ok) ok = progressif->Write(&valeur, 4, position);
        if (ok) LibererCacheRemplaceEnArrierePlan(HandleDisque());
        if (ok && progressif->Commit()) {
            RouvrirApresRemplacement(size_t(fenetre.Debut) + taille);
            return;
        }
        const int erreur = errno;
        ecrivain.reset();
        progressif.reset();
        FFichierReseau = misDeCote;
        errno = erreur;
        EchecRemplacement(size_t(fenetre.Debut) + taille);
    }
    if (GarderImageSurDisque(octets, taille)) {
        FFichierReseau = misDeCote;
        return;
    }
    RemplacerSurDisque(octets, taille, misDeCote);
}

bool TFichierNetBase::GarderImageSurDisque(const uint8_t* AOctets, size_t ATaille) {
    // Synced, in case some of those bytes were only written: a save answers for them on disk.
    const int fd = HandleDisque();
    if (!FichierContient(fd, AOctets, ATaille, ConserverDroitsFichier() ? -1 : ModeFichierRemplace) ||
        !SynchroniserDisque(fd))
        return false;
    FTailleSynchronisee = FTailleEcrite = int64_t(ATaille);
    return true;
}

void TFichierNetBase::ImageAvancee(TStream* AFlux) {
    if (!FEcrivainImage || AFlux != FImageProgressive || FEchecImageProgressive) return;
    auto* image = static_cast<TMemoryStream*>(FImageProgressive);
    const int64_t taille = image->Size();
    // Only a stream written straight on: bytes behind its position may still change.
    if (taille < TailleMorceauImageProgressive || image->Position() != taille) return;
    if (!FEcrivainImage->Confier(static_cast<const uint8_t*>(image->Memory()), size_t(taille), FFenetreImage->Debut)) {
        FEchecImageProgressive = true;
        return;
    }
    FFenetreImage->Debut += taille;
    // The stream starts again empty; its block, freed and taken again at once, is the same
    // memory, already in place.
    const int64_t capacite = image->Capacity();
    image->SetSize(0);
    image->Reserver(capacite);
}

void TFichierNetBase::RemplacerSurDisque(const uint8_t* AOctets, size_t ATaille, TFichierReseau* AActuel) {
    // A new file renamed over the base, then the base opened again in its mode.
    if (!platform::ReplaceFileContent(ToUtf8(FNom), AOctets, ATaille, ModeFichierRemplace, ConserverDroitsFichier())) {
        FFichierReseau = AActuel;
        EchecRemplacement(ATaille);
    }
    RouvrirApresRemplacement(ATaille);
}

bool TFichierNetBase::NomDonneUnAutreFichier() const {
    const int fd = HandleDisque();
    struct stat ouvert {}, nomme {};
    return fd >= 0 && ::fstat(fd, &ouvert) == 0 && ::stat(ToUtf8(FNom).c_str(), &nomme) == 0 &&
           (ouvert.st_dev != nomme.st_dev || ouvert.st_ino != nomme.st_ino);
}

void TFichierNetBase::EchecRemplacement(size_t ATaille) {
    const int erreur = errno;
    ComPtr<IResultat> echec = ErreurAvec(Format(SErreurEcriture, FNom),
                                         NouvelleErreur(Format(SEcritureDisque, FNom, ErreurSysteme(erreur))).get());
    // Renamed, then the folder's sync failed: the replaced file is no one's any more, and a
    // commit appended to it would be lost at the next read. The save is still reported failed:
    // the new name may not be on disk yet.
    if (NomDonneUnAutreFichier()) {
        try {
            // A started append is made sure of in the replaced file first: the new name may yet
            // be lost in a crash, and that file come back.
            AttendreSynchronisationLancee();
            RouvrirApresRemplacement(ATaille);
        } catch (const EExceptionNet& e) {
            if (e.Resultat()) echec->AjouterResultat(e.Resultat().get());
        }
    }
    throw EExceptionEcritureFichierPhysique(echec.get());
}

void TFichierNetBase::RouvrirApresRemplacement(size_t ATaille) {
    // The replaced file holds its lock ranges on its own (unlinked) node only: the duplicate that
    // outlives the close below keeps nobody from the new file.
    const int remplace = GarderRemplacePourFermetureDifferee(HandleDisque());
    // The new file holds a started append already, synced with it: the old one's wait is not needed.
    FSynchronisationLancee = false;
    FermerFichier();
    FermerRemplaceEnArrierePlan(remplace);
    // The file on disk is the new one, synced, whether or not it opens below: a reopening later
    // takes it at that size.
    FTailleSynchronisee = FTailleEcrite = int64_t(ATaille);
    try {
        FPropre = std::make_unique<TFichierReseau>(FNom, false, false, false, FClassePhysique, FMode);
        FHandleConnu = false;
    } catch (const Exception& e) {
        throw EExceptionEcritureFichierPhysique(
            ErreurAvec(Format(SErreurEcriture, FNom), NouvelleErreur(e.Message()).get()).get());
    }
    FFichierReseau = FPropre.get();
    FTailleSynchronisee = FTailleEcrite = int64_t(ATaille);
}

void TFichierNetBase::ProposerImage(const void* AOctets, int64_t ATaille) {
    FImageProposee = AOctets;
    FTailleImageProposee = AOctets ? ATaille : 0;
    if (!AOctets) FImagePreparee.reset();
}

void TFichierNetBase::PreparerImage(const void* AOctets, int64_t ATaille) {
    FImagePreparee.reset();
    // Only where a proposed image would be used: the base's own file on disk.
    if (!AOctets || ATaille <= 0 || HandleEnUsage() < 0) return;
    auto preparee = std::make_unique<TImagePreparee>();
    preparee->Octets = AOctets;
    preparee->Taille = ATaille;
    TImagePreparee* p = preparee.get();
    const std::string nom = ToUtf8(FNom);
    const bool conserverDroits = ConserverDroitsFichier();
    try {
        p->Fil = std::thread([p, nom, conserverDroits] {
            // A failure leaves nothing behind; the save then writes the image itself.
            p->Ecrite =
                p->Remplacement.Prepare(nom, p->Octets, size_t(p->Taille), ModeFichierRemplace, conserverDroits);
        });
    } catch (const std::system_error&) {
        return; // no thread: likewise
    }
    FImagePreparee = std::move(preparee);
}

std::unique_ptr<platform::ProgressiveReplacement> TFichierNetBase::OuvrirImageProgressive() {
    if (HandleEnUsage() < 0) return nullptr;
    auto remplacement = std::make_unique<platform::ProgressiveReplacement>();
    if (!remplacement->Open(ToUtf8(FNom), ModeFichierRemplace, ConserverDroitsFichier())) return nullptr;
    return remplacement;
}

void TFichierNetBase::PreparerImageEcrite(const void* AOctets, int64_t ATaille,
                                          std::unique_ptr<platform::ProgressiveReplacement> AEcrite) {
    FImagePreparee.reset();
    if (!AEcrite || !AOctets || ATaille <= 0 || HandleEnUsage() < 0 ||
        AEcrite->Path() != ToUtf8(FNom))
        return; // dropped: the save writes the image itself
    auto preparee = std::make_unique<TImagePreparee>();
    preparee->Octets = AOctets;
    preparee->Taille = ATaille;
    preparee->Progressif = std::move(AEcrite);
    TImagePreparee* p = preparee.get();
    try {
        p->Fil = std::thread([p] { p->Ecrite = p->Progressif->Finish(); });
    } catch (const std::system_error&) {
        return;
    }
    FImagePreparee = std::move(preparee);
}
