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

// The example and more lines, as the later steps of an import write them: a corrected
// creation with classes and parts created on the side (levels, a coloured sort), a
// modification, data already present with a teacher changed, an ignored blank value, a
// deletion and an entity created without article.
inline void CompleterRapport(TRapportDetaille& R) {
    R.DefinirEntiteAutre(u"Classe et partie", u"Classes et parties", false);
    R.DefinirEntiteAutre(u"Professeur", u"Professeurs", true);
    R.DefinirEntiteAutre(u"Famille", u"", true);
    TNoeudXML l = R.AjouterLigneLue(3, u"PHYSIQUE;Physique");
    R.AjouterValeurLigneLue(l, u"CODE", u"PHYSIQUE", SEI_Modification, u"Trop longue", u"PHYSIQ");
    R.AjouterValeurLigneLue(l, u"LIBELLE", u"Physique");
    R.AjouterCreationEntite(u"Matière", 13, {u"CODE", u"PHYSIQ", u"LIBELLE", u"Physique"});
    R.AjouterCreationEntite(u"Classe et partie", 40, 3,
                            {u"Classe", u"3A", u"Partie", u"G1", u"Groupe", u"Latin"});
    R.AjouterCreationEntiteAvecTri(u"Classe et partie", 43, 2, u"G3", 7,
                                   {u"Classe", u"4B", u"Partie", u"G3"});
    l = R.AjouterLigneLue(4, u"HIST;Histoire-géo");
    R.AjouterValeurLigneLue(l, u"CODE", u"HIST");
    R.AjouterValeurLigneLue(l, u"LIBELLE", u"Histoire-géo");
    R.ChampsModifies().Ajouter(u"LIBELLE", u"Histoire-géo", true);
    R.AjouterModificationEntite(u"Matière", 5);
    R.AjouterCreationEntite(u"Classe et partie", 41, 3,
                            {u"Classe", u"3A", u"Partie", u"G2", u"Groupe", u"Grec"});
    l = R.AjouterLigneLue(5, u"EPS;Sport;Durand");
    R.AjouterValeurLigneLue(l, u"CODE", u"EPS");
    R.AjouterValeurLigneLue(l, u"PROF", u"Durand");
    R.AjouterModificationEntite(u"Professeur", 8, {u"PROF", u"Durand"});
    l = R.AjouterLigneLue(6, u"ART;  ");
    R.AjouterValeurLigneLue(l, u"CODE", u"ART");
    R.AjouterValeurLigneLue(l, u"LIBELLE", u"  ", SEI_AIgnorer, u"Libellé ignoré", u"");
    R.AjouterLigneLue(7, u"VIEUX;");
    R.AjouterSuppressionEntite(u"Matière", 9);
    R.AjouterCreationEntite(u"Famille", 0, {u"Nom", u"Langues"});
    TListeChampRapport champs, alias;
    champs.Ajouter(u"NOM", u"Nom du professeur");
    alias.Ajouter(u"PROF", u"");
    R.AjouterAssociationEntite(u"Professeur", champs, alias);
    R.AjouterCouleurTri(7, u"16711935");
}
