#pragma once
// The server's transfer manager: it keeps the running transfers by identifier (1, 2, ... for
// the life of the process, sendings and receptions alike), each with its memory stream, its
// stream manager and the connection that opened it.
//
// Opening a sending (a download) finds the first registered stream manager that produces the
// information, checks the connection's access and bounds, and produces the whole stream at
// once, compressed unless the information says raw; a failure of the production is swallowed
// (the sending then carries what was written). Pieces are then copies.
//
// Opening a reception (an upload) checks the announced size against the bound (the server's,
// or the smaller one of the stream's kind), the access and the connection's transfers; pieces
// are written where they say, within the announced size, in any order (gaps read as zeros and
// hold nothing). Closing a reception as complete checks the access again, inflates the stream
// (unless raw, within the kind's bound), then has the manager exploit it; the manager's own
// failures are swallowed, a refused access or a stream that does not inflate raises and
// nothing is exploited.
//
// Every transfer's stream, and the stream a reception inflates into, counts what it holds in
// one budget (TailleMaxTotaleTransferts): a piece, a production or an inflation that would pass
// it is refused.
//
// The manager subscribes to the endpoint's connected-clients event: a connection that goes
// away loses its transfers, closed as incomplete (nothing is exploited), and so do the
// connections that came through it; when the listener stops, every transfer goes.

#include "server/transfers/FluxTransfert.h"
#include "server/transfers/TransfertFlux.h"

#include <map>
#include <memory>
#include <vector>

class TGestionnaireInvocateursMultiples;
enum TypeGenreChangementClientsConnectes : uint8_t;

class TGestionnaireTransfertFluxServeur : public TObjetInterfacable,
                                          public virtual IGestionnaireTransfertFluxServeur {
    TLX_CLASS(TGestionnaireTransfertFluxServeur, TObjetInterfacable)
    TLX_INTERFACES(IGestionnaireTransfertFluxServeur)
public:
    // Reference-counted. AEvenements: the endpoint's manager of multicast events, which must
    // outlive this object; may be null (no disconnection is then seen).
    explicit TGestionnaireTransfertFluxServeur(TGestionnaireInvocateursMultiples* AEvenements,
                                               const TypeLimitesTransfertFlux& ALimites = {});
    ~TGestionnaireTransfertFluxServeur() override;

    uint32_t DemanderInfosFlux(int32_t AIdentClient, std::unique_ptr<TInfosFlux> AInfos, TInfosFlux*& AInfosProduit,
                               int64_t& ATaille) override;
    // A large stream to deflate is deflated on other threads (CompressionParMorceaux.h), when the
    // main thread has a loop to bring the news back; the others as DemanderInfosFlux does. The
    // connection's opening counts among its transfers meanwhile; when it leaves, the opening is
    // answered as for an unknown transfer.
    void DemanderInfosFluxDiffere(int32_t AIdentClient, std::unique_ptr<TInfosFlux> AInfos,
                                  TFinOuvertureFlux AFin) override;
    int32_t LireFlux(int32_t AIdentClient, uint32_t AIdent, uint32_t APosition, void* ABuffer,
                     int32_t ACount) override;
    uint32_t EnvoyerInfosFlux(int32_t AIdentClient, std::unique_ptr<TInfosFlux> AInfos, int64_t ATaille) override;
    void EcrireFlux(int32_t AIdentClient, uint32_t AIdent, uint32_t APosition, const void* ABuffer,
                    int32_t ACount) override;
    void EcrireFluxPris(int32_t AIdentClient, uint32_t AIdent, uint32_t APosition, TBytes& AOctets,
                        std::shared_ptr<TVerificationEmpreinte> AVerification = nullptr) override;
    void TerminerTransfert(int32_t AIdentClient, uint32_t AIdent, bool AComplet) override;
    void AbandonnerTransfertsClient(int32_t AIdentClient) override;
    int32_t GetNombreTransferts() override { return int32_t(FTransferts.size()); }
    void EcrireStatistiques(const TNoeudXML& ANoeud) override;
    int32_t GetInfosTransferts(TypeTableauInfosTransferts& AInfos, TDateTime AAvant) override;
    int64_t GetTailleTotaleTransferts() override;

    // Appends a stream manager: the first registered that accepts an information serves it.
    void AjouterGestionFlux(IGestionFlux* AGestion);

    const TypeLimitesTransfertFlux& Limites() const { return FLimites; }
    const TBudgetTransferts& Budget() const { return FBudget; }

    class TTransfert;

private:
    class TEnvoi;
    class TReception;
    struct TOuverture;
    class TCompressions;

    void SurChangementClientsConnectes(TypeGenreChangementClientsConnectes AChangement, int32_t AIdentConnexion);
    // "GestionFlux non trouvé" when no manager accepts.
    IGestionFlux* TrouverGestionFlux(TInfosFlux* AInfos, TypeTraitementFlux ASens);
    // Refuses a connection that holds the most transfers it may.
    void VerifierNombreTransferts(int32_t AIdentClient);
    // The transfer of that identifier, opened by that connection in that direction; else
    // EExceptionTransfertFluxInconnu.
    TTransfert& Transfert(int32_t AIdentClient, uint32_t AIdent, TypeTraitementFlux ASens);
    // The reception's stream given the piece, once its bounds are checked; the reception.
    TReception& EcrireReception(int32_t AIdentClient, uint32_t AIdent, uint32_t APosition,
                                const void* ABuffer, int32_t ACount);
    uint32_t Ajouter(std::unique_ptr<TTransfert> ATransfert);
    // An opening whose stream its thread deflated (or failed to): the transfer added, answered.
    void TerminerOuverture(TOuverture* AOuverture);

    TGestionnaireInvocateursMultiples* FEvenements;
    TypeLimitesTransfertFlux FLimites;
    TBudgetTransferts FBudget;
    std::vector<ComPtr<IGestionFlux>> FGestionsFlux;
    uint32_t FDernierIdentTransfert = 0;
    std::map<uint32_t, std::unique_ptr<TTransfert>> FTransferts;
    // The openings whose stream is being deflated, in their order, and the thread that does it.
    std::vector<std::unique_ptr<TOuverture>> FOuvertures;
    std::unique_ptr<TCompressions> FCompressions;
};
