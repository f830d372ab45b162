#pragma once
// A further establishment's import of the staff-and-services document in window mode, as a user
// answers it: the entry form filled (the name, a number typed past its 8 characters, the kind
// chosen in the selection window its "..." button opens, once closed without a choice) and
// validated. What the windows showed comes back. Defined in
// PiloteSTS_test.cpp; this header names neither the windows nor the server.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class TBaseXiBrv;

struct TResultatPiloteSTS {
    bool Importe = false;
    std::vector<std::string> Vues;
    // The form as the user left it.
    std::string Caption, Titre, NomInitial, Numero;
    // The kinds' selection window: its caption and cancel button, its lines, whether closing it
    // kept the kind, and the kind the form's combo box showed once one was chosen there.
    std::string TitreTypes, FermerTypes;
    std::vector<std::string> Types;
    bool TypeGardeALaFermeture = false;
    // The selection still open after the form below it was activated.
    bool SelectionResteOuverte = false;
    std::string TypeAffiche;
    // The wait screen's captions and message lines while it showed, and whether it went at the end.
    std::set<std::string> TextesPatience;
    bool PatienceTerminee = false;
    std::vector<std::string> Messages;
    // The choice of the data to import as confirmed, and the construction report's lines.
    uint8_t Choix = 0;
    std::vector<std::string> Rapport;
};

// The document at ADocument imported as a further establishment; ANom typed as the name, ANumero
// as the number, AType the kind chosen; ASansEnseignants unticks the teachers in the
// choice of the data, which is then confirmed; the report is closed.
TResultatPiloteSTS PiloterEtablissementSupplementaire(TBaseXiBrv* ABase, const std::string& ADocument,
                                                      const std::string& ANom, const std::string& ANumero,
                                                      const std::string& AType, bool ASansEnseignants = false);

// The main establishment's form (as the controller opens it before a further establishment's
// import when the base's has no number) filled with ANumero and validated; whether it was.
bool PiloterEtablissementPrincipal(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const std::string& ANumero,
                                   std::string& ANomMontre);
