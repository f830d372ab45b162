#pragma once
// The records of the establishment (UAJ and its academy), the school year and the nomenclatures
// of the import document (allowance types, civilities, MEFSTAT4, weighting rates, course
// modalities, contracts, subjects, MEF, programmes), plus the grades and functions that only
// appear as codes inside individuals. Once read and stored, each is transferred into the base
// (find or make the matching entity, through the services and the mirror of the administration's
// data) and records in its table the base article its number stands for, which later records
// use to resolve their references. The establishment and the school year also serve the export.

#include "exchange/echangenational/ArticleImportExport.h"

namespace echange_national {

#define TLX_ARTICLE_STS_(Classe, Type)                                                                        \
public:                                                                                                      \
    using TArticleImportExport::TArticleImportExport;                                                        \
    static void DeclarerIndexArticle(TClasseArticle Self, TTable* ATable);                                    \
    TypeArticle GetTypeArticle() const override { return Type; }                                             \
    TDescriptionsChampsSTS DescriptionChamps() const override;                                               \
    void DeclarerBalises(TListeAssociationsIDChampNomBalise* AListe) override;

// A class whose key text is its field 0, Code, found by the index of that name.
#define TLX_ARTICLE_STS_CLE_(NomIndex)                                                                       \
    const char16_t* NomIndexCle() const override { return NomIndex; }                                        \
    int32_t ChampCle() const override { return 0; }                                                          \
    void GetClePrimaire(String& AChaine) override { AChaine = GetChampString(0); }

class TArticleUAJ : public TArticleImportExport {
    TLX_CLASS(TArticleUAJ, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, Code, String), (1, Sigle, String), (2, DenomPrinc, String), (3, DenomCompl, String),
                       (4, CodeNature, String), (5, CodeCategorie, String), (6, MentionDistribution, String),
                       (7, Adresse, String), (8, Commune, String), (9, CodePostal, String),
                       (10, BoitePostale, String), (11, Cedex, String), (12, Telephone, String),
                       (13, Statut, String), (14, EtablissementSensible, bool))
    TLX_ARTICLE_STS_(TArticleUAJ, AR_UAJ)
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
    // Chooses the base establishment that receives the data (the controller's): status 168 with
    // the establishment management's message, 16 when the user cancels.
    void VerifierAvantAjout(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleAcademie : public TArticleImportExport {
    TLX_CLASS(TArticleAcademie, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, Code, String), (1, Libelle, String), (2, NumeroEtablissement, uint32_t))
    TLX_ARTICLE_STS_(TArticleAcademie, AR_ACADEMIE)
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
    void LierAuParent(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleAnneeScolaire : public TArticleImportExport {
    TLX_CLASS(TArticleAnneeScolaire, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, Annee, uint32_t), (1, DateDebut, TDateTime), (2, DateFin, TDateTime))
    TLX_ARTICLE_STS_(TArticleAnneeScolaire, AR_ANNEE_SCOLAIRE)
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleTypeAHE : public TArticleImportExport {
    TLX_CLASS(TArticleTypeAHE, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, Code, String), (1, LibelleCourt, String), (2, LibelleLong, String))
    TLX_ARTICLE_STS_(TArticleTypeAHE, AR_TYPE_AHE)
    TLX_ARTICLE_STS_CLE_(u"TypeAHEParCode")
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleCivilite : public TArticleImportExport {
    TLX_CLASS(TArticleCivilite, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, Code, String), (1, LibelleCourt, String), (2, LibelleLong, String))
    TLX_ARTICLE_STS_(TArticleCivilite, AR_CIVILITE)
    // Found by its code, gives no key text back.
    const char16_t* NomIndexCle() const override { return u"CiviliteParCode"; }
    int32_t ChampCle() const override { return 0; }
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleMEFSTAT4 : public TArticleImportExport {
    TLX_CLASS(TArticleMEFSTAT4, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, Code, String), (1, LibelleCourt, String), (2, LibelleLong, String),
                       (3, IndemnitePP, bool))
    TLX_ARTICLE_STS_(TArticleMEFSTAT4, AR_MEFSTAT4)
    TLX_ARTICLE_STS_CLE_(u"MEFSTAT4ParCode")
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleTauxPonderation : public TArticleImportExport {
    TLX_CLASS(TArticleTauxPonderation, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, Taux, double), (1, CpgeBts, String))
    TLX_ARTICLE_STS_(TArticleTauxPonderation, AR_TAUX_POND)
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleModCours : public TArticleImportExport {
    TLX_CLASS(TArticleModCours, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, Code, String), (1, LibelleCourt, String), (2, LibelleLong, String),
                       (3, CoEnseignement, bool))
    TLX_ARTICLE_STS_(TArticleModCours, AR_MOD_COURS)
    TLX_ARTICLE_STS_CLE_(u"CodeModCours")
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleContrat : public TArticleImportExport {
    TLX_CLASS(TArticleContrat, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, Code, String), (1, CodeGestion, String), (2, LibelleCourt, String),
                       (3, LibelleLong, String))
    TLX_ARTICLE_STS_(TArticleContrat, AR_CONTRAT)
    TLX_ARTICLE_STS_CLE_(u"ContratParCode")
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleMatiere : public TArticleImportExport {
    TLX_CLASS(TArticleMatiere, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, Code, String), (1, CodeGestion, String), (2, LibelleCourt, String),
                       (3, LibelleLong, String), (4, LibelleEdition, String))
    TLX_ARTICLE_STS_(TArticleMatiere, AR_MATIERE)
    TLX_ARTICLE_STS_CLE_(u"MatiereParCode")
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleMEF : public TArticleImportExport {
    TLX_CLASS(TArticleMEF, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, Code, String), (1, Formation, String), (2, Specialite, String), (3, LibelleLong, String),
                       (4, LibelleEdition, String), (5, Mefstat11, String), (6, NumeroMefstat4, uint32_t))
    TLX_ARTICLE_STS_(TArticleMEF, AR_MEF)
    const char16_t* NomIndexCle() const override { return u"MEFParCode"; }
    int32_t ChampCle() const override { return 0; }
    void InitialiserNouveau() override { SetNumeroMefstat4(NumeroArticleNul); }
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleProgramme : public TArticleImportExport {
    TLX_CLASS(TArticleProgramme, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, NumeroMEF, uint32_t), (1, NumeroMatiere, uint32_t), (2, Horaire, double))
    TLX_ARTICLE_STS_(TArticleProgramme, AR_PROGRAMME)
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleFonction : public TArticleImportExport {
    TLX_CLASS(TArticleFonction, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, Code, String))
    TLX_ARTICLE_STS_(TArticleFonction, AR_FONCTION)
    TLX_ARTICLE_STS_CLE_(u"FonctionParCode")
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleGrade : public TArticleImportExport {
    TLX_CLASS(TArticleGrade, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, Code, String))
    TLX_ARTICLE_STS_(TArticleGrade, AR_GRADE)
    const char16_t* NomIndexCle() const override { return u"GradeParCode"; }
    int32_t ChampCle() const override { return 0; }
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
};

} // namespace echange_national
