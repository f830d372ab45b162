#pragma once
// Large frames enciphered ahead for one connection, on a thread of their own: the server
// builds the frames it expects to send next (the next two pieces of a download, while the
// client reads the current one), a client the next two pieces of an upload, and hands them
// here; when the frame then really sent to that connection, under the same key, has exactly
// the same clear bytes as the first prepared (or is known to: its ticket), the frame enciphered
// ahead leaves instead of being enciphered then. A prepared frame serves once; any other frame
// drops all those prepared for the connection. Only the sender's work is done ahead: what
// leaves is what would have left, with a vector of its own.
//
// Main thread only, but for the enciphering, which runs on the kept thread (started on first
// use, ended with the object) with a copy of the connection's cipher, below the threads that
// serve (platform::PasserEnArrierePlan). A frame the thread has not begun when it is needed is
// enciphered by the caller.

#include "foundation/rtl/String.h"
#include "foundation/text/ChaineCourte.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

class TChiffreurClientServeur;

// Frames below this size are not prepared: enciphering them costs less than comparing and
// handing them over.
inline constexpr uint32_t TailleMinTramePreparee = 256 * 1024;
// Connections with frames prepared at once, at most: each holds its frames twice (clear and
// enciphered), a few MiB, which no transfer budget counts.
inline constexpr size_t NombreMaxTramesPreparees = 16;
// Frames prepared in a row for one connection, at most (PreparerEnSuite): the one after next
// is enciphered while the next one leaves, so that a peer or a thread slowed down for a moment
// on a busy machine does not leave the transfer waiting for the one frame being enciphered.
inline constexpr size_t NombreMaxTramesEnSuite = 2;

class TPreparationTrames {
public:
    TPreparationTrames();
    ~TPreparationTrames();
    TPreparationTrames(const TPreparationTrames&) = delete;
    TPreparationTrames& operator=(const TPreparationTrames&) = delete;

    // Enciphers a copy of the format-1 frame for the connection (replacing what was prepared
    // for it), with AChiffreur, a cipher of the connection's emission key ACle; nothing when
    // NombreMaxTramesPreparees other connections have theirs. The frame's ticket (never 0, never
    // given twice), or 0 when nothing was prepared.
    uint64_t Preparer(int32_t AIdent, const TypeChaineCourte60& ACle,
                      std::unique_ptr<TChiffreurClientServeur> AChiffreur, const uint8_t* ATrame,
                      uint32_t ATaille);
    // The same with the frame's bytes taken over.
    uint64_t Preparer(int32_t AIdent, const TypeChaineCourte60& ACle,
                      std::unique_ptr<TChiffreurClientServeur> AChiffreur, TBytes ATrame);
    // Preparer of the frame meant to leave after those prepared for the connection, which stay
    // (in order, NombreMaxTramesEnSuite at most: past them, nothing is prepared); as Preparer
    // when none is.
    uint64_t PreparerEnSuite(int32_t AIdent, const TypeChaineCourte60& ACle,
                             std::unique_ptr<TChiffreurClientServeur> AChiffreur, TBytes ATrame);
    // The frames prepared for the connection and not yet taken.
    size_t Preparees(int32_t AIdent) const;
    // The whole enciphered frame (its 6-byte header and block) prepared first for exactly these
    // clear bytes to that connection under that key, once it is ready; null when none is (all
    // that was prepared for the connection is dropped then). Valid until the next call.
    const TBytes* Prendre(int32_t AIdent, const TypeChaineCourte60& ACle, const uint8_t* ATrame, uint32_t ATaille);
    // The same without the clear bytes: the caller knows that the reply due is the one prepared
    // with the ticket ATicket (what Preparer answered), which must be the first one waiting.
    const TBytes* Prendre(int32_t AIdent, const TypeChaineCourte60& ACle, uint64_t ATicket);
    // Drops all that was prepared for the connection (its key changed or it went).
    void Oublier(int32_t AIdent);
    // Frames prepared and sent, prepared and dropped (for tests and measures).
    uint64_t Servies() const { return FServies; }
    uint64_t Perdues() const { return FPerdues; }

private:
    struct TTache;
    void Executer(TTache& ATache);
    // The task taken for the connection, ready, when its key is ACle and AClair (when given)
    // its clear bytes, else its ticket ATicket.
    const TBytes* PrendreSi(int32_t AIdent, const TypeChaineCourte60& ACle, const uint8_t* AClair,
                            uint32_t ATaille, uint64_t ATicket);
    void Boucle();

    uint64_t Ajouter(int32_t AIdent, const TypeChaineCourte60& ACle,
                     std::unique_ptr<TChiffreurClientServeur> AChiffreur, TBytes ATrame);

    // Per connection, its frames in the order they are to leave.
    std::unordered_map<int32_t, std::deque<std::shared_ptr<TTache>>> FPreparees;
    std::shared_ptr<TTache> FPrise; // the frame handed out last, kept until the next call
    std::mutex FVerrou;
    std::condition_variable FSignal;
    std::deque<std::shared_ptr<TTache>> FFile;
    bool FFin = false;
    std::thread FFil;
    uint64_t FServies = 0, FPerdues = 0;
    uint64_t FDernierTicket = 0;
};
