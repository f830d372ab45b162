// The timetable imports' parent and the detailed report stored with the base: saved through the
// import-report service (created, then replaced under the same label), read back through it,
// a label the store's path rule refuses and a stored report a client replaced by bad bytes
// answering false.

#include "exchange/timetable/ImportTlx.h"
#include "exchange/timetable/tests/RapportDetailleEssai.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "services/documents/tests/DocumentsEssai.h"
#include "services/structure/ServicePartition.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Partition.h"

#include <gtest/gtest.h>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)
TLX_CLASS_IMPL(TConfigurationDocumentsEssai)
TLX_CLASS_IMPL(TInstanciateurDocumentsEssai)
TLX_CLASS_IMPL(TControleBaseDocumentsEssai)

namespace {

// A subject import of the timetable base: codes and labels, each line a subject.
class TImportMatiereTlxEssai : public TImportTlx {
    TLX_CLASS(TImportMatiereTlxEssai, TImportTlx)
public:
    void DeclarerChamps() override {
        TImportTlx::DeclarerChamps();
        AjouterChamp(Code = new TChampImportString(u"CODE", true, 6));
        AjouterChamp(Libelle = new TChampImportString(u"LIBELLE", true, 40));
    }
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {}
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                      const TypeHandlerImportExport& AHandlerErreur) override {
        TImportTlx::ValiderTuple(ANumeroLigne, ACorresp, AHandlerErreur);
        AjouterCreationEntite(u"Matière", uint32_t(ANumeroLigne), {u"CODE", Code->FVal});
        return true;
    }
    TChampImportString* Code = nullptr;
    TChampImportString* Libelle = nullptr;
};

class ImportTlx : public ::testing::Test {
protected:
    TBaseDocumentsEssai B;
    TBaseEnServiceEssai EnService{B.Couple.BaseXi.get(), 3};

    std::string Stocke(const String& ALibelle) {
        const uint32_t n = B.Couple.BaseXi->XiRapportDImport()->PremierRapportDeLibelle(ALibelle);
        if (!n) return {};
        TFluxSerialisable* flux = nullptr;
        B.Rapports->RecupererStreamFichier(n, flux);
        std::unique_ptr<TFluxSerialisable> garde(flux);
        return ContenuDocumentsEssai(*flux);
    }
};

// A two-line subject import of the open base, its report defined for the table's label.
struct TImportEnBase {
    explicit TImportEnBase(const String& ALibelle) : Table(ALibelle, ClassOf<TImportMatiereTlxEssai>(), {{u"CODE", u"Code", 6}}, {}) {
        const std::string texte = "MATH;Maths\r\nFR;Français\r\n";
        Flux.WriteBuffer(texte.data(), int32_t(texte.size()));
        Flux.SetPosition(0);
        Vue.ViewSourceTxt()->FSeparateurChamps = u';';
        Vue.ViewSourceTxt()->FAvecEntete = false;
        Vue.SetFichier(&Flux, u"matieres.txt");
        Import = dynamic_cast<TImportMatiereTlxEssai*>(Table.Table());
    }
    int32_t Lancer() {
        EXPECT_TRUE(Import);
        if (!Import) return -1;
        Source = Vue.InitSourceImport(false);
        TCorrespondanceImport* c = &Correspondance;
        Source->InitialiserCorrespondance(c);
        Correspondance.Associer(u"1", Import->Code);
        Correspondance.Associer(u"2", Import->Libelle);
        Rapport.DefinitionTable(&Vue, &Table, &Correspondance);
        Rapport.DefinirEntitePrincipale(u"Matière", u"MATIERE");
        Import->SetRapportDetaille(&Rapport);
        return Import->LancerImport(Source.get(), &Correspondance, nullptr);
    }
    TMemoryStream Flux;
    TViewImportSimulation Vue{tsiTexteAvecSeparateur};
    TViewImportExportTable Table;
    TImportMatiereTlxEssai* Import = nullptr;
    // The view keeps the source it made until the end.
    std::unique_ptr<TSourceImport> Source;
    TCorrespondanceImport Correspondance{true};
    TRapportDetaille Rapport;
};

// The boxes shown to the administrator.
class TMessagesMontres : public TObjetInterfacable, public virtual IGestionMessageSimple {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IGestionMessageSimple)
public:
    TMessagesMontres() : TObjetInterfacable(false) {}
    int32_t MessageSimple(bool AAfficher, const String& AMessage, const String&, TypeGenreMessageSimple AGenre,
                          TypeBoutonsMessageSimple, TControl*, bool, bool) override {
        if (AAfficher) Montres.push_back({AMessage, AGenre});
        return cReponseMessageSimpleOui;
    }
    void MessageSimpleSansRetour(const String& AMessage, const String&, uint32_t, TypeGenreMessageSimple AGenre,
                                 TypeBoutonsMessageSimple, bool) override {
        Montres.push_back({AMessage, AGenre});
    }
    bool GetIndicateur() override { return false; }
    std::vector<std::pair<String, TypeGenreMessageSimple>> Montres;
};

} // namespace

TLX_CLASS_IMPL(TImportMatiereTlxEssai)

TEST_F(ImportTlx, LeRapportEstStockeAvecLaBasePuisRelu) {
    TImportMatiereRapport essai(TexteDeuxMatieres());
    TRapportDetaille& R = essai.Rapport;
    TBaseXi* base = B.Couple.BaseXi.get();
    ASSERT_TRUE(R.EnregistrerRapport(base, u"Matières", {PVQ_TLX}));
    EXPECT_EQ(Stocke(u"Matières"), R.Octets());
    TypeRapportDImport article;
    B.Couple.BaseXi->XiRapportDImport()->LireArticle(
        B.Couple.BaseXi->XiRapportDImport()->PremierRapportDeLibelle(u"Matières"), article);
    EXPECT_TRUE(article.ProduitsUtilisateurs.Contains(PVQ_TLX));

    // Saved again: the same report replaced.
    CompleterRapport(R);
    ASSERT_TRUE(R.EnregistrerRapport(base, u"Matières", {PVQ_TLX}));
    EXPECT_EQ(B.Couple.BaseXi->XiRapportDImport()->NombreArticles(), 1u);
    TRapportDetaille relu;
    ASSERT_TRUE(relu.RestaurerDepuisFichier(base, u"Matières"));
    EXPECT_EQ(relu.Octets(), R.Octets());
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrModification), 1);

    // A client replaces the stream by bad bytes: refused, as an unknown label.
    const uint32_t n = B.Couple.BaseXi->XiRapportDImport()->PremierRapportDeLibelle(u"Matières");
    B.Rapports->Modifier(
        n, 2.0, 1, FluxDocumentsEssai("<Import><Lecture><Ligne numero=\"x\"/></Lecture></Import>").get());
    EXPECT_FALSE(relu.RestaurerDepuisFichier(base, u"Matières"));
    EXPECT_FALSE(relu.RestaurerDepuisFichier(base, u"Inconnu"));
    EXPECT_FALSE(relu.RestaurerDepuisFichier(nullptr, u"Matières"));

    // A label the store's path rule refuses stores nothing, and raises nothing.
    EXPECT_FALSE(R.EnregistrerRapport(base, u"..", {PVQ_TLX}));
    EXPECT_FALSE(R.EnregistrerRapport(base, u"a/../../b", {PVQ_TLX}));
    EXPECT_FALSE(R.EnregistrerRapport(base, u"..\\rapport", {PVQ_TLX}));
    EXPECT_EQ(B.Couple.BaseXi->XiRapportDImport()->NombreArticles(), 1u);
}

TEST_F(ImportTlx, UnImportDeLaBaseDeclareSesEntitesEtStockeSonRapport) {
    TImportEnBase essai(u"Matières");
    EXPECT_EQ(essai.Lancer(), 2);
    TImportMatiereTlxEssai* import = essai.Import;
    EXPECT_EQ(static_cast<TBaseXi*>(import->XiBase()), B.Couple.BaseXi.get());
    TViewImportSimulation& vue = essai.Vue;
    TViewImportExportTable& table = essai.Table;
    TCorrespondanceImport& correspondance = essai.Correspondance;

    TRapportDetaille relu;
    ASSERT_TRUE(relu.RestaurerDepuisFichier(B.Couple.BaseXi.get(), u"Matières"));
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrCreation), 2);
    const TListeNoeudsXML entites = relu.Document().DocumentElement().SelectNodes(u"Parametres/Entite");
    ASSERT_EQ(entites.size(), 11u);
    EXPECT_EQ(entites[0].GetAttribute(u"nom"), u"Matière");
    EXPECT_EQ(relu.GetEntitePluriel(u"MEF"), u"MEFs");
    EXPECT_TRUE(relu.EstEntiteMasculin(u"Groupe de salles"));
    EXPECT_FALSE(relu.EstEntiteMasculin(u"Famille"));

    // A preview declares nothing.
    TRapportDetaille apercu;
    apercu.DefinitionTable(&vue, &table, &correspondance);
    import->SetRapportDetaille(&apercu);
    import->FEnSimulation = true;
    import->InitialiserImport(&correspondance);
    EXPECT_TRUE(apercu.Document().DocumentElement().SelectNodes(u"Parametres/Entite").empty());
}

TEST(ImportTlxEmail, AutorisationSelonLEmail) {
    struct Cas {
        const char16_t* Stocke;
        const char16_t* Nouveau;
        bool Avant, Apres;
    } cas[] = {
        {u"", u"a@b.fr", false, true},      {u"", u"", true, false},
        {u"a@b.fr", u"", true, false},      {u"a@b.fr", u"c@d.fr", false, false},
        {u"a@b.fr", u"c@d.fr", true, true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TImportTlx::ChangerAutorisationSelonEmail(c.Stocke, c.Nouveau, c.Avant), c.Apres)
            << ToUtf8(c.Stocke) << " -> " << ToUtf8(c.Nouveau);
}

TEST_F(ImportTlx, LesTrisDesPartiesPrennentLaCouleurDeLeurPartition) {
    TBaseXiBrv* base = B.Couple.BaseXi.get();
    TypeClasse classe;
    base->XiClasse()->RemplirArticleDefaut(classe);
    classe.Nom = u"3A";
    TypeContraintesClasse contraintes;
    base->XiContraintesClasse()->RemplirArticleDefaut(contraintes);
    classe.NumeroContraintes = base->XiContraintesClasse()->CreerArticle(contraintes);
    classe.NumeroNiveau = ChercherParOrigine(base->XiNiveau()->IndexOrigine, OCN_Pre_2ND);
    const uint32_t numeroClasse = base->XiClasse()->CreerArticle(classe);
    TypePartition reference{0, u"Langues", numeroClasse, TServicePartition::CouleurPaire, GAPAucun, false};
    TypePartition autre{0, u"Sport", numeroClasse, 0x123456, GAPAucun, false};
    const uint32_t langues = base->XiPartition()->CreerArticle(reference);
    const uint32_t sport = base->XiPartition()->CreerArticle(autre);
    auto import = TImportExport::Creer<TImportMatiereTlxEssai>();
    TImportMatiereRapport essai(TexteDeuxMatieres());
    TRapportDetaille& R = essai.Rapport;
    R.AjouterLigneLue(3, u"3A;Grec;Foot");
    R.AjouterCreationEntiteAvecTri(u"Classe et partie", 7, 2, u"Grec", langues,
                                   {u"Classe", u"3A", u"Partie", u"Grec"});
    R.AjouterCreationEntiteAvecTri(u"Classe et partie", 8, 2, u"Foot", sport,
                                   {u"Classe", u"3A", u"Partie", u"Foot"});
    import->SetRapportDetaille(&R);
    import->FinaliserRapportImportClasse();
    TRapportDetaille relu;
    ASSERT_TRUE(relu.RestaurerDepuisOctets(R.Octets()));
    relu.DeployerAutreEntite(tlrCreationAutre, u"Classe et partie", true);
    std::vector<std::pair<String, uint32_t>> couleurs;
    TypeAffichageRapport rang;
    for (int32_t i = 1; relu.GetElementAutreEntite(tlrCreationAutre, u"Classe et partie", i, rang); ++i)
        if (rang.EstCree) couleurs.emplace_back(rang.ValeurTriChaine, rang.CouleurTri);
    EXPECT_EQ(couleurs, (std::vector<std::pair<String, uint32_t>>{{u"3AFootFoot", 0x00FF00},
                                                                  {u"3AGrecGrec", 0xFF00FF}}));
}

TEST_F(ImportTlx, UnRapportQueLaBaseRefuseEstSignaleParUneBoiteDErreur) {
    TMessagesMontres messages;
    ComPtr<TPileGestionMessageSimple> pile(new TPileGestionMessageSimple(&messages));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       static_cast<IPileGestionMessageSimple*>(pile.get()));
    struct TRetrait {
        ~TRetrait() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
    } retrait;

    // A label the store refuses: the lines are imported all the same, the administrator told.
    TImportEnBase refuse(u"..");
    EXPECT_EQ(refuse.Lancer(), 2);
    ASSERT_EQ(messages.Montres.size(), 1u);
    EXPECT_EQ(messages.Montres[0].first, u"Erreur enregistrement du rapport sur le disque");
    EXPECT_EQ(messages.Montres[0].second, GMS_Erreur);
    EXPECT_EQ(B.Couple.BaseXi->XiRapportDImport()->NombreArticles(), 0u);

    // A report the base keeps shows nothing.
    TImportEnBase garde(u"Matières");
    EXPECT_EQ(garde.Lancer(), 2);
    EXPECT_EQ(messages.Montres.size(), 1u);
}
