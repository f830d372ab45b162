#include "engine/foundations/InfosRollbackTrace.h"

#include "engine/foundations/UtilitaireTraceCalcul.h"

TLX_CLASS_IMPL(TInfosRollbackTrace)

TInfosRollbackTrace::TInfosRollbackTrace() {
    TracerFormatCalcul(u"<Début transaction> %p", {static_cast<const void*>(this)});
}

TInfosRollbackTrace::~TInfosRollbackTrace() {
    if (!FRollbackDone) TracerFormatCalcul(u"<Commit transaction> %p", {static_cast<const void*>(this)});
}

void TInfosRollbackTrace::Rollback(bool AEtaitSimulation) {
    TracerFormatCalcul(u"<ROLLBACK %s> %p",
                       {String(AEtaitSimulation ? u"simulation" : u"transaction"), static_cast<const void*>(this)});
    FRollbackDone = true;
}
