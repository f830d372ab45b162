#pragma once
// The record classes of the SIECLE exports: one per element holding one record, its fields
// numbered from 1 in the order of the export (field 0 is NumeroArticleTableXi), with the element
// of each field, its kind of value, and for a reference the class whose key the text names.
// A reference filled by the class itself (no element) is set when the article is linked to
// its parent or by the addresses of the file.

#include "exchange/nationalxml/ArticleDbXMLSconet.h"

class TArticleDbSconetBEEParametres;
class TArticleDbSconetBEEGeoPaysNationalite;
class TArticleDbSconetBEEGeoDepartement;
class TArticleDbSconetBEEGeoCommune;
class TArticleDbSconetBEECommunUAJ;
class TArticleDbSconetBEECommunAnneeScolaire;
class TArticleDbSconetBEECommunPeriodePedagogique;
class TArticleDbSconetBEECommunCalendrierFermeture;
class TArticleDbSconetBEEEtabmtEtablissement;
class TArticleDbSconetBEEEtabmtAcademie;
class TArticleDbSconetBEENomencModaliteElection;
class TArticleDbSconetBEENomencRegime;
class TArticleDbSconetBEENomencLienParente;
class TArticleDbSconetBEENomencProfession;
class TArticleDbSconetBEENomencProvenance;
class TArticleDbSconetBEENomencMotifSortie;
class TArticleDbSconetBEENomencStatutEleve;
class TArticleDbSconetBEENomencContrat;
class TArticleDbSconetBEENomencTypeEtablissement;
class TArticleDbSconetBEENomencBourse;
class TArticleDbSconetBEENomencSituationEmploi;
class TArticleDbSconetBEENomencMEF;
class TArticleDbSconetBEENomencMatiere;
class TArticleDbSconetBEENomencProgramme;
class TArticleDbSconetBEENomencOptionObligatoire;
class TArticleDbSconetBEENomencPCSSituation;
class TArticleDbSconetBEEStructMEFAppartenace;
class TArticleDbSconetBEEStructDivision;
class TArticleDbSconetBEEStructGroupe;
class TArticleDbSconetBEEStructDivisionsAppartenance;
class TArticleDbSconetBEEEleveAdresse;
class TArticleDbSconetBEEEleveEleve;
class TArticleDbSconetBEEEleveScolariteAnDernier;
class TArticleDbSconetBEEEleveOptionEleve;
class TArticleDbSconetBEEEleveOption;
class TArticleDbSconetBEEEleveStructures;
class TArticleDbSconetBEEEleveStructuresEleve;
class TArticleDbSconetBEEEleveBourse;
class TArticleDbSconetBEERespAdresse;
class TArticleDbSconetBEERespPersonne;
class TArticleDbSconetBEERespResponsableEleve;

class TArticleDbSconetBEEParametres : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEEParametres, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, NoeudRacineParam, String), (2, ParametresUAJ, String),
                       (3, ParametresAnneeScolaire, TDateTime), (4, ParametresDateExport, TDateTime),
                       (5, ParametresHorodatage, TDateTime))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    // Field 1 takes the root element of the file.
    void SetNoeudRacine(const String& ANom) override;
};

class TArticleDbSconetBEEGeoPaysNationalite : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEEGeoPaysNationalite, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodePays, String), (2, LibelleCourt, String), (3, LibelleLong, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"PAYS_NATIONALITE"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"PaysParCode"; }
};

class TArticleDbSconetBEEGeoDepartement : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEEGeoDepartement, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeDepartementInsee, String), (2, CodeDepartementMen, String),
                       (3, CodeAcademie, String), (4, LibelleLong, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"DEPARTEMENT"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"DepartementParCodeInsee"; }
};

class TArticleDbSconetBEEGeoCommune : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEEGeoCommune, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeCommuneInsee, String), (2, CodeDepartementInsee, String),
                       (3, LibelleLong, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"COMMUNE"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"CommuneParCodeInsee"; }
};

class TArticleDbSconetBEECommunUAJ : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEECommunUAJ, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, EtabUAJId, String), (2, NumSiren, String), (3, DenomPrinc, String),
                       (4, DenomCompl, String), (5, NomResp, String), (6, QualResp, String),
                       (7, Ligne1Adresse, String), (8, Ligne2Adresse, String), (9, Ligne3Adresse, String),
                       (10, Ligne4Adresse, String), (11, BoitePost, String), (12, CommuneEtrangere, String),
                       (13, Telephone, String), (14, Telecopie, String), (15, Mel1, String),
                       (16, Mel2, String), (17, CodeTypeEtab, String), (18, SecteurCode, String),
                       (19, CodePostal, String), (20, CommuneInsee, TArticleDbSconetBEEGeoCommune*),
                       (21, Pays, TArticleDbSconetBEEGeoPaysNationalite*))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
};

class TArticleDbSconetBEECommunAnneeScolaire : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEECommunAnneeScolaire, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, DateDebutEleve, TDateTime), (2, DateFinEleve, TDateTime),
                       (3, DateDebutProf, TDateTime), (4, DateFinProf, TDateTime))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
};

class TArticleDbSconetBEECommunPeriodePedagogique : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEECommunPeriodePedagogique, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodePeriode, String), (2, DateDebut, TDateTime), (3, DateFin, TDateTime),
                       (4, LLPeriode, String), (5, LLOrientation, String), (6, Indice, String),
                       (7, CodeTypePeriode, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"PERIODE_PEDAGOGIQUE"; }
};

class TArticleDbSconetBEECommunCalendrierFermeture : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEECommunCalendrierFermeture, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, MotifLibelleCourt, String), (2, MotifLibelleLong, String),
                       (3, DateDebut, TDateTime), (4, DateFin, TDateTime), (5, LibelleFermeture, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"CALENDRIER_FERMETURE"; }
};

class TArticleDbSconetBEEEtabmtEtablissement : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEEEtabmtEtablissement, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, NumeroAcademie, uint32_t), (2, CodeRNE, String), (3, CodeNature, String),
                       (4, CodeTypeEtab, String), (5, CodeSecteur, String), (6, Sigle, String),
                       (7, CodePays, String), (8, DenomPrinc, String), (9, DenomCompl, String),
                       (10, Ministere, String), (11, Ligne1Adresse, String), (12, Ligne2Adresse, String),
                       (13, Ligne3Adresse, String), (14, Ligne4Adresse, String), (15, BoitePostale, String),
                       (16, CodeCommuneInsee, String), (17, CodePostal, String),
                       (18, CommuneEtrangere, String), (19, DateOuverture, TDateTime),
                       (20, DateFermeture, TDateTime), (21, Mel, String), (22, Telephone, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"ETABLISSEMENT"; }
    int32_t ChampCle() const override { return 2; }
    const char16_t* NomIndexCle() const override { return u"EtabParCode"; }
    void LierAuParent(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleDbSconetBEEEtabmtAcademie : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEEEtabmtAcademie, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeAcademie, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"ACADEMIE"; }
    TTablesImbriqueesSconet TablesImbriquees() const override;
};

class TArticleDbSconetBEENomencModaliteElection : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEENomencModaliteElection, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeModaliteElect, String), (2, LibelleCourt, String), (3, LibelleLong, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"MODALITE_ELECTION"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"ModaliteParCodeParCode"; }
};

class TArticleDbSconetBEENomencRegime : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEENomencRegime, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeRegime, String), (2, LibelleCourt, String), (3, LibelleLong, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"REGIME"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"RegimeParCode"; }
};

class TArticleDbSconetBEENomencLienParente : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEENomencLienParente, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeParente, String), (2, LibelleCourt, String), (3, LibelleLong, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"LIEN_PARENTE"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"ParenteParCode"; }
};

class TArticleDbSconetBEENomencProfession : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEENomencProfession, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeProfession, String), (2, LibelleCourt, String), (3, LibelleLong, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"PROFESSION"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"ProfessionParCode"; }
};

class TArticleDbSconetBEENomencProvenance : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEENomencProvenance, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeProvenance, String), (2, LibelleCourt, String), (3, LibelleLong, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"PROVENANCE"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"ProvenanceParCode"; }
};

class TArticleDbSconetBEENomencMotifSortie : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEENomencMotifSortie, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeMotifSortie, String), (2, LibelleCourt, String), (3, LibelleLong, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"MOTIF_SORTIE"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"MotifSortieParCode"; }
};

class TArticleDbSconetBEENomencStatutEleve : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEENomencStatutEleve, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeStatut, String), (2, LibelleCourt, String), (3, LibelleLong, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"STATUT_ELEVE"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"StatutEleveParCode"; }
};

class TArticleDbSconetBEENomencContrat : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEENomencContrat, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeContrat, String), (2, LibelleCourt, String), (3, LibelleLong, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"CONTRAT"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"ContratParCode"; }
};

class TArticleDbSconetBEENomencTypeEtablissement : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEENomencTypeEtablissement, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeTypeEtab, String), (2, LibelleCourt, String), (3, LibelleLong, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"TYPE_ETABLISSEMENT"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"TypeEtabParCode"; }
};

class TArticleDbSconetBEENomencBourse : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEENomencBourse, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeBourse, String), (2, LibelleCourt, String), (3, LibelleLong, String),
                       (4, BourseNationale, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"BOURSE"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"BourseParCode"; }
};

class TArticleDbSconetBEENomencSituationEmploi : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEENomencSituationEmploi, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeSituation, String), (2, LibelleCourt, String), (3, LibelleLong, String),
                       (4, TransSituation, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"SITUATION_EMPLOI"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"SituationParCode"; }
};

class TArticleDbSconetBEENomencMEF : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEENomencMEF, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeMEF, String), (2, Formation, String), (3, Specialite, String),
                       (4, LibelleLong, String), (5, LibelleEdition, String), (6, StatutMEF, String),
                       (7, MEFRattachement, String), (8, CodeMEFStat, String), (9, NbOptOblig, String),
                       (10, NbOptMini, String), (11, RenforcementLangues, String),
                       (12, InscriptionEtab, String), (13, MEFOrigine, String),
                       (14, DateOuverture, TDateTime), (15, DateFermeture, TDateTime))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"MEF"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"MEFParCode"; }
};

class TArticleDbSconetBEENomencMatiere : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEENomencMatiere, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeMatiere, String), (2, CodeGestion, String), (3, LibelleCourt, String),
                       (4, LibelleLong, String), (5, LibelleEdition, String), (6, MatiereETP, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"MATIERE"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"MatiereParCode"; }
};

class TArticleDbSconetBEENomencProgramme : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEENomencProgramme, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, MEF, TArticleDbSconetBEENomencMEF*),
                       (2, Matiere, TArticleDbSconetBEENomencMatiere*), (3, CodeModaliteElection, String),
                       (4, Horaire, double))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"PROGRAMME"; }
};

class TArticleDbSconetBEENomencOptionObligatoire : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEENomencOptionObligatoire, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeMEF, String), (2, CodeMatiere, String), (3, RangOption, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"OPTION_OBLIGATOIRE"; }
};

class TArticleDbSconetBEENomencPCSSituation : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEENomencPCSSituation, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, Profession, TArticleDbSconetBEENomencProfession*),
                       (2, Situation, TArticleDbSconetBEENomencSituationEmploi*))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"PCS_SITUATION"; }
};

class TArticleDbSconetBEEStructMEFAppartenace : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEEStructMEFAppartenace, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, MEF, TArticleDbSconetBEENomencMEF*), (2, Structure, TArticleDbXMLSconet*),
                       (3, EstGroupe, bool))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"MEF_APPARTENANCE"; }
    void LierAuParent(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleDbSconetBEEStructDivision : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEEStructDivision, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeStructure, String), (2, LibelleLong, String),
                       (3, Contrat, TArticleDbSconetBEENomencContrat*), (4, CodeRNE, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"DIVISION"; }
    TTablesImbriqueesSconet TablesImbriquees() const override;
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"StructureParCode"; }
};

class TArticleDbSconetBEEStructGroupe : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEEStructGroupe, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, CodeStructure, String), (2, LibelleLong, String),
                       (3, Contrat, TArticleDbSconetBEENomencContrat*), (4, CodeRNE, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"GROUPE"; }
    TTablesImbriqueesSconet TablesImbriquees() const override;
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"GroupeParCode"; }
};

class TArticleDbSconetBEEStructDivisionsAppartenance : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEEStructDivisionsAppartenance, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, Structure, TArticleDbSconetBEEStructDivision*),
                       (2, Groupe, TArticleDbSconetBEEStructGroupe*))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"DIVISION_APPARTENANCE"; }
    void LierAuParent(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleDbSconetBEEEleveAdresse : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEEEleveAdresse, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, AdresseId, String), (2, Ligne1Adresse, String), (3, Ligne2Adresse, String),
                       (4, Ligne3Adresse, String), (5, Ligne4Adresse, String), (6, BoitePostale, String),
                       (7, CommuneEtrangere, String), (8, CodePostal, String), (9, CodePays, String),
                       (10, CodeCommuneInsee, String), (11, LLPays, String), (12, CodeDepartement, String),
                       (13, LibellePostal, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"ADRESSE"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"AdresseElParCode"; }
    void Terminer(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleDbSconetBEEEleveEleve : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEEEleveEleve, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, EleveId, String), (2, Elenoet, String), (3, IdNational, String),
                       (4, IdPrv, String), (5, IdEleveEtab, String), (6, Nom, String), (7, Prenom, String),
                       (8, Prenom2, String), (9, Prenom3, String), (10, DateNaiss, TDateTime),
                       (11, Doublement, String), (12, TelProfessionnel, String),
                       (13, Pays, TArticleDbSconetBEEGeoPaysNationalite*), (14, AccepteSMS, String),
                       (15, DateModification, TDateTime), (16, DateSortie, TDateTime), (17, Mel, String),
                       (18, Regime, TArticleDbSconetBEENomencRegime*), (19, DateEntree, TDateTime),
                       (20, VilleNaissance, String), (21, AdresseId, String),
                       (22, Adresse, TArticleDbSconetBEEEleveAdresse*),
                       (23, MotifSortie, TArticleDbSconetBEENomencMotifSortie*), (24, TelPersonnel, String),
                       (25, CodeSexe, String), (26, TelPortable, String),
                       (27, PaysNat, TArticleDbSconetBEEGeoPaysNationalite*),
                       (28, MEF, TArticleDbSconetBEENomencMEF*),
                       (29, DepartementNaiss, TArticleDbSconetBEEGeoDepartement*),
                       (30, CommuneNaiss, TArticleDbSconetBEEGeoCommune*), (31, AdhesionTransport, String),
                       (32, Provenance, TArticleDbSconetBEENomencProvenance*))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"ELEVE"; }
    TTablesImbriqueesSconet TablesImbriquees() const override;
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"EleveParCode"; }
};

class TArticleDbSconetBEEEleveScolariteAnDernier : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEEEleveScolariteAnDernier, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, Eleve, TArticleDbSconetBEEEleveEleve*), (2, MEF, TArticleDbSconetBEENomencMEF*),
                       (3, CodeStructure, String), (4, CodeRNE, String), (5, CodeNature, String),
                       (6, Sigle, String), (7, DenomPrinc, String), (8, DenomCompl, String),
                       (9, Ligne1Adresse, String), (10, Ligne2Adresse, String), (11, Ligne3Adresse, String),
                       (12, Ligne4Adresse, String), (13, BoitePostale, String),
                       (14, CommuneEtrangere, String), (15, Mel, String), (16, Telephone, String),
                       (17, CodeCommuneInsee, String), (18, LLCommuneInsee, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    void LierAuParent(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleDbSconetBEEEleveOptionEleve : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEEEleveOptionEleve, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, Eleve, TArticleDbSconetBEEEleveEleve*), (2, NumOption, String),
                       (3, ModaliteElect, TArticleDbSconetBEENomencModaliteElection*),
                       (4, Matiere, TArticleDbSconetBEENomencMatiere*))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    void LierAuParent(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleDbSconetBEEEleveOption : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEEEleveOption, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, EleveId, String), (2, Elenoet, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"OPTION"; }
    TTablesImbriqueesSconet TablesImbriquees() const override;
};

class TArticleDbSconetBEEEleveStructures : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEEEleveStructures, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, Eleve, TArticleDbSconetBEEEleveEleve*), (2, CodeStructure, String),
                       (3, TypeStructure, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    void LierAuParent(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleDbSconetBEEEleveStructuresEleve : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEEEleveStructuresEleve, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, EleveId, String), (2, Elenoet, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"STRUCTURES_ELEVE"; }
    TTablesImbriqueesSconet TablesImbriquees() const override;
};

class TArticleDbSconetBEEEleveBourse : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEEEleveBourse, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, EleveId, String), (2, Elenoet, String),
                       (3, Bourse, TArticleDbSconetBEENomencBourse*))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"BOURSE"; }
};

class TArticleDbSconetBEERespAdresse : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEERespAdresse, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, AdresseId, String), (2, Ligne1Adresse, String), (3, Ligne2Adresse, String),
                       (4, Ligne3Adresse, String), (5, Ligne4Adresse, String), (6, BoitePostale, String),
                       (7, CommuneEtrangere, String), (8, CodePostal, String), (9, CodePays, String),
                       (10, CodeCommuneInsee, String), (11, LLPays, String), (12, CodeDepartement, String),
                       (13, LibellePostal, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"ADRESSE"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"AdresseParCode"; }
    void Terminer(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleDbSconetBEERespPersonne : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEERespPersonne, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, PersonneId, String), (2, IdPrv, String), (3, LCCivilite, String),
                       (4, LLCivilite, String), (5, Nom, String), (6, Prenom, String),
                       (7, TelPersonnel, String), (8, TelPortable, String), (9, AccepteSMS, String),
                       (10, TelProfessionnel, String), (11, Mel, String), (12, CommunicationAdresse, String),
                       (13, AdresseId, String), (14, Adresse, TArticleDbSconetBEERespAdresse*),
                       (15, Profession, TArticleDbSconetBEENomencProfession*))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"PERSONNE"; }
    int32_t ChampCle() const override { return 1; }
    const char16_t* NomIndexCle() const override { return u"PersonneParCode"; }
};

class TArticleDbSconetBEERespResponsableEleve : public TArticleDbXMLSconet {
    TLX_CLASS(TArticleDbSconetBEERespResponsableEleve, TArticleDbXMLSconet)
    TLX_CHAMPS_ARTICLE((1, Eleve, TArticleDbSconetBEEEleveEleve*),
                       (2, Personne, TArticleDbSconetBEERespPersonne*), (3, RespLegal, String),
                       (4, Parente, TArticleDbSconetBEENomencLienParente*), (5, RespFinancier, String),
                       (6, PersPaiement, String), (7, PersContact, String))
public:
    using TArticleDbXMLSconet::TArticleDbXMLSconet;
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);
    TDescriptionsChampsSconet DescriptionChamps() const override;
    const char16_t* ElementArticle() const override { return u"RESPONSABLE_ELEVE"; }
};
