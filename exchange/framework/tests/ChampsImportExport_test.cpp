#include "exchange/framework/ChampsImportExport.h"

#include "exchange/framework/ChampsListes.h"

#include <gtest/gtest.h>

namespace {

// A simple import field whose value is filled or not.
class TChampRempliEssai : public TChampImport {
public:
    TChampRempliEssai(const String& ANom, bool AObligatoire) : TChampImport(ANom, AObligatoire) {}
    bool ValeurEstRenseignee() override { return Rempli; }
    bool Rempli = false;
};

struct TAppel {
    int32_t Code;
    String Champ;
    std::vector<String> Liste;
    bool operator==(const TAppel&) const = default;
};

struct TJournalAppels {
    std::vector<TAppel> Appels;
    TypeHandlerImportExport Handler() {
        return [this](int32_t ACode, TObject* ASender, EExceptionImportExport*, int32_t, const std::vector<String>& AListe) {
            auto* champ = dynamic_cast<TChampImportExport*>(ASender);
            Appels.push_back({ACode, champ ? champ->Nom() : String(), AListe});
        };
    }
};

} // namespace

TEST(ChampsImportExport, CheminsEtSousChamps) {
    auto* ville = new TChampRempliEssai(u"Ville", false);
    TChampImportExport adresse(u"Adresse", false, {new TChampImportExport(u"Lieu", false, {ville})});
    EXPECT_EQ(adresse.GetSousChamp(u""), &adresse);
    EXPECT_EQ(adresse.GetSousChamp(u"lieu~VILLE"), ville);
    EXPECT_EQ(adresse.GetSousChamp(u"Lieu~Rue"), nullptr);
    EXPECT_EQ(ville->GetPath(), u"Adresse~Lieu~Ville");
    EXPECT_EQ(adresse.GetNbChamps(), 1);
    // The depth-first walk gives the simple fields.
    auto iterateur = adresse.GetIterateur();
    ASSERT_TRUE(iterateur->MoveNext());
    EXPECT_EQ(iterateur->GetCurrent(), ville);
    EXPECT_FALSE(iterateur->MoveNext());
}

TEST(ChampsImportExport, ObligationsDesGroupes) {
    TJournalAppels journal;
    // A group without mandatory sub-field where none is present: one report naming the group.
    auto* a = new TChampRempliEssai(u"A", false);
    auto* b = new TChampRempliEssai(u"B", false);
    TChampImportExport unParmi(u"UnParmi", true, {a, b});
    EXPECT_FALSE(unParmi.ObligationsValeursValidees(journal.Handler()));
    EXPECT_EQ(journal.Appels, (std::vector<TAppel>{{1, u"UnParmi", {}}}));
    b->Rempli = true;
    EXPECT_TRUE(unParmi.ObligationsValeursValidees(journal.Handler()));

    // A group with two mandatory sub-fields both empty: one report each.
    journal.Appels.clear();
    TChampImportExport deux(u"Deux", true, {new TChampRempliEssai(u"X", true), new TChampRempliEssai(u"Y", true)});
    EXPECT_FALSE(deux.ObligationsValeursValidees(journal.Handler()));
    EXPECT_EQ(journal.Appels, (std::vector<TAppel>{{1, u"X", {}}, {1, u"Y", {}}}));
}

TEST(ChampsImportExport, DependancesDansUnGroupe) {
    TJournalAppels journal;
    auto* nom = new TChampRempliEssai(u"Nom", true);
    auto* prenom = new TChampRempliEssai(u"Prenom", true);
    TChampImportExport responsable(u"Responsable", false, {nom, prenom});
    // The first name given without the name: the name is a missing complementary field.
    prenom->Rempli = true;
    EXPECT_FALSE(prenom->VerificationDependances(journal.Handler(), 3));
    EXPECT_EQ(journal.Appels, (std::vector<TAppel>{{2, u"Prenom", {u"Responsable~Nom"}}}));
    // The name alone empty in a group that is not mandatory: no refusal.
    journal.Appels.clear();
    EXPECT_TRUE(nom->VerificationDependances(journal.Handler(), 3));
    EXPECT_TRUE(journal.Appels.empty());
}

// A group whose every field is empty (a second guardian a pupil does not have) asks for nothing,
// at any depth; one field given in it asks for the group's mandatory name.
TEST(ChampsImportExport, UnGroupeVideNeDemandeRien) {
    TJournalAppels journal;
    auto* nom = new TChampRempliEssai(u"Nom", true);
    auto* prenom = new TChampRempliEssai(u"Prenom", false);
    auto* adresse = new TChampRempliEssai(u"Adresse1", false);
    TChampImportExport responsable(u"Responsable", false,
                                   {nom, prenom, new TChampImportExport(u"Coord", false, {adresse})});
    for (TChampRempliEssai* champ : {nom, prenom, adresse}) EXPECT_TRUE(champ->VerificationDependances(journal.Handler(), 3));
    EXPECT_TRUE(journal.Appels.empty());
    adresse->Rempli = true;
    EXPECT_FALSE(adresse->VerificationDependances(journal.Handler(), 3));
    EXPECT_EQ(journal.Appels, (std::vector<TAppel>{{2, u"Adresse1", {u"Responsable~Nom"}}}));
}

TEST(ChampsImportExport, CorrespondanceImport) {
    TChampImportString nom(u"Nom", false);
    TChampImportFamille* famille = nullptr;
    struct TFamilleEssai : TChampImportFamille {
        using TChampImportFamille::TChampImportFamille;
        void CreerEtAssocierFamille(const String&, uint32_t) override {}
    } familleEssai(u"Famille", false);
    famille = &familleEssai;
    TCorrespondanceImport c(false);
    // A field that allows no multiple association leaves its first column; a family keeps both.
    c.Associer(u"1", &nom);
    c.Associer(u"2", &nom);
    EXPECT_EQ(c.GetAssocie(u"1"), nullptr);
    EXPECT_EQ(c.GetAssocie(u"2"), &nom);
    c.Associer(u"3", famille);
    c.Associer(u"4", famille);
    EXPECT_EQ(c.GetAssocie(u"3"), famille);
    EXPECT_EQ(c.GetAssocie(u"4"), famille);
    EXPECT_EQ(c.NbChampsSources(), 4);
    EXPECT_EQ(c.NbChampsAssocies(), 3);
    // Whether a field is associated follows each change of the entries.
    EXPECT_TRUE(c.EstAssocie(&nom));
    c.Associer(u"2", nullptr);
    EXPECT_FALSE(c.EstAssocie(&nom));
    EXPECT_FALSE(c.EstAssocie(nullptr));
    c.Associer(u"2", &nom);
    EXPECT_TRUE(c.EstAssocie(&nom));
    EXPECT_TRUE(c.EstAssocie(famille));
    // An absent name changes nothing; a present one moves its field.
    c.ChangerChampSource(u"9", u"10");
    EXPECT_EQ(c.NbChampsSources(), 4);
    c.ChangerChampSource(u"2", u"Deux");
    EXPECT_EQ(c.GetAssocie(u"deux"), &nom);
    EXPECT_EQ(c.ChampSourceOf(&nom), u"Deux");
    // The family fed by two columns gets one list sub-field per column.
    famille->InitialiserImport(&c);
    ASSERT_EQ(famille->GetListeSousChamps().size(), 2u);
    EXPECT_EQ(c.GetAssocie(u"3")->Nom(), u"3");
    EXPECT_EQ(c.GetAssocie(u"3")->PereComposite(), famille);
}

TEST(ChampsImportExport, CorrespondanceExport) {
    TOptionsFormatImportExport options;
    options.FOptionListe = tfelUneParColonne;
    struct TFamilleExportEssai : TChampExportFamille {
        TFamilleExportEssai() : TChampExportFamille(u"Fam", u"Familles", true) {}
        std::vector<String> InitialiserSousChamps(TOptionsFormatImportExport*) override { return {u"F1", u"F2"}; }
        int32_t InitialiserNombreFamille() override { return 2; }
        std::vector<String> GetValeurParRang(uint32_t, int32_t) override { return {}; }
    } famille;
    TChampExportString nom(u"Nom", u"Nom", false);
    TCorrespondanceExport c(u"Table");
    // A replaceable composite in the first column is expanded like one in any other.
    c.AjouterChampAExporter(&famille);
    c.AjouterChampAExporter(&nom);
    EXPECT_TRUE(c.EstAssocie(&famille));
    c.InitialiserArbre(&options);
    c.InitialiserParcoursArbre();
    std::vector<String> titres;
    TChampExport* champ = nullptr;
    String titre;
    while (c.GetNextNomColonne(champ, titre)) titres.push_back(titre);
    EXPECT_EQ(titres, (std::vector<String>{u"F1", u"F2", u"Nom"}));
    EXPECT_FALSE(c.EstAssocie(&famille));
    EXPECT_TRUE(c.EstAssocie(&nom));
    c.SupprimerChampAExporter(&nom);
    EXPECT_FALSE(c.EstAssocie(&nom));

    // An entry without field.
    TCorrespondanceExport vide(u"Table");
    vide.AjouterChampAExporter(nullptr);
    EXPECT_EQ(vide.NbChampsExport(), 0);
    c.AjouterChampAExporter(&nom); // moved to the end, not doubled
    EXPECT_EQ(c.NbChampsExport(), 3);
}
