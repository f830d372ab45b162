// The export's exchange tables built from a base made by importing a national document: which
// base articles each kind sends, under which key, and which record each stands for.

#include "exchange/echangenational/base/tests/ImportSTSEssai.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <gtest/gtest.h>

namespace {

using namespace echange_national;
namespace d = documents_sts_essai;

class ConstructionSTS : public TImportSTSServeurEssai {
public:
    void SetUp() override {
        TImportSTSServeurEssai::SetUp();
        Dialogues.Choix = choix_import_sts::ParDefaut | choix_import_sts::ServicesAvecEnseignants;
        ASSERT_TRUE(Importer(d::Document(d::EcoleEssai()), TG_ConstruireBase));
        b = B.Base();
    }
    template <class T, class Table, class F>
    uint32_t Ligne(Table* ATable, F ARemplir) {
        ComPtr<ITransactionBase> t;
        b->DebuterTransaction(false, t);
        T r{};
        ATable->RemplirArticleDefaut(r);
        ARemplir(r);
        r.Ident = ATable->ProchainIdent();
        const uint32_t n = ATable->CreerArticleSansControle(r);
        t->Valider();
        return n;
    }
    // The export's tables built for the principal establishment.
    void Construire(TImportExport& AControleur) {
        ComPtr<IErreurStatut> erreur;
        AControleur.SetTraitement(IE_STSWEB, TG_ExporterSansAssistant);
        AControleur.FNumeroEtablissementBase = B.Principal;
        AControleur.OuvrirLesTables(erreur);
        ASSERT_EQ(erreur, nullptr) << ToUtf8(MessageSTS(erreur.get()));
        AControleur.ConstruireTablesSTSWEB(erreur);
        ASSERT_EQ(erreur, nullptr) << ToUtf8(MessageSTS(erreur.get()));
    }
    // The key of the record a base article stands for; "-" when it was not sent.
    static std::string Cle(TImportExport& AControleur, TypeArticle AType, uint32_t ANumeroBase) {
        uint32_t numero = 0;
        if (!AControleur.Translater(AType, ANumeroBase, numero)) return "-";
        String cle;
        ComPtr<IErreurStatut> erreur;
        AControleur.GetClePrimaireArticle(numero, AType, cle, erreur);
        return ToUtf8(cle);
    }
    TBaseXiBrv* b = nullptr;
};

TEST_F(ConstructionSTS, SubjectsModalitiesAndAllowanceTypesAreSentUnderTheirNationalCodes) {
    // A subject of the base alone has no national subject, so is not sent.
    const uint32_t seule = Ligne<TypeMatiere>(b->XiMatiere(), [](TypeMatiere& m) { m.Code = m.Libelle = u"ATELIER"; });
    TImportExport controleur(b, &Dialogues);
    Construire(controleur);
    std::map<std::string, std::string> matieres;
    for (const uint32_t m : base_sts::MatieresNonReservees(b))
        matieres[ToUtf8(b->XiMatiere()->GetArticleExistant(m)->Contenu().Libelle)] = Cle(controleur, AR_MATIERE, m);
    EXPECT_EQ(matieres.at("MATHEMATIQUES"), "020700");
    EXPECT_EQ(matieres.at("FRANCAIS"), "030100");
    EXPECT_EQ(matieres.at("ANGLAIS LV1"), "030201");
    EXPECT_EQ(Cle(controleur, AR_MATIERE, seule), "-");
    EXPECT_EQ(Cle(controleur, AR_MATIERE, b->XiMatiere()->NumeroMatiereVide()), "-");

    // Every modality is sent: one with a national modality under its code, the others under CG's.
    for (auto p = b->XiModalite()->GetEnumerator(); p.Suivant();) {
        const std::string cle = Cle(controleur, AR_MOD_COURS, p.Numero());
        EXPECT_TRUE(cle == "CG" || cle == "CO") << ToUtf8(p.Article().Code) << " " << cle;
        if (p.Article().NumeroModaliteGEP == 0) EXPECT_EQ(cle, "CG") << ToUtf8(p.Article().Code);
    }
    // The national allowance type, not one of the base's own.
    for (auto p = b->XiAHE()->GetEnumerator(); p.Suivant();)
        EXPECT_EQ(Cle(controleur, AR_TYPE_AHE, p.Numero()), p.Article().DepuisGEP ? ToUtf8(p.Article().Code) : "-")
            << ToUtf8(p.Article().Code);
}

TEST_F(ConstructionSTS, RoomsTakeFiveCharacterCodesMadeFreeBySuffixes) {
    const struct {
        const char16_t* Nom;
        const char* Code;
    } cas[] = {
        {u"Salle 12", "SALLE"}, {u"Salle 13", "SAL_1"}, {u"Salle 14", "SAL_2"}, {u"Salle 15", "SAL_3"},
        {u"Salle 16", "SAL_4"}, {u"Salle 17", "SAL_5"}, {u"Salle 18", "SAL_6"}, {u"Salle 19", "SAL_7"},
        {u"Salle 20", "SAL_8"}, {u"Salle 21", "SAL_9"}, {u"Salle 22", "SA_10"},
        {u"  lab ", "LAB"},   // trimmed, upper case
        {u"Abcd efg", "ABCD"}, // cut to five, then trimmed
    };
    std::vector<uint32_t> salles;
    for (const auto& c : cas) salles.push_back(Ligne<TypeSalle>(b->XiSalle(), [&](TypeSalle& s) { s.Nom = c.Nom; }));
    TImportExport controleur(b, &Dialogues);
    Construire(controleur);
    for (size_t i = 0; i < std::size(cas); ++i) EXPECT_EQ(Cle(controleur, AR_SALLECOURS, salles[i]), cas[i].Code);
    EXPECT_EQ(Cle(controleur, AR_SALLECOURS, b->XiSalle()->NumeroSalleVide()), "-");
}

} // namespace
