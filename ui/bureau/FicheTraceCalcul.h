#pragma once
// The developers' window over the calculation's traces: which kinds the calculation writes
// (each restricted, for the kind selected, to given courses, teachers, classes, parts, rooms,
// places or diagnostics, one number a line), whether critical traces are shown and whether all
// are inhibited, and the calculation's debug profiles reset or traced. The tracer is the
// engine's (engine/foundations/UtilitaireTraceCalcul.h); its output is chosen when the window
// is made: the debugger, else with trace.actif the trace file in the journal folder, else none.

#include "ui/formes/VqFormArrondie.h"

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class TVqSkinCheckBox;
class TVqbsSkinButton;

class TFicheTraceCalcul : public TVqSkinFormArrondie {
    TLX_CLASS(TFicheTraceCalcul, TVqSkinFormArrondie)
public:
    // ADossier: the folder of the trace file (the journal folder when empty).
    explicit TFicheTraceCalcul(const QString& ADossier = {}, QWidget* AOwner = nullptr);

    void Rafraichir();
    // A kind ticked or unticked (its list position is its number), as a click on its box.
    void CocherTrace(int ATrace, bool ACoche);
    void SelectionnerTrace(int ATrace);
    // The memo of a condition kind edited to that text.
    void EditerCondition(int ATest, const QString& ATexte);
    void ReinitProfils();
    // "tracer profils dbg" with the edit's number; raises EConvertError for a text that is not one.
    void TracerProfils();

    QListWidget* ListeTraces() const { return FListe; }
    TVqSkinCheckBox* CaseMessageCritique() const { return FMessageCritique; }
    TVqSkinCheckBox* CaseInhiber() const { return FInhiber; }
    QPlainTextEdit* Memo(int ATest) const { return FMemos[size_t(ATest)]; }
    QLineEdit* EditNombreProfils() const { return FNombreProfils; }
    QLabel* LabelInactives() const { return FInactives; }

private:
    void LireCases();
    QListWidget* FListe = nullptr;
    TVqSkinCheckBox* FMessageCritique = nullptr;
    TVqSkinCheckBox* FInhiber = nullptr;
    std::array<QPlainTextEdit*, 7> FMemos{};
    QLineEdit* FNombreProfils = nullptr;
    QLabel* FInactives = nullptr;
    bool FRemplissage = false;
};

// The window shown (not modal: a developer keeps it open while the calculation runs); the one
// already open brought to the front.
TFicheTraceCalcul* AfficherFicheTraceCalcul(const QString& ADossier = {});

#include "ui/bureau/FicheTraceCalculMenu.h"
