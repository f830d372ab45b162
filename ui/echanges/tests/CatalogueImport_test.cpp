// The catalogue of the kinds a text source may import: offered by the user's functional rights,
// the base's configuration and the kind of source, in their order, each with its options; the
// kind of the window's current list; the import's entry in the base's information log; and the
// teachers' login and password columns left out without the rights to them.

#include "data/settings/ParametresBrv_Configuration.h"
#include "services/tests/BaseEcoleServicesEssai.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "ui/echanges/importtexte/ViewImportBaseTlx.h"
#include "users/DroitDeTlx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace {

std::vector<std::string> Noms(const TViewImportBaseTlx& AVue) {
    std::vector<std::string> noms;
    for (const String& n : AVue.NomsRef()) noms.push_back(ToUtf8(n));
    return noms;
}

TEST(CatalogueImport, KindsAreOfferedByRightsConfigurationAndSource) {
    TBaseEcoleServicesEssai b;
    const struct {
        const char* Cas;
        TypeSourceImport Source;
        std::set<uint8_t> Droits;
        bool ParEleves;
        std::vector<std::string> Noms;
    } cas[] = {
        {"no right, a file", tsiTexteAvecSeparateur, {}, true, {"Matieres", "Enseignants", "Classes", "MEF", "Planning"}},
        {"every right, the clipboard", tsiClipboard, {0x41, 0x42, 0x43}, true,
         {"Matieres", "Enseignants", "Classes", "Salles", "Cours", "MEF", "Etudiants"}},
        {"the pupils' right on a base not yet managed per pupil", tsiClipboard, {0x41}, false,
         {"Matieres", "Enseignants", "Classes", "MEF", "Etudiants"}},
        {"no pupils' right", tsiClipboard, {0x42}, true, {"Matieres", "Enseignants", "Classes", "Cours", "MEF"}},
        {"rooms only", tsiClipboard, {0x43}, true, {"Matieres", "Enseignants", "Classes", "Salles", "MEF"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        b.Base()->ParametresConfiguration()->SetGestionParEleves(c.ParEleves);
        const auto droits = c.Droits;
        auto vue = TViewImportExportBase::Creer<TViewImportBaseTlx>(c.Source, b.Base(),
                                                                     [droits](uint8_t D) { return droits.count(D) > 0; });
        EXPECT_EQ(Noms(*vue), c.Noms);
    }
}

TEST(CatalogueImport, EachKindCarriesItsOptionsAndTheCurrentListChoosesOne) {
    TBaseEcoleServicesEssai b;
    b.Base()->ParametresConfiguration()->SetGestionParEleves(true);
    auto vue = TViewImportExportBase::Creer<TViewImportBaseTlx>(tsiTexteAvecSeparateur, b.Base(), [](uint8_t) { return true; });
    EXPECT_TRUE(vue->GetOptionsActivesTableCourante() == TSetOptionsImport{}) << "no kind current";
    const struct {
        int32_t Liste;
        const char* Nom;
        TSetOptionsImport Options;
    } cas[] = {
        {1, "Matieres", {toiAvecListe}},
        {2, "Enseignants", {toiAvecListe, toiDureeEnDecimal}},
        {4, "Etudiants", {toiAvecListe, toiDureeEnDecimal}},
        {6, "Salles", {}},
        {7, "Cours", {toiAvecListe, toiDureeEnSequence}},
        {8, "MEF", {toiDureeEnDecimal}},
        {5, "Matieres", {toiAvecListe}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Liste);
        const int32_t position = vue->ChoisirTableSelonContexte(c.Liste);
        vue->SetTableActive(position);
        EXPECT_EQ(ToUtf8(vue->GetNomRefTableCourante()), c.Nom);
        EXPECT_TRUE(vue->GetOptionsActivesTableCourante() == c.Options);
    }
    vue->SetTableActive(vue->GetPositionParNomRefTable(u"Planning"));
    EXPECT_TRUE(vue->GetOptionsActivesTableCourante() == (TSetOptionsImport{toiAvecListe, toiPlanning}));
}

TEST(CatalogueImport, TheImportIsLoggedWithItsKindAndTeachersSecretsNeedTheirRights) {
    TBaseEcoleServicesEssai b;
    auto vue = TViewImportExportBase::Creer<TViewImportBaseTlx>(tsiTexteAvecSeparateur, b.Base(), [](uint8_t) { return false; });
    vue->SetTableActive(vue->GetPositionParNomRefTable(u"Classes"));
    vue->AjouterInformationBase(false);
    TXiInformationBase* log = b.Base()->XiInformationBase();
    ASSERT_EQ(log->NombreArticles(), 1u);
    for (uint32_t n : *log) {
        TypeInformationBase i{};
        log->LireArticle(n, i);
        EXPECT_EQ(i.Operation, IBO_ImportAscii);
        EXPECT_EQ(i.ResultatOperation, IBR_Echec);
        EXPECT_EQ(String(i.ComplementInfo), u"Classes");
    }
    // Nobody logged in holds the rights to the teachers' login and password.
    vue->SetTableActive(vue->GetPositionParNomRefTable(u"Enseignants"));
    TViewImportExportTable* table = vue->ViewTable();
    ASSERT_NE(table, nullptr);
    for (int32_t i = 0; i < table->GetNombreChamps(); ++i) {
        EXPECT_NE(table->GetNomChampParPosition(i), u"LOGIN");
        EXPECT_NE(table->GetNomChampParPosition(i), u"MDP");
    }
    EXPECT_GT(table->GetNombreChamps(), 3);
}

// The pupils' columns say which year they belong to: the current and previous classes, formations
// and options would otherwise bear the same label in the mapping menu; a row that names no field
// of the import ("Groupe") gets no category.
TEST(CatalogueImport, ThePupilsColumnsAreShownUnderTheirYear) {
    TBaseEcoleServicesEssai b;
    b.Base()->ParametresConfiguration()->SetGestionParEleves(true);
    auto vue = TViewImportExportBase::Creer<TViewImportBaseTlx>(tsiTexteAvecSeparateur, b.Base(), [](uint8_t) { return true; });
    vue->SetTableActive(vue->GetPositionParNomRefTable(u"Etudiants"));
    TViewImportExportTable* table = vue->ViewTable();
    ASSERT_NE(table, nullptr);
    const auto libelle = [&](const char16_t* ANom) {
        return ToUtf8(table->GetLibelleChampParNom(table->Table()->GetPathChampParNomRef(ANom), true));
    };
    const struct {
        const char16_t* Nom;
        const char* Libelle;
    } cas[] = {
        {u"Classe", "Année en cours - Classe"},
        {u"ClassePrec", "Année précédente - Classe"},
        {u"FormationPrec", "Année précédente - Formation"},
        {u"FinScol", "Année en cours - Date fin de scolarité"},
        {u"Options3", "Année en cours - Options - Option 3"},
        {u"OptionsPrec12", "Année précédente - Options - Option 12 prec."},
        {u"NOM", "Nom"},
        {u"NoSS", "Assurances - Numéro sécurité sociale"},
        {u"Cotisation", "Assurances - Cotisation"},
        {u"RegLib", "Année en cours - Régime sortie (description)"},
    };
    for (const auto& c : cas) EXPECT_EQ(libelle(c.Nom), c.Libelle) << ToUtf8(c.Nom);
}

// The running user's rights: every functional right, or none.
void DonnerTousLesDroits(bool ATous) {
    InstallerDroitDeTlx();
    TypeDroitsFonctionnelsTlx droits{};
    if (ATous)
        for (int32_t d = 1; d <= 255; ++d) {
            droits.FDFElementaires.Include(uint8_t(d));
            droits.FDFTransversaux.Include(uint8_t(d));
        }
    TypeLoginChiffre login;
    login.DeChaine(u"anne");
    GetDroitDeTlx()->Initialiser(AutoriseModif, droits, login, nullptr, 0, {}, 0, 0);
}

bool AvecColonne(TViewImportBaseTlx& AVue, const char16_t* ANom) {
    AVue.SetTableActive(AVue.GetPositionParNomRefTable(u"Enseignants"));
    for (int32_t i = 0; i < AVue.ViewTable()->GetNombreChamps(); ++i)
        if (AVue.ViewTable()->GetNomChampParPosition(i) == ANom) return true;
    return false;
}

// The teachers' columns are the teacher export's, each under its category: the teaching and the
// recruitment disciplines' code and label would otherwise bear the same labels. The columns the
// import cannot take (the service figures) are not offered.
TEST(CatalogueImport, TheTeachersColumnsAreTheExportsUnderTheirCategories) {
    TBaseEcoleServicesEssai b;
    struct TRetrait {
        ~TRetrait() { DonnerTousLesDroits(false); }
    } retrait;
    DonnerTousLesDroits(true);
    auto vue = TViewImportExportBase::Creer<TViewImportBaseTlx>(tsiTexteAvecSeparateur, b.Base());
    vue->SetTableActive(vue->GetPositionParNomRefTable(u"Enseignants"));
    TViewImportExportTable* table = vue->ViewTable();
    ASSERT_NE(table, nullptr);
    const auto libelle = [&](const char16_t* ANom) {
        return ToUtf8(table->GetLibelleChampParNom(table->Table()->GetPathChampParNomRef(ANom), true));
    };
    const struct {
        const char16_t* Nom;
        const char* Libelle;
    } cas[] = {
        {u"PRENOM", "Prénom"},
        {u"DISCCODE", "Discipline - Code"},
        {u"DISCCL", "Discipline - Code + Libellé"},
        {u"DISCRECRUTLIBELLE", "VS - Disc. Recrutement - Libellé"},
        {u"MODAFFEC", "VS - Modalité d'affectation"},
        {u"NOMJEUNEFILLE", "Nom de jeune fille"},
        {u"DATENAIS", "Né(e) le"},
        {u"NINSEE", "Numéro Insee"},
        {u"APPORT", "Apport"},
    };
    for (const auto& c : cas) EXPECT_EQ(libelle(c.Nom), c.Libelle) << ToUtf8(c.Nom);
    for (int32_t i = 0; i < table->GetNombreChamps(); ++i) EXPECT_NE(table->GetNomChampParPosition(i), u"Occupation");
    EXPECT_TRUE(AvecColonne(*vue, u"GRADE"));
}

// The running user's own rights decide, when no predicate is given: with them the rooms, the
// courses and the teachers' login and password columns are offered; without, none of them.
TEST(CatalogueImport, TheRunningUsersRightsOfferRoomsCoursesAndTeachersSecrets) {
    TBaseEcoleServicesEssai b;
    struct TRetrait {
        ~TRetrait() { DonnerTousLesDroits(false); }
    } retrait;
    for (bool tous : {true, false}) {
        SCOPED_TRACE(tous);
        DonnerTousLesDroits(tous);
        auto vue = TViewImportExportBase::Creer<TViewImportBaseTlx>(tsiTexteAvecSeparateur, b.Base());
        const std::vector<std::string> noms = Noms(*vue);
        EXPECT_EQ(std::count(noms.begin(), noms.end(), "Salles"), tous ? 1 : 0);
        EXPECT_EQ(std::count(noms.begin(), noms.end(), "Cours"), tous ? 1 : 0);
        EXPECT_EQ(AvecColonne(*vue, u"LOGIN"), tous);
        EXPECT_EQ(AvecColonne(*vue, u"MDP"), tous);
    }
}

// The kinds a user is offered, by his functional rights as the user base gives them: the super
// user (the server's console) and an administrators' group every kind; a modification group's
// defaults all but the pupils; nobody logged in none of the three rights.
TEST(CatalogueImport, TheKindsOfferedFollowTheRealRightsOfEachKindOfUser) {
    TBaseEcoleServicesEssai b;
    b.Base()->ParametresConfiguration()->SetGestionParEleves(true);
    InstallerDroitDeTlx();
    struct TRetrait {
        ~TRetrait() { DonnerTousLesDroits(false); }
    } retrait;
    const auto profil = [](TypeGenreAutorisation AAutorisation, TypeStatutConnection AStatut) {
        return [=] {
            TypeDroitsFonctionnelsTlx d;
            d.RemplirParDefaut(AAutorisation);
            TypeLoginChiffre login;
            login.DeChaine(u"anne");
            GetDroitDeTlx()->Initialiser(AStatut, d, login, nullptr, 0, {}, 0, 0);
        };
    };
    const struct {
        const char* Cas;
        std::function<void()> Connecter;
        std::vector<std::string> Noms;
    } cas[] = {
        {"the super user", [] { InitialiserDroitsSuperUtilisateurLocal(*GetDroitDeTlx()); },
         {"Matieres", "Enseignants", "Classes", "Salles", "Cours", "MEF", "Etudiants", "Planning"}},
        {"an administrators' group", profil(GA_Admin, AutoriseModif),
         {"Matieres", "Enseignants", "Classes", "Salles", "Cours", "MEF", "Etudiants", "Planning"}},
        {"a modification group, without the pupils' right", profil(GA_Modif, AutoriseModif),
         {"Matieres", "Enseignants", "Classes", "Salles", "Cours", "MEF", "Planning"}},
        {"nobody logged in", [] { DonnerTousLesDroits(false); }, {"Matieres", "Enseignants", "Classes", "MEF", "Planning"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        c.Connecter();
        auto vue = TViewImportExportBase::Creer<TViewImportBaseTlx>(tsiTexteAvecSeparateur, b.Base());
        EXPECT_EQ(Noms(*vue), c.Noms);
    }
}

} // namespace
