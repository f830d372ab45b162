#include "exchange/nationalxml/ArticlesDbSconetBEE.h"

#include "exchange/importdb/ChampString.h"
#include "exchange/importdb/Index.h"
#include "exchange/importdb/TablesTransitoires.h"
#include "exchange/nationalxml/ConversionBaseDbXML.h"
#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(TArticleDbSconetBEEParametres)
TLX_CLASS_IMPL(TArticleDbSconetBEEGeoPaysNationalite)
TLX_CLASS_IMPL(TArticleDbSconetBEEGeoDepartement)
TLX_CLASS_IMPL(TArticleDbSconetBEEGeoCommune)
TLX_CLASS_IMPL(TArticleDbSconetBEECommunUAJ)
TLX_CLASS_IMPL(TArticleDbSconetBEECommunAnneeScolaire)
TLX_CLASS_IMPL(TArticleDbSconetBEECommunPeriodePedagogique)
TLX_CLASS_IMPL(TArticleDbSconetBEECommunCalendrierFermeture)
TLX_CLASS_IMPL(TArticleDbSconetBEEEtabmtEtablissement)
TLX_CLASS_IMPL(TArticleDbSconetBEEEtabmtAcademie)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencModaliteElection)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencRegime)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencLienParente)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencProfession)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencProvenance)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencMotifSortie)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencStatutEleve)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencContrat)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencTypeEtablissement)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencBourse)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencSituationEmploi)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencMEF)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencMatiere)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencProgramme)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencOptionObligatoire)
TLX_CLASS_IMPL(TArticleDbSconetBEENomencPCSSituation)
TLX_CLASS_IMPL(TArticleDbSconetBEEStructMEFAppartenace)
TLX_CLASS_IMPL(TArticleDbSconetBEEStructDivision)
TLX_CLASS_IMPL(TArticleDbSconetBEEStructGroupe)
TLX_CLASS_IMPL(TArticleDbSconetBEEStructDivisionsAppartenance)
TLX_CLASS_IMPL(TArticleDbSconetBEEEleveAdresse)
TLX_CLASS_IMPL(TArticleDbSconetBEEEleveEleve)
TLX_CLASS_IMPL(TArticleDbSconetBEEEleveScolariteAnDernier)
TLX_CLASS_IMPL(TArticleDbSconetBEEEleveOptionEleve)
TLX_CLASS_IMPL(TArticleDbSconetBEEEleveOption)
TLX_CLASS_IMPL(TArticleDbSconetBEEEleveStructures)
TLX_CLASS_IMPL(TArticleDbSconetBEEEleveStructuresEleve)
TLX_CLASS_IMPL(TArticleDbSconetBEEEleveBourse)
TLX_CLASS_IMPL(TArticleDbSconetBEERespAdresse)
TLX_CLASS_IMPL(TArticleDbSconetBEERespPersonne)
TLX_CLASS_IMPL(TArticleDbSconetBEERespResponsableEleve)

void TArticleDbSconetBEEParametres::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
}

TDescriptionsChampsSconet TArticleDbSconetBEEParametres::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, nullptr, VS_Texte},       {2, u"UAJ", VS_Texte},       {3, u"ANNEE_SCOLAIRE", VS_Date},
        {4, u"DATE_EXPORT", VS_Date}, {5, u"HORODATAGE", VS_Date},
    };
    return kChamps;
}

void TArticleDbSconetBEEGeoPaysNationalite::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"PaysParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEEGeoPaysNationalite::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_PAYS", VS_Texte},
        {2, u"LIBELLE_COURT", VS_Texte},
        {3, u"LIBELLE_LONG", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEEGeoDepartement::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"DepartementParCodeInsee", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEEGeoDepartement::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_DEPARTEMENT_INSEE", VS_Texte},
        {2, u"CODE_DEPARTEMENT_MEN", VS_Texte},
        {3, u"CODE_ACADEMIE", VS_Texte},
        {4, u"LIBELLE_LONG", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEEGeoCommune::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"CommuneParCodeInsee", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEEGeoCommune::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_COMMUNE_INSEE", VS_Texte},
        {2, u"CODE_DEPARTEMENT_INSEE", VS_Texte},
        {3, u"LIBELLE_LONG", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEECommunUAJ::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
}

TDescriptionsChampsSconet TArticleDbSconetBEECommunUAJ::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"ETAB_UAJ_ID", VS_Texte},
        {2, u"NUM_SIREN", VS_Texte},
        {3, u"DENOM_PRINC", VS_Texte},
        {4, u"DENOM_COMPL", VS_Texte},
        {5, u"NOM_RESP", VS_Texte},
        {6, u"QUAL_RESP", VS_Texte},
        {7, u"LIGNE1_ADRESSE", VS_Texte},
        {8, u"LIGNE2_ADRESSE", VS_Texte},
        {9, u"LIGNE3_ADRESSE", VS_Texte},
        {10, u"LIGNE4_ADRESSE", VS_Texte},
        {11, u"BOITE_POST", VS_Texte},
        {12, u"COMMUNE_ETRANGERE", VS_Texte},
        {13, u"TELEPHONE", VS_Texte},
        {14, u"TELECOPIE", VS_Texte},
        {15, u"MEL_1", VS_Texte},
        {16, u"MEL_2", VS_Texte},
        {17, u"CODE_TYPE_ETAB", VS_Texte},
        {18, u"SECTEUR_CODE", VS_Texte},
        {19, u"CODE_POSTAL", VS_Texte},
        {20, u"CODE_COMMUNE_INSEE", VS_Reference, &TArticleDbSconetBEEGeoCommune::ClassInfo, false},
        {21, u"CODE_PAYS", VS_Reference, &TArticleDbSconetBEEGeoPaysNationalite::ClassInfo, false},
    };
    return kChamps;
}

void TArticleDbSconetBEECommunAnneeScolaire::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
}

TDescriptionsChampsSconet TArticleDbSconetBEECommunAnneeScolaire::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"DATE_DEBUT_ELEVE", VS_Date},
        {2, u"DATE_FIN_ELEVE", VS_Date},
        {3, u"DATE_DEBUT_PROF", VS_Date},
        {4, u"DATE_FIN_PROF", VS_Date},
    };
    return kChamps;
}

void TArticleDbSconetBEECommunPeriodePedagogique::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
}

TDescriptionsChampsSconet TArticleDbSconetBEECommunPeriodePedagogique::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_PERIODE", VS_Texte},      {2, u"DATE_DEBUT", VS_Date},      {3, u"DATE_FIN", VS_Date},
        {4, u"LL_PERIODE", VS_Texte},        {5, u"LL_ORIENTATION", VS_Texte}, {6, u"INDICE", VS_Texte},
        {7, u"CODE_TYPE_PERIODE", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEECommunCalendrierFermeture::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
}

TDescriptionsChampsSconet TArticleDbSconetBEECommunCalendrierFermeture::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"LC_MOTIF", VS_Texte}, {2, u"LL_MOTIF", VS_Texte},     {3, u"DATE_DEBUT", VS_Date},
        {4, u"DATE_FIN", VS_Date},  {5, u"LL_FERMETURE", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEEEtabmtEtablissement::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"EtabParCode", {2, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEEEtabmtEtablissement::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, nullptr, VS_Cardinal},
        {2, u"CODE_RNE", VS_Texte},
        {3, u"CODE_NATURE", VS_Texte},
        {4, u"CODE_TYPE_ETAB", VS_Texte},
        {5, u"CODE_SECTEUR", VS_Texte},
        {6, u"SIGLE", VS_Texte},
        {7, u"CODE_PAYS", VS_Texte},
        {8, u"DENOM_PRINC", VS_Texte},
        {9, u"DENOM_COMPL", VS_Texte},
        {10, u"MINISTERE", VS_Texte},
        {11, u"LIGNE1_ADRESSE", VS_Texte},
        {12, u"LIGNE2_ADRESSE", VS_Texte},
        {13, u"LIGNE3_ADRESSE", VS_Texte},
        {14, u"LIGNE4_ADRESSE", VS_Texte},
        {15, u"BOITE_POSTALE", VS_Texte},
        {16, u"CODE_COMMUNE_INSEE", VS_Texte},
        {17, u"CODE_POSTAL", VS_Texte},
        {18, u"COMMUNE_ETRANGERE", VS_Texte},
        {19, u"DATE_OUVERTURE", VS_Date},
        {20, u"DATE_FERMETURE", VS_Date},
        {21, u"MEL", VS_Texte},
        {22, u"TELEPHONE", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEEEtabmtAcademie::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
}

TDescriptionsChampsSconet TArticleDbSconetBEEEtabmtAcademie::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_ACADEMIE", VS_Texte},
    };
    return kChamps;
}

TTablesImbriqueesSconet TArticleDbSconetBEEEtabmtAcademie::TablesImbriquees() const {
    static const TTableImbriqueeSconet kTables[] = {
        {u"ETABLISSEMENTS", &TArticleDbSconetBEEEtabmtEtablissement::ClassInfo, false},
    };
    return kTables;
}

void TArticleDbSconetBEENomencModaliteElection::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"ModaliteParCodeParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEENomencModaliteElection::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_MODALITE_ELECT", VS_Texte},
        {2, u"LIBELLE_COURT", VS_Texte},
        {3, u"LIBELLE_LONG", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEENomencRegime::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"RegimeParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEENomencRegime::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_REGIME", VS_Texte},
        {2, u"LIBELLE_COURT", VS_Texte},
        {3, u"LIBELLE_LONG", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEENomencLienParente::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"ParenteParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEENomencLienParente::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_PARENTE", VS_Texte},
        {2, u"LIBELLE_COURT", VS_Texte},
        {3, u"LIBELLE_LONG", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEENomencProfession::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"ProfessionParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEENomencProfession::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_PROFESSION", VS_Texte},
        {2, u"LIBELLE_COURT", VS_Texte},
        {3, u"LIBELLE_LONG", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEENomencProvenance::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"ProvenanceParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEENomencProvenance::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_PROVENANCE", VS_Texte},
        {2, u"LIBELLE_COURT", VS_Texte},
        {3, u"LIBELLE_LONG", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEENomencMotifSortie::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"MotifSortieParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEENomencMotifSortie::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_MOTIF_SORTIE", VS_Texte},
        {2, u"LIBELLE_COURT", VS_Texte},
        {3, u"LIBELLE_LONG", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEENomencStatutEleve::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"StatutEleveParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEENomencStatutEleve::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_STATUT", VS_Texte},
        {2, u"LIBELLE_COURT", VS_Texte},
        {3, u"LIBELLE_LONG", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEENomencContrat::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"ContratParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEENomencContrat::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_CONTRAT", VS_Texte},
        {2, u"LIBELLE_COURT", VS_Texte},
        {3, u"LIBELLE_LONG", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEENomencTypeEtablissement::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"TypeEtabParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEENomencTypeEtablissement::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_TYPE_ETAB", VS_Texte},
        {2, u"LIBELLE_COURT", VS_Texte},
        {3, u"LIBELLE_LONG", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEENomencBourse::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"BourseParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEENomencBourse::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_BOURSE", VS_Texte},
        {2, u"LIBELLE_COURT", VS_Texte},
        {3, u"LIBELLE_LONG", VS_Texte},
        {4, u"BOURSE_NATIONALE", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEENomencSituationEmploi::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"SituationParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEENomencSituationEmploi::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_SITUATION", VS_Texte},
        {2, u"LIBELLE_COURT", VS_Texte},
        {3, u"LIBELLE_LONG", VS_Texte},
        {4, u"TRANS_SITUATION", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEENomencMEF::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"MEFParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEENomencMEF::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_MEF", VS_Texte},
        {2, u"FORMATION", VS_Texte},
        {3, u"SPECIALITE", VS_Texte},
        {4, u"LIBELLE_LONG", VS_Texte},
        {5, u"LIBELLE_EDITION", VS_Texte},
        {6, u"STATUT_MEF", VS_Texte},
        {7, u"MEF_RATTACHEMENT", VS_Texte},
        {8, u"CODE_MEFSTAT", VS_Texte},
        {9, u"NB_OPT_OBLIG", VS_Texte},
        {10, u"NB_OPT_MINI", VS_Texte},
        {11, u"RENFORCEMENT_LANGUES", VS_Texte},
        {12, u"INSCRIPTION_ETAB", VS_Texte},
        {13, u"MEF_ORIGINE", VS_Texte},
        {14, u"DATE_OUVERTURE", VS_Date},
        {15, u"DATE_FERMETURE", VS_Date},
    };
    return kChamps;
}

void TArticleDbSconetBEENomencMatiere::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"MatiereParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEENomencMatiere::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_MATIERE", VS_Texte}, {2, u"CODE_GESTION", VS_Texte},    {3, u"LIBELLE_COURT", VS_Texte},
        {4, u"LIBELLE_LONG", VS_Texte}, {5, u"LIBELLE_EDITION", VS_Texte}, {6, u"MATIERE_ETP", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEENomencProgramme::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
}

TDescriptionsChampsSconet TArticleDbSconetBEENomencProgramme::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_MEF", VS_Reference, &TArticleDbSconetBEENomencMEF::ClassInfo, true},
        {2, u"CODE_MATIERE", VS_Reference, &TArticleDbSconetBEENomencMatiere::ClassInfo, true},
        {3, u"CODE_MODALITE_ELECT", VS_Texte},
        {4, u"HORAIRE", VS_Reel},
    };
    return kChamps;
}

void TArticleDbSconetBEENomencOptionObligatoire::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
}

TDescriptionsChampsSconet TArticleDbSconetBEENomencOptionObligatoire::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_MEF", VS_Texte},
        {2, u"CODE_MATIERE", VS_Texte},
        {3, u"RANG_OPTION", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEENomencPCSSituation::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
}

TDescriptionsChampsSconet TArticleDbSconetBEENomencPCSSituation::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_PROFESSION", VS_Reference, &TArticleDbSconetBEENomencProfession::ClassInfo, true},
        {2, u"CODE_SITUATION", VS_Reference, &TArticleDbSconetBEENomencSituationEmploi::ClassInfo, true},
    };
    return kChamps;
}

void TArticleDbSconetBEEStructMEFAppartenace::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
}

TDescriptionsChampsSconet TArticleDbSconetBEEStructMEFAppartenace::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_MEF", VS_Reference, &TArticleDbSconetBEENomencMEF::ClassInfo, true},
        {2, nullptr, VS_Reference, &TArticleDbXMLSconet::ClassInfo, false},
        {3, nullptr, VS_Booleen},
    };
    return kChamps;
}

void TArticleDbSconetBEEStructDivision::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"StructureParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEEStructDivision::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_STRUCTURE", VS_Texte},
        {2, u"LIBELLE_LONG", VS_Texte},
        {3, u"CODE_CONTRAT", VS_Reference, &TArticleDbSconetBEENomencContrat::ClassInfo, false},
        {4, u"CODE_RNE", VS_Texte},
    };
    return kChamps;
}

TTablesImbriqueesSconet TArticleDbSconetBEEStructDivision::TablesImbriquees() const {
    static const TTableImbriqueeSconet kTables[] = {
        {u"MEFS_APPARTENANCE", &TArticleDbSconetBEEStructMEFAppartenace::ClassInfo, false},
    };
    return kTables;
}

void TArticleDbSconetBEEStructGroupe::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"GroupeParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEEStructGroupe::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_STRUCTURE", VS_Texte},
        {2, u"LIBELLE_LONG", VS_Texte},
        {3, u"CODE_CONTRAT", VS_Reference, &TArticleDbSconetBEENomencContrat::ClassInfo, false},
        {4, u"CODE_RNE", VS_Texte},
    };
    return kChamps;
}

TTablesImbriqueesSconet TArticleDbSconetBEEStructGroupe::TablesImbriquees() const {
    static const TTableImbriqueeSconet kTables[] = {
        {u"MEFS_APPARTENANCE", &TArticleDbSconetBEEStructMEFAppartenace::ClassInfo, false},
        {u"DIVISIONS_APPARTENANCE", &TArticleDbSconetBEEStructDivisionsAppartenance::ClassInfo, false},
    };
    return kTables;
}

void TArticleDbSconetBEEStructDivisionsAppartenance::DeclarerIndexArticle(TClasseArticle Self,
                                                                          TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
}

TDescriptionsChampsSconet TArticleDbSconetBEEStructDivisionsAppartenance::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"CODE_STRUCTURE", VS_Reference, &TArticleDbSconetBEEStructDivision::ClassInfo, true},
        {2, nullptr, VS_Reference, &TArticleDbSconetBEEStructGroupe::ClassInfo, false},
    };
    return kChamps;
}

void TArticleDbSconetBEEEleveAdresse::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"AdresseElParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEEEleveAdresse::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"ADRESSE_ID", VS_Texte},        {2, u"LIGNE1_ADRESSE", VS_Texte},
        {3, u"LIGNE2_ADRESSE", VS_Texte},    {4, u"LIGNE3_ADRESSE", VS_Texte},
        {5, u"LIGNE4_ADRESSE", VS_Texte},    {6, u"BOITE_POSTALE", VS_Texte},
        {7, u"COMMUNE_ETRANGERE", VS_Texte}, {8, u"CODE_POSTAL", VS_Texte},
        {9, u"CODE_PAYS", VS_Texte},         {10, u"CODE_COMMUNE_INSEE", VS_Texte},
        {11, u"LL_PAYS", VS_Texte},          {12, u"CODE_DEPARTEMENT", VS_Texte},
        {13, u"LIBELLE_POSTAL", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEEEleveEleve::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"EleveParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
    ATable->AjouterIndex(u"EleveParAdresseId", {21, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEEEleveEleve::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"ELEVE_ID", VS_Texte},
        {2, u"ELENOET", VS_Texte},
        {3, u"ID_NATIONAL", VS_Texte},
        {4, u"ID_PRV_ELE", VS_Texte},
        {5, u"ID_ELEVE_ETAB", VS_Texte},
        {6, u"NOM", VS_Texte},
        {7, u"PRENOM", VS_Texte},
        {8, u"PRENOM2", VS_Texte},
        {9, u"PRENOM3", VS_Texte},
        {10, u"DATE_NAISS", VS_Date},
        {11, u"DOUBLEMENT", VS_Texte},
        {12, u"TEL_PROFESSIONNEL", VS_Texte},
        {13, u"CODE_PAYS", VS_Reference, &TArticleDbSconetBEEGeoPaysNationalite::ClassInfo, false},
        {14, u"ACCEPTE_SMS", VS_Texte},
        {15, u"DATE_MODIFICATION", VS_Date},
        {16, u"DATE_SORTIE", VS_Date},
        {17, u"MEL", VS_Texte},
        {18, u"CODE_REGIME", VS_Reference, &TArticleDbSconetBEENomencRegime::ClassInfo, false},
        {19, u"DATE_ENTREE", VS_Date},
        {20, u"VILLE_NAISS", VS_Texte},
        {21, u"ADRESSE_ID", VS_Texte},
        {22, nullptr, VS_Reference, &TArticleDbSconetBEEEleveAdresse::ClassInfo, false},
        {23, u"CODE_MOTIF_SORTIE", VS_Reference, &TArticleDbSconetBEENomencMotifSortie::ClassInfo, false},
        {24, u"TEL_PERSONNEL", VS_Texte},
        {25, u"CODE_SEXE", VS_Texte},
        {26, u"TEL_PORTABLE", VS_Texte},
        {27, u"CODE_PAYS_NAT", VS_Reference, &TArticleDbSconetBEEGeoPaysNationalite::ClassInfo, false},
        {28, u"CODE_MEF", VS_Reference, &TArticleDbSconetBEENomencMEF::ClassInfo, false},
        {29, u"CODE_DEPARTEMENT_NAISS", VS_Reference, &TArticleDbSconetBEEGeoDepartement::ClassInfo, false},
        {30, u"CODE_COMMUNE_INSEE_NAISS", VS_Reference, &TArticleDbSconetBEEGeoCommune::ClassInfo, false},
        {31, u"ADHESION_TRANSPORT", VS_Texte},
        {32, u"CODE_PROVENANCE", VS_Reference, &TArticleDbSconetBEENomencProvenance::ClassInfo, false},
    };
    return kChamps;
}

TTablesImbriqueesSconet TArticleDbSconetBEEEleveEleve::TablesImbriquees() const {
    static const TTableImbriqueeSconet kTables[] = {
        {u"SCOLARITE_AN_DERNIER", &TArticleDbSconetBEEEleveScolariteAnDernier::ClassInfo, true},
    };
    return kTables;
}

void TArticleDbSconetBEEEleveScolariteAnDernier::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
}

TDescriptionsChampsSconet TArticleDbSconetBEEEleveScolariteAnDernier::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, nullptr, VS_Reference, &TArticleDbSconetBEEEleveEleve::ClassInfo, false},
        {2, u"CODE_MEF", VS_Reference, &TArticleDbSconetBEENomencMEF::ClassInfo, false},
        {3, u"CODE_STRUCTURE", VS_Texte},
        {4, u"CODE_RNE", VS_Texte},
        {5, u"CODE_NATURE", VS_Texte},
        {6, u"SIGLE", VS_Texte},
        {7, u"DENOM_PRINC", VS_Texte},
        {8, u"DENOM_COMPL", VS_Texte},
        {9, u"LIGNE1_ADRESSE", VS_Texte},
        {10, u"LIGNE2_ADRESSE", VS_Texte},
        {11, u"LIGNE3_ADRESSE", VS_Texte},
        {12, u"LIGNE4_ADRESSE", VS_Texte},
        {13, u"BOITE_POSTALE", VS_Texte},
        {14, u"COMMUNE_ETRANGERE", VS_Texte},
        {15, u"MEL", VS_Texte},
        {16, u"TELEPHONE", VS_Texte},
        {17, u"CODE_COMMUNE_INSEE", VS_Texte},
        {18, u"LL_COMMUNE_INSEE", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEEEleveOptionEleve::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
}

TDescriptionsChampsSconet TArticleDbSconetBEEEleveOptionEleve::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, nullptr, VS_Reference, &TArticleDbSconetBEEEleveEleve::ClassInfo, false},
        {2, u"NUM_OPTION", VS_Texte},
        {3, u"CODE_MODALITE_ELECT", VS_Reference, &TArticleDbSconetBEENomencModaliteElection::ClassInfo,
         false},
        {4, u"CODE_MATIERE", VS_Reference, &TArticleDbSconetBEENomencMatiere::ClassInfo, false},
    };
    return kChamps;
}

void TArticleDbSconetBEEEleveOption::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
}

TDescriptionsChampsSconet TArticleDbSconetBEEEleveOption::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"ELEVE_ID", VS_Texte},
        {2, u"ELENOET", VS_Texte},
    };
    return kChamps;
}

TTablesImbriqueesSconet TArticleDbSconetBEEEleveOption::TablesImbriquees() const {
    static const TTableImbriqueeSconet kTables[] = {
        {u"OPTIONS_ELEVE", &TArticleDbSconetBEEEleveOptionEleve::ClassInfo, true},
    };
    return kTables;
}

void TArticleDbSconetBEEEleveStructures::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"IndexBEEEleveStructuresParNumeroEleve", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEEEleveStructures::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, nullptr, VS_Reference, &TArticleDbSconetBEEEleveEleve::ClassInfo, false},
        {2, u"CODE_STRUCTURE", VS_Texte},
        {3, u"TYPE_STRUCTURE", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEEEleveStructuresEleve::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
}

TDescriptionsChampsSconet TArticleDbSconetBEEEleveStructuresEleve::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"ELEVE_ID", VS_Texte},
        {2, u"ELENOET", VS_Texte},
    };
    return kChamps;
}

TTablesImbriqueesSconet TArticleDbSconetBEEEleveStructuresEleve::TablesImbriquees() const {
    static const TTableImbriqueeSconet kTables[] = {
        {u"STRUCTURE", &TArticleDbSconetBEEEleveStructures::ClassInfo, true},
    };
    return kTables;
}

void TArticleDbSconetBEEEleveBourse::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
}

TDescriptionsChampsSconet TArticleDbSconetBEEEleveBourse::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"ELEVE_ID", VS_Texte},
        {2, u"ELENOET", VS_Texte},
        {3, u"CODE_BOURSE", VS_Reference, &TArticleDbSconetBEENomencBourse::ClassInfo, false},
    };
    return kChamps;
}

void TArticleDbSconetBEERespAdresse::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"AdresseParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEERespAdresse::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"ADRESSE_ID", VS_Texte},        {2, u"LIGNE1_ADRESSE", VS_Texte},
        {3, u"LIGNE2_ADRESSE", VS_Texte},    {4, u"LIGNE3_ADRESSE", VS_Texte},
        {5, u"LIGNE4_ADRESSE", VS_Texte},    {6, u"BOITE_POSTALE", VS_Texte},
        {7, u"COMMUNE_ETRANGERE", VS_Texte}, {8, u"CODE_POSTAL", VS_Texte},
        {9, u"CODE_PAYS", VS_Texte},         {10, u"CODE_COMMUNE_INSEE", VS_Texte},
        {11, u"LL_PAYS", VS_Texte},          {12, u"CODE_DEPARTEMENT", VS_Texte},
        {13, u"LIBELLE_POSTAL", VS_Texte},
    };
    return kChamps;
}

void TArticleDbSconetBEERespPersonne::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
    ATable->AjouterIndex(u"PersonneParCode", {1, dtTriCroissant, 0}, ruiSansRegle);
    ATable->AjouterIndex(u"PersonneParAdresseId", {13, dtTriCroissant, 0}, ruiSansRegle);
}

TDescriptionsChampsSconet TArticleDbSconetBEERespPersonne::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"PERSONNE_ID", VS_Texte},
        {2, u"ID_PRV_PER", VS_Texte},
        {3, u"LC_CIVILITE", VS_Texte},
        {4, u"LL_CIVILITE", VS_Texte},
        {5, u"NOM", VS_Texte},
        {6, u"PRENOM", VS_Texte},
        {7, u"TEL_PERSONNEL", VS_Texte},
        {8, u"TEL_PORTABLE", VS_Texte},
        {9, u"ACCEPTE_SMS", VS_Texte},
        {10, u"TEL_PROFESSIONNEL", VS_Texte},
        {11, u"MEL", VS_Texte},
        {12, u"COMMUNICATION_ADRESSE", VS_Texte},
        {13, u"ADRESSE_ID", VS_Texte},
        {14, nullptr, VS_Reference, &TArticleDbSconetBEERespAdresse::ClassInfo, false},
        {15, u"CODE_PROFESSION", VS_Reference, &TArticleDbSconetBEENomencProfession::ClassInfo, false},
    };
    return kChamps;
}

void TArticleDbSconetBEERespResponsableEleve::DeclarerIndexArticle(TClasseArticle Self, TTable* ATable) {
    TArticleDbXML::DeclarerIndexArticle(Self, ATable);
}

TDescriptionsChampsSconet TArticleDbSconetBEERespResponsableEleve::DescriptionChamps() const {
    static const TDescriptionChampSconet kChamps[] = {
        {1, u"ELEVE_ID", VS_Reference, &TArticleDbSconetBEEEleveEleve::ClassInfo, false},
        {2, u"PERSONNE_ID", VS_Reference, &TArticleDbSconetBEERespPersonne::ClassInfo, false},
        {3, u"RESP_LEGAL", VS_Texte},
        {4, u"CODE_PARENTE", VS_Reference, &TArticleDbSconetBEENomencLienParente::ClassInfo, false},
        {5, u"RESP_FINANCIER", VS_Texte},
        {6, u"PERS_PAIEMENT", VS_Texte},
        {7, u"PERS_CONTACT", VS_Texte},
    };
    return kChamps;
}

namespace articles_db_sconet_bee {
constexpr const char16_t* RS_ImpossibleLierParent = u"%s - Impossible de lier au parent";

// Every article of the class of AClasseLiee read so far whose field AChampId holds AArticle's
// identifier (its field 1) designates AArticle in field AChampLien.
void LierParAdresse(TArticleDbXML* AArticle, TClasseArticle AClasseLiee, const char16_t* ANomIndex,
                    int32_t AChampId, int32_t AChampLien) {
    TTableDbXML* table = AArticle->Base ? AArticle->Base->TableDeClasse(AClasseLiee) : nullptr;
    if (!table) return;
    table->SetEtat(EI_Valide);
    const int32_t index = table->GetNumeroIndexParNom(ANomIndex);
    if (index == IndiceArticleNul) return;
    // Read in place: only the linked table changes below.
    const String& identifiant = AArticle->GetChampStringEnPlace(1);
    if (identifiant.empty()) return;
    // The articles from the first key not below the identifier, in index order, while their
    // identifier is exactly this one: the link written into each in place (it leaves their place
    // in the index unchanged). An index of the identifier alone is searched with the text
    // itself; another with a transient article holding it.
    TypeResultatRecherche r;
    int32_t position;
    TIndex* parId = table->IndexNumero(index);
    if (parId && parId->Composants.size() == 1 && parId->Composants[0].NumeroChamp == AChampId &&
        parId->Composants[0].Champ->InheritsFrom(&TChampString::ClassInfo)) {
        r = parId->ChercherPositionCle(&identifiant, position);
    } else {
        auto* lie =
            static_cast<TArticleAvecChamp*>(CreerArticleTransitoire(AClasseLiee, nullptr, IndiceArticleNul));
        if (!lie) return;
        lie->SetChampString(AChampId, identifiant);
        position = table->Chercher(lie, index, r);
        if (lie->EstValide()) lie->Recycler();
    }
    TypeReferenceArticle reference;
    AArticle->GetReference(reference);
    auto* champId = dynamic_cast<TChampString*>(table->GetChamp(AChampId));
    while (r != rrPasTrouve && champId) {
        const TypeIndiceArticle numero = table->NumeroALaPosition(position++, index);
        if (numero == IndiceArticleNul || champId->ValeurEnPlace(numero - 1) != identifiant) break;
        // A pupil that cannot be written keeps no link.
        table->ModifierReference(numero, AChampLien, reference);
    }
}

// The reference of the pupil whose key is the text of field 1 of the enclosing article; null
// when none.
TypeReferenceArticle EleveDuParent(TArticleDbXML* AArticle, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TArticleDbXML* parent = AArticle->ArticleParent;
    if (!parent) return ReferenceArticleNulle;
    // Read in place: the search below changes no column of the enclosing article's table.
    const String& cle = parent->GetChampStringEnPlace(1);
    // The siblings found it already: no pupil is read inside the enclosing element.
    TArticleDbXML::TCleTrouvee& trouvee = parent->CleTrouvee;
    if (!EstReferenceNulle(trouvee.Reference) && trouvee.Cle == cle) return trouvee.Reference;
    const TypeReferenceArticle eleve = TConversionBaseDbXML::GetReference(
        cle, &TArticleDbSconetBEEEleveEleve::ClassInfo, AErreur, AArticle->Base, false);
    if (!EstReferenceNulle(eleve)) trouvee = {cle, eleve};
    return eleve;
}
} // namespace articles_db_sconet_bee

void TArticleDbSconetBEEParametres::SetNoeudRacine(const String& ANom) {
    SetNoeudRacineParam(ANom);
}

void TArticleDbSconetBEEEtabmtEtablissement::LierAuParent(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (auto* academie = dynamic_cast<TArticleDbSconetBEEEtabmtAcademie*>(ArticleParent))
        SetNumeroAcademie(uint32_t(academie->GetNumero()));
}

void TArticleDbSconetBEEStructMEFAppartenace::LierAuParent(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (!dynamic_cast<TArticleDbSconetBEEStructDivision*>(ArticleParent) &&
        !dynamic_cast<TArticleDbSconetBEEStructGroupe*>(ArticleParent))
        return;
    SetStructure(static_cast<TArticleDbXMLSconet*>(ArticleParent));
    SetEstGroupe(dynamic_cast<TArticleDbSconetBEEStructGroupe*>(ArticleParent) != nullptr);
}

void TArticleDbSconetBEEStructDivisionsAppartenance::LierAuParent(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (auto* groupe = dynamic_cast<TArticleDbSconetBEEStructGroupe*>(ArticleParent)) SetGroupe(groupe);
}

void TArticleDbSconetBEEEleveScolariteAnDernier::LierAuParent(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (auto* eleve = dynamic_cast<TArticleDbSconetBEEEleveEleve*>(ArticleParent)) SetEleve(eleve);
}

void TArticleDbSconetBEEEleveOptionEleve::LierAuParent(ComPtr<IErreurStatut>& AErreur) {
    ComPtr<IErreurStatut> introuvable;
    const TypeReferenceArticle eleve = articles_db_sconet_bee::EleveDuParent(this, introuvable);
    if (introuvable && Base) Base->JournaliserResultat(introuvable.get());
    if (EstReferenceNulle(eleve)) {
        AErreur = ErreurStatutDbXML(Format(articles_db_sconet_bee::RS_ImpossibleLierParent, ClassName()),
                                    statut_db_xml::ErreurJournalisee);
        return;
    }
    SetChampValeurReference(1, eleve); // the pupil
    AErreur = nullptr;
}

void TArticleDbSconetBEEEleveStructures::LierAuParent(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (!ArticleParent) return;
    const TypeReferenceArticle eleve = articles_db_sconet_bee::EleveDuParent(this, AErreur);
    if (EstReferenceNulle(eleve)) {
        if (!AErreur)
            AErreur = ErreurStatutDbXML(Format(articles_db_sconet_bee::RS_ImpossibleLierParent, ClassName()),
                                        statut_db_xml::ErreurJournalisee);
        return;
    }
    SetChampValeurReference(1, eleve); // the pupil
}

void TArticleDbSconetBEEEleveAdresse::Terminer(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    articles_db_sconet_bee::LierParAdresse(this, &TArticleDbSconetBEEEleveEleve::ClassInfo,
                                           u"EleveParAdresseId", 21, 22);
}

void TArticleDbSconetBEERespAdresse::Terminer(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    articles_db_sconet_bee::LierParAdresse(this, &TArticleDbSconetBEERespPersonne::ClassInfo,
                                           u"PersonneParAdresseId", 13, 14);
}
