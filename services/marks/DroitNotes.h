#pragma once
// Whose assignments and marks a connection may write. A teacher's connection writes only the
// assignments of the teaching services it teaches (its own, those it co-teaches, those whose
// sub-services or son services it holds, and the services an assignment is given in) and their
// marks; any other connection passes, its level having been checked by the server. A refusal is
// the people services' rights refusal (LeverDroitsInsuffisants: TResultatBaseDroitsInsuffisants,
// "Droits insuffisants"), raised before anything changes.
//
// Once an operation is let through, what it does in the other marks services (the links and
// marks an assignment's deletion takes, the marks a new scale brings down) is not checked again:
// the accord lasts while the operation runs. A recomputation of an assignment's average is
// anyone's: it writes only what the marks give.

#include <cstdint>

class TBaseXiBrv;

class TDroitNotes {
public:
    class TAccord {
    public:
        TAccord() { ++FAccorde; }
        ~TAccord() { --FAccorde; }
        TAccord(const TAccord&) = delete;
        TAccord& operator=(const TAccord&) = delete;
    };

    // A missing article passes: the operation's own checks refuse it as they always did.
    [[nodiscard]] static TAccord Service(TBaseXiBrv* ABase, uint32_t AService);
    [[nodiscard]] static TAccord Devoir(TBaseXiBrv* ABase, uint32_t ADevoir);
    [[nodiscard]] static TAccord Note(TBaseXiBrv* ABase, uint32_t ANote);
    // An assignment's link with a teaching service: its assignment's.
    [[nodiscard]] static TAccord Lien(TBaseXiBrv* ABase, uint32_t ALien);
    // The checks of Service and Devoir alone, for an operation that also takes an accord for
    // another article (the service an assignment is moved to, the assignment a link is handed to).
    static void VerifierService(TBaseXiBrv* ABase, uint32_t AService);
    static void VerifierDevoir(TBaseXiBrv* ABase, uint32_t ADevoir);

private:
    // The connected teacher's number (0 for an unknown one); false for any other connection or
    // while an accord runs.
    static bool ProfesseurConnecte(TBaseXiBrv* ABase, uint32_t& AProfesseur);
    static bool Enseigne(TBaseXiBrv* ABase, uint32_t AProfesseur, uint32_t AService);
    static bool EnseigneLeDevoir(TBaseXiBrv* ABase, uint32_t AProfesseur, uint32_t ADevoir);

    static inline thread_local int32_t FAccorde = 0;
};
