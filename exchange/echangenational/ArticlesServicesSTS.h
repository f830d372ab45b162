#pragma once
// Services (weekly hours of one subject, in one course modality, for one division or group, shared
// among teachers) and the teachers of a service; and the records that only the export document
// carries: the grid's weekly time slots, the week alternations with their weeks, the rooms and
// the placed courses attached to each teacher of a service. On import, services become the base's
// mirror services (one per teacher) and, when the processing asks for it, courses of the timetable.

#include "exchange/echangenational/ArticlesEtablissementSTS.h"
#include "exchange/echangenational/base/OperationsBaseSTS.h"

namespace echange_national {

class TArticleService : public TArticleImportExport {
    TLX_CLASS(TArticleService, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, NumeroMatiere, uint32_t), (1, NumeroModCours, uint32_t), (2, NumeroStructure, uint32_t),
                       (3, EstGroupe, bool), (4, Heure, TypeDuree), (5, CoEnseignement, bool),
                       (6, CodeMatiere, String), (7, CodeModCours, String))
    TLX_ARTICLE_STS_(TArticleService, AR_SERVICE)
    void LierAuParent(ComPtr<IErreurStatut>& AErreur) override;
    void TransfererDansBase(ComPtr<IErreurStatut>& AErreur) override;

    // The service's values for the base side: the translations of its subject, structure and
    // modality, and its teachers (their individuals' mirror teachers).
    base_sts::TDonneesService Donnees();
    // The courses of this service; status 4 when none was made.
    void CreerCours(ComPtr<IErreurStatut>& AErreur);
};

class TArticleEnseignant : public TArticleImportExport {
    TLX_CLASS(TArticleEnseignant, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, NumeroService, uint32_t), (1, TypeRessource, String), (2, NumeroIndividu, uint32_t),
                       (3, HeuresAgent, TypeDuree), (4, TauxPonderation, double), (5, Card_FalgPond, uint32_t))
    TLX_ARTICLE_STS_(TArticleEnseignant, AR_ENSEIGNANT)
    void InitialiserNouveau() override {
        SetTauxPonderation(1);
        SetCard_FalgPond(0);
    }
    void LierAuParent(ComPtr<IErreurStatut>& AErreur) override;
    bool EstValeurParDefautParNumeroChamp(int32_t ANumeroChamp, ComPtr<IErreurStatut>& AErreur) override;
    bool DoitEtreEcrit(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleHoraire : public TArticleImportExport {
    TLX_CLASS(TArticleHoraire, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, Jour, uint32_t), (1, DebutCours, String), (2, FinCours, String))
    TLX_ARTICLE_STS_(TArticleHoraire, AR_HORAIRE)
};

class TArticleAlternance : public TArticleImportExport {
    TLX_CLASS(TArticleAlternance, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, Code, String), (1, LibelleCourt, String), (2, LibelleLong, String))
    TLX_ARTICLE_STS_(TArticleAlternance, AR_ALTERNANCE)
    TLX_ARTICLE_STS_CLE_(u"IDX_AlternanceParCode")
};

class TArticleSemaine : public TArticleImportExport {
    TLX_CLASS(TArticleSemaine, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, NumeroAlternance, uint32_t), (1, DateDebut, TDateTime))
    TLX_ARTICLE_STS_(TArticleSemaine, AR_SEMAINE)
    void LierAuParent(ComPtr<IErreurStatut>& AErreur) override;
};

class TArticleSalleCours : public TArticleImportExport {
    TLX_CLASS(TArticleSalleCours, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, Code, String), (1, GroupeSalle, String), (2, Localisation, String))
    TLX_ARTICLE_STS_(TArticleSalleCours, AR_SALLECOURS)
    TLX_ARTICLE_STS_CLE_(u"SalleParCode")
};

class TArticleCours : public TArticleImportExport {
    TLX_CLASS(TArticleCours, TArticleImportExport)
    TLX_CHAMPS_ARTICLE((0, NumeroEnseignant, uint32_t), (1, NumeroAlternance, uint32_t), (2, JourSemaine, uint32_t),
                       (3, HeureDebut, String), (4, Duree, String), (5, CodeMatiereEtablissement, String),
                       (6, CodeSalle, String))
    TLX_ARTICLE_STS_(TArticleCours, AR_COURS)
    void LierAuParent(ComPtr<IErreurStatut>& AErreur) override;
    void GetValeurAttribut(int32_t ANumeroChamp, String& AChaine, ComPtr<IErreurStatut>& AErreur) override;
    bool EstValeurParDefautParNumeroChamp(int32_t ANumeroChamp, ComPtr<IErreurStatut>& AErreur) override;
};

} // namespace echange_national
