#include "data/verification/EnvironnementVerification.h"

#include "foundation/rtl/String.h"
#include "host/ModeCommit.h"

#include <chrono>

namespace {
TEnvironnementVerification g_environnement;
} // namespace

void TEnvironnementVerification::Definir(const TEnvironnementVerification* AEnvironnement) {
    g_environnement = AEnvironnement ? *AEnvironnement : TEnvironnementVerification{};
}

bool TEnvironnementVerification::MessagesEnAttenteCourants() {
    return g_environnement.MessagesEnAttente && g_environnement.MessagesEnAttente();
}

bool TEnvironnementVerification::ToucheControle() {
    if (g_environnement.ToucheControleEnfoncee) return g_environnement.ToucheControleEnfoncee();
    return SameText(Trim(LireReglageApplicatif(SSectionVerificationBase, SReglageToucheControle, u"false")), u"true");
}

uint32_t TEnvironnementVerification::Ticks() {
    if (g_environnement.TickCount) return g_environnement.TickCount();
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool CederALaSaisie(TypeOptionsVerification AOptions) {
    return !AOptions.Contains(OV_AvecCorrection) && !AOptions.Contains(OV_InvocationManuelle) &&
           TEnvironnementVerification::MessagesEnAttenteCourants();
}
