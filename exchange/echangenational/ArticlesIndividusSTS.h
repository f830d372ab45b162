#pragma once
// The individuals of the staff-and-services system (identified by ID, of kind "EPP" for the
// national education's staff or "LOCAL" for staff the establishment recorded), with their
// main-teacher duties, disciplines and, in the export, allowances and allowance hours. The import
// brings each teacher into the base's mirror of the administration's teachers and into the
// import's temporary teacher tables, and, when the processing asks for it, updates or creates the
// base's own teachers.

#include "exchange/echangenational/ArticlesEtablissementSTS.h"

namespace echange_national {

class TArticleIndividu : public TArticleImportExport {
    TLX_CLASS(TArticleIndividu, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, TypeRessource, String), (1, Id, int32_t), (2, Sexe, String), (3, NumeroCivilite, uint32_t),
                       (4, NomUsage, String), (5, NomPatronimique, String), (6, Prenom, String),
                       (7, DateNaissance, TDateTime), (8, NumeroGrade, uint32_t), (9, NumeroFonction, uint32_t))
    TLX_ARTICLE_STS_(TArticleIndividu, AR_INDIVIDU)
    const char16_t* NomIndexCle() const override { return u"IndividuParId"; }
    int32_t ChampCle() const override { return 1; }
    // The key is the identifier, a whole number.
    void GetClePrimaire(String& AChaine) override;
    void SetClePrimaire(const String& AChaine, int32_t& ANumeroIndex) override;
    void InitialiserNouveau() override;
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
    void EtablirCorrespondance(ComPtr<IErreurStatut>& AErreur) override;
    void GetValeurAttribut(int32_t ANumeroChamp, String& AChaine, ComPtr<IErreurStatut>& AErreur) override;
    bool DoitEtreEcrit(ComPtr<IErreurStatut>& AErreur) override;

    // A teacher to import: "LOCAL", or "EPP" without function or with function "ENS" or "FIJ"
    // (upper case); ALocal tells which.
    bool EstProfesseurAImporter(bool& ALocal);
    // The teacher update (AMode: 1 update the matching teacher, 2 create a missing one).
    void CorrespondanceEtCreation(uint8_t AMode);

private:
    String CodeFonction();
};

class TArticleProfesseurPrincipal : public TArticleImportExport {
    TLX_CLASS(TArticleProfesseurPrincipal, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, NumeroIndividu, uint32_t), (1, CodeStructure, String), (2, DateDebut, TDateTime),
                       (3, DateFin, TDateTime))
    TLX_ARTICLE_STS_(TArticleProfesseurPrincipal, AR_PROF_PRINC)
    void LierAuParent(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleDisciplineProfesseur : public TArticleImportExport {
    TLX_CLASS(TArticleDisciplineProfesseur, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, NumeroIndividu, uint32_t), (1, CodeDiscipline, String), (2, Heures, TypeDuree),
                       (3, Libelle, String))
    TLX_ARTICLE_STS_(TArticleDisciplineProfesseur, AR_PROF_DISC)
    void LierAuParent(ComPtr<IErreurStatut>& AErreur) override;
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
    // The discipline given to the base teacher the individual translates to; true when it changed.
    bool DisciplineDesProfesseurs();
};

class TArticleIndemnite : public TArticleImportExport {
    TLX_CLASS(TArticleIndemnite, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, NumeroIndividu, uint32_t), (1, NumeroStructure, uint32_t), (2, NumeroMEFStat4, uint32_t))
    TLX_ARTICLE_STS_(TArticleIndemnite, AR_INDEMNITE)
    void LierAuParent(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleARE : public TArticleImportExport {
    TLX_CLASS(TArticleARE, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, NumeroIndividu, uint32_t), (1, NumeroAHE, uint32_t), (2, Heures, TypeDuree))
    TLX_ARTICLE_STS_(TArticleARE, AR_ARE)
    void LierAuParent(ComPtr<IErreurStatut>& AErreur) override;
};

} // namespace echange_national
