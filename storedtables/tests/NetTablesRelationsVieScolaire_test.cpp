// The stored links of school life: a round trip through a file with the references by ident
// after renumbering, the exact bytes of a current record, the bases that store each link, and
// broken sections.

#include "storedtables/tables/NetTableBrv_RelationsVieScolaire.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/LecteursAnciensCassesEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "storedtables/tests/BasesVieScolaireEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/schoollife/TableBrv_ActeMedical.h"
#include "tables/schoollife/TableBrv_DossierMedical.h"
#include "tables/schoollife/TableBrv_InfoMedicale.h"
#include "tables/schoollife/TableBrv_NatureSanction.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/schoollife/TableBrv_SymptomeMedical.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

// The article of the table in B that has the ident the article of A had.
template <class X>
uint32_t DansB(X* ATableA, X* ATableB, uint32_t ANumero) {
    return ATableB->NumeroDeIdent(ATableA->IdentDeNumero(ANumero));
}

template <class X>
auto LuLien(X& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

} // namespace

TEST(NetTablesRelationsVieScolaire, LinksRoundTripThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("liens.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;

    const vie_scolaire_essai::TypeLiensVieScolaireEssai l = vie_scolaire_essai::RemplirLiensVieScolaireEssai(A);
    const auto [profession, situation, lienPs, eleve, visite, acte, symptome, lienActe, lienSymptome, fiche, info, lienInfo, precedente, recente, lienSanction] = l;
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    EXPECT_NE(DansB(A.XiPassageInfirmerie(), B.XiPassageInfirmerie(), visite), visite);
    EXPECT_NE(DansB(A.XiSanction(), B.XiSanction(), precedente), precedente);

    const auto psLu = LuLien(*B.XiRelationProfessionSituation(), A.XiRelationProfessionSituation()->IdentDeNumero(lienPs));
    EXPECT_EQ(psLu.NumeroProfession, DansB(A.XiProfession(), B.XiProfession(), profession));
    EXPECT_EQ(psLu.NumeroSituation, DansB(A.XiSituation(), B.XiSituation(), situation));
    EXPECT_NE(psLu.NumeroSituation, 0u);
    const auto acteLu = LuLien(*B.XiRelationActeMedicalPassageInfirmerie(),
                               A.XiRelationActeMedicalPassageInfirmerie()->IdentDeNumero(lienActe));
    EXPECT_EQ(acteLu.NumeroPassageInfirmerie, DansB(A.XiPassageInfirmerie(), B.XiPassageInfirmerie(), visite));
    EXPECT_EQ(acteLu.NumeroActeMedical, DansB(A.XiActeMedical(), B.XiActeMedical(), acte));
    EXPECT_NE(acteLu.NumeroActeMedical, 0u);
    const auto symptomeLu = LuLien(*B.XiRelationSymptomeMedicalPassageInfirmerie(),
                                   A.XiRelationSymptomeMedicalPassageInfirmerie()->IdentDeNumero(lienSymptome));
    EXPECT_EQ(symptomeLu.NumeroPassageInfirmerie, acteLu.NumeroPassageInfirmerie);
    EXPECT_EQ(symptomeLu.NumeroSymptomeMedical, DansB(A.XiSymptomeMedical(), B.XiSymptomeMedical(), symptome));
    const auto infoLu =
        LuLien(*B.XiRelationDossierInfoMedical(), A.XiRelationDossierInfoMedical()->IdentDeNumero(lienInfo));
    EXPECT_EQ(infoLu.NumeroDossierMedical, DansB(A.XiDossierMedical(), B.XiDossierMedical(), fiche));
    EXPECT_EQ(infoLu.NumeroInfoMedicale, DansB(A.XiInfoMedicale(), B.XiInfoMedicale(), info));
    EXPECT_NE(infoLu.NumeroInfoMedicale, 0u);
    EXPECT_EQ(infoLu.DateRappel, TDateTime(45200.0));
    const auto sanctionLu = LuLien(*B.XiRelationSanctionSanctionsPrecedentes(),
                                   A.XiRelationSanctionSanctionsPrecedentes()->IdentDeNumero(lienSanction));
    EXPECT_EQ(sanctionLu.NumeroSanction, DansB(A.XiSanction(), B.XiSanction(), recente));
    EXPECT_EQ(sanctionLu.NumeroSanctionPrecedente, DansB(A.XiSanction(), B.XiSanction(), precedente));
    EXPECT_NE(sanctionLu.NumeroSanctionPrecedente, 0u);

    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    ASSERT_EQ(s2.Noms(), SectionsBaseEssai());
    for (const char16_t* table : {u"RELATIONPROFESSIONSITUATION", u"RELATIONACTEMEDICALPASSAGEINFIRMERIE",
                                  u"RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE", u"RELATIONDOSSIERINFOMEDICAL",
                                  u"RELATIONSANCTIONSANCTIONSPRECEDENTES"})
        EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);
}

// The medical-file link: its ident, the two references as stored idents, the reminder date as
// a double; a reference that points nowhere is written 0 and reported.
TEST(NetTablesRelationsVieScolaire, CurrentRecordHasItsExactBytes) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    TypeDossierMedical dossier{0, u"Dr A", u"", false, u"", u""};
    const uint32_t fiche = B.XiDossierMedical()->CreerArticle(dossier);
    TypeInfoMedicale kiwi{0, OCIFM_Utilisateur, u"Kiwi", IFM_Allergie, true};
    const uint32_t info = B.XiInfoMedicale()->CreerArticle(kiwi);
    auto* net = CoucheDe<TNetRelationDossierInfoMedical>(c.Net->GetNetTableParNom(u"RELATIONDOSSIERINFOMEDICAL"));
    ASSERT_NE(net, nullptr);
    TypeNetRelationDossierInfoMedical stocke{};
    ComPtr<IResultat> erreur;
    net->ArticleVersStocke(TypeRelationDossierInfoMedical{9, fiche, info, TDateTime(45000.5)}, stocke, 1, 0, erreur);
    EXPECT_EQ(erreur.get(), nullptr);
    Octets attendu;
    attendu.U32(9)
        .U32(B.XiDossierMedical()->IdentDeNumero(fiche))
        .U32(B.XiInfoMedicale()->IdentDeNumero(info))
        .F64(45000.5);
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(stocke), TBytes(attendu));
    EXPECT_EQ(TBytes(attendu).size(), 20u);

    net->ArticleVersStocke(TypeRelationDossierInfoMedical{9, fiche, 0, TDateTime(0.0)}, stocke, 1, 0, erreur);
    EXPECT_EQ(stocke.IdentInfoMedicale, 0u);
    EXPECT_NE(erreur.get(), nullptr);
}

// Registration by product and version; every stored link has a single layout.
TEST(NetTablesRelationsVieScolaire, FactoriesRegisterFromTheirFirstVersion) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        const TClassInfo* Classe; // nil: not stored
    };
    const TClassInfo* const acte = &TNetRelationActeMedicalPassageInfirmerie::ClassInfo;
    const TClassInfo* const symptome = &TNetRelationSymptomeMedicalPassageInfirmerie::ClassInfo;
    const TClassInfo* const sanction = &TNetRelationSanctionSanctionsPrecedentes::ClassInfo;
    const TClassInfo* const profession = &TNetRelationProfessionSituation::ClassInfo;
    const TClassInfo* const info = &TNetRelationDossierInfoMedical::ClassInfo;
    const Cas cas[] = {
        {PVQ_BRIVEL, {21, 9, 0, 0}, u"RELATIONACTEMEDICALPASSAGEINFIRMERIE", nullptr},
        {PVQ_TLX, {21, 0, 0, 0}, u"RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE", nullptr},
        {PVQ_VARENTA, {21, 0, 0, 0}, u"RELATIONSANCTIONSANCTIONSPRECEDENTES", nullptr},
        {PVQ_VARENTA, {22, 0, 0, 0}, u"RELATIONACTEMEDICALPASSAGEINFIRMERIE", acte},
        {PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE", symptome},
        {PVQ_TLX, {22, 0, 0, 0}, u"RELATIONSANCTIONSANCTIONSPRECEDENTES", sanction},
        {PVQ_TLX, {9, 0, 0, 0}, u"RELATIONPROFESSIONSITUATION", profession},
        {PVQ_BRIVEL, {19, 0, 0, 0}, u"RELATIONPROFESSIONSITUATION", nullptr},
        {PVQ_BRIVEL, {20, 0, 0, 0}, u"RELATIONPROFESSIONSITUATION", profession},
        {PVQ_VARENTA, {9, 0, 0, 0}, u"RELATIONPROFESSIONSITUATION", nullptr},
        {PVQ_VARENTA, {10, 0, 0, 0}, u"RELATIONPROFESSIONSITUATION", profession},
        {PVQ_TLX, {15, 0, 0, 0}, u"RELATIONDOSSIERINFOMEDICAL", nullptr},
        {PVQ_TLX, {16, 0, 0, 0}, u"RELATIONDOSSIERINFOMEDICAL", info},
        {PVQ_BRIVEL, {19, 0, 0, 0}, u"RELATIONDOSSIERINFOMEDICAL", nullptr},
        {PVQ_VARENTA, {10, 0, 0, 0}, u"RELATIONDOSSIERINFOMEDICAL", info},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(String(k.Table)) + " " + ToUtf8(k.Version.EnChaine(u".")) + " " +
                     std::to_string(int(k.Produit)));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        TNetXi* net = c.Net->GetNetTableParNom(k.Table);
        EXPECT_EQ(net ? net->ClassType() : nullptr, k.Classe);
    }
}

// A reference that points nowhere is reported and left 0, the link still read; a record cut
// short or a count beyond the section fails the read.
TEST(NetTablesRelationsVieScolaire, BrokenRecordsAreReportedOrFailTheRead) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    TypeSituation veuf{0, u"Veuf", u"VEU", u"81"};
    const uint32_t situation = B.XiSituation()->IdentDeNumero(B.XiSituation()->CreerArticle(veuf));
    const String erreurs = Arbre(
        LireSection(c, u"RELATIONPROFESSIONSITUATION",
                    Section({stockes_essai::OctetsEnregistrement(TypeNetRelationProfessionSituation{4, 9999, situation})}, true))
            .get());
    EXPECT_NE(erreurs.find(u"9999"), String::npos) << ToUtf8(erreurs);
    const auto lu = LuLien(*B.XiRelationProfessionSituation(), 4);
    EXPECT_EQ(lu.NumeroProfession, 0u);
    EXPECT_EQ(lu.NumeroSituation, B.XiSituation()->NumeroDeIdent(situation));

    struct Lecteur {
        const char16_t* Table;
        TBytes Article;
    };
    const Lecteur lecteurs[] = {
        {u"RELATIONPROFESSIONSITUATION", stockes_essai::OctetsEnregistrement(TypeNetRelationProfessionSituation{})},
        {u"RELATIONACTEMEDICALPASSAGEINFIRMERIE", stockes_essai::OctetsEnregistrement(TypeNetRelationActeMedicalPassageInfirmerie{})},
        {u"RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE", stockes_essai::OctetsEnregistrement(TypeNetRelationSymptomeMedicalPassageInfirmerie{})},
        {u"RELATIONDOSSIERINFOMEDICAL", stockes_essai::OctetsEnregistrement(TypeNetRelationDossierInfoMedical{})},
        {u"RELATIONSANCTIONSANCTIONSPRECEDENTES", stockes_essai::OctetsEnregistrement(TypeNetRelationSanctionSanctionsPrecedentes{})},
    };
    for (const Lecteur& l : lecteurs) {
        SCOPED_TRACE(ToUtf8(String(l.Table)));
        stockes_essai::VerifierLecteurCasseEssai(PVQ_BRIVEL, {22, 0, 0, 0}, l.Table, l.Article, 0);
    }
}
