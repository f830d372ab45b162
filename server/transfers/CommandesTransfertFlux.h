#pragma once
// The five orders of stream transfers, sent by a client and executed on the server by the
// transfer manager of the service locator (IGestionnaireTransfertFluxServeur); without one they
// fail with "Erreur interne : Pas de gestionnaire de transfert de flux". The connection an order
// came on (DonneesConnexion, set by the receiving endpoint) is the client the transfer belongs
// to: an order that names a transfer of another connection fails as for an unknown transfer.
//
// After the command's request part (the reply flag) and reply part (property 0), each writes,
// with the binary formatter ("i32" 4 bytes, "i64" 8, "bool" 1, "object" the class identity
// then the object's contents, "NIL" for none):
//
//   order                                 request                          reply
//   TCommandeDemanderInfosFlux            object InfosFlux                 i32 IdentTransfert, i64 Taille,
//                                                                          object InfosFluxProduit
//   TCommandeDemanderFlux                 i32 IdentTransfert, i32 Position, i32 Taille, Taille bytes
//                                         i32 Taille
//   TCommandeEnvoyerInfosFlux             object InfosFlux, i64 Taille     i32 IdentTransfert
//   TCommandeEnvoyerFlux                  i32 IdentTransfert, i32 Position, -
//                                         i32 Taille, Taille bytes
//   TCommandeSignalerTransfertFluxTermine i32 IdentTransfert, bool Complet -
//
// A download asks for pieces of at most 1 MiB; the reply holds as many bytes as asked, zeros
// past the stream's end. The closing order closes the transfer as complete whatever Complet
// says (a received stream is then exploited).

#include "server/transfers/TransfertFlux.h"
#include "transport/orders/OrdreAnticipable.h"
#include "transport/orders/OrdrePreparable.h"
#include "transport/orders/OrdreReponseDifferee.h"
#include "transport/orders/OrdreReseau.h"

#include <memory>

// The server's transfer manager; raises when none is registered.
ComPtr<IGestionnaireTransfertFluxServeur> GestionnaireTransfertFlux();

// Opens a download. An endpoint that answers later lets the opening finish the stream off the
// main thread (a large stream to deflate): the reply then leaves once the transfer is open.
class TCommandeDemanderInfosFlux : public TCommandeReseau, public IOrdreReponseDifferee {
    TLX_CLASS(TCommandeDemanderInfosFlux, TCommandeReseau)
public:
    explicit TCommandeDemanderInfosFlux(bool AvecComptageReferences = false);
    // An owned order for AInterlocuteur, which takes AInfos over.
    TCommandeDemanderInfosFlux(IInterlocuteur* AInterlocuteur, std::unique_ptr<TInfosFlux> AInfos);
    ~TCommandeDemanderInfosFlux() override;

    void Traiter(ComPtr<IResultat>& AResultat) override;
    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TInfosFlux* InfosFlux() const { return FInfosFlux.get(); }
    int32_t IdentTransfert() const { return FIdentTransfert; }
    int64_t Taille() const { return FTaille; }
    // On the server the transfer's (valid while it runs); on the client the one read.
    TInfosFlux* InfosFluxProduit() const { return FInfosFluxProduit; }

    void PermettreReponseDifferee(TFinReponse AFin) override { FFinReponse = std::move(AFin); }
    bool ReponseEnAttente() const override { return FEnAttente; }

private:
    std::unique_ptr<TInfosFlux> FInfosFlux;
    int32_t FIdentTransfert = 0;
    int64_t FTaille = 0;
    TInfosFlux* FInfosFluxProduit = nullptr;
    std::unique_ptr<TInfosFlux> FInfosFluxProduitLu;
    TFinReponse FFinReponse;
    bool FEnAttente = false;
    bool FDansTraiter = false;
    std::exception_ptr FErreur; // an answer of refusal given while Traiter ran
    // Outlived by the manager's answer when the order goes first (the endpoint stopped).
    std::shared_ptr<TCommandeDemanderInfosFlux*> FVivant;
};

// Asks for a piece of a download.
// A client reads a stream piece after piece: the next two pieces are the ones expected next,
// built ahead on the server while the client works on this one.
class TCommandeDemanderFlux : public TCommandeReseau, public IOrdreAnticipable {
    TLX_CLASS(TCommandeDemanderFlux, TCommandeReseau)
public:
    explicit TCommandeDemanderFlux(bool AvecComptageReferences = false) : TCommandeReseau(AvecComptageReferences) {}
    TCommandeDemanderFlux(IInterlocuteur* AInterlocuteur, int32_t AIdentTransfert, int32_t APosition, int32_t ATaille);
    ~TCommandeDemanderFlux() override;

    void Traiter(ComPtr<IResultat>& AResultat) override;
    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    int32_t IdentTransfert() const { return FIdentTransfert; }
    int32_t Position() const { return FPosition; }
    int32_t Taille() const { return FTaille; }
    const TBytes& Donnees() const { return FDonnees; }

    // The piece that follows, of the same size, when this one is large enough to be worth it.
    std::unique_ptr<TOrdreReseau> OrdreSuivant() const override;
    // Not past the stream's end; a last piece shorter than the others is the rest of the stream.
    bool ReponseAnticipable() override;
    // The same piece of the same transfer, with the same bytes read.
    bool MemeReponseQue(const TOrdreReseau& AAnticipe) const override;

private:
    int32_t FIdentTransfert = 0;
    int32_t FPosition = 0;
    int32_t FTaille = 0;
    int32_t FLus = 0; // the bytes of the stream in the piece read
    TBytes FDonnees;
};

// Opens an upload of Taille bytes.
class TCommandeEnvoyerInfosFlux : public TCommandeReseau {
    TLX_CLASS(TCommandeEnvoyerInfosFlux, TCommandeReseau)
public:
    explicit TCommandeEnvoyerInfosFlux(bool AvecComptageReferences = false);
    // An owned order for AInterlocuteur, which takes AInfos over.
    TCommandeEnvoyerInfosFlux(IInterlocuteur* AInterlocuteur, std::unique_ptr<TInfosFlux> AInfos, int64_t ATaille);
    ~TCommandeEnvoyerInfosFlux() override;

    void Traiter(ComPtr<IResultat>& AResultat) override;
    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TInfosFlux* InfosFlux() const { return FInfosFlux.get(); }
    int64_t Taille() const { return FTaille; }
    int32_t IdentTransfert() const { return FIdentTransfert; }

private:
    std::unique_ptr<TInfosFlux> FInfosFlux;
    int64_t FTaille = 0;
    int32_t FIdentTransfert = 0;
};

// Sends a piece of an upload.
// A piece of a stream the client holds whole is read from it where it lies, and the piece that
// follows is made ready by the client's endpoint while the server handles this one.
class TCommandeEnvoyerFlux : public TCommandeReseau, public IOrdrePreparable {
    TLX_CLASS(TCommandeEnvoyerFlux, TCommandeReseau)
public:
    explicit TCommandeEnvoyerFlux(bool AvecComptageReferences = false) : TCommandeReseau(AvecComptageReferences) {}
    TCommandeEnvoyerFlux(IInterlocuteur* AInterlocuteur, int32_t AIdentTransfert, int32_t APosition, TBytes ADonnees);
    // The piece at APosition of the stream AFlux of ATaille bytes (at most TailleMaxMorceauFlux,
    // less for the last), which the caller keeps unchanged while the order lives.
    TCommandeEnvoyerFlux(IInterlocuteur* AInterlocuteur, int32_t AIdentTransfert, const uint8_t* AFlux, int64_t ATaille,
                         int32_t APosition);
    ~TCommandeEnvoyerFlux() override;

    void Traiter(ComPtr<IResultat>& AResultat) override;
    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    int32_t IdentTransfert() const { return FIdentTransfert; }
    int32_t Position() const { return FPosition; }
    // The piece's bytes, when given alone or read.
    const TBytes& Donnees() const { return FDonnees; }

    // The next piece of the stream held whole; null past its end, and for a piece given alone.
    std::unique_ptr<TOrdreReseau> OrdreSuivantEnvoye() const override;
    // The same piece of the same stream held whole, for the same transfer.
    bool MemesOctetsQue(const TOrdreReseau& APrepare) const override;

private:
    int32_t FIdentTransfert = 0;
    int32_t FPosition = 0;
    TBytes FDonnees;
    const uint8_t* FFlux = nullptr; // the stream held whole, when the piece is one of it
    int64_t FTailleFlux = 0;
};

// Closes a transfer.
class TCommandeSignalerTransfertFluxTermine : public TCommandeReseau {
    TLX_CLASS(TCommandeSignalerTransfertFluxTermine, TCommandeReseau)
public:
    explicit TCommandeSignalerTransfertFluxTermine(bool AvecComptageReferences = false)
        : TCommandeReseau(AvecComptageReferences) {}
    TCommandeSignalerTransfertFluxTermine(IInterlocuteur* AInterlocuteur, int32_t AIdentTransfert, bool AComplet);

    void Traiter(ComPtr<IResultat>& AResultat) override;
    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    int32_t IdentTransfert() const { return FIdentTransfert; }
    bool Complet() const { return FComplet; }

private:
    int32_t FIdentTransfert = 0;
    bool FComplet = false;
};
