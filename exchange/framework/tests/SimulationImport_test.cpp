#include "exchange/framework/SimulationImport.h"

#include "foundation/rtl/Streams.h"

#include <gtest/gtest.h>

namespace {

// A pupil: name, first name (both mandatory), age; and a guardian group of which one of two
// fields is needed.
class TImportEleveEssai : public TImport {
public:
    void DeclarerChamps() override {
        AjouterChamp(new TChampImportString(u"Nom", true, 5));
        AjouterChamp(new TChampImportString(u"Prenom", true));
        AjouterChamp(new TChampImportInteger(u"Age", false, 0, 20));
        AjouterChamp(new TChampImportExport(u"Responsable", true, {new TChampImportString(u"Pere", false),
                                                                     new TChampImportString(u"Mere", false)}));
    }
    void InitialiserImport(TCorrespondanceImport*) override {}
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {}
};

struct TApercu {
    TViewImportSimulation Vue{tsiTexteAvecSeparateur};
    TMemoryStream Flux;
    std::unique_ptr<TImportEleveEssai> Import = TImportExport::Creer<TImportEleveEssai>();
    TCorrespondanceImport Correspondance{false};

    TApercu(const std::string& ATexte, std::initializer_list<std::pair<const char16_t*, const char16_t*>> AColonnes) {
        Flux.WriteBuffer(ATexte.data(), int32_t(ATexte.size()));
        Vue.ViewSourceTxt()->FSeparateurChamps = u';';
        Vue.ViewSourceTxt()->FAvecEntete = false;
        Vue.SetFichier(&Flux, u"eleves.txt");
        for (auto [colonne, champ] : AColonnes)
            Correspondance.Associer(colonne, champ ? Import->ChercherChampParNom(champ) : nullptr);
        Vue.Previsualiser(Import.get(), &Correspondance);
    }
    // (value, solution, message) of a column at a line (from 1).
    std::tuple<String, TypeSolutionErreurImportation, String> Cellule(const char16_t* AColonne, int32_t ALigne) {
        String valeur, message;
        TypeSolutionErreurImportation solution;
        Vue.GetInfosChamp(AColonne, ALigne, valeur, solution, &message);
        return {valeur, solution, message};
    }
};

using TCellule = std::tuple<String, TypeSolutionErreurImportation, String>;

} // namespace

TEST(ApercuImport, ChaqueValeurAvecSonIssue) {
    TApercu a("Dupontel; Jean;12;;Marie\r\nMartin;Paul;x;Luc;\r\n",
              {{u"1", u"Nom"}, {u"2", u"Prenom"}, {u"3", u"Age"}, {u"4", u"Pere"}, {u"5", u"Mere"}, {u"6", nullptr}});
    EXPECT_FALSE(a.Vue.ErreursCorrespondance());
    ASSERT_EQ(a.Vue.GetNbLignes(), 2);
    EXPECT_EQ(a.Vue.GetNbColonnes(), 6);
    EXPECT_EQ(a.Cellule(u"1", 1),
              TCellule(u"Dupontel", SEI_Modification, u"La valeur \"Dupontel\" est trop longue (8 caractères pour 5 caractères maximum)"));
    EXPECT_EQ(a.Cellule(u"2", 1), TCellule(u" Jean", SEI_Modification,
                                           u"Les espaces présents au début ou à la fin seront supprimés.\r\n\" Jean\" devient \"Jean\""));
    EXPECT_EQ(a.Cellule(u"3", 1), TCellule(u"12", SEI_OK, u""));
    EXPECT_EQ(a.Cellule(u"3", 2), TCellule(u"x", SEI_ValeurDefaut, u"La valeur \"x\" n'est pas un nombre entier valide."));
    // A column mapped to no field keeps its text.
    EXPECT_EQ(a.Cellule(u"6", 2), TCellule(u"", SEI_OK, u""));
}

TEST(ApercuImport, UneIssueDeLigneMasqueCelleDesColonnes) {
    TApercu a("Durand;;12;Marie\r\n", {{u"1", u"Nom"}, {u"2", u"Prenom"}, {u"3", u"Age"}, {u"4", u"Mere"}});
    // The empty first name of a mandatory field refuses the line: every column shows it.
    const TCellule ligne(u"", SEI_PasDeSolution, u"Le champ obligatoire \"Prenom\" est vide");
    EXPECT_EQ(a.Cellule(u"2", 1), ligne);
    EXPECT_EQ(a.Cellule(u"3", 1), TCellule(u"12", SEI_PasDeSolution, u"Le champ obligatoire \"Prenom\" est vide"));
}

TEST(ApercuImport, ChampsObligatoiresNonAssocies) {
    // Neither the first name nor the guardian is mapped: the plural message, the group named by
    // its fields joined by " ou ".
    TApercu a("Durand;12\r\n", {{u"1", u"Nom"}, {u"2", u"Age"}});
    EXPECT_TRUE(a.Vue.ErreursCorrespondance());
    EXPECT_EQ(a.Vue.MsgErreurCorrespondance(), u"\"Prenom\", \"Pere ou Mere\"");
    EXPECT_EQ(a.Cellule(u"1", 1),
              TCellule(u"Durand", SEI_ImportImpossible,
                       u"Les champs obligatoires \"Prenom\", \"Pere ou Mere\" ne sont pas spécifiés"));
    TApercu un("Durand;Jean\r\n", {{u"1", u"Nom"}, {u"2", u"Prenom"}});
    EXPECT_EQ(std::get<2>(un.Cellule(u"1", 1)), u"Le champ obligatoire \"Pere ou Mere\" n'est pas spécifié");
}
