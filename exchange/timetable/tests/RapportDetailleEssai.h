#pragma once
// A subject import with a detailed report, run on a text as the import window runs it: the
// report defined from the preview view, the table view and the correspondence, then fed line
// by line by the import. Each subject created gets the next article number from 12; a line
// without code is refused. The class descriptor is defined by the one file of each program
// that includes this header (TLX_CLASS_IMPL(TImportMatiereEssai)).

#include "exchange/framework/ChampsStandards.h"
#include "exchange/framework/SimulationImport.h"
#include "exchange/timetable/ImportAvecRapportDetaille.h"
#include "exchange/timetable/RapportDetaille.h"
#include "foundation/rtl/Streams.h"

#include <string>

class TImportMatiereEssai : public TImportAvecRapportDetaille {
    TLX_CLASS(TImportMatiereEssai, TImportAvecRapportDetaille)
public:
    void DeclarerChamps() override {
        AjouterChamp(Code = new TChampImportString(u"CODE", true, 6));
        AjouterChamp(Libelle = new TChampImportString(u"LIBELLE", true, 40));
    }
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {}
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                      const TypeHandlerImportExport& AHandlerErreur) override {
        TImportAvecRapportDetaille::ValiderTuple(ANumeroLigne, ACorresp, AHandlerErreur);
        AjouterCreationEntite(u"Matière", ++DernierArticle, {u"CODE", Code->FVal, u"LIBELLE", Libelle->FVal});
        return true;
    }
    // The caller saves the report where it wants.
    void EnregistrerRapportImport() override {}

    TChampImportString* Code = nullptr;
    TChampImportString* Libelle = nullptr;
    uint32_t DernierArticle = 11;
};

struct TImportMatiereRapport {
    TMemoryStream Flux;
    TViewImportSimulation Vue{tsiTexteAvecSeparateur};
    TViewImportExportTable Table{u"Matières",
                                 ClassOf<TImportMatiereEssai>(),
                                 {{u"CODE", u"Code", 6}, {u"LIBELLE", u"Libellé", 40}},
                                 {}};
    TCorrespondanceImport Correspondance{false};
    TRapportDetaille Rapport;

    // The lines (UTF-8 after its byte-order mark, ";" between values), the first column mapped to the code,
    // the second to the label.
    explicit TImportMatiereRapport(const std::string& ATexte) {
        Flux.WriteBuffer(ATexte.data(), int32_t(ATexte.size()));
        Flux.SetPosition(0);
        Vue.ViewSourceTxt()->FSeparateurChamps = u';';
        Vue.ViewSourceTxt()->FAvecEntete = false;
        Vue.SetFichier(&Flux, u"/donnees/matieres.txt");
        Table.FNomFichier = u"/donnees/matieres.txt";
        auto* import = dynamic_cast<TImportMatiereEssai*>(Table.Table());
        std::unique_ptr<TSourceImport> source = Vue.InitSourceImport(false);
        TCorrespondanceImport* correspondance = &Correspondance;
        source->InitialiserCorrespondance(correspondance);
        Correspondance.Associer(u"1", import->Code);
        Correspondance.Associer(u"2", import->Libelle);
        Rapport.DefinitionTable(&Vue, &Table, &Correspondance);
        Rapport.DefinirEntitePrincipale(u"Matière", u"MATIERE");
        import->SetRapportDetaille(&Rapport);
        import->LancerImport(source.get(), &Correspondance, nullptr);
    }
};

// The two-line example: one subject created, one refused (no code).
inline const std::string& TexteDeuxMatieres() {
    static const std::string texte = "\xEF\xBB\xBFMATH;Mathématiques\r\n;Anglais\r\n";
    return texte;
}
