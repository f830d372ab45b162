#pragma once
// The calculation trace for a test: a fresh trace object with trace.actif on, the kinds asked
// for switched on, and the lines that reach the debug logger kept in Lignes. Everything is put
// back when the object goes.
//
//     TTraceCalculEssai trace({tcEvaluationContraintes});
//     ...
//     EXPECT_EQ(trace.Lignes, (std::vector<std::string>{"      TFoo"}));

#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/foundations/WinProfilCalcul.h"
#include "foundation/diagnostics/Logger.h"
#include "foundation/product/OptionsLibrairies.h"
#include "platform/Debogueur.h"

#include <initializer_list>
#include <string>
#include <vector>

class TTraceCalculEssai {
public:
    explicit TTraceCalculEssai(std::initializer_list<TypeTraceCalculateur> AKinds) {
        LibererTracesCalcul();
        OptionsLibrairies.trace.actif = true;
        Lignes().clear();
        static const platform::TDebogueur debogueur{
            [] { return false; }, nullptr, [](std::string_view ATexte) { Lignes().emplace_back(ATexte); }};
        platform::DefinirDebogueur(&debogueur);
        DebugLogger().ToDebugString();
        for (TypeTraceCalculateur kind : AKinds) TracesCalculateur()->ActiverTrace(kind, true);
    }
    ~TTraceCalculEssai() {
        DebugLogger().Silent();
        platform::DefinirDebogueur(nullptr);
        LibererTracesCalcul();
        OptionsLibrairies.trace.actif = false;
        DefinirHorlogeProfil(nullptr);
    }
    TTraceCalculEssai(const TTraceCalculEssai&) = delete;
    TTraceCalculEssai& operator=(const TTraceCalculEssai&) = delete;

    // The lines written since the start (or the last clear), in UTF-8.
    static std::vector<std::string>& Lignes() {
        static std::vector<std::string> lignes;
        return lignes;
    }
};
