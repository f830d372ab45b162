#include "transport/orders/OrdreDeclencherException.h"

#include "foundation/text/ChainesRessources.h"

#include <memory>

TLX_CLASS_IMPL(TOrdreDeclencherException)

TLX_RESOURCESTRING(OrdreDeclencherException, RS_PasUneExceptionSerialisable,
                   u"L'objet de classe %s n'est pas une exception sérialisable")

namespace {
// The unit's initialisation: a peer's exception order can be read from the start.
struct TInitialisationOrdreDeclencherException {
    TInitialisationOrdreDeclencherException() { TOrdreDeclencherException::ClassInfo.DeclarerMetaInfoClasse(); }
} g_initialisationOrdreDeclencherException;
} // namespace

TOrdreDeclencherException::TOrdreDeclencherException(bool AvecComptageReferences)
    : TCommandeReseau(AvecComptageReferences) {}

TOrdreDeclencherException::TOrdreDeclencherException(const Exception& AException, IInterlocuteur* AInterlocuteur)
    : TCommandeReseau(AInterlocuteur) {
    if (auto* serialisable = dynamic_cast<const EExceptionSerialisable*>(&AException)) {
        FException = const_cast<EExceptionSerialisable*>(serialisable);
        FExceptionNonPossedee = true;
    } else {
        FException = new EExceptionSerialisable(AException.Message());
    }
}

TOrdreDeclencherException::~TOrdreDeclencherException() {
    LibererException();
}

void TOrdreDeclencherException::LibererException() {
    if (!FExceptionNonPossedee) delete FException;
    FException = nullptr;
    FExceptionNonPossedee = false;
}

void TOrdreDeclencherException::Declencher(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (!FException) throw EExceptionSerialisable();
    FException->Raise();
}

void TOrdreDeclencherException::Traiter(ComPtr<IResultat>& AResultat) {
    Declencher(AResultat);
}

void TOrdreDeclencherException::TraiterAnnexe(ComPtr<IResultat>& AResultat) {
    Declencher(AResultat);
}

void TOrdreDeclencherException::LireException(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    std::unique_ptr<TObject> lu(AFormateur->ReadObject(AFormat));
    auto* exception = dynamic_cast<EExceptionSerialisable*>(lu.get());
    if (!exception)
        throw EReadError(Format(LoadResString(RS_PasUneExceptionSerialisable), lu ? lu->ClassName() : String(u"NIL")));
    lu.release();
    LibererException();
    FException = exception;
}

void TOrdreDeclencherException::SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserRequete(AFormateur, AFormat);
    AFormateur->WriteObject(FException, AFormat);
}

void TOrdreDeclencherException::DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserRequete(AFormateur, AFormat);
    LireException(AFormateur, AFormat);
}

void TOrdreDeclencherException::SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserReponse(AFormateur, AFormat);
    AFormateur->WriteObject(FException, AFormat);
}

void TOrdreDeclencherException::DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserReponse(AFormateur, AFormat);
    LireException(AFormateur, AFormat);
}
