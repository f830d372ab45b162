#pragma once
// The internal-use menu's three commands on the verifier of the open base, as operations: the
// server has no windows, so each answers the message and detail that the administration window
// shows in its message box (an empty message: nothing to show). The window runs them only once
// its administrator check has passed.
//
//   ActiverDesactiverVerificateurBase   "Vérification base active": ticks or unticks the item,
//                                       the idle-time checks running exactly while it is ticked,
//                                       and makes the verifier active; no verification
//   VerifierBaseManuellement            a check {OV_AvecMessage, OV_InvocationManuelle}, timed
//   CorrigerBase                        a correction {OV_AvecCorrection, OV_AvecMessage,
//                                       OV_InvocationManuelle}
//
// A run that finds nothing makes the verifier active again; one that finds something has made it
// inactive (so that the idle-time checks do not report the same damage again and again).

#include "foundation/rtl/Object.h"
#include "foundation/rtl/String.h"

class TNetBase;

struct TMessageCommandeMenu {
    String Message;
    String Detail;
};

class TMenuVeltraneApplicationAvecBase : public TObject {
    TLX_CLASS(TMenuVeltraneApplicationAvecBase, TObject)
public:
    // The open base: the window gives the base it shows (null: none is open).
    explicit TMenuVeltraneApplicationAvecBase(TNetBase* ABaseOuverte = nullptr) : FBaseOuverte(ABaseOuverte) {}
    void SetBaseOuverte(TNetBase* ABaseOuverte) { FBaseOuverte = ABaseOuverte; }

    // The check mark of "Vérification base active", which the command inverts; the window gives
    // the mark it shows before running it.
    bool VerificationBaseActiveCochee() const { return FVerificationBaseActiveCochee; }
    void SetVerificationBaseActiveCochee(bool ACochee) { FVerificationBaseActiveCochee = ACochee; }
    // What the mark shows: the idle-time checks switched on and the open base's verifier active,
    // however they were switched.
    bool VerificationBaseActive() const;

    // Nothing happens without an open base that has a verifier.
    TMessageCommandeMenu ActiverDesactiverVerificateurBase();
    TMessageCommandeMenu VerifierBaseManuellement();
    TMessageCommandeMenu CorrigerBase();

private:
    TNetBase* FBaseOuverte;
    bool FVerificationBaseActiveCochee = false;
};
