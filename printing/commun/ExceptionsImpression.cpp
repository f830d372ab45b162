#include "printing/commun/ExceptionsImpression.h"

#include "foundation/objects/GestionMessageSimple.h"

TLX_CLASS_IMPL(EAbortImpression)
TLX_CLASS_IMPL(EAbortImpressionSource)
TLX_CLASS_IMPL(EExceptionImpression)
TLX_CLASS_IMPL(EExceptionImpressionInterruption)
TLX_CLASS_IMPL(EExceptionImpressionAnnoncee)
TLX_CLASS_IMPL(EExceptionImpressionErreur)
TLX_CLASS_IMPL(EExceptionImpressionAucuneDonnee)

EExceptionImpressionAucuneDonnee::EExceptionImpressionAucuneDonnee()
    : EExceptionImpressionAnnoncee(impression_messages::RS_AucuneDonnee) {}

bool TExceptionImpression::Traiter(const std::exception& E) {
    if (dynamic_cast<const EExceptionImpressionInterruption*>(&E)) return true;
    if (dynamic_cast<const EExceptionImpressionErreur*>(&E)) return true;
    if (const auto* a = dynamic_cast<const EExceptionImpressionAnnoncee*>(&E)) {
        MessageSimple(true, a->Message(), String(), GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, nullptr, true,
                      true);
        return true;
    }
    return false;
}
