#pragma once
// The wait screen of an exchange in window mode. The imports keep the state of their wait window
// in plain values (text, progress, lines, shown or not) and say when it changed; the screen takes
// that state each time: shown or hidden with it, its message line, its gauge, and the lines that
// came since, appended to its trace.
//
//     TPatienceImport patience;
//     import.EcranPatience()->OnActualiser = [&](const TEcranPatienceImport& E) { patience.Suivre(E, titre); };

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/rtl/String.h"

class TEcranPatienceImport;
class TFichePatience;
namespace echange_national {
struct TEcranPatienceSTS;
}

class TPatienceImport {
public:
    // AAvecTrace: the screen shows the lines that come (the pupil import's journal).
    explicit TPatienceImport(bool AAvecTrace = true);
    ~TPatienceImport();
    TPatienceImport(const TPatienceImport&) = delete;
    TPatienceImport& operator=(const TPatienceImport&) = delete;

    // The national pupil import's window, titled ATitre.
    void Suivre(const TEcranPatienceImport& AEcran, const QString& ATitre);
    // The staff-and-services exchange's window (its steps are the trace's lines, when it has one).
    void Suivre(const echange_national::TEcranPatienceSTS& AEcran);
    // The screen hidden and forgotten: the next import starts a new trace.
    void Terminer();

    // Null until an import showed it.
    TFichePatience* Fiche() const { return FFiche.get(); }
    // After each state taken (the screen as it now stands).
    std::function<void(TFichePatience*)> OnActualise;

private:
    void Appliquer(bool AVisible, const QString& ATitre, const String& ATexte, int32_t AMaximum, int32_t APosition,
                   const std::vector<String>& ALignes);

    bool FAvecTrace;
    std::unique_ptr<TFichePatience> FFiche;
    size_t FLignes = 0;
};
