#pragma once
// The bytes of one running transfer (TFluxTransfert), and the budget that bounds what all the
// transfers of the server hold at once (TBudgetTransferts).
//
// A transfer's stream keeps its bytes in memory while they are few, in memory that doubles as
// it grows; a write that would take it past its memory threshold moves it to a private
// temporary file (unnamed, readable by this process only, gone with it), where a gap between
// two pieces costs neither memory nor disk. What a stream holds is what was written into it,
// within its size (or the memory it took, when more): a piece written far ahead holds one
// piece, not the gap, and a piece written again holds nothing more.
// Every stream counts what it holds in the budget it was given, and a write that would take
// the budget past its cap is refused (EExceptionLimiteTransfertFlux) and changes nothing;
// LimiteAtteinte then tells the owner, for writers that swallow errors.

#include "data/persistence/FluxEmprunteur.h"
#include "data/persistence/FournisseurFluxLecture.h"
#include "foundation/rtl/Streams.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <vector>

// What the transfers of a server hold, against one cap.
class TBudgetTransferts {
public:
    explicit TBudgetTransferts(int64_t ACap) : FCap(ACap) {}
    TBudgetTransferts(const TBudgetTransferts&) = delete;
    TBudgetTransferts& operator=(const TBudgetTransferts&) = delete;

    // Raises EExceptionLimiteTransfertFlux, counting nothing, when ADelta would pass the cap.
    void Reserver(int64_t ADelta);
    // Raises the error of a spent budget.
    [[noreturn]] void Refuser() const;
    void Liberer(int64_t ADelta) { FTotal -= ADelta; }
    int64_t Total() const { return FTotal; }
    int64_t Cap() const { return FCap; }

private:
    int64_t FCap;
    int64_t FTotal = 0;
};

// Its bytes can be lent in place (IFluxPretable): from memory, or the temporary file mapped
// read-only, so that a base received whole is read without a copy of it. It takes a run of a
// file by reference at its end (IFluxEmprunteur): a base sent whole is read from the base's
// own file, piece by piece, instead of being copied at the opening. What the stream holds
// counts that run too; a write or a change of size first copies the run into the stream.
class TFluxTransfert : public TStream, public IFluxPretable, public IFluxEmprunteur {
    TLX_CLASS(TFluxTransfert, TStream)
public:
    // ABudget (not owned, may be null: no cap) must outlive the stream. ADossier: where the
    // temporary file goes; empty: the user's temporary folder.
    TFluxTransfert(TBudgetTransferts* ABudget, int64_t ASeuilMemoire, const String& ADossier = String());
    ~TFluxTransfert() override;
    TFluxTransfert(const TFluxTransfert&) = delete;
    TFluxTransfert& operator=(const TFluxTransfert&) = delete;

    int32_t Read(void* ABuffer, int32_t ACount) override;
    int32_t Write(const void* ABuffer, int32_t ACount) override;
    int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
    int64_t Size() override { return FTaille; }
    // Truncates or extends (the extension reads as zeros and holds nothing).
    void SetSize(int64_t ASize) override;
    // Lets every byte go: memory, file and what the budget counted.
    void Vider();
    // ACount bytes from APosition, zeros past the size, without moving: several threads may read
    // at once while nothing changes the stream.
    void LireA(int64_t APosition, void* ABuffer, int32_t ACount) const;
    // Takes over the bytes of AAutre, a stream of no budget that holds no run of another, which
    // is left empty: this stream's own bytes go first. Raises, nothing changed, when the budget
    // refuses them.
    void Reprendre(TFluxTransfert& AAutre);
    // Bytes within the size only; what was never written reads as zeros there too. Not the
    // run of a file taken by reference (null).
    const void* PreterOctets(int64_t APosition, int64_t ATaille, std::shared_ptr<void>& AGarde) override;
    // Opens the file again for reading (a descriptor of its own, closed with the stream or
    // when the run is copied in); refuses while a run is held. Raises, nothing changed, when
    // the budget is spent.
    bool EmprunterFichier(int AFichier, int64_t APosition, int64_t ATaille) override;
    bool Emprunte() const { return FFichierEmprunte >= 0; }
    // A write of ACount bytes at the position, counted and answered for as Write would (raises,
    // nothing changed, when the budget refuses it), whose bytes the caller puts in the stream's
    // file, if at all: the descriptor to write them to, at that position, before the stream is
    // read there, written, changed or gone (bytes never put there read as zeros, and take no
    // disk). -1, nothing done, unless the stream is in its file and holds no run of another:
    // Write then.
    int ReserverEcritureDeleguee(int32_t ACount);
    // Puts the stream in its file at once, while it holds nothing, so that its writes may be
    // delegated from the first byte on; nothing when it holds bytes or is in its file already.
    // Raises, nothing changed, when no file can be made.
    void PasserEnFichier();

    // What the stream counts in its budget.
    int64_t Detenu() const { return FDetenu; }
    // The memory its bytes take now.
    int64_t Memoire() const { return int64_t(FMemoire.capacity()); }
    bool EnFichier() const { return FFichier >= 0; }
    // A write was refused because the budget was spent.
    bool LimiteAtteinte() const { return FLimiteAtteinte; }

private:
    // Reserves in the budget up to ADetenu before a change (raises, changing nothing, when
    // refused); Recompter then counts what the stream holds after it.
    void Reserver(int64_t ADetenu);
    void Recompter();
    // Moves the bytes held in memory to the temporary file.
    void Basculer();
    void EcrireFichier(const void* ABuffer, int32_t ACount, int64_t APosition);
    // The stream's own bytes (before the run taken by reference), from FPosition.
    void LirePropres(uint8_t* ACible, int32_t ACount);
    void LireEmprunt(uint8_t* ACible, int32_t ACount, int64_t APosition) const;
    int64_t FinPropre() const { return FFichierEmprunte >= 0 ? FDebutEmprunt : FTaille; }
    // The run taken by reference becomes the stream's own bytes.
    void CopierEmprunt();
    void FermerEmprunt();

    TBudgetTransferts* FBudget;
    int64_t FSeuilMemoire;
    String FDossier;
    std::vector<uint8_t> FMemoire; // the bytes while in memory: FMemoire.size() == FinPropre()
    int FFichier = -1;
    int64_t FTaille = 0;
    int64_t FPosition = 0;
    int64_t FEcrits = 0; // bytes written, all writes counted
    int64_t FDetenu = 0; // counted in the budget: FEcrits within the size, or the memory taken
    bool FLimiteAtteinte = false;
    // Reads from the file go through a window of it, so that a reader of small fields does not
    // make a system call per field.
    std::vector<uint8_t> FFenetre;
    int64_t FDebutFenetre = 0;
    // The run of a file taken by reference: the stream's bytes from FDebutEmprunt to its end,
    // those of FFichierEmprunte from FPositionEmprunt on.
    int FFichierEmprunte = -1;
    int64_t FDebutEmprunt = 0;
    int64_t FPositionEmprunt = 0;
};
