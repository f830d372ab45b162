#pragma once
// Three server-side companions of a base:
//  - the skeleton manager keeps the skeleton of the base file and builds the stream of the base
//    a client asks for: the minimal stream (what differs from the client's copy) when the
//    client sent the digests of its copy, else the full stream;
//  - the commit mode of the server application: commits are made here;
//  - the names of the backup and archive copies of a base.
//
// The full stream: over the output, a size-prefixed binary formatter writes the base's name,
// then the whole base file as one sized block, or, when blocks are left out, a partial copy of
// the file without them.

#include "data/persistence/NetBase.h"
#include "host/ModeCommit.h"
#include "storage/GenreBaseDemandee.h"
#include "storage/SqueletteNetFichier.h"

#include <cstdint>
#include <memory>
#include <vector>

struct IGestionSqueletteNetBase : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{6F1C2B9E-3A47-4D8C-B5E2-9D0A7C41E3F6}");
    // Builds the skeleton of the base file again.
    virtual void ActualiserSquelette() = 0;
    // AEmpreintes: the digest list of the client's copy (empty: none); AExclus: stored blocks
    // left out. AComplet tells whether AFlux is the full stream.
    virtual void FabriquerFluxBase(const TBytes& AEmpreintes, const std::vector<String>& AExclus, TBytes& AFlux,
                                   bool& AComplet) = 0;
};

class TGestionSqueletteNetBase : public TObjetInterfacable, public virtual IGestionSqueletteNetBase {
    TLX_CLASS(TGestionSqueletteNetBase, TObjetInterfacable)
    TLX_INTERFACES(IGestionSqueletteNetBase)
public:
    // Reference-counted. The net base is not owned.
    TGestionSqueletteNetBase(TNetBase* ANetBase, IDecoupeurDonneesBrutes* ADecoupeur);
    ~TGestionSqueletteNetBase() override;

    // The skeleton of a base file on disk is built on a thread of its own, from a descriptor of
    // its own, read a piece at a time (no mapping: the process does not hold the file's pages),
    // so that a start-up does not wait for the digests of the whole file; whatever reads the
    // skeleton waits for it. A file that is still the one walked, or being walked (same node,
    // size and times), is not walked again; one that changed meanwhile is walked here.
    void ActualiserSquelette() override;
    void FabriquerFluxBase(const TBytes& AEmpreintes, const std::vector<String>& AExclus, TBytes& AFlux,
                           bool& AComplet) override;

    // Starts building, on a thread of its own, the skeleton of an image of the current layout
    // that the base is about to be read from, so that when the image becomes the base file as
    // it stands the skeleton is not built from the file again (AdopterSqueletteImage). The
    // thread reads nothing but the bytes, which the caller keeps readable until the adoption or
    // the withdrawal (AbandonnerSqueletteImage); a preparation already running is dropped.
    void PreparerSqueletteImage(const void* AOctets, int64_t ATaille);
    // Once the base file is those very bytes: the skeleton prepared from them replaces the
    // current one (true); false, nothing changed, when none was prepared from them or its
    // building failed. The preparation is used up either way.
    bool AdopterSqueletteImage(const void* AOctets, int64_t ATaille);
    // Waits for a preparation and drops it.
    void AbandonnerSqueletteImage();
    // Whether the base file is on disk with a slicer a thread can copy: the next
    // ActualiserSquelette then walks it on a thread of its own, after whatever follows.
    bool SqueletteParcouruSurFil() const;

    // Nil until built, or when the base file has no skeleton.
    const TSqueletteNetFichier* Squelette();

    // What tells one state of a file on disk from another: its node, size and times.
    struct TIdentiteFichier {
        uint64_t Peripherique = 0, Noeud = 0;
        int64_t Taille = -1, Modification = 0, Changement = 0;
        friend bool operator==(const TIdentiteFichier&, const TIdentiteFichier&) = default;
    };

private:
    struct TSqueletteImage;
    struct TSqueletteFichier;

    // The base file's descriptor and its state; -1 when the file is not on disk.
    int DescripteurFichier(TIdentiteFichier& AIdentite) const;
    // The walk of the file on a thread, when the file and the slicer allow it.
    bool LancerSqueletteFichier(int ADescripteur, const TIdentiteFichier& AIdentite);
    // The walk on its thread waited for, its skeleton kept when the file is still the one walked.
    void TerminerSqueletteFichier();
    // The walk of the file here, as before any thread.
    void ConstruireSqueletteIci();

    TNetBase* FNetBase;
    ComPtr<IDecoupeurDonneesBrutes> FDecoupeurDonneesBrutes;
    std::unique_ptr<TSqueletteNetFichier> FSquelette;
    std::unique_ptr<TSqueletteImage> FSqueletteImage; // its thread is joined when it goes
    std::unique_ptr<TSqueletteFichier> FSqueletteFichier; // stopped and joined when it goes
    // The file state that FSquelette was built from; none (Taille -1) for an image's.
    TIdentiteFichier FIdentiteSquelette;
};

// The full stream of a base for a client; an exception leaves in the output what was written
// before it.
void EcrireFluxBaseComplet(TNetBase* ANetBase, const std::vector<String>& AExclus, TStream* ASortie);

// The server's commit mode: always local, with or without the administration window. Commits
// are not forbidden while that window shows the exclusive mode: the holder of the mode still
// changes the base in service through its services, and those changes, which the exclusive mode
// already keeps out of the journal, must still count as changes of the base (a base whose changes
// produce no command counts none) so that its next whole write keeps them; the violations of its
// courses must still be kept up to date on the server.
class TModeCommitApplicationServeurTlx : public TModeCommitApplication {
    TLX_CLASS(TModeCommitApplicationServeurTlx, TModeCommitApplication)
public:
    TypeModeCommit GetModeCommit() override { return cCommitLocal; }
};


// The names of the archive and backup copies of a base.
class TGestionExploitationArchiveFichier {
public:
    TGestionExploitationArchiveFichier() = delete;
    // "<base>_ArchDu<ddmmyyyy>A<hhnn><extension>" for an archive, "_SauvDu" for a backup; empty
    // for another kind or an empty base name.
    static String NomCopie(TypeGenreBaseDemandee AGenre, const String& ANomBase, TDateTime ADate,
                           const String& AExtension);
};
