// The stored competence evaluations, comment banks, head's opinions, certificate records and
// pupils' results: read back by ident through a real file and written again byte for byte,
// authors and resources of kinds without a table, the predefined opinions, the layouts of
// older bases and what they make of their records, broken older records.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "foundation/math/VqFactoryGUID.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/tables/NetTableBrv_Appreciations.h"
#include "storedtables/tables/NetTableBrv_Brevet.h"
#include "storedtables/tables/NetTableBrv_Competence.h"
#include "storedtables/tables/NetTableBrv_Evaluation.h"
#include "storedtables/tables/NetTableBrv_EvaluationsEleves.h"
#include "storedtables/tests/BasesEvaluationsEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/marks/TableBrv_FamilleGenerique.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Service.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

using namespace stockees_essai;
using evaluations_essai::EleveEvaluation;
using evaluations_essai::TReferentielEvaluationsEssai;
using net_essai::Arbre;

template <class X>
auto LuEvaluation(X& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent : " + ATable.ClassName() + u" " + FromUtf8(std::to_string(AIdent)));
    return ATable.GetArticleExistant(numero)->Contenu();
}

uint32_t ClasseEvaluation(TBaseXiBrvEssai& B, const char16_t* ANom) {
    TypeContraintesClasse contraintes;
    B.XiContraintesClasse()->RemplirArticleDefaut(contraintes);
    TypeClasse classe;
    B.XiClasse()->RemplirArticleDefaut(classe);
    classe.Nom = ANom;
    classe.NumeroContraintes = B.XiContraintesClasse()->CreerArticle(contraintes);
    classe.NumeroMaquetteReleve = B.XiMaquetteReleve()->NumeroMaquetteStandard();
    return B.XiClasse()->CreerArticle(classe);
}

uint32_t MatiereEvaluation(TBaseXiBrvEssai& B, const char16_t* ACode) {
    TypeMatiere matiere;
    B.XiMatiere()->RemplirArticleDefaut(matiere);
    matiere.Code = ACode;
    matiere.Libelle = ACode;
    return B.XiMatiere()->CreerArticle(matiere);
}

uint32_t ServiceEvaluation(TBaseXiBrvEssai& B, uint32_t AMatiere, uint32_t AClasse, uint32_t AProfesseur) {
    TypeService s;
    B.XiService()->RemplirArticleDefaut(s);
    s.NumeroMatiere = AMatiere;
    s.NumeroProfesseur = AProfesseur;
    s.NumeroClasse = AClasse;
    return B.XiService()->CreerArticle(s);
}

// The base's second teacher (the first is the empty one).
uint32_t ProfesseurEvaluation(TBaseXiBrvEssai& B) {
    auto professeur = B.XiProfesseur()->begin();
    return *++professeur;
}

// The content of a DATA section of a file: what follows its name, class and length.
TBytes ContenuSectionEssai(const TBytes& AFichier, const char16_t* ATable, const String& AClasse) {
    const TBytes element = TSqueletteEssai(AFichier).Element(ATable);
    const size_t entete = Octets().Chaine("DATA").Chaine(ToUtf8(ATable)).Chaine(ToUtf8(AClasse)).I32(0).B.size();
    if (element.size() < entete) return {};
    return TBytes(element.begin() + ptrdiff_t(entete), element.end());
}

} // namespace

// Evaluations, evaluations of past years, comment banks and head's opinions, rows deleted first
// so that idents and numbers part; read back by ident (references included) and written again
// byte for byte.
TEST(NetTablesEvaluations, EvaluationsCommentBanksAndOpinionsRoundTripThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("evaluations.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;

    const uint32_t autre = ClasseEvaluation(A, u"6A");
    const uint32_t classe = ClasseEvaluation(A, u"5B");
    A.XiClasse()->Supprimer(autre);
    const uint32_t physique = MatiereEvaluation(A, u"PHYS");
    const uint32_t maths = MatiereEvaluation(A, u"MATHS");
    A.XiMatiere()->Supprimer(physique);
    const uint32_t prof = ProfesseurEvaluation(A);
    const uint32_t service = ServiceEvaluation(A, maths, classe, prof);
    const uint32_t agent = *A.XiPersonnel()->begin();

    TypeEvaluation evaluation;
    A.XiEvaluation()->RemplirArticleDefaut(evaluation);
    evaluation.GenreIndividu = tGI_Professeur;
    evaluation.NumeroIndividu = prof;
    evaluation.NumeroService = service;
    evaluation.Libelle = u"Fractions";
    evaluation.GenreRessource = Classe;
    evaluation.NumeroRessource = classe;
    evaluation.NumeroMatiere = maths;
    evaluation.Descriptif = u"Chapitre 4";
    evaluation.DateValidation = TDateTime(45250.5);
    evaluation.AcquiseParDefaut = true;
    evaluation.DatePublication = TDateTime(45251);
    evaluation.Prive = true;
    const uint32_t fractions = A.XiEvaluation()->CreerArticle(evaluation);
    evaluation.IdentifiantGUID = TVqFactoryGUID::CreateTGUID();
    evaluation.GenreIndividu = tGI_Personnel;
    evaluation.NumeroIndividu = agent;
    evaluation.NumeroService = 0;
    evaluation.NumeroRessource = 0;
    evaluation.Libelle = u"Oral";
    evaluation.Prive = false;
    const uint32_t oral = A.XiEvaluation()->CreerArticle(evaluation);

    TypeProfesseurHistorique ancien;
    A.XiProfesseurHistorique()->RemplirArticleDefaut(ancien);
    ancien.Nom = u"Ancien";
    ancien.Prenom = u"Paul";
    const uint32_t parti = A.XiProfesseurHistorique()->CreerArticle(ancien);
    const uint32_t niveau = ChercherParOrigine(A.XiNiveau()->IndexOrigine, OCN_Pre_2ND);
    TypeEvaluationHistorique historique{0,     TVqFactoryGUID::CreateTGUID(), tGI_ProfesseurHistorique, parti,
                                        u"Géométrie", u"2023", maths, niveau, 0, TDateTime(44900), false};
    const uint32_t geometrie = A.XiEvaluationHistorique()->CreerArticle(historique);

    TypeFamilleGenerique famille{0, TypeGenreFamilleGenerique::Avis, prof, u"Avis du professeur"};
    const uint32_t avis = A.XiFamilleGenerique()->CreerArticle(famille);
    TypeAppreciationGenerique duProfesseur{0, avis, u"Très bon trimestre", prof};
    const uint32_t tresBon = A.XiAppreciationGenerique()->CreerArticle(duProfesseur);
    TypeAppreciationGenerique commune{0, avis, u"Peut mieux faire", 0};
    const uint32_t mieux = A.XiAppreciationGenerique()->CreerArticle(commune);

    TypeAvisChefDEtablissement reserve{0, OCACDE_NonRempli, u"Réservé", 12, false};
    const uint32_t reserveA = A.XiAvisChefDEtablissement()->CreerArticle(reserve);

    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto numero = [&](TXiClientServeur_* AAvant, TXiClientServeur_* AApres, uint32_t ANumero) {
        return AApres->NumeroDeIdent(AAvant->IdentDeNumero(ANumero));
    };

    const TypeEvaluation ev = LuEvaluation(*B.XiEvaluation(), A.XiEvaluation()->IdentDeNumero(fractions));
    EXPECT_EQ(ev.IdentifiantGUID, A.XiEvaluation()->GetArticleExistant(fractions)->Contenu().IdentifiantGUID);
    EXPECT_EQ(ev.NumeroIndividu, numero(A.XiProfesseur(), B.XiProfesseur(), prof));
    EXPECT_EQ(ev.NumeroService, numero(A.XiService(), B.XiService(), service));
    EXPECT_EQ(ev.GenreRessource, Classe);
    EXPECT_EQ(ev.NumeroRessource, numero(A.XiClasse(), B.XiClasse(), classe));
    EXPECT_EQ(ev.NumeroMatiere, numero(A.XiMatiere(), B.XiMatiere(), maths));
    EXPECT_EQ(ev.Descriptif, u"Chapitre 4");
    EXPECT_EQ(ev.DateValidation, TDateTime(45250.5));
    EXPECT_TRUE(ev.AcquiseParDefaut);
    EXPECT_EQ(ev.DatePublication, TDateTime(45251));
    EXPECT_TRUE(ev.Prive);
    EXPECT_TRUE(ev.EstExtrait); // not stored: as a read makes it
    const TypeEvaluation eo = LuEvaluation(*B.XiEvaluation(), A.XiEvaluation()->IdentDeNumero(oral));
    EXPECT_EQ(eo.GenreIndividu, tGI_Personnel);
    EXPECT_EQ(eo.NumeroIndividu, numero(A.XiPersonnel(), B.XiPersonnel(), agent));
    EXPECT_EQ(eo.NumeroService, 0u);
    EXPECT_EQ(eo.NumeroRessource, 0u);

    const TypeEvaluationHistorique eh =
        LuEvaluation(*B.XiEvaluationHistorique(), A.XiEvaluationHistorique()->IdentDeNumero(geometrie));
    EXPECT_EQ(eh.GenreIndividu, tGI_ProfesseurHistorique);
    EXPECT_EQ(eh.NumeroIndividu, numero(A.XiProfesseurHistorique(), B.XiProfesseurHistorique(), parti));
    EXPECT_EQ(eh.NumeroNiveau, numero(A.XiNiveau(), B.XiNiveau(), niveau));
    EXPECT_EQ(eh.NumeroMatiere, numero(A.XiMatiere(), B.XiMatiere(), maths));
    EXPECT_EQ(eh.NumeroMatiereLVE, 0u);
    EXPECT_EQ(eh.Descriptif, u"2023");
    EXPECT_TRUE(eh.EstExtrait);

    const TypeAppreciationGenerique ag =
        LuEvaluation(*B.XiAppreciationGenerique(), A.XiAppreciationGenerique()->IdentDeNumero(tresBon));
    EXPECT_EQ(ag.NumeroFamilleGenerique, numero(A.XiFamilleGenerique(), B.XiFamilleGenerique(), avis));
    EXPECT_EQ(ag.NumeroProfesseur, numero(A.XiProfesseur(), B.XiProfesseur(), prof));
    EXPECT_EQ(ag.Libelle, u"Très bon trimestre");
    EXPECT_EQ(LuEvaluation(*B.XiAppreciationGenerique(), A.XiAppreciationGenerique()->IdentDeNumero(mieux))
                  .NumeroProfesseur,
              0u);

    const TypeAvisChefDEtablissement re =
        LuEvaluation(*B.XiAvisChefDEtablissement(), A.XiAvisChefDEtablissement()->IdentDeNumero(reserveA));
    EXPECT_EQ(re.Libelle, u"Réservé");
    EXPECT_EQ(re.Ordre, 12);
    EXPECT_FALSE(re.Actif);
    EXPECT_EQ(B.XiAvisChefDEtablissement()->NombreArticles(), 6u); // the five predefined ones, not again

    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    ASSERT_EQ(s2.Noms(), SectionsBaseEssai());
    for (const char16_t* table : cSectionsTablesEssai) EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);
}

// The pupils' results and certificate records of a saved file, read again from their sections
// into the same base (the competence reference has no stored form of its own yet): the idents
// the file holds are those of the rows, not their numbers, each row comes back with its
// references, and the next save writes the same bytes.
TEST(NetTablesEvaluations, PupilResultsAndCertificateRecordsReadBackFromTheirSectionsByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("resultats.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    // Idents apart from numbers: what the file holds must be the idents.
    A.XiEleve()->SetCompteurIdent(40);
    A.XiRelationElevePilierDeCompetence()->SetCompteurIdent(60);
    const uint32_t eva = EleveEvaluation(A, u"EVA");
    const TReferentielEvaluationsEssai r(A);
    const uint32_t prof = ProfesseurEvaluation(A);
    const uint32_t classe = ClasseEvaluation(A, u"3C");
    const uint32_t maths = MatiereEvaluation(A, u"MATHS");
    const uint32_t service = ServiceEvaluation(A, maths, classe, prof);

    TypeRelationElevePilierDeCompetence validation{0, eva, r.Pilier, r.P3, service, r.Acquis, u"Bien", TDateTime(45300)};
    const uint32_t valide = A.XiRelationElevePilierDeCompetence()->CreerArticle(validation);
    TypeRelationEleveCompetence competence{0,     eva,           r.Competence,   valide, r.Acquis, TDateTime(45301),
                                           TDateTime(45302), true,          tGI_Professeur, prof};
    const uint32_t resultat = A.XiRelationEleveCompetence()->CreerArticle(competence);
    TypeRelationEleveElementPilier element{0, eva, r.Element, valide, 0, TDateTime(45303), u"Progrès"};
    const uint32_t surElement = A.XiRelationEleveElementPilier()->CreerArticle(element);
    TypeRelationEleveSousItem sousItem{0, eva, r.SousItem, valide, r.Acquis, TDateTime(45304), TDateTime(45305),
                                       tGI_Administratif, 0};
    const uint32_t surSousItem = A.XiRelationEleveSousItem()->CreerArticle(sousItem);
    TypeEvaluation evaluation;
    A.XiEvaluation()->RemplirArticleDefaut(evaluation);
    evaluation.NumeroIndividu = prof;
    evaluation.NumeroService = service;
    evaluation.Libelle = u"Calcul";
    const uint32_t calcul = A.XiEvaluation()->CreerArticle(evaluation);
    TypeRelationEvaluationSousItem attache{0, tGE_Evaluation, calcul, r.SousItem, 0};
    A.XiRelationEvaluationSousItem()->CreerArticle(attache);
    const uint32_t favorable = A.XiAvisChefDEtablissement()->ChercherParLibelle(u"Favorable");
    TypeInfosBrevetEleve infos{0, eva, r.P3, valide, 3, favorable, r.Acquis, TDateTime(45310)};
    const uint32_t brevet = A.XiInfosBrevetEleve()->CreerArticle(infos);

    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    // The pupil's ident, not its number, is what the record of the link holds.
    ASSERT_NE(A.XiEleve()->IdentDeNumero(eva), eva);
    const TBytes validations = ContenuSectionEssai(premier, u"RELATIONELEVEPILIERDECOMPETENCE",
                                                   u"TNetRelationElevePilierDeCompetence");
    ASSERT_GE(validations.size(), 8u + 4u + 8u);
    uint32_t identEleve = 0;
    std::memcpy(&identEleve, validations.data() + 8 + 4 + 4, 4);
    EXPECT_EQ(identEleve, A.XiEleve()->IdentDeNumero(eva));

    struct Section {
        const char16_t* Table;
        const char16_t* Classe;
        TXiClientServeur_* Xi;
    };
    const Section sections[] = {
        {u"RELATIONELEVEPILIERDECOMPETENCE", u"TNetRelationElevePilierDeCompetence", A.XiRelationElevePilierDeCompetence()},
        {u"INFOSBREVETELEVE", u"TNetInfosBrevetEleve", A.XiInfosBrevetEleve()},
        {u"RELATIONELEVECOMPETENCE", u"TNetRelationEleveCompetence", A.XiRelationEleveCompetence()},
        {u"RELATIONELEVEELEMENTPILIER", u"TNetRelationEleveElementPilier", A.XiRelationEleveElementPilier()},
        {u"RELATIONELEVESOUSITEM", u"TNetRelationEleveSousItem", A.XiRelationEleveSousItem()},
        {u"RELATIONEVALUATIONSOUSITEM", u"TNetRelationEvaluationSousItem", A.XiRelationEvaluationSousItem()},
    };
    const TypeRelationElevePilierDeCompetence avantValidation = A.XiRelationElevePilierDeCompetence()->GetArticleExistant(valide)->Contenu();
    const TypeRelationEleveCompetence avantCompetence = A.XiRelationEleveCompetence()->GetArticleExistant(resultat)->Contenu();
    const TypeInfosBrevetEleve avantBrevet = A.XiInfosBrevetEleve()->GetArticleExistant(brevet)->Contenu();
    const TypeRelationEleveElementPilier avantElement =
        A.XiRelationEleveElementPilier()->GetArticleExistant(surElement)->Contenu();
    const TypeRelationEleveSousItem avantSousItem = A.XiRelationEleveSousItem()->GetArticleExistant(surSousItem)->Contenu();
    for (auto s = std::rbegin(sections); s != std::rend(sections); ++s) s->Xi->Vider();
    for (const Section& s : sections) {
        SCOPED_TRACE(ToUtf8(s.Table));
        EXPECT_EQ(Arbre(LireSection(a, s.Table, ContenuSectionEssai(premier, s.Table, s.Classe)).get()), u"nil");
        EXPECT_EQ(s.Xi->NombreArticles(), 1u);
    }
    auto relu = [](auto& ATable, const auto& AAvant) { return LuEvaluation(ATable, AAvant.Ident); };
    const TypeRelationElevePilierDeCompetence va = relu(*A.XiRelationElevePilierDeCompetence(), avantValidation);
    EXPECT_EQ(va.NumeroEleve, eva);
    EXPECT_EQ(va.NumeroPilierDeCompetence, r.Pilier);
    EXPECT_EQ(va.NumeroPalier, r.P3);
    EXPECT_EQ(va.NumeroService, service);
    EXPECT_EQ(va.NumeroNiveauDAcquisition, r.Acquis);
    EXPECT_EQ(va.Observation, u"Bien");
    const uint32_t valideLu = A.XiRelationElevePilierDeCompetence()->NumeroDeIdent(avantValidation.Ident);
    const TypeRelationEleveCompetence co = relu(*A.XiRelationEleveCompetence(), avantCompetence);
    EXPECT_EQ(co.NumeroRelationElevePilier, valideLu);
    EXPECT_EQ(co.NumeroCompetence, r.Competence);
    EXPECT_EQ(co.DateVerrou, TDateTime(45302));
    EXPECT_EQ(co.GenreIndividu, tGI_Professeur);
    EXPECT_EQ(co.NumeroIndividu, prof);
    EXPECT_TRUE(co.Importee);
    const TypeInfosBrevetEleve br = relu(*A.XiInfosBrevetEleve(), avantBrevet);
    EXPECT_EQ(br.NumeroRelationElevePilier, valideLu);
    EXPECT_EQ(br.NumeroAvisChefDEtablissement, favorable);
    EXPECT_EQ(br.NumeroNiveauDAcquisitionSocle, r.Acquis);
    EXPECT_EQ(br.EvaluationA2LangueRegionale, 3u);
    EXPECT_EQ(br.DateAttestationSocle, TDateTime(45310));
    const TypeRelationEleveSousItem si = relu(*A.XiRelationEleveSousItem(), avantSousItem);
    EXPECT_EQ(si.NumeroSousItem, r.SousItem);
    EXPECT_EQ(si.DateVerrou, TDateTime(45305));
    EXPECT_EQ(si.NumeroIndividu, 0u);
    const TypeRelationEvaluationSousItem at =
        A.XiRelationEvaluationSousItem()->GetArticleExistant(*A.XiRelationEvaluationSousItem()->begin())->Contenu();
    EXPECT_EQ(at.NumeroEvaluation, calcul);
    EXPECT_EQ(at.NumeroSousItem, r.SousItem);
    const TypeRelationEleveElementPilier el =
        LuEvaluation(*A.XiRelationEleveElementPilier(), avantElement.Ident);
    EXPECT_EQ(el.NumeroElementPilier, r.Element);
    EXPECT_EQ(el.NumeroNiveauDAcquisition, 0u);
    EXPECT_EQ(el.Observation, u"Progrès");

    a.Enregistrer();
    const TBytes second = LireFichierCatalogueEssai(nom);
    for (const Section& s : sections)
        EXPECT_EQ(TSqueletteEssai(premier).Element(s.Table), TSqueletteEssai(second).Element(s.Table)) << ToUtf8(s.Table);
}

// A new base holds the five predefined head's opinions, protected, in the order of their
// origins, in their exact bytes; a base only looking makes none.
TEST(NetTablesEvaluations, ANewBaseHoldsTheFivePredefinedOpinions) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("avis.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TXiAvisChefDEtablissement& avis = *a.BaseXi->XiAvisChefDEtablissement();
    ASSERT_EQ(avis.NombreArticles(), 5u);
    const char16_t* libelles[] = {u"Très favorable", u"Favorable", u"Doit faire ses preuves à l'examen",
                                  u"Cas soumis au jury", u"Défavorable"};
    const char* libellesUtf8[] = {"Tr\xC3\xA8s favorable", "Favorable", "Doit faire ses preuves \xC3\xA0 l'examen",
                                  "Cas soumis au jury", "D\xC3\xA9" "favorable"};
    Octets contenu;
    contenu.U32(5).I32(5);
    for (uint32_t i = 0; i < 5; ++i)
        contenu.U32(0x69547241).U32(i + 1).U8(uint8_t(i + 1)).Chaine(libellesUtf8[i]).I32(int32_t(i + 1)).U8(1);
    const TBytes attendu = Octets()
                               .Chaine("DATA")
                               .Chaine("AVISCHEFDETABLISSEMENT")
                               .Chaine("TNetAvisChefDEtablissement")
                               .I32(int32_t(contenu.B.size()))
                               .Bloc(contenu);
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(nom)).Element(u"AVISCHEFDETABLISSEMENT"), attendu);
    for (int origine = OCACDE_TresFavorable; origine <= OCACDE_Defavorable; ++origine) {
        const uint32_t numero = ChercherParOrigine(avis.IndexOrigine, TypeOrigineCreationAvisChefDEtablissement(origine));
        ASSERT_NE(numero, 0u) << origine;
        const TypeAvisChefDEtablissement ligne = avis.GetArticleExistant(numero)->Contenu();
        EXPECT_EQ(ligne.Libelle, libelles[origine - 1]);
        EXPECT_TRUE(ligne.Actif);
        EXPECT_FALSE(avis.EstSupprimable(numero));
    }
    avis.Vider();
    a.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(avis.NombreArticles(), 0u);
    a.BaseXi->CreerArticlesInitiaux(ClassOf<TXiAvisChefDEtablissement>(), false);
    EXPECT_EQ(avis.NombreArticles(), 5u);
}

TEST(NetTablesEvaluations, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Classe; // nil: not stored
    };
    const Cas cas[] = {
        {u"EVALUATION", PVQ_VARENTA, {11, 0, 0, 0}, nullptr},
        {u"EVALUATION", PVQ_VARENTA, {12, 0, 0, 0}, &TNetEvaluationAvantBrivel::ClassInfo},
        {u"EVALUATION", PVQ_VARENTA, {20, 0, 0, 0}, &TNetEvaluation::ClassInfo},
        {u"EVALUATION", PVQ_BRIVEL, {19, 0, 0, 0}, nullptr},
        {u"EVALUATIONHISTORIQUE", PVQ_VARENTA, {19, 0, 0, 0}, nullptr},
        {u"EVALUATIONHISTORIQUE", PVQ_TLX, {20, 0, 0, 0}, &TNetEvaluationHistorique::ClassInfo},
        {u"APPRECIATIONGENERIQUE", PVQ_TLX, {19, 0, 0, 0}, nullptr},
        {u"APPRECIATIONGENERIQUE", PVQ_VARENTA, {9, 0, 0, 0}, &TNetAppreciationGenerique::ClassInfo},
        {u"AVISCHEFDETABLISSEMENT", PVQ_VARENTA, {20, 9, 0, 0}, nullptr},
        {u"AVISCHEFDETABLISSEMENT", PVQ_BRIVEL, {21, 0, 0, 0}, &TNetAvisChefDEtablissement::ClassInfo},
        {u"INFOSBREVETELEVE", PVQ_VARENTA, {9, 0, 0, 0}, nullptr},
        {u"INFOSBREVETELEVE", PVQ_VARENTA, {9, 0, 1, 0}, &TNetInfosBrevetEleveVRTAvant12_0_0::ClassInfo},
        {u"INFOSBREVETELEVE", PVQ_VARENTA, {12, 0, 0, 0}, &TNetInfosBrevetEleveVRTAvantBrivel::ClassInfo},
        {u"INFOSBREVETELEVE", PVQ_VARENTA, {20, 0, 0, 0}, &TNetInfosBrevetEleveVRTAvant21_0_0::ClassInfo},
        {u"INFOSBREVETELEVE", PVQ_TLX, {20, 0, 0, 0}, &TNetInfosBrevetEleveVRTAvant21_0_0::ClassInfo},
        {u"INFOSBREVETELEVE", PVQ_BRIVEL, {21, 0, 0, 0}, &TNetInfosBrevetEleve::ClassInfo},
        {u"RELATIONELEVEPILIERDECOMPETENCE", PVQ_VARENTA, {9, 0, 0, 0}, nullptr},
        {u"RELATIONELEVEPILIERDECOMPETENCE", PVQ_VARENTA, {10, 0, 0, 0},
         &TNetRelationElevePilierDeCompetenceVRTAvant12_0_0::ClassInfo},
        {u"RELATIONELEVEPILIERDECOMPETENCE", PVQ_VARENTA, {12, 0, 0, 0},
         &TNetRelationElevePilierDeCompetenceAvantBrivel::ClassInfo},
        {u"RELATIONELEVEPILIERDECOMPETENCE", PVQ_TLX, {19, 0, 0, 0}, nullptr},
        {u"RELATIONELEVEPILIERDECOMPETENCE", PVQ_TLX, {20, 0, 0, 0}, &TNetRelationElevePilierDeCompetence::ClassInfo},
        {u"RELATIONELEVECOMPETENCE", PVQ_VARENTA, {11, 0, 0, 0}, &TNetRelationEleveCompetenceVRTAvant12_0_0::ClassInfo},
        {u"RELATIONELEVECOMPETENCE", PVQ_VARENTA, {19, 0, 0, 0}, &TNetRelationEleveCompetenceAvantBrivel::ClassInfo},
        {u"RELATIONELEVECOMPETENCE", PVQ_VARENTA, {21, 0, 0, 0}, &TNetRelationEleveCompetenceVRTAvant22_0_0::ClassInfo},
        {u"RELATIONELEVECOMPETENCE", PVQ_BRIVEL, {21, 0, 0, 0}, &TNetRelationEleveCompetence::ClassInfo},
        {u"RELATIONELEVEELEMENTPILIER", PVQ_VARENTA, {11, 0, 0, 0}, nullptr},
        {u"RELATIONELEVEELEMENTPILIER", PVQ_VARENTA, {12, 0, 0, 0}, &TNetRelationEleveElementPilierAvantBrivel::ClassInfo},
        {u"RELATIONELEVEELEMENTPILIER", PVQ_VARENTA, {20, 0, 0, 0}, &TNetRelationEleveElementPilier::ClassInfo},
        {u"RELATIONELEVESOUSITEM", PVQ_VARENTA, {11, 0, 0, 0}, nullptr},
        {u"RELATIONELEVESOUSITEM", PVQ_VARENTA, {19, 0, 0, 0}, &TNetRelationEleveSousItemAvantBrivel::ClassInfo},
        {u"RELATIONELEVESOUSITEM", PVQ_VARENTA, {21, 0, 0, 0}, &TNetRelationEleveSousItemAvant22::ClassInfo},
        {u"RELATIONELEVESOUSITEM", PVQ_VARENTA, {22, 0, 0, 0}, &TNetRelationEleveSousItem::ClassInfo},
        {u"RELATIONEVALUATIONSOUSITEM", PVQ_VARENTA, {19, 0, 0, 0}, &TNetRelationEvaluationSousItemAvantBrivel::ClassInfo},
        {u"RELATIONEVALUATIONSOUSITEM", PVQ_BRIVEL, {19, 0, 0, 0}, nullptr},
        {u"RELATIONEVALUATIONSOUSITEM", PVQ_BRIVEL, {20, 0, 0, 0}, &TNetRelationEvaluationSousItem::ClassInfo},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(String(k.Table)) + " " + ToUtf8(k.Version.EnChaine(u".")) + " " +
                     std::to_string(k.Produit));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, k.Table), k.Classe ? ToUtf8(k.Classe->Name) : "-");
    }
}

// Authors, resources and evaluations of kinds that name no table of the link are left out
// with their error; the administration gives no one and no error; a required person missing
// is reported.
TEST(NetTablesEvaluations, KindsWithoutATableAreReported) {
    TDossierBrvEssai dossier;
    TCoupleBrvEssai c;
    c.Creer(dossier.Nom("genres.tlx"));
    TBaseXiBrvEssai& B = *c.BaseXi;
    const TReferentielEvaluationsEssai r(B);
    const uint32_t prof = B.XiProfesseur()->IdentDeNumero(ProfesseurEvaluation(B));
    TypeProfesseurHistorique ancien;
    B.XiProfesseurHistorique()->RemplirArticleDefaut(ancien);
    ancien.Nom = u"Ancien";
    const uint32_t parti = B.XiProfesseurHistorique()->IdentDeNumero(B.XiProfesseurHistorique()->CreerArticle(ancien));
    const uint32_t maths = B.XiMatiere()->IdentDeNumero(MatiereEvaluation(B, u"MATHS"));
    const uint32_t niveau = B.XiNiveau()->IdentDeNumero(ChercherParOrigine(B.XiNiveau()->IndexOrigine, OCN_Pre_2ND));
    // One pupil and validation per result, each result on its own key.
    auto eleveValide = [&](const char16_t* ANom) {
        const uint32_t eleve = EleveEvaluation(B, ANom);
        TypeRelationElevePilierDeCompetence validation{0, eleve, r.Pilier, r.P3, 0, 0, u"", TDateTime(0)};
        return std::pair{B.XiEleve()->IdentDeNumero(eleve),
                         B.XiRelationElevePilierDeCompetence()->IdentDeNumero(
                             B.XiRelationElevePilierDeCompetence()->CreerArticle(validation))};
    };
    const std::pair<uint32_t, uint32_t> eleves[] = {eleveValide(u"ZOE"), eleveValide(u"LEA"), eleveValide(u"TOM")};
    auto lire = [&](const char16_t* ATable, const TBytes& ARecord) {
        return Arbre(LireSection(c, ATable, Section({ARecord}, true)).get());
    };
    auto contient = [](const String& AErreurs, const char16_t* ATexte) {
        return AErreurs.find(ATexte) != String::npos;
    };
    struct Cas {
        const char* Nom;
        const char16_t* Table;
        TBytes Record;
        const char16_t* Erreur; // nil: none
    };
    auto evaluation = [&](uint32_t AIdent, TypeGenreIndividu AGenre, uint32_t AIndividu, TypeGenreRessource ARessource) {
        TypeNetEvaluation e{AIdent, TVqFactoryGUID::CreateTGUID(), AGenre, AIndividu, 0, u"E", ARessource, 0, 0, u"",
                            TDateTime(0), false, TDateTime(0), false};
        return stockes_essai::OctetsEnregistrement(e);
    };
    auto historique = [&](uint32_t AIdent, TypeGenreIndividu AGenre, uint32_t AIndividu) {
        TypeNetEvaluationHistorique e{AIdent, TVqFactoryGUID::CreateTGUID(), AGenre, AIndividu, u"H", u"", maths, niveau,
                                      0, TDateTime(0)};
        return stockes_essai::OctetsEnregistrement(e);
    };
    auto resultat = [&](uint32_t AIdent, TypeGenreIndividu AGenre, uint32_t AIndividu) {
        const auto [eleve, valide] = eleves[AIdent - 6];
        TypeNetRelationEleveCompetence e{AIdent, eleve, B.XiCompetence()->IdentDeNumero(r.Competence), valide, 0,
                                         TDateTime(0), TDateTime(0), false, AGenre, AIndividu};
        return stockes_essai::OctetsEnregistrement(e);
    };
    auto attache = [&](uint32_t AIdent, uint8_t AGenre) {
        Octets o;
        o.U32(AIdent).U8(AGenre).U32(0).U32(0).U32(0);
        return TBytes(o);
    };
    const Cas cas[] = {
        {"evaluation by a past teacher", u"EVALUATION", evaluation(1, tGI_ProfesseurHistorique, parti, Classe),
         u"Individu inexistant"},
        {"evaluation of a room", u"EVALUATION", evaluation(2, tGI_Professeur, prof, Salle), u"Ressource inexistante"},
        {"evaluation of a teacher for a class", u"EVALUATION", evaluation(3, tGI_Professeur, prof, Classe), nullptr},
        {"past evaluation by a past teacher", u"EVALUATIONHISTORIQUE", historique(4, tGI_ProfesseurHistorique, parti),
         nullptr},
        {"past evaluation by an inspector", u"EVALUATIONHISTORIQUE", historique(5, tGI_Inspecteur, 1),
         u"Individu inexistant"},
        {"result by an inspector", u"RELATIONELEVECOMPETENCE", resultat(6, tGI_Inspecteur, 1), u"Individu inexistant"},
        {"result by the administration", u"RELATIONELEVECOMPETENCE", resultat(7, tGI_Administratif, 0), nullptr},
        {"result by a teacher gone", u"RELATIONELEVECOMPETENCE", resultat(8, tGI_Professeur, 0),
         u"RELATIONELEVECOMPETENCE"},
        {"sub-item of a kind beyond", u"RELATIONEVALUATIONSOUSITEM", attache(9, 2), u"Evaluation inexistante"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        const String erreurs = lire(k.Table, k.Record);
        if (k.Erreur)
            EXPECT_TRUE(contient(erreurs, k.Erreur)) << ToUtf8(erreurs);
        else
            EXPECT_EQ(erreurs, u"nil");
    }
    EXPECT_EQ(LuEvaluation(*B.XiEvaluation(), 1).NumeroIndividu, 0u);
    EXPECT_EQ(LuEvaluation(*B.XiEvaluation(), 2).NumeroRessource, 0u);
    EXPECT_EQ(LuEvaluation(*B.XiEvaluationHistorique(), 4).NumeroIndividu, B.XiProfesseurHistorique()->NumeroDeIdent(parti));
    EXPECT_EQ(LuEvaluation(*B.XiRelationEleveCompetence(), 6).NumeroIndividu, 0u);

    // Written back, a kind beyond is an error and writes no one.
    auto* net = CoucheDe<TNetEvaluation>(c.Net->GetNetTableParNom(u"EVALUATION"));
    ASSERT_NE(net, nullptr);
    TypeEvaluation memoire = LuEvaluation(*B.XiEvaluation(), 3);
    memoire.GenreIndividu = tGI_Inspecteur;
    TypeNetEvaluation stocke{};
    ComPtr<IResultat> erreur;
    net->ArticleVersStocke(memoire, stocke, 1, B.XiEvaluation()->NumeroDeIdent(3), erreur);
    EXPECT_TRUE(contient(Arbre(erreur.get()), u"Individu inexistant"));
    EXPECT_EQ(stocke.IdentIndividu, 0u);
}

namespace {

// The section read as a base read does: the hook before, the records, the work after.
String LireSectionEntiere(TCoupleBrvEssai& ACouple, const char16_t* ATable, const TBytes& AContenu) {
    TNetXi* net = ACouple.Net->GetNetTableParNom(ATable);
    if (!net) throw Exception(u"Table non enregistrée");
    ComPtr<IResultat> avant, apres;
    net->TraitementComplementaire(avant);
    const String erreurs = Arbre(LireSection(ACouple, ATable, AContenu).get());
    net->TraiterPostLecture(apres);
    return erreurs;
}

template <class T>
T* ConvertisseurEssai(TCoupleBrvEssai& ACouple, const char16_t* ANom) {
    TDictionnaireConvertisseurs* dictionnaire = ACouple.Net->DictionnaireConvertisseurs();
    return dictionnaire ? dynamic_cast<T*>(dictionnaire->Get(ANom)) : nullptr;
}

} // namespace

// The marks product's evaluations before 20 belong to their service's teacher and take global
// identifiers of their own.
TEST(NetTablesEvaluations, OlderEvaluationsTakeTheirServicesTeacherAndFreshIdentifiers) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.CreerArticlesInitiaux(nullptr, false);
    const uint32_t prof = ProfesseurEvaluation(B);
    const uint32_t service = ServiceEvaluation(B, MatiereEvaluation(B, u"MATHS"), ClasseEvaluation(B, u"4D"), prof);
    std::vector<TBytes> articles;
    for (uint32_t ident : {1u, 2u}) {
        TypeNetEvaluationAvantBrivel e{ident, B.XiService()->IdentDeNumero(service), u"Calcul", u"Ch. 1",
                                       TDateTime(40000), ident == 1};
        articles.push_back(stockes_essai::OctetsEnregistrement(e));
    }
    TypeNetEvaluationAvantBrivel sansService{3, 0, u"Oral", u"", TDateTime(0), false};
    articles.push_back(stockes_essai::OctetsEnregistrement(sansService));
    EXPECT_EQ(Arbre(LireSection(c, u"EVALUATION", Section(articles, true)).get()), u"nil");
    std::vector<TGUID> identifiants;
    for (uint32_t ident : {1u, 2u, 3u}) {
        SCOPED_TRACE(ident);
        const TypeEvaluation e = LuEvaluation(*B.XiEvaluation(), ident);
        EXPECT_EQ(e.GenreIndividu, tGI_Professeur);
        EXPECT_EQ(e.NumeroIndividu, ident == 3 ? 0u : prof);
        EXPECT_EQ(e.DatePublication, TDateTime(0));
        EXPECT_FALSE(e.Prive);
        EXPECT_TRUE(e.EstExtrait);
        for (const TGUID& autre : identifiants) EXPECT_NE(autre, e.IdentifiantGUID);
        identifiants.push_back(e.IdentifiantGUID);
    }
    EXPECT_TRUE(LuEvaluation(*B.XiEvaluation(), 1).AcquiseParDefaut);
    EXPECT_EQ(LuEvaluation(*B.XiEvaluation(), 2).Descriptif, u"Ch. 1");
}

// Certificate records of the marks product before 12: the stage P3, no level, the opinion of
// the old value's label once the base is read; a past pupil's record dropped without a message,
// a missing pupil's kept without pupil. Then the pupils with validations but no record get one,
// pointing to the validation when it is the only one of its pillar and stage.
TEST(NetTablesEvaluations, OlderCertificateRecordsTakeStageP3AndTheirOpinion) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.CreerArticlesInitiaux(nullptr, false);
    const TReferentielEvaluationsEssai r(B);
    const uint32_t eva = EleveEvaluation(B, u"EVA");
    const uint32_t deux = EleveEvaluation(B, u"DEUX");
    const uint32_t une = EleveEvaluation(B, u"UNE");
    const uint32_t prof = ProfesseurEvaluation(B);
    const uint32_t classe = ClasseEvaluation(B, u"3E");
    const uint32_t s1 = ServiceEvaluation(B, MatiereEvaluation(B, u"FR"), classe, prof);
    const uint32_t s2 = ServiceEvaluation(B, MatiereEvaluation(B, u"HG"), classe, prof);
    auto valider = [&](uint32_t AEleve, uint32_t AService) {
        TypeRelationElevePilierDeCompetence v{0, AEleve, r.Pilier, r.P3, AService, 0, u"", TDateTime(0)};
        return B.XiRelationElevePilierDeCompetence()->CreerArticle(v);
    };
    const uint32_t validationEva = valider(eva, 0);
    valider(deux, s1);
    valider(deux, s2);
    const uint32_t seule = valider(une, s1);
    auto* separateur = ConvertisseurEssai<TConvertisseurEleveHistorique>(c, convertisseurs_historique::SSeparationEleve);
    ASSERT_NE(separateur, nullptr);
    separateur->AjouterTranslationAvecIndicateur(800, 1, true); // became a past pupil
    auto infos = [](uint32_t AIdent, uint32_t AEleve, uint32_t ARelation, uint8_t AAvis) {
        Octets o;
        o.U32(AIdent).U32(AEleve).U32(ARelation).U32(2).U8(AAvis);
        return TBytes(o);
    };
    const String erreurs = LireSectionEntiere(
        c, u"INFOSBREVETELEVE",
        Section({infos(1, B.XiEleve()->IdentDeNumero(eva), B.XiRelationElevePilierDeCompetence()->IdentDeNumero(validationEva),
                       Avis_Favorable),
                 infos(2, 800, 0, Avis_Favorable), infos(3, 999, 0, Avis_Doit_Faire_Ses_Preuves)},
                true));
    EXPECT_EQ(erreurs, u"nil");
    TXiInfosBrevetEleve& brevets = *B.XiInfosBrevetEleve();
    EXPECT_EQ(brevets.NumeroDeIdent(2), 0u);
    auto* avis = ConvertisseurEssai<TConvertisseurTypeAvisBrevetBrivelAvant21>(c, TConvertisseurTypeAvisBrevetBrivelAvant21::Nom);
    ASSERT_NE(avis, nullptr);
    ComPtr<IResultat> resultat;
    avis->TraiterPostLecture(resultat);

    const TypeInfosBrevetEleve lue = LuEvaluation(brevets, 1);
    EXPECT_EQ(lue.NumeroEleve, eva);
    EXPECT_EQ(lue.NumeroPalier, r.P3);
    EXPECT_EQ(lue.NumeroRelationElevePilier, validationEva);
    EXPECT_EQ(lue.NumeroNiveauDAcquisitionSocle, 0u);
    EXPECT_EQ(lue.EvaluationA2LangueRegionale, 2u);
    EXPECT_EQ(lue.NumeroAvisChefDEtablissement, B.XiAvisChefDEtablissement()->ChercherParLibelle(u"Favorable"));
    const TypeInfosBrevetEleve sansEleve = LuEvaluation(brevets, 3);
    EXPECT_EQ(sansEleve.NumeroEleve, 0u);
    EXPECT_EQ(sansEleve.NumeroAvisChefDEtablissement,
              B.XiAvisChefDEtablissement()->ChercherParLibelle(u"Doit faire ses preuves à l'examen"));

    // Made after the read: two validations of one pillar give a record without validation.
    const uint32_t deDeux = brevets.ChercherInfos(deux, r.P3);
    ASSERT_NE(deDeux, 0u);
    EXPECT_EQ(brevets.GetArticleExistant(deDeux)->Contenu().NumeroRelationElevePilier, 0u);
    const uint32_t deUne = brevets.ChercherInfos(une, r.P3);
    ASSERT_NE(deUne, 0u);
    EXPECT_EQ(brevets.GetArticleExistant(deUne)->Contenu().NumeroRelationElevePilier, seule);
    EXPECT_EQ(brevets.NumerosInfosDeLEleve(eva).size(), 1u);
}

// The layouts between 12 and 21: the old attestation becomes a predefined level made before the
// read, the stored stage is not read, the level and date of 20 are.
TEST(NetTablesEvaluations, CertificateRecordsOfTheLayoutsBefore21) {
    {
        SCOPED_TRACE("marks product 19");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
        TBaseXiBrvEssai& B = *c.BaseXi;
        TypePalier palier{0, u"Palier 3", u"P3", 3, u"", false, u""};
        const uint32_t p3 = B.XiPalier()->CreerArticle(palier);
        const uint32_t eva = EleveEvaluation(B, u"EVA");
        ASSERT_EQ(B.XiNiveauDAcquisition()->NombreArticles(), 0u);
        Octets o;
        o.U32(1).U32(B.XiEleve()->IdentDeNumero(eva)).U32(0).U32(0).U8(Avis_NonRempli).U8(TEC_Acquis).F64(45000);
        EXPECT_EQ(LireSectionEntiere(c, u"INFOSBREVETELEVE", Section({o}, true)), u"nil");
        const TypeInfosBrevetEleve lue = LuEvaluation(*B.XiInfosBrevetEleve(), 1);
        EXPECT_EQ(lue.NumeroPalier, p3);
        EXPECT_NE(lue.NumeroNiveauDAcquisitionSocle, 0u);
        EXPECT_EQ(lue.NumeroNiveauDAcquisitionSocle, B.XiNiveauDAcquisition()->NiveauAcquis());
        EXPECT_EQ(lue.DateAttestationSocle, TDateTime(45000));
    }
    {
        SCOPED_TRACE("timetabling product 20");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, {20, 0, 0, 0});
        TBaseXiBrvEssai& B = *c.BaseXi;
        B.XiNiveauDAcquisition()->TrouverOuCreerNiveauxPredefinis(false);
        TypePalier p3{0, u"Palier 3", u"P3", 3, u"", false, u""};
        TypePalier p2{0, u"Palier 2", u"P2", 2, u"", false, u""};
        const uint32_t numeroP3 = B.XiPalier()->CreerArticle(p3);
        const uint32_t numeroP2 = B.XiPalier()->CreerArticle(p2);
        const uint32_t eva = EleveEvaluation(B, u"EVA");
        const uint32_t absent = B.XiNiveauDAcquisition()->NiveauAbsent();
        TypeNetInfosBrevetEleveVRTAvant21_0_0 stocke{1, B.XiEleve()->IdentDeNumero(eva), B.XiPalier()->IdentDeNumero(numeroP2),
                                                     0, 1, Avis_Doit_Faire_Ses_Preuves,
                                                     B.XiNiveauDAcquisition()->IdentDeNumero(absent), TDateTime(45001)};
        EXPECT_EQ(LireSectionEntiere(c, u"INFOSBREVETELEVE", Section({stockes_essai::OctetsEnregistrement(stocke)}, true)),
                  u"nil");
        const TypeInfosBrevetEleve lue = LuEvaluation(*B.XiInfosBrevetEleve(), 1);
        EXPECT_EQ(lue.NumeroPalier, numeroP3);
        EXPECT_EQ(lue.NumeroNiveauDAcquisitionSocle, absent);
        EXPECT_EQ(lue.DateAttestationSocle, TDateTime(45001));
        EXPECT_EQ(lue.NumeroAvisChefDEtablissement, 0u); // until the converter runs
        EXPECT_NE(ConvertisseurEssai<TConvertisseurTypeAvisBrevetBrivelAvant21>(c, TConvertisseurTypeAvisBrevetBrivelAvant21::Nom),
                  nullptr);
    }
}

// The marks product's bases before 12: pupil-pillar links of one pupil, pillar, stage and
// service merged (the acquired level wins, the old ident translated); pupil-competence links of
// two periods folded into one, which takes the level of the later period and that period's end
// date; a link refused as duplicate is reported; then the sub-item links are made and the B2I
// pillars go.
TEST(NetTablesEvaluations, PupilResultsOfTheMarksProductBefore12AreMergedAndFolded) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.CreerArticlesInitiaux(nullptr, false);
    const TReferentielEvaluationsEssai r(B);
    TypePilierDeCompetence b2i{};
    B.XiPilierDeCompetence()->RemplirArticleDefaut(b2i);
    b2i.Code = u"B2I Collège";
    b2i.Libelle = u"B2I";
    b2i.Ordre = 9;
    B.XiPilierDeCompetence()->CreerArticle(b2i);
    const uint32_t eva = EleveEvaluation(B, u"EVA");
    const uint32_t identEva = B.XiEleve()->IdentDeNumero(eva);
    TDictionnaireConvertisseurs& dictionnaire = *c.Net->DictionnaireConvertisseurs();
    // The pillars' reader of such a base registers where the old pillars went; old pillar 70 went
    // to the reference's pillar at P3.
    auto* piliers = ConvertisseurEssai<TConvertisseurPilier>(c, TConvertisseurPilier::Nom);
    ASSERT_NE(piliers, nullptr);
    piliers->Ajouter(70, B.XiPilierDeCompetence()->IdentDeNumero(r.Pilier), B.XiPalier()->IdentDeNumero(r.P3));
    ASSERT_TRUE(dictionnaire.ContainsKey(cTranslationRelationElevePilierAvantVrt12));

    auto validation = [&](uint32_t AIdent, TypeEvaluationCompetenceAvantBrivel AEvaluation) {
        return stockes_essai::OctetsEnregistrement(
            TypeNetRelationElevePilierDeCompetenceVRTAvant12_0_0{AIdent, identEva, 70, 0, AEvaluation, 0});
    };
    ASSERT_EQ(validation(1, TEC_NonAcquis).size(), 21u);
    EXPECT_EQ(LireSectionEntiere(c, u"RELATIONELEVEPILIERDECOMPETENCE",
                                 Section({validation(1, TEC_NonAcquis), validation(2, TEC_Acquis)}, true)),
              u"nil");
    TXiRelationElevePilierDeCompetence& validations = *B.XiRelationElevePilierDeCompetence();
    ASSERT_EQ(validations.NombreArticles(), 1u);
    const TypeRelationElevePilierDeCompetence gardee = LuEvaluation(validations, 1);
    EXPECT_EQ(gardee.NumeroPilierDeCompetence, r.Pilier);
    EXPECT_EQ(gardee.NumeroPalier, r.P3);
    EXPECT_EQ(gardee.NumeroNiveauDAcquisition, r.Acquis);
    EXPECT_EQ(dictionnaire.Translater(cTranslationRelationElevePilierAvantVrt12, 2), 1u);
    EXPECT_EQ(dictionnaire.Translater(cTranslationRelationElevePilierAvantVrt12, 1), 1u);

    TXiPeriodeNotation& periodes = *B.XiPeriodeNotation();
    const uint32_t t1 = periodes.GetPeriodeOfficielle(0), t2 = periodes.GetPeriodeOfficielle(1);
    ASSERT_LT(t1, t2);
    auto resultat = [&](uint32_t AIdent, uint32_t ARelation, uint32_t APeriode, TypeEvaluationCompetenceAvantBrivel AEval) {
        return stockes_essai::OctetsEnregistrement(TypeNetRelationEleveCompetenceVRTAvant12_0_0{
            AIdent, identEva, B.XiCompetence()->IdentDeNumero(r.Competence), ARelation,
            APeriode ? periodes.IdentDeNumero(APeriode) : 0, 0, AEval, false, 0, TDateTime(0), 0, false});
    };
    ASSERT_EQ(resultat(10, 1, t1, TEC_NonAcquis).size(), 43u);
    const String erreurs = LireSectionEntiere(
        c, u"RELATIONELEVECOMPETENCE",
        Section({resultat(10, 1, t1, TEC_NonAcquis), resultat(11, 2, t2, TEC_Acquis), resultat(12, 1, 0, TEC_NonRempli)},
                true));
    EXPECT_NE(erreurs.find(u"doublon d'article possible"), String::npos) << ToUtf8(erreurs);
    TXiRelationEleveCompetence& resultats = *B.XiRelationEleveCompetence();
    ASSERT_EQ(resultats.NombreArticles(), 1u);
    EXPECT_EQ(LuEvaluation(resultats, 10).NumeroRelationElevePilier, validations.NumeroDeIdent(1));

    auto* plis = ConvertisseurEssai<TConvertisseurEleveCompetenceAvantVrt12>(c, TConvertisseurEleveCompetenceAvantVrt12::Nom);
    ASSERT_NE(plis, nullptr);
    ComPtr<IResultat> resultatPlis;
    plis->TraiterPostLecture(resultatPlis);
    const TypeRelationEleveCompetence plie = LuEvaluation(resultats, 10);
    EXPECT_EQ(plie.NumeroNiveauDAcquisition, r.Acquis); // the later period's, read from the refused link
    EXPECT_EQ(plie.DateEvaluation, B.ParametresAnnee()->GetDateFinPeriodeNotation(SecondTrimestre));
    EXPECT_NE(plie.DateEvaluation, B.ParametresAnnee()->GetDateFinPeriodeNotation(PremierTrimestre));

    // No pupil-sub-item section in such a base: its links come from the converter.
    EXPECT_EQ(c.Net->GetNetTableParNom(u"RELATIONELEVESOUSITEM"), nullptr);
    auto* sousItems = ConvertisseurEssai<TConvertisseurRelEleveSousItemAvant12>(c, TConvertisseurRelEleveSousItemAvant12::Nom);
    ASSERT_NE(sousItems, nullptr);
    ComPtr<IResultat> resultatSousItems;
    sousItems->TraiterPostLecture(resultatSousItems);
    EXPECT_EQ(Arbre(resultatSousItems.get()), u"nil");
    ASSERT_EQ(B.XiRelationEleveSousItem()->NombreArticles(), 1u);
    const TypeRelationEleveSousItem lien =
        B.XiRelationEleveSousItem()->GetArticleExistant(*B.XiRelationEleveSousItem()->begin())->Contenu();
    EXPECT_EQ(lien.NumeroSousItem, r.SousItem);
    EXPECT_EQ(lien.NumeroNiveauDAcquisition, r.Acquis);
    EXPECT_EQ(lien.NumeroRelationElevePilier, validations.NumeroDeIdent(1));
    EXPECT_EQ(B.XiPilierDeCompetence()->ChercherParCode(u"B2I Collège", false), 0u);
    EXPECT_NE(B.XiPilierDeCompetence()->ChercherParCode(u"MATH", false), 0u);
}

// Which noted level a pupil's competence keeps, case by case: the later period wins, a level 0
// never replaces, one without period replaces all and is replaced only by another without.
TEST(NetTablesEvaluations, TheFoldedLevelFollowsThePeriodsNoted) {
    struct Note {
        uint32_t Periode, Niveau;
    };
    struct Cas {
        const char* Nom;
        std::vector<Note> Notes;
        uint32_t Retenu;
    };
    const Cas cas[] = {
        {"later period after", {{4, 1}, {7, 2}}, 2},
        {"earlier period after", {{7, 1}, {4, 2}}, 1},
        {"level 0 after", {{4, 1}, {7, 0}}, 1},
        {"no period after", {{7, 1}, {0, 2}}, 2},
        {"a period after none", {{0, 1}, {9, 2}}, 1},
        {"none after none", {{0, 1}, {0, 3}}, 3},
        {"first noted with level 0", {{4, 0}, {7, 2}}, 2},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TConvertisseurEleveCompetenceAvantVrt12 convertisseur(nullptr);
        for (const Note& n : k.Notes) convertisseur.NoterEvaluation(5, 6, n.Niveau, n.Periode, 8);
        uint32_t niveau = 99;
        TDateTime date;
        ASSERT_TRUE(convertisseur.EvaluationRetenue(5, 6, 8, niveau, date));
        EXPECT_EQ(niveau, k.Retenu);
        EXPECT_FALSE(convertisseur.EvaluationRetenue(5, 6, 9, niveau, date));
    }
}

// The layouts between 12 and 22: old evaluation values become the predefined levels made before
// the read (selectable for items where items take them); the lock date is the evaluation date.
TEST(NetTablesEvaluations, PupilResultsOfTheLayoutsBefore22) {
    {
        SCOPED_TRACE("marks product 19");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
        TBaseXiBrvEssai& B = *c.BaseXi;
        TypePalier palier{0, u"Palier 3", u"P3", 3, u"", false, u""};
        const uint32_t p3 = B.XiPalier()->CreerArticle(palier);
        TypePilierDeCompetence pilier{};
        B.XiPilierDeCompetence()->RemplirArticleDefaut(pilier);
        pilier.Code = u"MATH";
        pilier.Libelle = u"Maths";
        const uint32_t maths = B.XiPilierDeCompetence()->CreerArticle(pilier);
        TypeSousItem sousItem;
        B.XiSousItem()->RemplirArticleDefaut(sousItem);
        sousItem.Libelle = u"Calcul";
        sousItem.IdSousItem = u"S1";
        const uint32_t calcul = B.XiSousItem()->CreerArticle(sousItem);
        sousItem.Libelle = u"Mesure";
        sousItem.IdSousItem = u"S2";
        sousItem.Code = u"S2";
        ++sousItem.Ordre;
        const uint32_t mesure = B.XiSousItem()->CreerArticle(sousItem);
        const uint32_t identEva = B.XiEleve()->IdentDeNumero(EleveEvaluation(B, u"EVA"));
        ASSERT_EQ(B.XiNiveauDAcquisition()->NombreArticles(), 0u);
        TypeNetRelationElevePilierDeCompetenceAvantBrivel v{1, identEva, B.XiPilierDeCompetence()->IdentDeNumero(maths),
                                                            B.XiPalier()->IdentDeNumero(p3), 0, TEC_Acquis, u"Bien",
                                                            TDateTime(44000)};
        EXPECT_EQ(LireSectionEntiere(c, u"RELATIONELEVEPILIERDECOMPETENCE",
                                     Section({stockes_essai::OctetsEnregistrement(v)}, true)),
                  u"nil");
        TXiNiveauDAcquisition& niveaux = *B.XiNiveauDAcquisition();
        const TypeRelationElevePilierDeCompetence lue = LuEvaluation(*B.XiRelationElevePilierDeCompetence(), 1);
        EXPECT_EQ(lue.NumeroNiveauDAcquisition, niveaux.NiveauAcquis());
        EXPECT_EQ(lue.Observation, u"Bien");
        TypeNetRelationEleveSousItemAvantBrivel s{1, identEva, B.XiSousItem()->IdentDeNumero(calcul), 1,
                                                  TEC_DebutAcquisition, TDateTime(44010)};
        ASSERT_EQ(stockes_essai::OctetsEnregistrement(s).size(), 25u);
        EXPECT_EQ(LireSectionEntiere(c, u"RELATIONELEVESOUSITEM", Section({stockes_essai::OctetsEnregistrement(s)}, true)),
                  u"nil");
        const TypeRelationEleveSousItem si = LuEvaluation(*B.XiRelationEleveSousItem(), 1);
        const uint32_t debut = niveaux.NiveauDOrigine(OCNDA_DebutAcquisition);
        EXPECT_EQ(si.NumeroNiveauDAcquisition, debut);
        EXPECT_TRUE(niveaux.EstActifPourItem(debut));
        EXPECT_EQ(si.DateVerrou, TDateTime(44010));
        EXPECT_EQ(si.GenreIndividu, tGI_Administratif);
        // Not filled in: no level.
        TypeNetRelationEleveSousItemAvantBrivel vide{2, identEva, B.XiSousItem()->IdentDeNumero(mesure), 1,
                                                     TEC_ValMultiple, TDateTime(0)};
        LireSectionEntiere(c, u"RELATIONELEVESOUSITEM", Section({stockes_essai::OctetsEnregistrement(vide)}, true));
        EXPECT_EQ(LuEvaluation(*B.XiRelationEleveSousItem(), 2).NumeroNiveauDAcquisition, 0u);
    }
    {
        SCOPED_TRACE("marks product 21");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {21, 0, 0, 0});
        TBaseXiBrvEssai& B = *c.BaseXi;
        const TReferentielEvaluationsEssai r(B);
        const uint32_t identEva = B.XiEleve()->IdentDeNumero(EleveEvaluation(B, u"EVA"));
        TypeRelationElevePilierDeCompetence v{0, B.XiEleve()->NumeroDeIdent(identEva), r.Pilier, r.P3, 0, 0, u"", TDateTime(0)};
        const uint32_t valide =
            B.XiRelationElevePilierDeCompetence()->IdentDeNumero(B.XiRelationElevePilierDeCompetence()->CreerArticle(v));
        TypeNetRelationEleveCompetenceVRTAvant22_0_0 co{1, identEva, B.XiCompetence()->IdentDeNumero(r.Competence), valide,
                                                         0, TDateTime(44100.5), true, tGI_Administratif, 0};
        ASSERT_EQ(stockes_essai::OctetsEnregistrement(co).size(), 34u);
        EXPECT_EQ(Arbre(LireSection(c, u"RELATIONELEVECOMPETENCE", Section({stockes_essai::OctetsEnregistrement(co)}, true)).get()),
                  u"nil");
        EXPECT_EQ(LuEvaluation(*B.XiRelationEleveCompetence(), 1).DateVerrou, TDateTime(44100.5));
        TypeNetRelationEleveSousItemAvant22 si{1, identEva, B.XiSousItem()->IdentDeNumero(r.SousItem), valide, 0,
                                               TDateTime(44200), tGI_Administratif, 0};
        ASSERT_EQ(stockes_essai::OctetsEnregistrement(si).size(), 33u);
        EXPECT_EQ(Arbre(LireSection(c, u"RELATIONELEVESOUSITEM", Section({stockes_essai::OctetsEnregistrement(si)}, true)).get()),
                  u"nil");
        EXPECT_EQ(LuEvaluation(*B.XiRelationEleveSousItem(), 1).DateVerrou, TDateTime(44200));
    }
}

// Each older reader with a record cut short, a count beyond the section and a negative count,
// and those holding a text with a length beyond the bytes: the read fails or reports, nothing
// read or allocated past the section.
TEST(NetTablesEvaluations, BrokenOlderRecordsFailTheRead) {
    struct Lecteur {
        const char* Nom;
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Article;
        size_t PlaceLongueur; // 0: no text
    };
    Octets brevet11;
    brevet11.U32(1).U32(1).U32(0).U32(0).U8(1);
    Octets brevet19;
    brevet19.U32(1).U32(1).U32(0).U32(0).U8(1).U8(1).F64(0);
    const Lecteur lecteurs[] = {
        {"evaluations 19", u"EVALUATION", PVQ_VARENTA, {19, 0, 0, 0},
         stockes_essai::OctetsEnregistrement(TypeNetEvaluationAvantBrivel{1, 0, u"E", u"", TDateTime(0), false}), 8},
        {"certificates 11", u"INFOSBREVETELEVE", PVQ_VARENTA, {11, 0, 0, 0}, brevet11, 0},
        {"certificates 19", u"INFOSBREVETELEVE", PVQ_VARENTA, {19, 0, 0, 0}, brevet19, 0},
        {"certificates 20", u"INFOSBREVETELEVE", PVQ_BRIVEL, {20, 0, 0, 0},
         stockes_essai::OctetsEnregistrement(TypeNetInfosBrevetEleveVRTAvant21_0_0{}), 0},
        {"pupil-pillar links 11", u"RELATIONELEVEPILIERDECOMPETENCE", PVQ_VARENTA, {11, 0, 0, 0},
         stockes_essai::OctetsEnregistrement(TypeNetRelationElevePilierDeCompetenceVRTAvant12_0_0{}), 0},
        {"pupil-pillar links 19", u"RELATIONELEVEPILIERDECOMPETENCE", PVQ_VARENTA, {19, 0, 0, 0},
         stockes_essai::OctetsEnregistrement(TypeNetRelationElevePilierDeCompetenceAvantBrivel{1, 0, 0, 0, 0, 0, u"O", TDateTime(0)}),
         24},
        {"pupil-competence links 11", u"RELATIONELEVECOMPETENCE", PVQ_VARENTA, {11, 0, 0, 0},
         stockes_essai::OctetsEnregistrement(TypeNetRelationEleveCompetenceVRTAvant12_0_0{}), 0},
        {"pupil-competence links 19", u"RELATIONELEVECOMPETENCE", PVQ_VARENTA, {19, 0, 0, 0},
         stockes_essai::OctetsEnregistrement(TypeNetRelationEleveCompetenceAvantBrivel{}), 0},
        {"pupil-competence links 21", u"RELATIONELEVECOMPETENCE", PVQ_VARENTA, {21, 0, 0, 0},
         stockes_essai::OctetsEnregistrement(TypeNetRelationEleveCompetenceVRTAvant22_0_0{}), 0},
        {"pupil-element links 19", u"RELATIONELEVEELEMENTPILIER", PVQ_VARENTA, {19, 0, 0, 0},
         stockes_essai::OctetsEnregistrement(TypeNetRelationEleveElementPilierAvantBrivel{1, 0, 0, 0, 0, TDateTime(0), u"O"}),
         28},
        {"pupil-sub-item links 19", u"RELATIONELEVESOUSITEM", PVQ_VARENTA, {19, 0, 0, 0},
         stockes_essai::OctetsEnregistrement(TypeNetRelationEleveSousItemAvantBrivel{}), 0},
        {"pupil-sub-item links 21", u"RELATIONELEVESOUSITEM", PVQ_VARENTA, {21, 0, 0, 0},
         stockes_essai::OctetsEnregistrement(TypeNetRelationEleveSousItemAvant22{}), 0},
        {"evaluation-sub-item links 19", u"RELATIONEVALUATIONSOUSITEM", PVQ_VARENTA, {19, 0, 0, 0},
         stockes_essai::OctetsEnregistrement(TypeNetRelationEvaluationSousItemAvantBrivel{}), 0},
    };
    for (const Lecteur& l : lecteurs) {
        SCOPED_TRACE(l.Nom);
        stockes_essai::VerifierSectionsCasseesEssai(l.Article, 3, l.PlaceLongueur, [&](const TBytes& AContenu) {
            TCoupleBrvEssai c;
            VersionEssai(c, l.Produit, l.Version);
            return Arbre(LireSection(c, l.Table, AContenu).get());
        });
    }
}

// The older bases of the fuzz seeds: each section is read by the layout its product and version
// choose and makes its row (the rows they name are missing, so the reads report them).
TEST(NetTablesEvaluations, OlderBasesOfTheSeedsAreReadByTheirLayouts) {
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesEvaluationsAnciennes()) {
        SCOPED_TRACE(base.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, base.Produit,
                     TypeVersion({uint8_t(base.Version[0]), uint8_t(base.Version[1]), uint8_t(base.Version[2]),
                                  uint8_t(base.Version[3])}));
        for (const anciennes_essai::TypeSectionAncienne& s : base.Sections) {
            SCOPED_TRACE(s.Nom);
            const String nom = FromUtf8(s.Nom);
            TNetXi* net = c.Net->GetNetTableParNom(nom);
            ASSERT_NE(net, nullptr);
            EXPECT_EQ(ToUtf8(net->ClassName()), s.Classe);
            LireSection(c, nom, s.Contenu);
            EXPECT_EQ(net->Table()->NombreArticles(), 1u);
        }
    }
}
