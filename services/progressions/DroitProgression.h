#pragma once
// Whose progressions a connection may write. A teacher's connection writes only the progressions
// it shares (a progression nobody holds yet is anyone's) and names no other teacher; any other
// connection passes, its level having been checked by the server. A refusal is the people
// services' rights refusal (LeverDroitsInsuffisants: TResultatBaseDroitsInsuffisants, "Droits
// insuffisants"), raised before anything changes.
//
// The default progressions of a teaching service are made for all its teachers whoever asks:
// TCreationParDefaut lifts the check while one is being made.

#include <cstdint>

class TBaseXiBrv;

class TDroitProgression {
public:
    static void VerifierProgression(TBaseXiBrv* ABase, uint32_t AProgression);
    static void VerifierDossier(TBaseXiBrv* ABase, uint32_t ADossier);
    static void VerifierProfesseur(TBaseXiBrv* ABase, uint32_t AProfesseur);
    // Whether VerifierProfesseur lets the connection act for that teacher.
    static bool PeutAgirPour(TBaseXiBrv* ABase, uint32_t AProfesseur);

    struct TCreationParDefaut {
        TCreationParDefaut() { ++FSuspendu; }
        ~TCreationParDefaut() { --FSuspendu; }
        TCreationParDefaut(const TCreationParDefaut&) = delete;
        TCreationParDefaut& operator=(const TCreationParDefaut&) = delete;
    };

private:
    // The connected teacher's number; 0 for any other connection (or while lifted).
    static uint32_t ProfesseurConnecte(TBaseXiBrv* ABase, bool& AEstProfesseur);
    static inline int32_t FSuspendu = 0;
};
