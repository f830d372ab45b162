#pragma once
// The structure of the staff-and-services system: divisions (classes) and groups; a group gathers
// parts of divisions (division memberships); divisions and groups follow MEF (MEF memberships).
// The import fills the base's mirror of that structure, which the national-data build then turns
// into classes and groups; an export document read back is matched with the base's classes and
// groups instead.

#include "exchange/echangenational/ArticlesEtablissementSTS.h"

namespace echange_national {

class TArticleDivision : public TArticleImportExport {
    TLX_CLASS(TArticleDivision, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, Code, String), (1, LibelleLong, String), (2, EffectifPrevu, uint32_t),
                       (3, EffectifCalcule, uint32_t), (4, NumeroContrat, uint32_t), (5, Taux, double))
    TLX_ARTICLE_STS_(TArticleDivision, AR_DIVISION)
    TLX_ARTICLE_STS_CLE_(u"DivisionParCode")
    void InitialiserNouveau() override { SetTaux(1); }
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
    void EtablirCorrespondance(ComPtr<IErreurStatut>& AErreur) override;
    // EffectifCalcule when not 0, else EffectifPrevu.
    uint32_t Effectif() const;
};

class TArticleGroupe : public TArticleImportExport {
    TLX_CLASS(TArticleGroupe, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, Code, String), (1, LibelleLong, String), (2, EffectifPrevu, uint32_t),
                       (3, EffectifCalcule, uint32_t), (4, EffectifMax, uint32_t), (5, NumeroContrat, uint32_t))
    TLX_ARTICLE_STS_(TArticleGroupe, AR_GROUPE)
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
    void EtablirCorrespondance(ComPtr<IErreurStatut>& AErreur) override;
    bool EstValeurParDefautParNumeroChamp(int32_t ANumeroChamp, ComPtr<IErreurStatut>& AErreur) override;
    uint32_t Effectif() const;
};

class TArticleDivisionAppartenance : public TArticleImportExport {
    TLX_CLASS(TArticleDivisionAppartenance, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, NumeroDivision, uint32_t), (1, NumeroGroupe, uint32_t), (2, EffectifPrevu, uint32_t),
                       (3, EffectifCalcule, uint32_t))
    TLX_ARTICLE_STS_(TArticleDivisionAppartenance, AR_DIVISION_APPARTENANCE)
    void LierAuParent(ComPtr<IErreurStatut>& AErreur) override;
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleMEFAppartenance : public TArticleImportExport {
    TLX_CLASS(TArticleMEFAppartenance, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, NumeroMEF, uint32_t), (1, NumeroStructure, uint32_t), (2, EstGroupe, bool),
                       (3, EffectifPrevu, uint32_t), (4, EffectifCalcule, uint32_t))
    TLX_ARTICLE_STS_(TArticleMEFAppartenance, AR_MEF_APPARTENANCE)
    void LierAuParent(ComPtr<IErreurStatut>& AErreur) override;
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;
};

} // namespace echange_national
