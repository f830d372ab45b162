#include "tables/competences/TableBrv_Evaluation.h"

#include "foundation/math/VqFactoryGUID.h"
#include "tables/timetable/TableBrv_Service.h"

TLX_CLASS_IMPL(TXiEvaluation_Base)
TLX_CLASS_IMPL(TXiEvaluation)

TXiEvaluation_Base::TXiEvaluation_Base(TXiClientServeur_* AClasses, TXiClientServeur_* AGroupes,
                                       TXiClientServeur_* AMatieres, TXiClientServeur_* APersonnels,
                                       TXiClientServeur_* AProfesseurs, TXiService* AServices)
    : FClasses(AClasses), FGroupes(AGroupes), FMatieres(AMatieres), FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs), FServices(AServices) {
    IndexGUID = DeclarerIndex(true, {u"IdentifiantGUID"});
    IndexServiceLibelle = DeclarerIndex(false, {u"NumeroService", u"Libelle"});
    IndexExtraitServiceLibelle = DeclarerIndex(false, {u"!EstExtrait", u"NumeroService", u"Libelle"});
    IndexIndividuLibelle = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu", u"Libelle"});
    IndexRessource = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource"});
    IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
}

void TXiEvaluation_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FMatieres) DeclarerReferencement(u"NumeroMatiere", FMatieres, true);
    if (FServices) DeclarerReferencement(u"NumeroService", FServices, true);
    DeclarerReferencementParGenre<TypeGenreRessource>(u"NumeroRessource", u"GenreRessource", true);
    DeclarerReferencementParGenre<TypeGenreIndividu>(u"NumeroIndividu", u"GenreIndividu", false);
}

void TXiEvaluation::RemplirArticleDefaut(TypeEvaluation& ARecord) {
    TXiEvaluation_Base::RemplirArticleDefaut(ARecord);
    ARecord.IdentifiantGUID = TVqFactoryGUID::CreateTGUID();
    ARecord.GenreIndividu = tGI_Professeur;
    ARecord.GenreRessource = Classe;
    ARecord.EstExtrait = true;
}

uint32_t TXiEvaluation::ChercherParGUID(const TGUID& AGUID) {
    TypeEvaluation cle{};
    cle.IdentifiantGUID = AGUID;
    return IndexGUID->Chercher(cle);
}

std::vector<uint32_t> TXiEvaluation::NumerosEvaluationsDuService(uint32_t AService) {
    return NumerosParChamp(IndexServiceLibelle, &TypeEvaluation::NumeroService, AService);
}

std::vector<uint32_t> TXiEvaluation::NumerosEvaluationsDeLIndividu(uint32_t AIndividu,
                                                                   TypeGenreIndividu AGenre) {
    TypeEvaluation cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return IndexIndividuLibelle->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiEvaluation::NumerosEvaluationsDeLaRessource(uint32_t ARessource,
                                                                     TypeGenreRessource AGenre) {
    TypeEvaluation cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    return IndexRessource->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiEvaluation::NumerosEvaluationsDeLaMatiere(uint32_t AMatiere) {
    return NumerosParChamp(IndexMatiere, &TypeEvaluation::NumeroMatiere, AMatiere);
}

std::vector<uint32_t> TXiEvaluation::NumerosEvaluationsDeLaClasse(uint32_t AClasse) {
    std::vector<uint32_t> numeros;
    if (!FServices) return numeros;
    for (uint32_t service : FServices->NumerosServicesDeLaClasse(AClasse, true)) {
        const std::vector<uint32_t> evaluations = NumerosEvaluationsDuService(service);
        numeros.insert(numeros.end(), evaluations.begin(), evaluations.end());
    }
    return numeros;
}

std::vector<uint32_t> TXiEvaluation::NumerosEvaluationsValideesEntre(TDateTime ADebut, TDateTime AFin) {
    std::vector<uint32_t> numeros;
    for (auto p = GetEnumerator(); p.Suivant();)
        if (p.Article().DateValidation >= ADebut && p.Article().DateValidation <= AFin)
            numeros.push_back(p.Numero());
    return numeros;
}

void TXiEvaluation::RendreGUIDUnique(uint32_t AEvaluation, TypeEvaluation& ARecord) {
    for (;;) {
        const uint32_t porteur = ChercherParGUID(ARecord.IdentifiantGUID);
        if (porteur == 0 || porteur == AEvaluation) return;
        ARecord.IdentifiantGUID = TVqFactoryGUID::CreateTGUID();
    }
}

bool TXiEvaluation::RessourceDeLEvaluation(uint32_t AEvaluation, TypeGenreRessource& AGenre,
                                           uint32_t& ARessource) {
    AGenre = Classe;
    ARessource = 0;
    TArticle<TypeEvaluation>* article;
    if (!TryGetArticle(AEvaluation, article)) return false;
    const TypeEvaluation& evaluation = article->Contenu();
    if (evaluation.NumeroRessource != 0) {
        AGenre = evaluation.GenreRessource;
        ARessource = evaluation.NumeroRessource;
        return true;
    }
    TArticle<TypeService>* service;
    if (!FServices || !FServices->TryGetArticle(evaluation.NumeroService, service)) return false;
    if (service->Contenu().NumeroGroupe != 0) {
        AGenre = Groupe;
        ARessource = service->Contenu().NumeroGroupe;
    } else
        ARessource = service->Contenu().NumeroClasse;
    return ARessource != 0;
}

uint32_t TXiEvaluation::RessourceSelonAuteur(uint32_t AEvaluation, TypeGenreRessource AGenre) {
    TArticle<TypeEvaluation>* article;
    if (!TryGetArticle(AEvaluation, article)) return 0;
    const TypeEvaluation& evaluation = article->Contenu();
    if (evaluation.GenreIndividu == tGI_Personnel)
        return evaluation.GenreRessource == AGenre ? evaluation.NumeroRessource : 0;
    if (evaluation.GenreIndividu != tGI_Professeur) return 0;
    TArticle<TypeService>* service;
    if (!FServices || !FServices->TryGetArticle(evaluation.NumeroService, service)) return 0;
    return AGenre == Groupe ? service->Contenu().NumeroGroupe : service->Contenu().NumeroClasse;
}

uint32_t TXiEvaluation::ClasseDeLEvaluation(uint32_t AEvaluation) {
    return RessourceSelonAuteur(AEvaluation, Classe);
}

uint32_t TXiEvaluation::GroupeDeLEvaluation(uint32_t AEvaluation) {
    return RessourceSelonAuteur(AEvaluation, Groupe);
}
