#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "storedtables/tests/BaseCompleteEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"

#include <gtest/gtest.h>

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/LectureEcritureCommandesModifications.h"
#include "data/persistence/NetXi.h"
#include "data/persistence/SerialiseurParametre.h"
#include "data/persistence/tests/OctetsEssai.h"
#include "data/xi/TransactionBase.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "data/settings/ParametresBrv_ImportTexte.h"
#include "data/settings/ParametresBrv_Monoposte.h"
#include "data/settings/ParametresBrv_Propriete.h"
#include "host/CarteIdentiteBrv.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "storage/NetParametresBase.h"
#include "storage/FichierNetBase.h"
#include "storage/SqueletteNetFichier.h"
#include "storage/parametres/NetParametresBrv.h"
#include "storedtables/tables/NetTableBrv_Entete.h"
#include "storedtables/tables/NetTableBrv_FichierExterne.h"
#include "storedtables/tables/NetTableBrv_InformationBase.h"
#include "storedtables/tables/NetTableBrv_RapportDImport.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

using net_essai::Octets;

namespace {

// The identity card that the base's properties block holds.
ComPtr<TCarteIdentiteBrv> CarteIdentiteCatalogueEssai(TBaseXiBrv& ABase) {
    ComPtr<TCarteIdentiteBrv> carte(new TCarteIdentiteBrv);
    carte->LireXml(ABase.ParametresPropriete()->Valeurs().CarteIdentite);
    return carte;
}

// The order of the table factories of the school base, "-" for the factory that registers
// nothing.
constexpr const char* cOrdreTablesCatalogueEssai =
    "ACTEMEDICAL ACTEURDOSSIER AHE ALTERNANCE ANNEEPRECEDENTE AUTHENTIFIANT AUTORISATIONPERSONNEL "
    "AUTORISATIONPROFESSEUR AVISCHEFDETABLISSEMENT AVISORIENTATION CALENDRIER CATEGORIECAHIERDETEXTE "
    "CIVILITE COMMENTAIREORIENTATION COMPAGNIEASSURANCE CONTENUDECOURS CONTRAINTESCLASSE "
    "CONTRAINTESPROFESSEUR CONTRAT CONTROLEDEMIPENSION COPIEGROUPEUTILISATEUR COPIEUTILISATEUR "
    "DEPARTEMENT DISCIPLINEGEP DISCIPLINE DOMAINEPROFESSIONNEL DOSSIERMEDICAL ELEVEHISTORIQUE ENTETE "
    "BULLETIN ETIQUETTECOURS EXAMENSCOLAIRE FAMILLE FICHIEREXTERNE DOCJOINTETABLISSEMENT FILIERE "
    "FONCTIONENTREPRISE FONCTIONPERSONNEL FONCTIONPROF GENREETABLISSEMENT GRADE INFOMEDICALE "
    "INFORMATIONBASE INTERNETALIMENT INTERNETCATEGORIE INTERNETENUMERE INTERNETLISTEREPONSE "
    "INTERNETREPAS INTERNETRELATIONREPASALIMENT JOURFERIE LIBELLECOURS LIENPARENTE LIEUDOSSIER RAZEVER "
    "LV1 MAILTYPE MAQUETTERELEVE MEDIA MEFSTAT4GEP MEFGEP MENTION METIER MODALITEAFFECTATION MODALITEGEP "
    "MODALITE MODALITESERVICE MODELEORIENTATION MOTIFABSENCERESSOURCE MOTIFDESORTIE MUTUELLE NATURE "
    "NATURESUPPORT NIVEAU CLASSEHISTORIQUE CLASSEPREV MEF NIVEAUDACQUISITION OBJETDOSSIER OBSERVATION "
    "OPTION ORIENTATION PALIER PAYS PERIODECALENDRIER PERIODENOTATION PERSONNELHISTORIQUE "
    "PILIERDECOMPETENCE ELEMENTPILIERDECOMPETENCE COMPETENCE METAMATIERE MATIERE ALIGNEMENTPREVISIONNEL "
    "ALIGNEMENTMATIEREPREVISIONNEL PONDERATION PERIODEPERSONNALISEE PROFESSEURHISTORIQUE PROFESSION "
    "PROGRESSION DOSSIERPROGRESSION RELATIONDOSSIERPROGRESSION PROVENANCE PUBLICATIONSURINTERNET "
    "RAISONNONCOTISATIONMUTUELLE RAPPORTDIMPORT REGIMEELEVE REGIMESORTIE "
    "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER RELATIONCLASSEPREVMEF RELATIONDOSSIERINFOMEDICAL "
    "RELATIONEXAMENSCOLAIREMETAMATIERE RELATIONITEMNIVEAU RELATIONMATIEREMEF RELATIONRELATIONSMATIEREMEF "
    "RELATIONNIVEAUMETAMATIERE RELATIONNIVEAUPERIODENOTATION RELATIONORIENTATIONNIVEAU "
    "RELATIONPALIERPILIERDECOMPETENCE RELATIONSOUSITEMNIVEAU SECTEURDACTIVITE SEQUENCE SEQUENCEABSENCE "
    "SEQUENCEGRILLE SERVICEPREVISIONNEL RELATIONSERVICESPREVISIONNELS COURSPREVISIONNEL "
    "RELATIONSERVICEPREVISIONNELMATIEREMEF SESSIONCONSEIL HORAIRESESSION SESSIONRENCONTRE SIGNATURE SITE "
    "COURS RELATIONCOURS COURSGENANTSESSION SALLE RELATIONSALLES SITUATION RELATIONPROFESSIONSITUATION "
    "SOURCEIMPORTAUTO SOUSFAMILLE SOUSITEM SOUSMATIERE SPECIALITE RELATIONSPECIALITEOPTION "
    "STATSPAGEINTERNET STATUT STATUTELEVE STRUCTURECLASSEPREV RELATIONSTRUCTURESERVICECLASSEPREV "
    "STRUCTUREPRV RELATIONDISCIPLINESTRUCTUREPRV RELATIONSTRUCTUREMATIEREMEF SUJETDESTAGE SURMATIERE "
    "SYMPTOMEMEDICAL TRAJETSITE TRAVAILAFAIRE RELATIONDOSSIERPROGRESSIONELEMENT TYPEDESTAGE "
    "SESSIONDESTAGE DATESSESSION SESSIONDESTAGEHISTORIQUE VILLE COORDONNEES INSPECTEURPEDAGOGIQUE "
    "PERSONNEL PROFESSEUR BASESPROFESSEURS DOCUMENTJOINT EVALUATIONHISTORIQUE FAMILLEGENERIQUE "
    "APPRECIATIONGENERIQUE INTERNETEVENEMENT INTERNETINFOSDIVERSES "
    "INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT "
    "MODELETRAVAILAFAIRE POLEDISCIPLINAIRE PRECISIONDROIT PROFESSEURPREVISIONNEL "
    "RELATIONPROFESSEURPREVISIONNEL QUESTIONNAIRE RELATIONDOCUMENTJOINTTAF RELATIONINSPECTEURDISCIPLINE "
    "RELATIONOBSERVATIONPROFESSEUR RELATIONPROFAHE RELATIONPROFMATIERE RELATIONPROFMETAMATIERE "
    "RELATIONPROFNIVEAU RELATIONPROFPOLEDISCIPLINAIRE RELATIONPROFSINCOMPATIBLES "
    "RELATIONPROGRESSIONPROFESSEUR RELATIONREMPLACANTMATIERE RELATIONSESSIONRENCONTREPROFSALLE "
    "REPORTPUNITION RESPONSABLE SIEGESOCIAL ENTREPRISE MAITREDESTAGE OFFREDESTAGE "
    "RELATIONENTREPRISEMETIER SIMULATION STRUCTUREACCUEIL ZONE ETABLISSEMENT ETABLISSEMENTBASE GROUPEGEP "
    "MATIEREGEP PROFESSEURGEP DIVISIONGEP CLASSE CONTRAINTEMATIERECLASSE ELEVEGEP ELEVE "
    "CONVOCATIONVIESCOLAIRE DISPENSE DOSSIER HISTORIQUE HORSEQUIPEPEDAGOGIQUERESTREINTE "
    "INDISPONIBILITEPARTICIPANTCONSEIL INTERNETREPONSEQUEST JEUCOEFFICIENT COEFFICIENTGENERAL LETTRETYPE "
    "LETTREENVOYEE NOTEEXAMEN ORIENTATIONELEVE PARTITION PARTIEDECLASSE ABSENCERESSOURCE GROUPE "
    "CORRESPONDANCE INTERNETRELATIONACTUALITEPUBLIC INTERNETRELATIONEVENEMENTPUBLIC "
    "MODIFICATIONRESSOURCE PASSAGEINFIRMERIE PREFSOPTIM PRIORITERESSOURCEGROUPEDESALLES PUBLICATION "
    "RELATIONABSENCERESSOURCEPROF RELATIONACTEMEDICALPASSAGEINFIRMERIE "
    "RELATIONASSOUPLISSEMENTMATIERERESSOURCE RELATIONCLASSEMATIERE RELATIONCLASSEMEF "
    "RELATIONCLASSEPILIERDECOMPETENCE RELATIONCLASSESESSIONRENCONTRE RELATIONCLASSESIMULATION "
    "RELATIONDIVISIONMEFGEP RELATIONELEVEJEUCOEFFICIENT RELATIONELEVERESPONSABLE "
    "RELATIONETABLISSEMENTLV1 RELATIONFAMILLE RELATIONGROUPECOMPOSANTE RELATIONCOURSRESSOURCE "
    "ANNULATIONCOURS CAHIERDETEXTE CONSEILDECLASSE CONVOCATIONCONSEIL DISPONIBILITE "
    "INDISPONIBILITECONSEIL DEMANDEREMPLACEMENT MEMOCOURS RELATIONCAHIERDETEXTEELEMENT "
    "RELATIONCOURSETIQUETTE RELATIONCOURSSUBSTITUT RELATIONGROUPEDIVISIONGEP RELATIONGROUPEELEVEGEP "
    "RELATIONITEMNIVEAUPERSONNEL RELATIONITEMNIVEAUPROFESSEUR RELATIONMATIEREELEVE "
    "RELATIONMATIEREELEVEGEP RELATIONMATIEREMATIEREGEP RELATIONMATIEREMEFGEP RELATIONMETAMATIEREELEVE "
    "RELATIONOPTIONETABLISSEMENT RELATIONORIENTATIONETABLISSEMENT RELATIONPARTIESDECLASSE "
    "RELATIONPERIODENOTATIONCLASSE RELATIONPERIODENOTATIONELEVE RELATIONPERSONNELRESSOURCE "
    "RELATIONPROFESSEURETABLISSEMENTVS RELATIONPROFESSEURPROFESSEURGEP RELATIONQUESTIONNAIREREPONDANT "
    "RELATIONRESSOURCEELEVE RELATIONSESSIONDESTAGERESSOURCE RELATIONSOUSITEMNIVEAUPERSONNEL "
    "RELATIONSOUSITEMNIVEAUPROFESSEUR RELATIONSPECIALITEETABLISSEMENT "
    "RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE RELATIONTRAVAILAFAIREELEVE RENCONTRE "
    "DISPONIBILITERENCONTRE RELATIONRENCONTREMATIERE RELATIONRENCONTRERESPONSABLE SAISIEPRECISION "
    "SERVICE APPRECIATION APPRECIATIONANNUELLE DEVOIR EVALUATION RELATIONDEVOIRSERVICE NOTEDELEVE "
    "MASQUENOTE RELATIONELEVEPILIERDECOMPETENCE INFOSBREVETELEVE RELATIONELEVECOMPETENCE "
    "RELATIONELEVEELEMENTPILIER RELATIONELEVESOUSITEM RELATIONEVALUATIONSOUSITEM RELATIONEVALUATIONELEVE "
    "RELATIONPERIODENOTATIONSERVICE ECTSELEVE RELATIONELEVESERVICE RELATIONQUESTIONNAIREEXPLOITANT "
    "SERVICEGEP RELATIONCOURSSERVICEGEP SMSTYPE ABSENCEREPAS COMMUNICATION MOTIFABSENCEELEVE "
    "ABSENCEELEVE ABSENCEINTERNAT MOTIFRETARD ABSENCEFORMATGEP NATUREPUNITION NATURESANCTION PUNITION "
    "OBSERVATIONPROFESSEURELEVE PROGRAMMATIONPUNITION RETARD CONVOCATIONVIESCOLAIREEVENEMENT SANCTION "
    "ELEMENTDOSSIER RELATIONSANCTIONSANCTIONSPRECEDENTES SMSENVOYE STAGE DATESSTAGE "
    "RELATIONSTAGEMAITREDESTAGE RELATIONSTAGEPERIODENOTATION RELATIONSTAGEPROFESSEUR "
    "STATSUTILISATEURINTERNET SUIVIABSENCERETARD SUIVISTAGE VIOLATION RELATIONVIOLATIONCOURS "
    "VISACAHIERDETEXTE AGENT AUTREPARTICIPANTCONSEIL COMMENTAIREORIENTATIONVRTAVANTBRIVEL "
    "ETABLISSEMENTTLXAVANTBRIVEL ETABLISSEMENTVRTAVANTBRIVEL ETABLISSEMENTVSTLXAVANTBRIVEL FONCTION "
    "INFOSAGENT INFOSPROFESSEUR INFOSPROFESSEUR LIEUVRTAVANTBRIVEL PRESIDENTCONSEILTLXAVANTBRIVEL "
    "RELATIONCLASSEELEVEVRTAVANTBRIVEL RELATIONGROUPEELEVEVRTAVANTBRIVEL RESPONSABLESELEVE - TEXTE "
    "ETABLISSEMENTACCUEIL "    ;

std::vector<std::string> MotsCatalogueEssai(const std::string& ATexte) {
    std::istringstream flux(ATexte);
    return {std::istream_iterator<std::string>(flux), {}};
}

// Every field of a row, as the record serialiser writes them.
// Each row of A has the row of the same ident in B, equal to it once its references of A are
// taken to B through the idents.
template <class TypeX, class TXi, class FReferences>
void ComparerTableCatalogueEssai(TXi& ATableA, TXi& ATableB, FReferences AReferences) {
    SCOPED_TRACE(ToUtf8(ATableA.ClassName()));
    ASSERT_EQ(ATableA.NombreArticles(), ATableB.NombreArticles());
    for (uint32_t n : ATableA) {
        TypeX a = ATableA.GetArticleExistant(n)->Contenu();
        const uint32_t m = ATableB.NumeroDeIdent(a.Ident);
        ASSERT_NE(m, 0u);
        AReferences(a);
        EXPECT_EQ(stockes_essai::OctetsEnregistrement(a),
                  stockes_essai::OctetsEnregistrement(ATableB.GetArticleExistant(m)->Contenu()))
            << a.Ident;
    }
}

// A reference of base A as the number of the row of the same ident in base B.
uint32_t NumeroDansBCatalogueEssai(const TXiClientServeur_& AA, TXiClientServeur_& AB, uint32_t ANumero) {
    return ANumero ? AB.NumeroDeIdent(AA.IdentDeNumero(ANumero)) : 0;
}

void ComparerBasesCatalogueEssai(const TBaseXiBrvEssai& A, const TBaseXiBrvEssai& B) {
    const auto blocsA = A.Blocs();
    const auto blocsB = B.Blocs();
    for (size_t i = 0; i < blocsA.size(); ++i)
        EXPECT_TRUE(blocsA[i]->MemesValeurs(*blocsB[i])) << ToUtf8(blocsA[i]->Etiquette());
    ASSERT_EQ(A.FichiersExternes->NombreArticles(), B.FichiersExternes->NombreArticles());
    for (uint32_t n : *A.FichiersExternes) {
        const TypeFichierExterne& a = A.FichiersExternes->GetArticleExistant(n)->Contenu();
        const uint32_t m = B.FichiersExternes->NumeroDeIdent(a.Ident);
        ASSERT_NE(m, 0u);
        const TypeFichierExterne& b = B.FichiersExternes->GetArticleExistant(m)->Contenu();
        EXPECT_EQ(a.Genre, b.Genre);
        EXPECT_EQ(a.CheminRelatif, b.CheminRelatif);
        EXPECT_EQ(a.Taille, b.Taille);
        EXPECT_EQ(a.Checksum, b.Checksum);
    }
    ASSERT_EQ(A.Entetes->NombreArticles(), B.Entetes->NombreArticles());
    for (uint32_t n : *A.Entetes) {
        const TypeEnteteCP& a = A.Entetes->GetArticleExistant(n)->Contenu();
        const uint32_t m = B.Entetes->NumeroDeIdent(a.Ident);
        ASSERT_NE(m, 0u);
        const TypeEnteteCP& b = B.Entetes->GetArticleExistant(m)->Contenu();
        EXPECT_EQ(a.Libelle, b.Libelle);
        EXPECT_EQ(a.OrigineCreation, b.OrigineCreation);
        EXPECT_EQ(a.Logo, b.Logo);
        EXPECT_EQ(a.Couleur[4], b.Couleur[4]);
        EXPECT_EQ(a.Texte[2], b.Texte[2]);
    }
    ASSERT_EQ(A.Informations->NombreArticles(), B.Informations->NombreArticles());
    for (uint32_t n : *A.Informations) {
        const TypeInformationBase& a = A.Informations->GetArticleExistant(n)->Contenu();
        const uint32_t m = B.Informations->NumeroDeIdent(a.Ident);
        ASSERT_NE(m, 0u);
        const TypeInformationBase& b = B.Informations->GetArticleExistant(m)->Contenu();
        EXPECT_EQ(double(a.Date), double(b.Date));
        EXPECT_EQ(a.Operation, b.Operation);
        EXPECT_EQ(a.ComplementInfo, b.ComplementInfo);
        EXPECT_TRUE(a.ApplicationInfo == b.ApplicationInfo);
        EXPECT_TRUE(a.BaseInfo == b.BaseInfo);
    }
    ComparerTableCatalogueEssai<TypeSite>(*A.XiSite(), *B.XiSite(), [](TypeSite&) {});
    ComparerTableCatalogueEssai<TypeSalle>(*A.XiSalle(), *B.XiSalle(), [&](TypeSalle& R) {
        R.NumeroSite = NumeroDansBCatalogueEssai(*A.XiSite(), *B.XiSite(), R.NumeroSite);
    });
    ComparerTableCatalogueEssai<TypeMetaMatiere>(*A.XiMetaMatiere(), *B.XiMetaMatiere(),
                                                 [](TypeMetaMatiere&) {});
    ComparerTableCatalogueEssai<TypeMatiere>(*A.XiMatiere(), *B.XiMatiere(), [&](TypeMatiere& R) {
        R.NumeroMetaMatiere =
            NumeroDansBCatalogueEssai(*A.XiMetaMatiere(), *B.XiMetaMatiere(), R.NumeroMetaMatiere);
    });
    ComparerTableCatalogueEssai<TypeAlternance>(*A.XiAlternance(), *B.XiAlternance(), [](TypeAlternance&) {});
    ComparerTableCatalogueEssai<TypeCalendrier>(*A.XiCalendrier(), *B.XiCalendrier(), [](TypeCalendrier&) {});
    ComparerTableCatalogueEssai<TypeContraintesProfesseur>(
        *A.XiContraintesProfesseur(), *B.XiContraintesProfesseur(), [](TypeContraintesProfesseur&) {});
    ComparerTableCatalogueEssai<TypeMatiereGEP>(*A.XiMatiereGEP(), *B.XiMatiereGEP(), [&](TypeMatiereGEP& R) {
        R.NumeroEtablissementBase =
            NumeroDansBCatalogueEssai(*A.XiEtablissementBase(), *B.XiEtablissementBase(), R.NumeroEtablissementBase);
    });
    ComparerTableCatalogueEssai<TypeCoursGenantSession>(
        *A.XiCoursGenantSession(), *B.XiCoursGenantSession(), [&](TypeCoursGenantSession& R) {
            R.NumeroSession = NumeroDansBCatalogueEssai(*A.XiSessionConseil(), *B.XiSessionConseil(), R.NumeroSession);
            R.NumeroCours = NumeroDansBCatalogueEssai(*A.XiCours(), *B.XiCours(), R.NumeroCours);
        });
    // The references did change numbers.
    EXPECT_NE(A.XiSite()->NumeroDeIdent(3), B.XiSite()->NumeroDeIdent(3));
}

} // namespace

// The catalogues ---------------------------------------------------------------------------------

TEST(CatalogueBrv, TheTableFactoriesFollowTheFixedOrder) {
    std::vector<std::string> catalogue;
    for (const auto& fabrique : TNetBaseBrv::CatalogueTables())
        catalogue.push_back(*fabrique.NomStocke ? ToUtf8(fabrique.NomStocke) : std::string("-"));
    EXPECT_EQ(catalogue, MotsCatalogueEssai(cOrdreTablesCatalogueEssai));
    EXPECT_EQ(catalogue.size(), 364u);
    // The stored forms built so far, each at its place.
    std::vector<std::string> construites;
    for (const auto& fabrique : TNetBaseBrv::CatalogueTables())
        if (fabrique.Instancier) construites.push_back(ToUtf8(fabrique.NomStocke));
    std::vector<std::string> attendues;
    for (const char16_t* table : cSectionsTablesEssai) attendues.push_back(ToUtf8(table));
    // Then the readers of older bases only, which a base never writes.
    for (const char* table :
         {"AGENT", "AUTREPARTICIPANTCONSEIL", "COMMENTAIREORIENTATIONVRTAVANTBRIVEL", "ETABLISSEMENTTLXAVANTBRIVEL",
          "ETABLISSEMENTVRTAVANTBRIVEL", "ETABLISSEMENTVSTLXAVANTBRIVEL", "FONCTION", "INFOSAGENT", "INFOSPROFESSEUR",
          "INFOSPROFESSEUR", "LIEUVRTAVANTBRIVEL", "PRESIDENTCONSEILTLXAVANTBRIVEL", "RELATIONCLASSEELEVEVRTAVANTBRIVEL",
          "RELATIONGROUPEELEVEVRTAVANTBRIVEL", "RESPONSABLESELEVE", "TEXTE",
          "ETABLISSEMENTACCUEIL"})
        attendues.push_back(table);
    EXPECT_EQ(construites, attendues);
}

TEST(CatalogueBrv, TheParameterBlocksAndConvertersFollowTheirOrder) {
    std::vector<std::string> tags;
    for (const auto& fabrique : TNetBaseBrv::CatalogueParametres()) tags.push_back(ToUtf8(fabrique.Tag));
    EXPECT_EQ(tags, MotsCatalogueEssai("ABS BRE CTCT DEP EXP PGEP GRL ANNEE CALC PCF PID IMP LIBL MON NOT PRV PROP RESS "
                                       "SIT STAT PTA IMPTXT"));
    std::vector<std::string> noms;
    for (const auto& fabrique : TNetBaseBrv::CatalogueConvertisseurs()) noms.push_back(ToUtf8(fabrique.Nom));
    EXPECT_EQ(noms, MotsCatalogueEssai("SuppressionArticlesVidesObsoletes ConvertisseurGestionAbsenceEleveOuverte "
                                       "SousItemB2ISelonConsignesNov2010 MiseAJourBrevet2012 "
                                       "CreerFichiersExternesPourPhotosAvant22_0_0"));
}

TEST(CatalogueBrv, ConverterConditionsFollowProductAndVersion) {
    auto condition = [](size_t AIndex, TypeProduitVeltrane AProduit, TypeVersion AVersion) {
        return TNetBaseBrv::CatalogueConvertisseurs()[AIndex].Condition(AProduit, AVersion);
    };
    // A marks-product base older than 12.0.0.11 gets both marks converters; one of version 21
    // of this product only the photos.
    EXPECT_TRUE(condition(2, PVQ_VARENTA, {12, 0, 0, 10}));
    EXPECT_TRUE(condition(3, PVQ_VARENTA, {12, 0, 0, 10}));
    EXPECT_FALSE(condition(2, PVQ_VARENTA, {12, 0, 0, 11}));
    EXPECT_FALSE(condition(2, PVQ_TLX, {21, 0, 0, 0}));
    EXPECT_FALSE(condition(3, PVQ_TLX, {21, 0, 0, 0}));
    EXPECT_TRUE(condition(4, PVQ_TLX, {21, 0, 0, 0}));
    EXPECT_FALSE(condition(4, PVQ_BRIVEL, {22, 0, 0, 0}));
}

// Layouts chosen by version and product ----------------------------------------------------------

TEST(CatalogueBrv, FactoriesPickTheLayoutOfTheBaseBeingRead) {
    TCoupleBrvEssai c;
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* FichierExterne; // nil: not stored
        bool Entete;
    };
    const Cas cas[] = {
        {PVQ_VARENTA, {10, 5, 0, 0}, nullptr, false},                                       // below 11.0.0.0
        {PVQ_VARENTA, {11, 9, 0, 0}, &TNetFichierExterneVRTAvant12_0_0::ClassInfo, false},  // older layout
        {PVQ_VARENTA, {12, 0, 0, 0}, &TNetFichierExterne::ClassInfo, false},
        {PVQ_TLX, {15, 9, 9, 9}, nullptr, false},
        {PVQ_TLX, {16, 0, 0, 0}, &TNetFichierExterne::ClassInfo, false},
        {PVQ_BRIVEL, {19, 9, 0, 0}, nullptr, false},
        {PVQ_BRIVEL, {20, 0, 0, 0}, &TNetFichierExterne::ClassInfo, true},
        {PVQ_BASEUTILISATEUR, {1, 0, 0, 0}, &TNetFichierExterne::ClassInfo, false}, // every base of it
    };
    for (const Cas& k : cas) {
        c.Net->SetProduitEcriture(k.Produit);
        c.Net->SetVersion(k.Version, true);
        TNetXi* fichiers = c.Net->GetNetTableParNom(u"FICHIEREXTERNE");
        EXPECT_EQ(fichiers ? fichiers->ClassType() : nullptr, k.FichierExterne) << ToUtf8(k.Version.EnChaine(u"."));
        EXPECT_EQ(c.Net->GetNetTableParNom(u"ENTETE") != nullptr, k.Entete) << ToUtf8(k.Version.EnChaine(u"."));
        // The blocks come in the catalogue's order.
        EXPECT_EQ(c.Net->GetNetDonneeParNom(u"PARAMBASE"), c.Net->NetParametresBase());
        EXPECT_NE(c.Net->GetNetDonneeParNom(u"NOTIFICATIONS"), nullptr);
    }
}

TEST(CatalogueBrv, CanariesFollowTheTimetablingProductsVersion16) {
    EXPECT_FALSE(TNetXiCommunProduits::AvecCanaris(PVQ_TLX, {15, 9, 9, 9}));
    EXPECT_TRUE(TNetXiCommunProduits::AvecCanaris(PVQ_TLX, {16, 0, 0, 0}));
    EXPECT_TRUE(TNetXiCommunProduits::AvecCanaris(PVQ_VARENTA, {10, 0, 0, 0}));
    EXPECT_TRUE(TNetXiCommunProduits::AvecCanaris(PVQ_BRIVEL, {}));
}

TEST(CatalogueBrv, AnOlderLayoutIsNeverWritten) {
    TCoupleBrvEssai c;
    c.Net->SetProduitEcriture(PVQ_VARENTA);
    c.Net->SetVersion({11, 0, 0, 0}, true);
    TNetXi* ancienne = c.Net->GetNetTableParNom(u"FICHIEREXTERNE");
    ASSERT_NE(ancienne, nullptr);
    TypeFichierExterne ligne{3, 1, u"a", 1, u""};
    TypeNetFichierExterneVRTAvant12_0_0 stocke{};
    ComPtr<IResultat> resultat;
    EXPECT_THROW(ancienne->MemoireVersStocke(&ligne, &stocke, resultat, 1, 1), EAbstractError);
    // Reading: kind 2 of the old numbering is kind 6, any other but 1 leaves the row's.
    TypeFichierExterne lu{0, 4, u"", 0, u""};
    stocke = {7, 2, u"x/y", 9, u"AB"};
    ancienne->StockeVersMemoire(&stocke, &lu, resultat, 0);
    EXPECT_EQ(lu.Genre, 6u);
    stocke.Genre = 3;
    ancienne->StockeVersMemoire(&stocke, &lu, resultat, 0);
    EXPECT_EQ(lu.Genre, 6u);
    EXPECT_EQ(lu.CheminRelatif, u"x/y");
}

TEST(CatalogueBrv, OperationsOfOlderLogsAreRenumbered) {
    TCoupleBrvEssai c;
    c.Net->SetProduitEcriture(PVQ_BRIVEL);
    c.Net->SetVersion({21, 0, 0, 0}, true);
    TNetXi* brv = c.Net->GetNetTableParNom(u"INFORMATIONBASE");
    ASSERT_TRUE(Is<TNetInformationBaseBrvAvant22>(brv));
    TypeNetInformationBaseBrvAvant22 stocke{};
    TypeInformationBase lu{};
    ComPtr<IResultat> resultat;
    for (auto [ancien, nouveau] : {std::pair<uint8_t, TypeInfoBaseOperation>{61, IBO_CreationPROECO},
                                   {60, IBO_ConversionGrilleHoraire},
                                   {68, IBO_ImportAscii}}) {
        stocke.Operation = ancien;
        brv->StockeVersMemoire(&stocke, &lu, resultat, 0);
        EXPECT_EQ(lu.Operation, nouveau) << int(ancien);
    }

    // The marks product before 20: provenance and import code.
    c.Net->SetProduitEcriture(PVQ_VARENTA);
    c.Net->SetVersion({19, 0, 0, 0}, true);
    TNetXi* vrt = c.Net->GetNetTableParNom(u"INFORMATIONBASE");
    ASSERT_TRUE(Is<TNetInformationBaseVRTAvantBrivel>(vrt));
    auto lire = [&](TypeGenreProvenance AProvenance, const String& ACode) {
        TypeNetInformationBaseVRTAvantBrivel ancien{};
        ancien.Ident = 4;
        ancien.ProvenanceInfo = AProvenance;
        ancien.CodeImport.FLongueur = uint16_t(ACode.size());
        std::copy(ACode.begin(), ACode.end(), ancien.CodeImport.FCaracteres);
        ancien.Date = 45000;
        TypeInformationBase ligne{};
        vrt->StockeVersMemoire(&ancien, &ligne, resultat, 0);
        return ligne;
    };
    const TypeInformationBase conversion = lire(DepuisAncienFormat, u"-1: 7.2.1");
    EXPECT_EQ(conversion.ResultatOperation, IBR_Echec);
    EXPECT_EQ(conversion.Operation, IBO_Conversion);
    EXPECT_EQ(conversion.BaseInfo->NomApplication, u"VARENTA");
    EXPECT_EQ(conversion.BaseInfo->NoSousVersion, 2u);
    EXPECT_EQ(conversion.BaseInfo->NoRelease, 1u);
    EXPECT_EQ(conversion.ApplicationInfo->TypeAppli, IBTA_NonDefini);
    EXPECT_EQ(lire(DepuisVarenta, u"1121").Operation, IBO_ImportDisciplines);
    EXPECT_EQ(lire(DepuisVarenta, u"1122").Operation, IBO_NonDefini);
    EXPECT_EQ(lire(DepuisGEP, u"3").Operation, IBO_ImportGEPMajProf);
    EXPECT_EQ(lire(DepuisAncienFormat, u"8.x").BaseInfo->NomApplication, u"");
    EXPECT_EQ(lire(DepuisAncienFormat, u"8.x").BaseInfo->NoVersion, 8u);
    EXPECT_EQ(lire(DepuisAncienFormat, u"8.x").Date, 45000);
}

// A whole base in a file --------------------------------------------------------------------------

TEST(CatalogueBrv, ABaseIsWrittenAndReadBackSectionBySection) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("lycee.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    RemplirBaseCatalogueEssai(*a.BaseXi);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    // The first base keeps its file locked: the second reads a copy.
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(net_essai::Arbre(b.Lire(copie).get()), u"nil");
    ComparerBasesCatalogueEssai(*a.BaseXi, *b.BaseXi);
    b.Enregistrer();
    const TBytes second = LireFichierCatalogueEssai(copie);

    const TSqueletteEssai s1(premier), s2(second);
    const std::vector<String> attendus = SectionsBaseEssai();
    EXPECT_EQ(s1.Noms(), attendus);
    ASSERT_EQ(s2.Noms(), attendus);
    // The properties block describes the file written (its write date, and its identity card
    // naming the file as the base of origin): every other byte is the same.
    const TBytes grille = Octets().Chaine("GRL");
    auto apresProprietes = [&](const TBytes& AParametres) {
        return TBytes(std::search(AParametres.begin(), AParametres.end(), grille.begin(), grille.end()),
                      AParametres.end());
    };
    for (const String& element : attendus) {
        if (element != u"PARAMETRES") {
            EXPECT_EQ(s1.Element(element), s2.Element(element)) << ToUtf8(element);
        }
    }
    EXPECT_EQ(apresProprietes(s1.Element(u"PARAMETRES")), apresProprietes(s2.Element(u"PARAMETRES")));
    EXPECT_EQ(CarteIdentiteCatalogueEssai(*a.BaseXi)->NomBaseOriginal, u"lycee");
    EXPECT_EQ(CarteIdentiteCatalogueEssai(*b.BaseXi)->NomBaseOriginal, u"copie");
}

namespace {

// The number of rows a DATA section holds: after its marker, the stored name and the class
// of the table, and the size of its contents.
uint32_t NombreLignesSectionEssai(const TBytes& ASection) {
    size_t position = 0;
    auto entier = [&] {
        uint32_t v = 0;
        std::memcpy(&v, ASection.data() + position, 4);
        position += 4;
        return v;
    };
    for (int chaine = 0; chaine < 3; ++chaine) position += entier();
    entier();
    return entier();
}

} // namespace

// Every stored table of the whole base has rows.
TEST(CatalogueBrv, EveryTableOfTheWholeBaseHasRows) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("pleine.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    RemplirBaseCatalogueEssai(*a.BaseXi);
    a.Enregistrer();
    const TSqueletteEssai s(LireFichierCatalogueEssai(nom));
    std::string videsLues; // named in full, whatever their number
    for (const char16_t* table : cSectionsTablesEssai) {
        const TBytes section = s.Element(table);
        ASSERT_GT(section.size(), 12u) << ToUtf8(table);
        if (NombreLignesSectionEssai(section) == 0) videsLues += ToUtf8(table) + " ";
    }
    EXPECT_EQ(videsLues, "");
}

// Every table of the base is written into the file, but those whose rows only an import
// works with: the addresses read from the administration's pupil files, which no stored pupil
// points to, and the administration's guardians with their pupil links, whose rows carry no
// persistent ident for a stored reference to name.
TEST(CatalogueBrv, EveryTableOfTheBaseHasItsStoredFormButTheImportsWorkingTables) {
    TDossierBrvEssai dossier;
    TCoupleBrvEssai a;
    a.Creer(dossier.Nom("neuve.tlx"));
    std::set<const TXiClientServeur_*> stockees;
    for (int32_t i = 0; i < a.Net->NombreNetTables(); ++i) stockees.insert(a.Net->GetNetTableParNum(i)->Table());
    std::set<std::string> nonStockees;
    for (int32_t i = 0; i < a.BaseXi->NombreTables(); ++i) {
        const TXiClientServeur_* table = a.BaseXi->GetTableFromIndex(i);
        if (!stockees.count(table)) nonStockees.insert(ToUtf8(table->ClassName()));
    }
    EXPECT_EQ(nonStockees, (std::set<std::string>{"TXiCoordonneesMemoire", "TXiRelationEleveGEPResponsableGEP",
                                                   "TXiResponsableGEP"}));
}

// Every write describes the base in its properties: the date of the write and the identity
// card, which counts what the base holds and names the file as the base of origin; both are
// read back with the file.
TEST(CatalogueBrv, EveryWriteCarriesTheIdentityCardOfTheBase) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("college.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    RemplirBaseCatalogueEssai(*a.BaseXi);
    const TDateTime avant = Now();
    a.Enregistrer();
    const TParametresPropriete::TValeurs ecrites = a.BaseXi->ParametresPropriete()->Valeurs();
    EXPECT_GE(double(ecrites.DateDerniereModification), double(avant) - 1.0 / 86400);
    EXPECT_NE(ecrites.CarteIdentite.find(u"<CARTEIDENTITE><VERSION>BRIVEL20</VERSION>"), String::npos);
    const ComPtr<TCarteIdentiteBrv> carte = CarteIdentiteCatalogueEssai(*a.BaseXi);
    EXPECT_EQ(carte->NomBaseOriginal, u"college");
    EXPECT_EQ(double(carte->DateConstruction), double(a.BaseXi->Informations->DateDeConstruction()));
    EXPECT_GT(double(carte->DateEcriture), 0.0);

    const String copie = dossier.Nom("lue.tlx");
    EcrireFichierCatalogueEssai(copie, LireFichierCatalogueEssai(nom));
    TCoupleBrvEssai b;
    b.Lire(copie);
    EXPECT_EQ(b.BaseXi->ParametresPropriete()->Valeurs(), ecrites);
}

TEST(CatalogueBrv, TheExternalFilesSectionHasItsExactBytes) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("fichiers.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TypeFichierExterne f1{0, 1, u"é.jpg", 1234, u"0A"};
    TypeFichierExterne f2{0, 6, u"", 0, u""};
    a.BaseXi->FichiersExternes->CreerArticle(f1);
    a.BaseXi->FichiersExternes->CreerArticle(f2);
    a.Enregistrer();
    auto article = [](Octets& O, uint32_t AIdent, uint32_t AGenre, std::string_view AChemin, uint32_t ATaille,
                      std::string_view ASomme) {
        O.U32(0x69547241).U32(AIdent).U32(AGenre).Chaine(AChemin).U32(ATaille).U32(0).Chaine(ASomme);
    };
    Octets contenu;
    contenu.U32(2).I32(2);
    article(contenu, 1, 1, "\xC3\xA9.jpg", 1234, "0A");
    article(contenu, 2, 6, "", 0, "");
    const TBytes attendu =
        Octets().Chaine("DATA").Chaine("FICHIEREXTERNE").Chaine("TNetFichierExterne").I32(int32_t(contenu.B.size())).Bloc(contenu);
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(nom)).Element(u"FICHIEREXTERNE"), attendu);
}

// The log's rows are read straight into their rows and written straight from them: every field
// in order, ASCII and other texts alike; a base read back and saved again writes the same section.
TEST(CatalogueBrv, TheBaseInformationLogSectionHasItsExactBytesAndSavesAgainAsRead) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("journal.tlx");
    const String copie = dossier.Nom("journal-copie.tlx");
    TBytes section;
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TXiInformationBase& table = *a.BaseXi->Informations;
        table.Vider();
        TypeInformationBase ligne{};
        ligne.Ident = 7;
        ligne.Date = TDateTime(2.5);
        ligne.Operation = IBO_ImportSCO;
        ligne.ResultatOperation = IBR_Echec;
        ligne.ComplementInfo = u"Import \u00e9l\u00e8ves";
        ligne.ApplicationInfo = TypeInfoBaseApplication{{u"TLX", 22, 0, 1, 11}, u"", u"Titre 22",
                                                        TypeInfoBaseTypeApplication(3), IBP_SUISSE};
        ligne.BaseInfo = TypeInfoBaseVersion{u"B", 1, 2, 3, 4};
        table.CreerArticleSansControle(ligne);
        table.SetCompteurIdent(9);
        a.Enregistrer();
        Octets contenu;
        contenu.U32(9).I32(1).U32(0x69547241).U32(7).F64(2.5).U8(uint8_t(IBO_ImportSCO)).U8(uint8_t(IBR_Echec));
        contenu.Chaine("Import \xC3\xA9l\xC3\xA8ves").Chaine("TLX").U32(22).U32(0).U32(1).U32(11).Chaine("");
        contenu.U8(3).U8(uint8_t(IBP_SUISSE)).Chaine("Titre 22").Chaine("B").U32(1).U32(2).U32(3).U32(4);
        const TBytes attendu = Octets()
                                   .Chaine("DATA")
                                   .Chaine("INFORMATIONBASE")
                                   .Chaine("TNetInformationBase")
                                   .I32(int32_t(contenu.B.size()))
                                   .Bloc(contenu);
        section = TSqueletteEssai(LireFichierCatalogueEssai(nom)).Element(u"INFORMATIONBASE");
        EXPECT_EQ(section, attendu);
    }
    EcrireFichierCatalogueEssai(copie, LireFichierCatalogueEssai(nom));
    TCoupleBrvEssai b;
    b.Lire(copie);
    TXiInformationBase& lue = *b.BaseXi->Informations;
    ASSERT_EQ(lue.NombreArticles(), 1u);
    const TypeInformationBase& r = lue.GetArticleExistant(lue.NumeroDeIdent(7))->Contenu();
    EXPECT_EQ(r.ComplementInfo, u"Import \u00e9l\u00e8ves");
    EXPECT_EQ(r.ApplicationInfo->Version.NoRelease, 1u);
    EXPECT_TRUE(r.ApplicationInfo->IDNomProduit.empty());
    EXPECT_EQ(r.BaseInfo->NomApplication, u"B");
    EXPECT_EQ(lue.CompteurIdent(), 9u);
    // Saved again after a change and its undoing, so that the rows are written anew.
    const uint32_t numero = lue.NumeroDeIdent(7);
    TypeInformationBase change = r;
    change.ComplementInfo = u"autre";
    lue.ModifierArticle(numero, change);
    change.ComplementInfo = u"Import \u00e9l\u00e8ves";
    lue.ModifierArticle(numero, change);
    b.Enregistrer();
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(copie)).Element(u"INFORMATIONBASE"), section);
}

// A save that puts its image on disk while making it, piece after piece (here after every row),
// writes the sizes of its sections once they are known: the file is the one a save written whole
// gives, and reads back.
TEST(CatalogueBrv, ASaveWrittenWhileMadeGivesTheFileOfASaveWrittenWhole) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("progressive.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    RemplirBaseCatalogueEssai(*a.BaseXi);
    TXiInformationBase& journal = *a.BaseXi->Informations;
    TypeInformationBase ligne{};
    for (uint32_t i = 1; i <= 40; ++i) {
        ligne.Ident = journal.CompteurIdent() + 1;
        ligne.ComplementInfo = u"ligne " + FromUtf8(std::to_string(i));
        journal.CreerArticleSansControle(ligne);
        journal.SetCompteurIdent(ligne.Ident);
    }
    struct TSeuils {
        int64_t Morceau = TFichierNetBase::TailleMorceauImageProgressive;
        int32_t Articles = TNetXi::ArticlesParAvanceeImage;
        ~TSeuils() {
            TFichierNetBase::TailleMorceauImageProgressive = Morceau;
            TNetXi::ArticlesParAvanceeImage = Articles;
        }
    } seuils;
    TFichierNetBase::TailleMorceauImageProgressive = 1;
    TNetXi::ArticlesParAvanceeImage = 1;
    a.Enregistrer();
    const TBytes progressive = LireFichierCatalogueEssai(nom);
    TFichierNetBase::TailleMorceauImageProgressive = INT64_MAX;
    // A change and its undoing: the second save makes its image anew.
    const uint32_t numero = journal.NumeroDeIdent(ligne.Ident);
    ligne.ComplementInfo = u"autre";
    journal.ModifierArticle(numero, ligne);
    ligne.ComplementInfo = u"ligne 40";
    journal.ModifierArticle(numero, ligne);
    a.Enregistrer();
    const TBytes entiere = LireFichierCatalogueEssai(nom);

    const TSqueletteEssai s1(progressive), s2(entiere);
    ASSERT_EQ(s1.Noms(), s2.Noms());
    const TBytes grille = Octets().Chaine("GRL");
    auto apresProprietes = [&](const TBytes& AParametres) {
        return TBytes(std::search(AParametres.begin(), AParametres.end(), grille.begin(), grille.end()),
                      AParametres.end());
    };
    for (const String& element : s1.Noms()) {
        if (element != u"PARAMETRES") {
            EXPECT_EQ(s1.Element(element), s2.Element(element)) << ToUtf8(element);
        }
    }
    EXPECT_EQ(apresProprietes(s1.Element(u"PARAMETRES")), apresProprietes(s2.Element(u"PARAMETRES")));
    EXPECT_EQ(progressive.size(), entiere.size());

    const String copie = dossier.Nom("progressive-copie.tlx");
    EcrireFichierCatalogueEssai(copie, progressive);
    TCoupleBrvEssai b;
    EXPECT_EQ(net_essai::Arbre(b.Lire(copie).get()), u"nil");
    ComparerBasesCatalogueEssai(*a.BaseXi, *b.BaseXi);
}

// A report names its file by the external file's ident, whatever the file's number.
TEST(CatalogueBrv, TheImportReportsSectionHasItsExactBytesAndReadsBack) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("rapports.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        restantes_essai::RemplirRapportDImportEssai(*a.BaseXi); // the file keeps ident 2 in a freed numbering
        a.Enregistrer();
        Octets contenu;
        contenu.U32(1).I32(1);
        contenu.U32(0x69547241).U32(1).Chaine("\xC3\x89l\xC3\xA8ves").F64(2.5).U32(7).U32(2).U8(0x04);
        const TBytes attendu = Octets()
                                   .Chaine("DATA")
                                   .Chaine("RAPPORTDIMPORT")
                                   .Chaine("TNetRapportDImport")
                                   .I32(int32_t(contenu.B.size()))
                                   .Bloc(contenu);
        EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(nom)).Element(u"RAPPORTDIMPORT"), attendu);
    }
    TCoupleBrvEssai b;
    b.Lire(nom);
    TXiRapportDImport* rapports = b.BaseXi->XiRapportDImport();
    ASSERT_EQ(rapports->NombreArticles(), 1u);
    const TypeRapportDImport& lu = rapports->GetArticleExistant(rapports->PremierRapportDeLibelle(u"Élèves"))->Contenu();
    EXPECT_EQ(b.BaseXi->FichiersExternes->IdentDeNumero(lu.NumeroFichierExterne), 2u);
    EXPECT_TRUE(lu.ProduitsUtilisateurs.Contains(PVQ_TLX));
    EXPECT_TRUE(rapports->FichierDuRapportPresent(rapports->PremierRapportDeLibelle(u"Élèves")));
}

TEST(CatalogueBrv, TheContactBlockHasItsExactBytesInTheParameterSection) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("contact.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    a.BaseXi->Contact->SetIndicatifTelephonique(u"+31");
    a.Enregistrer();
    const TBytes parametres = TSqueletteEssai(LireFichierCatalogueEssai(nom)).Element(u"PARAMETRES");
    // The contact block, then the printing block: "PID" comes before, "IMP" after.
    const TBytes attendu = Octets().Chaine("CTCT").Chaine("+31").Chaine("IMP");
    EXPECT_NE(std::search(parametres.begin(), parametres.end(), attendu.begin(), attendu.end()), parametres.end());
    // The PARAM marker and its size frame the blocks, the properties first.
    const TBytes debut = Octets().Chaine("PARAM").I32(int32_t(parametres.size() - 13)).Chaine("PROP");
    EXPECT_TRUE(std::equal(debut.begin(), debut.end(), parametres.begin()));
}

// The text imports' settings live in a DATA section of their own, which older programs pass over,
// and only while one is off its default: a base that never changed them is written as before.
TEST(CatalogueBrv, TheTextImportsSettingsHaveADataSectionOnlyOffTheirDefaults) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("imports.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TParametresImportTexte* parametres = a.BaseXi->ParametresImportTexte();
    ASSERT_TRUE(parametres);
    EXPECT_FALSE(parametres->PonderationsEnSoixantiemes());
    a.Enregistrer();
    const TBytes parDefaut = LireFichierCatalogueEssai(nom);
    EXPECT_EQ(TSqueletteEssai(parDefaut).Noms(), SectionsBaseEssai());

    // A rolled back change leaves nothing; a change made then journalled survives the reading.
    ComPtr<ITransactionBase> transaction;
    a.BaseXi->DebuterTransaction(false, transaction);
    parametres->SetPonderationsEnSoixantiemes(true);
    transaction->Annuler();
    EXPECT_FALSE(parametres->PonderationsEnSoixantiemes());
    parametres->SetPonderationsEnSoixantiemes(true);
    const String journal = dossier.Nom("journal.tlx");
    EcrireFichierCatalogueEssai(journal, LireFichierCatalogueEssai(nom));
    {
        TCoupleBrvEssai b;
        EXPECT_EQ(net_essai::Arbre(b.Lire(journal).get()), u"nil");
        EXPECT_TRUE(b.BaseXi->ParametresImportTexte()->PonderationsEnSoixantiemes());
    }

    a.Enregistrer();
    const TSqueletteEssai avec(LireFichierCatalogueEssai(nom));
    std::vector<String> attendus = SectionsBaseEssai();
    attendus.push_back(u"PARAMIMPORTTEXTE");
    EXPECT_EQ(avec.Noms(), attendus);
    const TBytes section = Octets()
                               .Chaine("DATA")
                               .Chaine("PARAMIMPORTTEXTE")
                               .Chaine("TNetDonneeParametresImportTexte")
                               .I32(11)
                               .Chaine("IMPTXT")
                               .U8(1);
    EXPECT_EQ(avec.Element(u"PARAMIMPORTTEXTE"), section);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, avec.Octets);
    {
        TCoupleBrvEssai b;
        EXPECT_EQ(net_essai::Arbre(b.Lire(copie).get()), u"nil");
        EXPECT_TRUE(b.BaseXi->ParametresImportTexte()->PonderationsEnSoixantiemes());
    }
    // A base without the section reads the default, whatever the settings held before.
    const String ancienne = dossier.Nom("ancienne.tlx");
    EcrireFichierCatalogueEssai(ancienne, parDefaut);
    TCoupleBrvEssai c;
    c.BaseXi->ParametresImportTexte()->SetPonderationsEnSoixantiemes(true);
    EXPECT_EQ(net_essai::Arbre(c.Lire(ancienne).get()), u"nil");
    EXPECT_FALSE(c.BaseXi->ParametresImportTexte()->PonderationsEnSoixantiemes());
}

// Missing tables, skeletons, partial copies -----------------------------------------------------------

TEST(CatalogueBrv, TheSkeletonListsThePositionsAndSizesOfTheFile) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("squelette.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    RemplirBaseCatalogueEssai(*a.BaseXi);
    a.Enregistrer();
    a.BaseXi->Contact->SetIndicatifTelephonique(u"+32"); // a journalled change: one CMD section
    const TBytes octets = LireFichierCatalogueEssai(nom);
    const TSqueletteEssai s(octets);
    const auto& elements = s.Squelette->FElementsSquelette;
    ASSERT_EQ(elements.size(), SectionsBaseEssai().size() + 1);
    EXPECT_EQ(elements.back()->FNom, u"COMMANDES");
    EXPECT_EQ(elements.back()->FGenre, GES_Commandes);
    EXPECT_EQ(elements.front()->FGenre, GES_ParametresBase);
    // The elements follow one another from the end of the headers to the end of the file.
    int64_t position = 320;
    for (const auto& e : elements) {
        EXPECT_EQ(e->FDebut, position) << ToUtf8(e->FNom);
        position += e->FTaille;
    }
    EXPECT_EQ(position, int64_t(octets.size()));
    for (size_t i = 1; i + 1 < elements.size(); ++i) {
        const TBytes marque = Octets().Chaine("DATA").Chaine(ToUtf8(elements[i]->FNom));
        EXPECT_TRUE(std::equal(marque.begin(), marque.end(), octets.begin() + elements[i]->FDebut));
        EXPECT_EQ(elements[i]->FGenre, GES_NetDonnee);
    }
    const TBytes commande = Octets().Chaine("CMD");
    EXPECT_TRUE(std::equal(commande.begin(), commande.end(), octets.begin() + elements.back()->FDebut));
    EXPECT_EQ(int32_t{s.Squelette->FEnteteNetBase.NombreNetDonnees},
              int32_t(SectionsBaseEssai().size()) - 1); // a packed field: copied

    // With a splitter: 32 KiB blocks with their SHA-256 digests.
    ComPtr<IDecoupeurDonneesBrutes> decoupeur(new TDecoupeurDonneesBrutesStandard(64));
    auto avecBlocs = ConstruireSquelette(s.Formateur.get(), decoupeur.get());
    const TElementSquelette& parametres = *avecBlocs->FElementsSquelette.front();
    EXPECT_EQ(parametres.NombreEmpreintes(), int32_t((parametres.FTaille + 63) / 64));
    EXPECT_EQ(parametres.FInfosDonneesBrute.back().Taille, parametres.FTaille - 64 * (parametres.NombreEmpreintes() - 1));
    EXPECT_EQ(parametres.FInfosDonneesBrute.front().Empreinte.size(), 32u);
    EXPECT_EQ(avecBlocs->TailleEmpreinte(), 32u);
    EXPECT_EQ(avecBlocs->GetElement(int32_t(elements.size()) - 1)->NombreEmpreintes(), 0);
}

TEST(CatalogueBrv, APartialCopyWithoutATableReadsBackAndTheTableGetsItsInitialRows) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("complet.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    RemplirBaseCatalogueEssai(*a.BaseXi);
    a.Enregistrer();
    const TSqueletteEssai s(LireFichierCatalogueEssai(nom));

    TBinaryFormatter copie(TEncoding::UTF8(), true, new TMemoryStream, true);
    EcrireCopiePartielle(s.Formateur.get(), *s.Squelette, &copie, {u"ENTETE", u"TRAJETSITE", u"DISPONIBILITE"});
    const String partiel = dossier.Nom("partiel.tlx");
    EcrireFichierCatalogueEssai(partiel, net_essai::Contenu(*static_cast<TMemoryStream*>(copie.GetStream())));

    TCoupleBrvEssai b;
    b.Lire(partiel);
    // The external files and the settings are there; the headers are not, but the principal
    // one is made again.
    EXPECT_EQ(b.BaseXi->FichiersExternes->NombreArticles(), a.BaseXi->FichiersExternes->NombreArticles());
    EXPECT_TRUE(a.BaseXi->Contact->MemesValeurs(*b.BaseXi->Contact));
    ASSERT_EQ(b.BaseXi->Entetes->NombreArticles(), 1u);
    EXPECT_NE(b.BaseXi->Entetes->NumeroEntetePrincipal(), 0u);
    // The tables without initial rows stay empty; those the left-out rows named are read.
    EXPECT_EQ(b.BaseXi->XiTrajetSite()->NombreArticles(), 0u);
    EXPECT_EQ(b.BaseXi->XiDisponibilite()->NombreArticles(), 0u);
    EXPECT_EQ(b.BaseXi->XiSite()->NombreArticles(), a.BaseXi->XiSite()->NombreArticles());
    EXPECT_EQ(b.BaseXi->XiPrioriteRessourceGroupeDeSalles()->NombreArticles(),
              a.BaseXi->XiPrioriteRessourceGroupeDeSalles()->NombreArticles());
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(partiel)).Noms(),
              SectionsBaseEssai({u"ENTETE", u"TRAJETSITE", u"DISPONIBILITE"}));

    // A copy of some kinds only: the headers and the parameters.
    TBinaryFormatter entetes(TEncoding::UTF8(), true, new TMemoryStream, true);
    EcrireCopiePartielle(s.Formateur.get(), *s.Squelette, &entetes, {},
                         TypeGenresElementSquelette{GES_EnteteNetFichier, GES_ParametresBase});
    EXPECT_EQ(entetes.GetStream()->Size(), 276 + s.Squelette->GetElement(0)->FTaille);
}

// Changes of settings -------------------------------------------------------------------------------

TEST(CatalogueBrv, ASettingsChangeIsJournalledAndReplayedOnReading) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("journal.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        a.BaseXi->Contact->SetIndicatifTelephonique(u"+33");
        a.BaseXi->Statistiques->SetCompterTrousAutourDPClasse(true);
    }
    TCoupleBrvEssai b;
    b.Lire(nom);
    EXPECT_EQ(b.BaseXi->Contact->IndicatifTelephonique(), u"+33");
    EXPECT_TRUE(b.BaseXi->Statistiques->CompterTrousAutourDPClasse());
}

// The consultation block takes no change broadcast by another copy, but the replay of its own
// file's journal gives back a password committed since the last full save.
TEST(CatalogueBrv, AConsultationPasswordJournalledComesBackOnReadingButNotFromABroadcast) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("consultation.tlx");
    TBytes diffusion; // the journal's section: the bytes the clients receive
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        const size_t avant = LireFichierCatalogueEssai(nom).size();
        TypeMotDePasseChiffre motDePasse;
        motDePasse.DeChaine(u"consultation");
        a.BaseXi->ParametresMonoposte()->SetMotDePasse(motDePasse, 2);
        const TBytes octets = LireFichierCatalogueEssai(nom);
        ASSERT_GT(octets.size(), avant);
        diffusion.assign(octets.begin() + std::ptrdiff_t(avant), octets.end());
    }
    TCoupleBrvEssai b;
    b.Lire(nom);
    EXPECT_EQ(b.BaseXi->ParametresMonoposte()->MotDePasse(2).EnChaine(), u"consultation");
    EXPECT_TRUE(b.BaseXi->ParametresMonoposte()->MotDePasse(1).FValeurChiffree.empty());
    EXPECT_FALSE(TPorteeRejeuJournal::EnCours());

    TCoupleBrvEssai autre;
    autre.Creer(dossier.Nom("autre.tlx"));
    autre.Net->LectureEcritureCommandes()->LireCommandes(diffusion);
    EXPECT_TRUE(autre.BaseXi->ParametresMonoposte()->MotDePasse(2).FValeurChiffree.empty());
}

TEST(CatalogueBrv, RollingBackATransactionRestoresTheSettingsOfEachLevel) {
    TDossierBrvEssai dossier;
    TCoupleBrvEssai a;
    a.Creer(dossier.Nom("rollback.tlx"));
    a.BaseXi->Contact->SetIndicatifTelephonique(u"+31");
    ComPtr<ITransactionBase> externe, interne;
    a.BaseXi->DebuterTransaction(false, externe);
    a.BaseXi->Contact->SetIndicatifTelephonique(u"+32");
    a.BaseXi->Contact->SetIndicatifTelephonique(u"+33"); // the state before the first change is kept
    a.BaseXi->DebuterTransaction(false, interne);
    a.BaseXi->Contact->SetIndicatifTelephonique(u"+34");
    a.BaseXi->Statistiques->SetCompterTrousAutourDPProf(!a.BaseXi->Statistiques->CompterTrousAutourDPProf());
    const bool prof = a.BaseXi->Statistiques->CompterTrousAutourDPProf();
    interne->Annuler();
    EXPECT_EQ(a.BaseXi->Contact->IndicatifTelephonique(), u"+33");
    EXPECT_NE(a.BaseXi->Statistiques->CompterTrousAutourDPProf(), prof);
    externe->Annuler();
    EXPECT_EQ(a.BaseXi->Contact->IndicatifTelephonique(), u"+31");
}
