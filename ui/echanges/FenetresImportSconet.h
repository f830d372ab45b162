#pragma once
// The national pupil import in window mode: while an object of this class lives, the import's
// file choice is the window TFicheImportSconet, the divisions left without class go to the window
// TFicheCorrespondanceClasse, the wait window of the files' reading is the wait screen, and the
// import's messages, questions and report are the skinned message boxes (MessageSimple).
//
//     TFenetresImportSconet fenetres;
//     fenetres.Importer(base);    // the windows open as the import reaches them

#include "foundation/rtl/String.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TBaseXiBrv;
class TFicheCorrespondanceClasse;
class TFicheImportSconet;
class TPatienceImport;

class TFenetresImportSconet {
public:
    TFenetresImportSconet();
    ~TFenetresImportSconet();
    TFenetresImportSconet(const TFenetresImportSconet&) = delete;
    TFenetresImportSconet& operator=(const TFenetresImportSconet&) = delete;

    // One import (AMode 0) or codification (1) on the base, the windows answering; true unless it
    // was abandoned.
    bool Importer(TBaseXiBrv* ABase, uint8_t AMode = 0);

    // Where the explorer starts when the import remembers no folder that exists.
    QString DossierDepart;
    // "Avec traces" shown in the file choice; by default the internal option menu_debug_calcul.
    bool OptionTraces = false;
    // The windows while they show (the tests and the gallery drive them); null otherwise.
    TFicheImportSconet* FicheChoix() const { return FChoix; }
    TFicheCorrespondanceClasse* FicheCorrespondance() const { return FCorrespondance; }
    TPatienceImport& Patience() const { return *FPatience; }

    struct TImpl;

private:
    friend struct TImpl;
    std::unique_ptr<TImpl> F;
    std::unique_ptr<TPatienceImport> FPatience;
    TFicheImportSconet* FChoix = nullptr;
    TFicheCorrespondanceClasse* FCorrespondance = nullptr;
};
