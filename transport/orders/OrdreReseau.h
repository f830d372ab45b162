#pragma once
// Network orders: serialisable objects sent to a peer, executed there by their own Traiter and,
// when the sender waits for it, sent back carrying their result. TCommandeReseau does not by
// itself expect a reply; TRequeteReseau does. How one sending travels is chosen by a carrying
// behaviour (ComportementsCS.h).
//
// Bytes, after the order's class identity (the upper-case class name):
//
//   request (TFSModeRequete)   Bool reply expected, then properties 1 .. n-1 (those for which
//                              ParametreDansRequete holds), each a typed parameter in complete
//                              form, then what the subclass appends
//   reply (TFSModeReponse)     property 0 ResultatTraiter (those for which ParametreDansReponse
//                              holds) in complete form, its value the result written by class
//                              identity ("NIL" for none) and contents, then the subclass's part
//
//   a command holding nothing of its own, sent without waiting, in request form:
//     "TORDRE..." | 00
//
// An order class is declared in the registry (ClassInfo.DeclarerMetaInfoClasse()) before a
// peer's bytes can re-create it; it is then made with no interlocutor, owned by its reader.

#include "foundation/serialisation/Resultat.h"
#include "transport/orders/Interlocuteur.h"
#include "transport/orders/ModesSerialisation.h"
#include "transport/orders/Serializable.h"

class TNetBase;
struct IResultat;

struct IComportementLocal : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{388BA9D1-8568-4F44-BC4B-4B18DEDAA09C}");
    // AvantTraiter; Traiter; ResultatTraiter takes the result; ApresTraiter.
    virtual void ExecuterLocalement(ComPtr<IResultat>& AResultat) = 0;
};

class TOrdreReseau : public TSerializable,
                     public virtual IComportementLocal,
                     public virtual IFSModeReponse,
                     public virtual IFSModeRequete {
    TLX_CLASS(TOrdreReseau, TSerializable)
    TLX_INTERFACES(IComportementLocal, IFSModeReponse, IFSModeRequete)
    TLX_PROPRIETES_PUBLIEES((0, ResultatTraiter, IResultat))
public:
    // The virtual constructor: a plain order or a request.
    explicit TOrdreReseau(bool AvecComptageReferences);

    // The order's work on the receiving side.
    virtual void Traiter(ComPtr<IResultat>& AResultat) = 0;
    // Whether property ANumero belongs to the request part (every one but 0) or to the reply
    // part (0 only); AFormat may be replaced by the mode in which to write it.
    virtual bool ParametreDansRequete(int32_t ANumero, TypeClasseFormatSerialisation& AFormat);
    virtual bool ParametreDansReponse(int32_t ANumero, TypeClasseFormatSerialisation& AFormat);
    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    virtual void AvantTraiter() {}
    virtual void ApresTraiter() {}
    // Runs or sends the order through AComportement, else through the interlocutor's default
    // behaviour; with neither, the result is cleared and nothing happens. The reply-expected flag
    // travels set when the order is a request or the behaviour synchronous, and is restored
    // afterwards. AArgument is handed to the behaviour (and travels in the message header).
    virtual void Envoyer(TClasseComportementCS AComportement, int32_t AArgument, ComPtr<IResultat>& AResultat);
    // Clears the result.
    virtual void TraiterAnnexe(ComPtr<IResultat>& AResultat);

    void ExecuterLocalement(ComPtr<IResultat>& AResultat) override;

    // An order instantiator under IInstanciateur.
    static void DeclarerInstanciateurs(TClasseObjetSerialisable Self, IMetaInfoClasse* AMetaInfo);

    const ComPtr<IInterlocuteur>& Interlocuteur() const { return FInterlocuteur; }
    void SetInterlocuteur(IInterlocuteur* AInterlocuteur) { FInterlocuteur = AInterlocuteur; }
    bool EstRequete() const { return FRequete; }
    bool AvecReponse() const { return FAvecReponse; }
    void SetAvecReponse(bool AAvecReponse) { FAvecReponse = AAvecReponse; }

    // Set by the receiving endpoint: the connection the order arrived on.
    uint32_t DonneesConnexion = 0;

protected:
    ComPtr<IInterlocuteur> FInterlocuteur;
    bool FRequete = true;
    bool FAvecReponse = false;

private:
    void ChaqueParametre(bool ARequete, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                         bool AEcriture);
};

// An order that does not by itself expect a reply (notifications, the exception order).
class TCommandeReseau : public TOrdreReseau {
    TLX_CLASS(TCommandeReseau, TOrdreReseau)
public:
    explicit TCommandeReseau(bool AvecComptageReferences = false);
    // An owned command for AInterlocuteur.
    explicit TCommandeReseau(IInterlocuteur* AInterlocuteur);
};

// An order that expects a reply.
class TRequeteReseau : public TOrdreReseau {
    TLX_CLASS(TRequeteReseau, TOrdreReseau)
public:
    using TOrdreReseau::TOrdreReseau;

    // With no behaviour given, a request addressed to a base of this process runs locally.
    void Envoyer(TClasseComportementCS AComportement, int32_t AArgument, ComPtr<IResultat>& AResultat) override;
    // The base the request addresses; none here.
    virtual void GetBaseCible(TNetBase*& ABase);
};

// Bytes as orders carry them: an Integer count, then the bytes (none after a count of 0). On
// reading the count is checked against the bytes left before anything is allocated (else
// EReadError).
void EcrireOctetsOrdre(IFormatter* AFormateur, const TBytes& AOctets);
void LireOctetsOrdre(IFormatter* AFormateur, TBytes& AOctets);

// Creates order classes' objects from their class identity: owned, with no interlocutor.
class TInstanciateurOrdreReseau : public TInstanciateurObjetSerialisable {
    TLX_CLASS(TInstanciateurOrdreReseau, TInstanciateurObjetSerialisable)
public:
    using TInstanciateurObjetSerialisable::TInstanciateurObjetSerialisable;
};
