#pragma once
// The order by which an exception raised on one side is raised again on the other: the
// receiver of an order that fails answers with it in place of the order's reply, and the
// sender, executing it, raises the exception in its own thread, with its own class.
//
// Bytes: the command's request or reply part, then the exception written as an object in the
// same mode (its class identity, then its contents: the message and what its class adds).

#include "foundation/serialisation/ExceptionSerialisable.h"
#include "transport/orders/OrdreReseau.h"

class TOrdreDeclencherException : public TCommandeReseau {
    TLX_CLASS(TOrdreDeclencherException, TCommandeReseau)
public:
    // The virtual constructor: no exception until one is read.
    explicit TOrdreDeclencherException(bool AvecComptageReferences = false);
    // A serialisable exception is carried as it is and stays its owner's (it must outlive the
    // order); any other exception is carried as a new EExceptionSerialisable with its message.
    TOrdreDeclencherException(const Exception& AException, IInterlocuteur* AInterlocuteur);
    ~TOrdreDeclencherException() override;

    // Clear the result and raise the exception: a copy with its class, so the order keeps (and
    // frees) its own. With no exception, an EExceptionSerialisable without message.
    void Traiter(ComPtr<IResultat>& AResultat) override;
    void TraiterAnnexe(ComPtr<IResultat>& AResultat) override;

    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The exception read must be an EExceptionSerialisable (else EReadError).
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    EExceptionSerialisable* ExceptionPortee() const { return FException; }
    bool ExceptionPossedee() const { return FException && !FExceptionNonPossedee; }

private:
    void Declencher(ComPtr<IResultat>& AResultat);
    void LireException(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void LibererException();

    EExceptionSerialisable* FException = nullptr;
    bool FExceptionNonPossedee = false;
};
