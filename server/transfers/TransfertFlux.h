#pragma once
// Stream transfers: large contents (a whole base, an archive, a user's parameter file) move
// between a client and the server in pieces. A client opens a transfer with an order that
// describes the stream (a TInfosFlux), moves the bytes with piece orders, and closes it. What
// the bytes are is the business of a stream manager (IGestionFlux), which produces the bytes of
// one kind of stream or exploits the bytes received; the server's transfer manager
// (IGestionnaireTransfertFluxServeur, GestionnaireTransfertFluxServeur.h) keeps the running
// transfers, and the orders (CommandesTransfertFlux.h) carry them.
//
// Streams travel compressed with zlib unless their information says they are raw.
//
// What a connection may do is bounded (TypeLimitesTransfertFlux): a piece holds at most 1 MiB;
// a stream the client sends announces its size, which is capped and which no piece may write
// beyond; a connection holds a few transfers at most; a received stream inflates to a bounded
// size. Both caps are the server's, or smaller ones of the stream's kind (ILimitesFlux). A
// transfer holds what arrived, not what was announced: small streams in memory, large ones in
// a private temporary file (FluxTransfert.h), and what all the transfers hold together is
// bounded too. A transfer is reached only from the connection that opened it. Whether a
// connection may have a stream produced or exploited at all is the stream manager's to say,
// through IControleAccesFlux.

#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/text/ChainesRessources.h"
#include "transport/ChiffreurClientServeur.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class TNoeudXML;
class TStream;

TLX_RESOURCESTRING(InfosFlux, RS_InitialisationTransfert, u"Initialisation du transfert ...")
TLX_RESOURCESTRING(InfosFlux, RS_TransfertEnCours, u"Transfert en cours ...")

enum TypeTraitementFlux : uint8_t {
    TF_Production,  // the server produces a stream for a client
    TF_Exploitation // the server exploits a stream received from a client
};
TLX_ENUM(TypeTraitementFlux, TF_Production, TF_Exploitation)

// "Production", "Exploitation".
String LibelleTraitementFlux(TypeTraitementFlux ATraitement);

// The description of a stream, which travels in the orders. Serialised form: SansCompression
// as one byte (0 or 1); a subclass writes it first, then its own fields. Every information
// class is declared to the registry at start-up, so that a peer's bytes can re-create it.
class TInfosFlux : public TObjetSerialisable {
    TLX_CLASS(TInfosFlux, TObjetSerialisable)
public:
    explicit TInfosFlux(bool AvecComptageReferences = false) : TObjetSerialisable(AvecComptageReferences) {}

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // The captions a client shows while the transfer runs.
    virtual void GetLibelleInitialisation(String& ALibelle);
    virtual void GetLibelleTransfert(String& ALibelle);

    // True when the stream travels without zlib compression.
    bool SansCompression = false;
};

// One running transfer, as supervision sees it.
struct TypeInfosTransfert {
    String NomClasse;    // the stream manager's name
    int32_t IdentClient; // the client's connection
    TypeTraitementFlux Sens;
    TDateTime DateDebut;
    int64_t TailleTotale; // of the transfer's stream now
    int64_t Position;     // in the transfer's stream
};
TLX_RECORD(TypeInfosTransfert, NomClasse, IdentClient, Sens, DateDebut, TailleTotale, Position)
using TypeTableauInfosTransferts = std::vector<TypeInfosTransfert>;

// Knows how to produce the bytes of one kind of stream and how to exploit the bytes of one kind
// of received stream.
struct IGestionFlux : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{8F804BE7-88AE-48A3-B9D2-15257E0FCD48}");
    // The manager's class name.
    virtual void GetNom(String& ANom) = 0;
    // Whether this manager serves this information in this direction.
    virtual bool EstGestionnaire(TInfosFlux* AInfos, TypeTraitementFlux ASens) = 0;
    // Writes the stream's bytes; may give a produced information, which the transfer then owns.
    virtual void ProduireFlux(TInfosFlux* AInfos, TStream* AFlux, std::unique_ptr<TInfosFlux>& AInfosProduit) = 0;
    // Once the bytes are produced.
    virtual void FinProduction(int32_t AIdentClient, TInfosFlux* AInfos) = 0;
    // Uses the bytes received (inflated already unless the stream is raw).
    virtual void ExploiterFlux(int32_t AIdentClient, TInfosFlux* AInfos, TStream* AFlux) = 0;
    // After ExploiterFlux.
    virtual void FinExploitation(int32_t AIdentClient, TInfosFlux* AInfos) = 0;
};

// The base of stream managers, reference-counted: GetNom answers the class name; the others
// are empty, EstGestionnaire abstract.
class TGestionFlux : public TObjetInterfacable, public virtual IGestionFlux {
    TLX_CLASS(TGestionFlux, TObjetInterfacable)
    TLX_INTERFACES(IGestionFlux)
public:
    TGestionFlux() : TObjetInterfacable(true) {}

    void GetNom(String& ANom) override { ANom = ClassName(); }
    bool EstGestionnaire(TInfosFlux* AInfos, TypeTraitementFlux ASens) override = 0;
    void ProduireFlux(TInfosFlux*, TStream*, std::unique_ptr<TInfosFlux>&) override {}
    void FinProduction(int32_t, TInfosFlux*) override {}
    void ExploiterFlux(int32_t, TInfosFlux*, TStream*) override {}
    void FinExploitation(int32_t, TInfosFlux*) override {}
};

// A stream manager that keeps counters writes them under an XML node.
struct IStatistiquesFlux : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{47E08A4C-8E6C-47B2-BFFC-E4DA807755C1}");
    virtual void EcrireStatistiques(const TNoeudXML& ANoeud) = 0;
};

// Whether a connection may have a stream produced, or a received stream exploited: asked of
// the stream manager when a transfer opens and again before a received stream is exploited.
// A refusal raises (the order's error travels back to the client) and changes nothing. The
// manager answers from the server core's context of the connection (logged-in status, rights,
// exclusive mode). A stream manager that does not answer this interface serves no one.
struct IControleAccesFlux : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{2B7C4E19-6A0D-4F53-8E27-C1D95A30B6F4}");
    virtual void VerifierAcces(int32_t AIdentClient, TInfosFlux* AInfos, TypeTraitementFlux ASens) = 0;
};

// The sizes one kind of received stream can have: what it may announce (as it travels) and
// what it may inflate to. Asked of the stream manager when a reception opens; the server's
// bounds hold when they are smaller, and alone for a manager that does not answer this.
struct ILimitesFlux : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{5E2A91C3-7B04-4F6D-9C18-3D7F0A62B8E5}");
    virtual void LimitesReception(TInfosFlux* AInfos, int64_t& ATailleMax, int64_t& ATailleMaxDecompressee) = 0;
};

// What a stream manager keeps of one reception while its pieces arrive (ISuiviReceptionFlux).
class TSuiviReception {
public:
    virtual ~TSuiviReception() = default;
    // A piece, once it is written to the reception's stream.
    virtual void MorceauRecu(int64_t APosition, const void* AOctets, int32_t ATaille) = 0;
    // The same, with the piece's buffer, which the follower may take over instead of copying
    // its bytes: AOctets then holds another buffer (of any size and content) or none.
    virtual void MorceauRecuPris(int64_t APosition, TBytes& AOctets) {
        MorceauRecu(APosition, AOctets.data(), int32_t(AOctets.size()));
    }
    // Whether the follower would take that piece whole with its buffer; it may then keep its
    // bytes in its own store instead of the reception's file (GarderMorceau).
    virtual bool PrendraitMorceau(int64_t /*APosition*/, int64_t /*ATaille*/) { return false; }
    // MorceauRecuPris of such a piece, whose bytes the follower keeps for the reception, which
    // counted them at APosition of its file AFichier without writing them: they are written
    // there only when given back (RendreMorceauxGardes), else read through FluxRecu. False,
    // nothing taken and AOctets as it was, when it cannot.
    virtual bool GarderMorceau(int64_t /*APosition*/, TBytes& /*AOctets*/, int /*AFichier*/) { return false; }
    // Before the reception writes ATaille bytes at APosition of its stream: the kept bytes that
    // this write would overlap are written to the reception's file first. False when kept bytes
    // were lost (the reception's stream then lacks them).
    virtual bool RendreMorceauxGardes(int64_t /*APosition*/, int64_t /*ATaille*/) { return true; }
    // The whole received stream, once the last piece is in, for its exploitation: AReception
    // itself (any kept bytes written to it first), or a stream of the follower's that reads
    // the same bytes, valid while the follower lives. Null when kept bytes were lost.
    virtual TStream* FluxRecu(TStream* AReception) { return RendreMorceauxGardes(0, INT64_MAX) ? AReception : nullptr; }
    // The memory the follower may take beside the reception's stream (what it works out ahead),
    // counted in the transfers' budget while the reception lives when the budget has room for it
    // and for the stream announced; RenoncerMemoireSuivi when it has not, and the follower does
    // without.
    virtual int64_t MemoireSuivi() const { return 0; }
    virtual void RenoncerMemoireSuivi() {}
};

// A stream manager that follows the pieces of a raw reception as they arrive, to start ahead on
// what its exploitation needs, then exploits the stream with what it kept. Asked once the
// reception has opened (access granted); what it answers goes with the transfer, exploited or
// not, and must leave nothing of its own behind when the transfer goes unexploited.
struct ISuiviReceptionFlux : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{A37EC11D-A879-4781-908F-DC06F14BCAD7}");
    // Nil when there is nothing to follow.
    virtual std::unique_ptr<TSuiviReception> SuivreReception(int32_t AIdentClient, TInfosFlux* AInfos,
                                                             int64_t ATaille) = 0;
    // ExploiterFlux, with what was kept of the reception (nil when nothing was).
    virtual void ExploiterFluxSuivi(int32_t AIdentClient, TInfosFlux* AInfos, TStream* AFlux,
                                    TSuiviReception* ASuivi) = 0;
};

// The server's transfer manager, in the service locator. Transfers are reached by a 32-bit
// identifier, and only from the connection that opened them: from another connection, or for
// an identifier that no transfer holds, the piece and closing operations raise
// EExceptionTransfertFluxInconnu.
struct IGestionnaireTransfertFluxServeur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{FDBEB8D4-81BA-421D-B91F-C1B9A3273B45}");
    // Opens a sending: the stream is produced at once. Answers its identifier, its size and
    // the produced information (the transfer keeps it; valid while the transfer runs). Takes
    // AInfos over.
    virtual uint32_t DemanderInfosFlux(int32_t AIdentClient, std::unique_ptr<TInfosFlux> AInfos,
                                       TInfosFlux*& AInfosProduit, int64_t& ATaille) = 0;
    // What DemanderInfosFlux answers, or the exception that refused the opening.
    using TFinOuvertureFlux =
        std::function<void(uint32_t AIdent, int64_t ATaille, TInfosFlux* AInfosProduit, std::exception_ptr AErreur)>;
    // DemanderInfosFlux, whose stream may be finished off the main thread (a large stream to
    // deflate): AFin is called once, on the main thread, when the transfer is open or its
    // opening failed; from this call itself when nothing was left to do. What refuses the
    // opening before the stream is produced (access, bounds) raises from this call.
    virtual void DemanderInfosFluxDiffere(int32_t AIdentClient, std::unique_ptr<TInfosFlux> AInfos,
                                          TFinOuvertureFlux AFin) {
        TInfosFlux* produit = nullptr;
        int64_t taille = 0;
        const uint32_t ident = DemanderInfosFlux(AIdentClient, std::move(AInfos), produit, taille);
        AFin(ident, taille, produit, nullptr);
    }
    // Copies up to ACount bytes of the sending's stream from APosition; the bytes read.
    virtual int32_t LireFlux(int32_t AIdentClient, uint32_t AIdent, uint32_t APosition, void* ABuffer,
                             int32_t ACount) = 0;
    // Opens a reception of ATaille bytes and answers its identifier. Takes AInfos over.
    virtual uint32_t EnvoyerInfosFlux(int32_t AIdentClient, std::unique_ptr<TInfosFlux> AInfos, int64_t ATaille) = 0;
    // Writes ACount bytes at APosition into the reception's stream.
    virtual void EcrireFlux(int32_t AIdentClient, uint32_t AIdent, uint32_t APosition, const void* ABuffer,
                            int32_t ACount) = 0;
    // EcrireFlux of the bytes of AOctets, whose buffer the reception may keep (see
    // TSuiviReception::MorceauRecuPris): AOctets then holds another buffer or none. When the
    // piece's frame is still being checked (AVerification), the piece counts only once the check
    // held: a reception one of whose checks fails is not exploited.
    virtual void EcrireFluxPris(int32_t AIdentClient, uint32_t AIdent, uint32_t APosition, TBytes& AOctets,
                                std::shared_ptr<TVerificationEmpreinte> AVerification = nullptr) {
        if (AVerification && !AVerification->Attendre()) throw Exception(u"Morceau de flux altéré");
        EcrireFlux(AIdentClient, AIdent, APosition, AOctets.data(), int32_t(AOctets.size()));
    }
    // Closes a transfer; a complete reception is exploited first.
    virtual void TerminerTransfert(int32_t AIdentClient, uint32_t AIdent, bool AComplet) = 0;
    // Closes every transfer of a connection, as incomplete.
    virtual void AbandonnerTransfertsClient(int32_t AIdentClient) = 0;
    virtual int32_t GetNombreTransferts() = 0;
    // The counters of the stream managers, under "StatistiquesTransfertsFlux" below ANoeud.
    virtual void EcrireStatistiques(const TNoeudXML& ANoeud) = 0;
    // The transfers created before AAvant; their number.
    virtual int32_t GetInfosTransferts(TypeTableauInfosTransferts& AInfos, TDateTime AAvant) = 0;
    // The sum of the sizes of the running transfers' streams.
    virtual int64_t GetTailleTotaleTransferts() = 0;
};

// A piece order names a transfer that its connection does not hold.
class EExceptionTransfertFluxInconnu : public Exception {
    TLX_EXCEPTION(EExceptionTransfertFluxInconnu, Exception)
public:
    explicit EExceptionTransfertFluxInconnu(uint32_t AIdent);
    using Exception::Exception;
};

// A transfer order asks for more than the bounds allow.
TLX_DECLARE_EXCEPTION(EExceptionLimiteTransfertFlux, Exception)
// A connection may not have this stream produced or exploited.
TLX_DECLARE_EXCEPTION(EExceptionAccesTransfertFlux, Exception)

// A piece holds at most this many bytes.
inline constexpr int32_t TailleMaxMorceauFlux = 1024 * 1024;

// The bounds of the transfers, read from the settings store's key "Software\Veltrane\Reseau"
// (sizes in MiB; a value that is not positive counts as absent):
//  - "TailleMaxFluxRecuMo" (1024): the size a received stream may announce;
//  - "NbMaxTransfertsFluxParConnexion" (4): the transfers a connection holds at once;
//  - "TailleMaxFluxDecompresseMo" (2048): the size a received stream may inflate to;
//  - "TailleMaxParametresUtilisateurMo" (16): both sizes for a user's parameter file;
//  - "TailleMaxTotaleTransfertsMo" (4096): what all the transfers of the server hold at once,
//    received, produced or inflated, in memory or in their temporary files;
//  - "TailleMaxTransfertEnMemoireMo" (4): what one transfer holds in memory before it moves
//    to its temporary file.
// The sizes of one stream stay below 4 GiB, since positions travel on 32 bits.
struct TypeLimitesTransfertFlux {
    int64_t TailleMaxFluxRecu = int64_t(1024) * 1024 * 1024;
    int32_t NbMaxTransfertsParConnexion = 4;
    int64_t TailleMaxFluxDecompresse = int64_t(2048) * 1024 * 1024;
    int64_t TailleMaxParametresUtilisateur = int64_t(16) * 1024 * 1024;
    int64_t TailleMaxTotaleTransferts = int64_t(4096) * 1024 * 1024;
    int64_t TailleMaxTransfertEnMemoire = int64_t(4) * 1024 * 1024;
};
TypeLimitesTransfertFlux LireLimitesTransfertFlux();

// Raises EExceptionLimiteTransfertFlux unless 0 <= ATaille <= TailleMaxMorceauFlux.
void VerifierTailleMorceauFlux(int32_t ATaille);
