#include "ui/echanges/importtexte/ExecutionImportTexte.h"

#include "exchange/framework/VuesImportExport.h"
#include "exchange/timetable/ChampImportGrilleTlx.h"
#include "exchange/timetable/ImportAvecRapportDetaille.h"
#include "exchange/timetable/ImportPlanning.h"
#include "exchange/timetable/RapportDetaille.h"
#include "ui/echanges/importtexte/FrameImportSelectionChamps.h"
#include "ui/echanges/importtexte/ViewImportBaseTlx.h"
#include "ui/shell/FenetresAttente.h"

#include <QApplication>

#include <memory>

bool MapperGrillePlanning(TViewImportBaseTlx* ACatalogue, TCorrespondanceImport* ACorrespondance) {
    auto* planning = ACatalogue ? dynamic_cast<TImportPlanning*>(ACatalogue->GetTable()) : nullptr;
    if (!planning || !ACorrespondance) return false;
    for (TChampImportGrilleTlx* champ : planning->FGrille)
        if (!ACorrespondance->ChampSourceOf(champ).empty()) return false;
    bool change = false;
    size_t k = 0;
    const std::vector<String> ordre = ColonnesSourceDansLOrdre(*ACorrespondance);
    for (size_t c = 2; c < ordre.size() && k < planning->FGrille.size(); ++c, ++k) {
        ACorrespondance->Associer(ordre[c], planning->FGrille[k]);
        change = true;
    }
    return change;
}

void PreparerImportTexte(TViewImportSimulation* AVue, TViewImportBaseTlx* ACatalogue) {
    if (auto* import = ACatalogue ? dynamic_cast<TImport*>(ACatalogue->GetTable()) : nullptr)
        import->PreparerImport(AVue->OptionsFormat());
}

namespace {

// The columns the source names, learnt into a correspondence of its own (the window's mapping
// stays); none without any.
bool AvecColonnes(TSourceImport& ASource) {
    std::unique_ptr<TCorrespondanceImport> colonnes = std::make_unique<TCorrespondanceImport>(true);
    TCorrespondanceImport* c = colonnes.get();
    ASource.InitialiserCorrespondance(c);
    if (c != colonnes.get()) colonnes.reset(c);
    return c && c->NbChampsSources() > 0;
}

// The view forgets the source once the scope ends, however it ends.
struct TOubliSourceImport {
    TViewImportSimulation* Vue;
    ~TOubliSourceImport() { Vue->ViewSource()->FSource = nullptr; }
};

} // namespace

bool SourceExploitable(TViewImportSimulation* AVue, TViewImportBaseTlx* ACatalogue, const String& ATexteClipboard) {
    if (!AVue) return false;
    PreparerImportTexte(AVue, ACatalogue);
    std::unique_ptr<TSourceImport> source = AVue->InitSourceImport(true, ATexteClipboard);
    if (!source) return false;
    const TOubliSourceImport oubli{AVue};
    return AvecColonnes(*source);
}

TResultatImportTexte ExecuterImportTexte(TViewImportSimulation* AVue, TViewImportBaseTlx* ACatalogue,
                                         TCorrespondanceImport* ACorrespondance, const String& ATexteClipboard) {
    TResultatImportTexte r;
    auto* import = ACatalogue ? dynamic_cast<TImport*>(ACatalogue->GetTable()) : nullptr;
    if (!AVue || !import) return r;
    // The wait window for the whole run, its gauge fed by the source's lines; it goes however the
    // run ends (released at the end of this scope). None where the process shows no window.
    ComPtr<IProgression> patience;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        patience = CreerPatienceSkinneeParDefaut(OP_Pourcentage, nullptr);
    struct TFinPatience {
        ComPtr<IProgression>& Patience;
        ~TFinPatience() { LibererPatience(Patience); }
    } finPatience{patience};
    if (patience) patience->Demarrer();
    PreparerImportTexte(AVue, ACatalogue);
    std::unique_ptr<TSourceImport> source = AVue->InitSourceImport(false, ATexteClipboard);
    if (source) source->FProgression = patience;
    if (!source) {
        r.SourceVide = true;
        return r;
    }
    const TOubliSourceImport oubli{AVue};
    // A source without any column imports nothing.
    if (!AvecColonnes(*source)) {
        r.SourceVide = true;
        return r;
    }
    if (!ACorrespondance) return r;
    auto rapport = std::make_shared<TRapportDetaille>();
    rapport->DefinitionTable(AVue, ACatalogue->ViewTable(), ACorrespondance);
    if (auto* detaille = dynamic_cast<TImportAvecRapportDetaille*>(import)) detaille->SetRapportDetaille(rapport.get());
    r.Lance = true;
    try {
        r.LignesImportees = import->LancerImport(source.get(), ACorrespondance, nullptr);
    } catch (const Exception& e) {
        r.Erreur = e.Message();
    }
    if (auto* detaille = dynamic_cast<TImportAvecRapportDetaille*>(import)) detaille->SetRapportDetaille(nullptr);
    for ([[maybe_unused]] const TNoeudXML& l : rapport->Document().DocumentElement().SelectNodes(u"Lecture/Ligne"))
        ++r.LignesLues;
    r.UneErreur = rapport->UneErreur();
    // Failed when it raised or took no line.
    ACatalogue->AjouterInformationBase(r.Erreur.empty() && r.LignesImportees > 0);
    // The report as its window reads it: written out and read back, as a stored one is.
    auto lu = std::make_shared<TRapportDetaille>();
    if (lu->RestaurerDepuisOctets(rapport->Octets())) r.Rapport = std::move(lu);
    return r;
}
